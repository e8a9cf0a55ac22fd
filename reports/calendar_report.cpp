// Each block of the planner shows two months side by side:
//
//   January               1996          February              1996
//   Mo  Tu  We  Th  Fr  Sa  Su          Mo  Tu  We  Th  Fr  Sa  Su
//    1   2   3   4   5   6   7  ( 1)                 1   2   3   4  ( 5)
//
// A day cell is the day right-aligned in two columns and two spaces; a cell
// outside the month is blank. A row that holds a day of its month ends with
// its week number in parentheses.
#include "reports/calendar_report.h"

#include "calendar/date_names.h"
#include "calendar/event_list.h"
#include "calendar/event_report.h"
#include "calendar/month_layout.h"
#include "reports/report_format.h"

namespace reports {

namespace {

constexpr int kIndentWidth = 6;
constexpr int kMonthNameWidth = 22;   // the month name is padded to this before the year
constexpr int kGridRows = 6;
constexpr int kDaysPerWeek = 7;
const std::string kAfterYear(10, ' ');
const std::string kBetweenMonths(4, ' ');
const std::string kBlankCell(4, ' ');
const std::string kBlankWeek(4, ' ');  // where the left month's week number would stand
constexpr const char* kWeekdayHeading =
    "Mo  Tu  We  Th  Fr  Sa  Su          Mo  Tu  We  Th  Fr  Sa  Su";

std::string MonthHeading(int month, int year) {
  return Padded(calendar::MonthName(month), kMonthNameWidth) + std::to_string(year) + kAfterYear;
}

// Row `row` (0-based) of a month's grid: its seven cells and whether one of
// them holds a day of the month.
struct GridRow {
  std::string Cells;
  bool HasDay = false;
};

GridRow MonthRow(const calendar::MonthGridLayout& layout, int row) {
  GridRow result;
  for (int column = 0; column < kDaysPerWeek; ++column) {
    const int day = row * kDaysPerWeek + column - layout.FirstWeekday + 1;
    if (day >= 1 && day <= layout.DaysInMonth) {
      result.Cells += RightAligned(day, 2) + "  ";
      result.HasDay = true;
    } else {
      result.Cells += kBlankCell;
    }
  }
  return result;
}

std::string WeekNumber(const calendar::MonthGridLayout& layout, int row) {
  return "(" + RightAligned(layout.Weeks[static_cast<std::size_t>(row)], 2) + ")";
}

void AddMonthPair(std::vector<std::string>& lines, const std::string& indent, int left,
                  int year) {
  const int right = left + 1;
  const calendar::MonthGridLayout leftLayout = calendar::MonthLayout(left, year);
  const calendar::MonthGridLayout rightLayout = calendar::MonthLayout(right, year);
  lines.push_back(indent + MonthHeading(left, year) + MonthHeading(right, year));
  lines.push_back(indent + kWeekdayHeading);
  for (int row = 0; row < kGridRows; ++row) {
    const GridRow l = MonthRow(leftLayout, row);
    const GridRow r = MonthRow(rightLayout, row);
    lines.push_back(indent + l.Cells + (l.HasDay ? WeekNumber(leftLayout, row) : kBlankWeek) +
                    kBetweenMonths + r.Cells + (r.HasDay ? WeekNumber(rightLayout, row) : ""));
  }
  lines.emplace_back();
}

}  // namespace

ReportText CalendarReport(const platform::EngineLibrary& engine, const ReportInputs& inputs) {
  const int year = inputs.Year;
  const std::string indent = Indent(inputs.ReportIndent, kIndentWidth);
  ReportText report;
  report.FileName = kCalendarReportFile;
  std::vector<std::string>& lines = report.Lines;
  lines.assign(2, "");
  for (int left = 1; left <= 11; left += 2) AddMonthPair(lines, indent, left, year);

  calendar::DaylightSavingDays savingDays;
  const calendar::EventList list =
      calendar::BuildEventList(engine, year, calendar::WeekdayOfJan1(year), inputs, savingDays);
  const calendar::EventReport eventLines = calendar::EventReportLines(
      list, calendar::EventListTitle(inputs.Country) + std::to_string(year),
      inputs.ReportIndent);
  lines.push_back(eventLines[0]);
  lines.emplace_back();
  lines.insert(lines.end(), eventLines.begin() + 1, eventLines.end());

  report.Page = PageOfLines(lines);
  return report;
}

}  // namespace reports
