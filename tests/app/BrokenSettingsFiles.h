// Settings files that a user (or a crash, or a disk) may leave beside the
// program, and the settings the program must then run with: the defaults (also
// for a number outside its range), and whatever readable values there are.
#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace vxapp {

// The settings that the program's start shows or uses; the rest follow the
// same load.
struct ExpectedSettings {
    int playSpeed = 2;
    bool alwaysHint = true;
    bool minimizeToTray = false;
    bool alwaysOnTop = true;
    bool alwaysPlayAgain = true;
    int playTime = 6;
    int predict = 4;
    std::string soundFile = "Vandrelix.wav";
};

enum class FileKind {
    Text,      // `content` written as it stands
    Folder,    // a folder where the file should be
    Locked,    // `content` written, then held open with no sharing while the program starts
};

struct BrokenFile {
    const char* name;
    FileKind kind;
    std::string content;
    ExpectedSettings expected;
};

inline std::ostream& operator<<(std::ostream& out, const BrokenFile& file)
{
    return out << file.name;
}

// Every byte value, in a fixed scrambled order, 4 KB long.
inline std::string BinaryBytes()
{
    std::string bytes;
    unsigned state = 12345;
    for (int i = 0; i < 4096; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>(i < 256 ? i : (state >> 16) & 0xFF));
    }
    return bytes;
}

inline std::string HundredKilobyteLines()
{
    const std::string lot(100 * 1024, '7');
    return "[SPEED]\r\nPlaySpeed:=" + lot + "\r\n[GENERAL]\r\n" + std::string(100 * 1024, 'x') +
           "\r\nAlwaysOnTop:=0\r\n[SOUND]\r\nSoundFile:=" + std::string(100 * 1024, 'a') + "\r\n";
}

inline ExpectedSettings After100KbLines()
{
    ExpectedSettings e;
    e.alwaysOnTop = false;
    e.soundFile = std::string(32766, 'a');  // the longest value a read gives
    return e;
}

inline ExpectedSettings AfterHugeNumbers()
{
    ExpectedSettings e;
    e.minimizeToTray = true;
    return e;
}

inline ExpectedSettings AfterNegativeNumbers()
{
    ExpectedSettings e;
    e.minimizeToTray = true;
    // The play time of -1 is no limit, which leaves "play again" as stored.
    e.alwaysPlayAgain = false;
    return e;
}

inline ExpectedSettings PlayAgainOff()
{
    ExpectedSettings e;
    e.alwaysPlayAgain = false;
    return e;
}

inline ExpectedSettings AfterGameSectionOnly()
{
    ExpectedSettings e;
    e.predict = 1;
    return e;
}

inline const BrokenFile kBrokenFiles[] = {
    {"BinaryBytes", FileKind::Text, BinaryBytes(), {}},
    {"HundredKilobyteLines", FileKind::Text, HundredKilobyteLines(), After100KbLines()},
    {"HugeNumbers", FileKind::Text,
     "[SPEED]\r\nPlaySpeed:=99999999999999999999\r\n[GENERAL]\r\n"
     "MinimizeToTray:=99999999999999999999\r\nAlwaysOnTop:=99999999999999999999\r\n"
     "[AUTO-PLAY]\r\nPlayTime:=99999999999999999999\r\n[GAME]\r\npredict=99999999999999999999\r\n",
     AfterHugeNumbers()},
    {"LargestNumbers", FileKind::Text,
     "[SPEED]\r\nPlaySpeed:=2147483647\r\n[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=2147483647\r\n"
     "[GAME]\r\npredict=2147483647\r\n",
     PlayAgainOff()},
    {"NegativeNumbers", FileKind::Text,
     "[SPEED]\r\nPlaySpeed:=-5\r\n[GENERAL]\r\nMinimizeToTray:=-2\r\nAlwaysOnTop:=-1\r\n"
     "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=-1\r\n[GAME]\r\npredict=-3\r\n",
     AfterNegativeNumbers()},
    {"SpeedAboveTheRange", FileKind::Text, "[SPEED]\r\nPlaySpeed:=11\r\n", {}},
    {"PlayTimeAndPredictionJustAboveTheirRanges", FileKind::Text,
     "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=7\r\n[GAME]\r\npredict=5\r\n", PlayAgainOff()},
    {"PredictionOfNine", FileKind::Text, "[GAME]\r\npredict=9\r\n", {}},
    {"MissingSections", FileKind::Text, "[GAME]\r\npredict=1\r\n", AfterGameSectionOnly()},
    {"KeysOutsideAnySection", FileKind::Text, "PlaySpeed:=5\r\nAlwaysOnTop:=0\r\n", {}},
    {"AFolderInItsPlace", FileKind::Folder, "", {}},
    {"LockedByAnotherProgram", FileKind::Locked, "[SPEED]\r\nPlaySpeed:=5\r\n[GENERAL]\r\nAlwaysOnTop:=0\r\n",
     {}},
};

// Puts the broken file at `path` for as long as it lives, then removes it.
class BrokenFileInPlace {
public:
    BrokenFileInPlace(const BrokenFile& file, const std::string& path) : m_path(path)
    {
        Remove();
        if (file.kind == FileKind::Folder) {
            std::filesystem::create_directory(m_path);
            return;
        }
        {
            std::ofstream out(m_path, std::ios::binary);
            out << file.content;
        }
        if (file.kind == FileKind::Locked) {
            m_lock = CreateFileA(m_path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                                 nullptr);
        }
    }
    ~BrokenFileInPlace()
    {
        Unlock();
        Remove();
    }
    BrokenFileInPlace(const BrokenFileInPlace&) = delete;
    BrokenFileInPlace& operator=(const BrokenFileInPlace&) = delete;

    bool Locked() const { return m_lock != INVALID_HANDLE_VALUE; }
    void Unlock()
    {
        if (m_lock != INVALID_HANDLE_VALUE) {
            CloseHandle(m_lock);
            m_lock = INVALID_HANDLE_VALUE;
        }
    }

private:
    void Remove()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    std::string m_path;
    HANDLE m_lock = INVALID_HANDLE_VALUE;
};

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace vxapp
