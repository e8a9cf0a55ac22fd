#include "calendar/next_phase_text.h"

#include "calendar/date_helpers.h"
#include "calendar/date_names.h"

namespace calendar {

namespace {

constexpr const char* kPhaseNames[] = {
    "New Moon:", "First Quarter:", "Full Moon:", "Last Quarter:"};
constexpr int kMinutesPerHour = 60;
constexpr int kNoon = 12;

// The decimal number in `count` characters of `text` from `first`; a
// character that is not a digit (or is missing) counts as 0.
int DigitsAt(const std::string& text, std::size_t first, std::size_t count) {
  int value = 0;
  for (std::size_t i = first; i < first + count; ++i) {
    const char c = i < text.size() ? text[i] : '0';
    value = value * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
  }
  return value;
}

// Minutes after midnight of a phase clock text, "07:05 pm" or "19:05".
int ClockTextMinutes(const std::string& text) {
  int hour = DigitsAt(text, 0, 2);
  const int minute = DigitsAt(text, 3, 2);
  if (text.find("pm") != std::string::npos) {
    if (hour != kNoon) hour += kNoon;
  } else if (text.find("am") != std::string::npos) {
    if (hour == kNoon) hour = 0;
  }
  return hour * kMinutesPerHour + minute;
}

// The clock text as the phase line shows it, with a space in front; on the
// 12-hour clock the hour's leading zero gives way to that space.
std::string ShownClockText(const std::string& text, bool use24HourClock) {
  if (!use24HourClock && !text.empty() && text[0] == '0') return " " + text.substr(1);
  return " " + text;
}

}  // namespace

std::string NextPhaseText(const MonthPhases& phases, const ClockReading& moment,
                          bool use24HourClock, bool dayMonthOrder, PhaseTextForm form) {
  int i = 0;
  while (i < phases.PhaseCount && phases.PhaseDays[static_cast<std::size_t>(i)] < moment.Date.Day)
    ++i;
  if (i < phases.PhaseCount && phases.PhaseDays[static_cast<std::size_t>(i)] == moment.Date.Day &&
      ClockTextMinutes(phases.PhaseTimes[static_cast<std::size_t>(i)]) <=
          moment.Hour * kMinutesPerHour + moment.Minute)
    ++i;

  int day = phases.NextPhaseDay, month = phases.NextPhaseMonth, year = phases.NextPhaseYear;
  if (i < phases.PhaseCount) {
    day = phases.PhaseDays[static_cast<std::size_t>(i)];
    month = moment.Date.Month;
    year = moment.Date.Year;
  } else {
    i = kNextMonthEntry;
  }

  const bool wide = form == PhaseTextForm::kWide;
  const std::string gap = wide ? "  " : " ";
  const int kind = phases.PhaseKinds[static_cast<std::size_t>(i)];
  std::string text = kind >= 0 && kind <= kLastQuarter ? kPhaseNames[kind] : "";
  text += gap + ShortWeekdayName(WeekdayOfDate(day, month, year, WeekdayOfJan1(year))) + "," + gap;
  const std::string dayText = std::to_string(day);
  const std::string monthText = ShortMonthName(month);
  text += dayMonthOrder ? dayText + gap + monthText : monthText + gap + dayText;
  text += wide ? "  at " : " at";
  return text + ShownClockText(phases.PhaseTimes[static_cast<std::size_t>(i)], use24HourClock);
}

std::string NextPhaseText(const platform::EngineLibrary& engine, const PhaseInputs& inputs,
                          bool dayMonthOrder, PhaseTextForm form, const ClockReading& moment) {
  const MonthPhases phases =
      CalcNextMoonPhases(engine, inputs, moment.Date.Month, moment.Date.Year);
  return NextPhaseText(phases, moment, inputs.Use24HourClock, dayMonthOrder, form);
}

}  // namespace calendar
