// Runs the game reading twice on the one screenshot g_gameWindowShot: through
// the window functions of screen/Capture.h (nothing bound), and on the
// screenshot in memory (a ScanPicture bound, as a scan binds it), and expects
// the same answers and the same side effects.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/GameScreen.h"
#include "game/ScanPicture.h"
#include "game/ScreenLayout.h"
#include "screen/PixelSearch.h"

namespace bothways {

// Everything a detector answers or leaves behind.
struct DetectorOutcome {
    char answer = 0;
    POINT point88{};
    POINT point89{};
    POINT point90{};
    uint8_t cardBingo[3] = {};
    RECT region82{};
    int toleranceAfter = 0;
};

// Runs one detector from a fixed start: bingo points and card flags at values
// no detector writes, region 82 as given, a tolerance left over by someone.
inline DetectorOutcome RunDetectorFrom(GameScreen& screen, int position, const RECT& region82)
{
    g_bingoButtonPoint88.store(-7, -7);
    g_bingoButtonPoint89.store(-7, -7);
    g_bingoButtonPoint90.store(-7, -7);
    g_cardBingo[0] = g_cardBingo[1] = g_cardBingo[2] = 0;
    screen.regions[82] = region82;
    g_colourTolerance = 9;
    DetectorOutcome outcome;
    outcome.answer = screen.RunDetector(position);
    outcome.point88 = g_bingoButtonPoint88.load();
    outcome.point89 = g_bingoButtonPoint89.load();
    outcome.point90 = g_bingoButtonPoint90.load();
    for (int k = 0; k < 3; ++k) {
        outcome.cardBingo[k] = g_cardBingo[k];
    }
    outcome.region82 = screen.regions[82];
    outcome.toleranceAfter = g_colourTolerance;
    return outcome;
}

inline bool SamePoint(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

inline bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The detector of `position` through the window functions and in memory;
// returns the answer (both agree when the test passes).
inline char ExpectDetectorSameBothWays(GameScreen& screen, int position)
{
    SCOPED_TRACE(testing::Message() << "detector " << position);
    const RECT region82 = screen.regions[82];
    const DetectorOutcome window = RunDetectorFrom(screen, position, region82);
    DetectorOutcome memory;
    {
        const ScanPicture picture(screen.gameWindow, GameShotGeneration());
        EXPECT_TRUE(picture.IsBound());
        memory = RunDetectorFrom(screen, position, region82);
    }
    EXPECT_EQ(memory.answer, window.answer);
    EXPECT_TRUE(SamePoint(memory.point88, window.point88));
    EXPECT_TRUE(SamePoint(memory.point89, window.point89));
    EXPECT_TRUE(SamePoint(memory.point90, window.point90));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(memory.cardBingo[k], window.cardBingo[k]) << "card " << k;
    }
    EXPECT_TRUE(SameRect(memory.region82, window.region82));
    EXPECT_EQ(memory.toleranceAfter, 0);
    EXPECT_EQ(window.toleranceAfter, 0);
    screen.regions[82] = region82;
    return window.answer;
}

// All 22 detectors both ways; the status string they give.
inline std::string ExpectAllDetectorsSameBothWays(GameScreen& screen)
{
    std::string status(kStatusLength, kNotShown);
    for (int position : {76, 77, 78, 98, 83, 84, 85, 86, 87, 97, 79, 96, 80, 89, 90, 94, 95, 81,
                         91, 93, 88, 82}) {
        status[static_cast<size_t>(position)] = ExpectDetectorSameBothWays(screen, position);
    }
    return status;
}

// The same kind of bitmap (type, size, format) with the same bytes.
inline void ExpectSameBitmap(HBITMAP memory, HBITMAP window)
{
    BITMAP a{};
    BITMAP b{};
    ASSERT_NE(GetObjectA(memory, sizeof(a), &a), 0);
    ASSERT_NE(GetObjectA(window, sizeof(b), &b), 0);
    EXPECT_EQ(a.bmType, b.bmType);
    EXPECT_EQ(a.bmWidth, b.bmWidth);
    EXPECT_EQ(a.bmHeight, b.bmHeight);
    EXPECT_EQ(a.bmWidthBytes, b.bmWidthBytes);
    EXPECT_EQ(a.bmPlanes, b.bmPlanes);
    EXPECT_EQ(a.bmBitsPixel, b.bmBitsPixel);
    EXPECT_EQ(a.bmBits == nullptr, b.bmBits == nullptr);
    if (a.bmWidthBytes != b.bmWidthBytes || a.bmHeight != b.bmHeight) {
        return;
    }
    // Room for any row padding the bitmap's own layout has.
    const LONG room = (a.bmWidthBytes + 16) * a.bmHeight;
    std::vector<uint8_t> bytesA(static_cast<size_t>(room));
    std::vector<uint8_t> bytesB(static_cast<size_t>(room));
    const LONG copiedA = GetBitmapBits(memory, room, bytesA.data());
    const LONG copiedB = GetBitmapBits(window, room, bytesB.data());
    EXPECT_GT(copiedA, 0);
    EXPECT_EQ(copiedA, copiedB);
    EXPECT_TRUE(bytesA == bytesB) << "the pixels differ";
}

// The cards snapshot and the pictures of every detector region, taken through
// the window functions and from the screenshot in memory.
inline void ExpectPicturesSameBothWays(GameScreen& screen)
{
    std::string status(kStatusLength, kNotShown);
    for (int position = 76; position <= 98; ++position) {
        status[static_cast<size_t>(position)] = position == 92 ? kNotShown : kShown;
    }
    auto take = [&](std::vector<HBITMAP>& pictures) {
        for (CTransBmp& holder : g_regionBitmaps) {
            holder.Reset();
        }
        screen.CaptureMarkedRegions(status);
        screen.CaptureCardsSnapshot(CardsSnapshotRect(screen.anchorX, screen.anchorY));
        pictures.clear();
        for (CTransBmp& holder : g_regionBitmaps) {
            pictures.push_back(holder.Detach());
        }
        pictures.push_back(g_cardsSnapshot.Detach());
    };
    std::vector<HBITMAP> window;
    std::vector<HBITMAP> memory;
    take(window);
    {
        const ScanPicture picture(screen.gameWindow, GameShotGeneration());
        EXPECT_TRUE(picture.IsBound());
        take(memory);
    }
    for (size_t i = 0; i < window.size(); ++i) {
        SCOPED_TRACE(testing::Message() << (i < kStatusLength ? "region " : "cards snapshot ")
                                        << i);
        EXPECT_EQ(memory[i] != nullptr, window[i] != nullptr);
        if (memory[i] != nullptr && window[i] != nullptr) {
            ExpectSameBitmap(memory[i], window[i]);
        }
    }
    for (HBITMAP bitmap : window) {
        if (bitmap != nullptr) {
            DeleteObject(bitmap);
        }
    }
    for (HBITMAP bitmap : memory) {
        if (bitmap != nullptr) {
            DeleteObject(bitmap);
        }
    }
}

// What the card, board and counter readers give.
struct ReadersOutcome {
    std::vector<cardnum> cards;
    int resultTokens = 0;
    int tokenCount = 0;
    int score = 0;
    int fontIdAfter = 0;
};

// Reads the cards, marks them from the board (with the remembered numbers as
// they are) and reads the three counters.
inline ReadersOutcome RunReaders(GameScreen& screen)
{
    ReadersOutcome outcome;
    screen.ReadCards();
    screen.MarkCalledNumbers(g_cards);
    outcome.cards = g_cards;
    outcome.resultTokens = screen.ReadResultTokens();
    outcome.tokenCount = screen.ReadTokenCount();
    outcome.score = screen.ReadScore();
    outcome.fontIdAfter = screen.textRecog.FontId();
    return outcome;
}

inline void ExpectSameSquare(const cardnum& memory, const cardnum& window)
{
    EXPECT_EQ(memory.mark, window.mark);
    EXPECT_EQ(memory.called, window.called);
    EXPECT_EQ(memory.unreadable, window.unreadable);
    EXPECT_EQ(memory.number, window.number);
    EXPECT_EQ(memory.centre, window.centre);
    EXPECT_EQ(memory.bingoInk, window.bingoInk);
    EXPECT_EQ(memory.x, window.x);
    EXPECT_EQ(memory.y, window.y);
}

// The readers through the window functions and in memory; returns the cards
// the window functions read.
inline std::vector<cardnum> ExpectReadersSameBothWays(GameScreen& screen)
{
    const ReadersOutcome window = RunReaders(screen);
    ReadersOutcome memory;
    {
        const ScanPicture picture(screen.gameWindow, GameShotGeneration());
        EXPECT_TRUE(picture.IsBound());
        memory = RunReaders(screen);
    }
    EXPECT_EQ(memory.cards.size(), window.cards.size());
    for (size_t i = 0; i < memory.cards.size() && i < window.cards.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "square " << i);
        ExpectSameSquare(memory.cards[i], window.cards[i]);
    }
    EXPECT_EQ(memory.resultTokens, window.resultTokens);
    EXPECT_EQ(memory.tokenCount, window.tokenCount);
    EXPECT_EQ(memory.score, window.score);
    EXPECT_EQ(memory.fontIdAfter, window.fontIdAfter);
    return window.cards;
}

} // namespace bothways
