// A whole zx_reports run from a fuzzed settings file and home-location file
// (the input holds both, the settings first, split at the first byte 0x1e):
// it ends with a status and, when it writes reports, in bounded time and
// without a fault. The reports go to memory; the engine is loaded from the
// fuzzer's own directory as the program loads it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "fuzz_directory.h"
#include "location/user_city_file.h"
#include "reports/report_fakes.h"
#include "reports/reports_command.h"
#include "settings/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  zx_fuzz::EnterScratchDirectory();
  const auto* split = static_cast<const uint8_t*>(std::memchr(data, 0x1e, size));
  const std::size_t settingsSize = split != nullptr ? static_cast<std::size_t>(split - data) : size;
  zx_fuzz::PutFile(settings::kSettingsFileName, data, settingsSize);
  if (split != nullptr) {
    zx_fuzz::PutFile(location::kUserCityFileName, split + 1, size - settingsSize - 1);
  } else {
    std::remove(location::kUserCityFileName);
  }
  zx_test::FakeReportFiles files;
  std::ostringstream out, errors;
  const int status = reports::RunReportsCommand({"--year", "1996", "--month", "3"}, 1996, 3, files,
                                                out, errors);
  zx_fuzz::Require(status == reports::kCommandSucceeded || status == reports::kCommandFailed);
  zx_fuzz::Require(status == reports::kCommandSucceeded ? files.files.size() == 3
                                                        : !errors.str().empty());
  return 0;
}
