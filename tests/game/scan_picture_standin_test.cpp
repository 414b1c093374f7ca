// The screenshot in memory against the stand-in game's real window: on every
// kind of screen, every detector, the card, board and counter readers and the
// pictures of the cards and the regions give what the window functions give
// on the same screenshot, and a scan reads the location step's own conversion
// of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/standin_game/StandinProcess.h"
#include "game/GameScreen.h"
#include "game/ScanPicture.h"
#include "settings/Settings.h"
#include "BothWays.h"
#include "SyntheticScreen.h"

namespace {

struct ScreenCase {
    const char* name;
    std::vector<std::string> args;
};

std::ostream& operator<<(std::ostream& os, const ScreenCase& c)
{
    return os << c.name;
}

class StandinBothWays : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override
    {
        synth::ResetGameValues();
        g_cachedGameWindow = nullptr;
        savedAllSquares = allsquares.load();
    }
    void TearDown() override
    {
        allsquares = savedAllSquares;
        synth::ResetGameValues();
        g_cachedGameWindow = nullptr;
    }

    bool savedAllSquares = true;
};

// One sweep of the anchor search finds the game area.
bool Locate(GameScreen& screen)
{
    for (int i = 0; i < 8; ++i) {
        if (screen.LocateGameArea()) {
            return true;
        }
    }
    return false;
}

TEST_P(StandinBothWays, DetectorsAndReadersAnswerAlike)
{
    const ScreenCase& c = GetParam();
    standin::StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start(c.args, error)) << error;
    ASSERT_GE(game.WaitForEvent("screen", 10000), 0);
    const std::string expected = game.Last("screen")["expected_status"].Str();
    standin::SettleWindow(game.Window(), 600);

    GameScreen screen;
    ASSERT_TRUE(Locate(screen));
    allsquares = true;
    EXPECT_EQ(bothways::ExpectAllDetectorsSameBothWays(screen), expected);
    bothways::ExpectReadersSameBothWays(screen);
    bothways::ExpectPicturesSameBothWays(screen);

    // A scan binds the location step's conversion of its screenshot and
    // converts nothing more.
    const uint64_t before = GameShotGeneration();
    EXPECT_EQ(screen.Scan(), expected);
    EXPECT_EQ(GameShotGeneration(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StandinBothWays,
    ::testing::Values(
        ScreenCase{"popup76", {"--start-screen", "popup76"}},
        ScreenCase{"popup79_alt_second", {"--start-screen", "popup79", "--alt-art", "--variant", "2"}},
        ScreenCase{"popup80_second", {"--start-screen", "popup80", "--variant", "2"}},
        ScreenCase{"predict", {"--start-screen", "predict"}},
        ScreenCase{"predict_alt", {"--start-screen", "predict", "--alt-art"}},
        ScreenCase{"game", {"--start-screen", "game", "--grey", "8", "--predaub", "4",
                            "--precalled", "30"}},
        ScreenCase{"game_alt_grey_centres", {"--start-screen", "game", "--alt-art", "--grey", "8",
                                             "--grey-centres", "--seed", "3"}},
        ScreenCase{"game_lit", {"--start-screen", "game", "--precalled", "75", "--autodaub"}},
        ScreenCase{"game_lit_alt_second", {"--start-screen", "game", "--precalled", "75",
                                           "--autodaub", "--alt-art", "--variant", "2"}},
        ScreenCase{"end", {"--start-screen", "end"}},
        ScreenCase{"end_flag_alt", {"--start-screen", "end", "--variant", "2", "--alt-art"}},
        ScreenCase{"results", {"--start-screen", "results"}},
        ScreenCase{"results_bar", {"--start-screen", "results", "--play-again", "bar"}},
        ScreenCase{"results_layout2", {"--start-screen", "results", "--layout2"}}),
    [](const ::testing::TestParamInfo<ScreenCase>& param) { return std::string(param.param.name); });

} // namespace
