/*
 * Files XPM pictures in the shared registry for XpmData and turns a missing entry into a plain
 * nullptr.
 */
#include "pictures.h"

#include "named_registry.h"

namespace platform {

void RegisterPicture(std::string_view name, XpmData xpm) {
  NamedRegistry<XpmData>::Shared().Add(name, xpm);
}

XpmData FindPicture(std::string_view name) {
  const XpmData* found = NamedRegistry<XpmData>::Shared().Find(name);
  return found == nullptr ? nullptr : *found;
}

}  // namespace platform
