#include "inflate.h"

#include <zlib.h>

namespace forms {

bool inflate(std::span<const unsigned char> z, std::span<unsigned char> out)
{
    // A stream that makes more than `out` holds is refused by zlib itself.
    uLongf made = uLongf(out.size());
    uLong read = uLong(z.size());
    return uncompress2(out.data(), &made, z.data(), &read) == Z_OK && made == out.size();
}

}  // namespace forms
