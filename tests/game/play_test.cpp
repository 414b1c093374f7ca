// Whole games from end to end: the driver plays the stand-in game and the
// stand-in's tallies tell whether every called square was daubed, every
// mis-daub undone, every bingo claimed, and no click went astray. The game's
// clock moves on only once the driver has done what there was to do, so the
// games are the same however slow the machine.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Engine.h"
#include "game/GameScreen.h"
#include "game/RunState.h"
#include "game/StatusString.h"
#include "settings/Settings.h"
#include "tests/standin_game/StandinProcess.h"
#include "DriverProcess.h"

namespace {

using drivertest::DriverRun;
using drivertest::RunDriver;

int Count(const std::vector<standin::JsonValue>& events, const std::string& name)
{
    int n = 0;
    for (const standin::JsonValue& e : events) {
        if (e["event"].Str() == name) {
            ++n;
        }
    }
    return n;
}

struct PlayCase {
    const char* name;
    std::vector<std::string> standinArgs;
    int games;
    int bingosAtLeast; // the seeds are chosen so that these games reach bingos
};

// A point of the game's content that no screen puts anything on.
constexpr int kEmptyContentX = 616;
constexpr int kEmptyContentY = 409;

// The game's timings; its clock is the test's (see GameClockKeeper).
constexpr DWORD kCallMs = 900;
constexpr DWORD kEndMs = 4000;
constexpr DWORD kResultsMs = 1200;
const std::vector<std::string> kTimings = {"--call-ms",    std::to_string(kCallMs),
                                           "--calls-to-end", "18",
                                           "--end-ms",     std::to_string(kEndMs),
                                           "--results-ms", std::to_string(kResultsMs),
                                           "--sentinel",   "--test-clock"};

std::vector<std::string> With(std::vector<std::string> extra)
{
    std::vector<std::string> args = kTimings;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// Moves the stand-in's clock on while the driver plays: during a game by one
// call once the driver has daubed every called square, undone every mis-daub
// and claimed every lit bingo; on the results once the driver has counted the
// game. Waiting for the driver has a deadline, after which the clock moves on
// anyway and the tallies tell what was left undone.
class GameClockKeeper {
public:
    GameClockKeeper(standin::StandinProcess& game, const drivertest::DriverProcess& driver)
        : m_game(game), m_driver(driver)
    {
    }

    void operator()()
    {
        const standin::JsonValue screen = m_game.Last("screen");
        const std::string name = screen["name"].Str();
        bool ready = false;
        DWORD step = 0;
        if (name == "game" || name == "end") {
            ready = CaughtUp(m_game.Last("cards"));
            step = kCallMs;
        } else if (name == "results") {
            ready = DriverCounted(static_cast<int>(screen["round"].Int()));
            step = kResultsMs;
        } else {
            m_waitingSince = GetTickCount(); // pop-ups and predictions wait for a click
            return;
        }
        if (ready || GetTickCount() - m_waitingSince >= kDriverDeadlineMs) {
            m_game.AdvanceClock(step);
            m_waitingSince = GetTickCount();
        }
    }

private:
    static constexpr DWORD kDriverDeadlineMs = 60000;

    // Every called square (and free centre) daubed, no other square daubed,
    // no bingo left to claim.
    static bool CaughtUp(const standin::JsonValue& cards)
    {
        if (cards.kind != standin::JsonValue::Kind::Object) {
            return false;
        }
        for (size_t i = 0; i < cards["squares"].Size(); ++i) {
            const standin::JsonValue& square = cards["squares"][i];
            if (square["called"].Bool() != square["daubed"].Bool()) {
                return false;
            }
        }
        for (size_t card = 0; card < 3; ++card) {
            if (cards["bingo_lit"][card].Int() != 0) {
                return false;
            }
        }
        return true;
    }

    // The driver reports each game it has counted ("driver: game N finished").
    bool DriverCounted(int games) const
    {
        return m_driver.Output().find("driver: game " + std::to_string(games) + " finished") !=
               std::string::npos;
    }

    standin::StandinProcess& m_game;
    const drivertest::DriverProcess& m_driver;
    DWORD m_waitingSince = GetTickCount();
};

void PlayAndCheck(const PlayCase& c)
{
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.standinArgs;
    args.push_back("--games");
    args.push_back(std::to_string(c.games));
    standin::StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start(args, error)) << error;
    standin::SettleWindow(game.Window());
    // The driver puts the pointer back where it found it after every click.
    // Under Wine a late pointer event can move a click to that place; parked
    // on empty content, such a stray click touches nothing.
    RECT outer{};
    GetWindowRect(game.Window(), &outer);
    const standin::JsonValue& viewOffset = game.WindowEvent()["view_offset"];
    SetCursorPos(outer.left + viewOffset[0].Int() + kEmptyContentX,
                 outer.top + viewOffset[1].Int() + kEmptyContentY);

    const DWORD timeoutMs = 60000 + 45000 * static_cast<DWORD>(c.games);
    drivertest::DriverProcess driver;
    ASSERT_TRUE(driver.Start({"--games", std::to_string(c.games), "--speed", "1", "--timeout",
                              std::to_string(timeoutMs / 1000)}))
        << driver.Output();
    GameClockKeeper keeper(game, driver);
    DWORD exitCode = 0;
    bool ended = false;
    const DWORD start = GetTickCount();
    while (!(ended = driver.Ended(exitCode)) && GetTickCount() - start < timeoutMs + 10000) {
        keeper();
        Sleep(20);
    }
    driver.Stop();
    const std::string output = driver.Output();
    EXPECT_TRUE(ended) << output;
    EXPECT_EQ(0u, exitCode) << output;

    // Leaving the last results ends the stand-in's run.
    for (int step = 0; step < 4 && game.AdvanceClock(kResultsMs) > 0; ++step) {
    }
    DWORD standinExit = 0;
    EXPECT_TRUE(game.WaitExit(30000, standinExit));
    const std::vector<standin::JsonValue> events = game.Events();

    int gameEnds = 0;
    int bingos = 0;
    for (const standin::JsonValue& e : events) {
        if (e["event"].Str() != "game_end") {
            continue;
        }
        ++gameEnds;
        const standin::JsonValue& t = e["tallies"];
        SCOPED_TRACE("round " + std::to_string(e["round"].Int()));
        EXPECT_GT(t["numbers_called"].Int(), 0);
        bingos += t["bingos_available"].Int();
        EXPECT_EQ(0, t["called_missed"].Int()) << "called squares left undaubed";
        EXPECT_EQ(0, t["misdaubs_left"].Int()) << "mis-daubs left";
        EXPECT_EQ(0, t["bingos_missed"].Int()) << "bingos not claimed";
        EXPECT_EQ(t["bingos_available"].Int(), t["bingos_claimed"].Int());
        EXPECT_EQ(0, t["bad_claims"].Int());
    }
    EXPECT_EQ(c.games, gameEnds) << output;
    EXPECT_GE(bingos, c.bingosAtLeast);
    EXPECT_EQ(0, Count(events, "outside_click")) << "clicks outside the game window";
    EXPECT_EQ(0, Count(events, "other_click")) << "clicks with another button";
    EXPECT_EQ(0, Count(events, "frame_click")) << "clicks on the browser frame";
    EXPECT_EQ(0, Count(events, "art_missing"));
}

// --- single decisions performed on the stand-in's screens ---

class PerformOnStandinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitBlankStatusString();
        g_autoPlay = true;
        g_engineBusy = false;
        g_hoverAfterClick = false;
        PlaySpeed = 1;
    }
    void TearDown() override
    {
        g_autoPlay = false;
        PlaySpeed = 2;
    }

    // Starts a static screen of the stand-in and scans until the game area is
    // found; the status string of the last scan.
    std::string StartAndLocate(const std::vector<std::string>& args)
    {
        // A fresh process record for every start: one record is not reused.
        standinHolder = std::make_unique<standin::StandinProcess>();
        std::string error;
        EXPECT_TRUE(game().Start(args, error)) << error;
        standin::SettleWindow(game().Window());
        // The first scans may still see the game area of a window closed before.
        for (int i = 0; i < 40; ++i) {
            screen.Scan();
            if (i >= 2 && screen.IsReady() && g_searchPhase == 7) {
                break;
            }
            Sleep(30);
        }
        if (!screen.IsGameForeground()) {
            screen.ActivateGameWindow();
            standin::SettleWindow(game().Window(), 200);
        }
        return screen.Scan();
    }

    // The click events the stand-in logged from index `from` on, waiting
    // (up to 30 s) until `count` have come.
    std::vector<standin::JsonValue> ClicksFrom(size_t from, size_t count)
    {
        const DWORD start = GetTickCount();
        std::vector<standin::JsonValue> clicks;
        for (;;) {
            clicks.clear();
            const std::vector<standin::JsonValue>& events = game().Events();
            for (size_t i = from; i < events.size(); ++i) {
                if (events[i]["event"].Str() == "click") {
                    clicks.push_back(events[i]);
                }
            }
            if (clicks.size() >= count || GetTickCount() - start >= 30000) {
                return clicks;
            }
            Sleep(50);
        }
    }

    std::unique_ptr<standin::StandinProcess> standinHolder;
    standin::StandinProcess& game() { return *standinHolder; }
    GameScreen screen;
};

TEST_F(PerformOnStandinTest, DismissButtonsHitTheGamesButton)
{
    for (int popup : {76, 79, 81}) {
        SCOPED_TRACE(popup);
        const std::string status =
            StartAndLocate({"--start-screen", "popup" + std::to_string(popup)});
        ASSERT_TRUE(screen.IsReady());
        ASSERT_TRUE(IsShown(status, popup)) << status.substr(75);
        const size_t from = game().Events().size();
        EXPECT_TRUE(screen.PerformActions({popup}));
        const std::vector<standin::JsonValue> clicks = ClicksFrom(from, 1);
        EXPECT_EQ("dismiss", clicks[0]["target"].Str());
        EXPECT_EQ(popup, clicks[0]["button"].Int());
        game().Stop();
    }
}

TEST_F(PerformOnStandinTest, PredictionButtonsInOrderAtThePlaySpeed)
{
    const std::string status = StartAndLocate({"--start-screen", "predict"});
    ASSERT_TRUE(screen.IsReady());
    const std::vector<int> decision = {87, 86, 85, 84, 83};
    for (int code : decision) {
        ASSERT_TRUE(IsShown(status, code)) << status.substr(75);
    }
    const size_t from = game().Events().size();
    EXPECT_TRUE(screen.PerformActions(decision));
    const std::vector<standin::JsonValue> clicks = ClicksFrom(from, decision.size());
    ASSERT_EQ(decision.size(), clicks.size());
    for (size_t i = 0; i < clicks.size(); ++i) {
        EXPECT_EQ("predict", clicks[i]["target"].Str());
        EXPECT_EQ(decision[i], clicks[i]["button"].Int());
        if (i > 0) {
            EXPECT_GE(clicks[i]["t"].integer - clicks[i - 1]["t"].integer, 301);
        }
    }
}

TEST_F(PerformOnStandinTest, ClickPointHitsTheSquareAndTheHoverBox)
{
    const std::string status =
        StartAndLocate({"--start-screen", "game", "--precalled", "10", "--seed", "3"});
    ASSERT_TRUE(IsShown(status, 96) && IsShown(status, 98)) << status.substr(75);
    ASSERT_EQ(static_cast<size_t>(kCardSquares), g_cards.size());
    for (int index : {0, 37, 74}) {
        SCOPED_TRACE(index);
        g_clickPoint.store(g_cards[index].x, g_cards[index].y);
        g_hoverAfterClick = index == 74;
        const size_t from = game().Events().size();
        EXPECT_TRUE(screen.PerformActions({99}));
        const std::vector<standin::JsonValue> clicks = ClicksFrom(from, 1);
        ASSERT_EQ(1u, clicks.size());
        EXPECT_EQ("square", clicks[0]["target"].Str());
        EXPECT_EQ(index, clicks[0]["square"].Int());
        if (g_hoverAfterClick) {
            EXPECT_GE(game().WaitForEvent("hover", 3000, from), 0);
        }
    }
    // Nothing is clicked once the game window has lost the foreground.
    standin::StandinProcess other;
    std::string error;
    ASSERT_TRUE(other.Start({"--start-screen", "popup76", "--pos", "600,300"}, error)) << error;
    standin::SettleWindow(other.Window());
    ASSERT_FALSE(screen.IsGameForeground());
    const size_t from = game().Events().size();
    g_clickPoint.store(g_cards[5].x, g_cards[5].y);
    EXPECT_TRUE(screen.PerformActions({99}));
    Sleep(300);
    EXPECT_TRUE(ClicksFrom(from, 0).empty());
    EXPECT_EQ(0, Count(other.Events(), "click"));
}

// --- whole games ---

TEST(PlayTest, NormalArtSeveralGames)
{
    PlayAndCheck({"normal art", With({"--seed", "29"}), 2, 1});
}

TEST(PlayTest, GreyCentres)
{
    PlayAndCheck({"grey centres", With({"--seed", "23", "--grey-centres"}), 1, 0});
}

TEST(PlayTest, AlternativeArt)
{
    PlayAndCheck({"alternative art", With({"--seed", "52", "--alt-art"}), 1, 1});
}

TEST(PlayTest, PreDaubedGreyAndMisDaubedSquares)
{
    PlayAndCheck({"pre-daubed, grey and mis-daubed squares",
                  With({"--seed", "13", "--predaub", "4", "--grey", "6", "--misdaub", "2"}), 1, 0});
}

TEST(PlayTest, StartZoomAndWrongViewSize)
{
    PlayAndCheck({"start zoom and wrong view size",
                  With({"--seed", "73", "--zoom", "150", "--view", "800x550", "--class", "chrome"}),
                  1, 1});
}

TEST(PlayTest, DriverRejectsBrokenSwitches)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--games"}, {"--games", "x"}, {"--speed", "0"}, {"--bogus"}}) {
        const DriverRun run = RunDriver(args, 20000);
        ASSERT_TRUE(run.started) << run.output;
        EXPECT_TRUE(run.ended);
        EXPECT_EQ(2u, run.exitCode) << run.output;
    }
}

} // namespace
