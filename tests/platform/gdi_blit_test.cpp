// Blits: raster operations, both stretch modes growing and shrinking, mirroring, packed DIBs
// and alpha blending, on tiny bitmaps with exact expected pixels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi_test_canvas.h"

namespace {

// Lays the colors out row by row across a canvas nWidth wide: with a width of 2, index 3 goes to
// (1,1).
void Set_Pixels(HDC hdc, int nWidth, const std::vector<COLORREF>& colors) {
    for (size_t i = 0; i < colors.size(); ++i)
        SetPixel(hdc, static_cast<int>(i) % nWidth, static_cast<int>(i) / nWidth, colors[i]);
}

// Reads in the same row-major order that Set_Pixels writes, so a whole bitmap compares against one
// expected vector.
std::vector<COLORREF> Get_Pixels(HDC hdc, int nWidth, int nHeight) {
    std::vector<COLORREF> colors;
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x)
            colors.push_back(GetPixel(hdc, x, y));
    return colors;
}

COLORREF Grey(int n) {
    return RGB(n, n, n);
}

TEST(GdiBlitTest, RasterOperationsCombineSourceDestinationAndPattern) {
    struct CASE {
        DWORD dwRop;
        COLORREF crExpected;
    };
    // The channels are picked so every operation gives a different answer: SRCAND takes red 0xF0 &
    // 0x3C to 0x30, SRCINVERT takes it to 0xCC, and NOTSRCCOPY turns it into 0xC3.
    const COLORREF crDest = RGB(0xF0, 0x0F, 0x33), crSrc = RGB(0x3C, 0x3C, 0x55);
    const CASE aCases[] = {
        {SRCCOPY, RGB(0x3C, 0x3C, 0x55)},   {SRCPAINT, RGB(0xFC, 0x3F, 0x77)},
        {SRCAND, RGB(0x30, 0x0C, 0x11)},    {SRCINVERT, RGB(0xCC, 0x33, 0x66)},
        {PATCOPY, RGB(0x00, 0x00, 0xFF)},   {BLACKNESS, RGB(0, 0, 0)},
        {WHITENESS, RGB(255, 255, 255)},    {NOTSRCCOPY, RGB(0xC3, 0xC3, 0xAA)},
        {DSTINVERT, RGB(0x0F, 0xF0, 0xCC)}, {PATINVERT, RGB(0xF0, 0x0F, 0xCC)},
    };
    GDI_CANVAS source(1, 1, crSrc);
    for (const CASE& c : aCases) {
        // Each round gets a fresh three-pixel destination and blits only its middle pixel, so the
        // untouched neighbours show the operation stays inside its 1x1 rectangle.
        GDI_CANVAS dest(3, 1, crDest);
        // Pattern operations read the selected blue brush: PATINVERT XORs the brush's 0xFF blue
        // with the destination's 0x33 to give 0xCC, and leaves red and green as they were.
        HBRUSH hBrush = CreateSolidBrush(RGB(0, 0, 255));
        HGDIOBJ hOld = SelectObject(dest.hdc, hBrush);
        EXPECT_TRUE(BitBlt(dest.hdc, 1, 0, 1, 1, source.hdc, 0, 0, c.dwRop)) << c.dwRop;
        EXPECT_EQ(Get_Pixels(dest.hdc, 3, 1), std::vector<COLORREF>({crDest, c.crExpected, crDest}))
            << std::hex << c.dwRop;
        // The previous brush goes back before the blue one is deleted, so the brush is not deleted
        // while it is still selected in the DC.
        SelectObject(dest.hdc, hOld);
        DeleteObject(hBrush);
    }
}

TEST(GdiBlitTest, StretchModesGrowAndShrinkTinyBitmaps) {
    struct CASE {
        int nMode;
        int nSrcSize;
        int nDestSize;
        std::vector<COLORREF> expected;
    };
    // A 2x2 source of four greys; a 4x4 source whose 2x2 blocks average to whole numbers.
    const std::vector<COLORREF> aSmall = {Grey(10), Grey(20), Grey(30), Grey(40)};
    // Each block's lower right pixel differs from its average, so the two shrink modes can be told
    // apart: the top left block 0, 40, 80, 120 averages 60 under HALFTONE, while COLORONCOLOR
    // keeps 120.
    const std::vector<COLORREF> aLarge = {
        Grey(0),   Grey(40),  Grey(100), Grey(104), Grey(80),  Grey(120), Grey(108), Grey(112),
        Grey(200), Grey(200), Grey(1),   Grey(3),   Grey(200), Grey(204), Grey(5),   Grey(7)};
    // Growing by two repeats each source pixel as a 2x2 block, and both modes are expected to give
    // exactly that.
    const std::vector<COLORREF> aGrown = {
        Grey(10), Grey(10), Grey(20), Grey(20), Grey(10), Grey(10), Grey(20), Grey(20),
        Grey(30), Grey(30), Grey(40), Grey(40), Grey(30), Grey(30), Grey(40), Grey(40)};
    const CASE aCases[] = {
        {COLORONCOLOR, 2, 4, aGrown},
        {HALFTONE, 2, 4, aGrown},
        // Each destination pixel centre lands on the lower right pixel of its 2x2 block.
        {COLORONCOLOR, 4, 2, {Grey(120), Grey(112), Grey(204), Grey(7)}},
        {HALFTONE, 4, 2, {Grey(60), Grey(106), Grey(201), Grey(4)}},
    };
    for (const CASE& c : aCases) {
        GDI_CANVAS source(c.nSrcSize, c.nSrcSize);
        // Picks the fixture by the source's side, 2 or 4.
        Set_Pixels(source.hdc, c.nSrcSize, c.nSrcSize == 2 ? aSmall : aLarge);
        GDI_CANVAS dest(c.nDestSize, c.nDestSize);
        // The stretch mode is set on the destination DC, the first DC that StretchBlt takes.
        SetStretchBltMode(dest.hdc, c.nMode);
        EXPECT_TRUE(StretchBlt(dest.hdc, 0, 0, c.nDestSize, c.nDestSize, source.hdc, 0, 0,
                               c.nSrcSize, c.nSrcSize, SRCCOPY));
        EXPECT_EQ(Get_Pixels(dest.hdc, c.nDestSize, c.nDestSize), c.expected)
            << c.nMode << " " << c.nSrcSize << "->" << c.nDestSize;
    }
}

// A stretch along one side only samples the source; a blit at its own size copies the part.
TEST(GdiBlitTest, OneSidedStretchSamplesAndOneToOneBlitCopies) {
    GDI_CANVAS source(2, 2);
    Set_Pixels(source.hdc, 2, {Grey(10), Grey(20), Grey(30), Grey(40)});
    GDI_CANVAS wide(4, 2);
    // Doubling only the width: each row keeps its own pixels, and each pixel is written twice.
    StretchBlt(wide.hdc, 0, 0, 4, 2, source.hdc, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(Get_Pixels(wide.hdc, 4, 2),
              std::vector<COLORREF>({Grey(10), Grey(10), Grey(20), Grey(20), Grey(30), Grey(30),
                                     Grey(40), Grey(40)}));
    GDI_CANVAS tall(2, 4);
    // Doubling only the height: each source row appears twice in a row.
    StretchBlt(tall.hdc, 0, 0, 2, 4, source.hdc, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(Get_Pixels(tall.hdc, 2, 4),
              std::vector<COLORREF>({Grey(10), Grey(20), Grey(10), Grey(20), Grey(30), Grey(40),
                                     Grey(30), Grey(40)}));
    GDI_CANVAS part(1, 2);
    // A source x of 1 takes the right column, Grey(20) over Grey(40).
    BitBlt(part.hdc, 0, 0, 1, 2, source.hdc, 1, 0, SRCCOPY);
    EXPECT_EQ(Get_Pixels(part.hdc, 1, 2), std::vector<COLORREF>({Grey(20), Grey(40)}));
}

// A source of no width or no height, or none at all, has nothing to sample: the blit fails in
// either stretch mode and the destination keeps its pixels.
TEST(GdiBlitTest, AnEmptySourceFailsAndLeavesTheDestination) {
    GDI_CANVAS source(2, 2, RGB(0, 0, 0));
    for (int nMode : {COLORONCOLOR, HALFTONE})
        for (SIZE size : {SIZE{0, 2}, SIZE{2, 0}}) {
            GDI_CANVAS dest(2, 2, Grey(9));
            SetStretchBltMode(dest.hdc, nMode);
            EXPECT_FALSE(
                StretchBlt(dest.hdc, 0, 0, 2, 2, source.hdc, 0, 0, size.cx, size.cy, SRCCOPY))
                << nMode << " " << size.cx << "x" << size.cy;
            EXPECT_EQ(Get_Pixels(dest.hdc, 2, 2), std::vector<COLORREF>(4, Grey(9)));
        }
    GDI_CANVAS dest(2, 2, Grey(9));
    // BitBlt with SRCCOPY reads a source, so a null source DC fails too.
    EXPECT_FALSE(BitBlt(dest.hdc, 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY)) << "no source DC";
    EXPECT_EQ(Get_Pixels(dest.hdc, 2, 2), std::vector<COLORREF>(4, Grey(9)));
}

// A blit within one picture reads the pixels as they were before it, whichever way it moves them;
// a source reaching past its picture reads black there.
TEST(GdiBlitTest, BlitsOntoTheirOwnPictureAndPastTheSourceEdge) {
    // When shifting right, a forward copy in place would read pixels it had already written, and
    // x=2 would get red instead of green. Both directions must give the picture as it was before
    // the blit.
    for (int nShift : {1, -1}) {
        GDI_CANVAS canvas(4, 2);
        Set_Pixels(canvas.hdc, 4,
                   {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0, 0, 0), RGB(0, 0, 0),
                    RGB(0, 0, 255), RGB(0, 255, 0), RGB(255, 0, 0)});
        EXPECT_TRUE(BitBlt(canvas.hdc, nShift, 0, 4, 2, canvas.hdc, 0, 0, SRCCOPY));
        EXPECT_EQ(canvas.Picture(), nShift > 0 ? std::vector<std::string>({"rrgb", "##bg"})
                                               : std::vector<std::string>({"gb##", "bgrr"}))
            << nShift;
    }
    // The source has two pixels and the destination three: the third column reads past the source
    // and comes out black, shown as '#'.
    GDI_CANVAS source(2, 1, RGB(0, 255, 0));
    GDI_CANVAS dest(3, 1);
    EXPECT_TRUE(BitBlt(dest.hdc, 0, 0, 3, 1, source.hdc, 0, 0, SRCCOPY));
    EXPECT_EQ(dest.Picture(), std::vector<std::string>({"gg#"}));
}

TEST(GdiBlitTest, NegativeWidthOrHeightMirrors) {
    GDI_CANVAS source(3, 1);
    Set_Pixels(source.hdc, 3, {Grey(1), Grey(2), Grey(3)});
    GDI_CANVAS dest(3, 1);
    // A negative width counts left from x=2, so source pixel 0 lands at x=2 and the row comes out
    // reversed.
    StretchBlt(dest.hdc, 2, 0, -3, 1, source.hdc, 0, 0, 3, 1, SRCCOPY);
    EXPECT_EQ(Get_Pixels(dest.hdc, 3, 1), std::vector<COLORREF>({Grey(3), Grey(2), Grey(1)}));
    // Both ways at once, on a block of two columns and four rows.
    GDI_CANVAS block(2, 4);
    Set_Pixels(block.hdc, 2,
               {Grey(1), Grey(2), Grey(3), Grey(4), Grey(5), Grey(6), Grey(7), Grey(8)});
    GDI_CANVAS flipped(2, 4);
    // With the origin at (1,3) and both sides negative, source (0,0) lands on the last pixel
    // (1,3), so the eight values come out in reverse order.
    StretchBlt(flipped.hdc, 1, 3, -2, -4, block.hdc, 0, 0, 2, 4, SRCCOPY);
    EXPECT_EQ(Get_Pixels(flipped.hdc, 2, 4),
              std::vector<COLORREF>(
                  {Grey(8), Grey(7), Grey(6), Grey(5), Grey(4), Grey(3), Grey(2), Grey(1)}));
}

TEST(GdiBlitTest, StretchDibitsReadsBottomUpAndTopDownRows) {
    // Two rows of two 24-bit pixels, each row padded to 8 bytes: red green, then blue black.
    const uint8_t aBits[16] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0};
    // A positive height is bottom-up, so the first row in memory, red then green, is drawn at the
    // bottom; -2 puts it on top.
    for (LONG nHeight : {2, -2}) {
        BITMAPINFO info = {};
        // The bytes of each pixel go blue, green, red, so the first three bytes 0, 0, 255 are red.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, nHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        GDI_CANVAS dest(2, 2);
        // On success the call returns the number of scan lines copied, here both of them.
        EXPECT_EQ(
            StretchDIBits(dest.hdc, 0, 0, 2, 2, 0, 0, 2, 2, aBits, &info, DIB_RGB_COLORS, SRCCOPY),
            2);
        const std::vector<std::string> expected = nHeight > 0
                                                      ? std::vector<std::string>{"b#", "rg"}
                                                      : std::vector<std::string>{"rg", "b#"};
        EXPECT_EQ(dest.Picture(), expected) << nHeight;
    }
}

TEST(GdiBlitTest, AlphaBlendWithConstantAndPerPixelAlpha) {
    struct CASE {
        const char* szWhat;
        uint32_t nSource;  // 0xAARRGGBB, premultiplied where the format says so
        BYTE nConstant;
        BYTE nFormat;
        COLORREF crDest;
        COLORREF crExpected;
    };
    // For example, constant half puts red at 255*128/255 = 128 and keeps blue at 255*127/255 =
    // 127. For premultiplied 0x80800000 over white, the constant 128 first scales alpha and red to
    // 64, so green becomes 255 - 64 = 191 and red becomes 64 + 191 = 255.
    const CASE aCases[] = {
        {"constant half", 0x00FF0000, 128, 0, RGB(0, 0, 255), RGB(128, 0, 127)},
        {"constant opaque", 0x00FF0000, 255, 0, RGB(0, 0, 255), RGB(255, 0, 0)},
        {"constant clear", 0x00FF0000, 0, 0, RGB(0, 0, 255), RGB(0, 0, 255)},
        {"pixel half", 0x80800000, 255, AC_SRC_ALPHA, RGB(255, 255, 255), RGB(255, 127, 127)},
        {"pixel half, constant half", 0x80800000, 128, AC_SRC_ALPHA, RGB(255, 255, 255),
         RGB(255, 191, 191)},
        {"pixel transparent", 0x00000000, 255, AC_SRC_ALPHA, RGB(1, 2, 3), RGB(1, 2, 3)},
        {"pixel opaque", 0xFF00FF00, 255, AC_SRC_ALPHA, RGB(1, 2, 3), RGB(0, 255, 0)},
        {"pixel half over black", 0x80402010, 255, AC_SRC_ALPHA, RGB(0, 0, 0), RGB(64, 32, 16)},
        {"pixel half over black, constant half", 0x80402010, 128, AC_SRC_ALPHA, RGB(0, 0, 0),
         RGB(32, 16, 8)},
    };
    for (const CASE& c : aCases) {
        BITMAPINFO info = {};
        // A 1x1 32-bit section, so pBits holds exactly one pixel, whose bytes read as a
        // little-endian uint32 give 0xAARRGGBB.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), 1, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* pBits = nullptr;
        HBITMAP hSource = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
        ASSERT_TRUE(hSource && pBits);
        *static_cast<uint32_t*>(pBits) = c.nSource;
        HDC hdcSource = CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = SelectObject(hdcSource, hSource);
        GDI_CANVAS dest(1, 1, c.crDest);
        // The fields are blend operation, flags, constant alpha and alpha format; with a format of
        // 0 the source's alpha byte plays no part and only the constant applies.
        BLENDFUNCTION blend = {AC_SRC_OVER, 0, c.nConstant, c.nFormat};
        EXPECT_TRUE(AlphaBlend(dest.hdc, 0, 0, 1, 1, hdcSource, 0, 0, 1, 1, blend)) << c.szWhat;
        EXPECT_EQ(GetPixel(dest.hdc, 0, 0), c.crExpected) << c.szWhat;
        // The section is deselected before the DC and the bitmap are deleted.
        SelectObject(hdcSource, hOld);
        DeleteDC(hdcSource);
        DeleteObject(hSource);
    }
}

TEST(GdiBlitTest, TransparentBltSkipsTheKeyColour) {
    GDI_CANVAS source(3, 1);
    // The magenta pixels match the key and are skipped, so the destination's Grey(9) shows through
    // at both ends.
    Set_Pixels(source.hdc, 3, {RGB(255, 0, 255), RGB(1, 1, 1), RGB(255, 0, 255)});
    GDI_CANVAS dest(3, 1, RGB(9, 9, 9));
    EXPECT_TRUE(TransparentBlt(dest.hdc, 0, 0, 3, 1, source.hdc, 0, 0, 3, 1, RGB(255, 0, 255)));
    EXPECT_EQ(Get_Pixels(dest.hdc, 3, 1), std::vector<COLORREF>({Grey(9), Grey(1), Grey(9)}));
}

}  // namespace
