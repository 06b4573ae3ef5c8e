#include "backend.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace conformance {

Rect Unopened::place(const std::string& name, int index)
{
    for (const auto& d : forms::design::form1().controls)
        if (d.name == name && d.index == index) {
            using forms::design::pixels;
            return {pixels(d.left), pixels(d.top), pixels(d.width), pixels(d.height)};
        }
    ADD_FAILURE() << "no " << name << " in the design";
    return {};
}

Point Unopened::middle_of(const std::string& name, int index)
{
    const Rect r = place(name, index);
    const auto& w = forms::design::form1().window;
    const int right = std::min(r.x + r.width, forms::design::pixels(w.client_width));
    const int bottom = std::min(r.y + r.height, forms::design::pixels(w.client_height));
    return {(r.x + right) / 2, (r.y + bottom) / 2};
}

int count(const Shot& s, Rect r, const std::function<bool(Rgb)>& is)
{
    int n = 0;
    for (int y = r.y * s.scale; y < (r.y + r.height) * s.scale; ++y)
        for (int x = r.x * s.scale; x < (r.x + r.width) * s.scale; ++x)
            n += is(s.at(x, y));
    return n;
}

void write_bmp(const std::string& file, int width, int height, Rgb colour)
{
    const int row = (width * 3 + 3) / 4 * 4;
    const std::uint32_t size = 54 + std::uint32_t(row) * height;
    std::vector<std::uint8_t> out(size, 0);
    auto put = [&out](std::size_t at, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out[at + i] = std::uint8_t(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, std::uint32_t(width), 4);
    put(22, std::uint32_t(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = 54 + std::size_t(y) * row + std::size_t(x) * 3;
            out[at] = std::uint8_t(colour.b);
            out[at + 1] = std::uint8_t(colour.g);
            out[at + 2] = std::uint8_t(colour.r);
        }
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
}

}  // namespace conformance
