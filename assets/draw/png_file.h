// A PNG of 8-bit RGBA pixels, the form icon themes take.  Standard library
// only, so the pixels go in stored (uncompressed) deflate blocks.
#pragma once

#include "canvas.h"
#include "dib.h"

Bytes png_file(const Canvas& picture);

// The same pixels with their runs coded, for the web page's icons, which
// a phone fetches at up to 512 x 512.
Bytes packed_png_file(const Canvas& picture);
