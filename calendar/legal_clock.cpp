/*
 * Turns readings of the home place's clock into instants and back, and packs the offset in force
 * into the engine's zone arguments. Each entry point first tests LegalZone: when null, the listed
 * zone serves instead. Lookups go by local reading where the instant is not yet known, and by UTC
 * where it is.
 */
#include "calendar/legal_clock.h"

#include <cmath>

#include "engine/real48.h"

namespace calendar {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kNoon = 12 * kSecondsPerHour;

EngineZone ListedZone(const PhaseInputs& inputs) {
  return {inputs.Zone, static_cast<int16_t>(inputs.Country), uint16_t{inputs.DisableDst}};
}

// The listed zone in whole minutes.
int ListedMinutes(const PhaseInputs& inputs) {
  // Rounds because a fraction such as 20/60 has no exact binary form, so truncation could give 19
  // minutes.
  return static_cast<int>(std::lround(static_cast<double>(real48::ToLongDouble(inputs.Zone)) * 60));
}

int MinutesInForce(const platform::ZoneOffset& offset, bool disableDst) {
  return disableDst ? offset.standardMinutes : offset.minutes;
}

EngineZone OffsetZone(const PhaseInputs& inputs, const platform::ZoneOffset& offset) {
  // The minutes already include any summer time wanted, so the last field is 1; with 0 the engine
  // could add its own hour on top.
  return {ZoneHours(MinutesInForce(offset, inputs.DisableDst)),
          static_cast<int16_t>(inputs.Country), 1};
}

}  // namespace

Real48 ZoneHours(int minutes) { return real48::Make(static_cast<long double>(minutes) / 60.0L); }

EngineZone EngineZoneOnDay(const PhaseInputs& inputs, int day, int month, int year) {
  if (inputs.LegalZone == nullptr) return ListedZone(inputs);
  return OffsetZone(inputs, inputs.LegalZone->AtLocal(platform::SecondsOf(year, month, day, kNoon)));
}

EngineZone EngineZoneAt(const PhaseInputs& inputs, platform::UtcSeconds utc) {
  if (inputs.LegalZone == nullptr) return ListedZone(inputs);
  return OffsetZone(inputs, inputs.LegalZone->At(utc));
}

int LegalOffsetMinutesAt(const PhaseInputs& inputs, platform::UtcSeconds utc) {
  if (inputs.LegalZone == nullptr) return ListedMinutes(inputs);
  return MinutesInForce(inputs.LegalZone->At(utc), inputs.DisableDst);
}

platform::UtcSeconds InstantOnLegalClock(const PhaseInputs& inputs,
                                         const platform::LocalDateTime& now) {
  const std::int64_t local = platform::SecondsOf(
      now.date.year, now.date.month, now.date.day,
      (now.time.hour * 60 + now.time.minute) * kSecondsPerMinute + now.time.second);
  // AtLocal takes the clock reading itself, since the UTC instant that At needs is what is being
  // worked out here.
  const int minutes = inputs.LegalZone == nullptr
                          ? ListedMinutes(inputs)
                          : MinutesInForce(inputs.LegalZone->AtLocal(local), inputs.DisableDst);
  return local - std::int64_t{minutes} * kSecondsPerMinute;
}

platform::CivilTime OnLegalClock(const PhaseInputs& inputs, const platform::CivilTime& atZone,
                                 int zoneMinutes) {
  const std::int64_t local = platform::SecondsOf(atZone.year, atZone.month, atZone.day,
                                                 (atZone.hour * 60 + atZone.minute) * 60 + atZone.second);
  const platform::UtcSeconds utc = local - std::int64_t{zoneMinutes} * kSecondsPerMinute;
  // The difference between the two clocks: a reading of 23:30 at zone 60 with 120 in force gives
  // shift 60, and CivilTimeOf carries it to 00:30 on the next day.
  const int shift = LegalOffsetMinutesAt(inputs, utc) - zoneMinutes;
  return platform::CivilTimeOf(local + std::int64_t{shift} * kSecondsPerMinute);
}

}  // namespace calendar
