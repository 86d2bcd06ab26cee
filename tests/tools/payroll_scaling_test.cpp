// Payroll scaling: a team's salaries and bonuses move until its payroll meets a target.
#include <gtest/gtest.h>

#include "core/core.h"
#include "database/finances.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"
#include "tools/tools.h"

namespace {

class PayrollScalingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
    }

    static int64_t Payroll_Dollars(int nTeam) {
        return (int64_t)Get_Team_Financial_Stat(nTeam, FIN_PAYROLL) * 1000;
    }

    static int Minimum_Salary(int nTeam, int nSlot) {
        return Get_League_Minimum_Salary(
            Max_Int(0, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE)));
    }
};

TEST_F(PayrollScalingTest, PayrollMeetsItsTarget) {
    for (int nPercent : {70, 130}) {
        Build_Fixture_League();
        int64_t nStart = Payroll_Dollars(4);
        int nTarget = (int)(nStart * nPercent / 100);
        int nRatio = Fit_Team_Payroll(4, nTarget);
        EXPECT_NEAR(nRatio, nPercent * 10, 2) << nPercent;
        EXPECT_NEAR((double)Payroll_Dollars(4), nTarget, nTarget * 0.005) << nPercent;
        for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
            EXPECT_GE(Get_Player_Vital_Stat(4, nSlot, VITAL_SALARY), Minimum_Salary(4, nSlot));
    }
}

TEST_F(PayrollScalingTest, ATeamAtItsTargetIsLeftAlone) {
    int64_t nPayroll = Payroll_Dollars(2);
    int nSalary = Get_Player_Vital_Stat(2, 0, VITAL_SALARY);
    EXPECT_EQ(Fit_Team_Payroll(2, (int)nPayroll), 1000);
    EXPECT_EQ(Payroll_Dollars(2), nPayroll);
    EXPECT_EQ(Get_Player_Vital_Stat(2, 0, VITAL_SALARY), nSalary);
}

// Salaries at the league minimum stay there, and none is pushed below it.
TEST_F(PayrollScalingTest, MinimumSalariesHold) {
    int nMinimum = Minimum_Salary(6, 10);
    Set_Player_Vital_Stat(6, 10, VITAL_SALARY, nMinimum);
    Set_Player_Vital_Stat(6, 10, VITAL_SIGNING_BONUS, 500);
    Fit_Team_Payroll(6, (int)(Payroll_Dollars(6) * 2));
    EXPECT_EQ(Get_Player_Vital_Stat(6, 10, VITAL_SALARY), nMinimum);
    EXPECT_EQ(Get_Player_Vital_Stat(6, 10, VITAL_SIGNING_BONUS), 500);
    Fit_Team_Payroll(6, 1000);
    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++) {
        EXPECT_EQ(Get_Player_Vital_Stat(6, nSlot, VITAL_SALARY), Minimum_Salary(6, nSlot));
    }
}

// An empty payroll gives the ratio 0 rather than a division by zero.
TEST_F(PayrollScalingTest, EmptyPayrollGivesRatioZero) {
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        Clear_Player(9, nSlot);
    EXPECT_EQ(Fit_Team_Payroll(9, 100000000), 0);
    EXPECT_EQ(Fit_Team_Payroll(LEAGUE_TEAM_COUNT - 1, 100000000), 0);  // a team not in use
}

TEST_F(PayrollScalingTest, AllTeamsScaleToOneTarget) {
    int nTarget = 150000000;
    int nAverage = Scale_All_Team_Payrolls(nTarget);
    int64_t nRatioSum = 0;
    Build_Fixture_League();
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        nRatioSum += Fit_Team_Payroll(nTeam, nTarget);
    EXPECT_EQ(nAverage, (int)(nRatioSum / FIXTURE_TEAM_COUNT));
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        EXPECT_NEAR((double)Payroll_Dollars(nTeam), nTarget, nTarget * 0.005) << nTeam;
}

// A league whose highest payroll stands above the mark: every payroll moves by one ratio, so the
// highest lands on the mark and the teams keep their order and distances; one under it is left.
TEST_F(PayrollScalingTest, LeaguePayrollsScaleUnderTheHighestMark) {
    Fit_Team_Payroll(3, (int)(Payroll_Dollars(3) * 13 / 10));  // a clear highest payroll
    int64_t anBefore[FIXTURE_TEAM_COUNT];
    int nHighest = 3;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
        anBefore[nTeam] = Payroll_Dollars(nTeam);
        if (anBefore[nTeam] > anBefore[nHighest])
            nHighest = nTeam;
    }
    int nMark = (int)(anBefore[nHighest] * 8 / 10);
    EXPECT_NEAR(Scale_League_Payrolls_Under(nMark), 800, 1);
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
        double fWanted = anBefore[nTeam] * 0.8;
        EXPECT_NEAR((double)Payroll_Dollars(nTeam), fWanted, fWanted * 0.005) << nTeam;
    }
    int64_t nTop = Payroll_Dollars(nHighest);
    EXPECT_EQ(Scale_League_Payrolls_Under((int)nTop + 1000), 1000);
    EXPECT_EQ(Payroll_Dollars(nHighest), nTop);
}

// A ratio within the tolerance is applied once: the salaries move by it and no further, though
// the payroll, held down by its minimum salaries, still falls short of the target.
TEST_F(PayrollScalingTest, ARatioWithinTheToleranceIsAppliedOnce) {
    for (int nSlot = 1; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
        Set_Player_Vital_Stat(3, nSlot, VITAL_SALARY, Minimum_Salary(3, nSlot));
    int nSalary = Get_Player_Vital_Stat(3, 0, VITAL_SALARY);
    EXPECT_EQ(Fit_Team_Payroll(3, (int)(Payroll_Dollars(3) * 1002 / 1000)), 1002);
    EXPECT_EQ(Get_Player_Vital_Stat(3, 0, VITAL_SALARY),
              (int)Round_Div((int64_t)nSalary * 1002, 1000));
}

}  // namespace
