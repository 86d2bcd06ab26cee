// Game records and schedules: the game record, its clock, the queries over the stored
// games and the schedule rows.
#pragma once

#include <stdint.h>

#include "database/league_block.h"

// ==== the game record (game_record.cpp) =========================================================
// DOWN_FLAG: the low byte of a game's flags word.
enum DOWN_FLAG {
    FIRST_DOWN = 0,
    SECOND_DOWN = 1,
    THIRD_DOWN = 2,
    FOURTH_DOWN = 3,
    TURNOVER_ON_DOWNS = 4,
    KICKOFF = 8,
    FREE_KICK = 9,
    CHANGED_HANDS_BY_KICK = 10,
    CONVERSION_ATTEMPT = 11
};

// Bits of a game's flags word above the DOWN_FLAG.
#define GAME_FLAG_DOWN_MASK 0xFF
#define GAME_FLAG_CLOCK_STOPPED 0x300        // bits 8..9: a timeout or a period start
#define GAME_FLAG_PREVIOUS_STOPPED 0xC00     // bits 10..11
#define GAME_FLAG_POSSESSION_CHANGED 0x3000  // bits 12..13
#define GAME_FLAG_VISITOR_KICKS_OFF 0x4000   // bit 14: the coin toss

// PLAY_RESULT, bits 25..31 of a play's result word; 0..14 are plays from scrimmage.
enum PLAY_RESULT {
    RESULT_INCOMPLETE = 0,
    RESULT_COMPLETE,
    RESULT_INTERCEPTED,
    RESULT_SACK,
    RESULT_KNOCKED_DOWN,
    RESULT_FUMBLE_LOST,
    RESULT_TOUCHDOWN_PASS,
    RESULT_INTERCEPTION_TOUCHDOWN,
    RESULT_SAFETY,
    RESULT_RUN,
    RESULT_PLAIN_RUN,
    RESULT_OTHER_RUN,
    RESULT_TOUCHDOWN_RUN,
    RESULT_FUMBLE_RECOVERED,
    RESULT_FUMBLE_TOUCHDOWN,
    RESULT_FIELD_GOAL_GOOD,
    RESULT_FIELD_GOAL_MISSED,
    RESULT_PUNT_RETURNED,
    RESULT_PUNT_TOUCHBACK,
    RESULT_PUNT_RETURN_TOUCHDOWN,
    RESULT_PUNT_FUMBLED,
    RESULT_KICKOFF_RETURNED,
    RESULT_KICKOFF_TOUCHBACK,
    RESULT_KICKOFF_RETURN_TOUCHDOWN,
    RESULT_KICKOFF_FUMBLED,
    RESULT_ONSIDE_KICKING_TEAM,
    RESULT_ONSIDE_RECEIVING_TEAM,
    RESULT_EXTRA_POINT_GOOD,
    RESULT_EXTRA_POINT_MISSED,
    RESULT_TWO_POINT_GOOD,
    RESULT_TWO_POINT_FAILED,
    RESULT_PENALTY,
    RESULT_NONE,
    LAST_SCRIMMAGE_RESULT = RESULT_FUMBLE_TOUCHDOWN,
    LAST_VALID_RESULT = RESULT_PENALTY
};

// A play's result word: DOWN_FLAG, yards to go and yard line at the snap, the side with the ball.
#define PLAY_WORD_TO_GO_SHIFT 8
#define PLAY_WORD_YARD_LINE_SHIFT 16
#define PLAY_WORD_HOME_BALL 0x1000000  // bit 24
#define PLAY_WORD_RESULT_SHIFT 25

#define NARRATION_ENTRY_EMPTY 255

// Indexes of a game's info shorts (from offset 28) and ints (from offset 48).
enum GAME_INFO {
    GAME_INFO_YEAR = 0,
    GAME_INFO_POINT_SPREAD,
    GAME_INFO_WEEK,
    GAME_INFO_OVER_UNDER,
    GAME_INFO_KICKOFF,
    GAME_INFO_OVERTIME_BITS,
    GAME_INFO_TEMPERATURE,
    GAME_INFO_WIND_SPEED,
    GAME_INFO_PRECIPITATION,
    GAME_INFO_WIND_ANGLE
};
#define GAME_INFO_ATTENDANCE 0
#define GAME_INFO_OFFSET 1000  // added to the stored point spread and over/under
#define OVERTIME_VISITOR_HAD_BALL 1
#define OVERTIME_HOME_HAD_BALL 2

// Indexes of a game's team totals (GAME.aanTeamTotals), a row a side.
enum GAME_TOTAL {
    GAME_TOTAL_SACK_YARDS = 0,  // in the sacking side's row, with GAME_TOTAL_SACKS
    GAME_TOTAL_PUNT_YARDS,
    GAME_TOTAL_PUNT_RETURN_YARDS,
    GAME_TOTAL_KICK_RETURN_YARDS,
    GAME_TOTAL_FIRST_DOWNS,
    GAME_TOTAL_RUSHES,
    GAME_TOTAL_RUSHING_YARDS,
    GAME_TOTAL_PASS_ATTEMPTS,
    GAME_TOTAL_COMPLETIONS,
    GAME_TOTAL_PASSING_YARDS,
    GAME_TOTAL_TURNOVERS,
    GAME_TOTAL_SACKS,
    GAME_TOTAL_PENALTIES,
    GAME_TOTAL_PENALTY_YARDS,
    GAME_TOTAL_THIRD_DOWN_TRIES,
    GAME_TOTAL_THIRD_DOWN_MADE,
    GAME_TOTAL_FOURTH_DOWN_TRIES,
    GAME_TOTAL_FOURTH_DOWN_MADE,
    GAME_TOTAL_POSSESSION_SECONDS
};

#define VISITOR_SIDE 0
#define HOME_SIDE 1
#define GAME_LEADER_SLOTS 51  // roster slots 0..50 take part in the game leaders
#define QUARTER_SECONDS 900
#define REGULATION_SECONDS 3600

extern GAME* gLiveGame;  // the game being played; NULL between games

GAME* Get_Live_Game(void);
int Get_Game_Quarter(GAME* pGame);
int Get_Offensive_Team(GAME* pGame);
int Get_Defensive_Team(GAME* pGame);
int Get_Offensive_Side(GAME* pGame);
int Get_Defensive_Side(GAME* pGame);
int Get_Game_Side(GAME* pGame, int nTeam);  // VISITOR_SIDE, HOME_SIDE or NO_TEAM
int Get_Game_Winner(GAME* pGame);
int Get_Game_Loser(GAME* pGame);
int Get_Game_Winner_Or_Loser(GAME* pGame, int bWinner);
int Get_Game_Player_Counter(GAME* pGame, int nSide, int nSlot, int nCounter);
int Get_Game_Stat_Leader(GAME* pGame, int nCounter, int nPositionFilter, int nSide);
int Get_Game_Info(GAME* pGame, int n);
int Get_Game_Info_Int(GAME* pGame, int n);
int Is_Play_From_Scrimmage(int nResult);

// The game clock's rule of a game record (game_clock.cpp).
int Is_Game_Over(GAME* pGame);
int Get_Overtime_Period_Length(GAME* pGame);  // seconds
int Get_Game_Seconds_Left(GAME* pGame);
int Get_Period_Length(GAME* pGame);
int Get_Period_Seconds_Left(GAME* pGame);
int Get_Half_Seconds_Left(GAME* pGame);
int Get_Game_Half(GAME* pGame);           // 0 first half, 1 second, 2 overtime
int Get_Game_Overtime_Rule(GAME* pGame);  // 0, 1 timed; 2, 3 untimed; 0, 2 sudden death
int Is_Postseason_Week(int nWeek);

// ==== game records and league queries (game_queries.cpp, league_queries.cpp) ====================
#define NO_GAME_INDEX (-1)
#define NO_WEEK_GAME 301            // first record of a week that has no started game
#define RECENT_GAMES_SCAN_LAST 288  // the recent-results and streak scans start here
#define SEASON_GAMES_SUM_COUNT 288  // the game-total sums read records 0..287

// Kinds of Count_Team_Game_Results: the yearly record bytes of wins, losses and ties.
#define RESULT_KIND_WINS 0
#define RESULT_KIND_LOSSES 4
#define RESULT_KIND_TIES 8
// Kinds of Count_Team_Recent_Results.
#define RECENT_WINS 1
#define RECENT_LOSSES 2
#define RECENT_TIES 3
// Filters of Count_Team_Game_Results: a team 0..35, or a value above 35 with these bits.
#define RESULTS_ALL_GAMES 0x80
#define RESULTS_SAME_DIVISION 0x100
#define RESULTS_SAME_LEAGUE 0x200
#define RESULTS_SKIP_ROAD_GAMES 0x800

int Count_Stored_Games(void);
int Is_Game_Record_Played(GAME* pGame);
int Is_Game_Record_Used(GAME* pGame);
int Get_Week_First_Game_Index(int nWeek);
int Count_Week_Games(int nWeek);
GAME* Find_Team_Game_In_Week(int nWeek, int nTeam);
int Find_Team_Game_Index_In_Week(int nWeek, int nTeam);   // position within the week
int Find_Team_Game_Record_In_Week(int nWeek, int nTeam);  // record index
int Find_Team_Latest_Game(int nTeam);
int Find_Team_Latest_Played_Game(int nTeam);
int Count_Team_Recent_Results(int nTeam, int nGames, int nKind);
// What Count_Team_Recent_Results and the sums of points over records 0..287 give for every team,
// from one pass over the games: each league team's last RECENT_RESULTS_KEPT finished games
// newest first (+1 a win, -1 a loss, 0 a tie) and each team's points scored and allowed.
#define RECENT_RESULTS_KEPT 5
typedef struct LEAGUE_RESULTS {
    int anRecentCount[TOTAL_NUMBER_OF_TEAMS];
    int8_t aanRecent[TOTAL_NUMBER_OF_TEAMS][RECENT_RESULTS_KEPT];
    int anScored[TOTAL_NUMBER_OF_TEAMS];
    int anAllowed[TOTAL_NUMBER_OF_TEAMS];
} LEAGUE_RESULTS;
void Gather_League_Results(LEAGUE_RESULTS* pResults);
void Format_Team_Recent_Record(char* st, int nSize, int nTeam, int nGames);
int Get_Team_Winning_Streak(int nTeam);
int Get_Team_Losing_Streak(int nTeam);
// The team's finished regular-season games won (kind 0), lost (4) or tied (8) against the
// opponents the filter lets through.
int Count_Team_Game_Results(int nTeam, int nKind, int nFilter);
// The same counts for every team from one pass over the games: wins, losses and ties by team and
// opponent, of all games and of home games. Tally once, then count as often as needed.
typedef struct RESULTS_TALLY {
    uint16_t aanGames[3][2][LEAGUE_TEAM_COUNT][LEAGUE_TEAM_COUNT];
    int anDivisions[LEAGUE_TEAM_COUNT];  // each team's division and league when tallied
    int anLeagues[LEAGUE_TEAM_COUNT];
} RESULTS_TALLY;
int Sum_League_Game_Team_Total(int nStat);
int Sum_Team_Game_Team_Total(int nTeam, int nStat);
int Sum_Total_Points_Scored(void);
int Sum_Team_Points(int nTeam, int bScored);
int Get_Team_Points_Rank(int nTeam, int bScored);

// ==== schedule rows and calendar flags (schedule_rows.cpp) ======================================
#define REGULAR_SCHEDULE_WEEKS 18  // the home and away counts look at weeks 0..17

int Get_Team_Schedule_Stat(int nTeam, int nWeek, int nField);
int Get_Team_Home_Away(int nTeam, int nWeek);  // 0 no game, 1 home, 2 away
int Get_Team_Opponent(int nTeam, int nWeek);
int Count_Team_Home_Games(int nTeam);
int Count_Team_Away_Games(int nTeam);
int Count_Team_Home_Games_Against(int nTeam, int nOther);
int Count_Team_Away_Games_At(int nTeam, int nOther);
int Count_Team_Games_Against(int nTeam, int nOther);
int Count_Team_Weeks_With_Game(int nTeam, int nWeeks);
int Game_Scheduled_Today(int nTeam, int nWeek);
int Get_Calendar_PBP_Flag(int nTeam, int nWeek);
