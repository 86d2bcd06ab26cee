// Player statistics: season kinds and stat ids, derived stats and grades, leader
// categories and the career season lines.
#pragma once

#include "database/league_block.h"

// ---- a player's season in one line (player_stat_summary.cpp) ------------------------------------
// The summary by position into szOut and the position's key number; "" and 0 when the player has
// nothing to show; a position past the table leaves szOut alone and gives 0.
int Format_Player_Stat_Summary(int nTeam, int nSlot, int nSeason, char* szOut, int nSize);

// ---- player statistics (player_stats.cpp, derived_stats.cpp, stat_tables.cpp) -----------------
enum SEASON_KIND {
    SEASON_CURRENT = 0,
    SEASON_PREVIOUS = 1,
    SEASON_CAREER = 2,
    SEASON_PREDICTED = 3,
    SEASON_FIRST_LINE = 4,  // kinds 4..33: the player's season-line links 0..29
    SEASON_KIND_COUNT = 34
};

// SEASON_STAT ids 0..19 are stored; what 2..19 hold depends on the side of the player's position.
// Every side keeps games and starts; the returners of both sides keep their returns in 14..19.
enum SEASON_STAT {
    STAT_GAMES = 0,
    STAT_STARTS = 1,
    STAT_KICK_RETURNS = 14,
    STAT_KICK_RETURN_YARDS = 15,
    STAT_KICK_RETURN_TOUCHDOWNS = 16,
    STAT_PUNT_RETURNS = 17,
    STAT_PUNT_RETURN_YARDS = 18,
    STAT_PUNT_RETURN_TOUCHDOWNS = 19
};

// Offence: passing (quarterbacks), rushing and receiving.
enum OFFENCE_STAT {
    OFF_PASS_ATTEMPTS = 2,
    OFF_COMPLETIONS = 3,
    OFF_INTERCEPTIONS = 4,  // thrown
    OFF_TARGETS = 4,        // a receiver's 4: the passes thrown to him
    OFF_PASSING_YARDS = 5,
    OFF_FIRST_DOWNS = 5,  // a back's or receiver's 5
    OFF_PASSING_TOUCHDOWNS = 6,
    OFF_YARDS_AFTER_CATCH = 6,  // a receiver's 6
    OFF_RUSHES = 7,
    OFF_RUSHING_YARDS = 8,
    OFF_RUSHING_TOUCHDOWNS = 9,
    OFF_RECEPTIONS = 10,
    OFF_RECEIVING_YARDS = 11,
    OFF_RECEIVING_TOUCHDOWNS = 12,
    OFF_FUMBLES_LOST = 13,
    OFF_TIMES_SACKED = 14,
    OFF_SACK_YARDS = 15  // a quarterback's 14 and 15
};

// Offensive line; rushes and rushing yards as OFF_RUSHES and OFF_RUSHING_YARDS.
enum LINE_STAT {
    LINE_SACKS_ALLOWED = 4,
    LINE_RUN_BLOCKING = 5,
    LINE_PASS_BLOCKING = 6,
    LINE_PENALTIES = 10,
    LINE_PENALTY_YARDS = 11
};

// Defence.
enum DEFENCE_STAT {
    DEF_SOLO_TACKLES = 2,
    DEF_TACKLE_ASSISTS = 3,
    DEF_SACKS = 4,  // halves
    DEF_FORCED_FUMBLES = 5,
    DEF_PASSES_DEFENSED = 6,
    DEF_INTERCEPTIONS = 7,
    DEF_FUMBLES_RECOVERED = 8,
    DEF_TOUCHDOWNS = 9,
    DEF_PASSES_THROWN_AT = 10,
    DEF_COMPLETIONS_ALLOWED = 11
};

// Kickers and punters; field goals by distance band.
enum KICKING_STAT {
    KICK_PUNTS = 2,
    KICK_PUNT_YARDS = 3,
    KICK_PUNTS_INSIDE_20 = 4,
    KICK_LONGEST_PUNT = 5,
    KICK_TOUCHBACKS = 6,
    KICK_EXTRA_POINT_ATTEMPTS = 8,
    KICK_EXTRA_POINTS_MADE = 9,
    KICK_FG_ATTEMPTS_UNDER_30 = 10,
    KICK_FG_MADE_UNDER_30 = 11,
    KICK_FG_ATTEMPTS_30_39 = 12,
    KICK_FG_MADE_30_39 = 13,
    KICK_FG_ATTEMPTS_40_49 = 14,
    KICK_FG_MADE_40_49 = 15,
    KICK_FG_ATTEMPTS_50_PLUS = 16,
    KICK_FG_MADE_50_PLUS = 17,
    KICK_LONGEST_FIELD_GOAL = 18
};

// Derived ratios and sums 100..173. Rates are per mille; averages in hundredths (h) or tenths (t).
enum DERIVED_STAT {
    STAT_PASSER_RATING = 100,  // t
    STAT_COMPLETION_RATE = 101,
    STAT_COMPLETION_SCORE = 102,   // the passer rating's four parts, 0..2375 each
    STAT_YARDS_PER_ATTEMPT = 103,  // h
    STAT_YARDS_PER_ATTEMPT_SCORE = 104,
    STAT_TOUCHDOWN_RATE = 105,
    STAT_TOUCHDOWN_SCORE = 106,
    STAT_INTERCEPTION_RATE = 107,
    STAT_INTERCEPTION_SCORE = 108,
    STAT_YARDS_PER_COMPLETION = 109,       // h
    STAT_PASSING_YARDS_PER_GAME = 110,     // t
    STAT_TOUCHES = 111,                    // rushes + receptions
    STAT_YARDS_PER_RUSH = 112,             // h
    STAT_YARDS_PER_RECEPTION = 113,        // t
    STAT_YARDS_AFTER_CATCH_AVERAGE = 114,  // t
    STAT_PUNT_AVERAGE = 115,               // t
    STAT_KICK_RETURN_AVERAGE = 118,        // t
    STAT_PUNT_RETURN_AVERAGE = 119,        // t
    STAT_EXTRA_POINT_RATE = 120,
    STAT_FIELD_GOALS_MADE = 121,
    STAT_FIELD_GOALS_TRIED = 122,
    STAT_FIELD_GOAL_RATE = 123,
    STAT_FG_RATE_UNDER_30 = 124,
    STAT_FG_RATE_30_39 = 125,
    STAT_FG_RATE_40_49 = 126,
    STAT_FG_RATE_50_PLUS = 127,
    STAT_FG_RATE_UNDER_40 = 128,
    STAT_FG_RATE_40_PLUS = 129,
    STAT_SCRIMMAGE_YARDS = 130,
    STAT_ALL_PURPOSE_YARDS = 131,  // scrimmage and return yards
    STAT_SCRIMMAGE_TOUCHDOWNS = 132,
    STAT_SCRIMMAGE_YARDS_PER_GAME = 133,  // 133..135: team totals only, t
    STAT_RUSHING_YARDS_PER_GAME = 134,
    STAT_RECEIVING_YARDS_PER_GAME = 135,
    STAT_KICKS = 136,        // field-goal attempts and punts
    STAT_TOTAL_YARDS = 137,  // scrimmage, passing and return yards
    STAT_TOUCHDOWNS = 138,
    STAT_POINTS = 139,
    STAT_RETURNS = 140,
    STAT_RETURN_YARDS = 141,
    STAT_RETURN_TOUCHDOWNS = 142,
    STAT_SACK_TENTHS = 143,
    STAT_SACKS_ALLOWED_WEIGHT = 144,    // 25 x sacks allowed
    STAT_SACKS_ALLOWED_PER_GAME = 145,  // weighted as 144
    STAT_TACKLES_PER_GAME = 146,        // t
    STAT_TACKLES = 147,
    STAT_RECEPTION_RATE = 148,
    STAT_COVERAGE_COMPLETION_RATE = 153,
    STAT_TACKLE_POINTS = 160,
    STAT_TACKLE_SHARE = 161,                   // per cent of the team's
    STAT_RELATIVE_YARDS_PER_COMPLETION = 170,  // 170..173: against the season's league average
    STAT_RELATIVE_TOUCHDOWN_RATE = 171,
    STAT_RELATIVE_COMPLETION_RATE = 172,
    STAT_RELATIVE_INTERCEPTION_SCORE = 173
};

// Derived grades 200..233, summaries 299..305 and card-game values 420..430.
enum GRADE_STAT {
    STAT_COMPLETION_GRADE = 200,            // a passer's relative completion rate
    STAT_YARDS_PER_COMPLETION_GRADE = 201,  // a passer's relative yards per completion
    STAT_INTERCEPTION_GRADE = 202,          // a passer's relative interception score
    STAT_TOUCHDOWN_GRADE = 203,             // a passer's touchdowns; others' from 227, 228, 230
    STAT_MOBILITY_GRADE = 204,              // a passer's rushing less sacks; others' from 228, 229
    STAT_RUNNING_GRADE = 205,               // rushing; a defender's from 217, 218, 231 and 232
    STAT_RECEIVING_GRADE = 206,             // receiving; a defender's as 205
    STAT_BALL_SECURITY_GRADE = 207,         // touches against fumbles; a defender's takeaways
    STAT_PLAYING_TIME_GRADE = 208,          // games and starts
    STAT_WORKLOAD_GRADE = 209,              // touches beyond games and starts; non-skill: 208
    STAT_PASS_BLOCKING_GRADE = 210,         // recent games, the run-block grade, a lineman's build
    STAT_RUN_BLOCKING_GRADE = 211,          // as 210, weighted for the run
    STAT_SACKS_ALLOWED_GRADE = 212,         // a lineman's, read from his penalties
    STAT_LINEMAN_STRENGTH_GRADE = 213,      // a lineman's playing time, weight and age
    STAT_PASS_RUSH_GRADE = 215,             // a defender's tackles, playing time and weight
    STAT_RUN_STOP_GRADE = 216,              // a defender's sacks, forced fumbles and weight
    STAT_COVERAGE_GRADE = 217,              // a defender's passes defensed and interceptions
    STAT_PLAYMAKING_GRADE = 218,            // a defender's takeaways, touchdowns and returns
    STAT_TACKLING_GRADE = 219,              // a defender's tackles
    STAT_KICKING_ACCURACY_GRADE = 220,      // 220..223: kickers and punters; field goals made
    STAT_KICKING_DISTANCE_GRADE = 221,      // long field goals and the longest
    STAT_PUNTING_DISTANCE_GRADE = 222,      // the punting average
    STAT_PUNTING_ACCURACY_GRADE = 223,      // a punter's 70; a kicker's from 221
    OVERALL_GRADE = 225,                    // the scouted overall rating
    PEAK_GRADE = 226,                       // the overall a young player may reach
    STAT_ELUSIVENESS_GRADE = 227,           // 205 or 206 against the blocking score and build
    STAT_SCORING_GRADE = 228,               // touchdowns per touch
    STAT_HANDS_GRADE = 229,                 // receptions per game
    STAT_SPEED_GRADE = 230,                 // 205 or 206, the catch rate and first downs
    STAT_KICK_RETURNING_GRADE = 231,        // the return values and the touches
    STAT_PUNT_RETURNING_GRADE = 232,        // as 231, weighted for punts
    STAT_DURABILITY_GRADE = 233,            // read from field goals, extra points and games
    STAT_PROSPECT_VALUE = 299,              // overall and potential, halved, at most 100
    STAT_KICK_RETURN_VALUE = 300,           // a returner's yards and touchdowns by his average
    STAT_PUNT_RETURN_VALUE = 301,           // as 300, for punts
    STAT_KICK_RETURN_GRADE = 302,           // predicted: from the rating; otherwise 300
    STAT_PUNT_RETURN_GRADE = 303,           // predicted: from the rating; otherwise 301
    STAT_DEPTH_CHART_LEVEL = 304,           // place on the position's depth chart from 1; 0 off it
    STAT_VALUE_FOR_MONEY = 305,             // overall and potential against the cap impact
    STAT_CARD_RUN_BLOCKING = 420,           // imported grade 0 by usage
    STAT_CARD_PASS_BLOCKING = 421,          // imported grade 1 by usage
    STAT_CARD_RUSHING = 422,                // rushing production and yards
    STAT_CARD_RUSHING_SCORING = 423,        // rushing production and touchdown share
    STAT_CARD_RECEIVING = 424,              // receiving production less its touchdown share
    STAT_CARD_PASSING = 425,                // imported grade 2, touchdowns and interceptions
    STAT_CARD_SCORING = 426,                // a passer's touchdown passes, a receiver's touchdowns
    STAT_CARD_PASS_RUSH = 427,              // last season's solo tackles by usage
    STAT_CARD_RUN_DEFENCE = 428,            // last season's games by usage, and sacks
    STAT_CARD_COVERAGE = 429,               // last season's starts by usage, and interceptions
    STAT_CARD_DEFENSIVE_PLAYS = 430         // tackles, sacks and takeaways
};

#define FIRST_DERIVED_STAT 100
#define DERIVED_STAT_CACHE_SIZE 55   // ids 100..154
#define DERIVED_STAT_CACHE2_SIZE 40  // ids 200..239
#define FIRST_GRADE_STAT 200

// Predicted (kind 3) derived statistics cached while a week's games are played; 0 = not cached.
extern int gDerivedStatCache[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM][DERIVED_STAT_CACHE_SIZE];
extern int gDerivedStatCache2[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM][DERIVED_STAT_CACHE2_SIZE];
extern int gDerivedStatCacheOn;

int Get_Player_Stat(int nTeam, int nSlot, int nSeason, int nStat);
// The stored statistics 0..19 of the current or the previous season of a used slot, or of the
// career of one off the kicking side, as Get_Player_Stat reads them; NULL for another kind or
// player, or an unused slot.
const int32_t* Get_Plain_Season_Stats(int nTeam, int nSlot, int nSeason);
void Get_Player_Season_Block(int nTeam, int nSlot, int nSeason, int* anStats);  // stored, raw
int Has_Any_Season_Stat(int nTeam, int nSlot, int nSeason);
// The card-game values read as derived statistics 400..412 (gridiron_cards.cpp).
// The card skills are stats 400..410; 411 is the salary tier, 412 the value.
enum GRIDIRON_SKILL {
    GRIDIRON_PASS_BLOCKING = 400,
    GRIDIRON_RUN_BLOCKING,
    GRIDIRON_RUSHING,
    GRIDIRON_GOAL_LINE,
    GRIDIRON_RECEIVING,
    GRIDIRON_PASSING,
    GRIDIRON_RED_ZONE,
    GRIDIRON_RUN_DEFENSE,
    GRIDIRON_PASS_RUSH,
    GRIDIRON_COVERAGE,
    GRIDIRON_TACKLING,
    GRIDIRON_SALARY,
    GRIDIRON_VALUE
};
#define FIRST_GRIDIRON_SKILL GRIDIRON_PASS_BLOCKING
#define LAST_GRIDIRON_SKILL GRIDIRON_TACKLING
#define FIRST_DEFENSIVE_GRIDIRON_SKILL GRIDIRON_RUN_DEFENSE

int Get_Gridiron_Skill(int nTeam, int nSlot, int nSkill);  // 0 for an id outside 400..410
// The value from the position and the eleven terms in skill order 400..410.
int Get_Gridiron_Value_From_Terms(int nPosition, const int* anTerm);
int Get_Gridiron_Value(int nTeam, int nSlot);
int Get_Gridiron_Salary_Tier(int nPosition, int nValue, int bFirstSlot);
int Get_Gridiron_Salary(int nTeam, int nSlot);  // tier 0..20
int Get_Predicted_Stat(int nTeam, int nSlot, int nStat);
int Rank_Player_Stat(int nTeam, int nSlot, int nSeason, int nStat);
int Scale_Games_To_17(int nTeam, int nSlot);
int Clamp_Tenths_To_99(int nValue);
int Blend_Root_Score(int a, int b);

void Enable_Derived_Stat_Cache(void);
void Disable_Derived_Stat_Cache(void);
// As at the start of a run: nothing cached and caching off.
void Forget_Derived_Stat_Cache(void);
int Is_Derived_Stat_Cache_Enabled(void);

int Compute_Passer_Rating(int nAttempts, int nCompletions, int nYards, int nTouchdowns,
                          int nInterceptions);

int Get_Average_Stat(int nPosition, int nStat);
int Get_Historical_Average_Stat(int nStat, int nYear);
int Get_Smoothed_Era_Value(int nYear);

// ---- leader categories (leader_stats.cpp) ------------------------------------------------------
#define LEADER_CATEGORY_COUNT 30
// The player's value in leader category 0..29 for a season kind; 0 when he does not qualify or
// the category is not his position's.
int Get_Leader_Stat_Value(int nTeam, int nSlot, int nCategory, int nSeason);
// His value in each category of uCategories (a bit per category), into anValues[category]; the
// categories read straight from the stored statistics take one read of his record.
void Get_Leader_Stat_Values(int nTeam, int nSlot, int nSeason, uint32_t uCategories, int* anValues);
// 1 when a player of the stored position (0..14) may lead the category: else his value is 0.
int Is_Leader_Category_Open(int nCategory, int nPosition);
// The categories a player of the stored position may lead, a bit each; 0 for one out of range.
uint32_t Get_Open_Leader_Categories(int nPosition);
int Is_Leader_Qualified(int nTeam, int nSlot, int nSeason, int nCategory);
// A row of the record book: table 0 career, 1 season, 2 game; null (and an error) out of range.
const RECORD_BOOK_ROW* Get_Record_Book_Row(int nTable, int nCategory, int nRow);

// ---- derived player grades (player_grades.cpp, grade_helpers.cpp, card_grades.cpp) -------------
int Get_Player_Run_Block_Grade(int nTeam, int nSlot);  // 0..100
float Compress_Rating_Scale(float v);

// ==== players: career season lines (season_lines.cpp) ===========================================
#define NO_SEASON_LINE (-1)
#define SEASON_LINE_FIELD_GOALS_MADE STAT_FIELD_GOALS_MADE  // a line's one derived pair
#define SEASON_LINE_FIELD_GOALS_TRIED STAT_FIELD_GOALS_TRIED

int Get_Season_Line_Stat(int nLine, int iStat);
int Get_Season_Line_Year(int nLine);
int Get_Season_Line_Team(int nLine);
int Get_Season_Line_Flag(int nLine);
int Get_Season_Line_Marker(int nLine);
int Is_Season_Line_Blank(int nLine);
int Find_Free_Season_Line(void);
int Is_Season_Line_Linked(int nLine);

int Get_Player_Season_Line(int nTeam, int nSlot, int n);
int Count_Player_Season_Links(int nTeam, int nSlot);
int Has_Season_Line_Year(int nTeam, int nSlot, int nYear);
int Get_Player_Main_Team_In_Year(int nTeam, int nSlot, int nYear);
int Count_NFL_Seasons(int nTeam, int nSlot);

int Get_Current_Season_Line(int nTeam, int nSlot);
int Get_Current_Season_Line_Stat(int nTeam, int nSlot, int nStat);
int Get_Player_Season_Line_Cache(int nTeam, int nSlot);
