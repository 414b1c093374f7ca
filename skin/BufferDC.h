// Paint context that sends all drawing into an off-screen bitmap of the
// window's client size and copies it onto the window in one piece, so a window
// that paints in layers does not flicker. Build it at the start of a WM_PAINT
// handler in place of a vx::PaintDc; the picture reaches the window when it
// goes out of scope (or earlier through Flush). When the window is null or
// BeginPaint gives no handle, or the buffer cannot be made, drawing goes
// straight to the paint context.
#pragma once

#include <windows.h>

#include "framework/Bitmap.h"
#include "framework/DeviceContext.h"
#include "framework/SelectGuard.h"

class CBufferDC : public vx::PaintDc {
public:
    explicit CBufferDC(HWND window);
    ~CBufferDC();

    // Copies the buffer onto the window's client area.
    void Flush();
    bool IsBuffering() const { return m_memory.Get() != nullptr; }
    // The window's client rectangle at construction (empty when not buffering).
    const RECT& ClientRect() const { return m_client; }

private:
    vx::MemoryDc m_memory;
    vx::Bitmap m_buffer;
    vx::SelectGuard m_bufferSelected;
    RECT m_client{};
};
