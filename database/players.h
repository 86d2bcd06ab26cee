// Players: the record, vital stats, positions, ratings and their values, names, lookup
// hashes and the roster queries.
#pragma once

#include <stdint.h>

#include "database/league_block.h"
#include "database/league.h"

// ---- the college draft pool (draft_pool_queries.cpp) --------------------------------------------
int Count_Draft_Pool_Players(void);
void Get_Draft_Pool_Player(int n, int* pTeam, int* pSlot);  // outputs untouched past the end

// ---- name tables (name_lists.cpp) and new player ids (player_ids.cpp) --------------------------
#define NAME_TABLE_SIZE 100

extern char gFirstNames[NAME_TABLE_SIZE][PLAYER_FIRST_NAME_SIZE];
extern char gLastNames[NAME_TABLE_SIZE][PLAYER_LAST_NAME_SIZE];
extern int gFirstNameFileLines;  // lines of the name files; 0 = not counted yet
extern int gLastNameFileLines;

void Load_First_Names(void);
void Load_Last_Names(void);
// Empties both tables and forgets the files' line counts, so that the next name drawn loads them
// afresh: a league read or cleared draws its names from no state of the league before.
void Forget_Name_Tables(void);
int Take_First_Name(char* szOut, int nSize);  // 0 when the table is used up
int Pick_Last_Name(char* szOut, int nSize);
int Make_Unique_Player_Id(int nTeam, int nSlot);

// ---- ratings kept in the predicted grades (base_ratings.cpp) ------------------------------------
float Get_Player_Base_Rating(int nTeam, int nSlot, int nRating);

// ---- player ratings (player_ratings.cpp, position_value.cpp) -----------------------------------
enum RATING {
    RATING_HEALTH = 0,
    RATING_DURABILITY,
    RATING_ACCURACY,
    RATING_DISTANCE,
    RATING_CONTROL,
    RATING_RED_ZONE,
    RATING_MOBILITY,
    RATING_SPEED,
    RATING_POWER,
    RATING_QUICKNESS,
    RATING_VISION,
    RATING_RECEIVING,
    RATING_HANDS,
    RATING_KICK_RETURNS,
    RATING_PUNT_RETURNS,
    RATING_PASS_BLOCKING,
    RATING_RUN_BLOCKING,
    RATING_DISCIPLINE,
    RATING_RUN_DEFENSE,
    RATING_PASS_RUSH,
    RATING_PASS_COVERAGE,
    RATING_TURNOVERS,
    RATING_TACKLING,
    RATING_FG_ACCURACY,
    RATING_FG_DISTANCE,
    RATING_PUNT_ACCURACY,
    RATING_PUNT_DISTANCE,
    RATING_COUNT,
    // Composites, computed on every read.
    RATING_RUSHING = 27,
    RATING_RECEIVING_SKILL = 28,
    RATING_PASSING = 29,
    RATING_BLOCKING = 30
};

#define RATING_FLOOR 20.0f
#define RATING_BOUND 1000.0f  // a store of a larger magnitude is reported
// The limit of a rating (database/field_limits.h): the checked read lifts anything lower to the
// floor, and what the game computes from ratings in it stays in bounds. Health and Durability
// reach to RATING_BOUND: beyond RATING_HIGHEST the checked read answers them with the base rating.
#define RATING_LOWEST 0.0f
#define RATING_HIGHEST 120.0f

// Team 0..40 and slot 0..99: the indexes of a player record.
int Is_Valid_Player_Index(int nTeam, int nSlot);

// Health and Durability above this are answered from the player's predicted grades.
#define VITAL_RATING_LIMIT 120.0f
// A stored rating 0..26 that Get_Player_Rating answers as stored, neither repaired nor worked out.
inline int Is_Rating_Read_As_Stored(int nRating, float fValue) {
    return fValue >= RATING_FLOOR && (nRating > RATING_DURABILITY || fValue <= VITAL_RATING_LIMIT);
}

// Every answer of Get_Player_Rating: the composites, a stored rating repaired on read, Health and
// Durability out of range and the bad ids.
float Answer_Player_Rating(int nTeam, int nSlot, int nRating);

// Inline, so that the engine's many reads of a stored rating that needs no repair are no call.
inline float Get_Player_Rating(int nTeam, int nSlot, int nRating) {
    if ((unsigned)nTeam < TOTAL_NUMBER_OF_TEAMS && (unsigned)nSlot < PLAYERS_PER_TEAM &&
        (unsigned)nRating < RATING_COUNT) {
        float fValue = gTeams[nTeam].aPlayers[nSlot].afRatings[nRating];
        if (Is_Rating_Read_As_Stored(nRating, fValue))
            return fValue;
    }
    return Answer_Player_Rating(nTeam, nSlot, nRating);
}
float Get_Player_Stored_Rating(int nTeam, int nSlot, int nRating);  // no floor applied
// The stored value as it stands, not a number included; 0 for a bad index.
float Get_Stored_Player_Rating(int nTeam, int nSlot, int nRating);
float Get_Rating_Target_Mean(int nRating);
float Get_Lifted_Rating(int nTeam, int nSlot, int nRating);

float Compute_Position_Rating(int nTeam, int nSlot, int nPosition);
float Get_Player_Overall_Rating(int nTeam, int nSlot);

// ---- aging and development (aging.cpp) ---------------------------------------------------------
float Get_Yearly_Aging_Change(int nTeam, int nSlot, int bRandom);
int Get_Position_Peak_Age(int nPosition);
float Get_Rating_Aging_Weight(int nRating);

// ---- potential (potential.cpp) ----------------------------------------------------------------
float Get_Player_Potential(int nTeam, int nSlot);  // a whole number; 0 for an empty slot
// The versions handed out so far to writes that working out a potential made and put back,
// leaving the record as it was (a kept table whose key moved only by these may stay).
uint64_t Count_Put_Back_Versions(void);

// ---- rating values, potential and worth (player_value.cpp) -------------------------------------
#define NO_PLAYER_SLOT 255  // with NO_TEAM: "no player", for the bare rating-value curve

int Get_Rating_Value(int nTeam, int nSlot, float fRating);
int Get_Bare_Rating_Value(float fRating);
float Get_Rating_From_Value(float fValue);
int Get_Potential_Value(int nTeam, int nSlot);
int Get_Potential_Grade(int nTeam, int nSlot);  // 0..9
int Get_Player_Worth(int nTeam, int nSlot);

// ---- production values and scores (production_value.cpp) ---------------------------------------
int Get_Player_Stat_Value(int nTeam, int nSlot, int nSeason);
int Get_Player_Production_Score(int nTeam, int nSlot);
int Get_Player_Production_With_Honours(int nTeam, int nSlot);
int Has_Career_Games(int nTeam, int nSlot);

// ---- trade values of players and rosters (player_trade_value.cpp) ----------------------------
int Get_Player_Trade_Value(int nTeam, int nSlot);
int Get_Player_Net_Trade_Value(int nTeam, int nSlot, int nValue);  // nValue 0: computed
int Get_Player_Contract_Adjusted_Value(int nReceivingTeam, int nTeam, int nSlot, int nWeight);
int Adjust_Trade_Value_For_Age(int nTeam, int nSlot, int nValue);
int Get_Team_Roster_Trade_Value(int nTeam);

// ---- scouting error and letter grades (scouting.cpp) -------------------------------------------
#define LETTER_GRADE_COUNT 14
#define MAX_SCOUTING_ERROR 12

int Get_Team_Scouting_Level(int nTeam);
int Get_Scouting_Divisor(int nTeam);
int Get_Scouting_Error(int nTeam, int nSlot, int nPlayerId);
int Get_Scouted_Rating_Value(int nTeam, int nSlot, int nValue);
int Get_Scouting_Hash(int a, int b);
void Get_Letter_Grade(int n, char* szOut, int nSize);  // szOut holds at least 3 bytes

// ---- the positions and target spread of a rating (rating_groups.cpp) -------------------------
int Rating_Applies_To_Position(int nPosition, int nRating);
float Get_Rating_Target_Spread(int nRating);

// ==== players: the record, vital stats, slots and positions ====================================
// (player_record.cpp, player_slots.cpp, player_positions.cpp)

// A player reference: the team in the low byte, the slot in the high byte.
typedef uint16_t PLAYER_REF;
#define NO_PLAYER_REF 0xFF80  // NO_TEAM, slot 255

// VITAL_STAT ids: 0..29 are stored, 100..102 derived on every read.
enum VITAL_STAT {
    VITAL_PLAYER_ID = 0,       // 0 = empty slot
    VITAL_POSITION = 1,        // POSITION 0..14
    VITAL_HEIGHT = 2,          // inches
    VITAL_WEIGHT = 3,          // pounds
    VITAL_FORTY_TIME = 4,      // hundredths of a second
    VITAL_BIRTH_DATE = 5,      // yyyymmdd
    VITAL_WEEKLY_COUNTER = 6,  // advanced by the weekly player step
    VITAL_EXPERIENCE = 8,      // seasons, at most MAX_EXPERIENCE
    VITAL_OLD_UNIFORM = 9,     // old files: the uniform number
    VITAL_SIGNING_BONUS = 10,  // thousands
    VITAL_SALARY = 11,         // thousands
    VITAL_CONTRACT_YEARS_LEFT = 12,
    VITAL_DRAFT_RECORD = 13,  // (drafting team + 1) x 10000 + draft year
    VITAL_INJURY = 14,        // injury code, -1 none
    VITAL_INJURY_WEEKS = 15,
    VITAL_DRAFT_PICK = 16,    // round x 100000 + pick in round x 1000 + overall pick
    VITAL_PHOTO_SOURCE = 18,  // 256: the photo is named by the outside-database id
    VITAL_OLD_RINGS = 18,     // old files: championship rings
    VITAL_HALL_OF_FAME_YEAR = 19,
    VITAL_DECLINE_RATE = 19,     // an active player's: per cent, divides the yearly decline
    VITAL_POTENTIAL = 20,        // potential factor 75..134; a Hall-of-Famer's voting share
    VITAL_GROWTH_RATE = 20,      // per cent, multiplies the yearly growth
    VITAL_PRIME_START = 21,      // age
    VITAL_PRIME_END = 22,        // age
    VITAL_LINEMAN_BUILD = 23,    // kept as loaded; a lineman's blocking grades read it
    VITAL_RANDOM_PROSPECT = 24,  // 1 for a generated prospect, 0 for a named one
    VITAL_CONTRACT_LENGTH = 25,  // years
    VITAL_DRAFTED_TO = 26,       // team the player is drafted to
    VITAL_DRAFT_MOVED = 27,      // moved flag of the draft hand-over
    VITAL_ON_FIELD = 27,         // set on a player put on the field in the current game
    VITAL_SCOUTING_SCORE = 28,
    VITAL_EXPANSION_PROTECTED = 29,     // nonzero keeps him out of the expansion draft
    VITAL_CAP_IMPACT = 100,             // derived: salary + prorated bonus
    VITAL_NORMALIZED_CAP_IMPACT = 101,  // derived: the cap impact on the base-cap scale
    VITAL_PRORATED_BONUS = 102          // derived: bonus / contract length
};
#define MAX_EXPERIENCE 30

// Byte stats.
#define BYTE_UNIFORM_NUMBER 0
#define BYTE_RINGS 1
#define BYTE_EXPANDED_POSITION 2
#define BYTE_DEPTH_RANK 3

// Depth-chart roles, the expanded positions 15..42.
enum EXPANDED_POSITION {
    ROLE_WR1 = 15,
    ROLE_WR2,
    ROLE_SWR,
    ROLE_RS,
    ROLE_ST,
    ROLE_OE,
    ROLE_LT,
    ROLE_LG,
    ROLE_RG,
    ROLE_RT,
    ROLE_LS,
    ROLE_LDE,
    ROLE_LDT,
    ROLE_NT,
    ROLE_RDT,
    ROLE_RDE,
    ROLE_MLB,
    ROLE_ILB,
    ROLE_OLB,
    ROLE_LILB,
    ROLE_RILB,
    ROLE_LOLB,
    ROLE_ROLB,
    ROLE_LCB,
    ROLE_RCB,
    ROLE_NB,
    ROLE_SS,
    ROLE_FS,
    EXPANDED_POSITION_LIMIT
};

// Position groups and sides.
#define GROUP_SKILL 0
#define GROUP_LINE 1
#define GROUP_DEFENCE 2
#define GROUP_KICKERS 3
#define GROUP_QUARTERBACK 4  // the QB variants of the group queries
#define SIDE_OFFENCE 0
#define SIDE_DEFENCE 1
#define SIDE_KICKING 2

#define POSITION_NAME_SIZE 24  // "Defensive Tackles" and its closing zero fit

// Slot queries and vital stats (player_record.cpp).
int Is_Player_Slot_Used(int nTeam, int nSlot);
// Calls visit(team, slot) for every player of the league teams in use, in team and slot order.
template <typename VISIT>
void For_Each_League_Player(VISIT visit) {
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (!Is_Team_Active(nTeam))
            continue;
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (Is_Player_Slot_Used(nTeam, nSlot))
                visit(nTeam, nSlot);
        }
    }
}
int Is_Player_Ref_Used(PLAYER_REF nRef);
PLAYER_REF Pack_Player_Ref(int nTeam, int nSlot);
void Unpack_Player_Ref(PLAYER_REF nRef, int* pTeam, int* pSlot);  // NO_TEAM, NO_PLAYER for none
// The league's code keeps tables derived from the rosters (roster_index.cpp). Every write to a
// team's players notes it: a change of slots, ids or positions, or of any other player data.
uint64_t Get_Team_Players_Version(int nTeam);  // changes with every write to the team's players
// Changes with every write to the team's players but one to a player's injury alone: what reads
// the players' abilities and places but not who is hurt is kept against it.
uint64_t Get_Team_Abilities_Version(int nTeam);
uint64_t Get_Player_Version(int nTeam, int nSlot);  // changes with every write to his record
// The team's slots whose Get_Player_Version is above uSince, slot n as bit n % 64 of word n / 64.
#define PLAYER_SLOT_WORDS ((PLAYERS_PER_TEAM + 63) / 64)
void Find_Players_Written_Since(int nTeam, uint64_t uSince, uint64_t auSlots[PLAYER_SLOT_WORDS]);
uint64_t Get_Team_Roster_Version(int nTeam);     // changes with every change of the team's slots
uint64_t Get_League_Roster_Version(void);           // changes with every change of any team's slots
uint64_t Get_League_Players_Version(void);  // changes with every write to any team's players
void Set_Derived_Caches_On(int bOn);        // off: every derived table is worked out on each use
int Are_Derived_Caches_On(void);
// The checks of the kept tables (Check_Kept_Tables runs them): 1 when every entry still answered
// for its versions is what working it out anew gives.
int Are_Kept_Roster_Indexes_Current(void);
int Are_Kept_Composite_Ratings_Current(void);
int Are_Kept_Position_Ratings_Current(void);
int Are_Kept_Potentials_Current(void);
int Are_Kept_Worths_Current(void);
// What a value worked out from a player's record reads besides it: the season year and the ageing
// settings. A value kept against the record's version keeps these beside it.
typedef struct PLAYER_VALUE_SETTINGS {
    int nYear;
    int nAgingSetting;
    int nDeclineSetting;
} PLAYER_VALUE_SETTINGS;
PLAYER_VALUE_SETTINGS Get_Player_Value_Settings(void);
int Are_Player_Value_Settings_Current(const PLAYER_VALUE_SETTINGS* pSettings);
int Find_Free_Player_Slot(int nTeam);
uint8_t Get_First_Empty_Player_Slot(int nTeam);
int Get_Player_ID(int nTeam, int nSlot);
int Get_Player_Vital_Stat(int nTeam, int nSlot, int nStat);
int Get_Player_Vital_Stat_Raw(int nTeam, int nSlot, int nStat);
int Get_Player_Byte_Stat(int nTeam, int nSlot, int n);
// szOut may be NULL.
int Get_Player_Expanded_Position(int nTeam, int nSlot, char* szOut, int nSize);
int16_t Get_Player_Grade(int nTeam, int nSlot, int n);
int Get_Player_Original_Team(int nTeam, int nSlot);
int Get_Player_Draft_Year(int nTeam, int nSlot);
int Get_Player_Age(int nTeam, int nSlot);
int Get_Player_Exact_Age(int nTeam, int nSlot);
uint32_t Get_Player_Record_Checksum(int nId);

// Whole records (player_slots.cpp).
void Copy_Player_To_Memory(int nTeam, int nSlot, PLAYER* pBuffer);
// Brings a player record read from a file into the ranges a load keeps (load_validation.cpp):
// texts end in their fields, vital stats, links, statistics and ratings lie in their ranges. The
// number of values changed.
int Repair_Player_Record(PLAYER* pPlayer, int nSeasonYear);
// A swap that touches a team of the watched live game refills that game's lineups through the
// function the engine installs when a game begins.
typedef void (*LIVE_LINEUP_REFILL)(GAME* pGame);
void Set_Live_Lineup_Refill(LIVE_LINEUP_REFILL pfnRefill);

// The position's mean body in the season's year (position_bodies.cpp).
int Get_Position_Mean_Height(int nPosition);  // inches; draws one number
int Get_Position_Mean_Weight(int nPosition);  // pounds

// Positions (player_positions.cpp).
int Translate_Expanded_Position(int nCode);
int Get_Position_Group(int nCode);
int Get_Position_Group_QB4(int nCode);
int Get_Player_Position_Group(int nTeam, int nSlot);
int Get_Player_Position_Group_QB3(int nTeam, int nSlot);
int Get_Position_Side(int nCode);
int Get_Player_Side(int nTeam, int nSlot);
int Is_Returner_Position(int nTeam, int nSlot);
int Get_Player_Position_Filter(int nTeam, int nSlot);
int Get_Player_Position_Name(char* szOut, int nSize, int nTeam, int nSlot);    // szOut may be NULL
char* Get_Player_Position_Text(char* szOut, int nSize, int nTeam, int nSlot);  // returns szOut
int Is_Player_Within_Position_Quota(int nTeam, int nSlot);
int Is_Position_Code_Valid(int nCode);
int Is_Expanded_Position_Valid(int nCode);
int Is_Player_Secondary_Position(int nTeam, int nSlot);
int Is_Player_Offensive_Skill_Position(int nTeam, int nSlot);
int Is_Player_Quarterback(int nTeam, int nSlot);

// ==== players: lookup hashes (player_hashes.cpp) ================================================
#define PLAYER_HASH_SIZE 8192
#define PLAYER_HASH_NAME_SIZE 33

// The three tables map a key to its player's team and slot (255 = not known).
typedef struct PLAYER_ID_HASH {
    int32_t anKeys[PLAYER_HASH_SIZE];  // -1 = empty
    int8_t anTeams[PLAYER_HASH_SIZE];
    int8_t anSlots[PLAYER_HASH_SIZE];
    int nCount;
} PLAYER_ID_HASH;

typedef struct OSTREL_ID_HASH {
    char aszKeys[PLAYER_HASH_SIZE][PLAYER_OUTSIDE_ID_SIZE];  // "" = empty
    int8_t anTeams[PLAYER_HASH_SIZE];
    int8_t anSlots[PLAYER_HASH_SIZE];
    int nCount;
} OSTREL_ID_HASH;

typedef struct PLAYER_NAME_HASH {
    char aszKeys[PLAYER_HASH_SIZE][PLAYER_HASH_NAME_SIZE];  // "" = empty
    int8_t anTeams[PLAYER_HASH_SIZE];
    int8_t anSlots[PLAYER_HASH_SIZE];
    int nCount;
} PLAYER_NAME_HASH;

extern PLAYER_ID_HASH gPlayerIdHash;
extern OSTREL_ID_HASH gOstrelIdHash;
extern PLAYER_NAME_HASH gPlayerNameHash;

int Find_Player_ID(PLAYER_REF* pRef, int nId);  // pRef may be NULL
int Get_Player_By_ID(int* pTeam, int* pSlot, int nId);
int Find_Player_ID_Split(int* pTeam, int* pSlot, int nId);
int Find_Ostrel_ID(PLAYER_REF* pRef, const char* szId);
int Get_Player_By_Ostrel_ID(int* pTeam, int* pSlot, const char* szId);
int Get_Player_By_Name(int* pTeam, int* pSlot, const char* szFullName);

// ==== players: names and the id sanity check (player_names.cpp) =================================
#define PLAYER_NAME_TEXT_SIZE 48  // room for every name form below

const char* Get_Player_Ostrel_ID(int nTeam, int nSlot);
const char* Get_Player_First_Name_Ptr(int nTeam, int nSlot);
const char* Get_Player_Last_Name_Ptr(int nTeam, int nSlot);
void Copy_Player_Ostrel_ID(int nTeam, int nSlot, char* szOut, int nSize);
void Get_Player_College_Name(int nTeam, int nSlot, char* szOut, int nSize);
void Get_Player_College_Display_Name(int nTeam, int nSlot, char* szOut, int nSize);
void Get_Player_First_Name(int nTeam, int nSlot, char* szOut, int nSize);
void Get_Player_Last_Name(int nTeam, int nSlot, char* szOut, int nSize);
void Get_Player_Full_Name(int nTeam, int nSlot, char* szOut, int nSize);
void Get_Player_Full_Name_Plain(int nTeam, int nSlot, char* szOut, int nSize);
void Get_Player_Last_First_Name(int nTeam, int nSlot, char* szOut, int nSize);
void Get_Player_Last_First_Name_Raw(int nTeam, int nSlot, char* szOut, int nSize);
void Get_Player_First_Name_Full(int nTeam, int nSlot, char* szOut, int nSize);
void Get_Player_Abbreviated_Name(int nTeam, int nSlot, char* szOut, int nSize);
void Get_Player_Short_Full_Name(int nTeam, int nSlot, char* szOut, int nSize);
int Sanity_Check_Player_IDs(void);

// ---- the league's players (league_position_lists.cpp) ------------------------------------------
// Steps (team, slot) to the next used slot of the league teams in use; start from team 0 and
// slot -1. 0 when there is none.
int Next_League_Player(int* pTeam, int* pSlot);
// The league's players whose stored position is nPosition, in the order Next_League_Player walks
// them, kept while no team's slots and no team's use change: their count, the list in
// *ppPlayers. -1 for a position outside 0..14.
int List_League_Position_Players(int nPosition, const PLAYER_REF** ppPlayers);
int Are_Kept_League_Position_Lists_Current(void);

// ==== team roster queries (team_roster.cpp) =====================================================
enum UNIT { UNIT_OFFENCE = 0, UNIT_DEFENCE = 1, UNIT_KICKERS = 2, UNIT_COUNT = 3 };
#define ROSTER_FLOOR 51
#define ALL_ROSTERS (-1)  // Count_Players: every active team, or every position

uint8_t Get_Team_Position_Player(int nTeam, int nPosition, int n);
uint8_t Get_Team_Uninjured_Position_Player(int nTeam, int nPosition, int n);
int Count_Team_Position_Players(int nTeam, int nPosition);
int Count_Team_Uninjured_Position_Players(int nTeam, int nPosition);
int List_Team_Uninjured_Position_Players(int nTeam, int nPosition, uint8_t* pSlots, int nMax);
int Get_Injury_Horizon(void);  // weeks out from which a player is unavailable
int Count_Team_Available_Position_Players(int nTeam, int nPosition);
// The position 0..14 of the player in a slot (a depth-chart role translated); -1 for an empty
// slot or one outside teams 0..40 and slots 0..99.
int Get_Roster_Position(int nTeam, int nSlot);
int Get_Position_Unit(int nPosition);  // -1 outside 0..14
int Count_Team_Unit_Players(int nTeam, int nUnit);
// The unit's first player, else NO_SLOT_BYTE with *pEmptySlot the first empty slot (-1: none).
uint8_t Find_Team_Unit_Player(int nTeam, int nUnit, int* pEmptySlot);
int Draw_Unit_Position(int nUnit);  // one of the unit's positions at random; -1: no unit
uint8_t Find_Team_Unit_Last_Player(int nTeam, int nUnit);
int Get_Unit_Starter_Count(int nUnit);
int Count_Players(int nTeam, int nPosition);
uint8_t Get_N_Position_Player(int nPosition, int n);
uint8_t Get_N_Universe_Player(int n);
uint8_t Get_N_Team_Position_Player(int nTeam, int nPosition, int n);
uint8_t Get_N_Team_Unit_Player(int nUnit, int nTeam, int n);
int Count_League_Players_By_Initial(int ch);
int Count_Team_Draft_Picks(int nTeam);
int Get_Team_Roster_Floor(int nTeam);
// The one rule of every release: the roster keeps more players than its floor.
int Is_Above_Roster_Floor(int nTeam);
