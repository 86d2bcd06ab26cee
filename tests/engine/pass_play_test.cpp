// Passes: each outcome applied (completion, touchdown, try, incompletion, knock-down,
// interception, sack, safety, sack fumble) and the outcome draw at its ends and on a try.
#include "database/games.h"
#include "database/player_stats.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "engine/engine_internal.h"
#include "engine/play_test_fixture.h"

namespace {

#define PRO_852 31  // primary: the tight end in spot 4 on route 5 "(5) Flag"
#define FLAG_ROUTE 5
#define PRIMARY_SPOT 4
#define PRO_262_HOVER 20  // primary: the first wide receiver, in spot 5
#define HOVER_PRIMARY_SPOT 5
#define FOUR_THREE_CONTAIN 3
#define DEFENCE_TOTALS 1
#define PASSER_TOTALS 3
#define STAT_PASSES_DEFENSED 6
#define STAT_INTERCEPTIONS 7
#define STAT_PASSING_TDS 6
#define HIGH 0.9999

class PassPlayTest : public PlayTest {
protected:
    void Set_Up_Pass(int nDown, int nYardLine) {
        Set_Situation(nDown, 10, nYardLine, 0, 0, 0);
        Call_Play(PRO_852, FOUR_THREE_CONTAIN);
        Rate_Side(VISITOR_SIDE, 70.0f);
        Rate_Side(HOME_SIDE, 70.0f);
    }

    uint8_t Receiver() {
        return pGame->aabOnField[HOME_SIDE][PRIMARY_SPOT];
    }
    int Receiver_Id() {
        return Get_Player_ID(TEST_HOME, Receiver());
    }
    int Passer_Id() {
        return Get_Player_ID(TEST_HOME, pGame->aabOnField[HOME_SIDE][0]);
    }
    int Result() {
        return Get_Play_Result(&pGame->currentPlay);
    }

    int Totals(int nTeam, int nCategory, int nStat) {
        return Get_Team_Totals_Stat(nTeam, nCategory, SEASON_CURRENT, nStat);
    }

    // A pass caught 5 yards out that goes for 12.
    void Apply(int nOutcome, std::initializer_list<double> draws) {
        Queue_Draws(draws);
        Implement_Pass_Result(pGame, Receiver(), nOutcome, FLAG_ROUTE, 5, 12);
    }
};

TEST_F(PassPlayTest, ACompletionGainsTheTotalAndCreditsBothEnds) {
    Set_Up_Pass(FIRST_DOWN, 60);
    Apply(PASS_COMPLETE, {HIGH, Below(3, 6)});
    EXPECT_EQ(Result(), RESULT_COMPLETE);
    EXPECT_EQ(pGame->nPlayYards, 12);
    EXPECT_EQ(pGame->nPlaySeconds, 12 / 5 + 3 + 5);
    EXPECT_EQ(pGame->currentPlay.nPlayer1, Receiver_Id());
    EXPECT_EQ(pGame->currentPlay.nPlayer2, Passer_Id());
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][7], 1);
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][8], 1);
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][9], 12);
    EXPECT_EQ(pGame->nFlags & GAME_FLAG_OUT_OF_BOUNDS, 0);
}

TEST_F(PassPlayTest, ACompletionPastTheGoalLineScoresAndOnATryIsGood) {
    int nTouchdowns = Totals(TEST_HOME, PASSER_TOTALS, STAT_PASSING_TDS);
    Set_Up_Pass(FIRST_DOWN, 8);
    Apply(PASS_COMPLETE, {HIGH});
    EXPECT_EQ(Result(), RESULT_TOUCHDOWN_PASS);
    EXPECT_EQ(pGame->nPlayYards, 8);
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][9], 8);  // passing yards stop at the goal line
    EXPECT_EQ(Totals(TEST_HOME, PASSER_TOTALS, STAT_PASSING_TDS), nTouchdowns + 1);

    Set_Up_Pass(CONVERSION_ATTEMPT, 2);
    Apply(PASS_COMPLETE, {HIGH});
    EXPECT_EQ(Result(), RESULT_TWO_POINT_GOOD);
}

TEST_F(PassPlayTest, IncompleteAndKnockedDownStopTheClock) {
    int nDefensed = Totals(TEST_VISITOR, DEFENCE_TOTALS, STAT_PASSES_DEFENSED);
    Set_Up_Pass(SECOND_DOWN, 60);
    Apply(PASS_INCOMPLETE, {Below(0, 5)});
    EXPECT_EQ(Result(), RESULT_INCOMPLETE);
    EXPECT_EQ(pGame->nPlayYards, 0);
    EXPECT_EQ(pGame->nPlaySeconds, 12 / 10 + 4);
    EXPECT_NE(pGame->nFlags & GAME_FLAG_TIMEOUT_STOP, 0);
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][7], 1);
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][8], 0);

    Set_Up_Pass(SECOND_DOWN, 60);
    Apply(PASS_KNOCKED_DOWN, {});
    EXPECT_EQ(Result(), RESULT_KNOCKED_DOWN);
    EXPECT_EQ(pGame->currentPlay.nPlayer2, Receiver_Id());
    EXPECT_EQ(Totals(TEST_VISITOR, DEFENCE_TOTALS, STAT_PASSES_DEFENSED), nDefensed + 1);
}

// A pass goes long when the 65000 draw falls below m, the tight end's reach: the league's yards
// per completion times (2 x 70 + 70 - 70) / 175, 85 % of it. The other long and medium draws fail.
TEST_F(PassPlayTest, APassGoesLongOnlyBelowTheReceiversReach) {
    Set_Up_Pass(FIRST_DOWN, 60);
    ASSERT_EQ(Get_Player_Vital_Stat(TEST_HOME, Receiver(), VITAL_POSITION), POS_TE);
    int l = Get_Historical_Average_Stat(STAT_YARDS_PER_COMPLETION, Get_Season_Year());
    int m = Mul_Div(Mul_Div(l, 140, 175), 85, 100);
    Queue_Draws({0.5, 0.5, Below(m - 1, 65000), HIGH});
    int nLong = Get_Pass_Depth(pGame, Receiver());
    Queue_Draws({0.5, 0.5, Below(m, 65000), HIGH, HIGH});
    int nShort = Get_Pass_Depth(pGame, Receiver());
    EXPECT_EQ(nLong - nShort, 11 + 89);
}

// No return: the ball stays at the catch point, 5 yards past the line of scrimmage.
TEST_F(PassPlayTest, AnInterceptionChangesPossession) {
    int nInterceptions = Totals(TEST_VISITOR, DEFENCE_TOTALS, STAT_INTERCEPTIONS);
    Set_Up_Pass(THIRD_DOWN, 60);
    Apply(PASS_INTERCEPTED, {0.5, 0.5, 0.0, 0.0, 0.0});
    EXPECT_EQ(Result(), RESULT_INTERCEPTED);
    EXPECT_EQ(pGame->nPossession, TEST_VISITOR);
    EXPECT_EQ(pGame->nYardLine, 40);
    EXPECT_EQ(pGame->nPlayYards, -5);
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][10], 1);
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_PASS_ATTEMPTS],
              1);  // a throw all the same
    EXPECT_EQ(Totals(TEST_VISITOR, DEFENCE_TOTALS, STAT_INTERCEPTIONS), nInterceptions + 1);
}

// The interceptor runs back up to a sixth of his speed plus 1 (plus more for a catch short of 4
// yards), times up to 12, less up to 79, from the catch.
TEST_F(PassPlayTest, AnInterceptionReturnFollowsTheInterceptorsSpeed) {
    Set_Up_Pass(THIRD_DOWN, 60);
    // Half of 70 / 6 + 1 is 6, times 6 is 36 from the catch 5 yards out.
    Apply(PASS_INTERCEPTED, {0.5, 0.5, 0.5, Below(6, 13), 0.0, 0.9});
    EXPECT_EQ(pGame->nPlayYards, 31);
}

// A quarter of the watched interceptions are told as batted down by a defender first; the draw
// after a miss of that quarter names a pass rusher a third of the time.
TEST_F(PassPlayTest, AQuarterOfTheInterceptionsAreToldAsBattedDown) {
    for (int nDraw : {24, 25}) {
        Set_Up_Pass(THIRD_DOWN, 60);
        Watch_Play();
        Apply(PASS_INTERCEPTED, {0.5, 0.5, 0.0, 0.0, 0.0, 0.5, Below(nDraw, 100), 0.9});
        EXPECT_EQ(Told_Line(NARRATION_KNOCKED_DOWN).empty(), nDraw >= 25) << nDraw;
    }
}

// After a catch: a short gain is told with a hit under 3 % a yard, a longer one with a hit by a
// defender under 10 %, and no gain with a hit under 30 %.
TEST_F(PassPlayTest, AHitAfterTheCatchIsToldByTheYardsAfterIt) {
    struct {
        int nAfter, nPercent;
        bool bHit;
    } kCases[] = {
        {1, 2, true}, {1, 3, false},  {4, 11, true}, {4, 12, false},
        {7, 9, true}, {7, 10, false}, {0, 29, true}, {0, 30, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nAfter << " yards, draw " << c.nPercent);
        Set_Up_Pass(FIRST_DOWN, 60);
        Watch_Play();
        Fill_Draws(Below(c.nPercent, 100));
        Narrate_Completed_Pass(pGame, Receiver(), c.nAfter, c.nAfter + 5);
        EXPECT_EQ(Told_Line(NARRATION_HIT).empty(), !c.bHit);
        if (!c.bHit)
            continue;
        int nHitter = Event_Player(NARRATION_HIT);
        bool bDefender = false;
        for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++)
            bDefender |=
                nHitter == Get_Player_ID(Defence(), pGame->aabOnField[VISITOR_SIDE][nSpot]);
        EXPECT_TRUE(bDefender) << nHitter;
    }
}

// The loss is the smaller of 5 + a draw and half of that plus the total.
TEST_F(PassPlayTest, ASackLosesYardsAndFromTheThreeIsASafety) {
    Set_Up_Pass(SECOND_DOWN, 60);
    Apply(PASS_SACKED, {Below(0, 5)});
    EXPECT_EQ(Result(), RESULT_SACK);
    EXPECT_EQ(pGame->nPlayYards, -5);
    EXPECT_EQ(pGame->currentPlay.nPlayer1, Passer_Id());
    EXPECT_EQ(pGame->aanTeamTotals[VISITOR_SIDE][11], 1);

    Set_Up_Pass(SECOND_DOWN, 97);
    Apply(PASS_SACKED, {Below(0, 5)});
    EXPECT_EQ(Result(), RESULT_SAFETY);
    EXPECT_EQ(pGame->nPlayYards, -3);

    // A sack fumble is a sack too: in the sack total and the net passing yards.
    Set_Up_Pass(SECOND_DOWN, 60);
    int nSacks = pGame->aanTeamTotals[VISITOR_SIDE][11];
    int nPassingYards = pGame->aanTeamTotals[HOME_SIDE][9];
    pGame->nPlaySeconds = 0;
    Apply(PASS_SACK_FUMBLE, {Below(0, 5), Below(3, 7), 0.5, 0.5, HIGH, 0.0, 0.0, 0.0});
    EXPECT_EQ(Result(), RESULT_FUMBLE_LOST);
    EXPECT_EQ(pGame->nPlaySeconds, 7 + 3);
    EXPECT_EQ(pGame->nPossession, TEST_VISITOR);
    EXPECT_EQ(pGame->nPlayYards, 5);  // the ball is recovered where the passer went down
    EXPECT_EQ(pGame->aanTeamTotals[VISITOR_SIDE][11], nSacks + 1);
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][9], nPassingYards - 5);
}

// The outcome draw: 0 is incomplete, 1 knocked down; on a try no interception at any draw.
TEST_F(PassPlayTest, TheOutcomeDrawAtItsEndsAndOnATry) {
    Set_Up_Pass(FIRST_DOWN, 60);
    Queue_Draws({0.0});
    EXPECT_EQ(Get_Pass_Outcome(pGame, Receiver(), 8.0f, 12.0f, 1), PASS_INCOMPLETE);
    Queue_Draws({1.0});
    EXPECT_EQ(Get_Pass_Outcome(pGame, Receiver(), 8.0f, 12.0f, 1), PASS_KNOCKED_DOWN);

    Set_Up_Pass(CONVERSION_ATTEMPT, 2);
    for (int k = 0; k <= 100; k++) {
        Queue_Draws({k / 100.0, HIGH});
        EXPECT_NE(Get_Pass_Outcome(pGame, Receiver(), 2.0f, 3.0f, 1), PASS_INTERCEPTED) << k;
    }
}

// The interception weight is held between a hundredth and a half of the incompletion weight. A
// sweep of the first draw over 0..1 gives each outcome its share of the summed weights, so the
// interceptions to the incompletions show where it was held.
TEST_F(PassPlayTest, TheInterceptionWeightIsHeldByTheIncompletionWeight) {
    const struct {
        const char* szCase;
        int nDown;
        float fDefence, fControl, fCatch, fTotal, fShare;
    } kCases[] = {
        {"a deep throw on fourth down keeps 1 / C: the floor", FOURTH_DOWN, 70, 70, 30, 35, 0.01f},
        {"a wild passer against ball hawks: the ceiling", FIRST_DOWN, 99, 1, 8, 12, 0.5f},
    };
    const int kDraws = 4000;
    for (const auto& c : kCases) {
        Set_Up_Pass(c.nDown, 60);
        Rate_Side(VISITOR_SIDE, c.fDefence);
        Set_Player_Rating(TEST_HOME, pGame->aabOnField[HOME_SIDE][0], c.fControl, RATING_CONTROL);
        int anOutcomes[PASS_SACK_FUMBLE + 1] = {};
        for (int k = 0; k < kDraws; k++) {
            Queue_Draws({(k + 0.5) / kDraws, HIGH});
            anOutcomes[Get_Pass_Outcome(pGame, Receiver(), c.fCatch, c.fTotal, 1)]++;
        }
        EXPECT_NEAR(anOutcomes[PASS_INTERCEPTED], c.fShare * anOutcomes[PASS_INCOMPLETE], 2)
            << c.szCase;
    }
}

// The ball goes to the primary when the draw of 0..99 is at most his chance: h below 56 is the
// chance, from 56 on (h + 55) / 2. The tight end of Pro 852 rated 70 throughout has h = 70 - 70 +
// 25; the wide receiver of Pro 262 Hover, first at his depth against single coverage, rated 88.2
// has h = 88 - 70 + 35 + 3 = 56 and the chance 55.
TEST_F(PassPlayTest, TheDrawThrowsToThePrimaryUpToHisChance) {
    const struct {
        int nCall, nSpot;
        float fRating;
        int nDraw, bPrimary;
    } kCases[] = {
        {PRO_852, PRIMARY_SPOT, 70, 0, 1},
        {PRO_852, PRIMARY_SPOT, 70, 25, 1},
        {PRO_852, PRIMARY_SPOT, 70, 26, 0},
        {PRO_262_HOVER, HOVER_PRIMARY_SPOT, 88.2f, 55, 1},
        {PRO_262_HOVER, HOVER_PRIMARY_SPOT, 88.2f, 56, 0},
    };
    for (const auto& c : kCases) {
        Set_Up_Pass(FIRST_DOWN, 60);
        Call_Play(c.nCall, FOUR_THREE_CONTAIN);
        Rate_Player(TEST_HOME, pGame->aabOnField[HOME_SIDE][c.nSpot], c.fRating);
        int bPrimary = -1;
        Queue_Draws({Below(c.nDraw, 100)});
        int nTarget = Choose_Pass_Target(pGame, &bPrimary);
        EXPECT_EQ(bPrimary, c.bPrimary) << "call " << c.nCall << ", draw " << c.nDraw;
        if (c.bPrimary) {
            EXPECT_EQ(nTarget, c.nSpot - 1);
        }
    }
}

// The coverage is told in one of its first thirteen tellings below a draw of 72 in 100, else in
// one of 15 to 19; a second coverage man takes 13 or 14.
TEST_F(PassPlayTest, TheCoverageIsToldByItsDraws) {
    const struct {
        int nSecond;
        double dFirst, dSecond;
        int nVariant;
    } kCases[] = {
        {0, Below(0, 100), Below(0, 13), 0},
        {0, Below(71, 100), Below(12, 13), 12},
        {0, Below(72, 100), Below(0, 5), 15},
        {0, Below(99, 100), Below(4, 5), 19},
        {1, Below(0, 2), 0.5, 13},
        {1, Below(1, 2), 0.5, 14},
    };
    for (const auto& c : kCases) {
        Queue_Draws({c.dFirst, c.dSecond});
        EXPECT_EQ(Choose_Narration_Variant(pGame, NARRATION_COVERAGE, 0, c.nSecond, 0, 5, -1),
                  c.nVariant)
            << c.nSecond << ", " << c.dFirst;
    }
}

}  // namespace
