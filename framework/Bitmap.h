// Owning, move-only bitmap handle with the few ways the program makes bitmaps.
#pragma once

#include <windows.h>

#include "GdiObject.h"

namespace vx {

// Width and height of any bitmap handle; 0 x 0 for null or a handle that is no
// bitmap.
SIZE BitmapSize(HBITMAP bitmap);

class Bitmap : public GdiObject<HBITMAP> {
public:
    using GdiObject<HBITMAP>::GdiObject;

    // A device-dependent bitmap in the format of `dc` (null: the screen).
    static Bitmap CreateCompatible(HDC dc, int width, int height);
    // One plane, one bit per pixel, contents undefined.
    static Bitmap CreateMonochrome(int width, int height);
    // A bitmap resource of the resource module; empty when there is none.
    static Bitmap FromResource(WORD id);

    SIZE Size() const { return BitmapSize(Get()); }
};

} // namespace vx
