#include "dib.h"

void put16(Bytes& out, std::uint32_t v)
{
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}

void put32(Bytes& out, std::uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

void put_info_header(Bytes& out, int width, int height, int bits, std::uint32_t image_bytes)
{
    put32(out, 40);
    put32(out, width);
    put32(out, height);
    put16(out, 1);  // planes
    put16(out, bits);
    put32(out, 0);  // BI_RGB
    put32(out, image_bytes);
    put32(out, 0);  // pixels per metre, x and y: unstated
    put32(out, 0);
    put32(out, 0);  // palette size: the full one for the depth
    put32(out, 0);
}

int row_bytes(int width, int bits)
{
    return (width * bits + 31) / 32 * 4;
}
