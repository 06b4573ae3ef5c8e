// What the design and the classic scheme tell every backend that draws
// the window itself: which label names which box, and the colours.
#include "classic_scheme.h"
#include "design.h"

#include <gtest/gtest.h>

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

TEST(ClassicScheme, GivesEveryColourAsRedGreenBlue)
{
    EXPECT_EQ(classic::rgb(0x00800000), 0x000080u) << "an RGB colour has its red in the lowest byte";
    EXPECT_EQ(classic::rgb(design::desktop), 0x008080u);
    EXPECT_EQ(classic::rgb(design::button_face), 0xC0C0C0u);
    for (const design::Control& c : design::form1().controls) {
        EXPECT_NO_THROW(classic::rgb(design::fore(c))) << c.name;
        EXPECT_NO_THROW(classic::rgb(design::back(c))) << c.name;
    }
    EXPECT_THROW(classic::rgb(0x80000030), std::logic_error) << "a system colour the scheme lacks";
}

}  // namespace
