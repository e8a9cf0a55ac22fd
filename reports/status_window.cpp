/*
 * Shows the progress of a disk run in a modeless window and passes the user's Cancel back to it.
 * The run calls Start, then sets the directory and file lines, and asks Continue whether to go on.
 * Two flags carry the state: continue_ is the run's permission, and saved_ changes what Cancel
 * means once ShowSaved has put up the result.
 */
#include "reports/status_window.h"

#include <QFile>

#include "platform/messages.h"
#include "platform/qt_text.h"
#include "platform/styles.h"

namespace reports {

namespace {

// Layout in dialog units.
constexpr int kLineX = 10, kLineWidth = 189, kLineHeight = 8;
constexpr int kLine1Y = 8, kLine2Y = 22, kLine3Y = 36;
constexpr int kCancelX = 86, kCancelY = 54, kCancelWidth = 36, kCancelHeight = 24;

}  // namespace

void RegisterStatusTemplate() {
  using K = platform::ControlKind;
  platform::DialogTemplate t = platform::ModalDialogTemplate(
      kStatusTemplate, "Report's Status", 209, 88);
  // The three lines differ just in id and height on the box, so one loop makes them; they start
  // empty.
  for (const auto& [id, y] : {std::pair{kStatusLine1Id, kLine1Y}, std::pair{kStatusLine2Id, kLine2Y},
                             std::pair{kStatusLine3Id, kLine3Y}}) {
    t.controls.push_back(platform::ControlOf(id, K::kStatic, "", kLineX, y, kLineWidth,
                                             kLineHeight, platform::SS_LEFT | platform::SS_NOPREFIX));
  }
  t.controls.push_back(platform::ControlOf(platform::IDCANCEL, K::kPictureButton, "Cancel",
                                           kCancelX, kCancelY, kCancelWidth, kCancelHeight,
                                           platform::BS_PUSHBUTTON | platform::WS_TABSTOP));
  platform::RegisterDialogTemplate(std::move(t));
}

namespace {

// Called while the base class is being constructed, so the template is registered before Dialog is
// given its name. Later windows find it there and do not register it twice.
const char* RegisteredStatusTemplate() {
  if (platform::FindDialogTemplate(kStatusTemplate) == nullptr) RegisterStatusTemplate();
  return kStatusTemplate;
}

}  // namespace

StatusWindow::StatusWindow(platform::Window* owner)
    : platform::Dialog(owner, RegisteredStatusTemplate()) {}

void StatusWindow::Start(const std::string& text) {
  // The window is reused: without this, Cancel during a second run would also hide it, as it does
  // after a finished one.
  saved_ = false;
  platform::SetDlgItemText(this, kStatusLine1Id, text);
  platform::ShowWindow(this, platform::SW_SHOWNORMAL);
  platform::SetFocus(this);
  // Lifts the stop that an earlier Cancel left behind.
  continue_ = true;
}

namespace {

// A path as the file system spells it (UTF-8), in the window's ANSI.
std::string PathText(const std::string& path) {
  return platform::ToAnsi(QFile::decodeName(path.c_str()));
}

// The user may act first (Cancel); then the line shows `text`, on the
// screen before the work it names begins.
void ShowLine(StatusWindow* window, int id, const std::string& text) {
  // A waiting click on Cancel is handled here and clears continue_ before the run asks again.
  // UpdateWindow then paints the line at once, as the run keeps the thread busy.
  platform::DispatchPendingMessages();
  platform::SetDlgItemText(window, id, text);
  platform::UpdateWindow(platform::GetDlgItem(window, id));
}

}  // namespace

void StatusWindow::SetDirectory(const std::string& text) {
  ShowLine(this, kStatusLine2Id, PathText(text));
}

// Unlike the directory, the file name is shown as given, without PathText.
void StatusWindow::SetFileName(const std::string& text) { ShowLine(this, kStatusLine3Id, text); }

void StatusWindow::Stop() { platform::ShowWindow(this, platform::SW_HIDE); }

void StatusWindow::ShowSaved(const std::string& folder, const std::string& files) {
  saved_ = true;
  platform::SetDlgItemText(this, kStatusLine1Id, kReportsSavedText);
  platform::SetDlgItemText(this, kStatusLine2Id, PathText(folder));
  platform::SetDlgItemText(this, kStatusLine3Id, files);
  platform::ShowWindow(this, platform::SW_SHOWNORMAL);
}

// During a run this just clears the permission, leaving it to the run to call Stop.
void StatusWindow::Cancel() {
  continue_ = false;
  if (saved_) Stop();
}

}  // namespace reports
