// The box of an error that ends the program, such as a run-time error of
// the engine, shown once.
#pragma once

#include <string_view>

namespace platform {

// Shows `message` in a stop box captioned `caption` and then ends the
// process with exit code `code`. While the box is open nothing else of the
// program paints or gets its timers, so the fault that led here cannot
// strike again behind it; if it is reached again all the same, the process
// ends at once, without a second box.
[[noreturn]] void ShowFatalErrorAndExit(int code, std::string_view message,
                                        std::string_view caption);

}  // namespace platform
