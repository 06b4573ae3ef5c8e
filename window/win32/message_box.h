// The game's message boxes: the desktop's own modal box, titled with the
// application's title, `title`.
#pragma once

#include "forms.h"

#include <windows.h>

#include <string>

namespace forms::win32 {

// Over `owner`, which it disables while it waits; no icon but for a
// `fault`, a run-time error, which has the error icon; OK, or Yes and No.
// Enter presses the default button (OK or Yes), Escape closes an OK box or
// answers No, Y and N answer Yes and No.  Returns forms::answer_ok,
// answer_yes or answer_no.
int message_box(HWND owner, const char* title, const std::string& prompt, Buttons buttons, bool fault);

}  // namespace forms::win32
