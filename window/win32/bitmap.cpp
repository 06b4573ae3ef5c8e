#include "bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace forms::win32 {
namespace {

const std::string not_bmp = "it is not a BMP picture";
const std::string too_large = "the picture is too large";
const std::string unreadable = "it is not a readable BMP picture";

std::uint32_t u16(const std::vector<unsigned char>& b, std::size_t at) { return b[at] | b[at + 1] << 8; }
std::uint32_t u32(const std::vector<unsigned char>& b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

// A 32-bit picture of `width` x `height`, top row first, as GDI takes it.
BITMAPINFOHEADER plain(int width, int height)
{
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = width;
    h.biHeight = -height;
    h.biPlanes = 1;
    h.biBitCount = 32;
    h.biCompression = BI_RGB;
    return h;
}

}  // namespace

// Only the picture pixels that reach into the box are drawn.  At a whole
// scale each is a square of screen pixels, crisp; between whole scales a
// smoothed picture keeps its columns and rows all alike.
void Bitmap::draw(HDC dc, const RECT& box, int dpi) const
{
    // Rounded up: a picture pixel the box shows in part is drawn too.
    auto shown = [dpi](int size, long box) { return std::min(size, int((box * 96 + dpi - 1) / dpi)); };
    const int shown_w = shown(width, box.right - box.left), shown_h = shown(height, box.bottom - box.top);
    BITMAPINFO info{};
    info.bmiHeader = plain(width, height);
    if (dpi % 96) {
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
    } else {
        SetStretchBltMode(dc, COLORONCOLOR);
    }
    // The source rectangle's top counts up from the picture's bottom row,
    // top-down picture or not: its top rows are those above height - shown.
    StretchDIBits(dc, box.left, box.top, shown_w * dpi / 96, shown_h * dpi / 96, 0, height - shown_h, shown_w, shown_h,
                  pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

// The header is read and checked here, field by field, so that GDI, which
// decodes the pixels, only ever reads inside the file's bytes.
std::string decode_bmp(const std::vector<unsigned char>& bytes, int& width, int& height,
                       std::vector<std::uint32_t>& pixels)
{
    const std::size_t size = bytes.size();
    if (size < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        return not_bmp;
    if (size < 18)
        return too_large;
    const std::uint32_t header = u32(bytes, 14);
    const bool core = header == 12;
    if (!(core || header == 40 || header == 52 || header == 56 || header == 108 || header == 124) ||
        size < 14 + header)
        return too_large;

    std::int64_t w, h;
    std::uint32_t planes, bpp, compression = BI_RGB, used = 0;
    if (core) {
        w = u16(bytes, 18);
        h = u16(bytes, 20);
        planes = u16(bytes, 22);
        bpp = u16(bytes, 24);
    } else {
        w = std::int32_t(u32(bytes, 18));
        h = std::int32_t(u32(bytes, 22));
        planes = u16(bytes, 26);
        bpp = u16(bytes, 28);
        compression = u32(bytes, 30);
        used = u32(bytes, 46);
    }
    if (w <= 0 || h == 0 || planes != 1 || w * std::llabs(h) > max_pixels)
        return too_large;

    const bool rle = compression == BI_RLE8 || compression == BI_RLE4;
    const bool fits = compression == BI_RGB ? bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32
                      : compression == BI_RLE8      ? bpp == 8 && h > 0
                      : compression == BI_RLE4      ? bpp == 4 && h > 0
                      : compression == BI_BITFIELDS ? bpp == 16 || bpp == 32
                                                    : false;
    if (!fits || (core && bpp > 24))
        return unreadable;

    // The masks of a bit-field picture follow a 40-byte header and lie
    // inside the larger ones: at offset 54 either way.
    const bool masks = compression == BI_BITFIELDS;
    std::size_t table_at = 14 + header + (masks && header == 40 ? 12 : 0);
    if (masks && size < 54 + 12)
        return unreadable;
    const std::uint32_t most = bpp <= 8 ? 1u << bpp : 0;
    const std::uint32_t colours = bpp > 8 ? 0 : used ? used : most;
    const std::size_t entry = core ? 3 : 4;
    if (colours > most || table_at + colours * entry > size)
        return unreadable;

    const std::size_t offset = u32(bytes, 10);
    if (offset < table_at || offset > size)
        return unreadable;
    const std::size_t stride = (std::size_t(w) * bpp + 31) / 32 * 4;
    const std::size_t data = size - offset;
    if (rle ? data == 0 : stride * std::size_t(std::llabs(h)) > data)
        return unreadable;

    // The header as GDI takes it, the colour table after it.
    std::vector<unsigned char> info(sizeof(BITMAPINFOHEADER) + 12 + colours * sizeof(RGBQUAD));
    BITMAPINFOHEADER bi{};
    bi.biSize = sizeof bi;
    bi.biWidth = LONG(w);
    bi.biHeight = LONG(h);
    bi.biPlanes = 1;
    bi.biBitCount = WORD(bpp);
    bi.biCompression = compression;
    // An RLE picture's decoder stops at the bytes the file really has.
    bi.biSizeImage = rle ? DWORD(data) : 0;
    bi.biClrUsed = colours;
    std::memcpy(info.data(), &bi, sizeof bi);
    unsigned char* after = info.data() + sizeof bi;
    if (masks) {
        std::memcpy(after, &bytes[54], 12);
        after += 12;
    }
    for (std::uint32_t i = 0; i < colours; ++i) {
        const unsigned char* c = &bytes[table_at + i * entry];
        RGBQUAD q{c[0], c[1], c[2], 0};
        std::memcpy(after + i * sizeof q, &q, sizeof q);
    }

    const int out_w = int(w), out_h = int(std::llabs(h));
    BITMAPINFO target{};
    target.bmiHeader = plain(out_w, out_h);
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP section = CreateDIBSection(screen, &target, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool done = false;
    if (section) {
        done = SetDIBits(screen, section, 0, out_h, &bytes[offset], reinterpret_cast<BITMAPINFO*>(info.data()),
                         DIB_RGB_COLORS) == out_h;
        if (done) {
            GdiFlush();
            const auto* p = static_cast<const std::uint32_t*>(bits);
            pixels.assign(p, p + std::size_t(out_w) * out_h);
            for (auto& px : pixels)
                px &= 0xFFFFFF;
        }
        DeleteObject(section);
    }
    ReleaseDC(nullptr, screen);
    if (!done)
        return unreadable;
    width = out_w;
    height = out_h;
    return {};
}

}  // namespace forms::win32
