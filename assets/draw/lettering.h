// Bold rounded letters drawn as strokes, for the title.  Only the letters
// the title needs are designed.
#pragma once

#include <string_view>

#include "geometry.h"

// Letters `unit` pixels per design unit (capitals are 6 units tall), with
// strokes `weight` units wide, centred on top_centre.
Shape lettering(std::string_view text, Vec top_centre, double unit, double weight);
