// The iCalendar file's text: any bytes as an event's text and as the home
// city's name give content lines of at most 75 octets that hold no control
// character but the tab (RFC 5545), and folding any bytes gives them back
// when unfolded, in finite time.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_directory.h"
#include "reports/ical_export.h"
#include "reports/ical_text.h"

namespace {

bool HoldsForbiddenControl(std::string_view line) {
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7f) return true;
  }
  return false;
}

void RequireFoldedBack(std::string_view contentLine) {
  std::string unfolded;
  bool first = true;
  for (const std::string& line : reports::IcalFoldedLines(contentLine)) {
    zx_fuzz::Require(line.size() <= reports::kIcalLineOctets);
    zx_fuzz::Require(first || (!line.empty() && line[0] == ' '));
    unfolded += first ? line : line.substr(1);
    first = false;
  }
  zx_fuzz::Require(unfolded == contentLine);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  RequireFoldedBack(text);
  const std::string escaped = reports::IcalEscapedText(text);
  zx_fuzz::Require(!HoldsForbiddenControl(escaped));
  RequireFoldedBack("SUMMARY:" + escaped);

  reports::AlmanacEvent event;
  event.Uid = "fuzz@" + std::string(reports::kIcalUidDomain);
  event.Year = 1996;
  event.Month = 3;
  event.Day = 20;
  event.Summary = text;
  event.Description = text;
  event.Category = text;
  reports::ReportInputs inputs;
  inputs.HomeCityName = text;  // cp1252 bytes, as the home-location file holds them
  const std::chrono::system_clock::time_point now{std::chrono::seconds{826848000}};
  for (const std::string& line : reports::IcalCalendarLines({event}, inputs, now)) {
    zx_fuzz::Require(line.size() <= reports::kIcalLineOctets);
    zx_fuzz::Require(!HoldsForbiddenControl(line));
  }
  return 0;
}
