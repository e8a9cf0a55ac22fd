// Where a new window opens beside the window it belongs to: to its right,
// or to its left when the right has no room, and always wholly on the
// screen's work area (the screen without its panels).
#pragma once

#include "types.h"

namespace platform {

// The rectangle, frame included, of a window of `size` opened beside
// `owner` (frame included) inside `workArea`. A window larger than the
// work area is made as large as the work area.
RECT PlaceBeside(const RECT& owner, SIZE size, const RECT& workArea);

}  // namespace platform
