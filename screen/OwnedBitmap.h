// A bitmap handle owned until it is handed out: DeleteObject on every path.
// slot() lends the handle to the capture functions that fill an out slot.
#pragma once

#include <windows.h>

class OwnedBitmap {
public:
    OwnedBitmap() = default;
    explicit OwnedBitmap(HBITMAP bitmap) : m_bitmap(bitmap) {}
    ~OwnedBitmap()
    {
        if (m_bitmap != nullptr) {
            DeleteObject(m_bitmap);
        }
    }
    OwnedBitmap(const OwnedBitmap&) = delete;
    OwnedBitmap& operator=(const OwnedBitmap&) = delete;
    HBITMAP get() const { return m_bitmap; }
    HBITMAP& slot() { return m_bitmap; }
    // Gives up ownership: the caller now deletes the bitmap.
    HBITMAP release()
    {
        const HBITMAP bitmap = m_bitmap;
        m_bitmap = nullptr;
        return bitmap;
    }

private:
    HBITMAP m_bitmap = nullptr;
};
