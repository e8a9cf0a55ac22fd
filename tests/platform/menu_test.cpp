// Menus, the system menu, accelerators, message boxes and beeps.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "platform/accelerator_keys.h"
#include "platform/key_state.h"
#include "platform/menus.h"
#include "platform/message_box.h"
#include "platform/tray_icon.h"
#include "platform/program_style.h"
#include "platform/virtual_keys.h"
#include "window_fixture.h"

namespace platform {
namespace {

// The tests call Win32-style functions and check the messages a recording window collected or the
// Qt objects behind the calls. TrackPopupMenu, ShowSystemMenu and MessageBox return only when the
// user has answered, so a callback handed to WhenShown beforehand plays the user. The Menus
// fixture supplies a shown window of fixed size. The accelerator table and the beep sink are
// installed by free functions, not held by a fixture, so the tests that set them take them out
// again at the end.
QAction* ActionWithId(QWidget* menu, int id) {
  for (QAction* action : menu->actions()) {
    // An action without data reads as 0, so looking for id 0 may find an item that was never given
    // an id. Items inside a pop-up are not searched.
    if (action->data().toInt() == id) return action;
  }
  return nullptr;
}

// Highlights the item `id` of the open menu and presses `key` there.
void ChooseInOpenMenu(int id, Qt::Key key = Qt::Key_Return) {
  // Must be arranged before the call that opens the menu, because that call does not return until
  // something is chosen or the menu is closed.
  WhenShown(OpenMenu, [id, key](QWidget* menu) {
    static_cast<QMenu*>(menu)->setActiveAction(ActionWithId(menu, id));
    QTest::keyClick(menu, key);
  });
}

class Menus : public ::testing::Test {
 protected:
  // The size goes into the attributes before Create, which makes the window from them. A failed
  // ASSERT here keeps the test body from running.
  void SetUp() override {
    window.Attr().width = 287;
    window.Attr().height = 261;
    ASSERT_TRUE(window.Create());
    ShowWindow(&window, SW_SHOW);
    // Showing is asynchronous: the tests that place menus or send keys start only once the window
    // is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.TopWidget()));
  }
  RecordingWindow window;
};

TEST_F(Menus, APopupMenuReturnsTheChosenCommand) {
  auto menu = CreatePopupMenu();
  AppendMenu(menu.get(), MF_STRING, 2000, "(14:05)  London*");
  AppendMenu(menu.get(), MF_STRING, 2001, "(15:05)  Paris ");
  POINT at{100, 190};
  ClientToScreen(&window, &at);
  // The second item is chosen, so a result that merely named the first one would fail.
  ChooseInOpenMenu(2001);
  EXPECT_EQ(TrackPopupMenu(menu.get(), TPM_LEFTBUTTON, at.x, at.y, &window), 2001);
  Settle();
  const Message command = window.Last(WM_COMMAND);
  EXPECT_EQ(LOWORD(command.wParam), 2001);

  // Item 2000 is highlighted when Esc arrives, yet the result must be 0: highlighting alone
  // chooses nothing.
  ChooseInOpenMenu(2000, Qt::Key_Escape);
  EXPECT_EQ(TrackPopupMenu(menu.get(), TPM_LEFTBUTTON, at.x, at.y, &window), 0);
}

TEST_F(Menus, ItemsKeepIdsCheckMarksAndGrayStates) {
  auto menu = CreateMenu();
  // Positions count from 0: this separator is 0, the pop-up 1 and Events 2. A separator can carry
  // an id too, here 197.
  AppendMenu(menu.get(), MF_SEPARATOR, 197, {});
  auto options = CreatePopupMenu();
  AppendMenu(options.get(), MF_STRING, 300, "&Save reports...\tF6");
  AppendMenu(options.get(), MF_STRING | MF_CHECKED, 298, "Always on top\tF11");
  // Ownership of the pop-up moves into the parent menu. The returned plain pointer is what the
  // test compares with later, as `options` is empty from here on.
  Menu* popup = AppendMenu(menu.get(), MF_POPUP, std::move(options), "Options");
  AppendMenu(menu.get(), MF_STRING, 203, "&Events...\tF3");
  ASSERT_NE(popup, nullptr);
  // Only the menu's own three entries count, not the two inside the pop-up.
  EXPECT_EQ(GetMenuItemCount(menu.get()), 3);
  EXPECT_EQ(GetMenuItemID(menu.get(), 0), 197);
  // A pop-up has no command id of its own, which is reported as -1.
  EXPECT_EQ(GetMenuItemID(menu.get(), 1), -1);
  EXPECT_EQ(GetMenuState(menu.get(), 0, MF_BYPOSITION), static_cast<int>(MF_SEPARATOR));
  // By command the pop-up's items are found too.
  EXPECT_EQ(GetMenuState(menu.get(), 298, MF_BYCOMMAND), static_cast<int>(MF_CHECKED));
  // The result is the state before the change: MF_CHECKED here, although the call removes the
  // mark. The next line reads the new state, 0.
  EXPECT_EQ(CheckMenuItem(menu.get(), 298, MF_UNCHECKED), static_cast<int>(MF_CHECKED));
  EXPECT_EQ(GetMenuState(menu.get(), 298, MF_BYCOMMAND), 0);
  // Here too the old state comes back: 0 for enabled on the first call, then MF_GRAYED on the
  // second.
  EXPECT_EQ(EnableMenuItem(menu.get(), 300, MF_GRAYED), 0);
  EXPECT_EQ(EnableMenuItem(menu.get(), 300, MF_ENABLED), static_cast<int>(MF_GRAYED));
  EXPECT_EQ(FindMenuWithCommand(menu.get(), 300), popup);
  // An unknown id gives -1, which stays distinct from 0, the answer for an item that was enabled.
  EXPECT_EQ(EnableMenuItem(menu.get(), 4711, MF_GRAYED), -1);
  ASSERT_TRUE(ModifyMenu(menu.get(), 203, MF_BYCOMMAND | MF_CHECKED | MF_STRING, 203,
                         "&Events...\tF3"));
  EXPECT_EQ(GetMenuState(menu.get(), 203, MF_BYCOMMAND), static_cast<int>(MF_CHECKED));
  EXPECT_EQ(GetMenuString(menu.get(), 203, MF_BYCOMMAND), "&Events...\tF3");
}

TEST_F(Menus, TheSystemMenuSendsSysCommandsFromItsMenuBarEntry) {
  Menu* system = GetSystemMenu(&window);
  EXPECT_EQ(GetMenuItemID(system, 0), static_cast<int>(SC_RESTORE));
  EXPECT_NE(GetMenuState(system, static_cast<int>(SC_CLOSE), MF_BYCOMMAND), -1);
  AppendMenu(system, MF_SEPARATOR, 205, {});
  AppendMenu(system, MF_STRING, 206, "&About...");
  ASSERT_TRUE(SetMenuBarEntry(&window, "Zodiax", system));
  auto* bar = window.TopWidget()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions().front()->text(), "Zodiax");
  // The client area keeps its size below the bar.
  RECT client;
  GetClientRect(&window, &client);
  // SetUp asked for 287 by 261 outside; the client area is 2 narrower and 21 lower, and the new
  // bar must not take any more from it.
  EXPECT_EQ(client, (RECT{0, 0, 285, 240}));

  ChooseInOpenMenu(206);
  ShowSystemMenu(&window, {10, 10});
  EXPECT_EQ(window.Last(WM_SYSCOMMAND).wParam, 206u);
  // Choices from the system menu arrive as WM_SYSCOMMAND alone, even for an item the program added
  // itself.
  EXPECT_EQ(window.Count(WM_COMMAND), 0);
}

TEST_F(Menus, F1InAnOpenMenuAsksForHelpOnTheHighlightedItem) {
  Menu* system = GetSystemMenu(&window);
  AppendMenu(system, MF_STRING, 203, "&Events...\tF3");
  bool helpMode = false;
  window.Handle(WM_ENTERIDLE, [&](Message& m) {
    // GetKeyState is negative while the key is down, so this holds only if F1 is still pressed
    // when the idle message is handled.
    if (m.wParam == MSGF_MENU && GetKeyState(VK_F1) < 0) {
      helpMode = true;
      // The posted Return makes the open menu choose its highlighted item, which closes it and
      // lets ShowSystemMenu return.
      PostMessage(&window, WM_KEYDOWN, VK_RETURN);
    }
  });
  WPARAM chosen = 0;
  bool inHelpMode = false;
  window.Handle(WM_SYSCOMMAND, [&](Message& m) {
    chosen = m.wParam;
    // Copied when the command arrives, which proves that help mode was set before the command and
    // not merely at some time during the test.
    inHelpMode = helpMode;
  });
  WhenShown(OpenMenu, [](QWidget* menu) {
    static_cast<QMenu*>(menu)->setActiveAction(ActionWithId(menu, 203));
    // A press without a release: keyClick would let F1 go again, and the idle handler could find
    // it up.
    QTest::keyPress(menu, Qt::Key_F1);
  });
  ShowSystemMenu(&window, {10, 10});
  Settle();
  EXPECT_EQ(chosen, 203u);
  EXPECT_TRUE(inHelpMode);
}

TEST_F(Menus, TheTrayIconCarriesTheWindowsIconTitleAndSystemMenu) {
  SetWindowText(&window, "Zodiax");
  TrayIcon tray(&window);
  // The same QMenu object, not a copy, so items added to the system menu later show up at the tray
  // icon as well.
  EXPECT_EQ(tray.Icon()->contextMenu(), GetSystemMenu(&window)->qmenu());
  EXPECT_EQ(tray.Icon()->toolTip(), "Zodiax");
  SetWindowText(&window, "  Mon, 3 Jun  09:05");
  EXPECT_EQ(tray.Icon()->toolTip(), "  Mon, 3 Jun  09:05");
  // Compared with the desktop's own answer, so the test holds with and without a system tray.
  EXPECT_EQ(tray.Show(), QSystemTrayIcon::isSystemTrayAvailable());
  ShowWindow(&window, SW_MINIMIZE);
  Settle();
  // Emitting the signal stands for a click on the icon, which works even where no tray exists.
  emit tray.Icon()->activated(QSystemTrayIcon::Trigger);
  Settle();
  EXPECT_FALSE(IsIconic(&window));
}

// The program's style gives the menu bar's extension button the style's
// own arrow, in both directions, and leaves every other icon to the style.
TEST(ProgramStyle, ExtensionArrowsAreTheStylesOwnPictures) {
  const std::unique_ptr<QStyle> style(MakeProgramStyle(QStyleFactory::create("Fusion")));
  for (const QStyle::StandardPixmap arrow :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QIcon icon = style->standardIcon(arrow);
    ASSERT_FALSE(icon.isNull()) << arrow;
    // Compared as images, because that compares the pixels themselves.
    EXPECT_EQ(icon.pixmap(icon.availableSizes().front()).toImage(),
              style->standardPixmap(arrow).toImage())
        << arrow;
  }
  // A second, unwrapped Fusion serves as the reference for an icon that the program's style must
  // not touch.
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  EXPECT_EQ(style->standardIcon(QStyle::SP_DialogOkButton).availableSizes(),
            fusion->standardIcon(QStyle::SP_DialogOkButton).availableSizes());
}

TEST_F(Menus, AcceleratorsDeliverCommandIds) {
  GetSystemMenu(&window);
  AppendMenu(GetSystemMenu(&window), MF_STRING, 203, "&Events...\tF3");
  // 203 is also an item of the system menu and 777 is not, which decides between WM_SYSCOMMAND and
  // WM_COMMAND below.
  const AcceleratorTable table = {{.key = VK_F3, .command = 203}, {.key = VK_F5, .command = 777}};
  InstallAccelerators(&table, &window);
  QTest::keyClick(window.Widget(), Qt::Key_F3);
  EXPECT_EQ(window.Last(WM_SYSCOMMAND).wParam, 203u);  // an item of the system menu
  QTest::keyClick(window.Widget(), Qt::Key_F5);
  EXPECT_EQ(LOWORD(window.Last(WM_COMMAND).wParam), 777);
  EXPECT_EQ(HIWORD(window.Last(WM_COMMAND).wParam), kAcceleratorCode);
  // Checked before Shift+F3 is sent: both accelerator keys must have been consumed without
  // reaching the window as keys.
  EXPECT_EQ(window.Count(WM_KEYDOWN), 0);
  // Only the plain key is an accelerator: Shift+F3 stays a key.
  QTest::keyClick(window.Widget(), Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(window.Last(WM_KEYDOWN).wParam, static_cast<WPARAM>(VK_F3));
  // The table is a local handed over by address, so it is uninstalled before it goes out of scope.
  InstallAccelerators(nullptr, nullptr);
}

// One row for the message box test: the flags passed in, the icon expected, the button pressed and
// the id that must come back.
struct BoxCase {
  const char* name;
  std::uint32_t type;
  QMessageBox::Icon icon;
  QMessageBox::StandardButton press;  // NoButton: Esc
  int answer;
};

class MessageBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxes, ShowCaptionTextIconAndReturnTheButton) {
  const BoxCase c = GetParam();
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Title, text and icon are copied while the box is open; the checks follow after MessageBox has
  // returned.
  WhenShown(ModalWidget, [&](QWidget* widget) {
    auto* box = static_cast<QMessageBox*>(widget);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    if (c.press == QMessageBox::NoButton) {
      QTest::keyClick(box, Qt::Key_Escape);
    } else {
      box->button(c.press)->click();
    }
  });
  EXPECT_EQ(MessageBox(nullptr, "Are you sure? ", "Restart Computer", c.type), c.answer);
  EXPECT_EQ(title, "Restart Computer");
  EXPECT_EQ(text, "Are you sure? ");
  EXPECT_EQ(icon, c.icon);
}

// Esc answers with what the box offers: IDOK where OK is the only button, IDCANCEL where there is
// a Cancel. The row's name becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, MessageBoxes,
    ::testing::Values(BoxCase{"question_yes", MB_YESNO | MB_ICONQUESTION, QMessageBox::Question,
                              QMessageBox::Yes, IDYES},
                      BoxCase{"question_no", MB_YESNO | MB_ICONQUESTION, QMessageBox::Question,
                              QMessageBox::No, IDNO},
                      BoxCase{"stop_ok", MB_OK | MB_ICONHAND, QMessageBox::Critical,
                              QMessageBox::Ok, IDOK},
                      BoxCase{"warning_escape", MB_OK | MB_ICONEXCLAMATION, QMessageBox::Warning,
                              QMessageBox::NoButton, IDOK},
                      BoxCase{"information_escape_cancels", MB_OKCANCEL | MB_ICONINFORMATION,
                              QMessageBox::Information, QMessageBox::NoButton, IDCANCEL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageBeep, ReachesTheBellWithItsType) {
  std::vector<std::uint32_t> beeps;
  // The sink refers to the local `beeps`, so it has to be removed before the test returns.
  SetBeepSink([&](std::uint32_t type) { beeps.push_back(type); });
  MessageBeep(MB_ICONQUESTION);
  MessageBeep(MB_ICONHAND);
  MessageBeep(0);
  SetBeepSink(nullptr);
  EXPECT_EQ(beeps, (std::vector<std::uint32_t>{MB_ICONQUESTION, MB_ICONHAND, 0}));
  MessageBeep(MB_ICONEXCLAMATION);  // the real bell: silent on the offscreen display
}

}  // namespace
}  // namespace platform
