/*
 * Builds the menu items for the recent places, each with the clock time there when the home clock
 * shows a given reading. Where both home and place have a tz database zone, the time comes from
 * those zones' own offsets. Otherwise it comes from the difference of the stored offsets,
 * corrected by an hour for saving time as the engine's LOCAL_TIME reports it.
 */
#include "location/recent_places_menu.h"

#include <cmath>
#include <cstdio>

#include "model/country_code.h"
#include "calendar/date_helpers.h"
#include "engine/real48.h"
#include "location/apply_city_record.h"
#include "location/city_time_zone.h"
#include "location/home_city.h"
#include "location/user_city_file.h"
#include "platform/time_zone.h"

namespace location {

namespace {

constexpr int kHomeQueenslandDegrees = 23;
constexpr int kPlaceQueenslandDegrees = 29;
constexpr int kHoursPerDay = 24;

// Brings hour into 0..23, counting the days crossed in dayShift.
void WrapHour(int& hour, int& dayShift) {
  while (hour >= kHoursPerDay) {
    hour -= kHoursPerDay;
    ++dayShift;
  }
  while (hour < 0) {
    hour += kHoursPerDay;
    --dayShift;
  }
}

// Whether LOCAL_TIME moves `hour` on the given day, i.e. saving time is on.
bool InSavingTime(LOCAL_TIME_PROC localTime, const calendar::ClockReading& now,
                  const CityRecord& record, int jan1, bool noSaving, int hour) {
  // LOCAL_TIME writes through its pointers, so it gets copies and the caller's reading stays
  // intact.
  int16_t day = static_cast<int16_t>(now.Date.Day), month = static_cast<int16_t>(now.Date.Month);
  int16_t clock = static_cast<int16_t>(hour);
  localTime(now.Date.Year, static_cast<int16_t>(RecordInteger(record[kCityCountry])),
            static_cast<int16_t>(jan1), noSaving, &day, &month, &clock);
  return clock != hour;
}

// The clock at a place of the tz zone `place` when the home clock, of the
// tz zone `home` (in standard time all year when `homeStandard`), shows
// `now`.
PlaceTime LegalPlaceClockTime(const calendar::ClockReading& now, const platform::TimeZone& home,
                              bool homeStandard, const platform::TimeZone& place) {
  constexpr int kSecondsPerMinute = 60, kSecondsPerDay = 86400;
  const std::int64_t local = platform::SecondsOf(now.Date.Year, now.Date.Month, now.Date.Day,
                                                 (now.Hour * 60 + now.Minute) * 60);
  const platform::ZoneOffset homeOffset = home.AtLocal(local);
  // Goes by way of UTC: 23:30 at a home 60 minutes ahead is 22:30 UTC, and a place 540 minutes
  // ahead then shows 07:30 with a day shift of 1.
  const platform::UtcSeconds utc =
      local - std::int64_t{homeStandard ? homeOffset.standardMinutes : homeOffset.minutes} *
                  kSecondsPerMinute;
  const std::int64_t there = utc + std::int64_t{place.At(utc).minutes} * kSecondsPerMinute;
  const platform::CivilTime clock = platform::CivilTimeOf(there);
  const auto days = [](std::int64_t seconds) {
    // Rounds down for negative seconds too: -1 belongs to day -1, where plain division would give
    // day 0.
    return seconds >= 0 ? seconds / kSecondsPerDay : (seconds - kSecondsPerDay + 1) / kSecondsPerDay;
  };
  return {clock.hour, clock.minute, static_cast<int>(days(there) - days(local))};
}

}  // namespace

// Applies to Australian records alone, judged by offset and latitude. The degree bound for offset
// 10.0 comes from the caller: with 29, a southern city at 27 degrees qualifies and one at 29 does
// not. The offsets compared have exact binary values, so testing for equality works.
bool KeepsNoDaylightSaving(const CityRecord& record, int queenslandDegrees) {
  if (RecordInteger(record[kCityCountry]) != calendar::kAustralia) return false;
  const long double zone = RecordZone(record[kCityZone]);
  const bool south = !record[kHemispheres].empty() && record[kHemispheres][0] == 'S';
  const int32_t degrees = RecordInteger(record[kLatitudeDegrees]);
  return (zone == 9.5L && south && degrees < 26) || zone == 8.0L ||
         (zone == 10.0L && south && degrees < queenslandDegrees);
}

// From 22:45 with offsets 5.5 and 0, t is 27.5, the minutes become 75, and the result is 04:15
// with a day shift of 1. From 01:10 with -3.5, t is -2.5, the minutes become -20, and the result
// is 21:40 the day before.
PlaceTime PlaceClockTime(int hour, int minute, long double placeZone, long double homeZone,
                         bool homeInSaving, bool placeInSaving) {
  const long double t = placeZone - homeZone + hour;
  PlaceTime p{static_cast<int>(std::trunc(t)), 0, 0};
  p.minute = minute + static_cast<int>(std::trunc((t - p.hour) * 60));
  if (p.minute < 0) {
    p.minute += 60;
    --p.hour;
  }
  if (p.minute > 59) {
    p.minute -= 60;
    ++p.hour;
  }
  WrapHour(p.hour, p.dayShift);
  // When both places or neither keep saving time, the hour cancels out.
  if (homeInSaving && !placeInSaving) --p.hour;
  if (placeInSaving && !homeInSaving) ++p.hour;
  // The saving hour can cross midnight again: hour 0 less one becomes 23 and takes a day off the
  // shift.
  WrapHour(p.hour, p.dayShift);
  return p;
}

// Gives "(04:15)  Name [+1]" for a place already in the next day. The home place gets a star and
// no day mark.
std::string RecentPlaceItemText(const PlaceTime& time, const std::string& name, bool isHome) {
  char clock[16];
  std::snprintf(clock, sizeof clock, "(%02d:%02d)  ", time.hour, time.minute);
  std::string mark = " ";
  if (isHome) {
    mark = "*";
  } else if (time.dayShift != 0) {
    mark = std::string(" [") + (time.dayShift > 0 ? "+" : "-") +
           std::to_string(std::abs(time.dayShift)) + "]";
  }
  return clock + name + mark;
}

RecentPlacesMenu BuildRecentPlacesMenu(const platform::StringTable& strings,
                                       const settings::Settings& settings, const HomeLocation& home,
                                       const calendar::ClockReading& now,
                                       const platform::EngineLibrary& engine) {
  RecentPlacesMenu menu;
  CityRecord userCity;
  // Read once for all entries. If the file is unusable, the menu comes back with the failure and
  // no items.
  if (settings.UserCityDefined) {
    UserCityFile file = ReadUserCityFile();
    if (file.state != UserCityFileState::kUsable) {
      menu.userCityFileFailure = UserCityFileFailure(file);
      return menu;
    }
    userCity = std::move(file.record);
  }
  const int jan1 = calendar::WeekdayOfJan1(now.Date.Year);
  const auto localTime = engine.Entry<LOCAL_TIME_PROC>("LOCAL_TIME");

  const CityRecord homeRecord = HomeCityRecord(strings, settings);
  // DisableDst switches saving time off for the home clock; the places keep theirs.
  const bool homeNoSaving =
      KeepsNoDaylightSaving(homeRecord, kHomeQueenslandDegrees) || settings.DisableDst;
  const bool homeInSaving = InSavingTime(localTime, now, homeRecord, jan1, homeNoSaving, now.Hour);
  const long double homeZone = real48::ToLongDouble(home.Zone);
  // Between two places of the tz database, each clock keeps its own law.
  const platform::TimeZone* homeLegal = platform::TimeZone::Find(home.TimeZoneName);

  for (int i = 0; i < settings::kRecentPlaceCount; ++i) {
    const settings::RecentPlace& place = settings.RecentPlaces[static_cast<std::size_t>(i)];
    if (place.CityIndex < settings::kUserCityIndex) continue;  // never filled
    const CityRecord record = place.CityIndex < 0
                                  ? userCity
                                  : CityRecordAt(strings, place.Continent, place.CityIndex);
    const bool isHome =
        place.Continent == settings.HomeContinent && place.CityIndex == settings.HomeCityIndex;
    PlaceTime time{now.Hour, now.Minute, 0};
    // An entry for the user's own city gets no tz zone here and so takes the offset path.
    const platform::TimeZone* placeLegal =
        place.CityIndex < 0 ? nullptr : platform::TimeZone::Find(CityTimeZoneNameOf(record[kCityName]));
    if (!isHome && homeLegal != nullptr && placeLegal != nullptr) {
      time = LegalPlaceClockTime(now, *homeLegal, settings.DisableDst, *placeLegal);
    } else if (!isHome) {
      const long double zone = RecordZone(record[kCityZone]);
      // The saving test needs the hour at the place, so a first pass works it out in standard time
      // and a second applies the result.
      const PlaceTime standard = PlaceClockTime(now.Hour, now.Minute, zone, homeZone, false, false);
      const bool placeInSaving =
          InSavingTime(localTime, now, record, jan1,
                       KeepsNoDaylightSaving(record, kPlaceQueenslandDegrees), standard.hour);
      time = PlaceClockTime(now.Hour, now.Minute, zone, homeZone, homeInSaving, placeInSaving);
    }
    // The command follows the slot in the list, not the row in the menu, so a skipped slot does
    // not shift the commands after it.
    menu.items.push_back(
        {kFirstRecentPlaceCommand + i, RecentPlaceItemText(time, record[kCityName], isHome)});
  }
  return menu;
}

}  // namespace location
