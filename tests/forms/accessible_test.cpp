// What an assistive tool reads of the window: the roles and names the
// design gives every control, and the states read live from the controls.
#include "accessible.h"
#include "design_form.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace forms;
using access::Role;

// Name and index must both match, since the members of a control array share a name: Label1 needs
// 0, 1 or 2, while -1 finds a control outside an array. A name the design lacks throws, which
// fails the test at once. The result refers into the design's list and is no copy.
const design::Control& control(const char* name, int index = -1)
{
    for (const design::Control& c : design::form1().controls)
        if (std::string(c.name) == name && c.index == index)
            return c;
    throw std::logic_error(std::string("no ") + name);
}

// Each test gets a fresh form with the design applied, so hearts hidden or options marked in one
// test do not reach the next.
struct Opened : ::testing::Test {
    Opened() { design::apply(form, design::form1()); }
    // The node is built anew for each question, from the live form together with the design's
    // entry for the control.
    access::Node node(const char* name, int index = -1) const { return {form, design::form1(), control(name, index)}; }
    DesignForm form;
};

// Names are compared exactly, leading blanks included. Cells count along the rows: Picture7 has (7
// - 1) / 3 = 2 full rows before it, hence row 3, column 1. Of the Label1 array only index 1 stays
// in the tree; 0 and 2 are the bars that name the score and level boxes.
TEST_F(Opened, EveryControlHasTheRoleAndTheNameThePlayerReads)
{
    struct Case {
        const char* control;
        int index;
        Role role;
        const char* name;
    };
    // The options by the labels beside them, never by their own hidden
    // captions; the boxes by the caption bars on their rows; the cells by
    // their place, each unlike the others.
    for (const Case& c : {
             Case{"go", -1, Role::push_button, "Go!"},
             Case{"Command1", -1, Role::push_button, "Help"},
             Case{"Command2", -1, Role::push_button, "exit"},
             Case{"Command3", -1, Role::push_button, "Reset"},
             Case{"beginer", -1, Role::radio_button, " Beginer"},
             Case{"advanced", -1, Role::radio_button, " Advanced"},
             Case{"master", -1, Role::radio_button, " Master"},
             Case{"txt_level", -1, Role::text, "Level"},
             Case{"txt_score", -1, Role::text, "Score"},
             Case{"Label1", 1, Role::static_text, "Lifes"},
             Case{"Picture1", -1, Role::image, "Row 1, column 1"},
             Case{"Picture3", -1, Role::image, "Row 1, column 3"},
             Case{"Picture5", -1, Role::image, "Row 2, column 2"},
             Case{"Picture7", -1, Role::image, "Row 3, column 1"},
             Case{"Picture9", -1, Role::image, "Row 3, column 3"},
             // Out of the tree: the hidden helper, decoration, the labels
             // that name another control, the empty double-click spot.
             Case{"Text1", -1, Role::none, ""},
             Case{"startup", -1, Role::none, ""},
             Case{"psila1", -1, Role::none, ""},
             Case{"Label3", -1, Role::none, ""},
             Case{"Label1", 0, Role::none, ""},
             Case{"Label1", 2, Role::none, ""},
             Case{"Label2", -1, Role::none, ""},
             Case{"Line1", -1, Role::none, ""},
             Case{"Timer1", -1, Role::none, ""},
         }) {
        // All cases share the same two checks, so the trace tells which control failed.
        SCOPED_TRACE(design::control_name(c.control, c.index));
        const access::Node n = node(c.control, c.index);
        EXPECT_EQ(n.role(), c.role);
        EXPECT_EQ(n.name(), c.name);
    }
    EXPECT_EQ(access::frame_name(design::form1()), "   Mr. Wuzzet");
}

// One string holds the whole order, so a control missing, added, repeated or moved fails the
// comparison. Each name is followed by a blank, the last one too. Command2 comes before Command3
// although it stands to the right of it in the window: position does not decide.
TEST_F(Opened, ReadsInTheTabOrderWithNothingOutOfTheTree)
{
    std::string order;
    for (const design::Control* c : access::reading_order(design::form1()))
        order += design::control_name(c->name, c->index) + " ";
    EXPECT_EQ(order, "Picture1 Picture2 Picture3 Picture4 Picture5 Picture6 Picture7 Picture8 Picture9 go txt_level "
                     "txt_score Label1(1) Command1 beginer advanced master Command2 Command3 ");
}

TEST_F(Opened, StatesFollowTheControlsAsTheyChange)
{
    auto& beginer = form.get<OptionButton>("beginer");
    auto& master = form.get<OptionButton>("master");
    // The mark is first seen on master, so that its loss below can only come from marking beginer;
    // nothing here clears master directly.
    master.set_value(true);
    EXPECT_TRUE(node("master").states().checked);
    beginer.set_value(true);
    EXPECT_FALSE(node("master").states().checked) << "two marks at once";
    EXPECT_TRUE(node("beginer").states().checked);

    beginer.set_enabled(false);
    EXPECT_FALSE(node("beginer").states().enabled);
    form.get<PictureBox>("Picture4").set_visible(false);
    EXPECT_FALSE(node("Picture4").states().shown);
    // The button's name is its current caption, not the text the design began with.
    form.get<CommandButton>("go").set_caption("Stop!");
    EXPECT_EQ(node("go").name(), "Stop!");

    // Read-only does not mean out of reach: the score box can still take the focus, which the
    // label cannot.
    EXPECT_TRUE(node("txt_score").states().read_only);
    EXPECT_TRUE(node("txt_score").states().focusable);
    EXPECT_FALSE(node("Label1", 1).states().focusable);
}

// The description is the number of visible hearts as text, and most() is the number there can be.
// Hiding psila3 takes it from 3 to 2, and hiding the other two gives "0", not an empty text.
TEST_F(Opened, TheLifesLabelTellsTheHeartsShown)
{
    EXPECT_EQ(node("Label1", 1).description(), "3");
    EXPECT_EQ(node("Label1", 1).most(), 3);
    form.get<ImageBox>("psila3").set_visible(false);
    EXPECT_EQ(node("Label1", 1).description(), "2");
    form.get<ImageBox>("psila2").set_visible(false);
    form.get<ImageBox>("psila1").set_visible(false);
    EXPECT_EQ(node("Label1", 1).description(), "0");
    // A control that counts nothing has an empty description and a most() of 0, which sets it
    // apart from a label whose hearts are all gone.
    EXPECT_EQ(node("txt_score").description(), "");
    EXPECT_EQ(node("txt_score").most(), 0);
}

}  // namespace
