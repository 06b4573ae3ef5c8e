// The art program's files built into the program (art_files.cmake).
#pragma once

#include "design.h"

#include <span>

namespace forms::art {

// The bytes of the file of `a`, as designed or for dense screens; none
// for Art::none.
std::span<const unsigned char> file_of(design::Art a, bool dense);

}  // namespace forms::art
