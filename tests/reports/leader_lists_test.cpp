// The Leaders page's lists: the league shown, the order of ties and the players left out.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/saved_games.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "reports/leader_lists.h"

namespace {

#define PASS_YARDS_CATEGORY 2
#define PASS_YARDS_STAT 5
#define PASS_TDS_CATEGORY 4
#define PASS_TDS_STAT 6

// Every list ranks passing yards, which nobody has until a case gives them.
class LeaderListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        For_Each_Roster_Player([](int nTeam, int nSlot) {
            Set_Player_Stat(nTeam, nSlot, SEASON_CURRENT, PASS_YARDS_STAT, 0);
        });
        for (int j = 0; j < LEADER_LIST_COUNT; j++)
            Set_User_Preference(PREF_LEADER_CATEGORIES + j, PASS_YARDS_CATEGORY);
        Set_User_Preference(PREF_LEADER_VIEW, 0);
    }

    // The fixture's teams of a league, in team order.
    static std::vector<int> Teams_Of_League(int nLeague) {
        std::vector<int> anTeams;
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
            if (Get_Team_League(nTeam) == nLeague)
                anTeams.push_back(nTeam);
        return anTeams;
    }
};

TEST_F(LeaderListsTest, ListsTakeTheLeagueShownKeepScanOrderOnTiesAndLeaveOutZeros) {
    std::vector<int> anFirst = Teams_Of_League(0), anSecond = Teams_Of_League(1);
    ASSERT_GE(anFirst.size(), 2u);
    ASSERT_GE(anSecond.size(), 1u);
    int nA = anFirst[0], nB = anFirst[1], nOther = anSecond[0];
    Set_Player_Stat(nB, 1, SEASON_CURRENT, PASS_YARDS_STAT, 3000);  // scanned after nA
    Set_Player_Stat(nA, 0, SEASON_CURRENT, PASS_YARDS_STAT, 3000);
    Set_Player_Stat(nA, 2, SEASON_CURRENT, PASS_YARDS_STAT, 2500);
    Set_Player_Stat(nOther, 0, SEASON_CURRENT, PASS_YARDS_STAT, 4000);
    Set_Player_Stat(FREE_AGENT_TEAM, 0, SEASON_CURRENT, PASS_YARDS_STAT, 5000);

    struct CASE {
        int nKind;
        std::vector<std::pair<int, int>> expected;  // team, slot from the top
    } const aCases[] = {
        {LEADERS_FIRST_LEAGUE, {{nA, 0}, {nB, 1}, {nA, 2}}},
        {LEADERS_SECOND_LEAGUE, {{nOther, 0}}},
        {LEADERS_BOTH_LEAGUES, {{FREE_AGENT_TEAM, 0}, {nOther, 0}, {nA, 0}, {nB, 1}, {nA, 2}}},
        // A kind outside the four the page offers shows the first league.
        {LEADERS_ALL_TIME + 1, {{nA, 0}, {nB, 1}, {nA, 2}}},
        {LEADERS_FIRST_LEAGUE - 1, {{nA, 0}, {nB, 1}, {nA, 2}}},
    };
    for (const CASE& c : aCases) {
        Set_User_Preference(PREF_LEADER_KIND, c.nKind);
        Build_Leader_Lists();
        for (int r = 0; r < LEADER_LIST_ROWS; r++) {
            const LEADER_ROW& row = gLeaderLists[3][r];
            if (r < (int)c.expected.size()) {
                EXPECT_EQ(row.nTeam, c.expected[r].first) << "kind " << c.nKind << " row " << r;
                EXPECT_EQ(row.nSlot, c.expected[r].second) << "kind " << c.nKind << " row " << r;
            } else {
                EXPECT_EQ(row.nTeam, NO_TEAM) << "kind " << c.nKind << " row " << r;
                EXPECT_EQ(row.nSlot, -1);
            }
        }
    }
}

// A full list drops a smaller value and leaves the other lists as they are: the eleventh of
// falling values gets no row, in its list or the next.
TEST_F(LeaderListsTest, AFullListDropsTheSmallerValueAndTouchesNoOtherList) {
    Set_User_Preference(PREF_LEADER_KIND, LEADERS_BOTH_LEAGUES);
    Set_User_Preference(PREF_LEADER_CATEGORIES + 1, PASS_TDS_CATEGORY);
    For_Each_Roster_Player([](int nTeam, int nSlot) {
        Set_Player_Stat(nTeam, nSlot, SEASON_CURRENT, PASS_TDS_STAT, 0);
    });
    for (int nTeam = 0; nTeam <= LEADER_LIST_ROWS; nTeam++)
        Set_Player_Stat(nTeam, 0, SEASON_CURRENT, PASS_YARDS_STAT, 4000 - 100 * nTeam);
    Build_Leader_Lists();
    for (int r = 0; r < LEADER_LIST_ROWS; r++) {
        EXPECT_EQ(gLeaderLists[0][r].nTeam, r) << "row " << r;
        EXPECT_EQ(gLeaderLists[0][r].nValue, 4000 - 100 * r) << "row " << r;
        EXPECT_EQ(gLeaderLists[1][r].nTeam, NO_TEAM) << "row " << r;
        EXPECT_EQ(gLeaderLists[1][r].nValue, 0) << "row " << r;
    }
}

}  // namespace
