/*
 * Takes a snapshot of four environment variables and answers from that snapshot alone, so the two
 * decisions work on whatever environment they are handed.
 */
#include "mainwindow/display_choice.h"

#include <cstdlib>

namespace mainwindow {

namespace {

// getenv gives null for an unset variable, and a std::string must not be built from null; unset
// and empty therefore look alike to the callers.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

DisplayEnvironment DisplayEnvironmentOfProcess() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
          Variable("XDG_SESSION_TYPE")};
}

bool IsWaylandSession(const DisplayEnvironment& environment) {
  return !environment.WaylandDisplay.empty() || environment.SessionType == "wayland";
}

std::string PreferredQtPlatform(const DisplayEnvironment& environment) {
  if (!environment.QtPlatform.empty()) return "";
  return IsWaylandSession(environment) && !environment.Display.empty() ? "xcb" : "";
}

bool RunsOnWaylandAlone(const DisplayEnvironment& environment) {
  return environment.QtPlatform.empty() && environment.Display.empty() &&
         IsWaylandSession(environment);
}

}  // namespace mainwindow
