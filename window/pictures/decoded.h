// A picture as this layer decoded it, which a backend is handed as its
// raster: its pixels are kept with it, so that a cell can tell a new
// picture that shows the very pixels of the one it shows.
#pragma once

#include "bmp.h"
#include "forms.h"

#include <string>

namespace forms {

class Decoded : public LoadedPicture {
public:
    Decoded(std::string file, Raster raster) : LoadedPicture(std::move(file)), raster(std::move(raster)) {}
    const Raster raster;
};

// Both show nothing, both are one picture, or both are decoded pictures of
// the same size and pixels.  A picture not made as Decoded is the same
// as itself alone.
bool same_pixels(const Picture& a, const Picture& b);

}  // namespace forms
