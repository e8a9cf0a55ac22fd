#include "location/user_city_file.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "location/time_zone_name.h"
#include "location/user_city_validation.h"
#include "platform/printable_text.h"
#include "platform/text_file.h"
#include "settings/settings.h"
#include "settings/text_numbers.h"
#include "settings/zone_text.h"

namespace location {

namespace {

// The line after the record's eight: the zone name.
constexpr std::size_t kZoneNameLine = kCityFieldCount;

// "line 3: ..." for the field `k` (lines count from 1).
std::string OnLine(std::size_t k, std::string_view what) {
  return "line " + std::to_string(k + 1) + ": " + std::string(what);
}

// The line of the file each typed field stands on.
std::size_t LineOfField(int focusId) {
  // The default stands for kCityNameEdit, the one other id ValidateUserCity gives. A new entry
  // field there needs its own case here, or its errors would be reported on the name's line.
  switch (focusId) {
    case kLatitudeDegreesEdit: return kLatitudeDegrees;
    case kLatitudeMinutesEdit: return kLatitudeMinutes;
    case kLongitudeDegreesEdit: return kLongitudeDegrees;
    case kLongitudeMinutesEdit: return kLongitudeMinutes;
    case kZoneEdit: return kCityZone;
    default: return kCityName;
  }
}

bool IsControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

// The first rule `record` breaks, as "line N: what"; nothing when it keeps
// them all. The typed-city rules come first, then what the dialog's buttons
// and lists make sure of when the city is typed.
std::optional<std::string> RecordProblem(const CityRecord& record) {
  // The name goes into reports and calendar files, where control bytes are
  // forbidden (RFC 5545) or steer a terminal; no dialog can type them, and
  // a byte-order mark is an editor's, not part of a name.
  const std::string& name = record[kCityName];
  if (name.starts_with("\xEF\xBB\xBF")) return OnLine(kCityName, "it starts with a byte-order mark");
  if (std::any_of(name.begin(), name.end(), IsControlByte)) {
    return OnLine(kCityName, "the name holds a control character");
  }
  for (std::size_t k : {kLatitudeDegrees, kLatitudeMinutes, kLongitudeDegrees,
                        kLongitudeMinutes}) {
    if (!settings::DecimalInteger(record[k])) return OnLine(k, "not a whole number");
  }
  const TypedCity typed{record[kCityName],        record[kLatitudeDegrees],
                        record[kLatitudeMinutes], record[kLongitudeDegrees],
                        record[kLongitudeMinutes], record[kCityZone]};
  if (const auto error = ValidateStoredUserCity(typed)) {
    return OnLine(LineOfField(error->focusId), error->message);
  }
  if (!settings::DecimalNumber(record[kCityZone])) {
    return OnLine(kCityZone, "the zone is not a number");
  }
  const std::string& hemispheres = record[kHemispheres];
  if (hemispheres.size() != 2 || (hemispheres[0] != 'N' && hemispheres[0] != 'S') ||
      (hemispheres[1] != 'W' && hemispheres[1] != 'E')) {
    return OnLine(kHemispheres, "the hemispheres must be N or S, then W or E");
  }
  const std::optional<int32_t> country = settings::DecimalInteger(record[kCityCountry]);
  if (!country || *country < 0 || *country > settings::kLastCountry) {
    return OnLine(kCityCountry, "the country must be a number from 0 to 10");
  }
  return std::nullopt;
}

std::string FilePath() {
  char directory[PATH_MAX];
  if (::getcwd(directory, sizeof directory) == nullptr) return kUserCityFileName;
  return platform::PrintableText(std::string(directory) + "/" + kUserCityFileName);
}

}  // namespace

bool UserCityFileExists() { return platform::OrdinaryFileExists(kUserCityFileName); }

UserCityFile ReadUserCityFile() {
  UserCityFile file;
  // Nine lines of at most 79 characters (and a few blanks); anything much
  // larger is not ours.
  constexpr std::size_t kMaxBytes = 4096;
  const platform::TextFileContents contents =
      platform::ReadTextFile(kUserCityFileName, kZoneNameLine + 1, kMaxBytes);
  switch (contents.status) {
    case platform::TextFileStatus::kMissing:
      file.state = UserCityFileState::kMissing;
      return file;
    case platform::TextFileStatus::kUnreadable:
      file.state = UserCityFileState::kUnreadable;
      file.problem = contents.reason;
      return file;
    case platform::TextFileStatus::kTooLarge:
      file.state = UserCityFileState::kDamaged;
      file.problem = "larger than a home-location file can be";
      return file;
    case platform::TextFileStatus::kRead:
      break;
  }
  file.state = UserCityFileState::kDamaged;
  if (contents.lines.size() < kCityFieldCount) {
    file.problem = "it has " + std::to_string(contents.lines.size()) + " of its 8 lines";
    return file;
  }
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < contents.lines.size(); ++k) {
    const std::string_view line = settings::TrimTrailingBlanks(contents.lines[k]);
    if (line.size() > kUserCityLineLength) {
      file.problem = OnLine(k, "longer than 79 characters");
      return file;
    }
    lines.emplace_back(line);
  }
  std::move(lines.begin(), lines.begin() + std::ptrdiff_t{kCityFieldCount}, file.record.begin());
  if (lines.size() > kZoneNameLine) file.timeZoneName = std::move(lines[kZoneNameLine]);
  if (const auto problem = RecordProblem(file.record)) {
    file.problem = *problem;
    return file;
  }
  if (!file.timeZoneName.empty() && !IsPlausibleTimeZoneName(file.timeZoneName)) {
    file.problem = OnLine(kZoneNameLine, "not the name of a time zone");
    return file;
  }
  file.state = UserCityFileState::kUsable;
  return file;
}

std::string UserCityFileFailure(const UserCityFile& file) {
  switch (file.state) {
    case UserCityFileState::kUsable: return {};
    case UserCityFileState::kMissing: return std::string(kUserCityFileMissing.text);
    case UserCityFileState::kUnreadable:
      return "File: " + FilePath() + " cannot be read (" + file.problem +
             "). Zodiax leaves it as it is: make it readable and start Zodiax again";
    case UserCityFileState::kDamaged: break;
  }
  return "File: " + FilePath() + " is damaged (" + file.problem +
         "). Correct that line or re-install Zodiax";
}

// Reads the file afresh on each call; a caller that already holds a UserCityFile should pass it to
// the other overload, so that the message matches what was read.
std::string UserCityFileFailure() { return UserCityFileFailure(ReadUserCityFile()); }

CityRecord ReadUserCity() {
  UserCityFile file = ReadUserCityFile();
  return file.state == UserCityFileState::kUsable ? std::move(file.record) : CityRecord{};
}

bool WriteUserCity(const CityRecord& record, std::string_view timeZoneName,
                   std::string* failure) {
  std::vector<std::string> lines(record.begin(), record.end());
  // A pasted tab or other control byte would make the file damaged when
  // it is read back: it is written as a blank.
  for (char& c : lines[kCityName]) {
    if (IsControlByte(c)) c = ' ';
  }
  if (!timeZoneName.empty()) lines.emplace_back(timeZoneName);
  return platform::WriteTextLines(kUserCityFileName, lines, failure);
}

}  // namespace location
