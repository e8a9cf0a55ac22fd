// Dialog units: a quarter of the dialog font's average character width
// across, an eighth of its character height down.
#pragma once

#include <QFont>

#include "types.h"

namespace platform {

// The font's base units: the average width of the 52 letters, rounded,
// and the cell height.
SIZE DialogBaseUnits(const QFont& font);

// A rectangle in dialog units (x, y, cx, cy) in pixels; each edge is
// converted on its own, so neighbouring controls keep sharing edges.
RECT DialogUnitsToPixels(int x, int y, int cx, int cy, SIZE baseUnits);

}  // namespace platform
