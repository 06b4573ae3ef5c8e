#include "ico_file.h"

#include "icon_directory.h"
#include "palette.h"

namespace {

int nearest(Rgb c)
{
    int best = 0;
    double best_d = 1e18;
    for (int i = 0; i < static_cast<int>(vga::palette.size()); ++i) {
        const Rgb p = vga::palette[i];
        const double d = (c.r - p.r) * (c.r - p.r) + (c.g - p.g) * (c.g - p.g) + (c.b - p.b) * (c.b - p.b);
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    return best;
}

Bytes image(const Canvas& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    const int colour_row = row_bytes(w, 4);
    const int mask_row = row_bytes(w, 1);
    Bytes out;
    // The height counts the colour plane and the mask stacked together.
    put_info_header(out, w, h * 2, 4, (colour_row + mask_row) * h);
    for (const Rgb& c : vga::palette) {
        out.insert(out.end(), {static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(c.g),
                               static_cast<std::uint8_t>(c.r), 0});
    }
    Bytes colours;
    Bytes mask;
    for (int y = h - 1; y >= 0; --y) {
        colours.resize(colours.size() + colour_row, 0);
        mask.resize(mask.size() + mask_row, 0);
        const std::size_t c0 = colours.size() - colour_row;
        const std::size_t m0 = mask.size() - mask_row;
        for (int x = 0; x < w; ++x) {
            if (picture.opacity(x, y) < 0.5) {
                // Black under a set mask bit leaves the desktop untouched.
                mask[m0 + x / 8] |= 0x80 >> (x % 8);
                continue;
            }
            colours[c0 + x / 2] |= nearest(picture.colour(x, y)) << (x % 2 ? 0 : 4);
        }
    }
    out.insert(out.end(), colours.begin(), colours.end());
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

}  // namespace

Bytes ico_file(const std::vector<Canvas>& pictures)
{
    std::vector<IconImage> images;
    for (const Canvas& c : pictures) {
        images.push_back({c.width(), image(c)});
    }
    return icon_file(images, 16, 4);
}
