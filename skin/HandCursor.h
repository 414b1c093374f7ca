// The hand cursor of the skinned buttons. Windows has no hand among the
// system cursors of its older versions, but its help program carries one (as
// cursor resource 106); the buttons take a copy of that.
#pragma once

#include <string>

#include "framework/Icon.h"

inline constexpr int kHelpProgramHandCursor = 106;

// "<Windows folder>\winhlp32.exe"; empty when the Windows folder cannot be
// read.
std::string HelpProgramPath();

// A copy of cursor resource `id` of the program at `modulePath`, which is
// mapped as data only (nothing of it runs) and let go again. Empty when the
// file is missing, is no program, or has no such cursor.
vx::Cursor LoadCursorFromProgram(const std::string& modulePath, int id);

// The hand cursor from the help program; empty when there is none.
vx::Cursor LoadHandCursor();
