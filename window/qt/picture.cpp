#include "picture.h"

#include <cstring>

namespace forms::qt {
namespace {

// Opaque 32-bit pixels, rows without padding: the decoded picture as it is.
QImage image_of(const Raster& raster)
{
    QImage image(raster.width, raster.height, QImage::Format_RGB32);
    std::memcpy(image.bits(), raster.pixels.data(), raster.pixels.size() * sizeof raster.pixels[0]);
    return image;
}

}  // namespace

PictureImage::PictureImage(std::string file, Raster raster)
    : forms::Decoded(std::move(file), std::move(raster)), image(image_of(this->raster))
{
}

}  // namespace forms::qt
