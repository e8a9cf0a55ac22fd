/*
 * Shows a modal box with a date and reports whether OK closed it. The template is registered at
 * the first showing and found again later; the date reaches its control through a transfer record.
 */
#include "mainwindow/two_date_dialog.h"

#include "platform/dialog_template.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/styles.h"

namespace mainwindow {

namespace {

// The date text travels in a slot of 51 characters.
constexpr std::size_t kDateTextSlot = 51;

}  // namespace

void RegisterTwoDateTemplate() {
  using K = platform::ControlKind;
  platform::DialogTemplate t =
      platform::ModalDialogTemplate(kTwoDateTemplate, "Two Date Selection", 160, 100);
  // Only the date line has an id of its own, which the transfer record names; the other texts
  // share -1. The buttons sit evenly across the box: 36 + 36 + 16 + 36 + 36 = 160.
  t.controls = {
      platform::ControlOf(-1, K::kStatic, "Starting date selected!", 5, 8, 150, 8, platform::SS_CENTER),
      platform::ControlOf(kTwoDateTextId, K::kStatic, "Sunday, 23 September 1995", 5, 22, 150, 8,
                platform::SS_CENTER),
      platform::ControlOf(-1, K::kStatic, "Select the end date with the mouse", 5, 38, 150, 8,
                platform::SS_CENTER),
      platform::ControlOf(-1, K::kStatic, "whilst holding down the ALT key.", 5, 48, 150, 8,
                platform::SS_CENTER),
      platform::ControlOf(platform::IDOK, K::kPictureButton, "OK", 36, 66, 36, 24,
                platform::BS_DEFPUSHBUTTON | platform::WS_TABSTOP),
      platform::ControlOf(platform::IDCANCEL, K::kPictureButton, "Cancel", 88, 66, 36, 24,
                platform::BS_PUSHBUTTON | platform::WS_TABSTOP),
  };
  platform::RegisterDialogTemplate(std::move(t));
}

bool ShowTwoDateDialog(platform::Window* owner, const std::string& dateText) {
  if (platform::FindDialogTemplate(kTwoDateTemplate) == nullptr) RegisterTwoDateTemplate();
  platform::Dialog dialog(owner, kTwoDateTemplate);
  // At most 50 characters go into the slot of 51, so a text of 60 is cut. The record is handed
  // over by address and must stay alive through Execute.
  platform::TransferRecord record = {
      platform::TextSlot{kTwoDateTextId, kDateTextSlot, dateText.substr(0, kDateTextSlot - 1)}};
  dialog.SetTransferBuffer(&record);
  // Any result but IDOK counts as a refusal.
  return dialog.Execute() == platform::IDOK;
}

}  // namespace mainwindow
