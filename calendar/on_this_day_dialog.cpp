/*
 * Builds the dialog layout in code and runs it modally around one transfer record.
 * RunOnThisDayDialog registers the template if it cannot be found, reads the eight entries for the
 * date, and fills the record with the heading, the entries and the check box state. The dialog
 * works on that record through a pointer, and after it closes the check box state is read back
 * from the record's last slot. The control ids tie the slots to the template, so the two must be
 * changed together.
 */
#include "calendar/on_this_day_dialog.h"

#include "calendar/daily_entries.h"
#include "platform/dialog_template.h"
#include "platform/dialog.h"
#include "platform/styles.h"
#include "resources/string_table.h"

namespace calendar {

namespace {

using K = platform::ControlKind;

// Transfer slots, the terminating zero of the old buffers counted.
constexpr std::size_t kHeadingSlot = 20;
constexpr std::size_t kEntrySlot = 111;

// The entries' lines: left column, width, first line of each group, step.
constexpr int kEntryX = 8, kEntryWidth = 313, kEntryStep = 8;
// Each group has four lines of height 8: the events end at 52 + 4 * 8 = 84, inside their box,
// which ends at 32 + 55 = 87; the births end at 146, inside theirs, which ends at 149.
constexpr int kEventsTop = 52, kBirthsTop = 114;

platform::DialogTemplate OnThisDayTemplate() {
  platform::DialogTemplate t =
      platform::ModalDialogTemplate(kOnThisDayTemplate, "On This Day", 329, 174);
  t.controls = {
      platform::ControlOf(-1, K::kStatic, "", 126, 11, 77, 14, platform::SS_BLACKFRAME),
      platform::ControlOf(kOnThisDayHeadingId, K::kStatic, "", 130, 14, 69, 8,
                          platform::SS_CENTER),
      platform::ControlOf(platform::IDOK, K::kPictureButton, "OK", 287, 5, 36, 24,
                          platform::BS_DEFPUSHBUTTON | platform::WS_TABSTOP),
      platform::ControlOf(-1, K::kButton, "On this day:", 5, 32, 319, 55, platform::BS_GROUPBOX),
  };
  // SS_NOPREFIX makes an ampersand in an entry show as itself instead of underlining the next
  // character.
  for (int i = 0; i < 4; ++i) {
    t.controls.push_back(platform::ControlOf(kOnThisDayFirstEntryId + i, K::kStatic, "", kEntryX,
                                             kEventsTop + kEntryStep * i, kEntryWidth, 8,
                                             platform::SS_LEFT | platform::SS_NOPREFIX));
  }
  t.controls.push_back(
      platform::ControlOf(-1, K::kButton, "Born this day:", 5, 92, 319, 57, platform::BS_GROUPBOX));
  // The index runs on from 4 so that the ids continue, while the row starts again at 0: i = 5
  // gives id 806 at height 114 + 8 = 122.
  for (int i = 4; i < 8; ++i) {
    t.controls.push_back(platform::ControlOf(kOnThisDayFirstEntryId + i, K::kStatic, "", kEntryX,
                                             kBirthsTop + kEntryStep * (i - 4), kEntryWidth, 8,
                                             platform::SS_LEFT | platform::SS_NOPREFIX));
  }
  t.controls.push_back(platform::ControlOf(kOnThisDayAtStartupId, K::kButton,
                                           "Display On This Day at Startup", 5, 155, 111, 12,
                                           platform::BS_AUTOCHECKBOX | platform::WS_TABSTOP));
  t.controls.push_back(platform::ControlOf(811, K::kStatic, "", 298, 158, 26, 8, platform::SS_RIGHT));
  return t;
}

}  // namespace

void RegisterOnThisDayTemplate() { platform::RegisterDialogTemplate(OnThisDayTemplate()); }

bool RunOnThisDayDialog(platform::Window* owner, const platform::StringTable& table,
                        const CalendarDate& date, bool& showAtStartup) {
  if (platform::FindDialogTemplate(kOnThisDayTemplate) == nullptr) RegisterOnThisDayTemplate();
  const OnThisDayEntries entries = ReadOnThisDayEntries(table, date.Day, date.Month, date.Year);
  // One index picks both the control and the text, so the entries must hold the four events first
  // and then the births: entry(4) is the first birth, for id 805.
  const auto entry = [&entries](int i) {
    return platform::TextSlot{kOnThisDayFirstEntryId + i, kEntrySlot,
                              entries[static_cast<std::size_t>(i)]};
  };
  // The check slot has to stay last, because the result is read from record.back(); std::get
  // throws if another kind of slot is there.
  platform::TransferRecord record = {
      platform::TextSlot{kOnThisDayHeadingId, kHeadingSlot,
                         OnThisDayHeading(date.Day, date.Month)},
      entry(0), entry(1), entry(2), entry(3), entry(4), entry(5), entry(6), entry(7),
      platform::CheckSlot{kOnThisDayAtStartupId, static_cast<std::uint16_t>(showAtStartup ? 1 : 0)}};
  // The record is declared before the dialog and so outlives it, as the pointer handed over below
  // requires.
  platform::Dialog dialog(owner, kOnThisDayTemplate);
  dialog.SetTransferBuffer(&record);
  dialog.CopyLinesOnCtrlC();
  dialog.Execute();
  // What Execute returns is not looked at. If the check slot still has the state it was filled
  // with, chosen equals showAtStartup and the result is false.
  const bool chosen = std::get<platform::CheckSlot>(record.back()).state == 1;
  const bool changed = chosen != showAtStartup;
  showAtStartup = chosen;
  return changed;
}

}  // namespace calendar
