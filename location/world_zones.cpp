/*
 * Holds the World Time Zones table as four constant arrays and answers two questions about it:
 * which rows a column has, and which standard offset a row stands for. The arrays last for the
 * whole run, so the spans handed out stay valid. Row order carries meaning, because a city's blank
 * zone text takes its value from a row above it. The lookup therefore needs the whole column and
 * an index into it, not one row by itself.
 */
#include "location/world_zones.h"

namespace location {

namespace {

// A blank offset in this column marks a heading, Australia or Canada, whose time zone is blank
// too. The cities under it are flagged true and each has its own offset text.
constexpr WorldZoneRow kColumn1[] = {
    {"Australia", "", "", false},
    {"Perth", "+08.0", "Australia/Perth", true},
    {"Adelaide", "+09.5", "Australia/Adelaide", true},
    {"Sydney", "+10.0", "Australia/Sydney", true},
    {"Austria", "+01.0", "Europe/Vienna", false},
    {"Belgium", "+01.0", "Europe/Brussels", false},
    {"Brazil", "-03.0", "America/Sao_Paulo", false},
    {"Bulgaria", "+02.0", "Europe/Sofia", false},
    {"Canada", "", "", false},
    {"Montreal", "-05.0", "America/Toronto", true},
    {"Winnipeg", "-06.0", "America/Winnipeg", true},
    {"Calgary", "-07.0", "America/Edmonton", true},
    {"Vancouver", "-08.0", "America/Vancouver", true},
    {"China", "+08.0", "Asia/Shanghai", false},
    {"Czech Republic", "+01.0", "Europe/Prague", false},
    {"Denmark", "+01.0", "Europe/Copenhagen", false},
    {"Egypt", "+02.0", "Africa/Cairo", false},
    {"Eire", "+00.0", "Europe/Dublin", false},
};

constexpr WorldZoneRow kColumn2[] = {
    {"Finland", "+02.0", "Europe/Helsinki", false},
    {"France", "+01.0", "Europe/Paris", false},
    {"Germany", "+01.0", "Europe/Berlin", false},
    {"Greece", "+02.0", "Europe/Athens", false},
    {"Hong Kong", "+08.0", "Asia/Hong_Kong", false},
    {"Hungary", "+01.0", "Europe/Budapest", false},
    {"Iceland", "+00.0", "Atlantic/Reykjavik", false},
    {"India", "+05.5", "Asia/Kolkata", false},
    {"Israel", "+02.0", "Asia/Jerusalem", false},
    {"Italy", "+01.0", "Europe/Rome", false},
    {"Japan", "+09.0", "Asia/Tokyo", false},
    {"Kenya", "+03.0", "Africa/Nairobi", false},
    {"South Korea", "+09.0", "Asia/Seoul", false},
    {"Kuwait", "+03.0", "Asia/Kuwait", false},
    {"Luxembourg", "+01.0", "Europe/Luxembourg", false},
    {"Malaysia", "+08.0", "Asia/Kuala_Lumpur", false},
    {"Mexico", "-06.0", "America/Mexico_City", false},
    {"Netherlands", "+01.0", "Europe/Amsterdam", false},
};

// Russia's row has no zone, so its cities carry +03.0, +05.0 and +10.0; Saudi Arabia ends the
// group by not being indented.
constexpr WorldZoneRow kColumn3[] = {
    {"New Zealand", "+12.0", "Pacific/Auckland", false},
    {"Nigeria", "+01.0", "Africa/Lagos", false},
    {"Norway", "+01.0", "Europe/Oslo", false},
    {"Pakistan", "+05.0", "Asia/Karachi", false},
    {"Poland", "+01.0", "Europe/Warsaw", false},
    {"Portugal", "+00.0", "Europe/Lisbon", false},
    {"Romania", "+02.0", "Europe/Bucharest", false},
    {"Russia", "", "", false},
    {"Moscow", "+03.0", "Europe/Moscow", true},
    {"Yekaterinburg", "+05.0", "Asia/Yekaterinburg", true},
    {"Vladivostok", "+10.0", "Asia/Vladivostok", true},
    {"Saudi Arabia", "+03.0", "Asia/Riyadh", false},
    {"Singapore", "+08.0", "Asia/Singapore", false},
    {"South Africa", "+02.0", "Africa/Johannesburg", false},
    {"Spain", "+01.0", "Europe/Madrid", false},
    {"Sweden", "+01.0", "Europe/Stockholm", false},
    {"Switzerland", "+01.0", "Europe/Zurich", false},
    {"Turkey", "+03.0", "Europe/Istanbul", false},
};

// Here a blank offset can also mean a city that shares the one above: Dallas and Houston take
// -06.0 from Chicago. Moving or inserting a row above such a city can change its standard offset
// without touching its own line.
constexpr WorldZoneRow kColumn4[] = {
    {"United Kingdom", "+00.0", "Europe/London", false},
    {"USA", "", "", false},
    {"Detroit", "-05.0", "America/Detroit", true},
    {"New York", "", "America/New_York", true},
    {"Philadelphia", "", "America/New_York", true},
    {"Washington", "", "America/New_York", true},
    {"Chicago", "-06.0", "America/Chicago", true},
    {"Dallas", "", "America/Chicago", true},
    {"Houston", "", "America/Chicago", true},
    {"Colorado", "-07.0", "America/Denver", true},
    {"Phoenix", "", "America/Phoenix", true},
    {"Santa Fe", "", "America/Denver", true},
    {"Los Angeles", "-08.0", "America/Los_Angeles", true},
    {"Portland", "", "America/Los_Angeles", true},
    {"S. Francisco", "", "America/Los_Angeles", true},
    {"Alaska", "-09.0", "America/Anchorage", true},
    {"Honolulu", "-10.0", "Pacific/Honolulu", true},
    {"Venezuela", "-04.0", "America/Caracas", false},
};

}  // namespace

std::span<const WorldZoneRow> WorldZoneColumn(int column) {
  switch (column) {
    case 0: return kColumn1;
    case 1: return kColumn2;
    case 2: return kColumn3;
    case 3: return kColumn4;
    // Any other number gives an empty span, so a loop over it does nothing.
    default: return {};
  }
}

const char* WorldZoneStandardText(std::span<const WorldZoneRow> column, std::size_t row) {
  // Headings must leave here first. Otherwise USA would walk up to United Kingdom and show +00.0.
  if (column[row].timeZone[0] == '\0') return column[row].zone;
  while (row > 0 && column[row].zone[0] == '\0') --row;
  // Washington (row 5) steps past Philadelphia and New York to Detroit and gives -05.0. The row >
  // 0 test stops the walk at the top of the column.
  return column[row].zone;
}

}  // namespace location
