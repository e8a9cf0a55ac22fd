// What the "Zodiax Reports" dialog shows before the user picks the report
// options: the displayed year and the place and formats the reports will
// use, each as the text of its static.
#pragma once

#include <string>

#include "settings/settings.h"

namespace reports {

struct ReportOptionTexts {
  std::string Year;        // "1996"
  std::string City;        // "London, England"
  std::string Latitude;    // "[51°30'N]"
  std::string Longitude;   // "[000°10'W]"
  std::string Zone;        // the settings' HomeZoneText
  std::string Country;     // "England    " (the names are padded to 11)
  std::string TimeFormat;  // "24 hour clock" or "12 hour clock"
  std::string DateFormat;  // "Day/Month/Year" or "Month/Day/Year"
};

// The country name the dialog shows for CountryCode `country`; empty for a
// code outside 0..10.
std::string ReportCountryName(int country);

ReportOptionTexts ReportOptionTextsFrom(const settings::Settings& settings,
                                        const std::string& homeCityName,
                                        const std::string& latitudeText,
                                        const std::string& longitudeText, int year);

}  // namespace reports
