#include "look.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace forms::web {
namespace {

// The classic scheme's colours of the system colours the design uses, and
// of the bevels the page draws (index.html), by index, as 0xRRGGBB.
struct System {
    int index;
    unsigned rgb;
};
constexpr System classic[] = {
    {0, 0xC0C0C0},   // Scroll Bars
    {1, 0x008080},   // Desktop
    {5, 0xFFFFFF},   // Window Background
    {8, 0x000000},   // Window Text
    {14, 0xFFFFFF},  // Highlight Text
    {15, 0xC0C0C0},  // Button Face
    {16, 0x808080},  // Button Shadow
    {18, 0x000000},  // Button Text
    {20, 0xFFFFFF},  // Button Highlight
    {21, 0x000000},  // Button Dark Shadow
};

}  // namespace

std::string css_colour(design::Colour c)
{
    unsigned rgb = 0;
    if (design::is_system(c)) {
        const System* found = nullptr;
        for (const System& s : classic)
            if (s.index == int(c & 0xFF))
                found = &s;
        if (!found)
            throw std::logic_error("the classic scheme here has no system colour " + std::to_string(c & 0xFF));
        rgb = found->rgb;
    } else {
        rgb = (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    }
    char s[8];
    std::snprintf(s, sizeof s, "#%06x", rgb);
    return s;
}

std::string css_font(const design::Design& d, const design::Font& f)
{
    // The character set (177, Hebrew, for the caption bars) has no
    // counterpart here: a web font carries all the scripts of its face.
    const char* instead = design::stand_in(d, f.face);
    const char* face = instead ? instead : f.face;
    char s[96];
    std::snprintf(s, sizeof s, "%d %gpx \"%s\", sans-serif", f.weight, f.points * 96 / 72, face);
    return s;
}

}  // namespace forms::web
