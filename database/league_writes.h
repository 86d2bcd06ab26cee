// The writes of database/league.h: the doors that change the league, which the interface
// (shell/, pages/, dialogs/, setup/) reaches only through game/'s actions.
#pragma once

#include "database/league.h"

// ---- league structure and settings (league_settings.cpp) ---------------------------------------
void Set_Ratings_Import_Setting(int bOn);
void Set_Universe_Stat(int nStat, int nValue);
void Adjust_Trade_Goodwill(int nAmount);
void Set_Head_Short(int nIndex, int nValue);
void Set_Database_Notes(const char* szText);

// ---- the files that hold the league in memory (league_files.cpp) --------------------------------
void Set_Manager_Name(const char* szText);
void Set_League_Abbreviation(int nLeague, const char* szText);
void Set_Division_Name(int nDivision, const char* szText);
void Clear_Unused_League_Names(void);
void Swap_Leagues(void);
void Set_Draft_Pick_Owner(int nYear, int nRound, int nColumn, int nTeam);
void Set_Computer_Run_Pass_Balance(void);

// ---- user-interface state kept in the league ----------------------------------------------------
// The week is kept in the league; the main window follows through the host services
// (shown_week_and_page.cpp).
void Set_Current_Week(int nWeek);  // and the window title follows

// ---- league queries (league_queries.cpp) --------------------------------------------------------
void Set_Playoff_Score(int nSlot, int nScore);
void Set_Playoff_Team(int nSlot, int nTeam);
void Set_Postseason_Week(int n, int nWeek);
void Set_Commissioner_Mode(int nValue);
void Clear_All_Games(void);
void Increment_Universe_Stat(int nStat);
