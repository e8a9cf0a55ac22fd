// What a drawn window shows, told to assistive technology (screen readers
// over AT-SPI) and to the pointer's tooltips. A window that draws its own
// contents has nothing a screen reader can read; it describes them here as
// parts, each with a role, a name and its rectangle: the bands of a
// calendar as texts, its days as the cells of a table, the pictures of a
// toolbar as buttons, the lines of a list as its items.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "types.h"

namespace platform {

class Window;

enum class PartRole {
  kClient,    // the window's drawn area as a whole
  kText,      // a line of text
  kTable,     // a table of cells (its parts), by their row and column
  kCell,      // a cell of a table
  kToolBar,   // a row of buttons
  kButton,    // a button that can be pressed
  kList,      // a list of items (its parts)
  kListItem,  // an item of a list
};

struct AccessiblePart {
  PartRole role = PartRole::kText;
  std::string name;         // Windows ANSI
  std::string description;  // shown as the tooltip too (Windows ANSI)
  RECT rect{};              // client coordinates
  int row = 0, column = 0;  // a cell's place in its table, from 0
  bool enabled = true;
  bool selected = false;
  std::function<void()> press;  // what pressing a button does
  std::vector<AccessiblePart> parts;
};

// The window itself: its role and name, and its parts in reading order.
struct AccessibleView {
  PartRole role = PartRole::kClient;
  std::string name;
  std::vector<AccessiblePart> parts;
};

// Describes the created window `window`'s drawn area: `describe` is asked
// whenever assistive technology or a tooltip wants to know. The window's
// controls and child windows stay readable as they are, before the parts.
void SetAccessibleView(Window* window, std::function<AccessibleView()> describe);

// Tells assistive technology that the part at `index` of the window's
// parts changed its name, and, with `focus`, that it (or its part
// `child`, when not -1) is now where the user is.
void NotifyAccessiblePart(Window* window, int index, int child = -1, bool focus = false);

}  // namespace platform
