// Helpers shared by the game-record, team-record and roster modules of the database.
#pragma once

#include "database/league_block.h"
#include "database/players.h"

// A record whose two team bytes are different league teams.
int Is_Valid_Game_Record(const GAME* pGame);

// A team's roster as the roster queries read it (roster_index.cpp).
typedef struct ROSTER_INDEX {
    int nSize;                                // the first free slot: rosters are packed
    int anPosition[PLAYERS_PER_TEAM];         // Get_Roster_Position of every slot
    int32_t anId[PLAYERS_PER_TEAM];           // the player id of every slot, 0 when empty
    uint8_t anUnitFirst[UNIT_COUNT];          // over all slots; NO_SLOT_BYTE when none
    uint8_t anPositionCount[POSITION_COUNT];  // the slots below nSize, in slot order
    uint8_t aanPositionSlots[POSITION_COUNT][PLAYERS_PER_TEAM];
} ROSTER_INDEX;

const ROSTER_INDEX* Get_Roster_Index(int nTeam);
