// The main window at Qt's scale factor 2 (QT_SCALE_FACTOR=2, set before
// the test's QApplication exists):
// it keeps its size in device-independent pixels, and its drawing and its
// toolbar pictures reach the screen with every pixel doubled, never
// smoothed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "mainwindow/application.h"
#include "mainwindow/main_window.h"
#include "mainwindow/toolbar.h"
#include "scratch_directory.h"

namespace mainwindow {
namespace {

const bool kScaleFactorSet = ::setenv("QT_SCALE_FACTOR", "2", 1) == 0;

void Settle() {
  for (int round = 0; round < 5; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// Every pixel of the back buffer of `window` that is not under its border
// stands as a 2 x 2 block of the same colour in `shown`; returns how many
// pixels do not.
int UndoubledPixels(const platform::Window& window, const QImage& shown) {
  const QImage& drawn = window.BackBuffer();
  const int border = window.ClientOrigin();
  const QPoint origin(border, border);
  const QRect inside = QRect(QPoint(), shown.size() / 2 - QSize(2 * border, 2 * border)) &
                       drawn.rect();
  int wrong = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb want = drawn.pixel(x, y) & 0xffffff;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const QPoint at = 2 * (origin + QPoint(x, y)) + QPoint(dx, dy);
          if ((shown.pixel(at) & 0xffffff) != want) ++wrong;
        }
      }
    }
  }
  return wrong;
}

// What `widget` itself shows on a screen of pixel ratio 2, without its
// child windows.
QImage ShownAtRatioTwo(QWidget* widget) {
  QPixmap shown(2 * widget->size());
  shown.setDevicePixelRatio(2.0);
  widget->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return shown.toImage();
}

class ScaleFactorTwo : public zx_test::InScratchDirectory {};

TEST_F(ScaleFactorTwo, WindowKeepsItsSizeAndDrawsCrisply) {
  ASSERT_TRUE(kScaleFactorSet);
  RegisterProgramParts();
  const platform::FixedClock clock(1996, 3, 20, 10, 30);
  AppState state;
  state.Clock = &clock;
  state.InstanceDirectory = std::filesystem::current_path().string();
  LoadSettingsAtStart(state);
  state.Run.FirstRun = false;
  state.Settings.ShowOnThisDayAtStartup = false;
  ASSERT_TRUE(LoadHomeLocationAtStart(state));
  {
    MainWindow window(state);
    ASSERT_TRUE(window.Create());
    Settle();
    platform::UpdateWindow(&window);
    Settle();

    QWidget* top = window.TopWidget();
    EXPECT_EQ(top->devicePixelRatio(), 2.0);
    EXPECT_EQ(top->frameGeometry().size(), QSize(kMainWindowWidth, kMainWindowHeight));

    // The calendar's back buffer stays in device-independent pixels and
    // reaches the screen doubled.
    QWidget* client = window.Widget();
    const QImage shown = ShownAtRatioTwo(client);
    ASSERT_EQ(shown.size(), 2 * client->size());
    EXPECT_EQ(UndoubledPixels(window, shown), 0);

    // The toolbar's button pictures likewise.
    Toolbar* toolbar = window.ToolbarWindow();
    ASSERT_NE(toolbar, nullptr);
    const QImage buttons = ShownAtRatioTwo(toolbar->Widget());
    EXPECT_EQ(UndoubledPixels(*toolbar, buttons), 0);
    window.Destroy();
  }
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QApplication::exec();
}

}  // namespace
}  // namespace mainwindow
