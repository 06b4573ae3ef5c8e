// The game's picture loads, the same on every backend.  Each load reads
// its file anew, so that a picture replaced during a game shows from its
// next load on; but a file of a cell picture's size that holds the very
// bytes it held at the last load of its name gives the picture made then,
// not decoded nor made again: a move loads the empty cell's picture nine
// times.
#pragma once

#include "bmp.h"
#include "forms.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace forms {

class PictureLoads {
public:
    // The picture the run time makes of a decoded raster (decoded.h).
    using Make = std::function<Picture(std::string file, Raster raster)>;

    // No more of a picture than `corner` is decoded.
    PictureLoads(CornerLimit corner, Make make) : corner_(corner), make_(std::move(make)) {}

    // `file`, relative to the working directory; or null, and the
    // sentence for the player in `error`.
    Picture load(const std::string& file, std::string& error);

private:
    Picture read_anew(const std::string& file, PictureBytes& opened, std::string& why);

    struct Last {
        std::vector<unsigned char> bytes;
        Picture picture;
    };
    const CornerLimit corner_;
    const Make make_;
    std::map<std::string, Last> last_;  // by file name, of the files read whole
};

// One load as the game makes it, of its raster alone, with no toolkit: on
// failure returns false and puts into `error` the sentence for the player.
bool load_bmp(const std::string& file, Raster& raster, std::string& error, CornerLimit corner = {});

}  // namespace forms
