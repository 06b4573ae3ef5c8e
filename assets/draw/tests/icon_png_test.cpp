// The desktop's icons of the game and the built-in art, read back as an
// icon theme would: PNG chunks and checksums, the zlib stream, and the
// pixels, which at 16 to 64 must be the window icon's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <zlib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes read_asset(const std::string& name)
{
    std::ifstream in(std::string(ASSETS_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::string globe_png(int size) { return "icons/globe-" + std::to_string(size) + ".png"; }

std::uint32_t be32(const Bytes& b, std::size_t at)
{
    return std::uint32_t(b.at(at)) << 24 | b.at(at + 1) << 16 | b.at(at + 2) << 8 | b.at(at + 3);
}
std::uint32_t le16(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
std::uint32_t le32(const Bytes& b, std::size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }

std::uint32_t crc32(const Bytes& b, std::size_t from, std::size_t to)
{
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = from; i < to; ++i) {
        c ^= b.at(i);
        for (int k = 0; k < 8; ++k) {
            c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
        }
    }
    return ~c;
}

struct Chunk {
    std::string type;
    Bytes data;
};

// The chunks after the signature; a chunk whose checksum is wrong fails the test.
std::vector<Chunk> chunks(const Bytes& b)
{
    std::vector<Chunk> out;
    std::size_t at = 8;
    while (at + 12 <= b.size()) {
        const std::uint32_t length = be32(b, at);
        const std::size_t data = at + 8;
        if (data + length + 4 > b.size()) {
            ADD_FAILURE() << "chunk at " << at << " runs past the end";
            break;
        }
        EXPECT_EQ(be32(b, data + length), crc32(b, at + 4, data + length)) << "chunk at " << at;
        out.push_back({std::string(b.begin() + at + 4, b.begin() + data),
                       Bytes(b.begin() + data, b.begin() + data + length)});
        at = data + length + 4;
    }
    EXPECT_EQ(at, b.size()) << "bytes after the last chunk";
    return out;
}

// Inflated by zlib, as an icon theme's reader inflates it: the whole
// stream, its checksum checked, and no byte after it.
Bytes inflated(const Bytes& z, std::size_t size)
{
    Bytes out(size);
    uLongf got = static_cast<uLongf>(size);
    uLong read = static_cast<uLong>(z.size());
    EXPECT_EQ(uncompress2(out.data(), &got, z.data(), &read), Z_OK);
    EXPECT_EQ(read, z.size()) << "bytes after the stream";
    out.resize(got);
    return out;
}

struct Rgba {
    int r, g, b, a;
    auto operator<=>(const Rgba&) const = default;
};

void PrintTo(const Rgba& p, std::ostream* os) { *os << "rgba(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")"; }

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
    Rgba at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

// The whole file checked on the way: signature, header, chunk order, rows.
Image decode(const Bytes& b)
{
    const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(b.size() >= signature.size() && std::equal(signature.begin(), signature.end(), b.begin()));
    const std::vector<Chunk> all = chunks(b);
    Image image;
    if (all.size() < 3 || all.front().type != "IHDR" || all.back().type != "IEND") {
        ADD_FAILURE() << "not IHDR ... IEND";
        return image;
    }
    const Bytes& h = all.front().data;
    EXPECT_EQ(h.size(), 13u);
    image.width = static_cast<int>(be32(h, 0));
    image.height = static_cast<int>(be32(h, 4));
    // 8-bit RGBA, deflate, the standard filters, not interlaced.
    EXPECT_EQ(std::vector<int>(h.begin() + 8, h.end()), (std::vector<int>{8, 6, 0, 0, 0}));
    EXPECT_TRUE(all.back().data.empty());

    Bytes stream;
    for (std::size_t i = 1; i + 1 < all.size(); ++i) {
        EXPECT_EQ(all[i].type, "IDAT");
        stream.insert(stream.end(), all[i].data.begin(), all[i].data.end());
    }
    const std::size_t row = 1 + 4 * static_cast<std::size_t>(image.width);
    const Bytes rows = inflated(stream, row * image.height);
    EXPECT_EQ(rows.size(), row * image.height);
    if (rows.size() != row * image.height) {
        return image;
    }
    for (int y = 0; y < image.height; ++y) {
        const std::size_t r = y * row;
        EXPECT_EQ(rows[r], 0) << "row " << y << " is filtered";
        for (int x = 0; x < image.width; ++x) {
            const std::size_t p = r + 1 + 4 * x;
            image.pixels.push_back({rows[p], rows[p + 1], rows[p + 2], rows[p + 3]});
        }
    }
    return image;
}

constexpr std::array<std::array<int, 3>, 16> palette{{{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                                      {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                                      {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                                      {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}}};

class GlobePng : public ::testing::TestWithParam<int> {};

TEST_P(GlobePng, IsAnRgbaImageOfItsSize)
{
    const Bytes b = read_asset(globe_png(GetParam()));
    ASSERT_GT(b.size(), 8u);
    const Image image = decode(b);
    EXPECT_EQ(image.width, GetParam());
    EXPECT_EQ(image.height, GetParam());
    // The end chunk's checksum is the same in every PNG.
    EXPECT_EQ(Bytes(b.end() - 12, b.end()), (Bytes{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82}));
}

TEST_P(GlobePng, IsARoundGlobeOnAClearGround)
{
    const Image image = decode(read_asset(globe_png(GetParam())));
    ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(GetParam() * GetParam()));
    const int last = GetParam() - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
        EXPECT_EQ(image.at(x, y), (Rgba{0, 0, 0, 0})) << x << "," << y;
    }
    int opaque = 0;
    for (const Rgba& p : image.pixels) {
        opaque += p.a != 0;
    }
    // A disc fills about pi/4 of its square.
    EXPECT_NEAR(double(opaque) / image.pixels.size(), 3.14159 / 4, 0.05);
}

// The same look at every size: no blended edges, only the icons' colours.
TEST_P(GlobePng, HasHardEdgesInPaletteColours)
{
    const Image image = decode(read_asset(globe_png(GetParam())));
    ASSERT_FALSE(image.pixels.empty());
    for (const Rgba& p : image.pixels) {
        ASSERT_TRUE(p.a == 0 || p.a == 255) << p.a;
        if (p.a == 255) {
            ASSERT_NE(std::find(palette.begin(), palette.end(), std::array{p.r, p.g, p.b}), palette.end())
                << p.r << "," << p.g << "," << p.b;
        }
    }
}

// The sizes desktops ask for, in menus and task bars, on plain and dense screens.
INSTANTIATE_TEST_SUITE_P(Sizes, GlobePng, ::testing::Values(16, 24, 32, 48, 64, 128, 256));

// The window icon's image of that size, as pixels: palette colours where
// the mask is clear, nothing where it is set.
Image ico_image(const Bytes& b, int size)
{
    Image image{size, size, {}};
    for (std::uint32_t i = 0; i < le16(b, 4); ++i) {
        const std::size_t entry = 6 + 16 * i;
        if (b.at(entry) != size) {
            continue;
        }
        const std::size_t colours = le32(b, entry + 12) + 40 + 64;
        const std::size_t mask = colours + static_cast<std::size_t>(size) * size / 2;
        const int mask_row = (size + 31) / 32 * 4;
        for (int y = 0; y < size; ++y) {
            const int row = size - 1 - y;  // stored bottom up
            for (int x = 0; x < size; ++x) {
                if (b.at(mask + row * mask_row + x / 8) & (0x80 >> (x % 8))) {
                    image.pixels.push_back({0, 0, 0, 0});
                    continue;
                }
                const std::uint8_t pair = b.at(colours + row * (size / 2) + x / 2);
                const auto& c = palette[x % 2 ? pair & 0x0f : pair >> 4];
                image.pixels.push_back({c[0], c[1], c[2], 255});
            }
        }
    }
    return image;
}

struct WindowIcon {
    const char* file;
    int size;
};

void PrintTo(const WindowIcon& w, std::ostream* os) { *os << w.file << " at " << w.size; }

class GlobePngOfTheWindowIcon : public ::testing::TestWithParam<WindowIcon> {};

// The menus, the window's own frame on plain and on dense screens, and
// the page's icon show the same globe.
TEST_P(GlobePngOfTheWindowIcon, EqualsItPixelForPixel)
{
    const int size = GetParam().size;
    const std::string file = GetParam().file;
    const Image png = decode(read_asset(globe_png(size)));
    const Image icon = file.ends_with(".ico") ? ico_image(read_asset(file), size) : decode(read_asset(file));
    ASSERT_EQ(icon.pixels.size(), static_cast<std::size_t>(size * size));
    ASSERT_EQ(png.pixels.size(), icon.pixels.size());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            ASSERT_EQ(png.at(x, y), icon.at(x, y)) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlobePngOfTheWindowIcon,
                         ::testing::Values(WindowIcon{"globe.ico", 16}, WindowIcon{"globe.ico", 32},
                                           WindowIcon{"art/globe@1x.png", 16}, WindowIcon{"art/globe@2x.png", 32},
                                           WindowIcon{"art/globe@3x.png", 48}, WindowIcon{"art/globe@4x.png", 64}));

std::set<Rgba> colours(const Image& image) { return {image.pixels.begin(), image.pixels.end()}; }

// Drawn at its own size, each large globe still has the sea, the land,
// their shadowed sides and the highlight.
TEST(LargeGlobePng, UsesTheColoursOfTheWindowIconsGlobe)
{
    const std::set<Rgba> icon = colours(decode(read_asset(globe_png(32))));
    for (const int size : {48, 64, 128, 256}) {
        EXPECT_EQ(colours(decode(read_asset(globe_png(size)))), icon) << size;
    }
}

// The built-in art at each of its renditions, as every backend shows it.
struct Art {
    const char* name;
    int width, height;  // at the design's scale
};

void PrintTo(const Art& a, std::ostream* os) { *os << a.name; }

Image art(const Art& a, int scale)
{
    return decode(read_asset("art/" + std::string(a.name) + "@" + std::to_string(scale) + "x.png"));
}

class BuiltInArt : public ::testing::TestWithParam<Art> {};

TEST_P(BuiltInArt, IsOneToFourTimesItsDesignsSize)
{
    for (int scale = 1; scale <= 4; ++scale) {
        const Image image = art(GetParam(), scale);
        EXPECT_EQ(image.width, GetParam().width * scale) << scale;
        EXPECT_EQ(image.height, GetParam().height * scale) << scale;
    }
}

// The start-up picture is opaque on its plain grey ground; the icons and
// the option marks are clear at their corners, and, as a desktop's icon of 16 colours, have
// hard edges in palette colours.
TEST_P(BuiltInArt, HasItsGroundAtTheCorners)
{
    const bool icon = std::string(GetParam().name) != "startup";
    for (int scale = 1; scale <= 4; ++scale) {
        SCOPED_TRACE(scale);
        const Image image = art(GetParam(), scale);
        ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height);
        const Rgba ground = icon ? Rgba{0, 0, 0, 0} : Rgba{192, 192, 192, 255};
        const int right = image.width - 1, bottom = image.height - 1;
        for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
            EXPECT_EQ(image.at(x, y), ground) << x << "," << y;
        }
        for (const Rgba& p : image.pixels) {
            ASSERT_TRUE(icon ? p.a == 0 || p.a == 255 : p.a == 255) << p.a;
            if (icon && p.a == 255) {
                ASSERT_NE(std::find(palette.begin(), palette.end(), std::array{p.r, p.g, p.b}), palette.end())
                    << p.r << "," << p.g << "," << p.b;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Renditions, BuiltInArt,
                         ::testing::Values(Art{"startup", 140, 129}, Art{"heart", 32, 32}, Art{"globe", 16, 16},
                                           Art{"option", 12, 12}, Art{"option_checked", 12, 12},
                                           Art{"option_disabled", 12, 12}, Art{"option_disabled_checked", 12, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each start-up picture for a denser screen is the same picture in finer
// detail: each block of N x N pixels averages to about the pixel of the
// design it stands for.
TEST(StartupArt, EachRenditionIsTheSamePicture)
{
    const Art startup{"startup", 140, 129};
    const Image one = art(startup, 1);
    ASSERT_EQ(one.width, startup.width);
    for (int scale = 2; scale <= 4; ++scale) {
        const Image n = art(startup, scale);
        ASSERT_EQ(n.width, one.width * scale);
        double off = 0;
        for (int y = 0; y < one.height; ++y) {
            for (int x = 0; x < one.width; ++x) {
                double r = 0, g = 0, b = 0, a = 0;
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx) {
                        const Rgba p = n.at(scale * x + dx, scale * y + dy);
                        r += p.r;
                        g += p.g;
                        b += p.b;
                        a += p.a;
                    }
                }
                const double k = scale * scale;
                const Rgba p = one.at(x, y);
                off += std::abs(r / k - p.r) + std::abs(g / k - p.g) + std::abs(b / k - p.b) + std::abs(a / k - p.a);
            }
        }
        EXPECT_LT(off / (one.width * one.height * 4), 4.0) << scale;
    }
}

}  // namespace
