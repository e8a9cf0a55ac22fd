/*
 * Looks up numbered strings in the active table and cuts them to length. One file-wide pointer
 * selects the table, null meaning the compiled one; ScopedStringTable swaps it and restores the
 * previous value, so nested scopes must end in reverse order.
 */
#include "string_table.h"

#include <algorithm>

#include "compiled_strings.h"

namespace resources {

namespace {

class CompiledTable final : public StringTable {
 public:
  std::string_view Find(int id) const override {
    if (id < 0 || id >= compiled::kStringSlots) return {};
    return compiled::kStrings[id];
  }
};

const StringTable* active_table = nullptr;

}  // namespace

const StringTable& CompiledStringTable() {
  static const CompiledTable table;
  return table;
}

const StringTable& ActiveStringTable() {
  return active_table != nullptr ? *active_table : CompiledStringTable();
}

ScopedStringTable::ScopedStringTable(const StringTable& table) : previous_(active_table) {
  active_table = &table;
}

ScopedStringTable::~ScopedStringTable() { active_table = previous_; }

std::string LoadString(const StringTable& table, int id, int room) {
  // Must come before the cast below, which would turn a negative room into a huge length.
  if (room <= 0) return {};
  const std::string_view text = table.Find(id);
  return std::string(text.substr(0, std::min(text.size(), static_cast<std::size_t>(room))));
}

std::string LoadString(int id, int room) { return LoadString(ActiveStringTable(), id, room); }

}  // namespace resources
