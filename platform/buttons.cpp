/*
 * Implements the button control, whose template style decides which Qt widget it wraps and who
 * changes its check mark. A click arrives from Qt in Clicked, which settles the check state and
 * only then notifies the parent. Checks made by the program and by radio groups go through
 * BM_SETCHECK into DefaultProcessing. A group box is the exception: it has no button_, so it never
 * reports clicks.
 */
#include <QCheckBox>
#include <QGroupBox>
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
  const std::vector<Window*>& siblings = button->Parent()->Children();
  const auto self = std::find(siblings.begin(), siblings.end(), button);
  // Walks back to the nearest control marked WS_GROUP, which may be the button itself, or to the
  // first child if none is marked.
  auto first = self;
  while (first != siblings.begin() && ((*first)->Attr().style & WS_GROUP) == 0) --first;
  std::vector<ButtonControl*> group;
  for (auto at = first; at != siblings.end(); ++at) {
    // The starting control may carry WS_GROUP itself, so only a later mark ends the group.
    if (at != first && ((*at)->Attr().style & WS_GROUP)) break;
    auto* radio = dynamic_cast<ButtonControl*>(*at);
    if (radio != nullptr && radio->IsRadio()) group.push_back(radio);
  }
  return group;
}

}  // namespace

bool ButtonControl::IsRadio() const { return IsRadioKind(KindOf(Template())); }

QWidget* ButtonControl::MakeControlWidget(QWidget* parentWidget) {
  const std::uint32_t kind = KindOf(Template());
  if (kind == BS_GROUPBOX) {
    auto* box = new QGroupBox(parentWidget);
    // The controls a group box surrounds are its siblings, not its children, so it lets the mouse
    // through and goes to the bottom of the stack to leave them visible and clickable.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->lower();
    return box;
  }
  if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX) {
    button_ = new QCheckBox(parentWidget);
  } else if (IsRadioKind(kind)) {
    auto* radio = new QRadioButton(parentWidget);
    // Qt would treat all radio buttons under one parent as a single group; here CheckInGroup keeps
    // the groups apart by WS_GROUP.
    radio->setAutoExclusive(false);
    button_ = radio;
  } else {
    auto* push = new QPushButton(parentWidget);
    push->setDefault(kind == BS_DEFPUSHBUTTON);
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
    // Qt has already toggled the button when it reports the click, so this puts the old state
    // back. setChecked does not emit clicked, so there is no recursion.
    button_->setChecked(!checkedNow);  // the program decides the state
  } else if (kind == BS_AUTORADIOBUTTON) {
    // With Qt's exclusivity off, clicking a checked radio button clears it; this checks it again.
    CheckInGroup();
  }
  Notify(BN_CLICKED);
}

void ButtonControl::CheckInGroup() {
  for (ButtonControl* radio : GroupOf(this)) {
    SendMessage(radio, BM_SETCHECK, radio == this ? BST_CHECKED : BST_UNCHECKED);
  }
}

void ButtonControl::DefaultProcessing(Message& message) {
  QWidget* widget = Widget();
  switch (message.message) {
    case WM_SETTEXT: {
      const QString text = ToQString(reinterpret_cast<const char*>(message.lParam));
      // The title keeps the text even when a picture button goes on showing its standard word;
      // WM_GETTEXT, answered in Control, reads it from there.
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
      // Group boxes and plain push buttons ignore the request.
      if (button_ != nullptr && button_->isCheckable()) button_->setChecked(message.wParam != 0);
      break;
    case BM_GETCHECK:
      message.result = button_ != nullptr && button_->isChecked() ? BST_CHECKED : BST_UNCHECKED;
      break;
    default:
      Control::DefaultProcessing(message);
  }
}

}  // namespace platform
