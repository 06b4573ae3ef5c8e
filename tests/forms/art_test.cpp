// The built-in art: the rendition a screen's scale takes, every rendition
// built in and decoded at its size, and the PNG reading, which gives a
// picture of the art program's files and of any PNG within the art's
// size, and none of one spoilt.
#include "art.h"
#include "png.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using forms::design::Art;

void put32(Bytes& b, std::uint32_t v)
{
    for (int shift : {24, 16, 8, 0})
        b.push_back((v >> shift) & 0xFF);
}

void chunk(Bytes& png, const std::string& type, const Bytes& data)
{
    put32(png, std::uint32_t(data.size()));
    Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    put32(png, crc32(0, typed.data(), uInt(typed.size())));
}

// A PNG of 3 x 2 pixels as the art program writes one, or with one thing
// changed; each pixel's channels are R, G, B, A.
struct PngFile {
    std::uint32_t width = 3, height = 2;
    Bytes header_tail{8, 6, 0, 0, 0};  // depth, colour type, methods, interlace
    int pixel_bytes = 4;                // as the depth and colour type have it
    int filter = 0;                     // of the second row
    int rows = 2;                       // of pixels in the stream
    bool spoilt_stream = false;         // a byte of the zlib stream changed
    std::string before_data;            // a chunk between the header and the pixels
    int data_chunks = 1;                // the stream cut into as many IDAT chunks
    bool end = true;

    Bytes file() const
    {
        Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, header;
        put32(header, width);
        put32(header, height);
        header.insert(header.end(), header_tail.begin(), header_tail.end());
        chunk(png, "IHDR", header);
        if (!before_data.empty())
            chunk(png, before_data, {1, 2, 3});
        Bytes raw;
        for (int y = 0; y < rows; ++y) {
            raw.push_back(y == 1 ? filter : 0);
            for (std::uint32_t x = 0; x < width; ++x) {
                const Bytes pixel{std::uint8_t(x * 80), std::uint8_t(y * 200), 7, std::uint8_t(x == 1 ? 0 : 255)};
                for (int k = 0; k < pixel_bytes; ++k)
                    raw.push_back(k < 4 ? pixel[k] : 0x11);
            }
        }
        uLongf size = compressBound(uLong(raw.size()));
        Bytes z(size);
        compress2(z.data(), &size, raw.data(), uLong(raw.size()), Z_BEST_COMPRESSION);
        z.resize(size);
        if (spoilt_stream)
            z[z.size() / 2] ^= 0x5A;
        const std::size_t part = z.size() / data_chunks + 1;
        for (std::size_t at = 0; at < z.size(); at += part)
            chunk(png, "IDAT", Bytes(z.begin() + at, z.begin() + std::min(z.size(), at + part)));
        if (end)
            chunk(png, "IEND", {});
        return png;
    }
};

const std::vector<std::uint32_t> made_pixels{0xFF000007, 0x00500007, 0xFFA00007,
                                             0xFF00C807, 0x0050C807, 0xFFA0C807};

// A file made with one thing changed, and what.
struct Case {
    const char* what;
    void (*change)(PngFile&);
};

Bytes made(void (*change)(PngFile&))
{
    PngFile m;
    change(m);
    return m.file();
}

std::span<const unsigned char> span(const Bytes& b) { return {b.data(), b.size()}; }

}  // namespace

TEST(ArtPng, ReadsTheArtProgramsFilesPixelForPixel)
{
    for (const Case& c : {Case{"as the art program writes it", [](PngFile&) {}},
                          Case{"with an ancillary chunk", [](PngFile& m) { m.before_data = "tEXt"; }},
                          Case{"with its stream in three chunks", [](PngFile& m) { m.data_chunks = 3; }}}) {
        const auto r = forms::decode_png(span(made(c.change)));
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->width, 3);
        EXPECT_EQ(r->height, 2);
        EXPECT_EQ(r->pixels, made_pixels) << c.what;
    }
}

// Any other PNG of the art's size is read too, made 8-bit RGBA.
TEST(ArtPng, ReadsOtherPngsAsRgba)
{
    for (const Case& c : {Case{"16 bits a channel", [](PngFile& m) { m.header_tail = {16, 6, 0, 0, 0}; m.pixel_bytes = 8; }},
                          Case{"RGB without alpha", [](PngFile& m) { m.header_tail = {8, 2, 0, 0, 0}; m.pixel_bytes = 3; }},
                          Case{"a filtered row", [](PngFile& m) { m.filter = 1; }},
                          Case{"a suggested palette", [](PngFile& m) { m.before_data = "PLTE"; }}}) {
        const auto r = forms::decode_png(span(made(c.change)));
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->width, 3) << c.what;
        EXPECT_EQ(r->height, 2) << c.what;
        EXPECT_EQ(r->pixels.size(), 6u) << c.what;
    }
}

TEST(ArtPng, SpoiltOrTooLargeIsNoPicture)
{
    for (const Case& c : {Case{"a header cut short", [](PngFile& m) { m.header_tail = {8, 6, 0, 0}; }},
                          Case{"a row fewer than its header says", [](PngFile& m) { m.rows = 1; }},
                          Case{"a spoilt zlib stream", [](PngFile& m) { m.spoilt_stream = true; }},
                          Case{"no width", [](PngFile& m) { m.width = 0; }},
                          Case{"wider than any art", [](PngFile& m) { m.width = forms::max_art_side + 1; }},
                          Case{"a chunk it must understand and cannot", [](PngFile& m) { m.before_data = "QRST"; }},
                          Case{"no end", [](PngFile& m) { m.end = false; }}})
        EXPECT_FALSE(forms::decode_png(span(made(c.change)))) << c.what;
}

TEST(ArtPng, CutShortOrChangedBytesAreNoPictureOrOneWithinItsSize)
{
    const Bytes good = PngFile{}.file();
    ASSERT_TRUE(forms::decode_png(span(good)));
    // Every length short of the end chunk's checksum, which is not read,
    // each copied so that a read past it is the sanitizers' to find.
    for (std::size_t n = 0; n + 4 < good.size(); ++n)
        EXPECT_FALSE(forms::decode_png(span(Bytes(good.begin(), good.begin() + n)))) << n << " bytes";
    // One byte changed anywhere after the signature: a length, a type, a
    // checksum or the data it covers.
    for (std::size_t at = 8; at < good.size(); ++at) {
        Bytes bad = good;
        bad[at] ^= 0x01;
        if (const auto r = forms::decode_png(span(bad))) {
            EXPECT_EQ(r->pixels.size(), std::size_t(r->width) * r->height) << "byte " << at;
        }
    }
    // A length that runs past the end, however large.
    for (std::uint32_t length : {0xFFFFFFFFu, 0x7FFFFFFFu, std::uint32_t(good.size())}) {
        Bytes bad = good;
        for (int i = 0; i < 4; ++i)
            bad[8 + i] = (length >> (24 - 8 * i)) & 0xFF;
        EXPECT_FALSE(forms::decode_png(span(bad))) << length;
    }
}

TEST(ArtRendition, IsTheNearestOfOneToFourTimesTheDesign)
{
    struct Case {
        double scale;
        int rendition;
    };
    for (const Case& c : {Case{0.5, 1}, {1, 1}, {1.25, 1}, {1.5, 2}, {1.75, 2}, {2, 2}, {2.5, 3}, {3, 3}, {3.49, 3},
                          {3.5, 4}, {4, 4}, {6, 4}})
        EXPECT_EQ(forms::art::rendition(c.scale), c.rendition) << c.scale;
}

TEST(ArtRendition, EveryOneIsBuiltInAtItsSize)
{
    struct Case {
        Art art;
        int width, height;  // at the design's scale
    };
    for (const Case& c : {Case{Art::startup, 140, 129}, {Art::heart, 32, 32}, {Art::globe, 16, 16}})
        for (int n = 1; n <= forms::art::renditions; ++n) {
            const forms::Raster& r = forms::art::picture(c.art, n);
            EXPECT_EQ(r.width, c.width * n) << int(c.art) << " at " << n;
            EXPECT_EQ(r.height, c.height * n) << int(c.art) << " at " << n;
            EXPECT_EQ(r.pixels.size(), std::size_t(r.width) * r.height);
        }
}

// The title bar's globe, then the task bar's, twice its size while there
// is one so large.
TEST(ArtIcon, HoldsTheTitleBarsAndTheTaskBarsImages)
{
    struct Case {
        double scale;
        std::vector<int> widths;
    };
    for (const Case& c : {Case{1, {16, 32}}, {1.5, {32, 48}}, {2, {32, 64}}, {3, {48, 64}}, {4, {64}}}) {
        std::vector<int> widths;
        for (const forms::Raster* r : forms::art::icon(Art::globe, c.scale))
            widths.push_back(r->width);
        EXPECT_EQ(widths, c.widths) << c.scale;
    }
}
