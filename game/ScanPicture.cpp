#include "game/ScanPicture.h"

#include "screen/Capture.h"
#include "screen/PixelSearch.h"

namespace {

// The latest conversion of g_gameWindowShot. It keeps its buffer for the run.
struct SharedShot {
    GameShot picture;
    HBITMAP source = nullptr; // the bitmap it was converted from
    uint64_t generation = 0;  // which conversion it is
    bool loaded = false;
};

SharedShot& Shared()
{
    static SharedShot shared;
    return shared;
}

uint64_t g_conversions = 0;

// The binding in force: the window it serves and the conversion it uses. No
// window: nothing is bound.
HWND g_boundWindow = nullptr;
HBITMAP g_boundSource = nullptr;
uint64_t g_boundGeneration = 0;

TemplateSearchWatcher g_templateSearchWatcher = nullptr;

} // namespace

void SetTemplateSearchWatcher(TemplateSearchWatcher watcher)
{
    g_templateSearchWatcher = watcher;
}

uint64_t GameShotGeneration()
{
    return g_conversions;
}

const GameShot& ConvertGameWindowShot()
{
    SharedShot& shared = Shared();
    shared.generation = ++g_conversions;
    shared.source = g_gameWindowShot;
    shared.loaded = shared.picture.Load(g_gameWindowShot);
    return shared.picture;
}

ScanPicture::ScanPicture(HWND window, uint64_t generationAtScanStart)
    : m_previousWindow(g_boundWindow),
      m_previousSource(g_boundSource),
      m_previousGeneration(g_boundGeneration)
{
    g_boundWindow = nullptr;
    // The desktop is captured from the screen, and a window that has gone
    // shows nothing: the window functions answer for both.
    if (window == nullptr || window == GetDesktopWindow() || !IsWindow(window)) {
        return;
    }
    const SharedShot& shared = Shared();
    const bool convertedThisScan =
        shared.generation > generationAtScanStart && shared.source == g_gameWindowShot;
    if (!convertedThisScan) {
        ConvertGameWindowShot();
    }
    if (!shared.loaded) {
        return;
    }
    g_boundWindow = window;
    g_boundSource = shared.source;
    g_boundGeneration = shared.generation;
    m_bound = true;
}

ScanPicture::~ScanPicture()
{
    g_boundWindow = m_previousWindow;
    g_boundSource = m_previousSource;
    g_boundGeneration = m_previousGeneration;
}

GamePixels::GamePixels(HWND window) : m_window(window)
{
    const SharedShot& shared = Shared();
    if (window != nullptr && window == g_boundWindow && shared.loaded &&
        shared.generation == g_boundGeneration && shared.source == g_boundSource &&
        g_gameWindowShot == g_boundSource) {
        m_shot = &shared.picture;
    }
}

bool GamePixels::FindTemplate(WORD id, RECT rect, POINT& hit) const
{
    if (g_templateSearchWatcher != nullptr) {
        g_templateSearchWatcher(id, rect, g_colourTolerance);
    }
    if (m_shot != nullptr) {
        return m_shot->Find(ArtTemplate(id), rect, g_colourTolerance, hit);
    }
    return FindResourceBitmapInWindow(m_window, id, hit, rect, false, false);
}

int GamePixels::CountColour(COLORREF colour, RECT rect, int tolerance) const
{
    if (m_shot != nullptr) {
        return m_shot->CountColour(colour, rect, tolerance);
    }
    return CountColourInWindowRect(m_window, colour, rect, tolerance);
}

bool GamePixels::Capture(RECT rect, HBITMAP& slot) const
{
    if (m_shot != nullptr && m_shot->CanCopyToBitmap()) {
        slot = m_shot->CopyToBitmap(rect);
        return slot != nullptr;
    }
    return CaptureRect(m_window, rect, slot, false);
}
