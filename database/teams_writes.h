// The writes of database/teams.h: the doors that change the league, which the interface
// (shell/, pages/, dialogs/, setup/) reaches only through game/'s actions.
#pragma once

#include "database/teams.h"

// ---- team record (team_record.cpp) -------------------------------------------------------------
void Set_Team_String(int nTeam, int nString, const char* st);
void Set_Team_Nickname(int nTeam, const char* st);
void Set_Team_Home_Location(int nTeam, const char* st);
void Set_Team_Stat(int nTeam, int nStat, int nValue);
void Set_Team_Stadium_Stat(int nTeam, int nStat, int nValue);
void Set_Team_Returner(int nTeam, int nKind, int nSlot);
void Set_All_Teams_Control(int nValue);
int Restore_Team_Structure(int nTeam, const TEAM* pBuffer);
void Clear_Team(int nTeam);
void Set_Team_Defensive_Formation(int nTeam, const char* szName);
void Set_Team_Offensive_Formation(int nTeam, const char* szName);

// ---- a team's engine images (team_images.cpp) --------------------------------------------------
// The writable images of Get_Team_Playbook_Image and Get_Team_Formation_Lineup, the write noted
// as the door opens (Get_Team_Images_Version): open it just before the write.
uint8_t* Edit_Team_Playbook_Image(int nTeam, int bDefence);
int32_t* Edit_Team_Formation_Lineup(int nTeam, int nFormation);
// The same playbook image for a write to its result counters alone, which leaves the team's
// playbooks version (Get_Team_Playbooks_Version) as it is.
uint8_t* Edit_Team_Playbook_Counters_Image(int nTeam, int bDefence);

// ---- team slot operations (team_slots.cpp) -----------------------------------------------------
void Swap_Teams(int nTeamA, int nTeamB);
void Compact_Team_Slots(void);
void Sort_Teams_By_Name(void);
void Remove_Team_Record(int nTeam);  // the erased team's record; the dialog team follows

// ---- the final games and the title counts (championship_games.cpp) ---------------------------
// Every team in use gets its final-game wins and league titles before the season year; returns
// the last value written.
int Set_Team_Championship_Counts(void);

// ---- standings (standings.cpp) ---------------------------------------------------------------
void Rank_Teams_By_Record(void);  // every active team's YEARLY_LEAGUE_PLACE, 0 the best
void Update_Standings(void);      // the ranking, then gDivisionStandings
void Set_Division_Standings_Team(int nDivision, int nPlace, int nTeam);

// ---- cities (cities.cpp) -----------------------------------------------------------------------
void Set_City_Name(int nCity, const char* szText);
void Set_City_Photo(int nCity, const char* szText);
void Set_City_Stat(int nCity, int nStat, int nValue);
void Set_Default_City_Stats(int nCity);
void Sort_Cities(void);
int Add_City(void);
int Erase_City(void);  // 0 when refused: the last city of a league with teams
void Import_Cities_File(void);
// Replaces the city table with the file's cities, sorted; the number read, -1 when the file
// cannot be opened. Import_Cities_File asks first and reports.
int Read_Cities_File(const char* szPath);

// ==== team season records and totals (team_records.cpp, team_totals.cpp) =======================
void Set_Team_Yearly_Char(int nTeam, int nSeason, int nStat, int cValue);
void Set_Team_Yearly_Int(int nTeam, int nSeason, int nStat, int nValue);
void Set_Team_Record_Char(int nTeam, int nStat, int cValue);
void Set_Team_Record_Int(int nTeam, int nStat, int nValue);
void Clear_Season_Team_Records(int nTeam);
void Add_Team_Win(int nTeam, int bHome);
void Add_Team_Loss(int nTeam, int bHome);
void Add_Team_Tie(int nTeam, int bHome);
// Before a league becomes a new one whose first season is its current one: the seasons it played
// and those it kept go to the earlier seasons' rows as that season sees them; every other row is
// emptied.
void Keep_Played_Seasons_As_Earlier(void);
void Rebuild_Team_Records(void);
void Set_Team_Totals_Stat(int nTeam, int nCategory, int nSeason, int nStat, int nValue);
void Add_Team_Totals_Stat(int nTeam, int nCategory, int nSeason, int nStat, int nAmount);
void Add_Team_Totals_Credit(int nTeam, int nCategory, int nStat, int nAmount);  // current, career
// Add_Team_Totals_Credit of each in turn, with the team's record looked up once (STAT_CREDIT:
// database/player_stats_writes.h).
void Add_Team_Totals_Credits(int nTeam, int nCategory, const struct STAT_CREDIT* aCredits,
                             int nCount);
void Clear_Team_Current_Totals(int nTeam);
void Clear_Team_Totals(int nTeam);
void Copy_Team_Totals_To_Previous(int nTeam);
