// The scan against the stand-in game's real window: every screen in both arts
// gives the status string the stand-in says it drew, the readers give the
// numbers it logged, and two games played in a row get the daubing marks of
// their own cards.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/standin_game/ContentLayout.h"
#include "tests/standin_game/StandinProcess.h"
#include "game/GameScreen.h"
#include "game/ScreenLayout.h"
#include "screen/Input.h"
#include "settings/Settings.h"
#include "SyntheticScreen.h"

using standin::JsonValue;
using standin::StandinProcess;

namespace {

// Keeps the settings the scan reads and puts every game value back to its start.
class StandinTest : public ::testing::Test {
protected:
    // Resets the game values and clears the cached window before saving the three settings. Each
    // test therefore starts from the same values, and TearDown can put back the settings as they
    // were before the test changed predaub, missdaub or allsquares.
    void SetUp() override
    {
        synth::ResetGameValues();
        // The window of an earlier test's stand-in has gone.
        g_cachedGameWindow = nullptr;
        savedPredaub = predaub;
        savedMissdaub = missdaub;
        // allsquares is read through load(), so it is an atomic. TearDown stores the plain bool
        // copy back into it by assignment.
        savedAllSquares = allsquares.load();
    }
    // Runs after the test body, so settings a test changed and values its scans left in the game
    // state do not reach the next test.
    void TearDown() override
    {
        predaub = savedPredaub;
        missdaub = savedMissdaub;
        allsquares = savedAllSquares;
        synth::ResetGameValues();
        g_cachedGameWindow = nullptr;
    }

    // Defaults only: SetUp overwrites all three before any test body runs.
    bool savedPredaub = true;
    bool savedMissdaub = true;
    bool savedAllSquares = true;
};

POINT PairOf(const JsonValue& pair)
{
    return POINT{pair[0].Int(), pair[1].Int()};
}

// The anchor search sweeps the window in six steps; the game area is found
// within one sweep.
bool Locate(GameScreen& screen)
{
    // Stops at the first success. Returning false after eight failed attempts lets each caller's
    // ASSERT_TRUE end the test instead of scanning a screen whose area was never found.
    for (int i = 0; i < 8; ++i) {
        if (screen.LocateGameArea()) {
            return true;
        }
    }
    return false;
}

standin::ScreenLook LookOf(const JsonValue& screen, const JsonValue& cards,
                           standin::PlayAgainForm playAgain)
{
    standin::ScreenLook look;
    const std::string& name = screen["name"].Str();
    // rfind with position 0 is a prefix test. A name like popup79 becomes a Popup numbered 79,
    // taken from the text after the five letters of "popup"; a bare "popup" would make stoi throw.
    if (name.rfind("popup", 0) == 0) {
        look.kind = standin::ScreenKind::Popup;
        look.popup = std::stoi(name.substr(5));
    } else if (name == "predict") {
        look.kind = standin::ScreenKind::Predict;
    } else if (name == "game") {
        look.kind = standin::ScreenKind::Game;
    } else if (name == "end") {
        look.kind = standin::ScreenKind::End;
    } else {
        // Any name not matched above is taken as Results.
        look.kind = standin::ScreenKind::Results;
    }
    look.alt = screen["alt"].Bool();
    look.layout2 = screen["layout2"].Bool();
    look.variant = screen["variant"].Int();
    look.playAgain = playAgain;
    // bingo_lit holds one integer per card, and a non-zero value marks that card's bingo as lit.
    if (cards.kind == JsonValue::Kind::Object) {
        for (int card = 0; card < 3; ++card) {
            look.bingoLit[card] = cards["bingo_lit"][static_cast<size_t>(card)].Int() != 0;
        }
    }
    return look;
}

// --- every screen ---

struct ScreenCase {
    const char* name;
    std::vector<std::string> args;
    standin::PlayAgainForm playAgain = standin::PlayAgainForm::Both;
};

// Prints only the name, so gtest messages about a case show its name rather than its raw bytes.
std::ostream& operator<<(std::ostream& os, const ScreenCase& c)
{
    return os << c.name;
}

// Each parameter runs inside the StandinTest setup and teardown.
class StandinScreens : public StandinTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(StandinScreens, ScanShowsWhatTheGameDrew)
{
    const ScreenCase& c = GetParam();
    StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start(c.args, error)) << error;
    // Waits up to ten seconds for a screen event, then takes the latest screen and cards events
    // and lets the window settle 600 ms before any pixel is read.
    ASSERT_GE(game.WaitForEvent("screen", 10000), 0);
    const JsonValue shown = game.Last("screen");
    const JsonValue cards = game.Last("cards");
    standin::SettleWindow(game.Window(), 600);

    GameScreen screen;
    ASSERT_TRUE(Locate(screen));
    // anchor_window is the anchor in window coordinates, and the located anchorX and anchorY must
    // equal it exactly.
    const POINT anchor = PairOf(shown["anchor_window"]);
    EXPECT_EQ(screen.anchorX, anchor.x);
    EXPECT_EQ(screen.anchorY, anchor.y);
    const standin::ScreenLook look = LookOf(shown, cards, c.playAgain);
    // The alternative templates follow an alternative anchor; the results
    // screens are anchored by art both arts share.
    EXPECT_EQ(g_altArt, look.alt && look.kind != standin::ScreenKind::Results);

    // The status holds one character per element position: the loop below asks IsShown(expected,
    // p) for every p below kStatusLength.
    const std::string status = screen.Scan();
    const std::string expected = shown["expected_status"].Str();
    EXPECT_EQ(status, expected);

    // Side effects: the bingo points at the drawn buttons, the card flags.
    const POINT offset = PairOf(shown["view_offset"]);
    for (const standin::PlacedTemplate& t : standin::PlaceTemplates(look)) {
        // Only templates at positions 88, 89 and 90 carry a bingo button point. Each of these must
        // hold the template's hit point plus the view offset.
        const AtomicPoint* point = t.position == 88   ? &g_bingoButtonPoint88
                                   : t.position == 89 ? &g_bingoButtonPoint89
                                   : t.position == 90 ? &g_bingoButtonPoint90
                                                      : nullptr;
        if (point != nullptr) {
            EXPECT_EQ(point->load().x, t.hitX() + offset.x) << t.position;
            EXPECT_EQ(point->load().y, t.hitY() + offset.y) << t.position;
        }
    }
    // For each of the three cards, its g_cardBingo flag must follow whether its bingo mark shows.
    for (int card = 0; card < 3; ++card) {
        const int mark = standin::BingoMarkPosition(card);
        EXPECT_EQ(g_cardBingo[card] != 0, IsShown(expected, mark)) << "card " << card;
        const int button = standin::BingoButtonPosition(card);
        // Only hidden buttons are checked here, because shown ones were already compared with
        // their templates above. An x of -1 is the no-hit value.
        if (!IsShown(expected, button)) {
            const AtomicPoint& point = button == 88   ? g_bingoButtonPoint88
                                       : button == 89 ? g_bingoButtonPoint89
                                                      : g_bingoButtonPoint90;
            EXPECT_EQ(point.load().x, -1) << button;
        }
    }
    // A picture of every element that showed, and of no other.
    for (int p = 0; p < kStatusLength; ++p) {
        EXPECT_EQ(!g_regionBitmaps[p].IsNull(), IsShown(expected, p)) << "picture of " << p;
    }
    // The cards are read exactly on the screens that show them.
    const bool cardsShow = IsShown(expected, 96) && IsShown(expected, 98);
    EXPECT_EQ(g_cards.size(), cardsShow ? 75u : 0u);
    EXPECT_EQ(!g_cardsSnapshot.IsNull(), cardsShow);
}

std::vector<ScreenCase> ScreenCases()
{
    using standin::PlayAgainForm;
    std::vector<ScreenCase> cases;
    // The six pop-up cases keep the default play-again form, Both.
    for (const char* popup : {"popup76", "popup77", "popup78", "popup79", "popup80", "popup81"}) {
        cases.push_back({popup, {"--start-screen", popup}});
    }
    const std::vector<std::string> lit = {"--start-screen", "game", "--precalled", "75",
                                          "--autodaub"};
    // Takes base by value, so each call appends to its own copy and lit stays unchanged for the
    // next case.
    auto with = [](std::vector<std::string> base, std::initializer_list<std::string> more) {
        base.insert(base.end(), more);
        return base;
    };
    cases.push_back({"popup79_second", {"--start-screen", "popup79", "--variant", "2"}});
    cases.push_back({"popup80_second", {"--start-screen", "popup80", "--variant", "2"}});
    cases.push_back({"popup81_second", {"--start-screen", "popup81", "--variant", "2"}});
    cases.push_back({"popup79_alt", {"--start-screen", "popup79", "--alt-art"}});
    cases.push_back({"popup79_alt_second", {"--start-screen", "popup79", "--alt-art", "--variant", "2"}});
    cases.push_back({"popup76_alt", {"--start-screen", "popup76", "--alt-art"}});
    cases.push_back({"predict", {"--start-screen", "predict"}});
    cases.push_back({"predict_alt", {"--start-screen", "predict", "--alt-art"}});
    cases.push_back({"game", {"--start-screen", "game", "--grey", "6", "--predaub", "4"}});
    cases.push_back({"game_alt", {"--start-screen", "game", "--alt-art"}});
    cases.push_back({"game_lit", lit});
    cases.push_back({"game_lit_second", with(lit, {"--variant", "2"})});
    cases.push_back({"game_lit_alt", with(lit, {"--alt-art"})});
    cases.push_back({"game_lit_alt_second", with(lit, {"--alt-art", "--variant", "2"})});
    cases.push_back({"end", {"--start-screen", "end"}});
    cases.push_back({"end_alt", {"--start-screen", "end", "--alt-art"}});
    cases.push_back({"end_flag", {"--start-screen", "end", "--variant", "2"}});
    cases.push_back({"end_flag_alt", {"--start-screen", "end", "--variant", "2", "--alt-art"}});
    cases.push_back({"results", {"--start-screen", "results"}});
    cases.push_back({"results_small", {"--start-screen", "results", "--play-again", "small"},
                     PlayAgainForm::Small});
    cases.push_back({"results_bar", {"--start-screen", "results", "--play-again", "bar"},
                     PlayAgainForm::Bar});
    cases.push_back({"results_bar_third",
                     {"--start-screen", "results", "--play-again", "bar", "--variant", "3"},
                     PlayAgainForm::Bar});
    cases.push_back({"results_none", {"--start-screen", "results", "--play-again", "none"},
                     PlayAgainForm::None});
    cases.push_back({"results_alt", {"--start-screen", "results", "--alt-art"}});
    cases.push_back({"results_layout2", {"--start-screen", "results", "--layout2"}});
    return cases;
}

// The case name becomes the test name, so names must be unique and contain only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, StandinScreens, ::testing::ValuesIn(ScreenCases()),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) {
                             return std::string(param.param.name);
                         });

// --- the cards against the stand-in's truth ---

struct CardsCase {
    const char* name;
    int seed;
    bool alt;
    bool greyCentres;
    // Copied into the allsquares setting before the scan. It decides whether an unlit grey centre
    // counts as called.
    bool allSquares;
};

std::ostream& operator<<(std::ostream& os, const CardsCase& c)
{
    return os << c.name;
}

class StandinCards : public StandinTest, public ::testing::WithParamInterface<CardsCase> {};

TEST_P(StandinCards, EverySquareAsTheGameLoggedIt)
{
    const CardsCase& c = GetParam();
    // Set before the scan, which reads allsquares. TearDown restores the saved value.
    allsquares = c.allSquares;
    std::vector<std::string> args = {"--start-screen", "game", "--seed", std::to_string(c.seed),
                                     "--grey",         "12",   "--predaub", "3",
                                     "--precalled",    "30"};
    if (c.alt) {
        args.push_back("--alt-art");
    }
    if (c.greyCentres) {
        args.push_back("--grey-centres");
    }
    StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start(args, error)) << error;
    // Waits for the cards event rather than the screen event, since the truth compared below is in
    // it.
    ASSERT_GE(game.WaitForEvent("cards", 10000), 0);
    const JsonValue shown = game.Last("screen");
    const JsonValue cards = game.Last("cards");
    standin::SettleWindow(game.Window(), 600);

    GameScreen screen;
    ASSERT_TRUE(Locate(screen));
    screen.Scan();
    // ASSERT rather than EXPECT, because the loop below indexes g_cards for kCardSquares squares.
    ASSERT_EQ(g_cards.size(), 75u);
    const POINT offset = PairOf(shown["view_offset"]);
    std::set<int> called;
    for (const JsonValue& n : cards["called"].items) {
        called.insert(n.Int());
    }
    int greyRead = 0;
    for (int i = 0; i < kCardSquares; ++i) {
        const JsonValue& truth = cards["squares"][static_cast<size_t>(i)];
        const cardnum& square = g_cards[static_cast<size_t>(i)];
        EXPECT_EQ(square.x, truth["x"].Int() + offset.x) << i;
        EXPECT_EQ(square.y, truth["y"].Int() + offset.y) << i;
        EXPECT_EQ(square.centre != 0, truth["centre"].Bool()) << i;
        EXPECT_EQ(square.mark, 0) << i;
        // A centre has no number. Its called flag is set when it is lit, or when it is a grey
        // centre and allSquares is on. For example, an unlit grey centre with allSquares off stays
        // uncalled.
        if (truth["centre"].Bool()) {
            EXPECT_EQ(square.number, 0) << i;
            const bool lit = truth["lit"].Bool();
            const bool grey = truth["grey_centre"].Bool();
            EXPECT_EQ(square.bingoInk != 0, lit) << "centre " << i;
            EXPECT_EQ(square.called != 0, lit || (grey && c.allSquares)) << "centre " << i;
            continue;
        }
        // A square daubed before reading shows no number. It reads as 0, is flagged unreadable and
        // is never called.
        if (truth["daubed"].Bool()) {
            EXPECT_EQ(square.number, 0) << i;
            EXPECT_EQ(square.unreadable, 1) << i;
            EXPECT_EQ(square.called, 0) << i;
            continue;
        }
        const int n = truth["n"].Int();
        // Dark ink must set bingoInk. Every other ink counts as a grey square that was read.
        const bool dark = truth["ink"].Str() == "dark";
        greyRead += dark ? 0 : 1;
        EXPECT_EQ(square.number, n) << "square " << i << " ink " << truth["ink"].Str();
        EXPECT_EQ(square.unreadable, 0) << i;
        EXPECT_EQ(square.bingoInk != 0, dark) << i;
        EXPECT_EQ(square.called != 0, called.count(n) != 0) << "square " << i << " number " << n;
    }
    // Guards against a seed whose cards show only dark numbers, which would leave grey reading
    // untested.
    EXPECT_GT(greyRead, 0) << "no grey square to read";
}

// Seeds 5 and 6 are the only cases with allSquares false, so only they check that a grey centre
// needs lighting to count as called.
INSTANTIATE_TEST_SUITE_P(
    Seeds, StandinCards,
    ::testing::Values(CardsCase{"seed1", 1, false, false, true},
                      CardsCase{"seed2_alt", 2, true, false, true},
                      CardsCase{"seed3_grey_centres", 3, false, true, true},
                      CardsCase{"seed4_alt_grey_centres", 4, true, true, true},
                      CardsCase{"seed5_grey_centres_not_all", 5, false, true, false},
                      CardsCase{"seed6_alt_grey_centres_not_all", 6, true, true, false},
                      CardsCase{"seed7", 7, false, false, true},
                      CardsCase{"seed8_alt", 8, true, false, true}),
    [](const ::testing::TestParamInfo<CardsCase>& param) { return std::string(param.param.name); });

// --- two games in a row ---

struct GamesCase {
    const char* name;
    // Arguments appended after the shared ones for this run.
    std::vector<std::string> extra;
};

std::ostream& operator<<(std::ostream& os, const GamesCase& c)
{
    return os << c.name;
}

class StandinGames : public StandinTest, public ::testing::WithParamInterface<GamesCase> {
protected:
    // Matches screen events of one name. It serves both for waiting and, with a zero timeout, for
    // checking without waiting.
    static std::function<bool(const JsonValue&)> ScreenNamed(const std::string& name)
    {
        return [name](const JsonValue& e) {
            return e["event"].Str() == "screen" && e["name"].Str() == name;
        };
    }

    // Waits for the next screen event named `name` after event index `from`.
    int WaitScreen(StandinProcess& game, const std::string& name, size_t from)
    {
        // Returns the event's index, or a negative value after 30 s without a match, which the
        // callers' ASSERT_GE checks.
        return game.WaitFor(ScreenNamed(name), 30000, from);
    }

    // Scans until the expected status shows (the screen may need a moment to settle).
    // A new screen may be anchored by other art: the search sweeps the window again.
    std::string ScanUntil(GameScreen& screen, HWND window, const std::string& expected)
    {
        std::string status;
        for (int attempt = 0; attempt < 5; ++attempt) {
            standin::SettleWindow(window, 300);
            // Locating again before each scan moves the anchor to the new screen's art.
            if (!Locate(screen)) {
                continue;
            }
            status = screen.Scan();
            if (status == expected) {
                break;
            }
        }
        return status;
    }

    // Indices of the squares in g_cards whose mark is set.
    static std::set<int> Marked()
    {
        std::set<int> marked;
        for (size_t i = 0; i < g_cards.size(); ++i) {
            if (g_cards[i].mark != 0) {
                marked.insert(static_cast<int>(i));
            }
        }
        return marked;
    }

    // The squares the round daubed before any number could be read.
    static std::set<int> PreDaubed(const JsonValue& cards)
    {
        std::set<int> squares;
        for (const JsonValue& s : cards["squares"].items) {
            if (s["daubed"].Bool() && !s["centre"].Bool()) {
                squares.insert(s["i"].Int());
            }
        }
        return squares;
    }

    // Clicks the middle of a region, for example the point (20, 30) for the region {10, 20, 30,
    // 40}. An ASSERT in this helper ends only the helper, not the calling test.
    void Click(HWND window, RECT area)
    {
        ASSERT_TRUE(standin::ClickInWindow(
            window, POINT{(area.left + area.right) / 2, (area.top + area.bottom) / 2}));
    }
};

TEST_P(StandinGames, EachGameVerifiesItsOwnPreDaubedSquares)
{
    const GamesCase& c = GetParam();
    // Both settings are turned on for this run. TearDown puts back the saved values.
    predaub = true;
    missdaub = true;
    // The game's clock moves only when the test moves it: each screen stays
    // until the test has read it, however slow the machine.
    std::vector<std::string> args = {"--seed",     "21",   "--predaub",   "5",   "--call-ms",
                                     "4000",       "--calls-to-end", "2", "--end-ms", "2500",
                                     "--results-ms", "2500", "--games",     "2", "--test-clock"};
    // The case's extra arguments go last, after the shared ones.
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start(args, error)) << error;
    const HWND window = game.Window();
    GameScreen screen;
    // Index of the last event consumed. Each wait starts from it, so round two never matches round
    // one's events.
    size_t seen = 0;

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Round 1 waits for popup76 and round 2 for popup77, and each round clicks the region of
        // that same position.
        const std::string popup = "popup" + std::to_string(75 + round);
        int at = WaitScreen(game, popup, seen);
        ASSERT_GE(at, 0);
        seen = static_cast<size_t>(at);
        standin::SettleWindow(window, 500);
        ASSERT_TRUE(Locate(screen));
        // The screen event just found, whose expected_status the scan must reach.
        const JsonValue popupScreen = game.Events()[seen];
        EXPECT_EQ(ScanUntil(screen, window, popupScreen["expected_status"].Str()),
                  popupScreen["expected_status"].Str());
        Click(window, screen.regions[75 + round]);

        at = WaitScreen(game, "predict", seen);
        ASSERT_GE(at, 0);
        seen = static_cast<size_t>(at);
        const JsonValue predictScreen = game.Events()[seen];
        EXPECT_EQ(ScanUntil(screen, window, predictScreen["expected_status"].Str()),
                  predictScreen["expected_status"].Str());
        // Leaves the predict screen through the region at position 87.
        Click(window, screen.regions[87]);

        at = WaitScreen(game, "game", seen);
        ASSERT_GE(at, 0);
        seen = static_cast<size_t>(at);
        // Kept so that the game_end check below searches from this round's game screen onward.
        const size_t gameFrom = seen;
        const int cardsAt = game.WaitForEvent("cards", 30000, seen);
        ASSERT_GE(cardsAt, 0);
        const JsonValue cards = game.Events()[static_cast<size_t>(cardsAt)];
        const std::set<int> preDaubed = PreDaubed(cards);
        // Without pre-daubed squares the Marked comparison below would pass with nothing to
        // compare.
        ASSERT_FALSE(preDaubed.empty());

        const std::string gameStatus = game.Events()[seen]["expected_status"].Str();
        // ASSERT, since the card readings below depend on the game screen having been scanned.
        ASSERT_EQ(ScanUntil(screen, window, gameStatus), gameStatus);
        // The first reading of the cards marks no square. The second reading, 100 ms later, must
        // mark exactly the squares daubed before they could be read.
        EXPECT_TRUE(Marked().empty()) << "first reading of the cards";
        standin::SettleWindow(window, 100);
        screen.Scan();
        EXPECT_EQ(Marked(), preDaubed) << "the squares daubed before they were read";

        // The two calls, the end signal and then the results.
        for (int step = 0; step < 8 && game.WaitFor(ScreenNamed("results"), 0, seen) < 0; ++step) {
            ASSERT_GT(game.AdvanceClock(2000), 0);
        }
        at = WaitScreen(game, "results", seen);
        ASSERT_GE(at, 0);
        seen = static_cast<size_t>(at);
        // The game_end event must already be logged since this round's game screen, so the timeout
        // is zero.
        ASSERT_GE(game.WaitForEvent("game_end", 0, gameFrom), 0);
        const JsonValue resultsScreen = game.Events()[seen];
        const std::string resultsStatus = resultsScreen["expected_status"].Str();
        EXPECT_EQ(ScanUntil(screen, window, resultsStatus), resultsStatus);
        EXPECT_EQ(g_resultsLayout2, resultsScreen["layout2"].Bool());
        // Scans the whole log for this round's game_end, keeping the last one if several match. If
        // none matches, tallies stays a non-object, which the ASSERT catches.
        JsonValue tallies;
        for (const JsonValue& e : game.Events()) {
            if (e["event"].Str() == "game_end" && e["round"].Int() == round) {
                tallies = e["tallies"];
            }
        }
        ASSERT_EQ(tallies.kind, JsonValue::Kind::Object);
        EXPECT_EQ(screen.ReadScore(), tallies["score"].Int());
        EXPECT_EQ(screen.ReadResultTokens(), tallies["result_tokens"].Int());
        // The token count is read only when the results screen is not in layout2.
        if (!resultsScreen["layout2"].Bool()) {
            EXPECT_EQ(screen.ReadTokenCount(), tallies["token_count"].Int());
        }
        // Leave the results: the next round's pop-up, or the end of the run.
        ASSERT_GE(game.AdvanceClock(2500), 0);
    }
}

// The second run combines the alternative art with the second results layout.
INSTANTIATE_TEST_SUITE_P(
    Runs, StandinGames,
    ::testing::Values(GamesCase{"normal", {}}, GamesCase{"alt_layout2", {"--alt-art", "--layout2"}}),
    [](const ::testing::TestParamInfo<GamesCase>& param) { return std::string(param.param.name); });

// --- the foreground queries ---

TEST_F(StandinTest, ForegroundQueriesFollowTheGameWindow)
{
    StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start({"--start-screen", "predict"}, error)) << error;
    standin::SettleWindow(game.Window(), 500);
    GameScreen screen;
    ASSERT_TRUE(Locate(screen));
    EXPECT_TRUE(screen.HasWindow());
    EXPECT_TRUE(screen.IsReady());

    // Another window is shown and brought to the front, so the game window is no longer in the
    // foreground.
    synth::HiddenWindow other;
    ShowWindow(other.hwnd(), SW_SHOW);
    SetForegroundWindow(other.hwnd());
    standin::SettleWindow(other.hwnd(), 200);
    EXPECT_FALSE(screen.IsGameForeground());
    // Brings the game window to the front again; the settle gives the window manager time before
    // the query.
    screen.ActivateGameWindow();
    standin::SettleWindow(game.Window(), 200);
    EXPECT_TRUE(screen.IsGameForeground());
    const int ax = screen.anchorX;
    // With anchorX zeroed the screen counts as not ready, and IsGameForeground must answer false
    // even though the game window is in front.
    screen.anchorX = 0;
    EXPECT_FALSE(screen.IsGameForeground()) << "not ready";
    // Restores the located anchor.
    screen.anchorX = ax;
}

} // namespace
