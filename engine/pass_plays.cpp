// A called pass: the receiver the ball goes to, how deep he catches it and how far he can run
// after the catch; then the outcome is drawn and applied.
#include "database/games.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "engine/engine_internal.h"

#define EVENT_DROP_BACK 2
#define EVENT_LOOKS_OFF 9
#define HISTORICAL_YARDS_PER_COMPLETION 109
#define DOUBLE_TEAM_PENALTY 27
#define SINGLE_COVERAGE_BONUS 3

// Receiver n sits in on-field slot n + 1, slot 0 being the passer. An index outside the receivers
// gives NO_SLOT_BYTE.
uint8_t Get_Receiver_Slot(GAME* pGame, int nReceiver) {
    if (nReceiver < 0 || nReceiver >= PLAY_RECEIVERS)
        return NO_SLOT_BYTE;
    return Get_On_Field_Slot(pGame, Get_Offensive_Side(pGame), nReceiver + 1);
}

// This is added to receiving skill minus 70 in Choose_Pass_Target: 80 for a quarterback, 25 for
// backs and tight ends, 35 for anyone else.
static int Get_Position_Bonus(int nPosition) {
    switch (nPosition) {
    case POS_QB: return 80;
    case POS_RB:
    case POS_FB:
    case POS_TE: return 25;
    default: return 35;
    }
}

// Told only in a watched game: the passer looks off the primary receiver.
[[gnu::cold, gnu::noinline]] static void Tell_Looks_Off(GAME* pGame, int bSide, uint8_t nPrimary) {
    Narrate_Play_Event(pGame, EVENT_LOOKS_OFF, 0, 0, 0,
                       Get_Play_Player_Id(pGame, bSide, Get_On_Field_Slot(pGame, bSide, 0)),
                       Get_Play_Player_Id(pGame, bSide, nPrimary));
}

// The primary receiver gets the ball by his skill, less often when double-teamed; otherwise a
// receiver drawn at random when he runs a receiving route.
int Choose_Pass_Target(GAME* pGame, int* pbPrimary) {
    int bSide = Get_Offensive_Side(pGame);
    int nTeam = pGame->anTeams[bSide];
    int nCall = pGame->currentPlay.nOffensiveCall;
    int nSpot = Get_Offensive_Play_Primary_Player(nTeam, nCall);
    // The primary index is clamped, so a quarterback or missing primary is treated as receiver 0.
    // nSlot still comes from the unclamped spot.
    int nPrimary = Clamp(nSpot - 1, 0, PLAY_RECEIVERS - 1);
    uint8_t nSlot = Get_On_Field_Slot(pGame, bSide, nSpot);
    int nPosition = Is_Valid_Player_Index(nTeam, nSlot)
                        ? Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION)
                        : POS_WR;
    int h = (int)Get_Player_Rating(nTeam, nSlot, RATING_RECEIVING_SKILL) - 70 +
            Get_Position_Bonus(nPosition);
    // Only a player of position POS_WR or later, lined up at field depth 0, is affected by the
    // defence's double team.
    if (nPosition >= POS_WR &&
        Get_Formation_Spot_Position(pGame->anFormations[bSide], nSpot, SPOT_FIELD_DEPTH) == 0) {
        if (Has_Double_Team_Role(Get_Defensive_Team(pGame), pGame->currentPlay.nDefensiveCall))
            h -= DOUBLE_TEAM_PENALTY;
        else
            h += SINGLE_COVERAGE_BONUS;
    }
    // Skill 80 at wide receiver gives h 45, which is kept. h 70 becomes 62, and anything from 75
    // up is capped at 65.
    int nChance = h < 56 ? h : Min_Int((h + 55) / 2, 65);
    // The -25 and +25 cancel for other plays, so only quick passes gain 25; for example 45 becomes
    // 70.
    if (!Is_Quick_Pass_Play(nTeam, nCall))
        nChance -= 25;
    nChance += 25;
    *pbPrimary = 0;
    if (Random_Below(100) <= nChance) {
        *pbPrimary = 1;
        return nPrimary;
    }
    // Otherwise a receiver is drawn, and one without a valid receiving route sends the ball back
    // to the primary. *pbPrimary stays 0 in these cases, even when the draw lands on the primary.
    int n = Random_Below(PLAY_RECEIVERS);
    int nRoute = Get_Offensive_Play_Route(nTeam, nCall, n);
    if (nRoute < 0 || !Valid_Receiving_Route(nRoute))
        return nPrimary;
    if (n != nPrimary && Is_Game_Watched(pGame))
        Tell_Looks_Off(pGame, bSide, nSlot);
    return n;
}

// How far downfield the receiver can get open: his speed against his bulk, the passer's arm and
// the deep zones of the defensive call; now and then a long one.
int Get_Pass_Depth(GAME* pGame, int nReceiver) {
    int bSide = Get_Offensive_Side(pGame);
    int nTeam = pGame->anTeams[bSide];
    uint8_t nPasser = Get_On_Field_Slot(pGame, bSide, 0);
    int l = Get_Historical_Average_Stat(HISTORICAL_YARDS_PER_COMPLETION, Get_Season_Year());
    // Speed counts twice and power subtracts: speed 80, receiving 70 and power 60 give 170, so m
    // is about 0.97 of the league's yards per completion.
    int nRun = 2 * (int)Get_Player_Rating(nTeam, nReceiver, RATING_SPEED) +
               (int)Get_Player_Rating(nTeam, nReceiver, RATING_RECEIVING) -
               (int)Get_Player_Rating(nTeam, nReceiver, RATING_POWER);
    int m = Mul_Div(l, nRun, 175);
    int nPosition = Is_Valid_Player_Index(nTeam, nReceiver)
                        ? Get_Player_Vital_Stat(nTeam, nReceiver, VITAL_POSITION)
                        : POS_WR;
    if (nPosition == POS_RB || nPosition == POS_FB)
        m = Mul_Div(m, 65, 100);
    else if (nPosition == POS_TE)
        m = Mul_Div(m, 85, 100);
    float a = Get_Player_Rating(nTeam, nPasser, RATING_DISTANCE);
    if (Is_Player_Quarterback(nTeam, nPasser) && a < 60.0f)
        a = (a + 120.0f) / 3.0f;
    int t = Mul_Div(m, (int)a, 85);
    int v = Count_Deep_Zone_Defenders(Get_Defensive_Team(pGame), pGame->currentPlay.nDefensiveCall);
    // Deep zone defenders shrink the average: two give 5t/5 = t, four give 5t/7.
    int nAverage = Mul_Div(5, t, v + 3);  // rounded half away from zero, as lround of the quotient
    // The spread value is scaled by historical yards per completion over league average 2. The
    // returns below divide it by 100 to get yards.
    int c = Mul_Div(Random_Spread(nAverage, 500), l, Get_League_Average(2));
    // A long ball is more likely for a fast receiver (large m) or a strong arm, and adds 11 yards
    // plus a draw below 90. The smaller bonus adds 1 plus a draw below 10.
    if (Random_Below(65000) < m || Random_Below(2500) < a - 35.0f)
        return c / 100 + 11 + Random_Below(90);
    if (Random_Below(5500) < l)
        return c / 100 + 1 + Random_Below(10);
    return c / 100;
}

[[gnu::cold, gnu::noinline]] static void Tell_Drop_Back(GAME* pGame, int bSide, uint8_t nPasser) {
    if (Is_Drop_Back_Play(pGame))
        Narrate_Play_Event(pGame, EVENT_DROP_BACK, 0, 0, 0,
                           Get_Play_Player_Id(pGame, bSide, nPasser), -1);
}

void Run_Pass_Play(GAME* pGame) {
    int bSide = Get_Offensive_Side(pGame);
    int nTeam = pGame->anTeams[bSide];
    int nCall = pGame->currentPlay.nOffensiveCall;
    uint8_t nPasser = Get_On_Field_Slot(pGame, bSide, 0);
    if (Is_Game_Watched(pGame))
        Tell_Drop_Back(pGame, bSide, nPasser);
    int bPrimary = 0;
    int n = Choose_Pass_Target(pGame, &bPrimary);
    int nRoute = Get_Offensive_Play_Route(nTeam, nCall, n);
    uint8_t nReceiver = Get_Receiver_Slot(pGame, n);
    Prefetch_Game_Credit_Rows(nTeam, nReceiver);  // the pass is credited to him
    int nLow = Get_Route_Min_Depth(nRoute);
    int nHigh = Get_Route_Max_Depth(nRoute);
    // Only an arm rated above 60 can reach past the route's maximum depth.
    int t = Random_Below((int)Get_Player_Rating(nTeam, nPasser, RATING_DISTANCE) - 60);
    int nReach = t > 0 ? nHigh + t : nHigh;
    int nOpen = Get_Pass_Depth(pGame, nReceiver);
    int nCatch = nOpen;
    int nRoom = 0;
    // If the receiver is open deeper than the reach, the catch is drawn in the lower half of the
    // route's range and the excess becomes room to run. If he is open short of the route, the
    // catch moves into the route with no room.
    if (nReach < nOpen) {
        nCatch = Random_Below(nReach - nLow) / 2 + nLow;
        nRoom = nOpen - nCatch;
    } else if (nOpen < nLow) {
        nCatch = Random_Below(nReach - nLow) / 2 + nLow;
    }
    float fVision = Get_Player_Rating(nTeam, nReceiver, RATING_VISION);
    float fPower = Get_Player_Rating(nTeam, nReceiver, RATING_POWER);
    float k = Get_Tackling_Strength(pGame);
    // Room converts to yards after the catch by (vision + power) / 140 times 1.5 - 0.5k, rounded.
    // Vision plus power of 140 against a tackling strength of 1 gives exactly the room.
    int f = nCatch + (int)((1.5f - 0.5f * k) * ((fVision + fPower) / 140.0f * nRoom) + 0.5f);
    // The total may run a draw of Random_Below(9) + 1 yards past the goal line, which the result
    // code caps at the goal. The catch is then kept within the total.
    int nTotal = Min_Int(pGame->nYardLine + Random_Below(9) + 1, f);
    nCatch = Min_Int(nCatch, nTotal);
    int nOutcome = Get_Pass_Outcome(pGame, nReceiver, (float)nCatch, (float)nTotal, bPrimary);
    Implement_Pass_Result(pGame, nReceiver, nOutcome, nRoute, nCatch, nTotal);
}
