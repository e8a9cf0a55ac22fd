#include "mainwindow/companion_windows.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "calendar/events_window.h"
#include "infowindows/moon_phases_window.h"
#include "mainwindow/commands.h"
#include "mainwindow/main_window.h"
#include "mainwindow/window_arrangement.h"
#include "platform/menus.h"

namespace mainwindow {

namespace {

// A companion's menu item while it is open, and the other item while the
// main window is minimized.
constexpr std::uint32_t kOpenItemFlags =
    platform::MF_BYCOMMAND | platform::MF_GRAYED | platform::MF_DISABLED | platform::MF_CHECKED;
constexpr std::uint32_t kGrayedItemFlags =
    platform::MF_BYCOMMAND | platform::MF_GRAYED | platform::MF_DISABLED;

// The companion windows of one main window. The objects stay after their
// window closes and are opened again; they are made anew only for another
// main window.
struct Companions {
  const MainWindow* main = nullptr;
  std::unique_ptr<calendar::EventsWindow> events;
  std::unique_ptr<infowindows::MoonPhasesWindow> moonPhases;

  // At the program's end, after Qt has gone, the windows are left to the
  // system: their widgets can no longer be taken down.
  ~Companions() {
    if (QCoreApplication::instance() != nullptr) return;
    (void)events.release();
    (void)moonPhases.release();
  }
};

Companions& TheCompanions() {
  static Companions companions;
  return companions;
}

Companions& CompanionsOf(MainWindow& main) {
  Companions& companions = TheCompanions();
  const bool stale = companions.main != &main ||
                     (companions.events && companions.events->Parent() != &main) ||
                     (companions.moonPhases && companions.moonPhases->Parent() != &main);
  if (stale) {
    companions.main = &main;
    companions.events.reset();
    companions.moonPhases.reset();
  }
  return companions;
}

template <typename Companion>
Companion* IfCreated(const std::unique_ptr<Companion>& window) {
  return window && window->IsCreated() ? window.get() : nullptr;
}

// The main window's menu bar (which holds its system menu) makes it that
// much taller than the height the arrangement is laid out for.
int MenuBarHeight(const MainWindow& main) {
  const QWidget* top = main.TopWidget();
  const QWidget* client = main.Widget();
  return top != nullptr && client != nullptr ? std::max(0, top->height() - client->height()) : 0;
}

Arrangement ArrangementOf(MainWindow& main) {
  const bool minimized = platform::IsIconic(&main);
  Arrangement a = main.WindowArrangement();
  // Docked below the main window's real bottom edge, not over its last
  // band.
  if (!minimized) a.MoonPhases.Y += MenuBarHeight(main);
  return a;
}

void SetItem(MainWindow& main, int item, const char* text, std::uint32_t flags) {
  platform::ModifyMenu(main.SystemMenu(), item, flags, item, text);
}

// A window manager frames a new window a little after it is shown, by its
// own rules, and moves it where it likes; only a framed window keeps its
// frame where it is put. The companions are placed once more after that.
constexpr int kFramingDelayMs = 250;

void PlaceAgainWhenFramed(MainWindow& main) {
  QWidget* top = main.TopWidget();
  if (top == nullptr) return;
  QTimer::singleShot(kFramingDelayMs, top, [top] {
    // The widget outlives its window object for a moment when it closes.
    if (auto* window = dynamic_cast<MainWindow*>(platform::WindowFromWidget(top))) {
      PlaceCompanionWindows(*window);
    }
  });
}

// What tells the two companions apart in the main window: the open flag,
// the command, the menu item and its text, and the other companion's.
struct CompanionKind {
  bool settings::RunState::*open;
  int command;
  int item;
  const char* text;
  bool settings::RunState::*otherOpen;
  int otherItem;
  const char* otherText;
};

constexpr CompanionKind kEventsKind{&settings::RunState::EventsWindowOpen, kCmdEvents,
                                    kItemEvents, kEventsItemText,
                                    &settings::RunState::MoonPhasesWindowOpen, kItemMoonPhases,
                                    kMoonPhasesItemText};
constexpr CompanionKind kMoonPhasesKind{&settings::RunState::MoonPhasesWindowOpen,
                                        kCmdMoonPhases, kItemMoonPhases, kMoonPhasesItemText,
                                        &settings::RunState::EventsWindowOpen, kItemEvents,
                                        kEventsItemText};

// The companion is closed: its item and button are given back, and the
// other companion's item too when that one is closed (a companion opened
// while the main window was minimized grayed it).
void GiveBackItems(MainWindow& main, const CompanionKind& kind) {
  const settings::RunState& run = main.State().Run;
  SetItem(main, kind.item, kind.text, platform::MF_BYCOMMAND);
  if (!(run.*kind.otherOpen)) SetItem(main, kind.otherItem, kind.otherText, platform::MF_BYCOMMAND);
  main.SetToolbarButtonEnabled(kind.command, true);
}

// Gives back the items and the button, then the rest takes its arranged
// places.
void CloseCompanion(MainWindow& main, const CompanionKind& kind) {
  main.State().Run.*kind.open = false;
  GiveBackItems(main, kind);
  main.ArrangeWindows();
}

// Opens the companion in `slot` unless it is open: its button and item
// (checked) go gray, and while the main window is minimized the other
// item too. `make` makes the window object the first time.
template <typename Companion, typename Make>
void OpenCompanion(MainWindow& main, const CompanionKind& kind,
                   std::unique_ptr<Companion>& slot, const std::string& caption, Make make) {
  settings::RunState& run = main.State().Run;
  if (run.*kind.open) return;
  main.SetToolbarButtonEnabled(kind.command, false);
  SetItem(main, kind.item, kind.text, kOpenItemFlags);
  if (platform::IsIconic(&main)) {
    SetItem(main, kind.otherItem, kind.otherText,
            run.*kind.otherOpen ? kOpenItemFlags : kGrayedItemFlags);
  }
  run.*kind.open = true;
  if (!slot) {
    calendar::CompanionWindow::Hooks hooks;
    hooks.SetUp = [&main] { main.ArrangeWindows(); };
    hooks.Closing = [&main, &kind] { CloseCompanion(main, kind); };
    slot = make(std::move(hooks), ArrangementOf(main));
  }
  slot->Attr().title = caption;
  if (!slot->Create()) {
    run.*kind.open = false;
    GiveBackItems(main, kind);
    return;
  }
  PlaceAgainWhenFramed(main);
}

calendar::EventsView EventsViewNow(MainWindow& main) {
  AppState& s = main.State();
  const auto& today = s.Run.Today;
  return calendar::EventsViewOf(s.Engine, s.Calendar.DisplayedYear, calendar::EventInputsFrom(s.Settings, s.Home),
                                {today.Day, today.Month, today.Year}, s.Calendar.DaylightSaving);
}

infowindows::MoonPhasesView MoonPhasesViewNow(MainWindow& main) {
  const AppState& s = main.State();
  const int month = s.Calendar.DisplayedMonth, year = s.Calendar.DisplayedYear;
  const calendar::MonthPhases phases =
      calendar::CalcNextMoonPhases(s.Engine, calendar::PhaseInputsFrom(s.Settings, s.Home), month, year);
  return infowindows::MoonPhasesViewOf(phases, month, year, s.Settings.HomeZoneText,
                                       s.Settings.Use24HourClock, s.Settings.DayMonthOrder);
}

}  // namespace

void ReleaseCompanionWindows(const MainWindow& main) {
  Companions& companions = TheCompanions();
  if (companions.main != &main) return;
  companions.events.reset();
  companions.moonPhases.reset();
  companions.main = nullptr;
}

calendar::EventsWindow* OpenEventsWindowOf(MainWindow& main) {
  return IfCreated(CompanionsOf(main).events);
}

infowindows::MoonPhasesWindow* OpenMoonPhasesWindowOf(MainWindow& main) {
  return IfCreated(CompanionsOf(main).moonPhases);
}

void OpenEventsWindow(MainWindow& main) {
  OpenCompanion(main, kEventsKind, CompanionsOf(main).events, EventsViewNow(main).Caption,
                [&main](calendar::CompanionWindow::Hooks hooks, const Arrangement& a) {
                  return std::make_unique<calendar::EventsWindow>(
                      &main, std::move(hooks), [&main] { return EventsViewNow(main); },
                      a.Events.X, a.Events.Y);
                });
}

void OpenMoonPhasesWindow(MainWindow& main) {
  const AppState& s = main.State();
  OpenCompanion(main, kMoonPhasesKind, CompanionsOf(main).moonPhases,
                infowindows::MoonPhasesCaption(s.Calendar.DisplayedYear, s.Settings.HomeZoneText),
                [&main](calendar::CompanionWindow::Hooks hooks, const Arrangement& a) {
                  return std::make_unique<infowindows::MoonPhasesWindow>(
                      &main, std::move(hooks), [&main] { return MoonPhasesViewNow(main); },
                      a.MoonPhases.X, a.MoonPhases.Y);
                });
}

void CompanionItemsAfterRestore(MainWindow& main) {
  const settings::RunState& run = main.State().Run;
  for (const CompanionKind* kind : {&kEventsKind, &kMoonPhasesKind}) {
    if (!(run.*kind->open)) SetItem(main, kind->item, kind->text, platform::MF_BYCOMMAND);
  }
}

void CompanionsFollowMonth(MainWindow& main) {
  if (calendar::EventsWindow* events = OpenEventsWindowOf(main)) events->Redraw();
  if (infowindows::MoonPhasesWindow* moon = OpenMoonPhasesWindowOf(main)) moon->Redraw();
}

void CompanionsFollowDate(MainWindow& main) {
  // While the main window is minimized both are drawn when seen again.
  const bool minimized = platform::IsIconic(&main);
  if (calendar::EventsWindow* events = OpenEventsWindowOf(main)) {
    if (minimized) {
      platform::InvalidateRect(events, nullptr, true);
    } else {
      events->Redraw();
    }
  }
  if (infowindows::MoonPhasesWindow* moon = OpenMoonPhasesWindowOf(main)) {
    platform::InvalidateRect(moon, nullptr, true);
  }
}

void CompanionsFollowPlace(MainWindow& main) {
  if (calendar::EventsWindow* events = OpenEventsWindowOf(main)) events->Redraw();
  if (infowindows::MoonPhasesWindow* moon = OpenMoonPhasesWindowOf(main)) {
    platform::InvalidateRect(moon, nullptr, true);
  }
}

void PlaceCompanionWindows(MainWindow& main) {
  const Arrangement a = ArrangementOf(main);
  const settings::RunState& run = main.State().Run;
  auto place = [](platform::Window* window, const WindowRect& r) {
    platform::MoveWindow(window, r.X, r.Y, r.Width, r.Height, true);
  };
  if (calendar::EventsWindow* events = OpenEventsWindowOf(main); events && run.EventsWindowOpen) {
    WindowRect r = a.Events;
    r.Height = events->Height();  // taller for a long year
    place(events, r);
  }
  if (infowindows::MoonPhasesWindow* moon = OpenMoonPhasesWindowOf(main);
      moon && run.MoonPhasesWindowOpen) {
    place(moon, a.MoonPhases);
  }
}

}  // namespace mainwindow
