/*
 * Collects the reports' inputs into one record and narrows that record to what the event
 * computation takes.
 */
#include "reports/report_inputs.h"

namespace reports {

ReportInputs ReportInputsFrom(const settings::Settings& settings,
                              const location::HomeLocation& home, const std::string& homeCityName,
                              int month, int year, bool reportIndent) {
  ReportInputs in;
  // Assigns the base-class part alone; the fields that ReportInputs adds are set below.
  static_cast<location::PlaceInputs&>(in) = location::PlaceInputsFrom(settings, home, homeCityName);
  in.Year = year;
  in.Month = month;
  in.ReportIndent = reportIndent;
  in.UserCity = settings.HomeCityIndex == settings::kUserCityIndex;
  return in;
}

calendar::EventInputs EventInputsOf(const ReportInputs& inputs) {
  // A copy of the base part, so the flags set next do not reach the caller's record.
  calendar::EventInputs events = inputs;
  events.ShowChristianEvents = true;
  events.ShowNationalEvents = true;
  return events;
}

}  // namespace reports
