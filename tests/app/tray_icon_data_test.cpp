#include <gtest/gtest.h>

#include <cstring>

#include "app/TrayIconData.h"

namespace {

TEST(TrayIconData, HoldsTheIconTheMessageAndTheTipInARecordOfThisBuildsSize)
{
    const HWND window = reinterpret_cast<HWND>(0x1234);
    const HICON icon = reinterpret_cast<HICON>(0x5678);
    const NOTIFYICONDATAA data = MakeTrayIconData(window, icon);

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

} // namespace
