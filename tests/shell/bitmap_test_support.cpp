/*
 * Builds test images as pixel lists, writes them as PNG, JPEG or BMP files, and provides the
 * fixture that runs each bitmap test in a fresh temporary folder against a square memory DC. Pixel
 * lists are row-major with the top row first, and each writer turns them into its own layout, the
 * BMP one storing rows bottom up. SetUp must run before any draw: it resets the platform and cache
 * globals, moves into a new mkdtemp folder so that relative file names land there, and selects a
 * TARGET_SIDE square bitmap, cleared to black, into hTarget. TearDown flushes the cache, restores
 * and frees the DC objects, returns to the old folder and deletes the temporary one.
 */
#include "bitmap_test_support.h"

#include <png.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "common/jpeg_file.h"
#include "platform/test_api.h"

namespace {

// The PNG samples of one pixel for a colour type.
void Bitmap_Test_Png_Samples(int nColourType, const BITMAP_TEST_RGBA& px, size_t nIndex,
                             std::vector<uint8_t>* pRow) {
    // Grey takes the red channel alone, palette images store the pixel's own index because the
    // palette holds one entry per pixel, RGBA takes four samples and any other type red, green and
    // blue.
    switch (nColourType) {
    case PNG_COLOR_TYPE_GRAY: pRow->push_back(px.r); break;
    case PNG_COLOR_TYPE_PALETTE: pRow->push_back(static_cast<uint8_t>(nIndex)); break;
    case PNG_COLOR_TYPE_RGB_ALPHA: pRow->insert(pRow->end(), {px.r, px.g, px.b, px.a}); break;
    default: pRow->insert(pRow->end(), {px.r, px.g, px.b}); break;
    }
}

}  // namespace

void Bitmap_Test_Write_Png(const std::string& stPath, int nWidth, int nHeight, int nColourType,
                           const BITMAP_TEST_IMAGE& pixels) {
    FILE* pFile = fopen(stPath.c_str(), "wb");
    // If the file cannot be opened, the assert fails and returns from this function at once.
    ASSERT_NE(pFile, nullptr);
    png_structp pPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop pInfo = png_create_info_struct(pPng);
    png_init_io(pPng, pFile);
    // Always 8 bits per sample, with no interlacing.
    png_set_IHDR(pPng, pInfo, nWidth, nHeight, 8, nColourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A palette image's entries are its own pixels, one each.
    std::vector<png_color> palette;
    // Each index is stored in one byte, so a palette image can have at most 256 pixels.
    if (nColourType == PNG_COLOR_TYPE_PALETTE) {
        for (const BITMAP_TEST_RGBA& px : pixels)
            palette.push_back({px.r, px.g, px.b});
        png_set_PLTE(pPng, pInfo, palette.data(), static_cast<int>(palette.size()));
    }
    png_write_info(pPng, pInfo);
    for (int y = 0; y < nHeight; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < nWidth; ++x) {
            size_t nIndex = static_cast<size_t>(y) * nWidth + x;
            Bitmap_Test_Png_Samples(nColourType, pixels[nIndex], nIndex, &row);
        }
        // Written one row at a time, top row first, matching the order of the pixel list.
        png_write_row(pPng, row.data());
    }
    png_write_end(pPng, nullptr);
    png_destroy_write_struct(&pPng, &pInfo);
    fclose(pFile);
}

void Bitmap_Test_Write_Jpeg(const std::string& stPath, int nWidth, int nHeight, int nComponents,
                            const BITMAP_TEST_IMAGE& pixels) {
    std::vector<uint8_t> samples;
    // Keeps the first nComponents of red, green, blue and alpha: 1 gives red only and 3 gives RGB,
    // so nComponents must be 1 to 4.
    for (const BITMAP_TEST_RGBA& px : pixels) {
        const uint8_t abAll[4] = {px.r, px.g, px.b, px.a};
        samples.insert(samples.end(), abAll, abAll + nComponents);
    }
    Write_Jpeg_File(stPath, nWidth, nHeight, nComponents, samples);
}

void Bitmap_Test_Write_Bmp(const std::string& stPath, int nWidth, int nHeight, int nBitCount,
                           const BITMAP_TEST_IMAGE& pixels) {
    // Rows are padded to a multiple of four bytes: 8 pixels at 24 bits take 24 bytes, while 3
    // pixels take 9, rounded up to 12.
    const int nRowBytes = (nWidth * nBitCount / 8 + 3) & ~3;
    // Only 8-bit images carry a palette, 256 entries of 4 bytes each, which puts the pixel data
    // after 14 + 40 + 1024 bytes.
    const int nPalette = nBitCount == 8 ? 256 * 4 : 0;
    const uint32_t nOffset = 14 + 40 + nPalette;
    std::vector<uint8_t> bytes;
    auto put16 = [&bytes](uint32_t v) { bytes.insert(bytes.end(), {uint8_t(v), uint8_t(v >> 8)}); };
    // Little-endian, low half first.
    auto put32 = [&put16](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    bytes.insert(bytes.end(), {'B', 'M'});
    put32(nOffset + static_cast<uint32_t>(nRowBytes * nHeight));
    put32(0);
    put32(nOffset);
    put32(40);
    put32(static_cast<uint32_t>(nWidth));
    // A positive height marks a bottom-up image, which is why the rows below are written from the
    // last one up.
    put32(static_cast<uint32_t>(nHeight));
    put16(1);
    put16(static_cast<uint32_t>(nBitCount));
    // Compression, image size, the two resolutions and the two colour counts, all 0 except the
    // image size.
    for (int i = 0; i < 6; ++i)
        put32(i == 1 ? static_cast<uint32_t>(nRowBytes * nHeight) : 0);
    // Entry i is grey at level i, so an 8-bit pixel written as its red value shows as that grey.
    for (int i = 0; i < nPalette / 4; ++i)
        put32(static_cast<uint32_t>(i * 0x010101));
    for (int y = nHeight - 1; y >= 0; --y) {
        size_t nStart = bytes.size();
        for (int x = 0; x < nWidth; ++x) {
            const BITMAP_TEST_RGBA& px = pixels[static_cast<size_t>(y) * nWidth + x];
            // At 8 bits red is stored as a palette index; at 16 bits the three colours are packed
            // five bits each, red highest; at 24 and 32 bits blue, green and red are stored, and
            // 32 adds alpha.
            if (nBitCount == 8)
                bytes.push_back(px.r);
            else if (nBitCount == 16)
                put16(uint32_t(px.b >> 3) | uint32_t(px.g >> 3) << 5 | uint32_t(px.r >> 3) << 10);
            else
                bytes.insert(bytes.end(), {px.b, px.g, px.r});
            if (nBitCount == 32)
                bytes.push_back(px.a);
        }
        // Pads the row with zeros out to nRowBytes.
        bytes.resize(nStart + nRowBytes, 0);
    }
    Bitmap_Test_Write_Bytes(stPath, bytes);
}

void Bitmap_Test_Write_Bytes(const std::string& stPath, const std::vector<uint8_t>& bytes) {
    FILE* pFile = fopen(stPath.c_str(), "wb");
    ASSERT_NE(pFile, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), pFile);
    fclose(pFile);
}

BITMAP_TEST_IMAGE Bitmap_Test_Quadrants(int nSide, BITMAP_TEST_RGBA topLeft,
                                        BITMAP_TEST_RGBA topRight, BITMAP_TEST_RGBA bottomLeft,
                                        BITMAP_TEST_RGBA bottomRight) {
    BITMAP_TEST_IMAGE pixels;
    // With an odd side the bottom and right parts get the extra row and column: a side of 5 has a
    // 2 x 2 top-left quadrant.
    const int nHalf = nSide / 2;
    for (int y = 0; y < nSide; ++y)
        for (int x = 0; x < nSide; ++x)
            pixels.push_back(y < nHalf ? (x < nHalf ? topLeft : topRight)
                                       : (x < nHalf ? bottomLeft : bottomRight));
    return pixels;
}

BITMAP_TEST_IMAGE Bitmap_Test_Solid(int nWidth, int nHeight, BITMAP_TEST_RGBA colour) {
    return BITMAP_TEST_IMAGE(static_cast<size_t>(nWidth) * nHeight, colour);
}

HWND Bitmap_Test_Create_Window(HWND hParent, int x, int y, int nWidth, int nHeight, int nId) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "BitmapCacheWindow";
    // On later calls the class already exists, so registration fails; the result is ignored and
    // the window still uses the class.
    RegisterClassA(&wc);
    // A child gets nId as its control id; for a top-level popup the same argument is a menu
    // handle, and the callers shown pass 0 there.
    return CreateWindowExA(0, "BitmapCacheWindow", "", hParent ? WS_CHILD : WS_POPUP, x, y, nWidth,
                           nHeight, hParent, (HMENU)(INT_PTR)nId, nullptr, nullptr);
}

void BitmapCacheTest::SetUp() {
    Test_Reset_Platform();
    char szOld[1024];
    ASSERT_NE(getcwd(szOld, sizeof szOld), nullptr);
    stOldFolder = szOld;
    char szTemplate[] = "/tmp/bitmap_cache_test_XXXXXX";
    ASSERT_NE(mkdtemp(szTemplate), nullptr);
    stFolder = szTemplate;
    ASSERT_EQ(chdir(stFolder.c_str()), 0);
    gMainWindow = nullptr;
    gMainWindowDC = nullptr;
    // Use stamps restart at 1 for each test, so least-recently-used order depends only on that
    // test's own draws.
    gBitmapUseCounter = 1;
    Init_Bitmap_Cache();
    gRecentErrors[0] = 0;
    hTarget = CreateCompatibleDC(nullptr);
    hTargetBitmap = CreateCompatibleBitmap(hTarget, TARGET_SIDE, TARGET_SIDE);
    hOldBitmap = SelectObject(hTarget, hTargetBitmap);
    Clear_Target(RGB(0, 0, 0));
}

void BitmapCacheTest::TearDown() {
    Flush_Bitmap_Cache();
    gMainWindow = nullptr;
    gMainWindowDC = nullptr;
    SelectObject(hTarget, hOldBitmap);
    DeleteObject(hTargetBitmap);
    DeleteDC(hTarget);
    ASSERT_EQ(chdir(stOldFolder.c_str()), 0);
    std::error_code error;
    std::filesystem::remove_all(stFolder, error);
}

void BitmapCacheTest::Clear_Target(COLORREF colour) {
    RECT rc = {0, 0, TARGET_SIDE, TARGET_SIDE};
    HBRUSH hBrush = CreateSolidBrush(colour);
    FillRect(hTarget, &rc, hBrush);
    DeleteObject(hBrush);
}

BITMAP_TEST_RGBA BitmapCacheTest::Pixel(int x, int y) const {
    COLORREF c = GetPixel(hTarget, x, y);
    // GetPixel gives no alpha, so alpha is always reported as 255.
    return {GetRValue(c), GetGValue(c), GetBValue(c), 255};
}
