// Pixel questions asked of bitmaps: template search (exact within a per-channel
// tolerance, or with a share of mismatching pixels), colour search, count and
// two-colour filter, and a pixel hash. Bitmap handles belong to the caller.
#pragma once

#include <windows.h>

#include <cstdint>

class CxImage;

// Largest per-channel difference the template and colour searches allow; 0 is
// exact. A caller sets it right before its search and puts 0 back afterwards.
extern int g_colourTolerance;

// Reflected CRC-32 table of the polynomial 0xEDB88320.
extern const uint32_t g_crcTable[256];

bool FindImage(HBITMAP image, HBITMAP templ, POINT& out);
bool FindImagePercent(HBITMAP image, HBITMAP templ, POINT& out, int percent);
// mode 0: outermost matching column (direction 0 leftmost, 1 rightmost);
// mode 1: first row holding the colour (direction 0 from the top, 1 from the bottom).
bool FindColour(HBITMAP bitmap, COLORREF colour, POINT& out, int x0, int y0, int x1, int y1,
                int mode, int direction, bool inclusive);
uint32_t CountColour(HBITMAP bitmap, COLORREF colour, int tolerance);
// Replaces every pixel by `ink` (when within `tolerance` of it) or `other`; the
// new bitmap goes into `slot` (the source is deleted when the slot held it).
bool FilterColour(HBITMAP source, COLORREF ink, COLORREF other, HBITMAP& slot, int tolerance);
bool HashBitmapPixels(HBITMAP bitmap, uint32_t& hash);
int CrcStep(uint8_t byte, uint32_t& hash);

// The same searches on images already in memory (what the handle versions run
// after converting their bitmaps). Coordinates are picture coordinates, y down.
bool FindImageIn(const CxImage& image, const CxImage& templ, POINT& out, int tolerance);
bool FindImagePercentIn(const CxImage& image, const CxImage& templ, POINT& out, int percent,
                        int tolerance);
// Largest mismatch count FindImagePercent accepts for a template of `pixels` pixels.
int MismatchThreshold(int percent, int pixels);
