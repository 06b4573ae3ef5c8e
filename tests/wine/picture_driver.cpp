// The picture tests' driver on Windows.
#include "picture_driver.h"

#include "window_fixture.h"
#include "win32/bitmap.h"

std::unique_ptr<forms::Runtime> make_runtime() { return std::make_unique<forms::win32::Runtime>(forms::design::form1()); }

// Painted on grey, as a picture box paints it, and read back.
Shown shown(const forms::Image& picture)
{
    const auto& bitmap = dynamic_cast<const forms::win32::Bitmap&>(picture);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bitmap.width;
    info.bmiHeader.biHeight = -bitmap.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ was = SelectObject(dc, target);
    const std::size_t n = std::size_t(bitmap.width) * bitmap.height;
    auto* p = static_cast<std::uint32_t*>(bits);
    std::fill(p, p + n, 0x808080);
    bitmap.draw(dc, 0, 0);
    GdiFlush();
    // The screen has no alpha: what it shows is opaque.
    Shown s{bitmap.width, bitmap.height, {}};
    for (std::size_t i = 0; i < n; ++i)
        s.pixels.push_back(0xFF000000 | (p[i] & 0xFFFFFF));
    SelectObject(dc, was);
    DeleteObject(target);
    DeleteDC(dc);
    return s;
}

void describe_and_close_next_box()
{
    on_next_box([](HWND box) {
        std::wstring text;
        for (HWND h = GetWindow(box, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            if (text.empty())
                text = text_of(h) == L"OK" ? L"" : text_of(h);
        std::fprintf(stderr, "box \"%ls\", %s: %ls\n", text_of(box).c_str(), has_icon(box) ? "icon" : "no icon",
                     text.c_str());
        key(VK_RETURN);
    });
}
