/*
 * Loads each template bitmap from the executable's resources on first request and keeps the
 * result, a missing one included, for later lookups.
 */
#include "ArtCache.h"

#include "framework/DeviceContext.h"
#include "framework/SelectGuard.h"

namespace standin {

HBITMAP ArtCache::Get(int id) {
    Entry& entry = m_entries[id];
    if (!entry.loaded) {
        // Marked before the attempt, so a missing bitmap is tried and reported only once.
        entry.loaded = true;
        entry.bitmap = vx::Bitmap::FromResource(static_cast<WORD>(id));
        if (!entry.bitmap && m_onMissing) m_onMissing(id);
    }
    return entry.bitmap.Get();
}

SIZE ArtCache::Size(int id) { return vx::BitmapSize(Get(id)); }

bool ArtCache::Draw(HDC dc, int id, int x, int y) {
    HBITMAP bitmap = Get(id);
    if (!bitmap) return false;
    SIZE size = vx::BitmapSize(bitmap);
    vx::MemoryDc source(dc);
    vx::SelectGuard select(source, bitmap);
    return BitBlt(dc, x, y, size.cx, size.cy, source, 0, 0, SRCCOPY) != 0;
}

} // namespace standin
