// A start of the program while a copy runs: handed over when both keep
// their files in one directory, refused with a message otherwise.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>

#include "mainwindow/application.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/single_instance.h"
#include "scratch_directory.h"

namespace mainwindow {
namespace {

class RunningCopy : public zx_test::InScratchDirectory {
 protected:
  void TearDown() override {
    platform::SetMessageBoxSink({});
    zx_test::InScratchDirectory::TearDown();
  }
};

TEST_F(RunningCopy, AStartForOtherFilesSaysWhereTheRunningCopyKeepsItsOwnAndEndsWithOne) {
  const std::string place = std::filesystem::current_path().string();
  const std::string running = place + "/running";
  QProcess peer;
  peer.start(ZX_INSTANCE_PEER, {QString::fromStdString(place), "serve",
                                QString::fromStdString(running)});
  ASSERT_TRUE(peer.waitForReadyRead(10000));
  ASSERT_EQ(peer.readLine().trimmed(), "listening");

  std::string shown;
  platform::SetMessageBoxSink([&](std::string_view text, std::string_view, std::uint32_t type) {
    shown = text;
    EXPECT_EQ(type, platform::MB_ICONSTOP);
    return platform::IDOK;
  });
  {
    platform::SingleInstance instance(place);
    EXPECT_EQ(BecomeTheRunningCopy(instance, place + "/other"), 1);
  }
  EXPECT_EQ(shown, RunningElsewhereText(running, place + "/other"));

  shown.clear();
  {
    platform::SingleInstance instance(place);
    EXPECT_EQ(BecomeTheRunningCopy(instance, running), 0);  // handed over
  }
  EXPECT_EQ(shown, "");
  ASSERT_TRUE(peer.waitForFinished(20000));
  EXPECT_EQ(peer.readAllStandardOutput().trimmed(), "restored");
}

}  // namespace
}  // namespace mainwindow
