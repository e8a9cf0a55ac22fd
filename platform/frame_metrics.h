// The fixed measures of window frames and standard controls, as the
// program's window sizes count them. A window's rectangle is its client
// area plus these nominal frames, whatever the window manager draws.
#pragma once

namespace platform {

inline constexpr int kBorderWidth = 1;         // a thin border line
inline constexpr int kCaptionHeight = 19;      // the caption bar below the top border
inline constexpr int kDialogFrameWidth = 4;    // the frame of a modal dialog
inline constexpr int kScrollBarThickness = 17; // a horizontal bar's height, a vertical one's width
inline constexpr int kIconSize = 36;           // the square a minimized window paints its icon in

}  // namespace platform
