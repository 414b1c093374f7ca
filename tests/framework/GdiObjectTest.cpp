/*
 * Checks the GDI object owners: Bitmap, Pen and Brush delete what they own at scope end and keep a
 * live count per kind that LiveGdiCount reads and LiveGdiTotal sums. Moves pass the handle on, and
 * assignment deletes the object being replaced. Attach and Detach move ownership between an owner
 * and raw handles. Bitmap factories refuse empty sizes and resources that do not exist without
 * creating anything, and BitmapSize answers 0 by 0 for handles that hold no bitmap.
 */
#include <gtest/gtest.h>

#include <utility>

#include "framework/Bitmap.h"
#include "framework/GdiObject.h"

using vx::Bitmap;
using vx::GdiKind;
using vx::LiveGdiCount;

namespace {

bool IsLiveObject(HGDIOBJ handle) {
    // GetObjectType answers 0 for a handle that is no longer a live GDI object, which is how
    // deletion is seen here.
    return GetObjectType(handle) != 0;
}

} // namespace

TEST(GdiObjectTest, OwnsWhatItCreatesAndDeletesItAtScopeEnd) {
    const long before = LiveGdiCount(GdiKind::Bitmap);
    HBITMAP handle = nullptr;
    {
        Bitmap bitmap = Bitmap::CreateMonochrome(8, 4);
        handle = bitmap.Get();
        ASSERT_TRUE(bitmap);
        EXPECT_TRUE(IsLiveObject(handle));
        EXPECT_EQ(LiveGdiCount(GdiKind::Bitmap), before + 1);
        EXPECT_EQ(bitmap.Size().cx, 8);
        EXPECT_EQ(bitmap.Size().cy, 4);
    }
    EXPECT_FALSE(IsLiveObject(handle));
    EXPECT_EQ(LiveGdiCount(GdiKind::Bitmap), before);
}

TEST(GdiObjectTest, MovingTransfersOwnershipWithoutDeleting) {
    const long before = LiveGdiCount(GdiKind::Bitmap);
    Bitmap first = Bitmap::CreateMonochrome(2, 2);
    const HBITMAP handle = first.Get();

    // Move construction takes the handle without deleting it, so it stays live in its new owner.
    Bitmap second(std::move(first));
    EXPECT_TRUE(first.IsNull());
    EXPECT_EQ(second.Get(), handle);
    EXPECT_TRUE(IsLiveObject(handle));

    Bitmap third = Bitmap::CreateMonochrome(3, 3);
    const HBITMAP replaced = third.Get();
    // Move assignment deletes third's own bitmap first, so only one of the two bitmaps is still
    // counted.
    third = std::move(second);
    EXPECT_FALSE(IsLiveObject(replaced)) << "the object moved over is deleted";
    EXPECT_EQ(third.Get(), handle);
    EXPECT_EQ(LiveGdiCount(GdiKind::Bitmap), before + 1);

    Bitmap& alias = third;
    // A self-move through a reference must keep the object; deleting it first would leave third
    // holding a dead handle.
    third = std::move(alias);
    EXPECT_EQ(third.Get(), handle) << "moving onto itself keeps the object";
    EXPECT_TRUE(IsLiveObject(handle));
    EXPECT_EQ(LiveGdiCount(GdiKind::Bitmap), before + 1);
}

TEST(GdiObjectTest, AttachTakesOverAndDetachGivesBack) {
    const long before = LiveGdiCount(GdiKind::Bitmap);
    HBITMAP raw = CreateBitmap(5, 5, 1, 1, nullptr);
    HBITMAP other = CreateBitmap(6, 6, 1, 1, nullptr);
    {
        Bitmap bitmap;
        bitmap.Attach(raw);
        EXPECT_EQ(LiveGdiCount(GdiKind::Bitmap), before + 1);
        // Attaching the handle already owned changes nothing; deleting it first would leave a dead
        // handle in the owner.
        bitmap.Attach(raw);
        EXPECT_EQ(LiveGdiCount(GdiKind::Bitmap), before + 1) << "attaching the same handle";
        EXPECT_TRUE(IsLiveObject(raw));

        bitmap.Attach(other);
        EXPECT_FALSE(IsLiveObject(raw)) << "the previous bitmap is deleted";
        EXPECT_EQ(LiveGdiCount(GdiKind::Bitmap), before + 1);

        // Detach takes the handle off the count though the bitmap still exists, so the count
        // tracks owned objects, not existing ones.
        EXPECT_EQ(bitmap.Detach(), other);
        EXPECT_TRUE(bitmap.IsNull());
        EXPECT_EQ(LiveGdiCount(GdiKind::Bitmap), before);
    }
    EXPECT_TRUE(IsLiveObject(other)) << "a detached handle belongs to the caller";
    // The caller now owns the detached bitmap and must delete it.
    DeleteObject(other);

    Bitmap empty;
    EXPECT_EQ(empty.Detach(), nullptr);
    // Attach(nullptr) and Reset on an empty owner both leave the count where it was.
    empty.Attach(nullptr);
    empty.Reset();
    EXPECT_EQ(LiveGdiCount(GdiKind::Bitmap), before);
}

TEST(GdiObjectTest, EachKindCountsSeparately) {
    const long bitmaps = LiveGdiCount(GdiKind::Bitmap);
    const long pens = LiveGdiCount(GdiKind::Pen);
    const long brushes = LiveGdiCount(GdiKind::Brush);
    const long total = vx::LiveGdiTotal();
    {
        vx::Pen pen = vx::MakePen(PS_SOLID, 1, RGB(0, 255, 0));
        vx::Brush brush = vx::MakeSolidBrush(RGB(1, 2, 3));
        ASSERT_TRUE(pen);
        ASSERT_TRUE(brush);
        EXPECT_EQ(LiveGdiCount(GdiKind::Pen), pens + 1);
        EXPECT_EQ(LiveGdiCount(GdiKind::Brush), brushes + 1);
        EXPECT_EQ(LiveGdiCount(GdiKind::Bitmap), bitmaps);
        // The total is the sum over all kinds, so one pen and one brush raise it by exactly 2.
        EXPECT_EQ(vx::LiveGdiTotal(), total + 2);
        EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
    }
    EXPECT_EQ(vx::LiveGdiTotal(), total);
}

TEST(GdiObjectTest, BitmapFactoriesRefuseEmptySizesAndMissingResources) {
    const long before = LiveGdiCount(GdiKind::Bitmap);
    // A zero or negative width or height gives a null owner without creating any bitmap, as the
    // unchanged count below shows.
    EXPECT_TRUE(Bitmap::CreateMonochrome(0, 5).IsNull());
    EXPECT_TRUE(Bitmap::CreateMonochrome(5, -1).IsNull());
    EXPECT_TRUE(Bitmap::CreateCompatible(nullptr, 0, 0).IsNull());
    EXPECT_TRUE(Bitmap::FromResource(54321).IsNull());
    EXPECT_EQ(LiveGdiCount(GdiKind::Bitmap), before);

    Bitmap screenLike = Bitmap::CreateCompatible(nullptr, 7, 9);
    ASSERT_TRUE(screenLike);
    EXPECT_EQ(screenLike.Size().cx, 7);
    EXPECT_EQ(screenLike.Size().cy, 9);
}

TEST(GdiObjectTest, SizeOfNothingIsZero) {
    EXPECT_EQ(vx::BitmapSize(nullptr).cx, 0);
    EXPECT_EQ(vx::BitmapSize(nullptr).cy, 0);
    vx::Pen pen = vx::MakePen(PS_SOLID, 1, 0);
    // A pen handle cast to a bitmap handle still gives a 0 by 0 size.
    EXPECT_EQ(vx::BitmapSize(reinterpret_cast<HBITMAP>(pen.Get())).cx, 0);
    EXPECT_EQ(Bitmap().Size().cy, 0);
}
