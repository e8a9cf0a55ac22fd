#include "platform/display_connection.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {
namespace {

// A message Qt gave while the display was being opened, kept until it is
// known whether one could be: its parts outlive the call (Qt's literals).
struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
const char* programName = "";
std::vector<HeldMessage> heldMessages;

void HoldOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    heldMessages.push_back({type, context.file, context.line, context.function, context.category,
                            text});
    return;
  }
  // Qt's own last words (that no platform plugin could be initialised and
  // that reinstalling might help) are not what went wrong: the warnings
  // before them say which display could not be reached.
  std::fprintf(stderr, "%s: no display could be opened", programName);
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
    std::fprintf(stderr, " (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
  } else {
    std::fprintf(stderr, "\n");
    for (const HeldMessage& held : heldMessages) {
      if (held.type == QtWarningMsg || held.type == QtCriticalMsg) {
        std::fprintf(stderr, "  %s\n", held.text.toLocal8Bit().constData());
      }
    }
  }
  std::fflush(stderr);
  std::_Exit(kExitNoDisplay);
}

// Hands the held messages on to the handler that was in force, in order.
void PassOnHeldMessages() {
  for (const HeldMessage& held : heldMessages) {
    const QMessageLogContext context(held.file, held.line, held.function, held.category);
    if (previousHandler != nullptr) {
      previousHandler(held.type, context, held.text);
    } else {
      std::fprintf(stderr, "%s\n", qFormatLogMessage(held.type, context, held.text)
                                       .toLocal8Bit()
                                       .constData());
    }
  }
  heldMessages.clear();
}

}  // namespace

std::unique_ptr<QApplication> OpenDisplayOrExit(int& argc, char** argv, const char* program) {
  programName = program;
  previousHandler = qInstallMessageHandler(HoldOrGiveUp);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previousHandler);
  PassOnHeldMessages();
  return application;
}

}  // namespace platform
