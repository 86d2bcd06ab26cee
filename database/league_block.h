// The league block's ids and constants: team numbers, positions, the team, league and
// city field ids, the block itself, the fantasy draft's stored state and the preferences.
#pragma once

#include <stdint.h>

#include "core/core.h"
#include "database/saved_state.h"

// ---- team numbers, slots, calendar -------------------------------------------------------------
typedef int8_t TNUM;
typedef int8_t INDEX;

#define LEAGUE_TEAM_COUNT 36
#define FREE_AGENT_TEAM 36
#define HALL_OF_FAME_TEAM 37
#define FIRST_DRAFT_POOL_TEAM 38
#define LAST_DRAFT_POOL_TEAM 40
#define RETIRED_TEAM 41
#define TOTAL_NUMBER_OF_TEAMS 41
#define NO_TEAM (-128)
#define NO_PLAYER (-1)
#define NO_SLOT_BYTE 255  // no roster slot where slots are bytes (returners, players on field)
#define OFF_SEASON_WEEK 100
#define NO_DRAFT_ROUND 7

// ---- positions ---------------------------------------------------------------------------------
enum POSITION {
    POS_QB = 0,
    POS_RB,
    POS_FB,
    POS_TE,
    POS_WR,
    POS_T,
    POS_G,
    POS_C,
    POS_DE,
    POS_DT,
    POS_LB,
    POS_CB,
    POS_S,
    POS_K,
    POS_P,
    POSITION_COUNT,
    POS_ANY = 15,
    POS_ALL_DEFENCE = 16,
    POS_ALL_LINEMEN = 17
};

// A position code 0..14 (not one of the groups above).
inline int Is_Position_Code(int nPosition) {
    return nPosition >= 0 && nPosition < POSITION_COUNT;
}

// ---- team fields -------------------------------------------------------------------------------
enum TEAM_STRING {
    TEAM_ABBREVIATION = 0,
    TEAM_CITY,
    TEAM_NICKNAME,
    TEAM_HOME_LOCATION,
    TEAM_STADIUM_NAME,
    TEAM_MANAGER_NAME
};

enum TEAM_STAT_ID {
    TEAM_DIVISION = 0,
    TEAM_TIME_ZONE = 1,
    TEAM_CONTROL = 2,
    TEAM_CITY_INDEX = 3,
    TEAM_DEFENSIVE_SCHEME = 4,
    TEAM_OFFENSIVE_SYSTEM = 5,
    TEAM_PRE_TITLE_GAMES = 6,
    TEAM_PRE_TITLES = 7,
    TEAM_TRADE_MODIFIER = 8,
    TEAM_PLAYOFF_SEED = 9,
    TEAM_RUN_PASS_BALANCE = 10,
    TEAM_IMPORT_STRENGTH = 11,
    IN_RED_ZONE = 12
};

#define CONTROL_NOT_IN_USE (-1)
#define CONTROL_COMPUTER 0
#define CONTROL_HUMAN 1
#define CONTROL_EXPANSION 2  // added by expansion, until its roster is filled
#define NO_USER_TEAM (-1)    // gUserTeam while no team is run by a person

enum SCHEDULE_FIELD {
    SCHEDULE_OPPONENT = 0,
    SCHEDULE_PLAY_BY_PLAY,
    SCHEDULE_KICKOFF,
    SCHEDULE_GAME_INDEX,
    SCHEDULE_WEEKDAY
};

#define STADIUM_PICTURE_NAME_SIZE 48  // "stadiums\" + name + ".jpg"
#define KICK_RETURNER 0
#define PUNT_RETURNER 1

// ---- league settings ---------------------------------------------------------------------------
enum UNIVERSE_STAT {
    UNIVERSE_SEASON_GAMES = 0,
    WILD_CARD_TEAMS = 1,
    UNIVERSE_SALARY_CAP = 2,
    UNIVERSE_FIRST_YEAR = 3,
    UNIVERSE_FANTASY_DRAFT = 4,
    UNIVERSE_ANNOUNCE_PICKS = 5,
    UNIVERSE_KEEP_RATINGS = 6,
    UNIVERSE_TRADE_GOODWILL = 7,
    UNIVERSE_INFLATION = 9,
    UNIVERSE_LEAGUE_REVENUE = 10,
    UNIVERSE_WEALTH = 11,
    UNIVERSE_INT_RETURN_TDS = 12,
    UNIVERSE_FUMBLE_RETURN_TDS = 13,
    UNIVERSE_AGING = 14,
    UNIVERSE_SALARY_DEMANDS = 15,
    UNIVERSE_REVENUE_SETTING = 16,
    UNIVERSE_INJURY_FREQUENCY = 17,
    UNIVERSE_INJURY_SEVERITY = 18,
    UNIVERSE_DRAFT_TALENT = 19
};

// UNIVERSE_FANTASY_DRAFT: whether a fantasy draft runs.
#define FANTASY_DRAFT_OFF 0
#define FANTASY_DRAFT_UNDER_WAY 1
#define FANTASY_DRAFT_COMPUTER_FINISHING 2

#define TEAM_RECORD_TEXT_SIZE 16  // "%d-%d-%d"
#define MAX_SEASON_GAMES 17
#define MAX_WILD_CARD_TEAMS 4
#define MAX_INFLATION_FACTOR 3000  // per mille of the base season's money
#define TRADE_GOODWILL_LIMIT 2000

// ---- cities ------------------------------------------------------------------------------------
enum CITY_STAT {
    CITY_POPULATION = 0,
    CITY_REGION_POPULATION,
    CITY_GROWTH,
    CITY_INCOME,
    CITY_ALTITUDE,
    CITY_LONGITUDE,
    CITY_LATITUDE,
    CITY_TIME_ZONE
};

#define CITIES_FILE_NAME "Cities.txt"

// The fantasy draft's stored state (fantasy_draft_store.cpp). A round's places are its picks in
// order; a place's player is NO_FANTASY_PICK_PLAYER until it is taken.
#define NO_FANTASY_PICK_PLAYER (-1)
int Get_Fantasy_Draft_Kind(int bLaterRounds);
int Get_Fantasy_Draft_Round(void);
int Get_Fantasy_Draft_Place(void);
int Get_Fantasy_Order_Team(int nRound, int nPlace);
int Get_Fantasy_Pick_Owner(void);  // the team on the clock
int Get_Fantasy_Draft_Pick_Player(int nRound, int nPlace);
// The player id of a pick already made (1), or 0 with *pId 0 for one not yet made.
int Get_Fantasy_Overall_Pick_Player(int nOverall, int* pId);
// Set once a league is loaded: from then on a player who changes teams gets a career line for
// his new team.
void Set_Shuffling_Players(int bOn);
// While set (after every load; not while a new game shuffles players), a moved player gets a
// season line for his new team.
int Is_Recording_Season_Lines(void);

// ---- user preferences (user_preferences.cpp) ---------------------------------------------------
int Get_User_Preference(int nPreference);
// A preference that chooses only what the screens show (a page, its columns and filters, the
// dialog's team, the scouted player, the print choices, ...): set as Set_User_Preference does.
// Any other preference is league state, set by the league's own code: refused and reported.
int Is_View_Preference(int nPreference);
void Set_View_Preference(int nPreference, int nValue);
