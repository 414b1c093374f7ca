/*
 * Checks the notification-area record that MakeTrayIconData fills for a window and an icon, and
 * which mouse messages TrayActionFor turns into actions. The first test checks each field that was
 * set, then clears just those fields and compares the rest byte for byte with a value-initialised
 * record. The second walks a table of icon ids and messages and expects an action only for the
 * program's own icon and three of its messages.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/TrayIcon.h"
#include "app/TrayIconData.h"

namespace {

TEST(TrayIconData, HoldsTheIconTheMessageAndTheTipInARecordOfThisBuildsSize)
{
    const HWND window = reinterpret_cast<HWND>(0x1234);
    const HICON icon = reinterpret_cast<HICON>(0x5678);
    const NOTIFYICONDATAA data = MakeTrayIconData(window, icon);

    // The size must be this build's own structure size, because the system reads the record by
    // this count.
    EXPECT_EQ(data.cbSize, sizeof(NOTIFYICONDATAA));
#ifdef _WIN64
    // The 32-bit program's size of the record is too small for this one.
    EXPECT_NE(data.cbSize, 508u);
#endif
    EXPECT_EQ(data.hWnd, window);
    EXPECT_EQ(data.uID, 1u);
    EXPECT_EQ(data.uFlags, 7u);
    EXPECT_EQ(data.uCallbackMessage, 0x419u);
    EXPECT_EQ(data.hIcon, icon);
    EXPECT_STREQ(data.szTip, "Norvenda");

    // Every other field stays zero.
    NOTIFYICONDATAA rest = data;
    // Clearing exactly the fields checked above leaves any other byte MakeTrayIconData wrote, and
    // memcmp then reports it.
    rest.cbSize = 0;
    rest.hWnd = nullptr;
    rest.uID = 0;
    rest.uFlags = 0;
    rest.uCallbackMessage = 0;
    rest.hIcon = nullptr;
    std::memset(rest.szTip, 0, sizeof(rest.szTip));
    const NOTIFYICONDATAA zero{};
    EXPECT_EQ(std::memcmp(&rest, &zero, sizeof(rest)), 0);
}

TEST(TrayIcon, OnlyItsOwnIconsDoubleClickAndSecondaryPressAreAnswered)
{
    struct Case {
        WPARAM iconId;
        UINT message;
        TrayAction action;
    };
    const Case cases[] = {
        {1, WM_LBUTTONDBLCLK, TrayAction::Restore},
        {1, WM_RBUTTONDOWN, TrayAction::ShowMenu},
        {1, WM_CONTEXTMENU, TrayAction::ShowMenu},
        // A single click, the releases, a move and the other buttons' news.
        {1, WM_LBUTTONDOWN, TrayAction::None},
        {1, WM_LBUTTONUP, TrayAction::None},
        {1, WM_RBUTTONUP, TrayAction::None},
        {1, WM_RBUTTONDBLCLK, TrayAction::None},
        {1, WM_MBUTTONDOWN, TrayAction::None},
        {1, WM_MOUSEMOVE, TrayAction::None},
        // Another icon's, whatever it reports.
        {0, WM_LBUTTONDBLCLK, TrayAction::None},
        {2, WM_LBUTTONDBLCLK, TrayAction::None},
        {2, WM_RBUTTONDOWN, TrayAction::None},
        {0x10001, WM_RBUTTONDOWN, TrayAction::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "icon " << c.iconId << ", message 0x" << std::hex << c.message);
        // Id 0x10001 has the same low word as icon 1, yet it gets no action, so the whole id is
        // compared and not just its low word.
        EXPECT_EQ(TrayActionFor(c.iconId, c.message), c.action);
    }
}

} // namespace
