// London at 51°30' N, 0°06' W, zone 0, England: the place of the report
// examples (the city database has London at 0°10' W), shared by the report
// tests and the report benchmark.
#pragma once

#include "engine/real48.h"
#include "reports/report_inputs.h"

namespace zx_test {

inline reports::ReportInputs London(int month, int year) {
  reports::ReportInputs in;
  in.Year = year;
  in.Month = month;
  in.Country = 0;
  in.Latitude = real48::Make(51.5L);
  in.Longitude = real48::Make(6 / 60.0L);
  in.Zone = real48::Make(0);
  in.LatitudeText = "[51\xb0" "30'N]";
  in.LongitudeText = "[000\xb0" "06'W]";
  in.HomeCityName = "London, England";
  return in;
}

}  // namespace zx_test
