// The defensive formation the computer wants for the down, distance, field position and score.
#include "database/games.h"
#include "engine/engine_internal.h"

#define PASS_HEAVY_SHARE 0.65
#define RUN_HEAVY_SHARE 0.55
// These three values set when the prevent defence is used: under 120 seconds left, and the ball at
// least 30 yards from the goal, or 50 yards when the game is close.
#define PREVENT_SECONDS 120
#define PREVENT_FIELD 30
#define PREVENT_CLOSE_FIELD 20
#define CLOSE_LEAD 3
#define HURRY_EXTRA_YARDS 3

// How much the offence has passed this game: 1 with no plays, towards 2 for passing, towards 0
// for running, and kept within n / 10 of 1 after n plays.
static double Get_Pass_Tendency(GAME* pGame) {
    int nSide = Get_Offensive_Side(pGame);
    int nPasses = pGame->aanTeamTotals[nSide][GAME_TOTAL_PASS_ATTEMPTS];
    int nRuns = pGame->aanTeamTotals[nSide][GAME_TOTAL_RUSHES];
    int nPlays = nPasses + nRuns;
    // Max_Int keeps the division defined when no plays have been run. With no plays the share is
    // 0, which would give a tendency of 0, but a reach of 0 below pulls it back to 1.
    double fShare = (double)nPasses / Max_Int(1, nPlays);
    double fTendency = 1.0;
    // Between the 0.55 and 0.65 shares the tendency stays at 1. A share of 0.8 gives 2 - 0.2/0.35,
    // about 1.43. A share of 0.3 gives 0.3/0.55, about 0.55.
    if (fShare > PASS_HEAVY_SHARE)
        fTendency = 2.0 - (1.0 - fShare) / (1.0 - PASS_HEAVY_SHARE);
    else if (fShare < RUN_HEAVY_SHARE)
        fTendency = fShare / RUN_HEAVY_SHARE;
    // After 4 plays the reach is 0.4, so the tendency is clamped to 0.6..1.4.
    double fReach = nPlays / 10.0;
    if (fTendency < 1.0 - fReach)
        fTendency = 1.0 - fReach;
    if (fTendency > 1.0 + fReach)
        fTendency = 1.0 + fReach;
    return fTendency;
}

static int Choose_By_Down(int nDown, int m) {
    switch (nDown) {
    case FIRST_DOWN:
        return m > 10 ? FORMATION_3_4_EAGLE : m > 5 ? FORMATION_4_3 : FORMATION_FORTY_SIX;
    case SECOND_DOWN: return m > 6 ? FORMATION_3_4 : m > 3 ? FORMATION_4_3 : FORMATION_FORTY_SIX;
    case THIRD_DOWN:
    case FOURTH_DOWN:
        if (m >= 22)
            return FORMATION_PREVENT;
        if (m >= 15)
            return FORMATION_3_4_DIME;
        if (m >= 10)
            return FORMATION_DIME;
        if (m > 6)
            return FORMATION_NICKEL;
        if (m > 3)
            return FORMATION_3_4;
        return m > 1 ? FORMATION_5_2 : FORMATION_4_4;
    case KICKOFF:
    case FREE_KICK: return FORMATION_KICKOFF_RETURN;
    case CONVERSION_ATTEMPT: return FORMATION_4_4;
    default:
        // An unknown down is reported and returns -1, which Set_Team_Formations passes on
        // unchanged.
        Show_Message_Box("Set_Team_Formations()", "Unrecognized Down Flag: %d", nDown);
        return -1;
    }
}

int Set_Team_Formations(GAME* pGame) {
    if (pGame == NULL)
        return -1;
    int nDown = pGame->nFlags & GAME_FLAG_DOWN_MASK;
    int nToGo = pGame->nYardsToGo;
    int nYardLine = pGame->nYardLine;
    int nOffenceSide = Get_Offensive_Side(pGame);
    // The defence's lead: the score of the side without the ball less the offence's score. It is
    // negative when the defence trails.
    int nLead = pGame->anScores[1 - nOffenceSide] - pGame->anScores[nOffenceSide];
    // The game counts as close when the defence leads by 3 or less, including when it trails, or
    // while the clock is under two quarters.
    int bClose = nLead <= CLOSE_LEAD || pGame->nClock < 2 * QUARTER_SECONDS;
    // Once the clock has reached REGULATION_SECONDS, a down no greater than FOURTH_DOWN inside
    // half the field goal range draws the block formation before any other test.
    if (pGame->nClock >= REGULATION_SECONDS && nDown <= FOURTH_DOWN &&
        nYardLine < Get_Field_Goal_Range(pGame) / 2)
        return FORMATION_FIELD_GOAL_BLOCK;
    if (nYardLine == 1)
        return FORMATION_4_4;
    if (nYardLine == 2)
        return FORMATION_5_2;
    // Prevent needs the fourth quarter, under 120 seconds left and the defence ahead. The ball
    // must be at least 30 yards out, or 50 when bClose is set. Example: a 7-point lead late in the
    // game leaves bClose at 0, so the ball must be at the 30 or farther.
    if (Get_Game_Seconds_Left(pGame) < PREVENT_SECONDS && Get_Game_Quarter(pGame) == 4 &&
        nLead > 0 && nYardLine >= PREVENT_FIELD + PREVENT_CLOSE_FIELD * bClose)
        return FORMATION_PREVENT;
    // At goal to go the yard line caps the distance. For example, 3rd and 10 at the 6 gives m = 6.
    int m = Min_Int(nToGo, nYardLine);
    if (nYardLine > 10 && Is_Offense_Hurrying(pGame))  // the cheaper test first
        m += HURRY_EXTRA_YARDS;
    // The tendency moves m by up to 5 yards either way. A tendency of 1.43 gives (14-10)/2 = +2. A
    // tendency of 0.55 gives (5-10)/2 = -2, because integer division truncates toward zero.
    m += ((int)(Get_Pass_Tendency(pGame) * 10) - 10) / 2;
    // Example: on 3rd and 8 the pass tendency adds 2, so m = 10 and the call is FORMATION_DIME.
    return Choose_By_Down(nDown, m);
}
