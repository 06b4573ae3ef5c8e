#include "picture.h"

#include "picture_file.h"

#include <cstring>

namespace forms::qt {

std::shared_ptr<const Bitmap> read_bitmap(const std::string& file, std::string& error)
{
    Raster raster;
    if (!load_bmp(file, raster, error))
        return nullptr;
    // Opaque 32-bit pixels, rows without padding: the decoded picture as it is.
    QImage image(raster.width, raster.height, QImage::Format_RGB32);
    std::memcpy(image.bits(), raster.pixels.data(), raster.pixels.size() * sizeof raster.pixels[0]);
    return std::make_shared<const Bitmap>(file, std::move(image));
}

}  // namespace forms::qt
