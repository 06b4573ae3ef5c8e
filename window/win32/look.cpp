#include "look.h"

#include "utf16.h"

namespace forms::win32 {
namespace {

// A face drawn from outlines: a bitmap face (the desktop's MS Sans Serif
// is one) has a few sizes alone, none at a high dpi, and the mapper would
// then pick some other face there, but not at 96 dpi.
int CALLBACK found(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM seen)
{
    if (type & RASTER_FONTTYPE)
        return 1;
    *reinterpret_cast<bool*>(seen) = true;
    return 0;
}

// Whether the desktop has `face` from outlines, so that it looks alike at
// every dpi.
bool installed(const std::wstring& face)
{
    LOGFONTW want{};
    want.lfCharSet = DEFAULT_CHARSET;
    face.copy(want.lfFaceName, LF_FACESIZE - 1);
    bool seen = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &want, found, reinterpret_cast<LPARAM>(&seen), 0);
    ReleaseDC(nullptr, screen);
    return seen;
}

}  // namespace

COLORREF colour(design::Colour c)
{
    if (design::is_system(c))
        return GetSysColor(int(c & 0xFF));
    // Red in the lowest byte, as a COLORREF has it.
    return COLORREF(c & 0xFFFFFF);
}

std::wstring face_for(const char* design_face, const char* stand_in)
{
    const std::wstring face = wide(design_face);
    if (installed(face) || !stand_in)
        return face;
    // With neither, the desktop's font mapper picks one by the request.
    const std::wstring instead = wide(stand_in);
    return installed(instead) ? instead : face;
}

Look::~Look()
{
    for (auto& [key, font] : fonts_)
        DeleteObject(font);
    for (auto& [key, brush] : brushes_)
        DeleteObject(brush);
}

HFONT Look::font(const design::Font& f)
{
    auto key = std::make_tuple(std::string(f.face), f.points, f.weight, f.charset);
    HFONT& font = fonts_[key];
    // Unsmoothed, as the design's desktop drew text: crisp at these small sizes.
    if (!font)
        font = CreateFontW(-design::font_pixels(f, dpi_), 0, 0, 0, f.weight, FALSE, FALSE, FALSE, BYTE(f.charset),
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                           face_for(f.face, design::stand_in(design_, f.face)).c_str());
    return font;
}

HBRUSH Look::brush(COLORREF c)
{
    HBRUSH& b = brushes_[c];
    if (!b)
        b = CreateSolidBrush(c);
    return b;
}

}  // namespace forms::win32
