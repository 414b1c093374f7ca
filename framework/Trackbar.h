// A trackbar (slider) of a dialog, taken over as an object.
#pragma once

#include <windows.h>

#include "SubclassedWindow.h"

namespace vx {

class Trackbar : public SubclassedWindow {
public:
    void SetRange(int minimum, int maximum, bool redraw = false) const;
    int RangeMin() const;
    int RangeMax() const;
    // A tick mark every `frequency` positions (with the TBS_AUTOTICKS style).
    void SetTickFrequency(int frequency) const;
    // Moves the thumb; the trackbar keeps it within its range.
    void SetPos(int position, bool redraw = true) const;
    int Pos() const;
};

} // namespace vx
