// zx_reports --pdf: the three printed pages in a PDF file, read back with
// poppler's pdftotext; a file that cannot be written leaves nothing behind.
#include <gtest/gtest.h>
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

}  // namespace
}  // namespace reports
