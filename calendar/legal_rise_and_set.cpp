#include "calendar/legal_rise_and_set.h"

#include "calendar/date_helpers.h"
#include "calendar/legal_clock.h"
#include "engine/real48.h"
#include "platform/engine_library.h"
#include "platform/time_zone.h"

namespace calendar {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int16_t kRisesThenSets = 0, kNoRiseOrSet = 1, kSetsThenRises = 2;

RiseSetOutputs Call(const platform::EngineLibrary& engine, bool isSun, const EngineZone& zone,
                    Real48 latitude, Real48 longitude, int day, int month, int year) {
  RiseSetOutputs r;
  engine.Call<RISEANDSET_PROC>(
      "RISEANDSET", static_cast<int16_t>(isSun ? 1 : 0),
      static_cast<int16_t>(WeekdayOfJan1(year)), zone.Country, static_cast<int16_t>(day),
      static_cast<int16_t>(month), year, latitude, longitude, zone.Zone, zone.DisableDst,
      &r.RiseHour, &r.RiseMinute, &r.SetHour, &r.SetMinute, &r.RiseAzimuth, &r.SetAzimuth,
      &r.DayDeclination, &r.SemiDiurnalArc, &r.SunRightAscension, &r.SunDeclination,
      &r.MoonRightAscension, &r.MoonDeclination, &r.MoonParallax, r.RiseSetText,
      &r.RiseSetStatus, &r.AlwaysAbove);
  return r;
}

// One event of a call: its clock time in minutes after midnight, or -1
// when the call has none on the day.
struct Event {
  int minutes = -1;
  Real48 azimuth{};
};

// The rise (`rise`) or the set of a call: status 2 holds the set in the
// first slots.
Event EventOf(const RiseSetOutputs& r, bool rise) {
  const bool first = (r.RiseSetStatus == kRisesThenSets) == rise;
  const int16_t hour = first ? r.RiseHour : r.SetHour;
  const int16_t minute = first ? r.RiseMinute : r.SetMinute;
  if (hour == EPHEM_NOT_APPLICABLE_MARK) return {};
  return {hour * kMinutesPerHour + minute, first ? r.RiseAzimuth : r.SetAzimuth};
}

// The event on the clock in force at it: the early call's when it comes
// before the change (`change`, minutes on the early clock), else the
// day's.
Event InForce(const Event& early, const Event& day, int change, int shift) {
  if (early.minutes >= 0 && early.minutes < change) return early;
  if (day.minutes >= 0 && day.minutes - shift >= change) return day;
  return {};
}

void Put(const Event& event, int16_t& hour, int16_t& minute, Real48& azimuth) {
  if (event.minutes < 0) {
    hour = minute = EPHEM_NOT_APPLICABLE_MARK;
    return;
  }
  hour = static_cast<int16_t>(event.minutes / kMinutesPerHour);
  minute = static_cast<int16_t>(event.minutes % kMinutesPerHour);
  azimuth = event.azimuth;
}

}  // namespace

RiseSetOutputs RiseAndSetOnLocalDay(const platform::EngineLibrary& engine, bool isSun,
                                    const PhaseInputs& inputs, Real48 latitude, Real48 longitude,
                                    int day, int month, int year) {
  const EngineZone ofDay = EngineZoneOnDay(inputs, day, month, year);
  RiseSetOutputs result = Call(engine, isSun, ofDay, latitude, longitude, day, month, year);
  if (inputs.LegalZone == nullptr || inputs.DisableDst) return result;

  // A change between midnight and noon of the local day.
  const int noonMinutes = static_cast<int>(real48::ToLongDouble(ofDay.Zone) * kMinutesPerHour);
  const platform::UtcSeconds noon =
      platform::SecondsOf(year, month, day, 12 * 3600) - std::int64_t{noonMinutes} * kSecondsPerMinute;
  const int earlyMinutes = LegalOffsetMinutesAt(inputs, noon - 12 * 3600);
  if (earlyMinutes == noonMinutes) return result;
  const auto changes = inputs.LegalZone->Changes(noon - 12 * 3600, noon);
  if (changes.empty()) return result;
  const platform::CivilTime at =
      platform::CivilTimeOf(changes.front().at + std::int64_t{earlyMinutes} * kSecondsPerMinute);
  const int change = (at.day == day ? at.hour * kMinutesPerHour + at.minute : 0);
  const int shift = noonMinutes - earlyMinutes;

  const EngineZone early{ZoneHours(earlyMinutes), ofDay.Country, ofDay.DisableDst};
  const RiseSetOutputs before = Call(engine, isSun, early, latitude, longitude, day, month, year);
  if (result.RiseSetStatus == kNoRiseOrSet || before.RiseSetStatus == kNoRiseOrSet) return result;

  const Event rise = InForce(EventOf(before, true), EventOf(result, true), change, shift);
  const Event set = InForce(EventOf(before, false), EventOf(result, false), change, shift);
  // The Moon's slots hold the earlier event first; the Sun's always hold
  // its rise first, also when it sets after midnight before rising.
  const bool setFirst = !isSun && set.minutes >= 0 &&
                        (rise.minutes < 0 || set.minutes < rise.minutes) && rise.minutes >= 0;
  result.RiseSetStatus = setFirst ? kSetsThenRises : kRisesThenSets;
  if (setFirst) {
    Put(set, result.RiseHour, result.RiseMinute, result.RiseAzimuth);
    Put(rise, result.SetHour, result.SetMinute, result.SetAzimuth);
  } else {
    Put(rise, result.RiseHour, result.RiseMinute, result.RiseAzimuth);
    Put(set, result.SetHour, result.SetMinute, result.SetAzimuth);
  }
  return result;
}

}  // namespace calendar
