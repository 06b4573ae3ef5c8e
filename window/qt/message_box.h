// The game's message boxes: the toolkit's standard modal box, titled with
// the application's title, `title`.
#pragma once

#include "forms.h"

#include <QWidget>

#include <string>

namespace forms::qt {

// No icon but for a `fault`, a run-time error, which has the critical one;
// OK, or Yes and No.  Enter presses the default button (OK or Yes), Escape
// answers No or closes an OK box, Y and N answer Yes and No.  Returns
// forms::answer_ok, answer_yes or answer_no.
int message_box(QWidget* parent, const char* title, const std::string& prompt, Buttons buttons, bool fault);

}  // namespace forms::qt
