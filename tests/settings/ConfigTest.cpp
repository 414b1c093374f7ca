/*
 * Tests CConfig, a key/value settings store bound to one INI-style file path, together with the
 * free helpers that find the executable and derive the settings path from it. Reads take a
 * section, a key and a default, and they return the default whenever the file, section or key is
 * absent, without creating the file. Writes create whatever is missing and report whether the
 * value reached the file. Each file-based test works inside its own TempFolder, so no test sees
 * another's file.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TempFolder.h"
#include "settings/Config.h"

TEST(ConfigTest, MissingFileSectionOrKeyGivesTheDefault) {
    TempFolder folder;
    const std::string path = folder.File("Vandrelix.ini");
    CConfig config(path);
    // The cast lets EXPECT_EQ compare GetInt's result with plain int literals, whatever type
    // GetInt returns.
    EXPECT_EQ(static_cast<int>(config.GetInt("SPEED", "PlaySpeed:", 7)), 7);
    EXPECT_EQ(config.GetString("SOUND", "SoundFile:", "x.wav"), "x.wav");
    EXPECT_FALSE(FileExists(path)) << "reading must not create the file";

    // The file now exists with a SPEED section but no PlaySpeed: key and no GAME section, so every
    // lookup below still falls through to its default, and a negative default comes back
    // unchanged.
    WriteTextFile(path, "[SPEED]\r\nOther:=3\r\n");
    EXPECT_EQ(static_cast<int>(config.GetInt("SPEED", "PlaySpeed:", -4)), -4);
    EXPECT_EQ(static_cast<int>(config.GetInt("GAME", "predict", 9)), 9);
    EXPECT_EQ(config.GetString("SPEED", "Missing", ""), "");
}

TEST(ConfigTest, WritesCreateFileSectionAndKeyAndReadBack) {
    TempFolder folder;
    const std::string path = folder.File("Vandrelix.ini");
    CConfig config(path);
    // The file does not exist yet, so this first write must create it, and the backslashes in the
    // value must survive the round trip.
    config.WriteString("SOUND", "SoundFile:", "C:\\Sounds\\start.wav");
    config.WriteInt("SPEED", "PlaySpeed:", 7);
    config.WriteInt("GAME", "predict", -1);

    EXPECT_EQ(config.GetString("SOUND", "SoundFile:", ""), "C:\\Sounds\\start.wav");
    EXPECT_EQ(static_cast<int>(config.GetInt("SPEED", "PlaySpeed:", 0)), 7);
    EXPECT_EQ(static_cast<int>(config.GetInt("GAME", "predict", 0)), -1);
    // Keys keep their colons; minus one is stored as the text -1.
    const auto lines = NonBlankLines(path);
    // Each stored line has the form key=value with no spaces around the equals sign.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "PlaySpeed:=7"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "predict=-1"), lines.end());
}

TEST(ConfigTest, LongValueComesBackCutTo32766Characters) {
    TempFolder folder;
    const std::string path = folder.File("Vandrelix.ini");
    std::string value(40000, 'a');
    // Cycling through a to z makes a cut at the wrong offset change the content, not just the
    // length; the last kept character, at index 32765, is 'a' + 32765 % 26 = 'a' + 5 = 'f'.
    for (size_t i = 0; i < value.size(); ++i) value[i] = static_cast<char>('a' + i % 26);
    WriteTextFile(path, "[SOUND]\r\nSoundFile:=" + value + "\r\n");

    const std::string read = CConfig(path).GetString("SOUND", "SoundFile:", "");
    // Stops the test on a wrong size before comparing two strings tens of thousands of characters
    // long.
    ASSERT_EQ(read.size(), 32766u);
    EXPECT_EQ(read, value.substr(0, 32766));
}

TEST(ConfigTest, DefaultConfigIsBesideTheExecutable) {
    const std::string exe = GetExePath();
    ASSERT_FALSE(exe.empty());
    const std::string folder = GetExeDirectory();
    ASSERT_FALSE(folder.empty());
    // The executable path must begin with the folder plus one backslash: with folder D:\Games (8
    // characters), the first 9 characters of D:\Games\app.exe are compared.
    EXPECT_EQ(exe.compare(0, folder.size() + 1, folder + "\\"), 0);
    // Searching from the last index finds a backslash only if the folder ends with one; the ASSERT
    // above keeps size() - 1 from wrapping on an empty folder.
    EXPECT_EQ(folder.find('\\', folder.size() - 1), std::string::npos)
        << "no trailing backslash";
    // A default-constructed CConfig uses the settings file in the executable's folder.
    EXPECT_EQ(CConfig().IniPath(), folder + "\\Vandrelix.ini");
}

TEST(ConfigTest, SettingsPathReplacesTheExecutableName) {
    // 1504 characters, far beyond _MAX_PATH.
    const std::string longFolder = "C:\\" + std::string(1000, 'd') + "\\" + std::string(500, 'e');
    struct Case {
        std::string exe;
        std::string ini;
    } cases[] = {
        {"D:\\Games\\app.exe", "D:\\Games\\Vandrelix.ini"},
        {"D:\\app.exe", "D:\\Vandrelix.ini"},
        {"D:\\Games\\", "D:\\Games\\Vandrelix.ini"},
        // No backslash: the current folder rather than the Windows folder.
        {"app.exe", ".\\Vandrelix.ini"},
        {"", ".\\Vandrelix.ini"},
        // Longer than any fixed path field.
        {longFolder + "\\app.exe", longFolder + "\\Vandrelix.ini"},
    };
    // The failure message shows only the first 40 characters, so the long case does not flood the
    // output.
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsPathFor(c.exe), c.ini) << c.exe.substr(0, 40);
    }
}

TEST(ConfigTest, DirectoryOfDropsTheLastBackslashAndWhatFollows) {
    const std::string longFolder = "C:\\" + std::string(5000, 'd');
    struct Case {
        std::string path;
        std::string folder;
    } cases[] = {
        {"D:\\Games\\app.exe", "D:\\Games"},
        {"D:\\app.exe", "D:"},
        {"app.exe", ""},
        {"", ""},
        {longFolder + "\\app.exe", longFolder},
    };
    for (const auto& c : cases) {
        // A drive root keeps no trailing backslash: D:\app.exe gives D:, and a name with no
        // backslash gives an empty folder.
        EXPECT_EQ(DirectoryOf(c.path), c.folder) << c.path.substr(0, 40);
    }
}

TEST(ConfigTest, WritesAnswerWhetherTheValueReachedTheFile) {
    TempFolder folder;
    const std::string writable = folder.File("Vandrelix.ini");
    const std::string folderInItsPlace = folder.File("folder.ini");
    // Puts a directory where the settings file should be, so writes to that path cannot succeed.
    CreateDirectoryA(folderInItsPlace.c_str(), nullptr);

    struct Case {
        const char* what;
        std::string path;
        bool written;
    } cases[] = {
        {"a new file", writable, true},
        {"the same file again", writable, true},
        {"a folder in the file's place", folderInItsPlace, false},
        {"a file in a missing folder", folder.File("missing\\Vandrelix.ini"), false},
    };
    for (const auto& c : cases) {
        // A fresh const CConfig for each case shows that WriteInt and WriteString can be called on
        // a const object; the second case rewrites the file the first one created.
        const CConfig config(c.path);
        EXPECT_EQ(config.WriteInt("SPEED", "PlaySpeed:", 5), c.written) << c.what;
        EXPECT_EQ(config.WriteString("SOUND", "SoundFile:", "a.wav"), c.written) << c.what;
    }
}
