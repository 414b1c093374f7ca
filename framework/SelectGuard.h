// Selects a GDI object into a device context and puts the previous one back
// when it goes out of scope. Move-only; an empty guard restores nothing.
#pragma once

#include <windows.h>

namespace vx {

class SelectGuard {
public:
    SelectGuard() noexcept = default;
    SelectGuard(HDC dc, HGDIOBJ object) noexcept {
        if (dc && object) {
            HGDIOBJ previous = SelectObject(dc, object);
            if (previous && previous != HGDI_ERROR) {
                m_dc = dc;
                m_previous = previous;
            }
        }
    }
    SelectGuard(SelectGuard&& other) noexcept : m_dc(other.m_dc), m_previous(other.m_previous) {
        other.m_dc = nullptr;
        other.m_previous = nullptr;
    }
    SelectGuard& operator=(SelectGuard&& other) noexcept {
        if (this != &other) {
            Restore();
            m_dc = other.m_dc;
            m_previous = other.m_previous;
            other.m_dc = nullptr;
            other.m_previous = nullptr;
        }
        return *this;
    }
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;
    ~SelectGuard() { Restore(); }

    // Whether the selection took place.
    bool Selected() const noexcept { return m_previous != nullptr; }
    HGDIOBJ Previous() const noexcept { return m_previous; }

    // Puts the previous object back now.
    void Restore() noexcept {
        if (m_dc && m_previous) SelectObject(m_dc, m_previous);
        m_dc = nullptr;
        m_previous = nullptr;
    }

private:
    HDC m_dc = nullptr;
    HGDIOBJ m_previous = nullptr;
};

} // namespace vx
