/*
 * Obtains and releases each kind of device context with its matching pair of calls and keeps the
 * GDI live counters balanced. A count goes up only when a handle was actually obtained and down
 * only when a held handle is released. A move hands the handle (and, for WindowDc, its window) to
 * the new owner and nulls the source, so the source's destructor releases nothing.
 */
#include "DeviceContext.h"

#include "GdiCounters.h"

namespace vx {

MemoryDc::MemoryDc(HDC compatibleWith) {
    m_dc = CreateCompatibleDC(compatibleWith);
    if (m_dc) detail::CountGdiUp(GdiKind::MemoryDc);
}

MemoryDc::MemoryDc(MemoryDc&& other) noexcept { TakeFrom(other); }

MemoryDc& MemoryDc::operator=(MemoryDc&& other) noexcept {
    if (this != &other) {
        // The handle this object already holds is released before the other's is taken, so it is
        // not leaked.
        Reset();
        TakeFrom(other);
    }
    return *this;
}

void MemoryDc::TakeFrom(MemoryDc& other) noexcept {
    m_dc = other.m_dc;
    other.m_dc = nullptr;
}

void MemoryDc::Reset() noexcept {
    if (m_dc) {
        DeleteDC(m_dc);
        m_dc = nullptr;
        detail::CountGdiDown(GdiKind::MemoryDc);
    }
}

WindowDc::WindowDc(HWND window, Area area) : m_window(window) {
    m_dc = area == Area::Whole ? GetWindowDC(window) : GetDC(window);
    if (m_dc) detail::CountGdiUp(GdiKind::WindowDc);
}

WindowDc::WindowDc(WindowDc&& other) noexcept { TakeFrom(other); }

WindowDc& WindowDc::operator=(WindowDc&& other) noexcept {
    if (this != &other) {
        Reset();
        TakeFrom(other);
    }
    return *this;
}

void WindowDc::TakeFrom(WindowDc& other) noexcept {
    m_dc = other.m_dc;
    m_window = other.m_window;
    other.m_dc = nullptr;
    other.m_window = nullptr;
}

void WindowDc::Reset() noexcept {
    if (m_dc) {
        // ReleaseDC needs the window the context came from, which is why TakeFrom moves m_window
        // along with m_dc.
        ReleaseDC(m_window, m_dc);
        m_dc = nullptr;
        detail::CountGdiDown(GdiKind::WindowDc);
    }
    m_window = nullptr;
}

PaintDc::PaintDc(HWND window) : m_window(window) {
    if (!window) return;
    m_dc = BeginPaint(window, &m_paint);
    if (m_dc) {
        detail::CountGdiUp(GdiKind::PaintDc);
    } else {
        // Clearing m_paint after a failed BeginPaint keeps hdc null, so the destructor neither
        // calls EndPaint nor counts down.
        m_paint = PAINTSTRUCT{};
    }
}

PaintDc::~PaintDc() {
    // Tests the handle BeginPaint returned rather than m_dc, matching the count the constructor
    // made.
    if (m_paint.hdc) {
        EndPaint(m_window, &m_paint);
        detail::CountGdiDown(GdiKind::PaintDc);
    }
}

} // namespace vx
