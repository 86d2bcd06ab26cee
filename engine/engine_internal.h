// The engine's own declarations: what only the engine's files call.
#pragma once

#include <string.h>

#include <bit>

#include "engine/engine.h"
#include "engine/playbooks.h"

// ---- float bounds ---------------------------------------------------------------------------------
// fminf(fmaxf(x, fLow), fHigh) for bounds that are numbers, kept inline.
static inline float Clamp_Between(float x, float fLow, float fHigh) {
    return Min_Float(Max_Float(x, fLow), fHigh);
}

// ---- formations: names and spots (formation_names.cpp, formation_spots.cpp) ---------------------
int Get_Position_Starter_Count(int nTeam, int nPosition);

// ---- depth-chart lookups (position_players.cpp) -------------------------------------------------
uint8_t Get_Available_Position_Player(int nTeam, int nPosition, int n);
void Open_Position_Player_Cache(int nTeam);  // while one team's formations are filled
void Close_Position_Player_Cache(void);
uint64_t Get_Position_Player_Cache_Generation(void);  // changes whenever that cache is emptied
// Find_Players_Written_Since, its last answer kept while no version was handed out since.
void Find_Team_Players_Written_Since(int nTeam, uint64_t uSince,
                                     uint64_t auSlots[PLAYER_SLOT_WORDS]);
int Get_Cached_Depth_Chart_Score(int nTeam, int nSlot, int nPosition);
int Peek_Depth_Chart_Score(int nTeam, int nSlot, int nPosition);  // INT_MIN when not kept
// A player a game record dresses (slots below GAME_ROSTER_SLOTS) who is not hurt.
int Is_Healthy_Dressed_Player(int nTeam, int nSlot);
const HEALTHY_ROSTER* Get_Healthy_Roster(int nTeam, HEALTHY_ROSTER* pScratch);
// The first slot from nFrom on whose bit is set in a set of slots (Find_Players_Written_Since);
// PLAYERS_PER_TEAM when none is.
inline int Next_Slot_Of(const uint64_t auSlots[PLAYER_SLOT_WORDS], int nFrom) {
    for (int nWord = nFrom / 64; nWord < PLAYER_SLOT_WORDS; nWord++) {
        uint64_t uWord = auSlots[nWord];
        if (nWord == nFrom / 64)
            uWord &= ~(uint64_t)0 << (nFrom % 64);
        if (uWord != 0)
            return nWord * 64 + std::countr_zero(uWord);
    }
    return PLAYERS_PER_TEAM;
}
// A lineup holds eleven players, so the best spare outside it is among the best twelve.
#define SPARE_ORDER_LENGTH (FORMATION_SPOTS + 1)
typedef struct SPARE_ORDER {
    HEALTHY_ROSTER best;      // the first SPARE_ORDER_LENGTH scored above 0, best first
    HEALTHY_ROSTER unscored;  // not worked out yet
} SPARE_ORDER;
const SPARE_ORDER* Get_Spare_Order(int nTeam, int nPosition);
const HEALTHY_ROSTER* Get_Unscored_Players(int nTeam, int nPosition);  // the order's unscored

// ---- formation lineups (formation_lineups.cpp) --------------------------------------------------
int Get_Formation_Lineup_Entry(int nFormation, int nTeam, int nSpot);  // 1 when it holds an id
void Set_Formation_Lineup_Entry(int nFormation, int nTeam, int nSpot, int nId);
int Is_In_Formation_Lineup(int nTeam, int nFormation, int nSlot);
// Each spot's player as a slot he can take the field from: NO_SLOT_BYTE for an empty spot, a
// player who left the team or one beyond the slots the game record lists.
void Get_Formation_On_Field_Slots(int nFormation, int nTeam, uint8_t anSlots[FORMATION_SPOTS]);
int Fill_Formation_Lineup(int nFormation, int nTeam, int nMode);  // 1 when every spot was filled

// ---- the formations of a play (play_formations.cpp) ---------------------------------------------
void Set_Default_Formations(GAME* pGame);
void Set_Play_Formations(GAME* pGame);
void Fill_On_Field_Players(GAME* pGame, int nSide);

// ---- the computer's defensive formation (defensive_formation.cpp) -------------------------------
int Set_Team_Formations(GAME* pGame);  // -1 for an unknown DOWN_FLAG

// ---- kicking range (kicking_range.cpp) ----------------------------------------------------------
int Get_Kicker_Range(int nTeam, int nSlot);
int Get_Field_Goal_Range(GAME* pGame);
void Open_Kicker_Range_Memo(const GAME* pGame);  // a game's sides' kicker ranges, kept until closed
void Close_Kicker_Range_Memo(void);

// ---- game decisions (two_point_try.cpp, resting_starters.cpp) -----------------------------------
int Decide_Two_Point_Try(GAME* pGame);
int Ask_Two_Point_Try(GAME* pGame);
int Should_Rest_Starters(GAME* pGame);
void Open_Contention_Memo(const GAME* pGame);  // a game's teams' contention, kept until closed
void Open_Injury_Memo(const GAME* pGame);      // a game's sides' injury chances, kept until closed
void Close_Injury_Memo(void);
void Close_Contention_Memo(void);
void Open_Watch_Memo(const GAME* pGame);  // whether a person watches the game, kept until closed
void Close_Watch_Memo(void);

// ---- playbooks: reading plays (offensive_plays.cpp, defensive_plays.cpp, kicking_plays.cpp) ----
const OFFENSIVE_PLAY* Get_Offensive_Play(int nTeam, int nPlay);  // NULL out of range
int Is_Rollout_Or_Option_Play(int nTeam, int nPlay);
int Is_Run_Type(int nType);  // PLAY_TYPE values Is_Run_Play and Is_Pass_Play take
int Is_Pass_Type(int nType);
// A PLAYBOOK_DESCRIPTION_SIZE buffer holds any description.
void Get_Offensive_Playbook_Description(int nTeam, char* st, int nSize);
const DEFENSIVE_PLAY* Get_Defensive_Play(int nTeam, int nPlay);  // NULL out of range
int Is_Blitz_Play(int nTeam, int nPlay);
void Get_Defensive_Playbook_Description(int nTeam, char* st, int nSize);

// ---- playbooks: editing and defaults (playbook_edits.cpp, default_playbooks.cpp) ----------------
void Set_Offensive_Play_Route(int nTeam, int nPlay, int nReceiver, int nRoute);
int Set_Offensive_Play_Primary_Player(int nTeam, int nPlay, int n);
void Set_Defensive_Play_Role(int nTeam, int nPlay, int nPlayer, int nRole);
void Check_Defensive_Playbook_Scheme(int nTeam);  // playbook_scheme.cpp

// ---- defensive schemes (defensive_schemes.cpp) --------------------------------------------------
void Check_Team_Defensive_Scheme(int nTeam);

// ---- playbooks: what a spot may be given (playbook_validation.cpp) ------------------------------
int Adjust_Route_For_Position(int nPosition, int nRoute, int nStep);

// ---- playbooks: styles by era (playbook_styles.cpp, playbook_assignment.cpp) -------------------
const char* Get_Team_Playbook_Style(int nTeam, int nYear);  // NULL for a team without a style
const char* Get_System_Playbook_Name(int nSystem);
int Choose_Team_Offensive_System(int nTeam);

// ---- playbooks: result counters (play_results.cpp) ---------------------------------------------
void Record_Play_Result_Counts(GAME* pGame);
void Prefetch_Play_Result_Counts(int nOffence, int nCall, int nDefence, int nDefensiveCall);
void Write_Play_Results_Summary(void);

// ---- playbooks: the calls of the game being played (play_uses.cpp) -----------------------------
void Reset_Game_Play_Uses(void);
void Record_Offensive_Play_Use(int nSide, int nCall);  // also the last offensive call
void Record_Defensive_Play_Use(int nSide, int nCall);

// ---- pass routes (pass_route_table.cpp, pass_routes.cpp) ---------------------------------------
ROUTE_POINT Get_Pass_Route_Point(int nRoute, int n);
int Get_Route_Average_Depth(int nRoute);
int Valid_Receiving_Route(int nRoute);
int Is_Pass_Play_Route(int nRoute);  // a route the passer throws to or passes over
int Is_Play_Action_Route(int nRoute);
int Is_Read_Option_Play(int nTeam, int nPlay);
int Get_Play_Run_Hole(GAME* pGame);
// Players of the play being run, as on-field roster slots; 255 none (route_players.cpp).
uint8_t Find_Play_Action_Back(GAME* pGame);
uint8_t Pick_Pass_Blocker(GAME* pGame);
uint8_t Pick_Random_Rusher(GAME* pGame);
uint8_t Find_Defensive_Play_Action_Player(GAME* pGame);

// ---- game set-up (game_setup.cpp, game_weather.cpp, game_attendance.cpp) ------------------------
void Set_Game_Lineups(GAME* pGame);
void Prepare_Game(GAME* pGame);
void Snapshot_Game_Player_Ids(GAME* pGame);
void Clear_On_Field_Markers(GAME* pGame);
int Set_Side_Lineups(GAME* pGame, int nSide);
void Credit_Game_Starters(GAME* pGame);
void Set_Game_Weather(GAME* pGame);
int Roll_Precipitation(int nHome, int nMonth);
int Roll_Temperature(int nHome, int nMonth, int nFlag, int nPrecipitation);
void Set_Game_Attendance(GAME* pGame);

// ---- the play loop (play_loop.cpp, play_runner.cpp, watched_game.cpp) ---------------------------
int Begin_Game(GAME* pGame);  // 1 when played to its end, 0 when the advance stopped inside it
void Run_Game_Plays(GAME* pGame);
void Run_Play(GAME* pGame);
void Set_Play_Runoff(GAME* pGame);  // the seconds before the snap into the play's seconds
int Is_Offense_Hurrying(GAME* pGame);
void Set_Fast_Forward(int n);
// Cold: only a watched game takes these, and the play loop keeps them out of its path.
[[gnu::cold]] void Take_Watched_Play_Calls(GAME* pGame, int nOffenceCall, int nDefenceCall);
[[gnu::cold]] void Show_Watched_Play(GAME* pGame);
void Wait_For_Next_Play(void);
int Is_Touchdown_Result(int nResult);
int Get_Extra_Point_Line(void);
int Get_Touchback_Yard_Line(void);
int Get_Coin_Toss_Bit(GAME* pGame);

// ---- down, distance and scoring (downs.cpp, possession.cpp) -------------------------------------
void Advance_Down_And_Distance(GAME* pGame);
void Update_Red_Zone_Entry(GAME* pGame);
void Clear_Red_Zone_Counts(void);
int Get_Kickoff_Yard_Line(void);
void Change_Possession(GAME* pGame);
void Reset_Drive_Counters(GAME* pGame);
void Set_Up_Kickoff(GAME* pGame);

// ---- game statistics (game_stats.cpp) ------------------------------------------------------------
void Increment_Game_Team_Stat(GAME* pGame, int bTeam, int nStat);
void Set_Game_Team_Stat(GAME* pGame, int bTeam, int nStat, int nValue);
void Increment_Game_Team_Total(GAME* pGame, int bTeam, int nStat, int nAmount);
void Increment_Player_Stat(int nTeam, int nSlot, int nStat, int nAmount);
void Credit_Player_Game_Event(int nTeam, GAME* pGame, int nSlot, int nGroup, int nStat,
                              int nAmount);
// Credit_Player_Game_Event of each in turn, with what they share of the player read once
// (STAT_CREDIT: database/player_stats_writes.h).
void Credit_Player_Game_Events(int nTeam, GAME* pGame, int nSlot, int nGroup,
                               const struct STAT_CREDIT* aCredits, int nCount);
void Add_Player_Game_Counter(GAME* pGame, int bTeam, int nSlot, int nCounter, int nAmount);
void Credit_Rushing_Play(int nSlot, GAME* pGame, int nYards, int nHole);
// The carrier's and the linemen's lines without the game's team rushing totals, which count the
// runs the play log shows (the box score's rows): for a carry that ends in a lost fumble or that a
// penalty flag wipes out.
void Credit_Rushing_Line(int nSlot, GAME* pGame, int nYards, int nHole);
// A run's credit by the result it has set: a run the log shows as one (results 9..12) counts in
// the team's game totals; a run tackled for a safety is the carrier's and the linemen's only.
void Credit_Carry(int nSlot, GAME* pGame, int nYards, int nHole);
void Charge_Sack_Allowed(GAME* pGame);
int Credit_Sack(GAME* pGame, int nQuarterbackSlot);  // the (first) sacker's slot
void Record_Sack(GAME* pGame, int nQuarterbackSlot);
void Credit_Games_Played(GAME* pGame);
void Reset_Current_Play(GAME* pGame);
void Add_Game_Score(GAME* pGame, int bTeam, int nPoints);
void Set_Overtime_Possession(GAME* pGame, int bHome);
void Mark_Play_Log_Entry(GAME* pGame);
void Append_Play_To_Log(GAME* pGame);
void Set_Play_Result(PLAY* pPlay, int nResult);

// ---- points by play (game_points.cpp) ------------------------------------------------------------
void Add_Play_Points(int bHome, int nResult, int anScore[2]);

// ---- play calling, play resolution, injuries and the game's text (play_calling.cpp,
// simple_plays.cpp, game_events.cpp, play_text.cpp) ----------------------------------------------
void Fill_Play_Matchup_Table(GAME* pGame);
int Check_For_Penalty(GAME* pGame);  // 1 when a penalty ended the play
void Run_Scrimmage_Play(GAME* pGame);
void Kick_Off(GAME* pGame);
void Onside_Kick(GAME* pGame);
void Punt(GAME* pGame);
void Kick_Field_Goal(GAME* pGame);
void Kick_Extra_Point(GAME* pGame);
int Choose_Game_Event_Player(GAME* pGame, int nGroup, int nStat, int bPenalty);
// A tackler's weight w scaled by the play's yards and his position (a short run: under 3 yards).
int Scale_Tackle_For_Yards(int nYards, int bShortRun, int nPosition, int w);
// A spot of the weights drawn with one draw of the generator (the weights sum to nTotal > 0).
int Draw_Weighted_Spot(const int anWeights[FORMATION_SPOTS], int64_t nTotal);

// ---- report output (report_sink.cpp) -----------------------------------------------------------
void Publish_Game_Started(GAME* pGame);
void Publish_Play_Resolved(GAME* pGame);
void Publish_Game_Over(GAME* pGame);
void Publish_Game_Closed(void);
void Publish_Box_Score_Cleared(void);

// ---- the game's texts (play_text.cpp, situation_text.cpp) --------------------------------------
const char* Get_Play_By_Play_Text(void);
void Clear_Game_Texts(void);  // the text play-by-play, the page head and the recap body
int Are_Game_Texts_Kept(void);
void Write_Game_Html_Head(GAME* pGame);
void Write_Period_Header(GAME* pGame);
void Write_Box_Score_Header(GAME* pGame);
void Append_Play_Lines(GAME* pGame);  // the recap's and the play-by-play text's
void Append_Play_Result(GAME* pGame);
void Queue_Period_End_Event(GAME* pGame);
void Start_Line_Text(LINE_TEXT* p, char* st, int nSize);
void Put_Text(LINE_TEXT* p, const char* sz);
void Put_Cut_Bytes(LINE_TEXT* p, const char* sz, int nBytes);
// The first nBytes of sz; inline, so a literal's bytes are copied without a call.
inline void Put_Bytes(LINE_TEXT* p, const char* sz, int nBytes) {
    if (nBytes > p->nSize - 1 - p->nLength) {
        Put_Cut_Bytes(p, sz, nBytes);
        return;
    }
    memcpy(p->st + p->nLength, sz, (size_t)nBytes);
    p->nLength += nBytes;
    p->st[p->nLength] = '\0';
}
// A string literal, its length known when compiled.
#define PUT_LITERAL(p, szLiteral) Put_Bytes((p), "" szLiteral, (int)sizeof(szLiteral) - 1)
// As Escape_Html into nEscapedSize bytes, then Put_Text.
void Put_Escaped(LINE_TEXT* p, const char* sz, int nEscapedSize);
void Put_Padded(LINE_TEXT* p, const char* sz, int nWidth);     // as "%*s"; nWidth < 0 aligns left
void Put_Number(LINE_TEXT* p, int n, int nWidth, int bZeros);  // as "%*d", or "%0*d" with bZeros
// As Format_String with only %s, %d and %%, put at the line's end.
void Put_Format(LINE_TEXT* p, const char* szFormat, ...);
void Get_Down_Text(GAME* pGame, char* st, int nSize);
void Get_Short_Down_Text(GAME* pGame, int bHtml, char* st, int nSize);
void Get_Short_Field_Position(GAME* pGame, char* st, int nSize);
void Get_Field_Position_Text(GAME* pGame, char* st, int nSize);
void Get_Situation_Sentence(GAME* pGame, char* st, int nSize);

// ---- play-by-play narration (narration.cpp, narration_phrases.cpp, play_summary.cpp) -----------
void Narrate_Play_Event(GAME* pGame, int nKind, int nNumber, int nSecond, int nFlag, int nPlayer0,
                        int nPlayer1);
int Choose_Narration_Variant(GAME* pGame, int nKind, int nNumber, int nSecond, int nFlag,
                             int nPlayer0, int nPlayer1);
void Render_Narration_Event(GAME* pGame, const uint8_t* pEvent, char* st, int nSize);
int Is_Narration_Token(const char* szText);  // szText starts with a known token
void Narrate_Snap(GAME* pGame);
void Narrate_Run_Start(GAME* pGame);
void Narrate_Pressure(GAME* pGame, int nRusherId);
void Narrate_Incomplete_Pass(GAME* pGame, int nTarget, int nDefender, int nDistance);
void Narrate_Completed_Pass(GAME* pGame, int nTarget, int nYardsAfterCatch, int nDistance);
void Narrate_Sack(GAME* pGame, int nSacker);
int Is_Drop_Back_Play(GAME* pGame);
int Count_Play_Events(GAME* pGame);
int Find_On_Field_Spot(GAME* pGame, int bSide, int nSlot);
int Get_Target_Route(GAME* pGame, int nSlot);  // NO_ROUTE for the passer or a player off the field
const char* Get_Run_Direction_Phrase(int nHole, int nSelector);
const char* Get_Pass_Location_Phrase(GAME* pGame, int nTargetSlot, int nDepth);

// ---- unit strengths of the players on the field (unit_strength.cpp) -----------------------------
float Soft_Limit(float x, float fLow, float fHigh);
float Limit_Ratio(float x, float b);
float Scale_Near_Goal_20(GAME* pGame, float x);
float Scale_Near_Goal_2(GAME* pGame, float x);
WEIGHT_SCALE Get_Receiving_Pace_Scale(int nTeam, int nSlot);
float Get_Receiving_Corps_Strength(GAME* pGame);
float Get_Backfield_Running_Strength(GAME* pGame);
float Get_Skill_Position_Strength(GAME* pGame);
float Get_Run_Blocking_Strength(GAME* pGame);
float Get_Pass_Protection_Strength(GAME* pGame);
float Get_Line_Discipline_Strength(GAME* pGame);
float Get_Run_Defense_Strength(GAME* pGame);
float Get_Tackling_Strength(GAME* pGame);
float Get_Pass_Coverage_Strength(GAME* pGame);
float Get_Pass_Rush_Strength(GAME* pGame);
float Get_Ball_Hawking_Strength(GAME* pGame);
float Get_Fumble_Forcing_Strength(GAME* pGame);

// ---- the player an event credits (event_players.cpp) --------------------------------------------
int Estimate_Player_Stat_Frequency(int nTeam, int nSlot, int nStat);

// ---- weather and ball security of a play (play_weather.cpp) ------------------------------------
float Get_Run_Weather_Factor(GAME* pGame);
float Get_Wind_Factor(GAME* pGame);
float Get_Pass_Weather_Factor(GAME* pGame);
float Get_Kick_Weather_Factor(GAME* pGame);     // punts and field goals
int Get_Fumble_Factor(GAME* pGame, int nSlot);  // lost fumbles per 10,000 carries

// ---- kicks, returns and penalties (kickoffs.cpp, punts.cpp, place_kicks.cpp, kick_returns.cpp,
// penalties.cpp) ----------------------------------------------------------------------------------
float Get_Kick_Return_Breakaway_Rate(void);
float Get_Punt_Return_Breakaway_Rate(void);
int Get_Kick_Return_Yards(int nTeam, int nSlot, int bShort);
int Get_Punt_Return_Yards(int nTeam, int nSlot, int nPuntDistance);
int Finish_Return(GAME* pGame, uint8_t nReturner, int nReturn, const RETURN_CREDITS* pCredits,
                  int* pTackler);
void Raise_Season_Best(int nTeam, int nSlot, int nStat, int n);
int Get_Field_Goal_Distance(GAME* pGame);
float Get_Extra_Point_Chance(GAME* pGame, int nTeam, int nKicker);
void Get_Penalty_Name(int nKind, char* st, int nSize);  // st holds PENALTY_NAME_SIZE

// ---- injuries on the field (play_injuries.cpp) ------------------------------------------------
void Check_For_Injury(GAME* pGame);

// ---- timeouts, period ends and the two-minute warning (clock_events.cpp) -----------------------
int Check_For_Timeout(GAME* pGame);  // 1 when a team called one
int Check_Half_End(GAME* pGame);     // 1 when the play crossed the end of a half
void Update_Game_Clock(GAME* pGame);
int Is_Postseason_Game(GAME* pGame);
int Can_Game_End_Tied(GAME* pGame);
int Is_Last_Play_Of_Half(GAME* pGame);
int Does_Period_Expire(GAME* pGame);
int Is_Kneel_Down_Time(GAME* pGame);

// ---- out of bounds (out_of_bounds.cpp) ----------------------------------------------------------
void Set_Out_Of_Bounds(GAME* pGame);
int Get_Route_Out_Of_Bounds_Chance(int nRoute);

// ---- what play calling tells the play (play_matchups.cpp, offensive_plays.cpp, defensive_plays.cpp)
int Get_Offensive_Play_Redundancy_Modifier(GAME* pGame, int nPlay);
int Get_Offensive_Repeat_Modifier(GAME* pGame, int nPlay, int bWatched);
// Get_Offensive_Repeat_Modifier in two steps: the difficulty level's tilt of a watched game
// (against the human side), then the modifier of a play made nUses times this game.
int Get_Offensive_Repeat_Tilt(GAME* pGame, int bWatched);
int Tilt_Offensive_Repeat_Modifier(int nUses, int nTilt);
int Get_Defensive_Play_Redundancy_Modifier(GAME* pGame, int nPlay);
// The pass call's fit against the defensive call: coverage and pass rush, 1 where the defence has
// no such play.
typedef struct PASS_CALL_MULTIPLIERS {
    float fCoverage;
    float fRush;
} PASS_CALL_MULTIPLIERS;
PASS_CALL_MULTIPLIERS Get_Pass_Call_Multipliers(int nOffence, int nOffensivePlay, int nDefence,
                                                int nDefensivePlay);
void Prefetch_Call_Ratings(int nOffence, int nOffensivePlay, int nDefence, int nDefensivePlay);
float Get_Run_Defence_Multiplier(GAME* pGame, int nOffensiveCall, int nDefensiveCall);
float Get_Combined_Pass_Defence_Multiplier(int nOffence, int nOffensivePlay, int nDefence,
                                           int nDefensivePlay);
int Get_Game_Pass_Rush_Multiplier(int nOffence, int nOffensivePlay, int nDefence,
                                  int nDefensivePlay);  // the call against a run at the hole
int Is_Defensive_Formation(int nFormation);
int Get_Defensive_Formation_Pass_Focus(int nFormation);
int Get_Defensive_Formation_System_Match(int nScheme, int nFormation);
int Get_Team_Defensive_System_Match(int nTeam, int nFormation);
int Get_Play_Yardage(int nTeam, int nPlay);
int Is_Quick_Pass_Play(int nTeam, int nPlay);
int Has_Double_Team_Role(int nTeam, int nPlay);
int Count_Deep_Zone_Defenders(int nTeam, int nPlay);

// ---- what one snap's play calls work out (snap_memo.cpp) ---------------------------------------
void Open_Snap_Memo(const GAME* pGame);  // before the calls of a snap; nothing may change the game
void Close_Snap_Memo(void);              // until this
uint64_t Get_Snap_Serial(const GAME* pGame);  // 0 while no snap of this game is open
int Recall_Snap_Answer(SNAP_ANSWER* pKept, GAME* pGame, int (*pCompute)(GAME*));

// ---- the computer's offensive calls (play_calling.cpp, play_situations.cpp, offensive_play_draw.cpp,
// run_chance.cpp) --------------------------------------------------------------------------------
// Each of MATCHUP_ROW_WIDTH values becomes Mul_Div(value, factor, 1000): the defensive call's
// products of per-mille rows. Each row comes with its bits (Get_Row_Bits), which choose how wide
// the arithmetic must be; the new values' bits are returned.
unsigned Get_Row_Bits(const int* anValues);  // the row's values or-ed together
unsigned Per_Mille_Of_Row(int* anValues, unsigned uValueBits, const int* anFactors,
                          unsigned uFactorBits);
// The defensive call's draw: the first play whose running sum of weights (anCumulative, padded to
// MATCHUP_ROW_WIDTH) reaches d, else the last play; every weight below 2^nWeightWidth.
int Find_Weighed_Play(int* anCumulative, int nWeightWidth, int d);
int Find_Offensive_Play(int nClass, GAME* pGame, int nTarget);
int Get_Offensive_Play_Class(int nType);
int Get_Offensive_Formation_System_Match(int nSystem, int nFormation);
int Get_Team_Offensive_System_Match(int nTeam, int nFormation);
int Get_Offensive_Run_Chance(GAME* pGame);  // per mille
int Get_Top_Receiver_Threat(GAME* pGame);
WEIGHT_SCALE Get_Running_Back_Load_Scale(int nTeam, int nSlot);
int Limit_Running_Back_Load(int nTeam, int nSlot, int nWeight);
int Is_Onside_Kick_Situation(GAME* pGame);
int Is_Squib_Kick_Situation(GAME* pGame);
int Is_Punt_Situation(GAME* pGame);
int Is_Field_Goal_Situation(GAME* pGame);
int Has_Time_To_Get_Ball_Back(GAME* pGame);
int Is_Kneel_Down_Situation(GAME* pGame);
int Is_Overtime_Field_Goal_Situation(GAME* pGame);
int Is_Half_Almost_Over(GAME* pGame);
int Is_Last_Ten_Seconds_Of_Second_Half(GAME* pGame);
int Is_Game_In_Overtime(GAME* pGame);
int Get_Offensive_Deficit(GAME* pGame);  // the defence's score less the offence's

// ---- runs (run_plays.cpp, run_model.cpp) --------------------------------------------------------
void Run_Kneel_Down(GAME* pGame);
int Should_Scramble(GAME* pGame);
void Resolve_Run_Play(GAME* pGame, int bScramble);
int Get_Run_Kind(GAME* pGame, int bScramble);
int Get_Scramble_Yardage_Class(int nKind);
uint8_t Get_Ball_Carrier_Slot(GAME* pGame);
uint8_t Find_Point_Of_Attack_Blocker(GAME* pGame);
int Does_Play_End_Half(GAME* pGame);

// ---- passes (pass_plays.cpp, pass_outcome.cpp) --------------------------------------------------
void Run_Pass_Play(GAME* pGame);
int Choose_Pass_Target(GAME* pGame, int* pbPrimary);
int Get_Pass_Depth(GAME* pGame, int nReceiver);
int Get_Pass_Outcome(GAME* pGame, int nReceiver, float fCatch, float fTotal, int bPrimary);
void Implement_Pass_Result(GAME* pGame, int nReceiver, int nOutcome, int nRoute, int nCatch,
                           int nTotal);
uint8_t Get_Receiver_Slot(GAME* pGame, int nReceiver);  // route slot 0..4
int Random_Below_Float(double x);  // floor(u x), at most the last whole number below x
int Get_League_Average(int n);     // gLeagueAverages entry n, its default until one is computed
int Get_Play_Player_Id(GAME* pGame, int bSide, int nSlot);     // -1 for an empty spot
uint8_t Get_On_Field_Slot(GAME* pGame, int bSide, int nSpot);  // 255 outside 0..10
int Is_Try_Play(GAME* pGame);
void Set_Play_Yards(GAME* pGame, int nYards);
void Stop_Play_Clock(GAME* pGame);
void Turn_Ball_Over(GAME* pGame);

// ---- playbook files (playbook_files.cpp) --------------------------------------------------------
// Mends a team's image in place: a play with a fault becomes the built-in play of its number, a
// text without its end is cut at its last character, and an offence still without a kind of play
// the calls need takes all the built-in plays. 1 when anything was mended, the first fault in
// szWhy; an image without a fault is left byte for byte.
int Mend_Playbook_Image(uint8_t* pImage, int bDefence, char* szWhy, int nSize);
void Build_Scheme_Defensive_Playbook(int nScheme, DEFENSIVE_PLAYBOOK* pBook);
const char* Get_Scheme_Name(int nScheme);

// ---- playbook model teams (playbook_model_teams.cpp) --------------------------------------------
// A PLAYBOOK_MODEL_TEAM_SIZE buffer holds any name.
void Get_Default_Playbook_Team(int nIndex, char* szOut, int nSize);

// ---- the kept tables' checks (unit_strength.cpp, event_players.cpp, position_players.cpp,
// run_chance.cpp, play_matchups.cpp, formation_lineups.cpp; Check_Kept_Tables in kept_tables.cpp
// runs them) --------------------------------------------------------------------------------------
// 1 when every entry still answered for its versions (or its key) is what working it out anew
// gives.
int Are_Kept_Unit_Strengths_Current(void);
int Are_Kept_Event_Estimates_Current(void);
int Are_Kept_Depth_Chart_Scores_Current(void);
int Are_Kept_Lineup_Weights_Current(void);
int Are_Kept_Matchup_Rows_Current(void);
int Are_Kept_Lineup_Players_Current(void);
int Are_Kept_Position_Answers_Current(void);  // what a team's next fill takes over
int Are_Kept_Receiver_Pairs_Current(void);    // the receiver threat's first two receivers
int Are_Kept_Summary_Names_Current(void);     // the play sentences' names (play_summary.cpp)
// A league team's playbook facts kept from game to game (playbook_facts.cpp).
int Are_Kept_Playbook_Facts_Current(void);
