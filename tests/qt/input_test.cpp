// The player's mouse, as the desktop reports it, reaches the controls as
// their clicks and double-clicks.
#include "deliveries.h"
#include "fixture.h"

#include <QRadioButton>

using forms::Clickable, forms::OptionButton;

// One test body for the whole table: each Delivery names a control, whether it is enabled, the
// gesture, and how many clicks and double-clicks must arrive.
class DeliveryTest : public QtWindow, public testing::WithParamInterface<Delivery> {};

TEST_P(DeliveryTest, ReachesTheControl)
{
    const Delivery& d = GetParam();
    // The cast to a reference throws std::bad_cast if a row names a control that is not clickable,
    // which fails that row.
    auto& control = dynamic_cast<Clickable&>(*form.find(d.control));
    control.set_enabled(d.enabled);
    int clicks = 0, dblclicks = 0;
    control.on_click = [&] { ++clicks; };
    control.on_dblclick = [&] { ++dblclicks; };

    // Through the window, as the desktop delivers it.
    const QPoint at = middle_of(widget(d.control));
    if (d.gesture == Gesture::click)
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    else
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
    // Runs what the gesture left in the event queue, so that the counters are final when they are
    // read.
    QApplication::processEvents();

    // Both counters are checked for either gesture, so an event too many fails a row just as a
    // missing one does.
    EXPECT_EQ(clicks, d.clicks);
    EXPECT_EQ(dblclicks, d.dblclicks);
}

// The row's `test` field becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Mouse, DeliveryTest, testing::ValuesIn(deliveries),
    [](const testing::TestParamInfo<Delivery>& i) { return std::string(i.param.test); });

TEST_F(QtWindow, ReleaseOutsideTheCellIsNoClick)
{
    int clicks = 0;
    // Both cells share one counter: a click credited to the cell pressed or to the cell released
    // on would show.
    for (const char* name : {"Picture5", "Picture1"})
        form.get<forms::PictureBox>(name).on_click = [&] { ++clicks; };

    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, middle_of(widget("Picture5")));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, middle_of(widget("Picture1")));
    QApplication::processEvents();

    EXPECT_EQ(clicks, 0);
}

TEST_F(QtWindow, OptionClickSelectsThroughTheControl)
{
    auto& beginer = form.get<OptionButton>("beginer");
    auto& advanced = form.get<OptionButton>("advanced");
    // Gives the group a selection for the click to take away; otherwise the check that beginer is
    // off would prove nothing.
    beginer.set_value(true);
    int clicks = 0;
    advanced.on_click = [&] { ++clicks; };

    auto click = [&](const char* name) {
        // Clicks by position through the window, so Qt chooses the receiving widget; this is what
        // lets the label case below mean anything.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, middle_of(widget(name)));
        QApplication::processEvents();
    };
    click("advanced");
    EXPECT_TRUE(advanced.value());
    EXPECT_FALSE(beginer.value());
    EXPECT_TRUE(widget<QRadioButton>("advanced")->isChecked());
    EXPECT_FALSE(widget<QRadioButton>("beginer")->isChecked());

    // The checked one stays checked.
    click("advanced");
    EXPECT_TRUE(advanced.value());
    EXPECT_TRUE(widget<QRadioButton>("advanced")->isChecked());
    // The second click changed no value and still ran the click procedure: two clicks, two runs.
    EXPECT_EQ(clicks, 2);

    // The caption beside it is only a label: it selects nothing.
    click("Label5");
    // Label5 carries the caption for master, so that is the option a click passed on by the label
    // would select.
    EXPECT_FALSE(form.get<OptionButton>("master").value());
    EXPECT_TRUE(advanced.value());
}

TEST_F(QtWindow, DisabledOptionTakesNoClick)
{
    auto& master = form.get<OptionButton>("master");
    master.set_enabled(false);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, middle_of(widget("master")));
    QApplication::processEvents();
    // The control and its widget are asked separately, so that neither can take the click without
    // the other noticing.
    EXPECT_FALSE(master.value());
    EXPECT_FALSE(widget<QRadioButton>("master")->isChecked());
}
