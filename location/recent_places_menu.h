// The pop-up menu of recent places shown from the sun band: each place's
// local clock time now, its name and a day mark.
#pragma once

#include <string>
#include <vector>

#include "location/city_record.h"
#include "model/clock_reading.h"
#include "model/home_location.h"
#include "platform/engine_library.h"
#include "settings/settings.h"

namespace location {

// Menu item i (1..5) sends command 1999 + i.
inline constexpr int kFirstRecentPlaceCommand = 2000;

// Whether daylight saving is left off for a place in Australia: Western
// Australia (zone 8.0), the Northern Territory (9.5, south of the equator
// and less than 26 degrees) and Queensland (10.0, south and less than
// `queenslandDegrees` degrees: 23 for the home place, 29 for the others).
bool KeepsNoDaylightSaving(const CityRecord& record, int queenslandDegrees);

// A place's clock time, and how many days it is ahead of (+) or behind (-)
// the home date.
struct PlaceTime {
  int hour, minute, dayShift;
};

// The clock at a place of zone `placeZone` when the home clock, in zone
// `homeZone`, shows hour:minute; one hour less when only the home is on
// saving time, one more when only the place is.
PlaceTime PlaceClockTime(int hour, int minute, long double placeZone, long double homeZone,
                         bool homeInSaving, bool placeInSaving);

// "(22:05)  Tokyo, Japan " — a 24-hour clock, two blanks, the name, then "*"
// for the home place, " [+1]" or " [-1]" for a place a day ahead or behind,
// else a blank.
std::string RecentPlaceItemText(const PlaceTime& time, const std::string& name, bool isHome);

struct RecentPlaceItem {
  int commandId;
  std::string text;
};

struct RecentPlacesMenu {
  // A user city is defined but its file is missing, unreadable or damaged:
  // no items, and this says why; the caller shows it with the caption of
  // kUserCityFileMissing and ends the program.
  std::string userCityFileFailure;
  std::vector<RecentPlaceItem> items;  // in list order; never-filled entries give none
};

// The menu for the clock reading `now`. The country, zone and coordinates
// of each place come from its own record, not from the settings' Country;
// only the home place heeds DisableDst. `engine` must be loaded (LOCAL_TIME
// is looked up by name).
RecentPlacesMenu BuildRecentPlacesMenu(const platform::StringTable& strings,
                                       const settings::Settings& settings, const HomeLocation& home,
                                       const calendar::ClockReading& now,
                                       const platform::EngineLibrary& engine);

}  // namespace location
