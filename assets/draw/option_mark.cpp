// Pixel for pixel: grey and black above and to the left, white and light
// grey below and to the right, the well inside; in the scheme's colours,
// which the page's style holds too.
#include "option_mark.h"

#include <string_view>

#include "classic_scheme.h"

namespace {

constexpr std::string_view well[] = {
    "....GGGG....", "..GGKKKKGG..", ".GKKWWWWKKH.", ".GKWWWWWWLH.", "GKWWWWWWWWLH", "GKWWWWWWWWLH",
    "GKWWWWWWWWLH", "GKWWWWWWWWLH", ".GKWWWWWWLH.", ".GLLWWWWLLH.", "..HHLLLLHH..", "....HHHH....",
};
// At the well's middle, from its fifth pixel across and down.
constexpr std::string_view dot[] = {".XX.", "XXXX", "XXXX", ".XX."};
constexpr double dot_at = 4;

Rgb scheme(forms::design::Colour c)
{
    const auto rgb = forms::classic::rgb(c);
    return {double(rgb >> 16 & 0xFF), double(rgb >> 8 & 0xFF), double(rgb & 0xFF)};
}

// The pixel of the design whose top-left corner is `at`.
void pixel(Canvas& c, Vec at, Rgb colour) { c.fill(box(at + Vec{0.5, 0.5}, 0.5, 0.5), colour); }

}  // namespace

Canvas option_mark(int scale, bool checked, bool enabled)
{
    using namespace forms;
    Canvas c(12 * scale, 12 * scale, 1, scale);
    const auto colour = [enabled](char k) {
        switch (k) {
        case 'G': return scheme(classic::button_shadow);
        case 'K': return scheme(classic::dark_shadow);
        case 'W': return scheme(enabled ? design::window_background : design::button_face);
        case 'L': return scheme(design::button_face);
        case 'H': return scheme(classic::button_highlight);
        default: return scheme(enabled ? design::window_text : classic::gray_text);
        }
    };
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            if (well[y][x] != '.')
                pixel(c, {double(x), double(y)}, colour(well[y][x]));
    if (checked)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                if (dot[y][x] == 'X')
                    pixel(c, {dot_at + x, dot_at + y}, colour('X'));
    return c;
}
