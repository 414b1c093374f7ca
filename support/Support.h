// The support library, VandrelixSupport.dll: the bug-report window and the
// commands that open the maker's support pages. Its functions are exported by
// name, unmangled, so the program imports them as plain C functions; none of
// them lets an error escape into the caller.
#pragma once

#include <windows.h>

#ifdef VX_SUPPORT_LIBRARY_BUILD
#define VX_SUPPORT_API extern "C"
#else
#define VX_SUPPORT_API extern "C" __declspec(dllimport)
#endif

// Shows the bug-report window (class "libBRDlg", title "Send Bug Report") and
// returns at once; the window lives on until the user saves or cancels. It is
// owned by `owner` when that is a window, else it stands on its own. `source`
// (may be null) tags the report with the place it was asked for. While one is
// open, a further call brings that one to the front instead. Call it on the
// thread whose message loop is to run the window (the program's GUI thread).
VX_SUPPORT_API void SupportBugReport(const char* source, HWND owner);

// Open the maker's pages for a feature request, a referral, the instructions
// and the forum in the default browser.
VX_SUPPORT_API void SupportRequestFeature();
VX_SUPPORT_API void SupportReferral();
VX_SUPPORT_API void SupportHelpFile();
VX_SUPPORT_API void SupportForum();

// The library opens pages through its own opener. A host (or a test) that
// wants to see them instead of a browser sets one here; null puts back the
// shell's. Returns the opener it replaces. The address handed over is always
// one of the program's fixed pages.
typedef void (*SupportPageOpener)(const char* address);
VX_SUPPORT_API SupportPageOpener SupportSetPageOpener(SupportPageOpener opener);
