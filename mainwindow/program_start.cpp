/*
 * Handles the steps of a start around the opening of the window: answers that need no window, the
 * choice of Qt platform, the program's directory and a one-time notice about Wayland.
 * ChooseQtPlatform works through an environment variable that Qt reads when the application object
 * is made, so it comes before that; SayOnceWhatWaylandLacks asks which platform Qt really took, so
 * it comes after. EnterProgramPlace comes before the notice, whose marker file is kept in the
 * directory it enters.
 */
#include "mainwindow/program_start.h"

#include <QGuiApplication>
#include <QIcon>
#include <iostream>

#include "platform/data_directory.h"
#include "platform/dynamic_library.h"
#include "platform/message_box.h"
#include "platform/pictures_qt.h"
#include "reports/report_files.h"
#include "platform/text_file.h"
#include "resources/version.h"

namespace mainwindow {

namespace {
constexpr int kExitBadArguments = 2;
// The installed icon theme name, the desktop entry's Icon and file name.
constexpr const char* kDesktopName = "zodiax";
}  // namespace

int AnswerWithoutWindow(const StartOptions& options, std::ostream& out, std::ostream& errors) {
  switch (options.action) {
    case StartOptions::ShowHelp:
      out << kStartUsage;
      return 0;
    case StartOptions::ShowVersion:
      out << "Zodiax " << resources::kZodiaxVersion << "\n";
      return 0;
    case StartOptions::Error:
      errors << "zodiax: " << options.ErrorText << "\n"
             << kStartUsageLine << "Run \"zodiax --help\" for the options.\n";
      return kExitBadArguments;
    case StartOptions::Run:
      break;
  }
  // Only Run leaves the switch; -1 cannot be mistaken for the statuses 0 and 2 returned above.
  return -1;
}

bool EnterProgramPlace(const StartOptions& options) {
  // The window class the desktop entry's StartupWMClass names.
  QGuiApplication::setApplicationName("Zodiax");
  const bool installed = platform::IsInstalledLayout(platform::ExecutableDirectory());
  if (installed) {
    QGuiApplication::setDesktopFileName(kDesktopName);
    // Without a desktop's theme the icons are looked up in hicolor, where
    // the package puts them.
    if (QIcon::themeName().isEmpty()) QIcon::setThemeName("hicolor");
    platform::UseThemeIcon("icon_1", kDesktopName);
  }
  const platform::ProgramDirectory place =
      platform::EnterProgramDirectory(options.Directory, installed);
  if (place.error.empty()) {
    // Runs only once the directory has been entered; after a failure nothing is cleaned up, since
    // the message below says that no file changes.
    reports::RemoveTemporaryFilesOfKilledRewrites();
    return true;
  }
  platform::MessageBox(nullptr,
                       "Zodiax cannot keep its files: " + place.error +
                           ".\n\nZodiax ends without changing any file.",
                       "Zodiax", platform::MB_ICONSTOP);
  return false;
}

void ChooseQtPlatform(const DisplayEnvironment& environment) {
  // With Wayland as the fallback, should XWayland not answer.
  if (PreferredQtPlatform(environment) == "xcb") qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

bool SayOnceWhatWaylandLacks(const DisplayEnvironment& environment) {
  if (!environment.QtPlatform.empty()) return false;
  // A prefix test, so that platform names such as wayland-egl count too.
  if (!QGuiApplication::platformName().startsWith("wayland")) return false;
  if (platform::OrdinaryFileExists(kWaylandNoticeFileName)) return false;
  platform::MessageBox(nullptr, kWaylandAloneText, kWaylandAloneCaption, platform::MB_ICONASTERISK);
  std::string failure;
  if (!platform::WriteTextLines(kWaylandNoticeFileName, {"Zodiax has said what Wayland alone does not allow."},
                                &failure)) {
    // The failure is not fatal: without the marker the notice can come again at the next start,
    // and the result is still true because the box was shown.
    std::cerr << "zx_305: " << failure << "\n";
  }
  return true;
}

}  // namespace mainwindow
