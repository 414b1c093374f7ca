// What a scan pays to know which squares, board cells and click targets of
// the running stand-in game can be seen: the measurement of the game window's
// sight, the squares and cells in sight and the clickable targets, with
// nothing above the game and with a window over part of a card; a whole scan
// for scale.
#include <windows.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "bench/game/RunningGame.h"
#include "bench/support/BenchStart.h"
#include "bench/support/BenchTiming.h"
#include "game/GameScreen.h"
#include "game/GameSight.h"
#include "game/ScreenLayout.h"
#include "game/StatusString.h"
#include "tests/standin_game/StandinProcess.h"
#include "tests/support/DesktopWindow.h"

namespace {

constexpr int kRounds = 200;

double MedianUs(const std::function<void()>& work)
{
    return vxbench::TimePerCall(kRounds, 1, [&](int) { work(); });
}

void PrintFigure(const char* name, double us)
{
    std::printf("  %-46s %9.1f us\n", name, us);
}

// The sight of the cards as a scan measures it.
void MeasureCardsSight(const GameScreen& screen)
{
    const GameSight sight = MeasureGameSight(screen.gameWindow);
    const CardsInSight inSight = SightOfCards(sight, screen.anchorX, screen.anchorY);
    const std::array<POINT, 3> buttons = {g_bingoButtonPoint88.load(), g_bingoButtonPoint90.load(),
                                          g_bingoButtonPoint89.load()};
    volatile bool sink =
        ClickableTargetsOf(sight, inSight.squares, screen.anchorX, screen.anchorY, buttons)
            .squares[0];
    (void)sink;
}

void PrintSightFigures(GameScreen& screen)
{
    const GameSight sight = MeasureGameSight(screen.gameWindow);
    const CardsInSight inSight = SightOfCards(sight, screen.anchorX, screen.anchorY);
    std::printf("    (%zu of 75 squares and %zu of 75 board cells in sight)\n",
                inSight.squares.count(), inSight.boardCells.count());
    PrintFigure("measuring the sight (window, monitors, above)",
                MedianUs([&] { (void)MeasureGameSight(screen.gameWindow); }));
    PrintFigure("squares, board cells and click targets", MedianUs([&] {
                    const CardsInSight cards = SightOfCards(sight, screen.anchorX, screen.anchorY);
                    (void)ClickableTargetsOf(sight, cards.squares, screen.anchorX, screen.anchorY,
                                             {POINT{-1, -1}, POINT{-1, -1}, POINT{-1, -1}});
                }));
    PrintFigure("sight of the cards per scan (both)", MedianUs([&] { MeasureCardsSight(screen); }));
    PrintFigure("whole scan", MedianUs([&] { screen.Scan(); }));
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto code =
            vxbench::StartOnly(argc, argv, "game_sight_bench", {standin::StandinProcess::ExecutablePath()})) {
        return *code;
    }
    InitBlankStatusString();
    standin::StandinProcess game;
    GameScreen screen;
    std::string status;
    if (!vxbench::StartRunningGame("game_sight_bench", game, screen, status)) {
        return 1;
    }

    std::printf("game_sight_bench: stand-in running game, %d rounds each, medians\n", kRounds);
    std::printf("Nothing above the game\n");
    PrintSightFigures(screen);

    // A window over the right card's lower rows: the pixels under its
    // rectangle are asked of the window system one by one.
    RECT frame{};
    GetWindowRect(screen.gameWindow, &frame);
    const RECT box = SquareReadBox(screen.anchorX, screen.anchorY, 44);
    const int left = frame.left + box.left + 16;
    const int top = frame.top + box.top - 1;
    vxtest::DesktopWindow cover(RECT{left, top, left + 500, top + 420}, [](HDC dc) {
        vxtest::FillSolid(dc, RECT{0, 0, 600, 500}, 0xFFFFFF);
    });
    cover.ShowWithoutActivating();
    std::printf("A window over part of the right card\n");
    PrintSightFigures(screen);
    const POINT under{left + 10, top + 10};
    PrintFigure("one question to the window system",
                MedianUs([&] { (void)PixelShowsWindow(screen.gameWindow, under); }));
    return 0;
}
