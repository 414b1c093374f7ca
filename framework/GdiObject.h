// Owning, move-only wrapper of one GDI object handle (bitmap, pen, brush, font):
// DeleteObject when it goes out of scope. A raw handle is the non-owning view;
// Get() hands one out without giving up ownership.
#pragma once

#include <windows.h>

#include <utility>

#include "GdiCounters.h"

namespace vx {

template <class Handle> struct GdiObjectKind;
template <> struct GdiObjectKind<HBITMAP> { static constexpr GdiKind value = GdiKind::Bitmap; };
template <> struct GdiObjectKind<HPEN> { static constexpr GdiKind value = GdiKind::Pen; };
template <> struct GdiObjectKind<HBRUSH> { static constexpr GdiKind value = GdiKind::Brush; };
template <> struct GdiObjectKind<HFONT> { static constexpr GdiKind value = GdiKind::Font; };

template <class Handle>
class GdiObject {
public:
    static constexpr GdiKind kKind = GdiObjectKind<Handle>::value;

    constexpr GdiObject() noexcept = default;
    // Takes ownership of `handle` (null gives an empty object).
    explicit GdiObject(Handle handle) noexcept { Attach(handle); }
    GdiObject(GdiObject&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = other.m_handle;
            other.m_handle = nullptr;
        }
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    ~GdiObject() { Reset(); }

    Handle Get() const noexcept { return m_handle; }
    operator Handle() const noexcept { return m_handle; }
    bool IsNull() const noexcept { return m_handle == nullptr; }
    explicit operator bool() const noexcept { return m_handle != nullptr; }

    // Deletes the object held (if any) and takes ownership of `handle`.
    void Attach(Handle handle) noexcept {
        if (handle == m_handle) return;
        Reset();
        if (handle) {
            m_handle = handle;
            detail::CountGdiUp(kKind);
        }
    }
    // Gives up ownership: the caller now deletes the handle.
    Handle Detach() noexcept {
        Handle handle = m_handle;
        if (handle) {
            m_handle = nullptr;
            detail::CountGdiDown(kKind);
        }
        return handle;
    }
    // Deletes the object held; the wrapper becomes empty.
    void Reset() noexcept {
        if (m_handle) {
            DeleteObject(m_handle);
            m_handle = nullptr;
            detail::CountGdiDown(kKind);
        }
    }

private:
    Handle m_handle = nullptr;
};

using Pen = GdiObject<HPEN>;
using Brush = GdiObject<HBRUSH>;
using Font = GdiObject<HFONT>;

inline Pen MakePen(int style, int width, COLORREF colour) {
    return Pen(CreatePen(style, width, colour));
}
inline Brush MakeSolidBrush(COLORREF colour) {
    return Brush(CreateSolidBrush(colour));
}

} // namespace vx
