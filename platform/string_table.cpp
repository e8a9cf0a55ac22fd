/*
 * Looks up numbered texts in the active table and returns them as copies cut to a length. Two
 * file-wide pointers choose that table: the scoped one wins over the registered one, and an empty
 * table answers when both are null.
 */
#include "platform/string_table.h"

#include <algorithm>

namespace platform {

namespace {

class EmptyTable final : public StringTable {
 public:
  std::string_view Find(int) const override { return {}; }
};

const StringTable* registered_table = nullptr;
const StringTable* scoped_table = nullptr;

}  // namespace

void RegisterStringTable(const StringTable& table) { registered_table = &table; }

const StringTable& ActiveStringTable() {
  static const EmptyTable empty;
  if (scoped_table != nullptr) return *scoped_table;
  return registered_table != nullptr ? *registered_table : empty;
}

ScopedStringTable::ScopedStringTable(const StringTable& table) : previous_(scoped_table) {
  scoped_table = &table;
}

// Nested scopes must end in reverse order, since each puts back the pointer it found.
ScopedStringTable::~ScopedStringTable() { scoped_table = previous_; }

std::string LoadString(const StringTable& table, int id, int room) {
  // Must precede the cast below, which would turn -1 into a huge length.
  if (room <= 0) return {};
  const std::string_view text = table.Find(id);
  return std::string(text.substr(0, std::min(text.size(), static_cast<std::size_t>(room))));
}

std::string LoadString(int id, int room) { return LoadString(ActiveStringTable(), id, room); }

}  // namespace platform
