// The Wuzzet: a round brown furry head on a body that goes on down into
// its hole, with big eyes and a smile.
#pragma once

#include "canvas.h"

// r is the head radius; `visible` hides what is still underground.
void draw_wuzzet(Canvas& c, Vec head, double r, const Shape& visible);

// A paw gripping the rim, sized to go with a head of radius r.
void draw_paw(Canvas& c, Vec at, double r);
