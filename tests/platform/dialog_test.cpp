// Dialogs from templates: converted positions, controls, transfer records,
// notifications, scroll codes, background and placement.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/dialog.h"
#include "platform/dialog_units.h"
#include "platform/fonts.h"
#include "window_fixture.h"

namespace platform {
namespace {

// A dialog in the manner of the reports options.
DialogTemplate ReportsLike() {
  DialogTemplate dialog;
  dialog.name = "TEST_REPORTS";
  dialog.caption = "Zodiax Reports";
  // Sizes and positions are in dialog units: with base units of 6 by 13 pixels, 189 by 191 becomes
  // 284 by 310 pixels.
  dialog.cx = 189;
  dialog.cy = 191;
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  using K = ControlKind;
  // The order counts. WS_GROUP on 202 opens the pair of radio buttons and the one on the drop-down
  // list after 203 closes it. Controls with id -1 are not looked up by the tests.
  dialog.controls = {
      ControlOf(-1, K::kStatic, "&Year:", 10, 10, 50, 8, SS_RIGHT),
      ControlOf(100, K::kStatic, "1996", 70, 10, 60, 8, SS_LEFT),
      ControlOf(101, K::kEdit, "", 70, 22, 80, 12, WS_TABSTOP),
      ControlOf(-1, K::kButton, "Options", 10, 40, 170, 50, BS_GROUPBOX),
      ControlOf(201, K::kButton, "Indent report", 20, 50, 100, 10, BS_AUTOCHECKBOX | WS_TABSTOP),
      ControlOf(202, K::kButton, "Save reports to disk", 20, 62, 100, 10,
                BS_AUTORADIOBUTTON | WS_GROUP),
      ControlOf(203, K::kButton, "Send reports to printer", 20, 74, 100, 10, BS_AUTORADIOBUTTON),
      ControlOf(104, K::kComboBox, "", 70, 100, 80, 60, CBS_DROPDOWNLIST | WS_GROUP),
      ControlOf(300, K::kScrollBar, "", 10, 120, 100, 10, SBS_HORZ),
      ControlOf(7777, K::kStatic, "Enter city name and click Use", 10, 140, 100, 8, SS_CENTER),
      ControlOf(5001, K::kEdit, "", 120, 140, 30, 12, 0),
      ControlOf(304, K::kButton, "&Edit", 130, 120, 40, 14, BS_PUSHBUTTON),
      ControlOf(2, K::kPictureButton, "Button", 40, 160, 40, 20, BS_PUSHBUTTON),
      ControlOf(1, K::kPictureButton, "Button", 100, 160, 40, 20, BS_DEFPUSHBUTTON)};
  // These two indexes count from 0 in the list above: 9 is the static 7777 and 10 the edit 5001. A
  // control put in before them shifts both.
  dialog.controls[9].visible = false;
  dialog.controls[10].enabled = false;
  return dialog;
}

// Gives the Qt widget behind a control, or null if it is of another Qt class. The tests use the
// result at once, so the id and the class asked for must agree.
template <typename Widget>
Widget* QtOf(Dialog& dialog, int id) {
  return qobject_cast<Widget*>(dialog.Item(id)->Widget());
}

// A dialog whose handlers the tests set.
class TestDialog : public Dialog {
 public:
  using Dialog::Dialog;
  using Dialog::OnChild;
  using Dialog::OnMessage;
  // Lets a handler set from outside run the ordinary processing at the moment it chooses, as the
  // paint test does.
  void Default(Message& message) { Dialog::DefaultProcessing(message); }
  std::function<void()> setup;
  void SetupWindow() override {
    // The base class sets up first, so the test's hook works on the prepared dialog and has the
    // last word.
    Dialog::SetupWindow();
    if (setup) setup();
  }
};

class Dialogs : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running without an owner window.
  void SetUp() override {
    owner.Attr().width = 287;
    owner.Attr().height = 261;
    owner.Attr().x = 100;
    owner.Attr().y = 80;
    ASSERT_TRUE(owner.Create());
    ShowWindow(&owner, SW_SHOW);
    // Dialogs find their template by name, so it must be registered before they are created. Tests
    // that need other controls register a further template under its own name.
    RegisterDialogTemplate(ReportsLike());
  }
  // As a member of the fixture, the owner outlives the dialogs, which are locals of the tests.
  RecordingWindow owner;
};

TEST(DialogUnits, AreQuartersAndEighthsOfTheBaseUnits) {
  // Across, 4 units make one base width; down, 8 make one base height. The right edge is (4 + 40)
  // * 6 / 4 = 66 and the bottom (8 + 16) * 13 / 8 = 39.
  EXPECT_EQ(DialogUnitsToPixels(4, 8, 40, 16, {6, 13}), (RECT{6, 13, 66, 39}));
  // Results go to the nearest pixel: 283.5 becomes 284 and 310.375 becomes 310.
  EXPECT_EQ(DialogUnitsToPixels(189, 191, 0, 0, {6, 13}), (RECT{284, 310, 284, 310}));
  // Edges are converted one by one: 3 + 3 units meet where 6 units end.
  const RECT first = DialogUnitsToPixels(0, 0, 3, 3, {5, 13});
  // With a base width of 5 the shared edge is 3.75, rounded to 4, and the far edge 7.5, rounded to
  // 8. Neighbouring controls therefore neither overlap nor leave a gap.
  const RECT second = DialogUnitsToPixels(3, 3, 3, 3, {5, 13});
  EXPECT_EQ(first.right, second.left);
  EXPECT_EQ(second.right, DialogUnitsToPixels(0, 0, 6, 6, {5, 13}).right);
}

TEST_F(Dialogs, ControlsStandAtTheConvertedPositionsInTheDialogFont) {
  // The lower-case name finds the template registered in capitals: case does not matter in the
  // lookup.
  TestDialog dialog(&owner, "test_reports");
  ASSERT_TRUE(dialog.Create());
  const QFont font = MakeDialogQFont(8, "MS Sans Serif");
  const QFontMetrics metrics(font);
  // The 52 letters' width divided by 26 is twice the average, and adding 1 before halving rounds
  // it: 312 pixels give 12, then 13 / 2 = 6.
  const SIZE base{(metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2,
                  metrics.height()};
  EXPECT_EQ(dialog.BaseUnits(), base);
  EXPECT_GE(base.cx, 5);
  EXPECT_LE(base.cx, 7);
  // The template's font is asked for as MS Sans Serif but shown in Liberation Sans, so the
  // measured widths are those of the latter.
  EXPECT_EQ(dialog.Widget()->font().family(), "Liberation Sans");
  RECT client;
  GetClientRect(&dialog, &client);
  // Adding half the divisor before the division rounds to the nearest pixel, as the conversion of
  // the controls' edges does.
  EXPECT_EQ(client.right, (189 * base.cx + 2) / 4);
  EXPECT_EQ(client.bottom, (191 * base.cy + 4) / 8);
  for (const ControlTemplate& control : ReportsLike().controls) {
    // The labels and the group box share the id -1, so they can't be told apart by id.
    if (control.id < 0) continue;
    const RECT expected = DialogUnitsToPixels(control.x, control.y, control.cx, control.cy, base);
    const QRect geometry = dialog.Item(control.id)->Widget()->geometry();
    EXPECT_EQ(geometry.x(), expected.left) << control.id;
    EXPECT_EQ(geometry.y(), expected.top) << control.id;
    EXPECT_EQ(geometry.width(), expected.right - expected.left) << control.id;
    // A drop-down list's height in a template takes in the opened list, so the closed field does
    // not have it.
    if (control.kind != ControlKind::kComboBox) {
      EXPECT_EQ(geometry.height(), expected.bottom - expected.top) << control.id;
    }
  }
}

TEST_F(Dialogs, ControlsStartWithTheTemplatesTextsAndStates) {
  TestDialog dialog(&owner, "TEST_REPORTS");
  ASSERT_TRUE(dialog.Create());
  ShowWindow(&dialog, SW_SHOW);
  EXPECT_EQ(QtOf<QLabel>(dialog, 100)->text(), "1996");
  EXPECT_EQ(GetDlgItemText(&dialog, 100), "1996");
  // The mask leaves out the vertical alignment, which is not under test.
  EXPECT_EQ(QtOf<QLabel>(dialog, 100)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_EQ(QtOf<QLabel>(dialog, 7777)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_FALSE(IsWindowVisible(dialog.Item(7777)));
  EXPECT_FALSE(IsWindowEnabled(dialog.Item(5001)));
  // A picture button takes its text and icon from its id, not from the template's word "Button".
  // The plain button 304 below keeps the template's text.
  auto* ok = QtOf<QPushButton>(dialog, IDOK);
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(ok->text(), "&OK");
  EXPECT_FALSE(ok->icon().isNull());
  EXPECT_EQ(QtOf<QPushButton>(dialog, IDCANCEL)->text(), "&Cancel");
  EXPECT_EQ(QtOf<QPushButton>(dialog, 304)->text(), "&Edit");
  // Enabling, showing and setting texts by id.
  EnableWindow(dialog.Item(5001), true);
  ShowWindow(dialog.Item(7777), SW_SHOW);
  SetDlgItemText(&dialog, 7777, "Enter the city name and click Use");
  EXPECT_TRUE(IsWindowEnabled(dialog.Item(5001)));
  EXPECT_TRUE(IsWindowVisible(dialog.Item(7777)));
  EXPECT_EQ(QtOf<QLabel>(dialog, 7777)->text(), "Enter the city name and click Use");
  EXPECT_EQ(SendDlgItemMessage(&dialog, 201, BM_GETCHECK), static_cast<LRESULT>(BST_UNCHECKED));
  CheckDlgButton(&dialog, 201, BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(&dialog, 201), BST_CHECKED);
}

TEST_F(Dialogs, AStaticShowsAMnemonicMarkAsTheOldOneDid) {
  TestDialog dialog(&owner, "TEST_REPORTS");
  ASSERT_TRUE(dialog.Create());
  // The doubled mark is shown as one, yet the text read back by id still has both, so reading a
  // text and setting it again loses nothing.
  SetDlgItemText(&dialog, 100, "Day && night");
  EXPECT_EQ(QtOf<QLabel>(dialog, 100)->text(), "Day & night");
  EXPECT_EQ(GetDlgItemText(&dialog, 100), "Day && night");
}

TransferRecord ReportsRecord() {
  // The tests reach the slots by position, so 1 is the edit, 5 the list and 6 the scroll bar. The
  // number in a text slot is a buffer size that counts the closing zero: 10 leaves room for nine
  // characters. A scroll slot holds the range's two ends and then the position.
  return {TextSlot{100, 31, "1997"},
          TextSlot{101, 10, "Greenwich"},
          CheckSlot{201, 1},
          CheckSlot{202, 1},
          CheckSlot{203, 0},
          ComboSlot{104, {"London", "Paris", "Tokyo"}, 1, ""},
          ScrollSlot{300, 1753, 2153, 1996}};
}

// The user's changes: a long text typed over the edit, the other radio
// button, the check box cleared, another city chosen, the bar moved.
void ChangeEverything(QWidget* modal, Dialog& dialog, QString* shownBefore) {
  // The controls' contents are noted before the first change, so that the caller can tell whether
  // the record had been copied in.
  auto* edit = QtOf<QLineEdit>(dialog, 101);
  *shownBefore = edit->text() + "|" + QtOf<QLabel>(dialog, 100)->text() + "|" +
                 QtOf<QComboBox>(dialog, 104)->currentText() + "|" +
                 QString::number(QtOf<QScrollBar>(dialog, 300)->value());
  // With everything selected, the typed text replaces the old one instead of being added to it.
  edit->selectAll();
  QTest::keyClicks(edit, "Kew Garden Street");
  QtOf<QRadioButton>(dialog, 203)->click();
  QtOf<QCheckBox>(dialog, 201)->click();
  QtOf<QComboBox>(dialog, 104)->setCurrentIndex(2);
  QtOf<QScrollBar>(dialog, 300)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  (void)modal;
}

// Two coordinate groups whose fields share their labels, and two groups of
// radio buttons, in the manner of the position dialog.
DialogTemplate PositionLike() {
  // Size, style and caption are kept from the reports dialog. The controls are replaced as a
  // whole, and with them the hidden and disabled ones.
  DialogTemplate dialog = ReportsLike();
  dialog.name = "TEST_POSITION";
  using K = ControlKind;
  // Each label stands just before its field, and each group box before the controls it encloses.
  // The naming of fields and the tab order are both tested against this order.
  dialog.controls = {
      ControlOf(-1, K::kButton, "Country", 4, 4, 60, 60, BS_GROUPBOX | WS_GROUP),
      ControlOf(10, K::kButton, "North America", 8, 12, 50, 10,
                BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP),
      ControlOf(11, K::kButton, "Europe", 8, 24, 50, 10, BS_AUTORADIOBUTTON),
      ControlOf(12, K::kButton, "Asia", 8, 36, 50, 10, BS_AUTORADIOBUTTON),
      ControlOf(-1, K::kStatic, "City", 70, 4, 40, 8, SS_LEFT | WS_GROUP),
      ControlOf(20, K::kComboBox, "", 70, 14, 80, 60, CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP),
      ControlOf(-1, K::kButton, "Latitude", 4, 70, 70, 40, BS_GROUPBOX | WS_GROUP),
      ControlOf(-1, K::kStatic, "&Degrees:", 8, 80, 30, 8, SS_LEFT),
      ControlOf(30, K::kEdit, "", 40, 78, 20, 12, WS_TABSTOP),
      ControlOf(-1, K::kButton, "Longitude", 80, 70, 70, 40, BS_GROUPBOX | WS_GROUP),
      ControlOf(-1, K::kStatic, "Degrees:", 84, 80, 30, 8, SS_LEFT),
      ControlOf(31, K::kEdit, "", 116, 78, 20, 12, WS_TABSTOP),
      ControlOf(40, K::kButton, "W", 84, 94, 20, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP),
      ControlOf(41, K::kButton, "E", 110, 94, 20, 10, BS_AUTORADIOBUTTON),
      ControlOf(1, K::kPictureButton, "Button", 100, 160, 40, 20,
                BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP)};
  return dialog;
}

TEST_F(Dialogs, FieldsAreNamedByTheirLabelsAndGroups) {
  RegisterDialogTemplate(PositionLike());
  TestDialog dialog(&owner, "TEST_POSITION");
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(dialog.Item(20)->Widget()->accessibleName(), "City");
  // The name is the group's title followed by the label, without the mnemonic mark and the colon.
  // This tells the two Degrees fields apart, while City, outside the boxes, stands alone.
  EXPECT_EQ(dialog.Item(30)->Widget()->accessibleName(), "Latitude Degrees");
  EXPECT_EQ(dialog.Item(31)->Widget()->accessibleName(), "Longitude Degrees");
  // The labels label them for AT-SPI, whose name of a drop-down list is its
  // value.
  QAccessibleInterface* city = QAccessible::queryAccessibleInterface(dialog.Item(20)->Widget());
  const auto labels = city->relations(QAccessible::Label);
  // The size is asserted first, since the next line reads the first entry.
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels[0].first->text(QAccessible::Name), "City");
}

TEST_F(Dialogs, RadioGroupsAreOneTabStopWithTheArrowsWithin) {
  RegisterDialogTemplate(PositionLike());
  TestDialog dialog(&owner, "TEST_POSITION");
  // Europe is checked while the dialog is being set up, so the group already has its checked
  // button when the first Tab comes.
  dialog.setup = [&] { CheckDlgButton(&dialog, 11, BST_CHECKED); };
  ASSERT_TRUE(dialog.Create());
  ShowWindow(&dialog, SW_SHOW);
  Settle();
  QAccessibleInterface* europe = QAccessible::queryAccessibleInterface(dialog.Item(11)->Widget());
  EXPECT_EQ(europe->role(), QAccessible::RadioButton);
  // Tab stops at the checked continent only, then at W, the first of a
  // group with none checked.
  std::vector<int> stops;
  dialog.Item(11)->Widget()->setFocus();
  // The focus is noted before each Tab, so the list begins with 11 itself. A focus outside the
  // program's windows would be noted as 0.
  for (int i = 0; i < 6; ++i) {
    Window* focused = WindowFromWidget(QApplication::focusWidget());
    stops.push_back(focused != nullptr ? focused->Id() : 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(stops, (std::vector<int>{11, 20, 30, 31, 40, 1}));
  // The arrows move within the group, round its end, and check as they go.
  dialog.Item(11)->Widget()->setFocus();
  QTest::keyClick(dialog.Item(11)->Widget(), Qt::Key_Down);
  EXPECT_EQ(WindowFromWidget(QApplication::focusWidget()), dialog.Item(12));
  EXPECT_EQ(IsDlgButtonChecked(&dialog, 12), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(&dialog, 11), BST_UNCHECKED);
  // Asia is the last of its group, so the next arrow goes round to North America, and Up from
  // there comes back to Asia.
  QTest::keyClick(dialog.Item(12)->Widget(), Qt::Key_Right);
  EXPECT_EQ(WindowFromWidget(QApplication::focusWidget()), dialog.Item(10));
  EXPECT_EQ(IsDlgButtonChecked(&dialog, 10), BST_CHECKED);
  QTest::keyClick(dialog.Item(10)->Widget(), Qt::Key_Up);
  EXPECT_EQ(WindowFromWidget(QApplication::focusWidget()), dialog.Item(12));
  // The hemisphere group is untouched, and Tab now stops at Asia.
  EXPECT_EQ(IsDlgButtonChecked(&dialog, 40), BST_UNCHECKED);
  // The focus policy carries the single tab stop: the checked button accepts Tab, while the others
  // of its group take the focus by a click only.
  EXPECT_EQ(dialog.Item(12)->Widget()->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(dialog.Item(11)->Widget()->focusPolicy(), Qt::ClickFocus);
}

TEST_F(Dialogs, TheRecordIsCopiedInAndBackOnOk) {
  TestDialog dialog(&owner, "TEST_REPORTS");
  TransferRecord record = ReportsRecord();
  dialog.SetTransferBuffer(&record);
  QString shown;
  bool radioCleared = false;
  // Execute does not return until the dialog ends, so the user's part is prepared beforehand and
  // runs once the dialog is shown.
  WhenShown(ModalWidget, [&](QWidget* modal) {
    ChangeEverything(modal, dialog, &shown);
    // Read before OK is clicked, because the controls no longer exist once Execute has returned.
    radioCleared = !QtOf<QRadioButton>(dialog, 202)->isChecked();
    QtOf<QPushButton>(dialog, IDOK)->click();
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  EXPECT_EQ(shown, "Greenwich|1997|Paris|1996");
  EXPECT_TRUE(radioCleared);
  EXPECT_EQ(std::get<TextSlot>(record[1]).text, "Kew Garde");  // nine characters fit
  EXPECT_EQ(std::get<CheckSlot>(record[2]).state, 0);
  EXPECT_EQ(std::get<CheckSlot>(record[3]).state, 0);
  EXPECT_EQ(std::get<CheckSlot>(record[4]).state, 1);
  EXPECT_EQ(std::get<ComboSlot>(record[5]).selectedIndex, 2);
  EXPECT_EQ(std::get<ComboSlot>(record[5]).selection, "Tokyo");
  EXPECT_EQ(std::get<ScrollSlot>(record[6]).position, 1997);
  EXPECT_FALSE(dialog.IsCreated());
}

TEST_F(Dialogs, CancelAndEscLeaveTheRecordUntouched) {
  // Both ways out get a fresh dialog and record, so the second round can't pass on what the first
  // one left.
  for (const bool escape : {false, true}) {
    TestDialog dialog(&owner, "TEST_REPORTS");
    TransferRecord record = ReportsRecord();
    dialog.SetTransferBuffer(&record);
    QString shown;
    WhenShown(ModalWidget, [&](QWidget* modal) {
      ChangeEverything(modal, dialog, &shown);
      if (escape) {
        QTest::keyClick(modal, Qt::Key_Escape);
      } else {
        QtOf<QPushButton>(dialog, IDCANCEL)->click();
      }
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL) << escape;
    const TransferRecord before = ReportsRecord();
    EXPECT_EQ(std::get<TextSlot>(record[1]).text, std::get<TextSlot>(before[1]).text);
    EXPECT_EQ(std::get<CheckSlot>(record[2]).state, 1);
    EXPECT_EQ(std::get<ComboSlot>(record[5]).selectedIndex, 1);
    EXPECT_EQ(std::get<ScrollSlot>(record[6]).position, 1996);
  }
}

TEST_F(Dialogs, CanCloseFalseKeepsTheDialogOpenOnOk) {
  struct Picky : TestDialog {
    using TestDialog::TestDialog;
    int asked = 0;
    // Refuses the first OK and allows the second. The count also shows that each click asks
    // exactly once.
    bool CanClose() override { return ++asked > 1; }
  } dialog(&owner, "TEST_REPORTS");
  WhenShown(ModalWidget, [&](QWidget*) {
    QtOf<QPushButton>(dialog, IDOK)->click();
    EXPECT_TRUE(dialog.IsCreated());
    QtOf<QPushButton>(dialog, IDOK)->click();
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  EXPECT_EQ(dialog.asked, 2);
}

TEST_F(Dialogs, ChildHandlersHearNotificationsAndMayEndTheDialog) {
  TestDialog dialog(&owner, "TEST_REPORTS");
  std::vector<std::pair<int, int>> heard;  // id, code
  for (const int id : {101, 104, 201}) {
    dialog.OnChild(id, [&heard, id](int code) { heard.emplace_back(id, code); });
  }
  // The value given to EndDialog is what Execute returns, so a button other than OK and Cancel can
  // close the dialog with its own id.
  dialog.OnChild(304, [&](int code) {
    if (code == BN_CLICKED) dialog.EndDialog(304);
  });
  WhenShown(ModalWidget, [&](QWidget*) {
    QtOf<QLineEdit>(dialog, 101)->setFocus();
    QTest::keyClicks(QtOf<QLineEdit>(dialog, 101), "x");
    QtOf<QCheckBox>(dialog, 201)->click();
    SendDlgItemMessage(&dialog, 104, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("London"));
    QComboBox* combo = QtOf<QComboBox>(dialog, 104);
    // Moving the focus here is also what makes the edit 101 report EN_KILLFOCUS.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);  // the user picks the first entry
    QtOf<QPushButton>(dialog, 304)->click();
  });
  EXPECT_EQ(dialog.Execute(), 304);
  // Looks only for a code having come at all; order and repeats are not checked.
  const auto has = [&](int id, int code) {
    return std::find(heard.begin(), heard.end(), std::make_pair(id, code)) != heard.end();
  };
  EXPECT_TRUE(has(101, EN_CHANGE));
  EXPECT_TRUE(has(101, EN_SETFOCUS));
  EXPECT_TRUE(has(101, EN_KILLFOCUS));
  EXPECT_TRUE(has(201, BN_CLICKED));
  EXPECT_TRUE(has(104, CBN_SELCHANGE));
}

TEST_F(Dialogs, ADropDownToTypeInNarrowsItsEntriesToThoseHoldingTheText) {
  DialogTemplate zones = ModalDialogTemplate("TEST_ZONES", "Zones", 160, 100);
  zones.controls = {ControlOf(105, ControlKind::kComboBox, "", 10, 10, 140, 80,
                              CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP)};
  RegisterDialogTemplate(zones);
  TestDialog dialog(&owner, "TEST_ZONES");
  std::vector<int> codes;
  dialog.OnChild(105, [&codes](int code) { codes.push_back(code); });
  std::vector<std::string> offered;
  std::string picked;
  WhenShown(ModalWidget, [&](QWidget*) {
    for (const char* name : {"America/Los_Angeles", "Asia/Kolkata", "Europe/Berlin", "Europe/London"}) {
      SendDlgItemMessage(&dialog, 105, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    EXPECT_EQ(GetDlgItemText(&dialog, 105), "");  // adding chooses nothing
    SetDlgItemText(&dialog, 105, "Etc/UTC");
    EXPECT_EQ(GetDlgItemText(&dialog, 105), "Etc/UTC");
    EXPECT_TRUE(codes.empty()) << "the program's own texts are not the user's";
    QComboBox* combo = QtOf<QComboBox>(dialog, 105);
    // Clearing from the program is not an edit by the user: the count of three at the end comes
    // from the keys l, o and n alone.
    combo->lineEdit()->clear();
    combo->setFocus();
    QCompleter* completer = combo->completer();
    // The second round types on after the first, so the texts searched for are "lo" and then
    // "lon". The first is found in Los_Angeles and London, whatever the case and wherever it
    // stands.
    for (const char* typed : {"lo", "n"}) {
      QTest::keyClicks(combo->lineEdit(), typed);
      std::string names;
      // Setting a row past the last one returns false, which ends the walk through the offered
      // entries.
      for (int row = 0; completer->setCurrentRow(row); ++row) {
        names += (names.empty() ? "" : " ") + completer->currentCompletion().toStdString();
      }
      offered.push_back(names);
    }
    EXPECT_TRUE(completer->popup()->isVisible());
    // The keys go to the list of offers, which receives them while it is open: Down marks the
    // first entry and Return takes it.
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    picked = GetDlgItemText(&dialog, 105);
    dialog.EndDialog(IDOK);
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  EXPECT_EQ(offered, (std::vector<std::string>{"America/Los_Angeles Europe/London", "Europe/London"}));
  EXPECT_EQ(picked, "Europe/London");
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 3);  // one a key
  EXPECT_EQ(codes.back(), CBN_SELCHANGE);  // the entry picked from the offer
}

TEST_F(Dialogs, AMissingTemplateDoesNotRun) {
  TestDialog dialog(&owner, "NO_SUCH_DIALOG");
  // With no template to build from, Execute returns -1 at once, a value apart from the button ids,
  // and no modal loop starts.
  EXPECT_EQ(dialog.Execute(), -1);
  EXPECT_FALSE(dialog.Create());
}

TEST_F(Dialogs, TheBackgroundComesFromCtlColor) {
  TestDialog gray(&owner, "TEST_REPORTS");
  ASSERT_TRUE(gray.Create());
  Settle();
  // The point (2, 2) lies in the margin, clear of every control, so it shows the dialog's own
  // background.
  EXPECT_EQ(Pixel(gray, 2, 2), RGB(192, 192, 192));

  TestDialog white(&owner, "TEST_REPORTS");
  white.OnMessage(WM_CTLCOLOR, [](Message& m) {
    // Only the request for the dialog itself is answered with a brush. The message also comes for
    // other kinds, told apart by lParam, and those are left alone.
    if (m.lParam == CTLCOLOR_DLG) m.result = reinterpret_cast<LRESULT>(StockBrush(WHITE_BRUSH));
  });
  ASSERT_TRUE(white.Create());
  Settle();
  EXPECT_EQ(Pixel(white, 2, 2), RGB(255, 255, 255));
}

TEST_F(Dialogs, APaintHandlerDrawsBetweenTheControls) {
  TestDialog dialog(&owner, "TEST_REPORTS");
  dialog.OnMessage(WM_PAINT, [&](Message& m) {
    // The ordinary painting goes first, as it would otherwise cover the ellipse with the
    // background.
    dialog.Default(m);
    auto dc = GetDC(&dialog);
    dc->SelectObject(GetStockObject(BLACK_BRUSH));
    dc->Ellipse(118, 82, 218, 183);
  });
  ASSERT_TRUE(dialog.Create());
  ShowWindow(&dialog, SW_SHOW);
  Settle();
  // The ellipse spans 118 to 218 across and 82 to 183 down, so this is its centre.
  EXPECT_EQ(Pixel(dialog, 168, 132), RGB(0, 0, 0));
  EXPECT_EQ(Pixel(dialog, 2, 2), RGB(192, 192, 192));
}

TEST_F(Dialogs, ADialogCentresOnItsOwnerUnlessItPlacesItself) {
  ShowWindow(&owner, SW_SHOW);
  TestDialog centred(&owner, "TEST_REPORTS");
  ASSERT_TRUE(centred.Create());
  ShowWindow(&centred, SW_SHOW);
  const QPoint ownerCentre = owner.TopWidget()->frameGeometry().center();
  const QPoint dialogCentre = centred.TopWidget()->frameGeometry().center();
  // A few pixels are allowed for the rounding of the halves and for the window frames.
  EXPECT_LE((ownerCentre - dialogCentre).manhattanLength(), 4);

  TestDialog placed(&owner, "TEST_REPORTS");
  // The position is set during creation and must survive the later showing. SWP_NOSIZE makes the
  // two zeros count for nothing.
  placed.setup = [&] { SetWindowPos(&placed, HWND_TOP, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER); };
  ASSERT_TRUE(placed.Create());
  ShowWindow(&placed, SW_SHOW);
  RECT rect;
  GetWindowRect(&placed, &rect);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 20);
}

TEST_F(Dialogs, ScrollBarsDeliverTheOldScrollCodes) {
  TestDialog dialog(&owner, "TEST_REPORTS");
  ASSERT_TRUE(dialog.Create());
  ShowWindow(&dialog, SW_SHOW);
  auto* bar = dialog.ItemAs<ScrollBarControl>(300);
  ASSERT_NE(bar, nullptr);
  bar->SetRange(1, 12);
  bar->SetPageMagnitude(3);
  bar->SetLineMagnitude(1);
  // Starting at 11 of 12, the first step reaches the end and the second can't move. Then a page of
  // 3 leads to 9 and a line to 8.
  bar->SetPosition(11);
  std::vector<std::pair<int, int>> codes;  // code, position the handler saw
  // The bar's position is noted together with the code, which shows that it has already moved when
  // the handler is called.
  dialog.OnChild(300, [&](int code) { codes.emplace_back(code, bar->GetPosition()); });
  QScrollBar* qbar = QtOf<QScrollBar>(dialog, 300);
  qbar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  qbar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // at the end: the code still comes
  qbar->triggerAction(QAbstractSlider::SliderPageStepSub);
  qbar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  // These three calls act out a drag of the thumb: the move gives SB_THUMBTRACK, and the release
  // SB_THUMBPOSITION followed by SB_ENDSCROLL.
  qbar->setSliderDown(true);
  qbar->setSliderPosition(4);
  qbar->setSliderDown(false);
  const std::vector<std::pair<int, int>> expected = {
      {SB_LINEDOWN, 12}, {SB_LINEDOWN, 12},    {SB_PAGEUP, 9},     {SB_LINEUP, 8},
      {SB_THUMBTRACK, 4}, {SB_THUMBPOSITION, 4}, {SB_ENDSCROLL, 4}};
  EXPECT_EQ(codes, expected);
  // A click on the right arrow: a line step, then the end of the scroll.
  codes.clear();
  // Three pixels from the right edge is within the arrow. The drag left the bar at 4, so one step
  // makes 5.
  QTest::mouseClick(qbar, Qt::LeftButton, Qt::NoModifier, QPoint(qbar->width() - 3, qbar->height() / 2));
  EXPECT_EQ(codes, (std::vector<std::pair<int, int>>{{SB_LINEDOWN, 5}, {SB_ENDSCROLL, 5}}));
  // A handler may move the bar itself (the month bar wrapping round).
  dialog.OnChild(300, [&](int code) {
    if (code == SB_LINEDOWN && bar->GetPosition() == 12) bar->SetPosition(1);
  });
  bar->SetPosition(12);
  qbar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // The step at the end leaves 12, the handler sets 1, and the Qt bar must not put its own value
  // back afterwards.
  EXPECT_EQ(bar->GetPosition(), 1);
  EXPECT_EQ(qbar->value(), 1);
  // DeltaPos returns the distance really moved: from 1 to 2 is +1, while five back from 2 stops at
  // the lower end, 1, which is -1.
  EXPECT_EQ(bar->DeltaPos(+1), 1);
  EXPECT_EQ(bar->DeltaPos(-5), -1);
}

TEST_F(Dialogs, AFreeStandingScrollBarHasTheStandardThickness) {
  // The zero stands in the place of the thickness, as height for the horizontal bar and as width
  // for the vertical one. Both come out as 17 pixels.
  ScrollBarControl yearBar(&owner, 100, -1, 205, 287, 0, true);
  ScrollBarControl monthBar(&owner, 101, 269, 49, 0, 138, false);
  ASSERT_TRUE(yearBar.Create());
  ASSERT_TRUE(monthBar.Create());
  EXPECT_EQ(yearBar.Widget()->geometry(), QRect(-1, 205, 287, 17));
  EXPECT_EQ(monthBar.Widget()->geometry(), QRect(269, 49, 17, 138));
  yearBar.SetRange(1753, 2153);
  yearBar.SetPageMagnitude(5);
  yearBar.SetPosition(1996);
  std::vector<std::pair<int, int>> seen;
  owner.Child(100, [&](int code) { seen.emplace_back(code, yearBar.GetPosition()); });
  auto* qbar = qobject_cast<QScrollBar*>(yearBar.Widget());
  // One page of 5 takes the year from 1996 to 2001, and the handler already sees the new one.
  qbar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{SB_PAGEDOWN, 2001}}));
  // A notification taken by the handler for the child's id does not reach the owner again as a
  // scroll message.
  EXPECT_EQ(owner.Count(WM_HSCROLL), 0);  // it went to the child handler
}

}  // namespace
}  // namespace platform
