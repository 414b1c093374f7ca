// Process-wide counts of the GDI objects, device contexts and the other
// handles (icons, cursors, menus, loaded modules, kernel objects and mapped
// views) that the owning wrappers of this folder hold right now. A wrapper
// counts a handle up when it takes ownership (creates it or has it attached)
// and down when it lets go of it (deletes, releases or detaches it), so a
// balanced count proves that every path released what it made. Tests read
// them; the program never needs to.
#pragma once

#include <atomic>

namespace vx {

enum class GdiKind {
    Bitmap, Pen, Brush, Font, MemoryDc, WindowDc, PaintDc, Icon, Cursor, Menu, Module, KernelObject, MappedView, Count
};

// Number of live handles of one kind owned by wrappers.
long LiveGdiCount(GdiKind kind);
// Sum over all kinds.
long LiveGdiTotal();

namespace detail {
void CountGdiUp(GdiKind kind);
void CountGdiDown(GdiKind kind);
} // namespace detail

} // namespace vx
