// The season simulator's tallies from elsewhere: read, a season added, and both reports written.
#include "core/core.h"
#include "fuzz/fuzz_support.h"
#include "tools/tools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    Fuzz_Reset_League();
    Fuzz_Write_File(SIMULATOR_FILE, pData, nSize);
    SIMULATOR_RECORD record;
    Read_Simulator_Data(&record);
    Write_Simulator_Report(SIMULATOR_REPORT_TEXT);
    Write_Simulator_Report(SIMULATOR_REPORT_CSV);
    return 0;
}
