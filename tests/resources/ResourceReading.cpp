/*
 * Reads resources and version information of the running executable back into plain values for
 * tests. Bitmaps are loaded as DIB sections and converted to top-down 32-bit pixels through
 * GetDIBits. Icons are drawn with their mask onto a 32-bit canvas filled with a background colour.
 * Icon directories are walked from their raw group data, and menus through the menu API. Version
 * strings come from the file's version block, which is read anew for each query. Luminance and
 * contrast ratio are computed from COLORREF values.
 */
#include "ResourceReading.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "framework/Bitmap.h"
#include "framework/DeviceContext.h"
#include "framework/SelectGuard.h"
#include "tests/support/Dib32.h"

namespace vxtest {

namespace {

// A null module name gives the handle of the executable that created the process.
HINSTANCE Program() { return GetModuleHandleA(nullptr); }

// The pixels of any bitmap, converted to 32 bits, row by row from the top.
std::vector<COLORREF> PixelsOf(HBITMAP bitmap, int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height asks GetDIBits for a top-down layout, so element 0 is the top-left pixel.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits each pixel is one uint32_t whatever the bitmap's own depth, and rows need no
    // padding, so width * height values fit exactly.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<uint32_t> bits(static_cast<size_t>(width) * height);
    vx::WindowDc screen(nullptr);
    std::vector<COLORREF> pixels;
    // GetDIBits returns the number of rows copied. Anything short of all rows gives an empty
    // vector, which callers see as a size mismatch.
    if (GetDIBits(screen, bitmap, 0, height, bits.data(), &info, DIB_RGB_COLORS) != height) {
        return pixels;
    }
    pixels.reserve(bits.size());
    for (uint32_t p : bits) {
        pixels.push_back(FromDibPixel(p));
    }
    return pixels;
}

} // namespace

Picture ReadBitmapResource(int id)
{
    Picture picture;
    vx::Bitmap bitmap(static_cast<HBITMAP>(
        LoadImageA(Program(), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    DIBSECTION section{};
    // GetObject fills a whole DIBSECTION only for a DIB section. A smaller return leaves the
    // picture empty at 0 x 0.
    if (bitmap.IsNull() || GetObjectA(bitmap, sizeof(section), &section) != sizeof(section)) {
        return picture;
    }
    picture.width = section.dsBm.bmWidth;
    picture.height = section.dsBm.bmHeight;
    picture.bitsPerPixel = section.dsBm.bmBitsPixel;
    picture.pixels = PixelsOf(bitmap, picture.width, picture.height);
    return picture;
}

Picture DrawIconResource(int id, int size, COLORREF background)
{
    Picture picture;
    HICON icon = static_cast<HICON>(
        LoadImageA(Program(), MAKEINTRESOURCEA(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (icon == nullptr) {
        return picture;
    }
    uint32_t* bits = nullptr;
    // bits points at the canvas's own pixel memory, which is filled and read directly below.
    vx::Bitmap canvas(MakeDib32(size, size, &bits));
    if (!canvas.IsNull()) {
        for (int i = 0; i < size * size; ++i) {
            bits[i] = ToDibPixel(background);
        }
        vx::MemoryDc dc(nullptr);
        vx::SelectGuard selected(dc, canvas);
        // DI_NORMAL applies the icon's mask, so transparent parts keep the background colour.
        DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
        // GDI may batch drawing. Flushing ensures bits holds the drawn icon before it is read.
        GdiFlush();
        picture.width = size;
        picture.height = size;
        for (int i = 0; i < size * size; ++i) {
            // The top byte is masked off so that pixels compare by colour alone.
            picture.pixels.push_back(FromDibPixel(bits[i] & 0xFFFFFF));
        }
    }
    // Reached on both paths, including when the canvas could not be made.
    DestroyIcon(icon);
    return picture;
}

std::vector<IconImageEntry> IconResourceImages(int id)
{
    std::vector<IconImageEntry> images;
    HRSRC found = FindResourceA(Program(), MAKEINTRESOURCEA(id), RT_GROUP_ICON);
    HGLOBAL loaded = found != nullptr ? LoadResource(Program(), found) : nullptr;
    const auto* data = static_cast<const uint8_t*>(loaded != nullptr ? LockResource(loaded) : nullptr);
    const DWORD size = found != nullptr ? SizeofResource(Program(), found) : 0;
    // Six bytes is the smallest directory: the reserved, type and count words.
    if (data == nullptr || size < 6) {
        return images;
    }
    // Directory: reserved, type, count (16-bit each), then 14-byte entries:
    // width, height, colours, reserved (bytes), planes, bits (16-bit), size (32-bit), id (16-bit).
    const int count = data[4] | (data[5] << 8);
    // Entries that would run past the resource are not read. With size 34, only entries ending by
    // offset 6 + 28 = 34 are read, which is two entries.
    for (int i = 0; i < count && 6u + 14u * (i + 1) <= size; ++i) {
        const uint8_t* entry = data + 6 + 14 * i;
        // A stored 0 means 256 pixels.
        const int width = entry[0] == 0 ? 256 : entry[0];
        const int height = entry[1] == 0 ? 256 : entry[1];
        // Bytes 6 and 7 of the entry hold the 16-bit bit count.
        images.push_back({width, height, entry[6] | (entry[7] << 8)});
    }
    return images;
}

namespace {

// Recurses into submenus, adding two spaces of indent per level. Each query fetches type, id, text
// and submenu at once.
void DescribeMenu(HMENU menu, const std::string& indent, std::vector<std::string>& lines)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        MENUITEMINFOA item{};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
        item.dwTypeData = text;
        // cch is the buffer size in characters, so longer texts are cut to fit.
        item.cch = sizeof(text);
        // A failed query still adds a line, so later items keep their positions.
        if (!GetMenuItemInfoA(menu, i, TRUE, &item)) {
            lines.push_back(indent + "?");
            continue;
        }
        // Tested before the submenu, so a separator never shows text.
        if (item.fType & MFT_SEPARATOR) {
            lines.push_back(indent + "-");
        } else if (item.hSubMenu != nullptr) {
            lines.push_back(indent + text);
            DescribeMenu(item.hSubMenu, indent + "  ", lines);
        } else {
            lines.push_back(indent + text + " = " + std::to_string(item.wID));
        }
    }
}

} // namespace

std::vector<std::string> ReadMenuResource(int id)
{
    std::vector<std::string> lines;
    HMENU menu = LoadMenuA(Program(), MAKEINTRESOURCEA(id));
    if (menu != nullptr) {
        DescribeMenu(menu, "", lines);
        // The menu comes from LoadMenu and is attached to no window, so it is destroyed here.
        DestroyMenu(menu);
    }
    return lines;
}

namespace {

std::vector<char> VersionBlock()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
    std::vector<char> block(size);
    // A size of 0 means there is no version block. The block is then empty, which both readers
    // below treat as none.
    if (size == 0 || !GetFileVersionInfoA(path, 0, size, block.data())) {
        block.clear();
    }
    return block;
}

} // namespace

std::string VersionString(const std::string& key)
{
    std::vector<char> block = VersionBlock();
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* translations = nullptr;
    UINT length = 0;
    // Translation is an array of language and code-page pairs. Only the first pair is used, and
    // the length check rejects an empty array.
    if (block.empty() ||
        !VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations),
                        &length) ||
        length < sizeof(Translation)) {
        return {};
    }
    char query[128];
    // Language 0x0409 and code page 0x04b0 give "\StringFileInfo\040904b0\" followed by the key.
    // Each part is four lowercase hex digits.
    std::snprintf(query, sizeof(query), "\\StringFileInfo\\%04x%04x\\%s", translations[0].language,
                  translations[0].codePage, key.c_str());
    char* value = nullptr;
    // value points into block, so it is copied into the returned string before block is freed.
    if (!VerQueryValueA(block.data(), query, reinterpret_cast<void**>(&value), &length) || value == nullptr) {
        return {};
    }
    return value;
}

std::string FixedFileVersion()
{
    std::vector<char> block = VersionBlock();
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (block.empty() || !VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length) ||
        length < sizeof(VS_FIXEDFILEINFO)) {
        return {};
    }
    return std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." + std::to_string(LOWORD(fixed->dwFileVersionMS)) +
           "." + std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
           std::to_string(LOWORD(fixed->dwFileVersionLS));
}

double Luminance(COLORREF colour)
{
    // sRGB linearisation: small values are scaled linearly, the rest follow the power curve. 0
    // gives 0 and 255 gives 1.
    auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights sum to 1, so white gives 1.0 and black gives 0.0.
    return 0.2126 * channel(GetRValue(colour)) + 0.7152 * channel(GetGValue(colour)) +
           0.0722 * channel(GetBValue(colour));
}

double ContrastRatio(COLORREF a, COLORREF b)
{
    double la = Luminance(a);
    double lb = Luminance(b);
    // Ordering the two luminances keeps the ratio at 1 or more, whichever colour is lighter.
    if (la < lb) {
        std::swap(la, lb);
    }
    // Black against white gives (1 + 0.05) / (0 + 0.05) = 21, the largest ratio. Equal colours
    // give 1.
    return (la + 0.05) / (lb + 0.05);
}

} // namespace vxtest
