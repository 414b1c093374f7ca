/*
 * Each CConfig method passes one value to or from the Windows private-profile functions for the
 * INI path fixed at construction, so nothing is kept between calls. The free functions find the
 * running executable and derive its folder and the settings file beside it. MakeFullPath cleans a
 * folder and joins a file under it through SplitPath and JoinPath.
 */
#include "Config.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "PathParts.h"

namespace {

// Longest value GetString returns, plus room for its terminating NUL.
constexpr DWORD kStringRoom = 32767;
// Longest module path Windows knows of (the extended-length limit).
constexpr std::string::size_type kLongestPath = 32768;

} // namespace

// An unreadable executable path gives an empty string, which SettingsPathFor turns into
// ".\Vandrelix.ini".
CConfig::CConfig() : m_iniPath(SettingsPathFor(GetExePath())) {}

CConfig::CConfig(std::string iniPath) : m_iniPath(std::move(iniPath)) {}

unsigned CConfig::GetInt(const char* section, const char* key, int def) const {
    return GetPrivateProfileIntA(section, key, def, m_iniPath.c_str());
}

std::string CConfig::GetString(const char* section, const char* key,
                               const std::string& def) const {
    // The function writes at most kStringRoom - 1 characters and a NUL into this buffer.
    std::string value(kStringRoom, '\0');
    GetPrivateProfileStringA(section, key, def.c_str(), value.data(), kStringRoom,
                             m_iniPath.c_str());
    // Cut at the first NUL so the unused room goes, then release it.
    value.resize(std::strlen(value.c_str()));
    value.shrink_to_fit();
    return value;
}

bool CConfig::WriteString(const char* section, const char* key, const std::string& value) const {
    return WritePrivateProfileStringA(section, key, value.c_str(), m_iniPath.c_str()) != FALSE;
}

bool CConfig::WriteInt(const char* section, const char* key, int value) const {
    return WriteString(section, key, std::to_string(value));
}

std::string GetExePath() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        // Starting at MAX_PATH (260), a 300-character path fills the buffer and returns 260. The
        // size then doubles to 520, and the next call returns 300, which is kept. Growth stops
        // once the size reaches 32768, and whatever fits is returned.
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A full buffer means the path was cut: try again with more room.
        if (length < path.size() || path.size() >= kLongestPath) {
            path.resize(std::min<std::string::size_type>(length, path.size()));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::string GetExeDirectory() {
    return DirectoryOf(GetExePath());
}

std::string DirectoryOf(const std::string& path) {
    const auto lastBackslash = path.rfind('\\');
    if (lastBackslash == std::string::npos) return {};
    return path.substr(0, lastBackslash);
}

std::string SettingsPathFor(const std::string& exePath) {
    const auto lastBackslash = exePath.rfind('\\');
    // The backslash is kept: "C:\Games\v.exe" gives "C:\Games\Vandrelix.ini".
    if (lastBackslash == std::string::npos) return std::string(".\\") + kSettingsFileName;
    return exePath.substr(0, lastBackslash + 1) + kSettingsFileName;
}

std::string MakeFullPath(std::string folder, const std::string& file) {
    const PathParts fileParts = SplitPath(file);
    if (!fileParts.drive.empty()) return file;

    // Slashes become backslashes, and every run of backslashes one backslash,
    // with exactly one at the end.
    std::replace(folder.begin(), folder.end(), '/', '\\');
    // The folder "C:/Games//" becomes "C:\Games\\\" here and "C:\Games\" after the loop.
    folder += '\\';
    std::string normal;
    normal.reserve(folder.size());
    for (char c : folder) {
        if (c == '\\' && !normal.empty() && normal.back() == '\\') continue;
        normal += c;
    }

    // Since normal ends in a backslash, everything after its drive is directory, and its name and
    // extension are empty. With file "sounds\ding.wav" the join gives "C:\Games\sounds\ding.wav".
    const PathParts folderParts = SplitPath(normal);
    PathParts joined;
    joined.drive = folderParts.drive;
    joined.directory = folderParts.directory + fileParts.directory;
    joined.name = fileParts.name;
    joined.extension = fileParts.extension;
    return JoinPath(joined);
}
