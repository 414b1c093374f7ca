// The common controls the program's dialogs and buttons use (trackbar,
// tooltips and the rest of the standard set) are registered once per process,
// before the first dialog or tooltip is made.
#pragma once

namespace vx {

void EnsureCommonControls();

} // namespace vx
