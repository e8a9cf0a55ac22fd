/*
 * Runs the three reports to disk, first against in-memory fakes and then against real files in a
 * scratch directory. The fakes record the status calls and the files written, and can play a full
 * disk, a failing file or a press of Cancel. The directory tests check the bytes on disk and that
 * a failed write leaves old files alone. Expected contents come from calling the report builders
 * with the same engine and inputs, so report layout is not tested here. The last test passes the
 * writers a printer target instead of files.
 */
#include "reports/disk_run.h"

#include <gtest/gtest.h>

#include "report_fakes.h"
#include "report_fixture.h"
#include "reports/calendar_report.h"
#include "reports/moon_report.h"
#include "reports/report_target.h"
#include "reports/sunrise_report.h"
#include "scratch_directory.h"

namespace reports {
namespace {

using zx_test::FakeReportFiles;
using zx_test::FakeReportStatus;
using Shown = std::vector<std::string>;

const platform::EngineLibrary& Engine() { return zx_test::HardwareEngine(); }
// The run and the expected reports must be built from these same inputs, or the comparisons below
// mean nothing.
const ReportInputs kInputs = zx_test::London(3, 1996);

TEST(DiskRun, WritesTheThreeReportsShowingEachFileFirst) {
  FakeReportFiles files;
  FakeReportStatus status;
  const DiskRunOutcome outcome = RunReportsToDisk(Engine(), kInputs, files, status);
  EXPECT_EQ(outcome.Result, DiskRunResult::Completed);
  EXPECT_EQ(DiskRunMessage(outcome), "");
  // The whole sequence is compared, so an extra, missing or reordered status call fails the test.
  EXPECT_EQ(status.shown, (Shown{"start Generating Zodiax reports...",
                                 "directory /home/user/almanac", "file CALENDAR.TXT",
                                 "file MOON.TXT", "file SUNRISE.TXT", "stop"}));
  EXPECT_EQ(files.order, (Shown{"CALENDAR.TXT", "MOON.TXT", "SUNRISE.TXT"}));
  EXPECT_EQ(files.files["CALENDAR.TXT"], CalendarReport(Engine(), kInputs).Lines);
  EXPECT_EQ(files.files["MOON.TXT"], MoonReport(Engine(), kInputs).Lines);
  EXPECT_EQ(files.files["SUNRISE.TXT"], SunriseReport(Engine(), kInputs).Lines);
}

// Free space is counted in whole kilobytes; a failed query counts as too
// little.
TEST(DiskRun, RefusesBelowFortyKilobytesAndTouchesNoFile) {
  // 40 * 1024 - 1 is 40959 bytes, which is 39 whole kilobytes and so refused; 40960 is the
  // smallest amount that runs. The -1 stands for the failed query.
  const std::pair<int64_t, bool> cases[] = {
      {40 * 1024, true}, {40 * 1024 - 1, false}, {39 * 1024, false}, {0, false}, {-1, false}};
  for (const auto& [freeBytes, runs] : cases) {
    FakeReportFiles files;
    files.freeBytes = freeBytes;
    FakeReportStatus status;
    const DiskRunOutcome outcome = RunReportsToDisk(Engine(), kInputs, files, status);
    if (runs) {
      EXPECT_EQ(outcome.Result, DiskRunResult::Completed) << freeBytes;
      EXPECT_EQ(files.order.size(), 3u) << freeBytes;
    } else {
      EXPECT_EQ(outcome.Result, DiskRunResult::TooLittleSpace) << freeBytes;
      EXPECT_EQ(DiskRunMessage(outcome), "40 KB of free disk space needed for reports!");
      EXPECT_TRUE(files.order.empty()) << freeBytes;
      // Nothing shown means that the space check comes before Start, so a refused run has no Stop
      // either.
      EXPECT_TRUE(status.shown.empty()) << freeBytes;
    }
  }
}

// Cancel takes effect before the next report; the report being written
// is finished.
TEST(DiskRun, CancelStopsBeforeTheNextReport) {
  const std::pair<const char*, Shown> cases[] = {
      {"CALENDAR.TXT", {"CALENDAR.TXT"}},
      {"MOON.TXT", {"CALENDAR.TXT", "MOON.TXT"}},
  };
  for (const auto& [cancelAt, written] : cases) {
    FakeReportFiles files;
    FakeReportStatus status;
    // The fake's Start sets its continue flag to true, so a cancel set up beforehand would be
    // lost. It is tied to a file name, which is shown after Start.
    status.cancelAtFile = cancelAt;
    const DiskRunOutcome outcome = RunReportsToDisk(Engine(), kInputs, files, status);
    EXPECT_EQ(outcome.Result, DiskRunResult::Cancelled) << cancelAt;
    EXPECT_EQ(files.order, written) << cancelAt;
    EXPECT_EQ(files.files["CALENDAR.TXT"].size(), 72u) << cancelAt;
    // Stop must also end a cancelled run, as it ends a completed one.
    EXPECT_EQ(status.shown.back(), "stop") << cancelAt;
  }
}

TEST(DiskRun, StopsAtAFileThatCannotBeWrittenAndSaysWhy) {
  FakeReportFiles files;
  files.failingFile = "MOON.TXT";
  FakeReportStatus status;
  const DiskRunOutcome outcome = RunReportsToDisk(Engine(), kInputs, files, status);
  EXPECT_EQ(outcome.Result, DiskRunResult::FileFailed);
  EXPECT_EQ(outcome.FileName, "MOON.TXT");
  // The reason is the text WriteLines returned, passed on unchanged; an empty text would have
  // meant success.
  EXPECT_EQ(outcome.Reason, "cannot write: No space left on device");
  EXPECT_EQ(DiskRunMessage(outcome),
            "The report file MOON.TXT could not be written (cannot write: No space left on "
            "device). The reports after it were not written.");
  // The fake records a name after a successful write, so this shows both that the moon report
  // failed and that the sunrise report was not written.
  EXPECT_EQ(files.order, Shown{"CALENDAR.TXT"});
  EXPECT_EQ(status.shown.back(), "stop");
}

class DiskRunInDirectory : public zx_test::InScratchDirectory {};

// Every line of every file ends in CR LF; nothing but the three files is
// left behind.
TEST_F(DiskRunInDirectory, WritesCrLfFilesWhole) {
  CurrentDirectoryFiles files;
  EXPECT_GT(files.FreeBytes(), 0);
  FakeReportStatus status;
  ASSERT_EQ(RunReportsToDisk(Engine(), kInputs, files, status).Result,
            DiskRunResult::Completed);
  // Entry 0 is the start text, so the directory is entry 1.
  EXPECT_EQ(status.shown[1], "directory " + std::filesystem::current_path().string());
  EXPECT_EQ(Entries(), (Shown{"CALENDAR.TXT", "MOON.TXT", "SUNRISE.TXT"}));
  for (const auto& [name, lines] :
       {std::pair{"CALENDAR.TXT", CalendarReport(Engine(), kInputs).Lines},
        std::pair{"MOON.TXT", MoonReport(Engine(), kInputs).Lines},
        std::pair{"SUNRISE.TXT", SunriseReport(Engine(), kInputs).Lines}}) {
    const std::string bytes = zx_test::FileBytes(name);
    EXPECT_EQ(bytes, zx_test::CrLfLines(lines)) << name;
    // Looks at every LF itself, independently of the helper that built the expected bytes. The
    // test i > 0 comes first because i - 1 would wrap around for an LF at the start of the file.
    for (std::size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1)) {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " byte " << i;
    }
  }
}

// A directory in the place of the moon report: the rename fails even for
// root. The calendar file is complete, the old moon "file" untouched, and
// no temporary file is left.
TEST_F(DiskRunInDirectory, UnwritableFileStopsTheRun) {
  std::filesystem::create_directory("MOON.TXT");
  CurrentDirectoryFiles files;
  FakeReportStatus status;
  const DiskRunOutcome outcome = RunReportsToDisk(Engine(), kInputs, files, status);
  EXPECT_EQ(outcome.Result, DiskRunResult::FileFailed);
  EXPECT_EQ(outcome.FileName, "MOON.TXT");
  EXPECT_EQ(outcome.Reason, "cannot put the new file in place: Is a directory");
  // SUNRISE.TXT is missing because the run ends at the first failure; a leftover temporary file
  // would show up as an extra entry.
  EXPECT_EQ(Entries(), (Shown{"CALENDAR.TXT", "MOON.TXT"}));
  EXPECT_EQ(zx_test::FileBytes("CALENDAR.TXT"),
            zx_test::CrLfLines(CalendarReport(Engine(), kInputs).Lines));
  EXPECT_TRUE(std::filesystem::is_directory("MOON.TXT"));
}

// A full disk while writing: the old calendar file stays as it was.
TEST_F(DiskRunInDirectory, FullDiskKeepsTheOldFile) {
  zx_test::PutFileBytes("CALENDAR.TXT", "old\r\n");
  CurrentDirectoryFiles files;
  FakeReportStatus status;
  DiskRunOutcome outcome;
  {
    // The limit has its own block so that it is gone before the checks below, while the outcome,
    // declared outside, survives. The calendar is longer than 1000 bytes, so the first report
    // already fails.
    zx_test::FileSizeLimit limit(1000);
    outcome = RunReportsToDisk(Engine(), kInputs, files, status);
  }
  EXPECT_EQ(outcome.Result, DiskRunResult::FileFailed);
  EXPECT_EQ(outcome.FileName, "CALENDAR.TXT");
  EXPECT_EQ(outcome.Reason, "cannot write: File too large");
  EXPECT_EQ(Entries(), Shown{"CALENDAR.TXT"});
  EXPECT_EQ(zx_test::FileBytes("CALENDAR.TXT"), "old\r\n");
}

// Printing: each writer hands its page to the job and sets the stage the
// printout reads.
TEST(ReportWriters, PrinterTargetKeepsThePagesAndTheStage) {
  PrinterTarget printer;
  EXPECT_EQ(printer.Stage, kPrintJobStarted);
  EXPECT_TRUE(WriteCalendarReport(Engine(), kInputs, printer).Ok);
  EXPECT_EQ(printer.Stage, kCalendarReportDone);
  EXPECT_TRUE(WriteMoonReport(Engine(), kInputs, printer).Ok);
  EXPECT_EQ(printer.Stage, kMoonReportDone);
  EXPECT_TRUE(WriteSunriseReport(Engine(), kInputs, printer).Ok);
  EXPECT_EQ(printer.Stage, kSunriseReportDone);
  ASSERT_EQ(printer.Pages.size(), 3u);
  // The printer gets the positioned texts of Page, where the disk run writes Lines.
  EXPECT_EQ(printer.Pages[0], CalendarReport(Engine(), kInputs).Page);
  EXPECT_EQ(printer.Pages[1], MoonReport(Engine(), kInputs).Page);
  EXPECT_EQ(printer.Pages[2], SunriseReport(Engine(), kInputs).Page);
}

}  // namespace
}  // namespace reports
