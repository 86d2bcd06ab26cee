// The situations the offensive play caller tests before choosing a class of play: kicks, punts,
// field goals, the kneel-down and the end of a half.
#include "database/games.h"
#include "engine/engine_internal.h"
#include "personnel/personnel.h"

// The clock counts elapsed game seconds: below HALF_SECONDS is the first half, and above
// REGULATION_SECONDS is overtime.
#define HALF_SECONDS (2 * QUARTER_SECONDS)
#define LATE_KICK_SECONDS 120
#define BALL_BACK_SECONDS 180
#define BALL_BACK_TIMEOUT_SECONDS 35
#define PUNT_LINE 30
#define PUNT_REACH 45
#define PUNT_REACH_PER_YARD 5
#define PUNT_TRAILING_SECONDS 480
#define PUNT_TRAILING_PER_YARD 60
#define KNEEL_SECONDS_PER_DOWN 38
#define FIRST_HALF_LAST_SECONDS 1790
#define SECOND_HALF_LAST_SECONDS 10
#define BOTH_HAD_BALL (OVERTIME_VISITOR_HAD_BALL | OVERTIME_HOME_HAD_BALL)

static int Get_Down(GAME* pGame) {
    return pGame->nFlags & GAME_FLAG_DOWN_MASK;
}

// Positive when the offence trails and negative when it leads: offence 10, defence 17 gives 7.
int Get_Offensive_Deficit(GAME* pGame) {
    int nSide = Get_Offensive_Side(pGame);
    return pGame->anScores[1 - nSide] - pGame->anScores[nSide];
}

static int Is_Late_Fourth_Quarter(GAME* pGame) {
    return Get_Game_Quarter(pGame) == 4 && Get_Game_Seconds_Left(pGame) <= LATE_KICK_SECONDS;
}

// True only with at most 120 seconds of the fourth quarter left and the offence trailing by 1 to
// 8.
int Is_Onside_Kick_Situation(GAME* pGame) {
    int t = Get_Offensive_Deficit(pGame);
    return Is_Late_Fourth_Quarter(pGame) && t >= 1 && t <= 8;
}

// The same late window, with the offence leading by 4 to 8.
int Is_Squib_Kick_Situation(GAME* pGame) {
    int t = Get_Offensive_Deficit(pGame);
    return Is_Late_Fourth_Quarter(pGame) && t >= -8 && t <= -4;
}

// In overtime with the score not level, the answer is always no. Otherwise more than 180 seconds
// minus 35 per offensive timeout must remain: with 2 timeouts that is more than 110 seconds, with
// 3 more than 75.
int Has_Time_To_Get_Ball_Back(GAME* pGame) {
    if (Is_Game_In_Overtime(pGame) && Get_Offensive_Deficit(pGame) != 0)
        return 0;
    int nTimeouts = pGame->anTimeouts[Get_Offensive_Side(pGame)];
    return BALL_BACK_SECONDS - BALL_BACK_TIMEOUT_SECONDS * nTimeouts < Get_Game_Seconds_Left(pGame);
}

// A punt needs fourth down and a yard line above both 30 and 45 - 5 x to-go (4th and 2 needs above
// 35).
int Is_Punt_Situation(GAME* pGame) {
    int nToGo = pGame->nYardsToGo;
    int nYardLine = pGame->nYardLine;
    if (Get_Down(pGame) != FOURTH_DOWN || nYardLine <= PUNT_LINE ||
        nYardLine <= PUNT_REACH - PUNT_REACH_PER_YARD * nToGo)
        return 0;
    // The offence punts when it is level or ahead. When trailing, it punts only with at least 480
    // - 60 x to-go seconds left (300 on 4th and 3) and time to get the ball back.
    return Get_Offensive_Deficit(pGame) <= 0 ||
           (Get_Game_Seconds_Left(pGame) >=
                PUNT_TRAILING_SECONDS - PUNT_TRAILING_PER_YARD * nToGo &&
            Has_Time_To_Get_Ball_Back(pGame));
}

// A trailing or slightly leading team with a strong running game goes for a short fourth down
// instead of kicking.
static int Compute_Field_Goal_Situation(GAME* pGame) {
    if (Get_Down(pGame) != FOURTH_DOWN || pGame->nYardLine > Get_Field_Goal_Range(pGame))
        return 0;
    int t = Get_Offensive_Deficit(pGame);
    int nToGo = pGame->nYardsToGo;
    int T = Get_Game_Seconds_Left(pGame);
    int bTime = Has_Time_To_Get_Ball_Back(pGame);
    // When trailing by more than 3, a kick also needs the required rating-scaled distance to be
    // below to-go. For example, trailing by 5 with a unit rating of 770 gives d = 12 and k = 2, so
    // it kicks on 4th and 3 or longer.
    if (t > 3) {
        if (!bTime || (t <= 7 && T < LATE_KICK_SECONDS) || (t > 11 && T < 300))
            return 0;
        int d = t + (Rate_Running_Unit(Get_Offensive_Team(pGame)) - 700) / 10;
        int k = d < 0 ? 1 : d / 7 + 1;
        return k < nToGo;
    }
    // When leading by 4 or 5 with a rating of 730, d = 2 and k = 3, so it kicks only when more
    // than 3 yards are to go.
    if (t == -4 || t == -5) {
        int d = (Rate_Running_Unit(Get_Offensive_Team(pGame)) - 630) / 50;
        int k = d < 0 ? 1 : d + 1;
        return k < nToGo;
    }
    // In every other score case the offence kicks whenever it is in range.
    return 1;
}

int Is_Field_Goal_Situation(GAME* pGame) {
    // The answer slot is static, so it lives across calls and is shared by every game that asks.
    static SNAP_ANSWER kept;
    return Recall_Snap_Answer(&kept, pGame, Compute_Field_Goal_Situation);
}

int Is_Kneel_Down_Situation(GAME* pGame) {
    int nDown = Get_Down(pGame);
    // The bound is 38 seconds per down after this one: under 76 seconds on first down, under 38 on
    // second, and 0 on third.
    return nDown <= THIRD_DOWN && pGame->anTimeouts[Get_Defensive_Side(pGame)] == 0 &&
           Get_Game_Seconds_Left(pGame) < KNEEL_SECONDS_PER_DOWN * (3 - nDown) &&
           Get_Offensive_Deficit(pGame) < 0 && Should_Rest_Starters(pGame);
}

int Is_Overtime_Field_Goal_Situation(GAME* pGame) {
    if (pGame->nClock <= REGULATION_SECONDS)
        return 0;
    int nRule = Get_Game_Overtime_Rule(pGame);
    // Rules 0 and 2 always allow the kick. Any other rule allows it only when both overtime
    // possession bits are set.
    return nRule == 0 || nRule == 2 ||
           (Get_Game_Info(pGame, GAME_INFO_OVERTIME_BITS) & BOTH_HAD_BALL) == BOTH_HAD_BALL;
}

int Is_Half_Almost_Over(GAME* pGame) {
    // In the first half, "almost over" means more than 1790 seconds have elapsed. Afterwards it
    // means fewer than 10 game seconds are left.
    if (pGame->nClock < HALF_SECONDS)
        return pGame->nClock > FIRST_HALF_LAST_SECONDS;
    return Get_Game_Seconds_Left(pGame) < SECOND_HALF_LAST_SECONDS;
}

int Is_Last_Ten_Seconds_Of_Second_Half(GAME* pGame) {
    return pGame->nClock >= HALF_SECONDS && pGame->nClock < REGULATION_SECONDS &&
           Get_Half_Seconds_Left(pGame) < SECOND_HALF_LAST_SECONDS;
}

int Is_Game_In_Overtime(GAME* pGame) {
    return pGame->nClock > REGULATION_SECONDS;
}
