// The page's option button's mark, as the classic look draws it: 12 x 12
// times `scale`, its well white where the button is enabled, grey where
// not, a dot of the text's colour in it where it is checked.
#pragma once

#include "canvas.h"

Canvas option_mark(int scale, bool checked, bool enabled);
