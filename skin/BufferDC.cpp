#include "BufferDC.h"

CBufferDC::CBufferDC(HWND window) : vx::PaintDc(window) {
    if (!window || !PaintHandle()) return;

    RECT client{};
    if (!GetClientRect(window, &client)) return;
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;

    vx::MemoryDc memory(PaintHandle());
    vx::Bitmap buffer = vx::Bitmap::CreateCompatible(PaintHandle(), width, height);
    if (!memory.Get() || !buffer) return;
    vx::SelectGuard selected(memory, buffer);
    if (!selected.Selected()) return;

    m_memory = std::move(memory);
    m_buffer = std::move(buffer);
    m_bufferSelected = std::move(selected);
    m_client = client;
    // From here on everything drawn through this object lands in the buffer.
    m_dc = m_memory.Get();
}

CBufferDC::~CBufferDC() {
    if (!IsBuffering()) return;
    Flush();
    // Members then put the previous bitmap back, delete the buffer and the
    // memory context; the paint context ends last, in the base.
    m_dc = PaintHandle();
}

void CBufferDC::Flush() {
    if (!IsBuffering()) return;
    BitBlt(PaintHandle(), m_client.left, m_client.top, m_client.right - m_client.left,
           m_client.bottom - m_client.top, m_memory, 0, 0, SRCCOPY);
}
