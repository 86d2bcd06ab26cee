// Device-independent bitmaps: DIB sections whose memory drawing changes directly, and copying
// packed DIB rows (16 bits of 5-5-5, 24 or 32 bits, bottom-up or top-down, rows padded to 4
// bytes) into and out of bitmaps.
#include "gdi_internal.h"

#include <string.h>

#include <algorithm>

namespace {

// Accepts only uncompressed 16, 24 or 32-bit headers with a positive width and a nonzero height of
// at most 32768 either way; a null header fails too.
bool Dib_Format_Supported(const BITMAPINFO* pInfo) {
    if (!pInfo) return false;
    const BITMAPINFOHEADER& h = pInfo->bmiHeader;
    return h.biCompression == BI_RGB &&
           (h.biBitCount == 16 || h.biBitCount == 24 || h.biBitCount == 32) &&
           h.biWidth > 0 && h.biHeight != 0 && h.biWidth <= 32768 && h.biHeight <= 32768 &&
           h.biHeight >= -32768;
}

// The DIB row that holds scan line nScan counted from the bitmap's top.
int Dib_Row_Of(int nScan, int nHeight, bool bBottomUp) {
    // Example: bottom-up with height 10, scan 0 is DIB row 9 and scan 9 is row 0; top-down rows
    // match scans one to one.
    return bBottomUp ? nHeight - 1 - nScan : nScan;
}

// A 5-bit channel widened to 8 bits, its top bits repeated below so that 31 gives 255.
uint32_t Widen_Channel(uint32_t nFive) {
    // Example: 31 gives 248 | 7 = 255 and 16 gives 128 | 4 = 132, so full scale stays full scale
    // and 0 stays 0.
    return (nFive << 3) | (nFive >> 2);
}

}  // namespace

// Fills nWidth pixels of pOut from one packed row; 32-bit rows already match the pixel layout byte
// for byte, and 16-bit words hold blue in bits 0-4, green in 5-9 and red in 10-14, each widened to
// 8 bits.
void Dib_Row_To_Pixels(const uint8_t* pRow, int nBitCount, int nWidth, uint32_t* pOut) {
    if (nBitCount == 32) {
        memcpy(pOut, pRow, static_cast<size_t>(nWidth) * 4);
        return;
    }
    if (nBitCount == 16) {
        for (int x = 0; x < nWidth; ++x, pRow += 2) {
            uint32_t nWord = static_cast<uint32_t>(pRow[0]) | (static_cast<uint32_t>(pRow[1]) << 8);
            pOut[x] = Widen_Channel(nWord & 0x1F) | (Widen_Channel((nWord >> 5) & 0x1F) << 8) |
                      (Widen_Channel((nWord >> 10) & 0x1F) << 16);
        }
        return;
    }
    // A 24-bit row stores blue, green and red bytes, so each pixel's top byte comes out 0.
    for (int x = 0; x < nWidth; ++x, pRow += 3)
        pOut[x] = static_cast<uint32_t>(pRow[0]) | (static_cast<uint32_t>(pRow[1]) << 8) |
                  (static_cast<uint32_t>(pRow[2]) << 16);
}

// Writes only the pixel bytes, never the padding at a row's end, so callers clear that themselves.
void Pixels_To_Dib_Row(const uint32_t* pIn, int nBitCount, int nWidth, uint8_t* pRow) {
    if (nBitCount == 32) {
        memcpy(pRow, pIn, static_cast<size_t>(nWidth) * 4);
        return;
    }
    if (nBitCount == 16) {
        for (int x = 0; x < nWidth; ++x, pRow += 2) {
            // Keeps the top 5 bits of each channel. Example: 0x00FF8040 gives blue 8, green 16 and
            // red 31, the word 0x7E08, stored low byte first as 0x08, 0x7E.
            uint32_t nWord = ((pIn[x] >> 3) & 0x1F) | (((pIn[x] >> 11) & 0x1F) << 5) |
                             (((pIn[x] >> 19) & 0x1F) << 10);
            pRow[0] = static_cast<uint8_t>(nWord);
            pRow[1] = static_cast<uint8_t>(nWord >> 8);
        }
        return;
    }
    for (int x = 0; x < nWidth; ++x, pRow += 3) {
        pRow[0] = static_cast<uint8_t>(pIn[x]);
        pRow[1] = static_cast<uint8_t>(pIn[x] >> 8);
        pRow[2] = static_cast<uint8_t>(pIn[x] >> 16);
    }
}

HBITMAP CreateDIBSection(HDC /*hdc*/, const BITMAPINFO* pInfo, UINT uUsage, VOID** ppBits,
                         HANDLE hSection, DWORD /*dwOffset*/) {
    // Cleared first so that every failure below leaves the caller's pointer null.
    if (ppBits) *ppBits = nullptr;
    // A section's memory is drawn on directly: 24 or 32 bits, never 16.
    if (!Dib_Format_Supported(pInfo) || pInfo->bmiHeader.biBitCount == 16 ||
        uUsage != DIB_RGB_COLORS || hSection)
        return nullptr;
    const BITMAPINFOHEADER& h = pInfo->bmiHeader;
    const int nHeight = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    GDI_BITMAP* p = Gdi_New_Bitmap(h.biWidth, nHeight, h.biBitCount);
    // Only a 32-bit section drops aPixels; a 24-bit one keeps them for Gdi_Bitmap_Begin and
    // Gdi_Bitmap_End to copy through.
    if (h.biBitCount == 32) p->aPixels.clear();  // drawing addresses the DIB memory itself
    // Rows are padded to 4 bytes: a 3-pixel 24-bit row takes (72 + 31) / 32 * 4 = 12 bytes. The
    // memory starts zeroed, and a positive biHeight marks it bottom-up.
    p->nDibRowBytes = Dib_Row_Bytes(h.biWidth, h.biBitCount);
    p->aDibMemory.assign(static_cast<size_t>(p->nDibRowBytes) * nHeight, 0);
    p->pDibBits = p->aDibMemory.data();
    p->bDibBottomUp = h.biHeight > 0;
    if (ppBits) *ppBits = p->pDibBits;
    return reinterpret_cast<HBITMAP>(Gdi_Add_Object(p));
}

BOOL GdiFlush(void) { return TRUE; }

int SetDIBits(HDC /*hdc*/, HBITMAP hBitmap, UINT nStart, UINT nLines, const VOID* pBits,
              const BITMAPINFO* pInfo, UINT /*uUsage*/) {
    GDI_BITMAP* p = Gdi_Find<GDI_BITMAP>(hBitmap, OBJ_BITMAP);
    if (!p || !pBits || !Dib_Format_Supported(pInfo)) return 0;
    const BITMAPINFOHEADER& h = pInfo->bmiHeader;
    const bool bBottomUp = h.biHeight > 0;
    const int nDibHeight = bBottomUp ? h.biHeight : -h.biHeight;
    const int nRowBytes = Dib_Row_Bytes(h.biWidth, h.biBitCount);
    // Only the columns both the DIB and the bitmap have are copied; the rest of each bitmap row
    // keeps its pixels.
    const int nWidth = std::min<int>(h.biWidth, p->nWidth);
    const auto* pIn = static_cast<const uint8_t*>(pBits);
    // Begin and End must bracket the writes so that a 24-bit section's memory receives them.
    GDI_PIXELS px = Gdi_Bitmap_Begin(p);
    std::vector<uint32_t> row(static_cast<size_t>(h.biWidth));
    int nDone = 0;
    // Bottom-up scan lines count from the bottom, as the rows lie in memory.
    for (UINT i = 0; i < nLines; ++i) {
        int nScan = static_cast<int>(nStart + i);
        // A scan past the DIB's height ends the copy; scans inside the DIB but below the bitmap
        // are skipped, yet still counted as done.
        if (nScan >= nDibHeight) break;
        int y = Dib_Row_Of(nScan, nDibHeight, bBottomUp);
        if (y < p->nHeight) {
            // The source is the i-th row of pBits, because the buffer starts at scan nStart.
            Dib_Row_To_Pixels(pIn + static_cast<ptrdiff_t>(i) * nRowBytes, h.biBitCount, h.biWidth,
                              row.data());
            memcpy(px.Row(y), row.data(), static_cast<size_t>(nWidth) * 4);
        }
        ++nDone;
    }
    Gdi_Bitmap_End(p);
    return nDone;
}

int GetDIBits(HDC /*hdc*/, HBITMAP hBitmap, UINT nStart, UINT nLines, LPVOID pBits,
              BITMAPINFO* pInfo, UINT /*uUsage*/) {
    GDI_BITMAP* p = Gdi_Find<GDI_BITMAP>(hBitmap, OBJ_BITMAP);
    if (!p || !pInfo) return 0;
    BITMAPINFOHEADER& h = pInfo->bmiHeader;
    // With no buffer, the header is filled in to describe a 32-bit bottom-up DIB of the bitmap's
    // size, and the height is returned; no pixels are read.
    if (!pBits) {
        // Describes the bitmap.
        h.biWidth = p->nWidth;
        h.biHeight = p->nHeight;
        h.biPlanes = 1;
        h.biBitCount = 32;
        h.biCompression = BI_RGB;
        h.biSizeImage = static_cast<DWORD>(Dib_Row_Bytes(p->nWidth, 32) * p->nHeight);
        return p->nHeight;
    }
    if (!Dib_Format_Supported(pInfo)) return 0;
    const bool bBottomUp = h.biHeight > 0;
    const int nDibHeight = bBottomUp ? h.biHeight : -h.biHeight;
    const int nRowBytes = Dib_Row_Bytes(h.biWidth, h.biBitCount);
    std::vector<uint32_t> row(static_cast<size_t>(h.biWidth), 0);
    auto* pOut = static_cast<uint8_t*>(pBits);
    GDI_PIXELS px = Gdi_Bitmap_Begin(p);
    const int nWidth = std::min<int>(h.biWidth, p->nWidth);
    int nDone = 0;
    for (UINT i = 0; i < nLines; ++i) {
        int nScan = static_cast<int>(nStart + i);
        if (nScan >= nDibHeight) break;
        int y = Dib_Row_Of(nScan, nDibHeight, bBottomUp);
        // Cleared for each row, so columns beyond the bitmap's width and rows beyond its height
        // come out as 0.
        std::fill(row.begin(), row.end(), 0);
        if (y < p->nHeight) memcpy(row.data(), px.Row(y), static_cast<size_t>(nWidth) * 4);
        uint8_t* pRow = pOut + static_cast<ptrdiff_t>(i) * nRowBytes;
        // The padding bytes are zeroed here because Pixels_To_Dib_Row leaves them untouched.
        memset(pRow, 0, static_cast<size_t>(nRowBytes));
        Pixels_To_Dib_Row(row.data(), h.biBitCount, h.biWidth, pRow);
        ++nDone;
    }
    Gdi_Bitmap_End(p);
    return nDone;
}
