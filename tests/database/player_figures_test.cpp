// What the lists and the trade screens show of a player, worked out from his statistics, ratings
// and build: every derived stat, grade, summary and card value and the values built on them,
// pinned for a roster of every position by a digest of each family. A family's digest that moves
// on purpose is written again from the test's message.
#include <math.h>

#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database_test_fixture.h"
#include "common/value_digest.h"
#include "fixtures/fixture_league.h"

namespace {

class PlayerFiguresTest : public DatabaseTest {
protected:
    static constexpr int kTeam = 0;

    void SetUp() override {
        DatabaseTest::SetUp();
        Build_Fixture_League();
        gCommissionerMode = 1;  // no scouting error: every figure reads as computed
        Disable_Derived_Stat_Cache();
        for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
            Give_Seasons(nSlot);
    }

    // The position's typical season, three slots in four given a little more of each stat: this
    // season part of it, the last one up to eight times it (imported grades read 100 and more),
    // a career of several.
    static void Give_Seasons(int nSlot) {
        int nPosition = Fixture_Slot_Position(nSlot);
        for (int nStat = 0; nStat < SEASON_STAT_STORED; nStat++) {
            int nMore = nSlot % 4 == 2 ? 0 : (nSlot * 7 + nStat * 13) % 29;
            int nTypical = Get_Average_Stat(nPosition, nStat) + nMore;
            Set_Player_Stat(kTeam, nSlot, SEASON_CURRENT, nStat, nTypical * (4 + nSlot % 5) / 8);
            Set_Player_Stat(kTeam, nSlot, SEASON_PREVIOUS, nStat, nTypical * (1 + nSlot % 8));
            Set_Player_Stat(kTeam, nSlot, SEASON_CAREER, nStat, nTypical * (3 + nSlot % 6));
        }
    }

    // One family's figures for every slot and the four season kinds.
    static uint64_t Stats_Digest(int nFirst, int nLast) {
        ValueDigest digest;
        for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
            for (int nSeason = SEASON_CURRENT; nSeason <= SEASON_PREDICTED; nSeason++)
                for (int nStat = nFirst; nStat <= nLast; nStat++)
                    digest.Add(Get_Player_Stat(kTeam, nSlot, nSeason, nStat));
        return digest.Value();
    }
};

TEST_F(PlayerFiguresTest, RatiosGradesSummariesAndCards) {
    EXPECT_EQ(Stats_Digest(100, 154), 0x2B5DE089157F1D6BULL) << "ratios";
    EXPECT_EQ(Stats_Digest(200, 233), 0x93A6B2E1E9E38335ULL) << "grades";
    EXPECT_EQ(Stats_Digest(299, 305), 0x01DEFEBC4C1B640CULL) << "summaries";
    EXPECT_EQ(Stats_Digest(400, 412), 0x3469E66CA7BD6C4DULL) << "gridiron skills, salary and value";
    EXPECT_EQ(Stats_Digest(420, 430), 0x1325A67564D16796ULL) << "card grades";
}

TEST_F(PlayerFiguresTest, ValuesBuiltOnThem) {
    ValueDigest rating, production, trade, summary;
    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++) {
        rating.Add((int32_t)lroundf(100 * Get_Player_Overall_Rating(kTeam, nSlot)));
        rating.Add(Get_Potential_Value(kTeam, nSlot));
        rating.Add(Get_Player_Worth(kTeam, nSlot));
        for (int nSeason = SEASON_CURRENT; nSeason <= SEASON_PREDICTED; nSeason++) {
            production.Add(Get_Player_Stat_Value(kTeam, nSlot, nSeason));
            char szLine[TEXT_BUFFER_SIZE] = "";
            summary.Add(Format_Player_Stat_Summary(kTeam, nSlot, nSeason, szLine, sizeof(szLine)));
            summary.Add(szLine);
        }
        production.Add(Get_Player_Production_Score(kTeam, nSlot));
        trade.Add(Get_Player_Trade_Value(kTeam, nSlot));
        trade.Add(Get_Player_Net_Trade_Value(kTeam, nSlot, 0));
    }
    trade.Add(Get_Team_Roster_Trade_Value(kTeam));
    EXPECT_EQ(rating.Value(), 0xF879EEC5F8CC2B67ULL) << "ratings and worth";
    EXPECT_EQ(Get_Player_Worth(kTeam, FIXTURE_ROSTER_SIZE), 0) << "an empty slot";
    EXPECT_EQ(production.Value(), 0x77EC2776DD50F8B8ULL) << "production";
    EXPECT_EQ(trade.Value(), 0x8A75AF4C79AE57A0ULL) << "trade values";
    EXPECT_EQ(summary.Value(), 0x9B76DE6764AFD339ULL) << "one-line summaries";
}

}  // namespace
