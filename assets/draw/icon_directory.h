// What every icon file holds: the directory of its square pictures' sizes
// and depths, then the pictures.
#pragma once

#include <vector>

#include "dib.h"

struct IconImage {
    int size;   // pixels a side, up to 256
    Bytes dib;  // the picture as an icon stores it: header, colours, mask
};

// `colours`: the palette's size, 0 for pictures of more colours than one holds.
Bytes icon_file(const std::vector<IconImage>& images, int colours, int bits);
