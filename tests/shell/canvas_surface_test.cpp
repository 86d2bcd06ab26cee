/*
 * Exercises memory bitmap surfaces: their row layout, creation failures and release, the stack
 * blur on 24-bit, 32-bit and one-byte buffers, and saving bottom-up BGR or BGRA buffers and device
 * contexts as PNG files. Each PNG is read back with Canvas_Read_Png, which expands every pixel to
 * four bytes and puts the top row first. The tests compare the file's top-down RGB order with the
 * buffer's bottom-up BGR order. Each test starts from a reset platform and an empty error log, and
 * the surfaces are created against a reference DC that the fixture makes.
 */
#include "canvas_test_support.h"

#include <stdio.h>

#include <string>
#include <vector>

namespace {

using canvas_test::Canvas_Clear_Errors;
using canvas_test::CANVAS_PNG;
using canvas_test::Canvas_Read_Png;
using canvas_test::Canvas_Recent_Error_Has;

// The reference DC is made after the reset and deleted before the second reset, so no DC outlives
// its test.
struct CanvasSurfaceTest : ::testing::Test {
    HDC hReference = nullptr;
    void SetUp() override {
        Test_Reset_Platform();
        Canvas_Clear_Errors();
        hReference = CreateCompatibleDC(nullptr);
    }
    void TearDown() override {
        DeleteDC(hReference);
        Test_Reset_Platform();
    }
};

TEST_F(CanvasSurfaceTest, RowsArePaddedToFourBytesAndReleaseClearsTheSurface) {
    const struct {
        int nBytesPerPixel, nWidth, nPadding, nStride;
    } kCases[] = {{3, 10, 2, 32}, {3, 4, 0, 12}, {3, 1, 1, 4}, {4, 10, 0, 40}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nWidth);
        DIB_SECTION_DC surface;
        ASSERT_EQ(SimpleCreateDIBSectionDC(hReference, &surface, c.nBytesPerPixel, c.nWidth, 3), 1);
        EXPECT_NE(surface.pBits, nullptr);
        EXPECT_NE(surface.hdc, nullptr);
        // 40 is the size of a BITMAPINFOHEADER.
        EXPECT_EQ(surface.bmi.bmiHeader.biSize, 40u);
        EXPECT_EQ(surface.bmi.bmiHeader.biWidth, c.nWidth);
        EXPECT_EQ(surface.bmi.bmiHeader.biHeight, 3);  // bottom-up
        EXPECT_EQ(surface.bmi.bmiHeader.biPlanes, 1);
        EXPECT_EQ(surface.bmi.bmiHeader.biCompression, (DWORD)BI_RGB);
        EXPECT_EQ(surface.bmi.bmiHeader.biBitCount, c.nBytesPerPixel * 8);
        EXPECT_EQ(surface.nPadding, c.nPadding);
        EXPECT_EQ(surface.nStride, c.nStride);
        // Releasing clears both the DC and the bits pointer, so the surface struct no longer
        // refers to freed memory.
        EXPECT_TRUE(Release_DIB_Section_DC(&surface));
        EXPECT_EQ(surface.hdc, nullptr);
        EXPECT_EQ(surface.pBits, nullptr);
    }
}

TEST_F(CanvasSurfaceTest, RefusesWithoutReferenceAndReportsABadSize) {
    DIB_SECTION_DC surface;
    // The stride starts at a nonzero value to show that a refused creation clears the struct
    // before it returns.
    surface.nStride = 99;
    EXPECT_EQ(SimpleCreateDIBSectionDC(nullptr, &surface, 4, 10, 10), 0);
    EXPECT_EQ(surface.nStride, 0);  // cleared
    // A zero width is reported under SimpleCreateDIBSectionDC's name with the width and height, so
    // the 32-bit form reports through it.
    EXPECT_EQ(Create_DIB_Section_DC_32(hReference, &surface, 0, 10), 0);
    EXPECT_TRUE(
        Canvas_Recent_Error_Has("Unable to create bitmap in SimpleCreateDIBSectionDC(0,10)"));
    EXPECT_EQ(surface.hdc, nullptr);
}

TEST_F(CanvasSurfaceTest, BlurSpreadsTheColoursOfA24BitSurface) {
    DIB_SECTION_DC surface;
    ASSERT_EQ(Create_DIB_Section_DC_24(hReference, &surface, 9, 9), 1);
    // With a width of 9 the 27 bytes of a row pad to a stride of 28, so the centre pixel (4, 4)
    // starts at 4 x 28 + 4 x 3 = 124.
    uint8_t* pCentre = surface.pBits + 4 * surface.nStride + 4 * 3;
    pCentre[0] = 255;  // a blue dot
    // The radii are horizontal then vertical, as the rows-only call with a vertical radius of 0
    // shows below.
    Blur_DIB_Section(&surface, 2, 2);
    auto At = [&](int x, int y) { return surface.pBits + y * surface.nStride + x * 3; };
    EXPECT_LT(At(4, 4)[0], 255);
    EXPECT_GT(At(4, 4)[0], At(5, 4)[0]);
    EXPECT_GT(At(5, 4)[0], 0);
    EXPECT_EQ(At(5, 4)[0], At(3, 4)[0]);  // symmetric
    EXPECT_EQ(At(4, 5)[0], At(4, 3)[0]);
    // Two pixels above the centre and two to its left hold the same value, so both passes use one
    // kernel.
    EXPECT_EQ(At(4, 2)[0], At(2, 4)[0]);  // the same on both axes
    // The corner is four pixels away on each axis, past the radius of 2, so no colour reaches it.
    EXPECT_EQ(At(0, 0)[0], 0);            // beyond the radius
    int nSum = 0;
    for (int y = 0; y < 9; y++)
        for (int x = 0; x < 9; x++) {
            nSum += At(x, y)[0];
            EXPECT_EQ(At(x, y)[1], 0);
            EXPECT_EQ(At(x, y)[2], 0);
        }
    EXPECT_NEAR(nSum, 255, 20);  // the blur keeps the amount of colour
    Release_DIB_Section_DC(&surface);
}

TEST_F(CanvasSurfaceTest, BlurOfA32BitSurfaceTouchesOnlyItsAlpha) {
    DIB_SECTION_DC surface;
    ASSERT_EQ(Create_DIB_Section_DC_32(hReference, &surface, 9, 9), 1);
    for (int i = 0; i < 9 * 9; i++)
        surface.pBits[i * 4] = 77;  // blue everywhere
    // A 32-bit row of 9 pixels is 36 bytes with no padding, so pixel (x, y) starts at (y x 9 + x)
    // x 4, and byte 3 is its alpha.
    surface.pBits[(4 * 9 + 4) * 4 + 3] = 255;
    Blur_DIB_Section(&surface, 2, 0);  // rows only
    auto At = [&](int x, int y) { return surface.pBits + (y * 9 + x) * 4; };
    EXPECT_GT(At(5, 4)[3], 0);
    EXPECT_EQ(At(5, 4)[3], At(3, 4)[3]);
    EXPECT_EQ(At(4, 5)[3], 0);  // no blur across rows
    // Blue stays 77 and green 0 everywhere, so only the alpha channel was blurred.
    for (int i = 0; i < 9 * 9; i++) {
        EXPECT_EQ(surface.pBits[i * 4], 77);
        EXPECT_EQ(surface.pBits[i * 4 + 1], 0);
    }
    uint8_t aBefore[9 * 9 * 4];
    memcpy(aBefore, surface.pBits, sizeof aBefore);
    // Zero radii leave every byte as it was.
    Blur_DIB_Section(&surface, 0, 0);
    EXPECT_EQ(memcmp(aBefore, surface.pBits, sizeof aBefore), 0);
    Release_DIB_Section_DC(&surface);
}

// A one-byte-per-pixel buffer blurs byte by byte; a layout the blur does not know is reported and
// left as it was.
TEST_F(CanvasSurfaceTest, BlurOfOneByteRowsAndOfAnUnknownLayout) {
    uint8_t aBits[8 * 3] = {};
    aBits[8 + 3] = 255;
    // Byte 3 of the middle row spreads evenly to its neighbours in that row, and the row above
    // stays zero.
    Stack_Blur_Pixels(aBits, 8, 3, 8, 1, 1, 0, 1, 0);  // rows only
    EXPECT_GT(aBits[8 + 2], 0);
    EXPECT_EQ(aBits[8 + 2], aBits[8 + 4]);
    EXPECT_LT(aBits[8 + 3], 255);
    EXPECT_EQ(aBits[3], 0);

    uint8_t aPixels[4 * 4] = {};
    aPixels[4 + 3] = 255;
    // The blur rejects this layout and reports the three values it checks, and the buffer stays
    // byte for byte as it was.
    Stack_Blur_Pixels(aPixels, 4, 1, 16, 1, 4, 4, 1, 1);
    EXPECT_TRUE(Canvas_Recent_Error_Has("Unsupported pixel layout in Stack_Blur_Pixels(1,4,4)"));
    EXPECT_EQ(aPixels[4 + 3], 255);
    EXPECT_EQ(aPixels[3], 0);
}

TEST_F(CanvasSurfaceTest, PngHoldsRgbRowsTopDownWithoutThePadding) {
    // 10 pixels of 3 bytes: rows of 32 bytes in the buffer, bottom-up.
    std::vector<uint8_t> aBits(32 * 2, 0xEE);
    for (int x = 0; x < 10; x++) {
        uint8_t* pBottom = &aBits[x * 3];  // the image's last row
        pBottom[0] = (uint8_t)x;           // blue
        pBottom[1] = 10;
        pBottom[2] = 200;  // red
        uint8_t* pTop = &aBits[32 + x * 3];
        pTop[0] = pTop[1] = pTop[2] = 50;
    }
    // The 0xEE padding bytes at the end of each 32-byte row must not reach the file, which holds
    // 10 pixels of 3 bytes per row.
    ASSERT_EQ(Save_PNG_File(aBits.data(), "rgb.png", 24, 10, 2), 1);
    CANVAS_PNG png;
    ASSERT_TRUE(Canvas_Read_Png("rgb.png", &png));
    EXPECT_EQ(png.nChannels, 3);
    ASSERT_EQ(png.nWidth, 10);
    ASSERT_EQ(png.nHeight, 2);
    for (int x = 0; x < 10; x++) {
        EXPECT_EQ(png.Pixel(x, 0)[0], 50);
        // The file's second row is the buffer's first, and blue and red change places.
        EXPECT_EQ(png.Pixel(x, 1)[0], 200);  // red
        EXPECT_EQ(png.Pixel(x, 1)[1], 10);
        EXPECT_EQ(png.Pixel(x, 1)[2], x);  // blue
    }
}

TEST_F(CanvasSurfaceTest, PngOfFourBytePixelsIsRgbaWithTheStoredAlpha) {
    const uint8_t aBits[] = {1, 2, 3, 4,   5, 6, 7, 0,     // bottom row: BGRA, BGRA
                             9, 9, 9, 255, 0, 0, 0, 128};  // top row
    ASSERT_EQ(Save_PNG_File(aBits, "rgba.png", 32, 2, 2), 1);
    CANVAS_PNG png;
    ASSERT_TRUE(Canvas_Read_Png("rgba.png", &png));
    EXPECT_EQ(png.nChannels, 4);
    const uint8_t* p = png.Pixel(0, 1);
    // The buffer's first pixel, 1, 2, 3, 4 in BGRA, is the bottom-left pixel of the file, read
    // back as 3, 2, 1, 4.
    EXPECT_EQ(p[0], 3);
    EXPECT_EQ(p[1], 2);
    EXPECT_EQ(p[2], 1);
    EXPECT_EQ(p[3], 4);
    EXPECT_EQ(png.Pixel(1, 1)[3], 0);
    EXPECT_EQ(png.Pixel(0, 0)[3], 255);
    EXPECT_EQ(png.Pixel(1, 0)[3], 128);
}

// Each refusal returns 0: an empty or null path, a folder that does not exist, 16 bits per pixel,
// and a zero width.
TEST_F(CanvasSurfaceTest, PngRefusalsWriteNothing) {
    const uint8_t aBits[16] = {};
    EXPECT_EQ(Save_PNG_File(aBits, "", 24, 1, 1), 0);
    EXPECT_EQ(Save_PNG_File(aBits, nullptr, 24, 1, 1), 0);
    EXPECT_EQ(Save_PNG_File(aBits, "no_such_folder/x.png", 24, 1, 1), 0);
    EXPECT_TRUE(Canvas_Recent_Error_Has(
        "Unable to open file in Save_PNG_File(no_such_folder/x.png,*,1,1)"));
    EXPECT_EQ(Save_PNG_File(aBits, "bad.png", 16, 1, 1), 0);
    EXPECT_EQ(Save_PNG_File(aBits, "bad.png", 24, 0, 1), 0);
    // No bad.png exists afterwards, so a bad depth or size is refused before any file is opened.
    FILE* pFile = fopen("bad.png", "rb");
    EXPECT_EQ(pFile, nullptr);
    if (pFile)
        fclose(pFile);
}

TEST_F(CanvasSurfaceTest, DcSavedAsPngIsItsPixels) {
    DIB_SECTION_DC source;
    ASSERT_EQ(Create_DIB_Section_DC_32(hReference, &source, 6, 4), 1);
    RECT rc = {0, 0, 6, 4};
    HBRUSH hGreen = CreateSolidBrush(RGB(0, 128, 0));
    FillRect(source.hdc, &rc, hGreen);
    DeleteObject(hGreen);
    SetPixel(source.hdc, 5, 0, RGB(255, 0, 0));
    ASSERT_EQ(Save_DC_As_PNG("dc.png", source.hdc, 6, 4), 1);
    CANVAS_PNG png;
    ASSERT_TRUE(Canvas_Read_Png("dc.png", &png));
    // A 32-bit DC is saved as 3 channels, so its alpha is dropped.
    EXPECT_EQ(png.nChannels, 3);
    EXPECT_EQ(png.nWidth, 6);
    // SetPixel's row 0 is the top of the DC, and it is also row 0 of the file, so the bottom-up
    // rows are flipped once.
    EXPECT_EQ(png.Pixel(5, 0)[0], 255);  // top right stays top right
    EXPECT_EQ(png.Pixel(0, 3)[1], 128);
    EXPECT_EQ(png.Pixel(0, 3)[0], 0);
    // A null DC is refused with 0.
    EXPECT_EQ(Save_DC_As_PNG("null.png", nullptr, 6, 4), 0);
    Release_DIB_Section_DC(&source);
}

}  // namespace
