// The classic desktop look: system colours by index, the palette and the
// style for the bevels, and the design's fonts sized in pixels.
#pragma once

#include "design.h"

#include <QColor>
#include <QFont>

namespace forms::qt {

// An RGB colour, or a system colour of the classic desktop scheme.
QColor colour(design::Colour c);

// The design's font at 96 dpi, whatever the X server's dpi.
QFont font(const design::Font& f);

// Style, palette, the design's font stand-ins and default font for the
// whole program; needs the QApplication.
void install_look(const design::Design& d);

}  // namespace forms::qt
