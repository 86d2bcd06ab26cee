// Formations, playbooks and pass routes: the engine's plays, their records and files.
// What other subsystems may call.
#pragma once

#include <stddef.h>
#include <string.h>

#include "database/players.h"

// ================================================================================================
// Formations, playbooks and pass routes
// ================================================================================================

// ---- formations: names and spots (formation_names.cpp, formation_spots.cpp) ---------------------
// FORMATION numbers: 0..21 offence, 22..38 defence, 39..47 special teams.
enum FORMATION_NUMBER {
    FORMATION_PRO_SET = 3,
    FIRST_DEFENSIVE_FORMATION = 22,
    FORMATION_4_3 = 22,
    FORMATION_3_4 = 25,
    FORMATION_3_4_EAGLE = 27,
    FORMATION_5_2 = 28,
    FORMATION_FORTY_SIX = 29,
    FORMATION_NICKEL = 30,
    FORMATION_DIME = 34,
    FORMATION_3_4_DIME = 35,
    FORMATION_PREVENT = 36,
    FORMATION_4_4 = 37,
    FIRST_SPECIAL_FORMATION = 39,
    FORMATION_KICKOFF = 39,
    FORMATION_ONSIDE_KICK = 40,
    FORMATION_PUNT = 41,
    FORMATION_FIELD_GOAL = 42,
    FORMATION_EXTRA_POINT = 43,
    FORMATION_KICKOFF_RETURN = 44,
    FORMATION_ONSIDE_RETURN = 45,
    FORMATION_PUNT_RETURN = 46,
    FORMATION_FIELD_GOAL_BLOCK = 47,
    LAST_FORMATION = 47
};

#define FORMATION_NAME_SIZE 32
#define FORMATION_RETURNER 15  // a returner spot: depth 1 returns kicks, depth 2 punts
#define SPOT_FIELD_POSITION 0
#define SPOT_FIELD_DEPTH 1
#define LINEUP_EMPTY (-1)
#define LINEUP_MODE_STARTERS 0
#define LINEUP_MODE_REST_QB 1  // the backup quarterback takes the starter's spots

// One spot of a formation: who fills it (position and depth from 1) and where it stands.
typedef struct FORMATION_SPOT {
    int nPosition;
    int nDepth;
    double x;  // yards across, negative to the offence's left
    double y;  // yards along, negative in the offence's backfield
} FORMATION_SPOT;

extern const FORMATION_SPOT FORMATION_SPOT_TABLE[FORMATION_COUNT][FORMATION_SPOTS];

void Get_Formation_Name(int nFormation, char* st, int nSize);  // st holds FORMATION_NAME_SIZE
void Get_Formation_Coordinate(int nFormation, int nPlayer, double* pX, double* pY);
int Get_Formation_Spot_Position(int nFormation, int nSpot, int nField);  // depth from 0
// Whether the formation's ball is snapped through the air to a quarterback set back (the shotgun
// and the kicks that take a long snap).
int Is_Shotgun_Formation(int nFormation);

// ---- depth-chart lookups (position_players.cpp) -------------------------------------------------
typedef struct HEALTHY_ROSTER {  // the uninjured players with an id, in slot order
    int nCount;
    uint8_t anSlots[PLAYERS_PER_TEAM];
    int32_t anIds[PLAYERS_PER_TEAM];
} HEALTHY_ROSTER;
uint8_t Get_Team_Position_Player_Checked(int nTeam, int nPosition, int n);

// ---- formation lineups (formation_lineups.cpp) --------------------------------------------------
uint8_t Get_Formation_Spot_Player(int nFormation, int nTeam, int nSpot, int bBackup);
PLAYER_REF Get_Formation_Lineup_Player(int nFormation, int nTeam, int nSpot);
int Fill_Team_Formation_Lineups(int nTeam, int nMode);

// ---- playbooks: records and images -------------------------------------------------------------
#define OFFENSIVE_PLAY_COUNT 60
#define TEAM_OFFENSIVE_PLAY_COUNT 54  // plays 54..59 always come from the default table
#define DEFENSIVE_PLAY_COUNT 30
#define KICKING_PLAY_COUNT 10
#define PLAY_NAME_SIZE 64
#define PLAY_DESCRIPTION_SIZE 128
#define PLAY_RECEIVERS 5
#define PLAY_DEFENDERS 11
#define PLAYBOOK_CATEGORY_SIZE 32
#define OFFENSIVE_CATEGORY_COUNT 6
#define DEFENSIVE_CATEGORY_COUNT 3
#define PLAYBOOK_DESCRIPTION_SIZE 512
#define PLAYBOOK_NAME_SIZE 40
#define OFFENSIVE_SITUATION_COUNT 5
#define PLAY_CLASS_COUNT 6
#define DEFAULT_PLAYBOOK (-1)  // the team number that reads the built-in tables

#define KNEEL_DOWN_PLAY 54
#define HARD_CODED_PUNT_PLAY 58
#define HARD_CODED_FIELD_GOAL_PLAY 59

enum PLAY_TYPE {
    PLAY_DIVE = 0,
    PLAY_PITCH = 1,
    PLAY_SWEEP = 2,
    PLAY_DRAW = 3,
    PLAY_TRAP = 4,
    PLAY_END_AROUND = 5,
    PLAY_PASS = 6,
    PLAY_ROLLOUT = 7,
    PLAY_OPTION = 8,
    PLAY_PUNT = 16,
    PLAY_FIELD_GOAL = 17,
    PLAY_KICKOFF = 18,
    PLAY_ONSIDE_KICK = 19,
    PLAY_KNEEL = 20
};

enum PLAY_CLASS {
    CLASS_INSIDE_RUN = 0,
    CLASS_OUTSIDE_RUN,
    CLASS_DRAW,
    CLASS_SHORT_PASS,
    CLASS_MEDIUM_PASS,
    CLASS_LONG_PASS
};

// The situations of the offensive result counters.
enum OFFENSIVE_SITUATION {
    SITUATION_ALL = 0,
    SITUATION_LATE_DOWN,
    SITUATION_SHORT_YARDAGE,
    SITUATION_LONG_YARDAGE,
    SITUATION_AGAINST_BLITZ
};

#define LAST_RUSHING_ROLE 3  // DEFENSIVE_ROLE 0..3 rush the passer
#define DEEP_ZONE_ROLE 8
#define DOUBLE_TEAM_ROLE 18

enum OFFENSIVE_SYSTEM {
    SYSTEM_DEFAULT = 0,
    SYSTEM_WEST_COAST,
    SYSTEM_DOUBLE_TIGHT_END,
    SYSTEM_TWO_BACK
};

typedef struct OFFENSIVE_PLAY {
    char szName[PLAY_NAME_SIZE];  // empty: no play
    int32_t nFormation;           // low byte; the second byte is a play-action fake's hole
    int32_t nType;                // PLAY_TYPE
    int32_t nPrimaryPlayer;       // 1 the quarterback, 2..6 receivers 0..4, -1 none
    int32_t nHole;                // 0..9, -1 none
    int32_t anRoutes[PLAY_RECEIVERS];
    char szDescription[PLAY_DESCRIPTION_SIZE];
} OFFENSIVE_PLAY;

typedef struct DEFENSIVE_PLAY {
    char szName[PLAY_NAME_SIZE];
    int32_t nFormation;
    int32_t anRoles[PLAY_DEFENDERS];  // DEFENSIVE_ROLE by formation spot
    char szDescription[PLAY_DESCRIPTION_SIZE];
} DEFENSIVE_PLAY;

static_assert(sizeof(OFFENSIVE_PLAY) == 228);
static_assert(offsetof(OFFENSIVE_PLAY, anRoutes) == 80);
static_assert(sizeof(DEFENSIVE_PLAY) == 240);
static_assert(offsetof(DEFENSIVE_PLAY, szDescription) == 112);

// The image of TEAM.abOffensivePlaybook and of an .opb file.
typedef struct OFFENSIVE_PLAYBOOK {
    char aszCategories[OFFENSIVE_CATEGORY_COUNT][PLAYBOOK_CATEGORY_SIZE];
    OFFENSIVE_PLAY aPlays[OFFENSIVE_PLAY_COUNT];
    uint8_t abUnused[752];
    int16_t aanYards[OFFENSIVE_PLAY_COUNT][OFFENSIVE_SITUATION_COUNT];
    int16_t aanPlays[OFFENSIVE_PLAY_COUNT][OFFENSIVE_SITUATION_COUNT];
    uint8_t aabSacks[OFFENSIVE_PLAY_COUNT][OFFENSIVE_SITUATION_COUNT];  // and lost fumbles
    uint8_t aabTouchdowns[OFFENSIVE_PLAY_COUNT][OFFENSIVE_SITUATION_COUNT];
    uint8_t aabTurnovers[OFFENSIVE_PLAY_COUNT][OFFENSIVE_SITUATION_COUNT];
    uint8_t aabConversions[OFFENSIVE_PLAY_COUNT][OFFENSIVE_SITUATION_COUNT];
    char szDescription[PLAYBOOK_DESCRIPTION_SIZE];
    char szName[PLAYBOOK_NAME_SIZE];
    uint8_t abCardData[2104];  // the play-card editor's; never touched here
} OFFENSIVE_PLAYBOOK;

// The image of TEAM.abDefensivePlaybook and of a .dpb file; counters by PLAY_CLASS faced.
typedef struct DEFENSIVE_PLAYBOOK {
    char aszCategories[DEFENSIVE_CATEGORY_COUNT][PLAYBOOK_CATEGORY_SIZE];
    DEFENSIVE_PLAY aPlays[DEFENSIVE_PLAY_COUNT];
    int16_t aanYards[DEFENSIVE_PLAY_COUNT][PLAY_CLASS_COUNT];
    int16_t aanPlays[DEFENSIVE_PLAY_COUNT][PLAY_CLASS_COUNT];
    uint8_t aabSacks[DEFENSIVE_PLAY_COUNT][PLAY_CLASS_COUNT];
    uint8_t aabTouchdowns[DEFENSIVE_PLAY_COUNT][PLAY_CLASS_COUNT];
    uint8_t aabTurnovers[DEFENSIVE_PLAY_COUNT][PLAY_CLASS_COUNT];
    uint8_t aabConversions[DEFENSIVE_PLAY_COUNT][PLAY_CLASS_COUNT];
    char szDescription[PLAYBOOK_DESCRIPTION_SIZE];
    char szName[PLAYBOOK_NAME_SIZE];
    uint8_t abUnused[228];
} DEFENSIVE_PLAYBOOK;

static_assert(sizeof(OFFENSIVE_PLAYBOOK) == OFFENSIVE_PLAYBOOK_BYTES);
static_assert(offsetof(OFFENSIVE_PLAYBOOK, aanYards) == 14624);
static_assert(offsetof(OFFENSIVE_PLAYBOOK, aabConversions) == 16724);
static_assert(offsetof(OFFENSIVE_PLAYBOOK, szName) == 17536);
static_assert(sizeof(DEFENSIVE_PLAYBOOK) == DEFENSIVE_PLAYBOOK_BYTES);
static_assert(offsetof(DEFENSIVE_PLAYBOOK, aanYards) == 7296);
static_assert(offsetof(DEFENSIVE_PLAYBOOK, szDescription) == 8736);
static_assert(offsetof(DEFENSIVE_PLAYBOOK, szName) == 9248);

// The built-in plays (default_offensive_plays.cpp, default_defensive_plays.cpp, kicking_plays.cpp).
extern const OFFENSIVE_PLAY gDefaultOffensivePlays[OFFENSIVE_PLAY_COUNT];
extern const DEFENSIVE_PLAY gDefaultDefensivePlays[DEFENSIVE_PLAY_COUNT];
extern const OFFENSIVE_PLAY gKickingPlays[KICKING_PLAY_COUNT];

// A play's formation and assignments, what lies between its name (with the card bytes) and its
// comment, copied from another play of its side.
template <typename PLAY>
void Copy_Play_Assignments(PLAY* pTo, const PLAY* pFrom) {
    memcpy(reinterpret_cast<uint8_t*>(pTo) + offsetof(PLAY, nFormation),
           reinterpret_cast<const uint8_t*>(pFrom) + offsetof(PLAY, nFormation),
           offsetof(PLAY, szDescription) - offsetof(PLAY, nFormation));
}

// A team's images (playbook_images.cpp): teams in use and 36..40, else NULL. The Edit_ doors
// note the write as they open (Get_Team_Images_Version): open one just before the write.
const OFFENSIVE_PLAYBOOK* Get_Team_Offensive_Playbook(int nTeam);
const DEFENSIVE_PLAYBOOK* Get_Team_Defensive_Playbook(int nTeam);
OFFENSIVE_PLAYBOOK* Edit_Team_Offensive_Playbook(int nTeam);
DEFENSIVE_PLAYBOOK* Edit_Team_Defensive_Playbook(int nTeam);
// For a write to the result counters alone (play_results.cpp): the plays stay as they are.
OFFENSIVE_PLAYBOOK* Edit_Team_Offensive_Playbook_Counters(int nTeam);
DEFENSIVE_PLAYBOOK* Edit_Team_Defensive_Playbook_Counters(int nTeam);

// ---- playbooks: reading plays (offensive_plays.cpp, defensive_plays.cpp, kicking_plays.cpp) ----
// Team DEFAULT_PLAYBOOK reads the built-in tables. Name and description outputs hold
// PLAY_NAME_SIZE and PLAY_DESCRIPTION_SIZE bytes; a play out of range reads empty.
void Get_Offensive_Play_Name(int nTeam, int nPlay, char* st, int nSize);
void Get_Offensive_Play_Description(int nTeam, int nPlay, char* st, int nSize);
int Get_Offensive_Play_Formation(int nTeam, int nPlay);
int Get_Offensive_Play_Type(int nTeam, int nPlay);
int Get_Offensive_Play_Primary_Player(int nTeam, int nPlay);
int Get_Offensive_Play_Hole(int nTeam, int nPlay);
int Get_Offensive_Play_Fake_Hole(int nTeam, int nPlay);
int Get_Offensive_Play_Route(int nTeam, int nPlay, int nReceiver);
int Get_Offensive_Play_Depth_Class(int nTeam, int nPlay);
int Is_Run_Play(int nTeam, int nPlay);
int Is_Pass_Play(int nTeam, int nPlay);
int Is_Kneel_Down_Play(int nTeam, int nPlay);
int Is_Offensive_Play_Defined(int nTeam, int nPlay);

void Get_Defensive_Play_Name(int nTeam, int nPlay, char* st, int nSize);
void Get_Defensive_Play_Description(int nTeam, int nPlay, char* st, int nSize);
int Get_Defensive_Play_Formation(int nTeam, int nPlay);
int Get_Defensive_Play_Role(int nTeam, int nPlay, int nDefender);
int Is_Defensive_Play_Defined(int nTeam, int nPlay);

// Kicking plays by number modulo 10.
void Get_Kicking_Play_Name(int nPlay, char* st, int nSize);
void Get_Kicking_Play_Description(int nPlay, char* st, int nSize);
int Is_Kicking_Play_Defined(int nPlay);
int Get_Kicking_Play_Formation(int nPlay);
int Get_Kicking_Play_Type(int nPlay);
int Get_Kicking_Play_Route(int nPlay, int nReceiver);

// ---- playbooks: editing and defaults (playbook_edits.cpp, default_playbooks.cpp) ----------------
void Set_Team_Default_Playbook(int nTeam);
void Reset_All_Playbooks(void);

// ---- defensive schemes (defensive_schemes.cpp) --------------------------------------------------
// A new scheme checks the playbook and rebuilds the defence's depth chart; the computer's teams
// get one fitted to the roster, and old files' team settings are repaired.
void Set_Team_Defensive_Scheme(int nTeam, int nScheme);
void Check_Computer_Team_Rosters(void);
void Set_Default_Defensive_Schemes(void);
void Reset_Run_Pass_Balance(void);
// A team's own play, to be changed in place; NULL for the fixed plays 54..59 and teams without
// playbooks.
OFFENSIVE_PLAY* Get_Editable_Offensive_Play(int nTeam, int nPlay);
DEFENSIVE_PLAY* Get_Editable_Defensive_Play(int nTeam, int nPlay);

// ---- playbooks: what a spot may be given (playbook_validation.cpp) ------------------------------
int Can_Position_Run_Route(int nPosition, int nRoute);
// The route, or the next one the position may run in the step's direction (modulo the 43 listed).
int Fix_Defensive_Role(int nPosition, int nRole);  // the role, or what replaces it at the position
// Makes a play's assignments consistent after a change of nStep (new value minus old) in one.
void Validate_Play_Assignments(int nTeam, int nSide, int nPlay, int nStep);
int Has_Play_Result_Data(int nTeam, int nSide, int nPlay);  // the play was ever counted

// ---- playbooks: styles by era (playbook_styles.cpp, playbook_assignment.cpp) -------------------
void Assign_Default_Playbooks(void);

// ---- playbooks: result counters (play_results.cpp) ---------------------------------------------
#define PLAYBOOK_SIDE_OFFENCE 0
#define PLAYBOOK_SIDE_DEFENCE 1

void Reset_Playbook_Usage_Counters(int nTeam, int nSide);
void Reset_Play_Usage_Counters(int nTeam, int nSide, int nPlay);
void Reset_All_Play_Usage_Counters(void);

// ---- playbooks: the calls of the game being played (play_uses.cpp) -----------------------------
extern int gGameOffensivePlayUses[2][OFFENSIVE_PLAY_COUNT];  // by side with the ball and call
extern int gGameDefensivePlayUses[2][DEFENSIVE_PLAY_COUNT];  // by defending side and call
extern int gLastOffensiveCall;
extern int gLastDefensiveCall;

// ---- pass routes (pass_route_table.cpp, pass_routes.cpp) ---------------------------------------
#define PASS_ROUTE_COUNT 57
#define ROUTE_POINT_COUNT 4
#define PASS_ROUTE_NAME_SIZE 32

// ROUTE_SEGMENT_FLAG bits.
#define ROUTE_WIGGLE 0x1
#define ROUTE_HITCH 0x2
#define ROUTE_ARROW 0x4
#define ROUTE_DOTTED_LINE 0x8
#define ROUTE_BLOCK 0x10
#define ROUTE_TOP_SEMI 0x20
#define ROUTE_BOTTOM_SEMI 0x40
#define ROUTE_NO_LINE 0x80
#define ROUTE_MEDIUM_ARROW 0x100
#define ROUTE_LARGE_ARROW 0x200
#define ROUTE_NEW_PATH 0x400

enum ROUTE_KIND {
    ROUTE_KIND_DOWNFIELD = 0,
    ROUTE_KIND_BACKFIELD,
    ROUTE_KIND_TRICK,
    ROUTE_KIND_RUN_BLOCK,
    ROUTE_KIND_DELAYED
};

// Route codes the engine asks for by name.
enum PASS_ROUTE_CODE {
    ROUTE_PLAY_ACTION_DUMP = 31,
    ROUTE_PLAY_ACTION_FLAT = 32,
    ROUTE_PLAY_ACTION = 37,
    ROUTE_PASS_BLOCK = 39,
    ROUTE_LEAD_BLOCK = 40,
    ROUTE_KICKOFF = 52,
    ROUTE_FIELD_GOAL = 53,
    ROUTE_RUSH = 54,
    ROUTE_BACKFIELD_SCREEN = 55,
    NO_ROUTE = -1
};
#define ROUTE_SLANT 2
#define ROUTE_REVERSE 45
#define LAST_LISTED_ROUTE 42  // a receiver's list offers routes 0..42, a run's carrier all 57

typedef struct ROUTE_POINT {
    double x;  // yards across, positive to the right of the formation's picture
    double y;  // yards downfield
} ROUTE_POINT;

typedef struct PASS_ROUTE {
    const char* szName;
    ROUTE_POINT aPoints[ROUTE_POINT_COUNT];  // trailing (0, 0) points end the path
    int32_t anSegmentFlags[ROUTE_POINT_COUNT];
    int32_t nKind;      // ROUTE_KIND
    int32_t nMinDepth;  // yards past the line where a pass can reach the receiver
    int32_t nMaxDepth;
} PASS_ROUTE;

extern const PASS_ROUTE gPassRoutes[PASS_ROUTE_COUNT];

void Get_Pass_Route_Name(int nRoute, char* st, int nSize);  // st holds PASS_ROUTE_NAME_SIZE
void Get_Route_Segment_Ends(int nSegment, int nRoute, ROUTE_POINT* pStart, ROUTE_POINT* pEnd);
int Get_Pass_Route_Segment_Flag(int nRoute, int nSegment);
int Get_Route_Min_Depth(int nRoute);
int Get_Route_Max_Depth(int nRoute);
int Get_Route_Kind(int nRoute);
int Has_Arrow_Flag(int nFlags);
int Get_Hole_Lateral_Offset(int nHole);

// Route questions about a play (play_routes.cpp).
int Offensive_Play_Has_Lead_Block(int nTeam, int nPlay);
int Is_Play_Action_Play(int nTeam, int nPlay);
int Is_End_Around_Play(int nTeam, int nPlay);

// ---- what play calling tells the play (play_matchups.cpp, offensive_plays.cpp, defensive_plays.cpp)
int Get_Play_Matchup_Rating(int nOffence, int nOffensivePlay, int nDefence, int nDefensivePlay);
// Filled per game; a row is padded with zeros to MATCHUP_ROW_WIDTH, so that it is read in whole
// blocks of four.
#define MATCHUP_ROW_WIDTH 32
extern int gPlayMatchupTable[OFFENSIVE_PLAY_COUNT][MATCHUP_ROW_WIDTH];
// The bits of each row's values or-ed together (Get_Row_Bits), filled with the table.
extern unsigned gPlayMatchupRowBits[OFFENSIVE_PLAY_COUNT];
int Get_Primary_Route(int nTeam, int nPlay);  // the primary receiver's route, NO_ROUTE for none

// ---- playbook files (playbook_files.cpp) --------------------------------------------------------
#define PLAYBOOK_FILE_OFFENCE 0
#define PLAYBOOK_FILE_DEFENCE 1

// The one check of a playbook image of a side, wherever it comes from (a file, a saved game, the
// editor; playbook_file_checks.cpp): 1 when it holds a text without its end, a code out of its
// range, a play the computer may call that the engine cannot run, or no play of a kind the calls
// need; the first such fault goes to szWhy in words ("play 3 (\"Dive\") has formation 99,
// outside 0..21").
int Find_Playbook_Image_Fault(const uint8_t* pImage, int bDefence, char* szWhy, int nSize);
// "playbooks/<name>.opb" or ".dpb" into the team's image (a league team in use or 36..40), else
// into the scratch image; 1 on success, 0 with the image unchanged when the file is missing, short
// or damaged (playbook_file_checks.cpp finds the damage).
int Read_Playbook_File(int nTeam, int nFlag, const char* szName);
// Every team in use checked after a league is read from szFile, a damaged playbook mended and
// logged (playbook_mend.cpp); the number of playbooks mended.
int Mend_League_Playbooks(const char* szFile);
// Why the last read that returned 0 failed, in a sentence for the user ("" after a success).
const char* Get_Playbook_Read_Failure(void);
// The scratch image of a side (OFFENSIVE_PLAYBOOK or DEFENSIVE_PLAYBOOK), filled by a read for a
// team number that names no team in use, and the image size of a side.
uint8_t* Get_Scratch_Playbook_Image(int bDefence);
int Get_Playbook_Image_Size(int bDefence);
enum PLAYBOOK_WRITE_RESULT {
    PLAYBOOK_WRITE_DONE = 0,
    PLAYBOOK_WRITE_NOT_CREATED = 1,
    PLAYBOOK_WRITE_SHORT = 2  // the file it was to replace is kept, and no part is left
};
int Write_Playbook_Image_File(const char* szPath, const uint8_t* pImage, int nSize);
// The defensive playbook fitted to a scheme (0 the 4-3, 1 the 3-4) from the built-in plays, and
// the files "playbooks/4-3.dpb" and "3-4.dpb" the installation ships; 1 when both were written.
int Write_Scheme_Playbook_Files(void);

// ---- playbook model teams (playbook_model_teams.cpp) --------------------------------------------
#define PLAYBOOK_MODEL_TEAM_SIZE 16
