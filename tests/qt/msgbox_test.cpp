// The message box: the toolkit's modal box over the game window, titled
// "MrWuzzet", no icon, and the player's keys answer it.
#include "fixture.h"

using forms::Buttons;

// One row: the buttons the box offers, the key pressed, and the number that msgbox must return for
// it.
struct Answer {
    const char* test;
    Buttons buttons;
    Qt::Key key;
    int answer;
};

class AnswerTest : public QtWindow, public testing::WithParamInterface<Answer> {};

TEST_P(AnswerTest, KeyAnswersTheBox)
{
    const Answer& a = GetParam();
    QString title, text;
    // The icon, the modal flag and the parent start at values that the checks below refuse, so the
    // test cannot pass unless the box was really seen.
    QMessageBox::Icon icon = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
    QWidget* parent = nullptr;
    // Must be set up before msgbox is called, as that call does not return until the box is
    // answered. The captured locals outlive the box for the same reason.
    on_next_box([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = box.standardButtons();
        modal = box.isModal();
        parent = box.parentWidget();
        // The key comes last because it closes the box; everything wanted from the box has been
        // copied out by then.
        press(box, a.key);
    });

    const int answer = rt.msgbox("Leave Mr. Wuzzet Alone !?", a.buttons);

    EXPECT_EQ(answer, a.answer);
    EXPECT_EQ(title, "MrWuzzet");
    EXPECT_EQ(text, "Leave Mr. Wuzzet Alone !?");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, a.buttons == Buttons::ok ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(modal);
    EXPECT_EQ(parent, window);
}

// Escape depends on the buttons: with OK alone it still answers OK, with Yes and No it answers No.
// The plain and the keypad Enter are different keys to Qt, so each has its row.
INSTANTIATE_TEST_SUITE_P(
    Keys, AnswerTest,
    testing::Values(Answer{"ok_enter", Buttons::ok, Qt::Key_Return, forms::answer_ok},
                    Answer{"ok_escape", Buttons::ok, Qt::Key_Escape, forms::answer_ok},
                    Answer{"yes_no_enter", Buttons::yes_no, Qt::Key_Return, forms::answer_yes},
                    Answer{"yes_no_keypad_enter", Buttons::yes_no, Qt::Key_Enter, forms::answer_yes},
                    Answer{"yes_no_escape", Buttons::yes_no, Qt::Key_Escape, forms::answer_no},
                    Answer{"yes_no_y", Buttons::yes_no, Qt::Key_Y, forms::answer_yes},
                    Answer{"yes_no_n", Buttons::yes_no, Qt::Key_N, forms::answer_no}),
    [](const testing::TestParamInfo<Answer>& i) { return std::string(i.param.test); });
