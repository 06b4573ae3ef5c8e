/*
 * Measures a string from a table of glyphs, lays the letters out side by side and merges their
 * strokes into one Shape. Points stay in design units until the layout, where each is offset by
 * its letter's x, multiplied by unit and moved to top_centre. The returned Shape owns its strokes
 * and answers a query with the smallest value among them.
 */
#include "lettering.h"

#include <algorithm>
#include <map>
#include <numbers>

namespace {

using Line = std::vector<Vec>;

struct Glyph {
    double width;
    std::vector<Line> strokes;
};

constexpr double pi = std::numbers::pi;

Line join(Line a, const Line& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Design units, y down: capitals span 0..6, small letters 2..6.
const std::map<char, Glyph>& glyphs()
{
    static const std::map<char, Glyph> table{
        {' ', {1.4, {}}},
        {'.', {0, {{{0, 6}}}}},
        {'M', {4.4, {{{0, 6}, {0, 0.2}, {2.2, 4}, {4.4, 0.2}, {4.4, 6}}}}},
        {'W', {5.2, {{{0, 0.2}, {1.3, 6}, {2.6, 2}, {3.9, 6}, {5.2, 0.2}}}}},
        {'e', {3.2, {join({{0, 4}}, arc({1.6, 4}, 1.6, 2, 0, -2 * pi + 0.7, 24))}}},
        {'r', {2.6, {{{0, 2}, {0, 6}}, arc({2.5, 4.5}, 2.5, 2.3, pi, 1.5 * pi, 10)}}},
        {'t', {2.6, {join({{1, 0.4}}, join(arc({2.2, 5}, 1.2, 1, pi, 0.5 * pi, 8), {{2.6, 6}})),
                     {{0, 2}, {2.6, 2}}}}},
        {'u', {3.2, {join({{0, 2}}, arc({1.6, 4.4}, 1.6, 1.6, pi, 0, 16)), {{3.2, 2}, {3.2, 6}}}}},
        {'z', {3, {{{0, 2}, {3, 2}, {0, 6}, {3, 6}}}}},
    };
    return table;
}

}  // namespace

Shape lettering(std::string_view text, Vec top_centre, double unit, double weight)
{
    // Letters sit a stroke and a half apart, edge to edge.
    const double gap = weight * 1.5;
    double total = 0;
    for (const char ch : text) {
        // at() throws std::out_of_range for a character without a glyph, so a new letter needs a
        // table entry first.
        total += glyphs().at(ch).width + gap;
    }
    // No gap follows the last letter; keeping it would shift the text left by half a gap.
    total -= gap;

    std::vector<Shape> strokes;
    double x = -total / 2;
    for (const char ch : text) {
        const Glyph& g = glyphs().at(ch);
        for (const Line& line : g.strokes) {
            Line placed;
            for (const Vec p : line) {
                // Lowering by half the weight puts the upper edge of a stroke drawn along y = 0 at
                // top_centre.
                placed.push_back(top_centre + Vec{x + p.x, p.y + weight / 2} * unit);
            }
            strokes.push_back(stroke(placed, weight * unit));
        }
        x += g.width + gap;
    }
    return [strokes = std::move(strokes)](Vec p) {
        double best = 1e9;
        for (const Shape& s : strokes) {
            best = std::min(best, s(p));
        }
        return best;
    };
}
