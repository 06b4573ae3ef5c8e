// The art inflated in the web tree, which has no zlib of its own: by
// node's, for the null backend's tests, which run on node.  The page never
// links it; in a browser there is no node, and no picture.
#include "inflate.h"

#include <emscripten.h>

namespace forms {
namespace {

EM_JS(int, node_inflate, (const unsigned char* z, int z_size, unsigned char* out, int out_size), {
    try {
        const made = require('zlib').inflateSync(HEAPU8.subarray(z, z + z_size), {maxOutputLength: out_size});
        if (made.length != out_size)
            return 0;
        HEAPU8.set(made, out);
        return 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace

bool inflate(std::span<const unsigned char> z, std::span<unsigned char> out)
{
    return node_inflate(z.data(), int(z.size()), out.data(), int(out.size())) == 1;
}

}  // namespace forms
