// The art program's files built into the program (art_files.cmake).
#pragma once

#include "design.h"

#include <span>

namespace forms::art {

// The bytes of the PNG file of `a` in rendition `n` (1 to `renditions`, art.h); none
// for Art::none or another rendition.
std::span<const unsigned char> file_of(design::Art a, int n);

}  // namespace forms::art
