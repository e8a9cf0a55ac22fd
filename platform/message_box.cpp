/*
 * Shows modal message boxes and sounds beeps through Qt, driven by Windows-style type flags. Masks
 * split the type: one part picks the icon, another the buttons with the ids they return, and a
 * separate bit the default button. Boxes and beeps each look first at a replaceable sink kept in a
 * function-local static, and Qt does the work only while that sink is empty.
 */
#include "message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <map>

#include "fixed_colours.h"
#include "messages.h"
#include "qt_text.h"
#include "window.h"

namespace platform {
namespace {

std::function<void(std::uint32_t)>& BeepSink() {
  static std::function<void(std::uint32_t)> sink;
  return sink;
}

QMessageBox::Icon IconOf(std::uint32_t type) {
  // The mask drops the button bits: 0x0034 leaves 0x0030, a warning icon.
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

struct ButtonSet {
  std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;  // Qt button, id
  int escape;  // id answered by Esc, 0 for none
};

ButtonSet ButtonsOf(std::uint32_t type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}, IDCANCEL};
    case MB_YESNOCANCEL:
      return {{{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}},
              IDCANCEL};
    case MB_YESNO: return {{{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}, 0};
    case MB_RETRYCANCEL:
      return {{{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}, IDCANCEL};
    // MB_OK lands here, and so does a value with no case of its own, such as 0x0002.
    default: return {{{QMessageBox::Ok, IDOK}}, IDOK};
  }
}

}  // namespace

MessageBoxSink& BoxSink() {
  static MessageBoxSink sink;
  return sink;
}

void SetMessageBoxSink(MessageBoxSink sink) { BoxSink() = std::move(sink); }

int MessageBox(Window* owner, std::string_view text, std::string_view caption,
               std::uint32_t type) {
  // The sink answers before any widget is made, and `owner` is not looked at.
  if (BoxSink()) return BoxSink()(text, caption, type);
  QWidget* parent = owner != nullptr && owner->IsCreated() ? owner->TopWidget() : nullptr;
  QMessageBox box(IconOf(type), ToQString(caption), ToQString(text), QMessageBox::NoButton, parent);
  KeepFixedColours(&box);
  // A box without an owner (one of a start, before or instead of the main
  // window) is not stacked with any window of its own: it stays above the
  // others, so a main window kept above them cannot hide it.
  if (parent == nullptr) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  const ButtonSet set = ButtonsOf(type);
  std::map<QAbstractButton*, int> ids;
  // The box owns the buttons it adds, so these pointers are good as keys only while `box` lives.
  for (const auto& [standard, id] : set.buttons) ids[box.addButton(standard)] = id;
  // A lone OK stays the default even with MB_DEFBUTTON2, as index 1 would be past its end; 0x0104
  // makes No the default.
  const size_t defaultIndex = (type & MB_DEFBUTTON2) && set.buttons.size() > 1 ? 1 : 0;
  box.setDefaultButton(set.buttons[defaultIndex].first);
  for (const auto& [standard, id] : set.buttons) {
    // The 0 of a Yes/No set matches no id, so there the choice of escape button is left to Qt.
    if (id == set.escape) box.setEscapeButton(box.button(standard));
  }
  box.exec();
  const auto found = ids.find(box.clickedButton());
  return found != ids.end() ? found->second : set.escape;
}

void MessageBeep(std::uint32_t type) {
  if (BeepSink()) {
    BeepSink()(type);
  } else {
    QApplication::beep();
  }
}

void SetBeepSink(std::function<void(std::uint32_t)> sink) { BeepSink() = std::move(sink); }

}  // namespace platform
