// Resources compiled into the program, found by name. Resource names are
// compared without regard to ASCII letter case ("GrayingBitmap" finds
// GRAYINGBITMAP); integer resource ids are given as their decimal text.
#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>

namespace platform {

inline std::string ResourceKey(std::string_view name) {
  std::string key(name);
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return key;
}

template <typename Resource>
class NamedRegistry {
 public:
  // The program's one registry of this kind of resource.
  static NamedRegistry& Shared() {
    static NamedRegistry registry;
    return registry;
  }

  // A later entry of the same name replaces the earlier one.
  void Add(std::string_view name, Resource resource) {
    entries_.insert_or_assign(ResourceKey(name), std::move(resource));
  }
  const Resource* Find(std::string_view name) const {
    const auto found = entries_.find(ResourceKey(name));
    return found == entries_.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, Resource> entries_;
};

}  // namespace platform
