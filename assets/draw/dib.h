// The little-endian pieces that BMP and ICO files share.
#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& out, std::uint32_t v);
void put32(Bytes& out, std::uint32_t v);
// BITMAPINFOHEADER, uncompressed; rows are stored bottom up.
void put_info_header(Bytes& out, int width, int height, int bits, std::uint32_t image_bytes);
// Rows are padded to whole 32-bit words.
int row_bytes(int width, int bits);
