// A loaded universe turned into a new game: the cap and ratings of its year, contracts, finances
// and title counts, the draft pool, then its first season started at week 0. A league the
// database builder made starts the same way, its ratings kept.
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/saved_games.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "engine/engine.h"
#include "engine/playbooks.h"
#include "game/game.h"
#include "personnel/personnel.h"
#include "season/season.h"

#define START_STEPS_WITH_DOWNLOAD 100
#define START_STEPS 25
#define LAST_YEAR_WITH_RECALCULATED_CONTRACTS 2014
#define STANDINGS_PAGE 40030  // the page a built game opens on

// The universe's last home games (often a playoff game, its gate doubled, at last season's
// prices) are no games of the new league: its Tickets and Concessions dialogs start empty.
static void Clear_Last_Home_Games(void) {
    static const int kLastGameStats[] = {FIN_LAST_GATE, FIN_LAST_ATTENDANCE, FIN_FOOD_LAST_NET,
                                         FIN_BEVERAGE_LAST_NET, FIN_SOUVENIR_LAST_NET};
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++) {
        for (int nStat : kLastGameStats)
            Set_Team_Financial_Stat(nTeam, nStat, 0);
    }
}

void Start_Game(int bShowDownload) {
    int bOpened = bShowDownload
                      ? Open_Progress_Window("Downloading Player Photos and Team Logos",
                                             START_STEPS_WITH_DOWNLOAD)
                      : Open_Progress_Window("Setting Up Database", START_STEPS);
    Set_Skin_Name("earth");
    Forget_League_Files();  // the new league is in no saved game yet
    Reset_Current_Season_Line_Cache();
    Step_Progress_Window(5);
    if (bShowDownload) {
        Install_Player_Photos();
        Install_Team_Logos();
    }
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, Get_Season_Salary_Cap(Get_Season_Year()));
    Update_Inflation_Factor();
    Step_Progress_Window(1);
    Normalize_Player_Ratings();
    Step_Progress_Window(2);
    Cap_Young_Player_Overall();
    Step_Progress_Window(2);
    if (Get_Season_Year() > LAST_YEAR_WITH_RECALCULATED_CONTRACTS)
        Step_Progress_Window(10);
    else
        Recalculate_Contracts();
    Reset_All_Team_Finances();
    Clear_Last_Home_Games();
    Step_Progress_Window(2);
    Set_Team_Championship_Counts();
    Step_Progress_Window(1);
    Reset_All_Play_Usage_Counters();
    Step_Progress_Window(1);
    gCommissionerMode = 0;
    gPerfectScouting = 0;
    gSoundEffects = 1;
    Normalize_Free_Agent_Ratings();
    Step_Progress_Window(1);
    if (bOpened)
        Close_Progress_Window();
    Reset_Draft_Pool();
    Host_League_Changed(HOST_REDRAW_PAGE | HOST_REPAINT | HOST_PLAY_MENU | HOST_TICKER_LINES);
    gSeasonNumber = 0;
    gCurrentWeek = 0;
    gSelectedGame = -1;
    Start_Season(bShowDownload);
    Work_Out_League_As_Loaded();
}

void Start_Built_Game(void) {
    Rebuild_Tables_After_League_Change();
    gDatabaseLoaded = 1;
    Set_New_Game_Defaults();
    int nKeepRatings = Get_Universe_Stat(UNIVERSE_KEEP_RATINGS);
    Set_Universe_Stat(UNIVERSE_KEEP_RATINGS, 1);
    Start_Game(0);
    Set_Universe_Stat(UNIVERSE_KEEP_RATINGS, nKeepRatings);
    gCurrentPage = STANDINGS_PAGE;
}
