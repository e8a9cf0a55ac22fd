/*
 * Builds a modal box of fixed labels and empty value controls, then fills the values from texts
 * worked out before it opens. ShowSystemInfo gathers the figures, and RunSystemInfoDialog turns
 * them into one transfer slot per value control and runs the box. The control ids join the two
 * halves: an id in the template receives its text through the slot with the same id. The drive
 * labels take another path, since their mount points are written straight into the template.
 */
#include "infowindows/system_info_dialog.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/dialog.h"
#include "platform/print_module.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "platform/styles.h"

namespace infowindows {

namespace {

using K = platform::ControlKind;

// The value slots: 30 characters and the terminating zero, 80 for the
// display and the printer.
constexpr std::size_t kShortSlot = kSystemInfoShortText + 1;
constexpr std::size_t kLongSlot = kProfileTextLength + 1;

constexpr int kLineHeight = 8;
// Without SS_NOPREFIX an ampersand in a device name would be taken as a mnemonic mark and not
// shown; the other style keeps a long value on one line.
constexpr std::uint32_t kValueStyle = platform::SS_LEFTNOWORDWRAP | platform::SS_NOPREFIX;

platform::ControlTemplate Group(const char* title, int x, int y, int cx, int cy) {
  return platform::ControlOf(-1, K::kButton, title, x, y, cx, cy, platform::BS_GROUPBOX);
}
platform::ControlTemplate Label(const std::string& text, int x, int y, int cx) {
  return platform::ControlOf(-1, K::kStatic, text, x, y, cx, kLineHeight, platform::SS_LEFT);
}
// The text is left empty because the transfer record supplies it; `more` adds styles for a single
// control, such as the printer's ellipsis.
platform::ControlTemplate Value(int id, int x, int y, int cx, std::uint32_t more = 0) {
  return platform::ControlOf(id, K::kStatic, "", x, y, cx, kLineHeight, kValueStyle | more);
}

// With SS_ICON the control's text is the name of the icon to show, not words to display.
platform::ControlTemplate Icon(const char* name, int x, int y, int side) {
  return platform::ControlOf(-1, K::kStatic, name, x, y, side, side, platform::SS_ICON);
}

// Icons in dialog units: 32 pixels for the large groups, 16 for the small.
constexpr int kLargeIcon = 22, kSmallIcon = 11;

// One memory group: its title and the Total, Used and Free lines, behind a
// small icon for the first.
void AddMemoryGroup(platform::DialogTemplate& t, const char* title, const char* icon, int x,
                    int width, int total, int used, int free) {
  // The lines stand at y = 153, 164 and 175; the last ends at 183, inside the frame's bottom edge
  // at 186.
  constexpr int kTop = 140, kHeight = 46, kFirstLine = 13, kStep = 11;
  constexpr int kLabelWidth = 20, kMargin = 4;
  t.controls.push_back(Group(title, x, kTop, width, kHeight));
  // The indent moves labels and values alike, so a group with an icon must be 14 units wider to
  // keep the same room for its values.
  const int indent = icon != nullptr ? kSmallIcon + 3 : 0;
  if (icon != nullptr) t.controls.push_back(Icon(icon, x + 3, kTop + kFirstLine, kSmallIcon));
  const char* labels[] = {"Total:", "Used:", "Free:"};
  const int ids[] = {total, used, free};
  for (int i = 0; i < 3; ++i) {
    const int y = kTop + kFirstLine + i * kStep;
    // The value takes what is left up to the right margin: for "Windows RAM" it starts at 5 + 4 +
    // 14 + 20 + 2 = 45 and is 71 wide, for "Physical RAM" it starts at 149 and is 70 wide.
    const int valueX = x + kMargin + indent + kLabelWidth + 2;
    t.controls.push_back(Label(labels[i], x + kMargin + indent, y, kLabelWidth));
    t.controls.push_back(Value(ids[i], valueX, y, x + width - kMargin - valueX));
  }
}

// A drive's label: its mount point in brackets, "[/home]".
std::string DriveLabel(const DriveFigure& drive) { return "[" + drive.MountPoint + "]"; }

platform::DialogTemplate SystemInfoTemplate(const SystemFigures& figures) {
  platform::DialogTemplate t = platform::ModalDialogTemplate(kSystemInfoTemplate, "System Info", 331, 211);
  // Both columns fit under the full-width top group: the left ends at 165, and the right ends at
  // 170 + 156 = 326, as the top group does at 5 + 321.
  constexpr int kLeft = 5, kRight = 170, kLeftWidth = 160, kRightWidth = 156;
  // A mount point takes more room than a drive letter; "N/A" and its
  // twelve blanks or a free space in KB still fit beside it.
  constexpr int kDriveLabelWidth = 62, kDriveValueX = 100, kDriveValueWidth = 62;
  // This assignment replaces the whole list, so the memory groups and the button have to be
  // appended after it.
  t.controls = {
      Group("Hardware Configuration", kLeft, 3, 321, 36), Icon("icon_4", 10, 13, kLargeIcon),
      Label("Central Processor:", 36, 16, 68), Value(kProcessorText, 106, 16, 214),
      Label("Math Co-processor:", 36, 27, 68), Value(kCoprocessorText, 106, 27, 214),

      Group("Operating Systems", kLeft, 42, kLeftWidth, 46), Icon("icon_6", 10, 56, kLargeIcon),
      Label("Kernel:", 36, 55, 64), Value(kDosVersionText, 102, 55, 58),
      Label("Distribution:", 36, 66, 64), Value(kWindowsVersionText, 102, 66, 58),

      Group("Windows Operation", kRight, 42, kRightWidth, 46), Icon("icon_8", 175, 56, kLargeIcon),
      Label("Windows Mode:", 200, 55, 70), Value(kWindowsModeText, 271, 55, 53),
      Label("File Handles Free:", 200, 66, 70), Value(kGdiResourcesText, 271, 66, 53),
      Label("Windows Usage:", 200, 77, 70), Value(kWindowsUsageText, 271, 77, 53),

      Group("Hard Drive Space", kLeft, 91, kLeftWidth, 46), Icon("icon_5", 10, 105, kLargeIcon),
      Label(DriveLabel(figures.DriveC), 36, 104, kDriveLabelWidth),
      Value(kDriveCText, kDriveValueX, 104, kDriveValueWidth),
      Label(DriveLabel(figures.DriveD), 36, 115, kDriveLabelWidth),
      Value(kDriveDText, kDriveValueX, 115, kDriveValueWidth),
      Label(DriveLabel(figures.DriveE), 36, 126, kDriveLabelWidth),
      Value(kDriveEText, kDriveValueX, 126, kDriveValueWidth),

      Group("Video Card", kRight, 91, kRightWidth, 23), Icon("icon_10", 174, 102, kSmallIcon),
      Value(kVideoCardText, 188, 104, 135),
      Group("Printer", kRight, 115, kRightWidth, 22), Icon("icon_9", 174, 125, kSmallIcon),
      Value(kPrinterText, 188, 127, 135, platform::SS_ENDELLIPSIS),
  };
  // The first memory group is wider by its icon.
  AddMemoryGroup(t, "Windows RAM", "icon_7", kLeft, 115, kWindowsTotalText, kWindowsUsedText,
                 kWindowsFreeText);
  // The three memory groups run from 5 to 120, 123 to 223 and 226 to 326, with gaps of 3 units and
  // the same outer edges as the groups above.
  AddMemoryGroup(t, "Physical RAM", nullptr, 123, 100, kPhysicalTotalText, kPhysicalUsedText,
                 kPhysicalFreeText);
  AddMemoryGroup(t, "Virtual RAM", nullptr, 226, 100, kVirtualTotalText, kVirtualUsedText,
                 kVirtualFreeText);
  // The button is centred, 147 + 36 / 2 = 165 in a width of 331, and its lower edge at 187 + 24 =
  // 211 meets the template's full height.
  t.controls.push_back(platform::ControlOf(platform::IDOK, K::kPictureButton, "OK", 147, 187, 36,
                                           24, platform::BS_DEFPUSHBUTTON | platform::WS_TABSTOP));
  return t;
}

}  // namespace

// Needs a running QGuiApplication. The name falls back in steps from manufacturer and model to the
// screen's own name, then to the name of the Qt platform plugin.
std::string DisplayText() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return "N/A";
  // Trimming removes the joining blank when one part is missing, and leaves an empty string when
  // both are, which the next test relies on.
  QString name = (screen->manufacturer() + " " + screen->model()).trimmed();
  if (name.isEmpty()) name = screen->name();
  if (name.isEmpty()) name = QGuiApplication::platformName();
  const QSize size = screen->size();
  return platform::ToAnsi(QString("%1 (%2x%3, %4-bit colour)")
                              .arg(name)
                              .arg(size.width())
                              .arg(size.height())
                              .arg(screen->depth()));
}

std::string DefaultPrinterText() {
  platform::PrinterDescription printer;
  if (!platform::DefaultPrinter(&printer)) return "N/A";
  // The commas stay when a part is empty: a printer with only a name reads "name,,".
  return platform::ToAnsi(printer.name + "," + printer.model + "," + printer.location);
}

int RunSystemInfoDialog(platform::Window* owner, const SystemFigures& figures) {
  const std::map<int, std::string> texts = SystemInfoTexts(figures);
  platform::TransferRecord record;
  for (const int id : kSystemInfoTransferOrder) {
    // Slot sizes count the terminating zero: 81 for the display and printer texts, 31 for all
    // others.
    const std::size_t slot = id == kVideoCardText || id == kPrinterText ? kLongSlot : kShortSlot;
    // SystemInfoTexts sets every id in the transfer order, in and out of enhanced mode; an id
    // added to the order alone would show an empty value.
    const auto text = texts.find(id);
    record.push_back(platform::TextSlot{id, slot, text != texts.end() ? text->second : ""});
  }
  platform::Dialog dialog(owner, SystemInfoTemplate(figures));
  // The dialog is given the record's address, so the record is declared before the dialog and
  // outlives it, and the buffer is set before Execute runs the box.
  dialog.SetTransferBuffer(&record);
  return dialog.Execute();
}

void ShowSystemInfo(platform::Window* owner, const SystemSources& sources) {
  RunSystemInfoDialog(owner, LinuxSystemFigures(sources, DisplayText(), DefaultPrinterText()));
}

}  // namespace infowindows
