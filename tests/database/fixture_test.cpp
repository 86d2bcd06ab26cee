// The fixture league every subsystem's tests build on: its shape, its players and its lookups.
#include <set>
#include <vector>

#include "database/player_stats.h"
#include "database/players.h"
#include "database/teams.h"
#include "database/test_league_doors.h"
#include "fixtures/fixture_league.h"
#include "player_test_fixture.h"

// Each test starts from a freshly built fixture league, built only after PlayerTest::SetUp has
// prepared the base state.
class FixtureTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Build_Fixture_League();
    }
};

TEST_F(FixtureTest, BuildsTheSameBlockEveryTime) {
    // The whole saved block is copied, rebuilt in place and compared byte for byte, so a second
    // build must reproduce the first exactly and must not depend on what the first one left
    // behind.
    const uint8_t* pBlock = reinterpret_cast<const uint8_t*>(Test_League_Block());
    std::vector<uint8_t> first(pBlock, pBlock + sizeof(SAVED_STATE));
    Build_Fixture_League();
    EXPECT_EQ(memcmp(first.data(), pBlock, sizeof(SAVED_STATE)), 0);
    // A rebuild must also leave the error text empty.
    EXPECT_EQ(Last_Error(), "");
}

TEST_F(FixtureTest, LeagueShape) {
    EXPECT_EQ(Count_Active_Teams(), FIXTURE_TEAM_COUNT);
    EXPECT_EQ(Count_Active_Leagues(), 2);
    EXPECT_EQ(Count_Cities(), FIXTURE_TEAM_COUNT);
    for (int nDivision = 0; nDivision < DIVISION_COUNT; nDivision++)
        EXPECT_EQ(Count_Division_Teams(nDivision), 4);
    EXPECT_EQ(Get_User_Team(), FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(Get_Season_Year(), FIXTURE_FIRST_YEAR);
    // Abbreviations go into a set, so any duplicate would leave its size below the team count
    // checked after the loop.
    std::set<std::string> names;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
        char szAbbreviation[TEAM_STRING_SIZE];
        Get_Team_String(szAbbreviation, sizeof(szAbbreviation), nTeam, TEAM_ABBREVIATION);
        names.insert(szAbbreviation);
        char szCity[CITY_NAME_SIZE];
        // The city-table entry at the team's city index must match the team's own city string, so
        // the two copies of the name agree.
        Get_City_Name(Get_Team_Stat(nTeam, TEAM_CITY_INDEX), szCity, sizeof(szCity));
        Get_Team_String(szAbbreviation, sizeof(szAbbreviation), nTeam, TEAM_CITY);
        EXPECT_STREQ(szCity, szAbbreviation);
        // The first free slot equals the number of filled slots, so a full roster reads as
        // FIXTURE_ROSTER_SIZE.
        EXPECT_EQ(Find_Free_Player_Slot(nTeam), FIXTURE_ROSTER_SIZE);
    }
    EXPECT_EQ(names.size(), (size_t)FIXTURE_TEAM_COUNT);
    EXPECT_EQ(Find_Free_Player_Slot(FREE_AGENT_TEAM), FIXTURE_FREE_AGENT_COUNT);
}

TEST_F(FixtureTest, PlayersAreUniqueAndEveryPositionIsManned) {
    EXPECT_TRUE(Sanity_Check_Player_IDs());
    std::set<std::string> fullNames;
    int nPlayers = 0;
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        int anCounts[POSITION_COUNT] = {};
        for (int nSlot = 0; nSlot < Find_Free_Player_Slot(nTeam); nSlot++) {
            char szName[PLAYER_NAME_TEXT_SIZE];
            Get_Player_Full_Name_Plain(nTeam, nSlot, szName, sizeof(szName));
            fullNames.insert(szName);
            anCounts[Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION)]++;
            // Every player's ID must match the fixture's own formula for that team and slot.
            EXPECT_EQ(Get_Player_ID(nTeam, nSlot), Fixture_Player_Id(nTeam, nSlot));
            EXPECT_GE(Get_Player_Age(nTeam, nSlot), 22);
            EXPECT_LE(Get_Player_Age(nTeam, nSlot), 33);
            nPlayers++;
        }
        // Teams past the fixture's own are counted but need not man every position.
        if (nTeam >= FIXTURE_TEAM_COUNT)
            continue;
        for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
            EXPECT_GE(anCounts[nPosition], 1) << nTeam << " " << nPosition;
    }
    EXPECT_EQ(nPlayers, FIXTURE_TEAM_COUNT * FIXTURE_ROSTER_SIZE + FIXTURE_FREE_AGENT_COUNT);
    // A set of full names the size of the player count proves no two players share a name.
    EXPECT_EQ((int)fullNames.size(), nPlayers);
}

TEST_F(FixtureTest, LookupsFindEveryPlayer) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        for (int nSlot = 0; nSlot < Find_Free_Player_Slot(nTeam); nSlot++) {
            char szName[PLAYER_NAME_TEXT_SIZE];
            Get_Player_Full_Name_Plain(nTeam, nSlot, szName, sizeof(szName));
            // Starting from NO_TEAM and NO_PLAYER means a lookup that returns true without writing
            // its outputs cannot pass.
            int nFoundTeam = NO_TEAM, nFoundSlot = NO_PLAYER;
            // Each of the three lookups, by ID, by Ostrel ID and by name, must land back on the
            // same team and slot; packing compares both in one value.
            ASSERT_TRUE(Get_Player_By_ID(&nFoundTeam, &nFoundSlot, Get_Player_ID(nTeam, nSlot)));
            EXPECT_EQ(Pack_Player_Ref(nFoundTeam, nFoundSlot), Pack_Player_Ref(nTeam, nSlot));
            ASSERT_TRUE(Get_Player_By_Ostrel_ID(&nFoundTeam, &nFoundSlot,
                                                Get_Player_Ostrel_ID(nTeam, nSlot)));
            EXPECT_EQ(Pack_Player_Ref(nFoundTeam, nFoundSlot), Pack_Player_Ref(nTeam, nSlot));
            ASSERT_TRUE(Get_Player_By_Name(&nFoundTeam, &nFoundSlot, szName));
            EXPECT_EQ(Pack_Player_Ref(nFoundTeam, nFoundSlot), Pack_Player_Ref(nTeam, nSlot));
        }
    }
}

TEST_F(FixtureTest, StartersRateAboveTheirBackups) {
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
        int nStarter = 0;
        for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++) {
            float fOverall = Get_Player_Overall_Rating(nTeam, nSlot);
            EXPECT_GE(fOverall, 50.0f);
            EXPECT_LE(fOverall, 99.0f);
            // nStarter marks the first slot of each run of one position, and every later slot in
            // that run must rate strictly below it; with QBs in slots 0 to 2, slots 1 and 2 must
            // each rate under slot 0.
            if (Fixture_Slot_Position(nSlot) != Fixture_Slot_Position(nStarter))
                nStarter = nSlot;
            else if (nSlot != nStarter) {
                EXPECT_GT(Get_Player_Overall_Rating(nTeam, nStarter), fOverall)
                    << nTeam << " " << nSlot;
            }
        }
    }
}

TEST_F(FixtureTest, CareerLines) {
    EXPECT_EQ(Count_NFL_Seasons(0, 0), 2);
    EXPECT_EQ(Count_NFL_Seasons(0, 3), 1);  // traded during his one season
    EXPECT_EQ(Get_Player_Main_Team_In_Year(0, 3, FIXTURE_FIRST_YEAR - 1), 0);
    // The free agent in slot 0 spent his main season last year with team 5.
    EXPECT_EQ(Get_Player_Main_Team_In_Year(FREE_AGENT_TEAM, 0, FIXTURE_FIRST_YEAR - 1), 5);
    EXPECT_EQ(Count_NFL_Seasons(0, 1), 0);
    // The expected stat follows from the first argument: 15 + 31 % 3 = 16.
    EXPECT_EQ(Get_Season_Line_Stat(Get_Player_Season_Line(31, 0, 1), 0), 15 + 31 % 3);
}

// A write through the test door's block renews every kept table, as a league read does.
TEST_F(FixtureTest, TheTestDoorsBlockWriteRenewsTheKeptTables) {
    int nQuarterback = Get_Team_Position_Player(0, POS_QB, 0);  // the roster index kept
    ASSERT_NE(nQuarterback, NO_SLOT_BYTE);
    // Turning the kept quarterback into a kicker through the block must move the kept QB index off
    // him.
    Test_Edit_League_Block()->aTeams[0].aPlayers[nQuarterback].anVitalStats[VITAL_POSITION] = POS_K;
    EXPECT_EQ(Are_Kept_Roster_Indexes_Current(), 1);
    EXPECT_NE(Get_Team_Position_Player(0, POS_QB, 0), nQuarterback);
}
