// Whole games played by the program in both arts and both results layouts,
// started by a real click on AutoPlay: every called square daubed, every
// bingo claimed, no click astray, and the program's counters equal to what
// the stand-in's log says.
#include <gtest/gtest.h>

#include "tests/integration/WholeGames.h"

namespace {

using vxplay::PlayWholeGames;

TEST(AutoPlayArtTest, NormalArtSeveralGames)
{
    PlayWholeGames({"normal art", {"--seed", "29"}, 2, 1});
}

TEST(AutoPlayArtTest, AlternativeArtWithTheSecondResultsLayout)
{
    PlayWholeGames({"alternative art, second results layout", {"--seed", "52", "--alt-art", "--layout2"}, 2, 1});
}

TEST(AutoPlayArtTest, NormalArtWithTheSecondResultsLayoutAndGreyCentres)
{
    PlayWholeGames({"second results layout, grey centres", {"--seed", "23", "--layout2", "--grey-centres"}, 1, 0});
}

} // namespace
