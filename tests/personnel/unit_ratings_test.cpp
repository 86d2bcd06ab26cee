// Team unit strengths and their league ranks, on fixture teams given flat ratings.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <vector>

#include "database/games.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "personnel/personnel_internal.h"
#include "common/value_digest.h"

namespace {

class UnitRatingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
    }

    static void Flatten_Team(int nTeam, float fValue) {
        for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
            for (int nRating = 0; nRating < RATING_COUNT; nRating++)
                Set_Player_Rating(nTeam, nSlot, fValue, nRating);
    }

    static int Pos(int nTeam, int nPosition, int n) {
        return (int)Compute_Position_Rating(nTeam, Get_Team_Position_Player(nTeam, nPosition, n),
                                            nPosition);
    }

    static int Rush(int nTeam, int nPosition, int n) {
        return (int)Get_Player_Rating(nTeam, Get_Team_Position_Player(nTeam, nPosition, n),
                                      RATING_RUSHING);
    }
};

TEST_F(UnitRatingsTest, RunningDividesByTheEraOfTheSeason) {
    Flatten_Team(2, 60.0f);
    int nLinePos = (Pos(2, POS_C, 0) + Pos(2, POS_T, 0) + Pos(2, POS_T, 1) + Pos(2, POS_G, 0) +
                    Pos(2, POS_G, 1)) /
                   5;
    int nRush = Rush(2, POS_RB, 0);
    int nBase = Pos(2, POS_RB, 0) + nRush + nLinePos + 3 * 60;  // the line's blocking is 3 x 60
    struct {
        int nYear, nSum, nDivisor;
    } kCases[] = {
        {2000, nBase, 6}, {1999, nBase + nRush, 7}, {1984, nBase + nRush + Rush(2, POS_FB, 0), 8}};
    for (const auto& c : kCases) {
        gSeasonNumber = c.nYear - gUniverseStats[UNIVERSE_FIRST_YEAR];
        EXPECT_EQ(Rate_Running_Unit(2), c.nSum * 12 / c.nDivisor - 217) << c.nYear;
    }
    // A mobile quarterback adds half of what his run skill has above 75.
    gSeasonNumber = 2000 - gUniverseStats[UNIVERSE_FIRST_YEAR];
    int nQb = Get_Team_Position_Player(2, POS_QB, 0);
    for (int nRating : {RATING_POWER, RATING_SPEED, RATING_QUICKNESS, RATING_VISION, RATING_HANDS,
                        RATING_MOBILITY})
        Set_Player_Rating(2, nQb, 85.0f, nRating);
    int nBonus = (int)((Rush(2, POS_QB, 0) - 75) * 0.5f);
    EXPECT_GT(nBonus, 0);
    EXPECT_EQ(Rate_Running_Unit(2), (nBase + nBonus) * 12 / 6 - 217);
}

TEST_F(UnitRatingsTest, OtherUnitsOfAFlatTeam) {
    Flatten_Team(5, 60.0f);
    int nDefPos =
        (Pos(5, POS_DE, 0) + Pos(5, POS_DE, 1) + Pos(5, POS_DT, 0) + Pos(5, POS_DT, 1)) / 2;
    int nLbPos =
        (Pos(5, POS_LB, 0) + Pos(5, POS_LB, 1) + Pos(5, POS_LB, 2) + Pos(5, POS_LB, 3)) / 2;
    EXPECT_EQ(Rate_Run_Defense_Unit(5), (8 * 60 + 60 + nDefPos + nLbPos) * 12 / 13 - 102);
    int nCover = 120 + Pos(5, POS_CB, 0) + Pos(5, POS_CB, 1) + Pos(5, POS_S, 0) + Pos(5, POS_S, 1);
    EXPECT_EQ(Rate_Pass_Defense_Unit(5), (nCover + 60 + 120 + 120) * 10 / 11 - 35);
    EXPECT_EQ(Get_Team_Unit_Rating(5, UNIT_PASS_DEFENSE), Rate_Pass_Defense_Unit(5));
    EXPECT_EQ(Get_Team_Unit_Rating(5, 9), Rate_Running_Unit(5));
    EXPECT_EQ(Get_Team_Offense_Strength(5), 7 * Rate_Passing_Unit(5) + 3 * Rate_Running_Unit(5));
    // Kicker, punter and half of each returner.
    int nKicker = (Pos(5, POS_K, 0) + 3 * 60) / 2;
    int nPunter = (Pos(5, POS_P, 0) + 60) / 2;
    EXPECT_EQ(Rate_Special_Teams_Unit(5), (nKicker + nPunter + 60 / 2 + 60 / 2) * 12 / 4 - 277);
    EXPECT_EQ(
        Get_Team_Overall_Strength(5),
        ((Rate_Special_Teams_Unit(5) + 3 * Rate_Run_Defense_Unit(5) + 5 * Rate_Passing_Unit(5)) *
             3 +
         13 * Rate_Pass_Defense_Unit(5) + 10 * Rate_Running_Unit(5)) /
                5 +
            2 * Get_Team_Starters_Rating(5));
}

TEST_F(UnitRatingsTest, NanRatingIsRepairedAndStored) {
    int nLinebacker = Get_Team_Position_Player(3, POS_LB, 0);
    Set_Player_Rating(3, nLinebacker, NAN, RATING_RUN_DEFENSE);
    Rate_Run_Defense_Unit(3);
    EXPECT_FLOAT_EQ(Get_Player_Rating(3, nLinebacker, RATING_RUN_DEFENSE),
                    fmaxf(Get_Rating_Target_Mean(RATING_RUN_DEFENSE), RATING_FLOOR));
}

TEST_F(UnitRatingsTest, StrongestTeamRanksFirstAndEqualTeamsShareARank) {
    Flatten_Team(7, 95.0f);
    EXPECT_EQ(Get_Team_Offense_Rank(7), 0);
    EXPECT_EQ(Get_Team_Defense_Rank(7), 0);
    EXPECT_EQ(Get_Team_Overall_Rank(7), 0);
    Flatten_Team(8, 30.0f);
    Flatten_Team(9, 30.0f);
    for (int nStat = UNIT_STAT_RUNNING; nStat <= UNIT_STAT_SPECIAL_TEAMS; nStat++) {
        EXPECT_EQ(Get_Team_Stat_Rank(7, nStat), 0) << nStat;
        EXPECT_GT(Get_Team_Stat_Rank(8, nStat), FIXTURE_TEAM_COUNT / 2) << nStat;
    }
    EXPECT_EQ(Get_Team_Overall_Rank(8), Get_Team_Overall_Rank(9));
    EXPECT_EQ(Get_Team_Overall_Rank(8), FIXTURE_TEAM_COUNT - 2);
    // A win and a scored margin lift the power score over the bare strength.
    int nPower = Get_Team_Power_Score(8);
    EXPECT_EQ(nPower - Get_Team_Overall_Strength(8),
              15 * 2 * (Get_Team_Wins(8) - Get_Team_Losses(8)) +
                  2 * (Sum_Team_Points(8, 1) - Sum_Team_Points(8, 0)) +
                  15 * (Count_Team_Recent_Results(8, 5, RECENT_WINS) +
                        Count_Team_Recent_Results(8, 3, RECENT_WINS) +
                        Count_Team_Recent_Results(8, 1, RECENT_WINS) -
                        Count_Team_Recent_Results(8, 5, RECENT_LOSSES) -
                        Count_Team_Recent_Results(8, 3, RECENT_LOSSES) -
                        Count_Team_Recent_Results(8, 1, RECENT_LOSSES)));
}

// Every unit score of teams rated alike but for their level, pinned: the weights of the units'
// places and the positions' references behind the scores a person reads.
TEST_F(UnitRatingsTest, UnitScoresArePinned) {
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        Flatten_Team(nTeam, 40.0f + (float)nTeam);
    Clear_Team_Unit_Scores();
    memset(gRecentErrors, 0, sizeof gRecentErrors);
    ValueDigest digest;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        for (int nUnit = 0; nUnit < TEAM_UNIT_COUNT; nUnit++)
            digest.Add(Get_Team_Unit_Score(nTeam, nUnit));
    EXPECT_EQ(gRecentErrors[0], '\0');
    EXPECT_EQ(digest.Value(), 0xe5ed565c9c92f27cULL)
        << "new value 0x" << std::hex << digest.Value();
}

// A unit weighs each player by his place at the position: a player raised from 60 to 90 lifts the
// unit's score by his place's share, and a player past the unit's places not at all.
TEST_F(UnitRatingsTest, EachPlaceOfAUnitCountsByItsWeight) {
    const struct {
        int nUnit, nPosition;
        std::vector<int> anWeights;  // per cent by place
    } kUnits[] = {
        {0, POS_QB, {80, 15, 5}},
        {2, POS_TE, {55, 25, 15}},
        {3, POS_WR, {35, 30, 20, 10, 5, 0}},
        {6, POS_LB, {25, 25, 25, 15, 10, 0}},
        {7, POS_CB, {40, 40, 10, 7, 3}},
        {8, POS_S, {40, 40, 10, 7}},
    };
    const int nTeam = 3;
    Flatten_Team(nTeam, 60.0f);
    for (const auto& unit : kUnits) {
        Clear_Team_Unit_Scores();
        int nFlat = Get_Team_Unit_Score(nTeam, unit.nUnit);
        std::vector<int> anRises;
        for (size_t nPlace = 0; nPlace < unit.anWeights.size(); nPlace++) {
            int nSlot = Get_Team_Position_Player(nTeam, unit.nPosition, (int)nPlace);
            ASSERT_TRUE(Is_Player_Slot_Used(nTeam, nSlot)) << unit.nPosition << " " << nPlace;
            for (float fRating : {90.0f, 60.0f}) {
                for (int nRating = 0; nRating < RATING_COUNT; nRating++)
                    Set_Player_Rating(nTeam, nSlot, fRating, nRating);
                Clear_Team_Unit_Scores();
                if (fRating > 60.0f)
                    anRises.push_back(Get_Team_Unit_Score(nTeam, unit.nUnit) - nFlat);
            }
        }
        ASSERT_GT(anRises[0], 20) << unit.nUnit;
        for (size_t nPlace = 1; nPlace < anRises.size(); nPlace++)
            EXPECT_NEAR(anRises[nPlace],
                        anRises[0] * (double)unit.anWeights[nPlace] / unit.anWeights[0], 1.5)
                << "unit " << unit.nUnit << ", place " << nPlace;
    }
}

// The kickers' and punters' units of teams rated high and low, against their own references.
TEST_F(UnitRatingsTest, KickingUnitsOfHighAndLowTeamsArePinned) {
    Flatten_Team(0, 99.0f);
    Flatten_Team(1, 75.0f);
    Clear_Team_Unit_Scores();
    std::vector<int> anScores;
    for (int nTeam : {0, 1})
        for (int nUnit : {TEAM_UNIT_COUNT - 2, TEAM_UNIT_COUNT - 1})
            anScores.push_back(Get_Team_Unit_Score(nTeam, nUnit));
    EXPECT_EQ(anScores, (std::vector<int>{4712, 2786, 981, 868}));
}

// Every unit of a team rated 99 throughout, pinned: its values are high enough that a reference
// one off moves a score.
TEST_F(UnitRatingsTest, EveryUnitOfATopTeamIsPinned) {
    Flatten_Team(0, 99.0f);
    Clear_Team_Unit_Scores();
    std::vector<int> anScores;
    for (int nUnit = 0; nUnit < TEAM_UNIT_COUNT; nUnit++)
        anScores.push_back(Get_Team_Unit_Score(0, nUnit));
    EXPECT_EQ(anScores, (std::vector<int>{6402, 6333, 16672, 6000, 5743, 22046, 10525, 6772, 9116,
                                          4263, 4712, 2786}));
}

// The starters' rating counts each unit's first slots (a quarterback twice), every unit read
// at its own first slot; the overall strength follows the ratings it is made of.
TEST_F(UnitRatingsTest, StartersAreTheFirstSlotsOfEachUnit) {
    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
        for (int nRating = 0; nRating < RATING_COUNT; nRating++)
            Set_Player_Rating(4, nSlot, 50.0f + (float)(nSlot % 40), nRating);
    int nSum = 0;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        int nPosition = Get_Player_Vital_Stat(4, nSlot, VITAL_POSITION);
        int nUnit = Get_Position_Unit(nPosition);
        int nEmpty;
        if (nUnit < 0 ||
            nSlot >= Find_Team_Unit_Player(4, nUnit, &nEmpty) + (nUnit == UNIT_KICKERS ? 2 : 11))
            continue;
        nSum += (nPosition == POS_QB ? 2 : 1) * (int)Get_Player_Overall_Rating(4, nSlot);
    }
    EXPECT_EQ(Get_Team_Starters_Rating(4), nSum / 25);
    // The kept values, before and after a change, against the ones worked out anew.
    for (int nRound = 0; nRound < 2; nRound++) {
        Set_Derived_Caches_On(0);
        int nStarters = Get_Team_Starters_Rating(4);
        int nStrength = Get_Team_Overall_Strength(4);
        Set_Derived_Caches_On(1);
        EXPECT_EQ(Get_Team_Overall_Strength(4), nStrength) << nRound;
        EXPECT_EQ(Get_Team_Starters_Rating(4), nStarters) << nRound;
        Flatten_Team(4, 70.0f);
    }
}

// The blocking scores sum the truncated ratings of the players in slots 6..10 alone: (S - 150) x
// 1000 + 125, over 250, kept within 500..2000.
TEST_F(UnitRatingsTest, BlockingScoresOfTheLineSlots) {
    const struct {
        float fRun, fPass;
        int nRun, nPass;
    } kCases[] = {
        {80.0f, 60.0f, 1000, 600},   // 400 and 300
        {80.9f, 99.0f, 1000, 1380},  // each value truncated first
        {40.0f, 150.0f, 500, 2000},  // clamped at both ends
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.fRun);
        Flatten_Team(2, 99.0f);  // the slots around the line count nothing
        for (int nSlot = 6; nSlot <= 10; nSlot++) {
            Set_Player_Rating(2, nSlot, c.fRun, RATING_RUN_BLOCKING);
            Set_Player_Rating(2, nSlot, c.fPass, RATING_PASS_BLOCKING);
        }
        EXPECT_EQ(Get_Team_Run_Blocking_Score(2), c.nRun);
        EXPECT_EQ(Get_Team_Pass_Blocking_Score(2), c.nPass);
    }
}

// The check of the kept unit ratings finds a value a write behind the database's door left
// stale, and passes one that a noted write merely outdated.
TEST_F(UnitRatingsTest, TheKeptRatingsCheckFindsOnlyAnUnnotedWrite) {
    ASSERT_TRUE(Are_Derived_Caches_On());
    int nTackle = Get_Team_Position_Player(2, POS_T, 0);
    float fBlocking = Get_Player_Rating(2, nTackle, RATING_RUN_BLOCKING);
    int nRunning = Rate_Running_Unit(2);
    EXPECT_EQ(Are_Kept_Unit_Ratings_Current(), 1);

    Set_Player_Rating(2, nTackle, 20.0f, RATING_RUN_BLOCKING);
    EXPECT_EQ(Are_Kept_Unit_Ratings_Current(), 1);
    ASSERT_NE(Rate_Running_Unit(2), nRunning);  // worked out anew and kept

    Test_Unnoted_Player_Record(2, nTackle)->afRatings[RATING_RUN_BLOCKING] = fBlocking;
    EXPECT_EQ(Are_Kept_Unit_Ratings_Current(), 0);
    Build_Fixture_League();  // renewed: nothing is stale
    EXPECT_EQ(Are_Kept_Unit_Ratings_Current(), 1);
}

TEST_F(UnitRatingsTest, TeamsOutOfUseRateZero) {
    Set_Team_Stat(33, TEAM_CONTROL, CONTROL_NOT_IN_USE);
    for (int nTeam : {33, -1, 41}) {
        EXPECT_EQ(Get_Team_Overall_Strength(nTeam), 0) << nTeam;
        EXPECT_EQ(Get_Team_Power_Score(nTeam), 0) << nTeam;
        EXPECT_EQ(Get_Team_Power_Rank(nTeam), 0) << nTeam;
    }
    EXPECT_EQ(Get_Team_Stat_Rank(8, 39), 0);
    EXPECT_EQ(Get_Team_Stat_Rank(8, 45), 0);
}

}  // namespace
