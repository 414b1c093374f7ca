// A static control of a dialog taken over as an object: the base of controls
// that paint a picture of their own in a place the template reserves.
#pragma once

#include "SubclassedWindow.h"

namespace vx {

class Static : public SubclassedWindow {};

} // namespace vx
