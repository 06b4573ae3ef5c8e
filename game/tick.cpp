// Starting and stopping a game, and the tick that moves the Wuzzet.
#include "form1.h"

#include <cmath>

void Form1::go_Click()
{
    // The caption is the only running flag.
    if (go.caption() != "Go!") {
        GameOver();
        return;
    }
    set_pace(1);
    for (int n = 1; n <= 9; ++n)
        cell(n).set_visible(true);
    beginer.set_enabled(false);
    advanced.set_enabled(false);
    master.set_enabled(false);
    // Shown while the timer is still off, so no tick comes before it closes.
    rt_.msgbox("Level 1");
    txt_level.set_text("1");
    txt_score.set_text("0");
    Timer1.set_enabled(true);
    Command1.set_enabled(false);
    go.set_caption("Stop!");
}

// The tick only counts; the move runs as the count's change.
void Form1::Timer1_Timer() { Text1.set_text(rt_.text(rt_.number(Text1.text()) + 1)); }

void Form1::Text1_Change()
{
    rt_.randomize();
    target = static_cast<std::int16_t>(std::floor(rt_.rnd() * 9 + 1));
    for (int n = 1; n <= 9; ++n)
        set_cell(n, "nowuzzet.bmp");
    for (int n = 1; n <= 9; ++n)
        if (target == n)
            set_cell(n, "wuzzet.bmp");
}
