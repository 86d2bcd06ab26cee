// The advance command: weeks played one after another up to a target week, with the finances,
// the computer manager, the players' weekly changes, the record book and the bracket brought
// forward around each week; the off-season hand-over once the champion is decided; the start of
// a season; whole seasons played unattended; and stopping a running advance.
#include "core/core.h"
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/games.h"
#include "database/games_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/saved_games.h"
#include "database/season_standings_writes.h"
#include "database/teams.h"
#include "database/season_standings.h"
#include "database/teams_writes.h"
#include "engine/engine.h"
#include "engine/playbooks.h"
#include "personnel/personnel.h"
#include "season/season.h"

#define AUTO_SAVE_FILE "[Auto Save].vnt"
#define AUTO_SAVE_EVERY 4       // weeks
#define TRADE_DEADLINE_WEEK 12  // computer trades happen before this week
#define TRADE_ATTEMPTS_A_WEEK 3
#define ADVANCE_SEASON_WEEKS 22     // Through Playoffs
#define MAX_DRAFT_POOL_TO_KEEP 100  // a smaller pool is made anew after the regular season
#define NEWS_PAGE 40030
#define PLAYOFFS_PAGE 40069
#define CHAMPIONS_PAGE 40074
#define CALENDAR_PAGE 40036
#define TIMELINE_FIRST_ENTRY 176  // four season-timeline entries
#define SEASON_START_STEPS 20

// The week's run, written only here. The saved block keeps the fields a saved game resumes by,
// where the load and the engine read them: the advance under way and its target week (both
// cleared by every load), the running flag and the resume flag (set while a watched game is saved
// in the middle of its week). The rest is the program's own.
struct WEEK_RUN {
    int16_t& bInProgress;
    int16_t& nTargetWeek;
    int32_t& bRunning;
    int32_t& bResume;
    int bUnattended;  // the season simulator: nothing asked, no auto-save
};
static WEEK_RUN sRun = {gAdvanceInProgress, gRunTargetWeek, gSimulationRunning, gResumeAdvance, 0};

void Set_Unattended_Advance(int bUnattended) {
    sRun.bUnattended = bUnattended != 0;
}

static int Get_Last_Postseason_Week(void) {
    return Get_Postseason_Week(POSTSEASON_WEEK_COUNT - 1);
}

int Is_Simulation_Running(void) {
    return sRun.bRunning && gCurrentWeek < sRun.nTargetWeek;
}

int Is_Advance_In_Progress(void) {
    return sRun.bInProgress;
}

int Get_Target_Week(void) {
    return sRun.nTargetWeek;
}

int Is_Past_Postseason(void) {
    return gCurrentWeek > Get_Last_Postseason_Week();
}

static void Show_Current_Week(void) {
    Set_Current_Week(gCurrentWeek);
}

// The weeks after the regular season: each new week's playoff round is scheduled; a week whose
// round holds no game is passed over, and a week past the last postseason week ends the season.
static void Enter_Postseason_Week(void) {
    if (gCurrentWeek == Get_First_Playoff_Week()) {
        Seed_Playoff_Teams();
        if (gCurrentPage == NEWS_PAGE)
            Show_League_Page(PLAYOFFS_PAGE);
    }
    while (Schedule_Next_Playoff_Round() == 0 && gCurrentWeek <= Get_Last_Postseason_Week()) {
        gCurrentWeek++;
        Show_Current_Week();
    }
}

// The steps after a played week, before the week counter moves on.
static void Close_Week(int nPlayedWeek) {
    Pay_Weekly_League_Revenue();
    Update_Weekly_Record_Book();
    Advance_All_Players_Weeks(nPlayedWeek == Get_Postseason_Week(3) ? 2 : 1);
    Set_Computer_Depth_Charts(0);
    Manage_Computer_Rosters();
    if (gCurrentWeek < TRADE_DEADLINE_WEEK) {
        Rank_Teams_By_Record();
        for (int n = 0; n < TRADE_ATTEMPTS_A_WEEK; n++)
            Run_Computer_Trades();
        gRunTradeAttempts += TRADE_ATTEMPTS_A_WEEK;
        Propose_Computer_Trade();
    }
}

static void Run_Week_Loop(void) {
    sRun.bRunning = 1;
    Show_Current_Week();
    if (!sRun.bResume)
        Set_Computer_Depth_Charts(0);
    while (sRun.bRunning && gCurrentWeek < sRun.nTargetWeek) {
        if (!sRun.bResume) {
            Compute_League_Wealth_Index();
            Compute_Weekly_League_Revenue();
            Auto_Sign_Free_Agents();
            Set_Computer_Run_Pass_Balance();
        }
        // A resumed week too: the teams whose games are still to come are measured.
        Take_Career_Snapshot(CAREER_SNAPSHOT_BEFORE);
        int nWeek = gCurrentWeek;
        Play_Week_Games();
        // A stop during the week leaves it uncounted, to be played again in full.
        if (!sRun.bRunning || gCurrentWeek >= sRun.nTargetWeek)
            break;
        Close_Week(nWeek);
        gCurrentWeek++;
        Show_Current_Week();
        if (gCurrentWeek >= Get_First_Playoff_Week())
            Enter_Postseason_Week();
    }
    Log_Debug_Line("Return TDs (Interception):     %3d\nReturn TDs (Fumble Receovery): %3d",
                   Get_Universe_Stat(UNIVERSE_INT_RETURN_TDS),
                   Get_Universe_Stat(UNIVERSE_FUMBLE_RETURN_TDS));
    sRun.bResume = 0;
    sRun.bRunning = 0;
    Show_Current_Week();
}

// The steps that end every advance, whatever it did.
static void Finish_Advance(void) {
    Set_Computer_Depth_Charts(0);
    Report_And_Clear_User_Injuries();
    // What the week left short is told now, while the person can still sign or trade for it.
    if (!sRun.bUnattended)
        Tell_Lineup_Shortages();
    Host_League_Changed(HOST_PLAY_MENU);
    // The off-season week has no regular season behind it: its draft is already under way.
    if (gCurrentWeek >= Get_Postseason_Week(0) && gCurrentWeek != OFF_SEASON_WEEK) {
        Update_Record_Book(RECORD_BOOK_SEASON);
        if (Count_Draft_Pool_Players() <= MAX_DRAFT_POOL_TO_KEEP)
            Reset_Draft_Pool();
        Compute_Draft_Order();
        gDraftYear = Get_Universe_Stat(UNIVERSE_FIRST_YEAR) + gSeasonNumber + 1;
    }
    if (Is_Season_Complete()) {
        if (Get_Best_User_Team() != NO_TEAM)
            Show_League_Page(CHAMPIONS_PAGE);
        Clear_Suspensions();
    }
    gSkipPregameDialog = 0;
    Repaint_Season_Windows();
    Host_League_Changed(HOST_PLAY_MENU | HOST_TICKER_LINES);
    sRun.bInProgress = 0;
    sRun.nTargetWeek = 0;
    gScoutingRadius = 0;
}

int Advance_Weeks(int nWeeks) {
    if (sRun.bInProgress)
        return 0;
    gRunTradeAttempts = 0;
    sRun.bInProgress = 1;
    if (Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT) >= 1) {
        Show_Message_Box("Fantasy Draft", "%s",
                         "Football Vanto can't play games during the Fantasy Draft.\n\nTo abort "
                         "the Fantasy Draft (or finish it automatically), choose \"End Fantasy "
                         "Draft...\" from the Tools Menu.");
        sRun.bInProgress = 0;
        return 0;
    }
    // The draft order of a finished season is computed once, here.
    int bSeasonComplete = Is_Season_Complete();
    if (bSeasonComplete && !Check_Next_Season_Allowed()) {
        sRun.bInProgress = 0;
        return 0;
    }
    if (bSeasonComplete)
        Compute_Draft_Order();
    if (gCommissionerMode && !sRun.bUnattended &&
        Do_Message_Box("Would you like to turn Commissioner Mode off before proceeding?",
                       "Commissioner Mode", MB_YESNO | MB_ICONQUESTION) == IDYES)
        Set_Commissioner_Mode(0);
    sRun.nTargetWeek = (int16_t)(gCurrentWeek + nWeeks);
    Host_League_Changed(HOST_PLAY_MENU | HOST_TICKER_SCORES);
    Repaint_Season_Windows();
    if (gAutoSave && !sRun.bUnattended && gCurrentWeek % AUTO_SAVE_EVERY < nWeeks &&
        Save_Game_File(AUTO_SAVE_FILE) != SAVE_OK)
        Show_Message_Box("Auto Save", "Football Vanto could not auto-save the game file!\n\n%s",
                         Get_Save_Failure_Reason());
    int nFirstPlayoffWeek = Get_First_Playoff_Week();
    if (sRun.nTargetWeek > nFirstPlayoffWeek && gCurrentWeek < nFirstPlayoffWeek)
        sRun.nTargetWeek = (int16_t)nFirstPlayoffWeek;
    if (sRun.nTargetWeek > Get_Last_Postseason_Week() + 1)
        sRun.nTargetWeek = (int16_t)(Get_Last_Postseason_Week() + 1);
    if (bSeasonComplete) {
        Log_Timestamp("Off-Season Started");
        Process_Off_Season();
        // A person's league is kept under its own name as each season ends; the seasons that the
        // computer plays for every team (the tools that simulate them) are not saved.
        if (!sRun.bUnattended && !gAllTeamsComputer)
            Auto_Save_Game();
    } else if (gCurrentWeek != OFF_SEASON_WEEK) {
        if (!sRun.bUnattended && !sRun.bResume)
            Tell_Lineup_Shortages();
        Run_Week_Loop();
    }
    Finish_Advance();
    return 0;
}

void Start_Season(int bFromDraft) {
    Log_Debug_Line("Start_Season()");
    gCurrentWeek = 0;
    Show_Current_Week();
    Open_Progress_Window("Processing Off-Season", SEASON_START_STEPS);
    if (bFromDraft)
        Install_Team_Logos();
    else
        Step_Progress_Window(5);
    gDraftRound = NO_DRAFT_ROUND;
    static const int kTimelineStart[] = {0, 0, 1, 1};
    for (int n = 0; n < 4; n++)
        Set_User_Preference(TIMELINE_FIRST_ENTRY + n, kTimelineStart[n]);
    Clear_Playoff_Bracket();
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (Is_Team_Active(nTeam))
            Clear_Season_Team_Records(nTeam);
    }
    Update_Standings();
    Seed_Playoff_Teams();
    Step_Progress_Window(1);
    Show_League_Page(NEWS_PAGE);
    Show_Current_Week();
    Purge_Unreferenced_Season_Lines();
    Step_Progress_Window(2);
    Auto_Sign_Free_Agents();
    Step_Progress_Window(1);
    Set_Computer_Depth_Charts(0);
    Step_Progress_Window(5);
    if (gSeasonNumber != 0)
        Check_Computer_Team_Rosters();
    Step_Progress_Window(2);
    Set_Computer_Run_Pass_Balance();
    Step_Progress_Window(2);
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
        Average_Position_Needs(nPosition);
    Step_Progress_Window(2);
    Close_Progress_Window();
    Pump_Messages();
    // The week queries find games by their stored week: last season's records must go.
    Clear_All_Games();
    Create_Season_Schedule();
    sRun.nTargetWeek = (int16_t)gCurrentWeek;
}

// A league that imports ratings takes the new season's file first, when there is one.
void Begin_Next_Season(void) {
    if (Get_Ratings_Import_Setting())
        Load_Season_Player_Ratings(0);
    Update_All_Team_Prices(0);
    Distribute_Free_Agents(0);
    Apply_Season_Rules();
    Start_Season(1);
    Tell_Lineup_Shortages();  // the new season's roster, before its first week
}

// Whole seasons, every team run by the computer; Stop ends them after the running week. Never
// inlined, so that scripts/season_instructions.sh finds the seasons' instructions under its name.
[[gnu::noinline]] void Simulate_Seasons(int nSeasons) {
    int nTarget = gSeasonNumber + nSeasons;
    gAllTeamsComputer = 1;
    while (gSeasonNumber < nTarget && gAllTeamsComputer == 1) {
        int nSeason = gSeasonNumber;
        int nWeek = gCurrentWeek;
        Advance_Weeks(ADVANCE_SEASON_WEEKS);
        if (gSeasonNumber == nSeason && gCurrentWeek == nWeek)
            break;  // refused: the league's last season is over
    }
    gAllTeamsComputer = 0;
}

// The game shown play by play: the live one of a running advance, else the selected stored one.
static GAME* Get_Watched_Game(void) {
    if (sRun.bInProgress && gLiveGame != NULL && Is_Game_Watched(gLiveGame))
        return gLiveGame;
    return gSelectedGame >= 0 ? Get_Game_Record(gSelectedGame) : NULL;
}

void Stop_Watching_Game(void) {
    GAME* pGame = Get_Watched_Game();
    if (!sRun.bInProgress || pGame == NULL)
        return;
    int nWeek = Get_Game_Info(pGame, GAME_INFO_WEEK);
    int nHome = pGame->anTeams[HOME_SIDE], nVisitor = pGame->anTeams[VISITOR_SIDE];
    if (!Get_Calendar_PBP_Flag(nHome, nWeek) && !Get_Calendar_PBP_Flag(nVisitor, nWeek))
        return;
    if (nWeek >= 0 && nWeek < SCHEDULE_WEEKS && nVisitor <= FREE_AGENT_TEAM)
        Set_Calendar_PBP_Flag(nWeek, nHome, 0);
    pGame->currentPlay.nOffensiveCall = (int8_t)Choose_Offensive_Play(pGame);
    pGame->currentPlay.nDefensiveCall = (int8_t)Choose_Defensive_Play(pGame);
    Show_League_Page(CALENDAR_PAGE);
}

void Stop_Simulation(void) {
    Stop_Watching_Game();
    gAllTeamsComputer = 0;
    sRun.nTargetWeek = (int16_t)(gCurrentWeek + 1);
    gRunTradeAttempts = 0;
}

// After a saved game is opened with no week in progress.
void Refresh_Main_Window_After_Resume(void) {
    Repaint_Season_Windows();
    Host_League_Changed(HOST_PLAY_MENU | HOST_TICKER_LINES);
}

// The run ends at once: the week in progress stays uncounted, to be played again in full.
void Halt_Week_Run(void) {
    sRun.bRunning = 0;
}

// A saved game opened in the middle of a watched week plays that week on from where it was saved.
int Resume_Saved_Week(void) {
    if (!sRun.bResume)
        return 0;
    sRun.bInProgress = 0;
    Advance_Weeks(1);
    return 1;
}

// A watched game saved in the middle of its week is marked in the file to resume there.
int Save_Game_Keeping_Week(const char* szPath) {
    if (sRun.bRunning && gLiveGame && Is_Game_Watched(gLiveGame))
        sRun.bResume = 1;
    int nResult = Save_Game_File(szPath);
    sRun.bResume = 0;
    return nResult;
}

void Advance_Weeks_Without_Pregame(int nWeeks) {
    gSkipPregameDialog = 1;
    Advance_Weeks(nWeeks);
    gSkipPregameDialog = 0;
}

// Whichever way the run ends, the user's teams are theirs again when it returns.
void Advance_Weeks_By_Computer(int nWeeks) {
    gAllTeamsComputer = 1;
    Advance_Weeks(nWeeks);
    gAllTeamsComputer = 0;
}
