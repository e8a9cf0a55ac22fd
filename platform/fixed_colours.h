// The program's windows keep the colours they are drawn with, whatever the
// desktop's theme: the back buffers paint fixed GDI colours (light-gray
// dialogs, white windows), so the Qt widgets on them (labels, buttons,
// edits, lists, menus, the help text) take the same fixed scheme, text
// included. A dark theme's near-white text on the light-gray dialog face
// would be unreadable.
#pragma once

class QPalette;
class QWidget;

namespace platform {

// Black text on the light-gray face and on white fields, navy selection
// with white text, disabled text in the old mid gray.
QPalette FixedPalette();

// Gives a top-level widget (and so everything inside it) the fixed
// palette. Qt passes a palette to children but not to other windows, so
// each top-level window, dialog, menu and box the program makes takes it.
void KeepFixedColours(QWidget* topLevel);

}  // namespace platform
