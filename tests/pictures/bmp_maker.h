// BMP files made byte by byte, in each of the forms a BMP file can take,
// all showing one picture: the top row in one colour, the others in another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

enum Compression : std::uint32_t { rgb = 0, rle8 = 1, rle4 = 2, bitfields = 3, jpeg = 4 };

struct BmpForm {
    int header = 40;  // 12, the oldest, or 40, 52, 56, 108, 124
    int bpp = 24;
    std::uint32_t compression = rgb;
    bool top_down = false;
    // An alpha mask, and an alpha of 0 in every pixel: a picture that shows
    // nothing where alpha is heeded.
    bool alpha = false;
};

// `width` x `height`: top row `top`, the rest `rest`, colours as 0xRRGGBB
// (16-bit forms keep 5 or 6 bits of each).
Bytes make_bmp(const BmpForm& form, int width, int height, std::uint32_t top, std::uint32_t rest);

// One colour all over, in the commonest form.
inline Bytes plain_bmp(int width, int height, std::uint32_t c) { return make_bmp({}, width, height, c, c); }

// A picture in which no pixel shares its colour with the next one across or
// down: pixel (x, y) from the top left is patterned_colour(form, x, y).  In
// an indexed form the palette is full and a cell's corner shows every one
// of its colours; the 16-bit forms' colours are those their bits hold
// exactly.
Bytes patterned_bmp(const BmpForm& form, int width, int height);
std::uint32_t patterned_colour(const BmpForm& form, int x, int y);
// Patterned, 64 rows high and wide enough that its pixels alone take more
// than `bytes`.
Bytes patterned_past(const BmpForm& form, std::uint64_t bytes);

// One form of each kind the decoder reads its own way: every depth, bit
// fields, runs, the oldest header and the largest, the top row first.
struct NamedForm {
    const char* name;
    BmpForm form;
};
const std::vector<NamedForm>& every_kind();

void put16(Bytes& b, std::size_t at, std::uint32_t v);
void put32(Bytes& b, std::size_t at, std::uint32_t v);

void write_file(const std::string& name, const Bytes& bytes);
