/*
 * Stores the main toolbar's layout as a raw byte resource and reads such resources back as words.
 * WordsAsBytes and WordsOf are inverses and must agree on byte order, since registration packs
 * with one and FindToolbarWords unpacks with the other.
 */
#include "resources/toolbar_data.h"

#include <cstdint>
#include <initializer_list>

#include "platform/raw_resources.h"

namespace resources {

platform::ResourceBytes WordsAsBytes(std::initializer_list<std::uint16_t> words) {
  platform::ResourceBytes bytes;
  for (const std::uint16_t word : words) {
    // Low byte first: 500 is 0x01F4 and is stored as F4 01.
    bytes.push_back(static_cast<std::uint8_t>(word & 0xff));
    bytes.push_back(static_cast<std::uint8_t>(word >> 8));
  }
  return bytes;
}

std::vector<std::uint16_t> WordsOf(const platform::ResourceBytes& bytes) {
  std::vector<std::uint16_t> words;
  // Testing i + 1 keeps the pair inside the buffer; an odd last byte is dropped, and an empty
  // resource gives no words.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    words.push_back(static_cast<std::uint16_t>(bytes[i] | (bytes[i + 1] << 8)));
  }
  return words;
}

std::vector<std::uint16_t> FindToolbarWords(const char* name) {
  const platform::ResourceBytes* bytes = platform::FindResource(kToolbarDataType, name);
  return bytes != nullptr ? WordsOf(*bytes) : std::vector<std::uint16_t>{};
}

void RegisterToolbarData() {
  // The leading count must be kept equal to the number of pairs after it: 13 pairs and the count
  // make 27 words, or 54 bytes.
  platform::RegisterRawResource(kToolbarDataType, kMainToolbarData, WordsAsBytes(
                             {
                                 13,        // entries
                                 500, 198,  // help
                                 0, 8,      // separator
                                 501, 202,  // moon phases
                                 502, 203,  // events
                                 503, 204,  // on this day
                                 505, 300,  // astronomical data
                                 504, 205,  // reports
                                 0, 8,      // separator
                                 506, 301,  // world time zones
                                 508, 303,  // preferences
                                 509, 206,  // position on Earth
                                 507, 302,  // system information
                                 510, 307,  // context help
                             }));
}

}  // namespace resources
