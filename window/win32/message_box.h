// The game's message boxes: the desktop's own modal box, titled with the
// design's title.
#pragma once

#include "backend.h"

#include <windows.h>

namespace forms::win32 {

// Over `owner`, which it disables while it waits; no icon but for a
// fault, a run-time error, which has the error icon; OK, or Yes and No.
// Enter presses the default button, Escape gives the box's escape answer,
// Y and N answer Yes and No.
int message_box(HWND owner, const BoxRequest& box);

}  // namespace forms::win32
