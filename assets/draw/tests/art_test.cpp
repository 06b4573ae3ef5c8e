// The committed pictures, read back as the files the game and the window
// system will load: sizes, headers, palettes and transparency.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector and no error, which is why the tests assert
// the size before they look at the bytes.
Bytes read_asset(const std::string& name)
{
    std::ifstream in(std::string(ASSETS_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A test's name for a file: "startup.bmp" is startup.
std::string name(const std::string& file) { return file.substr(0, file.find('.')); }

// Little-endian, low byte first; at() throws past the end, so a truncated file fails the test
// instead of being read out of bounds.
std::uint32_t u16(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
// The bytes DA D3 00 00 give 0xD3DA, or 54234; u16 returns an unsigned value, so the shift by 16
// cannot overflow into a sign bit.
std::uint32_t u32(const Bytes& b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Bottom-up rows of 24-bit pixels, each row padded to 4 bytes.
Rgb bmp_pixel(const Bytes& b, int x, int y)
{
    // Width and height come from the file's own header; the row flip below holds only for a
    // positive height, which BmpTest checks.
    const int width = static_cast<int>(u32(b, 18));
    const int height = static_cast<int>(u32(b, 22));
    // A row of 41 pixels takes 123 bytes, padded to 124, so in a 41 x 41 picture the top row,
    // stored last, starts at 54 + 40 * 124 = 5014.
    const std::size_t at = u32(b, 10) + static_cast<std::size_t>(height - 1 - y) * ((width * 3 + 3) / 4 * 4) + x * 3;
    // The file stores blue, green, red, so the order is reversed here.
    return {b.at(at + 2), b.at(at + 1), b.at(at)};
}

struct BmpCase {
    const char* file;
    // The 54 bytes of headers plus the padded rows: 54 + 129 * 420 = 54234 for the start-up
    // picture.
    std::size_t bytes;
    int width;
    int height;
};

class BmpTest : public ::testing::TestWithParam<BmpCase> {};

TEST_P(BmpTest, IsAnUncompressed24BitBitmapOfItsSize)
{
    const BmpCase c = GetParam();
    const Bytes b = read_asset(c.file);
    // Stops the test on a wrong size, since the plain indexing below has no bounds check.
    ASSERT_EQ(b.size(), c.bytes);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32(b, 2), c.bytes);
    // The pixels follow directly after the 14-byte file header and the 40-byte info header, so
    // there is no palette between.
    EXPECT_EQ(u32(b, 10), 54u);
    EXPECT_EQ(u32(b, 14), 40u);
    EXPECT_EQ(u32(b, 18), static_cast<std::uint32_t>(c.width));
    EXPECT_EQ(u32(b, 22), static_cast<std::uint32_t>(c.height));  // positive: bottom-up
    EXPECT_EQ(u16(b, 26), 1u);
    EXPECT_EQ(u16(b, 28), 24u);
    EXPECT_EQ(u32(b, 30), 0u);
}

// The suffix is cut from the test names because GoogleTest allows only letters, digits and
// underscores in them.
INSTANTIATE_TEST_SUITE_P(Pictures, BmpTest,
                         ::testing::Values(BmpCase{"startup.bmp", 54234, 140, 129},
                                           BmpCase{"nowuzzet.bmp", 5138, 41, 41},
                                           BmpCase{"wuzzet.bmp", 5138, 41, 41}, BmpCase{"win.bmp", 5138, 41, 41}),
                         [](const auto& info) { return name(info.param.file); });

TEST(StartupPicture, CornersAreThePlainGreyGround)
{
    const Bytes b = read_asset("startup.bmp");
    ASSERT_EQ(b.size(), 54234u);
    for (const auto& [x, y] : {std::pair{0, 0}, {139, 0}, {0, 128}, {139, 128}}) {
        EXPECT_EQ(bmp_pixel(b, x, y), (Rgb{192, 192, 192})) << x << "," << y;
    }
}

// The player must tell the Wuzzet's cell from the empty ones at a glance.
TEST(CellPictures, TheWuzzetChangesMuchOfTheEmptyCell)
{
    const Bytes empty = read_asset("nowuzzet.bmp");
    const Bytes wuzzet = read_asset("wuzzet.bmp");
    ASSERT_EQ(empty.size(), 5138u);
    ASSERT_EQ(wuzzet.size(), 5138u);
    int changed = 0;
    for (int y = 0; y < 41; ++y) {
        for (int x = 0; x < 41; ++x) {
            const Rgb a = bmp_pixel(empty, x, y);
            const Rgb w = bmp_pixel(wuzzet, x, y);
            // The comparison binds more loosely than the sums, so this adds 1 or 0 for each pixel:
            // 32 off in every channel makes 96 and does not count, 33 off makes 99 and does.
            changed += std::abs(a.r - w.r) + std::abs(a.g - w.g) + std::abs(a.b - w.b) > 96;
        }
    }
    // 1681 / 4 rounds down to 420, so at least 421 pixels must differ.
    EXPECT_GT(changed, 41 * 41 / 4);
}

// The order matters: entry k is compared with entry k of each icon's palette, and black must stay
// at 0 for the mask test.
constexpr std::array<Rgb, 16> standard_palette{{{0, 0, 0},
                                                {128, 0, 0},
                                                {0, 128, 0},
                                                {128, 128, 0},
                                                {0, 0, 128},
                                                {128, 0, 128},
                                                {0, 128, 128},
                                                {192, 192, 192},
                                                {128, 128, 128},
                                                {255, 0, 0},
                                                {0, 255, 0},
                                                {255, 255, 0},
                                                {0, 0, 255},
                                                {255, 0, 255},
                                                {0, 255, 255},
                                                {255, 255, 255}}};

// One image of an icon file: header, palette, 4-bit colours, then the mask.
struct IconImage {
    // Held by reference, so the file's bytes must outlive this view.
    const Bytes& b;
    std::size_t at;
    int size;

    std::size_t colours() const { return at + 40 + 64; }
    // Two pixels share a byte. Leaving out row padding is right only for sizes that are multiples
    // of 8, such as 16 (8 bytes a row) and 32 (16 bytes).
    std::size_t mask() const { return colours() + static_cast<std::size_t>(size) * size / 2; }
    // One bit a pixel, rounded up to 4 bytes: both 16 and 32 pixels give 4.
    int mask_row() const { return (size + 31) / 32 * 4; }

    // Rows are stored bottom up; y counts from the top.
    bool transparent(int x, int y) const
    {
        // The leftmost pixel is the highest bit: x = 10 is in byte 1 under 0x20.
        return b.at(mask() + static_cast<std::size_t>(size - 1 - y) * mask_row() + x / 8) & (0x80 >> (x % 8));
    }
    int index(int x, int y) const
    {
        const std::uint8_t pair = b.at(colours() + static_cast<std::size_t>(size - 1 - y) * (size / 2) + x / 2);
        // The left pixel of a pair is in the high half of the byte, the right one in the low half.
        return x % 2 ? pair & 0x0f : pair >> 4;
    }
};

// An icon file: its images, largest first, and its size in bytes.
struct IconCase {
    const char* file;
    // For 32 and 16 pixels: 38 bytes of directory, then 744 and 296, making 1078.
    std::size_t bytes;
    int large, small;
};

// 4 bits a pixel and a 1-bit mask, rows padded to 32 bits, after a header
// and the palette.
std::uint32_t image_bytes(int size) { return 40 + 64 + size * size / 2 + (size + 31) / 32 * 4 * size; }

class IconTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconTest, HoldsALargeAndASmallImageInSixteenColours)
{
    const IconCase c = GetParam();
    const Bytes b = read_asset(c.file);
    ASSERT_EQ(b.size(), c.bytes);
    EXPECT_EQ(u16(b, 0), 0u);
    EXPECT_EQ(u16(b, 2), 1u);  // icon, not cursor
    ASSERT_EQ(u16(b, 4), 2u);

    // Where the first image must start, after the 6-byte header and two 16-byte entries; it then
    // moves on by each image's size, from 38 to 782 to 1078.
    std::uint32_t offset = 6 + 2 * 16;
    for (int i = 0; i < 2; ++i) {
        const int size = i == 0 ? c.large : c.small;
        SCOPED_TRACE(size);
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(b[entry], size);
        EXPECT_EQ(b[entry + 1], size);
        EXPECT_EQ(b[entry + 2], 16);
        EXPECT_EQ(u16(b, entry + 6), 4u);
        EXPECT_EQ(u32(b, entry + 8), image_bytes(size));
        // Fatal, because the reads below take their place from this offset.
        ASSERT_EQ(u32(b, entry + 12), offset);

        EXPECT_EQ(u32(b, offset), 40u);
        EXPECT_EQ(u32(b, offset + 4), static_cast<std::uint32_t>(size));
        EXPECT_EQ(u32(b, offset + 8), static_cast<std::uint32_t>(size * 2));  // colours and mask
        EXPECT_EQ(u16(b, offset + 12), 1u);
        EXPECT_EQ(u16(b, offset + 14), 4u);
        EXPECT_EQ(u32(b, offset + 16), 0u);
        for (int k = 0; k < 16; ++k) {
            const std::size_t quad = offset + 40 + 4 * k;
            // Palette entries are four bytes, blue first, with the fourth not checked.
            EXPECT_EQ((Rgb{b[quad + 2], b[quad + 1], b[quad]}), standard_palette[k]) << "colour " << k;
        }
        offset += image_bytes(size);
    }
    // No gap between the images and nothing after the last one.
    EXPECT_EQ(offset, b.size());
}

TEST_P(IconTest, MaskClearsTheCornersAndKeepsTheMiddle)
{
    const IconCase c = GetParam();
    const Bytes b = read_asset(c.file);
    ASSERT_EQ(b.size(), c.bytes);
    // The places are worked out here, not read from the directory; the test above checks that the
    // directory agrees.
    for (const IconImage image : {IconImage{b, 38, c.large}, IconImage{b, 38 + image_bytes(c.large), c.small}}) {
        SCOPED_TRACE(image.size);
        const int last = image.size - 1;
        for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
            EXPECT_TRUE(image.transparent(x, y)) << x << "," << y;
        }
        EXPECT_FALSE(image.transparent(image.size / 2, image.size / 2));
        // Colour under a set mask bit would be XORed onto the desktop.
        for (int y = 0; y < image.size; ++y) {
            for (int x = 0; x < image.size; ++x) {
                if (image.transparent(x, y)) {
                    // Index 0 is black, and XOR with black leaves the desktop's pixel as it was.
                    EXPECT_EQ(image.index(x, y), 0) << x << "," << y;
                }
            }
        }
    }
}

// The page's icon.
INSTANTIATE_TEST_SUITE_P(Icons, IconTest, ::testing::Values(IconCase{"globe.ico", 1078, 32, 16}),
                         [](const auto& info) { return name(info.param.file); });

}  // namespace
