#include "art.h"

#include "art_files.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace forms::art {
namespace {

using Bytes = std::span<const unsigned char>;

std::uint32_t u16(Bytes b, std::size_t at) { return b[at] | std::uint32_t(b[at + 1]) << 8; }
std::uint32_t u32(Bytes b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }
void put32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = (v >> 8 * i) & 0xFF;
}

// One image of an icon: its header (of twice the height, for the mask),
// 16 colours, 4-bit pixels, then the mask, rows bottom up, each padded to
// 32 bits.  The colours are a BMP file's once the file's header is put
// before them and the height halved; the mask makes the alpha.
bool image(Bytes file, std::size_t at, std::size_t bytes, Raster& out)
{
    if (at + bytes > file.size() || bytes < 40 + 64 || u32(file, at) != 40 || u16(file, at + 14) != 4)
        return false;
    const std::int64_t w = std::int32_t(u32(file, at + 4)), h = std::int32_t(u32(file, at + 8)) / 2;
    if (w <= 0 || h <= 0 || w > 256 || h > 256)
        return false;
    const std::size_t colour_row = (w * 4 + 31) / 32 * 4, mask_row = (w + 31) / 32 * 4;
    const std::size_t colours = 40 + 64, mask = colours + colour_row * h;
    if (mask + mask_row * h > bytes)
        return false;
    std::vector<unsigned char> bmp(14 + mask);
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(bmp, 2, std::uint32_t(bmp.size()));
    put32(bmp, 10, 14 + colours);
    std::memcpy(bmp.data() + 14, file.data() + at, mask);
    put32(bmp, 14 + 8, std::uint32_t(h));
    put32(bmp, 14 + 20, 0);  // the image's size, which counted the mask
    if (!decode_bmp(bmp, out).empty())
        return false;
    const Bytes m = file.subspan(at + mask);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (m[(h - 1 - y) * mask_row + x / 8] & (0x80 >> (x % 8)))
                out.pixels[std::size_t(y) * w + x] = 0;
    return true;
}

// Read once, when first shown: a plain screen never decodes the dense
// screens' files.
const std::vector<Raster>& decoded(design::Art a, bool dense)
{
    static std::map<std::pair<design::Art, bool>, std::vector<Raster>> read;
    auto it = read.find({a, dense});
    if (it == read.end()) {
        const Bytes bytes = file_of(a, dense);
        std::vector<Raster> images;
        if (a == design::Art::startup) {
            images.emplace_back();
            if (!decode_bmp(bytes, images.back()).empty())
                images.clear();
        } else {
            images = icon_images(bytes);
        }
        it = read.emplace(std::pair{a, dense}, std::move(images)).first;
    }
    return it->second;
}

}  // namespace

std::vector<Raster> icon_images(Bytes file)
{
    std::vector<Raster> images;
    if (file.size() < 6 || u16(file, 0) != 0 || u16(file, 2) != 1)
        return images;
    const std::size_t count = u16(file, 4);
    for (std::size_t i = 0; i < count && 6 + 16 * (i + 1) <= file.size(); ++i) {
        const std::size_t entry = 6 + 16 * i;
        Raster one;
        if (!image(file, u32(file, entry + 12), u32(file, entry + 8), one))
            return {};
        images.push_back(std::move(one));
    }
    return images;
}

const Raster& picture(design::Art a, double scale)
{
    static const Raster none;
    const std::vector<Raster>& images = decoded(a, scale > 1);
    const auto largest = std::max_element(images.begin(), images.end(), [](const Raster& x, const Raster& y) {
        return x.width * x.height < y.width * y.height;
    });
    return largest == images.end() ? none : *largest;
}

std::vector<const Raster*> icon(design::Art a, double scale)
{
    std::vector<const Raster*> all;
    for (const bool dense : {false, true})
        if (!dense || scale > 1)
            for (const Raster& r : decoded(a, dense))
                all.push_back(&r);
    return all;
}

}  // namespace forms::art
