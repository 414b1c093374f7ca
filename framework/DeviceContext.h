// Device contexts. DcRef is the non-owning view of a device-context handle;
// the owning kinds derive from it and release their handle the way it was
// obtained: MemoryDc (CreateCompatibleDC / DeleteDC), WindowDc (GetDC or
// GetWindowDC / ReleaseDC) and PaintDc (BeginPaint / EndPaint). Owning kinds
// are move-only, except PaintDc, which belongs to one paint handler's scope.
#pragma once

#include <windows.h>

namespace vx {

class DcRef {
public:
    constexpr DcRef() noexcept = default;
    constexpr explicit DcRef(HDC dc) noexcept : m_dc(dc) {}

    HDC Get() const noexcept { return m_dc; }
    operator HDC() const noexcept { return m_dc; }
    bool IsNull() const noexcept { return m_dc == nullptr; }

    int SaveDc() const { return m_dc ? SaveDC(m_dc) : 0; }
    bool RestoreDc(int saved) const { return m_dc && RestoreDC(m_dc, saved); }

protected:
    HDC m_dc = nullptr;
};

class MemoryDc : public DcRef {
public:
    MemoryDc() noexcept = default;
    // A memory context compatible with `dc` (null: the screen).
    explicit MemoryDc(HDC compatibleWith);
    MemoryDc(MemoryDc&& other) noexcept;
    MemoryDc& operator=(MemoryDc&& other) noexcept;
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    ~MemoryDc() { Reset(); }

    void Reset() noexcept;

private:
    void TakeFrom(MemoryDc& other) noexcept;
};

class WindowDc : public DcRef {
public:
    enum class Area { Client, Whole };

    WindowDc() noexcept = default;
    // The client area (GetDC) or the whole window with its frame (GetWindowDC);
    // a null window gives the screen.
    explicit WindowDc(HWND window, Area area = Area::Client);
    WindowDc(WindowDc&& other) noexcept;
    WindowDc& operator=(WindowDc&& other) noexcept;
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc() { Reset(); }

    HWND Window() const noexcept { return m_window; }
    void Reset() noexcept;

private:
    void TakeFrom(WindowDc& other) noexcept;
    HWND m_window = nullptr;
};

// BeginPaint on construction, EndPaint on destruction. A null window or a
// failed BeginPaint leaves the handle null.
class PaintDc : public DcRef {
public:
    explicit PaintDc(HWND window);
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    ~PaintDc();

    HWND Window() const noexcept { return m_window; }
    // The handle BeginPaint returned, whatever Get() stands for at the moment.
    HDC PaintHandle() const noexcept { return m_paint.hdc; }
    const PAINTSTRUCT& PaintInfo() const noexcept { return m_paint; }

private:
    HWND m_window = nullptr;
    PAINTSTRUCT m_paint{};
};

} // namespace vx
