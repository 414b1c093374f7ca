// The program's global objects as the process starts, before any window runs.
#include <gtest/gtest.h>

#include "game/CardSquare.h"
#include "game/Engine.h"
#include "game/GameScreen.h"
#include "game/StatusString.h"
#include "screen/Capture.h"
#include "settings/Settings.h"

namespace {

// The point (-1, -1) marks no point. A single load() reads x and y from one snapshot.
bool IsNone(const AtomicPoint& point)
{
    const POINT p = point.load();
    return p.x == -1 && p.y == -1;
}

TEST(ProgramGlobals, HoldTheirFirstValuesBeforeTheMainDialogStarts)
{
    // These are the values set while the program's globals are made. No window has run yet, so the
    // region bitmaps and the snapshot are still null, the pens already exist, and the engine is
    // not busy.
    EXPECT_EQ(SoundFile, "Vandrelix.wav");
    EXPECT_TRUE(g_blankStatusString.empty());
    for (const CTransBmp& picture : g_regionBitmaps) {
        EXPECT_TRUE(picture.IsNull());
    }
    EXPECT_TRUE(g_cardsSnapshot.IsNull());
    EXPECT_TRUE(g_workerStatus.empty());
    EXPECT_TRUE(g_workerCards.empty());
    EXPECT_TRUE(g_lastWorkerCards.empty());
    EXPECT_TRUE(g_cards.empty());
    EXPECT_TRUE(IsNone(g_bingoButtonPoint88));
    EXPECT_TRUE(IsNone(g_bingoButtonPoint89));
    EXPECT_TRUE(IsNone(g_bingoButtonPoint90));
    EXPECT_TRUE(g_rememberedNumbers.empty());
    EXPECT_NE(g_greenPen, nullptr);
    EXPECT_NE(g_redPen, nullptr);
    EXPECT_FALSE(g_engineBusy.load());
}

} // namespace
