// A cursor file of the installation (".cur": a directory of BMP or PNG images), loaded as the
// program loads its cursors, then shown.
#include "fuzz/fuzz_support.h"
#include "platform/windows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    Fuzz_Write_File("cursors/fuzz.cur", pData, nSize);
    HCURSOR hCursor = LoadCursorFromFileA("cursors/fuzz.cur");
    if (hCursor) {
        SetCursor(hCursor);
        DestroyCursor(hCursor);
    }
    return 0;
}
