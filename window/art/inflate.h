// The built-in art's pixels inflated from their PNG files' zlib stream by
// the platform's own zlib (cmake/platform/): the desktops link zlib, the
// web tree, which has none, asks node's.
#pragma once

#include <span>

namespace forms {

// Inflates the whole zlib stream `z` into `out`, which it must fill
// exactly; false where the stream is spoilt, cut short or of another size.
bool inflate(std::span<const unsigned char> z, std::span<unsigned char> out);

}  // namespace forms
