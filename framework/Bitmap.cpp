/*
 * Makes the program's bitmaps, each wrapped in an owning Bitmap; a width or height of zero or
 * below gives an empty Bitmap without calling GDI.
 */
#include "Bitmap.h"

#include "DeviceContext.h"
#include "Resources.h"

namespace vx {

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (!bitmap || GetObjectA(bitmap, sizeof(info), &info) != sizeof(info)) return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

Bitmap Bitmap::CreateCompatible(HDC dc, int width, int height) {
    if (width <= 0 || height <= 0) return Bitmap();
    // With no DC given, a screen DC is opened just long enough to make a bitmap in the screen's
    // format.
    if (dc) return Bitmap(CreateCompatibleBitmap(dc, width, height));
    WindowDc screen(nullptr);
    return Bitmap(CreateCompatibleBitmap(screen, width, height));
}

Bitmap Bitmap::CreateMonochrome(int width, int height) {
    if (width <= 0 || height <= 0) return Bitmap();
    return Bitmap(CreateBitmap(width, height, 1, 1, nullptr));
}

Bitmap Bitmap::FromResource(WORD id) {
    return Bitmap(LoadBitmapA(ResourceModule(), MAKEINTRESOURCEA(id)));
}

} // namespace vx
