// The classic desktop look in the page's terms: colours and fonts as CSS.
#pragma once

#include "design.h"

#include <string>

namespace forms::web {

// An RGB colour, or a system colour of the classic scheme, as "#rrggbb".
std::string css_colour(design::Colour c);

// The design's font at 96 dpi, in design pixels (the page's --px), in the
// face the site serves in its place.
std::string css_font(const design::Design& d, const design::Font& f);

}  // namespace forms::web
