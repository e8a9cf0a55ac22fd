// The user's choices, persisted in the settings file "zxalman3.ini". One
// instance lives in the application's state; every part of the program reads
// it, and only the owners named in settings_file.h change the file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/country_code.h"

namespace settings {

// A place of the recent-places list: a continent group and a city index in
// it (-1: the user-defined city). -2 in both fields marks an entry that was
// never filled.
struct RecentPlace {
  int16_t Continent = -2;
  int16_t CityIndex = -2;
  friend bool operator==(const RecentPlace&, const RecentPlace&) = default;
};

inline constexpr int16_t kNeverFilled = -2;
inline constexpr int kRecentPlaceCount = 5;
// Continent of the user-defined city, and its city index.
inline constexpr int kUserCityContinent = 10;
inline constexpr int kUserCityIndex = -1;

// The highest Country value.
inline constexpr int16_t kLastCountry = calendar::kLastCountry;

// The home zone text: sign, two digits of whole hours, ".", "0" or "5".
inline constexpr std::size_t kZoneTextLength = 5;
inline constexpr const char* kDefaultZoneText = "+00.0";

struct Settings {
  std::string HomeZoneText = kDefaultZoneText;
  bool Use24HourClock = false;
  bool DayMonthOrder = true;
  bool IconShowsTime = true;
  bool HourlyChime = true;
  bool IconShowsMoon = true;
  bool AlwaysOnTop = false;
  bool ShowChristianEvents = true;
  bool ShowNationalEvents = true;
  bool ShowWorldwideEvents = true;
  bool ShowSaints = true;
  bool ShowMoonPhases = true;
  bool ShowWeekNumbers = true;
  bool ApproximatePhases = false;
  bool ShowEarthPosition = true;
  // 0 England, 1 Wales, 2 Scotland, 3 N. Ireland, 4 Eire, 5 U.S.A, 6 Europe,
  // 7 Canada, 8 World, 9 Australia, 10 New Zealand.
  int16_t Country = 0;
  bool ShowOnThisDayAtStartup = true;
  int16_t DistanceUnit = 0;  // 0 miles, 1 kilometres, 2 Earth radii, 3 AU
  int16_t TwilightType = 0;  // 0 civil, 1 nautical, 2 astronomical
  bool DisableDst = false;
  bool ReservedFlag = false;  // kept in the file, used nowhere
  int32_t HomeContinent = 2;  // GB and Eire
  int32_t HomeCityIndex = 135;  // London, England
  bool UserCityDefined = false;
  std::array<RecentPlace, kRecentPlaceCount> RecentPlaces{};

  friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace settings
