// Dialogs made from templates: a QDialog whose controls stand at the
// template's positions converted from dialog units, in the template's
// font. A dialog is a Window: its handlers are chosen by message, child id
// and command id, it paints into its back buffer (behind its controls) and
// GetDC draws there too.
//
// The controls are made in template order before SetupWindow, which
// copies the transfer record in. Command IDOK runs Ok (CanClose, transfer
// out, end with IDOK); command IDCANCEL, Esc and the close box run Cancel
// (end with IDCANCEL, nothing transferred). A handler may end the dialog
// with any id through EndDialog. A dialog centres on its owner unless its
// SetupWindow places it. The background brush comes from WM_CTLCOLOR
// (CTLCOLOR_DLG), light gray by default.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "controls.h"
#include "dialog_template.h"
#include "transfer.h"
#include "window.h"

namespace platform {

class Dialog : public Window {
 public:
  // The template named `templateName` (a missing one makes Execute return
  // -1 and Create fail).
  Dialog(Window* parent, std::string_view templateName);
  Dialog(Window* parent, DialogTemplate dialogTemplate);
  ~Dialog() override;

  // Runs the dialog modally; returns the id that ended it, -1 when it
  // could not be made.
  int Execute();
  // Makes a modeless dialog (shown when the template says WS_VISIBLE or
  // by ShowWindow).
  bool Create() override;
  // Ends a modal run with `result`; destroys a modeless dialog.
  void EndDialog(int result);
  bool IsModal() const { return modal_; }

  const DialogTemplate& Template() const { return template_; }
  // The control with `id`, or nullptr.
  Control* Item(int id) const;
  template <typename ControlType>
  ControlType* ItemAs(int id) const {
    return dynamic_cast<ControlType*>(Item(id));
  }
  // The base units of the dialog's font.
  SIZE BaseUnits() const { return baseUnits_; }

  // The record copied into the controls by SetupWindow and back by Ok;
  // the caller keeps it alive while the dialog runs.
  void SetTransferBuffer(TransferRecord* record) { transfer_ = record; }
  // Ctrl+C copies the dialog's lines (DialogLines) to the clipboard as
  // plain text; asked for before the dialog runs.
  void CopyLinesOnCtrlC() { copyLines_ = true; }
  void TransferData(TransferDirection direction);

  void SetupWindow() override;

 protected:
  virtual void Ok();
  virtual void Cancel();
  void DefaultProcessing(Message& message) override;

 private:
  void MakeWidgets(QWidget* parentWidget) override;
  void SendCancel();
  friend class DialogWidget;

  DialogTemplate template_;
  bool found_ = true;
  bool modal_ = false;
  SIZE baseUnits_;
  TransferRecord* transfer_ = nullptr;
  bool copyLines_ = false;
  std::vector<std::unique_ptr<Control>> controls_;
};

// The texts a dialog shows, a line each from the top down and left to
// right (texts side by side joined by two blanks): its visible text
// controls and the titles of its group boxes, as they read now.
std::string DialogLines(Window* dialog);

Window* GetDlgItem(Window* dialog, int id);
bool SetDlgItemText(Window* dialog, int id, std::string_view ansi);
std::string GetDlgItemText(Window* dialog, int id);
LRESULT SendDlgItemMessage(Window* dialog, int id, std::uint32_t message, WPARAM wParam = 0,
                           LPARAM lParam = 0);
bool CheckDlgButton(Window* dialog, int id, WPARAM check);
WPARAM IsDlgButtonChecked(Window* dialog, int id);

}  // namespace platform
