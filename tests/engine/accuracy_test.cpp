// The engine against an independent ephemeris (PyEphem): the committed
// tables in tests/reference, made once by make_reference.py beside them.
// Each test prints its worst error and the shares it holds to the targets;
// where a fault would hide inside a share, the worst error has a bound too.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "model/country_code.h"
#include "calendar/legal_clock.h"
#include "calendar/legal_rise_and_set.h"
#include "engine_fixture.h"
#include "platform/time_zone.h"
#include "reference_table.h"

namespace zx_test {
namespace {

constexpr double kUnixEpochJd = 2440587.5;  // 1970 January 1, 0h

// The civil day holding a Julian Day, and the hours since its 0h.
struct Civil {
  int day, month, year;
  long number;  // days since 1970 January 1
  double hours;
};
// Rounds down rather than towards zero, so that the hours stay from 0 up to 24 for dates before
// 1970 too. For example, 2440587.25 is a quarter day before the epoch: day -1, 31 December 1969,
// at 18 h.
Civil CivilOf(double jd) {
  const double days = jd - kUnixEpochJd;
  const long whole = static_cast<long>(std::floor(days));
  const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{whole}}};
  return {static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(static_cast<unsigned>(ymd.month())), static_cast<int>(ymd.year()),
          whole, (days - static_cast<double>(whole)) * 24};
}
// Gives the same day count as Civil::number, so the two can be compared directly or used as the
// same map key.
long DayNumber(int day, int month, int year) {
  using namespace std::chrono;
  return sys_days{std::chrono::year{year} / month / day}.time_since_epoch().count();
}

// Counts how many samples met a condition. With no samples the share reads 100 percent, so a test
// must make sure by other means that it compared something.
struct Share {
  long good = 0, all = 0;
  void Add(bool ok) {
    ++all;
    good += ok ? 1 : 0;
  }
  double Percent() const {
    return all == 0 ? 100.0 : 100.0 * static_cast<double>(good) / static_cast<double>(all);
  }
};

// Keeps the error of the largest size with its sign, so the report shows whether the engine was
// early or late. On a tie the first one stays.
struct Worst {
  double error = 0;
  std::string where;
  void Add(double e, const std::string& what) {
    if (std::fabs(e) > std::fabs(error)) {
      error = e;
      where = what;
    }
  }
};

// The most negative and the most positive error, with where each was.
struct Extremes {
  Worst early, late;
  void Add(double e, const std::string& what) { (e < 0 ? early : late).Add(e, what); }
};

std::string DateText(int day, int month, int year) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

void Report(const std::string& what, const Share& share, const Worst& worst) {
  std::printf("%-34s %7.2f %% of %6ld   worst %9.3f at %s\n", what.c_str(), share.Percent(),
              share.all, worst.error, worst.where.c_str());
}
void Report(const std::string& what, const Share& share, const Extremes& extremes) {
  std::printf("%-34s %7.2f %% of %6ld   from %9.3f at %s to %9.3f at %s\n", what.c_str(),
              share.Percent(), share.all, extremes.early.error, extremes.early.where.c_str(),
              extremes.late.error, extremes.late.where.c_str());
}

class Accuracy : public EngineBuildTest {};
ZX_FOR_BOTH_ENGINE_BUILDS(Accuracy);

// ---------------------------------------------------------------------------
// Rise and set on the local day.

struct RefPlace {
  const char* name;
  Place place;
  int country;
};
// The order matters: the first column of rise_set.csv is an index into this table. Longitudes are
// positive to the west and zones are hours ahead of Greenwich, so New York has 74 and -5, Tokyo
// -139.75 and 9. The last number is the country code that selects the daylight-saving rule.
const RefPlace kPlaces[] = {
    {"London", {51.5L, 0.1667L, 0}, 0},          {"New York", {40.7167L, 74.0L, -5}, 5},
    {"Tokyo", {35.6833L, -139.75L, 9}, 8},        {"Canberra", {-35.2833L, -149.1333L, 10}, 9},
    {"Mexico City", {19.4333L, 99.1333L, -6}, 8}, {"Honolulu", {21.3L, 157.8667L, -10}, 8},
};
constexpr int kPlaceCount = 6;
const int kYears[] = {1760, 1850, 1950, 1996, 2025, 2026, 2100, 2150};
const int kRunStarts[][2] = {{1, 10}, {7, 10}};  // month, day
// Long enough to cross a month end: the runs go from 10 January to 10 February and from 10 July to
// 10 August.
constexpr int kRunDays = 32;

// Local clock time of a UT instant: the zone, then the saving hour the
// engine's own LOCAL_TIME gives for that standard time.
Civil LocalClock(const Engine& engine, double jdUt, const RefPlace& p) {
  const double zone = static_cast<double>(p.place.zone);
  const Civil standard = CivilOf(jdUt + zone / 24);
  // LocalTime changes the day, month and hour in place, so it gets copies and the hour before the
  // call is kept for comparison.
  int16_t d = static_cast<int16_t>(standard.day), m = static_cast<int16_t>(standard.month);
  const int16_t before = static_cast<int16_t>(std::floor(standard.hours));
  int16_t h = before;
  engine.LocalTime(standard.year, p.country, Jan1Weekday(standard.year), false, d, m, h);
  // Any change of the hour means saving time is in force. The test is for inequality, not for a
  // larger hour, because 23 h in summer comes back as 0 h of the next day. The instant itself is
  // then moved by an hour, which keeps the minutes and lets CivilOf roll the date.
  return h != before ? CivilOf(jdUt + (zone + 1) / 24) : standard;
}

// Reference events by local day: minutes after local midnight of each
// event of one body and kind, by day number.
using DayEvents = std::map<long, std::vector<double>>;

// How one of RISEANDSET's events (kind 0 the rise, 1 the set) on local day
// `day` compares with the reference's events of that body and kind: which
// sides have one on the day, and the error against the nearest.
struct SlotOutcome {
  bool inReference = false, shown = false;
  double error = 0;  // shown minus the nearest reference event, minutes; both there
  const char* Miss() const { return inReference ? " missing" : " extra"; }
};
SlotOutcome CompareSlot(const RiseSet& r, int kind, const DayEvents& events, long day) {
  SlotOutcome o;
  // Minutes of the rise and of the set on the engine's side, or -1.
  int shownMinutes[2] = {-1, -1};
  if (r.status != 1) {
    const int firstSlot = r.riseHour == 88 ? -1 : r.riseHour * 60 + r.riseMinute;
    const int secondSlot = r.setHour == 88 ? -1 : r.setHour * 60 + r.setMinute;
    shownMinutes[0] = r.status == 2 ? secondSlot : firstSlot;
    shownMinutes[1] = r.status == 2 ? firstSlot : secondSlot;
  }
  const auto found = events.find(day);
  o.inReference = found != events.end();
  o.shown = shownMinutes[kind] >= 0;
  if (!o.inReference || !o.shown) return o;
  // The nearest event may be one of a neighbouring day's, seconds across
  // midnight.
  o.error = 1e9;
  for (long other = day - 1; other <= day + 1; ++other) {
    const auto events_of = events.find(other);
    if (events_of == events.end()) continue;
    for (double minutes : events_of->second) {
      const double error =
          shownMinutes[kind] - (minutes + static_cast<double>(other - day) * 24 * 60);
      if (std::fabs(error) < std::fabs(o.error)) o.error = error;
    }
  }
  return o;
}

TEST_P(Accuracy, RiseAndSetOnTheLocalDay) {
  const auto rows = ReadReferenceTable("rise_set.csv");
  ASSERT_FALSE(rows.empty());
  // Minutes after local midnight of each reference event, by local day:
  // [place][body: 0 Sun, 1 Moon][event: 0 rise, 1 set][day number].
  DayEvents events[kPlaceCount][2][2];
  for (const auto& row : rows) {
    const int p = static_cast<int>(row[0]), body = static_cast<int>(row[1]);
    const int kind = static_cast<int>(row[2]);
    const Civil local = LocalClock(engine(), row[3], kPlaces[p]);
    events[p][body][kind][local.number].push_back(local.hours * 60);
  }

  bool targetsHold = true;
  for (int p = 0; p < kPlaceCount; ++p) {
    const RefPlace& place = kPlaces[p];
    for (int body = 0; body < 2; ++body) {
      const bool sun = body == 0;
      const double tolerance = sun ? 2 : 8;
      Share within, shown;
      Worst worst, worstShown;
      for (int year : kYears) {
        for (const auto& start : kRunStarts) {
          const long first = DayNumber(start[1], start[0], year);
          for (long n = first; n < first + kRunDays; ++n) {
            const Civil date = CivilOf(kUnixEpochJd + static_cast<double>(n));
            const RiseSet r = engine().RiseAndSet(sun, Jan1Weekday(date.year), place.country,
                                                  date.day, date.month, date.year, place.place,
                                                  false);
            for (int kind = 0; kind < 2; ++kind) {
              const std::string what = std::string(place.name) + " " +
                                       DateText(date.day, date.month, date.year) +
                                       (kind == 0 ? " rise" : " set");
              const SlotOutcome o = CompareSlot(r, kind, events[p][body][kind], n);
              shown.Add(o.inReference == o.shown);
              if (o.inReference != o.shown) worstShown.Add(1, what + o.Miss());
              if (!o.inReference || !o.shown) continue;
              within.Add(std::fabs(o.error) <= tolerance);
              worst.Add(o.error, what);
            }
          }
        }
      }
      const std::string name = std::string(place.name) + (sun ? " sun" : " moon");
      Report(name + " within " + (sun ? "2" : "8") + " min", within, worst);
      Report(name + " event shown iff one", shown, worstShown);
      if (sun) {
        targetsHold &= within.Percent() >= 99 && shown.Percent() >= 99;
      } else {
        targetsHold &= within.Percent() >= 97 && shown.Percent() >= 99;
      }
    }
  }
  EXPECT_TRUE(targetsHold);
}

// ---------------------------------------------------------------------------
// Rise and set on each place's own legal clock, from the tz database, as
// the program asks for them: the engine gets the day's offset in force as
// its zone, its own summer-time rule off (calendar/legal_clock.h). The Sun
// is held to the target at every place; the Moon, whose method is held to
// 8 minutes on the local day above, is reported.

struct LegalPlace {
  const char* name;
  const char* zone;
  long double latitude, longitude;  // degrees, north and west positive
  // Why the Sun falls short of the target here, for a known fault of the
  // engine's own; nullptr where it reaches the target.
  const char* shortfall = nullptr;
};
// As make_reference.py has them (the city database's degrees and minutes).
const LegalPlace kLegalPlaces[] = {
    {"Brisbane", "Australia/Brisbane", -(27 + 28 / 60.0L), -(153 + 2 / 60.0L)},
    {"Perth", "Australia/Perth", -(31 + 57 / 60.0L), -(115 + 52 / 60.0L)},
    {"Darwin", "Australia/Darwin", -(12 + 28 / 60.0L), -(130 + 51 / 60.0L)},
    {"Honolulu", "Pacific/Honolulu", 21 + 18 / 60.0L, 157 + 51 / 60.0L},
    {"Phoenix", "America/Phoenix", 33 + 27 / 60.0L, 112 + 4 / 60.0L},
    {"Regina", "America/Regina", 50 + 27 / 60.0L, 104 + 37 / 60.0L},
    {"Reykjavik", "Atlantic/Reykjavik", 64 + 8 / 60.0L, 21 + 54 / 60.0L},
    {"Moscow", "Europe/Moscow", 55 + 45 / 60.0L, -(37 + 37 / 60.0L)},
    {"Istanbul", "Europe/Istanbul", 41 + 1 / 60.0L, -(28 + 57 / 60.0L)},
    {"Minsk", "Europe/Minsk", 53 + 54 / 60.0L, -(27 + 34 / 60.0L)},
    {"Santiago", "America/Santiago", -(33 + 27 / 60.0L), 70 + 39 / 60.0L},
    {"Kathmandu", "Asia/Kathmandu", 27 + 43 / 60.0L, -(85 + 19 / 60.0L)},
    {"Oulu", "Europe/Helsinki", 65 + 1 / 60.0L, -(25 + 28 / 60.0L)},
    {"Fairbanks", "America/Anchorage", 64 + 50 / 60.0L, 147 + 43 / 60.0L},
};
constexpr std::size_t kLegalPlaceCount = std::size(kLegalPlaces);
const int kLegalYears[] = {2010, 2026, 2040};

TEST_P(Accuracy, RiseAndSetOnTheLegalClock) {
  const auto rows = ReadReferenceTable("legal_rise_set.csv");
  ASSERT_FALSE(rows.empty());
  // [place][body: 0 Sun, 1 Moon][event: 0 rise, 1 set]; the rows carry the
  // local date and the minutes after local midnight.
  DayEvents events[kLegalPlaceCount][2][2];
  for (const auto& row : rows) {
    const auto place = static_cast<std::size_t>(row[0]);
    const int body = static_cast<int>(row[4]), kind = static_cast<int>(row[5]);
    const long day =
        DayNumber(static_cast<int>(row[3]), static_cast<int>(row[2]), static_cast<int>(row[1]));
    events[place][body][kind][day].push_back(row[6]);
  }

  // The year past today's law (2040) is compared only against the database
  // release the table was made with: a later one may change its clocks.
  const bool sameRelease = platform::TimeZoneDatabaseVersion() == ReferenceTzdataVersion();
  if (!sameRelease) {
    std::printf("  tzdata %s here, %s in the table: the years after %d are not compared\n",
                platform::TimeZoneDatabaseVersion().c_str(), ReferenceTzdataVersion().c_str(),
                zx_test::kSettledLawYear);
  }
  for (std::size_t p = 0; p < kLegalPlaceCount; ++p) {
    const LegalPlace& place = kLegalPlaces[p];
    calendar::PhaseInputs inputs;
    inputs.Country = calendar::kWorld;
    inputs.LegalZone = platform::TimeZone::Find(place.zone);
    ASSERT_NE(inputs.LegalZone, nullptr) << place.zone;
    // By body: an event counts when both sides have it on the day within
    // 2 (or the Moon's 8) minutes; one that only one side has is a miss.
    Share within2[2], within8[2];
    Worst worst[2], firstOneSided[2];
    long oneSided[2] = {};
    for (int year : kLegalYears) {
      if (!sameRelease && year > zx_test::kSettledLawYear) continue;
      for (long n = DayNumber(1, 1, year); n < DayNumber(1, 1, year + 1); ++n) {
        const Civil date = CivilOf(kUnixEpochJd + static_cast<double>(n));
        for (int body = 0; body < 2; ++body) {
          // As the program asks: the day's offset, and on a day whose clock
          // changes before noon the offset before the change too.
          const calendar::RiseSetOutputs out = calendar::RiseAndSetOnLocalDay(
              engine().library(), body == 0, inputs, R(place.latitude), R(place.longitude),
              date.day, date.month, date.year);
          RiseSet r;
          r.riseHour = out.RiseHour;
          r.riseMinute = out.RiseMinute;
          r.setHour = out.SetHour;
          r.setMinute = out.SetMinute;
          r.status = out.RiseSetStatus;
          r.alwaysAbove = out.AlwaysAbove != 0;
          for (int kind = 0; kind < 2; ++kind) {
            const SlotOutcome o = CompareSlot(r, kind, events[p][body][kind], n);
            if (!o.inReference && !o.shown) continue;
            const std::string what =
                DateText(date.day, date.month, date.year) + (kind == 0 ? " rise" : " set");
            const bool both = o.inReference && o.shown;
            within2[body].Add(both && std::fabs(o.error) <= 2);
            within8[body].Add(both && std::fabs(o.error) <= 8);
            if (both) {
              worst[body].Add(o.error, what);
            } else {
              ++oneSided[body];
              firstOneSided[body].Add(1, what + o.Miss());
            }
          }
        }
      }
    }
    const std::string name = place.name;
    Report(name + " sun within 2 min", within2[0], worst[0]);
    Report(name + " moon within 2 min", within2[1], worst[1]);
    Report(name + " moon within 8 min", within8[1], worst[1]);
    for (int body = 0; body < 2; ++body) {
      if (oneSided[body] > 0) {
        std::printf("  %s %s: %ld on one side only, the first %s\n", place.name,
                    body == 0 ? "sun" : "moon", oneSided[body], firstOneSided[body].where.c_str());
      }
    }
    if (place.shortfall != nullptr) {
      std::printf("  %s sun short of the target, known: %s\n", place.name, place.shortfall);
    }
    EXPECT_EQ(within2[0].Percent() >= 99, place.shortfall == nullptr)
        << name << " sun within 2 min: " << within2[0].Percent() << " %"
        << (place.shortfall != nullptr ? ", no longer short for the fault noted" : "");
    EXPECT_LE(std::fabs(worst[0].error), 2) << name << " sun " << worst[0].where;
  }
}

// ---------------------------------------------------------------------------
// Rise and set from 50 to 78 degrees north and south, on each place's
// standard time, every day of seven years from 1800 to 2150: the Sun to
// 2 minutes and in the right state on every day, the Moon to 2 and 5
// minutes, by band of latitude. An event only one side has is a miss.

struct HighPlace {
  const char* name;
  Place place;
};
// As make_reference.py has them.
const HighPlace kHighPlaces[] = {
    {"Calgary", {51.05L, 114.07L, -7}},      {"Hamburg", {53.55L, -9.99L, 1}},
    {"Punta Arenas", {-53.16L, 70.91L, -4}}, {"Ushuaia", {-54.80L, 68.30L, -3}},
    {"Oslo", {59.91L, -10.75L, 1}},          {"Saint Petersburg", {59.94L, -30.31L, 3}},
    {"Helsinki", {60.17L, -24.94L, 2}},      {"Anchorage", {61.22L, 149.90L, -9}},
    {"Esperanza", {-63.40L, 57.00L, -3}},    {"Fairbanks", {64.84L, 147.72L, -9}},
    {"Oulu", {65.01L, -25.47L, 2}},          {"Rothera", {-67.57L, 68.13L, -3}},
    {"Murmansk", {68.97L, -33.08L, 3}},      {"Tromso", {69.65L, -18.96L, 1}},
    {"Longyearbyen", {78.22L, -15.65L, 1}},
};
const int kHighYears[] = {1800, 1850, 1950, 2000, 2026, 2100, 2150};

// The bands of latitude the targets name, with each target: the share
// within 2 (and for the Moon 5) minutes, and a bound on the worst error
// a little beyond the worst of now (sun 0.61, 0.80 and 2.92 minutes; moon
// 1.49, 6.36 and 9.27), where the passes near the horizon's grazing
// would show a fault that the shares hide.
struct Band {
  const char* name;
  long double upTo;  // degrees of latitude, north or south
  double sun2, sunWorst;
  double moon2, moon5, moonWorst;
};
constexpr double kNoTarget = 0;
const Band kBands[] = {
    {"to 60", 60, 99.5, 1, 97, 99.5, 2},
    {"60 to 66.6", 66.6L, 99.5, 1, kNoTarget, 97, 8},
    {"beyond 66.6", 90, 97, 4, kNoTarget, kNoTarget, 12},
};

// The Sun's state on a local day: 0 it rises and sets, 2 above the
// horizon all day, 3 below it all day; 1 only a rise or only a set.
int ReferenceSunState(const DayEvents (&sun)[2], const std::map<long, int>& state, long day) {
  const bool rises = sun[0].count(day) != 0, sets = sun[1].count(day) != 0;
  if (rises && sets) return 0;
  if (rises || sets) return 1;
  const auto found = state.find(day);
  return found == state.end() ? -1 : found->second;
}
int ShownSunState(const RiseSet& r) {
  if (r.status != 1) return 0;
  return r.alwaysAbove ? 2 : 3;
}

TEST_P(Accuracy, RiseAndSetAtHighLatitudes) {
  const auto rows = ReadReferenceTable("high_rise_set.csv");
  ASSERT_FALSE(rows.empty());
  constexpr std::size_t kCount = std::size(kHighPlaces);
  DayEvents events[kCount][2][2];
  std::map<long, int> sunStates[kCount];
  for (const auto& row : rows) {
    const auto place = static_cast<std::size_t>(row[0]);
    const int body = static_cast<int>(row[4]), kind = static_cast<int>(row[5]);
    const long day =
        DayNumber(static_cast<int>(row[3]), static_cast<int>(row[2]), static_cast<int>(row[1]));
    if (kind >= 2) {
      sunStates[place][day] = kind;
    } else {
      events[place][body][kind][day].push_back(row[6]);
    }
  }

  constexpr std::size_t kBandCount = std::size(kBands);
  Share sun2[kBandCount], moon2[kBandCount], moon5[kBandCount], sunState[kBandCount];
  Worst sunWorst[kBandCount], moonWorst[kBandCount], sunOneSided[kBandCount],
      moonOneSided[kBandCount], wrongState[kBandCount];
  long singleEventDays[kBandCount] = {};
  for (std::size_t p = 0; p < kCount; ++p) {
    const HighPlace& place = kHighPlaces[p];
    std::size_t band = 0;
    while (std::fabs(static_cast<double>(place.place.latitude)) >
           static_cast<double>(kBands[band].upTo))
      ++band;
    for (int year : kHighYears) {
      for (long n = DayNumber(1, 1, year); n < DayNumber(1, 1, year + 1); ++n) {
        const Civil date = CivilOf(kUnixEpochJd + static_cast<double>(n));
        const std::string day = std::string(place.name) + " " +
                                DateText(date.day, date.month, date.year);
        for (int body = 0; body < 2; ++body) {
          const RiseSet r = engine().RiseAndSet(body == 0, Jan1Weekday(date.year),
                                                calendar::kWorld, date.day, date.month,
                                                date.year, place.place, true);
          if (body == 0) {
            const int expected = ReferenceSunState(events[p][0], sunStates[p], n);
            if (expected == 1) {
              ++singleEventDays[band];
              continue;
            }
            sunState[band].Add(expected == ShownSunState(r));
            if (expected != ShownSunState(r))
              wrongState[band].Add(1, day + " state " + std::to_string(ShownSunState(r)) +
                                          " for " + std::to_string(expected));
            if (expected != 0) continue;
          }
          for (int kind = 0; kind < 2; ++kind) {
            const SlotOutcome o = CompareSlot(r, kind, events[p][body][kind], n);
            if (!o.inReference && !o.shown) continue;
            const std::string what = day + (kind == 0 ? " rise" : " set");
            const bool both = o.inReference && o.shown;
            if (body == 0) {
              sun2[band].Add(both && std::fabs(o.error) <= 2);
              if (both) sunWorst[band].Add(o.error, what);
              else sunOneSided[band].Add(1, what + o.Miss());
            } else {
              moon2[band].Add(both && std::fabs(o.error) <= 2);
              moon5[band].Add(both && std::fabs(o.error) <= 5);
              if (both) moonWorst[band].Add(o.error, what);
              else moonOneSided[band].Add(1, what + o.Miss());
            }
          }
        }
      }
    }
  }
  for (std::size_t b = 0; b < kBandCount; ++b) {
    const Band& band = kBands[b];
    const std::string name = band.name;
    Report(name + " sun within 2 min", sun2[b], sunWorst[b]);
    Report(name + " sun in the right state", sunState[b], wrongState[b]);
    Report(name + " moon within 2 min", moon2[b], moonWorst[b]);
    Report(name + " moon within 5 min", moon5[b], moonWorst[b]);
    std::printf("  %s: %ld days with one sunrise or sunset only; first one-sided: sun %s, "
                "moon %s\n",
                band.name, singleEventDays[b], sunOneSided[b].where.c_str(),
                moonOneSided[b].where.c_str());
    EXPECT_GE(sun2[b].Percent(), band.sun2) << name;
    EXPECT_LE(std::fabs(sunWorst[b].error), band.sunWorst) << name << " " << sunWorst[b].where;
    EXPECT_EQ(sunState[b].good, sunState[b].all) << name << " " << wrongState[b].where;
    EXPECT_GE(moon2[b].Percent(), band.moon2) << name;
    EXPECT_GE(moon5[b].Percent(), band.moon5) << name;
    EXPECT_LE(std::fabs(moonWorst[b].error), band.moonWorst) << name << " " << moonWorst[b].where;
  }
}

// ---------------------------------------------------------------------------
// Equinoxes and solstices.

TEST_P(Accuracy, EquinoxesAndSolstices) {
  const auto rows = ReadReferenceTable("seasons.csv");
  ASSERT_EQ(rows.size(), 401u * 4);
  Share within, sameDay;
  Worst worst;
  for (const auto& row : rows) {
    const int year = static_cast<int>(row[0]), event = static_cast<int>(row[1]);
    const auto s = engine().Equinox(0, year, event, Jan1Weekday(year), 8, true);
    const double jd = kUnixEpochJd + static_cast<double>(DayNumber(s.day, s.month, s.year)) +
                      (s.hour * 60 + s.minute) / 1440.0;
    const double error = (jd - row[2]) * 1440;
    within.Add(std::fabs(error) <= 2);
    sameDay.Add(CivilOf(row[2]).number == DayNumber(s.day, s.month, s.year));
    worst.Add(error, std::to_string(year) + " event " + std::to_string(event));
  }
  Report("seasons within 2 min", within, worst);
  Report("seasons on the right day", sameDay, worst);
  EXPECT_GE(within.Percent(), 95);
}

// ---------------------------------------------------------------------------
// Moon phases, at zone 0 without daylight saving.

TEST_P(Accuracy, MoonPhases) {
  const auto rows = ReadReferenceTable("phases.csv");
  ASSERT_FALSE(rows.empty());
  std::map<long, PhaseResult> months;  // by year * 12 + month - 1
  auto monthPhases = [&](int year, int month) -> const PhaseResult& {
    const long key = year * 12L + month - 1;
    auto it = months.find(key);
    if (it == months.end())
      it = months.emplace(key, engine().Phases(8, month, year, Jan1Weekday(year), 0, true, true,
                                               false)).first;
    return it->second;
  };
  // Each phase's error, in minutes, stays between bounds about a quarter of
  // a minute beyond the earliest and the latest of now (times to the
  // nearest minute): new moons -2.293 and 2.904, first quarters -2.557 and
  // 1.918, full moons -2.136 and 2.748, last quarters -1.748 and 3.090. First quarters come early and last
  // quarters late, so a wrong term in the quarters' own correction (added at
  // the first, taken off at the last) shows on the short side of one of
  // them: each phase has bounds of its own.
  const char* const phaseNames[] = {"new moons", "first quarters", "full moons", "last quarters"};
  const double bounds[4][2] = {{-2.6, 3.2}, {-2.8, 2.2}, {-2.4, 3.0}, {-2.0, 3.4}};
  Share all, within[4];
  Worst worst;
  Extremes extremes[4];
  for (const auto& row : rows) {
    const int kind = static_cast<int>(row[0]);
    const Civil ref = CivilOf(row[1]);
    double error = 1e9;
    for (int shift = -1; shift <= 1; ++shift) {
      int month = ref.month + shift, year = ref.year;
      if (month < 1) { month = 12; --year; }
      if (month > 12) { month = 1; ++year; }
      if (year < 1753 || year > 2153) continue;
      const PhaseResult& p = monthPhases(year, month);
      for (int i = 0; i < p.count; ++i) {
        if (p.kinds[i] != kind) continue;
        const int minutes = std::stoi(p.times[i].substr(0, 2)) * 60 + std::stoi(p.times[i].substr(3));
        const double jd = kUnixEpochJd + static_cast<double>(DayNumber(p.days[i], month, year)) +
                          minutes / 1440.0;
        if (std::fabs(jd - row[1]) * 1440 < std::fabs(error)) error = (jd - row[1]) * 1440;
      }
    }
    all.Add(std::fabs(error) <= 2);
    within[kind].Add(std::fabs(error) <= 2);
    const std::string date = DateText(ref.day, ref.month, ref.year);
    worst.Add(error, date + " phase " + std::to_string(kind));
    extremes[kind].Add(error, date);
  }
  for (int kind = 0; kind < 4; ++kind) {
    Report(std::string(phaseNames[kind]) + " within 2 min", within[kind], extremes[kind]);
    EXPECT_GE(extremes[kind].early.error, bounds[kind][0]) << phaseNames[kind];
    EXPECT_LE(extremes[kind].late.error, bounds[kind][1]) << phaseNames[kind];
  }
  Report("phases within 2 min", all, worst);
  EXPECT_GE(all.Percent(), 95);
}

// ---------------------------------------------------------------------------
// The present moment's positions, and the lit fraction of the Moon at it.

double AngleDifference(double a, double b) {
  // Brings the difference into -180 to 180 degrees, so that angles on either side of 0 count as
  // close: 359.9 and 0.1 give 359.8, then -0.2.
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

TEST_P(Accuracy, PositionsNow) {
  const auto rows = ReadReferenceTable("sky_now.csv");
  ASSERT_FALSE(rows.empty());
  // Each quantity: the error nearly all cases keep within, and for the lit
  // percentage also a bound no case may pass, the worst of now with a
  // margin: 0.011 for NOWTIMES, 0.341 for CALCMOONSFRACTION (the short
  // formula, at the same instant, times 100).
  struct Quantity {
    const char* name;
    double tolerance, worstBound;
  };
  constexpr double kNoBound = HUGE_VAL;
  const Quantity quantities[] = {
      {"sun altitude within 0.1 deg", 0.1, kNoBound},
      {"moon right ascension within 0.1 deg", 0.1, kNoBound},
      {"moon declination within 0.1 deg", 0.1, kNoBound},
      {"moon altitude within 0.1 deg", 0.1, kNoBound},
      {"lit percent within 0.5", 0.5, 0.015},
      {"CALCMOONSFRACTION % within 0.5", 0.5, 0.4},
  };
  constexpr int kCount = std::size(quantities);
  Share within[kCount];
  Worst worst[kCount];
  for (const auto& row : rows) {
    const double jdUt = row[0], zone = row[3];
    const bool dst = row[4] != 0;
    const Place place{row[1], row[2], zone};
    const auto now = engine().NowTimes(jdUt + (zone + (dst ? 1 : 0)) / 24, place, dst);
    const double errors[kCount] = {
        static_cast<double>(now.sunAlt) - row[5],
        AngleDifference(static_cast<double>(now.moonRa), row[6]),
        static_cast<double>(now.moonDec) - row[7],
        static_cast<double>(now.moonAlt) - row[8],
        static_cast<double>(now.lit) - row[9],
        static_cast<double>(engine().MoonFraction(jdUt)) * 100 - row[9]};
    const Civil c = CivilOf(jdUt);
    const std::string what = DateText(c.day, c.month, c.year) + " zone " +
                             std::to_string(static_cast<int>(zone));
    for (int i = 0; i < kCount; ++i) {
      within[i].Add(std::fabs(errors[i]) <= quantities[i].tolerance);
      worst[i].Add(errors[i], what);
    }
  }
  for (int i = 0; i < kCount; ++i) {
    Report(quantities[i].name, within[i], worst[i]);
    EXPECT_GE(within[i].Percent(), 99) << quantities[i].name;
    EXPECT_LE(std::fabs(worst[i].error), quantities[i].worstBound) << quantities[i].name;
  }
}

// ---------------------------------------------------------------------------
// Delta T against the reference's own measured values.

TEST_P(Accuracy, DeltaT) {
  const auto rows = ReadReferenceTable("delta_t.csv");
  ASSERT_EQ(rows.size(), 401u);
  Share within;
  Worst worst;
  for (const auto& row : rows) {
    const int year = static_cast<int>(row[0]);
    if (year > 2015) break;  // beyond that the reference extrapolates too
    const double error = static_cast<double>(engine().DeltaT(year)) - row[1];
    within.Add(std::fabs(error) <= 2.5);
    worst.Add(error, std::to_string(year));
  }
  Report("delta T within 2.5 s to 2015", within, worst);
  EXPECT_EQ(within.good, within.all);
  // The table holds the measured values, 1995..2000 included: the worst of
  // now is 0.05 s (2006, a value to one decimal).
  EXPECT_LE(std::fabs(worst.error), 0.1) << worst.where;
}

}  // namespace
}  // namespace zx_test
