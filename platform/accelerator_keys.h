// The program's accelerator table at work: a key press that matches an
// entry (with exactly its Shift, Ctrl and Alt) becomes the entry's command
// for the target window — WM_SYSCOMMAND when the window's system menu has
// an item of that id, else WM_COMMAND with code 1 — and is not delivered
// as a key. Keys are not translated while a modal dialog or a menu is open.
#pragma once

#include "accelerator_table.h"

namespace platform {

class Window;

// Installs `table` (copied) for `target`; nullptr removes it.
void InstallAccelerators(const AcceleratorTable* table, Window* target);

// The window the installed table is for, or nullptr.
Window* AcceleratorTarget();

// Sends the command of the entry matching the key, if any; true then.
bool TranslateAccelerator(Window* target, const AcceleratorTable& table, int virtualKey,
                          bool shift, bool control, bool alt);

}  // namespace platform
