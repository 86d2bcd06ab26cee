// A picture from elsewhere (a team logo, a player photo, the art): the first byte picks the
// decoder by the file's extension, the rest is the file, loaded into the bitmap cache.
#include "core/core.h"
#include "fuzz/fuzz_support.h"
#include "shell/bitmap_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    static const char* const kNames[] = {"logos/fuzz.png", "logos/fuzz.jpg", "fuzz.bmp",
                                         "Input/Stats/Players/fuzz.dat"};
    if (nSize == 0)
        return 0;
    static HDC hdc = nullptr;
    if (!hdc) {
        Init_Bitmap_Cache();
        hdc = CreateCompatibleDC(nullptr);
        SelectObject(hdc, CreateCompatibleBitmap(hdc, 64, 64));
    }
    const char* szName = kNames[pData[0] % (sizeof kNames / sizeof kNames[0])];
    Fuzz_Write_File(szName, pData + 1, nSize - 1);
    BITMAP_SLOT slot = {};
    if (Load_File_Into_Bitmap_Cache(hdc, szName, &slot))
        Empty_Bitmap_Slot(&slot);
    return 0;
}
