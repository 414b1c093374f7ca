/*
 * Exercises the device-context owners and SelectGuard. MemoryDc and WindowDc each raise their
 * kind's live counter while they hold a handle, and they pass that handle on when moved. PaintDc
 * of no window holds nothing, and DcRef only views a handle without owning it. SelectGuard selects
 * an object into a context and puts back the one it replaced. Each test reads a counter, acts
 * inside a scope, and checks that the count is back once the owners are gone; GetObjectType
 * returning 0 shows that a handle has been deleted.
 */
#include <gtest/gtest.h>

#include <utility>

#include "framework/Bitmap.h"
#include "framework/DeviceContext.h"
#include "framework/SelectGuard.h"

using vx::GdiKind;
using vx::LiveGdiCount;

TEST(DeviceContextTest, MemoryDcIsDeletedAtScopeEndAndMovesOwnership) {
    const long before = LiveGdiCount(GdiKind::MemoryDc);
    HDC handle = nullptr;
    {
        vx::MemoryDc dc(nullptr);
        handle = dc.Get();
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(GetObjectType(handle), static_cast<DWORD>(OBJ_MEMDC));
        EXPECT_EQ(LiveGdiCount(GdiKind::MemoryDc), before + 1);

        // A move leaves the source null and the count unchanged, so moving never creates or
        // deletes a context.
        vx::MemoryDc moved(std::move(dc));
        EXPECT_TRUE(dc.IsNull());
        EXPECT_EQ(moved.Get(), handle);

        vx::MemoryDc other(nullptr);
        HDC replaced = other.Get();
        // Move assignment deletes the target's own context first, so the count stays one above
        // before even though two contexts were made.
        other = std::move(moved);
        EXPECT_EQ(GetObjectType(replaced), 0u) << "the context moved over is deleted";
        EXPECT_EQ(LiveGdiCount(GdiKind::MemoryDc), before + 1);
    }
    EXPECT_EQ(GetObjectType(handle), 0u);
    EXPECT_EQ(LiveGdiCount(GdiKind::MemoryDc), before);
}

TEST(DeviceContextTest, WindowDcOfNoWindowIsTheScreenAndIsReleased) {
    const long before = LiveGdiCount(GdiKind::WindowDc);
    {
        // With no window, WindowDc holds the screen's context, which is why HORZRES reads above
        // zero.
        vx::WindowDc screen(nullptr);
        ASSERT_FALSE(screen.IsNull());
        EXPECT_GT(GetDeviceCaps(screen, HORZRES), 0);
        EXPECT_EQ(LiveGdiCount(GdiKind::WindowDc), before + 1);

        vx::WindowDc moved = std::move(screen);
        EXPECT_TRUE(screen.IsNull());
        EXPECT_EQ(LiveGdiCount(GdiKind::WindowDc), before + 1);
        // Reset releases early, so the destructor at the end of the scope has nothing left to
        // release and the count stays at before.
        moved.Reset();
        EXPECT_TRUE(moved.IsNull());
        EXPECT_EQ(LiveGdiCount(GdiKind::WindowDc), before);
    }
    EXPECT_EQ(LiveGdiCount(GdiKind::WindowDc), before);
}

TEST(DeviceContextTest, PaintDcOfNoWindowHasNoHandle) {
    const long before = LiveGdiCount(GdiKind::PaintDc);
    {
        vx::PaintDc dc(nullptr);
        EXPECT_TRUE(dc.IsNull());
        EXPECT_EQ(dc.PaintHandle(), nullptr);
    }
    EXPECT_EQ(LiveGdiCount(GdiKind::PaintDc), before);
}

TEST(DeviceContextTest, DcRefIsAPlainView) {
    vx::MemoryDc owner(nullptr);
    const vx::DcRef view(owner.Get());
    EXPECT_EQ(view.Get(), owner.Get());
    // SaveDc answers a nonzero level, and DcRef of nothing answers 0 and a failed restore instead
    // of touching any context.
    const int saved = view.SaveDc();
    EXPECT_NE(saved, 0);
    EXPECT_TRUE(view.RestoreDc(saved));
    EXPECT_EQ(vx::DcRef().SaveDc(), 0);
    EXPECT_FALSE(vx::DcRef().RestoreDc(-1));
}

TEST(SelectGuardTest, PutsThePreviousObjectBack) {
    vx::MemoryDc dc(nullptr);
    vx::Bitmap first = vx::Bitmap::CreateCompatible(nullptr, 4, 4);
    vx::Bitmap second = vx::Bitmap::CreateCompatible(nullptr, 4, 4);
    const HGDIOBJ original = GetCurrentObject(dc, OBJ_BITMAP);
    {
        vx::SelectGuard outer(dc, first);
        ASSERT_TRUE(outer.Selected());
        // Previous is the bitmap that a new memory context starts with, and it is what outer puts
        // back.
        EXPECT_EQ(outer.Previous(), original);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), first.Get());
        {
            vx::SelectGuard inner(dc, second);
            EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), second.Get());
            // The move hands the restore duty to moved and leaves inner with none, so the context
            // goes back to first once, when moved leaves scope.
            vx::SelectGuard moved(std::move(inner));
            EXPECT_FALSE(inner.Selected());
        }
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), first.Get());
        // An early Restore leaves the destructor nothing to undo, so the context still holds
        // original after the scope.
        outer.Restore();
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), original);
    }
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), original);
}

TEST(SelectGuardTest, FailedSelectionRestoresNothing) {
    vx::MemoryDc dc(nullptr);
    vx::SelectGuard none(dc, nullptr);
    EXPECT_FALSE(none.Selected());
    vx::SelectGuard noDc(nullptr, GetStockObject(BLACK_PEN));
    EXPECT_FALSE(noDc.Selected());

    // A bitmap can be in one context only: a second selection fails.
    vx::MemoryDc otherDc(nullptr);
    vx::Bitmap bitmap = vx::Bitmap::CreateCompatible(nullptr, 4, 4);
    vx::SelectGuard first(dc, bitmap);
    ASSERT_TRUE(first.Selected());
    // The bitmap is already in dc, so the second guard fails and restores nothing at its end.
    vx::SelectGuard second(otherDc, bitmap);
    EXPECT_FALSE(second.Selected());
}

TEST(SelectGuardTest, PensSelectAndRestoreToo) {
    vx::MemoryDc dc(nullptr);
    const HGDIOBJ original = GetCurrentObject(dc, OBJ_PEN);
    vx::Pen pen = vx::MakePen(PS_SOLID, 1, RGB(255, 0, 0));
    {
        vx::SelectGuard selected(dc, pen);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen.Get());
    }
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), original);
}
