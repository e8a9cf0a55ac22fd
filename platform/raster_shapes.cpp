/*
 * Works out which pixels a pen and a brush cover, without drawing anything. The closed shapes
 * share one path: ShapeBox puts the box in order and trims it when there is no pen, then Classify
 * tests each pixel of the box with an inside function and splits the result into outline points
 * and fill spans. Lines go their own way with integer steps.
 */
#include "raster_shapes.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <utility>

namespace platform {
namespace {

using Inside = std::function<bool(int x, int y)>;

RECT Normalized(RECT box) {
  if (box.left > box.right) std::swap(box.left, box.right);
  if (box.top > box.bottom) std::swap(box.top, box.bottom);
  return box;
}

// Splits the pixels of the box that lie inside the shape into the pen's
// outline (the rings nearest the outside, `penWidth` deep) and the fill.
ShapePixels Classify(const RECT& box, const Inside& inside, int penWidth) {
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  ShapePixels pixels;
  if (width <= 0 || height <= 0) return pixels;
  // depth 0 = outside, 1..penWidth = ring number, penWidth + 1 = fill
  std::vector<int> depth(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  const auto at = [&](int x, int y) -> int& {
    return depth[static_cast<size_t>(y - box.top) * static_cast<size_t>(width) +
                 static_cast<size_t>(x - box.left)];
  };
  const auto depthOf = [&](int x, int y) {
    return x < box.left || x >= box.right || y < box.top || y >= box.bottom ? 0 : at(x, y);
  };
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) at(x, y) = inside(x, y) ? penWidth + 1 : 0;
  }
  // A pixel joins a ring when its neighbour left, right, above or below is outside or in an
  // earlier ring. A 5x5 rectangle with penWidth 2 gives 16 pixels, then 8, and leaves one for the
  // fill.
  for (int ring = 1; ring <= penWidth; ++ring) {
    std::vector<POINT> found;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        if (at(x, y) != penWidth + 1) continue;
        const auto outer = [&](int nx, int ny) { return depthOf(nx, ny) < ring; };
        if (outer(x - 1, y) || outer(x + 1, y) || outer(x, y - 1) || outer(x, y + 1)) {
          found.push_back({x, y});
        }
      }
    }
    for (const POINT& p : found) at(p.x, p.y) = ring;
    pixels.outline.insert(pixels.outline.end(), found.begin(), found.end());
  }
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right;) {
      if (at(x, y) != penWidth + 1) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < box.right && at(x, y) == penWidth + 1) ++x;
      pixels.fill.push_back({y, start, x});
    }
  }
  return pixels;
}

// Without a pen the brush covers one pixel less across and down.
RECT ShapeBox(RECT box, int penWidth) {
  // Ordered first, so the trimmed edges are the right and bottom even when the corners came
  // swapped: {10, 10, 0, 0} without a pen becomes {0, 0, 9, 9}.
  box = Normalized(box);
  if (penWidth == 0) {
    box.right -= 1;
    box.bottom -= 1;
  }
  return box;
}

// For left 0 and right 10 the centre is 4.5 and the radius 5, so the outermost pixels 0 and 9 lie
// 0.9 of the radius out and count as inside on the middle rows.
struct EllipseGeometry {
  double cx, cy, a, b;
  explicit EllipseGeometry(const RECT& box)
      : cx(box.left + (box.right - box.left - 1) / 2.0),
        cy(box.top + (box.bottom - box.top - 1) / 2.0),
        a((box.right - box.left) / 2.0),
        b((box.bottom - box.top) / 2.0) {}
  bool Contains(int x, int y) const {
    const double u = (x - cx) / a;
    const double v = (y - cy) / b;
    return u * u + v * v <= 1.0 + 1e-9;
  }
  // The angle of a point on the circle the ellipse is a stretched copy of,
  // counter-clockwise from the right with y pointing up.
  double Angle(double x, double y) const { return std::atan2(-(y - cy) / b, (x - cx) / a); }
};

// Brings an angle into one turn counted from 0. fmod keeps the sign, so -pi/2 needs a full turn
// added to become 3pi/2.
double Turn(double angle) {
  constexpr double kFull = 2 * std::numbers::pi;
  angle = std::fmod(angle, kFull);
  return angle < 0 ? angle + kFull : angle;
}

}  // namespace

// Bresenham's method. Both tests use the same doubled error, so one step may move in x and y
// together: (0, 0) to (4, 2) gives (0, 0), (1, 1), (2, 1), (3, 2). Equal points give no pixels.
std::vector<POINT> LinePixels(POINT from, POINT to) {
  std::vector<POINT> pixels;
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1;
  const int sy = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  for (POINT p = from; p.x != to.x || p.y != to.y;) {
    pixels.push_back(p);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      p.x += sx;
    }
    if (twice <= dx) {
      error += dx;
      p.y += sy;
    }
  }
  return pixels;
}

ShapePixels RectanglePixels(RECT box, int penWidth) {
  box = ShapeBox(box, penWidth);
  return Classify(box, [](int, int) { return true; }, penWidth);
}

ShapePixels EllipsePixels(RECT box, int penWidth) {
  box = ShapeBox(box, penWidth);
  const EllipseGeometry ellipse(box);
  return Classify(box, [&](int x, int y) { return ellipse.Contains(x, y); }, penWidth);
}

ShapePixels PiePixels(RECT box, POINT start, POINT end, int penWidth) {
  box = ShapeBox(box, penWidth);
  const EllipseGeometry ellipse(box);
  const double from = ellipse.Angle(start.x, start.y);
  const double sweep = Turn(ellipse.Angle(end.x, end.y) - from);
  constexpr double kSlack = 1e-9;
  const auto inSector = [&](int x, int y) {
    if (sweep < kSlack) return true;
    // The centre has no direction of its own, so it is counted in outright.
    if (std::abs(x - ellipse.cx) < kSlack && std::abs(y - ellipse.cy) < kSlack) return true;
    const double turn = Turn(ellipse.Angle(x, y) - from);
    // A pixel on the start radial can round to just under a full turn; the second test keeps it
    // in.
    return turn <= sweep + kSlack || turn >= 2 * std::numbers::pi - kSlack;
  };
  return Classify(
      box, [&](int x, int y) { return ellipse.Contains(x, y) && inSector(x, y); }, penWidth);
}

}  // namespace platform
