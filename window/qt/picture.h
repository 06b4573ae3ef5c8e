// A picture the game loaded, as Qt draws it.
#pragma once

#include "bmp.h"
#include "forms.h"

#include <QImage>

#include <string>

namespace forms::qt {

class PictureImage : public forms::Image {
public:
    PictureImage(std::string file, const Raster& raster);
    const QImage image;
};

}  // namespace forms::qt
