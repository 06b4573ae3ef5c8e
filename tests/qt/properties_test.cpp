// A property set shows on the control's widget at once; a new text runs
// the box's change procedure nested; the load comes before the first show.
#include "fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using forms::CommandButton, forms::OptionButton, forms::TextBox, forms::ImageBox, forms::PictureBox;

// One row: `set` changes a property through the control, and `shows` looks for the effect on the
// widget alone, so the two sides meet only in the backend.
struct Mirror {
    const char* name;
    std::function<void(DesignForm&)> set;
    std::function<bool(QWidget& window)> shows;
};

// Each row gets a fresh window from the fixture, so no row sees what another one set.
class MirrorTest : public QtWindow, public testing::WithParamInterface<Mirror> {};

TEST_P(MirrorTest, ShowsOnTheWidgetAtOnce)
{
    GetParam().set(form);
    // No event loop ran between the set and this look.
    EXPECT_TRUE(GetParam().shows(*window));
}

// Finds a widget by object name and type. Both must match, as the result is dereferenced:
// findChild gives null when there is no such child.
template <class W>
W& child(QWidget& window, const char* name)
{
    return *window.findChild<W*>(name);
}

INSTANTIATE_TEST_SUITE_P(
    Properties, MirrorTest,
    testing::Values(
        Mirror{"caption",
               [](DesignForm& f) { f.get<CommandButton>("go").set_caption("Stop!"); },
               [](QWidget& w) { return child<QPushButton>(w, "go").text() == "Stop!"; }},
        Mirror{"disabled",
               [](DesignForm& f) { f.get<CommandButton>("Command1").set_enabled(false); },
               [](QWidget& w) { return !child<QPushButton>(w, "Command1").isEnabled(); }},
        Mirror{"hidden",
               [](DesignForm& f) { f.get<ImageBox>("psila3").set_visible(false); },
               [](QWidget& w) { return !child<QWidget>(w, "psila3").isVisible(); }},
        Mirror{"shown_again",
               [](DesignForm& f) {
                   // Hidden first, so that showing it again is a real change; the cell is visible
                   // by design and a lone set_visible(true) would prove nothing.
                   f.get<PictureBox>("Picture5").set_visible(false);
                   f.get<PictureBox>("Picture5").set_visible(true);
               },
               [](QWidget& w) { return child<QWidget>(w, "Picture5").isVisible(); }},
        Mirror{"value_clears_the_group",
               [](DesignForm& f) {
                   // Beginer is selected first, so that selecting master has a mark to clear.
                   f.get<OptionButton>("beginer").set_value(true);
                   f.get<OptionButton>("master").set_value(true);
               },
               [](QWidget& w) {
                   return child<QRadioButton>(w, "master").isChecked() &&
                          !child<QRadioButton>(w, "beginer").isChecked() &&
                          !child<QRadioButton>(w, "advanced").isChecked();
               }},
        Mirror{"value_false",
               [](DesignForm& f) {
                   // Selected first, so that there is a mark for false to remove.
                   f.get<OptionButton>("advanced").set_value(true);
                   f.get<OptionButton>("advanced").set_value(false);
               },
               [](QWidget& w) { return !child<QRadioButton>(w, "advanced").isChecked(); }},
        Mirror{"text",
               [](DesignForm& f) { f.get<TextBox>("txt_score").set_text("5000"); },
               [](QWidget& w) { return child<QLineEdit>(w, "txt_score").text() == "5000"; }}),
    [](const testing::TestParamInfo<Mirror>& i) { return std::string(i.param.name); });

TEST_F(QtWindow, DesignValuesShowWhenTheWindowOpens)
{
    EXPECT_EQ(widget<QPushButton>("go")->text(), "Go!");
    EXPECT_EQ(widget<QLineEdit>("txt_level")->text(), "0");
    // In Qt a widget counts as visible only if its window is shown too. Picture1 being visible
    // proves that the window is up, so Text1 is hidden by its own design.
    EXPECT_FALSE(widget<QLineEdit>("Text1")->isVisible());
    EXPECT_TRUE(widget<QWidget>("Picture1")->isVisible());
    for (const char* name : {"beginer", "advanced", "master"})
        EXPECT_FALSE(widget<QRadioButton>(name)->isChecked()) << name;
}

TEST_F(QtWindow, NewTextRunsTheChangeNestedSameTextRunsNothing)
{
    auto& score = form.get<TextBox>("txt_score");
    auto* edit = widget<QLineEdit>("txt_score");
    std::vector<std::string> seen;
    // Notes the text as the control and as the widget have it at the moment of the change: both
    // must already be new when the procedure runs.
    score.on_change = [&] { seen.push_back("change to " + score.text() + ", shown " + edit->text().toStdString()); };

    score.set_text("5000");
    // Marks the moment set_text came back. A change put off to the event loop would be missing
    // from the list, as no loop runs here; a nested one stands before this mark.
    seen.push_back("set returned");
    // The same text again: the expected list has no third entry.
    score.set_text("5000");

    EXPECT_EQ(seen, (std::vector<std::string>{"change to 5000, shown 5000", "set returned"}));
}

TEST_F(QtWindow, LockedTextBoxTakesFocusAndSelectionButNoTyping)
{
    auto& score = form.get<TextBox>("txt_score");
    int changes = 0;
    score.on_change = [&] { ++changes; };
    auto* edit = widget<QLineEdit>("txt_score");
    // With the whole text selected, any key that got through would replace or delete the "0", so
    // even one accepted key would show.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "95");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);

    // The box must still be able to take the focus: it is locked, not disabled, and its selection
    // survives the keys.
    EXPECT_NE(edit->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(edit->selectedText(), "0");
    EXPECT_EQ(edit->text(), "0");
    EXPECT_EQ(score.text(), "0");
    EXPECT_EQ(changes, 0);
}

TEST(QtLoad, RaisedOnceAtDesignValuesBeforeTheFirstShow)
{
    forms::qt::Runtime rt{forms::design::form1()};
    DesignForm form;
    int loads = 0;
    bool shown_at_load = false;
    std::string level_at_load;
    // Set before the form is opened, as opening raises the load; a handler set later would miss
    // it.
    form.on_load = [&] {
        ++loads;
        // One visible top-level window is enough to set the flag, and later hidden ones do not
        // clear it.
        for (QWidget* w : QApplication::topLevelWidgets())
            shown_at_load |= w->isVisible();
        // Reads the text before changing it: "0" is the design's value, and the "1" set next must
        // be what the open window shows.
        level_at_load = form.get<TextBox>("txt_level").text();
        form.get<TextBox>("txt_level").set_text("1");
    };

    QWidget& window = rt.open(form);

    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(shown_at_load);
    EXPECT_EQ(level_at_load, "0");
    EXPECT_TRUE(window.isVisible());
    // What the load set is on screen from the first show on.
    EXPECT_EQ(window.findChild<QLineEdit*>("txt_level")->text(), "1");
}
