// Owners of icons, cursors, menus and loaded modules: what they load, and
// that they release it.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/GdiCounters.h"
#include "framework/Icon.h"
#include "framework/Menu.h"
#include "framework/Module.h"
#include "tests/framework/window_test_resources.h"
#include "tests/support/Dib32.h"

using vx::GdiKind;
using vx::LiveGdiCount;

namespace {

// GetIconInfo hands back new colour and mask bitmaps that the caller must delete, or each check
// would leave two bitmaps behind.
bool IsLiveIcon(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return false;
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return true;
}

SIZE IconSize(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return SIZE{0, 0};
    BITMAP bitmap{};
    // A monochrome icon has no colour bitmap, and its mask holds two images stacked, so only the
    // width is compared by callers.
    GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return SIZE{bitmap.bmWidth, bitmap.bmHeight};
}

// The colour at the centre of the icon drawn at its own size.
COLORREF CentreColour(HICON icon, int size) {
    uint32_t* bits = nullptr;
    // A 32-bit DIB section gives direct access to its pixels through bits.
    HBITMAP dib = vxtest::MakeDib32(size, size, &bits);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, dib);
    DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    // Drawing may still be queued, so it is flushed before the pixels are read.
    GdiFlush();
    // The pixel at row size/2 and column size/2; at size 16 that is index 8 * 16 + 8 = 136.
    const COLORREF colour = vxtest::FromDibPixel(bits[(size / 2) * size + size / 2]);
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(dib);
    return colour;
}

} // namespace

TEST(IconOwnerTest, LoadsTheImageOfTheAskedSizeAndDestroysItAtScopeEnd) {
    struct Case {
        int size;
        bool reddish;  // the 16-pixel image is red, the 32-pixel one blue
    };
    for (const Case c : {Case{16, true}, Case{32, false}}) {
        SCOPED_TRACE(c.size);
        const long before = LiveGdiCount(GdiKind::Icon);
        HICON raw = nullptr;
        {
            // One resource holds both sizes, and the centre's colour shows which image was chosen
            // for the size asked.
            vx::Icon icon = vx::LoadIconResource(IDI_TWO_SIZES, c.size, c.size);
            ASSERT_TRUE(icon);
            raw = icon.Get();
            EXPECT_EQ(IconSize(icon).cx, c.size);
            const COLORREF centre = CentreColour(icon, c.size);
            EXPECT_EQ(GetRValue(centre) > GetBValue(centre), c.reddish);
            EXPECT_EQ(LiveGdiCount(GdiKind::Icon), before + 1);
        }
        EXPECT_FALSE(IsLiveIcon(raw));
        EXPECT_EQ(LiveGdiCount(GdiKind::Icon), before);
    }
}

TEST(IconOwnerTest, NothingToLoadOrCopyGivesAnEmptyOwner) {
    const long before = vx::LiveGdiTotal();
    // Id 4242 names no resource, and copying a null handle gives an empty owner; none of these
    // adds to the total.
    EXPECT_TRUE(vx::LoadIconResource(4242, 16, 16).IsNull());
    EXPECT_TRUE(vx::CopyIconHandle(nullptr).IsNull());
    EXPECT_TRUE(vx::CopyCursorHandle(nullptr).IsNull());
    EXPECT_EQ(vx::LiveGdiTotal(), before);
}

TEST(IconOwnerTest, ACopiedCursorIsDestroyedAndTheSharedOneLivesOn) {
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    HCURSOR raw = nullptr;
    {
        vx::Cursor copy = vx::CopyCursorHandle(arrow);
        ASSERT_TRUE(copy);
        // The copy is its own handle, so destroying it leaves the shared system arrow alive.
        EXPECT_NE(copy.Get(), arrow);
        raw = copy.Get();
        // The count is absolute, so no other cursor owner may be alive in the process while this
        // test runs.
        EXPECT_EQ(LiveGdiCount(GdiKind::Cursor), 1);
    }
    EXPECT_FALSE(IsLiveIcon(static_cast<HICON>(raw)));
    EXPECT_TRUE(IsLiveIcon(static_cast<HICON>(arrow)));
    EXPECT_EQ(LiveGdiCount(GdiKind::Cursor), 0);
}

TEST(MenuOwnerTest, LoadsTheMenuWithItsSubMenusAndDestroysThemAll) {
    HMENU raw = nullptr;
    HMENU rawPopup = nullptr;
    {
        vx::Menu menu = vx::LoadMenuResource(IDM_TEST_MENU);
        ASSERT_TRUE(menu);
        raw = menu.Get();
        EXPECT_EQ(menu.View().ItemCount(), 1);
        const vx::MenuRef popup = menu.SubMenu(0);
        ASSERT_FALSE(popup.IsNull());
        rawPopup = popup.Get();
        EXPECT_EQ(popup.ItemCount(), 4);
        EXPECT_EQ(popup.ItemId(0), static_cast<UINT>(IDM_FIRST));
        // Item 2 opens a sub-menu, so it has no id of its own and reads as -1.
        EXPECT_EQ(popup.ItemId(2), static_cast<UINT>(-1)) << "an item that opens a sub-menu";
        EXPECT_EQ(popup.SubMenu(2).ItemId(0), static_cast<UINT>(IDM_INNER));
        EXPECT_EQ(popup.ItemId(3), static_cast<UINT>(IDM_SECOND));
        EXPECT_TRUE(popup.SubMenu(0).IsNull());
        EXPECT_EQ(LiveGdiCount(GdiKind::Menu), 1);
    }
    // Destroying the top menu also destroys its pop-ups, so the one owner frees the whole tree.
    EXPECT_FALSE(IsMenu(raw));
    EXPECT_FALSE(IsMenu(rawPopup));
    EXPECT_EQ(LiveGdiCount(GdiKind::Menu), 0);

    EXPECT_TRUE(vx::LoadMenuResource(4243).IsNull());
    // A MenuRef of nothing answers -1 items and null sub-menus instead of failing.
    EXPECT_EQ(vx::MenuRef().ItemCount(), -1);
    EXPECT_TRUE(vx::MenuRef().SubMenu(0).IsNull());
}

TEST(ModuleOwnerTest, LoadsAndFreesModules) {
    EXPECT_TRUE(vx::LoadModule("no_such_library_anywhere.dll").IsNull());
    EXPECT_TRUE(vx::LoadModule("").IsNull());

    // This test program as a resource file: its icon is found through it.
    char path[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameA(nullptr, path, MAX_PATH), 0u);
    {
        // The program's own file is loaded only for its resources, and resources are then found
        // through the owner's handle.
        vx::Module data = vx::LoadModule(path, vx::ModuleUse::ResourcesOnly);
        ASSERT_TRUE(data);
        EXPECT_NE(FindResourceA(data, MAKEINTRESOURCEA(IDI_TWO_SIZES), RT_GROUP_ICON), nullptr);
        EXPECT_EQ(LiveGdiCount(GdiKind::Module), 1);
    }
    EXPECT_EQ(LiveGdiCount(GdiKind::Module), 0);

    // A system library that nothing here has loaded is gone again afterwards.
    for (const char* name : {"msacm32.dll", "mapi32.dll", "olepro32.dll", "version.dll"}) {
        // A library that is already loaded would stay loaded after the owner frees it, so it
        // cannot show the unload.
        if (GetModuleHandleA(name)) continue;
        {
            vx::Module library = vx::LoadModule(name);
            if (!library) continue;
            EXPECT_EQ(GetModuleHandleA(name), library.Get());
        }
        // Once the owner is gone, the library is unloaded. One library is enough, so the test
        // returns after the first it could load.
        EXPECT_EQ(GetModuleHandleA(name), nullptr) << name;
        return;
    }
    GTEST_SKIP() << "every candidate library is loaded already";
}

TEST(HandleOwnerTest, CountsStayFlatOverManyCycles) {
    const long before = vx::LiveGdiTotal();
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    // A single handle left behind in any cycle would add up over 2000 cycles and show in the
    // total.
    for (int i = 0; i < 2000; ++i) {
        vx::Icon icon = vx::LoadIconResource(IDI_TWO_SIZES, 16, 16);
        vx::Icon copy = vx::CopyIconHandle(icon);
        vx::Cursor cursor = vx::CopyCursorHandle(arrow);
        vx::Menu menu = vx::LoadMenuResource(IDM_TEST_MENU);
        ASSERT_TRUE(icon && copy && cursor && menu) << "cycle " << i;
        // After the move only one owner holds the menu, so it is destroyed once.
        vx::Menu moved = std::move(menu);
        EXPECT_TRUE(menu.IsNull());
    }
    EXPECT_EQ(vx::LiveGdiTotal(), before);
}
