/*
 * Tests for CxImage and its file streams. They check how Create picks bit depth, row stride,
 * palette and block size, and that it refuses bad sizes. They also cover pixel packing,
 * nearest-colour lookup, round trips through HBITMAP, the exact bytes of a saved BMP, and how
 * encode failures are reported. Small helpers read a saved file back as bytes and decode
 * little-endian fields, while FullDisk stands in for a stream that takes no data.
 */
#include "CxImage.h"
#include "TestBitmaps.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

using testbmp::Bmp;

namespace {

// Appends name to the temp directory that GetTempPathA returns, which ends in a backslash, so no
// separator is added.
std::string TempPath(const char* name)
{
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    return std::string(dir) + name;
}

// Reads byte by byte; a file that cannot be opened yields an empty vector, so later size checks
// fail instead of crashing.
std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::vector<uint8_t> data;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return data;
    int c;
    while ((c = fgetc(f)) != EOF) data.push_back(static_cast<uint8_t>(c));
    fclose(f);
    return data;
}

uint32_t U32(const std::vector<uint8_t>& d, size_t at)
{
    // Little-endian decode, e.g. bytes 3A 00 00 00 give 58; the top byte is widened before the
    // 24-bit shift so a byte of 0x80 or more cannot overflow int.
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

// A stream that accepts nothing, as a full disk would.
class FullDisk : public CxFile {
public:
    bool Close() override { return true; }
    size_t Read(void*, size_t, size_t) override { return 0; }
    // Every write reports zero items, so an encoder writing here sees nothing accepted.
    size_t Write(const void*, size_t, size_t) override { return 0; }
    bool Seek(int32_t, int) override { return false; }
    int32_t Tell() override { return 0; }
    int32_t Size() override { return 0; }
    bool Flush() override { return false; }
    bool Eof() override { return true; }
    int32_t Error() override { return 1; }
    int32_t GetC() override { return -1; }
};

} // namespace

TEST(CxImageCreate, StrideBppAndBlockSize)
{
    // stride is bytes per row rounded up to 4, e.g. 5 px at 24 bits is 15 bytes, padded to 16; 9
    // px at 1 bit is 2 bytes, padded to 4; colours is the palette length, 2^bpp up to 8 bits and 0
    // above.
    struct Case { int w, h; uint32_t bpp; uint16_t wantBpp; uint32_t stride; uint32_t colours; };
    // Depths 16 and 32 come out as 24, 0 as 1, and 2 or 3 as 4.
    const Case cases[] = {
        {1, 1, 24, 24, 4, 0},  {3, 2, 24, 24, 12, 0}, {4, 2, 24, 24, 12, 0},
        {5, 2, 24, 24, 16, 0}, {5, 2, 32, 24, 16, 0}, {5, 2, 16, 24, 16, 0},
        {9, 1, 0, 1, 4, 2},    {9, 1, 2, 4, 8, 16},   {9, 1, 3, 4, 8, 16},
        {9, 1, 8, 8, 12, 256},
    };
    for (const Case& c : cases) {
        CxImage image;
        ASSERT_NE(image.Create(c.w, c.h, c.bpp, 0), nullptr);
        EXPECT_EQ(image.GetBpp(), c.wantBpp) << c.w << "x" << c.h << "@" << c.bpp;
        EXPECT_EQ(image.GetEffWidth(), c.stride) << c.w << "@" << c.bpp;
        EXPECT_EQ(image.GetPaletteSize(), c.colours * 4);
        // The block is a 40-byte header, then 4 bytes per palette entry, then the rows, e.g. 9x1
        // at 8 bits is 40 + 1024 + 12 = 1076.
        EXPECT_EQ(image.GetSize(), 40 + c.colours * 4 + c.stride * c.h);
        // A new palette is all zero, reserved byte included.
        for (uint32_t i = 0; i < c.colours; ++i) {
            const RGBQUAD q = image.GetPaletteColor(static_cast<uint8_t>(i));
            EXPECT_EQ(q.rgbRed | q.rgbGreen | q.rgbBlue | q.rgbReserved, 0);
        }
    }
}

TEST(CxImageCreate, RefusesEmptyAndHugeImages)
{
    CxImage image;
    EXPECT_EQ(image.Create(0, 5, 24, 0), nullptr);
    EXPECT_STREQ(image.GetLastError(), "CxImage::Create : width and height must be greater than zero");
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_EQ(image.GetBits(0), nullptr);
    // 100000 x 100000 x 3 bytes is 30,000,000,000 bytes, over the memory ceiling.
    EXPECT_EQ(image.Create(100000, 100000, 24, 0), nullptr);
    EXPECT_STREQ(image.GetLastError(), "CXIMAGE_MAX_MEMORY exceeded");
}

TEST(CxImageCreate, RefusesSizesItsFieldsCannotHold)
{
    // Under the memory ceiling, but the stride (200,000,000 x 24 bits) or the
    // block (6,000,000,000 bytes) does not fit the header's 32-bit fields: such
    // an image must be refused, not made with a wrapped, too small block.
    struct Case { int w, h; };
    // 50000 x 50000 gives a 150,000-byte stride times 50,000 rows, 7,500,000,000 bytes; INT_MAX
    // overflows both.
    const Case cases[] = {{200000000, 8}, {100000, 20000}, {50000, 50000}, {INT_MAX, INT_MAX}};
    for (const Case& c : cases) {
        CxImage image;
        EXPECT_EQ(image.Create(c.w, c.h, 24, 0), nullptr) << c.w << "x" << c.h;
        EXPECT_STREQ(image.GetLastError(), "CXIMAGE_MAX_MEMORY exceeded");
        EXPECT_FALSE(image.IsValid());
        EXPECT_EQ(image.GetEffWidth(), 0u);
        EXPECT_EQ(image.GetBits(0), nullptr);
    }
}

TEST(CxImageCreate, ResolutionAndRows)
{
    CxImage image;
    image.SetXDPI(0);
    // A resolution of 0 falls back to 96 dpi, stored as 96 / 0.0254 = 3779.5, rounded to 3780
    // pixels per metre.
    EXPECT_EQ(image.GetXDPI(), 96);
    EXPECT_EQ(image.GetHeader().biXPelsPerMeter, 3780);
    image.SetYDPI(300);
    EXPECT_EQ(image.GetYDPI(), 300);
    // 300 / 0.0254 = 11811.02, rounded to 11811.
    EXPECT_EQ(image.GetHeader().biYPelsPerMeter, 11811);

    ASSERT_NE(image.Create(3, 4, 24, 0), nullptr);
    EXPECT_EQ(image.GetBits(4), nullptr);
    // 3 px at 24 bits is a 12-byte stride, so row 3 starts 36 bytes in; row 4 of a 4-row image is
    // out of range.
    EXPECT_EQ(image.GetBits(3), image.GetBits(0) + 3 * 12);
}

TEST(CxImagePixels, PackingOfPaletteImages)
{
    CxImage four;
    ASSERT_NE(four.Create(4, 1, 4, 0), nullptr);
    // The byte is zeroed first so the result depends only on the two writes below.
    four.GetBits(0)[0] = 0;
    four.SetPixelIndex(0, 0, 0xA);
    four.SetPixelIndex(1, 0, 0x3);
    // At 4 bits the first pixel takes the high nibble: 0xA then 0x3 gives 0xA3.
    EXPECT_EQ(four.GetBits(0)[0], 0xA3);
    EXPECT_EQ(four.GetPixelIndex(0, 0), 0xA);
    EXPECT_EQ(four.GetPixelIndex(1, 0), 0x3);

    CxImage one;
    ASSERT_NE(one.Create(16, 1, 1, 0), nullptr);
    one.GetBits(0)[0] = one.GetBits(0)[1] = 0;
    one.SetPixelIndex(0, 0, 1);
    one.SetPixelIndex(10, 0, 1);
    // At 1 bit pixel x sits in byte x / 8 at bit 7 - x % 8, so x = 0 sets 0x80.
    EXPECT_EQ(one.GetBits(0)[0], 0x80);
    EXPECT_EQ(one.GetBits(0)[1], 0x20);  // x = 10: bit 7 - 2 of byte 1
    EXPECT_EQ(one.GetPixelIndex(10, 0), 1);
    EXPECT_EQ(one.GetPixelIndex(9, 0), 0);
}

TEST(CxImagePixels, NearestPaletteIndexPrefersTheLowerEntry)
{
    CxImage image;
    ASSERT_NE(image.Create(1, 1, 8, 0), nullptr);
    RGBQUAD* pal = image.GetPalette();
    // All other entries are white, far from the searched colours, so they never win.
    for (int i = 0; i < 256; ++i) pal[i] = RGBQUAD{255, 255, 255, 0};
    pal[3] = RGBQUAD{10, 10, 10, 0};
    pal[5] = RGBQUAD{10, 10, 10, 0};
    pal[7] = RGBQUAD{20, 0, 0, 0};
    pal[8] = RGBQUAD{40, 0, 0, 0};
    EXPECT_EQ(image.GetNearestIndex(RGBQUAD{10, 10, 10, 0}), 3);
    // RGBQUAD lists blue first; 30 is 10 from both 20 and 40, and the tie goes to the lower index.
    EXPECT_EQ(image.GetNearestIndex(RGBQUAD{30, 0, 0, 0}), 7);  // halfway between 7 and 8
    EXPECT_EQ(image.GetNearestIndex(RGBQUAD{30, 0, 0, 0}), 7);  // remembered answer
}

TEST(CxImageConvert, BitmapRowsComeOutBottomFirst)
{
    // Top row red, bottom row blue.
    Bmp bmp(vxtest::Make24(3, 2, [](int, int y) { return y == 0 ? RGB(255, 0, 0) : RGB(0, 0, 255); }));
    CxImage image;
    ASSERT_TRUE(image.CreateFromHBITMAP(bmp.get()));
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetHeight(), 2);
    EXPECT_FALSE(image.IsIndexed());
    const uint8_t* bottom = image.GetBits(0);
    // DIB rows are stored bottom first and each pixel as blue, green, red.
    EXPECT_EQ(bottom[0], 255);  // blue byte of the bottom row
    EXPECT_EQ(bottom[2], 0);
    const uint8_t* top = image.GetBits(1);
    EXPECT_EQ(top[2], 255);     // red byte of the top row

    Bmp copy(image.MakeBitmap(nullptr));
    ASSERT_NE(copy.get(), nullptr);
    // MakeBitmap restores top-down order: row 0 of the copy is red again.
    EXPECT_EQ(testbmp::PixelAt(copy.get(), 1, 0), RGB(255, 0, 0));
    EXPECT_EQ(testbmp::PixelAt(copy.get(), 1, 1), RGB(0, 0, 255));
}

TEST(CxImageConvert, NullAndPaletteBitmaps)
{
    CxImage image;
    // A null bitmap is refused and the image stays invalid, so MakeBitmap has nothing to convert.
    EXPECT_FALSE(image.CreateFromHBITMAP(nullptr));
    EXPECT_FALSE(image.IsValid());
    EXPECT_EQ(image.MakeBitmap(nullptr), nullptr);

    Bmp pal(testbmp::MakeIndexed(5, 3, 8, {RGB(1, 2, 3), RGB(200, 100, 50)},
                                 [](int x, int) { return x % 2; }));
    ASSERT_TRUE(image.CreateFromHBITMAP(pal.get()));
    EXPECT_TRUE(image.IsIndexed());
    // x = 1 has index 1, the second palette colour.
    const RGBQUAD c = image.GetPixelColor(1, 0, false);
    EXPECT_EQ(c.rgbRed, 200);
    EXPECT_EQ(c.rgbGreen, 100);
    EXPECT_EQ(c.rgbBlue, 50);
}

TEST(CxImageSave, OnePixelFileLayout)
{
    CxImage image;
    ASSERT_NE(image.Create(1, 1, 24, 0), nullptr);
    image.SetPixelColorRef(0, 0, RGB(10, 20, 30));
    const std::string path = TempPath("vx_one_pixel.bmp");
    ASSERT_TRUE(image.Save(path.c_str(), CXIMAGE_FORMAT_BMP));
    const auto d = ReadFile(path);
    // 14-byte file header + 40-byte info header + one row of 3 pixel bytes padded to 4 = 58.
    ASSERT_EQ(d.size(), 58u);
    EXPECT_EQ(d[0], 'B');
    EXPECT_EQ(d[1], 'M');
    EXPECT_EQ(U32(d, 2), 58u);
    EXPECT_EQ(U32(d, 10), 54u);
    EXPECT_EQ(U32(d, 14), 40u);
    EXPECT_EQ(U32(d, 18), 1u);
    EXPECT_EQ(U32(d, 22), 1u);
    EXPECT_EQ(d[28], 24);
    // Offset 34 is the image size, the single padded row; 38 is the horizontal resolution at the
    // default 96 dpi; 46 is the used-colour count, 0 for 24 bits.
    EXPECT_EQ(U32(d, 34), 4u);
    EXPECT_EQ(U32(d, 38), 3780u);
    EXPECT_EQ(U32(d, 46), 0u);
    EXPECT_EQ(d[54], 30);  // blue, green, red
    EXPECT_EQ(d[55], 20);
    EXPECT_EQ(d[56], 10);
    remove(path.c_str());
}

TEST(CxImageSave, FailuresAreReported)
{
    CxImage empty;
    FullDisk disk;
    // An image never created fails before touching the stream.
    EXPECT_FALSE(empty.Encode(&disk, CXIMAGE_FORMAT_BMP));
    EXPECT_STREQ(empty.GetLastError(), "null image!!!");

    CxImage image;
    ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
    EXPECT_FALSE(image.Encode(nullptr, CXIMAGE_FORMAT_BMP));
    EXPECT_STREQ(image.GetLastError(), "null file handler");
    EXPECT_FALSE(image.Encode(&disk, CXIMAGE_FORMAT_BMP));  // nothing written: not a success
    EXPECT_FALSE(image.Encode(&disk, 7));
    EXPECT_STREQ(image.GetLastError(), "Encode: Unknown format");

    // An unknown format leaves an existing file as it was.
    const std::string path = TempPath("vx_keep.bmp");
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("keep me", f);
    fclose(f);
    // "keep me" is 7 bytes; the unknown format must fail before the file is opened for writing.
    EXPECT_FALSE(image.Save(path.c_str(), 7));
    EXPECT_EQ(ReadFile(path).size(), 7u);
    remove(path.c_str());

    // A folder that does not exist makes opening fail, so Save returns false.
    EXPECT_FALSE(image.Save("Z:\\no\\such\\folder\\x.bmp", CXIMAGE_FORMAT_BMP));
}

TEST(CxIOFileTest, StreamOperations)
{
    // Without a stream, reads and writes fail and Size reports -1.
    CxIOFile none;
    EXPECT_TRUE(none.Close());
    EXPECT_EQ(none.Write("x", 1, 1), 0u);
    EXPECT_EQ(none.Size(), -1);
    EXPECT_TRUE(none.Eof());
    EXPECT_EQ(none.GetC(), -1);
    EXPECT_FALSE(none.PutC('a'));

    const std::string path = TempPath("vx_stream.bin");
    FILE* f = fopen(path.c_str(), "w+b");
    ASSERT_NE(f, nullptr);
    {
        CxIOFile file(f);
        EXPECT_TRUE(file.PutC('a'));
        EXPECT_EQ(file.Write("bcd", 1, 3), 3u);
        // One PutC and three written bytes give 4; Seek to 1 then reads the second byte.
        EXPECT_EQ(file.Size(), 4);
        EXPECT_EQ(file.Tell(), 4);
        EXPECT_TRUE(file.Seek(1, SEEK_SET));
        EXPECT_EQ(file.GetC(), 'b');
        EXPECT_TRUE(file.Close());  // not owned: the stream stays open
    }
    EXPECT_EQ(fclose(f), 0);
    remove(path.c_str());
}
