// Every screen of the stand-in, captured from the real window: each detector's
// templates (normal and alternative art) match exactly where the stand-in says
// it drew them, at their drawn centre, and nowhere else; the anchor search
// finds the anchor point; the resize mark sits where the log says.
#include <gtest/gtest.h>

#include <map>

#include "Capture.h"
#include "DetectorProbe.h"
#include "PixelSearch.h"
#include "StandinProcess.h"

using namespace standin;

namespace {

struct ArtCase {
    const char* name;
    std::vector<std::string> args;
    PlayAgainForm playAgain = PlayAgainForm::Both;
};

// Prints only the name, so gtest failure messages show the case by name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const ArtCase& c) { return os << c.name; }

ScreenLook LookFromLog(const JsonValue& screen, const JsonValue& cards, PlayAgainForm playAgain) {
    ScreenLook look;
    const std::string& name = screen["name"].Str();
    // rfind at position 0 is a prefix test, and the digits after the five-letter prefix give the
    // popup number, e.g. "popup79" gives 79.
    if (name.rfind("popup", 0) == 0) {
        look.kind = ScreenKind::Popup;
        look.popup = std::stoi(name.substr(5));
    } else if (name == "predict") {
        look.kind = ScreenKind::Predict;
    } else if (name == "game") {
        look.kind = ScreenKind::Game;
    } else if (name == "end") {
        look.kind = ScreenKind::End;
    } else {
        // Any name not matched above, not only "results", falls through to Results.
        look.kind = ScreenKind::Results;
    }
    look.alt = screen["alt"].Bool();
    look.layout2 = screen["layout2"].Bool();
    look.variant = screen["variant"].Int();
    look.playAgain = playAgain;
    // bingo_lit holds one int per card, and any nonzero value means that card's bingo is lit.
    for (int card = 0; card < 3; ++card) look.bingoLit[card] = cards["bingo_lit"][static_cast<size_t>(card)].Int() != 0;
    return look;
}

class StandinArt : public ::testing::TestWithParam<ArtCase> {};

TEST_P(StandinArt, DetectorsSeeExactlyWhatWasDrawn) {
    const ArtCase& c = GetParam();
    StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start(c.args, error)) << error;
    ASSERT_GE(game.WaitForEvent("screen", 10000), 0);
    JsonValue screen = game.Last("screen");
    JsonValue cards = game.Last("cards");
    HWND window = game.Window();
    SettleWindow(window, 600);
    ASSERT_TRUE(CaptureGameWindow(window));

    // The logged view offset moves content coordinates into window coordinates, and every expected
    // hit and the anchor below add it.
    POINT offset{screen["view_offset"][0].Int(), screen["view_offset"][1].Int()};
    ScreenLook look = LookFromLog(screen, cards, c.playAgain);
    EXPECT_EQ(ExpectedStatus(look), screen["expected_status"].Str());
    // The program takes the alternative templates only after an alternative anchor.
    bool altInEffect = look.alt && look.kind != ScreenKind::Results;
    std::map<int, POINT> hits;
    // ProbeStatus fills hits with one window point per position it matched, and its status string
    // must equal the logged one.
    EXPECT_EQ(ProbeStatus(window, offset, altInEffect, &hits), screen["expected_status"].Str());

    for (const PlacedTemplate& t : PlaceTemplates(look)) {
        // Position 0 is skipped, and so is any position the probe did not match, because the
        // status comparison above already covers which positions matched.
        if (t.position == 0 || hits.count(t.position) == 0) continue;
        // With both play-again forms drawn, the group A template at position 82 is not compared
        // against the hit point.
        if (t.position == 82 && t.group == AnchorGroup::A && look.playAgain == PlayAgainForm::Both) continue;
        // A hit must land on the template's drawn centre (hitX/hitY in content coordinates) moved
        // by the view offset, with no tolerance.
        EXPECT_EQ(hits[t.position].x, t.hitX() + offset.x) << "position " << t.position << " id " << t.id;
        EXPECT_EQ(hits[t.position].y, t.hitY() + offset.y) << "position " << t.position << " id " << t.id;
    }

    // The rectangle is inclusive, hence the -1, e.g. offset.x 4 gives a right edge of 4 +
    // kContentWidth - 1.
    RECT view{offset.x, offset.y, offset.x + kContentWidth - 1, offset.y + kContentHeight - 1};
    AnchorFind anchor = FindAnchor(window, view);
    ASSERT_TRUE(anchor.found);
    EXPECT_EQ(anchor.anchor.x, offset.x + kAnchorX);
    EXPECT_EQ(anchor.anchor.y, offset.y + kAnchorY);
    // Groups C and E are taken as the alternative-art anchors, and they must appear exactly when
    // altInEffect is true.
    bool altGroup = anchor.group == AnchorGroup::C || anchor.group == AnchorGroup::E;
    EXPECT_EQ(altGroup, altInEffect) << GroupLetter(anchor.group);
    // Group G must appear only on the second results layout, and groups B or C only on the game
    // and end screens.
    EXPECT_EQ(anchor.group == AnchorGroup::G, look.kind == ScreenKind::Results && look.layout2);
    bool boardArt = anchor.group == AnchorGroup::B || anchor.group == AnchorGroup::C;
    EXPECT_EQ(boardArt, look.kind == ScreenKind::Game || look.kind == ScreenKind::End);

    RECT outer{};
    GetWindowRect(window, &outer);
    int w = outer.right - outer.left;
    POINT mark{};
    // The tolerance is raised only for the resize-mark search and set back to 0 afterwards, so the
    // template checks above and in later cases stay exact.
    g_colourTolerance = 25;
    // The search covers the rightmost 55 px of the outer window, between y 70 and 375, and the
    // result is compared with the window event's resize_mark.
    bool markFound = FindResourceBitmapInWindowPercent(window, 988, mark, RECT{w - 55, 70, w, 375}, false, false, 15);
    g_colourTolerance = 0;
    ASSERT_TRUE(markFound);
    EXPECT_EQ(mark.x, game.WindowEvent()["resize_mark"][0].Int());
    EXPECT_EQ(mark.y, game.WindowEvent()["resize_mark"][1].Int());
}

// Builds every case: the six popups with default art, then variants, alternative art, lit game
// cards, end screens and each results form.
std::vector<ArtCase> Cases() {
    std::vector<ArtCase> cases;
    for (const char* popup : {"popup76", "popup77", "popup78", "popup79", "popup80", "popup81"}) {
        cases.push_back({popup, {"--start-screen", popup}});
    }
    // Starts on the game screen with 75 numbers already called and --autodaub, so the lit variants
    // below share these args.
    const std::vector<std::string> lit = {"--start-screen", "game", "--precalled", "75", "--autodaub"};
    // Takes base by value, so each case gets its own copy with the extra args appended.
    auto with = [](std::vector<std::string> base, std::initializer_list<std::string> more) {
        base.insert(base.end(), more);
        return base;
    };
    cases.push_back({"popup79_alt", {"--start-screen", "popup79", "--alt-art"}});
    cases.push_back({"popup79_alt_second", {"--start-screen", "popup79", "--alt-art", "--variant", "2"}});
    cases.push_back({"popup79_second", {"--start-screen", "popup79", "--variant", "2"}});
    cases.push_back({"popup80_second", {"--start-screen", "popup80", "--variant", "2"}});
    cases.push_back({"popup81_second", {"--start-screen", "popup81", "--variant", "2"}});
    cases.push_back({"popup77_alt", {"--start-screen", "popup77", "--alt-art"}});
    cases.push_back({"predict", {"--start-screen", "predict"}});
    cases.push_back({"predict_alt", {"--start-screen", "predict", "--alt-art"}});
    cases.push_back({"predict_ring_anchor", {"--start-screen", "predict", "--variant", "2"}});
    cases.push_back({"game", {"--start-screen", "game", "--grey", "6", "--predaub", "4"}});
    cases.push_back({"game_lit", lit});
    cases.push_back({"game_lit_alt", with(lit, {"--alt-art"})});
    cases.push_back({"game_lit_second", with(lit, {"--variant", "2"})});
    cases.push_back({"game_lit_alt_second", with(lit, {"--alt-art", "--variant", "2"})});
    cases.push_back({"game_third", {"--start-screen", "game", "--variant", "3", "--grey-centres"}});
    cases.push_back({"end", {"--start-screen", "end"}});
    cases.push_back({"end_alt", {"--start-screen", "end", "--alt-art"}});
    cases.push_back({"end_flag", {"--start-screen", "end", "--variant", "2"}});
    cases.push_back({"end_flag_alt", {"--start-screen", "end", "--variant", "2", "--alt-art"}});
    cases.push_back({"results", {"--start-screen", "results"}});
    cases.push_back({"results_small", {"--start-screen", "results", "--play-again", "small"}, PlayAgainForm::Small});
    cases.push_back({"results_bar", {"--start-screen", "results", "--play-again", "bar"}, PlayAgainForm::Bar});
    cases.push_back({"results_bar_second", {"--start-screen", "results", "--play-again", "bar", "--variant", "2"},
                     PlayAgainForm::Bar});
    cases.push_back({"results_bar_third", {"--start-screen", "results", "--play-again", "bar", "--variant", "3"},
                     PlayAgainForm::Bar});
    cases.push_back({"results_alt", {"--start-screen", "results", "--alt-art"}});
    cases.push_back({"results_layout2", {"--start-screen", "results", "--layout2"}});
    cases.push_back({"results_layout2_second", {"--start-screen", "results", "--layout2", "--variant", "2"}});
    return cases;
}

// Each case name becomes the test name, so names must stay unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, StandinArt, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ArtCase>& param) { return std::string(param.param.name); });

} // namespace
