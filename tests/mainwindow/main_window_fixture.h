// The main window on the offscreen platform with a set clock, as the
// window tests of the main window and its companions start it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "mainwindow/application.h"
#include "mainwindow/main_window.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "scratch_directory.h"

namespace mainwindow {

inline platform::LPARAM At(int x, int y) {
  return static_cast<platform::LPARAM>((y << 16) | (x & 0xffff));
}

inline void Settle() {
  for (int round = 0; round < 5; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// A destroyed main window asks the message loop to end; run a loop once so
// that the request does not end the next test's modal loops at once.
inline void AbsorbQuitRequest() {
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QApplication::exec();
}

inline platform::COLORREF Pixel(const platform::Window& window, int x, int y) {
  const QRgb rgb = window.BackBuffer().pixel(x, y);
  return platform::RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// A start through RunZodiax in the scratch directory on `clock`, with the
// settings read (or made) there, neither the first-start dialogs nor "On
// this day", and its lock and socket there too.
inline void PrepareAStart(AppState& state, const platform::Clock& clock) {
  state.Clock = &clock;
  LoadSettingsAtStart(state);
  state.Run.FirstRun = false;
  state.Settings.ShowOnThisDayAtStartup = false;
  state.InstanceDirectory = std::filesystem::current_path().string();
}

class MainWindowTest : public zx_test::InScratchDirectory {
 protected:
  void Start(int year, int month, int day, int hour, int minute) {
    Make(year, month, day, hour, minute);
    Settle();
    platform::UpdateWindow(window_.get());
    Settle();
  }
  // The window made with the clock at the time given, before the message
  // loop has run.
  void Make(int year, int month, int day, int hour, int minute) {
    RegisterProgramParts();
    clock_ = std::make_unique<platform::FixedClock>(year, month, day, hour, minute);
    state_.Clock = clock_.get();
    LoadSettingsAtStart(state_);
    state_.Run.FirstRun = false;  // the first-run sequence is tested on its own
    state_.Settings.ShowOnThisDayAtStartup = false;
    ASSERT_TRUE(LoadHomeLocationAtStart(state_));
    window_ = std::make_unique<MainWindow>(state_);
    ASSERT_TRUE(window_->Create());
    ASSERT_TRUE(window_->EngineLoaded());
  }
  void TearDown() override {
    if (window_) window_->Destroy();
    window_.reset();
    AbsorbQuitRequest();
    InScratchDirectory::TearDown();
  }
  void Press(int x, int y) {
    platform::SendMessage(window_.get(), platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, At(x, y));
  }
  void Release() { platform::SendMessage(window_.get(), platform::WM_LBUTTONUP, 0, At(0, 0)); }
  const CalendarView::BandTexts& Bands() const { return window_->Calendar().LastBandTexts(); }
  // Scrolls a bar as the user's click on it would: the bar moves, then
  // tells the window.
  void Scroll(platform::ScrollBarControl* bar, int code) {
    const int page = bar == window_->YearBar() ? 5 : 1;
    switch (code) {
      case platform::SB_LINEUP: bar->DeltaPos(-1); break;
      case platform::SB_LINEDOWN: bar->DeltaPos(1); break;
      case platform::SB_PAGEUP: bar->DeltaPos(-page); break;
      case platform::SB_PAGEDOWN: bar->DeltaPos(page); break;
      default: break;
    }
    platform::SendMessage(window_.get(),
                          bar->IsHorizontal() ? platform::WM_HSCROLL : platform::WM_VSCROLL,
                          static_cast<platform::WPARAM>(code),
                          reinterpret_cast<platform::LPARAM>(bar));
  }

  std::unique_ptr<platform::FixedClock> clock_;
  AppState state_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace mainwindow
