// League operations under the user interface: opening and upgrading a league, starting a game,
// a new game's preferences, contract recalculation, the users' Hall of Fame file and the developer
// tools. They tell the person what happens only through the host services.
#pragma once

#include <stddef.h>
#include <stdint.h>

// ---- opening a league (universe_load.cpp) -------------------------------------------------------
// Reads a saved game or universe and runs every load step; a failed load leaves the league that
// was there, still loaded (Load_Universe) and tells the user.
int Load_Game_File(const char* szPath);
int Load_Universe(const char* szPath);
// The steps that follow every load of szPath, in order.
void Run_Load_Steps(int nVersion, const char* szPath);
// What a load works out from a league and mends in it, done to a league made in memory (a new
// game), so that its save resumed at once is the league that was saved.
void Work_Out_League_As_Loaded(void);
// Upgrade steps by the version read (version_upgrades.cpp), in the order the load steps call them.
void Run_New_Game_Defaults_Upgrade(int nVersion);
void Run_Roster_Upgrades(int nVersion);
void Run_Version_Upgrade_Chain(int nVersion);
void Repair_Corrupted_Season_Counter(void);  // a season counter run past the year's end

// ---- a league put back in memory (league_restore.cpp) -------------------------------------------
// The tables outside the block that a load builds, rebuilt for the league now in memory.
void Rebuild_Tables_After_League_Change(void);

// ---- a new game's preferences (new_game_defaults.cpp) ---------------------------------------------
// The page columns, ticker, period, user's team, manager, skin and save name of a new game. Runs
// when a game is started and for files old enough to lack them, never on an ordinary load.
void Set_New_Game_Defaults(void);

// ---- the game start (game_start.cpp) ------------------------------------------------------------
// The loaded universe made a new game at season 0, week 0 with its schedule; bShowDownload also
// installs the photos and logos under a progress window of its own.
void Start_Game(int bShowDownload);
// A built league in memory made a game as a New Game makes one, its ratings kept as built, on the
// Standings page.
void Start_Built_Game(void);

// ---- the New Game dialog's league work (new_game_setup.cpp) -------------------------------------
#define NOTABLE_PLAYER_LINES 5
// The options of the dialog's check boxes, applied in this order before the game starts.
struct NEW_GAME_OPTIONS {
    int bFictionalPlayers;
    int bShufflePlayers;
    int bEqualizeCities;
};
void Apply_New_Game_Options(const NEW_GAME_OPTIONS* pOptions);
// Up to five of the team's best players, best first by the dialog's score; how many were found.
int Find_Notable_Players(int nTeam, int* pSlots);

// ---- a season database build as a new game (league_build.cpp) ----------------------------------
enum DATABASE_BUILD_KIND {
    DATABASE_BUILD_MODERN,          // Create_Universe_For_Year of the year
    DATABASE_BUILD_HISTORICAL,      // Create_Historical_Universes of that one year
    DATABASE_BUILD_ALL_HISTORICAL,  // Create_All_Historical_Universes; the year is not used
};
// Keeps the open league aside, builds, and starts a built league that can be played as a new
// game (Start_Built_Game); otherwise the kept league is put back. The databases built when a game
// started, else 0.
int Build_League_As_New_Game(int nKind, int nYear);

// ---- contract recalculation (contract_recalculation.cpp) ---------------------------------------
void Recalculate_Contracts(void);

// ---- the users' Hall of Fame file (fame_table.cpp) ----------------------------------------------
#define FAME_LEVELS 4  // one table a difficulty level: "Fan", "Coach", "Head Coach", "Vanto"
#define FAME_ROWS 10
#define FAME_TEXT_SIZE 256
#define FAME_VALUE_COUNT 300
#define FAME_REMINDER_COUNTDOWN 235  // value index: starts left until the reminder opens again
#define FAME_NEVER_REMIND 236        // value index: FAME_NEVER_REMIND_WORD stops the reminder
#define FAME_NEVER_REMIND_WORD 117
#define FAME_CLASS_GREY 0
#define FAME_CLASS_WHITE 1
#define FAME_CLASS_DEFAULT 2

struct FAME_ENTRY {
    char szCoach[FAME_TEXT_SIZE];
    char szTeam[FAME_TEXT_SIZE];
    int32_t nFirstSeason;
    int32_t nLastSeason;
    int32_t nWins;
    int32_t nLosses;
    int32_t nTies;
    int32_t nPlayoffWins;
    int32_t nPlayoffLosses;
    int32_t nRating;  // x 10
    int32_t nDisplayClass;
    int32_t nRevenueIndex;  // the team's financial stat 74 at entry
};
static_assert(sizeof(FAME_ENTRY) == 552);

// The whole file "VntFame.dat", as it lies on disk.
struct FAME_RECORD {
    FAME_ENTRY aaTables[FAME_LEVELS][FAME_ROWS];
    int32_t anValues[FAME_VALUE_COUNT];
    char szUserName[FAME_TEXT_SIZE];
    int32_t anWindowRect[4];
};
static_assert(offsetof(FAME_RECORD, anValues) == 22080);
static_assert(offsetof(FAME_RECORD, szUserName) == 23280);
static_assert(offsetof(FAME_RECORD, anWindowRect) == 23536);
static_assert(sizeof(FAME_RECORD) == 23552);

#define FAME_READ_OK 1
#define FAME_READ_MISSING 0   // no file, or nothing in it: read as zeros after the notice
#define FAME_READ_DAMAGED -1  // the wrong size or rows out of order: never to be written over

int Read_Checked_Fame_File(FAME_RECORD* pRecord);  // FAME_READ_*
void Rebuild_Fame_File(void);
int Ensure_Fame_File(void);           // "VntFame.dat" rebuilt when it does not exist: 1
int Get_Fame_File_Value(int nIndex);  // 0 when the file cannot be read
void Set_Fame_File_Value(int nIndex, int nValue);  // one int of the file's value array
// The user's name kept in the fame file; empty when the file is missing or cannot be read.
void Get_Fame_File_User_Name(char* szOut, int nSize);
int Get_Best_Human_Team(void);  // NO_TEAM when no team is run by a person
int Get_Best_Rated_Team(void);
int Get_Team_Fame_Rating(int nTeam);  // x 10; 0 for NO_TEAM
void Enter_User_Into_Fame_Table(FAME_RECORD* pRecord);
int Confirm_Retirement(void);  // 1 when the user retires

// ---- the developer tools' batch exports of the ratings CSV (ratings_batch_exports.cpp) ---------
// No command runs them. Each loads every built universe of 1951..2021 there is and writes a
// ratings CSV: of its season as built, or of the season before with the ratings made from that
// season's statistics (offensive linemen as loaded). The universes exported; the last stays loaded.
int Export_Every_Season_Player_Ratings(void);
int Export_Replay_Mode_Player_Ratings(void);

// ---- the developer tool (special_tool.cpp) ------------------------------------------------------
void Do_Special_Tool(void);
