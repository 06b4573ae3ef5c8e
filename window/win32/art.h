// The pictures built into the program: the start-up picture, the heart of
// the life markers and the globe of the window icon.  Loaded once, kept
// for the program's life.
#pragma once

#include "design.h"

#include <windows.h>

namespace forms::win32 {

// The start-up picture, as the resource holds it.
HBITMAP art_bitmap(design::Art a);

// The image of an icon of the design at `size` x `size` pixels.
HICON art_icon(design::Art a, int size);

// Draws the picture of an image of the design stretched over `box`, width
// and height each on their own; an icon's transparent parts leave what
// lies beneath.
void draw_stretched(HDC dc, design::Art a, const RECT& box);

}  // namespace forms::win32
