/*
 * Turns a screen's scale into a rendition number and serves the art's decoded pictures from one
 * shared cache.
 */
#include "art.h"

#include "art_files.h"
#include "png.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace forms::art {
namespace {

// Read once, when first shown: a screen decodes its own rendition alone.
const Raster& decoded(design::Art a, int n)
{
    // A map's elements never move, so references handed out stay good through later insertions.
    static std::map<std::pair<design::Art, int>, Raster> read;
    auto it = read.find({a, n});
    // A failed decode is kept as an empty Raster, so it is not tried again.
    if (it == read.end())
        it = read.emplace(std::pair{a, n}, decode_png(file_of(a, n)).value_or(Raster{})).first;
    return it->second;
}

}  // namespace

int rendition(double scale) { return int(std::clamp(std::lround(scale), 1L, long(renditions))); }

const Raster& picture(design::Art a, double scale) { return decoded(a, rendition(scale)); }

std::vector<const Raster*> icon(design::Art a, double scale)
{
    // Each is rounded by itself: a scale of 1.25 gives 1 and, from 2.5, 3.
    const int title = rendition(scale), task = rendition(2 * scale);
    std::vector<const Raster*> images{&decoded(a, title)};
    if (task != title)
        images.push_back(&decoded(a, task));
    return images;
}

}  // namespace forms::art
