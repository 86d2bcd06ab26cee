// The writes of database/saved_games.h: the doors that change the league, which the interface
// (shell/, pages/, dialogs/, setup/) reaches only through game/'s actions.
#pragma once

#include "database/saved_games.h"

// ==== saved games and universe databases (saved_game_file.cpp, universe_load.cpp) ===============
// The copy kept by Keep_League_Copy put back; 1 when done, nothing changed without a copy.
int Put_Back_League_Copy(void);
// Reads a saved game into the block, converted to the current layout; the load steps are the
// caller's. 1 read, 0 failed (the block untouched, and one box has said why).
int Read_Game_File(const char* szPath, int* pVersion);
// The load's last repairs (load_validation.cpp): a week outside its season is brought back to the
// week its games have reached, once the upgrades of old files have judged it as stored; then what
// the load mended goes to the log and, in one box, to the person.
void Repair_Current_Week(void);
void Set_Statistics_First_Year(void);  // load_repairs.cpp
void Apply_Red_Zone_Blend(void);       // load_repairs.cpp
// Old records brought to the current fields in place (old_record_upgrades.cpp).
void Reset_Expanded_Position_Bytes(void);
void Convert_Old_Player_Fields(void);
void Copy_Old_Game_Weather(void);
void Clear_Record_Book(void);
void Repair_Player_Speed(void);  // load_repairs.cpp
void Rebuild_Records_From_Schedule(void);
void Set_All_Players_Vital_6(void);  // every player's weekly counter back to its start
void Restore_League_Snapshot(const SAVED_STATE* pSnapshot);
