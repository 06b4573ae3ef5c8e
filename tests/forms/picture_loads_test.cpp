// Every load reads its file again, but bytes the file held at the last load
// of its name give the picture made then: a move loads the empty cell's
// picture nine times and makes it once.
#include "bmp_maker.h"
#include "decoded.h"
#include "picture_loads.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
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

std::uint32_t first_pixel(const forms::Picture& p)
{
    return dynamic_cast<const forms::Decoded&>(*p).raster.pixels.front();
}

TEST_F(PictureLoadsTest, TheSameBytesGiveThePictureMadeBefore)
{
    const Bytes red = plain_bmp(41, 41, 0xFF0000);
    const forms::Picture first = load(red);
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(load(red), first);
    EXPECT_EQ(made, 1);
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
