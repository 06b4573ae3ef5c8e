#include "deflate_matches.h"

#include <algorithm>
#include <cstddef>
#include <vector>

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

// The longest earlier string of at least 3 bytes that `at` repeats, by a
// chain of the places each three bytes were seen, newest first: a length
// of 0 where there is none.
class Matcher {
public:
    explicit Matcher(const Bytes& data) : data_(data), head_(1 << 15, -1), previous_(data.size(), -1) {}

    // Records `at` as a place its three bytes were seen.
    void see(std::size_t at)
    {
        if (at + 3 > data_.size()) {
            return;
        }
        const unsigned h = hash(at);
        previous_[at] = head_[h];
        head_[h] = static_cast<long>(at);
    }

    std::pair<unsigned, unsigned> longest(std::size_t at) const
    {
        unsigned best = 0;
        unsigned distance = 0;
        if (at + 3 > data_.size()) {
            return {0, 0};
        }
        const std::size_t most = std::min<std::size_t>(258, data_.size() - at);
        int tries = 128;  // enough for pictures; a long chain costs time alone
        for (long from = head_[hash(at)]; from >= 0 && at - from <= window && tries-- > 0; from = previous_[from]) {
            unsigned n = 0;
            while (n < most && data_[from + n] == data_[at + n]) {
                ++n;
            }
            if (n > best) {
                best = n;
                distance = static_cast<unsigned>(at - from);
                if (n == most) {
                    break;
                }
            }
        }
        return best >= 3 ? std::pair{best, distance} : std::pair{0u, 0u};
    }

private:
    static constexpr std::size_t window = 32768;
    unsigned hash(std::size_t at) const
    {
        return (data_[at] * 0x9e3779b1u ^ data_[at + 1] * 0x85ebca6bu ^ data_[at + 2] * 0xc2b2ae35u) >> 17;
    }

    const Bytes& data_;
    std::vector<long> head_;
    std::vector<long> previous_;
};

}  // namespace

Bytes deflate_matches(const Bytes& data)
{
    Bytes out;
    Bits bits(out);
    bits.put(1, 1);  // the last block
    bits.put(1, 2);  // of fixed codes
    Matcher matcher(data);
    std::size_t at = 0;
    while (at < data.size()) {
        auto [length, distance] = matcher.longest(at);
        matcher.see(at);
        // A longer match one byte on: this byte goes alone.
        if (length >= 3 && length < 258 && matcher.longest(at + 1).first > length) {
            length = 0;
        }
        if (length >= 3) {
            for (std::size_t i = 1; i < length; ++i) {
                matcher.see(at + i);
            }
            match(bits, length, distance);
            at += length;
        } else {
            symbol(bits, data[at]);
            ++at;
        }
    }
    symbol(bits, 256);
    return out;
}
