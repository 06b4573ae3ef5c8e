// A 16-colour icon file holding a large and a small picture.
#pragma once

#include "canvas.h"
#include "dib.h"

// Each pixel takes the nearest palette colour; pixels less than half
// opaque become transparent.
Bytes ico_file(const Canvas& large, const Canvas& small);
