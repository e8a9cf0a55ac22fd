/*
 * Composes the notice that a place's clock has fallen back, using `told` as the memory that keeps
 * each notice from repeating; the caller must pass the same object throughout the run.
 */
#include "location/clock_fallback.h"

#include "platform/time_zone.h"

namespace location {

std::optional<std::string> ClockFallbackMessage(const HomeLocation& home, bool hasDatabase,
                                                ClockFallbackNotices& told) {
  // Returns before any zone is looked up, so without a database no zone name is recorded as told.
  if (!hasDatabase) {
    if (told.databaseMissingTold) return std::nullopt;
    told.databaseMissingTold = true;
    return std::string(
        "This computer has no time-zone database (the tzdata package), so Zodiax keeps each "
        "place's listed zone and its country's summer-time rule.\n\n"
        "Install tzdata for the legal time of every place.");
  }
  // The insert has to come last: short-circuiting then records only a zone that is really missing,
  // and its `second` is false when that name was told before.
  if (home.TimeZoneName.empty() || platform::TimeZone::Find(home.TimeZoneName) != nullptr ||
      !told.unknownZonesTold.insert(home.TimeZoneName).second) {
    return std::nullopt;
  }
  return "The time zone \"" + home.TimeZoneName +
         "\" of your city is not in this computer's time-zone database, so Zodiax keeps the "
         "city's zone " +
         home.PickedZoneText +
         " and its country's summer-time rule.\n\n"
         "A newer tzdata package may have it; for a city of your own, you can choose another "
         "zone in Position on Earth.";
}

}  // namespace location
