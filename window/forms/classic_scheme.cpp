/*
 * Turns a design colour into 0xRRGGBB, taking system colours from one fixed table that scheme()
 * also hands out by name.
 */
#include "classic_scheme.h"

#include <stdexcept>
#include <string>

namespace forms::classic {
namespace {

constexpr Named the_scheme[] = {
    {"scroll-bars", design::scroll_bars, 0xC0C0C0},
    {"desktop", design::desktop, 0x008080},
    {"active-title", active_title, 0x000080},
    {"title-text", 0x80000009, 0xFFFFFF},
    {"window-background", design::window_background, 0xFFFFFF},
    {"window-text", design::window_text, 0x000000},
    {"highlight", highlight, 0x000080},
    {"highlight-text", design::highlight_text, 0xFFFFFF},
    {"button-face", design::button_face, 0xC0C0C0},
    {"button-shadow", button_shadow, 0x808080},
    {"gray-text", gray_text, 0x808080},
    {"button-text", design::button_text, 0x000000},
    {"button-highlight", button_highlight, 0xFFFFFF},
    {"dark-shadow", dark_shadow, 0x000000},
    {"info-text", 0x80000017, 0x000000},
    {"info-background", 0x80000018, 0xFFFFE1},
    {"gradient-active-title", 0x8000001B, 0x1084D0},
};

}  // namespace

std::span<const Named> scheme() { return the_scheme; }

std::uint32_t rgb(design::Colour c)
{
    // A design colour keeps red in its low byte, so red and blue change places while green stays:
    // 0x00800000 becomes 0x000080.
    if (!design::is_system(c))
        return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    for (const Named& n : the_scheme)
        if (n.colour == c)
            return n.rgb;
    // A colour missing from the table stops here instead of being drawn wrongly; the message gives
    // its low byte in decimal, so 0x1C reads as 28.
    throw std::logic_error("the classic scheme here has no system colour " + std::to_string(c & 0xFF));
}

}  // namespace forms::classic
