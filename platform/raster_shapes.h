// Which pixels the drawing calls touch, as the old display drew them.
//
// - A line leaves out its end point, so that joined lines draw each pixel
//   once.
// - A rectangle, ellipse or pie lies inside its bounding box without the
//   box's right column and bottom row. The pen draws the outline inside
//   the shape (its width in pixels); the brush fills the rest. Without a
//   pen the brush covers the shape one pixel narrower and shorter.
// - A pie is the part of the ellipse from the radial through the start
//   point counter-clockwise to the radial through the end point; the pen
//   draws the arc and both radials. Equal radials give the whole ellipse.
//
// Pixel (x, y) is the unit square whose centre is (x, y); shapes are
// measured between the centres of their outermost pixels.
#pragma once

#include <vector>

#include "types.h"

namespace platform {

struct Span {
  int y = 0;
  int x0 = 0;  // first pixel
  int x1 = 0;  // one past the last pixel
  friend bool operator==(const Span&, const Span&) = default;
};

struct ShapePixels {
  std::vector<Span> fill;       // the brush's pixels
  std::vector<POINT> outline;   // the pen's pixels
};

std::vector<POINT> LinePixels(POINT from, POINT to);

ShapePixels RectanglePixels(RECT box, int penWidth);
ShapePixels EllipsePixels(RECT box, int penWidth);
ShapePixels PiePixels(RECT box, POINT start, POINT end, int penWidth);

// penWidth 0 means no pen.

}  // namespace platform
