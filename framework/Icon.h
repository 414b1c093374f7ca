// Owners of icon and cursor handles (DestroyIcon / DestroyCursor), and the
// ways the program makes them. Only handles that were created or copied may be
// owned: shared ones (LoadIcon, LoadCursor, LR_SHARED) are never destroyed.
#pragma once

#include <windows.h>

#include "HandleOwner.h"

namespace vx {

struct IconTraits {
    using Handle = HICON;
    static constexpr GdiKind kKind = GdiKind::Icon;
    static void Release(HICON icon) noexcept { DestroyIcon(icon); }
};

struct CursorTraits {
    using Handle = HCURSOR;
    static constexpr GdiKind kKind = GdiKind::Cursor;
    static void Release(HCURSOR cursor) noexcept { DestroyCursor(cursor); }
};

using Icon = HandleOwner<IconTraits>;
using Cursor = HandleOwner<CursorTraits>;

// Icon resource `id` of the resource module at width x height pixels (0 x 0:
// the size of its first image); empty when there is none.
Icon LoadIconResource(WORD id, int width, int height);
// A copy of `icon` that the owner destroys; empty for null.
Icon CopyIconHandle(HICON icon);
// A copy of `cursor` (a shared one, or one of a module about to be freed).
Cursor CopyCursorHandle(HCURSOR cursor);

} // namespace vx
