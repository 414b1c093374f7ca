/*
 * Paints the status display. Each paint copies the skin behind the control, draws the one picture
 * that ChooseDisplayPicture picks from the stored status, then draws the hint markers as
 * DecideBlink allows. SetStatus and ShowHint only store their input and invalidate the control;
 * all drawing happens in OnPaint. The blink phase, the paint counter and the last markers are
 * globals: ShowHint resets them and each paint advances them.
 */
#include "KestoDisplay.h"

#include "framework/DeviceContext.h"
#include "framework/SelectGuard.h"
#include "game/Engine.h"
#include "game/GameScreen.h"
#include "resources/AppIds.h"
#include "screen/Geometry.h"
#include "settings/Settings.h"
#include "skin/BufferDC.h"
#include "skin/SkinErase.h"

bool g_blinkPhase = false;
int g_blinkCounter = 0;
// ShowHint compares each new marker with this copy, so a hint that moves is noticed even after the
// paints have cleared m_markers.
POINT g_lastMarkers[kMarkerCount] = {};

KestoDisplay::KestoDisplay() {
    ClearMarkers();
    g_cardsSnapshot.Reset();
    m_background = vx::Bitmap::FromResource(IDB_SKIN);
    m_markerGlyph = CTransBmp(vx::Bitmap::FromResource(IDB_MARKER));
    InitLayout();
}

void KestoDisplay::ClearMarkers() {
    m_markers.fill(kNoMarker);
}

void KestoDisplay::InitLayout() {
    m_layout = MakeDisplayLayout();
}

POINT KestoDisplay::Marker(int index) const {
    // An index out of range gives kNoMarker instead of reading past the array, so Marker(5)
    // returns (-1, -1).
    return index >= 0 && index < kMarkerCount ? m_markers[static_cast<size_t>(index)] : kNoMarker;
}

POINT KestoDisplay::LayoutPoint(int position) const {
    return position >= 0 && position < kStatusLength ? m_layout[static_cast<size_t>(position)] : kNoMarker;
}

void KestoDisplay::SetStatus(std::string status) {
    m_status = std::move(status);
    Invalidate(true);
}

void KestoDisplay::ShowHint(const std::vector<int>& codes) {
    // A zero counter tells DecideBlink this is a fresh hint, so the blinking sequence starts over.
    g_blinkCounter = 0;
    ClearMarkers();
    if (!codes.empty()) {
        // Only the first action code gets a marker. The click point is read once from the worker's
        // atomic, so the marker uses a single value of it.
        m_markers[0] = HintMarkerFor(codes.front(), m_layout, g_clickPoint.load(), g_cardsSnapshotRect);
    }
    for (int i = 0; i < kMarkerCount; ++i) {
        const POINT now = m_markers[static_cast<size_t>(i)];
        // A marker that moved sets the phase to false, which draws the markers on the very next
        // paint. An unchanged place keeps the current rhythm.
        if (!PointsEqual(now.x, now.y, g_lastMarkers[i].x, g_lastMarkers[i].y)) g_blinkPhase = false;
        g_lastMarkers[i] = now;
    }
    Invalidate(true);
}

bool KestoDisplay::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_PAINT:
        OnPaint();
        result = 0;
        return true;
    case WM_ERASEBKGND:
        result = SkinOnEraseBkgnd(reinterpret_cast<HDC>(wParam));
        return true;
    }
    return vx::Static::OnMessage(message, wParam, lParam, result);
}

void KestoDisplay::OnPaint() {
    CBufferDC dc(Get());
    if (dc.IsNull()) return;
    const RECT window = WindowRect();
    const SIZE size{window.right - window.left, window.bottom - window.top};
    {
        vx::MemoryDc memory(dc);
        vx::SelectGuard background(memory, m_background.Get());
        // The display may reach past the skin's edge (it does at the highest
        // DPI step): copy only what the skin has.
        const SIZE copy = BackgroundCopySize(size, m_background.Size(), kDisplayOrigin);
        // For example, a skin 300 pixels wide under a 400-pixel display at x 8 gives 292 columns,
        // never more.
        BitBlt(dc, 0, 0, copy.cx, copy.cy, memory, kDisplayOrigin.x, kDisplayOrigin.y, SRCCOPY);
    }
    // An empty status shows only the background, and the blink counter and phase stay as they are.
    if (m_status.empty()) return;

    const DisplayPicture picture = ChooseDisplayPicture(m_status, m_markers[0], m_layout);
    switch (picture.kind) {
    case DisplayPicture::Kind::Region: {
        // The position comes from ChooseDisplayPicture, so it is one of 76-87 and inside the
        // layout.
        const POINT at = m_layout[static_cast<size_t>(picture.position)];
        g_regionBitmaps[picture.position].DrawTransparentDC(&dc, at.x, at.y);
        break;
    }
    case DisplayPicture::Kind::Cards: {
        const SIZE thumbnail = ThumbnailSize(g_cardsSnapshotRect);
        g_cardsSnapshot.DrawTransparentStretchedDC(&dc, kThumbnailOrigin.x, kThumbnailOrigin.y, thumbnail.cx,
                                                   thumbnail.cy);
        break;
    }
    case DisplayPicture::Kind::None:
        break;
    }

    const BlinkStep blink = DecideBlink(g_blinkPhase, g_blinkCounter, AlwaysHint);
    for (POINT& marker : m_markers) {
        // Negative coordinates mark an empty slot, since kNoMarker is (-1, -1).
        if (marker.x < 0 || marker.y < 0) continue;
        if (blink.drawMarkers) {
            // A marker at (60, 80) puts the glyph's top-left corner at (48, 68).
            m_markerGlyph.DrawTransparentDC(&dc, marker.x - kMarkerGlyphOffset, marker.y - kMarkerGlyphOffset);
        }
        // A cleared slot stays empty through later paints until the next ShowHint.
        if (blink.clearMarkers) marker = kNoMarker;
    }
    // The counter and phase advance on every paint with a status, even one with no markers.
    ++g_blinkCounter;
    g_blinkPhase = !g_blinkPhase;
}
