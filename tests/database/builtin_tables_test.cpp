// The built-in tables a person reads from: each pinned whole by a digest of what its accessor
// gives, so that a changed entry anywhere fails here. A digest that moves on purpose is written
// again from the test's message.
#include "database/league.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/teams.h"
#include "database_test_fixture.h"
#include "common/value_digest.h"

namespace {

class BuiltinTablesTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        gUniverseStats[UNIVERSE_FIRST_YEAR] = 1971;
    }
};

TEST_F(BuiltinTablesTest, TypicalSeasonByPositionAndRole) {
    ValueDigest digest;
    for (int nRow = 0; nRow < EXPANDED_POSITION_LIMIT; nRow++)
        for (int nStat = 0; nStat < SEASON_STAT_STORED; nStat++)
            digest.Add(Get_Average_Stat(nRow, nStat));
    EXPECT_EQ(digest.Value(), 0xFF7979AD89169D33ULL);
}

TEST_F(BuiltinTablesTest, HistoricalAveragesAndEraWeights) {
    const int kStats[] = {STAT_COMPLETION_RATE,      STAT_TOUCHDOWN_RATE, STAT_INTERCEPTION_RATE,
                          STAT_YARDS_PER_COMPLETION, STAT_YARDS_PER_RUSH, STAT_YARDS_PER_RECEPTION,
                          STAT_PUNT_AVERAGE,         STAT_FIELD_GOAL_RATE};
    ValueDigest history;
    for (int nStat : kStats)
        for (int nYear = 1949; nYear <= 2021; nYear++)
            history.Add(Get_Historical_Average_Stat(nStat, nYear));
    EXPECT_EQ(history.Value(), 0x13C3A7988A77DDB7ULL);
    ValueDigest era;
    for (int nYear = 1949; nYear <= 2027; nYear++)
        era.Add(Get_Smoothed_Era_Value(nYear));
    EXPECT_EQ(era.Value(), 0x310ABB812B619798ULL);
}

// The 1971 and 2006 means come back exactly in their years; a height's tenths show in how often
// its seeded draws round up.
TEST_F(BuiltinTablesTest, MeanBodiesOf1971And2006) {
    ValueDigest digest;
    Seed_Random(7);
    for (int nYear : {1971, 2006}) {
        gSeasonNumber = nYear - 1971;
        for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
            digest.Add(Get_Position_Mean_Weight(nPosition));
            int nHeights = 0;
            for (int n = 0; n < 100; n++)
                nHeights += Get_Position_Mean_Height(nPosition);
            digest.Add(nHeights);
        }
    }
    EXPECT_EQ(digest.Value(), 0x7BD01B66A6016F0EULL);
}

TEST_F(BuiltinTablesTest, DefaultListColumns) {
    ValueDigest digest;
    for (int nList = 0; nList < LISTVIEW_DEFAULT_LIST_COUNT; nList++)
        for (int n = 0; n < LISTVIEW_MAX_COLUMNS; n++)
            digest.Add(Get_Default_Listview_Column(nList, n));
    EXPECT_EQ(digest.Value(), 0x7B5460BA6C3BC22FULL);
}

// Each leader category's stat, the groups it is open to and its minimum: one player of each group
// whose stored stats all differ, every one of them over the minimums.
TEST_F(BuiltinTablesTest, LeaderCategories) {
    Add_Team(0, "Avon", "Archers", 0);
    gUniverseStats[UNIVERSE_SEASON_GAMES] = 17;
    const int kPositions[] = {POS_QB, POS_RB, POS_WR, POS_G, POS_DE, POS_CB, POS_K, POS_P};
    ValueDigest digest;
    int nSlot = 0;
    for (int nPosition : kPositions) {
        Add_Player(0, nSlot, 100 + nSlot, nPosition);
        for (int nStat = 0; nStat < SEASON_STAT_STORED; nStat++)
            Set_Player_Stat(0, nSlot, SEASON_PREVIOUS, nStat, 300 + 37 * nStat);
        for (int nCategory = 0; nCategory < LEADER_CATEGORY_COUNT; nCategory++)
            digest.Add(Get_Leader_Stat_Value(0, nSlot, nCategory, SEASON_PREVIOUS));
        nSlot++;
    }
    EXPECT_EQ(digest.Value(), 0xDA3472C007EF218BULL);
}

// The card game's salary tier of every value up to the last threshold, by position, in roster
// slot 0 and elsewhere: its thresholds, steps and caps.
TEST_F(BuiltinTablesTest, GridironSalaryTiers) {
    ValueDigest digest;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
        for (int nValue = 0; nValue <= 23000; nValue++)
            for (int bFirstSlot : {0, 1})
                digest.Add(Get_Gridiron_Salary_Tier(nPosition, nValue, bFirstSlot));
    EXPECT_EQ(digest.Value(), 0x6388E2FC2C542E35ULL);
}

TEST_F(BuiltinTablesTest, FinalGames) {
    ValueDigest digest;
    for (int nRow = 0; nRow < CHAMPIONSHIP_GAME_COUNT; nRow++)
        for (int nField = 0; nField < CHAMPIONSHIP_FIELD_COUNT; nField++)
            digest.Add(gChampionshipGames[nRow][nField]);
    EXPECT_EQ(digest.Value(), 0x11C28334285CA77FULL);
}

}  // namespace
