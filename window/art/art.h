// The pictures built into the program: the start-up picture, the heart of
// the life markers and the globe of the window icon, as the art program
// drew them (assets/art/) at one to `renditions` times their size.  One set of
// files for every backend: built into the desktops' programs and the null
// backend's, decoded here and kept for the program's life; the page has
// the browser fetch and decode them (data/web/layout.js).
#pragma once

#include "art_list.h"
#include "bmp.h"
#include "design.h"

#include <vector>

namespace forms::art {

// The highest rendition (art.cmake): a screen denser still shows it,
// scaled.
constexpr int renditions = art_list::renditions;

// The rendition of the art for a screen of `scale` device pixels to a
// pixel of the design: the nearest, 1 to `renditions` (the page's layout.js keeps
// the same rule).
int rendition(double scale);

// The picture of `a` for a screen of `scale`: 0xAARRGGBB, top row first,
// the alpha 0 where an icon is transparent; none where its file is
// spoilt.
const Raster& picture(design::Art a, double scale);

// The window's icon for a screen of `scale`: the title bar's image, then
// the task bar's, which a desktop shows at twice the size (the fourth
// rendition where there is none so large); one where they are the same.
std::vector<const Raster*> icon(design::Art a, double scale);

}  // namespace forms::art
