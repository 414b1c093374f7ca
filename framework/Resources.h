// The module whose resources (dialog templates, bitmaps, icons, menus) the
// program loads by id: the executable itself unless told otherwise. Test
// programs carry their own resources in the test executable, so the default
// serves them as well.
#pragma once

#include <windows.h>

namespace vx {

HINSTANCE ResourceModule();

// Null puts the executable back.
void SetResourceModule(HINSTANCE module);

} // namespace vx
