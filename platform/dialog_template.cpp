#include "dialog_template.h"

#include "named_registry.h"

namespace platform {

void RegisterDialogTemplate(DialogTemplate dialogTemplate) {
  const std::string name = dialogTemplate.name;
  NamedRegistry<DialogTemplate>::Shared().Add(name, std::move(dialogTemplate));
}

const DialogTemplate* FindDialogTemplate(std::string_view name) {
  return NamedRegistry<DialogTemplate>::Shared().Find(name);
}

}  // namespace platform
