// The pictures built into the program: the start-up picture, the heart of
// the life markers and the globe of the window icon, each as designed and
// drawn again at twice its size for dense screens.  Loaded once, kept for
// the program's life.
#pragma once

#include "design.h"

#include <windows.h>

namespace forms::win32 {

// The start-up picture, as the resource holds it: as designed, or drawn
// for dense screens.
HBITMAP art_bitmap(design::Art a, bool dense);

// The image of an icon of the design at `size` x `size` pixels, made from
// the twice-the-size icon above 32 pixels.
HICON art_icon(design::Art a, int size);

// Draws the picture of an image of the design stretched over `box`, width
// and height each on their own, on a screen of `dpi`: the renditions for
// dense screens above 96, since shrinking them looks better than blowing
// up the others.  An icon's transparent parts leave what lies beneath.
void draw_stretched(HDC dc, design::Art a, const RECT& box, int dpi);

}  // namespace forms::win32
