/*
 * Builds a QDialog and its controls from a template, and turns Esc, accept and the close box into
 * WM_COMMAND messages, so that a handler sees them like a button press. DefaultProcessing answers
 * those with Ok or Cancel, and both finish in EndDialog. There modal_ decides: a modal run leaves
 * exec and Execute destroys the dialog, while a modeless one is destroyed at once. The transfer
 * record goes into the controls in SetupWindow and comes back in Ok alone.
 */
#include "dialog.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QShortcut>

#include "dialog_units.h"
#include "fixed_colours.h"
#include "fonts.h"
#include "qt_text.h"

namespace platform {

// The dialog's widget: Esc and accept go through the dialog's commands.
class DialogWidget final : public QDialog {
 public:
  DialogWidget(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}
  // QDialog::reject is not called, so the dialog stays open until the command it sends leads to
  // EndDialog.
  void reject() override {
    if (auto* dialog = dynamic_cast<Dialog*>(WindowFromWidget(this))) dialog->SendCancel();
  }
  void accept() override {
    if (Window* dialog = WindowFromWidget(this)) SendMessage(dialog, WM_COMMAND, IDOK);
  }
};

namespace {

// Returns a copy, or an empty template for an unregistered name, so that the delegated constructor
// has something to work on.
DialogTemplate Named(std::string_view name) {
  const DialogTemplate* registered = FindDialogTemplate(name);
  return registered != nullptr ? *registered : DialogTemplate{};
}

Qt::WindowFlags DialogFlags(std::uint32_t style) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  return flags;
}

}  // namespace

Dialog::Dialog(Window* parent, std::string_view templateName)
    : Dialog(parent, Named(templateName)) {
  // The delegated constructor leaves found_ at its default of true, so a missing name can be
  // recorded only afterwards.
  found_ = FindDialogTemplate(templateName) != nullptr;
}

Dialog::Dialog(Window* parent, DialogTemplate dialogTemplate)
    : Window(parent), template_(std::move(dialogTemplate)) {
  Attr().title = template_.caption;
  // Whatever the template says, the dialog is a popup and not a child window.
  Attr().style = (template_.style & ~WS_CHILD) | WS_POPUP;
  ClassAttr().background = StockBrush(LTGRAY_BRUSH);
}

Dialog::~Dialog() {
  // The controls go first, while the dialog still knows them.
  controls_.clear();
}

void Dialog::MakeWidgets(QWidget* parentWidget) {
  if (!found_) return;
  const QFont font = MakeDialogQFont(template_.font.pointSize, template_.font.face);
  baseUnits_ = DialogBaseUnits(font);
  // Converted from the origin, so right and bottom are the client width and height.
  const RECT client = DialogUnitsToPixels(0, 0, template_.cx, template_.cy, baseUnits_);
  auto* widget = new DialogWidget(parentWidget, DialogFlags(template_.style));
  widget->setFont(font);
  KeepFixedColours(widget);
  widget->setFixedSize(client.right, client.bottom);
  AdoptWidgets(widget, widget, true, false);
  controls_.clear();
  for (const ControlTemplate& control : template_.controls) {
    const RECT pixels = DialogUnitsToPixels(control.x, control.y, control.cx, control.cy, baseUnits_);
    controls_.push_back(MakeControl(this, control, pixels));
  }
}

bool Dialog::Create() {
  if (!found_) return false;
  return Window::Create();
}

int Dialog::Execute() {
  if (!found_ || IsCreated()) return -1;
  // Set before exec, because EndDialog tests it to choose between done and Destroy.
  modal_ = true;
  Attr().style &= ~WS_VISIBLE;  // exec shows it, modal
  if (!Create()) {
    modal_ = false;
    return -1;
  }
  // Blocks in an event loop of its own until done passes in the result; the widget still exists
  // then and is destroyed next.
  const int result = static_cast<QDialog*>(TopWidget())->exec();
  Destroy();
  modal_ = false;
  return result;
}

void Dialog::EndDialog(int result) {
  if (modal_ && IsCreated()) {
    // Only ends exec: destroying here would take the widget away while exec is still running on
    // it.
    static_cast<QDialog*>(TopWidget())->done(result);
  } else {
    // A modeless dialog has nobody waiting for the result, so it is dropped.
    Destroy();
  }
}

Control* Dialog::Item(int id) const {
  // Where controls share an id, the first in template order is found.
  for (const auto& control : controls_) {
    if (control->Id() == id) return control.get();
  }
  return nullptr;
}

void Dialog::TransferData(TransferDirection direction) {
  // The qualification is needed: inside the class the plain name finds this member, not the free
  // function.
  if (transfer_ != nullptr) platform::TransferData(this, *transfer_, direction);
}

void Dialog::SetupWindow() {
  Window::SetupWindow();
  GroupRadioButtons(this);
  NameControlsByTheirLabels(this);
  TransferData(TransferDirection::kIntoControls);
  if (copyLines_) {
    auto* copy = new QShortcut(QKeySequence::Copy, TopWidget());
    // The shortcut belongs to the top widget and is also the connection's context, so both go with
    // it. The lines are gathered at each press and show the texts of that moment.
    QObject::connect(copy, &QShortcut::activated, copy, [this] {
      QGuiApplication::clipboard()->setText(ToQString(DialogLines(this)));
    });
  }
}

void Dialog::Ok() {
  if (!CanClose()) return;
  // Must come before EndDialog, which may destroy the controls being read. When CanClose refuses,
  // the record stays untouched.
  TransferData(TransferDirection::kFromControls);
  EndDialog(IDOK);
}

void Dialog::Cancel() { EndDialog(IDCANCEL); }

void Dialog::SendCancel() {
  Window* cancel = ChildWithId(IDCANCEL);
  // Carries the cancel button as a real click would, or 0 when the dialog has none.
  SendMessage(this, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
              cancel != nullptr ? reinterpret_cast<LPARAM>(cancel) : 0);
}

void Dialog::DefaultProcessing(Message& message) {
  switch (message.message) {
    case WM_COMMAND:
      // Only the low word, the id, is looked at; commands with other ids do nothing here.
      if (LOWORD(message.wParam) == IDOK) {
        Ok();
      } else if (LOWORD(message.wParam) == IDCANCEL) {
        Cancel();
      }
      break;
    case WM_CLOSE:
      SendCancel();
      break;
    case WM_CTLCOLOR:
      message.result = reinterpret_cast<LRESULT>(StockBrush(LTGRAY_BRUSH));
      break;
    case WM_ERASEBKGND: {
      auto* dc = reinterpret_cast<DeviceContext*>(message.wParam);
      // The dialog asks itself for the brush by message, so a handler of WM_CTLCOLOR can change
      // the background without handling the erasing.
      const auto* brush = reinterpret_cast<const Brush*>(
          SendMessage(this, WM_CTLCOLOR, message.wParam, CTLCOLOR_DLG));
      RECT client;
      GetClientRect(this, &client);
      dc->FillRect(client, brush != nullptr ? brush : StockBrush(LTGRAY_BRUSH));
      message.result = 1;
      break;
    }
    default:
      Window::DefaultProcessing(message);
  }
}

Window* GetDlgItem(Window* dialog, int id) {
  return dialog != nullptr ? dialog->ChildWithId(id) : nullptr;
}

bool SetDlgItemText(Window* dialog, int id, std::string_view ansi) {
  return SetWindowText(GetDlgItem(dialog, id), ansi);
}

std::string GetDlgItemText(Window* dialog, int id) { return GetWindowText(GetDlgItem(dialog, id)); }

LRESULT SendDlgItemMessage(Window* dialog, int id, std::uint32_t message, WPARAM wParam,
                           LPARAM lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

bool CheckDlgButton(Window* dialog, int id, WPARAM check) {
  Window* button = GetDlgItem(dialog, id);
  if (button == nullptr) return false;
  SendMessage(button, BM_SETCHECK, check);
  return true;
}

WPARAM IsDlgButtonChecked(Window* dialog, int id) {
  return static_cast<WPARAM>(SendDlgItemMessage(dialog, id, BM_GETCHECK));
}

}  // namespace platform
