// The hand-over between two starts of the program, in two processes.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/peer_credentials.h"
#include "platform/single_instance.h"
#include "mapped_objects.h"
#include "scratch_directory.h"

namespace platform {
namespace {

// A socket file with nobody listening, as a crashed copy leaves it.
void LeaveStaleSocket(const std::string& path) {
  // Binding creates the socket file, and closing the descriptor does not remove it. As listen is
  // never called, a later connection to the path is refused.
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address starts zeroed and one byte is kept back, so the path stays terminated. A path
  // longer than sun_path would be cut, so the scratch directory's path has to be short.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);
}

class HandOver : public zx_test::InScratchDirectory {
 protected:
  std::string Directory() const { return std::filesystem::current_path().string(); }

  // Runs a start of the program and returns its exit code, letting this
  // process's own message loop run meanwhile.
  int RunStart(QString* output, const QStringList& files = {}) {
    QProcess start;
    start.start(QString::fromStdString(PeerPath()),
                QStringList{QString::fromStdString(Directory()), "start"} + files);
    EXPECT_TRUE(start.waitForStarted());
    EXPECT_TRUE(QTest::qWaitFor([&] { return start.state() == QProcess::NotRunning; }, 20000));
    *output = QString::fromUtf8(start.readAllStandardOutput()).trimmed();
    return start.exitCode();
  }

  // The peer program has to be built into the same directory as the test program.
  static std::string PeerPath() {
    return (std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
            "single_instance_peer")
        .string();
  }
};

TEST_F(HandOver, ASecondStartHandsOverToTheFirstAndEnds) {
  QProcess first;
  first.start(QString::fromStdString(PeerPath()), {QString::fromStdString(Directory()), "serve"});
  // The second start must wait for this line. If it ran earlier it would find nobody and end with
  // 4.
  ASSERT_TRUE(first.waitForReadyRead(10000));
  ASSERT_EQ(first.readLine().trimmed(), "listening");
  QProcess second;
  second.start(QString::fromStdString(PeerPath()), {QString::fromStdString(Directory()), "start"});
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(second.readAllStandardOutput().trimmed(), "handed over");
  ASSERT_TRUE(first.waitForFinished(20000));
  EXPECT_EQ(first.exitCode(), 0);
  // The "listening" line has been read already, so only the text printed by the hand-over is left.
  EXPECT_EQ(first.readAllStandardOutput().trimmed(), "restored");
}

// Two starts at the same moment once both kept running.
TEST_F(HandOver, StartsAtTheSameMomentLeaveExactlyOneRunning) {
  std::vector<std::unique_ptr<QProcess>> starts;
  // All four processes are started before the first is waited for. The argument "3" is the number
  // of later starts the first one expects, so it must stay one below the loop's count.
  for (int i = 0; i < 4; ++i) {
    starts.push_back(std::make_unique<QProcess>());
    starts.back()->start(QString::fromStdString(PeerPath()),
                         {QString::fromStdString(Directory()), "race", "3"});
  }
  int first = 0, handedOver = 0;
  for (auto& start : starts) {
    // Longer than the 20 s after which a first start gives up by itself, so a missing hand-over
    // shows as exit code 11 and not as a timeout here.
    ASSERT_TRUE(start->waitForFinished(30000));
    const QString said = QString::fromUtf8(start->readAllStandardOutput()).trimmed();
    // Text and exit code must both fit. A start that got no answer, or a first one that gave up,
    // is counted in neither sum and fails the checks below.
    if (said == "first" && start->exitCode() == 10) ++first;
    if (said == "handed over" && start->exitCode() == 0) ++handedOver;
  }
  EXPECT_EQ(first, 1);
  EXPECT_EQ(handedOver, 3);
}

// Scratch roots in place of the session's runtime directory, /tmp and the
// cache directory, so that nothing outside the scratch directory is made.
InstanceRoots ScratchRoots(const std::string& directory) {
  InstanceRoots roots{directory + "/runtime", directory + "/tmp", directory + "/cache"};
  std::filesystem::create_directory(roots.runtime);
  std::filesystem::create_directory(roots.tmp);
  chmod(roots.tmp.c_str(), 01777);  // shared by every user, as /tmp is
  return roots;
}

TEST_F(HandOver, ADirectoryNotOursOrNotPrivateIsNeverUsed) {
  const InstanceRoots roots = ScratchRoots(Directory());
  const std::string own = roots.tmp + "/zodiax-" + std::to_string(getuid());
  chmod(roots.runtime.c_str(), 0750);  // not mode 0700
  EXPECT_EQ(DefaultInstanceDirectory(roots), own);
  EXPECT_TRUE(IsPrivateDirectory(own));
  chmod(own.c_str(), 0755);  // opened to others: the cache is next
  EXPECT_EQ(DefaultInstanceDirectory(roots), roots.cache + "/zodiax");
  EXPECT_TRUE(IsPrivateDirectory(roots.cache + "/zodiax"));
  EXPECT_EQ(DefaultInstanceDirectory({"runtime", roots.tmp, "cache"}), own)
      << "relative roots are not trusted";
  chmod(roots.runtime.c_str(), 0700);
  EXPECT_EQ(DefaultInstanceDirectory(roots), roots.runtime);

  SingleInstance unsafe(roots.cache);  // made 0700 above, but try an open one
  chmod(roots.cache.c_str(), 0755);
  EXPECT_EQ(unsafe.Start(), SingleInstance::StartOutcome::kUnprotected);
}

// With no runtime directory, another user who made <tmp>/zodiax-<uid> first
// once turned single instance off without a word.
TEST_F(HandOver, APlantedTmpDirectoryIsPassedOverForTheCache) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to play the other user";
  InstanceRoots roots = ScratchRoots(Directory());
  roots.runtime.clear();
  // Planted by root for the user InChildAsOrdinaryUser runs as.
  ASSERT_EQ(mkdir((roots.tmp + "/zodiax-65534").c_str(), 0700), 0);
  const int outcome = zx_test::InChildAsOrdinaryUser([&roots] {
    SingleInstance instance(DefaultInstanceDirectory(roots));
    if (instance.Directory() != roots.cache + "/zodiax") return 1;
    return instance.Start() == SingleInstance::StartOutcome::kFirst ? 0 : 2;
  });
  EXPECT_EQ(outcome, 0);
}

TEST_F(HandOver, TheFirstStartFindsNobody) {
  SingleInstance instance(Directory());
  EXPECT_FALSE(instance.HandOverToRunningCopy());
  EXPECT_EQ(instance.SocketPath(), Directory() + "/ZodiaxApp");
}

TEST_F(HandOver, AStaleSocketIsCleanedUpAndListenedOnAgain) {
  SingleInstance instance(Directory());
  LeaveStaleSocket(instance.SocketPath());
  EXPECT_FALSE(instance.HandOverToRunningCopy());
  int handedOver = 0;
  // Listening has to replace the leftover file, as bind fails on a path that exists.
  ASSERT_TRUE(instance.Listen([&] { ++handedOver; }));
  QString output;
  EXPECT_EQ(RunStart(&output), 0);
  EXPECT_EQ(output, "handed over");
  // The peer may have ended before the callback has run here, so the count is waited for.
  EXPECT_TRUE(QTest::qWaitFor([&] { return handedOver == 1; }, 5000));
}

// A start for other files once raised the running copy without a word.
TEST_F(HandOver, AStartForOtherFilesIsToldWhereTheRunningCopyKeepsItsOwn) {
  const std::string files = Directory() + "/my files\nand more";
  SingleInstance instance(Directory());
  instance.SetFilesDirectory(files);
  int handedOver = 0;
  ASSERT_TRUE(instance.Listen([&] { ++handedOver; }));
  struct Case {
    QStringList files;
    int exitCode;
    QString output;
  };
  const Case cases[] = {
      {{QString::fromStdString(Directory() + "/other")}, 7,
       QString::fromStdString("elsewhere " + files)},
      {{QString::fromStdString(files)}, 0, "handed over"},
      {{}, 0, "handed over"},  // a start that names no directory
  };
  for (const Case& c : cases) {
    QString output;
    EXPECT_EQ(RunStart(&output, c.files), c.exitCode) << c.output.toStdString();
    EXPECT_EQ(output, c.output);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return handedOver == 2; }, 5000));
  QTest::qWait(100);
  EXPECT_EQ(handedOver, 2);
}

TEST_F(HandOver, ALiveCopyIsNotListenedOver) {
  SingleInstance first(Directory());
  ASSERT_TRUE(first.Listen([] {}));
  SingleInstance second(Directory());
  // Taking over the path would cut the first copy off from later starts, so the second has to
  // refuse while the first one lives.
  EXPECT_FALSE(second.Listen([] {}));
}

TEST_F(HandOver, NothingOfAnotherUserIsTrusted) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make files of another user";
  constexpr uid_t kNobody = 65534;
  SingleInstance instance(Directory());
  LeaveStaleSocket(instance.SocketPath());
  ASSERT_EQ(chown(instance.SocketPath().c_str(), kNobody, kNobody), 0);
  EXPECT_FALSE(instance.HandOverToRunningCopy());
  // In contrast to the live copy above, this socket has no listener, and the directory is our own,
  // so the file may be removed.
  ASSERT_TRUE(instance.Listen([] {}));  // the foreign socket is replaced
  struct stat info {};
  ASSERT_EQ(stat(instance.SocketPath().c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, getuid());

  const std::string foreign = Directory() + "/foreign";
  std::filesystem::create_directory(foreign);
  // The mode is as required, so the foreign owner is the only reason left to refuse. Running as
  // root, the test could write there in spite of the permissions.
  chmod(foreign.c_str(), 0700);
  ASSERT_EQ(chown(foreign.c_str(), kNobody, kNobody), 0);
  SingleInstance elsewhere(foreign);
  EXPECT_FALSE(elsewhere.HandOverToRunningCopy());
  EXPECT_FALSE(elsewhere.Listen([] {}));
}

TEST_F(HandOver, AnOpenDirectoryIsNotUsed) {
  chmod(Directory().c_str(), 0755);
  SingleInstance instance(Directory());
  EXPECT_FALSE(instance.Listen([] {}));
  chmod(Directory().c_str(), 0700);
}

// The running copy takes the lock without Qt Network and loads the
// hand-over module, which brings it, only to listen.
TEST_F(HandOver, QtNetworkIsLoadedOnlyToListenOrToAsk) {
  if (zx_test::Mapped(kHandOverModuleFile)) {
    GTEST_SKIP() << "an earlier test in this process loaded the hand-over module";
  }
  SingleInstance instance(Directory());
  ASSERT_EQ(instance.Start(), SingleInstance::StartOutcome::kFirst);
  EXPECT_FALSE(zx_test::Mapped("libQt6Network.so"));
  EXPECT_FALSE(zx_test::Mapped(kHandOverModuleFile));
  ASSERT_TRUE(instance.Listen([] {}));
  EXPECT_TRUE(zx_test::Mapped(kHandOverModuleFile));
  EXPECT_TRUE(zx_test::Mapped("libQt6Network.so"));
}

// A hand-over module that is missing or not one: a later start says why
// at once instead of waiting for an answer, and the running copy cannot
// listen.
TEST_F(HandOver, AModuleThatCannotBeLoadedIsNamedWithTheReason) {
  SingleInstance running(Directory());
  ASSERT_EQ(running.Start(), SingleInstance::StartOutcome::kFirst);
  const std::string programs = QCoreApplication::applicationDirPath().toStdString();
  struct Case {
    std::string module, reason;
  };
  for (const Case& c : {Case{programs + "/no_such_module.so", "no_such_module.so"},
                        Case{programs + "/libephem_hw.so", "lacks the hand-over's exports"}}) {
    SingleInstance later(Directory());
    later.SetHandOverModule(c.module);
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(later.Start(), SingleInstance::StartOutcome::kCannotAsk) << c.module;
    EXPECT_LT(waited.elapsed(), 1000) << c.module;
    EXPECT_NE(later.HandOverProblem().find(c.reason), std::string::npos) << later.HandOverProblem();
    EXPECT_FALSE(later.HandOverToRunningCopy()) << c.module;

    SingleInstance listener(Directory() + "/listener");
    std::filesystem::create_directory(listener.Directory());
    chmod(listener.Directory().c_str(), 0700);
    listener.SetHandOverModule(c.module);
    EXPECT_FALSE(listener.Listen([] {})) << c.module;
    EXPECT_NE(listener.HandOverProblem().find(c.reason), std::string::npos) << c.module;
  }
  EXPECT_EQ(running.HandOverProblem(), "");
}

TEST(PeerCredentials, AConnectionWithinThisUserIsTrusted) {
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  // Both ends were made by this process, so the peer's user is this user. For -1, which is no
  // descriptor, the answer must be false.
  EXPECT_TRUE(PeerIsThisUser(pair[0]));
  close(pair[0]);
  close(pair[1]);
  EXPECT_FALSE(PeerIsThisUser(-1));
}

}  // namespace
}  // namespace platform
