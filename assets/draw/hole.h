// The hole the Wuzzet lives in, seen from the front and a little above.
#pragma once

#include "canvas.h"

// The far wall shows as a band of `wall` inside the back rim; below it the
// hole is black.
void draw_hole(Canvas& c, Vec centre, double rx, double ry, Rgb wall);

// Where something coming up out of the hole can be seen: anywhere but below
// the near rim.
Shape out_of_hole(Vec centre, double rx, double ry);
