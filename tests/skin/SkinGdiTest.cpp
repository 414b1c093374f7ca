// Every paint and hint of the skinned controls gives back what it made: the
// handles the owners hold stay level over 20,000 hints and 20,000 paints of
// the display and the dialog, with statuses, status lines, faces and fonts
// changing in between.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "framework/GdiCounters.h"
#include "game/Engine.h"
#include "game/GameScreen.h"
#include "settings/Settings.h"
#include "tests/skin/SkinTestDialog.h"
#include "tests/support/Bitmap24.h"

using vxtest::PumpDialog;

TEST(SkinGdiTest, HandlesStayLevelOverTwentyThousandPaintsAndHints) {
    const bool savedAlwaysHint = AlwaysHint;
    vxtest::SkinTestDialog dialog;
    ASSERT_TRUE(dialog.Open());
    PumpDialog(dialog, 50);

    g_regionBitmaps[78].Attach(vxtest::MakeFlat24(40, 16, RGB(200, 40, 40)));
    g_regionBitmaps[84].Attach(vxtest::MakeFlat24(24, 10, RGB(40, 40, 200)));
    g_cardsSnapshot.Attach(vxtest::MakeFlat24(486, 178, RGB(120, 180, 120)));
    g_cardsSnapshotRect = RECT{100, 50, 585, 227};
    g_clickPoint.store(300, 120);

    std::string popUp(100, '.');
    popUp[78] = 'X';
    std::string cards(100, '.');
    cards[96] = cards[98] = 'X';
    std::string button = cards;
    button[84] = 'X';
    // The stretched cards thumbnail costs the most time: one paint in twenty.
    auto statusOf = [&](int i) {
        return i % 20 == 0 ? cards : i % 3 == 0 ? std::string() : i % 3 == 1 ? popUp : button;
    };

    // Each round one hint and one paint: of the display in even rounds, of
    // a status line of the dialog in odd ones; now and then a change of faces
    // and of the font. One round of everything first: the tooltips and the
    // text font are made once and kept.
    auto round = [&](int i) {
        AlwaysHint = i % 7 != 0;
        dialog.display.ShowHint(i % 5 == 0 ? std::vector<int>{} : std::vector<int>{i % 3 ? 84 : 99});
        dialog.display.SetStatus(statusOf(i));
        if (i % 2 == 0) {
            dialog.display.Update();
        } else {
            ValidateRect(dialog.display, nullptr);
            dialog.SetStatusText(static_cast<UINT>(i % 6), std::to_string(i).c_str(), true);
            dialog.Update();
        }
        if (i % 500 == 0) {
            dialog.SetAutoPlayButton(i % 1000 == 0);
            dialog.SetTextFont("Arial", 10, i % 2 == 0, false);
            PumpDialog(dialog, 0);
        }
    };
    round(0);
    PumpDialog(dialog, 50);
    long kinds[static_cast<int>(vx::GdiKind::Count)];
    for (int k = 0; k < static_cast<int>(vx::GdiKind::Count); ++k) kinds[k] = vx::LiveGdiCount(vx::GdiKind(k));
    const DWORD systemBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);

    for (int i = 1; i <= 20000; ++i) round(i);
    round(0);
    PumpDialog(dialog, 50);

    for (int k = 0; k < static_cast<int>(vx::GdiKind::Count); ++k) {
        EXPECT_EQ(vx::LiveGdiCount(vx::GdiKind(k)), kinds[k]) << "kind " << k;
    }
    const DWORD systemAfter = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    std::printf("GDI objects of the process (as the system counts them): %lu before, %lu after\n",
                static_cast<unsigned long>(systemBefore), static_cast<unsigned long>(systemAfter));
    if (systemBefore > 0) {
        EXPECT_LE(systemAfter, systemBefore + 10);
    }

    dialog.Destroy();
    for (CTransBmp& picture : g_regionBitmaps) picture.Reset();
    g_cardsSnapshot.Reset();
    g_cardsSnapshotRect = RECT{};
    g_clickPoint.store(-1, -1);
    AlwaysHint = savedAlwaysHint;
}

