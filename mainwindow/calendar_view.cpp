// The calendar's drawing: the month grid with today, weekends, week
// numbers and moon-phase marks, and the three status bands, in fixed pixel
// positions; and what the engine gives them, computed before they are drawn.
#include "mainwindow/calendar_view.h"

#include <memory>
#include <vector>

#include "calendar/calendar_fonts.h"
#include "calendar/date_helpers.h"
#include "calendar/date_names.h"
#include "calendar/day_event.h"
#include "calendar/event_inputs.h"
#include "calendar/holidays_of_year.h"
#include "calendar/month_phases.h"
#include "calendar/next_phase_text.h"
#include "mainwindow/calendar_geometry.h"
#include "mainwindow/day_figures.h"
#include "mainwindow/main_window.h"
#include "mainwindow/phase_marks.h"
#include "mainwindow/status_lines.h"
#include "platform/controls.h"
#include "platform/gdi_objects.h"
#include "resources/string_table.h"

namespace mainwindow {

namespace {

using platform::RGB;

// Colours of the view.
constexpr platform::COLORREF kGray = RGB(128, 128, 128);
constexpr platform::COLORREF kBlack = RGB(0, 0, 0);
constexpr platform::COLORREF kRed = RGB(255, 0, 0);
constexpr platform::COLORREF kBlue = RGB(0, 0, 255);
constexpr platform::COLORREF kTeal = RGB(0, 128, 128);
constexpr platform::COLORREF kWhite = RGB(255, 255, 255);
constexpr platform::COLORREF kLightYellow = RGB(255, 255, 128);
constexpr platform::COLORREF kLightGray = RGB(192, 192, 192);
constexpr platform::COLORREF kGreen = RGB(0, 255, 128);

// The bands: outer rectangles, the inner ones of a selected day's double
// border, and the baseline of their text.
constexpr platform::RECT kTopBand{-1, 30, 286, 50};
// The left edge at -1 puts the left border line just outside the client area, here as in the other
// two bands.
constexpr platform::RECT kSunBand{-1, 186, 286, 206};
constexpr platform::RECT kEventBand{-1, 221, 286, 241};
// Each inner rectangle lies 2 pixels inside its band on all four sides (30 to 32, 50 to 48), so a
// band that moves must take with it its inner one and its text line, 3 pixels below the band's
// top.
constexpr platform::RECT kTopInner{1, 32, 284, 48};
constexpr platform::RECT kSunInner{1, 188, 284, 204};
constexpr platform::RECT kEventInner{1, 223, 284, 239};
constexpr int kTopTextY = 33, kSunTextY = 189, kEventTextY = 224;

// The grid.
constexpr platform::RECT kCalendarFrame{-1, 49, 270, 187};
constexpr int kMonthNameX = 24, kMonthNameY = 50;
constexpr int kYearX = 198, kYearY = 51;
constexpr platform::RECT kHeaderBand{23, 71, 235, 89};
constexpr int kHeaderTextY = 70;
constexpr int kHeaderX[7] = {24, 56, 84, 120, 152, 182, 213};
constexpr const char* kHeaderText[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
constexpr int kLeapMarkLeft = 198, kLeapMarkRight = 234, kLeapMarkY = 69;
constexpr int kGridX = kGridTextX, kGridY = kGridTextY, kColumnStep = kCellWidth,
              kRowStep = kCellHeight, kRows = kGridRows;
constexpr int kSingleDigitOffset = 8;
// The first of each pair is for one-digit week numbers, the second for two-digit ones. These two
// are window positions, while the Sunday offsets below count from the Sunday cell's x.
constexpr int kTrailingWeekX1 = 242, kTrailingWeekX2 = 238;
constexpr int kSundayWeekOffset1 = 26, kSundayWeekOffset2 = 21;

// The old brush and pen go back before the scope ends because GDI must not delete an object still
// selected into a device context, and `brush` is released there.
void DrawBand(platform::DeviceContext& dc, const platform::RECT& band, platform::COLORREF colour) {
  auto brush = platform::CreateSolidBrush(colour);
  platform::GdiObject* oldBrush = dc.SelectObject(brush.get());
  platform::GdiObject* oldPen = dc.SelectObject(platform::StockPen(platform::BLACK_PEN));
  dc.Rectangle(band.left, band.top, band.right, band.bottom);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

// The null brush leaves the inside unpainted, so the band's colour stays. It must come after
// DrawBand, whose fill would cover the border.
void DrawInnerBorder(platform::DeviceContext& dc, const platform::RECT& inner) {
  platform::GdiObject* oldBrush = dc.SelectObject(platform::StockBrush(platform::NULL_BRUSH));
  platform::GdiObject* oldPen = dc.SelectObject(platform::StockPen(platform::BLACK_PEN));
  dc.Rectangle(inner.left, inner.top, inner.right, inner.bottom);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

// The day number's text, two digits wide: single digits stand 8 pixels in.
void DrawDayNumber(platform::DeviceContext& dc, int x, int y, int day) {
  dc.TextOut(day < 10 ? x + kSingleDigitOffset : x, y, std::to_string(day));
}

}  // namespace

// References are kept, not copies, so the window and the state must outlive the view. Draw needs
// ShowDisplayedMonth to have run first, since layout_ starts out empty.
CalendarView::CalendarView(MainWindow& window, AppState& state)
    : window_(window), state_(state) {}

void CalendarView::Draw(platform::DeviceContext& dc) {
  DrawStatusLines(dc, true, true, true);
  DrawMonthGrid(dc);
  if (state_.Calendar.KeyboardSelection) DrawKeyboardDay(dc);
}

void CalendarView::ShowDisplayedMonth() {
  state_.Calendar.DisplayedYear = window_.YearBar()->GetPosition();
  state_.Calendar.DisplayedMonth = window_.MonthBar()->GetPosition();
  const int month = state_.Calendar.DisplayedMonth, year = state_.Calendar.DisplayedYear;
  layout_ = calendar::MonthLayout(month, year);
  // The names belong to the month shown before; emptied, they count as not made yet.
  cellNames_.clear();
  // The month's phases, for the marks and the moon-phases window.
  if (state_.Run.MoonPhasesWindowOpen || state_.Settings.ShowMoonPhases) {
    phases_ = calendar::CalcNextMoonPhases(
        state_.Engine, calendar::PhaseInputsFrom(state_.Settings, state_.Home), month, year);
    phasesValid_ = true;
  } else {
    // Neither the marks nor the moon-phases window wants phases, so those in phases_ may be of an
    // earlier month, and this flag keeps DrawMonthGrid from using them.
    phasesValid_ = false;
  }
  // SelectKeyboardCell replaces the selected date, so it is skipped while the calendar button is
  // down. It must come before ComputeSelectedDay, which reads that date; when the day is not in
  // this grid, the old figures stay.
  if (state_.Calendar.KeyboardSelection && !state_.Calendar.CalendarButtonDown &&
      SelectKeyboardCell()) {
    keyboardDayFigures_ = ComputeSelectedDay();
  }
}

void CalendarView::DrawMonthGrid(platform::DeviceContext& dc) {
  const int month = state_.Calendar.DisplayedMonth, year = state_.Calendar.DisplayedYear;
  const settings::Settings& s = state_.Settings;

  // Frame, month name and year.
  auto calendarFont = calendar::MakeTimesFont20();
  // The first selection of each kind saves the context's own object. Later ones are not saved: the
  // three restores at the end take the local fonts and brushes out before they are destroyed.
  platform::GdiObject* oldFont = dc.SelectObject(calendarFont.get());
  platform::GdiObject* oldBrush = dc.SelectObject(platform::StockBrush(platform::WHITE_BRUSH));
  platform::GdiObject* oldPen = dc.SelectObject(platform::StockPen(platform::BLACK_PEN));
  dc.Rectangle(kCalendarFrame.left, kCalendarFrame.top, kCalendarFrame.right,
               kCalendarFrame.bottom);
  dc.SetBkMode(platform::OPAQUE);
  dc.SetBkColor(kWhite);
  dc.SetTextColor(kBlack);
  dc.TextOut(kMonthNameX, kMonthNameY, calendar::MonthName(month));
  dc.TextOut(kYearX, kYearY, std::to_string(year));

  // The weekday header, and the leap-year mark above "Sa" and "Su".
  auto headerBrush = platform::CreateSolidBrush(kLightGray);
  dc.SelectObject(headerBrush.get());
  dc.SelectObject(platform::StockPen(platform::WHITE_PEN));
  dc.Rectangle(kHeaderBand.left, kHeaderBand.top, kHeaderBand.right, kHeaderBand.bottom);
  // From here text is drawn without a background, so that the header band and today's box show
  // round the figures.
  dc.SetBkMode(platform::TRANSPARENT);
  for (int i = 0; i < 7; ++i) dc.TextOut(kHeaderX[i], kHeaderTextY, kHeaderText[i]);
  dc.SelectObject(platform::StockPen(platform::BLACK_PEN));
  if (calendar::IsLeapYear(year)) {
    dc.MoveTo(kLeapMarkLeft, kLeapMarkY);
    dc.LineTo(kLeapMarkRight, kLeapMarkY);
  }

  auto smallFont = calendar::MakeTimesFont12();
  // Leaves the calendar font selected again but the text colour blue, so the loops below set the
  // colour anew for each cell.
  auto drawWeekNumber = [&](int x1, int x2, int y, int week) {
    if (!s.ShowWeekNumbers) return;
    dc.SelectObject(smallFont.get());
    dc.SetTextColor(kBlue);
    dc.TextOut(week < 10 ? x1 : x2, y + 2, std::to_string(week));
    dc.SelectObject(calendarFont.get());
  };

  // Leading days of the previous month, in gray.
  int column = 0, row = 0;
  dc.SetTextColor(kGray);
  // FirstWeekday counts from Monday as 0 and must stay within 0 to 6. For a month starting on
  // Wednesday it is 2: two gray days are drawn and day 1 lands in column 2. These are the last
  // days of a month, so they have two digits and need no single-digit shift.
  for (int i = 0; i < layout_.FirstWeekday; ++i) {
    dc.TextOut(kGridX + kColumnStep * column, kGridY, std::to_string(layout_.FirstShown + i));
    ++column;
  }
  // The month's own days.
  const auto& today = state_.Run.Today;
  const bool todaysMonth = today.Month == month && today.Year == year;
  auto todayBrush = platform::CreateSolidBrush(kLightYellow);
  // The public holidays of the country's law are red like the weekend.
  const std::vector<calendar::Holiday> holidays =
      s.ShowNationalEvents
          ? calendar::HolidaysOfYear(year, s.Country, state_.Home.AustralianState)
          : std::vector<calendar::Holiday>{};
  for (int day = 1; day <= layout_.DaysInMonth; ++day) {
    const int x = kGridX + kColumnStep * column, y = kGridY + kRowStep * row;
    dc.SetTextColor(column >= 5 || calendar::IsPublicHoliday(holidays, {day, month}) ? kRed
                                                                                   : kBlack);
    // The box is painted before the number, which it would otherwise cover, and today's blue
    // replaces the red or black just set.
    if (todaysMonth && day == today.Day) {
      dc.SelectObject(todayBrush.get());
      dc.Rectangle(x - 2, y + 2, x + 19, y + 18);
      dc.SetTextColor(kBlue);
    }
    DrawDayNumber(dc, x, y, day);
    // Sunday ends a grid row: the week number goes beside it and the next day starts a new row.
    // With FirstWeekday 2 and 31 days, day 5 closes row 0, day 26 closes row 3 and day 31 stands
    // in row 4, column 4.
    if (column == 6) {
      drawWeekNumber(x + kSundayWeekOffset1, x + kSundayWeekOffset2, y, layout_.Weeks[row]);
      column = 0;
      ++row;
    } else {
      ++column;
    }
  }
  // Trailing days of the next month, up to the sixth row.
  for (int day = 1; row < kRows; ++day) {
    const int x = kGridX + kColumnStep * column, y = kGridY + kRowStep * row;
    dc.SetTextColor(kGray);
    DrawDayNumber(dc, x, y, day);
    if (column == 6) {
      drawWeekNumber(kTrailingWeekX1, kTrailingWeekX2, y, layout_.Weeks[row]);
      column = 0;
      ++row;
    } else {
      ++column;
    }
  }

  // Moon-phase marks.
  if (s.ShowMoonPhases && phasesValid_) {
    dc.SelectObject(smallFont.get());
    dc.SetTextColor(kTeal);
    const calendar::MonthPhases& p = phases_;
    for (int i = 0; i < p.PhaseCount; ++i) {
      // Today's day is passed only when it lies in the month shown; otherwise 0, which no day has,
      // stands for no today.
      const Point at = PhaseMarkAt(layout_.FirstWeekday, p.PhaseDays[i], p.PhaseKinds[i],
                                   todaysMonth ? today.Day : 0);
      dc.TextOut(at.X, at.Y, PhaseMarkText(p.PhaseKinds[i]));
    }
  }
  dc.SelectObject(oldFont);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
}

// Each flag redraws one band by itself: the text is made and kept in bands_ for LastBandTexts, the
// band is filled and the text goes over it. The font must be selected before GetTextExtent, whose
// width helps to set the line's x.
void CalendarView::DrawStatusLines(platform::DeviceContext& dc, bool top, bool event, bool sun) {
  const settings::Settings& s = state_.Settings;
  const auto& today = state_.Run.Today;
  auto font = calendar::MakeHelvFont12();
  platform::GdiObject* oldFont = dc.SelectObject(font.get());
  dc.SetBkMode(platform::TRANSPARENT);
  dc.SetTextColor(kBlack);
  if (top) {
    const platform::LocalDateTime now = state_.ClockInUse().Now();
    bands_.Top = TopLineText(s, {calendar::DateOf(today), now.time.hour, now.time.minute});
    DrawBand(dc, kTopBand, kLightYellow);
    dc.TextOut(TopLineX(dc.GetTextExtent(bands_.Top).cx), kTopTextY, bands_.Top);
  }
  if (sun) {
    // The sun's figures come ready from state_.Sun, and the event below from state_.DayEvent, so
    // neither line needs the engine while painting.
    bands_.Sun = SunLineText(s, state_.Home, state_.Sun);
    DrawBand(dc, kSunBand, kLightYellow);
    dc.TextOut(SunLineX(dc.GetTextExtent(bands_.Sun).cx), kSunTextY, bands_.Sun);
  }
  if (event) {
    const calendar::DailyEntry entry =
        calendar::ReadDailyEntry(platform::ActiveStringTable(), today.Day, today.Month,
                                 today.Year);
    const EventLine line = TodayEventLine(s, state_.DayEvent, today.Day, today.Month, entry);
    bands_.Event = line.Text;
    DrawBand(dc, kEventBand, kGreen);
    dc.TextOut(EventLineX(line, dc.GetTextExtent(line.Text).cx), kEventTextY, line.Text);
  }
  dc.SelectObject(oldFont);
}

// Works on SelectedDate, which must be set first. The engine's work is done here, apart from
// DrawSelectedDay, so that the result can be kept, as ShowDisplayedMonth does for the keyboard's
// day, and drawn again at each paint.
CalendarView::SelectedDayFigures CalendarView::ComputeSelectedDay() {
  const auto& today = state_.Run.Today;
  const calendar::CalendarDate d = state_.Calendar.SelectedDate;
  SelectedDayFigures f;
  f.Difference =
      DaysBetween(state_.Engine, today.Day, today.Month, today.Year, d.Day, d.Month, d.Year);
  f.Body = RiseAndSetOn(state_.Engine, state_.Settings, state_.Home,
                        state_.Calendar.SelectedBody == 1, d.Day, d.Month, d.Year);
  f.Event = calendar::DayEventText(d.Day, d.Month, d.Year,
                                   calendar::EventInputsFrom(state_.Settings, state_.Home),
                                   state_.Engine);
  return f;
}

// The top band is redrawn on every call, the other two by their flags. The date comes from
// SelectedDate and not from `figures`, so the figures must have been computed for that same date
// or the bands would disagree.
void CalendarView::DrawSelectedDay(platform::DeviceContext& dc, const SelectedDayFigures& figures,
                                 bool event, bool sun) {
  const settings::Settings& s = state_.Settings;
  const calendar::CalendarDate d = state_.Calendar.SelectedDate;
  const int difference = figures.Difference;
  const DayRiseSet& body = figures.Body;
  auto font = calendar::MakeHelvFont12();
  platform::GdiObject* oldFont = dc.SelectObject(font.get());
  dc.SetBkMode(platform::TRANSPARENT);
  dc.SetTextColor(kBlack);
  if (event) {
    const calendar::DailyEntry entry =
        calendar::ReadDailyEntry(platform::ActiveStringTable(), d.Day, d.Month, d.Year);
    const EventLine line = SelectedEventLine(s, figures.Event, d.Day, d.Month, entry);
    bands_.Event = line.Text;
    DrawBand(dc, kEventBand, kGreen);
    DrawInnerBorder(dc, kEventInner);
    dc.TextOut(EventLineX(line, dc.GetTextExtent(line.Text).cx), kEventTextY, line.Text);
  }
  if (sun) {
    bands_.Sun = SelectedBodyLineText(s.Use24HourClock, body);
    DrawBand(dc, kSunBand, kLightYellow);
    DrawInnerBorder(dc, kSunInner);
    dc.TextOut(SelectedBodyLineX(dc.GetTextExtent(bands_.Sun).cx), kSunTextY, bands_.Sun);
  }
  bands_.Top = SelectedTopLineText(s, d.Day, d.Month, d.Year, difference);
  DrawBand(dc, kTopBand, kLightYellow);
  DrawInnerBorder(dc, kTopInner);
  dc.TextOut(TopLineX(dc.GetTextExtent(bands_.Top).cx), kTopTextY, bands_.Top);
  dc.SelectObject(oldFont);
}

// Uses the engine, so it is kept apart from DrawNextPhasesLine, which takes the finished text and
// only draws.
std::string CalendarView::NextPhasesText() const {
  const auto& today = state_.Run.Today;
  const platform::LocalDateTime now = state_.ClockInUse().Now();
  return calendar::NextPhaseText(
      state_.Engine, calendar::PhaseInputsFrom(state_.Settings, state_.Home),
      state_.Settings.DayMonthOrder, calendar::PhaseTextForm::kWide,
      {calendar::DateOf(today), now.time.hour, now.time.minute});
}

// The text takes the event's place in bands_ too, until the event band is drawn again. The band is
// filled black here without DrawBand, and its text is white.
void CalendarView::DrawNextPhasesLine(platform::DeviceContext& dc, const std::string& text) {
  bands_.Event = text;
  platform::GdiObject* oldBrush = dc.SelectObject(platform::StockBrush(platform::BLACK_BRUSH));
  platform::GdiObject* oldPen = dc.SelectObject(platform::StockPen(platform::BLACK_PEN));
  dc.Rectangle(kEventBand.left, kEventBand.top, kEventBand.right, kEventBand.bottom);
  auto font = calendar::MakeHelvFont12();
  platform::GdiObject* oldFont = dc.SelectObject(font.get());
  dc.SetBkMode(platform::TRANSPARENT);
  dc.SetTextColor(kWhite);
  dc.TextOut(SelectedBodyLineX(dc.GetTextExtent(text).cx), kEventTextY, text);
  dc.SelectObject(oldFont);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

}  // namespace mainwindow
