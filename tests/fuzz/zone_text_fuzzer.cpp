// The readers of zone texts and numbers: any text read without a fault;
// a zone text the program accepts gives the same hours by both rules, from
// -12 to +13; a typed offset, quarter hours included, lies from -12 to +14
// hours and is kept as a zone text the program accepts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/real48.h"
#include "fuzz_directory.h"
#include "location/apply_city_record.h"
#include "location/zone_text_minutes.h"
#include "settings/text_numbers.h"
#include "settings/zone_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const long double byDigits = real48::ToLongDouble(settings::ZoneFromZoneText(text));
  zx_fuzz::Require(byDigits >= -99.5L && byDigits <= 99.5L);
  (void)settings::DecimalInteger(text);
  (void)location::RecordInteger(text);
  (void)location::RecordZone(text);
  const std::optional<int> minutes = location::ZoneTextMinutes(text);
  if (settings::IsValidZoneText(text)) {
    zx_fuzz::Require(byDigits >= -12 && byDigits <= 13);
    const long double asNumber = location::RecordZone(text.substr(0, 5));
    zx_fuzz::Require(asNumber == byDigits);
    zx_fuzz::Require(minutes && *minutes == byDigits * 60);
  }
  if (minutes) {
    zx_fuzz::Require(*minutes >= location::kLowestOffsetMinutes &&
                     *minutes <= location::kHighestOffsetMinutes);
    zx_fuzz::Require(settings::IsValidZoneText(location::StoredZoneText(text)));
  }
  return 0;
}
