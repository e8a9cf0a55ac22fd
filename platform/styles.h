// Style bits of windows, window classes and controls, and the flags of
// the window-placement calls.
#pragma once

#include <cstdint>

namespace platform {

// Window styles.
inline constexpr std::uint32_t WS_OVERLAPPED = 0x00000000;
// This is the top bit, which a signed 32-bit int cannot hold; hence the unsigned type of the
// styles.
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_MINIMIZE = 0x20000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000;
// Two bits, 0x00800000 and 0x00400000, the first of them WS_BORDER. Compare (style & WS_CAPTION)
// == WS_CAPTION, as a test for nonzero also holds for a window with just a border.
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
// This bit and the next have a second meaning below, so find out whether a style belongs to a
// control or a top-level window before reading them.
inline constexpr std::uint32_t WS_GROUP = 0x00020000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;
// On top-level windows the group and tab-stop bits mean the two boxes.
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;

// Dialog styles.
inline constexpr std::uint32_t DS_MODALFRAME = 0x0080;
inline constexpr std::uint32_t DS_SETFONT = 0x0040;

// Window-class styles.
inline constexpr std::uint32_t CS_VREDRAW = 0x0001;
inline constexpr std::uint32_t CS_HREDRAW = 0x0002;
inline constexpr std::uint32_t CS_DBLCLKS = 0x0008;

// Static controls (the low byte is the kind).
inline constexpr std::uint32_t SS_LEFT = 0x00;
inline constexpr std::uint32_t SS_CENTER = 0x01;
inline constexpr std::uint32_t SS_RIGHT = 0x02;
inline constexpr std::uint32_t SS_ICON = 0x03;
inline constexpr std::uint32_t SS_BLACKRECT = 0x04;
inline constexpr std::uint32_t SS_GRAYRECT = 0x05;
inline constexpr std::uint32_t SS_WHITERECT = 0x06;
inline constexpr std::uint32_t SS_BLACKFRAME = 0x07;
inline constexpr std::uint32_t SS_GRAYFRAME = 0x08;
inline constexpr std::uint32_t SS_WHITEFRAME = 0x09;
inline constexpr std::uint32_t SS_LEFTNOWORDWRAP = 0x0C;
inline constexpr std::uint32_t SS_NOPREFIX = 0x80;
// A text too long for the control ends in "…" where it would be cut; the
// control's text (WM_GETTEXT) stays whole.
inline constexpr std::uint32_t SS_ENDELLIPSIS = 0x4000;
// Take the kind out before comparing: 0x8C & 0x1F is 0x0C, SS_LEFTNOWORDWRAP with SS_NOPREFIX set
// beside it.
inline constexpr std::uint32_t SS_TYPEMASK = 0x1F;

// Buttons (the low nibble is the kind).
inline constexpr std::uint32_t BS_PUSHBUTTON = 0x00;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x01;
inline constexpr std::uint32_t BS_CHECKBOX = 0x02;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x03;
inline constexpr std::uint32_t BS_RADIOBUTTON = 0x04;
inline constexpr std::uint32_t BS_GROUPBOX = 0x07;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x09;
// Without the mask and an equality test, BS_AUTORADIOBUTTON (0x09) would pass for
// BS_DEFPUSHBUTTON, whose bit 0x01 it contains.
inline constexpr std::uint32_t BS_TYPEMASK = 0x0F;

// Edits.
inline constexpr std::uint32_t ES_LEFT = 0x00;
inline constexpr std::uint32_t ES_CENTER = 0x01;
inline constexpr std::uint32_t ES_RIGHT = 0x02;
// From here on the values are single bits that add to an alignment: centred upper case is 0x09.
inline constexpr std::uint32_t ES_UPPERCASE = 0x08;
inline constexpr std::uint32_t ES_READONLY = 0x0800;

// Combo boxes.
inline constexpr std::uint32_t CBS_SIMPLE = 0x01;
inline constexpr std::uint32_t CBS_DROPDOWN = 0x02;
// Both low bits together, so a test for CBS_DROPDOWN alone also matches this kind; compare the two
// bits as one number.
inline constexpr std::uint32_t CBS_DROPDOWNLIST = 0x03;
inline constexpr std::uint32_t CBS_SORT = 0x0100;

// Shades (sunken or raised panels and dividing lines).
inline constexpr std::uint32_t BSS_GROUP = 0x01;   // a sunken panel
inline constexpr std::uint32_t BSS_HDIP = 0x02;    // a horizontal line
inline constexpr std::uint32_t BSS_VDIP = 0x03;    // a vertical line
inline constexpr std::uint32_t BSS_RGROUP = 0x06;  // a raised panel
inline constexpr std::uint32_t BSS_TYPEMASK = 0x0F;

// Scroll bars.
inline constexpr std::uint32_t SBS_HORZ = 0x00;
// SBS_HORZ is 0, so a horizontal bar is recognised by this bit being absent.
inline constexpr std::uint32_t SBS_VERT = 0x01;

// SetWindowPos flags and z-order places.
inline constexpr std::uint32_t SWP_NOSIZE = 0x0001;
inline constexpr std::uint32_t SWP_NOMOVE = 0x0002;
inline constexpr std::uint32_t SWP_NOZORDER = 0x0004;
inline constexpr std::uint32_t SWP_NOREDRAW = 0x0008;
inline constexpr std::uint32_t SWP_NOACTIVATE = 0x0010;
inline constexpr std::uint32_t SWP_SHOWWINDOW = 0x0040;
inline constexpr std::uint32_t SWP_HIDEWINDOW = 0x0080;
// A scoped enum does not convert to a number, so a z-order place cannot slip in where SWP flags
// are expected.
enum class ZOrder { kTop, kBottom, kTopmost, kNoTopmost };
inline constexpr ZOrder HWND_TOP = ZOrder::kTop;
inline constexpr ZOrder HWND_BOTTOM = ZOrder::kBottom;
inline constexpr ZOrder HWND_TOPMOST = ZOrder::kTopmost;
inline constexpr ZOrder HWND_NOTOPMOST = ZOrder::kNoTopmost;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_SHOWNA = 8;
// Commands are compared with ==, not as bits: 9 contains the bits of SW_SHOWNA (8) and
// SW_SHOWNORMAL (1).
inline constexpr int SW_RESTORE = 9;

// GetSystemMetrics indexes.
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CXDLGFRAME = 7;
inline constexpr int SM_CYDLGFRAME = 8;
// The indexes jump from 8 to 11, so a table indexed by them needs 13 entries to reach SM_CYICON.
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;

}  // namespace platform
