/*
 * Computes a toolbar's new rectangle and what remains of the free area by arithmetic alone,
 * touching no window. PlaceToolbar picks the top or the side version; both start from the present
 * rectangle, so without a move the free area still shrinks by where the toolbar stands now.
 */
#include "mainwindow/toolbar_layout.h"

#include <algorithm>

namespace mainwindow {
namespace {

using platform::RECT;

// The toolbar's border line that lies outside the free rectangle on each
// side but the inner one.
constexpr int kOutsideLine = 1;
// How far the repainted strip reaches back into the old part, so that the
// old far-end border line and its shadow are drawn again.
constexpr int kExposedOverlap = 2;

ToolbarPlacement AlongTop(bool apply, const RECT& window, const RECT& free) {
  ToolbarPlacement placement{.window = window, .free = free};
  if (apply && window.right != free.right) {
    // With window.left at -1 and free.right at 400 the width is 402, so the toolbar runs from -1
    // to 401 and both end lines fall outside.
    const int width = free.right - window.left + kOutsideLine;
    const int height = window.Height();
    placement.reposition = true;
    placement.window = RECT{-kOutsideLine, -kOutsideLine, width - kOutsideLine, height - kOutsideLine};
    if (window.right < free.right) {
      placement.exposed = RECT{window.Width() - kExposedOverlap, -kOutsideLine,
                               width + kOutsideLine, height + kOutsideLine};
    }
  }
  // The maximum keeps a toolbar that ends above the free area from enlarging it.
  placement.free.top = std::max(free.top, placement.window.bottom);
  return placement;
}

ToolbarPlacement AlongSide(int orientation, bool apply, const RECT& window, const RECT& free) {
  ToolbarPlacement placement{.window = window, .free = free};
  if (apply && window.bottom != free.bottom) {
    const int width = window.Width();
    // A free area from 29 to 300 gives a height of 273, from 28 to 301; a toolbar 30 wide at a
    // right edge of 400 starts at 371.
    const int height = free.bottom - free.top + 2 * kOutsideLine;
    const int left = orientation == kAlongLeft ? free.left - kOutsideLine
                                               : free.right - width + kOutsideLine;
    const int top = free.top - kOutsideLine;
    placement.reposition = true;
    placement.window = RECT{left, top, left + width, top + height};
    if (left != window.left || top != window.top) {
      placement.invalidateAll = true;
    } else if (window.bottom < placement.window.bottom) {
      placement.exposed = RECT{-kOutsideLine, window.Height() - kExposedOverlap,
                               width + kOutsideLine, height + kOutsideLine};
    }
  }
  if (orientation == kAlongLeft) {
    placement.free.left = std::max(free.left, placement.window.right);
  } else {
    placement.free.right = std::min(free.right, placement.window.left);
  }
  return placement;
}

}  // namespace

// An orientation other than top or left is laid out as right.
ToolbarPlacement PlaceToolbar(int orientation, bool apply, const RECT& window, const RECT& free) {
  return orientation == kAlongTop ? AlongTop(apply, window, free)
                                  : AlongSide(orientation, apply, window, free);
}

}  // namespace mainwindow
