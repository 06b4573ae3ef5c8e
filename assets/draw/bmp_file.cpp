#include "bmp_file.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t channel(double v)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

Bytes bmp_file(const Canvas& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    const int row = row_bytes(w, 24);
    const std::uint32_t pixels = row * h;
    Bytes out{'B', 'M'};
    put32(out, 14 + 40 + pixels);
    put32(out, 0);  // reserved
    put32(out, 14 + 40);
    put_info_header(out, w, h, 24, pixels);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Rgb c = picture.colour(x, y);
            out.insert(out.end(), {channel(c.b), channel(c.g), channel(c.r)});
        }
        out.resize(out.size() + row - w * 3, 0);
    }
    return out;
}
