// Numbered string resources as the location code reads them: string `id`
// cut at `room` characters. The program passes the string table compiled
// into it; tests pass a small table of their own.
#pragma once

#include <string>

namespace location {

class StringSource {
 public:
  virtual ~StringSource() = default;
  // String `id`, at most `room` characters long; "" when there is none.
  virtual std::string LoadString(int id, int room) const = 0;
};

}  // namespace location
