// The classic desktop scheme: the colours of the system colours the
// window's design and its bevels use, for the backends that draw the look
// themselves (Qt and the page; Windows asks the system its own).
#pragma once

#include "design.h"

#include <cstdint>
#include <span>

namespace forms::classic {

// The system colours of the title bar, the bevels and the selection,
// beyond those the design names.
constexpr design::Colour active_title = 0x80000002, highlight = 0x8000000D, button_shadow = 0x80000010, gray_text = 0x80000011,
                         button_highlight = 0x80000014, dark_shadow = 0x80000015;

// A system colour of the scheme, by the name a style sheet knows it by.
struct Named {
    const char* name;
    design::Colour colour;
    std::uint32_t rgb;  // 0xRRGGBB
};
std::span<const Named> scheme();

// A colour as 0xRRGGBB: an RGB colour as it is, a system colour as the
// scheme has it.  Throws std::logic_error for a system colour it lacks.
std::uint32_t rgb(design::Colour c);

}  // namespace forms::classic
