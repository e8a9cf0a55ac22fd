// zx_305: the Zodiax desktop calendar and almanac.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/ephem.h"
#include "mainwindow/app_state.h"
#include "mainwindow/application.h"
#include "mainwindow/program_start.h"
#include "platform/display_connection.h"
#include "platform/fatal_error_box.h"
#include "platform/program_style.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"
#include "platform/time_zone.h"

// The engine finds this by name (EPHEM_RUNTIME_ERROR_HOOK_NAME, declared in
// engine/ephem.h) when an arithmetic fault ends the program, so that the
// user sees the run-time error in a box and not only on the terminal: once,
// even when a repaint behind the box would fault again.
extern "C" __attribute__((visibility("default"))) void ZodiaxRuntimeErrorHook(int code,
                                                                             const char* message) {
  platform::ShowFatalErrorAndExit(code, message, "Zodiax");
}

int main(int argc, char** argv) {
  // Before Qt starts any thread: a kill never ends a rewrite half-way.
  platform::RouteTerminationSignals();
  const mainwindow::StartOptions options =
      mainwindow::ParseStartOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const int code = mainwindow::AnswerWithoutWindow(options, std::cout, std::cerr); code >= 0) {
    return code;
  }
  // Where the session has XWayland the program asks for X11, so that it
  // can place its windows; then the display is opened, or the program says
  // that none could be.
  const mainwindow::DisplayEnvironment display = mainwindow::DisplayEnvironmentOfProcess();
  mainwindow::ChooseQtPlatform(display);
  const auto application = platform::OpenDisplayOrExit(argc, argv, "zodiax");
  platform::UseProgramStyle();
  // The zones are read while the window is being made, for its first
  // figures.
  const std::jthread zones = platform::ReadTimeZoneDatabaseAhead();
  if (!mainwindow::EnterProgramPlace(options)) return 1;
  // Only one copy runs: a later start hands over before it reads anything.
  // The program's directory is the current one now.
  std::error_code ignored;
  const std::string files = std::filesystem::current_path(ignored).string();
  platform::SingleInstance instance;
  if (const int code = mainwindow::BecomeTheRunningCopy(instance, files);
      code != mainwindow::kGoOn) {
    return code;
  }
  mainwindow::SayOnceWhatWaylandLacks(display);
  mainwindow::AppState state;
  mainwindow::LoadSettingsAtStart(state);
  return mainwindow::RunZodiax(state, instance);
}
