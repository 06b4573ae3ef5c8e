#include "icon_directory.h"

Bytes icon_file(const std::vector<IconImage>& images, int colours, int bits)
{
    Bytes out;
    put16(out, 0);  // reserved
    put16(out, 1);  // icon, not cursor
    put16(out, images.size());
    std::uint32_t offset = 6 + 16 * images.size();
    for (const IconImage& image : images) {
        out.push_back(image.size % 256);  // 0 stands for 256
        out.push_back(image.size % 256);
        out.push_back(colours);
        out.push_back(0);  // reserved
        put16(out, 1);     // planes
        put16(out, bits);
        put32(out, image.dib.size());
        put32(out, offset);
        offset += image.dib.size();
    }
    for (const IconImage& image : images) {
        out.insert(out.end(), image.dib.begin(), image.dib.end());
    }
    return out;
}
