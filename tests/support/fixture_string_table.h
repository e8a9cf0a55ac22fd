// A string table holding only the strings a test gives it, to put in place of
// the compiled table with platform::ScopedStringTable. Tests that use it
// link zx_platform_core.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/string_table.h"

class FixtureStringTable final : public platform::StringTable {
 public:
  FixtureStringTable(std::initializer_list<std::pair<const int, std::string>> strings) : strings_(strings) {}

  std::string_view Find(int id) const override {
    const auto it = strings_.find(id);
    return it == strings_.end() ? std::string_view{} : std::string_view{it->second};
  }

 private:
  std::map<int, std::string> strings_;
};
