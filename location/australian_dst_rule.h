// "Disable DST" as a place is confirmed in the Position-on-Earth dialog.
//
// A place whose clock follows its zone of the tz database keeps summer time
// or not by its own law, so the setting stays what the user made it: the
// zone's standard time all year when on. A place without such a zone (a
// city of the user's own without one, or a computer without the database)
// follows its country's rule; parts of Australia keep no daylight saving,
// though the country's rule gives it: Western Australia (zone +08.0), the
// Northern Territory (+09.5 north of 26°S) and Queensland (+10.0 north of
// 29°S).
#pragma once

#include "model/home_location.h"
#include "settings/settings.h"

namespace location {

// Whether `home` lies in one of those Australian regions, Country being
// Australia.
bool InAustraliaWithoutSaving(const HomeLocation& home, const settings::Settings& settings);

// Whether the clock of `home` changes to summer time in `year`: by its tz
// zone when this computer has it, else by the country's rule (none in the
// Australian regions above).
bool KeepsSummerTime(const HomeLocation& home, const settings::Settings& settings, int year);

// On confirming `home` as a new place (`placeChanged`; nothing is done when
// the place stays the same): DisableDst is switched on for a place without
// a tz zone in one of those Australian regions, and switched off for a
// place that keeps summer time in `year`, so that a setting made for the
// place before does not silently hold the new place's clocks on winter
// time. For a place with a tz zone that keeps no summer time it is left as
// it is.
void ApplyDaylightSavingOfNewPlace(const HomeLocation& home, settings::Settings& settings,
                                   bool placeChanged, int year);

}  // namespace location
