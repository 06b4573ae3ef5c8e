// Every load reads its file again, but bytes the file held at the last load
// of its name give the picture made then: a move loads the empty cell's
// picture nine times and makes it once.
#include "bmp_maker.h"
#include "decoded.h"
#include "limit_pictures.h"
#include "picture_loads.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

class PictureLoadsTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 (std::string("mrwuzzet-loads-") + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        fs::current_path(folder);
    }
    void TearDown() override
    {
        fs::current_path(was);
        fs::remove_all(folder);
    }

    // The picture in "wuzzet.bmp" once `bytes` are written to it.
    forms::Picture load(const Bytes& bytes)
    {
        write_file("wuzzet.bmp", bytes);
        error.clear();
        return loads.load("wuzzet.bmp", error);
    }

    const fs::path was = fs::current_path();
    fs::path folder;
    int made = 0;
    std::string error;
    forms::PictureLoads loads{{41, 41}, [this](std::string file, forms::Raster raster) {
                                  ++made;
                                  return std::make_shared<const forms::Decoded>(std::move(file), std::move(raster));
                              }};
};

const forms::Raster& raster_of(const forms::Picture& p) { return dynamic_cast<const forms::Decoded&>(*p).raster; }

std::uint32_t first_pixel(const forms::Picture& p) { return raster_of(p).pixels.front(); }

// The uncompressed picture at the limits, 48 MB, written sparse: only its
// headers and the rows of the corner a cell shows are on the disk.
void write_sparse_limit_picture(const std::string& name)
{
    using namespace limits;
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    auto put = [&](std::uint64_t from, std::uint64_t to) {
        out.seekp(std::streamoff(from));
        for (std::uint64_t at = from; at < to; ++at)
            out.put(char(byte_at(at)));
    };
    put(0, header_bytes);
    put(file_bytes - 41 * row_bytes, file_bytes);  // bottom row first: the top rows are the last
}

// What this program has read from files so far, as Linux counts it; the
// other systems do not tell it.
std::optional<std::uint64_t> bytes_read()
{
#ifdef __linux__
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t n;
    while (io >> key >> n)
        if (key == "rchar:")
            return n;
#endif
    return std::nullopt;
}

TEST_F(PictureLoadsTest, TheSameBytesGiveThePictureMadeBefore)
{
    const Bytes red = plain_bmp(41, 41, 0xFF0000);
    const forms::Picture first = load(red);
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(load(red), first);
    EXPECT_EQ(made, 1);
}

// A move loads the empty cell's picture into nine cells, then the Wuzzet's
// into one: ten moves make each picture once.
TEST_F(PictureLoadsTest, EachFileKeepsThePictureMadeOfItWhateverIsLoadedBetween)
{
    write_file("nowuzzet.bmp", plain_bmp(41, 41, 0xC0C0C0));
    write_file("wuzzet.bmp", plain_bmp(41, 41, 0x804000));
    for (int move = 0; move < 10; ++move) {
        for (int cell = 0; cell < 9; ++cell)
            ASSERT_EQ(first_pixel(loads.load("nowuzzet.bmp", error)), 0xFFC0C0C0) << error;
        ASSERT_EQ(first_pixel(loads.load("wuzzet.bmp", error)), 0xFF804000) << error;
    }
    EXPECT_EQ(made, 2) << "pictures made in ten moves";
}

// The picture at the limits as a move loads it, nine times: each load shows
// its corner and reads no more than a cell-sized file, not the 48 MB.
TEST_F(PictureLoadsTest, APictureAtTheLimitsIsReadOnlyWhereItsCornerLies)
{
    write_sparse_limit_picture("nowuzzet.bmp");
    ASSERT_EQ(fs::file_size("nowuzzet.bmp"), limits::file_bytes);
    const std::optional<std::uint64_t> before = bytes_read();
#ifdef __linux__
    ASSERT_TRUE(before) << "/proc/self/io does not tell the bytes read";
#endif
    for (int cell = 0; cell < 9; ++cell) {
        const forms::Picture picture = loads.load("nowuzzet.bmp", error);
        ASSERT_TRUE(picture) << error;
        const forms::Raster& r = raster_of(picture);
        ASSERT_EQ(r.width, 41);
        ASSERT_EQ(r.height, 41);
        for (int y = 0; y < 41; ++y) {
            for (int x = 0; x < 41; ++x)
                ASSERT_EQ(r.pixels[std::size_t(y) * 41 + x], 0xFF000000 | limits::colour(x, y)) << x << ", " << y;
        }
    }
    if (const std::optional<std::uint64_t> after = bytes_read(); before && after) {
        EXPECT_LT(*after - *before, 9 * forms::whole_file_bytes) << "bytes read by nine loads";
    }
}

// Each rewrite, even of one pixel under the same header, is what the next
// load shows; a file gone bad is an error though its last bytes were good.
TEST_F(PictureLoadsTest, EachRewriteIsMadeAnew)
{
    const Bytes red = plain_bmp(41, 41, 0xFF0000), blue_top = make_bmp({}, 41, 41, 0x0000FF, 0xFF0000);
    Bytes cut = red;
    cut.resize(cut.size() / 2);

    ASSERT_EQ(first_pixel(load(red)), 0xFFFF0000);
    EXPECT_EQ(first_pixel(load(blue_top)), 0xFF0000FF);
    EXPECT_EQ(first_pixel(load(red)), 0xFFFF0000);
    EXPECT_EQ(made, 3);

    EXPECT_EQ(load(cut), nullptr);
    EXPECT_NE(error.find("the file is cut short"), std::string::npos) << error;
    EXPECT_EQ(first_pixel(load(red)), 0xFFFF0000);
}

}  // namespace
