/*
 * These tests check that SoundFilePath joins a name without a drive onto GetExeDirectory's folder,
 * and that PlaySoundFile goes through whatever function SetSoundPlayer last installed.
 * SetSoundPlayer answers with the player it replaced, which lets the test put the system player
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/Config.h"
#include "settings/SoundPlayer.h"

namespace {

// Collects each path that RecordPlay receives while it is the installed player.
std::vector<std::string> g_played;

void RecordPlay(const char* path) {
    g_played.push_back(path);
}

TEST(SoundPlayerTest, NamesWithoutADriveAreTakenFromTheProgramsFolder) {
    const std::string folder = GetExeDirectory();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(SoundFilePath("Vandrelix.wav"), folder + "\\Vandrelix.wav");
    EXPECT_EQ(SoundFilePath("sounds\\start.wav"), folder + "\\sounds\\start.wav");
    // A name that starts with a drive is returned unchanged.
    EXPECT_EQ(SoundFilePath("E:\\Sounds\\start.wav"), "E:\\Sounds\\start.wav");
}

TEST(SoundPlayerTest, TheSeamReceivesThePathAndPutsTheSystemPlayerBack) {
    g_played.clear();
    // The player replaced here is kept, so the last check can compare it with what passing nullptr
    // restores.
    const SoundPlayer system = SetSoundPlayer(&RecordPlay);
    PlaySoundFile("C:\\a\\b.wav");
    EXPECT_EQ(g_played, std::vector<std::string>{"C:\\a\\b.wav"});
    EXPECT_EQ(SetSoundPlayer(nullptr), &RecordPlay);
    EXPECT_EQ(SetSoundPlayer(nullptr), system);
}

} // namespace
