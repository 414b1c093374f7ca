/*
 * Keeps the module resources are loaded from in an atomic, answering the executable's own handle
 * while none is set.
 */
#include "Resources.h"

#include <atomic>

namespace vx {
namespace {

constinit std::atomic<HINSTANCE> g_module = nullptr;

} // namespace

HINSTANCE ResourceModule() {
    const HINSTANCE module = g_module.load();
    return module ? module : GetModuleHandleA(nullptr);
}

void SetResourceModule(HINSTANCE module) {
    g_module.store(module);
}

} // namespace vx
