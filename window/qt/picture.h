// A picture the game loaded, as Qt draws it.
#pragma once

#include "decoded.h"

#include <QImage>

#include <string>

namespace forms::qt {

class PictureImage : public forms::Decoded {
public:
    PictureImage(std::string file, Raster raster);
    const QImage image;
};

}  // namespace forms::qt
