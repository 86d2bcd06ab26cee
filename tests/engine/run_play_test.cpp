// Runs at fixed draws: a short gain and its tackle, a lost fumble, a touchdown, a safety, the
// kneel-down, no fumble on a try, and the fumble factor; the block told on a watched run.
#include <math.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/games.h"
#include "database/player_stats.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "engine/engine_internal.h"
#include "engine/play_test_fixture.h"

namespace {

#define PRO_DIVE 0  // the running back behind the fullback, hole 1: a run up the middle
#define FOUR_THREE_CONTAIN 3
#define DEFENCE_TOTALS 1
#define OFFENCE_TOTALS 0
#define STAT_TACKLES 2
#define STAT_RUSHING_TDS 9
#define TEAM_STAT_FUMBLES 7
#define TEAM_STAT_FUMBLES_LOST 8
#define HIGH 0.9999

class RunPlayTest : public PlayTest {
protected:
    void Run(int nCall, int nDown, int nYardLine, std::initializer_list<double> draws) {
        Set_Situation(nDown, 10, nYardLine, 0, 0, 0);
        Call_Play(nCall, FOUR_THREE_CONTAIN);
        Rate_Side(VISITOR_SIDE, 70.0f);
        Rate_Side(HOME_SIDE, 70.0f);
        Queue_Draws(draws);
        Run_Scrimmage_Play(pGame);
    }

    int Totals(int nTeam, int nCategory, int nStat) {
        return Get_Team_Totals_Stat(nTeam, nCategory, SEASON_CURRENT, nStat);
    }

    int Carrier_Id() {
        return Get_Player_ID(TEST_HOME, pGame->aabOnField[HOME_SIDE][1]);
    }
};

// An injury is marked in the play just logged; before the first play is logged no play is marked,
// not even the one being played.
TEST_F(RunPlayTest, AnInjuryBeforeAnyPlayIsLoggedMarksNoPlay) {
    Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
    pGame->nPlayCount = 0;
    memset(pGame->currentPlay.aabNarration, NARRATION_ENTRY_EMPTY,
           sizeof pGame->currentPlay.aabNarration);
    const int nSlot = pGame->aabOnField[VISITOR_SIDE][0];
    Fill_Draws(0.0);  // the visitors' first spot, hurt
    Check_For_Injury(pGame);
    ASSERT_GT(Get_Player_Vital_Stat(TEST_VISITOR, nSlot, VITAL_INJURY_WEEKS), 0);
    for (const uint8_t* pEntry : pGame->currentPlay.aabNarration)
        EXPECT_EQ(pEntry[0], NARRATION_ENTRY_EMPTY);
}

// The league's running rates read their defaults until the week loop has worked one out; a rate
// that does not exist reads 0.
TEST_F(RunPlayTest, LeagueAveragesFallBackToTheirDefaults) {
    memset(gLeagueAverages, 0, sizeof gLeagueAverages);
    gLeagueAverages[2] = 1000;
    const int kAverages[4] = {420, 625, 1000, 2350};
    for (int n = 0; n < 4; n++)
        EXPECT_EQ(Get_League_Average(n), kAverages[n]) << n;
    EXPECT_EQ(Get_League_Average(-1), 0);
    EXPECT_EQ(Get_League_Average(4), 0);
}

// Against league-mean ratings, with the dive meeting the 4-3 contain at the floor of the
// run-defence multiplier, the run gains 4 yards in 6 + 2 seconds.
TEST_F(RunPlayTest, AShortGainIsTackledByOneDefender) {
    int nTackles = Totals(TEST_VISITOR, DEFENCE_TOTALS, STAT_TACKLES);
    Run(PRO_DIVE, FIRST_DOWN, 60, {HIGH});
    EXPECT_EQ(Get_Play_Result(&pGame->currentPlay), RESULT_PLAIN_RUN);
    EXPECT_EQ(pGame->nPlayYards, 4);
    EXPECT_EQ(pGame->currentPlay.nYard1, 4);
    EXPECT_EQ(pGame->nPlaySeconds, 8);
    EXPECT_EQ(pGame->currentPlay.nPlayer1, Carrier_Id());
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_RUSHES], 1);
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][6], 4);
    EXPECT_EQ(Totals(TEST_VISITOR, DEFENCE_TOTALS, STAT_TACKLES), nTackles + 1);
    EXPECT_EQ(pGame->nPossession, TEST_HOME);
}

// Ball security: the defence's fumble-forcing strength is 1 at ratings of 70 and 1/3 at 20, half of
// it is the unit value; Hands are floored and read at most 100; the footing divides 110.
TEST_F(RunPlayTest, FumbleFactorByHandsStrengthAndFooting) {
    struct Case {
        float fDefence;
        float fHands;
        int nRain;
        int nDegrees;
        int nFactor;
    } cases[] = {
        {70.0f, 70.0f, -1, 0, 54},    // indoors: 1.025
        {70.0f, 45.0f, -1, 0, 63},    // looser hands
        {70.0f, 99.7f, -1, 0, 35},    // read as 99
        {70.0f, 100.0f, -1, 0, 33},   // the surest hands
        {70.0f, 110.0f, -1, 0, 33},   // read as 100
        {20.0f, 70.0f, -1, 0, 18},    // strength 1/3
        {70.0f, 70.0f, 100, 30, 57},  // weather kind 1: 0.975
        {70.0f, 70.0f, 100, 50, 55},  // weather kind 2: 1.0
        {70.0f, 70.0f, 120, 70, 58},  // weather kind 3: 0.95
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fDefence << " " << c.fHands << " " << c.nRain);
        Set_Situation(FIRST_DOWN, 10, 60, 0, 0, 0);
        Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
        Rate_Side(VISITOR_SIDE, c.fDefence);
        int nCarrier = pGame->aabOnField[HOME_SIDE][1];
        Set_Player_Rating(TEST_HOME, nCarrier, c.fHands, RATING_HANDS);
        pGame->anInfo[GAME_INFO_WIND_SPEED] = c.nRain < 0 ? -1 : 0;
        pGame->anInfo[GAME_INFO_PRECIPITATION] = c.nRain;
        pGame->anInfo[GAME_INFO_TEMPERATURE] = c.nDegrees;
        EXPECT_EQ(Get_Fumble_Factor(pGame, nCarrier), c.nFactor);
    }
}

// The fumble draw comes first; 5 yards before the fumble, a return of nothing.
TEST_F(RunPlayTest, ALostFumbleGivesTheBallAway) {
    Run(PRO_DIVE, SECOND_DOWN, 60, {0.0, Below(5, 10), Below(5, 10), 0.5, 0.5, 0.5, 0.0, 0.0, 0.0});
    EXPECT_EQ(Get_Play_Result(&pGame->currentPlay), RESULT_FUMBLE_RECOVERED);
    EXPECT_EQ(pGame->nPossession, TEST_VISITOR);
    EXPECT_EQ(pGame->nYardLine, 40);
    EXPECT_EQ(pGame->nPlayYards, -5);  // the ball stays where the carrier lost it
    EXPECT_EQ(pGame->nFlags & GAME_FLAG_POSSESSION_CHANGED, GAME_FLAG_TURNOVER);
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_TURNOVERS], 1);
    EXPECT_EQ(pGame->aabTeamStats[HOME_SIDE][TEAM_STAT_FUMBLES_LOST], 1);
    EXPECT_EQ(pGame->currentPlay.nPlayer2, Carrier_Id());
}

// The defence's return of a lost fumble, r = speed/6 draw times speed/6 draw less up to 49: past 4
// yards the recoverer picks the ball up; up to 4 he has the possession, under a pile when the
// next draw is below 30 of 100.
TEST_F(RunPlayTest, AShortFumbleReturnEndsInThePossessionSometimesUnderAPile) {
    const double fSpeed = 70.0 / 6.0;
    const struct {
        int nFirst, nSecond;
        double dPile;
        bool bPickedUp, bPile;
    } kCases[] = {
        {5, 1, Below(0, 100), true, false},
        {4, 1, Below(29, 100), false, true},
        {4, 1, Below(30, 100), false, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nFirst * c.nSecond << " " << c.dPile);
        pGame->nPossession = TEST_HOME;
        Watch_Play();
        // A watched run draws three times before the fumble and twelve times between the fumble
        // and the return; every draw after the return is the pile's.
        const double F = PLAY_TEST_FILLER_DRAW, P = c.dPile;
        Run(PRO_DIVE, SECOND_DOWN, 60,
            {F,
             F,
             F,
             0.0,
             F,
             F,
             F,
             F,
             F,
             F,
             F,
             F,
             F,
             F,
             F,
             F,
             (c.nFirst + 0.5) / fSpeed,
             (c.nSecond + 0.5) / fSpeed,
             0.0,
             P,
             P,
             P,
             P,
             P,
             P,
             P,
             P});
        ASSERT_EQ(Get_Play_Result(&pGame->currentPlay), RESULT_FUMBLE_RECOVERED);
        EXPECT_EQ(!Told_Line(NARRATION_PICKED_UP).empty(), c.bPickedUp);
        EXPECT_EQ(!Told_Line(NARRATION_POSSESSION).empty(), !c.bPickedUp);
        EXPECT_EQ(!Told_Line(NARRATION_PILE).empty(), c.bPile);
    }
}

// A scramble draws its run kind first, even on a rollout or option call whose kind is fixed: the
// third draw, not the second, decides the fumble.
TEST_F(RunPlayTest, AScrambleOnARolloutStillDrawsItsRunKind) {
    int nRollout = -1;
    for (int nCall = 0; nCall < TEAM_OFFENSIVE_PLAY_COUNT && nRollout < 0; nCall++)
        if (Is_Rollout_Or_Option_Play(TEST_HOME, nCall))
            nRollout = nCall;
    ASSERT_GE(nRollout, 0);
    Set_Situation(SECOND_DOWN, 10, 60, 0, 0, 0);
    Call_Play(nRollout, FOUR_THREE_CONTAIN);
    Rate_Side(VISITOR_SIDE, 70.0f);
    Rate_Side(HOME_SIDE, 70.0f);
    Queue_Draws({0.0, HIGH, 0.0, Below(5, 10), Below(5, 10), 0.5, 0.5, 0.5, 0.0, 0.0, 0.0});
    Resolve_Run_Play(pGame, 1);
    EXPECT_EQ(Get_Play_Result(&pGame->currentPlay), RESULT_FUMBLE_RECOVERED);
}

// A passer scrambles on a draw below his pull: twice it on a rollout or option, 0.6 of it
// otherwise. Rated 70 throughout, his pull is 70 / 45 x 40 x 70 / 10 = 435.6 of 4900 + 435.
TEST_F(RunPlayTest, AScrambleIsDrawnBelowThePassersPull) {
    int nRollout = -1;
    for (int nCall = 0; nCall < TEAM_OFFENSIVE_PLAY_COUNT && nRollout < 0; nCall++)
        if (Is_Rollout_Or_Option_Play(TEST_HOME, nCall))
            nRollout = nCall;
    ASSERT_GE(nRollout, 0);
    const struct { int nCall, nLimit; } kCases[] = {{nRollout, 871}, {PRO_DIVE, 261}};
    for (const auto& c : kCases) {
        Set_Situation(SECOND_DOWN, 10, 60, 0, 0, 0);
        Call_Play(c.nCall, FOUR_THREE_CONTAIN);
        Rate_Side(HOME_SIDE, 70.0f);
        for (int x : {c.nLimit - 1, c.nLimit}) {
            Queue_Draws({Below(x, 5335)});
            EXPECT_EQ(Should_Scramble(pGame), x < c.nLimit) << c.nCall << " draw " << x;
        }
    }
}

// A fumble the offence keeps is the carrier's fumble statistic, not a turnover; seeds are run
// until one comes up.
TEST_F(RunPlayTest, AFumbleTheOffenceKeepsIsTheCarriers) {
    int nKept = 0;
    for (uint32_t uSeed = 1; uSeed < 20000 && nKept == 0; uSeed++) {
        pGame->nPossession = TEST_HOME;
        Set_Situation(FIRST_DOWN, 10, 60, 0, 0, 0);
        Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
        int nCarrier = pGame->aabOnField[HOME_SIDE][1];
        int nFumbles = Get_Player_Stat(TEST_HOME, nCarrier, SEASON_CURRENT, OFF_FUMBLES_LOST);
        int nTeamFumbles = pGame->aabTeamStats[HOME_SIDE][TEAM_STAT_FUMBLES];
        int nTurnovers = pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_TURNOVERS];
        Seed_Random(uSeed);
        Run_Scrimmage_Play(pGame);
        if (pGame->nPossession != TEST_HOME ||
            pGame->aabTeamStats[HOME_SIDE][TEAM_STAT_FUMBLES] == nTeamFumbles)
            continue;
        nKept++;
        EXPECT_EQ(Get_Player_Stat(TEST_HOME, nCarrier, SEASON_CURRENT, OFF_FUMBLES_LOST),
                  nFumbles + 1);
        EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_TURNOVERS], nTurnovers);
    }
    EXPECT_EQ(nKept, 1);
}

// The lineman nearest the hole, d yards from it, springs it when a draw below 100 falls under
// (Run Blocking - 50) x (2 - d); blockers rated 40 never do.
TEST_F(RunPlayTest, TheBlockAtTheHoleIsLikelierTheNearerTheLineman) {
    Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
    const double dHole = Get_Hole_Lateral_Offset(Get_Offensive_Play_Hole(TEST_HOME, PRO_DIVE));
    int nSpot = 6;
    double dNearest = 99.0;
    for (int n = 6; n <= 10; n++) {
        double x = 0.0, y = 0.0;
        Get_Formation_Coordinate(pGame->anFormations[HOME_SIDE], n, &x, &y);
        if (fabs(x - dHole) < dNearest) {
            dNearest = fabs(x - dHole);
            nSpot = n;
        }
    }
    ASSERT_GT(dNearest, 0.1);
    ASSERT_LT(dNearest, 2.0);
    for (int n = 0; n < FORMATION_SPOTS; n++)
        Set_Player_Rating(TEST_HOME, pGame->aabOnField[HOME_SIDE][n], 40.0f, RATING_RUN_BLOCKING);
    const uint8_t nBlocker = pGame->aabOnField[HOME_SIDE][nSpot];
    Set_Player_Rating(TEST_HOME, nBlocker, 100.0f, RATING_RUN_BLOCKING);
    const int nChance = (int)ceil(50.0 * (2.0 - dNearest));  // the first draw that fails
    Fill_Draws(Below(nChance - 1, 100));
    EXPECT_EQ(Find_Point_Of_Attack_Blocker(pGame), nBlocker);
    Fill_Draws(Below(nChance, 100));
    EXPECT_EQ(Find_Point_Of_Attack_Blocker(pGame), NO_SLOT_BYTE);
}

// A watched run is told as long past 9 + a draw below 5 and past 24 + another. With every draw at
// its top but the tenth, which breaks the runner away, he scores: told as long from the 29, not
// from the 28.
TEST_F(RunPlayTest, ABreakawayIsToldAsLongFromTwentyNineYards) {
    for (int nYardLine : {29, 28}) {
        pGame->nPossession = TEST_HOME;
        Watch_Play();
        const double H = HIGH;
        Run(PRO_DIVE, FIRST_DOWN, nYardLine,
            {H, H, H, H, H, H, H, H, H, 0.0, H, H, H, H, H, H, H, H, H, H, H, H, H, H, H, H, H, H});
        ASSERT_EQ(Get_Play_Result(&pGame->currentPlay), RESULT_TOUCHDOWN_RUN);
        EXPECT_EQ(!Told_Line(NARRATION_LONG_RUN).empty(), nYardLine == 29) << nYardLine;
    }
}

TEST_F(RunPlayTest, HighDrawsScoreFromTheOne) {
    int nTouchdowns = Totals(TEST_HOME, OFFENCE_TOTALS, STAT_RUSHING_TDS);
    Run(PRO_DIVE, FIRST_DOWN, 1, {HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH});
    EXPECT_EQ(Get_Play_Result(&pGame->currentPlay), RESULT_TOUCHDOWN_RUN);
    EXPECT_EQ(pGame->nPlayYards, 1);
    EXPECT_NE(pGame->nFlags & GAME_FLAG_TIMEOUT_STOP, 0);
    EXPECT_EQ(Totals(TEST_HOME, OFFENCE_TOTALS, STAT_RUSHING_TDS), nTouchdowns + 1);
}

// A 2-yard loss from the own 1: (3 + 0 - 27 - 10 + 5) / 10. The carry is the carrier's, not the
// team's game rushing total (the box score shows no run for a safety).
TEST_F(RunPlayTest, ALossBehindTheOwnGoalLineIsASafety) {
    Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
    int nCarrier = pGame->aabOnField[HOME_SIDE][1];
    int nRushes = Get_Player_Stat(TEST_HOME, nCarrier, SEASON_CURRENT, 7);
    Run(PRO_DIVE, FIRST_DOWN, 99, {HIGH, 0.0, 0.0, 0.0, 0.0, HIGH, HIGH, HIGH});
    EXPECT_EQ(Get_Play_Result(&pGame->currentPlay), RESULT_SAFETY);
    EXPECT_EQ(pGame->nPlayYards, -1);
    EXPECT_EQ(Get_Player_Stat(TEST_HOME, nCarrier, SEASON_CURRENT, 7), nRushes + 1);
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_RUSHES], 0);
}

TEST_F(RunPlayTest, AKneelDownLosesAYardOrIsASafetyFromTheOne) {
    Run(KNEEL_DOWN_PLAY, SECOND_DOWN, 50, {Below(2, 3)});
    EXPECT_EQ(Get_Play_Result(&pGame->currentPlay), RESULT_PLAIN_RUN);
    EXPECT_EQ(pGame->nPlayYards, -1);
    EXPECT_EQ(pGame->nPlaySeconds, 9);

    Run(KNEEL_DOWN_PLAY, SECOND_DOWN, 99, {});
    EXPECT_EQ(Get_Play_Result(&pGame->currentPlay), RESULT_SAFETY);
    EXPECT_EQ(pGame->nPlayYards, -1);
}

// A watched run tells the block of the lineman at the point of attack, the only one who can
// spring the hole (every other blocker at 40): a gain of 3 or less never, one of 4 or 5 only in
// the rarer telling of a run, a longer one in either. Seeds are run until both kinds are told.
TEST_F(RunPlayTest, AToldBlockIsTheLinemansAtThePointOfAttack) {
    Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
    const int nHole = Get_Hole_Lateral_Offset(Get_Offensive_Play_Hole(TEST_HOME, PRO_DIVE));
    int nSpot = 6;  // the interior lineman nearest the hole
    double dNearest = 99.0;
    for (int n = 6; n <= 10; n++) {
        double x = 0.0, y = 0.0;
        Get_Formation_Coordinate(pGame->anFormations[HOME_SIDE], n, &x, &y);
        if (fabs(x - nHole) < dNearest) {
            dNearest = fabs(x - nHole);
            nSpot = n;
        }
    }
    ASSERT_LT(dNearest, 2.0);
    int nShortTold = 0, nLongTold = 0;
    for (uint32_t uSeed = 1; uSeed < 20000 && (nShortTold == 0 || nLongTold == 0); uSeed++) {
        pGame->nPossession = TEST_HOME;
        pGame->nPlaySeconds = 0;
        Set_Situation(FIRST_DOWN, 10, 60, 0, 0, 0);
        Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
        Rate_Side(HOME_SIDE, 70.0f);
        for (int n = 0; n < FORMATION_SPOTS; n++)
            Set_Player_Rating(TEST_HOME, pGame->aabOnField[HOME_SIDE][n], 40.0f,
                              RATING_RUN_BLOCKING);
        const int nBlocker = pGame->aabOnField[HOME_SIDE][nSpot];
        Set_Player_Rating(TEST_HOME, nBlocker, 100.0f, RATING_RUN_BLOCKING);
        Watch_Play();
        Seed_Random(uSeed);
        Resolve_Run_Play(pGame, 0);
        if (pGame->nPossession != TEST_HOME)
            continue;  // a lost fumble
        std::string stBlock = Told_Line(NARRATION_BLOCK);
        if (stBlock.empty())
            continue;
        SCOPED_TRACE(testing::Message() << "seed " << uSeed << ": " << stBlock);
        ASSERT_GE(pGame->nPlayYards, 4);
        ASSERT_NE(stBlock.find(Get_Player_Last_Name_Ptr(TEST_HOME, nBlocker)), std::string::npos);
        (pGame->nPlayYards <= 5 ? nShortTold : nLongTold)++;
    }
    EXPECT_GT(nShortTold, 0);
    EXPECT_GT(nLongTold, 0);
}

// A lineman at the hole makes the block worth telling only when his run blocking is above 50:
// at 50 even the lowest draw passes the line over.
TEST_F(RunPlayTest, OnlyALinemanAboveFiftyBlocksAtThePointOfAttack) {
    Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
    const uint8_t* abLine = &pGame->aabOnField[HOME_SIDE][6];  // left tackle to right tackle
    for (float fBlocking : {50.0f, 51.0f}) {
        for (int n = 0; n < FORMATION_SPOTS; n++)
            Set_Player_Rating(TEST_HOME, pGame->aabOnField[HOME_SIDE][n], fBlocking,
                              RATING_RUN_BLOCKING);
        Queue_Draws({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
        uint8_t nBlocker = Find_Point_Of_Attack_Blocker(pGame);
        EXPECT_EQ(std::count(abLine, abLine + 5, nBlocker), fBlocking > 50.0f ? 1 : 0) << fBlocking;
    }
}

// A run to the first back tells no handoff, one to another back always does; made a read option
// (a play-action route and "Option" in its name), the run to the first back tells it for an odd
// sum of the clock and the call.
TEST_F(RunPlayTest, TheHandoffIsToldByTheCarrierAndOnAReadOptionByTheClock) {
    const int nFullbackDive = 3;
    ASSERT_EQ(Get_Offensive_Play_Primary_Player(TEST_HOME, PRO_DIVE), 1);
    ASSERT_EQ(Get_Offensive_Play_Primary_Player(TEST_HOME, nFullbackDive), 2);
    auto Handoff_Told = [&](int nCall, int nClock) {
        Set_Situation(FIRST_DOWN, 10, 60, nClock, 0, 0);
        Call_Play(nCall, FOUR_THREE_CONTAIN);
        Watch_Play();
        Narrate_Run_Start(pGame);
        return !Told_Line(NARRATION_HANDOFF).empty();
    };
    for (int nClock = 100; nClock < 106; nClock++) {
        EXPECT_FALSE(Handoff_Told(PRO_DIVE, nClock)) << nClock;
        EXPECT_TRUE(Handoff_Told(nFullbackDive, nClock)) << nClock;
    }
    OFFENSIVE_PLAY* pPlay = &Edit_Team_Offensive_Playbook(TEST_HOME)->aPlays[PRO_DIVE];
    safe_strncpy(pPlay->szName, "Pro 21 Read Option", sizeof pPlay->szName);
    pPlay->anRoutes[1] = ROUTE_PLAY_ACTION;
    ASSERT_TRUE(Is_Read_Option_Play(TEST_HOME, PRO_DIVE));
    for (int nClock = 100; nClock < 106; nClock++)
        EXPECT_EQ(Handoff_Told(PRO_DIVE, nClock), (nClock + PRO_DIVE) % 2 == 1) << nClock;
}

TEST_F(RunPlayTest, NoFumbleIsLostOnATry) {
    Run(PRO_DIVE, CONVERSION_ATTEMPT, 2, {0.0, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH});
    EXPECT_EQ(Get_Play_Result(&pGame->currentPlay), RESULT_TWO_POINT_GOOD);
    EXPECT_EQ(pGame->nPossession, TEST_HOME);
}

}  // namespace
