// Windows on the offscreen platform: message dispatch, mouse and keys,
// timers, painting into the back buffer, sizes and placement.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "platform/key_state.h"
#include "platform/single_instance.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "window_fixture.h"

namespace platform {
namespace {

// A COLORREF keeps red in the lowest byte, so this is 0x0000FF and kBlue is 0xFF0000, the reverse
// of a QImage pixel.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The main window's size: 287 x 261 with its frame.
class WindowTest : public ::testing::Test {
 protected:
  // Only attributes are set here. Creation is left to each test, which can first change the title,
  // set a paint handler or attach children.
  void SetUp() override {
    window.Attr().width = 287;
    window.Attr().height = 261;
    window.ClassAttr().style = CS_DBLCLKS;
  }
  // Waits until the window is exposed and then lets pending events run, so tests start from a
  // window already sized and painted. An ASSERT that fails in here returns from this helper, not
  // from the test that called it.
  void Show() {
    ASSERT_TRUE(window.Create());
    ShowWindow(&window, SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.TopWidget()));
    Settle();
  }
  RecordingWindow window;
};

TEST_F(WindowTest, DispatchesByMessageNumberCommandIdAndChildId) {
  ASSERT_TRUE(window.Create());
  int value = 0, command = 0, notification = -1;
  // SendMessage runs the handler before it returns and hands back m.result: 3 + 4 arrives as 7,
  // and 42 is the answer.
  window.Handle(WM_USER + 1, [&](Message& m) {
    value = static_cast<int>(m.wParam + m.lParam);
    m.result = 42;
  });
  window.Command(203, [&] { ++command; });
  window.Child(100, [&](int code) { notification = code; });
  EXPECT_EQ(SendMessage(&window, WM_USER + 1, 3, 4), 42);
  EXPECT_EQ(value, 7);
  SendMessage(&window, WM_COMMAND, 203, 0);
  EXPECT_EQ(command, 1);
  // A control's notification: id 100, code 5, from a control window.
  RecordingWindow control(&window);
  control.Attr().id = 100;
  // The low word carries the control's id and the high word its code: 5 * 65536 + 100 = 327780.
  // The window in lParam marks this as a notification, where the command above passed 0.
  SendMessage(&window, WM_COMMAND, MAKEWPARAM(100, 5), reinterpret_cast<LPARAM>(&control));
  EXPECT_EQ(notification, 5);
  // A command without a handler goes to the default processing.
  SendMessage(&window, WM_COMMAND, 999, 0);
  // A single entry, so the command and the notification handled above did not reach the default
  // processing as well.
  EXPECT_EQ(window.defaulted, (std::vector<std::uint32_t>{WM_COMMAND}));
}

TEST_F(WindowTest, PostedMessagesArriveLaterInOrder) {
  ASSERT_TRUE(window.Create());
  std::vector<WPARAM> order;
  window.Handle(WM_USER, [&](Message& m) { order.push_back(m.wParam); });
  PostMessage(&window, WM_USER, 1);
  PostMessage(&window, WM_USER, 2);
  // Posting only queues the message; the handler runs when Settle lets the events through.
  EXPECT_TRUE(order.empty());
  Settle();
  EXPECT_EQ(order, (std::vector<WPARAM>{1, 2}));
}

TEST_F(WindowTest, AClickCarriesClientCoordinatesAndTheModifierKeys) {
  Show();
  struct Click {
    int x, y;
    WPARAM flags;
    bool alt, control, shift;
  } seen{};
  // The key state is read inside the handler, because it must match the modifiers of the click
  // being handled, not those at some later moment.
  window.Handle(WM_LBUTTONDOWN, [&](Message& m) {
    seen = {GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam), m.wParam, GetKeyState(VK_MENU) < 0,
            GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0};
  });
  QTest::mousePress(window.Widget(), Qt::LeftButton, Qt::AltModifier | Qt::ControlModifier,
                    QPoint(40, 90));
  EXPECT_EQ(seen.x, 40);
  EXPECT_EQ(seen.y, 90);
  // Alt has no MK_ flag, so it can be seen only through GetKeyState.
  EXPECT_EQ(seen.flags, MK_LBUTTON | MK_CONTROL);
  EXPECT_TRUE(seen.alt);
  EXPECT_TRUE(seen.control);
  EXPECT_FALSE(seen.shift);
  QTest::mouseRelease(window.Widget(), Qt::LeftButton, Qt::ShiftModifier, QPoint(41, 91));
  // The left button is already up when this message is sent, so MK_LBUTTON is missing and Shift
  // stands alone.
  EXPECT_EQ(window.Last(WM_LBUTTONUP).wParam, MK_SHIFT);
  QTest::mousePress(window.Widget(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
  EXPECT_FALSE(seen.alt);
  EXPECT_TRUE(seen.shift);
  QTest::mouseRelease(window.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
}

TEST_F(WindowTest, DoubleClicksNeedTheClassStyle) {
  Show();
  DoubleClick(window, Qt::LeftButton, QPoint(10, 10));
  EXPECT_EQ(window.Count(WM_LBUTTONDOWN), 1);
  // The second press arrives as the double click in place of another WM_LBUTTONDOWN, while both
  // releases are reported: one down, one double click, two ups.
  EXPECT_EQ(window.Count(WM_LBUTTONDBLCLK), 1);
  EXPECT_EQ(window.Count(WM_LBUTTONUP), 2);
  DoubleClick(window, Qt::RightButton, QPoint(200, 200));  // far away: a new double click
  EXPECT_EQ(window.Count(WM_RBUTTONDOWN), 1);
  EXPECT_EQ(window.Count(WM_RBUTTONDBLCLK), 1);

  // This window does not set CS_DBLCLKS, so both presses of the double click come as plain
  // WM_LBUTTONDOWN.
  RecordingWindow plain;
  plain.Attr().width = 100;
  plain.Attr().height = 100;
  ASSERT_TRUE(plain.Create());
  ShowWindow(&plain, SW_SHOW);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plain.TopWidget()));
  DoubleClick(plain, Qt::LeftButton, QPoint(60, 60));
  EXPECT_EQ(plain.Count(WM_LBUTTONDBLCLK), 0);
  EXPECT_EQ(plain.Count(WM_LBUTTONDOWN), 2);
}

TEST_F(WindowTest, KeysArriveAsVirtualKeyCodes) {
  Show();
  bool shiftHeld = false;
  // Each key press overwrites shiftHeld, so Escape without a modifier also shows that the Shift of
  // the first click was let go.
  window.Handle(WM_KEYDOWN, [&](Message&) { shiftHeld = GetKeyState(VK_SHIFT) < 0; });
  QTest::keyClick(window.Widget(), Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_EQ(window.Last(WM_KEYDOWN).wParam, static_cast<WPARAM>(VK_F1));
  EXPECT_TRUE(shiftHeld);
  QTest::keyClick(window.Widget(), Qt::Key_Escape);
  EXPECT_EQ(window.Last(WM_KEYDOWN).wParam, static_cast<WPARAM>(VK_ESCAPE));
  EXPECT_FALSE(shiftHeld);
}

TEST_F(WindowTest, TheTimerTicksUntilKilled) {
  ASSERT_TRUE(window.Create());
  EXPECT_EQ(SetTimer(&window, 1, 5), 1);
  // The ticks are 5 ms apart; the 5000 ms are only the longest wait before the test gives up on a
  // slow machine.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.Count(WM_TIMER) >= 3; }, 5000));
  EXPECT_EQ(window.Last(WM_TIMER).wParam, 1u);
  EXPECT_TRUE(KillTimer(&window, 1));
  // The first call removed the timer, so no timer with id 1 is left to kill.
  EXPECT_FALSE(KillTimer(&window, 1));
  const int ticks = window.Count(WM_TIMER);
  // Long enough for about six ticks of 5 ms, had the timer gone on.
  QTest::qWait(30);
  EXPECT_EQ(window.Count(WM_TIMER), ticks);
}

TEST_F(WindowTest, TheFirstShowSizesTheClientArea) {
  Show();
  const Message size = window.Last(WM_SIZE);
  EXPECT_EQ(size.wParam, SIZE_RESTORED);
  // 287 x 261 less a border on each side and the caption.
  EXPECT_EQ(LOWORD(size.lParam), 285);
  // The frame takes 261 - 240 = 21 rows, two for the borders and 19 for the caption; across, only
  // the two borders go, 287 - 2 = 285.
  EXPECT_EQ(HIWORD(size.lParam), 240);
  RECT client;
  GetClientRect(&window, &client);
  EXPECT_EQ(client, (RECT{0, 0, 285, 240}));
  RECT frame;
  GetWindowRect(&window, &frame);
  EXPECT_EQ(frame.right - frame.left, 287);
  EXPECT_EQ(frame.bottom - frame.top, 261);
}

TEST_F(WindowTest, MinimizingAndRestoringSendSizeMessages) {
  Show();
  ShowWindow(&window, SW_MINIMIZE);
  Settle();
  EXPECT_TRUE(IsIconic(&window));
  EXPECT_EQ(window.Last(WM_SIZE).wParam, SIZE_MINIMIZED);
  // No handler is set for WM_SYSCOMMAND, so the restoring is done by the window's default
  // processing.
  SendMessage(&window, WM_SYSCOMMAND, SC_RESTORE);
  Settle();
  EXPECT_FALSE(IsIconic(&window));
  EXPECT_EQ(window.Last(WM_SIZE).wParam, SIZE_RESTORED);
  EXPECT_EQ(LOWORD(window.Last(WM_SIZE).lParam), 285);
}

// A window without a maximize box is never maximized, whoever asks (Qt's
// own title bar on Wayland offers it to every window); one with the box is.
TEST_F(WindowTest, OnlyAWindowWithAMaximizeBoxStaysMaximized) {
  for (const bool box : {false, true}) {
    RecordingWindow top;
    top.Attr().style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE |
                       (box ? WS_THICKFRAME | WS_MAXIMIZEBOX : 0);
    top.Attr().width = 287;
    top.Attr().height = 261;
    ASSERT_TRUE(top.Create());
    ShowWindow(&top, SW_SHOW);
    Settle();
    ASSERT_TRUE(top.TopWidget()->isVisible());
    // Goes straight to the Qt widget, past ShowWindow, as a desktop's own title bar would. Settle
    // then gives the window time to undo it.
    top.TopWidget()->showMaximized();
    Settle();
    EXPECT_EQ(top.TopWidget()->isMaximized(), box) << box;
    top.Destroy();
  }
}

// A window of fixed size has that size when its native window is made, so
// that it asks for its place and size together as it first appears (weston's
// X window manager keeps only a place asked for then).
TEST_F(WindowTest, AFixedWindowIsMadeAtItsOwnSize) {
  struct SizeAtBirth : QObject {
    QSize size;
    bool eventFilter(QObject* object, QEvent* event) override {
      // A default QSize counts as empty, so only the first native window with a real size is
      // recorded and later changes leave it alone.
      if (event->type() == QEvent::WinIdChange && size.isEmpty()) {
        size = static_cast<QWidget*>(object)->size();
      }
      // Returning false passes the event on, so watching does not alter how the window is made.
      return false;
    }
  } birth;
  RecordingWindow top;
  top.Attr().style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  top.Attr().x = 40;
  top.Attr().y = 30;
  top.Attr().width = 287;
  top.Attr().height = 261;
  ASSERT_TRUE(top.Create());
  // Must come between Create and ShowWindow: the native window is expected to be made on showing.
  // Made any earlier, it would go unseen, and the comparison below would fail.
  top.TopWidget()->installEventFilter(&birth);
  ShowWindow(&top, SW_SHOW);
  Settle();
  ASSERT_TRUE(top.TopWidget()->isVisible());
  EXPECT_EQ(birth.size, top.TopWidget()->size());
  top.Destroy();
}

TEST_F(WindowTest, AHandOverRestoresAMinimizedWindow) {
  Show();
  ShowWindow(&window, SW_MINIMIZE);
  Settle();
  RestoreOrRaise(&window);
  Settle();
  EXPECT_FALSE(IsIconic(&window));
  // The restoring goes through WM_SYSCOMMAND, the same message a user's restore sends, so a window
  // that handles it takes part here too.
  EXPECT_EQ(window.Last(WM_SYSCOMMAND).wParam, SC_RESTORE);
}

TEST_F(WindowTest, WhatAWindowDcDrawsStaysThroughARepaint) {
  window.paint = [](DeviceContext& dc) {
    dc.SelectObject(GetStockObject(BLACK_BRUSH));
    dc.Rectangle(0, 0, 10, 10);
  };
  Show();
  EXPECT_EQ(Pixel(window, 5, 5), RGB(0, 0, 0));
  {
    // The block ends the window DC's life before the repaint, so what follows tests the kept
    // pixels and not a drawing still in progress.
    auto dc = GetDC(&window);
    const auto brush = CreateSolidBrush(kRed);
    dc->FillRect({50, 50, 60, 60}, brush.get());
  }
  window.Widget()->repaint();
  Settle();
  EXPECT_EQ(Pixel(window, 55, 55), kRed);
  EXPECT_EQ(ScreenPixel(window, 55, 55), kRed);  // shown as well
  // WM_PAINT of the whole window erases and redraws: the red goes.
  InvalidateRect(&window, nullptr, true);
  // Paints at once, without waiting for the queue. The paint handler draws only the black square,
  // so (55, 55) is left with the white of the erased background.
  UpdateWindow(&window);
  EXPECT_EQ(Pixel(window, 55, 55), RGB(255, 255, 255));
  EXPECT_EQ(Pixel(window, 5, 5), RGB(0, 0, 0));
}

TEST_F(WindowTest, PaintingIsClippedToTheInvalidPart) {
  COLORREF colour = kRed;
  // The colour is captured by reference, so changing it below affects the next painting without a
  // new handler.
  window.paint = [&](DeviceContext& dc) {
    const auto brush = CreateSolidBrush(colour);
    dc.FillRect({0, 0, 285, 240}, brush.get());
  };
  Show();
  EXPECT_EQ(Pixel(window, 100, 100), kRed);
  colour = kBlue;
  const RECT part{0, 0, 20, 20};
  InvalidateRect(&window, &part, false);
  EXPECT_EQ(Pixel(window, 10, 10), kRed);  // painted once the queue is idle
  Settle();
  EXPECT_EQ(Pixel(window, 10, 10), kBlue);
  // The handler filled the whole 285 x 240 area with blue, but only the invalid 20 x 20 corner
  // took it.
  EXPECT_EQ(Pixel(window, 100, 100), kRed);
}

TEST_F(WindowTest, AMinimizedWindowWithoutAClassIconPaintsItsIcon) {
  window.paint = [](DeviceContext& dc) {
    dc.SelectObject(GetStockObject(BLACK_BRUSH));
    dc.Rectangle(0, 0, 36, 36);
  };
  Show();
  ShowWindow(&window, SW_MINIMIZE);
  Settle();
  // The middle of the 36 x 36 square. The mask drops the alpha byte, so 0 means black whatever the
  // opacity.
  EXPECT_EQ(window.IconBuffer().pixel(18, 18) & 0xFFFFFF, 0u);
  EXPECT_FALSE(window.TopWidget()->windowIcon().isNull());
}

TEST_F(WindowTest, CloseAsksCanCloseThenDestroys) {
  Show();
  window.canClose = false;
  // Closing by way of Qt arrives as WM_CLOSE, and a false canClose leaves the window created.
  window.TopWidget()->close();
  EXPECT_TRUE(window.IsCreated());
  EXPECT_EQ(window.Count(WM_CLOSE), 1);
  window.canClose = true;
  window.TopWidget()->close();
  EXPECT_FALSE(window.IsCreated());
  EXPECT_EQ(window.Count(WM_DESTROY), 1);
  // A destroyed window takes no more messages, and the false result tells the caller so.
  EXPECT_FALSE(PostMessage(&window, WM_USER));
}

TEST_F(WindowTest, TextPlacementAndKeepAbove) {
  window.Attr().title = "Zodiax";
  Show();
  EXPECT_EQ(GetWindowText(&window), "Zodiax");
  SetWindowText(&window, " Mon, 3 Jun  09:05");
  EXPECT_EQ(window.TopWidget()->windowTitle(), " Mon, 3 Jun  09:05");
  MoveWindow(&window, 30, 40, 287, 261, true);
  RECT rect;
  GetWindowRect(&window, &rect);
  EXPECT_EQ(rect, (RECT{30, 40, 317, 301}));
  EXPECT_FALSE(IsTopmost(&window));
  // The 291 x 215 given here must be ignored because of SWP_NOSIZE; the rectangle read below still
  // spans 30 + 287 = 317 and 40 + 261 = 301.
  SetWindowPos(&window, HWND_TOPMOST, 30, 40, 291, 215, SWP_NOSIZE | SWP_NOMOVE);
  EXPECT_TRUE(IsTopmost(&window));
  EXPECT_TRUE(IsWindowVisible(&window));
  GetWindowRect(&window, &rect);
  EXPECT_EQ(rect, (RECT{30, 40, 317, 301}));
  SetWindowPos(&window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  EXPECT_FALSE(IsTopmost(&window));
  EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), QGuiApplication::primaryScreen()->geometry().width());
}

TEST_F(WindowTest, ABorderedChildHasItsClientInsideTheBorder) {
  RecordingWindow child(&window);
  child.Attr().style = WS_CHILD | WS_VISIBLE | WS_BORDER;
  // At -1, -1 the child's one-pixel border falls just outside the parent's client area on the top
  // and left, so the two client areas start at the same point.
  child.Attr().x = -1;
  child.Attr().y = -1;
  child.Attr().width = 287;
  child.Attr().height = 32;
  child.ClassAttr().background = StockBrush(LTGRAY_BRUSH);
  Show();
  RECT client;
  GetClientRect(&child, &client);
  // The border takes a pixel on each side: 287 - 2 = 285 and 32 - 2 = 30. The child is not created
  // by name; creating its parent in Show brings it along.
  EXPECT_EQ(client, (RECT{0, 0, 285, 30}));
  EXPECT_EQ(Pixel(child, 10, 10), RGB(192, 192, 192));
  // The bottom border line is the parent's client row 30.
  EXPECT_EQ(ScreenPixel(window, 10, 30), RGB(0, 0, 0));
  // The child covers the parent's rows -1 to 30, so row 29 is the last one inside the border and
  // has the grey background.
  EXPECT_EQ(ScreenPixel(window, 10, 29), RGB(192, 192, 192));
  QTest::mouseClick(child.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(11, 11));
  // The Qt widget includes the border, so its point 11 is 10 in client coordinates.
  EXPECT_EQ(GET_X_LPARAM(child.Last(WM_LBUTTONDOWN).lParam), 10);
  POINT corner{0, 0};
  ClientToScreen(&child, &corner);
  POINT parentCorner{0, 0};
  ClientToScreen(&window, &parentCorner);
  EXPECT_EQ(corner, parentCorner);
}

// A child window (a toolbar) takes the keyboard only through SetFocus:
// an activated window keeps its own keys, and a click on the child leaves
// them there.
TEST_F(WindowTest, TheKeysStayWithTheWindowNotItsChild) {
  RecordingWindow child(&window);
  child.Attr().style = WS_CHILD | WS_VISIBLE | WS_BORDER;
  child.Attr().width = 287;
  child.Attr().height = 32;
  Show();
  window.TopWidget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.TopWidget()));
  Settle();
  QTest::mouseClick(child.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(11, 11));
  EXPECT_EQ(QApplication::focusWidget(), window.Widget());
  // Sent to whichever widget has the focus, so the key takes the path a real one would.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_EQ(window.Last(WM_KEYDOWN).wParam, static_cast<WPARAM>(VK_F1));
  EXPECT_EQ(child.Count(WM_KEYDOWN), 0);
  SetFocus(&child);
  EXPECT_EQ(QApplication::focusWidget(), child.Widget());
}

TEST_F(WindowTest, CompanionWindowsHaveACaptionAndACloseBoxAndAFixedSize) {
  Show();
  RecordingWindow companion(&window);
  // WS_POPUP with a parent given makes an owned window of its own on the screen, where WS_CHILD
  // above made a part of the parent.
  companion.Attr().style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
  companion.Attr().width = 287;
  companion.Attr().height = 130;
  ASSERT_TRUE(companion.Create());
  const Qt::WindowFlags flags = companion.TopWidget()->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(companion.TopWidget()->isWindow());
  // Equal smallest and largest sizes are what keeps the user from resizing it.
  EXPECT_EQ(companion.Widget()->minimumSize(), companion.Widget()->maximumSize());
  EXPECT_FALSE(window.TopWidget()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  // An owned window is not a child: the owner's close does not ask it,
  // but destroying the owner takes it along.
  MoveWindow(&companion, 30, 305, 287, 130, true);
  RECT rect;
  GetWindowRect(&companion, &rect);
  EXPECT_EQ(rect, (RECT{30, 305, 317, 435}));
  // The companion would refuse to close, yet the owner's CanClose stays true. Destroy does not ask
  // either, so the companion goes with its owner all the same.
  companion.canClose = false;
  EXPECT_TRUE(window.CanClose());
  window.Destroy();
  EXPECT_FALSE(companion.IsCreated());
  EXPECT_EQ(companion.Count(WM_DESTROY), 1);
}

TEST_F(WindowTest, CaptureFollowsSetAndRelease) {
  Show();
  // SetCapture returns the window that held the mouse before, and here there was none.
  EXPECT_EQ(SetCapture(&window), nullptr);
  EXPECT_EQ(GetCapture(), &window);
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace platform
