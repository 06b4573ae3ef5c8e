// BMP files made byte by byte, in each of the layouts a BMP file can have,
// all showing one picture: the top row in one colour, the others in another.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

enum class Layout { rgb24, rgb24_top_down, rgb32, bitfields32, rgb16, indexed8, indexed4, indexed1, rle8, rle4, core24, v5_rgb24 };

// `width` x `height`: top row `top`, the rest `rest`.
Bytes make_bmp(Layout layout, int width, int height, COLORREF top, COLORREF rest);

// One colour all over, in the commonest layout.
inline Bytes plain_bmp(int width, int height, COLORREF c) { return make_bmp(Layout::rgb24, width, height, c, c); }

void put16(Bytes& b, std::size_t at, std::uint32_t v);
void put32(Bytes& b, std::size_t at, std::uint32_t v);

void write_file(const std::string& name, const Bytes& bytes);
