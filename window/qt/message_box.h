// The game's message boxes: the toolkit's standard modal box, titled with
// the design's title.
#pragma once

#include "backend.h"

#include <QWidget>

#include <string>

namespace forms::qt {

// No icon but for a `fault`, a run-time error, which has the critical one;
// OK, or Yes and No.  Enter presses the default button, Escape gives the
// box's escape answer, Y and N answer Yes and No.
int message_box(QWidget* parent, const BoxRequest& box);

}  // namespace forms::qt
