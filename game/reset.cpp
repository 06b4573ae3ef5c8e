// The idle state: the window's load, "Reset", and the end of a lost game.
#include "form1.h"

void Form1::Form_load() { ResetGame(); }

void Form1::Command3_Click() { ResetGame(); }

void Form1::ResetGame()
{
    for (int n = 1; n <= 9; ++n)
        set_cell(n, "nowuzzet.bmp");
    for (int n = 1; n <= 9; ++n)
        cell(n).set_visible(false);
    Command1.set_enabled(true);
    Timer1.set_enabled(false);
    beginer.set_value(true);
    advanced.set_value(false);
    master.set_value(false);
    beginer.set_enabled(true);
    advanced.set_enabled(true);
    master.set_enabled(true);
    txt_level.set_text("1");
    go.set_caption("Go!");
    lives = 3;
    psila1.set_visible(true);
    psila2.set_visible(true);
    psila3.set_visible(true);
    txt_score.set_text(rt_.text(0));
    // No cell shows the Wuzzet now, so none may score.
    target = 0;
}

void Form1::GameOver()
{
    rt_.msgbox("game over");
    rt_.msgbox(txt_score.text());
    ResetGame();
}
