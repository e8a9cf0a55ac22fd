// The month grid's fixed geometry in client pixels, shared by the drawing,
// the hit test and the phase marks.
#pragma once

namespace mainwindow {

inline constexpr int kCellWidth = 32;   // pixels per grid column
inline constexpr int kCellHeight = 16;  // pixels per grid row
inline constexpr int kGridRows = 6;
inline constexpr int kGridColumns = 7;
inline constexpr int kGridTextX = 25;   // where column 0's day numbers are drawn
inline constexpr int kGridTextY = 87;   // where row 0's day numbers are drawn

}  // namespace mainwindow
