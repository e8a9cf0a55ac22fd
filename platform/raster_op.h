// Ternary raster operations: how BitBlt combines the pattern (the
// destination's brush), the source and the destination, bit by bit. The
// operation's code byte is the result for the eight combinations of the
// three bits, read as P = 0xF0, S = 0xCC, D = 0xAA.
#pragma once

#include <cstdint>

namespace platform {

using RasterOp = std::uint32_t;

inline constexpr RasterOp SRCCOPY = 0x00CC0020;
inline constexpr RasterOp SRCPAINT = 0x00EE0086;
inline constexpr RasterOp SRCAND = 0x008800C6;
inline constexpr RasterOp SRCINVERT = 0x00660046;
inline constexpr RasterOp NOTSRCCOPY = 0x00330008;
inline constexpr RasterOp MERGECOPY = 0x00C000CA;
inline constexpr RasterOp PATCOPY = 0x00F00021;
inline constexpr RasterOp PATINVERT = 0x005A0049;
inline constexpr RasterOp DSTINVERT = 0x00550009;
inline constexpr RasterOp BLACKNESS = 0x00000042;
inline constexpr RasterOp WHITENESS = 0x00FF0062;
// Destination AND (pattern OR source): grays a picture through a
// checkerboard brush.
inline constexpr RasterOp DPSoa = 0x00A803A9;

// The operation applied to every bit of three 32-bit pixel values.
constexpr std::uint32_t ApplyRasterOp(RasterOp op, std::uint32_t pattern, std::uint32_t source,
                                      std::uint32_t destination) {
  const unsigned code = (op >> 16) & 0xFF;
  std::uint32_t result = 0;
  for (unsigned index = 0; index < 8; ++index) {
    if ((code & (1u << index)) == 0) continue;
    result |= ((index & 4) ? pattern : ~pattern) & ((index & 2) ? source : ~source) &
              ((index & 1) ? destination : ~destination);
  }
  return result;
}

}  // namespace platform
