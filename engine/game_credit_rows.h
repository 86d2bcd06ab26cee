// A game's credit rows: what a credit reads of the player in a side's slot (his position, its
// group, his injury, his game roster index and the rows his credits add to), kept from his first
// credit while the game is played and read anew whenever his record changes; and the marks of the
// players the game puts on the field.
#pragma once

#include <stdint.h>

#include "database/games.h"
#include "database/player_stats_writes.h"

#define CREDIT_INDEX_UNKNOWN (-2)  // the game roster index is not looked up yet

// Totals categories of a player: a team's own 0..3, its opponents' the same plus 4; the line's
// players count in none.
enum TOTALS_CATEGORY {
    CATEGORY_NONE = -1,
    CATEGORY_OFFENCE = 0,
    CATEGORY_DEFENCE,
    CATEGORY_KICKERS,
    CATEGORY_PASSER
};
#define OPPONENT_CATEGORY_OFFSET 4

typedef struct CREDIT_ROW {
    uint64_t uVersion;      // Get_Player_Version when the row was read
    uint32_t uGame;         // the opening of the game it was read in
    GAME_CREDIT_ROWS rows;  // where his credits add
    int16_t* anCounters;    // his game counters, NULL until a credit finds them
    int32_t nPosition;
    int32_t nId;
    int16_t nIndex;      // game roster index, -1 for none, CREDIT_INDEX_UNKNOWN
    int8_t nGroup;       // the position's group
    int8_t nCategory;    // his totals category
    uint8_t uGroupBits;  // bit g: a credit to group g (0..RETURN_GROUP) reaches him
    uint8_t bCounted;    // his credits reach game counters: on a side, neither injured nor lineman
    uint8_t bUsed;
    uint8_t bInjured;
} CREDIT_ROW;

// The row of a side's slot (bSide NO_TEAM: of a team outside the game) read from the player record
// now, its line and index not looked up.
void Read_Credit_Row(const GAME* pGame, int bSide, int nTeam, int nSlot, CREDIT_ROW* pRow);
// Whether a credit to nGroup (a position group, RETURN_GROUP, or any other value for everyone)
// reaches the row's player.
int Is_Credited_Row(const CREDIT_ROW* pRow, int nGroup);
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
