// The "Astronomical Data" dialog: the seventeen lines of the moment in two
// groups, Sun and Moon, with OK, Print, Help and Cancel; and the one-page
// "Astronomical Snapshot" printout of the same lines. The dialog is a
// snapshot: nothing in it changes while it is open.
#pragma once

#include "infowindows/astro_data.h"
#include "platform/printer.h"

namespace platform {
class Window;
}

namespace infowindows {

inline constexpr const char* kAstroDataTemplate = "ASTRO_DETAILS";
inline constexpr int kAstroPrintButton = 12;
inline constexpr int kAstroHelpButton = 998;
inline constexpr int kAstroSunGroup = 101;
inline constexpr int kAstroMoonGroup = 102;
inline constexpr int kAstroDataHelpTopic = 1018;

void RegisterAstroDataTemplate();

// Runs the dialog modally with `lines` in its statics; returns the id that
// ended it: IDOK, IDCANCEL or kAstroPrintButton.
int RunAstroDataDialog(platform::Window* owner, const AstroDataLines& lines);

// The page of the snapshot: SnapshotLines drawn with TextOut at x = 0,
// each row one line height of the page's font below the one before.
class SnapshotPrintout final : public platform::Printout {
 public:
  explicit SnapshotPrintout(const AstroDataLines& lines);
  // One page, chosen in the print dialog (printer or PDF file).
  bool GetDialogInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override;
  void SetPrintParams(platform::DeviceContext* dc, platform::SIZE pageSize) override;
  void PrintPage(int page, const platform::RECT& pageRect) override;

 private:
  AstroDataLines lines_;
  int lineHeight_ = 0;
};

inline constexpr const char* kSnapshotNotPrinted =
    "The astronomical snapshot could not be printed. Please check the printer or the file "
    "chosen in the print dialog.";

// The dialog for `lines`; when it ends with Print, the snapshot goes to
// `printer` (its print dialog chooses the printer or a PDF file). A print
// that fails is reported in a message box.
void ShowAstroData(platform::Window* owner, platform::Printer& printer,
                   const AstroDataLines& lines);

}  // namespace infowindows
