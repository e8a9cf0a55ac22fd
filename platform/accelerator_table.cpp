/*
 * Keeps accelerator tables by name in the shared registry of their type; registering moves the
 * table in, finding returns a pointer.
 */
#include "accelerator_table.h"

#include "named_registry.h"

namespace platform {

void RegisterAccelerators(std::string_view name, AcceleratorTable table) {
  NamedRegistry<AcceleratorTable>::Shared().Add(name, std::move(table));
}

const AcceleratorTable* FindAccelerators(std::string_view name) {
  return NamedRegistry<AcceleratorTable>::Shared().Find(name);
}

}  // namespace platform
