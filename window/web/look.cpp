#include "look.h"

#include "classic_scheme.h"

#include <cstdio>

namespace forms::web {

std::string css_colour(design::Colour c)
{
    char s[8];
    std::snprintf(s, sizeof s, "#%06x", unsigned(classic::rgb(c)));
    return s;
}

std::string css_font(const design::Design& d, const design::Font& f)
{
    // The character set (177, Hebrew, for the caption bars) has no
    // counterpart here: a web font carries all the scripts of its face.
    const char* instead = design::stand_in(d, f.face);
    const char* face = instead ? instead : f.face;
    char s[128];
    std::snprintf(s, sizeof s, "%d calc(%d * var(--px)) \"%s\", sans-serif", f.weight, design::font_pixels(f), face);
    return s;
}

}  // namespace forms::web
