// Owner of a module loaded with LoadLibraryA (FreeLibrary when it goes).
#pragma once

#include <windows.h>

#include <string>

#include "HandleOwner.h"

namespace vx {

struct ModuleTraits {
    using Handle = HMODULE;
    static constexpr GdiKind kKind = GdiKind::Module;
    static void Release(HMODULE module) noexcept { FreeLibrary(module); }
};

using Module = HandleOwner<ModuleTraits>;

enum class ModuleUse { Code, ResourcesOnly };

// Loads `path`; empty when it cannot be loaded. ResourcesOnly maps the file
// as data (LOAD_LIBRARY_AS_DATAFILE): enough for its icons and cursors, and
// nothing of it runs.
Module LoadModule(const std::string& path, ModuleUse use = ModuleUse::Code);

} // namespace vx
