/*
 * Turns the date-sorted list into report lines, cutting each cell's weekday, day and name back out
 * of the texts the list builder formatted.
 */
#include "calendar/event_report.h"

#include <algorithm>

#include "calendar/date_names.h"

namespace calendar {

namespace {

constexpr int kReportWidth = 69;      // the title is centred in this many columns
constexpr int kIndent = 6;            // columns added by the report indent
constexpr int kLeftNameWidth = 24;    // the left column's names are padded to this
constexpr int kLeastLinesPerColumn = 14;

// "Mon 01 Jan, New Year's Day"
std::string Cell(const EventEntry& entry) {
  // The first three characters of "01  January" are the day and one space.
  return EventWeekday(entry) + " " + entry.DateText.substr(0, 3) + ShortMonthName(entry.Month) +
         ", " + EventName(entry);
}

std::string PaddedCell(const EventEntry& entry) {
  std::string cell = Cell(entry);
  const std::size_t nameLength = EventName(entry).size();
  if (nameLength < kLeftNameWidth) cell.append(kLeftNameWidth - nameLength, ' ');
  return cell;
}

}  // namespace

EventReport EventReportLines(const EventList& list, const std::string& title,
                             bool reportIndent) {
  const int count = static_cast<int>(list.size());
  // Rounding up puts an odd entry on the left: 31 entries give 16 and 15.
  const int perColumn = std::max(kLeastLinesPerColumn, (count + 1) / 2);
  EventReport lines(static_cast<std::size_t>(perColumn + 1));
  const std::string indent(reportIndent ? kIndent : 0, ' ');
  // A 22-character title gets 23 spaces; a negative result becomes 0 below, before the unsigned
  // cast.
  const int centring = (kReportWidth - static_cast<int>(title.size())) / 2;
  lines[0] =
      std::string(static_cast<std::size_t>(centring > 0 ? centring : 0), ' ') + indent + title;
  for (int k = 1; k <= perColumn; ++k) {
    std::string& line = lines[static_cast<std::size_t>(k)];
    line = indent;
    if (k <= count) line += PaddedCell(list[static_cast<std::size_t>(k - 1)]);
    if (k + perColumn <= count) line += Cell(list[static_cast<std::size_t>(k + perColumn - 1)]);
  }
  return lines;
}

}  // namespace calendar
