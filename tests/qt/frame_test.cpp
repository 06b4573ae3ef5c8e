// The window's frame, pointers and keyboard focus, as the design has them.
#include "fixture.h"

#include <QLineEdit>

// Takes the open window from the fixture and reads its properties back from Qt, with no event
// sent, so it checks what the window asks of the desktop and not how a window manager draws it.
TEST_F(QtWindow, FrameIsFixedWithTitleIconAndCloseBoxOnly)
{
    EXPECT_EQ(window->windowTitle(), "   Mr. Wuzzet");
    const Qt::WindowFlags f = window->windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
    // Equal minimum and maximum sizes are what hold the window at 254 x 276; without them a border
    // could still be dragged though the maximize button is gone.
    EXPECT_EQ(window->minimumSize(), QSize(254, 276));
    EXPECT_EQ(window->maximumSize(), QSize(254, 276));
    // The client area's corner, wherever the frame goes.
    EXPECT_EQ(window->geometry(), QRect(248, 159, 254, 276));
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(16, 16)));
}

TEST_F(QtWindow, CrosshairOverTheWindowOnlyControlsKeepTheirPointers)
{
    EXPECT_EQ(window->cursor().shape(), Qt::CrossCursor);
    for (const auto& d : forms::design::form1().controls) {
        if (d.kind == forms::Kind::line || d.kind == forms::Kind::timer)
            continue;
        // A control with a negative index stands alone and goes by its bare name; an array's
        // element carries its index, so Label1 with index 2 is looked up as "Label1(2)".
        const QString name = d.index < 0 ? d.name : QStringLiteral("%1(%2)").arg(d.name).arg(d.index);
        const auto want = d.kind == forms::Kind::text_box ? Qt::IBeamCursor : Qt::ArrowCursor;
        EXPECT_EQ(widget(name)->cursor().shape(), want) << d.name;
    }
}

TEST(QtFocus, StartsOnGoWithTheCellsHiddenAndFollowsTheTabOrder)
{
    forms::qt::Runtime rt{forms::design::form1()};
    DesignForm form;
    // As the game's load leaves them.
    form.on_load = [&] {
        for (int n = 1; n <= 9; ++n)
            form.get<forms::PictureBox>("Picture" + std::to_string(n)).set_visible(false);
    };
    // The load handler has to be in place by now, since opening the form is what raises it.
    QWidget& window = rt.open(form);
    // Qt reports no focus widget until one of its windows is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QStringList order;
    // The name is noted before Tab is sent, so the first entry is where the focus starts. Nine
    // stops take ten rounds, the last one showing that the order wraps back to "go".
    for (int i = 0; i < 10; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        order << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Text1 is hidden; labels and images never take the focus.
    EXPECT_EQ(order, QStringList({"go", "txt_level", "txt_score", "Command1", "beginer", "advanced", "master",
                                  "Command2", "Command3", "go"}));
}

TEST_F(QtWindow, CellsTakeTheFocusInTheirTabOrder)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Command3 is the last stop before the cells, so the first Tab from here should land on
    // Picture1.
    widget("Command3")->setFocus();
    QStringList order;
    for (int i = 0; i < 10; ++i) {
        // Tab goes first here, so the starting widget is not in the list: ten presses give the
        // nine cells and then "go".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, QStringList({"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7",
                                  "Picture8", "Picture9", "go"}));
}
