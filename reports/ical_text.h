// The text form of an iCalendar file (RFC 5545): escaped text values and
// content lines folded to 75 octets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reports {

// Longest physical line, in octets, without its CR LF.
inline constexpr std::size_t kIcalLineOctets = 75;

// A TEXT value: backslash, semicolon and comma escaped with a backslash, a
// line break written as "\n", a CR and every other control character but
// the tab left out (RFC 5545 allows none in TEXT). UTF-8 in, UTF-8 out.
std::string IcalEscapedText(std::string_view text);

// One content line as the physical lines that carry it: the first up to
// 75 octets, each further one a space and up to 74 octets. A UTF-8
// character is never split; bytes that are not UTF-8 (a run of
// continuation bytes longer than a line) are cut where the line is full.
std::vector<std::string> IcalFoldedLines(std::string_view contentLine);

}  // namespace reports
