// A memory device context for GetDIBits (compatible with the screen), deleted
// on every path.
#pragma once

#include <windows.h>

class MemoryContext {
public:
    MemoryContext() : m_dc(CreateCompatibleDC(nullptr)) {}
    ~MemoryContext()
    {
        if (m_dc != nullptr) {
            DeleteDC(m_dc);
        }
    }
    MemoryContext(const MemoryContext&) = delete;
    MemoryContext& operator=(const MemoryContext&) = delete;
    HDC get() const { return m_dc; }

private:
    HDC m_dc;
};
