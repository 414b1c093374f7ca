#include "HandCursor.h"

#include <windows.h>

#include "framework/Module.h"

std::string HelpProgramPath() {
    char folder[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    return std::string(folder, length) + "\\winhlp32.exe";
}

vx::Cursor LoadCursorFromProgram(const std::string& modulePath, int id) {
    const vx::Module program = vx::LoadModule(modulePath, vx::ModuleUse::ResourcesOnly);
    if (!program) return vx::Cursor();
    // The loaded cursor belongs to the module, which goes when this function
    // returns: the button keeps a copy of its own.
    return vx::CopyCursorHandle(LoadCursorA(program.Get(), MAKEINTRESOURCEA(id)));
}

vx::Cursor LoadHandCursor() {
    const std::string path = HelpProgramPath();
    if (path.empty()) return vx::Cursor();
    return LoadCursorFromProgram(path, kHelpProgramHandCursor);
}
