/*
 * Copies a record of slots into a dialog's controls or back out of them. TransferData finds the
 * control for each slot by its id, and the slot's type selects the matching Into or From overload,
 * so a new slot type needs both. Text is cut to the slot's size in either direction.
 */
#include "transfer.h"

#include "controls.h"
#include "messages.h"

namespace platform {
namespace {

// The size counts a closing NUL: \"abcdef\" with size 5 gives \"abcd\". Size 0 is handled apart
// because size - 1 would wrap round.
std::string Cut(const std::string& text, std::size_t size) {
  return text.substr(0, size == 0 ? 0 : std::min(text.size(), size - 1));
}

void Into(Window* control, TextSlot& slot) {
  if (auto* edit = dynamic_cast<EditControl*>(control)) {
    edit->SetTextLimit(static_cast<int>(slot.size > 0 ? slot.size - 1 : 0));
  }
  SetWindowText(control, Cut(slot.text, slot.size));
}

void From(Window* control, TextSlot& slot) { slot.text = Cut(GetWindowText(control), slot.size); }

void Into(Window* control, CheckSlot& slot) { SendMessage(control, BM_SETCHECK, slot.state); }

void From(Window* control, CheckSlot& slot) {
  slot.state = static_cast<std::uint16_t>(SendMessage(control, BM_GETCHECK));
}

void Into(Window* control, ComboSlot& slot) {
  SendMessage(control, CB_RESETCONTENT);
  // An index of 0 or more wins over the text; otherwise the first equal string is chosen. With no
  // match -1 is sent, which in CB_SETCURSEL means no selection.
  int chosen = slot.selectedIndex;
  for (std::size_t i = 0; i < slot.strings.size(); ++i) {
    SendMessage(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(slot.strings[i].c_str()));
    if (chosen < 0 && !slot.selection.empty() && slot.strings[i] == slot.selection) {
      chosen = static_cast<int>(i);
    }
  }
  SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(chosen));
}

void From(Window* control, ComboSlot& slot) {
  const LRESULT index = SendMessage(control, CB_GETCURSEL);
  // With -1 stored here, a later Into falls back to finding the text in `selection` among the
  // strings.
  slot.selectedIndex = index == CB_ERR ? -1 : static_cast<int>(index);
  slot.selection = GetWindowText(control);
}

void Into(Window* control, ScrollSlot& slot) {
  if (auto* bar = dynamic_cast<ScrollBarControl*>(control)) {
    bar->SetRange(slot.low, slot.high);
    bar->SetPosition(slot.position);
  }
}

void From(Window* control, ScrollSlot& slot) {
  if (auto* bar = dynamic_cast<ScrollBarControl*>(control)) {
    bar->GetRange(&slot.low, &slot.high);
    slot.position = bar->GetPosition();
  }
}

}  // namespace

void TransferData(Window* dialog, TransferRecord& record, TransferDirection direction) {
  for (TransferSlot& slot : record) {
    std::visit(
        [&](auto& value) {
          Window* control = dialog->ChildWithId(value.id);
          // A slot whose control is missing or not yet created is skipped and keeps its old
          // values.
          if (control == nullptr || !control->IsCreated()) return;
          if (direction == TransferDirection::kIntoControls) {
            Into(control, value);
          } else {
            From(control, value);
          }
        },
        slot);
  }
}

}  // namespace platform
