/*
 * Runs the calendar's main window: its messages, clock ticks, system menu, icon and the refreshes
 * that follow a change of date, place or settings. The constructor sets attributes and registers
 * handlers; SetupWindow does what needs a created window, loading the engine before the figures
 * and the icon that use it. After that a timer drives the rest, comparing the clock with the date,
 * hour and minute kept in state_. The Recompute methods write their results back to state_, so
 * today's date, the home place and the settings must be up to date before they are called, and
 * repainting comes after them.
 */
#include "mainwindow/main_window.h"

#include "calendar/date_helpers.h"
#include "calendar/day_event.h"
#include "calendar/daylight_saving_rules.h"
#include "calendar/event_inputs.h"
#include "location/recent_place_switch.h"
#include "resources/string_table.h"
#include "platform/controls.h"
#include "mainwindow/commands.h"
#include "mainwindow/companion_windows.h"
#include "mainwindow/day_figures.h"
#include "mainwindow/minimized_display.h"
#include "mainwindow/moon_icon_picture.h"
#include "mainwindow/timer_rules.h"
#include "mainwindow/toolbar.h"
#include "resources/toolbar_data.h"
#include "mainwindow/clock_year_text.h"
#include "platform/message_box.h"
#include "mainwindow/window_arrangement.h"
#include "platform/menus.h"
#include "platform/device_context.h"
#include "platform/frame_metrics.h"
#include "platform/help.h"
#include "platform/tray_icon.h"
#include "platform/window_manager.h"
#include <QIcon>
#include <QPixmap>
#include <utility>
#include "platform/pictures_qt.h"
#include "platform/styles.h"
#include "platform/time_zone.h"
#include "settings/settings_file.h"

namespace mainwindow {

namespace {

// Scroll-bar geometry and ranges.
constexpr int kYearBarX = -1, kYearBarY = 205, kYearBarWidth = 287;
constexpr int kMonthBarX = 269, kMonthBarY = 49, kMonthBarHeight = 138;
// The year bar's range and the clock test in OnTimer share these limits, both ends included, so a
// year the clock may run in is also one the bar can reach.
constexpr int kFirstYear = calendar::kFirstCalendarYear, kLastYear = calendar::kLastCalendarYear;
constexpr int kYearPageStep = 5;
// Always on top keeps the home position with this nominal size.
constexpr int kTopmostWidth = 291, kTopmostHeight = 215;
// Two private message numbers the window accepts and ignores: they get no
// default handling. Nothing in the program sends them.
constexpr std::uint32_t kIgnoredMessage1 = 0x11EF, kIgnoredMessage2 = 0x11F0;

// Posted when the home place has been applied, so that a clock fallback is
// told after the paint or command that applied it.
constexpr std::uint32_t kTellClockFallback = platform::WM_USER + 0x7A;

// Posted by AfterShown: its work runs once the window is on the screen.
constexpr std::uint32_t kRunAfterShown = platform::WM_USER + 0x7C;

}  // namespace

void MainWindow::RunHook(Hook hook) { state_.Commands.RunHook(hook, *this); }

MainWindow::MainWindow(AppState& state)
    : platform::Window(nullptr, "Zodiax"), state_(state), calendar_(*this, state) {
  Attr().style = platform::WS_OVERLAPPED | platform::WS_CAPTION | platform::WS_SYSMENU |
                 platform::WS_MINIMIZEBOX | platform::WS_VISIBLE;
  Attr().width = kMainWindowWidth;
  Attr().height = kMainWindowHeight;
  const int screenWidth = platform::GetSystemMetrics(platform::SM_CXSCREEN);
  const int screenHeight = platform::GetSystemMetrics(platform::SM_CYSCREEN);
  // Centring uses kCentringHeight, while the window itself gets kMainWindowHeight. These two
  // values stand until ArrangeWindows replaces them.
  homeX_ = (screenWidth - kMainWindowWidth) / 2;
  homeY_ = (screenHeight - kCentringHeight) / 2;
  Attr().x = homeX_;
  Attr().y = homeY_;
  ClassAttr().name = "ZodiaxApp";
  // In the Windows message model a class without this style gets no double-click messages, and two
  // are handled below.
  ClassAttr().style = platform::CS_DBLCLKS;
  ClassAttr().icon = platform::LoadIcon("icon_1");

  toolbar_ = std::make_unique<Toolbar>(this, resources::kMainToolbarData, kAlongTop);
  yearBar_ = std::make_unique<platform::ScrollBarControl>(this, kYearScrollBarId, kYearBarX,
                                                          kYearBarY, kYearBarWidth, 0, true);
  monthBar_ = std::make_unique<platform::ScrollBarControl>(this, kMonthScrollBarId, kMonthBarX,
                                                           kMonthBarY, 0, kMonthBarHeight, false);

  // The date the program started on, and its year's first weekday.
  const platform::LocalDateTime now = Now();
  state_.Run.Today = platform::ClockDateOf(now);

  OnMessage(platform::WM_TIMER, [this](platform::Message&) { OnTimer(); });
  OnMessage(platform::WM_SIZE, [this](platform::Message& m) { OnSize(m); });
  OnMessage(platform::WM_SYSCOMMAND, [this](platform::Message& m) { OnSysCommand(m); });
  OnMessage(platform::WM_DESTROY, [this](platform::Message&) { OnDestroy(); });
  // lParam packs x in the low 16 bits and y in the high 16: 0x0031010D is x 269, y 49. The cast to
  // int16_t keeps the sign for points left of or above the client area, so a half of 0xFFFE is -2
  // and not 65534.
  OnMessage(platform::WM_LBUTTONDOWN, [this](platform::Message& m) {
    calendar_.OnLeftButtonDown(static_cast<int16_t>(m.lParam & 0xffff),
                               static_cast<int16_t>((m.lParam >> 16) & 0xffff));
  });
  OnMessage(platform::WM_LBUTTONUP, [this](platform::Message&) { calendar_.OnLeftButtonUp(); });
  OnMessage(platform::WM_MOUSEMOVE, [this](platform::Message& m) {
    calendar_.OnMouseMove(static_cast<int16_t>(m.lParam & 0xffff),
                          static_cast<int16_t>((m.lParam >> 16) & 0xffff));
  });
  OnMessage(platform::WM_RBUTTONDOWN, [this](platform::Message&) { calendar_.OnRightButtonDown(); });
  // The high word of wParam is the signed turn of the wheel. Without the cast a turn towards the
  // user, 0xFF88, would read as 65416 instead of -120.
  OnMessage(platform::WM_MOUSEWHEEL, [this](platform::Message& m) {
    calendar_.OnWheelTurn(static_cast<int16_t>(platform::HIWORD(m.wParam)));
  });
  OnMessage(platform::WM_LBUTTONDBLCLK, [this](platform::Message&) { ArrangeWindows(); });
  OnMessage(platform::WM_RBUTTONDBLCLK, [this](platform::Message&) { RunCommand(kCmdPreferences); });
  OnMessage(kIgnoredMessage1, [](platform::Message&) {});
  OnMessage(kIgnoredMessage2, [](platform::Message&) {});
  OnMessage(kTellClockFallback, [this](platform::Message&) { TellClockFallback(); });
  OnMessage(kRunAfterShown, [this](platform::Message&) {
    // The list is taken out before it is run, so work that calls AfterShown again fills a fresh
    // list and cannot disturb this loop. Each AfterShown posts its own message: after two calls in
    // a row the first message runs both pieces and the second finds nothing to do.
    for (const std::function<void()>& work : std::exchange(afterShown_, {})) work();
  });
  InstallHelpMode();
  OnChild(kYearScrollBarId, [this](int code) { calendar_.OnYearScroll(code); });
  OnChild(kMonthScrollBarId, [this](int code) { calendar_.OnMonthScroll(code); });
  // The table is read once, here, so a command must be in state_.Commands before the window is
  // constructed to be given a handler.
  for (int command : state_.Commands.Commands()) {
    OnCommand(command, [this, command] { RunCommand(command); });
  }
  // Entries count from 1 while their command numbers start at kCmdFirstRecentPlace, so entry 1 has
  // that number and entry 5 has it plus 4.
  for (int entry = 1; entry <= 5; ++entry) {
    OnCommand(kCmdFirstRecentPlace + entry - 1, [this, entry] { SwitchToRecentPlace(entry); });
  }
}

// The companions are released first, while this window's members still exist; the tray icon, which
// was made with a pointer to this window, goes next.
MainWindow::~MainWindow() {
  ReleaseCompanionWindows(*this);
  tray_.reset();
}

// Time in this class is read through here, so whichever clock the state has in use governs ticks,
// titles and the moon picture alike.
platform::LocalDateTime MainWindow::Now() const { return state_.ClockInUse().Now(); }

// Minimized, the window draws the plan RefreshIcon stored last and computes no astronomy of its
// own; with the moon picture switched off it draws nothing.
void MainWindow::Paint(platform::DeviceContext& dc, bool, const platform::RECT&) {
  if (platform::IsIconic(this)) {
    if (state_.Settings.IconShowsMoon) DrawMoonIcon(dc, moonIconPlan_);
    return;
  }
  calendar_.Draw(dc);
}

// The base class comes first, because the timer, the bars and the menu below belong to a created
// window. The bars and the displayed month start from the date the constructor stored in Today.
void MainWindow::SetupWindow() {
  platform::Window::SetupWindow();
  platform::SetTimer(this, kTimerId, kTimerPeriodMs);
  yearBar_->SetRange(kFirstYear, kLastYear);
  yearBar_->SetLineMagnitude(1);
  yearBar_->SetPageMagnitude(kYearPageStep);
  yearBar_->SetPosition(state_.Run.Today.Year);
  monthBar_->SetRange(1, 12);
  monthBar_->SetLineMagnitude(1);
  monthBar_->SetPageMagnitude(1);
  monthBar_->SetPosition(state_.Run.Today.Month);
  state_.Calendar.DisplayedYear = state_.Run.Today.Year;
  state_.Calendar.DisplayedMonth = state_.Run.Today.Month;
  state_.Calendar.DaylightSaving = calendar::DaylightSavingDaysOfYear(
      state_.Calendar.DisplayedYear, calendar::WeekdayOfJan1(state_.Calendar.DisplayedYear));
  // The flag keeps a second run of SetupWindow from appending the entries again. BuildSystemMenu
  // sets systemMenu_, so the saved always-on-top mark can be made only after it.
  if (!state_.Run.SystemMenuBuilt) {
    BuildSystemMenu();
    state_.Run.SystemMenuBuilt = true;
    if (state_.Settings.AlwaysOnTop) {
      platform::CheckMenuItem(systemMenu_, kItemAlwaysOnTop, platform::MF_CHECKED);
      SetTopmost(true);
    }
  }
  LoadEngine();
  // Without the engine the sun, the day's event and the month are not computed here, and no clock
  // message is posted.
  if (state_.Engine.IsLoaded()) {
    // The home place was loaded before the window: today's figures and the
    // month on show, ready for the first paint.
    RecomputeTodaySun();
    RecomputeDayEvent();
    calendar_.ShowDisplayedMonth();
    platform::PostMessage(this, kTellClockFallback);
  }
  InstallAccessibleViews();
  // Must follow LoadEngine: RefreshIcon takes the plain icon while the engine is not loaded.
  RefreshIcon();
  // ShowTrayIcon leaves an existing icon alone, so an earlier one has to go for a new one to be
  // made.
  tray_.reset();
  // Asking the desktop for its tray (over D-Bus) would hold up the
  // window's first appearance.
  AfterShown([this] { ShowTrayIcon(); });
}

void MainWindow::ShowTrayIcon() {
  // This runs from the message queue, some time after it was asked for: by then an icon may exist
  // already or the window may be gone.
  if (tray_ != nullptr || !IsCreated()) return;
  tray_ = std::make_unique<platform::TrayIcon>(this);
  tray_->Show();
}

// Work is run in the order it was added, from the kRunAfterShown handler and never inside this
// call. Whatever a piece of work captures must therefore still exist when that message arrives.
void MainWindow::AfterShown(std::function<void()> work) {
  afterShown_.push_back(std::move(work));
  platform::PostMessage(this, kRunAfterShown);
}

// Draws the moon into a bitmap in memory and replaces the icon only if the picture differs from
// the last one. The pointer is compared too: after a spell with the plain icon the picture may be
// unchanged, yet the moon icon has to be set again.
void MainWindow::RefreshIcon() {
  if (!state_.Settings.IconShowsMoon || !state_.Engine.IsLoaded()) {
    platform::SetClassIcon(this, platform::LoadIcon("icon_1"));
    return;
  }
  auto screen = platform::CreateCompatibleDC(nullptr);
  auto bitmap = platform::CreateCompatibleBitmap(platform::kIconSize, platform::kIconSize);
  screen->SelectObject(bitmap.get());
  // Kept in the member so that Paint draws the same disc while the window is minimized.
  moonIconPlan_ = MoonIconPlanNow();
  DrawMoonIcon(*screen, moonIconPlan_);
  // The picture changes a few times a day; the minutes in between leave
  // the window and tray icons as they are.
  if (moonIcon_ && moonIcon_->image == bitmap->image && ClassAttr().icon == moonIcon_.get()) return;
  // The Icon object is made once and later only its pictures change, so the pointer given to the
  // window class stays the same.
  if (!moonIcon_) moonIcon_ = std::make_unique<platform::Icon>();
  // The picture as drawn, black square included, is kept for the comparison at the next refresh
  // and for MoonIconImage.
  moonIcon_->image = bitmap->image;
  // The window and tray icons show the disc on the panel's own colour, not
  // on the black square the minimized window draws.
  moonIcon_->icon = platform::IconOfImage(platform::WithClearBackground(bitmap->image));
  platform::SetClassIcon(this, moonIcon_.get());
}

// The day comes from Today and the hour from the clock, so Today must be brought up to date first
// after midnight; OnTimer stores it before it calls RefreshIcon.
MoonIconPlan MainWindow::MoonIconPlanNow() const {
  const auto& today = state_.Run.Today;
  const platform::LocalDateTime now = Now();
  const MoonIconPercent percent = MoonIconPercents(state_.Engine, state_.Home.Zone, today.Day,
                                                   today.Month, today.Year, now.time.hour,
                                                   now.time.minute);
  return PlanMoonIcon(percent.Now, percent.DayBefore);
}

// The static empty picture gives the reference something lasting to refer to before the first moon
// icon is made. Afterwards the reference is to the icon's own picture, which RefreshIcon replaces
// in place.
const QImage& MainWindow::MoonIconImage() const {
  static const QImage none;
  return moonIcon_ ? moonIcon_->image : none;
}

// A file or directory named in state_ wins over the platform's choice, each on its own: with only
// the directory set, the preferred file name is looked for there.
void MainWindow::LoadEngine() {
  const std::string file =
      state_.EngineFile.empty() ? platform::PreferredEngineFile() : state_.EngineFile;
  const std::string directory = state_.EngineDirectory.empty() ? platform::ExecutableDirectory()
                                                                : state_.EngineDirectory;
  // A failure is left for the program to report: it cannot run without
  // its astronomy.
  state_.Engine.Load(file, directory);
}

// In the top menu an id of 0 marks the place of the Options submenu and a null text marks a
// separator. The id is tested first, so a separator there needs an id other than 0, or it would
// become another submenu.
void MainWindow::BuildSystemMenu() {
  systemMenu_ = platform::GetSystemMenu(this);
  for (const MenuEntry& entry : SystemMenuEntries()) {
    if (entry.id == 0) {
      auto options = platform::CreatePopupMenu();
      for (const MenuEntry& item : OptionsMenuEntries()) {
        if (item.text == nullptr) {
          platform::AppendMenu(options.get(), platform::MF_SEPARATOR, item.id, "");
        } else {
          platform::AppendMenu(options.get(), platform::MF_STRING, item.id, item.text);
        }
      }
      // The submenu is filled before this line because std::move gives it away here; options must
      // not be used afterwards.
      platform::AppendMenu(systemMenu_, platform::MF_POPUP, std::move(options), entry.text);
    } else if (entry.text == nullptr) {
      platform::AppendMenu(systemMenu_, platform::MF_SEPARATOR, entry.id, "");
    } else {
      platform::AppendMenu(systemMenu_, platform::MF_STRING, entry.id, entry.text);
    }
  }
  platform::SetMenuBarEntry(this, "Zodiax", systemMenu_);
}

void MainWindow::SetTopmost(bool topmost) {
  // SWP_NOSIZE and SWP_NOMOVE make the call ignore the position and size passed, so only the
  // stacking order changes.
  platform::SetWindowPos(this, topmost ? platform::HWND_TOPMOST : platform::HWND_NOTOPMOST, homeX_,
                         homeY_, kTopmostWidth, kTopmostHeight,
                         platform::SWP_NOSIZE | platform::SWP_NOMOVE);
}

void MainWindow::ToggleAlwaysOnTop() {
  const bool topmost = !state_.Settings.AlwaysOnTop;
  SetTopmost(topmost);
  // The setting changes before the file is written and is kept when writing fails, so the window,
  // the menu mark and state_ agree for the rest of the session.
  state_.Settings.AlwaysOnTop = topmost;
  platform::CheckMenuItem(systemMenu_, kItemAlwaysOnTop,
                          topmost ? platform::MF_CHECKED : platform::MF_UNCHECKED);
  if (!settings::WriteSettingsFile(state_.Settings, state_.Settings.HomeZoneText)) {
    ReportSettingsNotSaved();
  }
}

// Command messages, menu items, the right double-click and the steps of the first start come
// through here, so one test of helpMode_ covers them.
void MainWindow::RunCommand(int command) {
  if (helpMode_) {
    // In help mode a command answers with its topic; one without a topic
    // (context help itself) is ignored.
    if (const int topic = state_.Commands.HelpTopicOf(command); topic != 0) ShowHelpTopic(topic);
    return;
  }
  state_.Commands.Run(command, *this);
}

void MainWindow::SetToolbarButtonEnabled(int command, bool enabled) {
  // The timer and help mode call this without knowing whether a toolbar exists.
  if (toolbar_ != nullptr) toolbar_->EnableTool(command, enabled);
}

// An item is tried as one of the window's own, then as a command of the table, and what is left,
// such as minimize or close, gets the default handling.
void MainWindow::OnSysCommand(platform::Message& message) {
  const int item = static_cast<int>(message.wParam);
  if (helpMode_) {
    // The standard window commands have no topic and do nothing, except
    // Close: the window's close box comes this way too and must close it.
    if (const int topic = HelpTopicOfMenuItem(item); topic != 0) {
      ShowHelpTopic(topic);
      return;
    }
    // Windows uses the low four bits of a system command itself, so they are masked off: 0xF063
    // still counts as SC_CLOSE, 0xF060.
    if ((message.wParam & 0xFFF0) != platform::SC_CLOSE) return;
    LeaveHelpMode();
  }
  switch (item) {
    case kItemAlwaysOnTop: ToggleAlwaysOnTop(); return;
    case kItemArrangeWindows: ArrangeWindows(); return;
    case kItemAbout: RunHook(Hook::kAbout); return;
    case kItemRestartComputer: RunHook(Hook::kRestartComputer); return;
    case kItemLogOut: RunHook(Hook::kLogOut); return;
    default: break;
  }
  // CommandOfMenuItem answers 0 for an item that stands for no command.
  if (const int command = CommandOfMenuItem(item); command != 0) {
    RunCommand(command);
    return;
  }
  DefaultProcessing(message);
}

void MainWindow::OnTimer() {
  const bool moonPhasesOpen = state_.Run.MoonPhasesWindowOpen;
  // Each tick enables the button again while the moon-phases window is closed, so closing that
  // window need not do it.
  if (!moonPhasesOpen) SetToolbarButtonEnabled(kCmdMoonPhases, true);
  // One reading serves the whole tick. A second one could fall past midnight and pair the old date
  // with the new time.
  const platform::LocalDateTime now = Now();
  const calendar::ClockReading tick = platform::ReadingOf(now);
  const TickDecision d = DecideTick(tick, state_.Run.Today, state_.LastHour, state_.LastMinute,
                                    state_.Calendar.CalendarButtonDown,
                                    state_.Settings.HourlyChime);
  const bool minimized = platform::IsIconic(this);
  // Tested before Today is stored, so OnDateChange never computes figures for a year outside the
  // limits.
  if (d.dateChanged && (tick.Date.Year < kFirstYear || tick.Date.Year > kLastYear)) {
    // The clock left the calendar's years (set back or forward while the
    // program runs): nothing of today can be computed any more.
    EndWithFatalMessage(ClockYearText(tick.Date.Year), "Zodiax");
    return;
  }
  if (d.dateChanged) {
    // OnDateChange and the title read Today, so the new date has to be in place before them.
    state_.Run.Today = platform::ClockDateOf(now);
    OnDateChange();
    if (minimized) {
      state_.Run.IconNeedsRedraw = true;
      UpdateIconTitle(tick.Second);
    }
  }
  if (d.minuteChanged) {
    if (state_.Settings.IconShowsMoon) RefreshIcon();
    if (!minimized) {
      // The keyboard's day keeps its top band, as a held press does.
      auto dc = state_.Calendar.KeyboardSelection ? nullptr : platform::GetDC(this);
      if (dc) calendar_.DrawStatusLines(*dc, true, false, false);
    } else if (state_.Settings.IconShowsTime) {
      state_.Run.IconNeedsRedraw = true;
      UpdateIconTitle(tick.Second);
    }
    // The chime is considered only on a tick that brought a new minute, so the other ticks of that
    // minute cannot repeat it.
    if (d.chimeDue) {
      RunHook(Hook::kHourlyChime);
      if (minimized) platform::InvalidateRect(this, nullptr, true);
    }
  }
  // Stored only now, because DecideTick needs the values of the tick before: at 11:00 it is still
  // given 10 and 59. Stored any earlier, the tick would be compared with itself and no minute
  // would ever seem new.
  state_.LastHour = tick.Hour;
  state_.LastMinute = tick.Minute;
  if (minimized && !d.dateChanged && !d.minuteChanged) UpdateIconTitle(tick.Second);
  state_.Run.Today = platform::ClockDateOf(now);
}

// The figures are renewed before the month is rebuilt and the repaint asked for, and the hook runs
// last, so what it calls finds the new day's values in state_.
void MainWindow::OnDateChange() {
  RecomputeTodaySun();
  RecomputeDayEvent();
  // Today's mark and the keyboard day's distance from today.
  calendar_.ShowDisplayedMonth();
  platform::InvalidateRect(this, nullptr, true);
  RunHook(Hook::kDateChanged);
}

// IconTitleDue decides whether this tick may change the title. WindowIsIconic is a request rather
// than the window's state: OnSize sets it on minimizing and it is cleared here once the title is
// written, so ask platform::IsIconic whether the window is minimized.
void MainWindow::UpdateIconTitle(int second) {
  const auto& today = state_.Run.Today;
  if (!IconTitleDue(state_.Run.WindowIsIconic, state_.Run.IconNeedsRedraw, second,
                    state_.Settings.IconShowsTime)) {
    return;
  }
  const platform::LocalDateTime now = Now();
  platform::SetWindowText(this, IconTitleText(state_.Settings, today.DayOfWeek, today.Day,
                                              today.Month, now.time.hour, now.time.minute));
  state_.Run.WindowIsIconic = false;
  state_.Run.IconNeedsRedraw = false;
}

// Works out the places without moving anything. Where the window manager ignores moves, the plan
// is shifted to lie around the spot where the main window really is.
Arrangement MainWindow::WindowArrangement() {
  const bool minimized = platform::IsIconic(this);
  // The namespace is needed: the member function of the same name would otherwise hide this one.
  const Arrangement a = mainwindow::ArrangeWindows(
      platform::GetSystemMetrics(platform::SM_CXSCREEN),
      platform::GetSystemMetrics(platform::SM_CYSCREEN), minimized,
      state_.Run.MoonPhasesWindowOpen, state_.Run.EventsWindowOpen);
  platform::RECT at{};
  // The rectangle is asked for last and only when it is needed; if it cannot be had, the unshifted
  // plan is returned.
  if (minimized || !platform::WindowManagerIgnoresMoves() || !platform::GetWindowRect(this, &at)) {
    return a;
  }
  return AroundMainWindowAt(a, at.left, at.top);
}

// The home position is updated even when the plan leaves the main window where it is. The hook
// runs after the move, so what it calls finds the main window's new position.
void MainWindow::ArrangeWindows() {
  const Arrangement a = WindowArrangement();
  homeX_ = a.HomeX;
  homeY_ = a.HomeY;
  if (a.MoveMain) platform::MoveWindow(this, a.Main.X, a.Main.Y, a.Main.Width, a.Main.Height, true);
  RunHook(Hook::kWindowsArranged);
}

void MainWindow::OnSize(platform::Message& message) {
  platform::RECT free{};
  platform::GetClientRect(this, &free);
  for (platform::Window* child : Children()) {
    // The children share one rectangle, so what one of them changes in it the next one sees. It is
    // a local variable passed by address, which works because SendMessage returns only after the
    // child has handled the message; a posted message would find it gone.
    platform::SendMessage(child, kLayoutMessage, 1, reinterpret_cast<platform::LPARAM>(&free));
  }
  if (message.wParam == platform::SIZE_MINIMIZED) {
    state_.Run.WindowIsIconic = true;
    UpdateIconTitle(Now().time.second);
  } else {
    platform::SetWindowText(this, "Zodiax");
    CompanionItemsAfterRestore(*this);
    if (state_.Run.EventsWindowOpen || state_.Run.MoonPhasesWindowOpen) ArrangeWindows();
  }
  if (state_.Run.FirstRun) {
    // The first start: the greeting, the choice of place and, for a city
    // of the user's own, the preferences.
    RunHook(Hook::kWelcome);
    RunCommand(kCmdPositionOnEarth);
    if (state_.Settings.HomeCityIndex == -1) RunCommand(kCmdPreferences);
    state_.Run.FirstRun = false;
    return;
  }
  // A start in minimized form waits here until the window is restored. The flag is set before the
  // command runs, so a size message arriving meanwhile, or a later restore, does not open it
  // again.
  if (state_.Settings.ShowOnThisDayAtStartup && !state_.Run.OnThisDayShown &&
      message.wParam != platform::SIZE_MINIMIZED) {
    state_.Run.OnThisDayShown = true;
    RunCommand(kCmdOnThisDay);
  }
}

// The moon picture is switched off together with the engine it depends on: a later RefreshIcon
// then takes the plain icon and Paint draws no disc.
bool MainWindow::CanClose() {
  state_.Engine.Free();
  state_.Settings.IconShowsMoon = false;
  platform::SetClassIcon(this, platform::LoadIcon("icon_1"));
  platform::SetWindowText(this, "Zodiax");
  return platform::Window::CanClose();
}

// PostQuitMessage ends the message loop with exitCode_, so a failure code has to be set before the
// window is destroyed, as EndWithFatalMessage does.
void MainWindow::OnDestroy() {
  platform::KillTimer(this, kTimerId);
  platform::WinHelp(this, "ZX_HELP.HLP", platform::HELP_QUIT, 0);
  platform::PostQuitMessage(exitCode_);
}

void MainWindow::EndWithFatalMessage(std::string_view text, std::string_view caption) {
  platform::MessageBeep(platform::MB_ICONHAND);
  // The window goes before the box appears: the program is ending, and a
  // blank calendar behind the message would only mislead.
  platform::ShowWindow(this, platform::SW_HIDE);
  // The box has no owner because this window has just been hidden.
  platform::MessageBox(nullptr, text, caption, platform::MB_ICONSTOP);
  // The program cannot go on without what was missing; it ends with a
  // failure code rather than as if all went well.
  exitCode_ = 1;
  Destroy();
}

void MainWindow::TellClockFallback() {
  // An empty result means there is nothing to tell, and no box appears.
  if (const auto text = location::ClockFallbackMessage(state_.Home, platform::HasTimeZoneDatabase(),
                                                       state_.ClockFallbacksTold)) {
    platform::MessageBox(this, *text, "Zodiax", platform::MB_ICONINFORMATION);
  }
}

// The caller must already have put the new place into state_. The month is rebuilt after the
// event, daylight-saving and sun figures, and the repaint is asked for last.
void MainWindow::RefreshAfterPlaceChange() {
  RecomputeDayEvent();
  RecomputeDaylightSavingDays();
  RunHook(Hook::kPlaceChanged);
  RecomputeTodaySun();
  calendar_.ShowDisplayedMonth();
  platform::PostMessage(this, kTellClockFallback);
  if (!platform::IsIconic(this)) {
    platform::InvalidateRect(this, nullptr, true);
  } else {
    UpdateIconTitle(0);
  }
}

// Redraws whatever a setting may affect without finding out which one changed. It ends with the
// same hook as a change of place, so what follows the place also follows the settings.
void MainWindow::RefreshAfterSettingsChange() {
  state_.Run.IconNeedsRedraw = true;
  // The events country and daylight saving may have changed.
  RecomputeTodaySun();
  SetTopmost(state_.Settings.AlwaysOnTop);
  platform::CheckMenuItem(systemMenu_, kItemAlwaysOnTop,
                          state_.Settings.AlwaysOnTop ? platform::MF_CHECKED
                                                      : platform::MF_UNCHECKED);
  RefreshIcon();
  RecomputeDayEvent();
  RecomputeDaylightSavingDays();
  calendar_.ShowDisplayedMonth();
  platform::InvalidateRect(this, nullptr, true);
  if (platform::IsIconic(this)) UpdateIconTitle(0);
  RunHook(Hook::kPlaceChanged);
}

void MainWindow::ReportSettingsNotSaved() {
  const std::string& why = settings::LastSettingsWriteFailure();
  platform::MessageBox(this,
                       "The settings file zxalman3.ini could not be written" +
                           (why.empty() ? std::string() : " (" + why + ")") +
                           ". Your change stays for this session only.",
                       "Zodiax", platform::MB_ICONEXCLAMATION);
}

void MainWindow::SwitchToRecentPlace(int entry) {
  // The result tells only whether the file was written. The new place is shown either way, and a
  // failure is reported after the refresh.
  const bool written = location::SwitchToRecentPlace(entry, platform::ActiveStringTable(),
                                                     state_.Settings, state_.Home);
  RefreshAfterPlaceChange();
  if (!written) ReportSettingsNotSaved();
}

void MainWindow::RecomputeTodaySun() {
  const auto& today = state_.Run.Today;
  state_.Sun = SunOfDay(state_.Engine, state_.Settings, state_.Home, today.Day, today.Month,
                        today.Year);
}

// This is the event of today, whichever month the calendar shows.
void MainWindow::RecomputeDayEvent() {
  const auto& today = state_.Run.Today;
  state_.DayEvent = calendar::DayEventText(today.Day, today.Month, today.Year,
                                           calendar::EventInputsFrom(state_.Settings, state_.Home),
                                           state_.Engine);
}

// Goes by the year on show and not today's, so the days match the calendar page when the user has
// turned to another year.
void MainWindow::RecomputeDaylightSavingDays() {
  calendar::UpdateDaylightSavingDays(state_.Calendar.DaylightSaving, state_.Settings.Country,
                                     state_.Calendar.DisplayedYear);
}

}  // namespace mainwindow
