// A PNG of 8-bit RGBA pixels, the form icon themes and a phone's home
// screen take, its pixels deflated by zlib.
#pragma once

#include "canvas.h"
#include "dib.h"

Bytes png_file(const Canvas& picture);
