// Derived player grades: the scouting step and the clamp, the kicking grades of other positions,
// the projected peak, the games-per-season write-back, and the summaries of non-returners.
#include "database/database_internal.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players_writes.h"
#include "player_test_fixture.h"

namespace {

class GradesTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        gCommissionerMode = 1;  // no scouting error: a grade reads as computed
        Put_Player(0, 0, 101, POS_QB);
        Put_Player(0, 1, 102, POS_K);
        Put_Player(0, 2, 103, POS_LB);
        Set_Age(0, 28);
        Set_Age(1, 28);
        Set_Age(2, 28);
    }

    static void Set_Age(int nSlot, int nAge) {
        Set_Player_Vital_Stat(0, nSlot, VITAL_BIRTH_DATE, (kYear - nAge) * 10000 + 101);
    }

    static int Grade(int nSlot, int nStat, int nSeason = SEASON_CURRENT) {
        return Get_Player_Stat(0, nSlot, nSeason, nStat);
    }
};

TEST_F(GradesTest, EveryGradeIsClampedToTheScale) {
    EXPECT_EQ(Grade(0, 214), 20);
    EXPECT_EQ(Grade(0, 224), 20);
    Set_Player_Stat(0, 2, SEASON_CURRENT, 0, 10);
    Set_Player_Stat(0, 2, SEASON_CURRENT, 1, 5);
    EXPECT_EQ(Grade(2, 208), 70);  // fewer than 21 games and starts
    Set_Player_Stat(0, 2, SEASON_CURRENT, 0, 16);
    EXPECT_EQ(Grade(2, 208), 2 * 21 + 30);
    Set_Player_Stat(0, 2, SEASON_CURRENT, 0, 40);
    EXPECT_EQ(Grade(2, 208), 99);
    for (int nStat = 200; nStat <= 233; nStat++) {
        for (int nSlot = 0; nSlot < 3; nSlot++) {
            int nValue = Grade(nSlot, nStat, SEASON_PREDICTED);
            EXPECT_GE(nValue, 20) << nStat << " slot " << nSlot;
            EXPECT_LE(nValue, 99) << nStat << " slot " << nSlot;
        }
    }
}

// A defender without games or starts would divide by zero: the term is 0 and the grade 20.
TEST_F(GradesTest, DefenderWithoutGamesHasTheLowestBallSecurity) {
    EXPECT_EQ(Grade(2, 207), 20);
}

TEST_F(GradesTest, KickingGradesOfOtherPositionsAreTwentyAndNotCached) {
    Enable_Derived_Stat_Cache();
    for (int nStat = 220; nStat <= 223; nStat++) {
        EXPECT_EQ(Grade(0, nStat, SEASON_PREDICTED), 20) << nStat;
        EXPECT_EQ(gDerivedStatCache2[0][0][nStat - FIRST_GRADE_STAT], 0) << nStat;
    }
    EXPECT_EQ(Grade(1, 223, SEASON_PREDICTED), 40);  // a kicker without kicks: 60 / 2 + 10
    EXPECT_NE(gDerivedStatCache2[0][1][223 - FIRST_GRADE_STAT], 0);
    Disable_Derived_Stat_Cache();
}

// A kicker's distance grade without long field goals: the longest kick, or 45 yards when under
// 20, sets the ceiling X; the games set the floor, 60 plus half of them.
TEST_F(GradesTest, KickingDistanceWithoutLongFieldGoals) {
    const struct {
        int nGames, nLongest, nGrade;
    } kCases[] = {
        {16, 0, 68},  // X = 60 (27 x 45 + 500 of 2000 x 70) is below the floor 0 + 8 + 60
        {0, 52, 65},  // X = 67 is above V + 65 = 65, itself above the floor 60
    };
    for (const auto& c : kCases) {
        Set_Player_Stat(0, 1, SEASON_CURRENT, STAT_GAMES, c.nGames);
        Set_Player_Stat(0, 1, SEASON_CURRENT, KICK_LONGEST_FIELD_GOAL, c.nLongest);
        EXPECT_EQ(Grade(1, STAT_KICKING_DISTANCE_GRADE), c.nGrade) << c.nGames << " " << c.nLongest;
    }
}

// The blocking score: build and rushing yards, with yards past 500 counting less in leagues from
// 1986 on, then pulled halfway back from beyond 30..70.
TEST_F(GradesTest, BlockingScoreOfRecentErasCountsYardsLess) {
    const struct {
        int nFirstYear, nWeight, nYards, nScore;
    } kCases[] = {
        {2021, 236, 508, 48},  // h = 12 + 0 + 8 + 30 = 50 x 6250 / (8 x 41 + 6250)
        {2021, 450, 723, 60},  // h = 15 - 11 + 115 + 30 = 149 x 6250 / (223 x 41 + 6250)
        {1985, 450, 723, 100},
        {2021, 300, 400, 77},  // h = 10 + 5 + 40 + 30 = 85: (85 + 70) / 2
    };
    for (const auto& c : kCases) {
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, c.nFirstYear);
        Set_Player_Vital_Stat(0, 2, VITAL_WEIGHT, c.nWeight);
        Set_Player_Stat(0, 2, SEASON_PREVIOUS, OFF_RUSHING_YARDS, c.nYards);
        EXPECT_EQ(Get_Player_Blocking_Score(0, 2), c.nScore) << c.nFirstYear << " " << c.nWeight;
    }
}

// A tight end's rushing card grade gains up to 150 for his yards after the catch, 300 less his
// rushing figure V when that is smaller, in the share his yards after the catch hold.
TEST_F(GradesTest, RushingCardGradeOfATightEndAddsHisYardsAfterTheCatch) {
    Put_Player(0, 3, 104, POS_TE);
    Set_Age(3, 28);
    Set_Player_Stat(0, 3, SEASON_CAREER, OFF_RECEIVING_YARDS, 400);
    const struct {
        int nRushingYards, nRushes, nGain;
    } kCases[] = {
        {0, 0, 150},    // V = 0
        {200, 4, 100},  // V = root(750 x (190 + 200 - 16) / 7) = 200
    };
    for (const auto& c : kCases) {
        Set_Player_Stat(0, 3, SEASON_CURRENT, OFF_RUSHING_YARDS, c.nRushingYards);
        Set_Player_Stat(0, 3, SEASON_CURRENT, OFF_RUSHES, c.nRushes);
        Set_Player_Stat(0, 3, SEASON_CAREER, OFF_YARDS_AFTER_CATCH, 0);
        const int nWithout = Grade(3, 422);
        Set_Player_Stat(0, 3, SEASON_CAREER, OFF_YARDS_AFTER_CATCH, 400);
        EXPECT_EQ(Grade(3, 422) - nWithout, c.nGain) << c.nRushingYards;
        Set_Player_Stat(0, 3, SEASON_CAREER, OFF_YARDS_AFTER_CATCH, 200);
        EXPECT_EQ(Grade(3, 422) - nWithout, c.nGain / 2) << c.nRushingYards;
    }
}

TEST_F(GradesTest, PeakOfAnOlderPlayerIsHisPredictedOverall) {
    EXPECT_EQ(Grade(0, 226), Grade(0, 225, SEASON_PREDICTED));
}

TEST_F(GradesTest, GamesPerSeasonAbove17IsWrittenBack) {
    Set_Universe_Stat(UNIVERSE_SEASON_GAMES, 18);
    Grade(0, 233);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_SEASON_GAMES), 17);
}

TEST_F(GradesTest, ReturnSummariesOfAQuarterbackAreZero) {
    Set_Player_Stat(0, 0, SEASON_CURRENT, 15, 20);
    Set_Player_Stat(0, 0, SEASON_CURRENT, 18, 20);
    for (int nStat = 300; nStat <= 303; nStat++)
        EXPECT_EQ(Grade(0, nStat), 0) << nStat;
}

// A quarterback's rushing yards count 1.75 times toward his running grade (on 100 rushes).
TEST_F(GradesTest, QuarterbackRunningGradeFollowsHisRushingYards) {
    const struct { int nYards, nGrade; } kCases[] = {{0, 46}, {100, 62}, {500, 86}, {675, 95}};
    Set_Player_Stat(0, 0, SEASON_CURRENT, STAT_GAMES, 16);
    Set_Player_Stat(0, 0, SEASON_CURRENT, OFF_RUSHES, 100);
    for (const auto& c : kCases) {
        Set_Player_Stat(0, 0, SEASON_CURRENT, OFF_RUSHING_YARDS, c.nYards);
        EXPECT_EQ(Grade(0, STAT_RUNNING_GRADE), c.nGrade) << c.nYards;
    }
}

TEST_F(GradesTest, CompressionHalvesTheDistanceBeyondTheMiddle) {
    EXPECT_FLOAT_EQ(Compress_Rating_Scale(100.0f), 95.0f);
    EXPECT_FLOAT_EQ(Compress_Rating_Scale(80.0f), 80.0f);
    EXPECT_FLOAT_EQ(Compress_Rating_Scale(50.0f), 60.0f);
}

}  // namespace
