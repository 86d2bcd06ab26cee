// The computer manager's roster moves: trimming over-full rosters, releases under the salary cap,
// filling positions, automatic signings and the free-agent distribution.
#include <algorithm>
#include <vector>

#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "personnel/personnel_internal.h"
#include "personnel/value_test_support.h"

#define COMPUTER_TEAM 1
#define HUMAN_TEAM FIXTURE_HUMAN_TEAM

class RosterMovesTest : public PersonnelValueTest {
protected:
    // New free agents and signings take names from the name lists.
    void SetUp() override {
        Copy_Data_Files();
        PersonnelValueTest::SetUp();
    }

    // Extra wide receivers until the roster holds nCount players.
    static void Fill_Roster_To(int nTeam, int nCount) {
        for (int nSlot = Find_Free_Player_Slot(nTeam); nSlot < nCount; nSlot++) {
            Add_Test_Player(nTeam, nSlot, POS_WR, 24, 2, 45.0f);
            Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, 500);
        }
    }

    static int Roster(int nTeam) {
        return Find_Free_Player_Slot(nTeam);
    }

    static int Payroll_Dollars(int nTeam) {
        return Get_Team_Financial_Stat(nTeam, FIN_PAYROLL) * 1000;
    }

    // A free agent in the pool's slot with every rating at fRating and the salary; his id.
    static int Add_Pool_Player(int nSlot, int nPosition, float fRating, int nSalary) {
        Add_Test_Player(FREE_AGENT_TEAM, nSlot, nPosition, 27, 5, fRating);
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_SALARY, nSalary);
        return Get_Player_ID(FREE_AGENT_TEAM, nSlot);
    }

    // The salary cap set so that the team has nRoom thousands of room.
    static void Set_Cap_Room(int nTeam, int nRoom) {
        Set_Universe_Stat(UNIVERSE_SALARY_CAP,
                          (Get_Team_Financial_Stat(nTeam, FIN_PAYROLL) + nRoom) * 1000);
    }

    // A star quarterback in the pool and the cap where the computer team, paying the least, has
    // room for nPerMille of his cap charge and every other team less; his id.
    static int Set_Up_Star_With_Room_Share(int nPerMille) {
        int nId = Add_Pool_Player(TEST_FREE_AGENT_SLOT, POS_QB, 99.0f, 5000);
        for (int nSlot = 0; nSlot < Roster(COMPUTER_TEAM); nSlot++)
            Set_Player_Vital_Stat(COMPUTER_TEAM, nSlot, VITAL_SALARY, 0);
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
            if (nTeam != COMPUTER_TEAM) {
                EXPECT_GT(Get_Team_Financial_Stat(nTeam, FIN_PAYROLL),
                          Get_Team_Financial_Stat(COMPUTER_TEAM, FIN_PAYROLL));
            }
        }
        int nImpact =
            Get_Player_Vital_Stat(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, VITAL_CAP_IMPACT);
        Set_Cap_Room(COMPUTER_TEAM, Mul_Div(nImpact, nPerMille, 1000));
        return nId;
    }

    // Every free agent a star quarterback on a small salary, so that a weekly move's signing try
    // draws one whom the team wants, with nRoom thousands of cap room; the id of the one drawn.
    static int Set_Up_Weekly_Signing(int nRoom) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            Add_Pool_Player(nSlot, POS_QB, 99.0f, 500);
        Set_Team_Financial_Stat(COMPUTER_TEAM, FIN_CASH_RATIO, 1000);  // no release is due
        Set_Cap_Room(COMPUTER_TEAM, nRoom);
        for (int n = 0; n < 2; n++)
            Random_Number();
        int nDrawn = Draw_Random(PLAYERS_PER_TEAM);
        Seed_Random(FIXED_RANDOM_SEED);
        return Get_Player_ID(FREE_AGENT_TEAM, nDrawn);
    }

    // Every player of the position leaves the team.
    static void Remove_Position(int nTeam, int nPosition) {
        for (int nSlot = PLAYERS_PER_TEAM - 1; nSlot >= 0; nSlot--) {
            if (Is_Player_Slot_Used(nTeam, nSlot) &&
                Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) == nPosition)
                Delete_Player(nTeam, nSlot);
        }
    }
};

TEST_F(RosterMovesTest, TrimDropsOnePlayerForEachOfTheLastThreeSlotsHeld) {
    struct {
        int nTeam, nPlayers, nExpected;
    } kCases[] = {
        {COMPUTER_TEAM, 100, 98},  // slots 97 and 98 still hold a player when their turn comes
        {COMPUTER_TEAM, 98, 97},
        {COMPUTER_TEAM, FIXTURE_ROSTER_SIZE, FIXTURE_ROSTER_SIZE},
        {HUMAN_TEAM, 100, 100},  // a human-run team keeps its players
    };
    for (const auto& c : kCases) {
        Build_Fixture_League();
        Fill_Roster_To(c.nTeam, c.nPlayers);
        int nFreeAgents = Roster(FREE_AGENT_TEAM);
        Trim_Roster(c.nTeam);
        EXPECT_EQ(Roster(c.nTeam), c.nExpected) << c.nPlayers << " on team " << c.nTeam;
        EXPECT_GE(Roster(FREE_AGENT_TEAM), nFreeAgents + c.nPlayers - c.nExpected);
    }
}

// A surplus release takes a player of the position with the most players beyond a full roster's
// count: the wide receivers' 6 of 6, then the cornerbacks' 5 of 5; a later position wins a tie.
TEST_F(RosterMovesTest, SurplusPlayersGoOnlyAboveTheFloor) {
    EXPECT_EQ(Release_Surplus_Player(COMPUTER_TEAM), 1);  // 53 players
    EXPECT_EQ(Count_Team_Position_Players(COMPUTER_TEAM, POS_WR), 5);
    EXPECT_EQ(Release_Surplus_Player(COMPUTER_TEAM), 1);
    EXPECT_EQ(Count_Team_Position_Players(COMPUTER_TEAM, POS_CB), 4);
    EXPECT_EQ(Roster(COMPUTER_TEAM), ROSTER_FLOOR);
    // Running backs, tackles, guards and defensive tackles all hold 4 of 4.
    EXPECT_EQ(Find_Team_Surplus_Position(COMPUTER_TEAM), POS_DT);
    EXPECT_EQ(Release_Surplus_Player(COMPUTER_TEAM), 0);
    EXPECT_EQ(Roster(COMPUTER_TEAM), ROSTER_FLOOR);
}

// A release into a full pool retires the pool's least valuable player; the pool then makes room
// below slot 97 for the positions it keeps filled.
TEST_F(RosterMovesTest, AFullFreeAgentPoolRetiresItsSurplus) {
    Fill_Roster_To(FREE_AGENT_TEAM, PLAYERS_PER_TEAM);
    int nId = Get_Player_ID(COMPUTER_TEAM, 30);
    Release_Player_To_Free_Agents(COMPUTER_TEAM, 30);
    EXPECT_EQ(Roster(FREE_AGENT_TEAM), 97);
    EXPECT_EQ(Roster(COMPUTER_TEAM), FIXTURE_ROSTER_SIZE - 1);
    bool bFound = false;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        bFound |= Get_Player_ID(FREE_AGENT_TEAM, nSlot) == nId;
    EXPECT_TRUE(bFound);
    EXPECT_GE(Count_Team_Position_Players(FREE_AGENT_TEAM, POS_P), 1);
    EXPECT_GE(Count_Team_Position_Players(FREE_AGENT_TEAM, POS_LB), 5);
}

TEST_F(RosterMovesTest, AnOverCapTeamReleasesUntilUnderTheCapOrAtTheFloor) {
    struct {
        int nExtraPlayers;
        int nCapBelowPayroll;  // thousands
    } kCases[] = {{10, 1200}, {0, 1000000}};
    for (const auto& c : kCases) {
        Build_Fixture_League();
        Fill_Roster_To(COMPUTER_TEAM, FIXTURE_ROSTER_SIZE + c.nExtraPlayers);
        Set_Universe_Stat(UNIVERSE_SALARY_CAP,
                          Payroll_Dollars(COMPUTER_TEAM) - c.nCapBelowPayroll * 1000);
        ASSERT_TRUE(Is_Team_Over_Cap(COMPUTER_TEAM));

        Make_Computer_Roster_Move(COMPUTER_TEAM);
        EXPECT_TRUE(!Is_Team_Over_Cap(COMPUTER_TEAM) || Roster(COMPUTER_TEAM) < 52)
            << "payroll " << Payroll_Dollars(COMPUTER_TEAM) << " with " << Roster(COMPUTER_TEAM)
            << " players";
        EXPECT_GE(Roster(COMPUTER_TEAM), ROSTER_FLOOR);
    }
    // Two trade partners are over the cap together when their payrolls reach twice the cap.
    Build_Fixture_League();
    int nTwoPayrolls = Payroll_Dollars(COMPUTER_TEAM) + Payroll_Dollars(HUMAN_TEAM);
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, nTwoPayrolls / 2);
    EXPECT_TRUE(Are_Trade_Teams_Over_Cap(COMPUTER_TEAM, HUMAN_TEAM));
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, nTwoPayrolls / 2 + 1);
    EXPECT_FALSE(Are_Trade_Teams_Over_Cap(COMPUTER_TEAM, HUMAN_TEAM));
    // No cap, no cap releases.
    Build_Fixture_League();
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);
    EXPECT_FALSE(Is_Team_Over_Cap(COMPUTER_TEAM));
    EXPECT_FALSE(Are_Trade_Teams_Over_Cap(COMPUTER_TEAM, HUMAN_TEAM));
}

// The weekly upkeep takes a computer team back under the cap: one with every position filled by
// its moves, one that fills a missing position, which makes no moves that week, by a cap release.
TEST_F(RosterMovesTest, TheWeeklyUpkeepTakesAComputerTeamUnderTheCap) {
    for (int bFilling : {0, 1}) {
        SCOPED_TRACE(bFilling ? "a kicker to sign" : "every position filled");
        Build_Fixture_League();
        if (bFilling)
            Remove_Position(COMPUTER_TEAM, POS_K);
        Fill_Roster_To(COMPUTER_TEAM, FIXTURE_ROSTER_SIZE + 10);
        Set_Universe_Stat(UNIVERSE_SALARY_CAP, Payroll_Dollars(COMPUTER_TEAM) - 1200 * 1000);
        ASSERT_TRUE(Is_Team_Over_Cap(COMPUTER_TEAM));
        Manage_Computer_Rosters();
        EXPECT_FALSE(Is_Team_Over_Cap(COMPUTER_TEAM));
        EXPECT_EQ(Count_Team_Position_Players(COMPUTER_TEAM, POS_K), 1);
    }
}

TEST_F(RosterMovesTest, PositionMinimumsAreFilled) {
    Remove_Position(COMPUTER_TEAM, POS_K);
    Remove_Position(COMPUTER_TEAM, POS_QB);
    Remove_Position(HUMAN_TEAM, POS_K);

    gCommissionerMode = 1;
    EXPECT_EQ(Fill_Team_Position_Minimums(COMPUTER_TEAM), 0);
    EXPECT_EQ(Count_Team_Position_Players(COMPUTER_TEAM, POS_K), 0);
    gCommissionerMode = 0;

    EXPECT_EQ(Fill_Team_Position_Minimums(HUMAN_TEAM), 0);
    EXPECT_EQ(Count_Team_Position_Players(HUMAN_TEAM, POS_K), 0);

    EXPECT_EQ(Fill_Team_Position_Minimums(COMPUTER_TEAM), 0);  // something was missing
    EXPECT_EQ(Count_Team_Available_Position_Players(COMPUTER_TEAM, POS_K),
              POSITION_ROSTER_MINIMUMS[POS_K]);
    EXPECT_EQ(Count_Team_Available_Position_Players(COMPUTER_TEAM, POS_QB),
              POSITION_ROSTER_MINIMUMS[POS_QB]);
    EXPECT_EQ(Fill_Team_Position_Minimums(COMPUTER_TEAM), 1);
}

// The free-agent pool in salary order, the best paid first, whatever order it came in.
TEST_F(RosterMovesTest, FreeAgentPoolSortsTheBestPaidFirst) {
    const int kSalaries[FIXTURE_FREE_AGENT_COUNT] = {300, 900, 100, 700, 500, 800};
    for (int nSlot = 0; nSlot < FIXTURE_FREE_AGENT_COUNT; nSlot++)
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_SALARY, kSalaries[nSlot]);
    gFreeAgentSortMode = 0;
    Sort_Free_Agent_Pool();
    const int kSorted[FIXTURE_FREE_AGENT_COUNT] = {900, 800, 700, 500, 300, 100};
    for (int nSlot = 0; nSlot < FIXTURE_FREE_AGENT_COUNT; nSlot++)
        EXPECT_EQ(Get_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_SALARY), kSorted[nSlot])
            << nSlot;

    // Equal salaries keep their order (in a pool of five, which the sort walks five times).
    while (Roster(FREE_AGENT_TEAM) > 5)
        Delete_Player(FREE_AGENT_TEAM, Roster(FREE_AGENT_TEAM) - 1);
    const int kTied[5] = {500, 900, 500, 700, 500};
    std::vector<int> tied;
    for (int nSlot = 0; nSlot < 5; nSlot++) {
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_SALARY, kTied[nSlot]);
        if (kTied[nSlot] == 500)
            tied.push_back(Get_Player_ID(FREE_AGENT_TEAM, nSlot));
    }
    Sort_Free_Agent_Pool();
    std::vector<int> after;
    for (int nSlot = 0; nSlot < Roster(FREE_AGENT_TEAM); nSlot++) {
        int nId = Get_Player_ID(FREE_AGENT_TEAM, nSlot);
        if (std::find(tied.begin(), tied.end(), nId) != tied.end())
            after.push_back(nId);
    }
    EXPECT_EQ(after, tied);
}

// The pool keeps at least 2, 2, 1, 3, 5, 3, 3, 2, 3, 2, 5, 3, 3, 1, 1 free agents QB .. P: each
// position short of its least gets new players up to it, and no more.
TEST_F(RosterMovesTest, TheFreeAgentPoolKeepsItsLeastAtEveryPosition) {
    const int kLeast[POSITION_COUNT] = {2, 2, 1, 3, 5, 3, 3, 2, 3, 2, 5, 3, 3, 1, 1};
    int anBefore[POSITION_COUNT];
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
        anBefore[nPosition] = Count_Team_Position_Players(FREE_AGENT_TEAM, nPosition);
    Replenish_Free_Agent_Pool();
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        EXPECT_EQ(Count_Team_Position_Players(FREE_AGENT_TEAM, nPosition),
                  std::max(anBefore[nPosition], kLeast[nPosition]))
            << nPosition;
    }
}

// A signing try draws its free agent third, after two draws it sets aside, as seeded seasons
// expect; here the slot drawn holds nobody, so the draws are all it leaves.
TEST_F(RosterMovesTest, ASigningTryDrawsThreeNumbers) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);
    Set_Team_Financial_Stat(COMPUTER_TEAM, FIN_CASH_RATIO, 1000);  // no release is due
    Make_Computer_Roster_Move(COMPUTER_TEAM);
    EXPECT_EQ(Roster(COMPUTER_TEAM), FIXTURE_ROSTER_SIZE);
    uint32_t uNext = Random_Number();
    Seed_Random(FIXED_RANDOM_SEED);
    for (int n = 0; n < 3; n++)
        Random_Number();
    EXPECT_EQ(Random_Number(), uNext);

    // A week's moves are three such tries.
    Seed_Random(FIXED_RANDOM_SEED);
    Make_Team_Roster_Moves(COMPUTER_TEAM);
    uNext = Random_Number();
    Seed_Random(FIXED_RANDOM_SEED);
    for (int n = 0; n < 9; n++)
        Random_Number();
    EXPECT_EQ(Random_Number(), uNext);
}

// A week's moves end with the team's prices set, but not those of a person's team in Owner Mode,
// which are his also while the computer runs every team for him.
TEST_F(RosterMovesTest, TheMovesSetPricesButAnOwnersOwn) {
    gAllTeamsComputer = 1;
    for (int bOwner : {0, 1}) {
        SCOPED_TRACE(bOwner);
        gOwnerMode = bOwner;
        Set_Team_Financial_Stat(HUMAN_TEAM, FIN_TICKET_PRICE, 777);
        Make_Team_Roster_Moves(HUMAN_TEAM);
        EXPECT_EQ(Get_Team_Financial_Stat(HUMAN_TEAM, FIN_TICKET_PRICE) == 777, bOwner == 1);
    }
    gAllTeamsComputer = 0;
}

// A release try weighs the player the team gives up. With no cash at stake (in Owner Mode, a
// cash ratio of 1200) the player in the slot the seeded draw picks (81, among spare receivers)
// goes when he is worth little; a young one paid so much that his value for money allows a
// release stays for what a trade would get for him.
TEST_F(RosterMovesTest, AReleaseTryLetsOnlyAPlayerWorthLittleGo) {
    const int nPlayers = 97;  // a big roster: the move is a release try, and nobody is trimmed
    const int nDrawn = 81;
    const struct {
        float fRating;
        int nAge, nSalary;
        bool bReleased;
    } kCases[] = {{40.0f, 27, 500, true}, {80.0f, 22, 40000, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.fRating);
        Build_Fixture_League();
        Seed_Random(FIXED_RANDOM_SEED);
        Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);
        Fill_Roster_To(COMPUTER_TEAM, nPlayers);
        Add_Test_Player(COMPUTER_TEAM, nDrawn, POS_WR, c.nAge, 5, c.fRating);
        Set_Player_Vital_Stat(COMPUTER_TEAM, nDrawn, VITAL_SALARY, c.nSalary);
        gOwnerMode = 1;  // the team's own cash
        Set_Team_Financial_Stat(COMPUTER_TEAM, FIN_CASH, Get_Base_Team_Cash() / 5 * 6);
        ASSERT_EQ(Get_Team_Financial_Stat(COMPUTER_TEAM, FIN_CASH_RATIO), 1200);
        ASSERT_LT(Get_Player_Stat(COMPUTER_TEAM, nDrawn, SEASON_PREDICTED, STAT_VALUE_FOR_MONEY),
                  800);
        int nId = Get_Player_ID(COMPUTER_TEAM, nDrawn);
        Make_Computer_Roster_Move(COMPUTER_TEAM);
        EXPECT_EQ(Count_Players(COMPUTER_TEAM, ALL_ROSTERS), c.bReleased ? nPlayers - 1 : nPlayers);
        int nTeam = NO_TEAM, nSlot = NO_PLAYER;
        ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId));
        EXPECT_EQ(nTeam, c.bReleased ? FREE_AGENT_TEAM : COMPUTER_TEAM);
    }
}

// A star signed from a pool of cheap star quarterbacks starts at once.
TEST_F(RosterMovesTest, ASignedStarStartsAtOnce) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);
    Set_Team_Financial_Stat(COMPUTER_TEAM, FIN_CASH_RATIO, 1000);
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        Add_Test_Player(FREE_AGENT_TEAM, nSlot, POS_QB, 27, 5, 99.0f);
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_SALARY, 500);
    }
    Make_Computer_Roster_Move(COMPUTER_TEAM);
    ASSERT_EQ(Roster(COMPUTER_TEAM), FIXTURE_ROSTER_SIZE + 1);
    int nStarter = Get_Team_Position_Player(COMPUTER_TEAM, POS_QB, 0);
    EXPECT_FLOAT_EQ(Get_Player_Rating(COMPUTER_TEAM, nStarter, RATING_ACCURACY), 99.0f);
}

TEST_F(RosterMovesTest, AutomaticSigningWithoutACapMakesNewPlayers) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);
    Remove_Position(COMPUTER_TEAM, POS_P);
    Remove_Position(HUMAN_TEAM, POS_P);
    int nFreeAgents = Roster(FREE_AGENT_TEAM);
    EXPECT_EQ(Choose_Affordable_Free_Agent(COMPUTER_TEAM, POS_P), NO_SLOT_BYTE);

    Auto_Sign_Free_Agents();
    EXPECT_EQ(Count_Team_Position_Players(COMPUTER_TEAM, POS_P), 1);
    EXPECT_EQ(Count_Team_Position_Players(HUMAN_TEAM, POS_P), 0);  // not without auto-fill
    EXPECT_GE(Roster(FREE_AGENT_TEAM), nFreeAgents);               // nobody signed from the pool

    gAutoFillRosters = 1;
    Auto_Sign_Free_Agents();
    EXPECT_EQ(Count_Team_Position_Players(HUMAN_TEAM, POS_P), 1);
}

// A new team's roster gets the players each position lacks of its fewest, made no better than an
// overall of 70, and keeps every player it had.
TEST_F(RosterMovesTest, ANewTeamsRosterGetsWhatEachPositionLacks) {
    // The fewest a new team starts with, QB .. P: 57 in all.
    const int kLeast[POSITION_COUNT] = {3, 4, 2, 4, 6, 4, 4, 2, 5, 4, 7, 5, 5, 1, 1};
    int anBefore[POSITION_COUNT];
    int nMissing = 0;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        EXPECT_EQ(Get_New_Team_Position_Count(nPosition), kLeast[nPosition]) << nPosition;
        anBefore[nPosition] = Count_Team_Position_Players(COMPUTER_TEAM, nPosition);
        nMissing += std::max(0, kLeast[nPosition] - anBefore[nPosition]);
    }
    ASSERT_GT(nMissing, 0);
    std::vector<int> before;
    for (int nSlot = 0; nSlot < Roster(COMPUTER_TEAM); nSlot++)
        before.push_back(Get_Player_ID(COMPUTER_TEAM, nSlot));

    Fill_New_Team_Roster(COMPUTER_TEAM);
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        EXPECT_EQ(Count_Team_Position_Players(COMPUTER_TEAM, nPosition),
                  std::max(anBefore[nPosition], kLeast[nPosition]))
            << nPosition;
    }
    EXPECT_EQ(Roster(COMPUTER_TEAM), (int)before.size() + nMissing);
    for (int nSlot = 0; nSlot < Roster(COMPUTER_TEAM); nSlot++) {
        if (std::find(before.begin(), before.end(), Get_Player_ID(COMPUTER_TEAM, nSlot)) ==
            before.end()) {
            EXPECT_LE(Get_Player_Overall_Rating(COMPUTER_TEAM, nSlot), 70.0f) << nSlot;
        }
    }
}

TEST_F(RosterMovesTest, AffordableFreeAgentIsTheBestWhoFitsUnderTheCap) {
    int nSlot = TEST_FREE_AGENT_SLOT;
    Add_Test_Player(FREE_AGENT_TEAM, nSlot, POS_TE, 27, 5, 80.0f);
    Add_Test_Player(FREE_AGENT_TEAM, nSlot + 1, POS_TE, 27, 5, 70.0f);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_SALARY, 5000);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot + 1, VITAL_SALARY, 800);
    int nPayroll = Get_Team_Financial_Stat(COMPUTER_TEAM, FIN_PAYROLL);

    Set_Universe_Stat(UNIVERSE_SALARY_CAP, (nPayroll + 10000) * 1000);  // room for both
    EXPECT_EQ(Choose_Affordable_Free_Agent(COMPUTER_TEAM, POS_TE), nSlot);
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, (nPayroll + 1000) * 1000);  // for the cheaper one
    EXPECT_EQ(Choose_Affordable_Free_Agent(COMPUTER_TEAM, POS_TE), nSlot + 1);
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, (nPayroll + 800) * 1000);  // room must stay above 0
    EXPECT_EQ(Choose_Affordable_Free_Agent(COMPUTER_TEAM, POS_TE), NO_SLOT_BYTE);
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, (nPayroll + 1000) * 1000);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot + 1, VITAL_INJURY_WEEKS, 3);
    EXPECT_EQ(Choose_Affordable_Free_Agent(COMPUTER_TEAM, POS_TE), nSlot + 1);  // back by spring
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot + 1, VITAL_INJURY_WEEKS, 20);
    EXPECT_EQ(Choose_Affordable_Free_Agent(COMPUTER_TEAM, POS_TE), NO_SLOT_BYTE);
}

TEST_F(RosterMovesTest, DistributionGivesEachComputerTeamAtMostOneStar) {
    int nSlot = TEST_FREE_AGENT_SLOT;
    for (int n = 0; n < 3; n++) {
        Add_Test_Player(FREE_AGENT_TEAM, nSlot + n, POS_QB, 27, 5, 95.0f);
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot + n, VITAL_SALARY, 1000);
    }
    int anIds[3];
    for (int n = 0; n < 3; n++)
        anIds[n] = Get_Player_ID(FREE_AGENT_TEAM, nSlot + n);

    Distribute_Free_Agents(0);
    int anCounts[LEAGUE_TEAM_COUNT] = {0};
    for (int nId : anIds) {
        int nTeamOf = NO_TEAM;
        for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++)
            for (int s = 0; s < PLAYERS_PER_TEAM; s++)
                if (Get_Player_ID(nTeam, s) == nId)
                    nTeamOf = nTeam;
        ASSERT_NE(nTeamOf, NO_TEAM) << "the star " << nId << " was not signed";
        EXPECT_NE(nTeamOf, HUMAN_TEAM);
        anCounts[nTeamOf]++;
    }
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++)
        EXPECT_LE(anCounts[nTeam], 1) << "team " << nTeam;
}

// Whom the computer signs when money is tight. The free-agent distribution bids for a star even
// when his cap charge is beyond a team's room (the share of the room he takes only lowers the
// bid), but not without room; a position's minimum is filled by the healthy free agent found first
// from the pool's end, not the best the team can afford; a weekly move signs only a free agent who
// fits under the cap.
TEST_F(RosterMovesTest, TheComputersSigningsWhenMoneyIsTight) {
    struct {
        const char* szCase;
        int (*pSetUp)(void);  // the id of the free agent the case is about
        void (*pMove)(void);
        bool bSigned;
    } kCases[] = {
        {"a star whose charge is twice the team's room",
         [] { return Set_Up_Star_With_Room_Share(500); }, [] { Distribute_Free_Agents(0); }, true},
        {"a star for a team at the cap", [] { return Set_Up_Star_With_Room_Share(0); },
         [] { Distribute_Free_Agents(0); }, false},
        {"the kicker last in the pool, not the better one before him",
         [] {
             Remove_Position(COMPUTER_TEAM, POS_K);
             Add_Pool_Player(TEST_FREE_AGENT_SLOT, POS_K, 90.0f, 800);
             Set_Cap_Room(COMPUTER_TEAM, 10000);  // room for either
             return Add_Pool_Player(TEST_FREE_AGENT_SLOT + 1, POS_K, 55.0f, 800);
         },
         [] { Fill_Team_Position_Minimums(COMPUTER_TEAM); }, true},
        {"a weekly move's free agent who fits under the cap",
         [] { return Set_Up_Weekly_Signing(10000); },
         [] { Make_Computer_Roster_Move(COMPUTER_TEAM); }, true},
        {"a weekly move's free agent who does not", [] { return Set_Up_Weekly_Signing(100); },
         [] { Make_Computer_Roster_Move(COMPUTER_TEAM); }, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szCase);
        Build_Fixture_League();
        Seed_Random(FIXED_RANDOM_SEED);
        int nId = c.pSetUp();
        c.pMove();
        int nTeam = NO_TEAM, nSlot = NO_PLAYER;
        ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId));
        EXPECT_EQ(nTeam, c.bSigned ? COMPUTER_TEAM : FREE_AGENT_TEAM);
    }
}

// A star outbidding no team's last starter at his position stays a free agent: a team without a
// player there makes no bid, and neither does one whose starter is as good as he is.
TEST_F(RosterMovesTest, NoBidWithoutAStarterTheStarOutdoes) {
    const struct {
        const char* szCase;
        bool bRemoveKickers;
        float fRating;
    } kCases[] = {{"no team has a kicker", true, 95.0f}, {"every kicker is better", false, 76.0f}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szCase);
        Build_Fixture_League();
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT && c.bRemoveKickers; nTeam++)
            Remove_Position(nTeam, POS_K);
        int nSlot = Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, POS_K, 27, 5, c.fRating);
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_SALARY, 1000);
        float fOverall = Get_Checked_Overall_Rating(FREE_AGENT_TEAM, nSlot);
        ASSERT_GT(fOverall, 70.0f);  // a star the teams bid for
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT && !c.bRemoveKickers; nTeam++) {
            ASSERT_GT(Get_Checked_Overall_Rating(nTeam, Get_Position_Last_Starter(nTeam, POS_K)),
                      fOverall);
        }
        int nId = Get_Player_ID(FREE_AGENT_TEAM, nSlot);
        Distribute_Free_Agents(0);
        int nTeam, nAt;
        ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nAt, nId));
        EXPECT_EQ(nTeam, FREE_AGENT_TEAM);
    }
}

TEST_F(RosterMovesTest, RosterSizeFactor) {
    EXPECT_EQ(Get_Roster_Size_Factor(COMPUTER_TEAM), 1226);  // 65000 / 53, rounded
    EXPECT_EQ(Get_Roster_Size_Factor(FIRST_DRAFT_POOL_TEAM + 1), 0);
}

TEST_F(RosterMovesTest, ARenewalEndsAComputerTeamsHoldout) {
    gOwnerMode = 1;
    Set_Team_Financial_Stat(COMPUTER_TEAM, FIN_CASH, Get_Base_Team_Cash());
    const int nSlot = FIXTURE_ROSTER_SIZE;
    for (int nTeam : {COMPUTER_TEAM, HUMAN_TEAM}) {
        Add_Test_Player(nTeam, nSlot, POS_QB, 26, 4, 85.0f);
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY, INJURY_HOLDOUT);
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY_WEEKS, 3);
    }
    Resolve_Computer_Holdouts();
    EXPECT_EQ(Get_Player_Vital_Stat(COMPUTER_TEAM, nSlot, VITAL_INJURY_WEEKS), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(COMPUTER_TEAM, nSlot, VITAL_INJURY), NO_INJURY);
    EXPECT_GE(Get_Player_Vital_Stat(COMPUTER_TEAM, nSlot, VITAL_CONTRACT_YEARS_LEFT), 2);
    EXPECT_EQ(Get_Player_Vital_Stat(HUMAN_TEAM, nSlot, VITAL_INJURY), INJURY_HOLDOUT);  // his own
    EXPECT_TRUE(Test_Get_Transcript().empty());
}
