/*
 * Turns the settings and the ready-made place texts into the strings the dialog shows. Nothing is
 * computed here beyond number formatting, the country lookup and the choice between two wordings
 * for each format.
 */
#include "reports/report_options.h"

#include <array>

namespace reports {

namespace {

// Indexed by country code, so the order matters: 0 is England, 10 is New Zealand.
constexpr std::array<const char*, 11> kCountryNames = {
    "England    ", "Wales      ", "Scotland   ", "N. Ireland ", "Eire       ", "U.S.A.     ",
    "Europe     ", "Canada     ", "World      ", "Australia  ", "New Zealand"};

}  // namespace

std::string ReportCountryName(int country) {
  // Tested before the cast below, which would turn a negative code into a huge index.
  if (country < 0 || country >= static_cast<int>(kCountryNames.size())) return "";
  return kCountryNames[static_cast<std::size_t>(country)];
}

ReportOptionTexts ReportOptionTextsFrom(const settings::Settings& settings,
                                        const std::string& homeCityName,
                                        const std::string& latitudeText,
                                        const std::string& longitudeText, int year) {
  ReportOptionTexts texts;
  texts.Year = std::to_string(year);
  texts.City = homeCityName;
  texts.Latitude = latitudeText;
  texts.Longitude = longitudeText;
  texts.Zone = settings.HomeZoneText;
  texts.Country = ReportCountryName(settings.Country);
  texts.TimeFormat = settings.Use24HourClock ? "24 hour clock" : "12 hour clock";
  texts.DateFormat = settings.DayMonthOrder ? "Day/Month/Year" : "Month/Day/Year";
  return texts;
}

}  // namespace reports
