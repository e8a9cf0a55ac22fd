// The main window as a screen reader reads it: the date band, the month
// grid as a table of days, the sun band and the event band, each named by
// what is drawn there; and the toolbar's pictures as buttons named like
// their menu items, which also give their tooltips.
#include <map>

#include "calendar/date_helpers.h"
#include "calendar/date_names.h"
#include "calendar/day_event.h"
#include "calendar/event_inputs.h"
#include "calendar/seasons.h"
#include "mainwindow/calendar_geometry.h"
#include "mainwindow/calendar_key_rules.h"
#include "mainwindow/calendar_view.h"
#include "mainwindow/day_cell_names.h"
#include "mainwindow/main_window.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/toolbar_tools.h"
#include "platform/accessible_view.h"

namespace mainwindow {

namespace {

// The rectangles a screen reader is given: the bands and the grid as they
// are drawn, a day as the area a press selects it in.
constexpr platform::RECT kTopBandArea{0, 30, 287, 50};
// The grid's area starts above its first row of days: the cells begin at kCellTop, 89, and six
// rows of 16 pixels end at 185, just inside the bottom edge at 187.
constexpr platform::RECT kGridArea{0, 49, 269, 187};
constexpr platform::RECT kSunBandArea{0, 186, 287, 206};
constexpr platform::RECT kEventBandArea{0, 221, 287, 241};
// The top left corner of cell 0, not the point where its number is drawn: column 0 spans 11 to 43,
// and kGridTextX puts the text at 25.
constexpr int kCellLeft = 11, kCellTop = 89;

platform::AccessiblePart TextPart(std::string text, platform::RECT area) {
  platform::AccessiblePart part;
  part.role = platform::PartRole::kText;
  part.name = std::move(text);
  part.rect = area;
  return part;
}

}  // namespace

// Both views are put together inside lambdas, from the state at the moment they are called, so a
// new month or a disabled button needs no second installation. The lambdas hold `this`, so they
// must not be called once the window is gone.
void MainWindow::InstallAccessibleViews() {
  platform::SetAccessibleView(this, [this] { return calendar_.DescribeCalendar(); });
  platform::SetAccessibleView(toolbar_.get(), [this] {
    platform::AccessibleView view;
    view.role = platform::PartRole::kToolBar;
    view.name = "Toolbar";
    for (const auto& tool : toolbar_->Tools()) {
      const auto* button = dynamic_cast<const ToolbarButton*>(tool.get());
      // Tools of other kinds get no part, so a part's place in the list can differ from the tool's
      // place in the toolbar.
      if (button == nullptr) continue;
      platform::AccessiblePart part;
      part.role = platform::PartRole::kButton;
      part.name = ToolbarCommandLabel(button->Command()).Name;
      part.description = ToolbarCommandTip(button->Command());
      part.rect = button->Rect();
      part.enabled = button->IsEnabled();
      // The command is copied into the lambda, so a press does not reach back to the button. It is
      // posted, not run here, so the press returns before the command starts.
      part.press = [this, command = button->Command()] {
        platform::PostMessage(this, platform::WM_COMMAND, static_cast<platform::WPARAM>(command));
      };
      view.parts.push_back(std::move(part));
    }
    return view;
  });
}

// Builds the 42 names in grid order, row by row, and keeps them. A filled cellNames_ is returned
// as it stands, so whatever changes the month, the settings, the home or the phases must empty it
// before the new names can appear.
const std::vector<std::string>& CalendarView::DayCellNames() {
  const CalendarState& c = state_.Calendar;
  if (!cellNames_.empty()) return cellNames_;
  const settings::Settings& s = state_.Settings;
  const calendar::EventInputs inputs = calendar::EventInputsFrom(s, state_.Home);
  const bool events = s.ShowNationalEvents || s.ShowChristianEvents;
  std::map<int, calendar::SeasonInstants> seasons;  // by year
  for (int cell = 0; cell < kGridRows * kGridColumns; ++cell) {
    // With FirstWeekday 2, cell 0 has offset -2, cell 2 has offset 0 and is the 1st.
    const int offset = cell - layout_.FirstWeekday;  // days after the 1st
    calendar::CalendarDate date{offset + 1, c.DisplayedMonth, c.DisplayedYear};
    if (offset < 0) {
      // FirstWeekday + offset is the cell number again, so the leading days count up from
      // FirstShown: if that is 30 and FirstWeekday is 2, cells 0 and 1 are the 30th and 31st.
      date = {layout_.FirstShown + layout_.FirstWeekday + offset,
              c.DisplayedMonth == 1 ? 12 : c.DisplayedMonth - 1,
              c.DisplayedMonth == 1 ? c.DisplayedYear - 1 : c.DisplayedYear};
    } else if (offset >= layout_.DaysInMonth) {
      date = {offset - layout_.DaysInMonth + 1, c.DisplayedMonth == 12 ? 1 : c.DisplayedMonth + 1,
              c.DisplayedMonth == 12 ? c.DisplayedYear + 1 : c.DisplayedYear};
    }
    int phase = -1;
    // The phases carry only a day number, so the days of the neighbouring months are kept out:
    // otherwise the next month's 3rd would take the phase of the 3rd on show. A phase of -1 stands
    // for none.
    if (s.ShowMoonPhases && phasesValid_ && offset >= 0 && offset < layout_.DaysInMonth) {
      for (int i = 0; i < phases_.PhaseCount; ++i) {
        if (phases_.PhaseDays[static_cast<std::size_t>(i)] == date.Day) {
          phase = phases_.PhaseKinds[static_cast<std::size_t>(i)];
        }
      }
    }
    std::string event;
    if (events) {
      // The season instants are worked out once for each year the grid touches, not for each cell.
      // A December or January grid can touch two.
      auto known = seasons.find(date.Year);
      if (known == seasons.end()) {
        known = seasons
                    .emplace(date.Year, calendar::SeasonInstantsOfYear(
                                            state_.Engine, inputs, date.Year,
                                            calendar::WeekdayOfJan1(date.Year)))
                    .first;
      }
      event = calendar::DayEventTextFor(date.Day, date.Month, date.Year, inputs, known->second);
    }
    cellNames_.push_back(DayCellName(date, cell % kGridColumns, phase, event));
  }
  return cellNames_;
}

platform::AccessibleView CalendarView::DescribeCalendar() {
  const CalendarState& c = state_.Calendar;
  platform::AccessibleView view;
  view.name = "Zodiax";
  view.parts.push_back(TextPart(bands_.Top, kTopBandArea));
  platform::AccessiblePart grid;
  grid.role = platform::PartRole::kTable;
  grid.name = calendar::MonthName(c.DisplayedMonth) + " " + std::to_string(c.DisplayedYear);
  grid.rect = kGridArea;
  // Without a keyboard selection this is row 0, column 0, which matches no cell below, since the
  // comparison counts from 1.
  const GridCell selected =
      c.KeyboardSelection
          ? CellOfDay(c.KeyboardDay, c.DisplayedMonth, c.DisplayedYear, layout_.FirstWeekday)
          : GridCell{};
  const std::vector<std::string>& names = DayCellNames();
  for (int cell = 0; cell < static_cast<int>(names.size()); ++cell) {
    platform::AccessiblePart day;
    day.role = platform::PartRole::kCell;
    day.name = names[static_cast<std::size_t>(cell)];
    day.row = cell / kGridColumns;
    day.column = cell % kGridColumns;
    // Cell 9 is row 1, column 2, so its rectangle runs from 75, 105 to 107, 121.
    day.rect = {kCellLeft + kCellWidth * day.column, kCellTop + kCellHeight * day.row,
                kCellLeft + kCellWidth * (day.column + 1), kCellTop + kCellHeight * (day.row + 1)};
    day.selected = selected.Row == day.row + 1 && selected.Column == day.column + 1;
    grid.parts.push_back(std::move(day));
  }
  view.parts.push_back(std::move(grid));
  view.parts.push_back(TextPart(bands_.Sun, kSunBandArea));
  view.parts.push_back(TextPart(bands_.Event, kEventBandArea));
  return view;
}

// Called after the bands have been redrawn. With `dayFocused` false, as when the selection is
// cleared, only the bands are announced.
void CalendarView::TellBandsChanged(bool dayFocused) {
  for (const int part : {kTopBandPart, kSunBandPart, kEventBandPart}) {
    platform::NotifyAccessiblePart(&window_, part);
  }
  const CalendarState& c = state_.Calendar;
  if (!dayFocused || !c.KeyboardSelection) return;
  const GridCell cell =
      CellOfDay(c.KeyboardDay, c.DisplayedMonth, c.DisplayedYear, layout_.FirstWeekday);
  // Row 0 means the day is not in the grid; the sum below would then give cell -8. Row 2, column 3
  // gives cell 9, the order in which DescribeCalendar adds the days.
  if (cell.Row != 0) {
    platform::NotifyAccessiblePart(&window_, kGridPart, (cell.Row - 1) * kGridColumns + cell.Column - 1,
                                   true);
  }
}

}  // namespace mainwindow
