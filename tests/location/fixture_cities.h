// A small city table for the location tests: a few records at the string
// ids the real table gives them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "location/city_record.h"

namespace zx_test {

class FixtureCities : public platform::StringTable {
 public:
  FixtureCities() {
    // id of field 0 = group's first id + 8 * city index
    Add(3294, {"Abilene, Tex - USA", "32", "27", "NW", "99", "43", "5", "-06.0"});  // N. America 0
    Add(3958, {"New York, N.Y. - USA", "40", "43", "NW", "74", "0", "5", "-05.0"});  // N. America 83
    Add(5414, {"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"});  // GB and Eire 135
    Add(6494, {"Canberra, Australia", "35", "17", "SE", "149", "8", "9", "+10.0"});  // Australasia 5
    Add(6502, {"Darwin, Australia", "12", "28", "SE", "130", "50", "9", "+09.5"});  // Australasia 6
    Add(6510, {"Perth, Australia", "31", "57", "SE", "115", "51", "9", "+08.0"});  // Australasia 7
    Add(6518, {"Brisbane, Australia", "27", "28", "SE", "153", "2", "9", "+10.0"});  // Australasia 8
    Add(6654, {"Lima, Peru", "12", "3", "SW", "77", "3", "8", "-05.0 "});  // S. America 0
    Add(7158, {"Tokyo, Japan", "35", "41", "NE", "139", "41", "8", "+09.0"});  // Asia 38
    Add(7166, {"Delhi, India", "28", "38", "NE", "77", "13", "8", "+05.5"});  // Asia 39
    Add(8286, {"Paris, France", "48", "52", "NE", "2", "20", "6", "+01.0"});  // Europe 108
  }

  std::string_view Find(int id) const override {
    const auto it = strings_.find(id);
    return it == strings_.end() ? std::string_view() : std::string_view(it->second);
  }

 private:
  void Add(int firstId, const location::CityRecord& record) {
    for (std::size_t k = 0; k < record.size(); ++k) strings_[firstId + static_cast<int>(k)] = record[k];
  }
  std::map<int, std::string> strings_;
};

}  // namespace zx_test
