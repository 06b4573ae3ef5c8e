// A cell is not painted again for a picture of the very pixels it shows;
// every other change of picture reaches the backend's peer.
#include "decoded.h"
#include "peers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The backend's peer, which counts the pictures it is told of.
class Told : public forms::PictureBoxPeer {
public:
    void picture(const forms::Raster*) override { ++pictures; }
    void show(bool) override {}
    void enable(bool) override {}
    bool has_focus() const override { return false; }
    void take_focus() override {}
    int pictures = 0;
};

forms::Picture decoded(int width, int height, std::vector<std::uint32_t> pixels, std::string file = "wuzzet.bmp")
{
    return std::make_shared<const forms::Decoded>(std::move(file), forms::Raster{width, height, std::move(pixels)});
}

// A picture some backend made without its pixels.
forms::Picture undecoded(std::string file) { return std::make_shared<const forms::LoadedPicture>(std::move(file)); }

class PicturePeerTest : public testing::Test {
protected:
    Told shown;
    forms::PictureRule rule{shown};

    // `p` assigned, and whether the backend's peer was told of it.
    bool told(forms::Picture p)
    {
        const int before = shown.pictures;
        rule.assigned(p);
        return shown.pictures == before + 1;
    }
};

// The box shows none at first.
TEST_F(PicturePeerTest, NoneFirstIsNotTold)
{
    EXPECT_FALSE(told(nullptr));
    EXPECT_TRUE(told(decoded(2, 1, {0xFFFF0000, 0xFFFF0000})));
}

struct Change {
    const char* what;
    forms::Picture from, to;
    bool painted;
};

class PictureChange : public PicturePeerTest, public testing::WithParamInterface<Change> {};

TEST_P(PictureChange, IsPaintedUnlessThePixelsStayTheSame)
{
    const Change& c = GetParam();
    told(c.from);
    EXPECT_EQ(told(c.to), c.painted);
}

const std::vector<std::uint32_t> red{0xFFFF0000, 0xFFFF0000}, blue{0xFFFF0000, 0xFF0000FF};
// What a load of unchanged bytes gives again.
const forms::Picture kept = undecoded("nowuzzet.bmp");

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureChange,
    testing::Values(Change{"same_pixels_loaded_anew", decoded(2, 1, red), decoded(2, 1, red), false},
                    Change{"same_pixels_under_another_name", decoded(2, 1, red), decoded(2, 1, red, "win.bmp"), false},
                    Change{"none_again", nullptr, nullptr, false},
                    Change{"one_pixel_other", decoded(2, 1, red), decoded(2, 1, blue), true},
                    Change{"same_pixels_other_shape", decoded(2, 1, red), decoded(1, 2, red), true},
                    Change{"shown_to_none", decoded(2, 1, red), nullptr, true},
                    Change{"none_to_shown", nullptr, decoded(2, 1, red), true},
                    Change{"same_file_without_its_pixels", undecoded("wuzzet.bmp"), undecoded("wuzzet.bmp"), true},
                    Change{"the_very_picture_again", kept, kept, false}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.what); });

// Held to the picture on screen, not to the last one told: a run of
// pictures alike after a change is spared, and a change back is painted.
TEST_F(PicturePeerTest, EachPictureIsHeldToTheOneOnScreen)
{
    ASSERT_TRUE(told(decoded(2, 1, red)));
    EXPECT_TRUE(told(decoded(2, 1, blue)));
    EXPECT_FALSE(told(decoded(2, 1, blue)));
    EXPECT_TRUE(told(decoded(2, 1, red)));
}

}  // namespace
