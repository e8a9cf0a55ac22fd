// A day line, without indent, 70 characters:
//
//   Fri  1 Mar 1996:  06:12  06:45  17:41  18:14  S: 04:28  R: 14:00   82%
//   date part         dawn   sun           dusk   moon                 lit
#include "reports/sunrise_report.h"

#include <cmath>

#include "calendar/date_helpers.h"
#include "calendar/date_names.h"
#include "calendar/legal_rise_and_set.h"
#include "model/no_event_mark.h"
#include "engine/real48.h"
#include "platform/engine_library.h"
#include "reports/report_format.h"
#include "reports/twilight.h"

namespace reports {

namespace {

using real48::ToLongDouble;

constexpr int kIndentWidth = 3;
constexpr int kLineWidth = 70;  // the place line is centred in it; the separator's dashes
constexpr const char* kColumnHeading =
    "     Date         Dawn   Sunrise/Set   Dusk      Moonrise/Set     Illum";
constexpr const char* kPrintedColumnHeading =
    "        Date         Dawn   Sunrise/Set   Dusk      Moonrise/Set     Illum";
// Rows of the printed page.
constexpr int kPlaceRow = 2;
// The heading falls on row 5 and the first day on row 7. In the file's lines they have indexes 4
// and 6.
constexpr int kColumnHeadingRow = kPlaceRow + 3;
constexpr int kFirstDayRow = kColumnHeadingRow + 2;

constexpr int16_t kRises = 0;       // RiseSetStatus: rises, then sets
constexpr int16_t kNoRiseOrSet = 1;  // constantly above or below the horizon
constexpr int kMonthsShown = 2;

// What RISEANDSET says of one body on one day.
struct RiseSet {
  // First and Second are in the order the day's events happen, so First is a set when the body
  // sets before it rises.
  int16_t FirstHour = 0, FirstMinute = 0, SecondHour = 0, SecondMinute = 0;
  long double Declination = 0, SemiDiurnalArc = 0;
  int16_t Status = 0;
  bool AlwaysAbove = false;
};

// Builds one day's line at a time. The engine and the inputs are held by reference, so both must
// outlive the table; the two engine entry points are looked up once, in the constructor.
class DayTable {
 public:
  DayTable(const platform::EngineLibrary& engine, const ReportInputs& inputs)
      : engine_(engine),
        gregToJul_(engine.Entry<GREGTOJUL_PROC>("GREGTOJUL")),
        moonsFraction_(engine.Entry<CALCMOONSFRACTION_PROC>("CALCMOONSFRACTION")),
        in_(inputs) {}

  // The date part and the rest of the line of one day.
  struct DayLine {
    std::string DatePart, Rest;
  };
  // jan1Weekday must belong to `year`, since the day's weekday is derived from it. Each
  // alternative text below has the width of the one it replaces, which keeps the columns aligned:
  // Rest is 8 + 14 + 7 + 20 + 4 = 53 characters.
  DayLine Line(int day, int month, int year, int jan1Weekday) const {
    const RiseSet sun = Body(true, day, month, year);
    // Without a sunrise the engine gives the transit in both slots: the
    // polar night's twilight, where there is one, lies around it.
    const long double twilight =
        TwilightHours(ToLongDouble(in_.Latitude), sun.Declination,
                      sun.Status == kNoRiseOrSet ? 0 : sun.SemiDiurnalArc, in_.TwilightType);
    DayLine line;
    line.DatePart = Indent(in_.ReportIndent, kIndentWidth) +
                    ReportDate(calendar::WeekdayOfDate(day, month, year, jan1Weekday), day,
                               month, year, in_.DayMonthOrder) +
                    ": ";
    std::string& rest = line.Rest;
    // Dawn is the first event less the twilight: sunrise 06:45 with 0.55 hours (33 minutes) gives
    // 06:12. A twilight of 0 means there is none to show.
    rest = twilight != 0 ? " " + TwilightClockText(Hours(sun.FirstHour, sun.FirstMinute) -
                                                   twilight) + "  "
                         : " *N/A*  ";
    if (sun.Status == kNoRiseOrSet) {
      rest += sun.AlwaysAbove ? "Above Horiz.  " : "Below Horiz.  ";
    } else {
      rest += Clock(sun.FirstHour, sun.FirstMinute) + "  " +
              Clock(sun.SecondHour, sun.SecondMinute) + "  ";
    }
    // Dusk mirrors dawn from the second slot: 17:41 plus 33 minutes is 18:14. With the transit in
    // both slots, dawn and dusk lie equally far either side of it.
    rest += twilight != 0
                ? TwilightClockText(Hours(sun.SecondHour, sun.SecondMinute) + twilight) + "  "
                : "*N/A*  ";
    rest += MoonPart(Body(false, day, month, year));
    rest += RightAligned(LitPercent(day, month, year), 3) + "%";
    return line;
  }

 private:
  RiseSet Body(bool sun, int day, int month, int year) const {
    const calendar::RiseSetOutputs out = calendar::RiseAndSetOnLocalDay(
        engine_, sun, in_, in_.Latitude, in_.Longitude, day, month, year);
    RiseSet r;
    // The engine's rise slot is taken as the earlier event, whichever it is; Status decides how
    // MoonPart labels it.
    r.FirstHour = out.RiseHour;
    r.FirstMinute = out.RiseMinute;
    r.SecondHour = out.SetHour;
    r.SecondMinute = out.SetMinute;
    r.Status = out.RiseSetStatus;
    r.Declination = ToLongDouble(out.DayDeclination);
    r.SemiDiurnalArc = ToLongDouble(out.SemiDiurnalArc);
    r.AlwaysAbove = out.AlwaysAbove != 0;
    return r;
  }

  // Turns 6:45 into 6.75. The floating divisor matters: an integer 60 would drop the minutes.
  static long double Hours(int hour, int minute) { return Stored(hour + minute / 60.0L); }

  // "HH:MM", or "*****" for an event outside the local day.
  static std::string Clock(int hour, int minute) {
    // The hour alone carries the mark, so it is tested before any digits are formatted.
    if (hour == calendar::kNoEventMark) return "*****";
    return calendar::TwoDigitText(hour) + ":" + calendar::TwoDigitText(minute);
  }

  // "R: 04:28  S: 14:00  ", "S: 04:28  R: 14:00  " (sets first),
  // "R: 08:32  S: *****  " or "  Above Horizon     ".
  static std::string MoonPart(const RiseSet& moon) {
    if (moon.Status == kNoRiseOrSet) {
      return moon.AlwaysAbove ? "  Above Horizon     " : "  Below Horizon     ";
    }
    // Here any status other than kRises means the set comes first, which swaps the two labels but
    // not the times.
    const bool risesFirst = moon.Status == kRises;
    return std::string(risesFirst ? "R: " : "S: ") + Clock(moon.FirstHour, moon.FirstMinute) +
           " " + (risesFirst ? " S: " : " R: ") + Clock(moon.SecondHour, moon.SecondMinute) +
           "  ";
  }

  int LitPercent(int day, int month, int year) const {
    Real48 jd{}, fraction{};
    // The date goes through a Julian day, which the moon routine takes as its input. A fraction of
    // 0.824 becomes 82.
    gregToJul_(real48::Make(day), month, year, &jd);
    moonsFraction_(jd, &fraction);
    return static_cast<int>(std::lround(ToLongDouble(fraction) * 100));
  }

  const platform::EngineLibrary& engine_;
  GREGTOJUL_PROC gregToJul_;
  CALCMOONSFRACTION_PROC moonsFraction_;
  const ReportInputs& in_;
};

}  // namespace

std::string SunrisePlaceLine(const ReportInputs& in) {
  const std::string place = in.HomeCityName + (in.UserCity ? " " : "") + " at " +
                            in.LatitudeText + ", " + in.LongitudeText;
  // Only the text up to the second "]" counts as width. With fewer than two brackets the whole
  // text counts.
  const std::size_t first = place.find(']');
  const std::size_t second = first == std::string::npos ? first : place.find(']', first + 1);
  const int p = static_cast<int>(second == std::string::npos ? place.size() : second);
  // A width of 40 gives 15 spaces. At 70 or more there is no centring, as a negative count would
  // turn into a huge size_t.
  const int centring = p < kLineWidth ? (kLineWidth - p) / 2 : 0;
  return std::string(static_cast<std::size_t>(centring), ' ') +
         Indent(in.ReportIndent, kIndentWidth) + place;
}

ReportText SunriseReport(const platform::EngineLibrary& engine, const ReportInputs& in) {
  const std::string indent = Indent(in.ReportIndent, kIndentWidth);
  const DayTable table(engine, in);
  ReportText report;
  report.FileName = kSunriseReportFile;
  std::vector<std::string>& lines = report.Lines;
  PrintedPage& page = report.Page;

  // The place line must stay at index 2, where the page entry below reads it back.
  lines = {"", "", SunrisePlaceLine(in), "", indent + kColumnHeading, ""};
  page.push_back({0, kPlaceRow, lines[2]});
  page.push_back({0, kColumnHeadingRow, kPrintedColumnHeading});

  int month = in.Month, year = in.Year;
  int row = kFirstDayRow;
  for (int shown = 0; shown < kMonthsShown; ++shown) {
    if (shown > 0) {
      lines.push_back(indent + std::string(kLineWidth, '-'));
      // The separator takes a row of its own, so the second month starts one row further down.
      page.push_back({0, row++, lines.back()});
    }
    // Worked out anew for each month, because the second may fall in the next year.
    const int jan1Weekday = calendar::WeekdayOfJan1(year);
    for (int day = 1; day <= calendar::DaysInMonth(month, year); ++day) {
      const auto line = table.Line(day, month, year, jan1Weekday);
      lines.push_back(line.DatePart + line.Rest);
      page.push_back({0, row, line.DatePart});
      // Starting at the date part's length, indent included, makes the two pieces join as they do
      // in the file: column 17 without an indent.
      page.push_back({static_cast<int>(line.DatePart.size()), row, line.Rest});
      ++row;
    }
    // December 1995 is followed by January 1996.
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  lines.emplace_back();
  return report;
}

}  // namespace reports
