#include "deflate_runs.h"

#include <algorithm>
#include <cstddef>

namespace {

// Deflate's bits, the first in the lowest bit of each byte.
class Bits {
public:
    explicit Bits(Bytes& out) : out_(out) {}
    void put(std::uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i) {
            if (used_ == 0) {
                out_.push_back(0);
            }
            out_.back() |= static_cast<std::uint8_t>((value >> i & 1) << used_);
            used_ = (used_ + 1) % 8;
        }
    }
    // A Huffman code goes in from its highest bit.
    void code(std::uint32_t value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            put(value >> i & 1, 1);
        }
    }

private:
    Bytes& out_;
    int used_ = 0;
};

// The fixed code of a literal byte, a length symbol or the end.
void symbol(Bits& bits, unsigned s)
{
    if (s < 144) {
        bits.code(0x30 + s, 8);
    } else if (s < 256) {
        bits.code(0x190 + s - 144, 9);
    } else if (s < 280) {
        bits.code(s - 256, 7);
    } else {
        bits.code(0xc0 + s - 280, 8);
    }
}

// Deflate's tables of the lengths and distances each symbol starts at,
// and how many extra bits tell the rest.
constexpr unsigned length_base[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int length_extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr unsigned distance_base[] = {1,   2,   3,   4,    5,    7,    9,    13,   17,   25,    33,    49,    65,    97,    129,
                                      193, 257, 385, 513,  769,  1025, 1537, 2049, 3073, 4097,  6145,  8193,  12289, 16385, 24577};
constexpr int distance_extra[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The last entry of `base` at or below `value`.
template <std::size_t N>
unsigned entry(const unsigned (&base)[N], unsigned value)
{
    return static_cast<unsigned>(std::upper_bound(base, base + N, value) - base - 1);
}

void match(Bits& bits, unsigned length, unsigned distance)
{
    const unsigned l = entry(length_base, length);
    symbol(bits, 257 + l);
    bits.put(length - length_base[l], length_extra[l]);
    const unsigned d = entry(distance_base, distance);
    bits.code(d, 5);
    bits.put(distance - distance_base[d], distance_extra[d]);
}

}  // namespace

Bytes deflate_runs(const Bytes& data, unsigned distance)
{
    Bytes out;
    Bits bits(out);
    bits.put(1, 1);  // the last block
    bits.put(1, 2);  // of fixed codes
    std::size_t at = 0;
    while (at < data.size()) {
        std::size_t n = 0;
        if (at >= distance) {
            while (n < 258 && at + n < data.size() && data[at + n] == data[at + n - distance]) {
                ++n;
            }
        }
        if (n >= 3) {
            match(bits, static_cast<unsigned>(n), distance);
            at += n;
        } else {
            symbol(bits, data[at]);
            ++at;
        }
    }
    symbol(bits, 256);
    return out;
}
