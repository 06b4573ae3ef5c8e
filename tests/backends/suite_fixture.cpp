/*
 * Finds a design control's rectangle or visible middle in pixels for the backend tests, counts
 * matching pixels in a shot, and writes one-colour BMP files.
 */
#include "suite_fixture.h"

#include "bmp_maker.h"

#include <algorithm>
#include <cstdint>

namespace conformance {

Rect Unopened::place(const std::string& name, int index)
{
    for (const auto& d : forms::design::form1().controls)
        if (d.name == name && d.index == index) {
            using forms::design::pixels;
            return {pixels(d.left), pixels(d.top), pixels(d.width), pixels(d.height)};
        }
    ADD_FAILURE() << "no " << name << " in the design";
    return {};
}

Point Unopened::middle_of(const std::string& name, int index)
{
    const Rect r = place(name, index);
    const auto& w = forms::design::form1().frame;
    // Only the right and bottom edges are cut to the client area: a control at x 240, 40 wide, in
    // a client 254 wide ends at 254, so its middle is 247.
    const int right = std::min(r.x + r.width, forms::design::pixels(w.client_width));
    const int bottom = std::min(r.y + r.height, forms::design::pixels(w.client_height));
    return {(r.x + right) / 2, (r.y + bottom) / 2};
}

int count(const Shot& s, Rect r, const std::function<bool(Rgb)>& is)
{
    int n = 0;
    // Each design pixel covers scale x scale shot pixels, so the total compares with area(): 137 x
    // 1 at scale 2 gives 548.
    for (int y = r.y * s.scale; y < (r.y + r.height) * s.scale; ++y)
        for (int x = r.x * s.scale; x < (r.x + r.width) * s.scale; ++x)
            n += is(s.at(x, y));
    return n;
}

void write_bmp(const std::string& file, int width, int height, Rgb colour)
{
    write_file(file, plain_bmp(width, height, std::uint32_t(colour.r << 16 | colour.g << 8 | colour.b)));
}

}  // namespace conformance
