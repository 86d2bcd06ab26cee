// A new team's roster: filled to the fewest players of each position.
#include "core/core.h"
#include "database/league_block.h"
#include "database/players.h"
#include "personnel/personnel.h"

// The fewest players of each position a new team starts with, QB .. P (57 in all).
static const int kNewTeamPositionCounts[POSITION_COUNT] = {3, 4, 2, 4, 6, 4, 4, 2,
                                                           5, 4, 7, 5, 5, 1, 1};

int Get_New_Team_Position_Count(int nPosition) {
    if (nPosition < 0 || nPosition >= POSITION_COUNT)
        return 0;
    return kNewTeamPositionCounts[nPosition];
}

// Creates the players each position lacks, each in the first free slot, until the roster is full.
static void Create_Missing_Players(int nTeam) {
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        int nMissing =
            kNewTeamPositionCounts[nPosition] - Count_Team_Position_Players(nTeam, nPosition);
        for (; nMissing > 0; nMissing--) {
            int nSlot = Find_Free_Player_Slot(nTeam);
            if (nSlot >= PLAYERS_PER_TEAM || Is_Player_Slot_Used(nTeam, nSlot))
                return;  // a full roster, or a team not in use
            Create_Player_Of_Quality(nTeam, nSlot, 0.0f, nPosition);
        }
    }
}

void Fill_New_Team_Roster(int nTeam) {
    Create_Missing_Players(nTeam);
    if (nTeam < 0 || nTeam >= LEAGUE_TEAM_COUNT)
        return;
    Tidy_Team_Roster(nTeam);
}
