// The writes of database/league_block.h: the doors that change the league, which the interface
// (shell/, pages/, dialogs/, setup/) reaches only through game/'s actions.
#pragma once

#include "database/league_block.h"

// ---- user preferences (user_preferences.cpp) ---------------------------------------------------
void Set_User_Preference(int nPreference, int nValue);

// ---- the block (saved_state.cpp) ---------------------------------------------------------------
void Clear_League_Database(void);
// The fantasy draft's state as FANTASY_DRAFT_STATE_SIZE bytes in the block's layout.
void Set_Fantasy_Draft_State(const uint8_t* pBytes);
// Brings the pick on the clock and the order of the fantasy draft into their ranges, as a load
// does (load_validation.cpp); the number of values changed.
int Repair_Fantasy_Draft_State(void);
void Clear_Fantasy_Draft_State(void);  // round 0, place 0, every pick without a player
void Set_Fantasy_Draft_Kinds(int nFirstKind, int nLaterKind);
void Set_Fantasy_Draft_Position(int nRound, int nPlace);
void Set_Fantasy_Order_Team(int nRound, int nPlace, int nTeam);
void Set_Fantasy_Draft_Pick_Player(int nRound, int nPlace, int nId);
