/*
 * Erases nothing, since skinned windows paint all of their area.
 */
#include "SkinErase.h"

BOOL SkinOnEraseBkgnd(HDC) {
    return FALSE;
}
