// The game's pictures.
#pragma once

#include "canvas.h"

// 140 x 129 times `scale`: the Wuzzet rising out of its hole under the title.
Canvas startup_picture(int scale = 1);

// 41 x 41 cells of the grid.
Canvas empty_cell();
Canvas wuzzet_cell();
Canvas win_cell();

// Square icons of any size from 16 pixels, in the sixteen palette colours.
Canvas globe_icon(int size);
// The globe, 32 x 32 times `k`, painted over what `c` holds from `corner`.
void paint_globe(Canvas& c, Vec corner, double k);
Canvas heart_icon(int size);
