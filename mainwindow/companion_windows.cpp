#include "mainwindow/companion_windows.h"

#include <memory>

#include "calendar/events_window.h"
#include "mainwindow/commands.h"
#include "mainwindow/main_window.h"
#include "mainwindow/state_inputs.h"
#include "mainwindow/window_arrangement.h"
#include "platform/menus.h"

namespace mainwindow {

namespace {

constexpr std::uint32_t kOpenItemFlags =
    platform::MF_BYCOMMAND | platform::MF_GRAYED | platform::MF_DISABLED | platform::MF_CHECKED;
constexpr std::uint32_t kGrayedItemFlags =
    platform::MF_BYCOMMAND | platform::MF_GRAYED | platform::MF_DISABLED;

// The companion windows of one main window. The objects stay after their
// window closes and are made again only when the main window is another.
struct Companions {
  const MainWindow* main = nullptr;
  std::unique_ptr<calendar::EventsWindow> events;
};

Companions& CompanionsOf(MainWindow& main) {
  static Companions companions;
  const bool stale = companions.main != &main ||
                     (companions.events && companions.events->Parent() != &main);
  if (stale) companions = Companions{&main, nullptr};
  return companions;
}

Arrangement ArrangementOf(MainWindow& main) {
  const settings::RunState& run = main.State().Run;
  return ArrangeWindows(platform::GetSystemMetrics(platform::SM_CXSCREEN),
                        platform::GetSystemMetrics(platform::SM_CYSCREEN),
                        platform::IsIconic(&main), run.MoonPhasesWindowOpen,
                        run.EventsWindowOpen);
}

void SetItem(MainWindow& main, int item, const char* text, std::uint32_t flags) {
  platform::ModifyMenu(main.SystemMenu(), item, flags, item, text);
}

calendar::EventsView EventsViewNow(MainWindow& main) {
  AppState& s = main.State();
  const auto& today = s.Run.Today;
  return calendar::EventsViewOf(s.Engine, s.Calendar.DisplayedYear, EventInputsOf(s),
                                {today.Day, today.Month, today.Year}, s.Calendar.DaylightSaving);
}

void CloseEventsWindow(MainWindow& main) {
  AppState& s = main.State();
  s.Run.EventsWindowOpen = false;
  SetItem(main, kItemEvents, kEventsItemText, platform::MF_BYCOMMAND);
  if (!s.Run.MoonPhasesWindowOpen) {
    SetItem(main, kItemMoonPhases, kMoonPhasesItemText, platform::MF_BYCOMMAND);
  }
  // The button is given back at once rather than at the main window's next
  // paint, which a closing window on this desktop does not cause.
  main.SetToolbarButtonEnabled(kCmdEvents, true);
  main.ArrangeWindows();
}

}  // namespace

calendar::EventsWindow* OpenEventsWindowOf(MainWindow& main) {
  Companions& c = CompanionsOf(main);
  return c.events && c.events->IsCreated() ? c.events.get() : nullptr;
}

void OpenEventsWindow(MainWindow& main) {
  AppState& s = main.State();
  if (s.Run.EventsWindowOpen) return;
  main.SetToolbarButtonEnabled(kCmdEvents, false);
  SetItem(main, kItemEvents, kEventsItemText, kOpenItemFlags);
  if (platform::IsIconic(&main)) {
    SetItem(main, kItemMoonPhases, kMoonPhasesItemText,
            s.Run.MoonPhasesWindowOpen ? kOpenItemFlags : kGrayedItemFlags);
  }
  Companions& c = CompanionsOf(main);
  s.Run.EventsWindowOpen = true;
  const Arrangement a = ArrangementOf(main);
  if (!c.events) {
    calendar::EventsWindow::Parts parts;
    parts.View = [&main] { return EventsViewNow(main); };
    parts.SetUp = [&main] { main.ArrangeWindows(); };
    parts.Closing = [&main] { CloseEventsWindow(main); };
    c.events = std::make_unique<calendar::EventsWindow>(&main, std::move(parts), a.Events.X,
                                                        a.Events.Y);
  }
  c.events->Attr().title = EventsViewNow(main).Caption;
  if (!c.events->Create()) s.Run.EventsWindowOpen = false;
}

void CompanionsFollowMonth(MainWindow& main) {
  if (calendar::EventsWindow* events = OpenEventsWindowOf(main)) events->Redraw();
}

void CompanionsFollowDate(MainWindow& main) {
  calendar::EventsWindow* events = OpenEventsWindowOf(main);
  if (events == nullptr) return;
  if (platform::IsIconic(&main)) {
    // Drawn when it is seen again.
    platform::InvalidateRect(events, nullptr, true);
  } else {
    events->Redraw();
  }
}

void CompanionsFollowPlace(MainWindow& main) {
  if (calendar::EventsWindow* events = OpenEventsWindowOf(main)) events->Redraw();
}

void PlaceCompanionWindows(MainWindow& main) {
  const Arrangement a = ArrangementOf(main);
  if (calendar::EventsWindow* events = OpenEventsWindowOf(main);
      events != nullptr && main.State().Run.EventsWindowOpen) {
    platform::MoveWindow(events, a.Events.X, a.Events.Y, a.Events.Width, a.Events.Height, true);
  }
}

}  // namespace mainwindow
