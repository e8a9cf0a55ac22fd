/*
 * Lays out and shows twelve centred lines of text with an OK button. The template and the transfer
 * record are both built by walking kCreationOrder, so controls and slots come in the same
 * sequence, while the line number itself selects the id, the height and the text. Nothing is read
 * back after the dialog closes.
 */
#include "calendar/statistics_dialog.h"

#include "platform/dialog_template.h"
#include "platform/dialog.h"
#include "platform/styles.h"

namespace calendar {

namespace {

using K = platform::ControlKind;

// Each line's slot, the terminating zero of the old buffer counted.
constexpr std::size_t kLineSlot = 81;

// The lines, centred across the dialog, by control id; their creation
// order puts "Working Days" (15004) before "Weekends" (15003).
constexpr int kLineX = 5, kLineWidth = 155, kLineHeight = 8;
// Indexed by line number, not by creation order. The last line ends at 147 + 8 = 155, above the OK
// button at 163.
constexpr int kLineY[kStatisticsLineCount] = {9, 21, 33, 45, 57, 70, 83, 96, 109, 122, 135, 147};
// Must name each line exactly once: a line left out would get neither a control nor a slot, and a
// repeated one would get two controls with the same id.
constexpr int kCreationOrder[kStatisticsLineCount] = {0, 1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11};

platform::DialogTemplate StatisticsTemplate() {
  platform::DialogTemplate t =
      platform::ModalDialogTemplate(kStatisticsTemplate, "Calendar Statistics", 165, 193);
  for (const int line : kCreationOrder) {
    t.controls.push_back(platform::ControlOf(kStatisticsFirstId + line, K::kStatic, "", kLineX,
                                             kLineY[line], kLineWidth, kLineHeight,
                                             platform::SS_CENTER | platform::SS_NOPREFIX));
  }
  t.controls.push_back(platform::ControlOf(platform::IDOK, K::kPictureButton, "OK", 64, 163, 36,
                                           24, platform::BS_DEFPUSHBUTTON | platform::WS_TABSTOP));
  return t;
}

}  // namespace

void RegisterStatisticsTemplate() { platform::RegisterDialogTemplate(StatisticsTemplate()); }

void RunStatisticsDialog(platform::Window* owner, const StatisticsLines& lines) {
  // The template is registered on first use, so callers need not do it beforehand.
  if (platform::FindDialogTemplate(kStatisticsTemplate) == nullptr) RegisterStatisticsTemplate();
  platform::TransferRecord record;
  record.reserve(kStatisticsLineCount);
  for (const int line : kCreationOrder) {
    platform::TextSlot slot{kStatisticsFirstId + line, kLineSlot,
                            lines[static_cast<std::size_t>(line)]};
    record.emplace_back(std::move(slot));
  }
  // The dialog gets only a pointer to the record, which therefore has to live until Execute
  // returns.
  platform::Dialog dialog(owner, kStatisticsTemplate);
  dialog.SetTransferBuffer(&record);
  dialog.CopyLinesOnCtrlC();
  dialog.Execute();
}

}  // namespace calendar
