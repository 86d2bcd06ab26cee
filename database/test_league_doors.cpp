// The test programs' door to the saved block (test_league_doors.h).
#include "database/test_league_doors.h"

#include "database/database_internal.h"

// Reads gSavedState through a const pointer and makes no Note_League_Replaced call, unlike
// Test_Edit_League_Block.
const SAVED_STATE* Test_League_Block(void) {
    return &gSavedState;
}

SAVED_STATE* Test_Edit_League_Block(void) {
    Note_League_Replaced();
    return &gSavedState;
}

// Bounds use ALL_TEAM_RECORDS, not the active team count, so any stored record can be reached; no
// change is noted.
PLAYER* Test_Unnoted_Player_Record(int nTeam, int nSlot) {
    if (nTeam < 0 || nTeam >= ALL_TEAM_RECORDS || nSlot < 0 || nSlot >= PLAYERS_PER_TEAM)
        return NULL;
    return &gTeams[nTeam].aPlayers[nSlot];
}
