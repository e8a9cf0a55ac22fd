#include "location/user_city_file.h"

#include <string>
#include <vector>

#include "platform/text_file.h"
#include "settings/text_numbers.h"

namespace location {

bool UserCityFileExists() { return platform::OrdinaryFileExists(kUserCityFileName); }

CityRecord ReadUserCity() {
  CityRecord record;
  const std::vector<std::string> lines =
      platform::ReadTextLines(kUserCityFileName, kCityFieldCount);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string_view line = std::string_view(lines[k]).substr(0, kUserCityLineLength);
    record[k] = std::string(settings::TrimTrailingBlanks(line));
  }
  return record;
}

bool WriteUserCity(const CityRecord& record, std::string* failure) {
  return platform::WriteTextLines(kUserCityFileName,
                                  std::vector<std::string>(record.begin(), record.end()), failure);
}

}  // namespace location
