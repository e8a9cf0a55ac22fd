// The widget style the program runs with: the desktop's own, except for
// the arrow of a tool bar's or menu bar's extension button. Every menu bar
// makes that button, and the style would read its arrow from a PNG file
// through an image reader that first asks each installed image plugin
// (GIF, ICO, JPEG, SVG and the libraries behind them) whether it reads
// PNG, loading them all while the window is being made. The arrow is the
// style's own picture instead, drawn without any plugin.
#pragma once

class QStyle;

namespace platform {

// Makes the program's style the application's style; call once the
// application object exists.
void UseProgramStyle();

// The program's style over `base` (the desktop's style when nullptr),
// owned by the caller.
QStyle* MakeProgramStyle(QStyle* base = nullptr);

}  // namespace platform
