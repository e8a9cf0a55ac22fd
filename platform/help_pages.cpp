#include "help_pages.h"

#include "named_registry.h"

namespace platform {

// The pages share the registry type of the named resources, keyed by number.
struct HelpPage {
  std::string html;
};

void RegisterHelpPage(int topic, std::string html) {
  NamedRegistry<HelpPage>::Shared().Add(std::to_string(topic), HelpPage{std::move(html)});
}

const std::string* FindHelpPage(int topic) {
  const HelpPage* page = NamedRegistry<HelpPage>::Shared().Find(std::to_string(topic));
  return page == nullptr ? nullptr : &page->html;
}

}  // namespace platform
