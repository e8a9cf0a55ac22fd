// Controls: child windows over Qt widgets, made from a control template.
// They tell their parent what the user did the old way: WM_COMMAND with
// the control's id and a notification code (BN_CLICKED, EN_CHANGE,
// EN_SETFOCUS, EN_KILLFOCUS, EN_MAXTEXT, CBN_SELCHANGE, CBN_EDITCHANGE),
// or WM_HSCROLL / WM_VSCROLL with an SB_ code; lParam is the control.
//
// They answer WM_SETTEXT / WM_GETTEXT (SetWindowText, GetWindowText),
// BM_SETCHECK / BM_GETCHECK, EM_LIMITTEXT, CB_ADDSTRING, CB_RESETCONTENT,
// CB_SETCURSEL, CB_GETCURSEL and CB_GETCOUNT (a string's lParam is a
// zero-terminated Windows ANSI text).
#pragma once

#include <memory>

#include "dialog_template.h"
#include "window.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QScrollBar;

namespace platform {

class Control : public Window {
 public:
  // `pixels`: the control's rectangle in the parent's client area.
  Control(Window* parent, const ControlTemplate& control, const RECT& pixels);

  const ControlTemplate& Template() const { return template_; }
  void SetupWindow() override;

 protected:
  // Sends the parent WM_COMMAND with this control's id and `code`.
  void Notify(int code);
  // The control's Qt widget, made under `parentWidget` and placed.
  virtual QWidget* MakeControlWidget(QWidget* parentWidget) = 0;
  void DefaultProcessing(Message& message) override;

 private:
  void MakeWidgets(QWidget* parentWidget) final;

  ControlTemplate template_;
};

// Texts, frames, rectangles and icons; they take no mouse input.
class StaticControl final : public Control {
 public:
  using Control::Control;

 private:
  QWidget* MakeControlWidget(QWidget* parentWidget) override;
  void DefaultProcessing(Message& message) override;
};

// Sunken and raised panels and dividing lines.
class ShadeControl final : public Control {
 public:
  using Control::Control;

 private:
  QWidget* MakeControlWidget(QWidget* parentWidget) override;
};

class EditControl final : public Control {
 public:
  using Control::Control;
  // The most characters the user may type (0: no limit of its own).
  void SetTextLimit(int limit);

 private:
  QWidget* MakeControlWidget(QWidget* parentWidget) override;
  void DefaultProcessing(Message& message) override;
  QLineEdit* edit_ = nullptr;
};

// A drop-down list (CBS_DROPDOWNLIST), or a drop-down with a field to type
// in (CBS_DROPDOWN): typing there offers every entry holding the typed text
// anywhere, and CBN_EDITCHANGE tells of the user's typing only, not of a
// text the program sets. Its window text is the field's text.
class ComboBoxControl final : public Control {
 public:
  using Control::Control;
  // The open list shows at most `rows` entries and scrolls the rest, also
  // in styles that otherwise open it as high as the screen.
  void SetVisibleRows(int rows);

 private:
  QWidget* MakeControlWidget(QWidget* parentWidget) override;
  void DefaultProcessing(Message& message) override;
  QComboBox* combo_ = nullptr;
};

// Push buttons (the picture buttons OK, Cancel and Help carry their
// pictures), check boxes, radio buttons and group boxes. Choosing an auto
// radio button checks it and clears the others of its group: the radio
// buttons from the nearest control marked WS_GROUP up to the next one.
class ButtonControl final : public Control {
 public:
  using Control::Control;
  bool IsRadio() const;

 private:
  friend void GroupRadioButtons(Window* dialog);
  QWidget* MakeControlWidget(QWidget* parentWidget) override;
  void DefaultProcessing(Message& message) override;
  void Clicked(bool checkedNow);
  void CheckInGroup();
  // The arrow keys within a group: the focus goes to the next button (or
  // the one before), which an automatic radio button also checks.
  void MoveInGroup(bool forward);
  // Tab stops at one button of the group: the checked one, else the first.
  void KeepOneTabStop();
  QAbstractButton* button_ = nullptr;
};

// Makes each group of radio buttons among the dialog's controls (from a
// WS_GROUP control to the next) one group for the keyboard and for screen
// readers: one Tab stop, the arrows within it, read as radio buttons.
void GroupRadioButtons(Window* dialog);

// Names each edit, drop-down list and scroll bar among the dialog's
// controls for screen readers by its label, the text control just before
// it, with the title of the group box it stands in before that: the
// latitude's "Degrees:" reads as "Latitude Degrees". The label becomes the
// control's buddy: it labels it for AT-SPI and its mnemonic reaches it.
void NameControlsByTheirLabels(Window* dialog);
// The name a screen reader gives a control that has no label before it.
void SetAccessibleName(Window* control, std::string_view ansi);
// Tab goes from `first` to `second`, and on from `second` to where Tab
// went from `first` before.
void SetTabOrder(Window* first, Window* second);

// A scroll bar with a range, a position and page and line steps. By the
// time its parent hears a code the position has already moved: a line
// step by the line magnitude, a page step by the page magnitude, a drag to
// where the thumb is.
class ScrollBarControl final : public Control {
 public:
  using Control::Control;
  // A free-standing bar in a window: `height` (horizontal) or `width`
  // (vertical) 0 gives the standard thickness.
  ScrollBarControl(Window* parent, int id, int x, int y, int width, int height, bool horizontal);

  void SetRange(int low, int high);
  void GetRange(int* low, int* high) const;
  void SetPosition(int position);
  int GetPosition() const;
  // Moves the position by `delta` (within the range); returns the change.
  int DeltaPos(int delta);
  void SetPageMagnitude(int page);
  void SetLineMagnitude(int line);
  bool IsHorizontal() const;

 private:
  QWidget* MakeControlWidget(QWidget* parentWidget) override;
  void SendCode(int code);
  QScrollBar* bar_ = nullptr;
  int low_ = 0;
  int high_ = 100;
  int position_ = 0;
  int page_ = 10;
  int line_ = 1;
};

// The control of the template's kind.
std::unique_ptr<Control> MakeControl(Window* parent, const ControlTemplate& control,
                                     const RECT& pixels);

}  // namespace platform
