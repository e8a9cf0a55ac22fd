#include "reports/report_inputs.h"

namespace reports {

ReportInputs ReportInputsFrom(const settings::Settings& settings,
                              const location::HomeLocation& home, const std::string& homeCityName,
                              int month, int year, bool reportIndent) {
  ReportInputs in;
  in.Year = year;
  in.Month = month;
  in.ReportIndent = reportIndent;
  in.Country = settings.Country;
  in.DisableDst = settings.DisableDst;
  in.ApproximatePhases = settings.ApproximatePhases;
  in.Use24HourClock = settings.Use24HourClock;
  in.DayMonthOrder = settings.DayMonthOrder;
  in.TwilightType = settings.TwilightType;
  in.Latitude = home.Latitude;
  in.Longitude = home.Longitude;
  in.Zone = home.Zone;
  in.LatitudeText = home.LatitudeText;
  in.LongitudeText = home.LongitudeText;
  in.HomeCityName = homeCityName;
  in.UserCity = settings.HomeCityIndex == settings::kUserCityIndex;
  return in;
}

calendar::EventInputs EventInputsOf(const ReportInputs& inputs) {
  calendar::EventInputs events;
  events.Country = inputs.Country;
  events.DisableDst = inputs.DisableDst;
  events.Use24HourClock = inputs.Use24HourClock;
  events.Zone = inputs.Zone;
  events.Latitude = inputs.Latitude;
  return events;
}

}  // namespace reports
