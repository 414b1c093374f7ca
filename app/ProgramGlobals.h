// Values of the program that its windows share. The program's global objects
// (app/ProgramGlobals.cpp) are declared in the headers of the code that uses
// them; this header holds only what has no other home.
#pragma once

#include <windows.h>

// The small icons of the options dialog's buttons, loaded by the main
// dialog's start at 16 x 16 (icon 134: browse, icon 133: play); null before.
// They live until the process ends.
extern HICON g_iconBrowse;
extern HICON g_iconPlay;
