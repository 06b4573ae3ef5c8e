#include "picture.h"

namespace forms::qt {
namespace {

// Opaque 32-bit pixels, rows without padding: the decoded picture as it
// is, drawn from the picture's own pixels, which live as long as it.
QImage image_of(const Raster& raster)
{
    return QImage(reinterpret_cast<const uchar*>(raster.pixels.data()), raster.width, raster.height,
                  qsizetype(raster.width) * sizeof raster.pixels[0], QImage::Format_RGB32);
}

}  // namespace

PictureImage::PictureImage(std::string file, Raster raster)
    : forms::Decoded(std::move(file), std::move(raster)), image(image_of(this->raster))
{
}

}  // namespace forms::qt
