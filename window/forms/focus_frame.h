// Where a focused button or option shows the focus, alike on every
// backend, as the classic look draws it: a dotted rectangle, one pixel of
// Window Text in two along its edges from its top-left corner, the pixels
// between left as they are.  A command button's is inside its bevel,
// round its face; an option button's is round the place of its caption,
// beside the mark, which the box clips: the design's option boxes hold the
// mark alone.  A cell, which the game's mouse drives, shows none.
#pragma once

#include "design.h"

#include <optional>

namespace forms {

// In pixels of the design, from the top-left corner of a control of the
// kind and size; none for a kind that shows no focus.
std::optional<design::Rect> focus_frame(Kind kind, int width, int height);

// Whether the pixel at `x`, `y` of the control is a dot of the frame `f`.
constexpr bool focus_dot(const design::Rect& f, int x, int y)
{
    const int right = f.x + f.width - 1, bottom = f.y + f.height - 1;
    const bool inside = x >= f.x && x <= right && y >= f.y && y <= bottom;
    const bool edge = x == f.x || x == right || y == f.y || y == bottom;
    return inside && edge && (x - f.x + y - f.y) % 2 == 0;
}

}  // namespace forms
