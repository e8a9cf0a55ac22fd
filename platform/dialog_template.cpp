/*
 * Builds modal templates with a fixed set of styles and keeps templates by name in one shared
 * registry.
 */
#include "dialog_template.h"

#include "named_registry.h"
#include "styles.h"

namespace platform {

DialogTemplate ModalDialogTemplate(std::string name, std::string caption, int cx, int cy) {
  DialogTemplate t;
  t.name = std::move(name);
  t.caption = std::move(caption);
  t.cx = cx;
  t.cy = cy;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  return t;
}

void RegisterDialogTemplate(DialogTemplate dialogTemplate) {
  // Copied first, because the move in the next call may empty the template's own name.
  const std::string name = dialogTemplate.name;
  NamedRegistry<DialogTemplate>::Shared().Add(name, std::move(dialogTemplate));
}

const DialogTemplate* FindDialogTemplate(std::string_view name) {
  return NamedRegistry<DialogTemplate>::Shared().Find(name);
}


}  // namespace platform
