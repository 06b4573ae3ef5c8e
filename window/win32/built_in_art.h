// The built-in art (art.h of the layer) as the window API draws it: the
// icons made from the decoded pictures once each, kept for the program's
// life.
#pragma once

#include "design.h"

#include <windows.h>

namespace forms::win32 {

// The window's icon of the design for a bar, `size` x `size` pixels, on a
// screen of `dpi`: art.h's image for that bar, scaled to the size the
// desktop asks for it.
enum class Bar { title, task };
HICON art_icon(design::Art a, Bar bar, int dpi, int size);

// Draws the picture of an image of the design stretched over `box`, width
// and height each on their own, on a screen of `dpi`.  An icon's
// transparent parts leave what lies beneath.
void draw_stretched(HDC dc, design::Art a, const RECT& box, int dpi);

}  // namespace forms::win32
