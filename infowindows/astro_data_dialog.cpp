/*
 * Shows the lines of the moment in a modal dialog and, when the user ends it with Print, draws the
 * same lines on one page. ShowAstroData runs both steps: RunAstroDataDialog registers the template
 * if it is not there yet, loads the statics through a transfer record and returns the id that
 * ended the dialog, and only kAstroPrintButton leads on to a SnapshotPrintout. One array,
 * kCreationOrder, drives both the template and the record, which keeps the slots in step with the
 * statics.
 */
#include "infowindows/astro_data_dialog.h"

#include <array>

#include "infowindows/snapshot_lines.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/styles.h"

namespace infowindows {

namespace {

using K = platform::ControlKind;

// Each line travels in a slot of 81 characters.
constexpr std::size_t kLineSlot = 81;
// The statics in the order the dialog creates them, which is the order of
// its transfer record.
constexpr std::array<int, kAstroLineCount> kCreationOrder = {
    8000, 8001, 8002, 8003, 8007, 8008, 8006, 8004, 8005,
    8010, 8011, 8012, 8013, 8014, 8015, 8016, 8009};

// Layout in dialog units: the three heading lines, then the two groups of
// seven lines 11 units apart, then the buttons.
constexpr int kLineX = 10, kLineWidth = 222, kLineHeight = 8;
constexpr int kHeadingTop = 6, kHeadingStep = 10;
constexpr int kGroupX = 5, kGroupWidth = 232, kGroupHeight = 90;
constexpr int kSunGroupTop = 37, kMoonGroupTop = 131;
constexpr int kFirstLineBelowGroupTop = 13, kLineStep = 11;
constexpr int kGroupLines = 7;
constexpr int kButtonTop = 227, kButtonWidth = 36, kButtonHeight = 24;
constexpr int kFirstButtonX = 20, kButtonStep = 55;

constexpr const char* kHelpFile = "ZX_HELP.HLP";
constexpr const char* kSnapshotTitle = "Astronomical Snapshot";

// Where the static of line `index` (id - 8000) stands.
int LineTop(int index) {
  if (index < kSunRiseSetLine) return kHeadingTop + index * kHeadingStep;
  const bool sun = index < kMoonRiseSetLine;
  const int inGroup = index - (sun ? kSunRiseSetLine : kMoonRiseSetLine);
  return (sun ? kSunGroupTop : kMoonGroupTop) + kFirstLineBelowGroupTop + inGroup * kLineStep;
}

platform::DialogTemplate AstroDataTemplate() {
  platform::DialogTemplate t =
      platform::ModalDialogTemplate(kAstroDataTemplate, "Astronomical Data", 242, 258);
  t.controls.push_back(platform::ControlOf(kAstroSunGroup, K::kButton, "Sun", kGroupX,
                                           kSunGroupTop, kGroupWidth, kGroupHeight,
                                           platform::BS_GROUPBOX));
  t.controls.push_back(platform::ControlOf(kAstroMoonGroup, K::kButton, "Moon", kGroupX,
                                           kMoonGroupTop, kGroupWidth, kGroupHeight,
                                           platform::BS_GROUPBOX));
  for (const int id : kCreationOrder) {
    // The place on the dialog follows from the id, not from the turn in the creation order: 8009
    // is created last but has index 9, and so stands at 50 + 6 * 11 = 116, the last line of the
    // Sun group.
    const int index = id - kAstroFirstId;
    t.controls.push_back(platform::ControlOf(id, K::kStatic, "Text", kLineX, LineTop(index),
                                             kLineWidth, kLineHeight,
                                             platform::SS_CENTER | platform::SS_NOPREFIX));
  }
  struct Button {
    int id;
    const char* text;
    std::uint32_t style;
  };
  constexpr Button kButtons[] = {
      {platform::IDOK, "OK", platform::BS_DEFPUSHBUTTON},
      {kAstroPrintButton, "&Print", platform::BS_PUSHBUTTON},
      {kAstroHelpButton, "Help", platform::BS_PUSHBUTTON},
      {platform::IDCANCEL, "Cancel", platform::BS_PUSHBUTTON},
  };
  int x = kFirstButtonX;
  for (const Button& button : kButtons) {
    t.controls.push_back(platform::ControlOf(button.id, K::kPictureButton, button.text, x,
                                             kButtonTop, kButtonWidth, kButtonHeight,
                                             button.style | platform::WS_TABSTOP));
    // The left edges run 20, 75, 130, 185, so the last button ends at 221, inside the dialog's
    // width of 242.
    x += kButtonStep;
  }
  return t;
}

// The frame height of 90 is made for seven lines, the last of which ends at 13 + 6 * 11 + 8 = 87.
// A line added to one group stops the build here before it can run over the frame.
static_assert(kGroupLines == kMoonRiseSetLine - kSunRiseSetLine);
static_assert(kGroupLines == kAstroLineCount - kMoonRiseSetLine);

// Print ends the dialog with its own id; Help shows the dialog's topic.
class AstroDataDialog final : public platform::Dialog {
 public:
  explicit AstroDataDialog(platform::Window* owner) : Dialog(owner, kAstroDataTemplate) {
    OnChild(kAstroPrintButton, [this](int) { EndDialog(kAstroPrintButton); });
    OnChild(kAstroHelpButton, [this](int) {
      platform::WinHelp(this, kHelpFile, platform::HELP_CONTEXT, kAstroDataHelpTopic);
    });
  }
};

}  // namespace

void RegisterAstroDataTemplate() { platform::RegisterDialogTemplate(AstroDataTemplate()); }

int RunAstroDataDialog(platform::Window* owner, const AstroDataLines& lines) {
  // The dialog names its template, so the template has to be registered before the dialog is run;
  // later calls find it and skip this.
  if (platform::FindDialogTemplate(kAstroDataTemplate) == nullptr) RegisterAstroDataTemplate();
  AstroDataDialog dialog(owner);
  platform::TransferRecord record;
  // The slots follow the order of creation, while each text is picked by its id, so that 8007 in
  // the fifth slot still gets lines[7].
  for (const int id : kCreationOrder)
    record.push_back(platform::TextSlot{id, kLineSlot, lines[static_cast<std::size_t>(id - kAstroFirstId)]});
  // The dialog is handed a pointer to this local record, which therefore has to live until Execute
  // has returned.
  dialog.SetTransferBuffer(&record);
  dialog.CopyLinesOnCtrlC();
  return dialog.Execute();
}

SnapshotPrintout::SnapshotPrintout(const AstroDataLines& lines)
    : Printout(kSnapshotTitle), lines_(lines) {}

bool SnapshotPrintout::GetDialogInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) {
  *minPage = *maxPage = *fromPage = *toPage = 1;
  return true;
}

// Has to run before PrintPage: lineHeight_ starts at 0, and with that value every row would be
// drawn at y = 0. The height comes from the font of the device that is printed on.
void SnapshotPrintout::SetPrintParams(platform::DeviceContext* dc, platform::SIZE) {
  lineHeight_ = platform::PrintLineHeight(dc->GetTextMetrics().tmHeight);
}

void SnapshotPrintout::PrintPage(int page, const platform::RECT&) {
  if (page != 1) return;
  for (const PrintLine& line : SnapshotLines(lines_))
    DC()->TextOut(0, line.Row * lineHeight_, line.Text);
}

void ShowAstroData(platform::Window* owner, platform::Printer& printer,
                   const AstroDataLines& lines) {
  // OK and Cancel are treated alike: nothing was edited, so there is nothing to keep or undo.
  if (RunAstroDataDialog(owner, lines) != kAstroPrintButton) return;
  SnapshotPrintout printout(lines);
  // A cancelled print says nothing; one the printer or the file could not
  // take says so.
  if (!printer.Print(owner, printout) &&
      (!printer.Failure().empty() || printer.InError()))
    platform::MessageBox(owner, kSnapshotNotPrinted, "Zodiax", platform::MB_ICONEXCLAMATION);
}

}  // namespace infowindows
