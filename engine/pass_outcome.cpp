// The outcome of a pass from weighted chances: incomplete, complete, intercepted, sacked or
// knocked down, from the passer, the receiver, the unit strengths, the matchup of the calls and
// the league's rates.
#include "database/games.h"
#include "database/player_stats.h"
#include "engine/engine_internal.h"

#define HISTORICAL_COMPLETION_RATE 101
#define HISTORICAL_INTERCEPTION_RATE 107
#define HISTORICAL_YARDS_PER_COMPLETION 109
#define LOW_RATING_LINE 60.0f

// A quarterback below 60 counts as a third of the way from his rating to 60.
static float Get_Passer_Rating(int nTeam, int nSlot, int nRating) {
    // Only a valid quarterback slot is lifted: (x + 120) / 3 turns 30 into 50 and 0 into 40. Other
    // players keep the raw rating.
    float x = Get_Player_Rating(nTeam, nSlot, nRating);
    if (Is_Valid_Player_Index(nTeam, nSlot) && Is_Player_Quarterback(nTeam, nSlot) &&
        x < LOW_RATING_LINE)
        x = (x + 120.0f) / 3.0f;
    return x;
}

// A team that passes far more than it runs this game makes the defence read the pass.
static float Get_Pass_Balance_Factor(GAME* pGame) {
    int bSide = Get_Offensive_Side(pGame);
    int nPasses = pGame->aanTeamTotals[bSide][GAME_TOTAL_PASS_ATTEMPTS];
    int nPlays = nPasses + pGame->aanTeamTotals[bSide][GAME_TOTAL_RUSHES];
    // With no plays yet the factor is 1.0, which also avoids dividing by zero.
    if (nPlays <= 0)
        return 1.0f;
    float p = (float)nPasses / nPlays;
    float f = 1.0f;
    // Above 65% passes the factor climbs toward 2 (80% gives about 1.43). Below 55% it falls
    // toward 0 (44% gives 0.8). In between it stays 1.
    if (p > 0.65f)
        f = 2.0f - (1.0f - p) / 0.35f;
    else if (p < 0.55f)
        f = p / 0.55f;
    // The clamp keeps early-game factors near 1: after two passes in two plays f is 2 but is held
    // to 1.2.
    return Clamp_Between(f, 1.0f - nPlays / 10.0f, 1.0f + nPlays / 10.0f);
}

int Get_Pass_Outcome(GAME* pGame, int nReceiver, float fCatch, float fTotal, int bPrimary) {
    int bSide = Get_Offensive_Side(pGame);
    int nOffence = pGame->anTeams[bSide];
    int nDefence = Get_Defensive_Team(pGame);
    int nCall = pGame->currentPlay.nOffensiveCall;
    int nDefensiveCall = pGame->currentPlay.nDefensiveCall;
    uint8_t nPasser = Get_On_Field_Slot(pGame, bSide, 0);
    int nYear = Get_Season_Year();
    int bTry = Is_Try_Play(pGame);
    float c = fCatch;
    float t = fTotal;

    // The matchup of the calls.
    float fOffenceModifier = (float)Get_Offensive_Play_Redundancy_Modifier(pGame, nCall);
    float fDefenceModifier = (float)Get_Defensive_Play_Redundancy_Modifier(pGame, nDefensiveCall);
    PASS_CALL_MULTIPLIERS fit =
        Get_Pass_Call_Multipliers(nOffence, nCall, nDefence, nDefensiveCall);
    // Equal redundancy modifiers make the leading ratios 1, so x1 is the coverage multiplier over
    // 1.22 and x2 the rush multiplier. The larger offset makes x1 less sensitive to the modifiers
    // than x2.
    float x1 = (fDefenceModifier + 2000.0f) / (fOffenceModifier + 2000.0f) * fit.fCoverage / 1.22f;
    float x2 = (fDefenceModifier + 1000.0f) / (fOffenceModifier + 1000.0f) * fit.fRush;
    float f = Get_Pass_Balance_Factor(pGame);
    // Only a pass-heavy factor raises them; 1.43 adds about 0.17 to each.
    if (f > 1.0f) {
        x1 += (f - 1.0f) / 2.5f;
        x2 += (f - 1.0f) / 2.5f;
    }

    // Completion and interception bases, and the incompletion weight.
    float fLeagueCompletion =
        Get_Historical_Average_Stat(HISTORICAL_COMPLETION_RATE, nYear) / 1000.0f;
    // Accuracy 70 gives exactly the league completion rate, and control 75 the league interception
    // rate. What is left of 1 becomes the incompletion weight.
    float pc = (Get_Passer_Rating(nOffence, nPasser, RATING_ACCURACY) + 200.0f) / 270.0f *
               fLeagueCompletion;
    float pi = (125.0f - Get_Player_Rating(nOffence, nPasser, RATING_CONTROL)) / 50.0f *
               (Get_Historical_Average_Stat(HISTORICAL_INTERCEPTION_RATE, nYear) / 1000.0f);
    float i = (1.0f - pc - pi) * Get_Pass_Coverage_Strength(pGame) / 1.1f * x1;
    // From week 3, d moves weight from incompletion to completion. It grows with the ratio of the
    // historical rate to league average 1 (floored at 0.2) and with the week, and it is zero when
    // the two rates match.
    if (gCurrentWeek >= 3) {
        float r = Max_Float(Get_League_Average(1) / 1000.0f, 0.2f);
        float d = (fLeagueCompletion / r - 1.0f) * pc * gCurrentWeek * 0.5f;
        i -= d;
        pc += d;
    }

    // The depth the league completes its passes at.
    float y = Get_Historical_Average_Stat(HISTORICAL_YARDS_PER_COMPLETION, nYear) / 100.0f;
    float pd = 0.7f * y;
    float k = 1.0f;
    // From week 3, k is the season-to-history ratio of league average 2, and pd shrinks by its
    // inverse. pd is forced positive because later terms divide by it.
    if (gCurrentWeek >= 3) {
        float fSeason = Get_League_Average(2) / 100.0f;
        k = fSeason / y;
        pd = y / fSeason * pd;
    }
    if (pd <= 0.0f)
        pd = 1.0f;

    // Throws beyond the passer's comfort depth fall incomplete more; shorter ones are completed.
    float s = (Get_Player_Rating(nOffence, nPasser, RATING_DISTANCE) / 70.0f + 1.0f) * pd * 0.5f;
    if (c > s)
        i *= (c - s) * k / 5.0f + 1.0f;
    else
        pc *= (s - c) / s + 1.0f;
    pc *= (pd - t) / 150.0f * k + 1.0f;
    float v = Get_Player_Rating(nOffence, nReceiver, RATING_SPEED);
    // Beyond pd a slow receiver adds incompletion per yard, while speed 100 adds nothing. Short of
    // pd, incompletion is scaled between half and full.
    if (c > pd)
        i *= (100.0f - v) / 200.0f * k * (c - pd) + 1.0f;
    else
        i *= (c / pd + 1.0f) * 0.5f;
    // Past 10 yards the rush multiplier adds incompletion per extra yard, or removes it when below
    // 1.
    if (c > 10.0f)
        i *= (x2 - 1.0f) * (c - 10.0f) / 20.0f + 1.0f;

    // Interception and completion weights.
    float z = bTry ? 0.0f
                   : Get_Ball_Hawking_Strength(pGame) * ((2.0f * c + pd) / (3.0f * pd) * pi) * x1 *
                         (x2 + 1.0f) / 2.0f;
    float w =
        (Get_Skill_Position_Strength(pGame) + 9.0f) / 10.0f * pc * Get_Pass_Weather_Factor(pGame);
    w = Scale_Near_Goal_20(pGame, w);
    if (bPrimary) {
        z *= 0.9f;
        w *= 1.1f;
    }
    float e;
    // nYardLine is the distance to the goal, so this branch covers a throw whose total reaches the
    // end zone. Red-zone ratings then replace quickness.
    if (pGame->nYardLine < t + 0.1f) {
        w = (Get_Player_Rating(nOffence, nPasser, RATING_RED_ZONE) + 75.0f) / 150.0f * w;
        e = (0.2f * Get_Player_Rating(nOffence, nReceiver, RATING_POWER) + 75.0f +
             0.8f * Get_Player_Rating(nOffence, nReceiver, RATING_RED_ZONE)) /
            150.0f * w;
    } else {
        e = (Get_Player_Rating(nOffence, nReceiver, RATING_QUICKNESS) + 140.0f) / 210.0f * w;
    }
    // Receiving and hands scale the weight in both branches. Ratings of 70, like quickness 70
    // above, leave it unchanged.
    e = (0.7f * Get_Player_Rating(nOffence, nReceiver, RATING_RECEIVING) + 140.0f +
         0.3f * Get_Player_Rating(nOffence, nReceiver, RATING_HANDS)) /
        210.0f * e;

    // Protection against the rush.
    float fProtection = Get_Pass_Protection_Strength(pGame);
    float fRush = Get_Pass_Rush_Strength(pGame);
    // Completion weight grows with protection over rush, and knock-downs are a fixed 18% of it.
    // Interception weight moves the other way.
    float wc = Max_Float(fProtection / fRush * e, 0.0f);
    float wk = 0.18f * wc;
    z = z * fRush / fProtection;
    // After knock-downs are removed, incompletion is held between a twentieth and five times the
    // completion weight.
    float wi = Clamp_Between(i - wk, wc / 20.0f, 5.0f * wc);
    // On a fourth-down throw past 10 yards, the interception weight is added to knock-downs and
    // what remains is divided by the catch depth.
    if ((pGame->nFlags & GAME_FLAG_DOWN_MASK) == FOURTH_DOWN && c > 10.0f) {
        wk += z;
        z /= c;
    }
    // Interceptions are held between 1% and half of incompletions, and are impossible on a try.
    float wn = bTry ? 0.0f : Clamp_Between(z, wi / 100.0f, wi / 2.0f);
    // Mobility 70, a catch at pd, a rush multiplier of 1 and equal units give a sack weight of
    // 0.07.
    float ws = 210.0f / (Get_Player_Rating(nOffence, nPasser, RATING_MOBILITY) + 140.0f) * 0.07f *
               (c / pd + 3.0f) * 0.25f * (2.0f * x2 - 1.0f) * fRush / fProtection;
    ws = Max_Float(ws, 0.0f);

    // The draw.
    float fSum = wi + wc + wn + ws + wk;
    double u = Random_Unit();
    int nOutcome;
    // With no weight at all, the outcome comes from u*5, capped at PASS_KNOCKED_DOWN.
    if (fSum <= 0.0f)
        nOutcome = Min_Int((int)(u * 5.0), PASS_KNOCKED_DOWN);
    else {
        double x = u * fSum;
        // The bands are cumulative, in the fixed order incomplete, complete, intercepted, sacked,
        // knocked down.
        if (x <= wi)
            nOutcome = PASS_INCOMPLETE;
        else if (x <= wi + wc)
            nOutcome = PASS_COMPLETE;
        else if (x <= wi + wc + wn)
            nOutcome = PASS_INTERCEPTED;
        else if (x <= wi + wc + wn + ws)
            nOutcome = PASS_SACKED;
        else
            nOutcome = PASS_KNOCKED_DOWN;
    }
    // A sack becomes a sack fumble with Get_Fumble_Factor chances in 1000.
    if (nOutcome == PASS_SACKED && Random_Below(1000) < Get_Fumble_Factor(pGame, nPasser))
        nOutcome = PASS_SACK_FUMBLE;
    return nOutcome;
}
