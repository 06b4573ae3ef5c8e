// The pictures built into the program: the start-up picture, the heart of
// the life markers and the globe of the window icon, each as the art
// program drew it (assets/) and again at twice its size for dense
// screens.  One set of files for every backend, built into the program,
// decoded here by the pictures' own decoder and kept for the program's
// life.
#pragma once

#include "bmp.h"
#include "design.h"

#include <vector>

namespace forms::art {

// A picture of the art: 0xAARRGGBB, top row first; the alpha is 0 where
// an icon is transparent, 0xFF elsewhere.  An image of the design on a
// screen of `scale` device pixels to a pixel of the design: the
// twice-the-size one on any screen denser than the design's, since
// shrinking it looks better than blowing up the other.  The largest image
// of an icon.
const Raster& picture(design::Art a, double scale);

// Every image of the icon, for the title bar and the task bar: those of
// the design's file, and on a denser screen those of the twice-the-size
// one after them.
std::vector<const Raster*> icon(design::Art a, double scale);

// The images of an icon file of 4-bit pictures with their masks, as the
// art program writes them, in the file's order; none where the bytes are
// not such a file.
std::vector<Raster> icon_images(std::span<const unsigned char> file);

}  // namespace forms::art
