// A fantasy-draft state file from elsewhere, read beside the saved game it belongs to, then the
// pick on the clock and the draft's order looked up as the draft does.
#include <string.h>

#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/players.h"
#include "database/teams.h"
#include "database/test_league_doors.h"
#include "fixtures/fixture_league.h"
#include "fuzz/fuzz_support.h"
#include "personnel/personnel.h"

#define FUZZ_SAVED_GAME "Fuzz League"
#define FUZZ_DRAFT_FILE FUZZ_SAVED_GAME ".draft"

// A fresh draft's state, every pick still to make.
void Fuzz_Write_Seeds(const char* szFolder) {
    Clear_Fantasy_Draft_State();
    for (int nRound = 0; nRound < FANTASY_DRAFT_ROUNDS; nRound++) {
        for (int nPlace = 0; nPlace < DRAFT_COLUMNS; nPlace++)
            Set_Fantasy_Order_Team(nRound, nPlace, nPlace % FIXTURE_TEAM_COUNT);
    }
    Fuzz_Write_File(
        FUZZ_DRAFT_FILE,
        reinterpret_cast<const uint8_t*>(Test_League_Block()) + FANTASY_DRAFT_STATE_OFFSET,
        FANTASY_DRAFT_STATE_SIZE);
    Fuzz_Keep_Seed(FUZZ_DRAFT_FILE, szFolder);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    Fuzz_Reset_League();
    Set_Saved_Game_Name(FUZZ_SAVED_GAME);
    Fuzz_Write_File(FUZZ_DRAFT_FILE, pData, nSize);
    Load_Fantasy_Draft_State();
    int nOwner = Get_Fantasy_Pick_Owner();
    if (nOwner != NO_TEAM)
        Get_Team_Stat(nOwner, TEAM_CONTROL);
    for (int nRound = 0; nRound < FANTASY_DRAFT_ROUNDS; nRound++) {
        for (int nPlace = 0; nPlace < DRAFT_COLUMNS; nPlace++) {
            int nTeam = Get_Fantasy_Order_Team(nRound, nPlace);
            if (nTeam != NO_TEAM)
                Get_Team_Stat(nTeam, TEAM_CONTROL);
            int nTaken, nSlot;
            Get_Player_By_ID(&nTaken, &nSlot, Get_Fantasy_Draft_Pick_Player(nRound, nPlace));
        }
    }
    return 0;
}
