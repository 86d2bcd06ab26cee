// The player an event credits: the frequency estimates of a defender and a lineman, and the
// weighted choice of a sacker over a fixed sequence of draws.
#include "database/games.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players_writes.h"
#include "database/test_league_doors.h"
#include "engine/engine_internal.h"
#include "engine/play_test_fixture.h"

namespace {

#define PRO_DIVE 0
#define PRO_852 31            // a pass
#define FOUR_THREE_CONTAIN 3  // DE DT DT DE rush, LBs zone / contain / zone, CBs man, Ss deep

class EventPlayerTest : public PlayTest {};

struct ESTIMATE_CASE {
    int nStat, nExpected;
};

TEST_F(EventPlayerTest, AMiddleLinebackerRatedSeventyEverywhere) {
    int nSlot = Get_Team_Position_Player(TEST_VISITOR, POS_LB, 0);
    Rate_Player(TEST_VISITOR, nSlot, 70.0f);
    Set_Player_Byte_Stat(TEST_VISITOR, nSlot, BYTE_EXPANDED_POSITION, ROLE_MLB);
    const ESTIMATE_CASE kCases[] = {
        {2, 57},  // round(1.3 x (30 + 0 + 7 + 7))
        {3, 15},  // (30 + 30) / 4
        {4, 9},   // 30 x 30 / 100
        {5, 58},  // 2 x (9 + 10 + 10)
        {6, 4},   // round(0.4 x 10)
        {7, 92},  // 35 x round(35 x 30 / 20) / 10, halved
        {8, 6},   // (140 + 70 + 70 - 160) / 20
    };
    for (const ESTIMATE_CASE& c : kCases)
        EXPECT_EQ(Estimate_Player_Stat_Frequency(TEST_VISITOR, nSlot, c.nStat), c.nExpected)
            << "stat " << c.nStat;
    // Pass Rush of 20 or of 40 gives no sacks.
    for (float fRush : {20.0f, 40.0f}) {
        Set_Player_Rating(TEST_VISITOR, nSlot, fRush, RATING_PASS_RUSH);
        EXPECT_EQ(Estimate_Player_Stat_Frequency(TEST_VISITOR, nSlot, 4), 0);
    }
    Clear_Errors();
    EXPECT_EQ(Estimate_Player_Stat_Frequency(TEST_VISITOR, nSlot, 12), -1);
    EXPECT_EQ(Last_Error(),
              "Unhandled stat in Estimate_Player_Stat_Frequency(TNUM nTeam, INDEX "
              "nPlayer, int nStat)");
}

// An estimate asked again after a rating or the role changed is the new one.
TEST_F(EventPlayerTest, AnEstimateFollowsTheRatingsAndTheRole) {
    int nSlot = Get_Team_Position_Player(TEST_VISITOR, POS_LB, 0);
    Rate_Player(TEST_VISITOR, nSlot, 70.0f);
    Set_Player_Byte_Stat(TEST_VISITOR, nSlot, BYTE_EXPANDED_POSITION, ROLE_MLB);
    EXPECT_EQ(Estimate_Player_Stat_Frequency(TEST_VISITOR, nSlot, 2), 57);
    Set_Player_Rating(TEST_VISITOR, nSlot, 90.0f, RATING_TACKLING);
    EXPECT_EQ(Estimate_Player_Stat_Frequency(TEST_VISITOR, nSlot, 2),
              99);  // 1.3 x (50 + 10 + 7 + 9)
    Set_Player_Byte_Stat(TEST_VISITOR, nSlot, BYTE_EXPANDED_POSITION, ROLE_OLB);
    EXPECT_EQ(Estimate_Player_Stat_Frequency(TEST_VISITOR, nSlot, 2), 76);
    Set_Derived_Caches_On(0);
    EXPECT_EQ(Estimate_Player_Stat_Frequency(TEST_VISITOR, nSlot, 2), 76);
    Set_Derived_Caches_On(1);
}

// An estimate that fails is never kept: every ask reports it again.
TEST_F(EventPlayerTest, AFailedEstimateIsReportedEveryTime) {
    int nSlot = Get_Team_Position_Player(TEST_VISITOR, POS_WR, 0);
    Rate_Player(TEST_VISITOR, nSlot, 70.0f);  // a written record: its estimates may be kept
    for (int n = 0; n < 2; n++) {
        Clear_Errors();
        EXPECT_EQ(Estimate_Player_Stat_Frequency(TEST_VISITOR, nSlot, 2), -1);  // his tackles
        EXPECT_NE(Last_Error(), "") << "ask " << n;
    }
}

TEST_F(EventPlayerTest, AnOffensiveLinemanByHisBlockingAndDiscipline) {
    int nSlot = Get_Team_Position_Player(TEST_HOME, POS_G, 0);
    Set_Player_Rating(TEST_HOME, nSlot, 80.0f, RATING_PASS_BLOCKING);
    Set_Player_Rating(TEST_HOME, nSlot, 110.0f, RATING_DISCIPLINE);
    EXPECT_EQ(Estimate_Player_Stat_Frequency(TEST_HOME, nSlot, 4), 25);
    EXPECT_EQ(Estimate_Player_Stat_Frequency(TEST_HOME, nSlot, 10), 1);
}

// Sack weights of the 4-3 Contain at 70 everywhere: the ends 9 x 3, the tackles int(1.5 x 9) x 3,
// the contain linebacker 10 x 9; zone and man defenders none. Running sums 27, 66, 105, 132, 222.
TEST_F(EventPlayerTest, ASackerIsDrawnByWeightAndNeverFromCoverage) {
    Call_Play(PRO_852, FOUR_THREE_CONTAIN);
    Rate_Side(VISITOR_SIDE, 70.0f);
    const struct {
        double u;
        int nSpot;
    } kDraws[] = {{0.1, 0}, {0.25, 1}, {0.45, 2}, {0.55, 3}, {0.6, 5}, {0.999, 5}};
    for (const auto& d : kDraws) {
        Queue_Draws({d.u});
        EXPECT_EQ(Choose_Game_Event_Player(pGame, GROUP_DEFENCE, 4, 0),
                  pGame->aabOnField[VISITOR_SIDE][d.nSpot])
            << d.u;
    }
}

// A defender past 9 tackles a game this season, solo and assisted, weighs less (nothing before
// his first game counts). The first spot rated 70 weighs 44 for a tackle, 33 once cut by 9/12;
// the other ten, rated 20, weigh 40 to 43 together, so a draw of 0.48 falls on the first spot
// only when he is not cut.
TEST_F(EventPlayerTest, ATacklerPastNineTacklesAGameIsChosenLess) {
    const struct {
        const char* szName;
        int nSolo, nAssists, nGames, bChosen;
        double fDraw = 0.48;
    } kCases[] = {
        {"no tackles yet", 0, 0, 1, 1},
        {"12 solo tackles in a game", 12, 0, 1, 0},
        {"6 solo and 6 assisted in a game", 6, 6, 1, 0},
        {"the same 12 over two games", 6, 6, 2, 1},
        {"a tackle before his first game counts", 1, 0, 0, 0},
        {"past the cap he still weighs something", 12, 0, 1, 1, 0.01},
    };
    Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
    Rate_Side(VISITOR_SIDE, 20.0f);
    int nSlot = pGame->aabOnField[VISITOR_SIDE][0];
    Rate_Player(TEST_VISITOR, nSlot, 70.0f);
    ASSERT_EQ(Estimate_Player_Stat_Frequency(TEST_VISITOR, nSlot, 2), 44);
    pGame->nPlayYards = 4;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szName);
        Set_Player_Stat(TEST_VISITOR, nSlot, SEASON_CURRENT, 2, c.nSolo);
        Set_Player_Stat(TEST_VISITOR, nSlot, SEASON_CURRENT, 3, c.nAssists);
        Set_Player_Stat(TEST_VISITOR, nSlot, SEASON_CURRENT, 0, c.nGames);
        Queue_Draws({c.fDraw});
        EXPECT_EQ(Choose_Game_Event_Player(pGame, GROUP_DEFENCE, 2, 0) == nSlot, c.bChosen);
    }
}

// A draw of 0 falls on the first spot that weighs something, never on one that weighs nothing;
// a reception no receiver weighs anything for goes to one of the receivers (spots 1 to 5).
TEST_F(EventPlayerTest, ADrawOfZeroAndAnEventNobodyWeighs) {
    Call_Play(PRO_852, FOUR_THREE_CONTAIN);
    Rate_Side(VISITOR_SIDE, 70.0f);
    Set_Player_Rating(TEST_VISITOR, pGame->aabOnField[VISITOR_SIDE][0], 20.0f, RATING_PASS_RUSH);
    Queue_Draws({0.0});
    EXPECT_EQ(Choose_Game_Event_Player(pGame, GROUP_DEFENCE, 4, 0),
              pGame->aabOnField[VISITOR_SIDE][1]);
    Queue_Draws({0.0});
    EXPECT_EQ(Choose_Game_Event_Player(pGame, GROUP_SKILL, 10, 0),
              pGame->aabOnField[HOME_SIDE][1]);
    Clear_Errors();  // the receivers' estimates of receptions are reported
}

// A draw landing exactly on a running sum falls on the spot that reaches it, one just past it on
// the next spot that weighs something. A word w draws w / (2^32 - 1) of the total, so with the
// weights summing to 2^32 - 1 the word is the draw.
TEST_F(EventPlayerTest, ADrawOnARunningSumFallsOnTheSpotThatReachesIt) {
    const int anWeights[FORMATION_SPOTS] = {INT32_MAX, 0, INT32_MAX, 1};
    const struct {
        uint32_t uWord;
        int nSpot;
    } kCases[] = {{0u, 0},           {0x7FFFFFFFu, 0}, {0x80000000u, 2},
                  {0xFFFFFFFEu, 2}, {0xFFFFFFFFu, 3}};
    for (const auto& c : kCases) {
        uint32_t auWords[MT_STATE_WORDS] = {};
        auWords[0] = Untemper(c.uWord);
        Set_Random_State_At(auWords, 0);
        EXPECT_EQ(Draw_Weighted_Spot(anWeights, 0xFFFFFFFFll), c.nSpot) << c.uWord;
    }
}

// A tackle's yards move the weight by position: past 5 yards the linemen fade (out from 10), past
// 15 the backs gain, past 25 the linebackers fade; on a run stopped short of 3 the tackles gain,
// the ends a little, the safeties fade and the corners are out. The rule as stated, cut toward 0.
static int Tackle_By_Yards_Rule(int y, int bShortRun, int nPosition, int w) {
    int bLineman = nPosition == POS_DE || nPosition == POS_DT;
    if (y > 5) {
        if (bLineman)
            return y < 10 ? w / 2 : 0;
        if (nPosition == POS_CB && y > 15)
            return w + w / 2;
        if (nPosition == POS_S && y > 15)
            return w + w / 3;
        return nPosition == POS_LB && y > 25 ? w / 3 : w;
    }
    if (!bShortRun)
        return w;
    switch (nPosition) {
    case POS_DT: return w + w / 2;
    case POS_DE: return w + w / 3;
    case POS_S: return w / 2;
    case POS_CB: return 0;
    default: return w;
    }
}

TEST_F(EventPlayerTest, ATacklersWeightByTheYardsAndHisPosition) {
    const struct {
        int nYards, bShortRun, nPosition, w, nExpected;
    } kCases[] = {
        {2, 1, POS_DT, 45, 67}, {2, 1, POS_DE, 44, 58}, {2, 1, POS_S, 45, 22},
        {2, 1, POS_CB, 45, 0},  {2, 1, POS_LB, 45, 45}, {4, 0, POS_CB, 45, 45},
        {9, 0, POS_DE, 45, 22}, {10, 0, POS_DT, 45, 0}, {16, 0, POS_CB, 45, 67},
        {16, 0, POS_S, 44, 58}, {25, 0, POS_LB, 45, 45}, {26, 0, POS_LB, 44, 14},
        {26, 0, POS_S, -7, -9}, {9, 0, POS_DT, -7, -3},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(Scale_Tackle_For_Yards(c.nYards, c.bShortRun, c.nPosition, c.w), c.nExpected)
            << c.nYards << " yards, position " << c.nPosition << ", weight " << c.w;
    // Every position and distance, and weights up to the largest whose half more still fits, as
    // the rule gives them.
    const int kWeights[] = {0, 1, 2, 3, 5, 100, 65537, 1431655764, -1, -2, -3, -100, -1431655764};
    for (int y = -3; y <= 40; y++)
        for (int bShortRun = 0; bShortRun <= (y < 3); bShortRun++)
            for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
                for (int w : kWeights)
                    ASSERT_EQ(Scale_Tackle_For_Yards(y, bShortRun, nPosition, w),
                              Tackle_By_Yards_Rule(y, bShortRun, nPosition, w))
                        << y << " yards, short run " << bShortRun << ", position " << nPosition
                        << ", weight " << w;
}

// What a choice keeps of a player answers for his version: a move through the door is read at
// once, one behind it is named by the check of the kept tables.
TEST_F(EventPlayerTest, AnEndMovedOffTheDefenceIsNoLongerDrawn) {
    Call_Play(PRO_852, FOUR_THREE_CONTAIN);
    Rate_Side(VISITOR_SIDE, 70.0f);
    int nEnd = pGame->aabOnField[VISITOR_SIDE][0];
    Queue_Draws({0.1});
    ASSERT_EQ(Choose_Game_Event_Player(pGame, GROUP_DEFENCE, 4, 0), nEnd);
    Set_Player_Vital_Stat(TEST_VISITOR, nEnd, VITAL_POSITION, POS_WR);
    Queue_Draws({0.1});
    EXPECT_EQ(Choose_Game_Event_Player(pGame, GROUP_DEFENCE, 4, 0),
              pGame->aabOnField[VISITOR_SIDE][1]);
    EXPECT_TRUE(Are_Kept_Event_Estimates_Current());
    Test_Unnoted_Player_Record(TEST_VISITOR, nEnd)->anVitalStats[VITAL_POSITION] = POS_DE;
    EXPECT_FALSE(Are_Kept_Event_Estimates_Current());
    Test_Unnoted_Player_Record(TEST_VISITOR, nEnd)->anVitalStats[VITAL_POSITION] = POS_WR;
}

// A kept estimate answers for the record it was worked out from: a rating changed behind the door
// is named by the check of the kept tables, and put back it is not.
TEST_F(EventPlayerTest, TheCheckNamesAKeptEstimateARatingNoLongerGives) {
    int nSlot = Get_Team_Position_Player(TEST_VISITOR, POS_LB, 0);
    Rate_Player(TEST_VISITOR, nSlot, 70.0f);
    Set_Player_Byte_Stat(TEST_VISITOR, nSlot, BYTE_EXPANDED_POSITION, ROLE_MLB);
    ASSERT_EQ(Estimate_Player_Stat_Frequency(TEST_VISITOR, nSlot, 2), 57);
    ASSERT_EQ(Estimate_Player_Stat_Frequency(TEST_VISITOR, nSlot, 4), 9);
    EXPECT_TRUE(Are_Kept_Event_Estimates_Current());
    const struct {
        const char* szWhat;
        int nRating;  // read by one of the two kept estimates only
    } kCases[] = {{"tackling, read by the tackles", RATING_TACKLING},
                  {"pass rush, read by the sacks", RATING_PASS_RUSH}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szWhat);
        float* pRating = &Test_Unnoted_Player_Record(TEST_VISITOR, nSlot)->afRatings[c.nRating];
        *pRating = 90.0f;
        EXPECT_FALSE(Are_Kept_Event_Estimates_Current());
        *pRating = 70.0f;
        EXPECT_TRUE(Are_Kept_Event_Estimates_Current());
    }
}

// The weights kept for a lineup read no injury: a hurt end still weighs as before, while his
// pass rush moved through the door is read at once. A kept lineup a rating behind the door no
// longer gives is named by the check. Weights as in the sacker's draw above.
TEST_F(EventPlayerTest, AKeptLineupFollowsTheRatingsButNotTheInjuries) {
    Call_Play(PRO_852, FOUR_THREE_CONTAIN);
    Rate_Side(VISITOR_SIDE, 70.0f);
    int nEnd = pGame->aabOnField[VISITOR_SIDE][0];
    Queue_Draws({0.1});
    ASSERT_EQ(Choose_Game_Event_Player(pGame, GROUP_DEFENCE, 4, 0), nEnd);
    Set_Player_Vital_Stat(TEST_VISITOR, nEnd, VITAL_INJURY_WEEKS, 2);
    Queue_Draws({0.1});
    EXPECT_EQ(Choose_Game_Event_Player(pGame, GROUP_DEFENCE, 4, 0), nEnd);
    EXPECT_TRUE(Are_Kept_Event_Estimates_Current());
    Set_Player_Vital_Stat(TEST_VISITOR, nEnd, VITAL_INJURY_WEEKS, 0);

    // Behind the door the end's pass rush gives him no sacks: the kept weights are stale. Once he
    // is hurt through the door his own kept estimates answer no more, but the lineup still does.
    float* pRush = &Test_Unnoted_Player_Record(TEST_VISITOR, nEnd)->afRatings[RATING_PASS_RUSH];
    *pRush = 20.0f;
    EXPECT_FALSE(Are_Kept_Event_Estimates_Current());
    Set_Player_Vital_Stat(TEST_VISITOR, nEnd, VITAL_INJURY_WEEKS, 1);
    EXPECT_FALSE(Are_Kept_Event_Estimates_Current());
    Queue_Draws({0.1});
    EXPECT_EQ(Choose_Game_Event_Player(pGame, GROUP_DEFENCE, 4, 0), nEnd) << "the lineup answers";
    *pRush = 70.0f;
    EXPECT_TRUE(Are_Kept_Event_Estimates_Current());
    Set_Player_Vital_Stat(TEST_VISITOR, nEnd, VITAL_INJURY_WEEKS, 0);

    // Through the door: the end weighs nothing, and 0.1 of the other 195 falls on the tackle.
    Set_Player_Rating(TEST_VISITOR, nEnd, 20.0f, RATING_PASS_RUSH);
    Queue_Draws({0.1});
    EXPECT_EQ(Choose_Game_Event_Player(pGame, GROUP_DEFENCE, 4, 0),
              pGame->aabOnField[VISITOR_SIDE][1]);
    EXPECT_TRUE(Are_Kept_Event_Estimates_Current());
}

// A player's kept facts answer while his team's abilities stand, his injury aside: his position
// changed behind the door once he is hurt is named by the check of the kept tables.
TEST_F(EventPlayerTest, TheCheckNamesAKeptPositionOfAHurtPlayer) {
    Call_Play(PRO_852, FOUR_THREE_CONTAIN);
    int nEnd = pGame->aabOnField[VISITOR_SIDE][0];
    Queue_Draws({0.05});
    ASSERT_EQ(Choose_Game_Event_Player(pGame, GROUP_DEFENCE, EVENT_ANY_PLAYER, 0), nEnd);
    Set_Player_Vital_Stat(TEST_VISITOR, nEnd, VITAL_INJURY_WEEKS, 2);
    EXPECT_TRUE(Are_Kept_Event_Estimates_Current());
    Test_Unnoted_Player_Record(TEST_VISITOR, nEnd)->anVitalStats[VITAL_POSITION] = POS_CB;
    EXPECT_FALSE(Are_Kept_Event_Estimates_Current());
    Test_Unnoted_Player_Record(TEST_VISITOR, nEnd)->anVitalStats[VITAL_POSITION] = POS_DE;
    EXPECT_TRUE(Are_Kept_Event_Estimates_Current());
    Set_Player_Vital_Stat(TEST_VISITOR, nEnd, VITAL_INJURY_WEEKS, 0);
}

// Every player of the side weighs the same for an event of any player.
TEST_F(EventPlayerTest, AnyPlayerOfTheSideWithEqualWeight) {
    Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
    for (int nSpot : {0, 4, 10}) {
        Queue_Draws({(nSpot + 0.5) / FORMATION_SPOTS});
        EXPECT_EQ(Choose_Game_Event_Player(pGame, GROUP_SKILL, EVENT_ANY_PLAYER, 0),
                  pGame->aabOnField[HOME_SIDE][nSpot]);
    }
}

}  // namespace
