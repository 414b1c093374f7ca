#include "CxImage.h"

#include "framework/DeviceContext.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

uint32_t ColoursFor(uint32_t bpp)
{
    switch (bpp) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

uint32_t NormalisedBpp(uint32_t bpp)
{
    if (bpp <= 1) return 1;
    if (bpp <= 4) return 4;
    if (bpp <= 8) return 8;
    return 24;
}

} // namespace

// ---- CxIOFile --------------------------------------------------------------

CxIOFile::~CxIOFile()
{
    if (m_owns && m_stream) fclose(m_stream);
}

bool CxIOFile::Close()
{
    if (!m_stream) return true;
    if (!m_owns) return true;
    const int rc = fclose(m_stream);
    m_stream = nullptr;
    return rc == 0;
}

size_t CxIOFile::Read(void* buffer, size_t size, size_t count)
{
    return m_stream ? fread(buffer, size, count, m_stream) : 0;
}

size_t CxIOFile::Write(const void* buffer, size_t size, size_t count)
{
    return m_stream ? fwrite(buffer, size, count, m_stream) : 0;
}

bool CxIOFile::Seek(int32_t offset, int origin)
{
    return m_stream && fseek(m_stream, offset, origin) == 0;
}

int32_t CxIOFile::Tell()
{
    return m_stream ? static_cast<int32_t>(ftell(m_stream)) : 0;
}

int32_t CxIOFile::Size()
{
    if (!m_stream) return -1;
    const long here = ftell(m_stream);
    fseek(m_stream, 0, SEEK_END);
    const long size = ftell(m_stream);
    fseek(m_stream, here, SEEK_SET);
    return static_cast<int32_t>(size);
}

bool CxIOFile::Flush()
{
    return m_stream && fflush(m_stream) == 0;
}

bool CxIOFile::Eof()
{
    return !m_stream || feof(m_stream) != 0;
}

int32_t CxIOFile::Error()
{
    return m_stream ? ferror(m_stream) : -1;
}

bool CxIOFile::PutC(unsigned char c)
{
    return m_stream && fputc(c, m_stream) == c;
}

int32_t CxIOFile::GetC()
{
    return m_stream ? fgetc(m_stream) : -1;
}

// ---- CxImage ---------------------------------------------------------------

CxImage::CxImage(uint32_t imageType)
{
    Startup(imageType);
}

CxImage::~CxImage()
{
    Destroy();
}

void CxImage::Startup(uint32_t imageType)
{
    m_dib = nullptr;
    m_header = BITMAPINFOHEADER{};
    m_effWidth = 0;
    m_pixels = nullptr;
    m_ghost = nullptr;
    m_type = imageType;
    m_lastError[0] = '\0';
    m_backgroundIndex = -1;
    m_background = RGBQUAD{};
    m_nearestValid = false;
    SetXDPI(96);
    SetYDPI(96);
}

void CxImage::SetLastError(const char* text)
{
    strncpy(m_lastError, text, sizeof(m_lastError) - 1);
    m_lastError[sizeof(m_lastError) - 1] = '\0';
}

bool CxImage::Destroy()
{
    if (m_ghost) return false;
    free(m_dib);
    m_dib = nullptr;
    m_pixels = nullptr;
    return true;
}

void* CxImage::Create(int32_t width, int32_t height, uint32_t bpp, uint32_t imageType)
{
    if (!Destroy()) return nullptr;
    m_header = BITMAPINFOHEADER{};
    m_effWidth = 0;
    if (width <= 0 || height <= 0) {
        SetLastError("CxImage::Create : width and height must be greater than zero");
        return nullptr;
    }
    bpp = NormalisedBpp(bpp);
    // width * height * bpp / 256 > 256,000,000. The product can wrap only for
    // sizes far beyond the block limit below, which refuses them anyway.
    const unsigned long long bits = static_cast<unsigned long long>(width) *
                                    static_cast<unsigned long long>(height) * bpp;
    const uint32_t colours = ColoursFor(bpp);
    // Stride and block size in 64 bits: the header's 32-bit fields, the BMP
    // file's size field and the int offsets of the pixel walks must all hold
    // them, so a block (with its file header) beyond 2 GiB is refused as well.
    const unsigned long long stride =
        ((static_cast<unsigned long long>(width) * bpp + 31) / 32) * 4;
    const unsigned long long blockSize = sizeof(BITMAPINFOHEADER) + colours * 4ULL +
                                         stride * static_cast<unsigned long long>(height);
    if (bits / 256 > 256000000ULL || 14 + blockSize > 0x7FFFFFFFULL) {
        SetLastError("CXIMAGE_MAX_MEMORY exceeded");
        return nullptr;
    }
    m_effWidth = static_cast<uint32_t>(stride);

    m_header.biSize = sizeof(BITMAPINFOHEADER);
    m_header.biWidth = width;
    m_header.biHeight = height;
    m_header.biPlanes = 1;
    m_header.biBitCount = static_cast<WORD>(bpp);
    m_header.biCompression = BI_RGB;
    m_header.biSizeImage = m_effWidth * static_cast<uint32_t>(height);
    m_header.biXPelsPerMeter = static_cast<LONG>(std::floor(m_xdpi * 10000.0 / 254.0 + 0.5));
    m_header.biYPelsPerMeter = static_cast<LONG>(std::floor(m_ydpi * 10000.0 / 254.0 + 0.5));
    m_header.biClrUsed = colours;
    m_header.biClrImportant = 0;
    m_type = imageType;

    m_dib = malloc(GetSize());
    if (!m_dib) {
        SetLastError("CxImage::Create can't allocate memory");
        m_header = BITMAPINFOHEADER{};
        m_effWidth = 0;
        return nullptr;
    }
    if (colours) memset(static_cast<uint8_t*>(m_dib) + sizeof(BITMAPINFOHEADER), 0, GetPaletteSize());
    memcpy(m_dib, &m_header, sizeof(BITMAPINFOHEADER));
    m_pixels = static_cast<uint8_t*>(m_dib) + sizeof(BITMAPINFOHEADER) + GetPaletteSize();
    m_nearestValid = false;
    return m_dib;
}

bool CxImage::CreateFromHBITMAP(HBITMAP bitmap, HPALETTE palette)
{
    if (!Destroy()) return false;
    m_header = BITMAPINFOHEADER{};
    m_effWidth = 0;
    if (!bitmap) return false;
    BITMAP info{};
    if (!GetObjectA(bitmap, sizeof(info), &info)) return false;
    if (!Create(info.bmWidth, info.bmHeight, info.bmBitsPixel, CXIMAGE_FORMAT_UNKNOWN)) return false;

    const vx::WindowDc screen(nullptr);
    if (screen.IsNull()) return false;
    HPALETTE oldPalette = nullptr;
    if (palette) {
        oldPalette = SelectPalette(screen.Get(), palette, FALSE);
        RealizePalette(screen.Get());
    }
    // A conversion that fails leaves black pixels rather than whatever malloc gave.
    memset(m_pixels, 0, m_header.biSizeImage);
    const int lines = GetDIBits(screen.Get(), bitmap, 0, static_cast<UINT>(m_header.biHeight),
                                m_pixels, reinterpret_cast<BITMAPINFO*>(m_dib), DIB_RGB_COLORS);
    if (oldPalette) SelectPalette(screen.Get(), oldPalette, FALSE);
    // GetDIBits may have rewritten the block's header (image size); keep ours.
    memcpy(m_dib, &m_header, sizeof(BITMAPINFOHEADER));
    if (lines == 0) {
        SetLastError("GetDIBits failed");
        return false;
    }
    return true;
}

HBITMAP CxImage::MakeBitmap(HDC dc) const
{
    if (!m_dib) return nullptr;
    auto* info = reinterpret_cast<const BITMAPINFO*>(m_dib);
    if (dc) {
        return CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, m_pixels, info, DIB_RGB_COLORS);
    }
    const vx::MemoryDc memory(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(memory, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (section && bits) memcpy(bits, m_pixels, m_header.biSizeImage);
    return section;
}

uint8_t* CxImage::GetBits(uint32_t row) const
{
    if (!m_dib) return nullptr;
    if (row == 0) return m_pixels;
    if (row >= static_cast<uint32_t>(m_header.biHeight)) return nullptr;
    return m_pixels + static_cast<size_t>(row) * m_effWidth;
}

uint32_t CxImage::GetSize() const
{
    return m_header.biSize + m_header.biSizeImage + GetPaletteSize();
}

RGBQUAD* CxImage::GetPalette() const
{
    if (!m_dib || m_header.biClrUsed == 0) return nullptr;
    return reinterpret_cast<RGBQUAD*>(static_cast<uint8_t*>(m_dib) + sizeof(BITMAPINFOHEADER));
}

RGBQUAD CxImage::GetPaletteColor(uint8_t index) const
{
    RGBQUAD* palette = GetPalette();
    if (!palette || index >= m_header.biClrUsed) return RGBQUAD{};
    return palette[index];
}

bool CxImage::IsInside(int32_t x, int32_t y) const
{
    return x >= 0 && y >= 0 && x < m_header.biWidth && y < m_header.biHeight;
}

uint8_t CxImage::GetPixelIndex(int32_t x, int32_t y) const
{
    if (!m_dib || m_header.biClrUsed == 0) return 0;
    if (!IsInside(x, y)) {
        if (m_backgroundIndex != -1) return static_cast<uint8_t>(m_backgroundIndex);
        return *m_pixels;
    }
    const uint8_t* row = m_pixels + static_cast<size_t>(y) * m_effWidth;
    switch (m_header.biBitCount) {
    case 8: return row[x];
    case 4: {
        const uint8_t b = row[x >> 1];
        return (x & 1) ? (b & 0x0F) : static_cast<uint8_t>(b >> 4);
    }
    case 1: return static_cast<uint8_t>((row[x >> 3] >> (7 - (x & 7))) & 1);
    default: return 0;
    }
}

void CxImage::SetPixelIndex(int32_t x, int32_t y, uint8_t index)
{
    if (!m_dib || m_header.biClrUsed == 0 || !IsInside(x, y)) return;
    uint8_t* row = m_pixels + static_cast<size_t>(y) * m_effWidth;
    switch (m_header.biBitCount) {
    case 8: row[x] = index; break;
    case 4: {
        uint8_t& b = row[x >> 1];
        if (x & 1) b = static_cast<uint8_t>((b & 0xF0) | (index & 0x0F));
        else b = static_cast<uint8_t>((b & 0x0F) | ((index & 0x0F) << 4));
        break;
    }
    case 1: {
        uint8_t& b = row[x >> 3];
        const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
        b = (index & 1) ? static_cast<uint8_t>(b | bit) : static_cast<uint8_t>(b & ~bit);
        break;
    }
    default: break;
    }
}

RGBQUAD CxImage::GetPixelColor(int32_t x, int32_t y, bool /*withAlpha*/) const
{
    if (!m_dib) return RGBQUAD{};
    if (!IsInside(x, y)) {
        if (m_backgroundIndex != -1 && m_header.biClrUsed)
            return GetPaletteColor(static_cast<uint8_t>(m_backgroundIndex));
        x = 0;
        y = 0;
    }
    if (m_header.biClrUsed) return GetPaletteColor(GetPixelIndex(x, y));
    const uint8_t* p = m_pixels + static_cast<size_t>(y) * m_effWidth + static_cast<size_t>(x) * 3;
    RGBQUAD c{};
    c.rgbBlue = p[0];
    c.rgbGreen = p[1];
    c.rgbRed = p[2];
    return c;
}

void CxImage::SetPixelColor(int32_t x, int32_t y, RGBQUAD colour, bool /*withAlpha*/)
{
    if (!m_dib || !IsInside(x, y)) return;
    if (m_header.biClrUsed) {
        SetPixelIndex(x, y, GetNearestIndex(colour));
        return;
    }
    uint8_t* p = m_pixels + static_cast<size_t>(y) * m_effWidth + static_cast<size_t>(x) * 3;
    p[0] = colour.rgbBlue;
    p[1] = colour.rgbGreen;
    p[2] = colour.rgbRed;
}

void CxImage::SetPixelColorRef(int32_t x, int32_t y, COLORREF colour)
{
    SetPixelColor(x, y, RGBtoRGBQUAD(colour), false);
}

RGBQUAD CxImage::RGBtoRGBQUAD(COLORREF colour)
{
    RGBQUAD q{};
    q.rgbBlue = static_cast<BYTE>((colour >> 16) & 0xFF);
    q.rgbGreen = static_cast<BYTE>((colour >> 8) & 0xFF);
    q.rgbRed = static_cast<BYTE>(colour & 0xFF);
    return q;
}

uint8_t CxImage::GetNearestIndex(RGBQUAD colour)
{
    if (!m_dib || m_header.biClrUsed == 0) return 0;
    if (m_nearestValid && m_nearestColour.rgbBlue == colour.rgbBlue &&
        m_nearestColour.rgbGreen == colour.rgbGreen && m_nearestColour.rgbRed == colour.rgbRed &&
        m_nearestColour.rgbReserved == colour.rgbReserved)
        return m_nearestIndex;
    m_nearestColour = colour;
    m_nearestValid = true;

    const uint32_t count = m_header.biClrImportant ? m_header.biClrImportant : m_header.biClrUsed;
    const RGBQUAD* palette = GetPalette();
    long best = -1;
    uint8_t bestIndex = 0;
    for (uint32_t i = 0; i < count && i < 256; ++i) {
        const long db = palette[i].rgbBlue - colour.rgbBlue;
        const long dg = palette[i].rgbGreen - colour.rgbGreen;
        const long dr = palette[i].rgbRed - colour.rgbRed;
        const long distance = db * db + dg * dg + dr * dr;
        if (distance == 0) {
            bestIndex = static_cast<uint8_t>(i);
            break;
        }
        if (best < 0 || distance < best) {
            best = distance;
            bestIndex = static_cast<uint8_t>(i);
        }
    }
    m_nearestIndex = bestIndex;
    return bestIndex;
}

void CxImage::SetXDPI(int32_t dpi)
{
    if (dpi <= 0) dpi = 96;
    m_xdpi = dpi;
    m_header.biXPelsPerMeter = static_cast<LONG>(std::floor(dpi * 10000.0 / 254.0 + 0.5));
}

void CxImage::SetYDPI(int32_t dpi)
{
    if (dpi <= 0) dpi = 96;
    m_ydpi = dpi;
    m_header.biYPelsPerMeter = static_cast<LONG>(std::floor(dpi * 10000.0 / 254.0 + 0.5));
}

void CxImage::Ghost(const CxImage* source)
{
    if (!source) return;
    m_dib = source->m_dib;
    m_header = source->m_header;
    m_effWidth = source->m_effWidth;
    m_pixels = source->m_pixels;
    m_type = source->m_type;
    m_backgroundIndex = source->m_backgroundIndex;
    m_background = source->m_background;
    m_xdpi = source->m_xdpi;
    m_ydpi = source->m_ydpi;
    m_ghost = source;
}

bool CxImage::EncodeSafeCheck(CxFile* stream)
{
    if (!stream) {
        SetLastError("null file handler");
        return true;
    }
    if (!m_dib) {
        SetLastError("null image!!!");
        return true;
    }
    return false;
}

bool CxImage::Encode(CxFile* stream, uint32_t imageType)
{
    if (imageType != CXIMAGE_FORMAT_BMP) {
        SetLastError("Encode: Unknown format");
        return false;
    }
    CxImageBMP ghost;
    ghost.Ghost(this);
    const bool ok = ghost.Encode(stream);
    if (!ok) SetLastError(ghost.GetLastError());
    return ok;
}

bool CxImage::EncodeToFile(FILE* stream, uint32_t imageType)
{
    CxIOFile file(stream);
    return Encode(&file, imageType);
}

bool CxImage::Save(const char* path, uint32_t imageType)
{
    // Refuse an unknown format before the file is opened (and so truncated).
    if (imageType != CXIMAGE_FORMAT_BMP) {
        SetLastError("Encode: Unknown format");
        return false;
    }
    if (!path) return false;
    FILE* stream = fopen(path, "wb");
    if (!stream) return false;
    const bool encoded = EncodeToFile(stream, imageType);
    const bool closed = fclose(stream) == 0;
    return encoded && closed;
}

bool CxImageBMP::Encode(CxFile* stream)
{
    if (EncodeSafeCheck(stream)) return false;

    const uint32_t offset = 14 + sizeof(BITMAPINFOHEADER) + GetPaletteSize();
    const uint32_t fileSize = 14 + GetSize();
    uint8_t fileHeader[14] = {'B', 'M'};
    memcpy(fileHeader + 2, &fileSize, 4);
    memcpy(fileHeader + 10, &offset, 4);

    // A ghost writes into the block it borrows, as its owner would.
    memcpy(m_dib, &m_header, sizeof(BITMAPINFOHEADER));
    if (stream->Write(fileHeader, 14, 1) != 1 || stream->Write(m_dib, GetSize(), 1) != 1) {
        SetLastError("write failed");
        return false;
    }
    return true;
}
