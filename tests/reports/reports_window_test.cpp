// The Reports command from a window on the offscreen platform: the options
// dialog and its choices, the disk run behind the status window, its Cancel,
// the free-space check and a file that cannot be written; the calendar file
// through its file chooser.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPrinter>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sys/wait.h>

#include "location/home_city.h"
#include "location/user_city_file.h"
#include "platform/dialog.h"
#include "platform/disk_space.h"
#include "platform/engine_library.h"
#include "platform/file_chooser.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "window_fixture.h"
#include "reports/calendar_file_window.h"
#include "reports/reports_dialog.h"
#include "reports/reports_folder.h"
#include "reports/status_window.h"
#include "reports/reports_window.h"
#include "reports/calendar_report.h"
#include "reports/disk_run.h"
#include "reports/report_files.h"
#include "reports/report_inputs.h"
#include "reports/status_window.h"
#include "resources/string_table.h"
#include "support/scratch_directory.h"

namespace reports {
namespace {

using Names = std::vector<std::string>;
const Names kReportFiles = {"CALENDAR.TXT", "MOON.TXT", "SUNRISE.TXT"};

// What the dialog showed, and how the test answers it.
struct DialogVisit {
  std::vector<std::string> texts;  // statics 100..107
  bool indent = false, toDisk = false, toPrinter = false;
};

class ReportsWindow : public zx_test::InScratchDirectory {
 protected:
  void SetUp() override {
    InScratchDirectory::SetUp();
    ASSERT_TRUE(engine_.Load(platform::kHardwareEngineFile));
    location::LoadHomeLocation(resources::CompiledStringTable(), settings_, home_);
    owner_.Attr().width = 287;
    owner_.Attr().height = 261;
    owner_.Attr().style |= platform::WS_VISIBLE;
    ASSERT_TRUE(owner_.Create());
    platform::SetMessageBoxSink([this](std::string_view text, std::string_view caption,
                                       std::uint32_t type) {
      boxes_.push_back(std::string(caption) + ": " + std::string(text));
      EXPECT_EQ(type & platform::MB_ICONMASK, platform::MB_ICONSTOP);
      return platform::IDOK;
    });
    platform::SetBeepSink([this](std::uint32_t type) { beeps_.push_back(type); });
    // The reports go to the scratch directory unless a test chooses.
    folder_ = std::filesystem::current_path().string();
    platform::SetDirectoryChooserSink([this](std::string_view caption, std::string_view start) {
      folderAsked_.push_back(std::string(caption) + "|" + std::string(start));
      return folder_;
    });
  }
  // The entries of the scratch directory but for the remembered folder.
  Names Entries() const {
    Names names = InScratchDirectory::Entries();
    std::erase(names, std::string(kReportsFolderFileName));
    return names;
  }
  void TearDown() override {
    platform::SetDirectoryChooserSink(nullptr);
    platform::SetMessageBoxSink(nullptr);
    platform::SetBeepSink(nullptr);
    platform::SetDiskFreeQuery(nullptr);
    platform::SetSaveFileNameSink(nullptr);
    owner_.Destroy();
    platform::Settle();
    InScratchDirectory::TearDown();
  }

  // Runs the command; the dialog is answered by `answer` (OK unless it
  // says otherwise) after its texts and choices are read.
  DialogVisit Run(std::function<int(platform::Window* dialog)> answer = nullptr) {
    DialogVisit visit;
    AnswerTheDialog(visit, std::move(answer));
    RunWithoutDialog();
    return visit;
  }
  void AnswerTheDialog(DialogVisit& visit, std::function<int(platform::Window* dialog)> answer) {
    platform::WhenShown(platform::ModalWidget, [&visit, answer](QWidget* widget) {
      platform::Window* dialog = platform::WindowFromWidget(widget);
      for (int id = kYearTextId; id <= kDateFormatTextId; ++id) {
        visit.texts.push_back(platform::GetDlgItemText(dialog, id));
      }
      visit.indent = platform::IsDlgButtonChecked(dialog, kIndentReportId) != 0;
      visit.toDisk = platform::IsDlgButtonChecked(dialog, kToDiskId) != 0;
      visit.toPrinter = platform::IsDlgButtonChecked(dialog, kToPrinterId) != 0;
      const int id = answer ? answer(dialog) : platform::IDOK;
      platform::SendMessage(dialog, platform::WM_COMMAND, platform::MAKEWPARAM(id, 0));
    });
  }
  // Runs the command where it shows no dialog.
  void RunWithoutDialog() {
    ShowReports(owner_, {engine_, settings_, home_, 3, 1996, run_,
                         [this](std::string_view text, std::string_view caption) {
                           boxes_.push_back("fatal " + std::string(caption) + ": " +
                                            std::string(text));
                         }});
  }

  // Saves the calendar file; the chooser answers `chosen`, after noting
  // what it was asked in `asked_`.
  void SaveCalendar(const std::string& chosen) {
    platform::SetSaveFileNameSink([this, chosen](std::string_view caption,
                                                 std::string_view suggested,
                                                 std::string_view filter) {
      asked_.push_back(std::string(caption) + "|" + std::string(suggested) + "|" +
                       std::string(filter));
      return chosen;
    });
    SaveCalendarFile(owner_, {engine_, settings_, home_, 3, 1996, run_, nullptr});
  }

  platform::EngineLibrary engine_;
  settings::Settings settings_;
  location::HomeLocation home_;
  settings::RunState run_;
  platform::Window owner_{nullptr, "Zodiax"};
  std::vector<std::string> boxes_;
  std::vector<std::uint32_t> beeps_;
  Names asked_;
  std::string folder_;
  Names folderAsked_;
};

TEST_F(ReportsWindow, DialogShowsLondonIn1996AndKeepsChoicesOnlyOnOk) {
  const DialogVisit first = Run([](platform::Window* dialog) {
    platform::CheckDlgButton(dialog, kIndentReportId, platform::BST_UNCHECKED);
    platform::CheckDlgButton(dialog, kToDiskId, platform::BST_UNCHECKED);
    platform::CheckDlgButton(dialog, kToPrinterId, platform::BST_CHECKED);
    return platform::IDCANCEL;
  });
  EXPECT_EQ(first.texts, (Names{"1996", "London, England", "[51\xb0" "30'N]", "[000\xb0" "10'W]",
                                "+00.0", "England    ", "12 hour clock", "Day/Month/Year"}));
  EXPECT_TRUE(first.indent);
  EXPECT_TRUE(first.toDisk);
  EXPECT_FALSE(first.toPrinter);
  // Cancel keeps the previous choices and writes nothing.
  EXPECT_TRUE(run_.IndentReport);
  EXPECT_TRUE(run_.SaveReportsToDisk);
  EXPECT_TRUE(Entries().empty());

  run_.IndentReport = false;
  settings_.Use24HourClock = true;
  settings_.DayMonthOrder = false;
  settings_.Country = 10;
  const DialogVisit second = Run(
      [](platform::Window*) { return platform::IDCANCEL; });
  EXPECT_FALSE(second.indent);
  EXPECT_EQ(second.texts[5], "New Zealand");
  EXPECT_EQ(second.texts[6], "24 hour clock");
  EXPECT_EQ(second.texts[7], "Month/Day/Year");
}

// Printing: the printer's dialogs follow the options dialog; cancelling
// them prints nothing and writes no file, and the choice of the printer is
// kept for the next run.
TEST_F(ReportsWindow, PrinterChoiceLeadsToThePrintersDialogs) {
  std::string printerDialog;
  Run([&printerDialog](platform::Window* dialog) {
    platform::CheckDlgButton(dialog, kToDiskId, platform::BST_UNCHECKED);
    platform::CheckDlgButton(dialog, kToPrinterId, platform::BST_CHECKED);
    platform::WhenShown(platform::ModalWidget, [&printerDialog](QWidget* next) {
      printerDialog = next->metaObject()->className();
      static_cast<QDialog*>(next)->reject();
    });
    return platform::IDOK;
  });
  EXPECT_NE(printerDialog.find("Dialog"), std::string::npos);
  EXPECT_FALSE(run_.SaveReportsToDisk);
  EXPECT_TRUE(Entries().empty());
  EXPECT_TRUE(boxes_.empty());
  EXPECT_FALSE(Run([](platform::Window*) { return platform::IDCANCEL; }).toDisk);
}

// A print the file chosen cannot take says why; nothing is left behind.
TEST_F(ReportsWindow, APrintThatFailsSaysWhy) {
  platform::SetPrintDialogSink([](QPrinter& device, int, int) {
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName("no such folder/reports.pdf");
    return true;
  });
  Run([](platform::Window* dialog) {
    platform::CheckDlgButton(dialog, kToDiskId, platform::BST_UNCHECKED);
    platform::CheckDlgButton(dialog, kToPrinterId, platform::BST_CHECKED);
    platform::WhenShown(platform::ModalWidget,
                        [](QWidget* setup) { static_cast<QDialog*>(setup)->accept(); });
    return platform::IDOK;
  });
  platform::SetPrintDialogSink(nullptr);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Zodiax: The reports could not be printed (", 0), 0u) << boxes_[0];
  EXPECT_NE(boxes_[0].find("Please check the printer or the file"), std::string::npos);
  EXPECT_TRUE(Entries().empty());
}

TEST_F(ReportsWindow, UserCityIsNamedFromItsFileAndItsLossIsFatal) {
  zx_test::PutFileBytes(location::kUserCityFileName,
                        "Little Snoring\r\n52\r\n51\r\nNE\r\n0\r\n55\r\n0\r\n+00.0\r\n");
  settings_.HomeContinent = settings::kUserCityContinent;
  settings_.HomeCityIndex = settings::kUserCityIndex;
  EXPECT_EQ(Run([](platform::Window*) { return platform::IDCANCEL; }).texts[1], "Little Snoring");
  std::filesystem::remove(location::kUserCityFileName);
  RunWithoutDialog();
  EXPECT_EQ(boxes_, Names{"fatal Fatal Error: File: ZX_ALMAN.ZON missing! Please re-install Zodiax"});
}

// The window's run writes what zx_reports writes for the same settings.
TEST_F(ReportsWindow, DiskRunWritesTheFilesZxReportsWrites) {
  run_.IndentReport = false;
  Run();
  EXPECT_TRUE(boxes_.empty());
  ASSERT_EQ(Entries(), kReportFiles);
  std::filesystem::create_directory("cli");
  const int exit =
      std::system("cd cli && " ZX_REPORTS_PROGRAM " --year 1996 --month 3 --no-indent");
  ASSERT_TRUE(WIFEXITED(exit) && WEXITSTATUS(exit) == 0);
  for (const std::string& name : kReportFiles) {
    EXPECT_EQ(zx_test::FileBytes(name), zx_test::FileBytes("cli/" + name)) << name;
  }
  // The status window stays for the next run, saying where the files are
  // until it is closed.
  QWidget* status = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowTitle() == "Report's Status") status = top;
  }
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->isVisible());
}

// The reports go to the folder the user chooses: the documents folder at
// first, the folder chosen last afterwards; the status window then says
// where they are and stays until closed. Cancelling the chooser writes
// nothing.
TEST_F(ReportsWindow, ReportsGoToTheChosenFolderAndTheStatusSaysWhere) {
  const std::filesystem::path chosen = std::filesystem::current_path() / "almanac";
  std::filesystem::create_directory(chosen);
  folder_ = chosen.string();
  Run();
  ASSERT_EQ(folderAsked_.size(), 1u);
  EXPECT_EQ(folderAsked_[0], std::string(kReportsFolderCaption) + "|" + platform::DocumentsFolder());
  EXPECT_TRUE(boxes_.empty());
  for (const std::string& name : kReportFiles) {
    EXPECT_TRUE(std::filesystem::is_regular_file(chosen / name)) << name;
  }
  EXPECT_EQ(Entries(), Names{"almanac"});
  platform::Window* status = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowTitle() == "Report's Status") status = platform::WindowFromWidget(top);
  }
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->TopWidget()->isVisible());
  EXPECT_EQ(platform::GetDlgItemText(status, kStatusLine1Id), kReportsSavedText);
  EXPECT_EQ(platform::GetDlgItemText(status, kStatusLine2Id), chosen.string());
  EXPECT_EQ(platform::GetDlgItemText(status, kStatusLine3Id), "CALENDAR.TXT, MOON.TXT, SUNRISE.TXT");
  platform::SendMessage(status, platform::WM_COMMAND, platform::IDCANCEL);
  EXPECT_FALSE(status->TopWidget()->isVisible());

  // The next run starts at the folder chosen; a cancelled chooser writes
  // nothing and shows no status.
  for (const std::string& name : kReportFiles) std::filesystem::remove(chosen / name);
  folder_.clear();
  Run();
  ASSERT_EQ(folderAsked_.size(), 2u);
  EXPECT_EQ(folderAsked_[1], std::string(kReportsFolderCaption) + "|" + chosen.string());
  EXPECT_TRUE(std::filesystem::is_empty(chosen));
  EXPECT_FALSE(status->TopWidget()->isVisible());
  // A remembered folder that is gone is forgotten.
  std::filesystem::remove(chosen);
  EXPECT_EQ(RememberedReportsFolder(), "");
}

// The report files of the current directory, written as ever; while each
// is written, what the status window's file line shows on the screen is
// taken, and the user may press Cancel.
class WatchedFiles final : public ReportFileSystem {
 public:
  explicit WatchedFiles(platform::Window& status) : status_(status) {}
  int64_t FreeBytes() const override { return files_.FreeBytes(); }
  std::string CurrentDirectory() const override { return files_.CurrentDirectory(); }
  std::string WriteLines(const std::string& name, const std::vector<std::string>& lines) override {
    shown[name] = FileLineOnScreen(status_);
    if (name == cancelDuring) {
      platform::PostMessage(&status_, platform::WM_COMMAND,
                            platform::MAKEWPARAM(platform::IDCANCEL, platform::BN_CLICKED));
    }
    return files_.WriteLines(name, lines);
  }

  // The pixels of the status window's file line as the screen has them.
  static QImage FileLineOnScreen(platform::Window& status) {
    QWidget* line = platform::GetDlgItem(&status, kStatusLine3Id)->Widget();
    QWidget* top = line->window();
    const QPoint at = line->mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), line->width(), line->height())
        .toImage();
  }

  std::string cancelDuring;
  std::map<std::string, QImage> shown;

 private:
  platform::Window& status_;
  CurrentDirectoryFiles files_;
};

// Each file's name is on the screen while that file is written, also after
// a run that ended with another name; Cancel pressed while the calendar
// report is written stops the run before the moon report, and the
// calendar file is whole.
TEST_F(ReportsWindow, TheStatusShowsEachFileAsItIsWrittenAndCancelStopsBeforeTheNext) {
  StatusWindow status(&owner_);
  ASSERT_TRUE(status.Create());
  const ReportInputs inputs = ReportInputsFrom(settings_, home_, "London, England", 3, 1996, true);
  WatchedFiles first(status);
  ASSERT_EQ(RunReportsToDisk(engine_, inputs, first, status).Result, DiskRunResult::Completed);
  for (const std::string& name : kReportFiles) std::filesystem::remove(name);
  WatchedFiles second(status);
  second.cancelDuring = "CALENDAR.TXT";
  EXPECT_EQ(RunReportsToDisk(engine_, inputs, second, status).Result, DiskRunResult::Cancelled);
  EXPECT_EQ(Entries(), Names{"CALENDAR.TXT"});
  std::string whole;
  for (const std::string& line : CalendarReport(engine_, inputs).Lines) whole += line + "\r\n";
  EXPECT_EQ(zx_test::FileBytes("CALENDAR.TXT"), whole);
  EXPECT_FALSE(status.Widget()->isVisible());

  // What the line shows, settled, for each name.
  platform::ShowWindow(&status, platform::SW_SHOWNORMAL);
  std::map<std::string, QImage> settled;
  for (const std::string& name : kReportFiles) {
    platform::SetDlgItemText(&status, kStatusLine3Id, name);
    platform::Settle();
    settled[name] = WatchedFiles::FileLineOnScreen(status);
  }
  EXPECT_TRUE(settled["CALENDAR.TXT"] != settled["SUNRISE.TXT"]);
  for (const std::string& name : kReportFiles) {
    EXPECT_TRUE(first.shown[name] == settled[name]) << name << " is not on the screen";
  }
  ASSERT_EQ(second.shown.size(), 1u);
  EXPECT_TRUE(second.shown["CALENDAR.TXT"] == settled["CALENDAR.TXT"]);
}

TEST_F(ReportsWindow, FortyKilobytesFreeAreNeeded) {
  for (const auto& [kilobytes, runs] : {std::pair{39, false}, std::pair{40, true}}) {
    platform::SetDiskFreeQuery([kb = kilobytes](const std::string&) { return kb * 1024 + 1023; });
    boxes_.clear();
    beeps_.clear();
    Run();
    if (runs) {
      EXPECT_EQ(Entries(), kReportFiles);
      EXPECT_TRUE(boxes_.empty());
    } else {
      EXPECT_TRUE(Entries().empty());
      EXPECT_EQ(boxes_, Names{"Disk error: 40 KB of free disk space needed for reports!"});
      EXPECT_EQ(beeps_, (std::vector<std::uint32_t>{platform::MB_ICONSTOP, platform::MB_ICONSTOP}));
    }
  }
}

TEST_F(ReportsWindow, AFileThatCannotBeWrittenIsNamedInABox) {
  std::filesystem::create_directory("MOON.TXT");
  Run();
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Disk error: The report file MOON.TXT could not be written (", 0), 0u)
      << boxes_[0];
  EXPECT_EQ(Entries(), (Names{"CALENDAR.TXT", "MOON.TXT"}));
}

// The file chosen holds what zx_reports --ics writes for the same settings,
// but for the export time.
TEST_F(ReportsWindow, CalendarFileIsWhatZxReportsWritesAtTheChosenPlace) {
  const std::string chosen = (std::filesystem::current_path() / "my year.ics").string();
  SaveCalendar(chosen);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].rfind("Save as calendar file|/", 0), 0u) << asked_[0];
  EXPECT_NE(asked_[0].find("/Zodiax-1996.ics|iCalendar files (*.ics)"), std::string::npos)
      << asked_[0];
  EXPECT_TRUE(boxes_.empty());
  ASSERT_EQ(Entries(), Names{"my year.ics"});
  std::filesystem::create_directory("cli");
  const int exit = std::system("cd cli && " ZX_REPORTS_PROGRAM " --year 1996 --ics cli.ics");
  ASSERT_TRUE(WIFEXITED(exit) && WEXITSTATUS(exit) == 0);
  const std::regex stamp("DTSTAMP:[0-9T]+Z");
  const std::string mine = std::regex_replace(zx_test::FileBytes(chosen), stamp, "DTSTAMP");
  EXPECT_EQ(mine, std::regex_replace(zx_test::FileBytes("cli/cli.ics"), stamp, "DTSTAMP"));
  // The list's 28 entries, its 4 seasons as instants and its 2 clock
  // changes as the change days; the year's 49 phases as instants.
  const auto count = [&mine](const char* text) {
    std::size_t n = 0;
    for (std::size_t at = mine.find(text); at != std::string::npos; at = mine.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("BEGIN:VEVENT"), 28u + 49u);
  EXPECT_EQ(count("DTSTART;VALUE=DATE:"), 28u - 4u);
}

// Cancel writes nothing; a file that cannot be written is named with the
// reason and nothing is left behind.
TEST_F(ReportsWindow, CalendarFileCancelledOrUnwritable) {
  SaveCalendar("");
  EXPECT_EQ(asked_.size(), 1u);
  EXPECT_TRUE(Entries().empty());
  EXPECT_TRUE(boxes_.empty());

  const std::string unwritable = (std::filesystem::current_path() / "gone" / "year.ics").string();
  SaveCalendar(unwritable);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Save as calendar file: The calendar file " + unwritable +
                                " could not be written (", 0), 0u)
      << boxes_[0];
  EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace reports
