#include "form1.h"

// Binds each event to the procedure named after its control and event.
Form1::Form1(forms::Runtime& rt) : rt_(rt)
{
    on_load = [this] { Form_load(); };
    Command3.on_click = [this] { Command3_Click(); };
    go.on_click = [this] { go_Click(); };
    Timer1.on_timer = [this] { Timer1_Timer(); };
    Text1.on_change = [this] { Text1_Change(); };
    for (int n = 1; n <= 9; ++n)
        cell(n).on_click = [this, n] { Picture_Click(n); };
    txt_score.on_change = [this] { txt_score_Change(); };
    Label2.on_dblclick = [this] { Label2_DblClick(); };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
}

// Every assignment reads the file anew.
void Form1::set_cell(int n, const char* file) { cell(n).set_picture(rt_.load_picture(file)); }

// Timer1's interval in milliseconds, by level and difficulty.
void Form1::set_pace(int level)
{
    static constexpr int pace[4][3] = {
        {1400, 1200, 1000},
        {1200, 1000, 800},
        {1000, 800, 600},
        {800, 600, 400},
    };
    const int* row = pace[level - 1];
    if (beginer.value())
        Timer1.set_interval(row[0]);
    if (advanced.value())
        Timer1.set_interval(row[1]);
    if (master.value())
        Timer1.set_interval(row[2]);
}
