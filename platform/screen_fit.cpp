#include "screen_fit.h"

#include <algorithm>

namespace platform {

namespace {

// The start of a span of `length` at `wanted`, moved to lie in [low, high).
int Clamped(int wanted, int length, int low, int high) {
  return std::max(low, std::min(wanted, high - length));
}

}  // namespace

RECT PlaceBeside(const RECT& owner, SIZE size, const RECT& workArea) {
  const int width = std::min(size.cx, workArea.Width());
  const int height = std::min(size.cy, workArea.Height());
  int left = owner.right;
  if (left + width > workArea.right && owner.left - width >= workArea.left) {
    left = owner.left - width;
  }
  left = Clamped(left, width, workArea.left, workArea.right);
  const int top = Clamped(owner.top, height, workArea.top, workArea.bottom);
  return RECT{left, top, left + width, top + height};
}

}  // namespace platform
