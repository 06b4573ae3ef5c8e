// The pictures the game loads at run time, read and decoded (picture_file.h)
// anew on every load, as Qt images.
#pragma once

#include "forms.h"

#include <QImage>

#include <memory>
#include <string>

namespace forms::qt {

class Bitmap : public forms::Image {
public:
    Bitmap(std::string file, QImage image) : forms::Image(std::move(file)), image(std::move(image)) {}
    const QImage image;
};

// Reads `file`, relative to the working directory, as a BMP picture.  On
// failure returns null and puts into `error` a message for the player that
// names the file and the folder it was looked for in.
std::shared_ptr<const Bitmap> read_bitmap(const std::string& file, std::string& error);

}  // namespace forms::qt
