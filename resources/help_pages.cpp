/*
 * Passes each compiled help page's topic number and HTML to the platform.
 */
#include "resources/help_pages.h"

#include "platform/help_pages.h"

namespace resources {

void RegisterHelpPages() {
  for (const HelpPageSource& page : CompiledHelpPages()) {
    platform::RegisterHelpPage(page.topic, page.html);
  }
}

}  // namespace resources
