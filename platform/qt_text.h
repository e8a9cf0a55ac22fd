// Texts cross into Qt here: the program's Windows ANSI byte strings become
// QString and back.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString ToQString(std::string_view ansi);

// Characters the code page lacks become '?'.
std::string ToAnsi(const QString& text);

}  // namespace platform
