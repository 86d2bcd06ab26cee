// Saved games and universe files: save names, saving, loading, the upgrades of old
// files, the league copy and the Hall of Fame file.
#pragma once

#include <stdio.h>

#include "database/league_block.h"

// ---- the names games are saved under (saved_game_names.cpp) -------------------------------------
// "Team (1999-2001)", or "32 teams - 2 players (2001)" when more than one team is run by people.
void Format_Saved_Game_Description(char* szOut, int nSize);
// A save name still the default follows the game: its seasons, and its team's name and the teams
// people run. A name is the default when it is the last one given as such (by a new game, by
// these two, or found so by a load), or after the first season when it differs from the
// description only in its years.
void Update_Default_Save_Name(void);
void Give_Default_Save_Name(void);  // a new game's: the description
void Note_Default_Save_Name(void);  // after a load: whether the name read is the default
// Why a typed name cannot name a saved game, or NULL when it can: a file of the game folder,
// never a path, whose name and that of the temporary file its save writes first fit the file
// system's 255 bytes.
const char* Check_Save_Name(const char* szName);
#define SAVED_GAME_FILE_EXTENSION ".vnt"
// A save writes "<game>.vnt.<pid>-<n>.tmp" first (Platform_Create_Temporary_File): a process id
// of up to 7 digits and a serial of up to 10 add at most 23 bytes to the game's file name.
#define TEMPORARY_SAVE_NAME_EXTRA 23
#define SAVE_NAME_LONGEST (255 - 4 - TEMPORARY_SAVE_NAME_EXTRA)
void Format_Save_Path(const char* szName, char* szPath, int nSize);  // "<name>.vnt"
// The notice of a save that failed: the given one when the file could not be made, the low-disk
// one when it could not be written. Nothing for a save that worked.
void Tell_Save_Failure(int nResult, const char* szOpenFailure, const char* szOpenCaption);
// Under the game's own name; another league's file of that name is replaced only when the person
// says so, else the game takes the first free name "<name> (2)", "<name> (3)" ... 1 when saved.
int Auto_Save_Game(void);

// ---- the users' Hall of Fame file (fame_file.cpp) -----------------------------------------------
#define FAME_FILE_SIZE 23552

int Read_Fame_File(void* pRecord);  // 1 when read; the record is zeroed otherwise
int Write_Fame_File(const void* pRecord);

// ==== saved games and universe databases (saved_game_file.cpp, universe_load.cpp) ===============
#define GAME_FILE_VERSION 1904
#define AUTO_SAVE_FILE_NAME "[Auto Save].vnt"
#define DEFAULT_UNIVERSE_FILE_NAME "Databases/Universe-2019.dat"
#define UNIVERSE_FILE_FORMAT "databases/universe-%d.dat"
#define TEAM_CHECKSUM_OFFSET 7200

// Results of Save_Game_File.
#define SAVE_OK 0
#define SAVE_NOT_CREATED 1   // the file could not be created
#define SAVE_WRITE_FAILED 2  // compressing or writing failed; the old file is kept
#define SAVE_NO_MEMORY 3     // already told to the user

extern int gDatabaseLoaded;

// One copy of the whole block kept aside (league_copy.cpp): kept, put back (and then dropped), or
// dropped. 1 when done; a put back without a copy changes nothing.
int Keep_League_Copy(void);
void Drop_League_Copy(void);

int Save_Game_File(const char* szPath);
// Why the last save failed, in a sentence naming the file; "" after a save that succeeded.
const char* Get_Save_Failure_Reason(void);
int Read_Compressed_Chunks(FILE* pFile, void* pBlock, const char* szTitle);
// What a load mended goes to the log and, in one box, to the person (load_validation.cpp).
void Note_Playbooks_Mended(int nCount);  // counted with the load's other repairs
void Tell_Load_Repairs(const char* szPath);
// Calls pfnVisit for every used slot of the league teams in use and of teams 36..40.
void For_Each_Roster_Player(void (*pfnVisit)(int nTeam, int nSlot));
// SAVE_VERSION: the route boundaries, and for each upgrade step the version it is measured
// against (files below it, or up to it, take the step; the upgrade chains say which).
enum SAVE_VERSION {
    SAVE_VERSION_OVERTIME_RULE = 1100,         // up to: the modern overtime rule after 2013
    SAVE_VERSION_RATINGS_RECALCULATED = 1163,  // ratings recalculated, repaired and normalised
    SAVE_VERSION_HEIGHT_REPAIR = 1210,         // damaged heights rebuilt from the weight
    SAVE_VERSION_LEAGUE_WEALTH = 1287,         // league wealth and weekly revenue
    SAVE_VERSION_FANTASY_DRAFT_STATE = 1306,   // a running fantasy draft's state
    SAVE_VERSION_RATINGS_NORMALIZED = 1310,    // up to: ratings normalised again
    SAVE_VERSION_TWO_WAY_PLAYERS = 1400,       // two-way specialists removed
    SAVE_VERSION_OVERTIME_LENGTH = 1410,       // the overtime period length
    SAVE_VERSION_LIST_COLUMNS = 1490,          // up to: the list-view columns reset
    SAVE_VERSION_RED_ZONE_BLEND = 1507,        // the red-zone rating of backs and receivers
    SAVE_VERSION_EXPANDED_POSITIONS = 1560,    // expanded-position bytes checked
    SAVE_VERSION_PHOTOS_AND_LOGOS = 1600,      // player photos and team logos installed
    SAVE_VERSION_KICKOFF_SPOTS = 1605,         // kickoff and missed-field-goal spots
    SAVE_VERSION_LEAGUE_NAMES = 1690,          // up to: league names rebuilt
    SAVE_VERSION_SEASON_COUNTER = 1803,        // a corrupted season counter repaired
    SAVE_VERSION_ROOKIE_OPTIONS = 1900,        // up to: rookie contract options
    SAVE_VERSION_BIRTH_DATES = 1904,           // first draft class and implausible birth dates
    SAVE_VERSION_FIRST_THOUSANDS = 2180,       // from here versions count major x 1000 + minor
    SAVE_VERSION_DRAFT_POOL_RESET = 2501,      // up to: the draft pool reset after the season
    SAVE_VERSION_RECORD_BOOK = 2502,           // the record book zeroed
    SAVE_VERSION_NEW_GAME_DEFAULTS = 3600,     // up to: new-game preference defaults
    SAVE_VERSION_LAST_OLD_UNIVERSE = 4100,     // up to: the old universe layout
    SAVE_VERSION_UNSUPPORTED = 4101,           // refused
    SAVE_VERSION_DRAFT_ROUND = 5050,           // no draft under way
    SAVE_VERSION_RETIRED_SETTING = 5140,       // PREF_RETIRED_SETTING cleared
    SAVE_VERSION_WEEKLY_COUNTER = 6010,        // every player's weekly counter reset
    SAVE_VERSION_PLAYBOOKS = 6500,             // up to: playbooks reset
    SAVE_VERSION_DEFENSIVE_SCHEMES = 6520,     // defensive schemes and run-pass balance
    SAVE_VERSION_POSITION_CODES = 6540,        // old position codes converted
    SAVE_VERSION_FUTURE_GAME_INDEXES = 6700,   // unplayed weeks' game index 0 becomes none
    SAVE_VERSION_DRAFT_ORDER = 7050,           // the draft order after the regular season
    SAVE_VERSION_SEASON_RULES = 7700,          // season rules; the game weather moved
    SAVE_VERSION_LAST_OLD_BLOCK = 7799,        // up to: the 80-player block layout
    SAVE_VERSION_FIRST_CHECKSUM = 7800,        // from here the team checksum is compared
    SAVE_VERSION_TWO_POINT_RULE = 8020,        // two-point conversions
    SAVE_VERSION_AUTO_FILL_ROSTERS = 8030,     // roster auto-fill on
    SAVE_VERSION_SALARY_REPAIR = 8050,         // corrupt salaries repaired
    SAVE_VERSION_OVERTIME_RULES = 8510         // overtime rules and the default skin
};
int Compute_Team_Table_Checksum(void);
// Whether a person's edits changed the league since it was last saved or loaded
// (league_edit_mark.cpp); changed when it was never marked.
void Mark_League_Unchanged(void);
void Forget_League_Mark(void);
int Is_League_Changed(void);
int Is_Database_Loaded(void);
void Store_Manager_Name_In_Fame_File(const char* szName);

// The whole league copied aside and put back (league_snapshot.cpp); null when out of memory.
SAVED_STATE* Take_League_Snapshot(void);
void Free_League_Snapshot(SAVED_STATE* pSnapshot);
