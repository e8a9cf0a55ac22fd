#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/text_file.h"
#include "temp_dir.h"

namespace platform {
namespace {

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void Put(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class TextFiles : public ::testing::Test {
 protected:
  support::TempDir dir;
  std::string file = (dir.Path() / "zxalman3.ini").string();
};

TEST_F(TextFiles, WritesAnsiBytesWithCrLf) {
  TextFileWriter out;
  ASSERT_TRUE(out.Rewrite(file));
  out.WriteLine("51\xB0 30'");
  out.Write("a");
  out.WriteLine("b");
  ASSERT_TRUE(out.Close());
  EXPECT_EQ(Bytes(file), "51\xB0 30'\r\nab\r\n");
}

TEST_F(TextFiles, ReadsCrLfAndBareLfLinesAndAnUnendedLastLine) {
  Put(file, "one\r\ntwo\nthree");
  TextFileReader in(file);
  std::string line;
  std::vector<std::string> lines;
  while (in.ReadLine(&line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_TRUE(in.AtEnd());
}

TEST_F(TextFiles, AnEmptyLineIsALine) {
  Put(file, "\r\nx\r\n");
  TextFileReader in(file);
  std::string line = "stale";
  ASSERT_TRUE(in.ReadLine(&line));
  EXPECT_EQ(line, "");
  ASSERT_TRUE(in.ReadLine(&line));
  EXPECT_EQ(line, "x");
  EXPECT_FALSE(in.ReadLine(&line));
}

TEST_F(TextFiles, AMissingFileDoesNotOpen) {
  TextFileReader in((dir.Path() / "missing").string());
  EXPECT_FALSE(in.IsOpen());
  EXPECT_TRUE(in.AtEnd());
}

TEST_F(TextFiles, TheOldContentStaysUntilTheNewIsComplete) {
  Put(file, "old\r\n");
  chmod(file.c_str(), 0640);
  {
    TextFileWriter out;
    ASSERT_TRUE(out.Rewrite(file));
    out.WriteLine("new");
    EXPECT_EQ(Bytes(file), "old\r\n");
    ASSERT_TRUE(out.Close());
  }
  EXPECT_EQ(Bytes(file), "new\r\n");
  struct stat info {};
  stat(file.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // Nothing but the file itself is left in the directory.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(TextFiles, AppendKeepsWhatWasThere) {
  Put(file, "first\r\n");
  TextFileWriter out;
  ASSERT_TRUE(out.Append(file));
  out.WriteLine("second");
  ASSERT_TRUE(out.Close());
  EXPECT_EQ(Bytes(file), "first\r\nsecond\r\n");
}

TEST_F(TextFiles, ANewFileInAMissingDirectoryFails) {
  TextFileWriter out;
  EXPECT_FALSE(out.Rewrite((dir.Path() / "no" / "file").string()));
  EXPECT_FALSE(out.Close());
}

}  // namespace
}  // namespace platform
