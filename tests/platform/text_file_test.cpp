#include "platform/text_file.h"

#include <gtest/gtest.h>

#include "scratch_directory.h"

namespace platform {
namespace {

using zx_test::FileBytes;
using zx_test::PutFileBytes;

class TextFileTest : public zx_test::InScratchDirectory {};

struct ReadCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

TEST_F(TextFileTest, ReadsEveryKindOfLineEnd) {
  const std::string longLine(300, 'x');
  const std::vector<ReadCase> cases = {
      {"crlf", "a\r\nb\r\n", {"a", "b"}},
      {"lf_only", "a\nb\n", {"a", "b"}},
      {"no_last_line_end", "a\r\nb", {"a", "b"}},
      {"empty_file", "", {}},
      {"empty_lines", "\r\n\n", {"", ""}},
      {"trailing_blanks_kept", "1  \r\n", {"1  "}},
      {"binary_bytes_kept", std::string("\0\xb0\xff\r\n", 5), {std::string("\0\xb0\xff", 3)}},
      {"long_line_cut", longLine + "\r\ny\r\n", {std::string(kMaxTextLineLength, 'x'), "y"}},
      {"line_one_past_the_cut", std::string(kMaxTextLineLength + 1, 'x') + "\r\n",
       {std::string(kMaxTextLineLength, 'x')}},
  };
  for (const ReadCase& c : cases) {
    PutFileBytes("f.txt", c.bytes);
    EXPECT_EQ(ReadTextLines("f.txt", 10), c.lines) << c.name;
  }
}

TEST_F(TextFileTest, StopsAfterTheLinesAskedFor) {
  PutFileBytes("f.txt", "1\r\n2\r\n3\r\n");
  EXPECT_EQ(ReadTextLines("f.txt", 2), (std::vector<std::string>{"1", "2"}));
}

TEST_F(TextFileTest, MissingFileReadsAsNoLines) {
  EXPECT_TRUE(ReadTextLines("missing.txt", 10).empty());
  EXPECT_FALSE(OrdinaryFileExists("missing.txt"));
}

TEST_F(TextFileTest, WritesCrLfLinesAndLeavesNoTemporaryFile) {
  PutFileBytes("f.txt", "old contents that are longer\r\n");
  ASSERT_TRUE(WriteTextLines("f.txt", {"\xb0", "", "z"}));
  EXPECT_EQ(FileBytes("f.txt"), "\xb0\r\n\r\nz\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"f.txt"});
}

TEST_F(TextFileTest, FailedWriteKeepsTheOldFile) {
  PutFileBytes("f.txt", "old\r\n");
  {
    zx_test::FileSizeLimit limit(8);
    std::string why;
    EXPECT_FALSE(WriteTextLines("f.txt", {"a line longer than eight bytes"}, &why));
    EXPECT_EQ(why, "cannot write: File too large");
  }
  EXPECT_EQ(FileBytes("f.txt"), "old\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"f.txt"});
}

TEST_F(TextFileTest, FailedRenameReportsFailureAndCleansUp) {
  std::filesystem::create_directory("f.txt");
  std::string why;
  EXPECT_FALSE(WriteTextLines("f.txt", {"a"}, &why));
  EXPECT_EQ(why, "cannot put the new file in place: Is a directory");
  EXPECT_FALSE(OrdinaryFileExists("f.txt"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"f.txt"});
}

}  // namespace
}  // namespace platform
