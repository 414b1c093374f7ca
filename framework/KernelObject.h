// Owners of a kernel object's handle (CloseHandle: a file mapping, an event, a
// process) and of a view mapped from a file mapping (UnmapViewOfFile).
#pragma once

#include <windows.h>

#include "HandleOwner.h"

namespace vx {

struct KernelObjectTraits {
    using Handle = HANDLE;
    static constexpr GdiKind kKind = GdiKind::KernelObject;
    static void Release(HANDLE handle) noexcept { CloseHandle(handle); }
};

struct MappedViewTraits {
    using Handle = void*;
    static constexpr GdiKind kKind = GdiKind::MappedView;
    static void Release(void* view) noexcept { UnmapViewOfFile(view); }
};

// Null, not INVALID_HANDLE_VALUE, is the empty handle: what CreateFileMapping,
// OpenProcess and CreateEvent answer when they fail. (CreateFile's failure
// must be turned into null before it is owned.)
using KernelObject = HandleOwner<KernelObjectTraits>;
using MappedView = HandleOwner<MappedViewTraits>;

} // namespace vx
