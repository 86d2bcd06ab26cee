// The writes of database/player_stats.h: the doors that change the league, which the interface
// (shell/, pages/, dialogs/, setup/) reaches only through game/'s actions.
#pragma once

#include "database/player_stats.h"

// ---- player statistics (player_stats.cpp, derived_stats.cpp, stat_tables.cpp) -----------------
void Set_Player_Stat(int nTeam, int nSlot, int nSeason, int nStat, int nValue);
void Add_Player_Stat(int nTeam, int nSlot, int nSeason, int nStat, int nValue);
// The 20 stored numbers of a record kind, as Get_Player_Season_Block reads them.
void Set_Player_Season_Block(int nTeam, int nSlot, int nSeason, const int* anStats);
// A game's credit: the same amount to the current season's line, the current season and the career.
void Add_Player_Season_Credit(int nTeam, int nSlot, int nStat, int nAmount);
// One statistic of a credit and its amount.
typedef struct STAT_CREDIT {
    int nStat;
    int nAmount;
} STAT_CREDIT;
// Add_Player_Season_Credit of each in turn, with the player's line and record looked up once.
void Add_Player_Season_Credits(int nTeam, int nSlot, const STAT_CREDIT* aCredits, int nCount);
// The same with the line kept by the caller: looked up into *pLine when it holds NO_SEASON_LINE,
// so that a caller crediting the player again (in the same season and team) looks it up once.
void Add_Player_Season_Credits_Kept_Line(int nTeam, int nSlot, int* pLine,
                                         const STAT_CREDIT* aCredits, int nCount);
// The rows a player's game credits add to, found once: his season line (at his first season
// credit), his current season and career, and the current and career totals of his team's category
// and of the opponent's. A row his credits do not reach is a scratch row.
typedef struct GAME_CREDIT_ROWS {
    int nTeam;
    int nSlot;
    int nLine;        // NO_SEASON_LINE until a season credit finds it
    int32_t* anLine;  // NULL until then
    int32_t* anCurrent;
    int32_t* anCareer;
    int32_t* anOwnCurrent;
    int32_t* anOwnCareer;
    int32_t* anOpponentCurrent;
    int32_t* anOpponentCareer;
} GAME_CREDIT_ROWS;
// The rows of a used slot's player; a category out of range or a team NO_TEAM reaches no totals.
// 0, and scratch rows only, for a slot not used.
int Find_Game_Credit_Rows(int nTeam, int nSlot, int nCategory, int nOpponent, int nOpponentCategory,
                          GAME_CREDIT_ROWS* pRows);
// Each credit of statistics 0..19 (the others left out) added to the rows, to his season
// statistics when bSeason, and to anCounters[anCounterMap[nStat]] where the map holds a counter
// (-1: none; anCounters NULL: no counters).
void Add_Game_Credits(GAME_CREDIT_ROWS* pRows, int bSeason, int16_t* anCounters,
                      const int8_t* anCounterMap, const STAT_CREDIT* aCredits, int nCount);
// Asks memory for what a game credit of the slot's player reads and writes (his record's current
// and career rows, his season line), so that the credits of several players wait for it once.
// Reads only; nothing for a slot out of range.
void Prefetch_Game_Credit_Rows(int nTeam, int nSlot);
void Clear_Player_Season_Stats(int nTeam, int nSlot, int nSeason);
void Clear_Player_Stat_History(int nTeam, int nSlot);
void Clear_All_Current_Season_Stats(void);
void Copy_Player_Season_Kind(int nTeam, int nSlot, int nFromSeason, int nToSeason);

// ---- leader categories (leader_stats.cpp) ------------------------------------------------------
void Set_Record_Book_Row(int nTable, int nCategory, int nRow, const RECORD_BOOK_ROW* pRow);

// ==== players: career season lines (season_lines.cpp) ===========================================
void Set_Season_Line_Stat(int nLine, int nStat, int nValue);
void Add_Season_Line_Stat(int nStat, int nLine, int nValue);
void Set_Season_Line_Year(int nLine, int nValue);
void Set_Season_Line_Team(int nLine, int nValue);
void Set_Season_Line_Flag(int nLine, int nValue);
void Set_Season_Line_Marker(int nLine, int nValue);  // byte 9; generated history lines: 128
void Set_Player_Season_Link(int nTeam, int nSlot, int n, int nLine);
void Remove_Player_Season_Link(int nTeam, int nSlot, int n);
int Erase_Player_Season_Line(int nTeam, int nSlot, int n);
void Erase_Player_Season_Lines(int nTeam, int nSlot);
void Clear_Player_Season_Links(int nTeam, int nSlot);
void Prune_Empty_Season_Links(int nTeam, int nSlot);
void Sort_Player_Season_Links(int nTeam, int nSlot);
void Sort_All_Player_Season_Links(void);
// Copy_Player, the copy linking copies of the original's lines; 0 (nothing copied) when the pool is
// too full for them.
int Copy_Player_With_Season_Lines(int nDstTeam, int nDstSlot, int nSrcTeam, int nSrcSlot);
int Add_Player_Season_Line(int nTeam, int nSlot, int nYear, int nLineTeam);
int Add_Current_Season_Line(int nTeam, int nSlot, int bCache);
void Set_Current_Season_Line_Stat(int nTeam, int nSlot, int nStat, int nValue);
void Add_Current_Season_Line_Stat(int nTeam, int nSlot, int nStat, int nValue);
void Set_Player_Season_Line_Cache(int nTeam, int nSlot, int nLine);
void Reset_Current_Season_Line_Cache(void);
void Purge_Unreferenced_Season_Lines(void);
