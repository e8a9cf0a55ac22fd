// Checking the user city read back from the home-location file before the
// Position-on-Earth dialog shows it: the file is outside input, so it must
// pass the same checks as a city typed into the dialog.
#pragma once

#include <optional>
#include <string_view>

#include "location/city_record.h"
#include "location/user_city_validation.h"

namespace location {

// The six fields the dialog's entry fields show, as the record holds them.
TypedCity TypedCityOf(const CityRecord& record);

// The first problem of `record`: the checks of ValidateStoredUserCity, then the
// hemisphere letters ("N" or "S", then "W" or "E"), the events country
// (0 to 10) and `timeZoneName`, the zone stored with it, which must be
// empty or of a zone name's form. Nothing when the city can be used as it
// is.
std::optional<InputError> CheckUserCityRecord(const CityRecord& record,
                                              std::string_view timeZoneName = {});

}  // namespace location
