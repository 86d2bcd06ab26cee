// Player helpers shared inside the database.
#pragma once

#include "database/saved_state.h"

// The record of a slot, to read; NULL outside teams 0..40 and slots 0..99.
const PLAYER* Get_Player_Record(int nTeam, int nSlot);
// The record of an occupied slot of a team in use, to read; NULL otherwise.
const PLAYER* Get_Used_Player_Record(int nTeam, int nSlot);

// What a write to a player's record changes, for the tables kept beside the league
// (roster_index.cpp): the kind decides which versions move.
typedef enum PLAYER_EDIT {
    EDIT_PLAYER_SLOT,    // his id or position: the team's slots
    EDIT_PLAYER_DATA,    // any other field a kept table may read
    EDIT_PLAYER_INJURY,  // his injury and its weeks alone
    EDIT_PLAYER_UNKEPT,  // only the fields no kept table reads (docs/ARCHITECTURE.md lists them)
} PLAYER_EDIT;

// The one door to a writable player record: the change is noted as it opens, so open it just
// before the write. NULL outside teams 0..40 and slots 0..99 (and nothing noted).
PLAYER* Edit_Player_Record(int nTeam, int nSlot, PLAYER_EDIT eEdit);
// The same for an occupied slot of a team in use; NULL otherwise.
PLAYER* Edit_Used_Player_Record(int nTeam, int nSlot, PLAYER_EDIT eEdit);
// 1 when the two records differ at most in the fields written through EDIT_PLAYER_UNKEPT (the
// on-field mark, the weekly count, this season's and the career statistics, the memo of this
// season's line): what a kept table reads of the one it reads of the other.
int Are_Kept_Fields_Equal(const PLAYER* pA, const PLAYER* pB);
// An empty record: zero bytes, no season lines.
void Empty_Player_Record(PLAYER* pPlayer);
// "first last" from the stored fields, no filling.
void Format_Stored_Full_Name(const PLAYER* pPlayer, char* szOut, int nSize);
