// The pictures built into the program: the start-up picture, the heart of
// the life markers and the globe of the window icon.
#pragma once

#include "design.h"

#include <QIcon>
#include <QImage>

namespace forms::qt {

// The picture an image of the design shows; the largest one of an icon file.
QImage art(design::Art a);

// All the sizes of the icon file, for the title bar and the task bar.
QIcon icon(design::Art a);

}  // namespace forms::qt
