// In-memory device-independent bitmap: header, optional palette and pixel rows
// in one allocation, bottom row first. Every pixel search of the program turns a
// bitmap handle into one of these, walks its rows and lets it go.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>

// Byte stream the BMP writer writes to.
class CxFile {
public:
    virtual ~CxFile() = default;
    virtual bool Close() = 0;
    virtual size_t Read(void* buffer, size_t size, size_t count) = 0;
    virtual size_t Write(const void* buffer, size_t size, size_t count) = 0;
    virtual bool Seek(int32_t offset, int origin) = 0;
    virtual int32_t Tell() = 0;
    virtual int32_t Size() = 0;
    virtual bool Flush() = 0;
    virtual bool Eof() = 0;
    virtual int32_t Error() = 0;
    virtual bool PutC(unsigned char c) { return Write(&c, 1, 1) == 1; }
    virtual int32_t GetC() = 0;
};

// CxFile over a stdio stream. Owns (and closes) the stream only when built
// without one.
class CxIOFile : public CxFile {
public:
    explicit CxIOFile(FILE* stream = nullptr) : m_stream(stream), m_owns(stream == nullptr) {}
    ~CxIOFile() override;
    CxIOFile(const CxIOFile&) = delete;
    CxIOFile& operator=(const CxIOFile&) = delete;

    bool Close() override;
    size_t Read(void* buffer, size_t size, size_t count) override;
    size_t Write(const void* buffer, size_t size, size_t count) override;
    bool Seek(int32_t offset, int origin) override;
    int32_t Tell() override;
    int32_t Size() override;
    bool Flush() override;
    bool Eof() override;
    int32_t Error() override;
    bool PutC(unsigned char c) override;
    int32_t GetC() override;

private:
    FILE* m_stream;
    bool m_owns;
};

enum : uint32_t { CXIMAGE_FORMAT_UNKNOWN = 0, CXIMAGE_FORMAT_BMP = 1 };

class CxImage {
public:
    explicit CxImage(uint32_t imageType = CXIMAGE_FORMAT_UNKNOWN);
    virtual ~CxImage();
    CxImage(const CxImage&) = delete;
    CxImage& operator=(const CxImage&) = delete;

    bool Destroy();
    void* Create(int32_t width, int32_t height, uint32_t bpp, uint32_t imageType);
    bool CreateFromHBITMAP(HBITMAP bitmap, HPALETTE palette = nullptr);
    HBITMAP MakeBitmap(HDC dc = nullptr) const;

    int32_t GetWidth() const { return m_header.biWidth; }
    int32_t GetHeight() const { return m_header.biHeight; }
    uint32_t GetEffWidth() const { return m_effWidth; }
    uint16_t GetBpp() const { return m_header.biBitCount; }
    uint8_t* GetBits(uint32_t row = 0) const;
    bool IsIndexed() const { return m_header.biClrUsed != 0; }
    bool IsValid() const { return m_dib != nullptr; }
    uint32_t GetSize() const;
    uint32_t GetPaletteSize() const { return m_header.biClrUsed * 4; }
    RGBQUAD* GetPalette() const;
    RGBQUAD GetPaletteColor(uint8_t index) const;
    uint8_t GetPixelIndex(int32_t x, int32_t y) const;
    void SetPixelIndex(int32_t x, int32_t y, uint8_t index);
    RGBQUAD GetPixelColor(int32_t x, int32_t y, bool withAlpha = true) const;
    void SetPixelColor(int32_t x, int32_t y, RGBQUAD colour, bool withAlpha = false);
    void SetPixelColorRef(int32_t x, int32_t y, COLORREF colour);
    static RGBQUAD RGBtoRGBQUAD(COLORREF colour);
    uint8_t GetNearestIndex(RGBQUAD colour);
    bool IsInside(int32_t x, int32_t y) const;
    void SetXDPI(int32_t dpi);
    void SetYDPI(int32_t dpi);
    int32_t GetXDPI() const { return m_xdpi; }
    int32_t GetYDPI() const { return m_ydpi; }
    uint32_t GetType() const { return m_type; }
    const BITMAPINFOHEADER& GetHeader() const { return m_header; }
    void Ghost(const CxImage* source);

    bool Encode(CxFile* stream, uint32_t imageType);
    bool EncodeToFile(FILE* stream, uint32_t imageType);
    bool Save(const char* path, uint32_t imageType);
    const char* GetLastError() const { return m_lastError; }

protected:
    bool EncodeSafeCheck(CxFile* stream);
    void SetLastError(const char* text);

    void* m_dib = nullptr;            // header + palette + rows, one malloc
    BITMAPINFOHEADER m_header{};      // the image's header (copied into the block)
    uint32_t m_effWidth = 0;          // stride in bytes
    uint8_t* m_pixels = nullptr;      // memory row 0 inside m_dib
    const CxImage* m_ghost = nullptr; // the image whose block this one borrows
    uint32_t m_type = 0;
    char m_lastError[256] = {};
    int32_t m_backgroundIndex = -1;
    RGBQUAD m_background{};
    int32_t m_xdpi = 96;
    int32_t m_ydpi = 96;
    RGBQUAD m_nearestColour{};
    uint8_t m_nearestIndex = 0;
    bool m_nearestValid = false;

private:
    void Startup(uint32_t imageType);
};

class CxImageBMP : public CxImage {
public:
    CxImageBMP() : CxImage(CXIMAGE_FORMAT_BMP) {}
    ~CxImageBMP() override = default;
    bool Encode(CxFile* stream);
};
