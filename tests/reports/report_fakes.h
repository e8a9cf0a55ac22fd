// Stand-ins for the file system and the status window of the disk run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "reports/disk_run.h"
#include "reports/report_files.h"

namespace zx_test {

// Holds written files in memory; plays a full disk and a file that cannot
// be written.
class FakeReportFiles final : public reports::ReportFileSystem {
 public:
  int64_t FreeBytes() const override { return freeBytes; }
  std::string CurrentDirectory() const override { return "/home/user/almanac"; }
  std::string WriteLines(const std::string& name,
                         const std::vector<std::string>& lines) override {
    if (name == failingFile) return failure;
    files[name] = lines;
    order.push_back(name);
    return "";
  }

  int64_t freeBytes = 1 << 20;
  std::string failingFile;  // WriteLines fails for this name
  std::string failure = "cannot write: No space left on device";
  std::map<std::string, std::vector<std::string>> files;
  std::vector<std::string> order;  // names in the order written
};

// Records what the run shows, in order. Cancel pressed while the file
// `cancelAtFile` is written waits, as a click does, until the run next lets
// the user act (the next line it shows); there it clears Continue.
class FakeReportStatus final : public reports::ReportStatus {
 public:
  void Start(const std::string& text) override {
    shown.push_back("start " + text);
    proceed = true;
  }
  void SetDirectory(const std::string& text) override {
    TakePress();
    shown.push_back("directory " + text);
  }
  void SetFileName(const std::string& text) override {
    TakePress();
    shown.push_back("file " + text);
    pressed = text == cancelAtFile;
  }
  bool Continue() const override { return proceed; }
  void Stop() override { shown.push_back("stop"); }

  std::string cancelAtFile;
  std::vector<std::string> shown;

 private:
  void TakePress() {
    if (pressed) proceed = false;
    pressed = false;
  }
  bool proceed = false;
  bool pressed = false;
};

}  // namespace zx_test
