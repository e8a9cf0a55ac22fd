#include "infowindows/system_info_dialog.h"

#include <QGuiApplication>
#include <QPrinterInfo>
#include <QScreen>

#include "platform/dialog.h"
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
constexpr std::uint32_t kValueStyle = platform::SS_LEFTNOWORDWRAP | platform::SS_NOPREFIX;

platform::ControlTemplate Group(const char* title, int x, int y, int cx, int cy) {
  return platform::ControlOf(-1, K::kButton, title, x, y, cx, cy, platform::BS_GROUPBOX);
}
platform::ControlTemplate Label(const char* text, int x, int y, int cx) {
  return platform::ControlOf(-1, K::kStatic, text, x, y, cx, kLineHeight, platform::SS_LEFT);
}
platform::ControlTemplate Value(int id, int x, int y, int cx) {
  return platform::ControlOf(id, K::kStatic, "", x, y, cx, kLineHeight, kValueStyle);
}

// One memory group: its title and the Total, Used and Free lines.
void AddMemoryGroup(platform::DialogTemplate& t, const char* title, int x, int total, int used,
                    int free) {
  constexpr int kTop = 140, kWidth = 105, kHeight = 46, kFirstLine = 13, kStep = 11;
  constexpr int kLabelWidth = 20, kValueWidth = 76;
  t.controls.push_back(Group(title, x, kTop, kWidth, kHeight));
  const char* labels[] = {"Total:", "Used:", "Free:"};
  const int ids[] = {total, used, free};
  for (int i = 0; i < 3; ++i) {
    const int y = kTop + kFirstLine + i * kStep;
    t.controls.push_back(Label(labels[i], x + 5, y, kLabelWidth));
    t.controls.push_back(Value(ids[i], x + 5 + kLabelWidth + 2, y, kValueWidth));
  }
}

platform::DialogTemplate SystemInfoTemplate() {
  platform::DialogTemplate t = platform::ModalBoxTemplate(kSystemInfoTemplate, "System Info", 331, 211);
  constexpr int kLeft = 5, kRight = 170, kLeftWidth = 160, kRightWidth = 156;
  t.controls = {
      Group("Hardware Configuration", kLeft, 3, 321, 36),
      Label("Central Processor:", 12, 16, 68), Value(kProcessorText, 84, 16, 236),
      Label("Math Co-processor:", 12, 27, 68), Value(kCoprocessorText, 84, 27, 236),

      Group("Operating Systems", kLeft, 42, kLeftWidth, 46),
      Label("DOS Version:", 12, 55, 64), Value(kDosVersionText, 80, 55, 80),
      Label("Windows Version:", 12, 66, 64), Value(kWindowsVersionText, 80, 66, 80),

      Group("Windows Operation", kRight, 42, kRightWidth, 46),
      Label("Windows Mode:", 177, 55, 72), Value(kWindowsModeText, 251, 55, 72),
      Label("GDI Resources Free:", 177, 66, 72), Value(kGdiResourcesText, 251, 66, 72),
      Label("Windows Usage:", 177, 77, 72), Value(kWindowsUsageText, 251, 77, 72),

      Group("Hard Drive Space", kLeft, 91, kLeftWidth, 46),
      Label("Drive [C:]", 12, 104, 40), Value(kDriveCText, 56, 104, 104),
      Label("Drive [D:]", 12, 115, 40), Value(kDriveDText, 56, 115, 104),
      Label("Drive [E:]", 12, 126, 40), Value(kDriveEText, 56, 126, 104),

      Group("Video Card", kRight, 91, kRightWidth, 23), Value(kVideoCardText, 177, 104, 146),
      Group("Printer", kRight, 115, kRightWidth, 22), Value(kPrinterText, 177, 127, 146),
  };
  AddMemoryGroup(t, "Windows RAM", kLeft, kWindowsTotalText, kWindowsUsedText, kWindowsFreeText);
  AddMemoryGroup(t, "Physical RAM", 113, kPhysicalTotalText, kPhysicalUsedText, kPhysicalFreeText);
  AddMemoryGroup(t, "Virtual RAM", 221, kVirtualTotalText, kVirtualUsedText, kVirtualFreeText);
  t.controls.push_back(platform::ControlOf(platform::IDOK, K::kPictureButton, "OK", 147, 187, 36,
                                           24, platform::BS_DEFPUSHBUTTON | platform::WS_TABSTOP));
  return t;
}

}  // namespace

void RegisterSystemInfoTemplate() { platform::RegisterDialogTemplate(SystemInfoTemplate()); }

std::string DisplayText() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return "N/A";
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
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) return "N/A";
  return platform::ToAnsi(printer.printerName() + "," + printer.makeAndModel() + "," +
                          printer.location());
}

int RunSystemInfoDialog(platform::Window* owner, const SystemFigures& figures) {
  if (platform::FindDialogTemplate(kSystemInfoTemplate) == nullptr) RegisterSystemInfoTemplate();
  const std::map<int, std::string> texts = SystemInfoTexts(figures);
  platform::TransferRecord record;
  for (const int id : kSystemInfoTransferOrder) {
    const std::size_t slot = id == kVideoCardText || id == kPrinterText ? kLongSlot : kShortSlot;
    const auto text = texts.find(id);
    record.push_back(platform::TextSlot{id, slot, text != texts.end() ? text->second : ""});
  }
  platform::Dialog dialog(owner, kSystemInfoTemplate);
  dialog.SetTransferBuffer(&record);
  return dialog.Execute();
}

void ShowSystemInfo(platform::Window* owner, const SystemSources& sources) {
  RunSystemInfoDialog(owner, LinuxSystemFigures(sources, DisplayText(), DefaultPrinterText()));
}

}  // namespace infowindows
