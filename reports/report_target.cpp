/*
 * Builds each report and passes it to the chosen target, which writes it to a file or keeps its
 * page. The three writers differ only in the report function and the stage value they hand to
 * Deliver.
 */
#include "reports/report_target.h"

#include "reports/calendar_report.h"
#include "reports/moon_report.h"
#include "reports/sunrise_report.h"

namespace reports {

namespace {

// The stage is set after Take returns and whatever its outcome, so a failed report still moves the
// stage on, and Take itself sees the stage left before it.
ReportOutcome Deliver(ReportTarget& target, const ReportText& report, ReportStage stage) {
  ReportOutcome outcome = target.Take(report);
  target.Stage = stage;
  return outcome;
}

}  // namespace

ReportOutcome DiskTarget::Take(const ReportText& report) {
  ReportOutcome outcome;
  outcome.FileName = report.FileName;
  // An empty reason from WriteLines is what counts as success.
  outcome.Reason = files_.WriteLines(report.FileName, report.Lines);
  outcome.Ok = outcome.Reason.empty();
  return outcome;
}

ReportOutcome PrinterTarget::Take(const ReportText& report) {
  Pages.push_back(report.Page);
  return {true, report.FileName, ""};
}

ReportOutcome WriteCalendarReport(const platform::EngineLibrary& engine,
                                  const ReportInputs& inputs, ReportTarget& target) {
  return Deliver(target, CalendarReport(engine, inputs), kCalendarReportDone);
}

ReportOutcome WriteMoonReport(const platform::EngineLibrary& engine, const ReportInputs& inputs,
                              ReportTarget& target) {
  return Deliver(target, MoonReport(engine, inputs), kMoonReportDone);
}

ReportOutcome WriteSunriseReport(const platform::EngineLibrary& engine,
                                 const ReportInputs& inputs, ReportTarget& target) {
  return Deliver(target, SunriseReport(engine, inputs), kSunriseReportDone);
}

}  // namespace reports
