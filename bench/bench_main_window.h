// The main window as the window benchmarks drive it: on the offscreen
// platform, in the current directory, at a set moment (3 March 1996,
// 14:30), past the first start and without "On this day".
#pragma once

#include <QCoreApplication>

#include "mainwindow/application.h"
#include "mainwindow/main_window.h"
#include "platform/clock.h"

namespace zx_bench {

// Lets every queued message, paint and deferred deletion run.
inline void Settle() {
  for (int round = 0; round < 5; ++round) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

struct BenchMainWindow {
  platform::FixedClock clock{1996, 3, 3, 14, 30};
  mainwindow::AppState app;
  std::unique_ptr<mainwindow::MainWindow> window;

  BenchMainWindow() {
    mainwindow::RegisterProgramParts();
    app.Clock = &clock;
    mainwindow::LoadSettingsAtStart(app);
    app.Run.FirstRun = false;
    app.Settings.ShowOnThisDayAtStartup = false;
    mainwindow::LoadHomeLocationAtStart(app);
    window = std::make_unique<mainwindow::MainWindow>(app);
    window->Create();
    Settle();
  }
  ~BenchMainWindow() { window->Destroy(); }
  BenchMainWindow(const BenchMainWindow&) = delete;
  BenchMainWindow& operator=(const BenchMainWindow&) = delete;
};

}  // namespace zx_bench
