#include "settings/settings_file.h"

#include <cstdint>
#include <optional>

#include "platform/text_file.h"
#include "settings/recent_place_list.h"
#include "settings/text_numbers.h"
#include "settings/zone_text.h"

namespace settings {

namespace {

// Walks lines 6 to 38 in file order, handing each field to the visitor as a
// boolean or as an integer with the range it may take. `S` is Settings or
// const Settings, so reading and writing share one description of the file.
template <typename S, typename Visitor>
void VisitValueLines(S& s, Visitor& v) {
  v.Boolean(s.Use24HourClock);
  v.Boolean(s.DayMonthOrder);
  v.Boolean(s.IconShowsTime);
  v.Boolean(s.HourlyChime);
  v.Boolean(s.IconShowsMoon);
  v.Boolean(s.AlwaysOnTop);
  v.Boolean(s.ShowChristianEvents);
  v.Boolean(s.ShowNationalEvents);
  v.Boolean(s.ShowWorldwideEvents);
  v.Boolean(s.ShowSaints);
  v.Boolean(s.ShowMoonPhases);
  v.Boolean(s.ShowWeekNumbers);
  v.Boolean(s.ApproximatePhases);
  v.Boolean(s.ShowEarthPosition);
  v.Integer(s.Country, 0, kLastCountry);
  v.Boolean(s.ShowOnThisDayAtStartup);
  v.Integer(s.DistanceUnit, 0, 3);
  v.Integer(s.TwilightType, 0, 2);
  v.Boolean(s.DisableDst);
  v.Boolean(s.ReservedFlag);
  v.Integer(s.HomeContinent, 1, kUserCityContinent);
  v.Integer(s.HomeCityIndex, INT32_MIN, INT32_MAX);
  v.Boolean(s.UserCityDefined);
  for (auto& place : s.RecentPlaces) {
    v.Integer(place.Continent, INT16_MIN, INT16_MAX);
    v.Integer(place.CityIndex, INT16_MIN, INT16_MAX);
  }
}

struct LineWriter {
  std::vector<std::string>& lines;
  void Boolean(bool value) { lines.push_back(value ? "1" : "0"); }
  template <typename Int>
  void Integer(Int value, int32_t, int32_t) {
    lines.push_back(std::to_string(value));
  }
};

struct LineReader {
  const std::vector<std::string>& lines;
  std::size_t next;
  // The next line, or "" once the file has run out.
  std::string_view Take() {
    const std::size_t i = next++;
    return i < lines.size() ? std::string_view(lines[i]) : std::string_view();
  }
  void Boolean(bool& field) {
    const std::string_view line = Take();
    field = !line.empty() && line[0] == '1';
  }
  // A missing line reads as 0 where the field may be 0; a line that is not
  // a number in the field's range, like a missing line of a field that may
  // not be 0, leaves the field at its default. So whatever is read writes
  // back as a file that reads the same.
  template <typename Int>
  void Integer(Int& field, int32_t low, int32_t high) {
    const bool missing = next >= lines.size();
    const std::string_view line = Take();
    const std::optional<int32_t> value = missing ? std::optional<int32_t>(0) : DecimalInteger(line);
    if (value && *value >= low && *value <= high) field = static_cast<Int>(*value);
  }
};

}  // namespace

ZoneLines ZoneLinesOf(std::string_view zoneText) {
  ZoneLines lines;
  for (std::size_t i = 0; i < kZoneLineCount && i < zoneText.size(); ++i) {
    lines[i] = std::string(1, zoneText[i]);
  }
  return lines;
}

std::vector<std::string> SettingsFileLines(const Settings& settings, const ZoneLines& zoneLines) {
  std::vector<std::string> lines(zoneLines.begin(), zoneLines.end());
  LineWriter writer{lines};
  Settings written = settings;
  written.RecentPlaces = WithoutRepeats(settings.RecentPlaces);
  VisitValueLines(written, writer);
  return lines;
}

Settings SettingsFromLines(const std::vector<std::string>& lines) {
  Settings settings;
  for (std::size_t i = 0; i < kZoneLineCount; ++i) {
    if (i < lines.size() && !lines[i].empty()) settings.HomeZoneText[i] = lines[i][0];
  }
  // A zone the program could not have written (outside -12.0 to +13.0, or
  // not a zone at all) is the default zone.
  if (!IsValidZoneText(settings.HomeZoneText)) settings.HomeZoneText = Settings{}.HomeZoneText;
  LineReader reader{lines, kZoneLineCount};
  VisitValueLines(settings, reader);
  return settings;
}

namespace {

std::string& LastFailure() {
  static std::string failure;
  return failure;
}

// Writes `lines` as the settings file, keeping the reason of a failure.
bool WriteSettingsLines(const std::vector<std::string>& lines) {
  std::string failure;
  if (platform::WriteTextLines(kSettingsFileName, lines, &failure)) return true;
  LastFailure() = failure;
  return false;
}

}  // namespace

const std::string& LastSettingsWriteFailure() { return LastFailure(); }

std::string UnreadableSettingsMessage(const std::string& reason) {
  return "The settings file zxalman3.ini cannot be read (" + reason +
         "). Zodiax starts with its default settings and leaves the file as it is; changes "
         "to the settings cannot be saved until the file can be read.";
}

SettingsLoad ReadSettingsFile() {
  SettingsLoad load;
  // Only a file that is not there at all is a first start: a FIFO or a
  // device by that name is left alone, as an unreadable file is.
  const platform::TextFileContents file =
      platform::ReadTextFile(kSettingsFileName, kSettingsLineCount);
  if (file.status == platform::TextFileStatus::kUnreadable) {
    load.unreadable = file.reason;
  } else if (file.status != platform::TextFileStatus::kMissing) {
    load.settings = SettingsFromLines(file.lines);
  } else {
    load.firstRun = true;
    load.createFailed = !WriteSettingsFile(load.settings, load.settings.HomeZoneText);
  }
  load.homeZone = ZoneFromZoneText(load.settings.HomeZoneText);
  return load;
}

bool WriteSettingsFile(const Settings& settings, std::string_view zoneText) {
  return WriteSettingsLines(SettingsFileLines(settings, ZoneLinesOf(zoneText)));
}

bool WriteSettingsFileKeepingZoneLines(const Settings& settings) {
  ZoneLines zoneLines = ZoneLinesOf(settings.HomeZoneText);
  const std::vector<std::string> fileLines =
      platform::ReadTextLines(kSettingsFileName, kZoneLineCount);
  for (std::size_t i = 0; i < fileLines.size(); ++i) zoneLines[i] = fileLines[i];
  return WriteSettingsLines(SettingsFileLines(settings, zoneLines));
}

}  // namespace settings
