// The league frame of a build: the league and teams files, the city lookup, and the defaults a
// newly built league starts with.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "common/text_files.h"
#include "core/core.h"
#include "database/database_internal.h"
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "dialogs/dialogs.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"
#include "season/season.h"
#include "setup/setup.h"
#include "tools/tools.h"

namespace {

// A header line, which the team lines follow.
const char* const kTeamsHeader = "Abbreviation,Home,Nickname,Stadium,Capacity,...\n";

// A teams-file line of a team in a division and a city.
std::string Team_Line(const std::string& stAbbreviation, int nDivision, const char* szCity,
                      const char* szStructure = "OPEN", const char* szSurface = "GRASS") {
    return stAbbreviation + ",Home " + stAbbreviation + ",Nick " + stAbbreviation +
           ",Some Stadium,65000," + szStructure + "," + szSurface +
           ",1999,500000000,1100,1000,900,1050,6000," + std::to_string(nDivision) + "," + szCity +
           ",0\n";
}

class LeagueImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        // Each test starts with no teams, and the two earlier input files are removed so that the
        // missing-files test finds neither.
        Clear_League_Database();
        mkdir("input", 0755);
        mkdir("input/stats", 0755);
        mkdir("input/stats/leagues", 0755);
        remove("input/stats/2019_teams.csv");
        remove("input/stats/leagues/2019_league.csv");
        // Two cities with different time zones let a test see that the team takes both index and
        // zone from the city it names.
        Set_City_Name(0, "Atlanta");
        Set_City_Stat(0, CITY_TIME_ZONE, 3);
        Set_City_Name(1, "Denver");
        Set_City_Stat(1, CITY_TIME_ZONE, 1);
        // 2019 names the files read. With inflation at 1000, a ticket price of 6000 is read back
        // unchanged.
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2019);
        Set_Universe_Stat(UNIVERSE_INFLATION, 1000);
    }

    static int Count_Boxes_With(const std::string& stText) {
        int nCount = 0;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            nCount += shown.stText.find(stText) != std::string::npos;
        return nCount;
    }
};

TEST_F(LeagueImportTest, LeagueFileNamesLeaguesAndDivisions) {
    // The header row is skipped; each following row names a league and its four divisions, so the
    // second league's divisions are 4 to 7.
    Write_Text_File("input/stats/leagues/2019_league.csv",
               "League,D1,D2,D3,D4\nAlpha,North,South,East,West\nAn Overlong League Name,A,B,C,"
               "An Overlong Division\n");
    Import_League_File();
    char szName[LEAGUE_NAME_SIZE];
    Get_League_Name(0, szName, sizeof(szName));
    EXPECT_STREQ(szName, "Alpha");
    Get_League_Name(1, szName, sizeof(szName));
    // Names longer than their fields are cut: the league name keeps 15 characters and the division
    // name 11.
    EXPECT_STREQ(szName, "An Overlong Lea");
    Get_Division_Name(3, szName, sizeof(szName));
    EXPECT_STREQ(szName, "West");
    Get_Division_Name(7, szName, sizeof(szName));
    EXPECT_STREQ(szName, "An Overlong");
    EXPECT_EQ(Count_Boxes_With("No league names"), 0);  // names were read: nothing to tell
}

TEST_F(LeagueImportTest, TeamLineFillsTheTeam) {
    Write_Text_File("input/stats/2019_teams.csv",
               std::string(kTeamsHeader) + Team_Line("ATL", 1, "Atlanta", "DOMED", "CARPET") +
                   Team_Line("DEN", 6, "denver", "CONVERTIBLE", "GRASS"));
    // The nonzero cash shows the import replacing it with the base team cash.
    Set_Team_Financial_Stat(0, FIN_CASH, 1000);  // an imported team's cash starts afresh
    Import_Teams_File();
    ASSERT_EQ(Count_Active_Teams(), 2);
    char szText[TEAM_STRING_SIZE];
    Get_Team_String(szText, sizeof(szText), 0, TEAM_ABBREVIATION);
    EXPECT_STREQ(szText, "ATL");
    Get_Team_String(szText, sizeof(szText), 0, TEAM_NICKNAME);
    EXPECT_STREQ(szText, "Nick ATL");
    Get_Team_String(szText, sizeof(szText), 0, TEAM_HOME_LOCATION);
    EXPECT_STREQ(szText, "Some Stadium");
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CONTROL), CONTROL_COMPUTER);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_DIVISION), 1);
    EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_STRUCTURE), STADIUM_DOMED);
    EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_SURFACE), STADIUM_ARTIFICIAL_TURF);
    EXPECT_EQ(Get_Team_Stadium_Stat(1, STADIUM_STRUCTURE), STADIUM_CONVERTIBLE);
    EXPECT_EQ(Get_Team_Stadium_Stat(1, STADIUM_SURFACE), STADIUM_NATURAL_GRASS);
    EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_CAPACITY), 65000);
    EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_SIGHT_LINES), 900);
    EXPECT_EQ(Get_Team_Record(0)->anFinancialStats[FIN_FAN_SUPPORT],
              1050);  // read as 1000 outside Owner Mode
    EXPECT_EQ(Get_Team_Financial_Stat(0, FIN_TICKET_PRICE), 6000);
    EXPECT_EQ(Get_Team_Record(0)->anFinancialStats[FIN_CASH],
              Get_Base_Team_Cash());  // as Owner Mode reads
    EXPECT_EQ(Get_Team_Stat(1, TEAM_CITY_INDEX), 1);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_TIME_ZONE), 1);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_IMPORT_STRENGTH), 0);
}

// Ticket prices are base-year money: inflated and rounded to the price step.
TEST_F(LeagueImportTest, TicketPriceIsInflated) {
    Set_Universe_Stat(UNIVERSE_INFLATION, 1031);
    Write_Text_File("input/stats/2019_teams.csv",
               std::string(kTeamsHeader) + Team_Line("ATL", 1, "Atlanta"));
    Import_Teams_File();
    EXPECT_EQ(Get_Team_Financial_Stat(0, FIN_TICKET_PRICE),
              Round_To_Price_Step(Apply_Inflation(6000)));
}

// Short lines and lines that do not start with a letter carry no team; at most 32 are taken.
TEST_F(LeagueImportTest, OnlyProperLinesMakeTeams) {
    std::string stText = kTeamsHeader;
    // These two lines come before the forty good ones and make no team; T0 still gets slot 0, so a
    // skipped line takes no slot.
    stText += "short\n";
    stText += "1" + Team_Line("XXX", 0, "Atlanta");
    for (int n = 0; n < 40; n++)
        stText += Team_Line("T" + std::to_string(n), n % 8, "Atlanta");
    Write_Text_File("input/stats/2019_teams.csv", stText);
    Import_Teams_File();
    EXPECT_EQ(Count_Active_Teams(), 32);
    char szText[TEAM_STRING_SIZE];
    Get_Team_String(szText, sizeof(szText), 0, TEAM_ABBREVIATION);
    EXPECT_STREQ(szText, "T0");
}

// An over-long line is cut at 2,047 characters with the one-time notice; the next line still reads.
TEST_F(LeagueImportTest, OverlongLineIsCutWithNotice) {
    // The notice shows only while this flag is 0, so it is cleared before the read and again
    // afterwards for the tests that follow.
    gLineTooLongShown = 0;
    std::string stLong = Team_Line("ATL", 1, "Atlanta");
    // 3000 commas are inserted before the line break, so the fields the reader needs lie inside
    // the kept part.
    stLong.insert(stLong.size() - 1, std::string(3000, ','));  // unread trailing fields
    Write_Text_File("input/stats/2019_teams.csv",
               std::string(kTeamsHeader) + stLong + Team_Line("DEN", 6, "Denver"));
    Import_Teams_File();
    EXPECT_EQ(Count_Boxes_With("Line too long in input/stats/2019_teams.csv.\n\nLimit = 2048 "
                               "characters.\n\nExtra character(s) ignored."),
              1);
    EXPECT_EQ(Count_Active_Teams(), 2);
    // DEN resolves to Denver, which shows that the following line is read from its own start.
    EXPECT_EQ(Get_Team_Stat(1, TEAM_CITY_INDEX), 1);
    gLineTooLongShown = 0;
}

// A team's numbers are taken at the limits of their ranges; a line with one past them makes no
// team. The fields counted from the abbreviation: capacity 4, convenience 9, fan support 12,
// ticket price 13, division 14.
TEST_F(LeagueImportTest, ANumberPastItsRangeMakesNoTeam) {
    const struct {
        int nField;
        const char* szValue;
        bool bTaken;
    } kCases[] = {{4, "200000", true},  {4, "200001", false},  {4, "0", false},
                  {9, "10000", true},   {9, "10001", false},   {12, "10000", true},
                  {12, "10001", false}, {13, "100001", false}, {14, "7", true},
                  {14, "8", false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.nField) + ": " + c.szValue);
        std::string stLine = Team_Line("ATL", 1, "Atlanta");
        size_t nStart = 0;
        for (int n = 0; n < c.nField; n++)
            nStart = stLine.find(',', nStart) + 1;
        stLine.replace(nStart, stLine.find(',', nStart) - nStart, c.szValue);
        // SetUp is run again so that each line is read into an empty league.
        SetUp();  // an empty league for each line
        Write_Text_File("input/stats/2019_teams.csv", std::string(kTeamsHeader) + stLine);
        Import_Teams_File();
        EXPECT_EQ(Count_Active_Teams(), c.bTaken ? 1 : 0);
    }
}

TEST_F(LeagueImportTest, UnknownCityFallsBackToTheFirst) {
    Write_Text_File("input/stats/2019_teams.csv",
               std::string(kTeamsHeader) + Team_Line("ZZZ", 2, "Atlantis"));
    Import_Teams_File();
    // An unknown city gets index 0 and one message about it.
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CITY_INDEX), 0);
    EXPECT_EQ(Count_Boxes_With("Can't find 'Atlantis' among City Names. Using first city in list."),
              1);
}

TEST_F(LeagueImportTest, MissingFilesAreReported) {
    Import_League_File();
    Import_Teams_File();
    EXPECT_EQ(Count_Boxes_With("Unable to open input/stats/leagues/2019_league.csv. Please "
                               "re-install Football Vanto."),
              1);
    EXPECT_EQ(Count_Boxes_With("Can't open input file: input/stats/2019_teams.csv\nPlease "
                               "re-install Football Vanto.\n\n(Vanto Error #535)"),
              1);
    // Neither file exists, so one message each and no teams.
    EXPECT_EQ(Count_Active_Teams(), 0);
}

// A newly imported league: no draft running, every pick with its team, the year's cap and rules,
// and the computer manager held off.
TEST_F(LeagueImportTest, NewLeagueDefaults) {
    mkdir("names", 0755);
    // The name lists are put in place before the build.
    Write_Text_File("names/first.txt", "Al\nBo\nCy\n");
    Write_Text_File("names/last.txt", "Ames\nBell\n");
    std::string stText = kTeamsHeader;
    for (int n = 0; n < 4; n++)
        stText += Team_Line("T" + std::to_string(n), n, "Atlanta");
    Write_Text_File("input/stats/2019_teams.csv", stText);
    Import_Teams_File();
    // Nonzero values show that the build resets the season and week.
    gSeasonNumber = 3;
    gCurrentWeek = 9;
    // All entries, including one on each side of the league settings, are set to 7 so the check
    // can tell which entries the build writes.
    for (int nEntry = PREF_LEAGUE_SETTINGS_FIRST - 2; nEntry <= PREF_LEAGUE_AMOUNT + 1; nEntry++)
        Set_User_Preference(nEntry, 7);
    Init_Imported_League();
    EXPECT_EQ(gSeasonNumber, 0);
    EXPECT_EQ(gCurrentWeek, 0);
    EXPECT_EQ(gSelectedGame, -1);
    EXPECT_EQ(gDraftRound, NO_DRAFT_ROUND);
    EXPECT_EQ(gDraftPick, 4);
    EXPECT_EQ(gCommissionerMode, 1);
    EXPECT_EQ(Get_User_Preference(92), 4);
    EXPECT_EQ(Get_User_Preference(93), 3);
    // The new league's settings, and only those entries.
    std::vector<int> anSettings;
    for (int nEntry = PREF_LEAGUE_SETTINGS_FIRST - 2; nEntry <= PREF_LEAGUE_AMOUNT + 1; nEntry++)
        anSettings.push_back(Get_User_Preference(nEntry));
    // The first two entries and the last stay at 7, which shows that only the entries in between
    // are set.
    EXPECT_EQ(anSettings, (std::vector<int>{7, 7, 50, 50, 50, 50, 50, 50, 20000, 7}));
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_SALARY_CAP), Get_Season_Salary_Cap(2019));
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_INFLATION), Get_Cap_Inflation_Factor(188200000));
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_SEASON_GAMES), 16);
    EXPECT_EQ(gSuperBowl, 1);
    EXPECT_EQ(gNoSameDivisionDivisionalRound, 0);
    // For every round, team 3's pick is expected to belong to team 3 itself.
    for (int nRound = 0; nRound < DRAFT_ROUNDS; nRound++)
        EXPECT_EQ(Get_Draft_Pick_Owner(2, nRound, 3), 3);
}

}  // namespace
