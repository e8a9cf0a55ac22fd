// The settings file as the program reads it at start-up: any bytes read
// without a fault, in bounded time, to settings inside their ranges that
// read back the same once written (a repeat in the recent places dropped).
#include <cstddef>
#include <cstdint>

#include "engine/real48.h"
#include "fuzz_directory.h"
#include "settings/recent_place_list.h"
#include "settings/settings_file.h"
#include "settings/zone_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  zx_fuzz::EnterScratchDirectory();
  zx_fuzz::PutFile(settings::kSettingsFileName, data, size);
  const settings::SettingsLoad load = settings::ReadSettingsFile();
  const settings::Settings& s = load.settings;
  zx_fuzz::Require(!load.firstRun && load.unreadable.empty());
  zx_fuzz::Require(settings::IsValidZoneText(s.HomeZoneText));
  const long double zone = real48::ToLongDouble(load.homeZone);
  zx_fuzz::Require(zone >= -12 && zone <= 13);
  zx_fuzz::Require(s.Country >= 0 && s.Country <= settings::kLastCountry);
  zx_fuzz::Require(s.DistanceUnit >= 0 && s.DistanceUnit <= 3);
  zx_fuzz::Require(s.TwilightType >= 0 && s.TwilightType <= 2);
  zx_fuzz::Require(s.HomeContinent >= 0 && s.HomeContinent <= settings::kUserCityContinent);
  const auto lines = settings::SettingsFileLines(s, settings::ZoneLinesOf(s.HomeZoneText));
  settings::Settings cleaned = s;
  cleaned.RecentPlaces = settings::WithoutRepeats(s.RecentPlaces);
  zx_fuzz::Require(settings::SettingsFromLines(lines) == cleaned);
  return 0;
}
