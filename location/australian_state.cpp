/*
 * Finds a place's Australian state by three tests in turn: exact city name, exact tz zone name,
 * then distance to the known cities. The first two are table searches that take no account of the
 * country; the third is tried only when the country is Australia. The distance search also uses
 * the name table, to tell which cities of its group have a state, so a change to that table
 * affects both the first test and the last.
 */
#include "location/australian_state.h"

#include <array>
#include <limits>
#include <utility>

#include "model/country_code.h"
#include "location/apply_city_record.h"
#include "location/central_angle.h"
#include "location/city_record.h"
#include "resources/string_table.h"

namespace location {

namespace {

using calendar::AustralianState;

// Must stay equal to the continent number of the database group that holds the Australian cities,
// since it picks the records to measure.
constexpr int kAustralasia = 4;

// Names are compared whole and with case, so each must match the database's name field exactly; a
// city spelled differently would also drop out of the distance search.
constexpr std::array<std::pair<std::string_view, AustralianState>, 16> kCityStates = {{
    {"Adelaide, Australia", calendar::kSouthAustralia},
    {"Alice Springs, Australia", calendar::kNorthernTerritory},
    {"Brisbane, Australia", calendar::kQueensland},
    {"Broome, Australia", calendar::kWesternAustralia},
    {"Canberra, Australia", calendar::kCapitalTerritory},
    {"Darwin, Australia", calendar::kNorthernTerritory},
    {"Geelong, Australia", calendar::kVictoria},
    {"Hobart, Australia", calendar::kTasmania},
    {"Kalgoorlie, Australia", calendar::kWesternAustralia},
    {"Launceston, Australia", calendar::kTasmania},
    {"Melbourne, Australia", calendar::kVictoria},
    {"Newcastle, Australia", calendar::kNewSouthWales},
    {"Perth, Australia", calendar::kWesternAustralia},
    {"Rockhampton, Australia", calendar::kQueensland},
    {"Sydney, Australia", calendar::kNewSouthWales},
    {"Townsville, Australia", calendar::kQueensland},
}};

// Zones of the tz database (and their old names) that lie in one state.
constexpr std::array<std::pair<std::string_view, AustralianState>, 20> kZoneStates = {{
    {"Australia/ACT", calendar::kCapitalTerritory},
    {"Australia/Canberra", calendar::kCapitalTerritory},
    {"Australia/Adelaide", calendar::kSouthAustralia},
    {"Australia/South", calendar::kSouthAustralia},
    {"Australia/Brisbane", calendar::kQueensland},
    {"Australia/Lindeman", calendar::kQueensland},
    {"Australia/Queensland", calendar::kQueensland},
    {"Australia/Darwin", calendar::kNorthernTerritory},
    {"Australia/North", calendar::kNorthernTerritory},
    {"Australia/Hobart", calendar::kTasmania},
    {"Australia/Currie", calendar::kTasmania},
    {"Australia/Tasmania", calendar::kTasmania},
    {"Australia/Melbourne", calendar::kVictoria},
    {"Australia/Victoria", calendar::kVictoria},
    {"Australia/Perth", calendar::kWesternAustralia},
    {"Australia/Eucla", calendar::kWesternAustralia},
    {"Australia/West", calendar::kWesternAustralia},
    {"Australia/Broken_Hill", calendar::kNewSouthWales},
    {"Australia/Yancowinna", calendar::kNewSouthWales},
    {"Australia/Lord_Howe", calendar::kNewSouthWales},
}};

// Scans the group once, keeping the closest city so far. Longitude is west-positive, as in
// RecordCoordinates, so 151° east is passed as -151; mixing the signs would measure to the wrong
// side of the globe.
AustralianState NearestCityState(long double latitude, long double longitudeWest) {
  const platform::StringTable& strings = resources::CompiledStringTable();
  const CityGroup* group = CityGroupOf(kAustralasia);
  AustralianState nearest = calendar::kNoAustralianState;
  long double best = std::numeric_limits<long double>::max();
  for (int index = 0; group != nullptr && index < group->cityCount; ++index) {
    const CityRecord record = CityRecordAt(strings, kAustralasia, index);
    const AustralianState state = DatabaseCityState(record[kCityName]);
    // The group has 25 cities and the table 16 names, so at least nine records are passed over
    // here before any distance is worked out.
    if (state == calendar::kNoAustralianState) continue;
    const long double separation =
        CentralAngle({latitude, longitudeWest}, RecordCoordinates(record));
    // Strictly less, so of two equally distant cities the earlier one in the group wins.
    if (separation < best) {
      best = separation;
      nearest = state;
    }
  }
  return nearest;
}

}  // namespace

AustralianState DatabaseCityState(std::string_view name) {
  for (const auto& [city, state] : kCityStates)
    if (city == name) return state;
  return calendar::kNoAustralianState;
}

AustralianState ZoneState(std::string_view timeZoneName) {
  for (const auto& [zone, state] : kZoneStates)
    if (zone == timeZoneName) return state;
  return calendar::kNoAustralianState;
}

AustralianState AustralianStateOf(std::string_view name, std::string_view timeZoneName,
                                  long double latitude, long double longitudeWest, int country) {
  // Name and zone are tested before the country is looked at, so "Perth, Australia" yields Western
  // Australia even while another country's events are chosen.
  if (const AustralianState state = DatabaseCityState(name); state != calendar::kNoAustralianState)
    return state;
  if (const AustralianState state = ZoneState(timeZoneName); state != calendar::kNoAustralianState)
    return state;
  return country == calendar::kAustralia ? NearestCityState(latitude, longitudeWest)
                                         : calendar::kNoAustralianState;
}

}  // namespace location
