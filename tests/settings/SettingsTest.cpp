/*
 * These tests drive LoadSettings and SaveSettings over INI files in a temporary folder of each
 * test's own, and check the global settings those calls read and write. SetUp moves every global
 * off its default, so a value the loader skips stays visibly wrong. TearDown loads from a file
 * that is never written, which by the first test leaves every global at its default for whatever
 * runs next. Each case writes its file with WriteTextFile, loads it and compares globals. Save
 * cases read the result back with NonBlankLines or ReadTextFile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TempFolder.h"
#include "settings/Config.h"
#include "settings/Settings.h"

namespace {

// Puts every value off its default, so a load that skips one shows.
void SetAllOffDefault() {
    PlaySpeed = 9;
    AlwaysHint = false;
    MinimizeToTray = true;
    AlwaysOnTop = false;
    AlwaysPlayAgain = false;
    PlayTime = 3;
    PlaySoundOnStart2 = true;
    SoundFile = "other.wav";
    predict = 1;
    savebingo = true;
    missdaub = false;
    predaub = false;
    allsquares = false;
}

// The values a load of a missing, empty or unrelated file must give. SetAllOffDefault differs from
// every one of them.
void ExpectDefaults() {
    EXPECT_EQ(PlaySpeed, 2);
    EXPECT_TRUE(AlwaysHint);
    EXPECT_FALSE(MinimizeToTray);
    EXPECT_TRUE(AlwaysOnTop);
    EXPECT_TRUE(AlwaysPlayAgain);
    EXPECT_EQ(PlayTime, 6);
    EXPECT_FALSE(PlaySoundOnStart2);
    EXPECT_EQ(SoundFile, "Vandrelix.wav");
    EXPECT_EQ(predict, 4);
    EXPECT_FALSE(savebingo);
    EXPECT_TRUE(missdaub);
    EXPECT_TRUE(predaub);
    EXPECT_TRUE(allsquares);
}

// A new CConfig is made for each load, so every call reads the file at the path as it is now.
void LoadFrom(const std::string& path) {
    LoadSettings(CConfig(path));
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { SetAllOffDefault(); }
    // The file is never written, so the load finds no file at all.
    void TearDown() override { LoadFrom(folder.File("none.ini")); }

    TempFolder folder;
};

} // namespace

TEST_F(SettingsTest, MissingFileLoadsTheDefaults) {
    const std::string path = folder.File("Vandrelix.ini");
    LoadFrom(path);
    ExpectDefaults();
    // A load of a missing file does not create it.
    EXPECT_FALSE(FileExists(path));
}

TEST_F(SettingsTest, EmptyFileLoadsTheDefaults) {
    const std::string path = folder.File("Vandrelix.ini");
    WriteTextFile(path, "");
    LoadFrom(path);
    ExpectDefaults();
}

TEST_F(SettingsTest, FileWithOtherSectionsOnlyLoadsTheDefaults) {
    const std::string path = folder.File("Vandrelix.ini");
    // Keys under a section of another name are ignored, and so is "Predict:", which differs from
    // the GAME section's "predict" key.
    WriteTextFile(path, "[OTHER]\r\nPlaySpeed:=5\r\npredict=1\r\n[GAME]\r\nPredict:=1\r\n");
    LoadFrom(path);
    ExpectDefaults();
}

TEST_F(SettingsTest, NumbersOutsideTheirRangeLoadAsTheirDefaults) {
    // A speed the timers cannot pace, a limit they cannot arm, a range button
    // the game does not have: each loads as its default; the ends of each
    // range load as stored.
    struct Case {
        const char* section;
        const char* key;
        const char* stored;
        int loaded;
        // Reads the global under test after the load, so one table serves all three integer
        // settings.
        std::function<int()> value;
    };
    const auto speed = [] { return PlaySpeed; };
    const auto playTime = [] { return PlayTime; };
    const auto range = [] { return predict; };
    // The accepted ranges the table pins down are 1 to 10 for PlaySpeed, 0 to 6 for PlayTime and 0
    // to 4 for predict. For example "11" for PlaySpeed loads as 2, while "10" loads as 10.
    const Case cases[] = {
        {"SPEED", "PlaySpeed:", "0", 2, speed},
        {"SPEED", "PlaySpeed:", "11", 2, speed},
        {"SPEED", "PlaySpeed:", "-5", 2, speed},
        {"SPEED", "PlaySpeed:", "2147483647", 2, speed},
        {"SPEED", "PlaySpeed:", "1", 1, speed},
        {"SPEED", "PlaySpeed:", "10", 10, speed},
        {"SPEED", "PlaySpeed:", "7", 7, speed},
        {"AUTO-PLAY", "PlayTime:", "7", 6, playTime},
        {"AUTO-PLAY", "PlayTime:", "9", 6, playTime},
        {"AUTO-PLAY", "PlayTime:", "-1", 6, playTime},
        {"AUTO-PLAY", "PlayTime:", "-2147483648", 6, playTime},
        {"AUTO-PLAY", "PlayTime:", "2147483647", 6, playTime},
        {"AUTO-PLAY", "PlayTime:", "0", 0, playTime},
        {"AUTO-PLAY", "PlayTime:", "5", 5, playTime},
        {"AUTO-PLAY", "PlayTime:", "6", 6, playTime},
        {"GAME", "predict", "5", 4, range},
        {"GAME", "predict", "9", 4, range},
        {"GAME", "predict", "-3", 4, range},
        {"GAME", "predict", "-1", 4, range},
        {"GAME", "predict", "2147483647", 4, range},
        {"GAME", "predict", "4294967295", 4, range},
        {"GAME", "predict", "0", 0, range},
        {"GAME", "predict", "3", 3, range},
        {"GAME", "predict", "4", 4, range},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        // Each case gets a file of its own, numbered by n, so no case can read an earlier case's
        // file.
        const std::string path = folder.File("range" + std::to_string(++n) + ".ini");
        WriteTextFile(path, std::string("[") + c.section + "]\r\n" + c.key + "=" + c.stored + "\r\n");
        // Reset before each load, so a passing value must come from this case's file and not from
        // the previous case.
        SetAllOffDefault();
        LoadFrom(path);
        EXPECT_EQ(c.value(), c.loaded);
    }
}

// For example, "3" with "0" loads as 3 and forces the flag true. "9" with "0" loads as 6, which is
// not below six, so the flag stays false.
TEST_F(SettingsTest, PlayTimeBelowSixForcesAlwaysPlayAgain) {
    // The rule looks at the play time as loaded: one outside 0 to 6 is no
    // limit, so it leaves the flag as stored.
    struct Case {
        const char* playTime;
        const char* playAgain;
        int loadedTime;
        bool loadedAgain;
    } cases[] = {
        {"3", "0", 3, true},   {"0", "0", 0, true},   {"5", "0", 5, true},
        {"6", "0", 6, false},  {"9", "0", 6, false},  {"-1", "0", 6, false},
        {"6", "1", 6, true},   {"5", "1", 5, true},   {"-1", "1", 6, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string path = folder.File("time" + std::to_string(++n) + ".ini");
        WriteTextFile(path, std::string("[AUTO-PLAY]\r\nAlwaysPlayAgain:=") + c.playAgain +
                                "\r\nPlayTime:=" + c.playTime + "\r\n");
        // Both keys are written in every case, so nothing from an earlier case carries over even
        // without a reset.
        LoadFrom(path);
        EXPECT_EQ(PlayTime, c.loadedTime) << "PlayTime " << c.playTime;
        EXPECT_EQ(AlwaysPlayAgain, c.loadedAgain)
            << "PlayTime " << c.playTime << ", AlwaysPlayAgain " << c.playAgain;
    }
}

TEST_F(SettingsTest, EveryFlagReadsItsOwnKeyAndAnyNonZeroIsTrue) {
    struct Flag {
        const char* section;
        const char* key;
        std::function<bool()> value;
    } flags[] = {
        {"GENERAL", "AlwaysHint:", [] { return AlwaysHint; }},
        {"GENERAL", "MinimizeToTray:", [] { return MinimizeToTray; }},
        {"GENERAL", "AlwaysOnTop:", [] { return AlwaysOnTop; }},
        // PlayTime 6 keeps the flag as stored.
        {"AUTO-PLAY", "AlwaysPlayAgain:", [] { return AlwaysPlayAgain; }},
        {"SOUND", "PlaySoundOnStart2:", [] { return PlaySoundOnStart2; }},
        {"GAME", "savebingo", [] { return savebingo.load(); }},
        {"GAME", "missdaub", [] { return missdaub; }},
        {"GAME", "predaub", [] { return predaub; }},
        {"GAME", "allsquares", [] { return allsquares.load(); }},
    };
    int n = 0;
    for (const auto& flag : flags) {
        // Four stored texts for each of the nine flags, so 36 files in all.
        for (const char* stored : {"0", "1", "2", "-1"}) {
            const std::string path = folder.File("flag" + std::to_string(++n) + ".ini");
            WriteTextFile(path, std::string("[") + flag.section + "]\r\n" + flag.key + "=" +
                                    stored + "\r\n");
            LoadFrom(path);
            // True for every stored text except "0", negative ones included.
            EXPECT_EQ(flag.value(), std::string(stored) != "0")
                << flag.key << " stored as " << stored;
        }
    }
}

// The sound file keeps its drive, backslashes and space exactly as written.
TEST_F(SettingsTest, IntegersAndSoundFileReadTheirKeysAsStored) {
    const std::string path = folder.File("Vandrelix.ini");
    WriteTextFile(path,
                  "[GAME]\r\npredict=2\r\n"
                  "[SOUND]\r\nSoundFile:=D:\\My Sounds\\go.wav\r\n"
                  "[AUTO-PLAY]\r\nPlayTime:=5\r\n"
                  "[SPEED]\r\nPlaySpeed:=4\r\n");
    LoadFrom(path);
    EXPECT_EQ(predict, 2);
    EXPECT_EQ(PlayTime, 5);
    EXPECT_EQ(PlaySpeed, 4);
    EXPECT_EQ(SoundFile, "D:\\My Sounds\\go.wav");
}

TEST_F(SettingsTest, TextThatIsNoNumberReadsAsTheProfileFunctionsReadIt) {
    // No digits read as 0, leading digits as their number; the load-time fixes
    // then apply as to any other value.
    const std::string path = folder.File("Vandrelix.ini");
    WriteTextFile(path,
                  "[SPEED]\r\nPlaySpeed:=fast\r\n"
                  "[GENERAL]\r\nAlwaysHint:=no\r\nAlwaysOnTop:=1x\r\n"
                  "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=never\r\n"
                  "[GAME]\r\npredict=3rd\r\n");
    LoadFrom(path);
    // "fast" has no digits, so it reads as 0, which is outside 1 to 10 and so gives the default 2.
    EXPECT_EQ(PlaySpeed, 2);
    EXPECT_FALSE(AlwaysHint);
    EXPECT_TRUE(AlwaysOnTop);
    // "never" reads as 0, which is inside 0 to 6 and so stays.
    EXPECT_EQ(PlayTime, 0);
    // A PlayTime of 0 is below six, which overrides the stored "0" for AlwaysPlayAgain.
    EXPECT_TRUE(AlwaysPlayAgain);
    // "3rd" reads as its leading 3, which is inside 0 to 4.
    EXPECT_EQ(predict, 3);
}

// Five section headers and thirteen keys make 18 lines. The first four sections' keys end in a
// colon, while the GAME keys do not.
TEST_F(SettingsTest, SavedDefaultsHoldExactlyTheKeysInOrder) {
    LoadFrom(folder.File("missing.ini"));
    const std::string path = folder.File("Vandrelix.ini");
    SaveSettings(CConfig(path));

    const std::vector<std::string> expected = {
        "[SPEED]",          "PlaySpeed:=2",
        "[GENERAL]",        "AlwaysHint:=1",
        "MinimizeToTray:=0", "AlwaysOnTop:=1",
        "[AUTO-PLAY]",      "AlwaysPlayAgain:=1",
        "PlayTime:=6",      "[SOUND]",
        "PlaySoundOnStart2:=0", "SoundFile:=Vandrelix.wav",
        "[GAME]",           "predict=4",
        "savebingo=0",      "missdaub=1",
        "predaub=1",        "allsquares=1",
    };
    EXPECT_EQ(NonBlankLines(path), expected);
}

TEST_F(SettingsTest, SavedValuesLoadBackAndASavedMinusOneLoadsAsTheDefault) {
    PlaySpeed = 10;
    AlwaysHint = false;
    MinimizeToTray = true;
    AlwaysOnTop = false;
    AlwaysPlayAgain = false;
    PlayTime = 6;
    PlaySoundOnStart2 = true;
    SoundFile = "E:\\Sounds\\start game.wav";
    predict = 0;
    savebingo = true;
    missdaub = false;
    predaub = false;
    allsquares = false;
    const std::string path = folder.File("Vandrelix.ini");
    SaveSettings(CConfig(path));

    // Loading defaults in between shows that the values checked next come from the saved file.
    LoadFrom(folder.File("missing.ini"));
    ExpectDefaults();
    LoadFrom(path);
    EXPECT_EQ(PlaySpeed, 10);
    EXPECT_FALSE(AlwaysHint);
    EXPECT_TRUE(MinimizeToTray);
    EXPECT_FALSE(AlwaysOnTop);
    EXPECT_FALSE(AlwaysPlayAgain);
    EXPECT_EQ(PlayTime, 6);
    EXPECT_TRUE(PlaySoundOnStart2);
    EXPECT_EQ(SoundFile, "E:\\Sounds\\start game.wav");
    EXPECT_EQ(predict, 0);
    EXPECT_TRUE(savebingo);
    EXPECT_FALSE(missdaub);
    EXPECT_FALSE(predaub);
    EXPECT_FALSE(allsquares);

    // A second save over an existing file changes values in place; what is
    // written is written as it stands, and loads within the ranges.
    PlayTime = -1;
    predict = -1;
    SaveSettings(CConfig(path));
    const auto lines = NonBlankLines(path);
    // Still 18 lines, so the second save replaced the values rather than adding keys.
    EXPECT_EQ(lines.size(), 18u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "PlayTime:=-1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "predict=-1"), lines.end());
    LoadFrom(path);
    // -1 is outside 0 to 6, so the play time loads as 6.
    EXPECT_EQ(PlayTime, 6);
    EXPECT_FALSE(AlwaysPlayAgain) << "no limit leaves it as stored";
    // -1 is outside 0 to 4, so predict loads as its default.
    EXPECT_EQ(predict, 4);
}

// The file's values are out of range and PlayTime is below six, so the load fixes them in memory.
// The file's bytes and its write time must stay as they were.
TEST_F(SettingsTest, LoadingNeverWritesTheFile) {
    const std::string path = folder.File("Vandrelix.ini");
    const std::string text =
        "; hand-made\r\n[SPEED]\r\nPlaySpeed:=0\r\n[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\n"
        "PlayTime:=2\r\n[GAME]\r\npredict=12\r\n";
    WriteTextFile(path, text);
    const auto before = std::filesystem::last_write_time(path);
    LoadFrom(path);
    EXPECT_EQ(PlaySpeed, 2);
    EXPECT_TRUE(AlwaysPlayAgain);
    EXPECT_EQ(predict, 4);
    EXPECT_EQ(ReadTextFile(path), text);
    EXPECT_EQ(std::filesystem::last_write_time(path), before);
}

// The path is never written, so these loads find no file. The flag must survive in both states.
TEST_F(SettingsTest, LoadingLeavesTheChangedFlagAlone) {
    const std::string path = folder.File("Vandrelix.ini");
    g_settingsChanged = true;
    LoadFrom(path);
    EXPECT_TRUE(g_settingsChanged);
    g_settingsChanged = false;
    LoadFrom(path);
    EXPECT_FALSE(g_settingsChanged);
}

// 40000 characters are stored, but the loaded name has 32766. MakeFullPath still joins it to the
// folder with one backslash.
TEST_F(SettingsTest, LongestSoundFileMakesAFullPath) {
    const std::string path = folder.File("Vandrelix.ini");
    WriteTextFile(path, "[SOUND]\r\nSoundFile:=" + std::string(40000, 'w') + "\r\n");
    LoadFrom(path);
    ASSERT_EQ(SoundFile.size(), 32766u);
    const std::string folderPath = GetExeDirectory();
    EXPECT_EQ(MakeFullPath(folderPath, SoundFile), folderPath + "\\" + SoundFile);
}

// The first save is expected to write all 18 lines and answer true.
TEST_F(SettingsTest, SaveAnswersWhetherEveryKeyReachedTheFile) {
    const std::string path = folder.File("Vandrelix.ini");
    EXPECT_TRUE(SaveSettings(CConfig(path)));
    EXPECT_EQ(NonBlankLines(path).size(), 18u);

    const std::string blocked = folder.File("blocked.ini");
    // A directory stands at the file's path, so the save cannot write there and must answer false.
    CreateDirectoryA(blocked.c_str(), nullptr);
    EXPECT_FALSE(SaveSettings(CConfig(blocked)));
}

TEST_F(SettingsTest, ARecordMadeWithNoValuesHoldsTheDefaults) {
    // What a load of nothing gives, the record's own values and what the
    // current values read back as must all be one and the same.
    LoadFrom(folder.File("missing.ini"));
    ExpectDefaults();
    const std::string fromDefaults = folder.File("defaults.ini");
    const std::string fromCurrent = folder.File("current.ini");
    // This overload writes a given record instead of the globals; the record here is
    // default-constructed.
    SaveSettings(CConfig(fromDefaults), SettingsValues{});
    SaveSettings(CConfig(fromCurrent), CurrentSettings());
    EXPECT_EQ(ReadTextFile(fromDefaults), ReadTextFile(fromCurrent));
}

// The record's field names differ from the globals' names, for example playSoundOnStart for
// PlaySoundOnStart2.
TEST_F(SettingsTest, CurrentSettingsReadsEveryValue) {
    // SetUp put every value off its default.
    const SettingsValues values = CurrentSettings();
    EXPECT_EQ(values.playSpeed, 9);
    EXPECT_FALSE(values.alwaysHint);
    EXPECT_TRUE(values.minimizeToTray);
    EXPECT_FALSE(values.alwaysOnTop);
    EXPECT_FALSE(values.alwaysPlayAgain);
    EXPECT_EQ(values.playTime, 3);
    EXPECT_TRUE(values.playSoundOnStart);
    EXPECT_EQ(values.soundFile, "other.wav");
    EXPECT_EQ(values.predict, 1);
    EXPECT_TRUE(values.saveBingo);
    EXPECT_FALSE(values.missDaub);
    EXPECT_FALSE(values.preDaub);
    EXPECT_FALSE(values.allSquares);
}
