// The score watch: levels, the finish, and the cheat that jumps to it.
#include "form1.h"

void Form1::txt_score_Change()
{
    // Each test reads the score afresh: a level box may stand between them.
    auto score = [this] { return rt_.number(txt_score.text()); };
    if (score() == 100000) {
        set_pace(2);
        rt_.msgbox("level 2");
        txt_level.set_text("2");
    }
    if (score() == 200000) {
        set_pace(3);
        rt_.msgbox("level 3");
        txt_level.set_text("3");
    }
    if (score() == 300000) {
        set_pace(4);
        rt_.msgbox("level 4");
        txt_level.set_text("4");
    }
    if (score() != 400000)
        return;
    Timer1.set_enabled(false);
    rt_.msgbox("You finished the game!!!");
    rt_.msgbox("you made 400,000 points, highest possible.");
    for (int n = 1; n <= 9; ++n)
        cell(n).set_visible(true);
    for (int n = 1; n <= 9; ++n)
        set_cell(n, "nowuzzet.bmp");
    for (int n = 1; n <= 9; ++n)
        set_cell(n, "win.bmp");
    // The Wuzzet has left the field.
    target = 0;
    Command1.set_enabled(true);
    Timer1.set_enabled(false);
    beginer.set_value(true);
    advanced.set_value(false);
    master.set_value(false);
    beginer.set_enabled(true);
    advanced.set_enabled(true);
    master.set_enabled(true);
    go.set_caption("Go!");
    lives = 3;
    psila1.set_visible(true);
    psila2.set_visible(true);
    psila3.set_visible(true);
    txt_score.set_text(rt_.text(0));
}

void Form1::Label2_DblClick()
{
    if (rt_.msgbox("Active Cheat?", forms::Buttons::yes_no) == forms::answer_yes)
        txt_score.set_text(rt_.text(400000));
}
