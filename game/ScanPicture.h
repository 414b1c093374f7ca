// The game window's screenshot in memory for the length of one scan, and the
// one place where the detectors and readers get their pixels from.
//
// The location step converts every screenshot it takes into the shared picture
// (ConvertGameWindowShot) and searches that. GameScreen::Scan then binds the
// picture (a ScanPicture for the rest of the scan): while bound, the
// detectors, the card and board readers and the number readers search, count
// and read the picture in memory, and the pictures of the cards and of the
// regions are copied from it, instead of cutting a bitmap out of
// g_gameWindowShot for every question. Outside a binding, or whenever the
// picture could give another answer than the window functions of
// screen/Capture.h, they use the window functions themselves.
//
// The picture is never stale: a binding uses a conversion made during the same
// scan, from the very bitmap g_gameWindowShot holds (the locator's, when it
// took a new screenshot since the scan began; otherwise one made by the
// binding), and every question checks that the bitmap and the conversion are
// still those the binding was made with. Whether the game window still exists
// is asked once, when the binding is made (the window functions ask at every
// question): a window that closes during a scan leaves that scan's answers
// those of its one screenshot, and the next location step finds no window.
#pragma once

#include <windows.h>

#include <cstdint>

#include "game/GameShot.h"

// Counts the conversions of g_gameWindowShot; never goes back.
uint64_t GameShotGeneration();

// Converts the bitmap g_gameWindowShot holds now into the shared picture and
// returns it (empty when there is no bitmap or it cannot be read).
const GameShot& ConvertGameWindowShot();

// Binds the screenshot in memory to the game window for its lifetime.
class ScanPicture {
public:
    // `generationAtScanStart`: GameShotGeneration() read before the scan's
    // location step. Nothing is bound (the window functions answer) for the
    // desktop window, a window that no longer exists, or a screenshot that
    // cannot be read.
    ScanPicture(HWND window, uint64_t generationAtScanStart);
    ~ScanPicture();
    ScanPicture(const ScanPicture&) = delete;
    ScanPicture& operator=(const ScanPicture&) = delete;

    bool IsBound() const { return m_bound; }

private:
    bool m_bound = false;
    HWND m_previousWindow = nullptr;
    HBITMAP m_previousSource = nullptr;
    uint64_t m_previousGeneration = 0;
};

// Test seam: every template search of the detectors goes through
// GamePixels::FindTemplate, which reports it here (template id, searched
// rectangle, g_colourTolerance at the time) before it searches. Null (the
// default) reports nothing.
using TemplateSearchWatcher = void (*)(WORD id, RECT area, int tolerance);
void SetTemplateSearchWatcher(TemplateSearchWatcher watcher);

// The pixels of the game window `window` as the window functions see them.
class GamePixels {
public:
    explicit GamePixels(HWND window);

    // The bound picture, when it serves this window and the current
    // screenshot; null when the window functions answer.
    const GameShot* Shot() const { return m_shot; }

    // FindResourceBitmapInWindow (no frames), at g_colourTolerance.
    bool FindTemplate(WORD id, RECT rect, POINT& hit) const;
    // CountColourInWindowRect.
    int CountColour(COLORREF colour, RECT rect, int tolerance) const;
    // CaptureRect (no frame): true and a new bitmap of the rectangle in the
    // slot. On false the slot holds null or a black bitmap; either way the
    // caller deletes what it holds.
    bool Capture(RECT rect, HBITMAP& slot) const;

private:
    HWND m_window;
    const GameShot* m_shot = nullptr;
};
