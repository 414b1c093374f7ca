/*
 * Wraps the trackbar's TBM_ messages, sent through the inherited Send, which answers zero when no
 * window is bound.
 */
#include "Trackbar.h"

#include <commctrl.h>

namespace vx {

void Trackbar::SetRange(int minimum, int maximum, bool redraw) const {
    // The minimum goes without redraw so that a redraw, if asked, happens once after both ends are
    // set.
    Send(TBM_SETRANGEMIN, FALSE, minimum);
    Send(TBM_SETRANGEMAX, redraw ? TRUE : FALSE, maximum);
}

int Trackbar::RangeMin() const {
    return static_cast<int>(Send(TBM_GETRANGEMIN));
}

int Trackbar::RangeMax() const {
    return static_cast<int>(Send(TBM_GETRANGEMAX));
}

void Trackbar::SetTickFrequency(int frequency) const {
    Send(TBM_SETTICFREQ, static_cast<WPARAM>(frequency));
}

void Trackbar::SetPos(int position, bool redraw) const {
    Send(TBM_SETPOS, redraw ? TRUE : FALSE, position);
}

int Trackbar::Pos() const {
    return static_cast<int>(Send(TBM_GETPOS));
}

} // namespace vx
