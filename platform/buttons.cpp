/*
 * Turns a button template's style bits into a Qt group box, check box, radio button or push
 * button, and makes it answer the messages of a Windows button. MakeControlWidget connects the Qt
 * click to Clicked, which settles the check mark and then sends BN_CLICKED. Radio groups are not
 * stored: GroupOf works them out from sibling order and WS_GROUP at each use. GroupRadioButtons
 * skips controls without a widget, so it belongs after the dialog's widgets are made.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "button_pictures.h"
#include "controls.h"
#include "qt_text.h"
#include "styles.h"

namespace platform {
namespace {

std::uint32_t KindOf(const ControlTemplate& control) { return control.style & BS_TYPEMASK; }

bool IsRadioKind(std::uint32_t kind) {
  return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

bool IsAutomatic(std::uint32_t kind) {
  return kind == BS_AUTOCHECKBOX || kind == BS_AUTORADIOBUTTON;
}

// The radio buttons grouped with `button` among its parent's controls.
std::vector<ButtonControl*> GroupOf(ButtonControl* button) {
  // A group runs from the nearest WS_GROUP control at or before the button up to the next one.
  // With A (WS_GROUP), B, C (WS_GROUP), the group of B is A and B. The button must be among its
  // parent's children, since the walk starts by reading its entry.
  const std::vector<Window*>& siblings = button->Parent()->Children();
  const auto self = std::find(siblings.begin(), siblings.end(), button);
  auto first = self;
  while (first != siblings.begin() && ((*first)->Attr().style & WS_GROUP) == 0) --first;
  std::vector<ButtonControl*> group;
  for (auto at = first; at != siblings.end(); ++at) {
    if (at != first && ((*at)->Attr().style & WS_GROUP)) break;
    // Other controls in between are skipped without ending the group.
    auto* radio = dynamic_cast<ButtonControl*>(*at);
    if (radio != nullptr && radio->IsRadio()) group.push_back(radio);
  }
  return group;
}

// A radio button whose arrow keys its control handles.
class GroupedRadioButton final : public QRadioButton {
 public:
  GroupedRadioButton(QWidget* parent, std::function<void(bool)> move)
      : QRadioButton(parent), move_(std::move(move)) {}

 protected:
  // The arrow cases return without calling the base class, so Qt's own arrow handling does not
  // move the focus a second time.
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Left: move_(false); return;
      case Qt::Key_Down:
      case Qt::Key_Right: move_(true); return;
      default: QRadioButton::keyPressEvent(event);
    }
  }

 private:
  std::function<void(bool)> move_;
};

}  // namespace

void GroupRadioButtons(Window* dialog) {
  for (Window* child : dialog->Children()) {
    auto* first = dynamic_cast<ButtonControl*>(child);
    if (first == nullptr || !first->IsRadio() || first->button_ == nullptr) continue;
    const std::vector<ButtonControl*> group = GroupOf(first);
    // Each group is set up once, when the loop reaches its first radio button.
    if (group.front() != first) continue;
    // Not exclusive: the program decides what is checked, as ever; the
    // group tells screen readers which buttons belong together.
    auto* buttons = new QButtonGroup(dialog->Widget());
    buttons->setExclusive(false);
    for (ButtonControl* radio : group) buttons->addButton(radio->button_);
    first->KeepOneTabStop();
  }
}

void ButtonControl::MoveInGroup(bool forward) {
  std::vector<ButtonControl*> group;
  for (ButtonControl* radio : GroupOf(this)) {
    // Disabled and hidden buttons are stepped over, but the button itself stays in the list
    // because its position is the starting point.
    if (radio == this || (radio->Widget()->isEnabled() && radio->Widget()->isVisible())) {
      group.push_back(radio);
    }
  }
  const auto self = std::find(group.begin(), group.end(), this);
  if (group.size() < 2 || self == group.end()) return;
  const auto at = static_cast<std::size_t>(self - group.begin());
  // Adding size - 1 is one step back without going below zero: in a group of 3, back from 0 gives
  // 2 % 3 = 2, and forward from 2 gives 3 % 3 = 0.
  ButtonControl* next = group[(at + (forward ? 1 : group.size() - 1)) % group.size()];
  next->button_->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // An automatic radio button is also clicked, so moving to it checks it and notifies the program.
  // A plain one gets just the focus.
  if (KindOf(next->Template()) == BS_AUTORADIOBUTTON) next->button_->click();
}

// Makes Tab stop once per group: at the checked button, or at the first when none is checked. The
// others keep click focus, so the mouse and MoveInGroup still reach them.
void ButtonControl::KeepOneTabStop() {
  const std::vector<ButtonControl*> group = GroupOf(this);
  ButtonControl* stop = group.empty() ? nullptr : group.front();
  for (ButtonControl* radio : group) {
    if (radio->button_ != nullptr && radio->button_->isChecked()) stop = radio;
  }
  for (ButtonControl* radio : group) {
    if (radio->button_ != nullptr) {
      radio->button_->setFocusPolicy(radio == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
  }
}

bool ButtonControl::IsRadio() const { return IsRadioKind(KindOf(Template())); }

QWidget* ButtonControl::MakeControlWidget(QWidget* parentWidget) {
  const std::uint32_t kind = KindOf(Template());
  if (kind == BS_GROUPBOX) {
    auto* box = new QGroupBox(parentWidget);
    // The frame lets mouse events through and is lowered, so it does not cover the controls inside
    // it. This branch does not assign button_, which is why other methods test it for null.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->lower();
    return box;
  }
  if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX) {
    button_ = new QCheckBox(parentWidget);
  } else if (IsRadioKind(kind)) {
    // Exclusive only within its group (GroupRadioButtons), not among all
    // the dialog's radio buttons.
    button_ = new GroupedRadioButton(parentWidget, [this](bool forward) { MoveInGroup(forward); });
  } else {
    auto* push = new QPushButton(parentWidget);
    push->setDefault(kind == BS_DEFPUSHBUTTON);
    // Set explicitly because Qt turns auto-default on for push buttons in a dialog, and a focused
    // button would then take over as the default.
    push->setAutoDefault(kind == BS_DEFPUSHBUTTON);
    if (Template().kind == ControlKind::kPictureButton) GiveButtonPicture(push, Id());
    button_ = push;
  }
  QObject::connect(button_, &QAbstractButton::clicked, button_,
                   [this](bool checked) { Clicked(checked); });
  return button_;
}

void ButtonControl::Clicked(bool checkedNow) {
  const std::uint32_t kind = KindOf(Template());
  if (button_->isCheckable() && !IsAutomatic(kind)) {
    // Qt has already toggled the button when the click arrives, so this undoes it: an unchecked
    // box arrives as true and is set back to false. setChecked does not emit clicked, so there is
    // no recursion.
    button_->setChecked(!checkedNow);  // the program decides the state
  } else if (kind == BS_AUTORADIOBUTTON) {
    CheckInGroup();
  }
  Notify(BN_CLICKED);
}

void ButtonControl::CheckInGroup() {
  for (ButtonControl* radio : GroupOf(this)) {
    // Goes through the message rather than the widget, so each button's BM_SETCHECK handling runs
    // and the tab stop follows the check mark.
    SendMessage(radio, BM_SETCHECK, radio == this ? BST_CHECKED : BST_UNCHECKED);
  }
}

void ButtonControl::DefaultProcessing(Message& message) {
  QWidget* widget = Widget();
  switch (message.message) {
    case WM_SETTEXT: {
      const QString text = ToQString(reinterpret_cast<const char*>(message.lParam));
      widget->setWindowTitle(text);
      if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(text);
      } else if (Template().kind != ControlKind::kPictureButton || !HasButtonPicture(Id())) {
        button_->setText(text);
      }
      message.result = 1;
      break;
    }
    case BM_SETCHECK:
      if (button_ != nullptr && button_->isCheckable()) button_->setChecked(message.wParam != 0);
      if (IsRadio()) KeepOneTabStop();
      break;
    case BM_GETCHECK:
      message.result = button_ != nullptr && button_->isChecked() ? BST_CHECKED : BST_UNCHECKED;
      break;
    default:
      Control::DefaultProcessing(message);
  }
}

}  // namespace platform
