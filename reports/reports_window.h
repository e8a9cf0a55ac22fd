// The Reports command of the main window: the "Zodiax Reports" dialog, then
// the displayed year's three reports written to a folder the user chooses
// (the documents folder at first, then the one chosen last) behind the
// status window, which then says where they are, or printed as a
// three-page job. Its context
// serves the calendar file command too (reports/calendar_file_window.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/home_location.h"
#include "settings/run_state.h"
#include "settings/settings.h"

namespace platform {
class EngineLibrary;
class Window;
}  // namespace platform

namespace reports {

inline constexpr const char* kReportsFolderCaption = "Save Zodiax reports in";

// What the command reads and the choices it keeps.
struct ReportsContext {
  const platform::EngineLibrary& Engine;
  const settings::Settings& Settings;
  const location::HomeLocation& Home;
  int DisplayedMonth = 1;
  int DisplayedYear = 1996;
  // The dialog's choices, kept from one run to the next (IndentReport,
  // SaveReportsToDisk).
  settings::RunState& Run;
  // Tells the user and ends the program: the home city is the user's own
  // and its file is gone.
  std::function<void(std::string_view text, std::string_view caption)> EndWithFatalMessage;
};

// The home city's name, as the reports and the calendar file name it; when
// the home city is the user's own and its file is gone, nullopt after
// EndWithFatalMessage.
std::optional<std::string> HomeCityNameOf(const ReportsContext& context);

// Runs the command over `owner`, the main window, which keeps the status
// window and the printer for as long as it lives.
void ShowReports(platform::Window& owner, const ReportsContext& context);

}  // namespace reports
