// Who runs a team: a person, the computer, or nobody for a team slot not in use, and the
// computer running every team while the season simulator plays.
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database_test_fixture.h"

namespace {

class TeamControlTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        gAllTeamsComputer = 0;
        for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++)
            Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_NOT_IN_USE);
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_Team_Stat(1, TEAM_CONTROL, CONTROL_COMPUTER);
        Set_Team_Stat(3, TEAM_CONTROL, CONTROL_HUMAN);
    }
};

TEST_F(TeamControlTest, EachTeamIsHumanOrComputerOrNeither) {
    struct CASE {
        int nTeam;
        int bAllComputer;
        int bHuman, bComputer;
    };
    const CASE aCases[] = {
        {0, 0, 1, 0},
        {1, 0, 0, 1},
        {2, 0, 0, 0},  // not in use: neither
        {0, 1, 0, 1},
        {1, 1, 0, 1},
        {2, 1, 0, 0},  // the simulator runs every team in use
        {FREE_AGENT_TEAM, 0, 0, 0},
        {-1, 0, 0, 0},
    };
    for (const CASE& c : aCases) {
        gAllTeamsComputer = c.bAllComputer;
        EXPECT_EQ(Is_Human_Team(c.nTeam), c.bHuman) << c.nTeam << " " << c.bAllComputer;
        EXPECT_EQ(Is_Computer_Team(c.nTeam), c.bComputer) << c.nTeam << " " << c.bAllComputer;
    }
}

// Teams 0 and 3 are run by people: the n-th of them in team order, none past the last.
TEST_F(TeamControlTest, SeveralHumanTeamsNeedTwoAndNoSimulator) {
    EXPECT_EQ(Count_Human_Teams(), 2);
    for (auto [n, nTeam] : {std::pair{0, 0}, {1, 3}, {2, -1}})
        EXPECT_EQ(Get_Human_Team(n), nTeam) << n;
    EXPECT_TRUE(Has_Several_Human_Teams());
    gAllTeamsComputer = 1;
    EXPECT_FALSE(Has_Several_Human_Teams());
    gAllTeamsComputer = 0;
    Set_Team_Stat(3, TEAM_CONTROL, CONTROL_COMPUTER);
    EXPECT_FALSE(Has_Several_Human_Teams());
}

// The dialogs show their team while it is a roster in use; otherwise the user's team, the free
// agents, the Hall of Fame or a draft pool, or else team 0, each stored back.
TEST_F(TeamControlTest, ADialogTeamNotInUseGivesWayToTheUsersTeam) {
    const struct {
        int nDialogTeam, nUserTeam, nShown;
    } kCases[] = {
        {1, 0, 1},  {38, 0, 38}, {2, 3, 3},  {2, FREE_AGENT_TEAM, FREE_AGENT_TEAM},
        {2, HALL_OF_FAME_TEAM, HALL_OF_FAME_TEAM}, {-1, 39, 39}, {2, 5, 0},  {50, 2, 0},
    };
    for (const auto& c : kCases) {
        gDialogTeam = c.nDialogTeam;
        gUserTeam = c.nUserTeam;
        EXPECT_EQ(Get_Dialog_Team(), c.nShown) << c.nDialogTeam << " " << c.nUserTeam;
        EXPECT_EQ(gDialogTeam, c.nShown) << c.nDialogTeam << " " << c.nUserTeam;
    }
}

// The dialogs' team becomes the user's team too when a person runs it, unless the computer runs
// every team.
TEST_F(TeamControlTest, ADialogTeamAPersonRunsBecomesTheUsersTeam) {
    gUserTeam = 0;
    Set_Dialog_Team(1);
    EXPECT_EQ(gDialogTeam, 1);
    EXPECT_EQ(gUserTeam, 0);
    Set_Dialog_Team(3);
    EXPECT_EQ(gUserTeam, 3);
    gAllTeamsComputer = 1;
    Set_Dialog_Team(0);
    EXPECT_EQ(gDialogTeam, 0);
    EXPECT_EQ(gUserTeam, 3);
    gAllTeamsComputer = 0;
}

}  // namespace
