// A stand-in for a start of the program, for the hand-over tests:
//   single_instance_peer DIR serve   listens, says "listening", and ends
//                                    with 0 once a later start handed over
//   single_instance_peer DIR start   hands over and ends with 0, or says
//                                    "first" and ends with 4
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "platform/single_instance.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 3) return 2;
  platform::SingleInstance instance(argv[1]);
  if (std::strcmp(argv[2], "start") == 0) {
    if (instance.HandOverToRunningCopy()) {
      std::puts("handed over");
      return 0;
    }
    std::puts("first");
    return 4;
  }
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
