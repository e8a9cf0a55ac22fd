// Stacking beside a keep-above window: a window the program opens later
// (the help window) would open underneath a main window that is kept above
// the others, so it takes the keep-above hint too while one of the
// program's windows has it.
#pragma once

class QWidget;

namespace platform {

// Sets or clears the window system's keep-above hint of a top-level widget,
// keeping its native window where it has one.
void SetKeepAbove(QWidget* top, bool wanted);

// True when a visible top-level window of the program other than `except`
// is kept above the others.
bool AnyWindowKeptAbove(const QWidget* except = nullptr);

// Gives `window` the keep-above hint exactly while another of the
// program's windows has it; call before showing it.
void StackAboveKeptWindows(QWidget* window);

}  // namespace platform
