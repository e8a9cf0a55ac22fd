// A stand-in for a start of the program, for the hand-over tests:
//   single_instance_peer DIR serve   takes the lock, listens, says "listening", and ends
//                                    with 0 once a later start handed over
//   single_instance_peer DIR start   hands over and ends with 0, or says
//                                    "first" and ends with 4
//   single_instance_peer DIR serve|start FILES
//                                    the same for a program that keeps its
//                                    files in FILES; a start that finds a
//                                    copy with its files elsewhere says
//                                    "elsewhere <its directory>" and ends
//                                    with 7
//   single_instance_peer DIR race N  starts as the program does: the first
//                                    says "first", listens until N later
//                                    starts handed over and ends with 10
//                                    (11 when they do not come within 20 s);
//                                    any other says "handed over" and ends
//                                    with 0
#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/single_instance.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc < 3) return 2;
  platform::SingleInstance instance(argv[1]);
  if (argc > 3 && std::strcmp(argv[2], "race") != 0) instance.SetFilesDirectory(argv[3]);
  if (std::strcmp(argv[2], "race") == 0) {
    const auto outcome = instance.Start();
    if (outcome != platform::SingleInstance::StartOutcome::kFirst) {
      std::puts(outcome == platform::SingleInstance::StartOutcome::kHandedOver ? "handed over"
                                                                              : "no answer");
      return outcome == platform::SingleInstance::StartOutcome::kUnprotected ? 6 : 0;
    }
    QThread::msleep(300);  // the window and the engine take a moment
    const int expected = argc > 3 ? std::atoi(argv[3]) : 1;
    int handedOver = 0;
    if (!instance.Listen([&] {
          if (++handedOver == expected) QCoreApplication::exit(10);
        })) {
      return 5;
    }
    std::puts("first");
    std::fflush(stdout);
    QTimer::singleShot(20000, [] { QCoreApplication::exit(11); });
    return QCoreApplication::exec();
  }
  if (std::strcmp(argv[2], "start") == 0) {
    if (instance.HandOverToRunningCopy()) {
      std::puts("handed over");
      return 0;
    }
    if (!instance.RunningCopyFilesDirectory().empty()) {
      std::printf("elsewhere %s\n", instance.RunningCopyFilesDirectory().c_str());
      return 7;
    }
    std::puts("first");
    return 4;
  }
  // Serving, it holds the lock as the running program does.
  if (instance.Start() != platform::SingleInstance::StartOutcome::kFirst) return 5;
  if (!instance.Listen([] {
        std::puts("restored");
        std::fflush(stdout);
        QCoreApplication::exit(0);
      })) {
    return 5;
  }
  std::puts("listening");
  std::fflush(stdout);
  QTimer::singleShot(30000, [] { QCoreApplication::exit(3); });
  return QCoreApplication::exec();
}
