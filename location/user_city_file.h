// The home-location file "ZX_ALMAN.ZON" in the current directory: the
// user-defined city as 8 lines in record field order (name, latitude degrees,
// latitude minutes, the two hemisphere letters, longitude degrees, longitude
// minutes, country, zone text), written as the user typed them, and, when
// the user chose one, a ninth line with the city's zone of the tz database
// ("Asia/Kathmandu").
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

enum class UserCityFileState { kUsable, kMissing, kUnreadable, kDamaged };

// The home-location file as read back: its record is checked by the rules
// for a typed city (a name of 1 to 79 characters, degrees and minutes that
// are numbers in range, the hemisphere letters, country 0 to 10, a zone text
// from -12.0 to +13.0), and a ninth line, when there is one, must be empty
// or have the form of a zone name (IsPlausibleTimeZoneName); a file that
// fails any of them, lacks one of the eight lines or is larger than any the
// program writes is damaged. A zone name this computer's tz database lacks
// does not make the file damaged: the clock then keeps the zone text and
// the country's rule. Lines after the ninth are not read.
struct UserCityFile {
  UserCityFileState state = UserCityFileState::kMissing;
  // For kUsable, and for kDamaged when all eight lines could be read (the
  // fields as they stand, for the user to mend); trailing blanks dropped.
  CityRecord record;
  std::string timeZoneName;  // the ninth line, the same way; "" for none
  std::string problem;       // for kUnreadable and kDamaged: what is wrong
};
UserCityFile ReadUserCityFile();

// What is wrong with the file in a sentence for the fatal message box
// (captioned kUserCityFileMissing.caption): kUserCityFileMissing.text for a
// missing file, else the file's path and its problem. Empty when usable.
std::string UserCityFileFailure(const UserCityFile& file);
// The same for the file as it is now.
std::string UserCityFileFailure();

// The user city from the file when it is usable; eight empty fields when it
// is missing, unreadable or damaged, so that nothing wrong is ever applied.
// (The Position on Earth dialog shows a damaged city's fields through
// ReadUserCityFile, to be corrected.)
CityRecord ReadUserCity();

// Rewrites the file with `record`, and `timeZoneName` as the ninth line
// when it is not empty (without one the file has its eight lines), through
// a temporary file beside it and a rename. Returns false, leaving the old
// file as it was, when it cannot be written; `failure`, when given, then
// says why.
[[nodiscard]] bool WriteUserCity(const CityRecord& record, std::string_view timeZoneName = {},
                                 std::string* failure = nullptr);

}  // namespace location
