// Numbered string resources, loaded the way the program has always loaded
// them: LoadString(id, room) gives string `id` cut at `room` characters.
//
// Texts are cp1252 byte strings, one byte per character (the degree sign is
// byte 176). The program's own table is compiled into it and registered at
// start (resources::RegisterStringTable); tests put a small table of their
// own in its place with ScopedStringTable.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class StringTable {
 public:
  virtual ~StringTable() = default;
  // The whole text of string `id`, or an empty view when there is none.
  virtual std::string_view Find(int id) const = 0;
};

// Makes `table` the program's string table. `table` must live as long as
// the program.
void RegisterStringTable(const StringTable& table);

// The table LoadString(id, room) reads: the registered one unless a
// ScopedStringTable has put another in its place; a table without strings
// before any is registered.
const StringTable& ActiveStringTable();

// Makes `table` the active table for the lifetime of this object, then puts
// back the one active before. `table` must outlive it.
class ScopedStringTable {
 public:
  explicit ScopedStringTable(const StringTable& table);
  ~ScopedStringTable();
  ScopedStringTable(const ScopedStringTable&) = delete;
  ScopedStringTable& operator=(const ScopedStringTable&) = delete;

 private:
  const StringTable* previous_;
};

// String `id` of `table`, at most `room` characters long; "" when the table
// has no string `id` or room is not positive.
std::string LoadString(const StringTable& table, int id, int room);

// String `id` of the active table, at most `room` characters long.
std::string LoadString(int id, int room);

}  // namespace platform
