// Memory surfaces (DIB sections) with the stack blur, and PNG output.
#pragma once

#include "core/core.h"
#include "platform/windows.h"

// ---- memory surfaces (dib_section.cpp) ----------------------------------------------------------
typedef struct DIB_SECTION_DC {
    unsigned char* pBits;  // the pixel rows, bottom-up
    BITMAPINFO bmi;
    HDC hdc;
    HBITMAP hOldBitmap;  // the bitmap the section replaced in the DC
    HBITMAP hBitmap;
    int nBytesPerPixel;  // 3 or 4
    int nPadding;        // bytes added to each row to reach a multiple of 4
    int nStride;         // nWidth x nBytesPerPixel + nPadding
    int nWidth;
    int nHeight;
} DIB_SECTION_DC;

int SimpleCreateDIBSectionDC(HDC hReference, DIB_SECTION_DC* pSurface, int nBytesPerPixel,
                             int nWidth, int nHeight);
int Create_DIB_Section_DC_24(HDC hReference, DIB_SECTION_DC* pSurface, int nWidth, int nHeight);
int Create_DIB_Section_DC_32(HDC hReference, DIB_SECTION_DC* pSurface, int nWidth, int nHeight);
bool Release_DIB_Section_DC(DIB_SECTION_DC* pSurface);
// Stack blur: a 24-bit surface on its three colours, a 32-bit one on its alpha bytes only.
void Blur_DIB_Section(DIB_SECTION_DC* pSurface, int nRadiusX, int nRadiusY);

// ---- the stack blur (stack_blur.cpp) ------------------------------------------------------------
// Blurs rows of pixels in place: nChannels 3 blurs blue, green and red of 3-byte pixels;
// nChannels 1 blurs one byte at nOffset of pixels nStep bytes apart. Radii are clamped to 254.
void Stack_Blur_Pixels(unsigned char* pBits, int nWidth, int nHeight, int nStride, int nChannels,
                       int nStep, int nOffset, int nRadiusX, int nRadiusY);

// ---- PNG output (png_output.cpp) ----------------------------------------------------------------
// Writes bottom-up rows of blue, green, red (and alpha) as an 8-bit RGB or RGBA PNG. 1 when written.
int Save_PNG_File(const unsigned char* pBits, const char* szFile, int nBitsPerPixel, int nWidth,
                  int nHeight);
int Save_DC_As_PNG(const char* szFile, HDC hdc, int nWidth, int nHeight);
