// A cell is not painted again for a picture of the very pixels it shows;
// every other change of picture, and every other property, reaches the
// backend's peer.
#include "decoded.h"
#include "picture_peer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using forms::Property;

class Told : public forms::Peer {
public:
    explicit Told(std::vector<Property>& news) : news_(news) {}
    void changed(Property p) override { news_.push_back(p); }

private:
    std::vector<Property>& news_;
};

forms::Picture decoded(int width, int height, std::vector<std::uint32_t> pixels, std::string file = "wuzzet.bmp")
{
    return std::make_shared<const forms::Decoded>(std::move(file), forms::Raster{width, height, std::move(pixels)});
}

// A picture some backend made without its pixels.
forms::Picture undecoded(std::string file) { return std::make_shared<const forms::Image>(std::move(file)); }

class PicturePeerTest : public testing::Test {
protected:
    forms::Form form;
    forms::PictureBox box{form, "Picture", 1};
    std::vector<Property> news;
    forms::PicturePeer peer{box, std::make_unique<Told>(news)};

    // `p` set on the box, and whether the backend's peer was told of it.
    bool told(forms::Picture p)
    {
        news.clear();
        box.set_picture(std::move(p));
        peer.changed(Property::picture);
        return news == std::vector<Property>{Property::picture};
    }
};

TEST_F(PicturePeerTest, TheFirstPictureIsAlwaysTold)
{
    EXPECT_TRUE(told(nullptr));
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
    ASSERT_TRUE(told(c.from));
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

TEST_F(PicturePeerTest, EveryOtherPropertyIsPassedOn)
{
    for (Property p : {Property::caption, Property::enabled, Property::visible, Property::value, Property::text,
                       Property::interval}) {
        news.clear();
        peer.changed(p);
        peer.changed(p);
        EXPECT_EQ(news, (std::vector<Property>{p, p}));
    }
}

}  // namespace
