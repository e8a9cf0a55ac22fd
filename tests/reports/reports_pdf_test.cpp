// zx_reports --pdf: the three printed pages in a PDF file, read back with
// poppler's pdftotext; a file that cannot be written leaves nothing behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "reports/print_metrics.h"
#include "support/scratch_directory.h"

namespace reports {
namespace {

static_assert(PrintLineHeight(10) == 13);
static_assert(PrintLineHeight(23) == 26);
static_assert(PrintLineHeight(24) == 25);
static_assert(PrintLineHeight(30) == 30);

int RunZxReports(const std::string& arguments) {
  const int status = std::system((std::string(ZX_REPORTS_PROGRAM) + " " + arguments).c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// `text` without its blanks: the printed columns stand where the files
// have runs of spaces, which text extraction gives back only roughly.
std::string Squeezed(const std::string& text) {
  std::string squeezed;
  for (const char c : text) {
    if (c != ' ' && c != '\r') squeezed += c;
  }
  return squeezed;
}

// The text of page `page`, line by line as it stands on the page.
std::string PageText(const std::string& pdf, int page) {
  const std::string command = "pdftotext -layout -f " + std::to_string(page) + " -l " +
                              std::to_string(page) + " " + pdf + " page.txt";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return Squeezed(zx_test::FileBytes("page.txt"));
}

class ReportsPdf : public zx_test::InScratchDirectory {};

// Every line of the three text files, blanks aside, stands on its page.
TEST_F(ReportsPdf, ThreePagesHoldTheLinesOfTheThreeFiles) {
  ASSERT_EQ(RunZxReports("--year 1996 --month 3 --pdf year.pdf"), 0);
  EXPECT_EQ(Entries(), std::vector<std::string>{"year.pdf"});
  ASSERT_EQ(std::system("pdfinfo year.pdf | grep -q '^Pages: *3$'"), 0);
  std::filesystem::create_directory("text");
  ASSERT_EQ(std::system("cd text && " ZX_REPORTS_PROGRAM " --year 1996 --month 3"), 0);
  const char* files[] = {"text/CALENDAR.TXT", "text/MOON.TXT", "text/SUNRISE.TXT"};
  for (int page = 1; page <= 3; ++page) {
    const std::string text = PageText("year.pdf", page);
    std::istringstream lines(zx_test::FileBytes(files[page - 1]));
    int compared = 0;
    for (std::string line; std::getline(lines, line);) {
      const std::string words = Squeezed(line);
      // The degree sign is the one byte of the files that is not ASCII.
      if (words.empty() || words.find('\xb0') != std::string::npos) continue;
      EXPECT_NE(text.find(words), std::string::npos) << "page " << page << ": " << words;
      ++compared;
    }
    EXPECT_GT(compared, 20) << files[page - 1];
  }
}

TEST_F(ReportsPdf, AFileThatCannotBeWrittenFailsAndLeavesNothing) {
  std::filesystem::create_directory("taken.pdf");
  ASSERT_EQ(RunZxReports("--pdf taken.pdf 2>errors.txt"), 1);
  EXPECT_NE(zx_test::FileBytes("errors.txt")
                .find("zx_reports: the PDF file taken.pdf could not be written: "),
            std::string::npos);
  EXPECT_EQ(RunZxReports("--pdf missing/year.pdf 2>errors.txt"), 1);
  EXPECT_NE(zx_test::FileBytes("errors.txt").find("No such file or directory"), std::string::npos);
  std::filesystem::remove("errors.txt");
  EXPECT_EQ(Entries(), std::vector<std::string>{"taken.pdf"});
  EXPECT_TRUE(std::filesystem::is_empty("taken.pdf"));
}


// Every file zx_reports writes goes through the one writer: a device is
// never replaced by a file (once, as root, this broke /dev/full), a FIFO
// someone reads is written into, one of the program's own names that is a
// FIFO is refused, and a PDF cut short by the size limit never replaces a
// good one. The devices are private copies made with mknod.
TEST_F(ReportsPdf, EveryOutputFollowsTheWritersRules) {
  const bool devices = zx_test::MakePrivateDevice("full", 7) && zx_test::MakePrivateDevice("null", 3);
  if (!devices) std::filesystem::remove("full");
  ASSERT_EQ(RunZxReports("--year 1996 --pdf good.pdf"), 0);
  const std::string good = zx_test::FileBytes("good.pdf");
  ASSERT_EQ(good.rfind("%PDF", 0), 0u);
  std::filesystem::create_directory("real");
  std::filesystem::copy_file("good.pdf", "real/year.pdf");
  ::chmod("real/year.pdf", 0640);
  std::filesystem::create_symlink("real/year.pdf", "link.pdf");
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  ASSERT_EQ(::mkfifo("CALENDAR.TXT", 0600), 0);
  const struct {
    const char* name;
    bool needsDevices;
    std::string command;  // after the program's name
    int status;
    const char* message;  // in the errors, "" for none
  } cases[] = {
      {"calendar_file_into_a_full_device", true, "--ics full", 1,
       "could not be written (cannot write: No space left on device)"},
      {"pdf_into_the_null_device", true, "--pdf null", 0, ""},
      {"pdf_into_a_full_device", true, "--pdf full", 1,
       "could not be written: cannot write: No space left on device"},
      {"pdf_cut_short_by_the_size_limit", false, "--year 2000 --pdf good.pdf", 1,
       "could not be written: cannot write: File too large"},
      {"pdf_through_a_link", false, "--year 2000 --pdf link.pdf", 0, ""},
      {"calendar_file_into_a_fifo_nobody_reads", false, "--ics fifo", 1,
       "cannot write into it, as nothing reads from it"},
      {"report_file_that_is_a_fifo", false, "--year 1996", 1,
       "will not replace it, as it is a FIFO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsDevices && !devices) {
      std::cout << "[ SKIPPED  ] case " << c.name << ": mknod is not permitted here\n";
      continue;
    }
    const std::string limit = std::string(c.name).find("size_limit") != std::string::npos
                                  ? "ulimit -f 4 && "
                                  : "";
    const int status = std::system(("sh -c '" + limit + ZX_REPORTS_PROGRAM + " " + c.command +
                                    " 2>errors.txt'").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    EXPECT_NE(zx_test::FileBytes("errors.txt").find(c.message), std::string::npos)
        << zx_test::FileBytes("errors.txt");
  }
  EXPECT_EQ(zx_test::FileBytes("good.pdf"), good);
  EXPECT_TRUE(std::filesystem::is_symlink("link.pdf"));
  EXPECT_NE(zx_test::FileBytes("real/year.pdf"), good);
  EXPECT_EQ(std::filesystem::status("real/year.pdf").permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(std::filesystem::status("fifo").type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(std::filesystem::status("CALENDAR.TXT").type(), std::filesystem::file_type::fifo);
  for (const char* device : {"full", "null"}) {
    if (devices) {
      EXPECT_EQ(std::filesystem::status(device).type(), std::filesystem::file_type::character);
    }
  }
  std::filesystem::remove("errors.txt");
  std::vector<std::string> expected = {"CALENDAR.TXT", "fifo", "good.pdf", "link.pdf", "real"};
  if (devices) expected = {"CALENDAR.TXT", "fifo", "full", "good.pdf", "link.pdf", "null", "real"};
  EXPECT_EQ(Entries(), expected);
}

// A FIFO the user names is written into, as a reader there wants.
TEST_F(ReportsPdf, CalendarFileIntoAFifoSomeoneReads) {
  ASSERT_EQ(::mkfifo("out", 0600), 0);
  ASSERT_EQ(std::system("cat out > got.ics & " ZX_REPORTS_PROGRAM " --year 1996 --ics out; "
                        "status=$?; wait; exit $status"),
            0);
  EXPECT_EQ(zx_test::FileBytes("got.ics").rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  EXPECT_EQ(std::filesystem::status("out").type(), std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace reports
