// Capture of the screen and of the game window into bitmaps, and the searches
// of the pixel layer run in window coordinates. Rectangles are inclusive on all
// four sides: (l, t, r, b) covers (r - l + 1) x (b - t + 1) pixels. Every bitmap
// returned belongs to the caller; an out slot is overwritten, not deleted.
// Pixels a capture cannot supply (outside the source, a failed copy, no
// screenshot, a window that has gone) are black, and a capture that copied
// nothing returns false; the searches and the count then find nothing.
#pragma once

#include <windows.h>

#include "CaptureMath.h"

// The one screenshot of the game window per location step; every capture of a
// window other than the desktop crops it.
extern HBITMAP g_gameWindowShot;
// Frame pens: green for a searched area, red for a hit. Made once, never deleted.
extern HPEN g_greenPen;
extern HPEN g_redPen;

HBITMAP LoadResourceBitmap(WORD id);
void GetBitmapSize(HBITMAP bitmap, int& width, int& height);
void DrawFrame(HDC dc, RECT rect, HPEN pen);
// Copies `area` from the screen context `screen` into `target`: in one piece,
// or, with a budget `bandPixels` of 1 or more, in horizontal bands of at most
// that many pixels (whole rows, at least one). True when every piece was
// copied. Every copy of a large area from the screen goes through here.
//
// The program copies in one piece: the display server reads one copy at one
// moment, whereas each band is a read of its own, and a screen that changes
// between two of them gives a picture that never was on the screen (the end
// signal's top above the results' play-again button, which reads as a game
// end over the board art). One piece costs more under Wine on X: about 20 ms
// for the game window, against about 2.3 ms in bands of 120,000 pixels, as
// the process waits on the display server for a copy of more than about
// 155,000 pixels; bench/screen/capture_bench prints the figures.
bool CopyFromScreen(HDC target, HDC screen, const CopyArea& area, int bandPixels = 0);
bool CaptureScreenRect(HWND window, RECT rect, HBITMAP& slot, bool frame);
bool CropBitmap(HBITMAP source, RECT rect, HBITMAP& slot);
bool CaptureRect(HWND window, RECT rect, HBITMAP& slot, bool frame);
// Replaces the slot's bitmap by the screen under the window's outer rectangle;
// when the window has gone the slot is left empty and the result is false.
bool CaptureWindowScreenshot(HWND window, HBITMAP& slot);
bool FindBitmapInWindow(HWND window, HBITMAP templ, POINT& out, RECT rect, bool hitFrame,
                        bool areaFrame);
bool FindBitmapInWindowPercent(HWND window, HBITMAP templ, POINT& out, RECT rect, bool hitFrame,
                               bool areaFrame, int percent);
bool FindResourceBitmapInWindow(HWND window, WORD id, POINT& out, RECT rect, bool hitFrame,
                                bool areaFrame);
bool FindResourceBitmapInWindowPercent(HWND window, WORD id, POINT& out, RECT rect, bool hitFrame,
                                       bool areaFrame, int percent);
int CountColourInWindowRect(HWND window, COLORREF colour, RECT rect, int tolerance);
bool SaveBitmapAsBmp(HBITMAP bitmap, const char* path);
