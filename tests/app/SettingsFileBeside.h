// The settings file beside the test program, where the hosted main dialog
// reads and writes it: the tests write one of their own before a start, or
// take it away so that the start finds none.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "settings/Config.h"

namespace vxapp {

inline std::string IniPath()
{
    return SettingsPathFor(GetExePath());
}

inline void WriteIni(const std::string& text)
{
    std::ofstream out(IniPath(), std::ios::binary);
    out << text;
}

// Removes the file, or a folder that a test left in its place.
inline void RemoveIni()
{
    std::error_code ignored;
    std::filesystem::remove_all(IniPath(), ignored);
}

} // namespace vxapp
