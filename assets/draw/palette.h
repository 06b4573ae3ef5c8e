// The sixteen colours every icon shares, in their customary order.
#pragma once

#include <array>

#include "canvas.h"

namespace vga {

inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb dark_red{128, 0, 0};
inline constexpr Rgb dark_green{0, 128, 0};
inline constexpr Rgb dark_yellow{128, 128, 0};
inline constexpr Rgb dark_blue{0, 0, 128};
inline constexpr Rgb dark_magenta{128, 0, 128};
inline constexpr Rgb dark_cyan{0, 128, 128};
inline constexpr Rgb light_grey{192, 192, 192};
inline constexpr Rgb dark_grey{128, 128, 128};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb green{0, 255, 0};
inline constexpr Rgb yellow{255, 255, 0};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb magenta{255, 0, 255};
inline constexpr Rgb cyan{0, 255, 255};
inline constexpr Rgb white{255, 255, 255};

// The position is the colour's number, so the order must hold. Bit 0 adds red, bit 1 green and bit
// 2 blue, at 128 below 7 and at 255 above 8: 3 is dark_yellow {128, 128, 0} and 11 is yellow {255,
// 255, 0}. Entries 7 and 8 break the pattern with the two greys.
inline constexpr std::array<Rgb, 16> palette{black, dark_red,   dark_green, dark_yellow, dark_blue, dark_magenta,
                                             dark_cyan, light_grey, dark_grey, red, green, yellow,
                                             blue, magenta, cyan, white};

}  // namespace vga
