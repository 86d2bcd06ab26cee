// A league played for some seasons turned into a new league whose first season is the current one:
// what the block can hold of the past stays (season lines with their years, last season's and
// career lines, the record book, the Hall of Fame, the draft history, and each franchise's
// seasons in the rows the new league's seasons reach last).
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "personnel/personnel.h"
#include "season/season.h"
#include "tools/tools.h"

// The player's lines of the season about to start, which no game has written yet.
static void Erase_Current_Year_Lines(int nTeam, int nSlot, int nYear) {
    for (int n = Count_Player_Season_Links(nTeam, nSlot) - 1; n >= 0; n--) {
        if (Get_Season_Line_Year(Get_Player_Season_Line(nTeam, nSlot, n)) == nYear)
            Erase_Player_Season_Line(nTeam, nSlot, n);
    }
}

static void Clear_Current_Season_Players(int nYear) {
    Clear_All_Current_Season_Stats();
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (Is_Player_Slot_Used(nTeam, nSlot))
                Erase_Current_Year_Lines(nTeam, nSlot, nYear);
        }
    }
    Reset_Current_Season_Line_Cache();
}

int Rebase_League_To_Current_Season(void) {
    int nYear = Get_Season_Year();
    int nSeasonsDropped = gSeasonNumber;
    Keep_Played_Seasons_As_Earlier();
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, nYear);
    gSeasonNumber = 0;
    gCurrentWeek = 0;
    gRunTargetWeek = 0;
    gDraftRound = NO_DRAFT_ROUND;
    Clear_Current_Season_Players(nYear);
    Update_Standings();
    Complete_League_Predicted_Stats();
    return nSeasonsDropped;
}
