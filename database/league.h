// The league's structure and calendar: leagues, divisions, weeks, the draft order, the
// league settings and the league files, and the interface state kept in the league.
#pragma once

#include "database/league_block.h"

// ---- league structure and settings (league_settings.cpp) ---------------------------------------
int Get_Universe_Stat(int nStat);
// On: each new season loads the player ratings file of its year before it starts.
int Get_Ratings_Import_Setting(void);
int Modify_For_Universe_Stat(int nValue, int nStat);
int Get_Head_Short(int nIndex);
void Get_Database_Notes(char* szOut, int nSize);
void Get_Skin_Name(char* szOut, int nSize);
void Set_Skin_Name(const char* szText);
void Get_Saved_Game_Name(char* szOut, int nSize);
void Set_Saved_Game_Name(const char* szText);

// ---- the files that hold the league in memory (league_files.cpp) --------------------------------
void Forget_League_Files(void);             // a new league: none yet
void Note_League_File(const char* szPath);  // loaded from or saved to
void Get_Manager_Name(char* szOut, int nSize);

void Get_League_Name(int nLeague, char* szOut, int nSize);
int Find_League_By_Name(const char* szName);  // any case; 0 when no league has that name
void Get_Division_Name(int nDivision, char* szOut, int nSize);

int Get_Team_Division(int nTeam);
int Get_Team_League(int nTeam);
// Get_Team_Division and Get_Team_League of every league team, the teams in use counted once.
void Get_League_Team_Groups(int anDivisions[LEAGUE_TEAM_COUNT], int anLeagues[LEAGUE_TEAM_COUNT]);
int Get_Division_League(int nDivision);
int Are_Teams_In_Same_Division(int nTeamA, int nTeamB);
void Get_Team_Time_Zone_Name(int nTeam, char* szOut, int nSize);
int Get_Nth_League_Team(int nLeague, int n);
int Get_Nth_Division_Team(int nDivision, int n);

int Count_Active_Teams(void);
int Count_Division_Teams(int nDivision);
int Count_League_Teams(int nLeague);
int Count_League_Divisions(int nLeague);
int Count_Active_Leagues(void);
int Get_Max_Division_Team_Count(void);
// Why the league's settings cannot be played (more game records than a league holds, or three
// playoff teams in a conference), in szWhy; 0 when they can (league_capacity.cpp).
int Find_League_Settings_Fault(char* szWhy, int nSize);
// Why the league, once saved, would be refused by the load (its shape or its settings cannot be
// played), in szWhy; 0 when it would open again (load_validation.cpp).
int Find_League_Load_Fault(char* szWhy, int nSize);

// Inline: the engine asks these for every play it reads.
inline int Is_Team_Active(int nTeam) {
    return nTeam >= 0 && nTeam < LEAGUE_TEAM_COUNT &&
           gTeams[nTeam].anStats[TEAM_CONTROL] != CONTROL_NOT_IN_USE;
}

inline int Is_Valid_Team(int nTeam) {
    return Is_Team_Active(nTeam) || (nTeam >= FREE_AGENT_TEAM && nTeam <= LAST_DRAFT_POOL_TEAM);
}

int Is_Free_Agent_Team(int nTeam);
int Is_Draft_Pool_Team(int nTeam);
int Get_User_Team(void);

int Get_Min_Wild_Card_Teams(void);
int Get_Max_Wild_Card_Teams(void);

int Get_Season_Year(void);
int Get_Season_Number(void);
int Get_Current_Week(void);
int Get_Current_Day_Of_Year(void);
int Get_Current_Month(void);
int Get_Current_Calendar_Year(void);
int Get_Postseason_Week(int n);
int Get_Regular_Season_Week_Count(void);
int Get_Month_Of_Day(int nDayOfYear);   // 0 = January; the day taken modulo 365
int Get_Day_Of_Month(int nDayOfYear);   // counted from 0
int Get_Days_Before_Month(int nMonth);  // the days of the months before it
int Get_Season_Progress(void);          // per mille of the regular season played
int Is_Season_Complete(void);
int Is_College_Draft_On(void);

int Get_Draft_Order_Team(int nPick);
int Get_Draft_Pick_Owner(int nYear, int nRound, int nColumn);
#define DRAFT_RECORD_YEAR_FACTOR 10000  // VITAL_DRAFT_RECORD: (team + 1) x 10000 + year
#define DRAFT_OVERALL_PICK_FACTOR 1000  // VITAL_DRAFT_PICK mod 1000: the overall pick
// The league player drafted with an overall pick of a year's draft; 0 when none is in the league.
int Find_Drafted_Player(int nYear, int nOverallPick, int* pTeam, int* pSlot);
int Find_Team_Draft_Pick(int nTeam, int n, int* pYear, int* pRound, int* pColumn);

int Get_Division_Standings_Team(int nDivision, int nPlace);
int Get_Team_Division_Standing(int nTeam);                // the place, or NO_TEAM with the message
int Find_Team_Division_Place(int nTeam, int* pDivision);  // the place and row; NO_TEAM: none
int Get_Playoff_Team(int nSlot);
void Format_Team_Schedule_Record(int nTeam, int nWeeks, char* szOut, int nSize);
GAME* Get_Game_Record(int n);
int Is_Game_Index_Used(int n);
int Is_Stored_Game_Over(int n);

int Get_Team_Pass_Run_Edge(int nTeam);               // passing less running strength, less 600
int Get_Run_Pass_Balance_For_Edge(int nDifference);  // by the edge less the league average
float Get_Season_Scoring_Base(void);
void Get_Default_Team_Abbreviation(int nIndex, char* szOut, int nSize);

// ---- small league rules (league_rules.cpp) ------------------------------------------------------
int Get_Rank_Grade(int nRank);
int Are_Trades_Allowed(void);

// ---- user-interface state kept in the league ----------------------------------------------------
int Get_Dialog_Team(void);        // dialog_team.cpp
void Set_Dialog_Team(int nTeam);  // the user's team follows a human team
void Set_User_Team(int nTeam);    // which of the person's teams the screens act for
// The league's side of showing a page: the page kept and, for the Draft page, its round and year.
void Set_Shown_Page(int nPage);
void Show_League_Page(int nPage);  // the page set, then the main window shows it

// ---- sortable player lists' columns (listview_columns.cpp) -------------------------------------
// LIST_KIND: which list's column layout the list views read and write.
enum LIST_KIND {
    LIST_KIND_ROSTER = 0,
    LIST_KIND_FREE_AGENTS,
    LIST_KIND_COLLEGE_DRAFT,
    LIST_KIND_FIND_PLAYERS,
    LIST_KIND_COUNT
};
#define STAT_COLUMN_COUNT 113    // column ids 0..112
#define LISTVIEW_MAX_COLUMNS 18  // shown at once
#define LISTVIEW_DEFAULT_LIST_COUNT 15
#define LISTVIEW_PREFERENCE_FIRST 240  // kind k: 240 + 20k count, + 1 sort, + 2.. the ids
#define LISTVIEW_PREFERENCE_STRIDE 20
extern int gListKind;

int Get_Default_Listview_Column(int nList, int n);  // -1 past the list's end
// The current kind's layout: sort is the column id + 1, negative descending, 0 none.
int Get_Listview_Column_Count_Preference(void);
int Get_Listview_Sort_Preference(void);
int Get_Listview_Column_Preference(int n);  // -1 when not used
void Set_Listview_Column_Preferences(int nCount, int nSort, const int* anColumns);
void Validate_Listview_Column_Preferences(void);
void Reset_Listview_Column_Preferences(void);

// ---- the timing line of the debug log (timestamp_log.cpp) ---------------------------------------
void Log_Timestamp(const char* szText);

// ---- league queries (league_queries.cpp) --------------------------------------------------------
int Get_Playoff_Score(int nSlot);
int Get_Max_League_Division_Count(void);
int Get_Weeks_Left_In_Postseason(void);
int Get_Current_Season_Year(void);  // the season just played while in the off-season
int Get_Current_Season_Index(void);
