// Whole games played by the program on awkward cards and an awkward browser:
// squares the game daubed in advance, grey ones and ones a careless hand
// daubed wrongly; a browser at the wrong zoom with a view of the wrong size.
// Started by a real click on AutoPlay; every called square daubed, no
// mis-daub left, every bingo claimed, no click astray, and the counters equal
// to the stand-in's log.
#include <gtest/gtest.h>

#include "tests/integration/WholeGames.h"

namespace {

using vxplay::PlayWholeGames;

TEST(AutoPlayDaubingTest, PreDaubedGreyAndMisDaubedSquares)
{
    PlayWholeGames({"pre-daubed, grey and mis-daubed squares",
                    {"--seed", "13", "--predaub", "4", "--grey", "6", "--misdaub", "2"}, 1, 0});
}

TEST(AutoPlayDaubingTest, AlternativeArtWithMisDaubs)
{
    PlayWholeGames({"alternative art, mis-daubed squares", {"--seed", "52", "--alt-art", "--misdaub", "3"}, 1, 1});
}

TEST(AutoPlayDaubingTest, WrongStartZoomAndViewSize)
{
    PlayWholeGames({"start zoom and wrong view size",
                    {"--seed", "73", "--zoom", "150", "--view", "800x550", "--class", "chrome"}, 1, 1});
}

} // namespace
