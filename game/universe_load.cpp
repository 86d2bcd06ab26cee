// Opening a league: the file is read, then the tables outside the block are rebuilt, the
// rosters cleaned, the upgrades and repairs run and the season records recounted.
#include "database/games.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "database/saved_games_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "engine/engine.h"
#include "engine/playbooks.h"
#include "game/game.h"
#include "game/game_internal.h"
#include "personnel/personnel.h"
#include "season/season.h"
#include "tools/tools.h"

#define CALENDAR_YEAR_SEASON 100  // a season number this large holds a calendar year
#define CALENDAR_YEAR_BASE 1998

static void Rebuild_Player_Hashes(void) {
    Rebuild_Player_Name_Hash();
    Rebuild_Ostrel_ID_Hash();
    Rebuild_Player_ID_Hash();
}

// ---- after every load ---------------------------------------------------------------------------

static int Is_Draft_Pool_Refill_Due(void) {
    return Count_Draft_Pool_Players() == 0 && !Is_College_Draft_On() &&
           gCurrentWeek < Get_Postseason_Week(0);
}

// What a load works out from the league itself: the games' teams and the season's records from
// the schedule and the games played (those of the current week among them), then the draft order
// with each team's finish from those records, the first season of shown statistics; no lineup
// notice has been told of it yet.
static void Work_Out_Season_Records(void) {
    Rebuild_Records_From_Schedule();
    Rebuild_Team_Records();
    Compute_Draft_Order();
    Set_Statistics_First_Year();
    Forget_Told_Lineup_Shortages();
}

// The ratings a read would mend, mended at once, and every player's id his own.
static void Repair_Player_Values(void) {
    Repair_Missing_Ratings();
    Sanity_Check_Player_IDs();
    Repair_Player_Speed();
}

void Work_Out_League_As_Loaded(void) {
    Work_Out_Season_Records();
    Repair_Player_Values();
}

void Run_Load_Steps(int nVersion, const char* szPath) {
    Run_New_Game_Defaults_Upgrade(nVersion);
    Rebuild_Player_Hashes();
    Remove_Invalid_Position_Players();
    Run_Roster_Upgrades(nVersion);
    // From now on a player who changes teams gets a career line for his new team.
    Set_Shuffling_Players(1);
    Purge_Unreferenced_Season_Lines();
    Run_Version_Upgrade_Chain(nVersion);
    Repair_Current_Week();
    Note_Playbooks_Mended(Mend_League_Playbooks(szPath));
    if (Is_Draft_Pool_Refill_Due())
        Reset_Draft_Pool();
    gAllTeamsComputer = 0;
    Work_Out_Season_Records();
}

int Load_Game_File(const char* szPath) {
    int nVersion = 0;
    if (!Read_Game_File(szPath, &nVersion))
        return 0;
    Run_Load_Steps(nVersion, szPath);
    Tell_Load_Repairs(szPath);
    return 1;
}

// A failed load leaves the league that was there, still loaded and shown as it was; the reader
// has said why in one box.
int Load_Universe(const char* szPath) {
    int bWasLoaded = gDatabaseLoaded;
    int nTeamCount = gActiveTeamCount;
    gActiveTeamCount = -1;
    gDatabaseLoaded = 0;
    if (!Load_Game_File(szPath)) {
        gActiveTeamCount = nTeamCount;
        gDatabaseLoaded = bWasLoaded;
        return 0;
    }
    gLiveGame = NULL;
    gDatabaseLoaded = 1;
    if (gSeasonNumber >= CALENDAR_YEAR_SEASON) {
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, CALENDAR_YEAR_BASE);
        gSeasonNumber -= CALENDAR_YEAR_BASE;
    }
    Set_User_Preference(PREF_RUN_TRADE_ATTEMPTS, 0);
    gSkipToQuarter = 0;
    Sort_Teams_By_Name();
    gActiveTeamCount = Count_Active_Teams();
    Rebuild_Player_Hashes();
    Show_Draft_Menu_Kind();
    // The slots that may enter the book are those of the league just read.
    Update_Record_Book(RECORD_BOOK_CAREER | RECORD_BOOK_RESET_ELIGIBILITY);
    Repair_Player_Values();
    Mark_League_Unchanged();
    Forget_League_Files();
    Note_League_File(szPath);
    Note_Default_Save_Name();
    return 1;
}
