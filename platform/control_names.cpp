/*
 * Gives edit fields, combo boxes and scroll bars an accessible name taken from the text around
 * them in the dialog. The name joins the title of an enclosing group box with the static text
 * listed directly before the control. It relies on the order of the dialog's children and on
 * template rectangles, so it needs the widgets to exist but not to be shown.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "controls.h"
#include "qt_text.h"
#include "styles.h"

namespace platform {

namespace {

bool NeedsAName(const ControlTemplate& control) {
  return control.kind == ControlKind::kEdit || control.kind == ControlKind::kComboBox ||
         control.kind == ControlKind::kScrollBar;
}

bool IsTextStatic(const ControlTemplate& control) {
  const std::uint32_t kind = control.style & SS_TYPEMASK;
  return control.kind == ControlKind::kStatic && !control.text.empty() &&
         (kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT);
}

bool IsTitledGroupBox(const ControlTemplate& control) {
  return control.kind == ControlKind::kButton && (control.style & BS_TYPEMASK) == BS_GROUPBOX &&
         !control.text.empty();
}

// Touching edges count as inside. Both rectangles come from templates, so they are in the same
// units.
bool Inside(const ControlTemplate& inner, const ControlTemplate& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
         inner.y + inner.cy <= outer.y + outer.cy;
}

// A label as it is read: without its mnemonic marks and closing colon.
std::string Spoken(std::string_view label) {
  std::string spoken;
  for (std::size_t i = 0; i < label.size(); ++i) {
    // The mark is dropped and the character after it kept: "&Name:" becomes "Name", and "A && B"
    // becomes "A & B". A single mark at the very end stays.
    if (label[i] == '&' && i + 1 < label.size()) ++i;
    spoken += label[i];
  }
  while (!spoken.empty() && (spoken.back() == ':' || spoken.back() == ' ')) spoken.pop_back();
  return spoken;
}

}  // namespace

void NameControlsByTheirLabels(Window* dialog) {
  const std::vector<Window*>& children = dialog->Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const auto* control = dynamic_cast<const Control*>(children[i]);
    if (control == nullptr || !NeedsAName(control->Template()) || control->Widget() == nullptr) {
      continue;
    }
    // Only the control directly before counts as the label; one further back may belong to another
    // field.
    const auto* label = i > 0 ? dynamic_cast<const Control*>(children[i - 1]) : nullptr;
    std::string name;
    if (label != nullptr && IsTextStatic(label->Template())) {
      name = Spoken(label->Template().text);
      // The label names the control for AT-SPI (a drop-down list is read by
      // its label, its name being its value) and its mnemonic reaches it.
      if (auto* text = qobject_cast<QLabel*>(label->Widget())) text->setBuddy(control->Widget());
    }
    for (const Window* other : children) {
      const auto* box = dynamic_cast<const Control*>(other);
      if (box != nullptr && IsTitledGroupBox(box->Template()) &&
          Inside(control->Template(), box->Template())) {
        const std::string title = Spoken(box->Template().text);
        // A box titled "Period" around a field labelled "From" gives "Period From". The first box
        // that encloses the field, in child order, is used.
        name = name.empty() ? title : title + " " + name;
        break;
      }
    }
    // With neither label nor box, a name set earlier is left alone.
    if (name.empty()) continue;
    control->Widget()->setAccessibleName(ToQString(name));
    // A drop-down to type in: its typing field is the same field.
    if (auto* combo = qobject_cast<QComboBox*>(control->Widget()); combo && combo->lineEdit()) {
      combo->lineEdit()->setAccessibleName(ToQString(name));
    }
  }
}

void SetAccessibleName(Window* control, std::string_view ansi) {
  if (control != nullptr && control->Widget() != nullptr) {
    control->Widget()->setAccessibleName(ToQString(ansi));
  }
}

void SetTabOrder(Window* first, Window* second) {
  if (first == nullptr || second == nullptr) return;
  QWidget::setTabOrder(first->Widget(), second->Widget());
}

}  // namespace platform
