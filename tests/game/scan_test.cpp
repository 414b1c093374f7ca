// One scan of the game screen on painted pictures: the three kinds of answer,
// the card reading while the cards show, the daubing marks over two games and
// the region pictures.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <source_location>
#include <string>
#include <vector>

#include "DetectorArtCases.h"
#include "game/DetectorTable.h"
#include "game/GameScreen.h"
#include "game/GameSight.h"
#include "game/NumberReaders.h"
#include "game/ScanPicture.h"
#include "game/ScreenLayout.h"
#include "settings/Settings.h"
#include "GamePicture.h"

using synth::kAx;
using synth::kAy;
using synth::SquareLook;
using synth::StatusWith;

namespace {

// Square `index` of the cards the scans have read, and the number remembered
// for it: a test whose scans read no cards fails where it asks, instead of
// reading past the end of the list.
const cardnum& Square(int index, std::source_location where = std::source_location::current())
{
    // A default-constructed cardnum with static storage, so the reference handed back after a
    // failure stays valid once the function returns.
    static const cardnum kNotRead;
    // The sign is checked before the cast because a negative index cast to size_t would wrap to a
    // huge value and pass the size test.
    if (index >= 0 && static_cast<size_t>(index) < g_cards.size()) {
        return g_cards[static_cast<size_t>(index)];
    }
    // The default argument std::source_location::current() is evaluated at the call site, so the
    // failure points at the test line that asked, not at this helper.
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "square " << index << " was not read: the cards hold " << g_cards.size() << " squares";
    return kNotRead;
}

// Same guard as Square; the 0 returned after a failure still leaves the test failed through
// ADD_FAILURE_AT, even where the test itself expects 0.
int RememberedNumber(int index, std::source_location where = std::source_location::current())
{
    if (index >= 0 && static_cast<size_t>(index) < g_rememberedNumbers.size()) {
        return g_rememberedNumbers[static_cast<size_t>(index)];
    }
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "no number remembered for square " << index << ": the list holds "
        << g_rememberedNumbers.size();
    return 0;
}

// Fixture that saves and restores the three daubing settings and replaces the scan's location,
// button and sight lookups with hooks driven by the fields below, so each test controls them by
// plain assignment.
class Scan : public synth::GameFixture {
protected:
    void SetUp() override
    {
        synth::GameFixture::SetUp();
        // predaub, missdaub and allsquares are globals that tests change; they are saved here and
        // put back in TearDown so one test's settings never reach the next.
        savedPredaub = predaub;
        savedMissdaub = missdaub;
        savedAllSquares = allsquares.load();
        // Nothing located yet: the scan's own location finds the area.
        screen->gameWindow = nullptr;
        screen->anchorX = 0;
        screen->anchorY = 0;
        // Three hooks in order: locating the game area, the button state, and what is in sight.
        // Locating counts each call and, when `found` is set, points the screen at the test window
        // and sets the anchor to (kAx, kAy) before LayoutRegions is called; when not found it
        // zeroes the anchor and returns false.
        SetScanTestHooks({[this](GameScreen& s) {
                              ++locateCalls;
                              if (!found) {
                                  s.anchorX = 0;
                                  s.anchorY = 0;
                                  return false;
                              }
                              s.gameWindow = window.hwnd();
                              s.anchorX = kAx;
                              s.anchorY = kAy;
                              s.LayoutRegions();
                              return true;
                          },
                          [this] { return buttonDown; },
                          [this](GameScreen&) {
                              // The hidden window stands at the screen's origin, so
                              // its pixels are screen pixels; `covers` lie above it.
                              const RECT whole{0, 0, synth::kWidth, synth::kHeight};
                              // Every point passed to the predicate is answered false; only
                              // `covers` hides anything.
                              return GameSight(whole, {whole}, covers,
                                               [](POINT) { return false; });
                          }});
        // The same regions the scan lays out for anchor (kAx, kAy) are copied into `layout`, so
        // the art painted by the tests lands where the detectors look; the hover box is not used.
        RECT regions[kStatusLength];
        RECT hover{};
        LayOutRegions(kAx, kAy, regions, hover);
        for (int p = 0; p < kStatusLength; ++p) {
            layout[p] = regions[p];
        }
    }
    void TearDown() override
    {
        // Restored before the base TearDown, in reverse of SetUp.
        predaub = savedPredaub;
        missdaub = savedMissdaub;
        allsquares = savedAllSquares;
        synth::GameFixture::TearDown();
    }

    // A running game: the board with `called` lit, the cards (0 = daubed;
    // centres lit unless a number is given) and the two marks of the cards.
    void PaintGame(const std::vector<int>& numbers, const std::set<int>& called,
                   bool endSignal = false)
    {
        // A fresh canvas replaces the whole previous picture, so nothing painted by an earlier
        // call or by the test survives.
        canvas = std::make_unique<synth::Canvas>();
        synth::DrawBoard(*canvas);
        for (int n : called) {
            // The lit colour cycles with n % 3; for example 40 gives index 1 and 75 gives index 0.
            synth::DrawBoardCell(*canvas, n, kBoardLitColours[n % 3]);
        }
        // `numbers` must hold at least kCardSquares entries; it is indexed without a check.
        for (int i = 0; i < kCardSquares; ++i) {
            const int number = numbers[static_cast<size_t>(i)];
            // A non-zero number paints a dark square showing it; 0 paints a lit centre on centre
            // squares and a daubed square elsewhere.
            if (number != 0) {
                synth::DrawSquare(*canvas, i, SquareLook::Dark, number, false);
            } else {
                synth::DrawSquare(*canvas, i,
                                  IsCentreSquare(i) ? SquareLook::LitCentre : SquareLook::Daubed,
                                  0, false);
            }
        }
        // Arts 185 at position 96 and 205 at position 98 are the two card marks; scans of a
        // painted game report both, as StatusWith({96, 98}) in the tests shows.
        canvas->DrawArtIn(185, layout[96]);
        canvas->DrawArtIn(205, layout[98]);
        if (endSignal) {
            // Art 210 at position 97 is the end-of-game signal used by the marks and
            // remembered-number tests.
            canvas->DrawArtIn(210, layout[97]);
        }
    }

    // The results screen with the small play-again button.
    void PaintResults()
    {
        canvas = std::make_unique<synth::Canvas>();
        // Art 168 is the small play-again template the position-82 detector searches first.
        canvas->DrawArtIn(168, layout[82]);
    }

    // Indexes of the read squares whose mark is non-zero; empty when no cards have been read.
    std::set<int> Marked() const
    {
        std::set<int> marked;
        for (size_t i = 0; i < g_cards.size(); ++i) {
            if (g_cards[i].mark != 0) {
                marked.insert(static_cast<int>(i));
            }
        }
        return marked;
    }

    // Whether the locate hook finds the game area.
    bool found = true;
    // Answer of the button hook; while true the scan gives its previous answer instead of looking.
    bool buttonDown = false;
    std::vector<RECT> covers; // windows above the game, right and bottom exclusive
    // Counts calls of the locate hook.
    int locateCalls = 0;
    RECT layout[kStatusLength]{};
    // Overwritten in SetUp before any test runs.
    bool savedPredaub = true;
    bool savedMissdaub = true;
    bool savedAllSquares = true;
};

// Numbers of a game's cards: square i holds base + i (1..75 wrapped), centres free.
std::vector<int> CardNumbers(int base)
{
    // Example: base 0 puts 1 in square 0, 8 in square 7 and 75 in square 74; base 30 puts 1 + 37 %
    // 75 = 38 in square 7. Centres get 0, which PaintGame paints as a lit centre.
    std::vector<int> numbers;
    for (int i = 0; i < kCardSquares; ++i) {
        numbers.push_back(IsCentreSquare(i) ? 0 : 1 + (base + i) % 75);
    }
    return numbers;
}

// The full blank answer: a hundred dots, one per status position.
const std::string kBlank(100, '.');

TEST_F(Scan, GameAreaNotFoundGivesTheBlankStatusAndTouchesNothing)
{
    // The art is painted although the area is not found, to show no detector looks at it.
    found = false;
    canvas->DrawArtIn(169, layout[88]);
    canvas->DrawArtIn(204, layout[76]);
    EXPECT_EQ(screen->Scan(), kBlank);
    EXPECT_EQ(locateCalls, 1);
    EXPECT_TRUE(g_scanStatus.empty()) << "the scan's status is made only once the area is found";
    // An x of -1 means the button point was never set.
    EXPECT_EQ(g_bingoButtonPoint88.load().x, -1) << "no detector ran";
    EXPECT_TRUE(g_regionBitmaps[76].IsNull());

    // A found scan stores its status in g_scanStatus; a later scan that finds nothing answers
    // blank yet leaves that stored status as it was.
    found = true;
    EXPECT_EQ(screen->Scan(), StatusWith({76, 88}));
    found = false;
    EXPECT_EQ(screen->Scan(), kBlank);
    EXPECT_EQ(g_scanStatus, StatusWith({76, 88})) << "kept for the next scan";
    // With the start-up blank string cleared the scan still answers a full hundred dots.
    g_blankStatusString.clear();
    EXPECT_EQ(screen->Scan(), kBlank) << "whole even before the start-up made the blank string";
}

TEST_F(Scan, FirstScanWithTheButtonHeldGivesTheBlankStatus)
{
    canvas->DrawArtIn(204, layout[76]);
    // Held on the very first scan there is no previous answer, so the blank one is given and no
    // region picture is taken.
    buttonDown = true;
    EXPECT_EQ(screen->Scan(), kBlank);
    EXPECT_TRUE(g_regionBitmaps[76].IsNull());
}

TEST_F(Scan, ButtonHeldGivesThePreviousAnswer)
{
    canvas->DrawArtIn(204, layout[76]);
    const std::string first = screen->Scan();
    EXPECT_EQ(first, StatusWith({76}));

    // A new picture with a different art: were the scan to look, it would report 77.
    canvas = std::make_unique<synth::Canvas>();
    canvas->DrawArtIn(203, layout[77]);
    buttonDown = true;
    EXPECT_EQ(screen->Scan(), first);
    buttonDown = false;
    EXPECT_EQ(screen->Scan(), StatusWith({77}));
    EXPECT_EQ(first, StatusWith({76})) << "an answer handed out never changes";
}

TEST_F(Scan, EveryDetectorPositionIsWrittenAndNoOther)
{
    // g_scanStatus is filled with X so every position the scan leaves unwritten stays visible.
    g_blankStatusString.clear(); // even before the start-up has made it
    g_scanStatus = std::string(100, 'X');
    canvas->DrawArtIn(185, layout[96]);
    canvas->DrawArtIn(179, layout[90]);
    const std::string status = screen->Scan();
    ASSERT_EQ(status.size(), 100u);
    // Trace: the first 76 characters, position 92 and position 99 are set back to X, so positions
    // 76 to 91 and 93 to 98 are the ones the detectors write.
    EXPECT_EQ(status, StatusWith({90, 96}).replace(0, 76, 76, 'X').replace(92, 1, 1, 'X').replace(
                          99, 1, 1, 'X'))
        << "positions without a detector are left alone";
}

// One template search as the detectors make it.
struct Search {
    WORD id;
    RECT area;
    int tolerance;
    bool operator==(const Search& other) const
    {
        return id == other.id && synth::SameRect(area, other.area) &&
               tolerance == other.tolerance;
    }
};

// Lets gtest print a Search when an EXPECT_EQ of two searches fails.
std::ostream& operator<<(std::ostream& os, const Search& s)
{
    return os << "template " << s.id << " in " << synth::Show(s.area) << " at tolerance "
              << s.tolerance;
}

// RecordSearch is a free function, so the searches it records are kept in this namespace-level
// vector.
std::vector<Search> g_searches;

void RecordSearch(WORD id, RECT area, int tolerance)
{
    g_searches.push_back(Search{id, area, tolerance});
}

// On a picture without any of the art every detector searches all of its
// templates: the scan runs the detectors in their fixed order, the play-again
// button last, each template in its place and at its detector's tolerance.
TEST_F(Scan, DetectorsSearchInTheirOrderPlaceAndTolerance)
{
    // Both art sets are checked; g_altArt picks which template of each step is searched.
    for (bool alt : {false, true}) {
        SCOPED_TRACE(alt ? "alternative art" : "normal art");
        g_altArt = alt;
        std::vector<Search> want;
        for (int position : expected::ScanOrder()) {
            // Position 82 is built apart: template 168 in its small area at tolerance 10, then the
            // three edge templates 998, 997 and 996 in the wider area at 35, the same in both art
            // sets.
            if (position == 82) {
                want.push_back({168, expected::At(expected::k82, kAx, kAy), 10});
                for (WORD edge : {998, 997, 996}) {
                    want.push_back({edge, expected::At(expected::k82Wide, kAx, kAy), 35});
                }
                continue;
            }
            const expected::Detector* d = expected::Find(position);
            ASSERT_NE(d, nullptr) << position;
            // Every other position contributes one search per step, with the step's normal or
            // alternative template and the detector's one tolerance.
            for (const expected::Step& step : d->steps) {
                want.push_back({alt ? step.alternative : step.normal,
                                expected::At(step.area, kAx, kAy), d->tolerance});
            }
        }
        g_searches.clear();
        // The watcher is set only around this scan and cleared after it, so later scans record
        // nothing.
        SetTemplateSearchWatcher(&RecordSearch);
        const std::string status = screen->Scan();
        SetTemplateSearchWatcher(nullptr);
        EXPECT_EQ(status, kBlank);
        // Asserted first so the loop below never indexes past either list.
        ASSERT_EQ(g_searches.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(g_searches[i], want[i]) << "search " << i;
        }
    }
}

TEST_F(Scan, AnswersHaveAHundredCharactersAndDotsWithoutDetectors)
{
    // PaintGame adds the two card marks, which is why 96 and 98 join 88 and 93 in the answer.
    PaintGame(CardNumbers(0), {1, 2, 3});
    canvas->DrawArtIn(169, layout[88]);
    canvas->DrawArtIn(171, layout[93]);
    const std::string status = screen->Scan();
    EXPECT_EQ(status, StatusWith({88, 93, 96, 98}));
    EXPECT_EQ(g_colourTolerance, 0);
}

TEST_F(Scan, CardsAreReadOnlyWhileBothCardMarksShow)
{
    PaintGame(CardNumbers(0), {});
    // Painting the ground over position 98 removes one card mark; only 96 is reported and the
    // cards are not read.
    canvas->Fill(layout[98], synth::kPage);
    EXPECT_EQ(screen->Scan(), StatusWith({96}));
    EXPECT_TRUE(g_cards.empty());
    EXPECT_TRUE(g_cardsSnapshot.IsNull());
    EXPECT_FALSE(g_regionBitmaps[96].IsNull()) << "region pictures are taken all the same";

    PaintGame(CardNumbers(0), {});
    canvas->Fill(layout[96], synth::kPage);
    EXPECT_EQ(screen->Scan(), StatusWith({98}));
    EXPECT_TRUE(g_cards.empty());
    EXPECT_TRUE(g_cardsSnapshot.IsNull());

    // With both marks shown all 75 squares are read: square 0 holds 1 and square 74 holds 75 as
    // CardNumbers(0) gives.
    PaintGame(CardNumbers(0), {});
    EXPECT_EQ(screen->Scan(), StatusWith({96, 98}));
    ASSERT_EQ(g_cards.size(), 75u);
    EXPECT_EQ(Square(0).number, 1);
    EXPECT_EQ(Square(74).number, 75);
    ASSERT_FALSE(g_cardsSnapshot.IsNull());
    EXPECT_TRUE(synth::SameRect(g_cardsSnapshotRect, CardsSnapshotRect(kAx, kAy)));

    // The cards go: the last reading stays.
    canvas = std::make_unique<synth::Canvas>();
    // The handle is kept to show the snapshot is the very same bitmap after a scan that reads no
    // cards.
    const HBITMAP snapshot = g_cardsSnapshot.Get();
    EXPECT_EQ(screen->Scan(), kBlank);
    EXPECT_EQ(g_cards.size(), 75u);
    EXPECT_EQ(Square(0).number, 1);
    EXPECT_EQ(g_cardsSnapshot.Get(), snapshot);
}

TEST_F(Scan, CalledNumbersComeFromTheBoard)
{
    PaintGame(CardNumbers(0), {1, 40, 75});
    screen->Scan();
    ASSERT_EQ(g_cards.size(), 75u);
    for (size_t i = 0; i < g_cards.size(); ++i) {
        const int n = g_cards[i].number;
        // Centre squares count as called whatever the board shows; otherwise only 1, 40 and 75 are
        // lit.
        const bool lit = IsCentreSquare(static_cast<int>(i)) || n == 1 || n == 40 || n == 75;
        EXPECT_EQ(g_cards[i].called, lit ? 1 : 0) << i;
    }
}

TEST_F(Scan, MarksForPreDaubedAndMisDaubedSquares)
{
    struct Case {
        bool predaub;
        bool missdaub;
        std::set<int> marked;
    };
    // Square 3 is marked only with predaub on and square 7 only with missdaub on; each case runs
    // on values reset by ResetGameValues.
    const Case cases[] = {
        {false, false, {}}, {true, false, {3}}, {false, true, {7}}, {true, true, {3, 7}}};
    for (const Case& c : cases) {
        synth::ResetGameValues();
        predaub = c.predaub;
        missdaub = c.missdaub;
        // Square 3 daubed before it was ever read; square 7 reads 8 at first.
        std::vector<int> numbers = CardNumbers(0);
        numbers[3] = 0;
        PaintGame(numbers, {20});
        // The first reading of a run marks nothing, even for square 3 already daubed.
        screen->Scan();
        EXPECT_TRUE(Marked().empty()) << "first reading of the run";

        // Square 7 daubed although 8 was not called; square 19 (20) daubed and called.
        numbers[7] = 0;
        numbers[19] = 0;
        PaintGame(numbers, {20});
        screen->Scan();
        EXPECT_EQ(Marked(), c.marked) << c.predaub << c.missdaub;
        // Square 19 shows no number once daubed; it is matched to the lit 20 through the number
        // remembered from the first reading.
        EXPECT_EQ(Square(19).called, 1) << "matched by its remembered number";

        // The marks hold while the end-of-game signal shows with the same cards.
        PaintGame(numbers, {20}, true);
        EXPECT_EQ(screen->Scan(), StatusWith({96, 97, 98}));
        EXPECT_EQ(Marked(), c.marked) << "end of game, " << c.predaub << c.missdaub;
    }
}

TEST_F(Scan, RememberedNumbersOfTheLastGameDoNotReachTheNextOne)
{
    struct Case {
        bool predaub;
        bool missdaub;
        bool resultsScreen; // the end seen as the results screen, else as the end signal
        bool oldNumberCalled; // the board lights square 7's number of the last game
    };
    // Each case mixes the settings with the two ways the end is seen and with whether the board
    // lights 8, square 7's number in game 1.
    const Case cases[] = {{true, false, true, true},
                          {false, true, true, false},
                          {true, true, true, false},
                          {true, true, false, true}};
    for (const Case& c : cases) {
        synth::ResetGameValues();
        predaub = c.predaub;
        missdaub = c.missdaub;

        // Game 1: square 7 holds 8 all game.
        const std::vector<int> game1 = CardNumbers(0);
        PaintGame(game1, {});
        // Scanned twice so square 7's number 8 is remembered before the game ends.
        screen->Scan();
        screen->Scan();
        ASSERT_EQ(RememberedNumber(7), 8);

        if (c.resultsScreen) {
            PaintResults();
            EXPECT_EQ(screen->Scan(), StatusWith({82}));
        } else {
            PaintGame(game1, {}, true);
            screen->Scan();
        }

        // Game 2: new cards; square 7 was daubed in advance (its number 38 was
        // never seen).
        std::vector<int> game2 = CardNumbers(30);
        game2[7] = 0;
        // When 8 is lit in game 2 it must not count for square 7, whose number there was never
        // seen.
        const std::set<int> called =
            c.oldNumberCalled ? std::set<int>{8} : std::set<int>{};
        PaintGame(game2, called);
        screen->Scan();
        EXPECT_TRUE(Marked().empty()) << "first reading of the new cards";
        EXPECT_EQ(RememberedNumber(7), 0);
        EXPECT_EQ(Square(7).called, 0) << "game 1's number no longer stands for square 7";

        // The second reading of the new cards is where a pre-daub may be marked; with predaub off
        // no mark comes for square 7 whichever missdaub is.
        screen->Scan();
        if (c.predaub) {
            EXPECT_EQ(Marked(), std::set<int>{7}) << "the pre-daub is verified";
        } else {
            EXPECT_TRUE(Marked().empty()) << "a correct pre-daub is not clicked off";
        }
    }
}

// The screens that can come between two card readings, and whether the
// numbers remembered from the first reading survive them.
struct ScreenSequence {
    std::string name;
    std::vector<int> shown;  // the elements shown between the readings
    bool overTheCards;       // ... over the same cards, or on a screen of their own
    int nextBase;            // the cards read afterwards: CardNumbers(nextBase)
    bool keeps;
};

TEST_F(Scan, RememberedNumbersFollowTheScreensBetweenReadings)
{
    std::vector<ScreenSequence> sequences;
    // Over the same cards, positions 79 to 87 and 97 keep the number; shown on a screen of their
    // own only 79 and 82 keep it, while 76, 77 and 78 forget it.
    for (int position : {79, 80, 81, 82, 83, 84, 85, 86, 87, 97}) {
        sequences.push_back({std::to_string(position) + " over the cards", {position}, true, 0,
                             true});
    }
    sequences.push_back({"79 on its own", {79}, false, 0, true});
    sequences.push_back({"82 on its own", {82}, false, 0, true});
    sequences.push_back({"nothing between", {}, true, 0, true});
    for (int position : {76, 77, 78}) {
        sequences.push_back({std::to_string(position) + " on its own", {position}, false, 0,
                             false});
    }
    sequences.push_back({"78 over the cards", {78}, true, 0, false});
    // New cards forget the number whatever comes between, since base 30 puts another number in
    // each square.
    sequences.push_back({"new numbers, nothing between", {}, true, 30, false});
    sequences.push_back({"new numbers after the end-of-game signal", {97}, true, 30, false});

    for (const ScreenSequence& c : sequences) {
        SCOPED_TRACE(c.name);
        synth::ResetGameValues();
        predaub = true;
        missdaub = true;
        // Square 7 reads 8; then 8 is called and square 7 daubed: it stays
        // called through its remembered number.
        std::vector<int> numbers = CardNumbers(0);
        // Square 7 is read as 8, then daubed with 8 lit, so it stays called only through its
        // remembered number.
        PaintGame(numbers, {});
        screen->Scan();
        numbers[7] = 0;
        PaintGame(numbers, {8});
        screen->Scan();
        ASSERT_EQ(Square(7).called, 1);

        if (c.overTheCards) {
            PaintGame(numbers, {8});
        } else {
            // A blank canvas is a screen of its own without the cards or their marks.
            canvas = std::make_unique<synth::Canvas>();
        }
        for (int position : c.shown) {
            const DetectorSpec* spec = FindDetectorSpec(position);
            // Each position gets its detector's first template; a position with no DetectorSpec
            // gets the small play-again template.
            canvas->DrawArtIn(spec != nullptr ? spec->steps[0].id : kPlayAgainSmallTemplate,
                              layout[position]);
        }
        const std::string between = screen->Scan();
        for (int position : c.shown) {
            // Asserted so every sequence really shows what it names before the next cards are
            // read.
            ASSERT_TRUE(IsShown(between, position)) << position;
        }

        std::vector<int> next = CardNumbers(c.nextBase);
        next[7] = 0;
        // Two readings, as the marks only come on the reading after the first of the new cards.
        for (int reading = 0; reading < 2; ++reading) {
            PaintGame(next, {8});
            screen->Scan();
        }
        // Kept: 8 still stands for square 7, so it is called and its daub left alone; forgotten:
        // the daub of a number never read is marked, as predaub is on.
        if (c.keeps) {
            EXPECT_EQ(RememberedNumber(7), 8);
            EXPECT_EQ(Square(7).called, 1);
            EXPECT_TRUE(Marked().empty()) << "a correct daub is left alone";
        } else {
            EXPECT_EQ(RememberedNumber(7), 0) << "forgotten";
            EXPECT_EQ(Square(7).called, 0);
            EXPECT_EQ(Marked(), std::set<int>{7}) << "a daub never read is verified";
        }
    }
}

TEST_F(Scan, SquaresAndBoardCellsOutOfSightAreNotRead)
{
    // Square 14 holds 63; 6 is called. A window comes over the right part of
    // square 14, hiding its 3: what shows there reads as 6.
    std::vector<int> numbers = CardNumbers(0);
    // Square 14 holds 63 instead of 15 so hiding its last digit leaves a different number in
    // sight.
    numbers[14] = 63;
    PaintGame(numbers, {6});
    screen->Scan();
    ASSERT_EQ(Square(14).number, 63);
    ASSERT_EQ(Square(14).called, 0);

    const RECT box = SquareReadBox(kAx, kAy, 14);
    const RECT area = synth::DigitArea(box);
    const GlyphMask whole = RenderText(2002, "63");
    const GlyphMask three = RenderText(2002, "3");
    // The digits are centred in their area; the cover starts where the glyph of 3 begins inside
    // the rendered 63.
    const int digitsLeft = area.left + (synth::Width(area) - whole.width) / 2;
    const RECT cover{digitsLeft + whole.width - three.width, box.top - 20, box.right + 40,
                     box.bottom + 1};
    // Fill takes inclusive corners, as the single-row fills further down show, while covers
    // exclude their right and bottom edges, hence the 1 taken off.
    canvas->Fill(RECT{cover.left, cover.top, cover.right - 1, cover.bottom - 1}, synth::kCard);
    // Read straight from the picture the covered square gives 6, which is called, so a scan that
    // read it would call the square.
    ASSERT_EQ(screen->ReadSquareNumber(box), 6) << "the picture under the cover misleads";
    // And the board cell of 40 lies under a second window.
    const RECT probe = BoardProbeBox(kAx, kAy, 40);
    // The probe box is grown by one pixel on each side; +2 on the right and bottom because cover
    // rectangles exclude those edges.
    covers = {cover, RECT{probe.left - 1, probe.top - 1, probe.right + 2, probe.bottom + 2}};
    // The cell of 40 is lit under the cover; square 39 holds 40, so a probe of that cell would set
    // it called.
    canvas->Fill(probe, kBoardLitColours[0]);

    // Two scans, to show the covered square stays as last read and stays unmarked on each.
    for (int scan = 0; scan < 2; ++scan) {
        screen->Scan();
        EXPECT_EQ(Square(14).number, 63) << "kept from the last reading";
        EXPECT_EQ(Square(14).called, 0);
        EXPECT_EQ(Square(14).mark, 0);
        EXPECT_EQ(RememberedNumber(14), 63);
        EXPECT_EQ(Square(39).called, 0) << "a board cell out of sight is not probed";
        // The covered square cannot be clicked while its neighbour 13 can.
        EXPECT_FALSE(g_clickableTargets.squares[14]);
        EXPECT_TRUE(g_clickableTargets.squares[13]);
    }

    // The windows go: square 14 and board cell 40 are read again.
    covers.clear();
    PaintGame(numbers, {6, 40});
    screen->Scan();
    EXPECT_EQ(Square(14).number, 63);
    EXPECT_EQ(Square(39).called, 1);
    EXPECT_TRUE(g_clickableTargets.squares[14]);
    EXPECT_TRUE(Marked().empty());
}

TEST_F(Scan, ASquareDaubedUnderACoverKeepsItsCalledFlag)
{
    // Square 20 (21) is called and daubed; then a window covers the board
    // cell of 21 and later the square itself.
    std::vector<int> numbers = CardNumbers(0);
    PaintGame(numbers, {21});
    screen->Scan();
    numbers[20] = 0;
    PaintGame(numbers, {21});
    screen->Scan();
    ASSERT_EQ(Square(20).called, 1);

    const RECT probe = BoardProbeBox(kAx, kAy, 21);
    covers = {RECT{probe.left - 1, probe.top - 1, probe.right + 2, probe.bottom + 2}};
    // The board no longer lights 21, but its cell is covered, so square 20 keeps the called flag
    // it had.
    PaintGame(numbers, {});
    screen->Scan();
    EXPECT_EQ(Square(20).called, 1) << "the cell out of sight keeps what was known";
    EXPECT_TRUE(Marked().empty());

    const RECT box = SquareReadBox(kAx, kAy, 20);
    // Now the square itself is covered; it reads 0 as a daubed square, keeps its called flag and
    // cannot be clicked.
    covers = {RECT{box.left, box.top, box.right + 1, box.bottom + 1}};
    PaintGame(numbers, {21});
    screen->Scan();
    EXPECT_EQ(Square(20).called, 1);
    EXPECT_EQ(Square(20).number, 0);
    EXPECT_FALSE(g_clickableTargets.squares[20]);
}

TEST_F(Scan, BingoButtonsUnderAWindowCannotBeClicked)
{
    PaintGame(CardNumbers(0), {});
    canvas->DrawArtIn(169, layout[88]);
    canvas->DrawArtIn(179, layout[90]);
    screen->Scan();
    ASSERT_NE(g_bingoButtonPoint88.load().x, -1);
    ASSERT_NE(g_bingoButtonPoint90.load().x, -1);
    // Only the two buttons whose art is painted are found; the third entry stays false.
    EXPECT_EQ(g_clickableTargets.bingoButtons, (std::array<bool, 3>{true, true, false}))
        << "the right card's button was never found";

    const POINT left = g_bingoButtonPoint88.load();
    // The cover spans the pixels from x - 1 to x and y - 1 to y, which takes in the found point of
    // the left button.
    covers = {RECT{left.x - 1, left.y - 1, left.x + 1, left.y + 1}};
    screen->Scan();
    EXPECT_EQ(g_clickableTargets.bingoButtons, (std::array<bool, 3>{false, true, false}));
}

TEST_F(Scan, NoMarksWithBothSettingsOff)
{
    predaub = false;
    missdaub = false;
    std::vector<int> numbers = CardNumbers(0);
    numbers[3] = 0;
    // Square 3 is daubed from the first reading and square 9 from the third; with both settings
    // off neither is ever marked over four scans.
    for (int step = 0; step < 4; ++step) {
        if (step == 2) {
            numbers[9] = 0;
        }
        PaintGame(numbers, {});
        screen->Scan();
        EXPECT_TRUE(Marked().empty()) << step;
    }
}

TEST_F(Scan, RegionPicturesAreTakenOnceWhenTheirPositionFirstShows)
{
    // DrawArtIn hands back a point of the art, whose colour is then looked for in the region
    // picture.
    const POINT hit = canvas->DrawArtIn(204, layout[76]);
    const COLORREF artPixel = canvas->Get(hit.x, hit.y);
    EXPECT_TRUE(g_regionBitmaps[76].IsNull());
    screen->Scan();
    ASSERT_FALSE(g_regionBitmaps[76].IsNull());
    const HBITMAP first = g_regionBitmaps[76].Get();
    const SIZE size = g_regionBitmaps[76].GetSize();
    // The 115 by 31 size is the picture of region 76.
    EXPECT_EQ(size.cx, 115);
    EXPECT_EQ(size.cy, 31);
    // The art pixel sits at the same offset from the region's top-left corner in the picture as on
    // the canvas.
    EXPECT_EQ(synth::PixelOf(first, hit.x - layout[76].left, hit.y - layout[76].top), artPixel);
    for (int p = 0; p < kStatusLength; ++p) {
        if (p != 76) {
            EXPECT_TRUE(g_regionBitmaps[p].IsNull()) << p;
        }
    }

    // Shown again on another ground: the first picture stays.
    canvas = std::make_unique<synth::Canvas>(0x0000FF);
    canvas->DrawArtIn(204, layout[76]);
    EXPECT_EQ(screen->Scan(), StatusWith({76}));
    EXPECT_EQ(g_regionBitmaps[76].Get(), first);
    // The corner still has the page colour of the first ground, so the picture was not taken
    // again.
    EXPECT_EQ(synth::PixelOf(first, 0, 0), synth::kPage);
}

TEST_F(Scan, PlayAgainPictureIsTakenWhereItsDetectorLeftRegion82)
{
    // The play-again bar with both proofs, its edge hit at (ax + 30, ay + 20).
    const int hx = kAx + 30;
    const int hy = kAy + 20;
    const SIZE edge = synth::Canvas::ArtSize(998);
    // The edge art is centred on the hit point by offsetting its top-left corner by half its size.
    canvas->DrawArt(998, hx - edge.cx / 2, hy - edge.cy / 2);
    for (int row = 0; row < edge.cy; ++row) {
        const int y = hy - edge.cy / 2 + row;
        // Each row of the art is stretched right to hx + 160 with the colour of its last column,
        // one row per Fill since top and bottom are the same row.
        canvas->Fill(RECT{hx - edge.cx / 2 + edge.cx, y, hx + 160, y},
                     canvas->Get(hx - edge.cx / 2 + edge.cx - 1, y));
    }
    // Two further filled patches beside the edge.
    canvas->Fill(RECT{hx + 40, hy - 3, hx + 120, hy + 3}, 0x212121);
    canvas->Fill(RECT{hx + 20, hy + 15, hx + 30, hy + 22}, 0x0096FF);
    EXPECT_EQ(screen->Scan(), StatusWith({82}));
    ASSERT_FALSE(g_regionBitmaps[82].IsNull());
    // The picture is 123 by 28, taken where the detector left region 82.
    EXPECT_EQ(g_regionBitmaps[82].GetSize().cx, 123);
    EXPECT_EQ(g_regionBitmaps[82].GetSize().cy, 28);
}

TEST_F(Scan, ACaptureWithoutPixelsLeavesTheHolderEmptyForTheNextShowing)
{
    canvas->DrawArtIn(204, layout[76]);
    // The area is located by hand here since this test calls CaptureMarkedRegions without a scan.
    screen->gameWindow = window.hwnd();
    screen->anchorX = kAx;
    screen->anchorY = kAy;
    screen->LayoutRegions();
    // The shot is kept so it can be put back for the second capture.
    const HBITMAP shot = g_gameWindowShot;
    g_gameWindowShot = nullptr;
    screen->CaptureMarkedRegions(StatusWith({76}));
    EXPECT_TRUE(g_regionBitmaps[76].IsNull());
    g_gameWindowShot = shot;
    // The holder left empty by the failed capture is filled on the next showing.
    screen->CaptureMarkedRegions(StatusWith({76}));
    EXPECT_FALSE(g_regionBitmaps[76].IsNull());
    screen->CaptureMarkedRegions("X"); // a short string captures position 0 only
    EXPECT_FALSE(g_regionBitmaps[0].IsNull());
}

} // namespace
