// The writes of database/games.h: the doors that change the league, which the interface
// (shell/, pages/, dialogs/, setup/) reaches only through game/'s actions.
#pragma once

#include "database/games.h"

// ==== the game record (game_record.cpp) =========================================================
int Clear_Game(GAME* pGame);  // 0 for NULL, else 1
// What a game credits outside its record, kept at kickoff (game_credits.cpp). A game stopped
// part-way gives it all back before it is played again: 1 when the kept credits were this game's.
void Keep_Game_Credits(int nHome, int nVisitor);
int Take_Back_Game_Credits(int nHome, int nVisitor);
void Set_Game_Info(GAME* pGame, int n, int nValue);
void Set_Game_Info_Int(GAME* pGame, int n, int nValue);

// ==== schedule rows and calendar flags (schedule_rows.cpp) ======================================
void Set_Team_Schedule_Stat(int nTeam, int nWeek, int nField, int nValue);
int Clear_Scheduled_Game(int nTeamA, int nTeamB, int nWeek);
void Clear_Scheduled_Games(int nTeam);
void Set_Calendar_PBP_Flag(int nWeek, int nTeam, int nValue);
void Toggle_Calendar_PBP_Flag(int nTeam, int nWeek);
