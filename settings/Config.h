// Reads and writes single values of the settings file, "Vandrelix.ini" beside
// the executable, through the Windows private-profile functions. Nothing is
// cached: every call reads or writes the file itself.
#pragma once

#include <string>

inline constexpr const char* kSettingsFileName = "Vandrelix.ini";

class CConfig {
public:
    // Bound to the settings file beside the executable.
    CConfig();
    // Bound to the given INI file.
    explicit CConfig(std::string iniPath);
    virtual ~CConfig() = default;

    // The key's value as GetPrivateProfileIntA reads it (callers treat it as a
    // signed integer or a flag); `def` when the file, section or key is missing.
    unsigned GetInt(const char* section, const char* key, int def) const;
    // The key's text, at most 32,766 characters; `def` when missing.
    std::string GetString(const char* section, const char* key, const std::string& def) const;
    // Creates the file, section or key as needed. Answers whether the value
    // reached the file (false for a folder or a read-only file in its place);
    // a caller that has nothing to tell the user may ignore it.
    bool WriteString(const char* section, const char* key, const std::string& value) const;
    // Writes the value as decimal text ("-1" for minus one); answers as WriteString.
    bool WriteInt(const char* section, const char* key, int value) const;

    const std::string& IniPath() const { return m_iniPath; }

private:
    std::string m_iniPath;
};

// Full path of the running executable; empty if it cannot be read.
std::string GetExePath();
// The executable's folder without a trailing backslash ("D:" for a program in
// a drive's root, empty when its path holds no backslash).
std::string GetExeDirectory();
// The file's full path under the folder, unless the file name carries a drive,
// in which case it comes back unchanged. The folder's slashes become
// backslashes and its runs of backslashes single ones; the file is kept as is.
std::string MakeFullPath(std::string folder, const std::string& file);

// Pure helpers behind the functions above.
// Everything before the last backslash of `path`; empty when there is none.
std::string DirectoryOf(const std::string& path);
// The settings file beside the executable at `exePath`. Without a backslash
// in `exePath` it is ".\Vandrelix.ini" (the current folder, never the Windows
// folder where a bare file name would lead the private-profile functions).
std::string SettingsPathFor(const std::string& exePath);
