// The writes of database/finances.h: the doors that change the league, which the interface
// (shell/, pages/, dialogs/, setup/) reaches only through game/'s actions.
#pragma once

#include "database/finances.h"

// ---- team finances (team_finances.cpp, finance_market.cpp, finance_steps.cpp) -----------------
void Set_Team_Financial_Stat(int nTeam, int nStat, int nValue);
void Clear_Previous_Financial_Stats(int nTeam);
void Pay_Weekly_League_Revenue(void);
int Update_Team_Projected_Revenue(int nTeam);
void Set_Team_Prices(int nTeam);
void Update_All_Team_Prices(int bSkipHuman);  // every team's but those the owner sets
void Set_Team_Season_Projections(int nTeam);
void Initialize_Team_Finances(int nTeam);
void Reset_All_Team_Finances(void);
// The books of a played game and of the season's end.
void Record_Game_Gate_Revenue(GAME* pGame);
int Record_Game_Concessions(int nTeam, GAME* pGame);
void Adjust_Fan_Support_For_Price(int nTeam);
void Raise_Fan_Support(int nTeam);
void Lower_Fan_Support(int nTeam);
void Update_Team_Fan_Support(int nTeam);
