// Owning, move-only wrapper of one handle that is released by one call
// (DeleteObject, DestroyIcon, DestroyMenu, FreeLibrary...): the release runs
// when the owner goes out of scope. A raw handle is the non-owning view; Get()
// hands one out without giving up ownership. Each kind is counted in the live
// counters while an owner holds it.
//
// Traits: `Handle` (the handle type), `kKind` (its counter) and
// `static void Release(Handle)`.
#pragma once

#include <windows.h>

#include "GdiCounters.h"

namespace vx {

template <class Traits>
class HandleOwner {
public:
    using Handle = typename Traits::Handle;

    constexpr HandleOwner() noexcept = default;
    // Takes ownership of `handle` (null gives an empty owner).
    explicit HandleOwner(Handle handle) noexcept { Attach(handle); }
    HandleOwner(HandleOwner&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
    HandleOwner& operator=(HandleOwner&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = other.m_handle;
            other.m_handle = nullptr;
        }
        return *this;
    }
    HandleOwner(const HandleOwner&) = delete;
    HandleOwner& operator=(const HandleOwner&) = delete;
    ~HandleOwner() { Reset(); }

    Handle Get() const noexcept { return m_handle; }
    operator Handle() const noexcept { return m_handle; }
    bool IsNull() const noexcept { return m_handle == nullptr; }
    explicit operator bool() const noexcept { return m_handle != nullptr; }

    // Releases the handle held (if any) and takes ownership of `handle`.
    void Attach(Handle handle) noexcept {
        if (handle == m_handle) return;
        Reset();
        if (handle) {
            m_handle = handle;
            detail::CountGdiUp(Traits::kKind);
        }
    }
    // Gives up ownership: the caller now releases the handle.
    Handle Detach() noexcept {
        Handle handle = m_handle;
        if (handle) {
            m_handle = nullptr;
            detail::CountGdiDown(Traits::kKind);
        }
        return handle;
    }
    // Releases the handle held; the owner becomes empty.
    void Reset() noexcept {
        if (m_handle) {
            Traits::Release(m_handle);
            m_handle = nullptr;
            detail::CountGdiDown(Traits::kKind);
        }
    }

private:
    Handle m_handle = nullptr;
};

} // namespace vx
