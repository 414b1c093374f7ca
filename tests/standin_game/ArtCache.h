// The stand-in's template bitmaps, loaded by resource id from its own
// executable and blitted 1:1. A missing bitmap draws nothing and is reported
// once through the callback.
#pragma once

#include <windows.h>

#include <functional>
#include <map>

#include "framework/Bitmap.h"

namespace standin {

class ArtCache {
public:
    explicit ArtCache(std::function<void(int id)> onMissing = {}) : m_onMissing(std::move(onMissing)) {}

    // The bitmap of the id, or null when the executable has none.
    HBITMAP Get(int id);
    SIZE Size(int id);
    // Copies the bitmap with its top-left pixel at (x, y); false when missing.
    bool Draw(HDC dc, int id, int x, int y);

private:
    struct Entry {
        vx::Bitmap bitmap;
        bool loaded = false;
    };
    std::map<int, Entry> m_entries;
    std::function<void(int id)> m_onMissing;
};

} // namespace standin
