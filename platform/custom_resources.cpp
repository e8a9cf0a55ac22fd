#include "custom_resources.h"

#include <string>

#include "named_registry.h"

namespace platform {
namespace {

// Type and name in one key; a resource name never holds a line break.
std::string TypedName(std::string_view type, std::string_view name) {
  std::string key(type);
  key += '\n';
  key += name;
  return key;
}

}  // namespace

void RegisterResource(std::string_view type, std::string_view name, ResourceWords words) {
  NamedRegistry<ResourceWords>::Shared().Add(TypedName(type, name), std::move(words));
}

const ResourceWords* FindResource(std::string_view type, std::string_view name) {
  return NamedRegistry<ResourceWords>::Shared().Find(TypedName(type, name));
}

}  // namespace platform
