/*
 * Checks how a file is rewritten whole: what is left behind on success, on refusal and when the
 * process is killed midway. The main test walks a table of cases; each sets up a node, writes to
 * it in a forked child, and compares the failure text and the nodes left behind. The child lets a
 * case lower its rights or its file size limit without touching the test process, and a pipe
 * carries the text back. The remaining tests cover permission bits, a FIFO with a reader, the link
 * rule, leftover temporary files and termination signals. Names are relative, so everything
 * depends on the working directory being the scratch one.
 */
#include "platform/file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/termination_signals.h"
#include "scratch_directory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using zx_test::FileBytes;
using zx_test::PutFileBytes;

// Serves as both user and group number when a child gives up root.
constexpr uid_t kNobody = 65534;

// A user other than this one, for links of a stranger.
uid_t OtherUser() { return ::geteuid() == kNobody ? kNobody - 1 : kNobody; }
// 14 bytes long, which matters to the size_limit case: its limit of 8 must fall inside this text.
constexpr const char* kNew = "new contents\r\n";

class FileWriterTest : public zx_test::InScratchDirectory {};

// What a write left behind, for the table's checks.
char KindAt(const std::string& path) {
  struct stat st {};
  // lstat looks at the link itself, so a link shows as 'l' whatever it points to, even if its
  // target is missing. '-' stands for any failed lstat, normally a name that does not exist.
  if (::lstat(path.c_str(), &st) != 0) return '-';
  if (S_ISREG(st.st_mode)) return 'f';
  if (S_ISLNK(st.st_mode)) return 'l';
  if (S_ISFIFO(st.st_mode)) return 'p';
  if (S_ISCHR(st.st_mode)) return 'c';
  if (S_ISSOCK(st.st_mode)) return 's';
  if (S_ISDIR(st.st_mode)) return 'd';
  return '?';
}

// Runs `write` in a child process (as "nobody" when `ordinaryUser` and this
// is root; with the file size limit `sizeLimit` when not 0, SIGXFSZ left
// at its default) and returns its failure text, "" for a success.
std::string FailureInChild(const std::function<std::string()>& write, bool ordinaryUser,
                           rlim_t sizeLimit) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  // After dropping root the child must still be able to create files in the scratch directory, so
  // it is opened to everyone while this process still has the right to do so.
  if (ordinaryUser && ::geteuid() == 0) ::chmod(".", 0777);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    // The group goes first: once the user is no longer root, setgid would be refused.
    if (ordinaryUser && ::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(126);
    // An ignored signal stays ignored across fork. With the default action, passing the size limit
    // kills the child unless the write itself deals with SIGXFSZ, and the case then reports an
    // abnormal end.
    std::signal(SIGXFSZ, SIG_DFL);
    if (sizeLimit != 0) {
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      // Only the soft limit is lowered; the hard one keeps the value just read.
      limit.rlim_cur = sizeLimit;
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    const std::string failure = write();
    (void)!::write(pipeFds[1], failure.data(), failure.size());
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string text;
  char buffer[512];
  // Reads until end of file, which comes only when every write end is closed, hence the close in
  // the parent above. Reading before waitpid also keeps a child with a long text from blocking on
  // a full pipe.
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by a signal, or one that left with 126 because it could not drop root, must not
  // pass for a success with an empty text.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "child ended abnormally";
}

struct WriteCase {
  const char* name;
  // Makes what the write meets; returns why the case cannot run here, or "".
  std::function<std::string()> setUp;
  std::string path;
  SpecialFiles special;
  std::string failure;  // "" for a success
  // After the write: each path with the kind of node and, for files, the bytes.
  std::vector<std::tuple<std::string, char, std::string>> left;
  bool ordinaryUser = false;
  rlim_t sizeLimit = 0;
};

// Gives the set-up lambdas a std::string to return, since a bare {} would leave their return type
// undeducible. It also serves directly as the set-up of a case that needs none.
std::string Nothing() { return {}; }

std::string ForeignLink(const std::string& to) {
  fs::create_directory("shared");
  ::chmod("shared", 01777);
  // The target is resolved from the link's own directory, so "../secret.txt" means secret.txt in
  // the scratch directory.
  fs::create_symlink(to, "shared/CALENDAR.TXT");
  if (::lchown("shared/CALENDAR.TXT", OtherUser(), OtherUser()) != 0) {
    return "no second user: cannot give the link to another owner";
  }
  return {};
}

TEST_F(FileWriterTest, FollowsOneSetOfRulesForEveryKindOfName) {
  const std::vector<WriteCase> cases = {
      {"regular_file",
       [] {
         PutFileBytes("f.txt", "old\r\n");
         ::chmod("f.txt", 0640);
         return Nothing();
       },
       "f.txt",
       SpecialFiles::kRefuse,
       "",
       {{"f.txt", 'f', kNew}}},
      {"missing_file", Nothing, "f.txt", SpecialFiles::kRefuse, "", {{"f.txt", 'f', kNew}}},
      {"own_link_keeps_the_link",
       [] {
         fs::create_directory("real");
         PutFileBytes("real/t.txt", "old\r\n");
         fs::create_symlink("real/t.txt", "link.txt");
         return Nothing();
       },
       "link.txt",
       SpecialFiles::kRefuse,
       "",
       {{"link.txt", 'l', ""}, {"real/t.txt", 'f', kNew}}},
      {"foreign_link_in_sticky_directory",
       [] {
         PutFileBytes("secret.txt", "secret\r\n");
         return ForeignLink("../secret.txt");
       },
       "shared/CALENDAR.TXT",
       SpecialFiles::kRefuse,
       "will not follow the link shared/CALENDAR.TXT: it belongs to another user and lies in a "
       "directory others can write to",
       {{"shared/CALENDAR.TXT", 'l', ""}, {"secret.txt", 'f', "secret\r\n"}}},
      {"foreign_dangling_link",
       [] { return ForeignLink("../planted.txt"); },
       "shared/CALENDAR.TXT",
       SpecialFiles::kWriteInto,
       "will not follow the link shared/CALENDAR.TXT: it belongs to another user and lies in a "
       "directory others can write to",
       {{"planted.txt", '-', ""}}},
      {"fifo_of_our_own",
       [] { return ::mkfifo("f.txt", 0600) == 0 ? "" : "no FIFO"; },
       "f.txt",
       SpecialFiles::kRefuse,
       "will not replace it, as it is a FIFO",
       {{"f.txt", 'p', ""}}},
      {"fifo_named_nobody_reads",
       [] { return ::mkfifo("f.txt", 0600) == 0 ? "" : "no FIFO"; },
       "f.txt",
       SpecialFiles::kWriteInto,
       "cannot write into it, as nothing reads from it: No such device or address",
       {{"f.txt", 'p', ""}}},
      {"device_of_our_own",
       [] { return zx_test::MakePrivateDevice("full", 7) ? "" : "no mknod here"; },
       "full",
       SpecialFiles::kRefuse,
       "will not replace it, as it is a character device",
       {{"full", 'c', ""}}},
      {"link_to_a_device_of_our_own",
       [] {
         fs::create_symlink("null", "f.txt");
         return zx_test::MakePrivateDevice("null", 3) ? "" : "no mknod here";
       },
       "f.txt",
       SpecialFiles::kRefuse,
       "will not replace it, as it is a character device",
       {{"f.txt", 'l', ""}, {"null", 'c', ""}}},
      {"device_named",
       [] { return zx_test::MakePrivateDevice("null", 3) ? "" : "no mknod here"; },
       "null",
       SpecialFiles::kWriteInto,
       "",
       {{"null", 'c', ""}}},
      {"full_disk",
       [] { return zx_test::MakePrivateDevice("full", 7) ? "" : "no mknod here"; },
       "full",
       SpecialFiles::kWriteInto,
       "cannot write: No space left on device",
       {{"full", 'c', ""}}},
      {"socket",
       [] {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // A relative name keeps the address short; sun_path has room for only about a hundred
         // bytes.
         std::strcpy(address.sun_path, "sock");
         return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
                    ? ""
                    : "no socket";
       },
       "sock",
       SpecialFiles::kWriteInto,
       "cannot write into it, as it is a socket",
       {{"sock", 's', ""}}},
      {"size_limit",
       [] {
         // The 5 old bytes must survive: the write of 14 bytes fails at the limit of 8, before the
         // old file is replaced.
         PutFileBytes("f.txt", "old\r\n");
         return Nothing();
       },
       "f.txt",
       SpecialFiles::kRefuse,
       "cannot write: File too large",
       {{"f.txt", 'f', "old\r\n"}},
       false,
       8},
      {"read_only_directory",
       [] {
         // Root is not held back by permission bits, so this case runs as an ordinary user. The
         // file goes in before the directory loses its write permission.
         fs::create_directory("ro");
         PutFileBytes("ro/f.txt", "old\r\n");
         ::chmod("ro", 0555);
         return Nothing();
       },
       "ro/f.txt",
       SpecialFiles::kRefuse,
       "cannot create a file beside it: Permission denied",
       {{"ro/f.txt", 'f', "old\r\n"}},
       true},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string cannot = c.setUp();
    if (!cannot.empty()) {
      std::cout << "[ SKIPPED  ] case " << c.name << ": " << cannot << "\n";
    } else {
      const std::string path = c.path;
      const SpecialFiles special = c.special;
      const std::string failure = FailureInChild(
          [&] {
            std::string why;
            return WriteFileWhole(path, kNew, special, &why) ? std::string() : why;
          },
          c.ordinaryUser, c.sizeLimit);
      EXPECT_EQ(failure, c.failure);
      for (const auto& [where, kind, bytes] : c.left) {
        EXPECT_EQ(KindAt(where), kind) << where;
        // Only regular files are read back; opening a FIFO without a writer would block.
        if (kind == 'f') {
          EXPECT_EQ(FileBytes(where), bytes) << where;
        }
      }
      // No temporary file ("<name>.XXXXXX") stays anywhere.
      for (const auto& entry : fs::recursive_directory_iterator(".")) {
        // The suffix is a dot and six characters, 7 in all. For "f.txt.Ab12Cd", 12 characters
        // long, index 5 is looked at, which is the dot.
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.size() > 7 && name[name.size() - 7] == '.') << entry.path();
      }
    }
    ::chmod("ro", 0700);
    // Each case starts in an empty directory, also after a skipped one. "ro" gets its write
    // permission back first, or an ordinary user could not remove the file in it; where there is
    // no "ro" that chmod just fails.
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
  }
}

// 0604 is an unusual mode, neither the 0600 of a private temporary file nor the 0644 of a common
// umask, so finding it again means it was carried over.
TEST_F(FileWriterTest, KeepsThePermissionBitsOfTheFileItReplaces) {
  PutFileBytes("f.txt", "old\r\n");
  ::chmod("f.txt", 0604);
  ASSERT_TRUE(WriteFileWhole("f.txt", kNew, SpecialFiles::kRefuse));
  struct stat st {};
  ASSERT_EQ(::stat("f.txt", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
}

TEST_F(FileWriterTest, WritesIntoAFifoSomeoneReads) {
  ASSERT_EQ(::mkfifo("out", 0600), 0);
  // O_NONBLOCK lets the read end open without waiting for a writer. It has to be open before the
  // write, which otherwise fails as in the fifo_named_nobody_reads case.
  const int reader = ::open("out", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  std::string why;
  EXPECT_TRUE(WriteFileWhole("out", kNew, SpecialFiles::kWriteInto, &why)) << why;
  char buffer[64] = {};
  const ssize_t n = ::read(reader, buffer, sizeof buffer);
  ::close(reader);
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), kNew);
  EXPECT_EQ(KindAt("out"), 'p');
}

// The kernel's rule for links in shared directories, which the writer
// applies itself: with no second user here this is all that can be shown.
TEST(LinkRuleTest, FollowsOnlyLinksNoStrangerCouldHavePlaced) {
  // These numbers are only passed as arguments, so no such users need to exist.
  constexpr uid_t me = 1000, other = 1001, root = 0;
  struct Case {
    uid_t link, directory;
    mode_t mode;
    bool follow;
  };
  // Refusal is expected where the link's owner is neither the caller nor the directory's owner and
  // group or others may write there. In the last row 1001 is neither 1000 nor 0 and 01770 lets the
  // group write, so the answer is false. The 0775 row shows that the sticky bit is not needed for
  // a refusal.
  const Case cases[] = {
      {me, me, 0755, true},        {other, other, 0755, true},  // no one else writes there
      {other, root, 01777, false}, {other, me, 0775, false},    // a stranger's link in /tmp
      {me, root, 01777, true},     {root, root, 01777, true},
      {other, other, 01777, true},  // the directory's owner could replace anything anyway
      {other, root, 01770, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LinkMayBeFollowed(c.link, c.directory, c.mode, me), c.follow)
        << c.link << " " << c.directory << " " << std::oct << c.mode;
  }
}

// Of the four neighbours only Ab12Cd may go: Ef34Gh is locked, "short" has five characters instead
// of six, and Ij56Kl is a directory.
TEST_F(FileWriterTest, RemovesOnlyTheTemporaryFilesOfKilledRewrites) {
  PutFileBytes("zxalman3.ini", "saved\r\n");
  PutFileBytes("zxalman3.ini.Ab12Cd", "stale");
  PutFileBytes("zxalman3.ini.Ef34Gh", "being written");
  PutFileBytes("zxalman3.ini.short", "not ours");
  fs::create_directory("zxalman3.ini.Ij56Kl");
  const int live = ::open("zxalman3.ini.Ef34Gh", O_RDONLY | O_CLOEXEC);
  // A flock belongs to the open file description, so it conflicts even with another open of the
  // file in this same process.
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  EXPECT_EQ(RemoveStaleTemporaryFiles("zxalman3.ini"), 1);
  ::close(live);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"zxalman3.ini", "zxalman3.ini.Ef34Gh",
                                                 "zxalman3.ini.Ij56Kl", "zxalman3.ini.short"}));
}

// Qt's threads do not block the signals; before they were routed, a kill
// went to one of them and ended the process in the middle of the rewrite.
TEST_F(FileWriterTest, KillWhileOtherThreadsRunWaitsForTheRewrite) {
  // 4 MiB makes each rewrite long enough for a signal to land inside it; the spread of delays
  // tries different moments.
  const std::string newBytes(4 << 20, 'n');
  for (int delayMicroseconds : {3000, 7000, 13000, 29000, 41000}) {
    const auto rewriteForever = [&] {
      RouteTerminationSignals();
      // An idle extra thread that the kernel could also choose to receive the signal.
      std::thread([] { ::pause(); }).detach();
      // The loop never ends by itself, so only the signal can finish the child.
      for (;;) (void)WriteFileWhole("f.txt", newBytes, SpecialFiles::kRefuse);
    };
    EXPECT_EQ(zx_test::TerminatedAfter(rewriteForever, delayMicroseconds), SIGTERM);
    const std::vector<std::string> entries = Entries();
    // One entry is f.txt, none means the kill came before the first rewrite finished, and two
    // would mean a temporary file was left. The message is built only on failure, so back() is not
    // reached with an empty list.
    EXPECT_LE(entries.size(), 1u) << delayMicroseconds << " " << entries.back();
  }
}

}  // namespace
}  // namespace platform
