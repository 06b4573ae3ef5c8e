// The pictures built into the program: the start-up picture, the heart of
// the life markers and the globe of the window icon, each as designed and
// drawn again at twice its size for dense screens.
#pragma once

#include "design.h"

#include <QIcon>
#include <QImage>

namespace forms::qt {

// The picture an image of the design shows on a screen of `scale` device
// pixels to a pixel of the design: the twice-the-size one on any screen
// denser than the design's, since shrinking it looks better than blowing
// up the other.  The largest image of an icon file.
QImage art(design::Art a, qreal scale);

// All the sizes of the icon file, for the title bar and the task bar; on
// screens denser than the design's those of the dense screens' file too.
QIcon icon(design::Art a, qreal scale);

}  // namespace forms::qt
