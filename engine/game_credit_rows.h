// A game's credit rows: what a credit reads of the player in a side's slot (his position, its
// group, his injury, his game roster index and his season line), kept from his first credit while
// the game is played and read anew whenever his record changes; and the marks of the players the
// game puts on the field.
#pragma once

#include <stdint.h>

#include "database/games.h"

#define CREDIT_INDEX_UNKNOWN (-2)  // the game roster index is not looked up yet

typedef struct CREDIT_ROW {
    uint64_t uVersion;  // Get_Player_Version when the row was read
    int32_t nPosition;
    int32_t nLine;   // his line of this season, NO_SEASON_LINE until a season credit finds it
    int16_t nIndex;  // game roster index, -1 for none, CREDIT_INDEX_UNKNOWN
    int8_t nGroup;   // the position's group
    uint8_t bRead;
    uint8_t bUsed;
    uint8_t bInjured;
} CREDIT_ROW;

// The row of a team's slot read from the player record now, its line and index not looked up.
void Read_Credit_Row(int nTeam, int nSlot, CREDIT_ROW* pRow);
// The kept row of a side's slot in the game being played, read anew if his record changed; NULL
// for another game, a slot out of range or while the league's kept tables are off.
CREDIT_ROW* Find_Credit_Row(GAME* pGame, int bSide, int nSlot);
// The row's game roster index, looked up once: the first that holds the slot's id, -1 for none.
int Get_Credit_Row_Index(const GAME* pGame, int bSide, int nSlot, CREDIT_ROW* pRow);

// From kick-off (or the resumption) to the end of the advance inside the game.
void Open_Game_Credit_Rows(GAME* pGame);
void Close_Game_Credit_Rows(void);
// VITAL_ON_FIELD of the side's FORMATION_SPOTS slots in its formation (those past the roster
// skipped); in the game being played, only when they are not the slots last marked in it.
void Mark_Game_Players_On_Field(GAME* pGame, int bSide, const uint8_t* anSlots);
