// An Input/DraftTalent.txt from elsewhere, then a few prospects made from it.
#include "core/core.h"
#include "database/league_block.h"
#include "fuzz/fuzz_support.h"
#include "personnel/personnel_internal.h"

#define PROSPECTS_PER_INPUT 3

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    Fuzz_Reset_League();
    Fuzz_Write_File("Input/DraftTalent.txt", pData, nSize);
    // The talent file is loaded before any prospect is made, so the prospects below come from this
    // input.
    Load_Draft_Talent();
    for (int nSlot = 0; nSlot < PROSPECTS_PER_INPUT; nSlot++) {
        int nPosition = Choose_Prospect_Position();
        // Slots 0, 1 and 2 of the first draft-pool team are each filled in turn, and only a
        // generated prospect is checked for rejection.
        if (Generate_New_Player(FIRST_DRAFT_POOL_TEAM, nSlot, nPosition, 0))
            Is_Prospect_Rejected(FIRST_DRAFT_POOL_TEAM, nSlot);
    }
    return 0;
}
