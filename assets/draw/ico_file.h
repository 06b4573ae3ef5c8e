// A 16-colour icon file holding square pictures of several sizes.
#pragma once

#include <vector>

#include "canvas.h"
#include "dib.h"

// The pictures in the order given, largest first by custom.  Each pixel
// takes the nearest palette colour; pixels less than half opaque become
// transparent.
Bytes ico_file(const std::vector<Canvas>& pictures);
