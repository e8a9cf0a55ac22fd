/*
 * Builds one list of AlmanacEvent values from four sources and then renders it as iCalendar text.
 * AlmanacEvents fills the list through the Add functions, which share it by reference: the events
 * list goes in first, and the clock changes and seasons then take their own entries out of it by
 * name and day. Seasons and moon phases are computed twice, in the home place's time and at zone
 * 0, to get both the local text and the UTC instant. IcalCalendarLines turns the finished list
 * into folded lines, and WriteAlmanacCalendar puts them in a file.
 */
#include "reports/ical_export.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <set>

#include "model/country_code.h"
#include "calendar/date_helpers.h"
#include "calendar/date_names.h"
#include "calendar/event_list.h"
#include "calendar/day_event.h"
#include "engine/real48.h"
#include "platform/engine_library.h"
#include "platform/time_zone.h"
#include "reports/ical_text.h"
#include "reports/moon_report.h"
#include "reports/reports_command_line.h"
#include "platform/cp1252.h"
#include "resources/version.h"
#include "platform/file_writer.h"
#include "platform/printable_text.h"
#include "platform/text_file.h"

namespace reports {

namespace {

using std::chrono::minutes;
using SysMinutes = std::chrono::sys_time<minutes>;

// Indexed by LocalPhase::Phase, as is kPhaseKinds, so both have to keep the same order.
constexpr std::array<const char*, 4> kPhaseNames = {"New Moon", "First Quarter", "Full Moon",
                                                    "Last Quarter"};
// These words go into UIDs: changing one would make a repeated import add the event again instead
// of updating it.
constexpr std::array<const char*, 4> kPhaseKinds = {"new-moon", "first-quarter", "full-moon",
                                                    "last-quarter"};
constexpr std::array<const char*, 4> kSeasonEvents = {"March equinox", "June solstice",
                                                      "September equinox", "December solstice"};
constexpr std::array<const char*, 4> kSeasonKinds = {"march-equinox", "june-solstice",
                                                     "september-equinox", "december-solstice"};
constexpr int kNoonHour = 12;
constexpr minutes kSummerTimeShift{60};

// Hour and minute are added as durations, so a value past the end of the day, such as hour 24,
// carries into the next date. The date itself is not checked and must be a real one.
SysMinutes MinuteOf(int year, int month, int day, int hour, int minute) {
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  return SysMinutes{std::chrono::sys_days{date}} + std::chrono::hours{hour} + minutes{minute};
}

AlmanacEvent InstantAt(SysMinutes at) {
  // Floor, not truncation, keeps the time of day from going negative before 1970: one minute
  // before the epoch becomes 31 December 1969, 23:59.
  const auto day = std::chrono::floor<std::chrono::days>(at);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss<minutes> time{at - day};
  AlmanacEvent event;
  event.AllDay = false;
  event.Year = static_cast<int>(date.year());
  event.Month = static_cast<int>(static_cast<unsigned>(date.month()));
  event.Day = static_cast<int>(static_cast<unsigned>(date.day()));
  event.Hour = static_cast<int>(time.hours().count());
  event.Minute = static_cast<int>(time.minutes().count());
  return event;
}

AlmanacEvent DayOf(int year, int month, int day) {
  AlmanacEvent event;
  event.Year = year;
  event.Month = month;
  event.Day = day;
  return event;
}

std::string Digits(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

// "19960105" or "19960105T205100Z".
std::string DateText(const AlmanacEvent& event) {
  return Digits(event.Year, 4) + Digits(event.Month, 2) + Digits(event.Day, 2);
}
// The closing Z marks UTC, so the event's fields must already be UTC. Seconds are 00 because
// events carry only minutes.
std::string InstantText(const AlmanacEvent& event) {
  return DateText(event) + "T" + Digits(event.Hour, 2) + Digits(event.Minute, 2) + "00Z";
}

// FNV-1a, 32 bits: a short stable tag of a name inside a UID.
std::string NameHash(const std::string& name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    // Without the cast a UTF-8 byte above 127 would be sign-extended where char is signed, and the
    // hash, and with it the UID, would differ between platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  char text[9];
  std::snprintf(text, sizeof text, "%08x", hash);
  return text;
}

// Reads AllDay and the date and time fields, so it has to run after they are set. A full moon at
// 20:51 UTC on 5 January 1996 for country 1 gives full-moon-c1-19960105T205100Z before the @; an
// all-day event carries only the date, and extra, when given, follows it.
void SetUid(AlmanacEvent& event, const std::string& kind, int country,
            const std::string& extra = "") {
  event.Uid = kind + "-c" + std::to_string(country) + "-" +
              (event.AllDay ? DateText(event) : InstantText(event)) +
              (extra.empty() ? "" : "-" + extra) + "@" + kIcalUidDomain;
}

calendar::EventInputs EventInputsAt(const ReportInputs& in, long double zone, bool disableDst) {
  calendar::EventInputs events = EventInputsOf(in);
  events.Zone = real48::Make(zone);
  events.DisableDst = disableDst;
  events.LegalZone = nullptr;  // that fixed zone, not the home place's law
  return events;
}

std::string LocalTimeText(const ReportInputs& in, int year, int month, int day, int hour,
                          int minute) {
  const int weekday = calendar::WeekdayOfDate(day, month, year, calendar::WeekdayOfJan1(year));
  return "Local time at " + platform::Cp1252ToUtf8(in.HomeCityName) + ": " +
         calendar::ShortWeekdayName(weekday) + " " + std::to_string(day) + " " +
         calendar::ShortMonthName(month) + " " + std::to_string(year) + ", " +
         calendar::ClockText(hour, minute, in.Use24HourClock);
}

// List entries carry UIDs of this kind.
constexpr const char* kListedKind = "event";

// Takes out of `events` the list entry of (month, day) whose name `names`
// accepts and returns its name; "" when the list has none. A happening
// the export gives as an event of its own (a season, a clock change) is
// so given once, under the name the list has for it.
std::string TakeListedName(std::vector<AlmanacEvent>& events, int month, int day,
                           const std::function<bool(const std::string&)>& names) {
  const std::string listedUid = std::string(kListedKind) + "-";
  for (auto event = events.begin(); event != events.end(); ++event) {
    // The UID prefix limits the search to list entries. Clock changes and seasons already added
    // have other kinds, such as clocks-forward, and so cannot be taken by mistake.
    if (event->Uid.starts_with(listedUid) && event->Month == month && event->Day == day &&
        names(event->Summary)) {
      // The name is moved out before erase destroys the element, and the function returns at once
      // because erase invalidates the iterator.
      std::string name = std::move(event->Summary);
      events.erase(event);
      return name;
    }
  }
  return "";
}

void AddEventList(const platform::EngineLibrary& engine, const ReportInputs& in,
                  std::vector<AlmanacEvent>& events) {
  calendar::DaylightSavingDays savingDays;
  const calendar::EventList list = calendar::BuildEventList(
      engine, in.Year, calendar::WeekdayOfJan1(in.Year), EventInputsOf(in), savingDays);
  for (const calendar::EventEntry& entry : list) {
    AlmanacEvent event = DayOf(in.Year, entry.Month, entry.Day);
    event.Summary = platform::Cp1252ToUtf8(calendar::EventName(entry));
    if (entry.IsHoliday) event.Category = "Holiday";
    // The hash tells apart entries that share a date. It is taken from the UTF-8 summary, so that
    // has to be set first.
    SetUid(event, kListedKind, in.Country, NameHash(event.Summary));
    events.push_back(std::move(event));
  }
}

// The days the clocks change: the days whose noon is in summer time when
// the noon before was not, or back; summer time as the home place's tz zone
// has it, else as the engine's LOCAL_TIME applies the country's rule.
void AddClockChanges(const platform::EngineLibrary& engine, const ReportInputs& in,
                     const calendar::SeasonInstants& seasons, std::vector<AlmanacEvent>& events) {
  const auto localTime = engine.Entry<LOCAL_TIME_PROC>("LOCAL_TIME");
  const int16_t jan1Weekday = static_cast<int16_t>(calendar::WeekdayOfJan1(in.Year));
  const auto summerTime = [&](int day, int month) {
    // With a legal zone the engine is not asked: the zone's own rules at local noon decide, unless
    // summer time is switched off.
    if (in.LegalZone != nullptr) {
      constexpr int kNoonSeconds = kNoonHour * 3600;
      return !in.DisableDst &&
             in.LegalZone->AtLocal(platform::SecondsOf(in.Year, month, day, kNoonSeconds)).summerTime;
    }
    // LOCAL_TIME gets pointers, so copies go in. Noon is far enough from midnight for a one-hour
    // shift to stay within the day, and an hour other than 12 afterwards means summer time.
    int16_t d = static_cast<int16_t>(day), m = static_cast<int16_t>(month), hour = kNoonHour;
    localTime(static_cast<int16_t>(in.Year), static_cast<int16_t>(in.Country), jan1Weekday,
              in.DisableDst, &d, &m, &hour);
    return hour != kNoonHour;
  };
  // 1 January only sets the starting state, so a year that opens in summer time, as in the
  // southern hemisphere, reports no change on that day. The loop therefore starts at 2 January.
  bool before = summerTime(1, 1);
  for (int month = 1; month <= 12; ++month) {
    for (int day = month == 1 ? 2 : 1; day <= calendar::DaysInMonth(month, in.Year); ++day) {
      const bool now = summerTime(day, month);
      if (now == before) continue;
      before = now;
      AlmanacEvent event = DayOf(in.Year, month, day);
      // The list's name of the change ("BST Begins"), else the name the
      // main window gives the day, when it names the change.
      const std::string listed = TakeListedName(events, month, day, [now](const std::string& name) {
        return name.ends_with(now ? "ST Begins" : "ST Ends");
      });
      const std::string named = platform::Cp1252ToUtf8(
          calendar::DayEventTextFor(day, month, in.Year, EventInputsOf(in), seasons));
      const char* change = now ? "Time Begins" : "Time Ends";
      // The name is chosen in steps: the list's, then the main window's if it contains the change,
      // then a plain "Daylight Saving Time Begins" or "Ends".
      event.Summary = listed;
      if (event.Summary.empty()) {
        event.Summary = named.find(change) != std::string::npos
                            ? named
                            : std::string("Daylight Saving ") + change;
      }
      event.Description = now ? "Clocks go forward one hour." : "Clocks go back one hour.";
      event.Category = "Daylight saving";
      SetUid(event, now ? "clocks-forward" : "clocks-back", in.Country);
      events.push_back(std::move(event));
    }
  }
}

void AddSeasons(const platform::EngineLibrary& engine, const ReportInputs& in,
                const calendar::SeasonInstants& local, std::vector<AlmanacEvent>& events) {
  const int jan1Weekday = calendar::WeekdayOfJan1(in.Year);
  const calendar::SeasonInstants utc =
      calendar::SeasonInstantsOfYear(engine, EventInputsAt(in, 0, true), in.Year, jan1Weekday);
  const bool southern = calendar::IsSouthern(EventInputsOf(in));
  for (int season = calendar::kMarchEquinox; season <= calendar::kDecemberSolstice; ++season) {
    const auto which = static_cast<calendar::SeasonEvent>(season);
    const calendar::SeasonInstant& at = utc[which];
    // The UTC date can use in.Year as well, since equinoxes and solstices fall around the 20th of
    // their month and no zone offset moves them into another year.
    AlmanacEvent event = InstantAt(MinuteOf(in.Year, at.Month, at.Day, at.Hour, at.Minute));
    // List entries are matched by their exact name, so the September season of the USA has to be
    // looked up as "Fall Begins".
    const bool fall = which == calendar::kSeptemberEquinox && in.Country == calendar::kUsa;
    const std::string named = fall ? "Fall Begins" : calendar::SeasonName(which, southern);
    // The list goes by local date, which can differ from the UTC one: 02:00 UTC on the 20th is
    // 21:00 on the 19th at zone -5.
    const calendar::SeasonInstant& here = local[which];
    // The instant takes the place of the list's day of the season.
    const std::string listed = TakeListedName(
        events, here.Month, here.Day, [&named](const std::string& name) { return name == named; });
    event.Summary = listed.empty() ? named : listed;
    event.Description = std::string(kSeasonEvents[which]) + ". " +
                        LocalTimeText(in, in.Year, here.Month, here.Day, here.Hour, here.Minute);
    event.Category = "Season";
    SetUid(event, kSeasonKinds[which], in.Country);
    events.push_back(std::move(event));
  }
}

// The moon report's phases with their UTC instants. The same phases
// computed at zone 0 without summer time tell, for each local one, whether
// summer time moved it (or, on the home place's legal clock, by how much).
void AddMoonPhases(const platform::EngineLibrary& engine, const ReportInputs& in,
                   std::vector<AlmanacEvent>& events) {
  ReportInputs universal = in;
  universal.Zone = real48::Make(0);
  universal.DisableDst = true;
  universal.LegalZone = nullptr;
  std::vector<std::pair<int, SysMinutes>> instants;
  // The neighbouring years are needed because a local phase can have its instant across New Year:
  // 00:30 on 1 January at zone +1 is 23:30 UTC on 31 December.
  for (int year = in.Year - 1; year <= in.Year + 1; ++year) {
    if (year < kFirstReportYear || year > kLastReportYear) continue;
    universal.Year = year;
    for (const LocalPhase& p : MoonPhasesOfYear(engine, universal)) {
      instants.emplace_back(p.Phase, MinuteOf(p.Year, p.Month, p.Day, p.Hour, p.Minute));
    }
  }
  // Zones can hold fractions of an hour: 5.5 becomes 330 minutes.
  const minutes zone{std::llround(real48::ToLongDouble(in.Zone) * 60)};
  for (const LocalPhase& p : MoonPhasesOfYear(engine, in)) {
    const SysMinutes standard = MinuteOf(p.Year, p.Month, p.Day, p.Hour, p.Minute) - zone;
    minutes nearest = minutes::max();
    for (const auto& [phase, at] : instants) {
      // Only phases of the same kind are compared. Two of a kind are about 29.5 days apart, far
      // more than a clock shift, so the true partner is the closest when it is in the list. The
      // difference keeps its sign and is positive when the local clock ran ahead of standard time.
      if (phase == p.Phase && std::chrono::abs(standard - at) < std::chrono::abs(nearest)) {
        nearest = standard - at;
      }
    }
    // On a legal clock the shift is whatever the zone's law made it: the
    // same phase at zone 0 is the instant itself.
    const bool summer = nearest != minutes::max() && nearest > kSummerTimeShift / 2;
    // Without a legal zone the shift is a whole hour or nothing: a difference over 30 minutes
    // counts as summer time, while a minute or two between the computations is ignored. If no
    // phase of that kind was found, the shift is zero.
    const minutes shift = in.LegalZone != nullptr && nearest != minutes::max()
                              ? nearest
                              : (summer ? kSummerTimeShift : minutes{0});
    // For zone +1 in summer, 22:51 local less 60 minutes is 21:51. The zone 0 run has 20:51, so
    // nearest and the shift are 60 and the event stands at 20:51 UTC.
    AlmanacEvent event = InstantAt(standard - shift);
    event.Summary = kPhaseNames[static_cast<std::size_t>(p.Phase)];
    event.Description = LocalTimeText(in, p.Year, p.Month, p.Day, p.Hour, p.Minute);
    event.Category = "Moon phase";
    SetUid(event, kPhaseKinds[static_cast<std::size_t>(p.Phase)], in.Country);
    events.push_back(std::move(event));
  }
}

void AddLine(std::vector<std::string>& lines, const std::string& contentLine) {
  for (std::string& line : IcalFoldedLines(contentLine)) lines.push_back(std::move(line));
}

}  // namespace

std::vector<AlmanacEvent> AlmanacEvents(const platform::EngineLibrary& engine,
                                        const ReportInputs& inputs) {
  const calendar::SeasonInstants localSeasons = calendar::SeasonInstantsOfYear(
      engine, EventInputsOf(inputs), inputs.Year, calendar::WeekdayOfJan1(inputs.Year));
  std::vector<AlmanacEvent> events;
  // The events list has to come first: the next two calls look through its entries for names to
  // take over, and a season or clock change would otherwise appear twice.
  AddEventList(engine, inputs, events);
  AddClockChanges(engine, inputs, localSeasons, events);
  AddSeasons(engine, inputs, localSeasons, events);
  AddMoonPhases(engine, inputs, events);
  // Two list entries of one name on one day would share a UID; number the
  // later ones, in their fixed order, so that every UID stays unique.
  std::set<std::string> seen;
  for (AlmanacEvent& event : events) {
    // Numbering starts from the untouched UID each time, so a third twin gets the prefix "3-" and
    // not "3-2-".
    const std::string uid = event.Uid;
    for (int n = 2; !seen.insert(event.Uid).second; ++n) {
      event.Uid = std::to_string(n) + "-" + uid;
    }
  }
  return events;
}

std::vector<std::string> IcalCalendarLines(const std::vector<AlmanacEvent>& events,
                                           const ReportInputs& inputs,
                                           std::chrono::system_clock::time_point now) {
  const auto stampMinute = std::chrono::floor<minutes>(now);
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(now - stampMinute).count();
  // Characters 13 and 14 are the seconds when the year has four digits: 19960105T205100Z with 7
  // seconds becomes 19960105T205107Z. The events all share this one stamp.
  const std::string stamp =
      InstantText(InstantAt(stampMinute)).replace(13, 2, Digits(static_cast<int>(seconds), 2));
  const std::string title = platform::Cp1252ToUtf8(calendar::EventListTitle(inputs.Country)) +
                            std::to_string(inputs.Year);

  std::vector<std::string> lines;
  AddLine(lines, "BEGIN:VCALENDAR");
  AddLine(lines, "VERSION:2.0");
  AddLine(lines, std::string("PRODID:-//Zodiax//Zodiax ") + resources::kZodiaxVersion + "//EN");
  AddLine(lines, "CALSCALE:GREGORIAN");
  AddLine(lines, "METHOD:PUBLISH");
  // Free text is escaped because a comma, semicolon or backslash has a meaning of its own in
  // iCalendar text values.
  AddLine(lines, "X-WR-CALNAME:" + IcalEscapedText("Zodiax " + title));
  AddLine(lines,
          "X-WR-CALDESC:" +
              IcalEscapedText("Holidays, feasts, clock changes, seasons and moon phases "
                              "of " +
                              std::to_string(inputs.Year) + " for " +
                              platform::Cp1252ToUtf8(inputs.HomeCityName) + ", from Zodiax"));
  for (const AlmanacEvent& event : events) {
    AddLine(lines, "BEGIN:VEVENT");
    AddLine(lines, "UID:" + event.Uid);
    AddLine(lines, "DTSTAMP:" + stamp);
    if (event.AllDay) {
      // DTEND is exclusive in iCalendar, so an all-day event ends on the following date. Going
      // through MinuteOf and InstantAt carries over month and year ends: 31 December 1996 gives
      // 19970101.
      const AlmanacEvent next = InstantAt(MinuteOf(event.Year, event.Month, event.Day, 0, 0) +
                                          std::chrono::days{1});
      AddLine(lines, "DTSTART;VALUE=DATE:" + DateText(event));
      AddLine(lines, "DTEND;VALUE=DATE:" + DateText(next));
    } else {
      // With a start time and no DTEND, RFC 5545 has the event end the moment it starts, which
      // suits an instant.
      AddLine(lines, "DTSTART:" + InstantText(event));
    }
    AddLine(lines, "SUMMARY:" + IcalEscapedText(event.Summary));
    if (!event.Description.empty()) {
      AddLine(lines, "DESCRIPTION:" + IcalEscapedText(event.Description));
    }
    if (!event.Category.empty()) AddLine(lines, "CATEGORIES:" + IcalEscapedText(event.Category));
    // Keeps the event from marking the user as busy.
    AddLine(lines, "TRANSP:TRANSPARENT");
    AddLine(lines, "END:VEVENT");
  }
  AddLine(lines, "END:VCALENDAR");
  return lines;
}

std::string WriteAlmanacCalendar(const platform::EngineLibrary& engine, const ReportInputs& inputs,
                                 const std::string& path,
                                 std::chrono::system_clock::time_point now) {
  std::string failure;
  // The events and lines are complete before the path is touched, so the writer gets the whole
  // text in one call.
  const std::vector<std::string> lines =
      IcalCalendarLines(AlmanacEvents(engine, inputs), inputs, now);
  // The name is the user's: a FIFO or device there is written into.
  if (platform::WriteFileWhole(path, platform::CrLfLines(lines), platform::SpecialFiles::kWriteInto,
                               &failure)) {
    return {};
  }
  // A non-empty result is what tells the caller of failure; SaveCalendarFile shows this text in
  // its message box.
  return "The calendar file " + platform::PrintableText(path) + " could not be written (" + failure + ").";
}

}  // namespace reports
