#include "Icon.h"

#include "Resources.h"

namespace vx {

Icon LoadIconResource(WORD id, int width, int height) {
    return Icon(static_cast<HICON>(LoadImageA(ResourceModule(), MAKEINTRESOURCEA(id), IMAGE_ICON, width,
                                              height, LR_DEFAULTCOLOR)));
}

Icon CopyIconHandle(HICON icon) {
    return Icon(icon ? CopyIcon(icon) : nullptr);
}

Cursor CopyCursorHandle(HCURSOR cursor) {
    // A cursor is an icon with a hot spot: CopyIcon copies both.
    return Cursor(cursor ? static_cast<HCURSOR>(CopyIcon(static_cast<HICON>(cursor))) : nullptr);
}

} // namespace vx
