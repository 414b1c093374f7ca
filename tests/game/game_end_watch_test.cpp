// Counting finished games from consecutive status strings.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/StatusString.h"
#include "game/driver/AutoPlayDriver.h"
#include "game/driver/GameEndWatch.h"

namespace {

// Builds a kStatusLength string of kNotShown with kShown at each listed position. For example,
// Status({96, 98}) has exactly two shown marks. The positions must be below kStatusLength, because
// std::string::operator[] does not check bounds.
std::string Status(std::initializer_list<int> shown)
{
    std::string status(kStatusLength, kNotShown);
    for (int p : shown) {
        status[p] = kShown;
    }
    return status;
}

TEST(GameEndWatchTest, PlayAgainCountsOnlyAfterTheCardsShowed)
{
    const std::string cards = Status({96, 98});
    const std::string playAgain = Status({82});
    const std::string popup = Status({76});
    struct Case {
        const char* name;
        std::vector<std::string> scans;
        int finished;
    };
    // Each case feeds its scans in order to a fresh watch. A scan with 82 counts only after a scan
    // that shows 96 and 98 together, and 96 and 98 seen in separate scans never arm it. Repeated
    // 82 scans count once. After a counted end, another 96/98 scan followed by 82 counts again.
    // Strings too short to hold the positions neither arm the watch nor count.
    const Case cases[] = {
        {"one game", {popup, cards, cards, Status({96, 97, 98}), playAgain}, 1},
        {"play-again seen many times counts once", {cards, playAgain, playAgain, playAgain}, 1},
        {"play-again without cards (started late)", {playAgain, popup, playAgain}, 0},
        {"one mark of the cards is not enough", {Status({96}), Status({98}), playAgain}, 0},
        {"two games", {cards, playAgain, popup, cards, playAgain}, 2},
        {"cards and play-again in one scan", {Status({82, 96, 98})}, 1},
        {"short or empty status strings", {std::string(), std::string(50, 'X'), playAgain}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new watch per case keeps one case's count out of the next.
        GameEndWatch watch;
        int ends = 0;
        for (const std::string& s : c.scans) {
            // Update returns true only on the scan that completes a game, so the sum of those
            // returns must equal GamesFinished.
            ends += watch.Update(s) ? 1 : 0;
        }
        EXPECT_EQ(c.finished, ends);
        EXPECT_EQ(c.finished, watch.GamesFinished());
    }
}

TEST(DriverOptionsTest, SwitchesAndBrokenValues)
{
    DriverOptions options;
    std::string error;
    // ParseDriverOptions reads the argument list into options and reports success. On failure it
    // returns false and writes a message into error.
    ASSERT_TRUE(ParseDriverOptions({"--games", "3", "--timeout", "90", "--speed", "1", "--trace"},
                                   options, error))
        << error;
    EXPECT_EQ(3, options.games);
    EXPECT_EQ(90, options.timeoutSeconds);
    EXPECT_EQ(1, options.playSpeed);
    EXPECT_TRUE(options.trace);

    // With no arguments, parsing succeeds and games and playSpeed stay 0.
    DriverOptions defaults;
    ASSERT_TRUE(ParseDriverOptions({}, defaults, error));
    EXPECT_EQ(0, defaults.games);
    EXPECT_EQ(0, defaults.playSpeed);

    // Each list must fail: a missing value, a negative count, trailing text, speeds 0 and 11
    // (while 1 is accepted above), an empty timeout, and an unknown switch.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--games"}, {"--games", "-1"}, {"--games", "2x"},
          {"--speed", "0"}, {"--speed", "11"}, {"--timeout", ""}, {"--fast"}}) {
        DriverOptions broken;
        // Clearing error first proves that a non-empty message was written by this call, not left
        // over.
        error.clear();
        EXPECT_FALSE(ParseDriverOptions(args, broken, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
