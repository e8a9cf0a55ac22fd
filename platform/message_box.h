// Message boxes and beeps.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

class Window;

inline constexpr std::uint32_t MB_OK = 0x0000;
inline constexpr std::uint32_t MB_OKCANCEL = 0x0001;
inline constexpr std::uint32_t MB_YESNOCANCEL = 0x0003;
inline constexpr std::uint32_t MB_YESNO = 0x0004;
inline constexpr std::uint32_t MB_RETRYCANCEL = 0x0005;
inline constexpr std::uint32_t MB_TYPEMASK = 0x000F;
inline constexpr std::uint32_t MB_ICONHAND = 0x0010;
inline constexpr std::uint32_t MB_ICONSTOP = MB_ICONHAND;
inline constexpr std::uint32_t MB_ICONQUESTION = 0x0020;
inline constexpr std::uint32_t MB_ICONEXCLAMATION = 0x0030;
inline constexpr std::uint32_t MB_ICONASTERISK = 0x0040;
inline constexpr std::uint32_t MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr std::uint32_t MB_ICONMASK = 0x00F0;
inline constexpr std::uint32_t MB_DEFBUTTON2 = 0x0100;

// A modal box over `owner` (centred on it; on the screen when nullptr)
// with the caption, the text (Windows ANSI), the icon and the buttons of
// `type`. Returns the id of the button pressed (IDOK, IDCANCEL, IDYES,
// IDNO, IDRETRY); Esc answers IDCANCEL where there is a Cancel button and
// IDOK for a lone OK.
int MessageBox(Window* owner, std::string_view text, std::string_view caption,
               std::uint32_t type);

// The beep of a message-box type (0 or -1 for the plain beep, MB_ICONHAND,
// MB_ICONQUESTION, MB_ICONEXCLAMATION, MB_ICONASTERISK). It is the
// display's bell, so it is silent where there is none.
void MessageBeep(std::uint32_t type);

// Answers message boxes without showing them, for tests: the sink gets the
// text, caption and type and returns the button id; an empty function
// brings the boxes back.
using MessageBoxSink =
    std::function<int(std::string_view text, std::string_view caption, std::uint32_t type)>;
void SetMessageBoxSink(MessageBoxSink sink);

// Replaces the bell, for tests; an empty function brings it back.
void SetBeepSink(std::function<void(std::uint32_t type)> sink);

}  // namespace platform
