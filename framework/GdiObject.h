// Owning, move-only wrapper of one GDI object handle (bitmap, pen, brush, font):
// DeleteObject when it goes out of scope (see HandleOwner.h).
#pragma once

#include <windows.h>

#include "GdiCounters.h"
#include "HandleOwner.h"

namespace vx {

// Maps each handle type to its live counter. Only the primary template is declared, so GdiObject
// of any other handle type fails to compile.
template <class Handle> struct GdiObjectKind;
template <> struct GdiObjectKind<HBITMAP> { static constexpr GdiKind value = GdiKind::Bitmap; };
template <> struct GdiObjectKind<HPEN> { static constexpr GdiKind value = GdiKind::Pen; };
template <> struct GdiObjectKind<HBRUSH> { static constexpr GdiKind value = GdiKind::Brush; };
template <> struct GdiObjectKind<HFONT> { static constexpr GdiKind value = GdiKind::Font; };

template <class HandleType>
struct GdiObjectTraits {
    using Handle = HandleType;
    static constexpr GdiKind kKind = GdiObjectKind<HandleType>::value;
    // DeleteObject releases all four kinds, so one traits template serves them all.
    static void Release(HandleType handle) noexcept { DeleteObject(handle); }
};

// The inherited constructors take ownership of a raw handle; a null one gives an empty owner,
// which is not counted.
template <class Handle>
class GdiObject : public HandleOwner<GdiObjectTraits<Handle>> {
public:
    static constexpr GdiKind kKind = GdiObjectKind<Handle>::value;
    using HandleOwner<GdiObjectTraits<Handle>>::HandleOwner;
};

using Pen = GdiObject<HPEN>;
using Brush = GdiObject<HBRUSH>;
using Font = GdiObject<HFONT>;

// A failed CreatePen gives null and therefore an empty Pen, which callers can test with IsNull.
inline Pen MakePen(int style, int width, COLORREF colour) {
    return Pen(CreatePen(style, width, colour));
}
inline Brush MakeSolidBrush(COLORREF colour) {
    return Brush(CreateSolidBrush(colour));
}

} // namespace vx
