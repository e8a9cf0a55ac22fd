// How the home place's legal clock reaches the engine, and the instant a
// reading of that clock stands for.
//
// With a zone of the tz database (PhaseInputs::LegalZone), the engine is
// given the UTC offset in force as its Zone and its own summer-time rule
// is switched off (DisableDst 1): the offset of a local day is the one in
// force at that day's local noon, the offset of an instant the one in force
// then; with "Disable DST" the place's standard offset at that time. So
// each place keeps its own law, in every year the database knows.
//
// Without a zone (a name the database lacks, or no database), the engine
// gets the listed zone with the country's summer-time rule, as it always
// did.
#pragma once

#include <cstdint>

#include "calendar/month_phases.h"
#include "engine/ephem.h"
#include "platform/clock.h"
#include "platform/time_zone.h"

namespace calendar {

// The clock arguments of an engine call.
struct EngineZone {
  Real48 Zone{};            // hours east of Greenwich
  int16_t Country = 0;      // whose summer-time rule the engine applies ...
  uint16_t DisableDst = 0;  // ... unless this is 1
};

// For the local day `day` `month` `year` at the home place.
EngineZone EngineZoneOnDay(const PhaseInputs& inputs, int day, int month, int year);

// For the instant `utc`.
EngineZone EngineZoneAt(const PhaseInputs& inputs, platform::UtcSeconds utc);

// The offset in minutes east of Greenwich in force at `utc` at the home
// place (summer time included unless switched off); without a zone, the
// listed zone (whole minutes) with no summer time.
int LegalOffsetMinutesAt(const PhaseInputs& inputs, platform::UtcSeconds utc);

// The instant at which the home place's legal clock reads `now` (the
// program's clock shows that clock): `now` less the offset in force then,
// summer time included unless switched off, a time the clock skips or
// shows twice read as TimeZone::AtLocal reads it; without a zone, less the
// listed zone.
platform::UtcSeconds InstantOnLegalClock(const PhaseInputs& inputs,
                                         const platform::LocalDateTime& now);

// A clock time at the fixed zone `zoneMinutes` moved onto the home place's
// legal clock (the offset in force then, or none without a zone).
platform::CivilTime OnLegalClock(const PhaseInputs& inputs, const platform::CivilTime& atZone,
                                 int zoneMinutes);

// Hours as the engine takes them, from minutes.
Real48 ZoneHours(int minutes);

}  // namespace calendar
