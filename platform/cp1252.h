// The Windows ANSI character set (code page 1252): every text inside the
// program is a byte string in it. These routines map between its bytes and
// Unicode, and turn UTF-8 text into it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The cp1252 byte of Unicode code point c, or nothing when cp1252 has no
// character for it. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D are never produced.
std::optional<unsigned char> Cp1252ByteOf(char32_t c);

// The Unicode code point of cp1252 byte b; U+FFFD for the five unassigned
// bytes.
char32_t CodePointOfCp1252(unsigned char b);

// cp1252 text as UTF-8; the five unassigned bytes become U+FFFD.
std::string Cp1252ToUtf8(std::string_view cp1252);

// The outcome of a UTF-8 to cp1252 conversion: on failure `text` holds what
// was converted before the fault, `error_offset` the byte offset of the
// offending sequence in the input and `error` a sentence saying what is wrong.
struct Cp1252Conversion {
  bool ok = true;
  std::string text;
  std::size_t error_offset = 0;
  std::string error;
};

// Converts UTF-8 text to cp1252. Fails on malformed UTF-8 and on characters
// that cp1252 cannot hold (naming the character as U+XXXX).
Cp1252Conversion Utf8ToCp1252(std::string_view utf8);

}  // namespace platform
