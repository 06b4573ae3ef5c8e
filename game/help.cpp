// The two buttons outside play: the rules, and leaving.
#include "form1.h"

void Form1::Command1_Click()
{
    static constexpr const char* rules[] = {
        "(1) Select difficuly level",
        "(2) Hit GO! to start the game",
        "(2) you need to click the wuzzets",
        "(3) each wuzzet worths 5000 points",
        "(4) every 100,000 the level increase",
        "(5) the higher the level the faster the game",
        "(6) there are 4 levels",
    };
    for (const char* rule : rules)
        rt_.msgbox(rule);
}

void Form1::Command2_Click()
{
    if (rt_.msgbox("Leave Mr. Wuzzet Alone !?", forms::Buttons::yes_no) == forms::answer_yes)
        rt_.end();
}
