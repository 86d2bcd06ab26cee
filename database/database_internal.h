// What only the database's own files call, beside its public headers.
#pragma once

#include <stdint.h>

#include "database/league_block.h"
#include "database/league.h"
#include "database/teams.h"
#include "database/players.h"
#include "database/player_stats.h"
#include "database/finances.h"
#include "database/games.h"
#include "database/saved_games.h"

// ---- the files that hold the league in memory (league_files.cpp) --------------------------------
int Is_League_File(const char* szPath);
void Keep_League_Files_Aside(void);  // with the league copy
void Put_Back_League_Files(void);
int Get_Max_League_Team_Count(void);
int Is_Hall_Of_Fame_Team(int nTeam);
int Has_No_Magic_Number(int nTeam);

// ---- sortable player lists' columns (listview_columns.cpp) -------------------------------------
void Default_Listview_Columns(int nList);

// ---- league queries (league_queries.cpp) --------------------------------------------------------
void Set_Current_Page(int nPage);
void Set_Team_Checksum(int nValue);
int Get_League_Playoff_Team_Count(int nLeague);
int Get_Universe_Extra_Stat(int n);  // universe stat 20 + n
void Set_Universe_Extra_Stat(int n, int nValue);
int Get_Next_Season_Year(void);
int Get_Current_Day_Of_Month(void);

// ---- team record (team_record.cpp) -------------------------------------------------------------
void Get_Team_City_Name(char* st, int nSize, int nTeam);
void Get_Team_Home_Location(char* st, int nSize, int nTeam);
void Set_Team_City_Name(int nTeam, const char* st);
void Clear_All_Teams(void);
void Clear_All_Team_Nicknames(void);

// ---- team results over the stored games (team_results.cpp) -------------------------------------
int Count_Team_Wins(int nTeam, int nWeeks);
int Count_Team_Losses(int nTeam, int nWeeks);
int Count_Team_Ties(int nTeam, int nWeeks);
int Count_Team_Home_Wins(int nTeam);
int Count_Team_Home_Losses(int nTeam);
int Count_Team_Home_Ties(int nTeam);
int Count_Team_Playoff_Wins(int nTeam);
int Count_Team_Playoff_Losses(int nTeam);

// ---- downloaded photos and logos (photo_install.cpp) --------------------------------------------
void Install_Team_Logo(int nTeam);

// ---- standings (standings.cpp) ---------------------------------------------------------------
void Place_Division_Team(int nDivision, int nPlace);

// ---- cities (cities.cpp) -----------------------------------------------------------------------
int Is_City_Used(int nCity);
void Clear_City(int nCity);
void Swap_Cities(int nCityA, int nCityB);
void Compact_Cities(void);

// ==== team season records and totals (team_records.cpp, team_totals.cpp) =======================
int Get_Team_Home_Wins(int nTeam);
int Get_Team_Home_Losses(int nTeam);
int Get_Team_Home_Ties(int nTeam);
void Clear_All_Team_Totals(void);

// ---- aging and development (aging.cpp) ---------------------------------------------------------
// The game options' decline setting that the yearly ageing reads (0 = normal).
int Get_Decline_Setting(void);
void Age_All_Players_Projected(void);
// The ratings Age_Player_Ratings(nTeam, nSlot, 0) nYears times over would leave, in afRatings;
// writes nothing. 0 for ratings a year would repair on read or report on write (the caller then
// ages year by year).
int Project_Player_Ratings(int nTeam, int nSlot, int nYears, float afRatings[RATING_COUNT]);

// ---- rating values, potential and worth (player_value.cpp) -------------------------------------
int Get_Position_Player_Value(int nPosition, int nTeam, int n);
float Get_Running_Back_Era_Factor(void);
int Get_Overall_Value(int nTeam, int nSlot);

// ---- production values and scores (production_value.cpp) ---------------------------------------
int Get_League_Average_Passer_Rating(void);  // tenths
int Get_Return_Yards_Value(int nTeam, int nSlot, int nSeason);
int Get_Player_Production_Value(int nTeam, int nSlot, int nSeason);

// ---- the positions and target spread of a rating (rating_groups.cpp) -------------------------
int Get_Rating_Position_Group(int nRating);

// ==== players: the record, vital stats, slots and positions ====================================
// (player_record.cpp, player_slots.cpp, player_positions.cpp)
// The league's code keeps tables derived from the rosters (roster_index.cpp). Every write to a
// team's players notes it: a change of slots, ids or positions, or of any other player data.
void Note_Roster_Changed(int nTeam);
void Note_Team_Players_Changed(int nTeam);
void Note_Player_Changed(int nTeam, int nSlot);         // a write to one player's record
void Note_Player_Injury_Changed(int nTeam, int nSlot);  // a write to his injury alone
void Note_League_Replaced(void);                        // a league read, restored or cleared
uint64_t Get_League_Replaced_Version(void);  // changes with each Note_League_Replaced
void Note_Team_Images_Changed(int nTeam);  // a write to its playbooks or formation lineups
void Note_Team_Playbooks_Changed(int nTeam);  // a write to its playbooks, an images write too

// What a write to a team's record changes, for the kept tables: its slots (a whole record),
// a field a kept table may read (its stats, its returners), or only fields no kept table reads
// (docs/ARCHITECTURE.md lists them), or its engine images (playbooks, formation lineups), or its
// playbooks alone. The players in it are written through Edit_Player_Record.
typedef enum TEAM_EDIT {
    EDIT_TEAM_SLOTS,
    EDIT_TEAM_DATA,
    EDIT_TEAM_UNKEPT,
    EDIT_TEAM_IMAGES,
    EDIT_TEAM_PLAYBOOKS
} TEAM_EDIT;
// The record of a team, to read; NULL outside teams 0..40.
const TEAM* Get_Team_Record(int nTeam);
// The one door to a writable team record, noting the change as it opens: open it just before
// the write. NULL outside teams 0..40 (and nothing noted).
TEAM* Edit_Team_Record(int nTeam, TEAM_EDIT eEdit);
void Remove_Player_Gap_At(int nTeam, int nSlot);
int Is_Secondary_Position(int nCode);
int Is_Offensive_Skill_Position(int nCode);

// ==== players: names and the id sanity check (player_names.cpp) =================================
void Copy_Bounded_String(const char* szSource, char* pField, int nSize);

// ==== team roster queries (team_roster.cpp) =====================================================
int Has_Team_Expiring_Contract(int nTeam);

// ---- player statistics (player_stats.cpp, derived_stats.cpp, stat_tables.cpp) -----------------
void Copy_Player_Season_Stats(int nFromTeam, int nFromSlot, int nToTeam, int nToSlot, int nSeason);
// The term a skill adds to the value: what the skill has above the base level, never negative.
int Get_Gridiron_Skill_Term(int nSkill);

// ---- derived player grades (player_grades.cpp, grade_helpers.cpp, card_grades.cpp) -------------
int Get_Career_Reception_Rate(int nTeam, int nSlot);  // per mille
int Is_Run_Blocker(int nTeam, int nSlot);
int Get_Player_Blocking_Score(int nTeam, int nSlot);  // 0..100
int Get_Lineman_Vital_Score(int nTeam, int nSlot);
int Get_Back_Usage_Weight(int nTeam, int nSlot);
int Get_Rushing_TD_Share(int nTeam, int nSlot, int nSeason);
int Get_Rushing_Production(int nTeam, int nSlot, int nSeason);
int Get_Receiving_TD_Share(int nTeam, int nSlot, int nSeason);
int Get_Receiving_Production(int nTeam, int nSlot, int nSeason);
int Get_Body_Speed_Score(int nTeam, int nSlot);

// ==== players: career season lines (season_lines.cpp) ===========================================
int Erase_Season_Line(int nLine);
void Clear_All_Season_Lines(void);
int Find_Free_Season_Link(int nTeam, int nSlot);
void Clear_Team_Season_Links(int nTeam);
int Get_Latest_Season_Line(int nTeam, int nSlot);
void Recompute_Current_Season_Line(int nTeam, int nSlot);

// ---- team finances (team_finances.cpp, finance_market.cpp, finance_steps.cpp) -----------------
int Get_Team_Ticket_Price(int nTeam);
void Pay_Team_Weekly_League_Revenue(int nTeam);
void Set_Team_Spending_A(int nTeam);
void Set_Team_Spending_B(int nTeam);
void Set_Team_Spending_Levels(int nTeam);
void Set_Team_Revenue_Index(void);

// ==== the game record (game_record.cpp) =========================================================
int Is_Game_Live(void);
int Is_League_Game(GAME* pGame);
int Is_Visitor_Leading(GAME* pGame);
int Is_Home_Leading(GAME* pGame);
int Get_Stored_Game_Home_Team(int nIndex);

// ==== game records and league queries (game_queries.cpp, league_queries.cpp) ====================
void Tally_Season_Results(RESULTS_TALLY* pTally);
int Count_Tallied_Results(const RESULTS_TALLY* pTally, int nTeam, int nKind, int nFilter);
// The wins less the losses that Count_Tallied_Results counts, in one pass.
int Count_Tallied_Won_Lost(const RESULTS_TALLY* pTally, int nTeam, int nFilter);
// A tally of the season's games with each league team's wins minus losses, read once for the
// standings keys of a whole ranking, table or seeding (standings.cpp).
typedef struct STANDINGS_TALLY {
    RESULTS_TALLY results;
    int anWonLost[LEAGUE_TEAM_COUNT];
} STANDINGS_TALLY;
void Tally_Standings(STANDINGS_TALLY* pTally);
// Get_Team_Standings_Key from a standings tally.
int Get_Tallied_Standings_Key(const STANDINGS_TALLY* pTally, int nTeam);

// ==== schedule rows and calendar flags (schedule_rows.cpp) ======================================
int Get_Team_Raw_PBP_Flag(int nTeam, int nWeek);

// ==== saved games and universe databases (saved_game_file.cpp, universe_load.cpp) ===============
int Save_Universe_Database(int nYear);
int Get_Team_Checksum(void);
// Old file layouts brought to the current one in place (layout_conversions.cpp).
int Convert_Old_Universe_File(SAVED_STATE* pBlock);
int Convert_Old_Saved_Block(SAVED_STATE* pBlock);
