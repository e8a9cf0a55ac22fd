/*
 * Shows the reports dialog and brings back the user's choices. RunReportsDialog registers the
 * template on first use, fills a transfer record from the texts and choices, runs the dialog on
 * it, and reads the choices back if OK was pressed. The control ids tie the template to the
 * record, and kValueLines drives both the layout of the value lines and their slots, so the two
 * stay in step.
 */
#include "reports/reports_dialog.h"

#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/styles.h"

namespace reports {

namespace {

// The value statics and their slot sizes, top to bottom.
struct ValueLine {
  int id;
  const char* label;
  // One more than the longest text shown: 12 holds the 11 characters of a country name, 14 the 13
  // of "24 hour clock".
  std::size_t slot;
};
// The order is both the order on screen and the order of the `values` array in
// ReportsDialogRecord, which is matched by position.
constexpr ValueLine kValueLines[] = {
    {kYearTextId, "Year:", 31},          {kCityTextId, "City:", 80},
    {kLatitudeTextId, "Latitude:", 31},  {kLongitudeTextId, "Longitude:", 31},
    {kZoneTextId, "Time Zone:", 31},     {kCountryTextId, "Country:", 12},
    {kTimeFormatTextId, "Time Format:", 14}, {kDateFormatTextId, "Date Format:", 15},
};

// Layout in dialog units.
constexpr int kLabelX = 8, kLabelWidth = 50;
// Values end at 60 + 121 = 181, level with the frame's right edge at 8 + 173.
constexpr int kValueX = 60, kValueWidth = 121;
// Eight lines put the last one at 8 + 7 * 10 = 78, ending at 86, just above the check box at 94.
// Another line would run into it.
constexpr int kFirstLineY = 8, kLineStep = 10, kLineHeight = 8;
constexpr int kIndentY = 94;
// The frame spans 108 to 148 and holds the radio buttons at 114 and 130, each 12 high.
constexpr int kFrameY = 108, kFrameHeight = 40, kFrameWidth = 173;
constexpr int kRadioX = 16, kRadioWidth = 150, kRadioHeight = 12;
constexpr int kButtonY = 158, kButtonWidth = 36, kButtonHeight = 24;
constexpr int kCancelX = 46, kOkX = 107;

std::uint16_t CheckOf(bool on) {
  return static_cast<std::uint16_t>(on ? platform::BST_CHECKED : platform::BST_UNCHECKED);
}

// Searches by control id, so the order of the slots does not matter. An id without a check slot
// counts as unchecked, as does a state other than BST_CHECKED.
bool Checked(const platform::TransferRecord& record, int id) {
  for (const platform::TransferSlot& slot : record) {
    if (const auto* check = std::get_if<platform::CheckSlot>(&slot); check && check->id == id) {
      return check->state == platform::BST_CHECKED;
    }
  }
  return false;
}

}  // namespace

void RegisterReportsTemplate() {
  using K = platform::ControlKind;
  platform::DialogTemplate t = platform::ModalDialogTemplate(
      kReportsTemplate, "Zodiax Reports", 189, 191);
  int y = kFirstLineY;
  for (const ValueLine& line : kValueLines) {
    // Labels and the frame share the id -1, since no slot of the transfer record refers to them.
    t.controls.push_back(platform::ControlOf(-1, K::kStatic, line.label, kLabelX, y, kLabelWidth,
                                             kLineHeight, platform::SS_LEFT));
    // Starts empty and gets its text from the transfer record. SS_NOPREFIX keeps an ampersand in a
    // city name visible instead of turning it into an underline.
    t.controls.push_back(platform::ControlOf(line.id, K::kStatic, "", kValueX, y, kValueWidth,
                                             kLineHeight, platform::SS_LEFT | platform::SS_NOPREFIX));
    y += kLineStep;
  }
  t.controls.push_back(platform::ControlOf(-1, K::kStatic, "", kLabelX, kFrameY, kFrameWidth,
                                           kFrameHeight, platform::SS_BLACKFRAME));
  t.controls.push_back(platform::ControlOf(kIndentReportId, K::kButton, "Indent report", kLabelX,
                                           kIndentY, kRadioWidth, kRadioHeight,
                                           platform::BS_AUTOCHECKBOX | platform::WS_TABSTOP));
  // WS_GROUP opens the radio group. The printer button has no such style and so joins it, and the
  // one on Cancel closes it; without these marks the two buttons would not switch each other off
  // correctly.
  t.controls.push_back(platform::ControlOf(
      kToDiskId, K::kButton, "Save reports to disk", kRadioX, kFrameY + 6, kRadioWidth,
      kRadioHeight, platform::BS_AUTORADIOBUTTON | platform::WS_GROUP | platform::WS_TABSTOP));
  t.controls.push_back(platform::ControlOf(kToPrinterId, K::kButton, "Send reports to printer",
                                           kRadioX, kFrameY + 22, kRadioWidth, kRadioHeight,
                                           platform::BS_AUTORADIOBUTTON));
  t.controls.push_back(platform::ControlOf(platform::IDCANCEL, K::kPictureButton, "Cancel",
                                           kCancelX, kButtonY, kButtonWidth, kButtonHeight,
                                           platform::BS_PUSHBUTTON | platform::WS_TABSTOP |
                                               platform::WS_GROUP));
  t.controls.push_back(platform::ControlOf(platform::IDOK, K::kPictureButton, "OK", kOkX,
                                           kButtonY, kButtonWidth, kButtonHeight,
                                           platform::BS_DEFPUSHBUTTON | platform::WS_TABSTOP));
  platform::RegisterDialogTemplate(std::move(t));
}

platform::TransferRecord ReportsDialogRecord(const ReportOptionTexts& texts,
                                             const ReportChoices& choices) {
  // Must list the texts in the order of kValueLines, since the loop below pairs them by index.
  const std::string* values[] = {&texts.Year,     &texts.City,    &texts.Latitude,
                                 &texts.Longitude, &texts.Zone,   &texts.Country,
                                 &texts.TimeFormat, &texts.DateFormat};
  platform::TransferRecord record;
  for (std::size_t i = 0; i < std::size(kValueLines); ++i) {
    const ValueLine& line = kValueLines[i];
    // Cuts the text to one character less than the slot: a city name of 90 characters keeps its
    // first 79.
    record.push_back(platform::TextSlot{line.id, line.slot, values[i]->substr(0, line.slot - 1)});
  }
  record.push_back(platform::CheckSlot{kIndentReportId, CheckOf(choices.Indent)});
  record.push_back(platform::CheckSlot{kToDiskId, CheckOf(choices.ToDisk)});
  // The opposite of the disk button, so exactly one of the two starts out checked.
  record.push_back(platform::CheckSlot{kToPrinterId, CheckOf(!choices.ToDisk)});
  return record;
}

// The printer button is not read, because within the group it is the opposite of the disk button.
ReportChoices ChoicesOfRecord(const platform::TransferRecord& record) {
  return {Checked(record, kIndentReportId), Checked(record, kToDiskId)};
}

// Returns true only for OK. On any other result `choices` keeps what the caller passed in.
bool RunReportsDialog(platform::Window* owner, const ReportOptionTexts& texts,
                      ReportChoices& choices) {
  // Registers the template only if it is not there yet, so opening the dialog again does not add
  // it twice.
  if (platform::FindDialogTemplate(kReportsTemplate) == nullptr) RegisterReportsTemplate();
  platform::Dialog dialog(owner, kReportsTemplate);
  platform::TransferRecord record = ReportsDialogRecord(texts, choices);
  // The dialog gets the record's address, not a copy, so the record has to stay alive until
  // Execute returns; the choices are then read from that same record.
  dialog.SetTransferBuffer(&record);
  if (dialog.Execute() != platform::IDOK) return false;
  choices = ChoicesOfRecord(record);
  return true;
}

}  // namespace reports
