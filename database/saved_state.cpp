// The saved state block and its clearing.
#include <string.h>

#include "core/core.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/players.h"
#include "database/teams.h"
#include "database/database_internal.h"
#include "database/teams_writes.h"

SAVED_STATE gSavedState;

// Zeroes the whole block, then sets each team's division, time zone, control and city index to -1,
// so that a cleared league does not read as every team sitting at index 0 of those tables.
void Clear_League_Database(void) {
    memset(&gSavedState, 0, sizeof(gSavedState));
    Note_League_Replaced();
    Forget_Name_Tables();
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        Set_Team_Stat(nTeam, TEAM_DIVISION, -1);
        Set_Team_Stat(nTeam, TEAM_TIME_ZONE, -1);
        Set_Team_Stat(nTeam, TEAM_CONTROL, -1);
        Set_Team_Stat(nTeam, TEAM_CITY_INDEX, -1);
    }
}

// Writes FANTASY_DRAFT_STATE_SIZE bytes into the block at byte offset FANTASY_DRAFT_STATE_OFFSET;
// pBytes must hold that many bytes.
void Set_Fantasy_Draft_State(const uint8_t* pBytes) {
    memcpy(reinterpret_cast<uint8_t*>(&gSavedState) + FANTASY_DRAFT_STATE_OFFSET, pBytes,
           FANTASY_DRAFT_STATE_SIZE);
}

void Set_Shuffling_Players(int bOn) {
    gSavedState.nShufflingPlayers = (int16_t)bOn;
}

// Reads the field Set_Shuffling_Players writes; any nonzero value counts as on.
int Is_Recording_Season_Lines(void) {
    return gSavedState.nShufflingPlayers != 0;
}
