// The writes of database/players.h: the doors that change the league, which the interface
// (shell/, pages/, dialogs/, setup/) reaches only through game/'s actions.
#pragma once

#include "database/players.h"

// ---- name tables (name_lists.cpp) and new player ids (player_ids.cpp) --------------------------
void Generate_Player_Name(int nTeam, int nSlot);
void Assign_New_Player_Id(int nTeam, int nSlot);

// ---- player ratings (player_ratings.cpp, position_value.cpp) -----------------------------------
void Set_Player_Rating(int nTeam, int nSlot, float fValue, int nRating);
void Repair_Missing_Ratings(void);

// ---- aging and development (aging.cpp) ---------------------------------------------------------
// An active player's development: VITAL_PRIME_START, VITAL_PRIME_END, VITAL_DECLINE_RATE and
// VITAL_GROWTH_RATE (100 normal).
void Modify_Player_Ratings(int nTeam, int nSlot, float fFraction, int bWeighted);
void Age_Player_Ratings(int nTeam, int nSlot, int bReal);

// ==== players: the record, vital stats, slots and positions ====================================
void Set_Player_ID(int nTeam, int nSlot, int nId);
void Set_Player_Vital_Stat(int nTeam, int nSlot, int nStat, int nValue);
// Sets VITAL_ON_FIELD of the listed slots (those past the roster, NO_SLOT_BYTE among them, are
// skipped), as Set_Player_Vital_Stat would one by one.
void Mark_Players_On_Field(int nTeam, const uint8_t* anSlots, int nCount);
void Set_Player_Byte_Stat(int nTeam, int nSlot, int n, int nValue);
void Set_Player_Grade(int nTeam, int nSlot, int n, int nValue);
void Set_Player_Exact_Age(int nTeam, int nSlot, int nAge);
void Set_Player_Age_22(int nTeam, int nSlot);
void Reset_Implausible_Birth_Dates(void);
// Whole records (player_slots.cpp).
int Clear_Player(int nTeam, int nSlot);  // 1 when cleared
void Copy_Player(int nDstTeam, int nDstSlot, int nSrcTeam, int nSrcSlot);
void Copy_Player_From_Memory(int nTeam, int nSlot, const PLAYER* pBuffer);
int Swap_Players(int nTeamA, int nSlotA, int nTeamB, int nSlotB);  // 1 when swapped
// Slot n gets the player of slot anFrom[n], for n < nCount (each of 0..nCount-1 once in anFrom):
// what swapping the players into place would leave, in one pass. Refused (0) while a watched
// game of the team is on, whose lineups are refilled after every swap.
int Arrange_Team_Players(int nTeam, const uint8_t* anFrom, int nCount);
void Remove_Player_Slot(int nTeam, int nSlot);
void Delete_Player(int nTeam, int nSlot);
void Delete_Player_In_Place(int nTeam, int nSlot);
void Delete_All_League_Players(void);
void Compact_Team_Roster(int nTeam);

// ==== players: lookup hashes (player_hashes.cpp) ================================================
void Rebuild_Player_ID_Hash(void);
void Rebuild_Ostrel_ID_Hash(void);
void Rebuild_Player_Name_Hash(void);

// ==== players: names and the id sanity check (player_names.cpp) =================================
void Set_Player_Last_Name(int nTeam, int nSlot, const char* szName);
void Set_Player_First_Name(int nTeam, int nSlot, const char* szName);
void Set_Player_Ostrel_ID(int nTeam, int nSlot, const char* szId);
void Set_Player_College_Name(int nTeam, int nSlot, char* szName);  // '&' becomes '+' in szName
