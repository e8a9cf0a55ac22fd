// The home-location file "ZX_ALMAN.ZON" in the current directory: the
// user-defined city as 8 lines in record field order (name, latitude degrees,
// latitude minutes, the two hemisphere letters, longitude degrees, longitude
// minutes, country, zone text), written as the user typed them.
#pragma once

#include <string>
#include <string_view>

#include "location/city_record.h"

namespace location {

inline constexpr const char* kUserCityFileName = "ZX_ALMAN.ZON";

// Each line is read as text of at most this many characters.
inline constexpr std::size_t kUserCityLineLength = 79;

// The message the program shows, with a stop beep and the stop icon, before
// it ends, when the file is needed and missing.
struct FatalMessage {
  std::string_view text;
  std::string_view caption;
};
inline constexpr FatalMessage kUserCityFileMissing{
    "File: ZX_ALMAN.ZON missing! Please re-install Zodiax", "Fatal Error"};

// Whether the home-location file exists. Readers that run at start-up or
// before they show the location check this first and, when it is missing,
// show kUserCityFileMissing and end the program.
bool UserCityFileExists();

// The user city from the file. Trailing blanks of a line are dropped; a line
// the file lacks gives an empty field, a missing file eight of them.
CityRecord ReadUserCity();

// Rewrites the file with `record` through a temporary file beside it and a
// rename. Returns false, leaving the old file as it was, when it cannot be
// written; `failure`, when given, then says why.
[[nodiscard]] bool WriteUserCity(const CityRecord& record, std::string* failure = nullptr);

}  // namespace location
