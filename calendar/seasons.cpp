/*
 * Asks the engine for the local instants of the equinoxes and solstices, and makes the texts that
 * name them. SeasonInstantsOfYear fills an array indexed by SeasonEvent, and SeasonText turns one
 * of its instants into a line, taking the name from SeasonName for the hemisphere that IsSouthern
 * finds. The numeric order of SeasonEvent matters throughout: it is the engine's event number, the
 * array index and the source of the month.
 */
#include "calendar/seasons.h"

#include "model/country_code.h"
#include "calendar/date_names.h"
#include "calendar/legal_clock.h"
#include "engine/real48.h"
#include "platform/engine_library.h"

namespace calendar {

SeasonInstants SeasonInstantsOfYear(const platform::EngineLibrary& engine,
                                    const EventInputs& inputs, int year, int jan1Weekday) {
  SeasonInstants instants{};
  const auto firstEquinox = engine.Entry<FIRSTEQUINOX_PROC>("FIRSTEQUINOX");
  if (firstEquinox == nullptr) return instants;
  // Each instant at the zone of its own day: asked first at the zone of
  // the day the event usually falls on, and again if its day has another.
  constexpr int kUsualDay = 21;
  // The event number also gives the month: events 0 to 3 give 3, 6, 9 and 12.
  for (int event = kMarchEquinox; event <= kDecemberSolstice; ++event) {
    int16_t day = 0, month = 0, outYear = 0, hour = 0, minute = 0;
    EngineZone zone = EngineZoneOnDay(inputs, kUsualDay, 3 * (event + 1), year);
    // Two askings at most, so an instant close to a zone change cannot make the loop swing between
    // two zones; the second answer is kept whatever zone its day has.
    for (int asked = 0; asked < 2; ++asked) {
      firstEquinox(zone.Zone, year, event, static_cast<int16_t>(jan1Weekday), zone.Country,
                   zone.DisableDst, &day, &month, &outYear, &hour, &minute);
      const EngineZone ofItsDay = EngineZoneOnDay(inputs, day, month, year);
      if (real48::ToLongDouble(ofItsDay.Zone) == real48::ToLongDouble(zone.Zone)) break;
      zone = ofItsDay;
    }
    instants[static_cast<std::size_t>(event)] = {day, month, hour, minute};
  }
  return instants;
}

// Latitude 0 counts as northern unless the country decides otherwise.
bool IsSouthern(const EventInputs& inputs) {
  return real48::ToLongDouble(inputs.Latitude) < 0 || inputs.Country == kAustralia ||
         inputs.Country == kNewZealand;
}

const char* SeasonName(SeasonEvent event, bool southern) {
  static constexpr const char* kNames[] = {"Spring Begins", "Summer Begins", "Autumn Begins",
                                           "Winter Begins"};
  // Half a year's shift swaps the names: in the south the March equinox, 0, takes entry 2, "Autumn
  // Begins", and the September one, 2, takes (2 + 2) % 4 = 0, "Spring Begins".
  return kNames[southern ? (event + 2) % 4 : event];
}

std::string SeasonText(SeasonEvent event, const SeasonInstant& instant,
                       const EventInputs& inputs) {
  const bool fall = event == kSeptemberEquinox && inputs.Country == kUsa;
  std::string text = fall ? "Fall Begins" : SeasonName(event, IsSouthern(inputs));
  return text + " (" + ClockText(instant.Hour, instant.Minute, inputs.Use24HourClock) + ")";
}

}  // namespace calendar
