// A picture with per-pixel alpha stretched by area average keeps its alpha: an opaque picture
// stays opaque, a half-clear one keeps its half, so blending the stretched picture shows it as
// the original would be shown.
#include <gtest/gtest.h>

#include <stdint.h>

#include <vector>

#include "platform/gdi_test_canvas.h"

namespace {

// A 32-bit section of one premultiplied pixel value everywhere, selected into its own DC.
struct ALPHA_PICTURE {
    HDC hdc = CreateCompatibleDC(nullptr);
    HBITMAP hBitmap = nullptr;
    HGDIOBJ hOld = nullptr;
    uint32_t* pBits = nullptr;

    ALPHA_PICTURE(int nWidth, int nHeight, uint32_t nPixel) {
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), nWidth, -nHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* pVoid = nullptr;
        hBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pVoid, nullptr, 0);
        pBits = static_cast<uint32_t*>(pVoid);
        for (int n = 0; pBits && n < nWidth * nHeight; ++n) pBits[n] = nPixel;
        hOld = SelectObject(hdc, hBitmap);
    }
    ~ALPHA_PICTURE() {
        SelectObject(hdc, hOld);
        DeleteDC(hdc);
        DeleteObject(hBitmap);
    }
};

TEST(GdiStretchAlphaTest, AreaAverageKeepsEachPixelsAlpha) {
    const struct {
        uint32_t nPixel;
        uint32_t nAlpha;  // of every stretched pixel
    } kCases[] = {{0xFF404040, 0xFF}, {0x80202020, 0x80}, {0x00000000, 0x00}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nPixel);
        ALPHA_PICTURE source(2, 2, c.nPixel);
        ALPHA_PICTURE stretched(3, 3, 0);
        ASSERT_TRUE(source.pBits && stretched.pBits);
        SetStretchBltMode(stretched.hdc, HALFTONE);
        ASSERT_TRUE(StretchBlt(stretched.hdc, 0, 0, 3, 3, source.hdc, 0, 0, 2, 2, SRCCOPY));
        for (int n = 0; n < 9; ++n) EXPECT_EQ(stretched.pBits[n], c.nPixel) << n;
        // Blended over white, the stretched picture shows as the original does.
        GDI_CANVAS original(1, 1, RGB(255, 255, 255)), shown(3, 3, RGB(255, 255, 255));
        const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        ASSERT_TRUE(AlphaBlend(original.hdc, 0, 0, 1, 1, source.hdc, 0, 0, 1, 1, blend));
        ASSERT_TRUE(AlphaBlend(shown.hdc, 0, 0, 3, 3, stretched.hdc, 0, 0, 3, 3, blend));
        EXPECT_EQ(GetPixel(shown.hdc, 1, 1), GetPixel(original.hdc, 0, 0));
        EXPECT_EQ(stretched.pBits[4] >> 24, c.nAlpha);
    }
}

}  // namespace
