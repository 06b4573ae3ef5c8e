// Every form of BMP file that common viewers open, and the files that are
// no picture here: each row says what the player sees, the picture or the
// reason it is refused, and every backend must show just that.
#include "bmp_maker.h"
#include "picture_folder.h"

#include "picture_loads.h"

#include <algorithm>
#include <functional>

namespace conformance {

namespace {

constexpr std::uint32_t red = 0xFF0000, blue = 0x0000FF, black = 0x000000;

struct Row {
    const char* test;
    Bytes bytes;
    const char* why;  // "" for a file that loads
    Painted picture;  // what it shows then
};

// `rgb`, top row first, every pixel opaque.
Painted picture(int width, int height, std::vector<std::uint32_t> rgb)
{
    for (auto& p : rgb)
        p |= 0xFF000000;
    return {width, height, std::move(rgb)};
}

// A cell's size in pixels, as the design has it: the most of a picture
// that is decoded.
constexpr int cell = 41;

// Odd sizes: rows padded, a run longer than an RLE run can be, more rows
// than a cell shows, so that the top ones are the last a bottom-up file
// holds.
constexpr int w = 300, h = 45;

// The top-left corner of `p` that a cell shows.
Painted corner(const Painted& p)
{
    Painted c{std::min(p.width, cell), std::min(p.height, cell), {}};
    for (int y = 0; y < c.height; ++y)
        c.pixels.insert(c.pixels.end(), p.pixels.begin() + y * p.width, p.pixels.begin() + y * p.width + c.width);
    return c;
}

Row loads(const char* test, const BmpForm& form)
{
    std::vector<std::uint32_t> rgb(w * h, blue);
    std::fill(rgb.begin(), rgb.begin() + w, red);
    return {test, make_bmp(form, w, h, red, blue), "", picture(w, h, std::move(rgb))};
}

// A file too large to be read whole, of which only the corner's part of
// each row is read (of a run-length one, every code from the corner's
// rows on): its corner shows as the whole picture's would.
std::vector<Row> large_files()
{
    std::vector<Row> rows;
    for (const NamedForm& kind : every_kind()) {
        std::vector<std::uint32_t> rgb;
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x)
                rgb.push_back(patterned_colour(kind.form, x, y));
        rows.push_back({kind.name, patterned_past(kind.form, forms::whole_file_bytes), "", picture(cell, cell, rgb)});
    }
    return rows;
}

Bytes with(Bytes b, const std::function<void(Bytes&)>& change)
{
    change(b);
    return b;
}

// A 40-byte header, a palette of red and blue, and these RLE bytes.
Bytes runs(std::uint32_t compression, int width, int height, Bytes data)
{
    Bytes b = make_bmp({40, compression == rle8 ? 8 : 4, compression}, width, height, red, blue);
    b.resize(std::size_t(b[10] | b[11] << 8));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

Bytes good() { return make_bmp({40, 8}, 41, 41, red, blue); }

const char* not_bmp = "it is not a BMP picture";
const char* cut_short = "the file is cut short";
const char* too_large = "the picture is too large";
const char* no_pixels = "the picture has no pixels";
const char* unreadable = "it is not a readable BMP picture";

Row refused(const char* test, Bytes bytes, const char* why) { return {test, std::move(bytes), why, {}}; }

}  // namespace

class PictureTable : public PictureFolder, public testing::WithParamInterface<Row> {};

TEST_P(PictureTable, LoadsAsTheTableSays)
{
    const Row& row = GetParam();
    write_file("wuzzet.bmp", row.bytes);
    forms::Raster raster;
    std::string error;
    const bool loaded = forms::load_bmp("wuzzet.bmp", raster, error);
    if (*row.why) {
        EXPECT_FALSE(loaded);
        EXPECT_EQ(error, "Cannot load the picture \"wuzzet.bmp\" from the folder " + folder.string() + ": " + row.why + ".");
        return;
    }
    ASSERT_TRUE(loaded) << error;
    const Painted s = driver->painted(*rt.load_picture("wuzzet.bmp"));
    const Painted shown = corner(row.picture);
    ASSERT_EQ(s.width, shown.width);
    ASSERT_EQ(s.height, shown.height);
    ASSERT_EQ(s.pixels.size(), shown.pixels.size());
    for (std::size_t i = 0; i < s.pixels.size(); ++i)
        ASSERT_EQ(s.pixels[i], shown.pixels[i]) << "x " << i % s.width << ", y " << i / s.width;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PictureTable,
    testing::Values(
        loads("core_1", {12, 1}), loads("core_4", {12, 4}), loads("core_8", {12, 8}), loads("core_24", {12, 24}),
        loads("info_1", {40, 1}), loads("info_4", {40, 4}), loads("info_8", {40, 8}), loads("info_16", {40, 16}),
        loads("info_24", {40, 24}), loads("info_32", {40, 32}), loads("info_1_top_down", {40, 1, rgb, true}),
        loads("info_8_top_down", {40, 8, rgb, true}), loads("info_16_top_down", {40, 16, rgb, true}),
        loads("info_24_top_down", {40, 24, rgb, true}), loads("info_32_top_down", {40, 32, rgb, true}),
        loads("bitfields_16", {40, 16, bitfields}), loads("bitfields_32", {40, 32, bitfields}),
        loads("bitfields_32_top_down", {40, 32, bitfields, true}), loads("rle8", {40, 8, rle8}),
        loads("rle4", {40, 4, rle4}), loads("h52_bitfields_16", {52, 16, bitfields}),
        loads("h56_alpha_32", {56, 32, bitfields, false, true}), loads("h108_24", {108, 24}),
        loads("h108_alpha_32", {108, 32, bitfields, false, true}), loads("h108_rle8", {108, 8, rle8}),
        loads("h124_24", {124, 24}), loads("h124_8_top_down", {124, 8, rgb, true}),
        loads("h124_alpha_32", {124, 32, bitfields, true, true}), loads("h124_rle4", {124, 4, rle4})),
    [](const testing::TestParamInfo<Row>& i) { return std::string(i.param.test); });

INSTANTIATE_TEST_SUITE_P(Large, PictureTable, testing::ValuesIn(large_files()),
                         [](const testing::TestParamInfo<Row>& i) { return std::string(i.param.test); });

INSTANTIATE_TEST_SUITE_P(
    Edges, PictureTable,
    testing::Values(
        // 40 bytes, complete: the oldest header is shorter than any other.
        Row{"core_under_54_bytes", make_bmp({12, 1}, 2, 2, red, blue), "", picture(2, 2, {red, red, blue, blue})},
        Row{"last_row_without_padding", with(make_bmp({40, 24}, 3, 2, red, blue), [](Bytes& b) { b.resize(b.size() - 3); }),
            "", picture(3, 2, {red, red, red, blue, blue, blue})},
        Row{"fourth_byte_of_32_bits_ignored",
            with(make_bmp({40, 32}, 2, 1, red, red), [](Bytes& b) { b[57] = b[61] = 0x7F; }), "",
            picture(2, 1, {red, red})},
        // Narrow channels widened to the nearest of 255: 5-bit 3, 4 and 7
        // are 24.7, 32.9 and 57.6; 6-bit 33 is 133.6.
        Row{"bits_5_5_5_round_to_nearest", with(make_bmp({40, 16}, 1, 1, red, red), [](Bytes& b) {
            put16(b, b[10], 3 << 10 | 4 << 5 | 7);
        }), "", picture(1, 1, {0x19213A})},
        Row{"bits_5_6_5_round_to_nearest", with(make_bmp({40, 16, bitfields}, 1, 1, red, red), [](Bytes& b) {
            put16(b, b[10], 3 << 11 | 33 << 5 | 7);
        }), "", picture(1, 1, {0x19863A})},
        Row{"index_past_the_palette_is_black", with(make_bmp({40, 8}, 2, 2, red, blue), [](Bytes& b) { put32(b, 46, 1); }),
            "", picture(2, 2, {red, red, black, black})},
        // Bottom row: two blue, the end of the line; middle row: a jump
        // of one, one red; then the end of the picture.
        Row{"rle8_jumps_and_ends_leave_black", runs(rle8, 4, 3, {2, 1, 0, 0, 0, 2, 1, 0, 1, 0, 0, 1}), "",
            picture(4, 3, {black, black, black, black, black, red, black, black, blue, blue, black, black})},
        // Bottom row: three pixels as they are; top row: a jump of two, a
        // run of red and blue, the end.
        Row{"rle4_literal_and_jump", runs(rle4, 5, 2, {0, 3, 0x10, 0x10, 0, 0, 0, 2, 2, 0, 2, 0x01, 0, 1}), "",
            picture(5, 2, {black, black, red, blue, black, blue, red, blue, black, black})},
        // Three pixels as they are, padded to four bytes, then a run of one.
        Row{"rle8_literal_padded", runs(rle8, 4, 1, {0, 3, 1, 0, 1, 0, 1, 1, 0, 1}), "",
            picture(4, 1, {blue, red, blue, blue})},
        Row{"rle8_run_past_the_edge", runs(rle8, 3, 1, {5, 1, 0, 1}), "", picture(3, 1, {blue, blue, blue})},
        Row{"rle8_without_its_end_once_full", runs(rle8, 2, 1, {2, 0, 0, 0}), "", picture(2, 1, {red, red})}),
    [](const testing::TestParamInfo<Row>& i) { return std::string(i.param.test); });

INSTANTIATE_TEST_SUITE_P(
    Refused, PictureTable,
    testing::Values(
        refused("empty", {}, not_bmp),
        refused("png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}, not_bmp),
        refused("text", {'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e', '\n'}, not_bmp),
        refused("magic_alone", {'B', 'M'}, cut_short),
        refused("under_18_bytes", with(good(), [](Bytes& b) { b.resize(17); }), cut_short),
        refused("header_cut_short", with(good(), [](Bytes& b) { b.resize(30); }), cut_short),
        refused("unknown_header_size", with(good(), [](Bytes& b) { put32(b, 14, 64); }), unreadable),
        refused("unknown_header_size_cut_short",
                with(good(), [](Bytes& b) { put32(b, 14, 20), b.resize(b.size() - 100); }), unreadable),
        refused("no_width", with(good(), [](Bytes& b) { put32(b, 18, 0); }), no_pixels),
        refused("no_height", with(good(), [](Bytes& b) { put32(b, 22, 0); }), no_pixels),
        refused("negative_width", with(good(), [](Bytes& b) { put32(b, 18, -41); }), unreadable),
        refused("over_16_million_pixels", with(good(), [](Bytes& b) { put32(b, 18, 5000), put32(b, 22, 5000); }),
                too_large),
        refused("top_down_over_16_million_pixels",
                with(good(), [](Bytes& b) { put32(b, 18, 5000), put32(b, 22, -5000); }), too_large),
        refused("seven_bits", with(good(), [](Bytes& b) { put16(b, 28, 7); }), unreadable),
        refused("core_32_bits", with(make_bmp({12, 24}, 4, 4, red, blue), [](Bytes& b) { put16(b, 24, 32); }),
                unreadable),
        refused("rle8_of_24_bits", with(make_bmp({40, 24}, 4, 4, red, blue), [](Bytes& b) { put32(b, 30, rle8); }),
                unreadable),
        refused("rle_top_down", with(make_bmp({40, 8, rle8}, 4, 4, red, blue), [](Bytes& b) { put32(b, 22, -4); }),
                unreadable),
        refused("jpeg_inside", with(good(), [](Bytes& b) { put32(b, 30, jpeg); }), unreadable),
        refused("unknown_compression", with(good(), [](Bytes& b) { put32(b, 30, 77); }), unreadable),
        refused("palette_past_its_bits", with(good(), [](Bytes& b) { put32(b, 46, 257); }), unreadable),
        // A pixel offset of 0 cannot count the pixels from the file's start.
        refused("pixel_offset_0", with(good(), [](Bytes& b) { put32(b, 10, 0); }), unreadable),
        refused("pixels_past_the_end", with(good(), [](Bytes& b) { put32(b, 10, 1u << 30); }), cut_short),
        refused("pixels_cut_short", with(good(), [](Bytes& b) { b.resize(b.size() - 41); }), cut_short),
        refused("top_down_cut_short", with(make_bmp({40, 24, rgb, true}, 41, 41, red, blue), [](Bytes& b) {
            b.resize(b.size() / 2);
        }), cut_short),
        refused("core_cut_short", with(make_bmp({12, 1}, 8, 8, red, blue), [](Bytes& b) { b.resize(b.size() - 5); }),
                cut_short),
        refused("masks_cut_short", with(make_bmp({40, 32, bitfields}, 1, 1, red, red), [](Bytes& b) { b.resize(60); }),
                cut_short),
        refused("rle_cut_short", with(make_bmp({40, 8, rle8}, 41, 41, red, blue), [](Bytes& b) { b.resize(b.size() - 9); }),
                cut_short)),
    [](const testing::TestParamInfo<Row>& i) { return std::string(i.param.test); });

}  // namespace conformance
