// What the design and the classic scheme tell every backend that draws
// the window itself: which label names which box, and the colours.
#include "classic_scheme.h"
#include "design.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace forms;

const design::Control& control(const char* name, int index = -1)
{
    for (const design::Control& c : design::form1().controls)
        if (std::string(c.name) == name && c.index == index)
            return c;
    throw std::logic_error(std::string("no ") + name);
}

TEST(CaptionOf, TheLabelBeforeABoxOnItsRowNamesIt)
{
    struct Case {
        const char* box;
        const char* caption;  // its text, or null for none
    };
    for (const Case& c : {Case{"txt_level", "Level"}, Case{"txt_score", "Score"}, Case{"Text1", nullptr},
                          Case{"go", nullptr}, Case{"psila1", "Lifes"}}) {
        SCOPED_TRACE(c.box);
        const design::Control* found = design::caption_of(design::form1(), control(c.box));
        EXPECT_STREQ(found ? found->text : nullptr, c.caption);
    }
}

// The exact point size at the dpi, rounded, never cut short (whole points
// scaled would make 8.25 pt at 120 dpi 13 pixels).
TEST(FontPixels, AreThePointSizeAtTheDpi)
{
    struct Case {
        double points;
        int dpi, pixels;
    };
    for (const Case& c : {Case{8.25, 96, 11}, Case{9, 96, 12}, Case{9.75, 96, 13}, Case{8.25, 120, 14},
                          Case{9.75, 120, 16}, Case{8.25, 144, 17}, Case{9.75, 192, 26}})
        EXPECT_EQ(design::font_pixels(design::Font{.points = c.points}, c.dpi), c.pixels) << c.points << " pt at " << c.dpi;
}

TEST(ClassicScheme, GivesEveryColourAsRedGreenBlue)
{
    EXPECT_EQ(classic::rgb(0x00800000), 0x000080u) << "an RGB colour has its red in the lowest byte";
    EXPECT_EQ(classic::rgb(design::desktop), 0x008080u);
    EXPECT_EQ(classic::rgb(design::button_face), 0xC0C0C0u);
    EXPECT_THROW(classic::rgb(0x80000030), std::logic_error) << "a system colour the scheme lacks";
}

// The colours of the window's design in the classic scheme, as 0xRRGGBB:
// each kind's own, and those the design sets for the captions.  Images and
// the timer have none; a picture box's text colour is never seen.
TEST(ClassicScheme, ColoursEachControlAsTheDesignSays)
{
    constexpr std::uint32_t black = 0x000000, white = 0xFFFFFF, grey = 0xC0C0C0, teal = 0x008080, navy = 0x000080;
    constexpr std::nullopt_t none = std::nullopt;
    struct Colours {
        std::optional<std::uint32_t> text, back;
    };
    auto of_kind = [&](Kind k) -> Colours {
        switch (k) {
        case Kind::command_button:
        case Kind::option_button:
        case Kind::label: return {black, grey};
        case Kind::text_box: return {black, white};
        case Kind::picture_box: return {none, grey};
        case Kind::line: return {black, none};
        case Kind::image:
        case Kind::timer: break;
        }
        return {none, none};
    };
    struct Set {
        const char* name;
        int index;
        Colours colours;
    };
    const Set set[] = {
        {"Label3", -1, {navy, grey}},  {"Label4", -1, {navy, grey}},  {"Label5", -1, {navy, grey}},
        {"Label1", 0, {white, teal}},  {"Label1", 1, {white, teal}},  {"Label1", 2, {white, teal}},
    };
    for (const design::Control& c : design::form1().controls) {
        SCOPED_TRACE(std::string(c.name) + (c.index < 0 ? "" : "(" + std::to_string(c.index) + ")"));
        Colours want = of_kind(c.kind);
        for (const Set& s : set)
            if (c.name == std::string(s.name) && c.index == s.index)
                want = s.colours;
        if (want.text) {
            EXPECT_EQ(classic::rgb(design::fore(c)), *want.text);
        }
        if (want.back) {
            EXPECT_EQ(classic::rgb(design::back(c)), *want.back);
        }
    }
}

}  // namespace
