// The league's structure rules, the stadium value and new teams.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "core/core.h"
#include "database/database_internal.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/player_internal.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "fixtures/fixture_teams.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"
#include "season/season.h"

namespace {

class LeagueRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Clear_League_Database();
    }

    // A team whose city is named after its number ("City 100", ...).
    static void Add_Numbered_Team(int nTeam, int nDivision) {
        Add_Team(nTeam, ("City " + std::to_string(100 + nTeam)).c_str(), "Team", nDivision);
    }

    // Teams in the given divisions, numbered from 0.
    static void Add_Teams(std::initializer_list<int> divisions) {
        int nTeam = 0;
        for (int nDivision : divisions)
            Add_Numbered_Team(nTeam++, nDivision);
    }

    // The text of the only box shown since the last clear; "" when none or several were shown.
    static std::string Shown_Text() {
        const std::vector<TEST_SHOWN>& shown = Test_Get_Transcript();
        std::string stText = shown.size() == 1 ? shown[0].stText : "";
        Test_Clear_Transcript();
        return stText;
    }
};

TEST_F(LeagueRulesTest, SeasonGames) {
    struct {
        int nEntered, nKept;
        const char* szNotice;
    } const kCases[] = {
        {16, 16, ""},
        {17, 17, ""},
        {15, 14,
         "The number of games per season must be even.\n\n'Games per season' has been set to 14."},
        {5, 4,
         "The number of games per season must be even.\n\n'Games per season' has been set to 4."},
        {18, 17,
         "The schedule must have no more than 17 games per team.\n\n'Games per season' has been "
         "set to 17."},
        {2, 4,
         "The schedule must have at least 4 games per team.\n\n'Games per season' has been set to "
         "4."},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Check_Season_Games(c.nEntered), c.nKept) << c.nEntered;
        EXPECT_EQ(Shown_Text(), c.szNotice) << c.nEntered;
    }
}

TEST_F(LeagueRulesTest, WildCardsFollowTheDivisionCount) {
    Add_Teams({0, 1, 2, 4, 5, 6, 7});  // three divisions in league 0, four in league 1
    EXPECT_EQ(Check_Wild_Card_Teams(0), 1);
    EXPECT_EQ(Shown_Text(), "Conferences with 3 divisions must have at least 1 wild card team.");
    EXPECT_EQ(Check_Wild_Card_Teams(5), 4);
    EXPECT_EQ(Shown_Text(),
              "Conferences with 3 divisions cannot have more than 4 wild card teams.");
    EXPECT_EQ(Check_Wild_Card_Teams(3), 3);
    EXPECT_EQ(Shown_Text(), "");
    EXPECT_EQ(Get_Shown_Wild_Card_Teams(9), 4);  // no more than the league holds
}

// Three divisions could seed five wild cards; the league keeps four, and the notice says so.
TEST_F(LeagueRulesTest, WildCardsStayWithinWhatTheLeagueHolds) {
    Add_Teams({0, 1, 2});
    EXPECT_EQ(Check_Wild_Card_Teams(5), MAX_WILD_CARD_TEAMS);
    EXPECT_EQ(Shown_Text(),
              "Conferences with 3 divisions cannot have more than 4 wild card teams.");
    EXPECT_EQ(Check_Wild_Card_Teams(4), 4);
    EXPECT_EQ(Shown_Text(), "");
}

TEST_F(LeagueRulesTest, SmallLeaguesHaveNoWildCards) {
    Add_Teams({0, 1, 4});
    EXPECT_EQ(Get_Shown_Wild_Card_Teams(3), 0);
    EXPECT_EQ(Check_Wild_Card_Teams(2), 0);
    EXPECT_EQ(Shown_Text(), "Conferences with 2 divisions cannot have more than 0 wild card team.");
}

// A new team's division: the smallest in use, the first on a tie, with room in it and in its
// conference; else the first empty division of a conference with room; none in a full league.
TEST_F(LeagueRulesTest, NewTeamDivision) {
    const struct {
        std::vector<std::pair<int, int>> teams;  // (division, how many teams)
        int nDivision;
    } kCases[] = {
        {{{0, 1}, {1, 2}}, 0},
        {{{0, 2}, {1, 1}, {4, 1}}, 1},
        {{{0, 13}, {4, 1}}, 4},                    // division 0 is full
        {{{0, 13}, {1, 5}, {4, 13}}, 5},           // conference 0 and division 4 are full
        {{{0, 13}, {1, 5}, {4, 13}, {5, 5}}, -1},  // 36 teams
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nDivision);
        Clear_League_Database();
        int nTeam = 0;
        for (const auto& [nDivision, nCount] : c.teams) {
            for (int n = 0; n < nCount; n++)
                Add_Numbered_Team(nTeam++, nDivision);
        }
        EXPECT_EQ(Find_New_Team_Division(), c.nDivision);
    }
}

// Games and wild cards are judged with the league's teams and the league's settings are left as
// they were: three divisions and no wild card would send three teams to a bracket.
TEST_F(LeagueRulesTest, SeasonSettingsFault) {
    Add_Teams({0, 0, 1, 1, 2, 2});
    Set_Universe_Stat(UNIVERSE_SEASON_GAMES, 16);
    Set_Universe_Stat(WILD_CARD_TEAMS, 1);
    char szWhy[TEXT_BUFFER_SIZE] = "";
    EXPECT_EQ(Find_Season_Settings_Fault(17, 1, szWhy, sizeof szWhy), 0) << szWhy;
    EXPECT_EQ(Find_Season_Settings_Fault(17, 0, szWhy, sizeof szWhy), 1);
    EXPECT_NE(std::string(szWhy).find("3 teams cannot make a bracket"), std::string::npos) << szWhy;
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_SEASON_GAMES), 16);
    EXPECT_EQ(Get_Universe_Stat(WILD_CARD_TEAMS), 1);
    // The structure check refuses such a league with the reason.
    Set_Universe_Stat(WILD_CARD_TEAMS, 0);
    EXPECT_EQ(Close_Up_League_Structure(), 0);
    EXPECT_EQ(Shown_Text(),
              "This league cannot be played: conference 1 would send 3 teams to the playoffs (3 "
              "division winners and 0 wild cards), and 3 teams cannot make a bracket; use 2, or 4 "
              "to 8.");
}

TEST_F(LeagueRulesTest, InflationAndCashLimits) {
    EXPECT_EQ(Check_Inflation_Factor(3000), 3000);
    EXPECT_EQ(Check_Inflation_Factor(4500), 3000);
    EXPECT_EQ(Shown_Text(),
              "Inflation Factor cannot be higher than 3000. It is being set to 3000.");
    EXPECT_EQ(Check_Team_Cash(2000000000), MAX_TEAM_CASH);
    EXPECT_EQ(Shown_Text(), "No team may have more than $1,000,000,000.");
    EXPECT_EQ(Check_Team_Cash(-50000000), -50000000);
    EXPECT_EQ(Shown_Text(), "");
    EXPECT_EQ(Check_Team_Cash(-500000000), MIN_TEAM_CASH);  // the notice names the kept limit
    EXPECT_EQ(Shown_Text(), "No team may be in debt for more than $100,000,000.");
}

// A chosen grade is the grade shown afterwards: only the grades of a fan support the league keeps
// ("D " at 700 to "A " at 1300) are grades at all.
TEST_F(LeagueRulesTest, FanLoyaltyGrades) {
    EXPECT_EQ(Get_Lowest_Fan_Loyalty_Grade(), 3);
    EXPECT_EQ(Get_Highest_Fan_Loyalty_Grade(), 12);
    EXPECT_EQ(Get_Fan_Loyalty_Grade(1000), 8);
    EXPECT_EQ(Get_Fan_Loyalty_Grade(100), 3);
    EXPECT_EQ(Get_Fan_Loyalty_Grade(2000), 12);
    for (int nGrade = 3; nGrade <= 12; nGrade++) {
        int nLoyalty = Get_Grade_Fan_Loyalty(nGrade);
        EXPECT_GE(nLoyalty, MIN_FAN_SUPPORT) << nGrade;
        EXPECT_LE(nLoyalty, MAX_FAN_SUPPORT) << nGrade;
        EXPECT_EQ(Get_Fan_Loyalty_Grade(nLoyalty), nGrade) << nGrade;
    }
}

TEST_F(LeagueRulesTest, StartYearChangeAsksFirst) {
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2019);
    gSeasonNumber = 2;
    EXPECT_EQ(Change_Start_Year(2019), 0);  // the same year: nothing to ask or reset
    EXPECT_EQ(Shown_Text(), "");
    EXPECT_EQ(gSeasonNumber, 2);
    Test_Answer_Message_Box(IDCANCEL);
    EXPECT_EQ(Change_Start_Year(2005), 0);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_FIRST_YEAR), 2019);
    Test_Answer_Message_Box(IDOK);
    EXPECT_EQ(Change_Start_Year(2005), 1);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_FIRST_YEAR), 2005);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_INFLATION), 597);  // the 2007 cap, 109,000,000
    EXPECT_EQ(gSeasonNumber, 0);
}

TEST_F(LeagueRulesTest, OversizedDivisionIsRefused) {
    for (int nTeam = 0; nTeam < 14; nTeam++)
        Add_Numbered_Team(nTeam, 2);
    EXPECT_EQ(Close_Up_League_Structure(), 0);
    EXPECT_EQ(Shown_Text(), "No division may have more than 13 teams.");
    Set_Team_Stat(13, TEAM_DIVISION, 4);
    EXPECT_EQ(Close_Up_League_Structure(), 1);
}

TEST_F(LeagueRulesTest, EmptyDivisionsAndLeaguesCloseUp) {
    Add_Teams({1, 1, 3, 5});
    Set_Division_Name(0, "Gone");
    Set_Division_Name(1, "Second");
    Set_Division_Name(3, "Fourth");
    EXPECT_EQ(Close_Up_League_Structure(), 1);
    char szName[DIVISION_NAME_SIZE];
    Get_Division_Name(0, szName, sizeof(szName));
    EXPECT_STREQ(szName, "Second");
    Get_Division_Name(1, szName, sizeof(szName));
    EXPECT_STREQ(szName, "");
    EXPECT_EQ(Get_Team_Stat(0, TEAM_DIVISION), 0);
    EXPECT_EQ(Get_Team_Stat(2, TEAM_DIVISION), 2);  // one pass: 3 moves to 2 after 1 moved to 0

    Clear_League_Database();
    Add_Teams({0, 1});  // no gap: both divisions stay
    EXPECT_EQ(Close_Up_League_Structure(), 1);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_DIVISION), 1);

    Clear_League_Database();
    Add_Teams({4, 6});
    Set_League_Abbreviation(1, "Second");
    EXPECT_EQ(Close_Up_League_Structure(), 1);
    char szLeague[LEAGUE_NAME_SIZE];
    Get_League_Name(0, szLeague, sizeof(szLeague));
    EXPECT_STREQ(szLeague, "Second");
    Get_League_Name(1, szLeague, sizeof(szLeague));
    EXPECT_STREQ(szLeague, "");  // the emptied league keeps no name
    EXPECT_EQ(Get_Team_Stat(0, TEAM_DIVISION), 0);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_DIVISION), 1);
}

// The cap of each year from 1994 to 2021 is the table's; before it the cap shrinks 4 % a year,
// after it grows 3 % of 2021's.
TEST_F(LeagueRulesTest, TheCapTableHoldsFrom1994To2021) {
    const int kCaps[][2] = {
        {1993, 33216000}, {1994, 34600000}, {2021, 182500000}, {2022, 187975000}};
    for (const auto& cap : kCaps)
        EXPECT_EQ(Get_Season_Salary_Cap(cap[0]), cap[1]) << cap[0];
}

// A player's prime ends by his position's age; a quarterback's a year later every 20 years
// from 1950.
TEST_F(LeagueRulesTest, CareerCurvesEndThePrimeByPosition) {
    Add_Numbered_Team(0, 0);
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        Edit_Player_Record(0, nPosition, EDIT_PLAYER_SLOT)->anVitalStats[VITAL_PLAYER_ID] =
            1 + nPosition;
        Edit_Player_Record(0, nPosition, EDIT_PLAYER_SLOT)->anVitalStats[VITAL_POSITION] =
            nPosition;
    }
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 1990);
    gSeasonNumber = 0;
    Reset_Player_Career_Curves();
    const int kPrimeEnds[POSITION_COUNT] = {34, 27, 29, 29, 29, 28, 30, 29,
                                            29, 30, 29, 28, 28, 35, 35};
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
        EXPECT_EQ(Get_Player_Vital_Stat(0, nPosition, VITAL_PRIME_END), kPrimeEnds[nPosition])
            << nPosition;
}

TEST_F(LeagueRulesTest, StadiumValue) {
    Add_Numbered_Team(0, 0);
    Set_Default_City_Stats(0);  // 1,000,000 people earning 25,000
    Set_Team_Stadium_Stat(0, STADIUM_CAPACITY, 55000);
    for (int nStat : {STADIUM_CONVENIENCE, STADIUM_COMFORT, STADIUM_SIGHT_LINES})
        Set_Team_Stadium_Stat(0, nStat, 1000);
    EXPECT_EQ(Compute_Stadium_Value(0), 165000000);
    Set_Team_Stadium_Stat(0, STADIUM_SURFACE, STADIUM_ARTIFICIAL_TURF);
    Set_Team_Stadium_Stat(0, STADIUM_STRUCTURE, STADIUM_CONVERTIBLE);
    EXPECT_EQ(Compute_Stadium_Value(0), 233000000);  // 155,000,000 x 1.5 = 232,500,000
    // A big, rich city: the value stops at what the stadium stat can hold.
    Set_City_Stat(0, CITY_POPULATION, 9000000);
    Set_City_Stat(0, CITY_INCOME, 80000);
    EXPECT_EQ(Compute_Stadium_Value(0), 2147000000);
}

TEST_F(LeagueRulesTest, NewTeamIsSetUp) {
    Add_Teams({0, 1});
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2021);
    Set_Universe_Stat(UNIVERSE_INFLATION, 1000);
    Set_Default_City_Stats(0);
    Set_Team_Stat(2, TEAM_CITY_INDEX, 0);
    EXPECT_EQ(Add_New_Team(0), 2);
    char szText[TEAM_STRING_SIZE];
    Get_Team_String(szText, sizeof(szText), 2, TEAM_NICKNAME);
    EXPECT_STREQ(szText, "Team]");
    Get_Team_String(szText, sizeof(szText), 2, TEAM_CITY);
    EXPECT_STREQ(szText, "[Empty");
    Get_Team_String(szText, sizeof(szText), 2, TEAM_ABBREVIATION);
    EXPECT_STREQ(szText, "XXX");
    EXPECT_EQ(Get_Team_Stat(2, TEAM_CONTROL), CONTROL_COMPUTER);
    EXPECT_EQ(Get_Team_Stadium_Stat(2, STADIUM_CAPACITY), 55000);
    EXPECT_EQ(Get_Team_Stadium_Stat(2, STADIUM_YEAR_BUILT), 2021);
    EXPECT_EQ(Get_Team_Stadium_Stat(2, STADIUM_VALUE), 165000000);
    EXPECT_EQ(Get_Team_Stat(2, TEAM_RUN_PASS_BALANCE), 10);
    EXPECT_EQ(Count_Players(2, ALL_ROSTERS), 0);
    for (int nRound = 0; nRound < DRAFT_ROUNDS; nRound++)
        EXPECT_EQ(Get_Draft_Pick_Owner(1, nRound, 2), 2);
}

TEST_F(LeagueRulesTest, NoRoomForA37thTeam) {
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++)
        Add_Numbered_Team(nTeam, nTeam % 8);
    EXPECT_EQ(Add_New_Team(1), -1);
}

// A new roster has at least the new-team count of every position, 57 players in all.
TEST_F(LeagueRulesTest, NewTeamRosterCoversEveryPosition) {
    Build_Fixture_League();
    Seed_Random(FIXED_RANDOM_SEED);
    int nTeam = Add_New_Team(1);
    ASSERT_EQ(nTeam, FIXTURE_TEAM_COUNT);
    EXPECT_EQ(Count_Players(nTeam, ALL_ROSTERS), 57);
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
        EXPECT_EQ(Count_Team_Position_Players(nTeam, nPosition),
                  Get_New_Team_Position_Count(nPosition));
    // A roster that already has players only gets what it lacks.
    Delete_Player(nTeam, 0);
    Fill_New_Team_Roster(nTeam);
    EXPECT_EQ(Count_Players(nTeam, ALL_ROSTERS), 57);
}

// A full roster gets no new players, but the team is still set up: here, its returners chosen.
TEST_F(LeagueRulesTest, FullRosterIsStillSetUp) {
    Add_Numbered_Team(0, 0);
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        Edit_Player_Record(0, nSlot, EDIT_PLAYER_SLOT)->anVitalStats[VITAL_PLAYER_ID] = nSlot + 1;
        Edit_Player_Record(0, nSlot, EDIT_PLAYER_SLOT)->anVitalStats[VITAL_POSITION] = POS_WR;
    }
    Set_Team_Returner(0, KICK_RETURNER, NO_SLOT_BYTE);
    Fill_New_Team_Roster(0);
    EXPECT_EQ(Count_Players(0, ALL_ROSTERS), PLAYERS_PER_TEAM);
    // Equal return ratings: the first receiver behind the offensive starters.
    EXPECT_EQ(Get_Team_Record(0)->abReturners[KICK_RETURNER], 11);
}

// The year's cap is taken whole once it is twice the current cap; only a smaller raise follows
// the league's wealth in Owner Mode (here three quarters of the raise, to a 100,000 step).
TEST_F(LeagueRulesTest, ACapThatDoublesIsTakenWholeWhateverTheWealth) {
    const struct {
        int nCurrent, nExpected;
    } kCases[] = {
        {99100000, 198200000},   // the 2020 cap, exactly twice
        {100000000, 173700000},  // a raise of 98,200,000 x 0.75
    };
    gOwnerMode = 1;
    for (const auto& c : kCases) {
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2020);
        gSeasonNumber = 0;
        Set_Universe_Stat(UNIVERSE_WEALTH, 750);
        Set_Universe_Stat(UNIVERSE_INFLATION, 1000);
        Set_Universe_Stat(UNIVERSE_SALARY_CAP, c.nCurrent);
        Update_Salary_Cap();
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_SALARY_CAP), c.nExpected) << c.nCurrent;
    }
    gOwnerMode = 0;
}

}  // namespace
