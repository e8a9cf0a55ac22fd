// zx_305: the Zodiax desktop calendar and almanac.
#include <QApplication>

#include "mainwindow/app_state.h"
#include "mainwindow/application.h"
#include "platform/fatal_error_box.h"
#include "platform/single_instance.h"

// The engine finds this by name when an arithmetic fault ends the program,
// so that the user sees the run-time error in a box and not only on the
// terminal: once, even when a repaint behind the box would fault again.
extern "C" __attribute__((visibility("default"))) void ZodiaxRuntimeErrorHook(int code,
                                                                             const char* message) {
  platform::ShowFatalErrorAndExit(code, message, "Zodiax");
}

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Only one copy runs: a later start hands over before it reads anything.
  platform::SingleInstance instance;
  if (!mainwindow::BecomeTheRunningCopy(instance)) return 0;
  mainwindow::AppState state;
  mainwindow::LoadSettingsAtStart(state);
  return mainwindow::RunZodiax(state, instance);
}
