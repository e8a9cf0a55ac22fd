/*
 * Asks for two dates in a modal box and returns them, or nothing when the box is not ended with
 * OK. One transfer record carries the text both ways: it brings the suggested dates in and the
 * typed ones out. The check on closing and the final reading both use ParseDateEntry with the same
 * day and month order, so they judge a text alike.
 */
#include "mainwindow/days_between_dialog.h"

#include "mainwindow/date_entry.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/message_box.h"
#include "platform/styles.h"

namespace mainwindow {

namespace {

using K = platform::ControlKind;

// Room for a date typed with some spaces to spare.
constexpr std::size_t kDateSlot = 24;

platform::DialogTemplate DaysBetweenTemplate(bool dayMonthOrder) {
  constexpr std::uint32_t kEdit = platform::ES_LEFT | platform::WS_BORDER | platform::WS_TABSTOP;
  platform::DialogTemplate t =
      platform::ModalDialogTemplate(kDaysBetweenTemplate, "Days between dates", 160, 100);
  // The labels have the id -1 because nothing looks them up. The two edit fields need ids of their
  // own: CanClose and the transfer slots find them by id.
  t.controls = {
      platform::ControlOf(-1, K::kStatic,
                          dayMonthOrder ? "Give each date as day, month and year:"
                                        : "Give each date as month, day and year:",
                          8, 8, 144, 8, platform::SS_LEFT),
      platform::ControlOf(-1, K::kStatic, "&From:", 8, 26, 40, 8, platform::SS_LEFT),
      platform::ControlOf(kFirstDateEdit, K::kEdit, "", 52, 24, 80, 12, kEdit),
      platform::ControlOf(-1, K::kStatic, "&To:", 8, 44, 40, 8, platform::SS_LEFT),
      platform::ControlOf(kSecondDateEdit, K::kEdit, "", 52, 42, 80, 12, kEdit),
      platform::ControlOf(platform::IDOK, K::kPictureButton, "OK", 36, 66, 36, 24,
                          platform::BS_DEFPUSHBUTTON | platform::WS_TABSTOP),
      platform::ControlOf(platform::IDCANCEL, K::kPictureButton, "Cancel", 88, 66, 36, 24,
                          platform::BS_PUSHBUTTON | platform::WS_TABSTOP),
  };
  return t;
}

class DaysBetweenDialog final : public platform::Dialog {
 public:
  // One flag goes to both the template and the check, so the order the box asks for is the order
  // it reads.
  DaysBetweenDialog(platform::Window* owner, bool dayMonthOrder)
      : platform::Dialog(owner, DaysBetweenTemplate(dayMonthOrder)),
        dayMonthOrder_(dayMonthOrder) {}

  // Tries the fields from top to bottom and stops at the first it cannot read, so two bad dates
  // bring one message at a time. Returning false refuses the close and leaves the typed text to be
  // corrected.
  bool CanClose() override {
    for (const int id : {kFirstDateEdit, kSecondDateEdit}) {
      const std::string text = platform::GetDlgItemText(this, id);
      if (!ParseDateEntry(text, dayMonthOrder_)) {
        platform::MessageBox(this, DateEntryProblem(text, dayMonthOrder_), "Days between dates",
                             platform::MB_ICONEXCLAMATION);
        // Set after the message box has returned, so the user is back in the field that was named.
        platform::SetFocus(platform::GetDlgItem(this, id));
        return false;
      }
    }
    return platform::Dialog::CanClose();
  }

 private:
  bool dayMonthOrder_;
};

}  // namespace

std::optional<std::pair<calendar::CalendarDate, calendar::CalendarDate>> AskDaysBetweenDates(
    platform::Window* owner, calendar::CalendarDate first, calendar::CalendarDate second,
    bool dayMonthOrder) {
  DaysBetweenDialog dialog(owner, dayMonthOrder);
  // The order of the slots matters: the dates are read back by position, record[0] as the first
  // and record[1] as the second. The longest valid date in the box's own form, such as "31 12
  // 2153", takes 10 of the 24 places.
  platform::TransferRecord record = {
      platform::TextSlot{kFirstDateEdit, kDateSlot, DateEntryText(first, dayMonthOrder)},
      platform::TextSlot{kSecondDateEdit, kDateSlot, DateEntryText(second, dayMonthOrder)}};
  // The dialog is given a pointer, so the record must stay alive until Execute returns.
  dialog.SetTransferBuffer(&record);
  if (dialog.Execute() != platform::IDOK) return std::nullopt;
  const auto from = ParseDateEntry(std::get<platform::TextSlot>(record[0]).text, dayMonthOrder);
  const auto to = ParseDateEntry(std::get<platform::TextSlot>(record[1]).text, dayMonthOrder);
  // The parsed values are optionals and are opened only when both are there.
  if (!from || !to) return std::nullopt;
  // The dates keep the order of the fields and are not sorted, so the first may be the later one.
  return std::pair(*from, *to);
}

}  // namespace mainwindow
