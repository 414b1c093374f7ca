// Reading the program's resources back in a test: bitmaps and icons as pixels,
// icon directories, menus as lines of text, version strings. Every handle is
// released before a function returns; the results are plain values.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace vxtest {

struct Picture {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;         // of the resource as loaded (bitmaps only)
    std::vector<COLORREF> pixels; // row by row from the top

    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Bitmap resource `id` of the executable, as stored (no conversion to the
// screen's format); empty when there is none.
Picture ReadBitmapResource(int id);

// Icon resource `id` at `size` x `size`, drawn with its mask over `background`.
Picture DrawIconResource(int id, int size, COLORREF background);

struct IconImageEntry {
    int width;
    int height;
    int bitsPerPixel;
};
// The images that icon resource `id` holds (its directory), in stored order.
std::vector<IconImageEntry> IconResourceImages(int id);

// Menu resource `id` as lines: a popup is its text, its entries follow indented
// by two blanks as "text = id", a separator is "-". Empty when there is none.
std::vector<std::string> ReadMenuResource(int id);

// A string of this executable's version information ("ProductName", ...), in
// its first language block; empty when there is none.
std::string VersionString(const std::string& key);
// The file version of this executable's fixed version information, as
// "major.minor.build.revision"; empty when there is none.
std::string FixedFileVersion();

// Relative luminance (0 to 1) and the contrast ratio of two colours, as the
// usual accessibility rules define them.
double Luminance(COLORREF colour);
double ContrastRatio(COLORREF a, COLORREF b);

} // namespace vxtest
