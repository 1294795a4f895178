// The Windows API and GDI+, for the Windows backend's files only. Include
// it after every project header: windows.h makes macros of some two
// hundred names the project declares itself (CreateWindow, TextOut,
// DrawText, MessageBox, PostMessage, ShellExecute rename members
// silently; WM_PAINT, MAX_PATH, S_OK are constants the project defines
// too). Each such macro is undefined here, so after this header a project
// name always means the project's declaration; the project's constants
// carry Windows' values (WM_MOUSELAST aside: the project's ends at
// WM_MOUSEWHEEL). The test WindowsHeaders.NoProjectNameIsAWindowsMacro
// (tools/windows-macro-clashes.sh) lists any name that clashes anew.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

#include <windows.h>
// Left out by WIN32_LEAN_AND_MEAN or not part of windows.h.
#include <commctrl.h>
#include <shellapi.h>
#include <tlhelp32.h>
// COM streams, the shell's memory stream (its string, path and registry
// helpers left out: they are macros of common names) and the GDI+ flat
// API, whose functions stand in Gdiplus::DllExports and its types in
// Gdiplus, so none meets a project name of the global namespace.
#include <objidl.h>
#define NO_SHLWAPI_STRFCNS
#define NO_SHLWAPI_PATH
#define NO_SHLWAPI_REG
#define NO_SHLWAPI_GDI
#define NO_SHLWAPI_HTTP
#include <shlwapi.h>
#include <gdiplus.h>
// Microsoft Active Accessibility (IAccessible, LresultFromObject, the
// WinEvents and the ROLE_SYSTEM_ and STATE_SYSTEM_ constants), with the
// OLE headers it needs.
#include <oleacc.h>

// Functions named without their A or W suffix.
#undef CreateWindow
#undef DrawText
#undef FindResource
#undef FindWindow
#undef MessageBox
#undef PostMessage
#undef ShellExecute
#undef TextOut
// Colour macros (the project's are functions).
#undef GetBValue
#undef GetGValue
#undef GetRValue
#undef RGB
// Messages.
#undef WM_ACTIVATE
#undef WM_CANCELMODE
#undef WM_CAPTURECHANGED
#undef WM_CHAR
#undef WM_CLOSE
#undef WM_COMMAND
#undef WM_CREATE
#undef WM_DESTROY
#undef WM_ENABLE
#undef WM_ERASEBKGND
#undef WM_GETDLGCODE
#undef WM_GETMINMAXINFO
#undef WM_KEYDOWN
#undef WM_KEYUP
#undef WM_KILLFOCUS
#undef WM_LBUTTONDBLCLK
#undef WM_LBUTTONDOWN
#undef WM_LBUTTONUP
#undef WM_MBUTTONDBLCLK
#undef WM_MBUTTONDOWN
#undef WM_MBUTTONUP
#undef WM_MOUSEFIRST
#undef WM_MOUSELAST
#undef WM_MOUSELEAVE
#undef WM_MOUSEMOVE
#undef WM_MOUSEWHEEL
#undef WM_MOVE
#undef WM_NCHITTEST
#undef WM_NCLBUTTONDBLCLK
#undef WM_NCLBUTTONDOWN
#undef WM_NCLBUTTONUP
#undef WM_NCMBUTTONDBLCLK
#undef WM_NCMBUTTONDOWN
#undef WM_NCMBUTTONUP
#undef WM_NCMOUSEMOVE
#undef WM_NCRBUTTONDBLCLK
#undef WM_NCRBUTTONDOWN
#undef WM_NCRBUTTONUP
#undef WM_NULL
#undef WM_PAINT
#undef WM_RBUTTONDBLCLK
#undef WM_RBUTTONDOWN
#undef WM_RBUTTONUP
#undef WM_SETCURSOR
#undef WM_SETFOCUS
#undef WM_SETTEXT
#undef WM_SHOWWINDOW
#undef WM_SIZE
#undef WM_SYSCHAR
#undef WM_SYSCOMMAND
#undef WM_SYSKEYDOWN
#undef WM_SYSKEYUP
#undef WM_THEMECHANGED
#undef WM_TIMER
#undef WM_USER
#undef WM_VSCROLL
// Virtual keys.
#undef VK_APPS
#undef VK_BACK
#undef VK_CAPITAL
#undef VK_CONTROL
#undef VK_DELETE
#undef VK_DOWN
#undef VK_END
#undef VK_ESCAPE
#undef VK_F1
#undef VK_F10
#undef VK_F4
#undef VK_HOME
#undef VK_INSERT
#undef VK_LBUTTON
#undef VK_LEFT
#undef VK_MBUTTON
#undef VK_MENU
#undef VK_NEXT
#undef VK_NUMLOCK
#undef VK_PRIOR
#undef VK_RBUTTON
#undef VK_RETURN
#undef VK_RIGHT
#undef VK_SCROLL
#undef VK_SHIFT
#undef VK_SPACE
#undef VK_TAB
#undef VK_UP
// Hit-test codes.
#undef HTBOTTOM
#undef HTBOTTOMLEFT
#undef HTBOTTOMRIGHT
#undef HTCAPTION
#undef HTCLIENT
#undef HTCLOSE
#undef HTERROR
#undef HTLEFT
#undef HTMAXBUTTON
#undef HTMINBUTTON
#undef HTNOWHERE
#undef HTRIGHT
#undef HTSYSMENU
#undef HTTOP
#undef HTTOPLEFT
#undef HTTOPRIGHT
#undef HTTRANSPARENT
// Text drawing and font flags.
#undef DT_BOTTOM
#undef DT_CALCRECT
#undef DT_CENTER
#undef DT_END_ELLIPSIS
#undef DT_EXPANDTABS
#undef DT_EXTERNALLEADING
#undef DT_HIDEPREFIX
#undef DT_LEFT
#undef DT_NOCLIP
#undef DT_NOPREFIX
#undef DT_RIGHT
#undef DT_SINGLELINE
#undef DT_TOP
#undef DT_VCENTER
#undef DT_WORDBREAK
#undef TMPF_DEVICE
#undef TMPF_FIXED_PITCH
#undef TMPF_TRUETYPE
#undef TMPF_VECTOR
// Raster operations.
#undef BLACKNESS
#undef DSTINVERT
#undef MERGECOPY
#undef MERGEPAINT
#undef NOTSRCCOPY
#undef NOTSRCERASE
#undef PATCOPY
#undef PATINVERT
#undef PATPAINT
#undef SRCAND
#undef SRCCOPY
#undef SRCERASE
#undef SRCINVERT
#undef SRCPAINT
#undef WHITENESS
// Window styles and class styles.
#undef CS_DBLCLKS
#undef CS_DROPSHADOW
#undef CS_SAVEBITS
#undef WS_BORDER
#undef WS_CAPTION
#undef WS_CHILD
#undef WS_CLIPCHILDREN
#undef WS_CLIPSIBLINGS
#undef WS_DLGFRAME
#undef WS_EX_APPWINDOW
#undef WS_EX_CLIENTEDGE
#undef WS_EX_NOACTIVATE
#undef WS_EX_TOOLWINDOW
#undef WS_EX_TOPMOST
#undef WS_EX_TRANSPARENT
#undef WS_MAXIMIZEBOX
#undef WS_MINIMIZEBOX
#undef WS_POPUP
#undef WS_SYSMENU
#undef WS_TABSTOP
#undef WS_THICKFRAME
#undef WS_VISIBLE
#undef WS_VSCROLL
// System commands, size kinds, dialog codes, mouse key flags.
#undef DLGC_WANTALLKEYS
#undef DLGC_WANTARROWS
#undef DLGC_WANTCHARS
#undef DLGC_WANTTAB
#undef MK_CONTROL
#undef MK_LBUTTON
#undef MK_MBUTTON
#undef MK_RBUTTON
#undef MK_SHIFT
#undef SC_CLOSE
#undef SC_KEYMENU
#undef SC_MAXIMIZE
#undef SC_MINIMIZE
#undef SC_MOUSEMENU
#undef SC_MOVE
#undef SC_RESTORE
#undef SC_SIZE
#undef SIZE_MAXIMIZED
#undef SIZE_MINIMIZED
#undef SIZE_RESTORED
// Constants of the process services, the shell, message boxes, timers and
// COM results.
#undef E_FAIL
#undef IDOK
#undef MAX_PATH
#undef MB_ICONERROR
#undef MB_OK
#undef PROCESS_TERMINATE
#undef SW_SHOWMAXIMIZED
#undef SW_SHOWNORMAL
#undef S_OK
#undef TH32CS_SNAPPROCESS
#undef USER_TIMER_MINIMUM
#undef WAIT_FAILED
#undef WAIT_OBJECT_0
#undef WAIT_TIMEOUT

// A function of a module looked up by name, as the type it is called
// through; null when the module does not export it. The cast goes through
// a function type without arguments, the one GCC lets any function
// pointer pass through.
template <typename TFunction>
TFunction ProcAddress(HMODULE Module, const char* Name) {
  return reinterpret_cast<TFunction>(reinterpret_cast<void (*)()>(GetProcAddress(Module, Name)));
}
