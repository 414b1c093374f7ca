/*
 * Loads a module by path into an owner that frees it; an empty path gives an empty owner without
 * trying.
 */
#include "Module.h"

namespace vx {

Module LoadModule(const std::string& path, ModuleUse use) {
    if (path.empty()) return Module();
    const DWORD flags = use == ModuleUse::ResourcesOnly ? LOAD_LIBRARY_AS_DATAFILE : 0;
    return Module(LoadLibraryExA(path.c_str(), nullptr, flags));
}

} // namespace vx
