// Game simulation engine: one game from its set-up to its result. What other subsystems may call.
#pragma once

#include "core/core.h"
#include "database/saved_state.h"

// ==== one game: set-up, play loop, clock, downs and statistics ====================================
#define GAME_FLAG_TIMEOUT_STOP 0x100  // flags bit 8: the clock stopped before the snap
#define GAME_FLAG_OTHER_STOP 0x200    // flags bit 9: its companion

// ---- game set-up (game_setup.cpp, game_weather.cpp, game_attendance.cpp) ------------------------
int Play_Game(int nHome, int nVisitor, int nWeek, GAME* pGame);  // 1 when the game is over
int Get_Game_Weather(GAME* pGame);                               // weather kind 0..7

// ---- the play loop (play_loop.cpp, play_runner.cpp, watched_game.cpp) ---------------------------
int Is_Game_Watched(GAME* pGame);
GAME* Get_Displayed_Game(void);
// Where the live game's play calls stand: Get_Play_Call_Stage.
enum PLAY_CALL_STAGE {
    STAGE_NO_GAME = 0,
    STAGE_OFFENCE_CALLS = 1,
    STAGE_DEFENCE_CALLS = 2,
    STAGE_KICKOFF_CALL = 3,
    STAGE_CALLS_MADE = 4
};
int Get_Play_Call_Stage(void);
void Make_Computer_Play_Calls(void);
int Choose_Timeout_Team(GAME* pGame);
int Is_Fast_Forwarding(void);
int Is_Waiting_For_Play_Calls(GAME* pGame);
int Is_Waiting_For_Click(void);  // "Click to continue..." waits on the Games page
void Redraw_Main_Window(void);   // the shown page is drawn anew and painted at once
int Get_Animation_Frame_Time(void);
// Called with the game as each game ends, when set (the tests set it to check the kept tables);
// NULL, the default, calls nothing.
typedef void (*GAME_END_HOOK)(GAME* pGame);
void Set_Game_End_Hook(GAME_END_HOOK pfnHook);

// ---- the kept tables (kept_tables.cpp) ----------------------------------------------------------
// Every table kept beside the league worked out anew from it: the name of the first that differs
// from what is kept, "" when all agree. Leaves the league and the generator as they were.
const char* Check_Kept_Tables(void);
// A game-end hook (Set_Game_End_Hook) that checks the kept tables and reports a stale one as an
// error naming the game's teams: the program sets it when VANTO_CHECK_KEPT_TABLES asks.
void Report_Stale_Kept_Tables_After_Game(GAME* pGame);

// ---- down, distance and scoring (downs.cpp, possession.cpp) -------------------------------------
// The red-zone drives of the games played since the program started (or the counts were cleared),
// by the yard line 1..20 of the first down that began them: 0 outside that range.
#define RED_ZONE_LINE 20
enum RED_ZONE_COUNT {
    RED_ZONE_POSSESSIONS,
    RED_ZONE_FIELD_GOALS,
    RED_ZONE_TOUCHDOWNS,
    RED_ZONE_COUNT_KINDS
};
int Get_Red_Zone_Count(int nKind, int nYardLine);

// ---- game statistics (game_stats.cpp) ------------------------------------------------------------
// The sack's team totals (net passing yards), the linemen charged and the passer's times sacked.
int Get_Player_Game_Score(GAME* pGame, int bTeam, int nIndex);
int Get_Play_Result(const PLAY* pPlay);

// ---- points by play (game_points.cpp) ------------------------------------------------------------
#define GAME_PERIOD_COUNT 5  // the four quarters and overtime
int Get_Game_Period_Points(GAME* pGame, int nPeriod, int bTeam);
// Every period's points of the [visitor, home] sides, from one pass over the play log.
void Get_Game_Periods_Points(GAME* pGame, int aanPoints[GAME_PERIOD_COUNT][2]);
void Get_Title_Game_Name(GAME* pGame, char* st, int nSize);

// ---- play calling, play resolution, injuries and the game's text (play_calling.cpp,
// simple_plays.cpp, game_events.cpp, play_text.cpp) ----------------------------------------------
int Choose_Offensive_Play(GAME* pGame);
int Choose_Defensive_Play(GAME* pGame);

// ---- report output (report_sink.cpp) -----------------------------------------------------------
// The engine and the season publish; the reports write. The reports install their writers at
// start-up (Install_Report_Writers); with none installed a game and a season write no report.
typedef struct REPORT_SINK {
    void (*pfnGameStarted)(GAME* pGame);   // a new game's kick-off: the box-score body starts anew
    void (*pfnPlayResolved)(GAME* pGame);  // after each play's result, the scores as they stand
    void (*pfnGameOver)(GAME* pGame);      // the final whistle: the body's closing tables
    void (*pfnGameClosed)(void);           // the body's closing tags, once the game has ended
    void (*pfnBoxScoreCleared)(void);      // the body emptied (its file written, or no texts kept)
    void (*pfnSeasonClosed)(void);         // the season's text reports as the season is closed
} REPORT_SINK;
void Install_Report_Sink(const REPORT_SINK* pSink);  // copied; NULL takes the writers away
void Publish_Season_Closed(void);

// ---- the game's texts (play_text.cpp, situation_text.cpp) --------------------------------------
#define PLAY_BY_PLAY_TEXT_SIZE 100000
#define PLAY_LINE_SIZE 1024
// Off while games are played whose play-by-play, recap and box score nobody reads: they are left
// empty. No draw of a game depends on its texts. On by default.
void Set_Game_Texts_Kept(int bKept);
void Append_Injury_Line(int nTeam, int nSlot);
void Format_Game_Clock(GAME* pGame, int bPeriodStart, char* st, int nSize);
// A line put together piece by piece (line_text.cpp), cut at its size as Format_String cuts.
typedef struct LINE_TEXT {
    char* st;
    int nSize;
    int nLength;
} LINE_TEXT;

// ---- play-by-play narration (narration.cpp, narration_phrases.cpp, play_summary.cpp) -----------
#define NARRATION_KIND_COUNT 54
#define NARRATION_VARIANTS 20
enum NARRATION_KIND {
    NARRATION_SERIES_START = 0,
    NARRATION_SNAP,
    NARRATION_DROP_BACK,
    NARRATION_BLOCK,
    NARRATION_PASS_BLOCK,
    NARRATION_BLITZ,
    NARRATION_PRESSURE,
    NARRATION_ESCAPE,
    NARRATION_SCRAMBLE,
    NARRATION_COVERAGE,
    NARRATION_RECEIVER_OPEN,
    NARRATION_THROW,
    NARRATION_KNOCKED_DOWN,
    NARRATION_INCOMPLETE,
    NARRATION_CATCH,
    NARRATION_DROP,
    NARRATION_HIT,
    NARRATION_EXTRA_YARDS,
    NARRATION_BREAKS_THROUGH,
    NARRATION_BREAKS_TACKLE,
    NARRATION_ROOM_TO_RUN,
    NARRATION_TACKLED,
    NARRATION_INTERCEPTION,
    NARRATION_HANDOFF,
    NARRATION_FAKE,
    NARRATION_BITES,
    NARRATION_DROP_INTO_COVERAGE,
    NARRATION_RUN_DIRECTION,
    NARRATION_LONG_RUN,
    NARRATION_FUMBLE,
    NARRATION_PILE,
    NARRATION_POSSESSION,
    NARRATION_PICKED_UP,
    NARRATION_DIVE,
    NARRATION_TOUCHDOWN,
    NARRATION_FIRST_DOWN,
    NARRATION_SACK,
    NARRATION_SAFETY,
    NARRATION_RETURNER_BACK,
    NARRATION_KICK_AWAY,
    NARRATION_KICK_FIELDED,
    NARRATION_FLAG,
    NARRATION_FIELD_GOAL_UNIT,
    NARRATION_KICK_SNAP,
    NARRATION_KICK_UP,
    NARRATION_KICK_RESULT,
    NARRATION_PLAYER_HURT,
    NARRATION_PLAYER_LEAVES,
    NARRATION_PLAYER_STAYS,
    NARRATION_TURNOVER_ON_DOWNS,
    NARRATION_QUARTERBACK_RUN,
    NARRATION_OUT_OF_BOUNDS,
    NARRATION_END_OF_QUARTER,
    NARRATION_KNEEL
};
// The flag of a kick-fielded event.
#define KICK_FIELDED_CAUGHT 0
#define KICK_FIELDED_FAIR_CATCH 1
#define KICK_FIELDED_TOUCHBACK 2

extern const char* const NARRATION_PHRASES[NARRATION_KIND_COUNT][NARRATION_VARIANTS];
void Get_Narration_Line(int n, char* st, int nSize);
void Write_Play_Summary_Sentence(GAME* pGame, const PLAY* pPlay, char* st, int nSize);

// ---- the game's result and report files (game_result.cpp) --------------------------------------
#define REPORT_FILE_NAME_SIZE 64
void Record_Game_Result(GAME* pGame, int nWeek);
int Write_Box_Score_File(int bClear);  // 1 when the file was written
extern int gReportWriteFailureTold;    // a failed box score or recap write was told
int Write_Recap_File(int bClear);
void Get_Current_Game_Box_File_Name(char* st, int nSize);
void Get_Current_Game_Recap_File_Name(char* st, int nSize);
void Get_Selected_Game_Box_File_Name(char* st, int nSize);
void Get_Selected_Game_Recap_File_Name(char* st, int nSize);
void Draw_Live_Score_Box(GAME* pGame);  // the news pages' score box follows the live game

// ==== play resolution: unit strengths, event players, runs and passes ===========================
// ---- unit strengths of the players on the field (unit_strength.cpp) -----------------------------
// A player's scale of a weight: Mul_Div(w, nNumerator, nDenominator) when it applies.
typedef struct WEIGHT_SCALE {
    int nNumerator;
    int nDenominator;
    int bApplies;
} WEIGHT_SCALE;
inline int Apply_Weight_Scale(const WEIGHT_SCALE* pScale, int w) {
    return pScale->bApplies ? Mul_Div(w, pScale->nNumerator, pScale->nDenominator) : w;
}

// ---- the player an event credits (event_players.cpp) --------------------------------------------
#define EVENT_ANY_PLAYER (-1)  // nStat of Choose_Game_Event_Player: every player weighs the same

// ---- kicks, returns and penalties (kickoffs.cpp, punts.cpp, place_kicks.cpp, kick_returns.cpp,
// penalties.cpp) ----------------------------------------------------------------------------------
#define KICK_RETURN_ALL_THE_WAY 110
#define RETURN_GROUP 4  // the group credited with returns: backs, receivers and defenders
#define PENALTY_NAME_SIZE 32
#define PENALTY_KIND_COUNT 16
// The narration events of a kick and its return.
enum KICK_EVENT {
    KICK_EVENT_BLOCK = 3,
    KICK_EVENT_TACKLED = 21,
    KICK_EVENT_RUN_DIRECTION = 27,
    KICK_EVENT_LONG_RUN = 28,
    KICK_EVENT_TOUCHDOWN = 34,
    KICK_EVENT_RETURNER_BACK = 38,
    KICK_EVENT_KICK_AWAY = 39,
    KICK_EVENT_KICK_FIELDED = 40
};

// What a return credits: the returner's returns (then its yards and touchdowns), the team stat and
// total, and the result of a touchdown.
typedef struct RETURN_CREDITS {
    int nReturns;
    int nTeamStat;
    int nTeamTotal;
    int nTouchdownResult;
    int bSkipKicker;  // a kickoff: the kicker makes the tackle only when no one else is drawn
} RETURN_CREDITS;

// ---- injuries on the field (play_injuries.cpp) ------------------------------------------------
#define NARRATION_EVENT_HURT 46
#define NARRATION_EVENT_INJURED 47
#define NARRATION_EVENT_BACK_IN 48

// ---- out of bounds (out_of_bounds.cpp) ----------------------------------------------------------
#define GAME_FLAG_OUT_OF_BOUNDS 0x400        // flags bit 10
#define GAME_FLAG_OUT_OF_BOUNDS_HURRY 0x800  // flags bit 11

// ---- a defensive play's grades (defensive_grades.cpp) -------------------------------------------
// By kind of offence, the built-in offensive plays' depth classes: inside and outside rushes,
// draws, short, medium and deep passes.
#define DEFENSIVE_GRADE_KINDS 6
// The play's grade against each kind, a letter-grade index before it is cut to 0..13.
void Compute_Defensive_Grades(int nTeam, int nPlay, int anGrades[DEFENSIVE_GRADE_KINDS]);

// ---- what one snap's play calls work out (snap_memo.cpp) ---------------------------------------
typedef struct SNAP_ANSWER {
    uint64_t uSerial;  // the snap it was worked out in
    int nValue;
} SNAP_ANSWER;

// ---- the computer's offensive calls (play_calling.cpp, play_situations.cpp, offensive_play_draw.cpp,
// run_chance.cpp) --------------------------------------------------------------------------------
enum CALL_CLASS { CALL_RUN = 0, CALL_DRAW = 3, CALL_PASS = 6 };

// ---- passes (pass_plays.cpp, pass_outcome.cpp) --------------------------------------------------
enum PASS_OUTCOME {
    PASS_INCOMPLETE = 0,
    PASS_COMPLETE,
    PASS_INTERCEPTED,
    PASS_SACKED,
    PASS_KNOCKED_DOWN,
    PASS_SACK_FUMBLE
};

// Shared by the play models (play_draws.cpp).
#define GAME_FLAG_TURNOVER 0x1000  // flags bit 12: the ball changed hands during the play
