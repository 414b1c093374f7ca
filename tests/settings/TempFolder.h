// A fresh folder of its own for one test, removed with everything in it when
// the test ends.
#pragma once

#include <windows.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder() {
        // Shared by every TempFolder in the process, so two folders made within the same tick
        // still get different names.
        static std::atomic<int> counter{0};
        m_path = std::filesystem::temp_directory_path() /
                 ("vx-settings-" + std::to_string(GetCurrentProcessId()) + "-" +
                  std::to_string(GetTickCount()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Only joins the name onto the folder; it creates no file.
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

inline void WriteTextFile(const std::string& path, const std::string& text) {
    // Binary mode writes "\r\n" exactly as given.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline bool FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

inline std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file's lines without line ends, blank lines left out.
inline std::vector<std::string> NonBlankLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadTextFile(path));
    std::string line;
    while (std::getline(in, line)) {
        // Drops the carriage return of a CRLF line end.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Lines made only of spaces and tabs count as blank.
        if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(line);
    }
    return lines;
}
