/*
 * Turns control templates into Qt widgets and translates between Windows-style messages and widget
 * calls. MakeControl picks the class for a template's kind; its constructor fills in the window
 * attributes, and the widget comes later, when MakeWidgets calls the class's MakeControlWidget,
 * then places and adopts the result. Messages reach the class's DefaultProcessing, which answers
 * those it knows and hands the rest to Control and from there to Window. What the user does
 * travels the other way, from a Qt signal or event through Notify to the parent. The edit and
 * combo handlers use a pointer set in MakeControlWidget, so the widget must exist before such
 * messages arrive.
 */
#include "controls.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "pictures_qt.h"
#include "qt_text.h"
#include "styles.h"

namespace platform {
namespace {

// The text a static shows: "&" marks a mnemonic and "&&" is one "&".
QString WithoutPrefixes(const QString& text) {
  // Drops a "&" and takes the character after it unexamined, so the second of "&&" survives. A "&"
  // that ends the text has nothing to mark and stays: "&Save && Exit&" gives "Save & Exit&".
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown.append(text[i]);
  }
  return shown;
}

// A frame or filled rectangle of one colour.
class ColouredBox final : public QWidget {
 public:
  ColouredBox(QWidget* parent, QColor colour, bool filled)
      : QWidget(parent), colour_(colour), filled_(filled) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (filled_) {
      painter.fillRect(rect(), colour_);
    } else {
      painter.setPen(colour_);
      // QPainter's one-pixel outline covers one pixel more than the rectangle's width and height.
      // Drawing 9 by 4 in a 10 by 5 widget puts the right and bottom lines on its last pixels; the
      // full rect() would have them clipped away.
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }

 private:
  QColor colour_;
  bool filled_;
};

// White is the default, so the two white kinds need no case of their own.
QColor StaticColour(std::uint32_t kind) {
  switch (kind) {
    case SS_BLACKRECT:
    case SS_BLACKFRAME: return Qt::black;
    case SS_GRAYRECT:
    case SS_GRAYFRAME: return QColor(128, 128, 128);
    default: return Qt::white;
  }
}

// Forwards a line edit's focus changes as notifications.
class FocusNotes final : public QObject {
 public:
  FocusNotes(QObject* parent, std::function<void(int)> notify)
      : QObject(parent), notify_(std::move(notify)) {}
  // Runs before the line edit handles the event. Returning false lets the event go on to it; true
  // would swallow the focus change and leave the field without its cursor.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) notify_(EN_SETFOCUS);
    if (event->type() == QEvent::FocusOut) notify_(EN_KILLFOCUS);
    return false;
  }

 private:
  std::function<void(int)> notify_;
};

// A null lParam counts as an empty text, so setting a null text clears the control.
const char* TextOf(LPARAM lParam) {
  const char* text = reinterpret_cast<const char*>(lParam);
  return text != nullptr ? text : "";
}

// Copies `text` into a WM_GETTEXT buffer of `room` bytes; the length copied.
LRESULT CopyText(const std::string& text, WPARAM room, LPARAM buffer) {
  auto* out = reinterpret_cast<char*>(buffer);
  // `room` counts the terminating zero: "Hello" into 4 bytes gives "Hel" and a result of 3. No
  // room at all must be turned away here, as `room - 1` would wrap to a huge length.
  if (room == 0 || out == nullptr) return 0;
  const size_t length = std::min<size_t>(text.size(), room - 1);
  std::copy_n(text.data(), length, out);
  out[length] = '\0';
  return static_cast<LRESULT>(length);
}

}  // namespace

// Records what the window is to be and makes no widget yet. The template is copied, so it need not
// outlive this call.
Control::Control(Window* parent, const ControlTemplate& control, const RECT& pixels)
    : Window(parent), template_(control) {
  WindowAttributes& attributes = Attr();
  attributes.id = control.id;
  attributes.title = control.text;
  attributes.style = WS_CHILD | control.style | (control.visible ? WS_VISIBLE : 0);
  attributes.x = pixels.left;
  attributes.y = pixels.top;
  attributes.width = pixels.right - pixels.left;
  attributes.height = pixels.bottom - pixels.top;
}

void Control::MakeWidgets(QWidget* parentWidget) {
  QWidget* widget = MakeControlWidget(parentWidget);
  // The template's position counts from the parent's client area, but the widget is placed in
  // parent widget coordinates; the same origin is added to x and y to get from one to the other.
  const int origin = Parent() != nullptr ? Parent()->ClientOrigin() : 0;
  const WindowAttributes& attributes = Attr();
  // A drop-down list's template height includes the list; closed it is
  // as high as Qt draws it.
  const int height =
      template_.kind == ControlKind::kComboBox ? widget->sizeHint().height() : attributes.height;
  widget->setGeometry(attributes.x + origin, attributes.y + origin, attributes.width, height);
  AdoptWidgets(widget, widget, false);
}

void Control::SetupWindow() {
  Window::SetupWindow();
  // Needs the widget, so it cannot move to the constructor. The template's enabled flag is not
  // part of the style set there and takes effect here.
  Widget()->setEnabled(template_.enabled);
}

void Control::Notify(int code) {
  // The id goes in the low word and the code in the high word: id 5 with code 2 makes 0x00020005.
  SendMessage(Parent(), WM_COMMAND, MAKEWPARAM(Id(), code), reinterpret_cast<LPARAM>(this));
}

// Keeps the text as the widget's window title, which Qt does not draw on a child widget. A control
// that shows its text must therefore also handle WM_SETTEXT itself.
void Control::DefaultProcessing(Message& message) {
  switch (message.message) {
    case WM_SETTEXT:
      Widget()->setWindowTitle(ToQString(TextOf(message.lParam)));
      message.result = 1;
      break;
    case WM_GETTEXT:
      message.result = CopyText(ToAnsi(Widget()->windowTitle()), message.wParam, message.lParam);
      break;
    default:
      Window::DefaultProcessing(message);
  }
}

QWidget* StaticControl::MakeControlWidget(QWidget* parentWidget) {
  const std::uint32_t kind = Template().style & SS_TYPEMASK;
  QWidget* widget = nullptr;
  switch (kind) {
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT:
      // The three filled kinds are numbered 4 to 6 and the three frames 7 to 9, so one comparison
      // tells them apart.
      widget = new ColouredBox(parentWidget, StaticColour(kind), kind <= SS_WHITERECT);
      break;
    case SS_ICON: {
      auto* label = new QLabel(parentWidget);
      // The template's text is the icon's name here. If no such icon is found the label stays
      // empty.
      if (const Icon* icon = LoadIcon(Template().text)) label->setPixmap(QPixmap::fromImage(icon->image));
      widget = label;
      break;
    }
    default: {
      auto* label = new QLabel(parentWidget);
      // Left to itself QLabel guesses the format, and a text that looks like HTML would be shown
      // as markup.
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(kind != SS_LEFTNOWORDWRAP);
      const Qt::Alignment across = kind == SS_CENTER  ? Qt::AlignHCenter
                                   : kind == SS_RIGHT ? Qt::AlignRight
                                                      : Qt::AlignLeft;
      label->setAlignment(across | Qt::AlignTop);
      widget = label;
    }
  }
  // Clicks pass through to whatever lies underneath, so a static placed over another widget does
  // not block it.
  widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  return widget;
}

void StaticControl::DefaultProcessing(Message& message) {
  auto* label = qobject_cast<QLabel*>(Widget());
  // The cast gives null for a coloured box, and a label with a picture keeps it; for both, Control
  // just stores the text.
  if (message.message == WM_SETTEXT && label != nullptr && label->pixmap().isNull()) {
    const QString text = ToQString(TextOf(message.lParam));
    // The title keeps the whole text, with its "&" marks and before any shortening, because
    // Control answers WM_GETTEXT from it.
    label->setWindowTitle(text);
    const QString shown = Template().style & SS_NOPREFIX ? text : WithoutPrefixes(text);
    // Shortening uses the label's width at this moment, so the label must already be placed.
    label->setText(Template().style & SS_ENDELLIPSIS
                       ? label->fontMetrics().elidedText(shown, Qt::ElideRight, label->width())
                       : shown);
    message.result = 1;
    return;
  }
  Control::DefaultProcessing(message);
}

QWidget* ShadeControl::MakeControlWidget(QWidget* parentWidget) {
  auto* frame = new QFrame(parentWidget);
  switch (Template().style & BSS_TYPEMASK) {
    case BSS_HDIP: frame->setFrameStyle(QFrame::HLine | QFrame::Sunken); break;
    case BSS_VDIP: frame->setFrameStyle(QFrame::VLine | QFrame::Sunken); break;
    case BSS_RGROUP: frame->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    default: frame->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
  }
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Puts the panel beneath the siblings made so far; otherwise it would cover controls that come
  // before it in the template.
  frame->lower();
  return frame;
}

QWidget* EditControl::MakeControlWidget(QWidget* parentWidget) {
  edit_ = new QLineEdit(parentWidget);
  const std::uint32_t style = Template().style;
  edit_->setReadOnly(style & ES_READONLY);
  // The low two bits hold the alignment as one number: 0 left, 1 centre, 2 right.
  edit_->setAlignment((style & 0x3) == ES_CENTER  ? Qt::AlignHCenter
                      : (style & 0x3) == ES_RIGHT ? Qt::AlignRight
                                                  : Qt::AlignLeft);
  // textChanged also fires when WM_SETTEXT changes the text, so a parent that sets the text while
  // handling EN_CHANGE is notified again.
  QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] { Notify(EN_CHANGE); });
  QObject::connect(edit_, &QLineEdit::inputRejected, edit_, [this] {
    // Qt rejects input for other reasons too, such as a validator, so EN_MAXTEXT is sent only if
    // the field is really full.
    if (edit_->maxLength() > 0 && edit_->text().size() >= edit_->maxLength()) Notify(EN_MAXTEXT);
  });
  // The widget goes later than this object (deleteLater), and losing the
  // focus as it goes must not reach a control or dialog that is gone: the
  // control is found through the widget, which forgets it when it goes.
  QLineEdit* edit = edit_;
  // The edit is the filter's parent and deletes it when it goes itself.
  edit_->installEventFilter(new FocusNotes(edit_, [edit](int code) {
    auto* self = dynamic_cast<EditControl*>(WindowFromWidget(edit));
    if (self != nullptr && self->Widget() == edit) self->Notify(code);
  }));
  return edit_;
}

void EditControl::SetTextLimit(int limit) {
  // 32767 is QLineEdit's own default, so a limit of 0 or less restores it. A limit shorter than
  // the present text cuts that text.
  if (edit_ != nullptr) edit_->setMaxLength(limit > 0 ? limit : 32767);
}

void EditControl::DefaultProcessing(Message& message) {
  switch (message.message) {
    case WM_SETTEXT:
      edit_->setText(ToQString(TextOf(message.lParam)));
      message.result = 1;
      break;
    case WM_GETTEXT:
      message.result = CopyText(ToAnsi(edit_->text()), message.wParam, message.lParam);
      break;
    case EM_LIMITTEXT:
      SetTextLimit(static_cast<int>(message.wParam));
      break;
    default:
      Control::DefaultProcessing(message);
  }
}

QWidget* ComboBoxControl::MakeControlWidget(QWidget* parentWidget) {
  combo_ = new QComboBox(parentWidget);
  // The low two bits hold the type as one number. CBS_SIMPLE gets the same drop-down with a field
  // as CBS_DROPDOWN.
  combo_->setEditable((Template().style & 0x3) == CBS_DROPDOWN ||
                      (Template().style & 0x3) == CBS_SIMPLE);
  // By default Enter in the field would add the typed text as a new entry and so change the list
  // the program filled.
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setMaxVisibleItems(12);
  // `activated` fires for the user's choice, even of the entry already chosen. currentIndexChanged
  // would also report changes made by CB_SETCURSEL or CB_RESETCONTENT.
  QObject::connect(combo_, &QComboBox::activated, combo_, [this] { Notify(CBN_SELCHANGE); });
  if (combo_->isEditable()) {
    // Typing offers, in a list under the field, every entry that holds the
    // text anywhere, whatever the case: a long list narrows to a few.
    auto* completer = new QCompleter(combo_->model(), combo_);
    // The completer reads the combo's own model, so entries added later are offered as well.
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(combo_->maxVisibleItems());
    combo_->setCompleter(completer);
    QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, combo_,
                     [this] { Notify(CBN_EDITCHANGE); });
  }
  return combo_;
}

void ComboBoxControl::SetVisibleRows(int rows) {
  combo_->setMaxVisibleItems(rows);
  // Styles that open a list over the field (Fusion among them) ignore the
  // row count unless the list pops up as a plain list.
  combo_->setStyleSheet("QComboBox { combobox-popup: 0; }");
}

void ComboBoxControl::DefaultProcessing(Message& message) {
  switch (message.message) {
    case CB_ADDSTRING: {
      const QString text = ToQString(TextOf(message.lParam));
      int index = combo_->count();
      if (Template().style & CBS_SORT) {
        index = 0;
        // Relies on the entries already being in order. Passing equal ones puts a duplicate after
        // those present: adding "london" to "Berlin", "Paris" goes past "Berlin", stops at "Paris"
        // and inserts at 1.
        while (index < combo_->count() &&
               QString::compare(combo_->itemText(index), text, Qt::CaseInsensitive) <= 0) {
          ++index;
        }
      }
      // An entry added is not chosen by that, and it leaves the text the
      // field of a drop-down shows as it was.
      const QString shown = combo_->currentText();
      combo_->insertItem(index, text);
      // Qt chooses the first entry put into an empty list by itself. Undoing that with -1 empties
      // the field, hence the text saved beforehand.
      if (combo_->count() == 1) {
        combo_->setCurrentIndex(-1);
        if (combo_->isEditable()) combo_->setEditText(shown);
      }
      // In a sorted list this can differ from the order of adding, so callers must take the index
      // from here.
      message.result = index;
      break;
    }
    case CB_RESETCONTENT:
      combo_->clear();
      break;
    case CB_SETCURSEL: {
      // The signed cast brings a -1 passed as wParam back as -1. Any index outside the list clears
      // the choice and returns CB_ERR: with 3 entries, 2 is the last valid one.
      const int index = static_cast<int>(static_cast<std::intptr_t>(message.wParam));
      const bool valid = index >= 0 && index < combo_->count();
      combo_->setCurrentIndex(valid ? index : -1);
      message.result = valid ? index : CB_ERR;
      break;
    }
    case CB_GETCURSEL:
      message.result = combo_->currentIndex() >= 0 ? combo_->currentIndex() : CB_ERR;
      break;
    case CB_GETCOUNT:
      message.result = combo_->count();
      break;
    case WM_SETTEXT:
      // Without a field there is nothing to write into, and the chosen entry stays.
      if (combo_->isEditable()) combo_->setEditText(ToQString(TextOf(message.lParam)));
      message.result = 1;
      break;
    case WM_GETTEXT:
      message.result = CopyText(ToAnsi(combo_->currentText()), message.wParam, message.lParam);
      break;
    default:
      Control::DefaultProcessing(message);
  }
}

// A kind that matches no case gives nullptr, so callers must be ready for it.
std::unique_ptr<Control> MakeControl(Window* parent, const ControlTemplate& control,
                                     const RECT& pixels) {
  switch (control.kind) {
    case ControlKind::kStatic: return std::make_unique<StaticControl>(parent, control, pixels);
    case ControlKind::kEdit: return std::make_unique<EditControl>(parent, control, pixels);
    case ControlKind::kComboBox: return std::make_unique<ComboBoxControl>(parent, control, pixels);
    case ControlKind::kButton:
    case ControlKind::kPictureButton: return std::make_unique<ButtonControl>(parent, control, pixels);
    case ControlKind::kScrollBar: return std::make_unique<ScrollBarControl>(parent, control, pixels);
    case ControlKind::kShade: return std::make_unique<ShadeControl>(parent, control, pixels);
  }
  return nullptr;
}

}  // namespace platform
