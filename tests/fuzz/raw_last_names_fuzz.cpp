// A raw last-name list from elsewhere, made into the last-name list, which then names players.
#include "core/core.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "fuzz/fuzz_support.h"
#include "personnel/personnel_internal.h"

#define NAMED_PLAYERS_PER_INPUT 3

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    Fuzz_Reset_League();
    Fuzz_Write_File("names/rawlast.txt", pData, nSize);
    if (!Rebuild_Last_Names_File())
        return 0;
    gLastNameFileLines = 0;
    Load_Last_Names();
    for (int nSlot = 0; nSlot < NAMED_PLAYERS_PER_INPUT; nSlot++)
        Generate_Player_Name(0, nSlot);
    return 0;
}
