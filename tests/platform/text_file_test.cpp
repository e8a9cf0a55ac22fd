/*
 * Exercises reading and writing of text files against real files in a scratch directory. Raw bytes
 * are put down or read back by helpers, so the code under test never checks itself. The write
 * tests compare the target's contents and then the directory listing, since a failed or
 * interrupted write must leave the old file whole and no temporary file beside it. Cases that
 * depend on permissions, signals or process limits run in a child process, whose result the parent
 * then checks together with the files left on disk.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>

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
  // Has to stay longer than kMaxTextLineLength, or the case long_line_cut would have nothing to
  // cut.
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
    // Ten is more lines than any case holds, so the line count never shortens a result here.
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
  // At 30 bytes this is longer than the 8 bytes written next, so a rewrite in place that did not
  // shorten the file would leave a tail and fail the exact comparison.
  PutFileBytes("f.txt", "old contents that are longer\r\n");
  ASSERT_TRUE(WriteTextLines("f.txt", {"\xb0", "", "z"}));
  EXPECT_EQ(FileBytes("f.txt"), "\xb0\r\n\r\nz\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"f.txt"});
}

TEST_F(TextFileTest, FailedWriteKeepsTheOldFile) {
  PutFileBytes("f.txt", "old\r\n");
  {
    // Eight bytes leave room for the old file of 5 but not for the new text, 30 characters and a
    // line end. The limit is confined to this block.
    zx_test::FileSizeLimit limit(8);
    std::string why;
    EXPECT_FALSE(WriteTextLines("f.txt", {"a line longer than eight bytes"}, &why));
    EXPECT_EQ(why, "cannot write: File too large");
  }
  EXPECT_EQ(FileBytes("f.txt"), "old\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"f.txt"});
}

TEST_F(TextFileTest, FailedRenameReportsFailureAndCleansUp) {
  // A directory under the target's name lets the temporary file be written in full and makes only
  // the last step, the rename, fail.
  std::filesystem::create_directory("f.txt");
  std::string why;
  EXPECT_FALSE(WriteTextLines("f.txt", {"a"}, &why));
  EXPECT_EQ(why, "cannot put the new file in place: Is a directory");
  EXPECT_FALSE(OrdinaryFileExists("f.txt"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"f.txt"});
}

TEST_F(TextFileTest, ReadsAreBoundedAndTellWhatHappened) {
  EXPECT_EQ(ReadTextFile("missing.txt", 10).status, TextFileStatus::kMissing);
  PutFileBytes("f.txt", "a\r\nb\r\n");
  // The file has exactly 6 bytes, so a bound of 6 still counts as a full read.
  const TextFileContents read = ReadTextFile("f.txt", 10, 6);
  EXPECT_EQ(read.status, TextFileStatus::kRead);
  EXPECT_EQ(read.lines, (std::vector<std::string>{"a", "b"}));
  // One byte less gives kTooLarge, yet the lines within the bound are still returned. The first
  // five bytes are a, CR, LF, b, CR, and the second line comes back without its CR.
  const TextFileContents large = ReadTextFile("f.txt", 10, 5);
  EXPECT_EQ(large.status, TextFileStatus::kTooLarge);
  EXPECT_EQ(large.lines, (std::vector<std::string>{"a", "b"}));
  // A 2 GiB file without a line break once took 16 s to read; only the
  // bounded start of it is read now (the file is sparse: it takes no disk).
  {
    std::ofstream("huge.txt");
    // The wide type matters: 2 << 30 is 2147483648, one more than a 32-bit int can hold.
    std::filesystem::resize_file("huge.txt", std::uintmax_t{2} << 30);
    const TextFileContents huge = ReadTextFile("huge.txt", 38);
    EXPECT_EQ(huge.status, TextFileStatus::kTooLarge);
    ASSERT_EQ(huge.lines.size(), 1u);
    EXPECT_EQ(huge.lines[0].size(), kMaxTextLineLength);
    std::filesystem::remove("huge.txt");
  }
  // A FIFO without a writer neither blocks nor reads as a file.
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  // Opening a FIFO for reading normally waits for a writer, so it is part of the check that this
  // call returns at all.
  const TextFileContents fifo = ReadTextFile("fifo", 10);
  EXPECT_EQ(fifo.status, TextFileStatus::kUnreadable);
  EXPECT_EQ(fifo.reason, "not an ordinary file");
}

TEST_F(TextFileTest, UnreadableFileIsNeverReplaced) {
  PutFileBytes("f.txt", "saved\r\n");
  ::chmod("f.txt", 0);
  // Root may read a file of mode 0, so the checks need an ordinary user. The number returned tells
  // which step failed: 1 the read, 2 the write that should be refused, 3 its reason.
  const int outcome = zx_test::InChildAsOrdinaryUser([] {
    const TextFileContents read = ReadTextFile("f.txt", 10);
    if (read.status != TextFileStatus::kUnreadable || read.reason != "Permission denied") return 1;
    std::string why;
    if (WriteTextLines("f.txt", {"zeros"}, &why)) return 2;
    if (why != "cannot replace it, as it cannot be read: Permission denied") return 3;
    return 0;
  });
  EXPECT_EQ(outcome, 0);
  ::chmod("f.txt", 0600);
  EXPECT_EQ(FileBytes("f.txt"), "saved\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"f.txt"});
}

TEST_F(TextFileTest, RewriteKeepsThePermissionsAndFollowsLinks) {
  PutFileBytes("f.txt", "old\r\n");
  ::chmod("f.txt", 0640);
  std::filesystem::create_directory("real");
  PutFileBytes("real/target.txt", "old\r\n");
  ::chmod("real/target.txt", 0604);
  std::filesystem::create_symlink("real/target.txt", "link.txt");
  // Two links in a row, so following only the first would replace link.txt instead of the real
  // file.
  std::filesystem::create_symlink("link.txt", "link2.txt");
  ASSERT_TRUE(WriteTextLines("f.txt", {"new"}));
  ASSERT_TRUE(WriteTextLines("link2.txt", {"new"}));
  struct stat st {};
  ASSERT_EQ(::stat("f.txt", &st), 0);
  // A new file under the common umask 022 would get 0644, so neither 0640 here nor 0604 below can
  // come about by chance.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  ASSERT_EQ(::stat("real/target.txt", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_TRUE(std::filesystem::is_symlink("link.txt"));
  EXPECT_TRUE(std::filesystem::is_symlink("link2.txt"));
  EXPECT_EQ(FileBytes("real/target.txt"), "new\r\n");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"f.txt", "link.txt", "link2.txt", "real"}));
  // The target's own directory holds the target alone, so no temporary file stayed there either.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("real"),
                          std::filesystem::directory_iterator()),
            1);
}

// The file size limit, without anyone ignoring SIGXFSZ, once ended the
// process in the middle of the write.
TEST_F(TextFileTest, FileSizeLimitIsAFailedWrite) {
  PutFileBytes("f.txt", "old\r\n");
  const int outcome = zx_test::InChildAsOrdinaryUser([] {
    // An ignored signal stays ignored in a forked child, so the default action, ending the
    // process, is set again first.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string why;
    if (WriteTextLines("f.txt", {"a line longer than eight bytes"}, &why)) return 1;
    return why == "cannot write: File too large" ? 0 : 2;
  });
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(FileBytes("f.txt"), "old\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"f.txt"});
}

// A kill at any moment of rewriting leaves either the old or the new file,
// whole, and no temporary file.
TEST_F(TextFileTest, KillDuringRewriteLeavesNoTemporaryFile) {
  const std::vector<std::string> oldLines(20000, std::string(60, 'o'));
  // Same count and length as the old lines, so both versions are 20000 * 62 = 1240000 bytes and a
  // torn file shows by its size.
  const std::vector<std::string> newLines(20000, std::string(60, 'n'));
  ASSERT_TRUE(WriteTextLines("f.txt", oldLines));
  const std::string oldBytes = FileBytes("f.txt");
  for (int delayMicroseconds : {2000, 5000, 11000, 23000}) {
    // The loop has no end of its own, so the signal always falls somewhere in the rewriting. From
    // the second delay on, the file may already hold the new lines.
    EXPECT_EQ(zx_test::TerminatedAfter([&] { for (;;) (void)WriteTextLines("f.txt", newLines); },
                                       delayMicroseconds),
              SIGTERM);
    EXPECT_EQ(Entries(), std::vector<std::string>{"f.txt"}) << delayMicroseconds;
    const std::string bytes = FileBytes("f.txt");
    EXPECT_TRUE(bytes == oldBytes || bytes.size() == oldBytes.size()) << bytes.size();
  }
}

}  // namespace
}  // namespace platform
