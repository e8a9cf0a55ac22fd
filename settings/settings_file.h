// The settings file "zxalman3.ini" in the current directory: 38 lines, one
// value per line, in cp1252 with CR LF.
//
//   1-5    the home zone text, one character per line ("+", "0", "0", ".", "0")
//   6-19   Use24HourClock, DayMonthOrder, IconShowsTime, HourlyChime,
//          IconShowsMoon, AlwaysOnTop, ShowChristianEvents, ShowNationalEvents,
//          ShowWorldwideEvents, ShowSaints, ShowMoonPhases, ShowWeekNumbers,
//          ApproximatePhases, ShowEarthPosition
//   20     Country             21  ShowOnThisDayAtStartup
//   22     DistanceUnit        23  TwilightType
//   24     DisableDst          25  the reserved flag
//   26     HomeContinent       27  HomeCityIndex       28  UserCityDefined
//   29-38  RecentPlaces 1 to 5, continent then city index of each
//
// A boolean is "1" or "0", an integer is decimal without leading zeros.
//
// The file is read once at start-up and rewritten whole by six writers, each
// after it has made its change in memory:
//   1. the always-on-top command, with the committed HomeZoneText;
//   2. the Preferences dialog closed with OK, with the committed HomeZoneText;
//   3. the Position-on-Earth dialog closed with OK (and on the first run even
//      when cancelled), with the zone text of the place just chosen;
//   4. switching to a recent place, with that place's zone text;
//   5. the "On this day" dialog when its start-up check box changed:
//      WriteSettingsFileKeepingZoneLines;
//   6. start-up, when it creates the file (ReadSettingsFile).
// Writers 3 and 4 commit their zone text as HomeZoneText themselves.
//
// No writer changes the in-memory settings; a write that fails leaves the old
// file as it was and returns false, and the caller tells the user.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ephem.h"
#include "settings/settings.h"

namespace settings {

inline constexpr const char* kSettingsFileName = "zxalman3.ini";
inline constexpr std::size_t kSettingsLineCount = 38;
inline constexpr std::size_t kZoneLineCount = kZoneTextLength;

using ZoneLines = std::array<std::string, kZoneLineCount>;

// The five zone lines of a zone text, one character each (an empty line for
// a character the text lacks).
ZoneLines ZoneLinesOf(std::string_view zoneText);

// The 38 lines of the file for `settings`, with `zoneLines` as lines 1 to 5.
std::vector<std::string> SettingsFileLines(const Settings& settings, const ZoneLines& zoneLines);

// The settings that `lines` (the file's lines, however many) hold. Never
// fails: a boolean line reads true only when it starts with "1"; an integer
// line that is missing reads as 0, one that is not a decimal number or lies
// outside its field's range (0 included) keeps the field's default; a zone
// character
// comes from the first character of its line, or from "+00.0" when the line
// is missing or empty, and a zone text that is not one from -12.0 to +13.0
// is "+00.0".
Settings SettingsFromLines(const std::vector<std::string>& lines);

struct SettingsLoad {
  Settings settings;
  Real48 homeZone{};  // hours east, derived from settings.HomeZoneText
  bool firstRun = false;  // the file was missing, so the defaults were written
  bool createFailed = false;  // it was missing and could not be created
  // It exists but cannot be read ("Permission denied"): the defaults are
  // taken, and no writer will replace the file while that lasts.
  std::string unreadable;
};

// Start-up: reads "zxalman3.ini" from the current directory, or, when there
// is no such ordinary file, writes the 38 default lines and takes the
// defaults directly (writer 6).
SettingsLoad ReadSettingsFile();

// The message the user gets, once, when the settings file cannot be read.
std::string UnreadableSettingsMessage(const std::string& reason);

// Why the last write of the settings file failed ("cannot write: No space
// left on device"); empty before any failure.
const std::string& LastSettingsWriteFailure();

// Rewrites the whole file from `settings` with `zoneText` as lines 1 to 5
// (writers 1 to 4). Returns false when the file could not be written.
[[nodiscard]] bool WriteSettingsFile(const Settings& settings, std::string_view zoneText);

// Writer 5: rewrites the whole file from `settings`, but first reads lines 1
// to 5 back from the existing file and writes them unchanged. A line the file
// lacks is taken from the committed HomeZoneText.
[[nodiscard]] bool WriteSettingsFileKeepingZoneLines(const Settings& settings);

}  // namespace settings
