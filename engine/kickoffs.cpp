// Kickoffs and onside kicks: the kick's length, the touchback, the return and its tackle, and who
// recovers a short kick.
#include "database/games.h"
#include "database/player_stats.h"
#include "engine/engine_internal.h"

#define SQUIB_KICK_CALL 1
#define STAT_KICK_RETURNS 14
#define TEAM_STAT_KICK_RETURNS 5

#define EVENT_RECOVERY_CALL 31

// nPlaySeconds is an int8_t, so the sum is narrowed back to that type when it is stored.
static void Add_Play_Seconds(GAME* pGame, int nSeconds) {
    pGame->nPlaySeconds = (int8_t)(pGame->nPlaySeconds + nSeconds);
}

// The blocker worth telling of on a long return, the returner himself not counted.
static void Narrate_Return_Block(GAME* pGame, int bSide, uint8_t nReturner, int nYards) {
    // The draw covers spots 1 to FORMATION_SPOTS-1, so spot 0 is never named. If the drawn spot
    // holds the returner, nothing is told.
    uint8_t nBlocker = Get_On_Field_Slot(pGame, bSide, 1 + Random_Below(FORMATION_SPOTS - 1));
    // The field position told for the block is the yards divided by 4 to 6. For example, 30 yards
    // with a draw of 1 gives 30 / 5 = 6.
    int nSpot = nYards / (4 + Random_Below(3));
    if (nBlocker != nReturner)
        Narrate_Play_Event(pGame, KICK_EVENT_BLOCK, nSpot, 0, 0,
                           Get_Play_Player_Id(pGame, bSide, nBlocker), -1);
}

static void Narrate_Kickoff_Return(GAME* pGame, int nDistance, int nReturn, uint8_t nReturner,
                                   int nTackler) {
    int bSide = Get_Offensive_Side(pGame);
    int nReturnerId = Get_Play_Player_Id(pGame, bSide, nReturner);
    // The chance grows with the return's length: a 20-yard return gives 50 in 100, and a 25-yard
    // one passes on every draw below 100.
    if (Random_Below(100) < 10 * nReturn - 150)
        Narrate_Return_Block(pGame, bSide, nReturner, nDistance - nReturn);
    Narrate_Play_Event(pGame, KICK_EVENT_RUN_DIRECTION, nDistance - nReturn, 0, 0, nReturnerId, -1);
    // Uses the same scale as the block, moved up by 20 yards: a 40-yard return gives 50 in 100.
    // The event counts its spot and length 15 yards into the return.
    if (Random_Below(100) < 10 * nReturn - 350)
        Narrate_Play_Event(pGame, KICK_EVENT_LONG_RUN, nDistance - 15, nReturn - 15, 0, nReturnerId,
                           -1);
    if (Get_Play_Result(&pGame->currentPlay) == RESULT_KICKOFF_RETURN_TOUCHDOWN)
        Narrate_Play_Event(pGame, KICK_EVENT_TOUCHDOWN, 0, 0, 0, nReturnerId, -1);
    else
        Narrate_Play_Event(pGame, KICK_EVENT_TACKLED, nDistance - nReturn, 0, 0, nReturnerId,
                           Get_Play_Player_Id(pGame, 1 - bSide, (uint8_t)nTackler));
}

void Kick_Off(GAME* pGame) {
    if (pGame == NULL)
        return;
    int bKicking = Get_Offensive_Side(pGame);
    // A squib call shortens the kick and narrows its spread, and it is passed on to
    // Get_Kick_Return_Yards as well.
    int bShort = pGame->currentPlay.nOffensiveCall == SQUIB_KICK_CALL;
    int nKickerId = Get_Play_Player_Id(pGame, bKicking, Get_On_Field_Slot(pGame, bKicking, 0));
    uint8_t nReturner = Get_On_Field_Slot(pGame, 1 - bKicking, 0);
    int nReturnerId = Get_Play_Player_Id(pGame, 1 - bKicking, nReturner);
    // Two draws are summed so that middle lengths come up more often than the extremes. A normal
    // kick runs from 50 to 78 yards and a squib from 40 to 58, given draws from 0 to spread - 1.
    int nSpread = bShort ? 10 : 15;
    int nDistance = (bShort ? 40 : 50) + Random_Below(nSpread);
    nDistance += Random_Below(nSpread);
    // The spot is moved before Change_Possession, and the touchback test reads it after the
    // change, so these steps must keep their order.
    pGame->nYardLine = (int8_t)(pGame->nYardLine - nDistance);
    Set_Play_Result(&pGame->currentPlay, RESULT_KICKOFF_RETURNED);
    // After this call the receiving team is the offence, so Get_Offensive_Team below credits the
    // return to the returner's team.
    Change_Possession(pGame);
    pGame->currentPlay.nPlayer1 = nReturnerId;
    Narrate_Play_Event(pGame, KICK_EVENT_RETURNER_BACK, 0, 0, 0, nReturnerId, -1);
    Narrate_Play_Event(pGame, KICK_EVENT_KICK_AWAY, nDistance, bKicking, 1 - bKicking, nKickerId,
                       nReturnerId);
    // A touchback stops the clock, gains no yards, sets nYard2 to the touchback spot and uses 5 to
    // 8 seconds.
    if (pGame->nYardLine >= 100) {
        Stop_Play_Clock(pGame);
        pGame->nYardLine = (int8_t)Get_Touchback_Yard_Line();
        Set_Play_Result(&pGame->currentPlay, RESULT_KICKOFF_TOUCHBACK);
        Set_Play_Yards(pGame, 0);
        pGame->currentPlay.nYard2 = pGame->nYardLine;
        Add_Play_Seconds(pGame, 5 + Random_Below(4));
        Narrate_Play_Event(pGame, KICK_EVENT_KICK_FIELDED, nDistance, 0, 0, nReturnerId, -1);
        return;
    }
    Narrate_Play_Event(pGame, KICK_EVENT_KICK_FIELDED, nDistance, 0, 0, nReturnerId, -1);
    // These are the stat columns, total and touchdown result under which Finish_Return records a
    // kickoff return. Being static, the struct is built once.
    static const RETURN_CREDITS KICKOFF_RETURN = {STAT_KICK_RETURNS, TEAM_STAT_KICK_RETURNS,
                                                  GAME_TOTAL_KICK_RETURN_YARDS,
                                                  RESULT_KICKOFF_RETURN_TOUCHDOWN, 1};
    // Finish_Return fills nTackler through the pointer. It keeps NO_SLOT_BYTE when no tackler is
    // set, and it is then passed on to the narration.
    int nTackler = NO_SLOT_BYTE;
    int nReturn = Finish_Return(pGame, nReturner,
                                Get_Kick_Return_Yards(Get_Offensive_Team(pGame), nReturner, bShort),
                                &KICKOFF_RETURN, &nTackler);
    pGame->currentPlay.nYard2 = (int8_t)(pGame->nYardLine - pGame->nPlayYards);
    // Time grows with the return: a 35-yard return takes 35 / 7 + 7 = 12 seconds plus a draw of 0
    // to 3.
    Add_Play_Seconds(pGame, nReturn / 7 + 7 + Random_Below(4));
    Narrate_Kickoff_Return(pGame, nDistance, nReturn, nReturner, nTackler);
}

// Three times in four the receiving team falls on the short kick; the referee's call names a
// player, and the recovering player is drawn from the team that has the ball.
void Onside_Kick(GAME* pGame) {
    if (pGame == NULL)
        return;
    int bKicking = Get_Offensive_Side(pGame);
    int nKickerId = Get_Play_Player_Id(pGame, bKicking, Get_On_Field_Slot(pGame, bKicking, 0));
    // The length is 10 plus two draws below 8, so 10 to 24 yards.
    int nDistance = 10 + Random_Below(8);
    nDistance += Random_Below(8);
    pGame->nYardLine = (int8_t)(pGame->nYardLine - nDistance);
    Narrate_Play_Event(pGame, KICK_EVENT_KICK_AWAY, nDistance, 0, 0, nKickerId, -1);
    // Any of three draws out of four gives the ball to the receiving team.
    if (Random_Below(4) != 0) {
        Change_Possession(pGame);
        // Possession has changed, so the offensive side is now the receiving team.
        int bSide = Get_Offensive_Side(pGame);
        int nNamed = Get_Play_Player_Id(
            pGame, bSide, Get_On_Field_Slot(pGame, bSide, Random_Below(FORMATION_SPOTS)));
        // Half the time a recovery call is told, and otherwise the ball is told as fielded by the
        // same player.
        if (Random_Below(100) >= 50)
            Narrate_Play_Event(pGame, EVENT_RECOVERY_CALL, 0, bSide, 0, nNamed, -1);
        else
            Narrate_Play_Event(pGame, KICK_EVENT_KICK_FIELDED, nDistance, 0, 0, nNamed, -1);
        Set_Play_Result(&pGame->currentPlay, RESULT_ONSIDE_RECEIVING_TEAM);
    } else {
        // Spot 0, the kicker's spot, is left out of this draw.
        int nNamed = Get_Play_Player_Id(
            pGame, bKicking,
            Get_On_Field_Slot(pGame, bKicking, 1 + Random_Below(FORMATION_SPOTS - 1)));
        Narrate_Play_Event(pGame, EVENT_RECOVERY_CALL, 0, bKicking, 0, nNamed, -1);
        Set_Play_Result(&pGame->currentPlay, RESULT_ONSIDE_KICKING_TEAM);
    }
    // Both outcomes meet here. The clock stops, the play gains no yards, it uses 7 to 10 seconds,
    // and the drive counters are reset.
    Stop_Play_Clock(pGame);
    int bSide = Get_Offensive_Side(pGame);
    // nPlayer1 gets a fresh draw from the side that now holds the ball, so it need not be the
    // player named in the narration.
    pGame->currentPlay.nPlayer1 = Get_Play_Player_Id(
        pGame, bSide, Get_On_Field_Slot(pGame, bSide, Random_Below(FORMATION_SPOTS)));
    Set_Play_Yards(pGame, 0);
    pGame->currentPlay.nYard2 = pGame->nYardLine;
    Add_Play_Seconds(pGame, 7 + Random_Below(4));
    Reset_Drive_Counters(pGame);
}
