/*
 * Turns lines into placed texts, so that "A", "", "B" give two entries, at rows 0 and 2.
 */
#include "reports/report_text.h"

namespace reports {

PrintedPage PageOfLines(const std::vector<std::string>& lines) {
  PrintedPage page;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    if (!lines[row].empty()) page.push_back({0, static_cast<int>(row), lines[row]});
  }
  return page;
}

}  // namespace reports
