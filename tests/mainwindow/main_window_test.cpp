// The main window on the offscreen platform with a set clock: start-up,
// the month grid, the three bands, presses on the calendar, the scroll
// bars and the engine missing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>

#include "engine/real48.h"
#include "mainwindow/application.h"
#include "platform/controls.h"
#include "mainwindow/main_window.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "scratch_directory.h"
#include "settings/settings_file.h"

namespace mainwindow {
namespace {

using platform::RGB;

platform::LPARAM At(int x, int y) {
  return static_cast<platform::LPARAM>((y << 16) | (x & 0xffff));
}

void Settle() {
  for (int round = 0; round < 5; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// A destroyed main window asks the message loop to end; run a loop once so
// that the request does not end the next test's modal loops at once.
void AbsorbQuitRequest() {
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QApplication::exec();
}

platform::COLORREF Pixel(const platform::Window& window, int x, int y) {
  const QRgb rgb = window.BackBuffer().pixel(x, y);
  return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

class MainWindowTest : public zx_test::InScratchDirectory {
 protected:
  void Start(int year, int month, int day, int hour, int minute) {
    RegisterProgramParts();
    clock_ = std::make_unique<platform::FixedClock>(year, month, day, hour, minute);
    state_.Clock = clock_.get();
    LoadSettingsAtStart(state_);
    state_.Run.FirstRun = false;  // the first-run sequence is tested on its own
    state_.Settings.ShowOnThisDayAtStartup = false;
    window_ = std::make_unique<MainWindow>(state_);
    ASSERT_TRUE(window_->Create());
    ASSERT_TRUE(window_->EngineLoaded());
    Settle();
    platform::UpdateWindow(window_.get());
    Settle();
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
  const MainWindow::BandTexts& Bands() const { return window_->LastBandTexts(); }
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

TEST_F(MainWindowTest, FirstStartWritesTheDefaultSettingsFile) {
  Start(1996, 3, 3, 14, 30);
  EXPECT_TRUE(std::filesystem::exists(settings::kSettingsFileName));
  const std::string bytes = zx_test::FileBytes(settings::kSettingsFileName);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 38);
  EXPECT_EQ(bytes.substr(0, 15), "+\r\n0\r\n0\r\n.\r\n0\r\n");
}

TEST_F(MainWindowTest, TodaysBandsInLondon) {
  Start(1996, 3, 3, 14, 30);
  EXPECT_EQ(Bands().Top, "Sun, 3 Mar, 1996, 2:30 pm, Week: 9, Day: 63-303");
  EXPECT_EQ(Bands().Sun, "[51\xB0" "30'N] Sunrise: 6:41 am, Sunset: 5:44 pm [000\xB0" "10'W]");
  EXPECT_EQ(Bands().Event, "Liberation Day (Bulgaria - 1878)");  // entry 62 in a leap year
  // The bands' colours.
  EXPECT_EQ(Pixel(*window_, 5, 45), RGB(255, 255, 128));   // top band
  EXPECT_EQ(Pixel(*window_, 5, 200), RGB(255, 255, 128));  // sun band
  EXPECT_EQ(Pixel(*window_, 2, 238), RGB(0, 255, 128));    // event band
}

TEST_F(MainWindowTest, MarchGridTodayWeekendsWeekNumbers) {
  Start(1996, 3, 3, 14, 30);
  // 3 March 1996 is the Sunday of row 1: today's box at column 6.
  const int x = 25 + 32 * 6, y = 87;
  EXPECT_EQ(Pixel(*window_, x - 2, y + 2), RGB(0, 0, 0));        // the box's border
  EXPECT_EQ(Pixel(*window_, x + 17, y + 16), RGB(255, 255, 128));  // its inside
  // Leap year: the line over "Sa" and "Su".
  EXPECT_EQ(Pixel(*window_, 210, 69), RGB(0, 0, 0));
  // Red Saturday numbers, blue week numbers, teal phase marks, gray days of
  // the next month somewhere in their columns.
  auto anyPixel = [&](int left, int top, int right, int bottom, platform::COLORREF colour) {
    for (int py = top; py < bottom; ++py) {
      for (int px = left; px < right; ++px) {
        if (Pixel(*window_, px, py) == colour) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(anyPixel(25 + 32 * 5, 87 + 16, 25 + 32 * 5 + 24, 87 + 32, RGB(255, 0, 0)));
  EXPECT_TRUE(anyPixel(236, 87, 256, 187, RGB(0, 0, 255)));
  EXPECT_TRUE(anyPixel(0, 87, 256, 187, RGB(0, 128, 128)));
  EXPECT_TRUE(anyPixel(25, 87 + 16 * 5, 256, 187, RGB(128, 128, 128)));
}

TEST_F(MainWindowTest, FebruaryOfAnOrdinaryYearHasNoLeapLine) {
  Start(1995, 2, 10, 9, 0);
  EXPECT_EQ(Pixel(*window_, 210, 69), RGB(255, 255, 255));
}

TEST_F(MainWindowTest, PressOnChristmasDayShowsItUntilRelease) {
  Start(1996, 3, 3, 14, 30);
  for (int i = 0; i < 9; ++i) Scroll(window_->MonthBar(), platform::SB_LINEDOWN);
  EXPECT_EQ(state_.Calendar.DisplayedMonth, 12);
  // December 1996 begins on a Sunday: the 25th is Wednesday of row 5.
  Press(25 + 32 * 2 + 5, 89 + 16 * 4 + 5);
  EXPECT_EQ(state_.Calendar.SelectedDate.Day, 25);
  EXPECT_EQ(Bands().Top, "Wed, 25 Dec, 1996, Week: 52, Day: 360-6 (297)");
  EXPECT_EQ(Bands().Event, "Christmas Day");
  EXPECT_EQ(Bands().Sun, "Sunrise: 8:05 am, Sunset: 3:56 pm (7h 50m 35s)");
  // The double border of a selected day's band.
  EXPECT_EQ(Pixel(*window_, 100, 32), RGB(0, 0, 0));
  Release();
  EXPECT_EQ(Bands().Top, "Sun, 3 Mar, 1996, 2:30 pm, Week: 9, Day: 63-303");
  EXPECT_FALSE(state_.Calendar.CalendarButtonDown);
}

TEST_F(MainWindowTest, FebruaryPressesAndLeavingTheCalendar) {
  Start(1996, 2, 10, 12, 0);
  struct Case {
    int column, row, day, month;
  };
  for (const Case c : {Case{1, 1, 29, 1}, Case{4, 5, 29, 2}, Case{7, 6, 10, 3}}) {
    Press(11 + 32 * (c.column - 1) + 4, 89 + 16 * (c.row - 1) + 4);
    EXPECT_EQ(state_.Calendar.SelectedDate.Day, c.day);
    EXPECT_EQ(state_.Calendar.SelectedDate.Month, c.month);
    // Moving above y 34 ends the press at once.
    platform::SendMessage(window_.get(), platform::WM_MOUSEMOVE, platform::MK_LBUTTON, At(50, 33));
    EXPECT_FALSE(state_.Calendar.CalendarButtonDown);
  }
  // The leap day's own band.
  Press(11 + 32 * 3 + 4, 89 + 16 * 4 + 4);
  EXPECT_EQ(Bands().Event, "Leap Year Day");
  Release();
}

TEST_F(MainWindowTest, MonthBarCrossesYearsAndStopsAtTheEnds) {
  Start(1999, 12, 1, 12, 0);
  Scroll(window_->MonthBar(), platform::SB_LINEDOWN);
  EXPECT_EQ(state_.Calendar.DisplayedMonth, 1);
  EXPECT_EQ(state_.Calendar.DisplayedYear, 2000);
  EXPECT_EQ(window_->YearBar()->GetPosition(), 2000);
  Scroll(window_->MonthBar(), platform::SB_LINEUP);
  EXPECT_EQ(state_.Calendar.DisplayedYear, 1999);
  window_->YearBar()->SetPosition(2153);
  Scroll(window_->YearBar(), platform::SB_THUMBTRACK);
  EXPECT_EQ(state_.Calendar.DisplayedYear, 2153);
  EXPECT_EQ(state_.Calendar.DisplayedMonth, 12);
  Scroll(window_->MonthBar(), platform::SB_LINEDOWN);
  EXPECT_EQ(state_.Calendar.DisplayedYear, 2153);
  EXPECT_EQ(state_.Calendar.DisplayedMonth, 12);
}

TEST_F(MainWindowTest, RightButtonGoesBackToTodaysMonth) {
  Start(1996, 3, 3, 14, 30);
  Scroll(window_->YearBar(), platform::SB_PAGEDOWN);
  EXPECT_EQ(state_.Calendar.DisplayedYear, 2001);
  int preferences = 0;
  MainWindow::RegisterCommand(303, [&](MainWindow&) { ++preferences; });
  platform::SendMessage(window_.get(), platform::WM_RBUTTONDOWN, platform::MK_RBUTTON, At(50, 100));
  EXPECT_EQ(state_.Calendar.DisplayedYear, 1996);
  EXPECT_EQ(window_->YearBar()->GetPosition(), 1996);
  EXPECT_EQ(preferences, 0);
  // On today's month the right button opens the preferences.
  platform::SendMessage(window_.get(), platform::WM_RBUTTONDOWN, platform::MK_RBUTTON, At(50, 100));
  EXPECT_EQ(preferences, 1);
  MainWindow::RegisterCommand(303, nullptr);
}

TEST_F(MainWindowTest, SunNeverSetsAt70North) {
  Start(1996, 6, 21, 12, 0);
  state_.Home.Latitude = real48::Make(70);
  state_.Sun = {};
  state_.Sun.AlwaysAbove = true;
  platform::InvalidateRect(window_.get(), nullptr, true);
  Settle();
  platform::UpdateWindow(window_.get());
  EXPECT_NE(Bands().Sun.find(" Sun constantly above the horizon!"), std::string::npos);
}

TEST_F(MainWindowTest, TimerKeepsTheClockLine) {
  Start(1996, 3, 3, 14, 30);
  clock_->Set(1996, 3, 3, 14, 31, 0);
  platform::SendMessage(window_.get(), platform::WM_TIMER, kTimerId, 0);
  EXPECT_EQ(Bands().Top, "Sun, 3 Mar, 1996, 2:31 pm, Week: 9, Day: 63-303");
  // Across midnight the date follows.
  clock_->Set(1996, 3, 4, 0, 0, 5);
  platform::SendMessage(window_.get(), platform::WM_TIMER, kTimerId, 0);
  Settle();
  platform::UpdateWindow(window_.get());
  EXPECT_EQ(state_.Run.Today.Day, 4);
  EXPECT_EQ(Bands().Top.substr(0, 16), "Mon, 4 Mar, 1996");
}

TEST_F(MainWindowTest, AClockThatLeavesTheCalendarEndsTheProgram) {
  Start(2153, 12, 31, 23, 59);
  std::vector<std::string> boxes;
  platform::SetMessageBoxSink([&](std::string_view text, std::string_view, std::uint32_t) {
    boxes.emplace_back(text);
    return platform::IDOK;
  });
  clock_->Set(2154, 1, 1, 0, 0, 5);
  platform::SendMessage(window_.get(), platform::WM_TIMER, kTimerId, 0);
  platform::SetMessageBoxSink(nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], ClockYearText(2154));
  EXPECT_EQ(state_.Run.Today.Year, 2153);  // today was not moved into 2154
  window_.reset();  // destroyed by the fatal message
}

class EngineMissingTest : public zx_test::InScratchDirectory {};

TEST_F(EngineMissingTest, TheProgramSaysSoAndFails) {
  AppState state;
  platform::FixedClock clock(1996, 3, 3, 14, 30);
  state.Clock = &clock;
  LoadSettingsAtStart(state);
  state.EngineFile = "libephem_missing.so";
  state.InstanceDirectory = std::filesystem::current_path().string();
  std::vector<std::string> boxes;
  platform::SetMessageBoxSink([&](std::string_view text, std::string_view, std::uint32_t type) {
    EXPECT_EQ(type, platform::MB_ICONSTOP);
    boxes.emplace_back(text);
    return platform::IDOK;
  });
  EXPECT_EQ(RunZodiax(state), 1);
  platform::SetMessageBoxSink(nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("libephem_missing.so"), std::string::npos);
  AbsorbQuitRequest();
  EXPECT_NE(EngineLoadFailureText(state.Engine).find("libephem_missing.so"), std::string::npos);
}

// A clock year outside the calendar once gave a calendar of year 1700 or
// 9999, and from 32767 on a loop for ever.
TEST_F(EngineMissingTest, AClockYearOutsideTheCalendarEndsTheProgram) {
  for (int year : {1752, 2154, 32767}) {
    AppState state;
    platform::FixedClock clock(year, 3, 3, 14, 30);
    state.Clock = &clock;
    LoadSettingsAtStart(state);
    state.InstanceDirectory = std::filesystem::current_path().string();
    std::vector<std::string> boxes;
    platform::SetMessageBoxSink([&](std::string_view text, std::string_view, std::uint32_t) {
      boxes.emplace_back(text);
      return platform::IDOK;
    });
    EXPECT_EQ(RunZodiax(state), 1) << year;
    platform::SetMessageBoxSink(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], ClockYearText(year));
    EXPECT_NE(boxes[0].find(std::to_string(year)), std::string::npos);
  }
}

// A zone of 1e35 hours once ended the program with "Runtime error 205" and
// two stacked error boxes at every start.
// Starts the program with the user's own city as the home city; returns its
// exit code and, in `boxes`, the boxes it showed ("caption: text").
int StartWithTheUserCity(std::vector<std::string>& boxes) {
  AppState state;
  platform::FixedClock clock(1996, 3, 3, 14, 30);
  state.Clock = &clock;
  LoadSettingsAtStart(state);
  state.Run.FirstRun = false;
  state.Settings.ShowOnThisDayAtStartup = false;
  state.Settings.HomeContinent = 10;
  state.Settings.HomeCityIndex = -1;
  state.Settings.UserCityDefined = true;
  state.InstanceDirectory = std::filesystem::current_path().string();
  platform::SetMessageBoxSink([&](std::string_view text, std::string_view caption, std::uint32_t) {
    boxes.push_back(std::string(caption) + ": " + std::string(text));
    return platform::IDOK;
  });
  const int code = RunZodiax(state);
  platform::SetMessageBoxSink(nullptr);
  return code;
}

TEST_F(EngineMissingTest, ADamagedHomeLocationFileEndsTheProgramWithOneMessage) {
  zx_test::PutFileBytes("ZX_ALMAN.ZON",
                        zx_test::CrLfLines({"Big", "51", "30", "NW", "0", "10", "0",
                                            "+99999999999999999999999999999999999.0"}));
  std::vector<std::string> boxes;
  EXPECT_EQ(StartWithTheUserCity(boxes), 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Fatal Error: File: " + std::filesystem::current_path().string() +
                          "/ZX_ALMAN.ZON is damaged (line 8: Invalid zone entered!). Correct "
                          "that line or re-install Zodiax");
}

TEST_F(EngineMissingTest, ATruncatedEngineIsRefusedBeforeItIsLoaded) {
  AppState state;
  platform::FixedClock clock(1996, 3, 3, 14, 30);
  state.Clock = &clock;
  LoadSettingsAtStart(state);
  const std::string engine = platform::PreferredEngineFile();
  std::filesystem::copy_file(platform::ExecutableDirectory() + "/" + engine, engine);
  std::filesystem::resize_file(engine, std::filesystem::file_size(engine) / 2);
  state.EngineDirectory = std::filesystem::current_path().string();
  state.InstanceDirectory = state.EngineDirectory;
  std::vector<std::string> boxes;
  platform::SetMessageBoxSink([&](std::string_view text, std::string_view, std::uint32_t) {
    boxes.emplace_back(text);
    return platform::IDOK;
  });
  EXPECT_EQ(RunZodiax(state), 1);
  platform::SetMessageBoxSink(nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("it is cut short"), std::string::npos) << boxes[0];
  AbsorbQuitRequest();
}

}  // namespace
}  // namespace mainwindow

namespace mainwindow {
namespace {

TEST_F(MainWindowTest, MoonIconAtNewHalfAndFull) {
  struct Case {
    int day, hour;
    platform::COLORREF left, right;
  };
  // New moon of 20 January 1996, first quarter of the 27th, full moon of
  // 5 January, in London.
  const platform::COLORREF gray = RGB(128, 128, 128), white = RGB(255, 255, 255);
  for (const Case c : {Case{20, 13, gray, gray}, Case{27, 11, gray, white}, Case{5, 21, white, white}}) {
    Start(1996, 1, c.day, c.hour, 0);
    window_->RefreshIcon();
    const QImage& icon = window_->MoonIconImage();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(RGB(qRed(icon.pixel(0, 0)), qGreen(icon.pixel(0, 0)), qBlue(icon.pixel(0, 0))),
              RGB(0, 0, 0))
        << c.day;
    auto at = [&](int x, int y) {
      const QRgb p = icon.pixel(x, y);
      return RGB(qRed(p), qGreen(p), qBlue(p));
    };
    EXPECT_EQ(at(10, 18), c.left) << c.day;
    EXPECT_EQ(at(26, 18), c.right) << c.day;
    window_->Destroy();
    window_.reset();
  }
}

}  // namespace
}  // namespace mainwindow

namespace mainwindow {
namespace {

TEST_F(EngineMissingTest, AMissingHomeLocationFileEndsTheProgram) {
  std::vector<std::string> boxes;
  EXPECT_EQ(StartWithTheUserCity(boxes), 1);  // the user's own city, whose file is gone
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Fatal Error: File: ZX_ALMAN.ZON missing! Please re-install Zodiax");
}

}  // namespace
}  // namespace mainwindow
