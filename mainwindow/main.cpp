// zx_305: the Zodiax desktop calendar and almanac.
#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "engine/ephem.h"
#include "mainwindow/app_state.h"
#include "mainwindow/application.h"
#include "mainwindow/program_start.h"
#include "platform/message_box.h"

// The engine finds this by name (EPHEM_RUNTIME_ERROR_HOOK_NAME, declared in
// engine/ephem.h) when an arithmetic fault ends the program, so that the
// user sees the run-time error in a box and not only on the terminal.
extern "C" __attribute__((visibility("default"))) void ZodiaxRuntimeErrorHook(int,
                                                                             const char* message) {
  platform::MessageBox(nullptr, message, "Zodiax", platform::MB_ICONSTOP);
}

int main(int argc, char** argv) {
  const mainwindow::StartOptions options =
      mainwindow::ParseStartOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const int code = mainwindow::AnswerWithoutWindow(options, std::cout, std::cerr); code >= 0) {
    return code;
  }
  QApplication application(argc, argv);
  if (!mainwindow::EnterProgramPlace(options)) return 1;
  mainwindow::AppState state;
  mainwindow::LoadSettingsAtStart(state);
  return mainwindow::RunZodiax(state);
}
