/*
 * Converts between a bit set and the check marks of a run of buttons, one dialog call per button.
 */
#include "button_groups.h"

#include "dialog.h"
#include "messages.h"

namespace platform {

namespace {
constexpr int kMostButtons = 16;
}

void SetGroup(Window* dialog, int first, int last, std::uint16_t bits) {
  // Ends at bit 15 or at `last`, whichever comes first: ids 100 to 102 use bits 0 to 2.
  for (int i = 0; i < kMostButtons && first + i <= last; ++i) {
    if ((bits >> i) & 1u) CheckDlgButton(dialog, first + i, BST_CHECKED);
  }
}

std::uint16_t ReadGroup(Window* dialog, int first, int last) {
  unsigned bits = 0;
  for (int i = 0; i < kMostButtons && first + i <= last; ++i) {
    if (IsDlgButtonChecked(dialog, first + i) != 0) bits |= 1u << i;
  }
  return static_cast<std::uint16_t>(bits);
}

}  // namespace platform
