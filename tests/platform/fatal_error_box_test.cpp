// The box of a run-time error: once, even when a repaint or a timer behind
// it faults again (that once stacked a second box at every start).
#include "platform/fatal_error_box.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/message_box.h"
#include "platform/messages.h"

namespace platform {
namespace {

// A window whose every paint faults, as one drawn from damaged figures did.
class FaultingWindow final : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    ShowFatalErrorAndExit(205, "Runtime error 205 at 0000:0042", "Zodiax");
  }
};

void FaultAndLetThePaintsAndTimersRun() {
  FaultingWindow window;
  window.resize(100, 100);
  SetMessageBoxSink([&window](std::string_view text, std::string_view, std::uint32_t) {
    std::fprintf(stderr, "box: %.*s\n", static_cast<int>(text.size()), text.data());
    window.show();
    window.repaint();
    QTimer::singleShot(10, [] { ShowFatalErrorAndExit(205, "again from a timer", "Zodiax"); });
    QTest::qWait(100);
    std::fprintf(stderr, "box closed\n");
    return IDOK;
  });
  ShowFatalErrorAndExit(205, "Runtime error 205 at 0000:0042", "Zodiax");
}

TEST(FatalErrorBoxDeathTest, ShowsOnceAndEndsWithTheErrorNumber) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(FaultAndLetThePaintsAndTimersRun(), ::testing::ExitedWithCode(205),
              "box: Runtime error 205 at 0000:0042\nbox closed\n");
}

}  // namespace
}  // namespace platform
