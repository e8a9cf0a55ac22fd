// The "Report's Status" window: a modeless box that shows what the disk run
// is doing, in three lines, with a Cancel button that stops the run before
// its next report. It is made on the first disk run and hidden between
// runs. After a run that wrote its files it says where they are.
#pragma once

#include <string>

#include "platform/dialog.h"
#include "reports/disk_run.h"

namespace reports {

inline constexpr const char* kStatusTemplate = "STATUS";
inline constexpr int kStatusLine1Id = 101;
inline constexpr int kStatusLine2Id = 102;
inline constexpr int kStatusLine3Id = 103;
inline constexpr const char* kReportsSavedText = "The reports are saved in:";

void RegisterStatusTemplate();

class StatusWindow final : public platform::Dialog, public ReportStatus {
 public:
  explicit StatusWindow(platform::Window* owner);

  // Sets line 1, shows the window and lets the run go on.
  void Start(const std::string& text) override;
  // Let the user act (Cancel), then show line 2 (a directory, UTF-8) or 3
  // on the screen.
  void SetDirectory(const std::string& text) override;
  void SetFileName(const std::string& text) override;
  bool Continue() const override { return continue_; }
  // Hides the window.
  void Stop() override;
  // After a run that wrote all three files: says where they went and stays
  // until the user closes it (`folder` UTF-8).
  void ShowSaved(const std::string& folder, const std::string& files);

 protected:
  // Cancel (the button, Esc or the close box) only asks the run to stop;
  // the window stays until the run hides it. Once the files are saved it
  // closes the window.
  void Cancel() override;

 private:
  bool continue_ = false;
  bool saved_ = false;
};

}  // namespace reports
