#include "reports/ical_text.h"

namespace reports {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsForbiddenControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t') || byte == 0x7f;
}

}  // namespace

std::string IcalEscapedText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\':
      case ';':
      case ',':
        escaped += '\\';
        escaped += c;
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        break;
      default:
        // Other control characters are not allowed in a TEXT value.
        if (!IsForbiddenControl(c)) escaped += c;
    }
  }
  return escaped;
}

std::vector<std::string> IcalFoldedLines(std::string_view contentLine) {
  std::vector<std::string> lines;
  std::size_t room = kIcalLineOctets;
  while (contentLine.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && IsContinuationByte(contentLine[cut])) --cut;
    // No character starts within the room (not UTF-8): cut at the room.
    if (cut == 0) cut = room;
    lines.push_back((lines.empty() ? "" : " ") + std::string(contentLine.substr(0, cut)));
    contentLine.remove_prefix(cut);
    room = kIcalLineOctets - 1;  // the leading space counts
  }
  lines.push_back((lines.empty() ? "" : " ") + std::string(contentLine));
  return lines;
}

}  // namespace reports
