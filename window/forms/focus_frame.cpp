#include "focus_frame.h"

namespace forms {

std::optional<design::Rect> focus_frame(Kind kind, int width, int height)
{
    switch (kind) {
    case Kind::command_button:
        // Two pixels of bevel, one clear.
        return design::Rect{3, 3, width - 6, height - 6};
    case Kind::option_button:
        // The caption stands a gap to the right of the 12-pixel mark.
        return design::Rect{13, 1, width - 13, height - 2};
    default:
        return std::nullopt;
    }
}

}  // namespace forms
