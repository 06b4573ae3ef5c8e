// A click on a cell: a hit scores, a miss costs a life.
#include "form1.h"

void Form1::Picture_Click(int N)
{
    if (target == N) {
        // The score watch runs nested in this set, before the cell clears.
        txt_score.set_text(rt_.text(rt_.number(txt_score.text()) + 5000));
        set_cell(N, "nowuzzet.bmp");
        // The Wuzzet leaves with its picture: a second click is a miss.
        target = 0;
        return;
    }
    rt_.msgbox("missed it!");
    lives -= 1;
    if (lives == 2)
        psila3.set_visible(false);
    if (lives == 1)
        psila2.set_visible(false);
    if (lives == 0)
        psila1.set_visible(false);
    if (lives == -1)
        GameOver();
}
