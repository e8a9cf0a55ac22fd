// The help pages, written in resources/help/ as one HTML file a topic and
// compiled into the program.
#pragma once

#include <string>
#include <vector>

namespace resources {

struct HelpPageSource {
  int topic;         // the help topic number; 0 the index
  const char* file;  // the page's file in resources/help/
  const char* html;  // UTF-8
};

const std::vector<HelpPageSource>& CompiledHelpPages();

// Gives the platform's help window every page.
void RegisterHelpPages();

}  // namespace resources
