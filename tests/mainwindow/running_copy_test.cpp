// A start of the program while a copy runs: handed over when both keep
// their files in one directory, refused with a message otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <filesystem>

#include "mainwindow/application.h"
#include "mainwindow/main_window.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/single_instance.h"
#include "platform/window.h"
#include "main_window_fixture.h"
#include "mapped_objects.h"
#include "scratch_directory.h"

namespace mainwindow {
namespace {

class RunningCopy : public zx_test::InScratchDirectory {
 protected:
  // The text of the stop box the start shows, in `shown`.
  void RecordTheStopBox() {
    platform::SetMessageBoxSink([this](std::string_view text, std::string_view, std::uint32_t type) {
      shown = text;
      EXPECT_EQ(type, platform::MB_ICONSTOP);
      return platform::IDOK;
    });
  }
  std::string shown;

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

  RecordTheStopBox();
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

// A start while another holds the lock, with a hand-over module that is
// not there: it says so and ends with 1 instead of waiting in silence.
TEST_F(RunningCopy, AStartThatCannotAskTheRunningCopySaysWhyAndEndsWithOne) {
  const std::string place = std::filesystem::current_path().string();
  platform::SingleInstance running(place);
  ASSERT_EQ(running.Start(), platform::SingleInstance::StartOutcome::kFirst);
  RecordTheStopBox();
  platform::SingleInstance instance(place);
  instance.SetHandOverModule(place + "/libzx_handover.so");
  EXPECT_EQ(BecomeTheRunningCopy(instance, place), 1);
  EXPECT_EQ(shown, CannotAskRunningCopyText(instance.HandOverProblem()));
  EXPECT_NE(shown.find(place + "/libzx_handover.so"), std::string::npos) << shown;
}

MainWindow* ShownMainWindow() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == "Zodiax") {
      if (auto* main = dynamic_cast<MainWindow*>(platform::WindowFromWidget(top))) return main;
    }
  }
  return nullptr;
}

// The program starts without Qt Network, listens once its window is on the
// screen, and a later start then hands over to it.
TEST_F(RunningCopy, TheProgramListensOnceItsWindowIsShownAndALaterStartHandsOver) {
  if (zx_test::Mapped(platform::kHandOverModuleFile)) {
    GTEST_SKIP() << "an earlier test in this process loaded the hand-over module";
  }
  ASSERT_FALSE(zx_test::Mapped("libQt6Network.so"));
  const std::string place = std::filesystem::current_path().string();
  AppState state;
  const platform::FixedClock clock(1996, 3, 3, 14, 30);
  PrepareAStart(state, clock);
  std::vector<std::string> boxes;
  platform::SetMessageBoxSink([&](std::string_view text, std::string_view, std::uint32_t) {
    boxes.emplace_back(text);
    return platform::IDOK;
  });
  // Watches for the socket; once it is there, a later start asks.
  bool windowShownWhenListening = false, networkBeforeListening = false;
  QString said;
  QProcess later;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!std::filesystem::exists(place + "/" + platform::kInstanceSocketName)) {
      if (zx_test::Mapped("libQt6Network.so")) networkBeforeListening = true;
      return;
    }
    watch.stop();
    windowShownWhenListening = ShownMainWindow() != nullptr;
    later.start(ZX_INSTANCE_PEER, {QString::fromStdString(place), "start"});
  });
  QObject::connect(&later, &QProcess::finished, [&] {
    said = QString::fromUtf8(later.readAllStandardOutput()).trimmed();
    if (MainWindow* main = ShownMainWindow()) platform::PostMessage(main, platform::WM_CLOSE);
  });
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(3); });
  giveUp.start(20000);
  watch.start(5);
  EXPECT_EQ(RunZodiax(state), 0);
  EXPECT_TRUE(windowShownWhenListening);
  EXPECT_FALSE(networkBeforeListening);
  EXPECT_EQ(said, "handed over");
  EXPECT_EQ(boxes, std::vector<std::string>{});
}

}  // namespace
}  // namespace mainwindow
