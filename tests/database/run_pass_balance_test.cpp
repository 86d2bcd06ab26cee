// The computer's run/pass balance from its teams' passing and running strength, and the scheme
// check that fits a team's defence to its roster.
#include "database/league_writes.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database_test_fixture.h"
#include "engine/engine_internal.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel.h"

namespace {

TEST(RunPassBalance, StepsOfSixtyBeyondTheEvenBand) {
    const int kCases[][2] = {{0, 10},   {119, 10},  {-119, 10}, {120, 11}, {179, 11}, {180, 12},
                             {660, 20}, {5000, 20}, {-120, 9},  {-660, 0}, {-5000, 0}};
    for (const auto& c : kCases)
        EXPECT_EQ(Get_Run_Pass_Balance_For_Edge(c[0]), c[1]) << c[0];
}

class RunPassBalanceTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        Build_Fixture_League();
    }
};

// A team whose quarterback and receivers are far better than the league's leans to the pass;
// the human team keeps its setting.
TEST_F(RunPassBalanceTest, StrongPassersLeanToThePass) {
    const int nTeam = 5;
    Set_Team_Stat(FIXTURE_HUMAN_TEAM, TEAM_RUN_PASS_BALANCE, 4);
    int nBefore = Get_Team_Pass_Run_Edge(nTeam);
    for (int nPosition : {POS_QB, POS_WR}) {
        for (int n = 0; n < 3; n++) {
            uint8_t nSlot = Get_Team_Uninjured_Position_Player(nTeam, nPosition, n);
            for (int nRating : {RATING_ACCURACY, RATING_DISTANCE, RATING_CONTROL, RATING_RED_ZONE,
                                RATING_RECEIVING, RATING_HANDS})
                Set_Player_Rating(nTeam, nSlot, 99.0f, nRating);
        }
    }
    EXPECT_GT(Get_Team_Pass_Run_Edge(nTeam), nBefore + 200);
    Set_Computer_Run_Pass_Balance();
    EXPECT_GT(Get_Team_Stat(nTeam, TEAM_RUN_PASS_BALANCE), 10);
    EXPECT_EQ(Get_Team_Stat(FIXTURE_HUMAN_TEAM, TEAM_RUN_PASS_BALANCE), 4);
}

// The third receiver weighs twice his receiving skill in the passing strength; a fourth none.
TEST_F(RunPassBalanceTest, OnlyTheFirstThreeReceiversCount) {
    const int nTeam = 5;
    ASSERT_GE(Count_Team_Uninjured_Position_Players(nTeam, POS_WR), 4);
    auto Raise_Receiver = [](int n) {
        uint8_t nSlot = Get_Team_Uninjured_Position_Player(nTeam, POS_WR, n);
        float fBefore = Get_Player_Rating(nTeam, nSlot, RATING_RECEIVING_SKILL);
        for (int nRating = 0; nRating < RATING_COUNT; nRating++)
            Set_Player_Rating(nTeam, nSlot, 99.0f, nRating);
        return Get_Player_Rating(nTeam, nSlot, RATING_RECEIVING_SKILL) - fBefore;
    };
    const int nBefore = Get_Team_Pass_Run_Edge(nTeam);
    Raise_Receiver(3);
    EXPECT_EQ(Get_Team_Pass_Run_Edge(nTeam), nBefore);
    const float fGain = Raise_Receiver(2);
    ASSERT_GT(fGain, 5.0f);
    EXPECT_NEAR(Get_Team_Pass_Run_Edge(nTeam) - nBefore, 2.0f * fGain, 1.0f);
}

// A roster with many good linebackers and few tackles plays the 3-4, and the reverse the 4-3.
TEST_F(RunPassBalanceTest, SchemeFollowsTheRoster) {
    const int nTeam = 6;
    Set_Team_Stat(nTeam, TEAM_DEFENSIVE_SCHEME, 0);
    for (int n = Count_Team_Position_Players(nTeam, POS_DT) - 1; n >= 1; n--)
        Set_Player_Vital_Stat(nTeam, Get_Team_Position_Player(nTeam, POS_DT, n), VITAL_POSITION,
                              POS_DE);
    Check_Team_Defensive_Scheme(nTeam);
    EXPECT_EQ(Get_Team_Stat(nTeam, TEAM_DEFENSIVE_SCHEME), 1);
}

// An empty place counts what a player with every rating missing would: a second tackle nobody
// fills weighs as much as a fourth linebacker that weak, so four such linebackers and one tackle
// keep the scheme.
TEST_F(RunPassBalanceTest, AnEmptyPlaceCountsAsTheWeakestPlayer) {
    const int nTeam = 6;
    Set_Team_Stat(nTeam, TEAM_DEFENSIVE_SCHEME, 0);
    for (int nPosition : {POS_LB, POS_DT}) {
        int nKept = nPosition == POS_LB ? 4 : 1;
        for (int n = Count_Team_Position_Players(nTeam, nPosition) - 1; n >= nKept; n--)
            Set_Player_Vital_Stat(nTeam, Get_Team_Position_Player(nTeam, nPosition, n),
                                  VITAL_POSITION, POS_DE);
    }
    uint8_t nFourth = Get_Team_Position_Player(nTeam, POS_LB, 3);
    for (int nRating = 0; nRating < RATING_COUNT; nRating++)
        Set_Player_Rating(nTeam, nFourth, RATING_FLOOR, nRating);
    Check_Team_Defensive_Scheme(nTeam);
    EXPECT_EQ(Get_Team_Stat(nTeam, TEAM_DEFENSIVE_SCHEME), 0);
}

}  // namespace
