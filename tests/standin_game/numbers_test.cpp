// Every number the stand-in draws reads back with the program's own text
// reader, with the fonts, inks and tolerances of the game's readers; free
// centres, daubs and the called-numbers board show the colours the card and
// board readers count.
#include <gtest/gtest.h>

#include "Capture.h"
#include "DetectorProbe.h"
#include "StandinColours.h"
#include "StandinProcess.h"
#include "textrecog/TextRecog.h"

using namespace standin;

namespace {

// Points the reader at the window with the anchor point shifted by the view offset, reads the box
// in window coordinates with the ink's font, colours and tolerance, and parses the text. Callers
// take 0 as no number read.
int ReadNumber(HWND window, POINT offset, const Box& box, const ReaderInk& ink) {
    TextRecog reader;
    reader.SetParams(window, offset.x + kAnchorX, offset.y + kAnchorY, ink.font);
    std::string text = reader.ReadText(ToWindow(box, offset), ink.ink, ink.background, false, ink.tolerance, 1, true);
    return ParseNumber(text);
}

struct Shown {
    StandinProcess game;
    JsonValue screen;
    JsonValue cards;
    POINT offset{};
    HWND window = nullptr;
};

void Show(Shown& shown, const std::vector<std::string>& args) {
    std::string error;
    ASSERT_TRUE(shown.game.Start(args, error)) << error;
    ASSERT_GE(shown.game.WaitForEvent("screen", 10000), 0);
    shown.screen = shown.game.Last("screen");
    shown.cards = shown.game.Last("cards");
    shown.window = shown.game.Window();
    shown.offset = POINT{shown.screen["view_offset"][0].Int(), shown.screen["view_offset"][1].Int()};
    SettleWindow(shown.window, 600);
    ASSERT_TRUE(CaptureGameWindow(shown.window));
}

void CheckSquares(Shown& shown, bool alt) {
    for (int i = 0; i < 75; ++i) {
        const JsonValue& square = shown.cards["squares"][static_cast<size_t>(i)];
        Box read = SquareReadBox(i);
        int dark = ReadNumber(shown.window, shown.offset, read, DarkSquareInk(alt));
        // Grey ink is tried only when the dark read found nothing, so a square read as dark gets
        // grey 0.
        int grey = dark == 0 ? ReadNumber(shown.window, shown.offset, read, GreySquareInk(alt)) : 0;
        RECT box = ToWindow(read, shown.offset);
        // Pixel counts of the lit-centre and grey-centre colours, with tolerances 20 and 15. A
        // centre counts as lit at 150 or more pixels and as grey at 200 or more.
        int lit = CountColourInWindowRect(shown.window, LitCentreColour(alt), box, 20);
        int greyCentre = CountColourInWindowRect(shown.window, GreyCentreColour(alt), box, 15);
        SCOPED_TRACE("square " + std::to_string(i));
        // A daubed square must show no number in either ink, and a daubed centre must not show as
        // lit.
        if (square["daubed"].Bool()) {
            EXPECT_EQ(dark, 0);
            EXPECT_EQ(grey, 0);
            if (square["centre"].Bool()) {
                EXPECT_LT(lit, 150);
            }
        } else if (square["centre"].Bool()) {
            EXPECT_EQ(dark, 0);
            EXPECT_EQ(grey, 0);
            EXPECT_EQ(lit >= 150, square["lit"].Bool());
            EXPECT_EQ(greyCentre >= 200, square["grey_centre"].Bool());
        } else if (square["ink"].Str() == "dark") {
            EXPECT_EQ(dark, square["n"].Int());
        } else {
            EXPECT_EQ(dark, 0);
            EXPECT_EQ(grey, square["n"].Int());
        }
    }
}

} // namespace

TEST(StandinNumbers, CardSquaresReadBackInBothArts) {
    for (bool alt : {false, true}) {
        SCOPED_TRACE(alt ? "alternative art" : "normal art");
        Shown shown;
        // Grey ink on 20 squares and 6 predaubs put dark, grey and daubed squares on both arts.
        std::vector<std::string> args = {"--start-screen", "game", "--seed", "17", "--grey", "20", "--predaub", "6"};
        if (alt) args.push_back("--alt-art");
        Show(shown, args);
        CheckSquares(shown, alt);
    }
}

TEST(StandinNumbers, GreyCentresAndDaubedCentres) {
    Shown shown;
    Show(shown, {"--start-screen", "game", "--grey-centres", "--seed", "3"});
    CheckSquares(shown, false);
    Shown daubed;
    // Ten precalled numbers with autodaub give daubed squares, including the free centres, in the
    // alternative art.
    Show(daubed, {"--start-screen", "game", "--precalled", "10", "--autodaub", "--alt-art"});
    CheckSquares(daubed, true);
}

TEST(StandinNumbers, TheBoardShowsCalledNumbersInTheProbeColours) {
    Shown shown;
    Show(shown, {"--start-screen", "game", "--precalled", "30"});
    // Indexed by number, so slot 0 stays unused.
    std::vector<bool> called(76, false);
    for (size_t i = 0; i < shown.cards["called"].Size(); ++i) called[static_cast<size_t>(shown.cards["called"][i].Int())] = true;
    for (int n = 1; n <= 75; ++n) {
        RECT probe = ToWindow(BoardProbeBox(n), shown.offset);
        int hits = 0;
        // Matches are summed over every called-board colour with tolerance 0. A called number
        // needs exactly 25 matching pixels, and an uncalled one none.
        for (uint32_t colour : kBoardCalled) hits += CountColourInWindowRect(shown.window, colour, probe, 0);
        EXPECT_EQ(hits > 0, called[static_cast<size_t>(n)]) << n;
        if (called[static_cast<size_t>(n)]) {
            EXPECT_EQ(hits, 25) << n;
        }
    }
}

TEST(StandinNumbers, ResultFieldsReadBackInBothLayouts) {
    for (bool layout2 : {false, true}) {
        SCOPED_TRACE(layout2 ? "second layout" : "first layout");
        Shown shown;
        std::vector<std::string> args = {"--start-screen", "results", "--seed", "8", "--calls-to-end", "60"};
        if (layout2) args.push_back("--layout2");
        Show(shown, args);
        // A score of 0 could not tell a correct read from an empty one, so the round must have
        // scored.
        ASSERT_GT(shown.screen["score"].Int(), 0);
        EXPECT_EQ(ReadNumber(shown.window, shown.offset, ScoreField(layout2), ScoreInk(layout2)),
                  shown.screen["score"].Int());
        EXPECT_EQ(ReadNumber(shown.window, shown.offset, ResultTokensField(layout2), ResultTokensInk(layout2)),
                  shown.screen["result_tokens"].Int());
        EXPECT_EQ(ReadNumber(shown.window, shown.offset, TokenCountField(), TokenCountInk()),
                  shown.screen["token_count"].Int());
    }
}
