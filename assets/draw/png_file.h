// A PNG of 8-bit RGBA pixels, the form icon themes take.  Standard library
// only, so the pixels go in stored (uncompressed) deflate blocks.
#pragma once

#include "canvas.h"
#include "dib.h"

Bytes png_file(const Canvas& picture);

// The same pixels compressed, for the web page's pictures and icons, which
// a phone fetches over its line.
Bytes packed_png_file(const Canvas& picture);
