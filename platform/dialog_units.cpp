/*
 * Turns dialog-template coordinates into pixels: a font is measured into base units, and rectangle
 * edges are then scaled by those units with rounding.
 */
#include "dialog_units.h"

#include <QFontMetrics>

namespace platform {
namespace {

constexpr int kUnitsAcross = 4;
constexpr int kUnitsDown = 8;

// a * b / c rounded half away from zero, as MulDiv does.
int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

SIZE DialogBaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Dividing by 26 gives twice the average width of the 52 letters, so adding 1 before halving
  // rounds it: 338 pixels give 13, then 7.
  return SIZE{(letters / 26 + 1) / 2, metrics.height()};
}

RECT DialogUnitsToPixels(int x, int y, int cx, int cy, SIZE baseUnits) {
  return RECT{MulDiv(x, baseUnits.cx, kUnitsAcross), MulDiv(y, baseUnits.cy, kUnitsDown),
              MulDiv(x + cx, baseUnits.cx, kUnitsAcross), MulDiv(y + cy, baseUnits.cy, kUnitsDown)};
}

}  // namespace platform
