// A picture as this layer decoded it, whatever a backend makes of it for
// its toolkit: its pixels are kept with it, so that a cell can tell a new
// picture that shows the very pixels of the one it shows.
#pragma once

#include "bmp.h"
#include "forms.h"

#include <string>

namespace forms {

class Decoded : public Image {
public:
    Decoded(std::string file, Raster raster) : Image(std::move(file)), raster(std::move(raster)) {}
    const Raster raster;
};

// Both show nothing, both are one picture, or both are decoded pictures of
// the same size and pixels.  A picture a backend did not derive from
// Decoded is the same as itself alone.
bool same_pixels(const Picture& a, const Picture& b);

}  // namespace forms
