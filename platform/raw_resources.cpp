/*
 * Keeps raw byte resources in the shared registry for ResourceBytes, with type and name joined
 * into one key.
 */
#include "raw_resources.h"

#include <string>

#include "named_registry.h"

namespace platform {
namespace {

// The newline keeps "AB" with "C" apart from "A" with "BC".
std::string KeyOf(std::string_view type, std::string_view name) {
  return std::string(type) + '\n' + std::string(name);
}

}  // namespace

void RegisterRawResource(std::string_view type, std::string_view name, ResourceBytes bytes) {
  NamedRegistry<ResourceBytes>::Shared().Add(KeyOf(type, name), std::move(bytes));
}

const ResourceBytes* FindResource(std::string_view type, std::string_view name) {
  return NamedRegistry<ResourceBytes>::Shared().Find(KeyOf(type, name));
}

}  // namespace platform
