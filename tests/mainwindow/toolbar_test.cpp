// The toolbar on the offscreen platform: its buttons and layout, the
// mouse with capture, graying, and the pixels of its buttons.
#include <gtest/gtest.h>

#include <QMenu>

#include "mainwindow/toolbar.h"
#include "platform/raw_resources.h"
#include "platform/menus.h"
#include "resources/pictures.h"
#include "resources/toolbar_data.h"
#include "window_fixture.h"

namespace mainwindow {
namespace {

using namespace platform;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGray = RGB(128, 128, 128);
constexpr COLORREF kLightGray = RGB(192, 192, 192);

// Counts the toolbar's paints and keeps the last painted rectangle.
class CountingToolbar : public Toolbar {
 public:
  using Toolbar::Toolbar;
  void Paint(DeviceContext& dc, bool erase, const RECT& paintRect) override {
    ++paints;
    lastPaint = paintRect;
    Toolbar::Paint(dc, erase, paintRect);
  }
  int paints = 0;
  RECT lastPaint;
};

const ToolbarButton& Button(const Toolbar& toolbar, size_t index) {
  return dynamic_cast<const ToolbarButton&>(*toolbar.Tools().at(index));
}

// The toolbar's window rectangle in its parent's client coordinates.
RECT RectInParent(Window& child) {
  RECT rect;
  GetWindowRect(&child, &rect);
  POINT origin{0, 0};
  ClientToScreen(child.Parent(), &origin);
  return RECT{rect.left - origin.x, rect.top - origin.y, rect.right - origin.x,
              rect.bottom - origin.y};
}

// The main window (287 x 261 with its frame, 285 pixels wide inside)
// with the program's toolbar.
class ToolbarTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    resources::RegisterPictures();
    resources::RegisterToolbarData();
  }
  void SetUp() override {
    parent.Attr().width = 287;
    parent.Attr().height = 261;
  }
  // Shows the parent and lays the toolbar out as the main window's first
  // WM_SIZE does.
  void Show() {
    ASSERT_TRUE(parent.Create());
    ShowWindow(&parent, SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.TopWidget()));
    GetClientRect(&parent, &free);
    SendMessage(&toolbar, kLayoutMessage, 1, reinterpret_cast<LPARAM>(&free));
    Settle();
  }
  // Real mouse events on the toolbar, in its client coordinates.
  void Press(QPoint at) { QTest::mousePress(toolbar.Widget(), Qt::LeftButton, {}, Widget(at)); }
  void MoveTo(QPoint at) { QTest::mouseMove(toolbar.Widget(), Widget(at)); }
  void Release(QPoint at) {
    QTest::mouseRelease(toolbar.Widget(), Qt::LeftButton, {}, Widget(at));
    Settle();
  }
  QPoint Widget(QPoint client) const {
    const int origin = toolbar.ClientOrigin();
    return client + QPoint(origin, origin);
  }
  COLORREF At(int x, int y) const { return Pixel(toolbar, x, y); }

  RecordingWindow parent;
  CountingToolbar toolbar{&parent, resources::kMainToolbarData, kAlongTop};
  RECT free;
};

// Inside the second button (moon phases, 202), and well off it.
const QPoint kOnMoonPhases(40, 10);
const QPoint kOffTheButtons(270, 40);

TEST_F(ToolbarTest, ElevenButtonsInTwoGroupsInARow32High) {
  ASSERT_EQ(toolbar.Status(), 0);
  std::vector<int> buttons, separators, commands;
  int x = 2;
  for (const auto& tool : toolbar.Tools()) {
    if (const auto* button = dynamic_cast<const ToolbarButton*>(tool.get())) {
      EXPECT_EQ(button->Rect(), (RECT{x, 2, x + 24, 26}));
      buttons.push_back(x);
      commands.push_back(button->Command());
    } else {
      EXPECT_EQ(tool->Width(), 8);
      separators.push_back(x);
    }
    x += tool->Width();
  }
  EXPECT_EQ(buttons, (std::vector<int>{2, 34, 58, 82, 106, 130, 162, 186, 210, 234, 258}));
  EXPECT_EQ(separators, (std::vector<int>{26, 154}));
  EXPECT_EQ(commands, (std::vector<int>{198, 202, 203, 204, 300, 205, 301, 303, 206, 302, 307}));
  EXPECT_EQ(toolbar.Attr().height, 32);
  EXPECT_EQ(toolbar.ClassAttr().name, "OWLToolbar");
}

TEST_F(ToolbarTest, TheFirstLayoutCoversTheTopEdgeAndFreesTheRowsBelow) {
  Show();
  EXPECT_EQ(RectInParent(toolbar), (RECT{-1, -1, 286, 31}));
  EXPECT_EQ(free, (RECT{0, 31, 285, 240}));
  // The bottom border is the parent's row 30; a white line runs along the top.
  EXPECT_EQ(ScreenPixel(parent, 150, 30), kBlack);
  EXPECT_EQ(ScreenPixel(parent, 150, 29), kLightGray);
  EXPECT_EQ(ScreenPixel(parent, 150, 0), kWhite);
  EXPECT_EQ(ScreenPixel(parent, 284, 0), kWhite);
  // Laid out again, it stays.
  GetClientRect(&parent, &free);
  SendMessage(&toolbar, kLayoutMessage, 1, reinterpret_cast<LPARAM>(&free));
  EXPECT_EQ(RectInParent(toolbar), (RECT{-1, -1, 286, 31}));
  EXPECT_EQ(free.top, 31);
}

TEST_F(ToolbarTest, OnlyAReleaseOnThePressedButtonSendsItsCommand) {
  Show();
  // Pressed, moved off and released: nothing.
  Press(kOnMoonPhases);
  EXPECT_TRUE(Button(toolbar, 2).IsPressed());
  EXPECT_EQ(GetCapture(), &toolbar);
  MoveTo(kOffTheButtons);
  EXPECT_FALSE(Button(toolbar, 2).IsPressed());
  Release(kOffTheButtons);
  EXPECT_EQ(parent.Count(WM_COMMAND), 0);
  EXPECT_EQ(GetCapture(), nullptr);
  // Moved back on before the release: the command, posted with lParam 0.
  Press(kOnMoonPhases);
  MoveTo(kOffTheButtons);
  MoveTo(kOnMoonPhases + QPoint(5, 5));
  EXPECT_TRUE(Button(toolbar, 2).IsPressed());
  Release(kOnMoonPhases + QPoint(5, 5));
  ASSERT_EQ(parent.Count(WM_COMMAND), 1);
  EXPECT_EQ(parent.Last(WM_COMMAND).wParam, 202u);
  EXPECT_EQ(parent.Last(WM_COMMAND).lParam, 0);
  EXPECT_FALSE(Button(toolbar, 2).IsPressed());
  EXPECT_FALSE(Button(toolbar, 2).IsTracking());
}

// The release can come with no move before it: the button still ends raised.
TEST_F(ToolbarTest, AReleaseOffTheButtonWithoutAMoveLeavesItRaised) {
  Show();
  SendMessage(&toolbar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 10));
  EXPECT_EQ(At(35, 10), kGray);
  SendMessage(&toolbar, WM_LBUTTONUP, 0, MAKELPARAM(270, 40));
  Settle();
  EXPECT_FALSE(Button(toolbar, 2).IsPressed());
  EXPECT_EQ(At(35, 10), kWhite);
  EXPECT_EQ(parent.Count(WM_COMMAND), 0);
}

TEST_F(ToolbarTest, AGrayedButtonNeverLooksPressedButAClickStillSends) {
  Show();
  toolbar.EnableTool(202, false);
  Settle();
  Press(kOnMoonPhases);
  EXPECT_FALSE(Button(toolbar, 2).IsPressed());
  EXPECT_EQ(At(35, 10), kWhite);  // the raised highlight, not the pressed shadow
  Release(kOnMoonPhases);
  ASSERT_EQ(parent.Count(WM_COMMAND), 1);
  EXPECT_EQ(parent.Last(WM_COMMAND).wParam, 202u);
}

TEST_F(ToolbarTest, OnlyAChangeOfStateRepaintsAButton) {
  Show();
  const int paints = toolbar.paints;
  toolbar.EnableTool(202, true);
  Settle();
  EXPECT_EQ(toolbar.paints, paints);
  toolbar.EnableTool(202, false);
  Settle();
  EXPECT_EQ(toolbar.paints, paints + 1);
  EXPECT_EQ(toolbar.lastPaint, (RECT{34, 2, 58, 26}));
  EXPECT_FALSE(Button(toolbar, 2).IsEnabled());
  // Separators have no command; an unknown command changes nothing.
  toolbar.EnableTool(8, false);
  toolbar.EnableTool(999, false);
  Settle();
  EXPECT_EQ(toolbar.paints, paints + 1);
}

TEST_F(ToolbarTest, AResourceStartingWithASeparatorStartsTheFirstButtonLater) {
  // Given by integer id, as a resource may be.
  platform::RegisterRawResource(resources::kToolbarDataType, "77", resources::WordsAsBytes({2, 0, 8, 500, 198}));
  Toolbar other(&parent, 77, kAlongTop);
  ASSERT_EQ(other.Tools().size(), 2u);
  EXPECT_EQ(Button(other, 1).Rect().left, 10);
}

TEST_F(ToolbarTest, AMissingOrShortResourceMakesAnInvalidChild) {
  platform::RegisterRawResource(resources::kToolbarDataType, "Short", resources::WordsAsBytes({3, 500, 198}));
  for (const char* name : {"NoSuchToolBar", "Short"}) {
    Toolbar other(&parent, name, kAlongTop);
    EXPECT_EQ(other.Status(), kInvalidChildStatus) << name;
    EXPECT_TRUE(other.Tools().empty()) << name;
    EXPECT_FALSE(other.Create()) << name;
  }
}

TEST_F(ToolbarTest, ButtonsAlongTheLeftEdgeStandInAColumn) {
  Toolbar column(&parent, resources::kMainToolbarData, kAlongLeft);
  EXPECT_EQ(Button(column, 2).Rect(), (RECT{2, 34, 26, 58}));
  EXPECT_EQ(column.Attr().width, 32);
  // Turned to the top edge, the same tools form the row again.
  column.SetOrientation(kAlongTop);
  EXPECT_EQ(Button(column, 2).Rect(), (RECT{34, 2, 58, 26}));
  EXPECT_EQ(column.Attr().height, 32);
}

// The help button (2, 2)-(26, 26): border lines raised and pressed.
TEST_F(ToolbarTest, RaisedAndPressedButtonsHaveTheirLines) {
  struct Point {
    const char* where;
    int x, y;
    COLORREF raised, pressed;
  };
  const Point points[] = {
      {"left border", 2, 10, kBlack, kBlack},
      {"top border", 10, 2, kBlack, kBlack},
      {"right border, shared with the gap", 26, 10, kBlack, kBlack},
      {"bottom border", 10, 26, kBlack, kBlack},
      {"left inner line", 3, 10, kWhite, kGray},
      {"top inner line", 10, 3, kWhite, kGray},
      {"top inner line's right end", 25, 3, kGray, kGray},
      {"right inner line", 25, 10, kGray, kLightGray},
      {"bottom inner line", 10, 25, kGray, kLightGray},
      {"bottom-left inner corner", 3, 25, kWhite, kGray},
      {"picture's black (7, 1) raised", 11, 5, kBlack, kLightGray},
      {"picture's black (7, 1) pressed", 12, 6, RGB(0, 0, 255), kBlack},
  };
  Show();
  for (const Point& p : points) EXPECT_EQ(At(p.x, p.y), p.raised) << p.where;
  Press(QPoint(10, 10));
  for (const Point& p : points) EXPECT_EQ(At(p.x, p.y), p.pressed) << p.where << " (pressed)";
  Release(QPoint(10, 10));
  for (const Point& p : points) EXPECT_EQ(At(p.x, p.y), p.raised) << p.where << " (released)";
}

TEST_F(ToolbarTest, AGrayedPictureShowsThroughTheCheckerboard) {
  Show();
  // Black pixels (7, 1) and (8, 1) of the help picture, at the button's
  // offset 2 inside (2, 2).
  EXPECT_EQ(At(11, 5), kBlack);
  EXPECT_EQ(At(12, 5), kBlack);
  toolbar.EnableTool(198, false);
  Settle();
  EXPECT_EQ(At(11, 5), kGray);       // a gray square: face AND (gray OR black)
  EXPECT_EQ(At(12, 5), kLightGray);  // a white square: the face
  EXPECT_EQ(At(4, 4), kLightGray);   // the picture's light gray stays the face
  toolbar.EnableTool(198, true);
  Settle();
  EXPECT_EQ(At(11, 5), kBlack);
}

TEST_F(ToolbarTest, ARightClickShowsTheParentsSystemMenu) {
  Show();
  AppendMenu(GetSystemMenu(&parent), MF_STRING, 206, "&About...");
  WhenShown(OpenMenu, [](QWidget* menu) {
    for (QAction* action : menu->actions()) {
      if (action->data().toInt() == 206) static_cast<QMenu*>(menu)->setActiveAction(action);
    }
    QTest::keyClick(menu, Qt::Key_Return);
  });
  QTest::mousePress(toolbar.Widget(), Qt::RightButton, {}, Widget(QPoint(150, 20)));
  Settle();
  EXPECT_EQ(parent.Last(WM_SYSCOMMAND).wParam, 206u);
}

}  // namespace
}  // namespace mainwindow
