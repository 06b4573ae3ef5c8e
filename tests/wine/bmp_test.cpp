// Decoding BMP files: every layout comes out as the same picture, the
// right way up; a file that is no picture here says why, in the words the
// player reads.
#include "bmp_maker.h"

#include "win32/bitmap.h"

#include <gtest/gtest.h>

using forms::win32::decode_bmp;

namespace {

constexpr COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
constexpr std::uint32_t red_pixel = 0xFF0000, blue_pixel = 0x0000FF;

}  // namespace

struct Decoding {
    const char* test;
    Layout layout;
};

class DecodingTest : public testing::TestWithParam<Decoding> {};

TEST_P(DecodingTest, GivesThePictureTopRowFirst)
{
    // Odd sizes: rows padded, a run longer than an RLE run can be.
    const int w = 300, h = 7;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    ASSERT_EQ(decode_bmp(make_bmp(GetParam().layout, w, h, red, blue), width, height, pixels), "");
    ASSERT_EQ(width, w);
    ASSERT_EQ(height, h);
    ASSERT_EQ(pixels.size(), std::size_t(w * h));
    for (int x = 0; x < w; ++x)
        ASSERT_EQ(pixels[x], red_pixel) << x;
    for (int i = w; i < w * h; ++i)
        ASSERT_EQ(pixels[i], blue_pixel) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DecodingTest,
    testing::Values(Decoding{"rgb24", Layout::rgb24}, Decoding{"rgb24_top_down", Layout::rgb24_top_down},
                    Decoding{"rgb32", Layout::rgb32}, Decoding{"bitfields32", Layout::bitfields32},
                    Decoding{"rgb16", Layout::rgb16}, Decoding{"indexed8", Layout::indexed8},
                    Decoding{"indexed4", Layout::indexed4}, Decoding{"indexed1", Layout::indexed1},
                    Decoding{"rle8", Layout::rle8}, Decoding{"rle4", Layout::rle4}, Decoding{"core24", Layout::core24},
                    Decoding{"v5_rgb24", Layout::v5_rgb24}),
    [](const testing::TestParamInfo<Decoding>& i) { return std::string(i.param.test); });

struct Refusal {
    const char* test;
    std::function<Bytes()> make;
    const char* why;
};

class RefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(RefusalTest, SaysWhy)
{
    int width = -1, height = -1;
    std::vector<std::uint32_t> pixels;
    EXPECT_EQ(decode_bmp(GetParam().make(), width, height, pixels), GetParam().why);
    EXPECT_EQ(width, -1) << "nothing given back";
    EXPECT_TRUE(pixels.empty());
}

namespace {

Bytes with(Bytes b, const std::function<void(Bytes&)>& change)
{
    change(b);
    return b;
}

Bytes good() { return make_bmp(Layout::indexed8, 41, 41, red, blue); }

const char* not_bmp = "it is not a BMP picture";
const char* too_large = "the picture is too large";
const char* unreadable = "it is not a readable BMP picture";

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Files, RefusalTest,
    testing::Values(
        Refusal{"empty", [] { return Bytes{}; }, not_bmp},
        Refusal{"png", [] { return Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}; }, not_bmp},
        Refusal{"text", [] { return Bytes{'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e', '\n'}; }, not_bmp},
        Refusal{"header_cut_short", [] { return with(good(), [](Bytes& b) { b.resize(30); }); }, too_large},
        Refusal{"unknown_header", [] { return with(good(), [](Bytes& b) { put32(b, 14, 64); }); }, too_large},
        Refusal{"no_width", [] { return with(good(), [](Bytes& b) { put32(b, 18, 0); }); }, too_large},
        Refusal{"over_16_million_pixels",
                [] { return with(good(), [](Bytes& b) { put32(b, 18, 5000), put32(b, 22, 5000); }); }, too_large},
        Refusal{"seven_bits", [] { return with(good(), [](Bytes& b) { put16(b, 28, 7); }); }, unreadable},
        Refusal{"rle8_of_24_bits",
                [] { return with(make_bmp(Layout::rgb24, 4, 4, red, blue), [](Bytes& b) { put32(b, 30, BI_RLE8); }); },
                unreadable},
        Refusal{"rle_top_down",
                [] { return with(make_bmp(Layout::rle8, 4, 4, red, blue), [](Bytes& b) { put32(b, 22, -4); }); },
                unreadable},
        Refusal{"jpeg_inside", [] { return with(good(), [](Bytes& b) { put32(b, 30, BI_JPEG); }); }, unreadable},
        Refusal{"palette_past_its_bits", [] { return with(good(), [](Bytes& b) { put32(b, 46, 257); }); }, unreadable},
        Refusal{"pixels_past_the_end", [] { return with(good(), [](Bytes& b) { put32(b, 10, 1u << 30); }); }, unreadable},
        Refusal{"pixels_cut_short", [] { return with(good(), [](Bytes& b) { b.resize(b.size() - 41); }); }, unreadable}),
    [](const testing::TestParamInfo<Refusal>& i) { return std::string(i.param.test); });
