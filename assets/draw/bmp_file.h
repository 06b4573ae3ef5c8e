// 24-bit uncompressed BMP, the form the game loads its cell pictures in.
#pragma once

#include "canvas.h"
#include "dib.h"

Bytes bmp_file(const Canvas& picture);
