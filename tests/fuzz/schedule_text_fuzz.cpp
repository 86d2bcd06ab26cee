// A schedule text file from elsewhere, converted into a schedule CSV file as the developer tool
// does, which is then read as the season's schedule of the fixture league.
#include "core/core.h"
#include "fuzz/fuzz_support.h"
#include "season/season.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    Fuzz_Reset_League();
    Clear_All_Schedules();
    Fuzz_Write_File("Input/Schedules/fuzz.txt", pData, nSize);
    if (Write_Schedule_CSV("fuzz"))
        Read_Schedule_CSV("Input/Schedules/fuzz.csv");
    Is_Schedule_Balanced();
    return 0;
}
