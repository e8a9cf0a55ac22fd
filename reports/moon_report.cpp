// The walk starts with a lunation near November of the year before and
// takes the four phases of each lunation in turn, turning each instant
// (dynamical time) into a local civil date and clock time, until a phase
// falls in the year after.
#include "reports/moon_report.h"

#include <array>
#include <cmath>

#include "calendar/date_helpers.h"
#include "calendar/date_names.h"
#include "calendar/legal_clock.h"
#include "engine/real48.h"
#include "platform/engine_library.h"
#include "reports/report_format.h"

namespace reports {

namespace {

using real48::ToLongDouble;

constexpr long double kLunationsPerYear = 12.3685;
constexpr int kLunationBaseYear = 1900;  // lunation 0 is the new moon of January 1900
constexpr int kDaysPerLunationStep = 28;
constexpr int kSecondsPerHour = 3600;
constexpr int kPhasesPerLunation = 4;
constexpr long double kHalfMinuteHours = 0.5L / 60;

constexpr int kIndentWidth = 20;
constexpr std::array<const char*, kPhasesPerLunation> kPhaseLabels = {
    "     New Moon:", "First Quarter:", "    Full Moon:", " Last Quarter:"};
constexpr const char* kNote = "N.B. All times shown are in local time!";
constexpr int kSeparatorDashes = 39;

int32_t Trunc(long double x) { return static_cast<int32_t>(std::trunc(x)); }

}  // namespace

std::vector<LocalPhase> MoonPhasesOfYear(const platform::EngineLibrary& engine,
                                         const ReportInputs& in) {
  const auto flmoon = engine.Entry<FLMOON_PROC>("FLMOON");
  const auto julToGreg = engine.Entry<JULTOGREG_PROC>("JULTOGREG");
  const auto localTime = engine.Entry<LOCAL_TIME_PROC>("LOCAL_TIME");
  const int year = in.Year;
  const uint16_t approximate = in.ApproximatePhases;

  const long double zoneDays = Stored(ToLongDouble(in.Zone) / 24);
  const int zoneMinutes = static_cast<int>(std::lround(ToLongDouble(in.Zone) * 60));
  long double deltaHours = 0;
  if (!in.ApproximatePhases) {
    Real48 deltaT{};
    engine.Entry<EPHEMERISTIME_PROC>("EPHEMERISTIME")(year - 1, &deltaT);
    deltaHours = Stored(ToLongDouble(deltaT) / kSecondsPerHour);
  }

  int32_t lunation = Trunc((year - 1 - kLunationBaseYear) * kLunationsPerYear);
  Real48 novemberJd{};
  engine.Entry<GREGTOJUL_PROC>("GREGTOJUL")(real48::Make(1), 11, year - 1, &novemberJd);
  int32_t dayNumber = 0;
  Real48 fraction{};
  flmoon(lunation, 0, approximate, &dayNumber, &fraction);
  lunation += Trunc((Trunc(ToLongDouble(novemberJd)) - dayNumber) /
                    static_cast<long double>(kDaysPerLunationStep));
  const int16_t jan1Weekday = static_cast<int16_t>(calendar::WeekdayOfJan1(year));

  std::vector<LocalPhase> phases;
  for (int phase = 0;;) {
    flmoon(lunation, phase, approximate, &dayNumber, &fraction);
    // Hours from noon of day `dayNumber`, local standard time, half a minute
    // on so that the minute cut from it below is the phase's to the nearest
    // minute; then from midnight of the civil day.
    long double t =
        Stored((ToLongDouble(fraction) + zoneDays) * 24 - deltaHours + kHalfMinuteHours);
    if (t < 0) {
      --dayNumber;
      t = Stored(t + 24);
    }
    if (t > 12) {
      ++dayNumber;
      t = Stored(t - 12);
    } else {
      t = Stored(t + 12);
    }
    LocalPhase local;
    local.Phase = phase;
    int16_t day = 0, month = 0, phaseYear = 0;
    julToGreg(real48::Make(dayNumber), &day, &month, &phaseYear, &fraction);
    int16_t hour = static_cast<int16_t>(Trunc(t));
    local.Minute = Trunc((t - hour) * 60);
    if (in.LegalZone != nullptr) {
      // On the home place's legal clock: the offset in force at the phase.
      const platform::CivilTime legal = calendar::OnLegalClock(
          in, {phaseYear, month, day, hour, local.Minute, 0}, zoneMinutes);
      local.Year = legal.year;
      local.Month = legal.month;
      local.Day = legal.day;
      local.Hour = legal.hour;
      local.Minute = legal.minute;
    } else {
      const int16_t monthBefore = month;
      localTime(phaseYear, static_cast<int16_t>(in.Country), jan1Weekday, in.DisableDst, &day,
                &month, &hour);
      // Daylight saving can carry 31 December past midnight; the engine then
      // gives 1 January and leaves the year to us.
      local.Year = (monthBefore == 12 && month == 1) ? phaseYear + 1 : phaseYear;
      local.Day = day;
      local.Month = month;
      local.Hour = hour;
    }
    if (local.Year > year) break;
    if (local.Year == year) phases.push_back(local);
    if (++phase == kPhasesPerLunation) {
      phase = 0;
      ++lunation;
    }
  }
  return phases;
}

std::string MoonReportZoneText(long double zone) {
  const long double magnitude = std::fabs(zone);
  // Rounded to tenths, so a zone of 5.75 hours shows as "+05.8".
  const long long tenths = std::llround(magnitude * 10);
  std::string text = zone < 0 ? "-" : "+";
  if (zone >= 0 && zone < 10) text += "0";
  return text + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

ReportText MoonReport(const platform::EngineLibrary& engine, const ReportInputs& in) {
  const std::string indent = Indent(in.ReportIndent, kIndentWidth);
  const std::string clockIndent = Indent(in.Use24HourClock, 2);
  const int jan1Weekday = calendar::WeekdayOfJan1(in.Year);

  ReportText report;
  report.FileName = kMoonReportFile;
  // An alias: whatever is appended below goes straight into the report.
  std::vector<std::string>& lines = report.Lines;
  lines.assign(2, "");
  lines.push_back(indent + Indent(in.Use24HourClock, 3) + "        Moon Phases: " +
                  std::to_string(in.Year) + " (" +
                  MoonReportZoneText(ToLongDouble(in.Zone)) + ")");
  lines.emplace_back();

  // The 12-hour clock's lines are three characters longer (" am"), and so
  // is its separator.
  const std::string separator = indent + clockIndent + (in.Use24HourClock ? "" : "---") +
                                std::string(kSeparatorDashes, '-');
  // 0 is no month, so it marks that no phase has been printed. The first phase gets a row without
  // dashes above it, later changes of month get the separator.
  int previousMonth = 0;
  for (const LocalPhase& p : MoonPhasesOfYear(engine, in)) {
    if (previousMonth == 0) {
      lines.push_back(indent + clockIndent);
    } else if (p.Month != previousMonth) {
      lines.push_back(separator);
    }
    previousMonth = p.Month;
    int hour = p.Hour;
    const std::string suffix = calendar::AmPmHour(in.Use24HourClock, hour);
    lines.push_back(indent + clockIndent + kPhaseLabels[static_cast<std::size_t>(p.Phase)] + " " +
                    ReportDate(calendar::WeekdayOfDate(p.Day, p.Month, p.Year, jan1Weekday), p.Day,
                               p.Month, p.Year, in.DayMonthOrder) +
                    " at " + calendar::TwoDigitText(hour) + ":" + calendar::TwoDigitText(p.Minute) +
                    suffix);
  }
  lines.insert(lines.end(), 2, "");
  lines.push_back(indent + "  " + kNote);

  // Built last, because the page is made from the finished lines.
  report.Page = PageOfLines(lines);
  return report;
}

}  // namespace reports
