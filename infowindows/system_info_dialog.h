// The "System Info" dialog: the machine's figures once, when it opens,
// with only an OK button.
#pragma once

#include <optional>
#include <string>

#include "infowindows/linux_figures.h"

namespace platform {
class Window;
}

namespace infowindows {

inline constexpr const char* kSystemInfoTemplate = "SYSTEM_INFO";

// The primary screen as Qt reports it: "Xvfb (1024x768, 24-bit colour)".
std::string DisplayText();
// The default printer of Qt's printer list as name, model and location
// separated by commas, or "N/A" when there is none.
std::string DefaultPrinterText();

// Runs the dialog modally with the texts of `figures`, each drive labelled
// with its mount point.
int RunSystemInfoDialog(platform::Window* owner, const SystemFigures& figures);

// The figures of this machine, then the dialog.
void ShowSystemInfo(platform::Window* owner, const SystemSources& sources = {});

}  // namespace infowindows
