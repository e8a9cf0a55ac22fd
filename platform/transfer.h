// Transfer records: the values a dialog's controls show, one slot per
// control in the order the dialog declares them (which need not be the
// order of the ids). They are copied into the controls when the dialog
// opens and back only when it ends with OK.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class Window;

// An edit's or a static's text; `size` counts the terminating zero of the
// old fixed-size slot, so at most size - 1 characters travel. An edit is
// limited to that many characters.
struct TextSlot {
  int id = 0;
  std::size_t size = 0;
  std::string text;
};

// A check box's or radio button's state: BST_UNCHECKED or BST_CHECKED.
struct CheckSlot {
  int id = 0;
  std::uint16_t state = 0;
};

// A combo box's list and choice: the index chosen (-1 for none) and its text.
struct ComboSlot {
  int id = 0;
  std::vector<std::string> strings;
  int selectedIndex = -1;
  std::string selection;
};

// A scroll bar's range and position.
struct ScrollSlot {
  int id = 0;
  int low = 0;
  int high = 0;
  int position = 0;
};

using TransferSlot = std::variant<TextSlot, CheckSlot, ComboSlot, ScrollSlot>;
using TransferRecord = std::vector<TransferSlot>;

enum class TransferDirection { kIntoControls, kFromControls };

// Copies between the record and the controls of `dialog` (found by id;
// slots without a control are skipped).
void TransferData(Window* dialog, TransferRecord& record, TransferDirection direction);

}  // namespace platform
