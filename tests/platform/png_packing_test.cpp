// The two packings of a written picture: the same pixels, the default one the smaller file.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>

#include <vector>

#include "platform/png_file.h"

namespace {

long Written_Size(const std::vector<uint32_t>& aPixels, int nSide, PNG_PACKING ePacking) {
    FILE* pFile = tmpfile();
    if (!pFile) return -1;
    const PNG_PICTURE picture = {reinterpret_cast<const uint8_t*>(aPixels.data()), nSide, nSide,
                                 nSide * static_cast<ptrdiff_t>(sizeof(uint32_t)), PNG_PIXELS_BGRX,
                                 false};
    const bool bWritten = Png_Write_File(pFile, picture, ePacking) == PNG_WRITTEN;
    const long nSize = bWritten && fseek(pFile, 0, SEEK_END) == 0 ? ftell(pFile) : -1;
    fclose(pFile);
    return nSize;
}

TEST(PngPackingTest, TheDefaultPackingIsTheSmallerFile) {
    const int nSide = 96;
    std::vector<uint32_t> aPixels(nSide * nSide);
    uint32_t uState = 12345;
    for (uint32_t& nPixel : aPixels) {  // a picture with some pattern and some grain
        uState = uState * 1103515245u + 12345u;
        nPixel = ((uState >> 16) & 0x0F0F0F) | 0x404040;
    }
    const long nDefault = Written_Size(aPixels, nSide, PNG_PACK_DEFAULT);
    const long nFast = Written_Size(aPixels, nSide, PNG_PACK_FAST);
    ASSERT_GT(nDefault, 0);
    EXPECT_LT(nDefault, nFast);
}

}  // namespace
