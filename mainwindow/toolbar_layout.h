// Where a toolbar stands along an edge of its parent's free client
// rectangle, and how much of that rectangle it leaves (plain C++).
//
// All rectangles are in the parent's client coordinates: the toolbar's
// window rectangle (border included) and the free rectangle.
#pragma once

#include "platform/types.h"

namespace mainwindow {

// Toolbar orientations: the edge of the parent it runs along.
inline constexpr int kAlongTop = 1;
inline constexpr int kAlongLeft = 2;
inline constexpr int kAlongRight = 4;

struct ToolbarPlacement {
  bool reposition = false;       // move and resize the toolbar to `window`
  platform::RECT window{};       // where the toolbar stands afterwards
  bool invalidateAll = false;    // it moved: repaint the whole toolbar
  platform::RECT exposed{};      // else the strip it grew by, in its window coordinates
                                 // (from its top-left corner); empty when it did not grow
  platform::RECT free{};         // the free rectangle less the toolbar's part
};

// The toolbar stretches along its edge with its border lines just outside
// the free rectangle. It is moved only when `apply` is set and its far end
// is not where the free rectangle's ends; the free rectangle shrinks by
// the toolbar either way.
ToolbarPlacement PlaceToolbar(int orientation, bool apply, const platform::RECT& window,
                              const platform::RECT& free);

}  // namespace mainwindow
