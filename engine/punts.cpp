// The punt: its length by the punter, the era and the weather, a coffin-corner kick, the
// touchback, the fair catch and the return.
#include <math.h>

#include "database/games.h"
#include "database/player_stats.h"
#include "engine/engine_internal.h"

#define STAT_PUNTS 2
#define STAT_PUNT_YARDS 3
#define STAT_LONGEST_PUNT 5
#define STAT_PUNT_TOUCHBACKS 6
#define STAT_PUNT_RETURNS 17
#define TEAM_STAT_PUNT_RETURNS 4
#define TEAM_STAT_PUNTS 6
#define PUNT_TOUCHBACK_LINE 20
// Inside the receiving team's 10 (a landing under NO_FAIR_CATCH_LINE) there is no fair-catch
// chance; MAX_GAIN caps the return kept in the play's second yard field.
#define NO_FAIR_CATCH_LINE 10
#define MAX_GAIN 120

#define EVENT_ROOM_TO_RUN 20

// The punt's length before the coffin corner: the punter's leg against the era's average, the
// weather, the room to the goal line and now and then a roll.
static int Get_Punt_Distance(GAME* pGame, int nTeam, uint8_t nPunter, int nAverage) {
    float w = Get_Kick_Weather_Factor(pGame);
    float fLeg = Get_Player_Rating(nTeam, nPunter, RATING_PUNT_DISTANCE) / 3.0f + 70.0f;
    // Example with w 1, a punting rating of 60 and an era average of 420: fLeg is 90, and 90 * 42
    // / 93.333336 is about 40.5, so u is 40.
    int u = (int)floorf(w * (fLeg * (nAverage / 10.0f) / 93.333336f));
    // v keeps the expected kick two yards short of the goal line, e.g. 58 from the 60; the spread
    // and roll below can still carry it past, and Punt turns that into a coffin-corner kick or a
    // touchback.
    int v = (int)floorf(pGame->nYardLine - 2.0f);
    float t = Random_Spread_Float((float)Min_Int(u, v), 0.15f) * 1.06f;
    // The roll comes with a chance of about t in 400, so a 42-yard kick gains up to 15 more yards
    // about one time in ten.
    if (400.0 * Random_Unit() < t)
        t += (float)(15.0 * Random_Unit());
    return (int)floorf(t);
}

static void Narrate_Punt_Return(GAME* pGame, int nDistance, int nReturn, uint8_t nReturner,
                                int nTackler) {
    // Punt has already changed possession, so bSide is the receiving team and 1 - bSide the
    // kicking team the tackler comes from.
    int bSide = Get_Offensive_Side(pGame);
    int nReturnerId = Get_Play_Player_Id(pGame, bSide, nReturner);
    // Short returns mostly take this plain branch: at 5 yards the left side is -10 and always
    // below the draw, at 16 yards it is 100 and never is.
    if (10 * nReturn - 60 < Random_Below(100)) {
        Narrate_Play_Event(pGame, KICK_EVENT_RUN_DIRECTION, nDistance - nReturn, 0, 0, nReturnerId,
                           -1);
    } else {
        // Spot 0 is skipped because Punt takes the returner from it.
        uint8_t nBlocker = Get_On_Field_Slot(pGame, bSide, 1 + Random_Below(FORMATION_SPOTS - 1));
        if (nBlocker != nReturner)
            Narrate_Play_Event(pGame, KICK_EVENT_BLOCK, 0, 0, 0,
                               Get_Play_Player_Id(pGame, bSide, nBlocker), -1);
        if (Random_Below(100) < 6 * nReturn)
            Narrate_Play_Event(pGame, KICK_EVENT_RUN_DIRECTION, nDistance - nReturn, 0, 0,
                               nReturnerId, -1);
        // Each test draws anew: a 30-yard return is told as a long run half the time, while a
        // 20-yard one never is but has room to run half the time.
        if (Random_Below(100) < 5 * nReturn - 100)
            Narrate_Play_Event(pGame, KICK_EVENT_LONG_RUN, nDistance - 10, nReturn - 10, 0,
                               nReturnerId, -1);
        else if (Random_Below(100) < 5 * nReturn - 50)
            Narrate_Play_Event(pGame, EVENT_ROOM_TO_RUN, 0, 0, 0, nReturnerId, -1);
    }
    if (Get_Play_Result(&pGame->currentPlay) == RESULT_PUNT_RETURN_TOUCHDOWN)
        Narrate_Play_Event(pGame, KICK_EVENT_TOUCHDOWN, 0, 0, 0, nReturnerId, -1);
    else
        Narrate_Play_Event(pGame, KICK_EVENT_TACKLED, nDistance - nReturn, 0, 0, nReturnerId,
                           Get_Play_Player_Id(pGame, 1 - bSide, (uint8_t)nTackler));
}

// The receiving team runs the punt back; returns the yards.
static int Return_Punt(GAME* pGame, int nDistance, uint8_t nReturner) {
    int nReturn = Get_Punt_Return_Yards(Get_Offensive_Team(pGame), nReturner, nDistance);
    // The play lasts 9 to 12 seconds plus one for each seven return yards, e.g. 11 to 14 for a
    // 14-yard return.
    pGame->nPlaySeconds = (int8_t)(pGame->nPlaySeconds + nReturn / 7 + 9 + Random_Below(4));
    static const RETURN_CREDITS PUNT_RETURN = {STAT_PUNT_RETURNS, TEAM_STAT_PUNT_RETURNS,
                                               GAME_TOTAL_PUNT_RETURN_YARDS,
                                               RESULT_PUNT_RETURN_TOUCHDOWN, 0};
    int nTackler = NO_SLOT_BYTE;
    // Finish_Return's yards replace the drawn ones and it may set nTackler, so the narration uses
    // both as it leaves them.
    nReturn = Finish_Return(pGame, nReturner, nReturn, &PUNT_RETURN, &nTackler);
    Narrate_Punt_Return(pGame, nDistance, nReturn, nReturner, nTackler);
    return nReturn;
}

// The ball changes hands where the punt comes down, before the return, so that the kicking team
// is the defence that tackles.
void Punt(GAME* pGame) {
    if (pGame == NULL)
        return;
    int bKicking = Get_Offensive_Side(pGame);
    int nKickingTeam = pGame->anTeams[bKicking];
    uint8_t nPunter = Get_On_Field_Slot(pGame, bKicking, 0);
    uint8_t nReturner = Get_On_Field_Slot(pGame, 1 - bKicking, 0);
    int nPunterId = Get_Play_Player_Id(pGame, bKicking, nPunter);
    int nReturnerId = Get_Play_Player_Id(pGame, 1 - bKicking, nReturner);
    if (pGame->nClock > REGULATION_SECONDS)
        Set_Overtime_Possession(pGame, bKicking == HOME_SIDE);
    pGame->nFlags = (pGame->nFlags & ~GAME_FLAG_DOWN_MASK) | CHANGED_HANDS_BY_KICK;
    int nAverage = Get_Historical_Average_Stat(STAT_PUNT_AVERAGE, Get_Season_Year());
    int L = pGame->nYardLine;
    int n = Get_Punt_Distance(pGame, nKickingTeam, nPunter, nAverage);
    // Coffin corner: a kick that would reach the goal line is pinned when the accuracy rating
    // beats a draw from 50 to 100, so a 75 succeeds about half the time and 50 or less never; it
    // then lands 1 to 9 yards out, where the fair-catch chance is zero and the ball is always
    // returned.
    if (n >= L && Get_Player_Rating(nKickingTeam, nPunter, RATING_PUNT_ACCURACY) >
                      50.0 + 50.0 * Random_Unit())
        n = L - Random_Below(9) - 1;
    int nLanding = L - n;
    Set_Play_Result(&pGame->currentPlay, RESULT_PUNT_RETURNED);
    pGame->currentPlay.nPlayer2 = nPunterId;
    Narrate_Play_Event(pGame, KICK_EVENT_RETURNER_BACK, 0, 0, 0, nReturnerId, -1);
    Narrate_Play_Event(pGame, KICK_EVENT_KICK_AWAY, n, 0, 0, nPunterId, nReturnerId);
    int nReturn = 0;
    if (nLanding <= 0) {
        // A touchback's length is recorded as the distance to the goal line, e.g. 35 from the 35,
        // whatever length was drawn.
        n = L;
        pGame->nYardLine = (int8_t)PUNT_TOUCHBACK_LINE;  // flipped to the receiver's own 20
        Change_Possession(pGame);
        Stop_Play_Clock(pGame);
        pGame->nPlaySeconds = (int8_t)(pGame->nPlaySeconds + 7 + Random_Below(4));
        Set_Play_Result(&pGame->currentPlay, RESULT_PUNT_TOUCHBACK);
        Credit_Player_Game_Event(nKickingTeam, pGame, nPunter, GROUP_KICKERS, STAT_PUNT_TOUCHBACKS,
                                 1);
        Narrate_Play_Event(pGame, KICK_EVENT_KICK_FIELDED, n, 0, 0, -1, -1);
    } else {
        pGame->nYardLine = (int8_t)nLanding;
        Change_Possession(pGame);
        pGame->currentPlay.nPlayer1 = nReturnerId;
        // Shorter kicks are fair-caught more often: with an average of 420, a 45-yard punt gives
        // 24 in 100 and a 30-yard one 54; a chance at or below zero never succeeds.
        int nFairCatch = nLanding < NO_FAIR_CATCH_LINE ? 0 : (nAverage / 10 - n) * 2 + 30;
        if (Random_Below(100) < nFairCatch) {
            Stop_Play_Clock(pGame);
            pGame->nPlaySeconds = (int8_t)(pGame->nPlaySeconds + 7 + Random_Below(4));
            Narrate_Play_Event(pGame, KICK_EVENT_KICK_FIELDED, n, 0, 0, nReturnerId, -1);
        } else {
            Narrate_Play_Event(pGame, KICK_EVENT_KICK_FIELDED, n, 0, 0, nReturnerId, -1);
            nReturn = Return_Punt(pGame, n, nReturner);
        }
    }
    pGame->currentPlay.nYard1 = (int8_t)n;
    pGame->currentPlay.nYard2 = (int8_t)Min_Int(nReturn, MAX_GAIN);
    // On a try play the team's punt count and yards are left alone, while the punter's own credits
    // below are still made.
    if (!Is_Try_Play(pGame)) {
        Increment_Game_Team_Stat(pGame, bKicking, TEAM_STAT_PUNTS);
        Increment_Game_Team_Total(pGame, bKicking, GAME_TOTAL_PUNT_YARDS, n);
    }
    Credit_Player_Game_Event(nKickingTeam, pGame, nPunter, GROUP_KICKERS, STAT_PUNTS, 1);
    Credit_Player_Game_Event(nKickingTeam, pGame, nPunter, GROUP_KICKERS, STAT_PUNT_YARDS, n);
    // The longest punt counts only for a valid player whose position group is the kickers.
    if (Is_Valid_Player_Index(nKickingTeam, nPunter) &&
        Get_Player_Position_Group(nKickingTeam, nPunter) == GROUP_KICKERS)
        Raise_Season_Best(nKickingTeam, nPunter, STAT_LONGEST_PUNT, n);
    Reset_Drive_Counters(pGame);
}
