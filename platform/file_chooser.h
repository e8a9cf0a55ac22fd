// The desktop's file chooser for a file to save or a folder to write into,
// and the user's documents folder they start in.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Window;

// Asks over `owner` for the name of a file to save, starting at
// `suggested` (a full path, UTF-8) and offering the files of `filter`
// (as Qt writes it: "iCalendar files (*.ics)"). The chooser asks before
// it replaces an existing file. Returns the chosen path (UTF-8, as the
// file system spells it), or "" when the user cancels.
std::string GetSaveFileName(Window* owner, std::string_view caption, std::string_view suggested,
                            std::string_view filter);

// Answers the chooser without showing it, for tests: the sink gets the
// caption, the suggested path and the filter and returns the path chosen
// ("" for Cancel); an empty function brings the chooser back.
using SaveFileNameSink = std::function<std::string(
    std::string_view caption, std::string_view suggested, std::string_view filter)>;
void SetSaveFileNameSink(SaveFileNameSink sink);

// Asks over `owner` for an existing folder, starting at `start` (UTF-8).
// Returns the chosen folder (UTF-8, as the file system spells it), or ""
// when the user cancels.
std::string GetExistingDirectory(Window* owner, std::string_view caption, std::string_view start);

// Answers the folder chooser without showing it, for tests: the sink gets
// the caption and the start folder and returns the folder chosen ("" for
// Cancel); an empty function brings the chooser back.
using DirectoryChooserSink =
    std::function<std::string(std::string_view caption, std::string_view start)>;
void SetDirectoryChooserSink(DirectoryChooserSink sink);

// The user's documents folder (XDG_DOCUMENTS_DIR), or the home folder
// where there is none (UTF-8).
std::string DocumentsFolder();

}  // namespace platform
