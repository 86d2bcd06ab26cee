// The season text reports written on the fixture league: their switches, their lines and the
// awards' choices.
#include <gtest/gtest.h>
#include <ctype.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/file_size_limit.h"
#include "common/text_files.h"
#include "core/core.h"
#include "core/host_services.h"
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/games.h"
#include "database/games_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "engine/engine.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "reports/reports.h"

#define PREF_STANDINGS 79
#define PREF_AWARDS 80
#define PREF_MONEY 81
#define AWARDS_FILE "Output/Awards21.txt"
#define MONEY_FILE "Output/Money-21.txt"
#define STANDINGS_FILE "Output/Stndng21.txt"

class SeasonReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gOwnerMode = 1;  // the stored cash counts
        for (int nPreference : {PREF_STANDINGS, PREF_AWARDS, PREF_MONEY})
            Set_User_Preference(nPreference, 1);
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
            for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
                Set_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE, 3);
    }

    static int First_Slot_Of(int nPosition) {
        for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
            if (Fixture_Slot_Position(nSlot) == nPosition)
                return nSlot;
        return -1;
    }

    // The log's lines that say the report of this name could not be written.
    static int Count_Logged_Failures(const char* szName) {
        std::istringstream log(Test_Get_Debug_Output());
        int nCount = 0;
        for (std::string stLine; std::getline(log, stLine);)
            nCount += stLine.find("Cannot write ") != std::string::npos &&
                      stLine.find(szName) != std::string::npos;
        return nCount;
    }

    static std::vector<std::string> Read_Lines(const char* szFile) {
        std::ifstream in(szFile);
        std::vector<std::string> lines;
        for (std::string stLine; std::getline(in, stLine);)
            lines.push_back(stLine);
        return lines;
    }

    static std::string Award_Line(const char* szTitle, int nTeam, int nSlot) {
        char szWinner[96] = "";
        if (nTeam >= 0) {
            char szName[64], szTeam[16];
            Get_Player_Full_Name(nTeam, nSlot, szName, sizeof szName);
            Get_Team_String(szTeam, sizeof szTeam, nTeam, TEAM_ABBREVIATION);
            Format_String(szWinner, sizeof szWinner, "%s (%s)", szName, szTeam);
        }
        char szLine[160];
        Format_String(szLine, sizeof szLine, "%32s: %s", szTitle, szWinner);
        return szLine;
    }

    // Receiving yards make a skill player's season worth something.
    static void Give_Season(int nTeam, int nSlot, int nYards) {
        Set_Player_Stat(nTeam, nSlot, SEASON_CURRENT, STAT_GAMES, 17);
        Set_Player_Stat(nTeam, nSlot, SEASON_CURRENT, 10, nYards / 12);
        Set_Player_Stat(nTeam, nSlot, SEASON_CURRENT, 11, nYards);
        Set_Player_Stat(nTeam, nSlot, SEASON_CURRENT, 12, nYards / 150);
    }
};

TEST_F(SeasonReportsTest, ReportsSwitchedOffLeaveTheirOldFiles) {
    Platform_Make_Directory("Output");
    for (const char* szFile : {AWARDS_FILE, MONEY_FILE, STANDINGS_FILE})
        Append_Line_To_File(szFile, "old");
    for (int nPreference : {PREF_STANDINGS, PREF_AWARDS, PREF_MONEY})
        Set_User_Preference(nPreference, 0);
    Write_Awards_Report();
    Write_Money_Report();
    Write_Standings_Report();
    for (const char* szFile : {AWARDS_FILE, MONEY_FILE, STANDINGS_FILE})
        EXPECT_EQ(Read_Lines(szFile), std::vector<std::string>{"old"}) << szFile;
}

// Closing the season writes its three reports, each as its own writer does.
TEST_F(SeasonReportsTest, ClosingTheSeasonWritesEachReport) {
    Get_Report_Writers()->pfnSeasonClosed();
    std::vector<std::string> astClosed;
    for (const char* szFile : {AWARDS_FILE, MONEY_FILE, STANDINGS_FILE})
        astClosed.push_back(Read_Text_File(szFile));
    Write_Awards_Report();
    Write_Money_Report();
    Write_Standings_Report();
    const char* const kFiles[] = {AWARDS_FILE, MONEY_FILE, STANDINGS_FILE};
    for (int n = 0; n < 3; n++) {
        EXPECT_NE(astClosed[n], "") << kFiles[n];
        EXPECT_EQ(astClosed[n], Read_Text_File(kFiles[n])) << kFiles[n];
    }
}

// The awards report's progress window is closed once the report is written.
TEST_F(SeasonReportsTest, TheAwardsProgressWindowClosesWhenDone) {
    static int nOpened, nClosed;
    nOpened = nClosed = 0;
    const HOST_SERVICES kept = *Host();
    HOST_SERVICES counting = kept;
    counting.pOpenProgress = [](const char*, int) { return ++nOpened, 1; };
    counting.pCloseProgress = [] { nClosed++; };
    Set_Host_Services(&counting);
    Write_Awards_Report();
    Set_Host_Services(&kept);
    EXPECT_EQ(nOpened, 1);
    EXPECT_EQ(nClosed, 1);
}

// An award nobody can win is left empty, even after an earlier season had a winner.
TEST_F(SeasonReportsTest, AwardsGoToTheBestCandidateAndAnAwardWithoutOneStaysEmpty) {
    Set_Player_Vital_Stat(5, 40, VITAL_EXPERIENCE, 0);
    int nWr = First_Slot_Of(POS_WR);
    Give_Season(9, nWr, 1500);
    Give_Season(4, nWr, 1500);  // the same season on an earlier team wins the tie
    Write_Awards_Report();
    std::vector<std::string> lines = Read_Lines(AWARDS_FILE);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], Award_Line("MOST VALUABLE PLAYER", 4, nWr));
    EXPECT_EQ(lines[2], Award_Line("ROOKIE OF THE YEAR", 5, 40));
    EXPECT_EQ(lines[3], "");

    Set_Player_Vital_Stat(5, 40, VITAL_EXPERIENCE, 1);
    Write_Awards_Report();
    lines = Read_Lines(AWARDS_FILE);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], Award_Line("ROOKIE OF THE YEAR", -1, 0));
}

// Each league lists 24 starters in three units; a player fills one spot only while another of
// his position scores above nothing.
TEST_F(SeasonReportsTest, EachLeagueHasItsProBowlStarters) {
    int nFirstWr = First_Slot_Of(POS_WR);
    Give_Season(0, nFirstWr, 1800);
    Give_Season(1, nFirstWr, 1200);
    Write_Awards_Report();
    std::vector<std::string> lines = Read_Lines(AWARDS_FILE);
    ASSERT_EQ(lines.size(), 4u + 2 * 29);
    char szLeague[64];
    Get_League_Name(0, szLeague, sizeof szLeague);
    szLeague[0] = (char)toupper(szLeague[0]);
    EXPECT_EQ(lines[4], std::string(szLeague) + " PRO BOWL STARTERS (2021)");
    for (int nLeague = 0; nLeague < 2; nLeague++) {
        size_t nAt = 4 + 29 * nLeague;
        for (size_t nBlank : {1u, 13u, 25u, 28u})
            EXPECT_EQ(lines[nAt + nBlank], "") << nAt + nBlank;
        EXPECT_EQ(lines[nAt + 2].substr(0, 6), "  QB: ");
        EXPECT_EQ(lines[nAt + 27].substr(0, 6), "   P: ");
    }
    char szName[64];
    Get_Player_Full_Name(0, nFirstWr, szName, sizeof szName);
    EXPECT_NE(lines[4 + 6].find(szName), std::string::npos);
    Get_Player_Full_Name(1, nFirstWr, szName, sizeof szName);
    EXPECT_NE(lines[4 + 7].find(szName), std::string::npos) << "the second WR is another player";
}

TEST_F(SeasonReportsTest, MoneyLinesPrintCashInMillions) {
    Set_Team_Financial_Stat(2, FIN_CASH, -500000);
    Set_Team_Financial_Stat(3, FIN_CASH, 12345678);
    Write_Money_Report();
    std::vector<std::string> lines = Read_Lines(MONEY_FILE);
    ASSERT_EQ(lines.size(), 3u + Count_Active_Teams());
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string(45, ' ') + "TICKETS        ATTENDANCE");
    EXPECT_EQ(lines[2].substr(0, 12), "End Of 2021 ");
    EXPECT_EQ(lines[3 + 2].substr(26, 6), "  0.0M");
    EXPECT_EQ(lines[3 + 3].substr(26, 6), " 12.3M");
    // The payroll, kept in thousands, in millions with its tenths (180,1xx shows 180.1M).
    const int nPayroll = Get_Team_Financial_Stat(2, FIN_PAYROLL);
    EXPECT_EQ(lines[3 + 2].substr(32, 7), " " + std::to_string(nPayroll / 1000) + "." +
                                              std::to_string(nPayroll % 1000 / 100) + "M");
}

// A ticket price of two or three digits ends in the same column, and the columns after it stay.
TEST_F(SeasonReportsTest, MoneyColumnsHoldAThreeDigitTicketPrice) {
    Set_Team_Financial_Stat(0, FIN_TICKET_PRICE, 7500);
    Set_Team_Financial_Stat(1, FIN_TICKET_PRICE, 10000);
    Write_Money_Report();
    std::vector<std::string> lines = Read_Lines(MONEY_FILE);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3].substr(39, 7), "    $75");
    EXPECT_EQ(lines[4].substr(39, 7), "   $100");
    EXPECT_EQ(lines[3].size(), lines[4].size());
    EXPECT_EQ(lines[3].rfind('M'), lines[4].rfind('M'));  // the revenue's column
}

// The attendance columns end the row: the home games' average, then the road games'.
TEST_F(SeasonReportsTest, MoneyAttendanceGivesHomeThenRoad) {
    Set_Team_Financial_Stat(0, FIN_HOME_ATTENDANCE, 71234);  // no game yet: the averages are
    Set_Team_Financial_Stat(0, FIN_ROAD_ATTENDANCE, 65432);  // the totals
    Write_Money_Report();
    std::vector<std::string> lines = Read_Lines(MONEY_FILE);
    ASSERT_GE(lines.size(), 4u);
    const std::string& stRow = lines[3];
    ASSERT_GE(stRow.size(), 14u);
    EXPECT_EQ(stRow.substr(stRow.size() - 14), "71,234  65,432") << stRow;
}

// A team's row gives its points scored, then allowed, per game.
TEST_F(SeasonReportsTest, StandingsRowsGivePointsForThenAgainst) {
    Clear_All_Games();
    gGames[0].anTeams[VISITOR_SIDE] = 7;
    gGames[0].anTeams[HOME_SIDE] = 3;
    gGames[0].anScores[VISITOR_SIDE] = 10;
    gGames[0].anScores[HOME_SIDE] = 30;
    gGames[0].nClock = 3600;
    Set_Game_Info(&gGames[0], GAME_INFO_YEAR, FIXTURE_FIRST_YEAR);
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        Set_Team_Yearly_Char(nTeam, gSeasonNumber, YEARLY_WINS, nTeam == 3);
    Update_Standings();
    Write_Standings_Report();
    std::string stReport = Read_Text_File(STANDINGS_FILE);
    EXPECT_NE(stReport.find("  30.0  10.0 "), std::string::npos) << stReport;
    EXPECT_EQ(stReport.find("  10.0  30.0 "), std::string::npos);
}

// The standings of every division, then the playoff games with the headings of the format: the
// winner of each pair named first, whichever slot he holds.
TEST_F(SeasonReportsTest, StandingsListEveryDivisionAndThePlayoffGames) {
    Update_Standings();
    Set_Playoff_Team(16, 5);
    Set_Playoff_Team(17, 6);
    Set_Playoff_Score(16, 31);
    Set_Playoff_Score(17, 3);
    Set_Playoff_Team(24, 3);
    Set_Playoff_Team(25, 7);
    Set_Playoff_Score(24, 17);
    Set_Playoff_Score(25, 24);
    Set_Playoff_Team(28, 7);
    Set_Playoff_Team(29, 20);
    Set_Playoff_Score(28, 10);
    Set_Playoff_Score(29, 10);     // not played: no line
    Set_Division_Name(0, "east");  // its heading is capitalised
    Write_Standings_Report();
    std::vector<std::string> lines = Read_Lines(STANDINGS_FILE);
    int nDivisionHeads = 0, nTeamRows = 0;
    for (const std::string& stLine : lines) {
        if (stLine.find("   W   L   T   PCT    PF    PA   Yds   +/-") != std::string::npos)
            nDivisionHeads++;
        else if (stLine.size() == 63)
            nTeamRows++;
    }
    EXPECT_EQ(nDivisionHeads, 8);
    EXPECT_NE(Read_Text_File(STANDINGS_FILE).find("\n East "), std::string::npos);
    for (int nLeague = 0; nLeague < Count_Active_Leagues(); nLeague++) {  // each league's heading
        char szLeague[64];
        Get_League_Name(nLeague, szLeague, sizeof szLeague);
        szLeague[0] = (char)toupper((unsigned char)szLeague[0]);
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(szLeague) + " (2021)"),
                  lines.end())
            << szLeague;
    }
    EXPECT_EQ(nTeamRows, FIXTURE_TEAM_COUNT);
    std::vector<std::string> tail(lines.end() - 7, lines.end());
    std::vector<std::string> expected = {" Pilots defeat Stags, 31-3",  // teams 5 and 6
                                         "",
                                         "CONFERENCE CHAMPIONSHIPS",
                                         " Mariners defeat Hawks, 24-17",  // teams 7 and 3
                                         "",
                                         "SUPER BOWL",
                                         ""};
    EXPECT_EQ(tail, expected);
}

// The semi-final round is titled by the season's year: league titles before 1970, conference
// titles from then on.
TEST_F(SeasonReportsTest, SemiFinalHeadingFollowsTheYear) {
    Set_Playoff_Team(24, 3);
    Set_Playoff_Team(25, 7);
    Set_Playoff_Score(24, 17);
    Set_Playoff_Score(25, 24);
    const struct {
        int nYear;
        const char* szFile;
        const char* szHeading;
    } kYears[] = {{1969, "Output/Stndng69.txt", "LEAGUE CHAMPIONSHIPS"},
                  {1970, "Output/Stndng70.txt", "CONFERENCE CHAMPIONSHIPS"}};
    for (const auto& year : kYears) {
        gUniverseStats[UNIVERSE_FIRST_YEAR] = year.nYear - gSeasonNumber;
        Write_Standings_Report();
        std::vector<std::string> lines = Read_Lines(year.szFile);
        auto it = std::find(lines.begin(), lines.end(), " Mariners defeat Hawks, 24-17");
        ASSERT_GE(it - lines.begin(), 2) << year.nYear;
        EXPECT_EQ(*(it - 1), year.szHeading) << year.nYear;
    }
}

// A report whose folder cannot be made is not written, and the log says why.
TEST_F(SeasonReportsTest, AReportWithoutItsFolderIsLogged) {
    Write_Text_File("Output", "a file where the folder goes");
    Write_Standings_Report();
    EXPECT_NE(Read_Text_File("debug.txt")
                  .find("Cannot write Output\\Stndng21.txt"),
              std::string::npos)
        << Read_Text_File("debug.txt");
    EXPECT_EQ(Read_Text_File("Output"), "a file where the folder goes");
}

// The developer's red-zone report: its header, then a line for each yard line 1 to 20 with the
// counts the play loop kept, and a line in the error log once it is written.
TEST_F(SeasonReportsTest, RedZoneReportHasALineAYardToTheTwenty) {
    Write_Red_Zone_Report();
    std::string stExpected = "Yardline,Possessions,Field Goals,Touchdowns\n";
    for (int nLine = 1; nLine <= RED_ZONE_LINE; nLine++)
        stExpected += std::to_string(nLine) + "," +
                      std::to_string(Get_Red_Zone_Count(RED_ZONE_POSSESSIONS, nLine)) + "," +
                      std::to_string(Get_Red_Zone_Count(RED_ZONE_FIELD_GOALS, nLine)) + "," +
                      std::to_string(Get_Red_Zone_Count(RED_ZONE_TOUCHDOWNS, nLine)) + "\n";
    EXPECT_EQ(Read_Text_File("RedZone.csv"), stExpected);
    EXPECT_NE(Read_Text_File("debug.txt").find("ERROR: Red Zone results written to RedZone.csv\n"),
              std::string::npos);
}

// A folder standing where a report goes makes every write of it fail, as a full disk does.
static std::string Block_Report_File(std::string stName) {
    for (char& ch : stName)
        ch = ch == '\\' ? '/' : ch;
    std::filesystem::create_directories(stName);
    Write_Text_File(stName + "/in the way", "");
    return stName;
}

TEST_F(SeasonReportsTest, FailedReportWritesAreToldOnceAndLeaveNoFile) {
    char szBox[REPORT_FILE_NAME_SIZE], szRecap[REPORT_FILE_NAME_SIZE];
    Get_Current_Game_Box_File_Name(szBox, sizeof szBox);
    Get_Current_Game_Recap_File_Name(szRecap, sizeof szRecap);
    std::string stBox = Block_Report_File(szBox);
    Block_Report_File(szRecap);
    Block_Report_File(MONEY_FILE);
    Block_Report_File(AWARDS_FILE);
    Test_Clear_Transcript();
    Test_Clear_Debug_Output();
    for (int nGame = 0; nGame < 3; nGame++) {
        EXPECT_EQ(Write_Box_Score_File(0), 0);
        EXPECT_EQ(Write_Recap_File(0), 0);
    }
    Write_Money_Report();
    Write_Awards_Report();
    std::vector<std::string> astTold;
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        astTold.push_back(shown.stText);
    ASSERT_EQ(astTold.size(), 2u);
    EXPECT_NE(astTold[0].find(szBox), std::string::npos) << astTold[0];
    EXPECT_NE(astTold[1].find("Money-21.txt"), std::string::npos) << astTold[1];
    // Told once, logged each time.
    EXPECT_EQ(Count_Logged_Failures("Money-21.txt"), 1);
    EXPECT_EQ(Count_Logged_Failures("Awards21.txt"), 1);
    for (const auto& entry : std::filesystem::directory_iterator("Output"))
        EXPECT_TRUE(entry.is_directory()) << entry.path();  // no temporary or cut file is left

    // Once a report is written again, the next failure is told again.
    std::filesystem::remove_all(stBox);
    EXPECT_EQ(Write_Box_Score_File(0), 1);
    EXPECT_EQ(Write_Recap_File(0), 0);
    EXPECT_EQ(Test_Get_Transcript().size(), 3u);
}

// A report is written whole or not at all: one whose write fails half-way (a full disk, or the
// program ended meanwhile) leaves the old report as it was, and no part of the new one.
TEST_F(SeasonReportsTest, AReportCutHalfWayLeavesTheOldReportWhole) {
    Platform_Make_Directory("Output");
    for (const char* szFile : {AWARDS_FILE, MONEY_FILE, STANDINGS_FILE})
        Write_Text_File(szFile, "old report\n");
    Test_Clear_Transcript();
    Run_With_File_Size_Limit(64, [] {
        Write_Awards_Report();
        Write_Money_Report();
        Write_Standings_Report();
        return 0;
    });
    for (const char* szFile : {AWARDS_FILE, MONEY_FILE, STANDINGS_FILE})
        EXPECT_EQ(Read_Lines(szFile), std::vector<std::string>{"old report"}) << szFile;
    for (const auto& entry : std::filesystem::directory_iterator("Output"))
        EXPECT_EQ(entry.path().extension(), ".txt") << entry.path();  // no temporary is left
    ASSERT_EQ(Test_Get_Transcript().size(), 1u);  // told once
    EXPECT_NE(Test_Get_Transcript()[0].stText.find("Awards21.txt"), std::string::npos);

    Write_Money_Report();  // written whole once there is room
    EXPECT_GT(Read_Lines(MONEY_FILE).size(), 3u);
    EXPECT_EQ(Count_Logged_Failures("Money-21.txt"), 1);  // the cut one only
}

// A report whose folder cannot be made is told once and logged each time.
TEST_F(SeasonReportsTest, AReportWithoutItsFolderIsToldOnceAndLoggedEachTime) {
    Write_Text_File("Output", "");  // a file where the folder would be
    Test_Clear_Transcript();
    Test_Clear_Debug_Output();
    Write_Money_Report();
    Write_Money_Report();
    ASSERT_EQ(Test_Get_Transcript().size(), 1u);
    EXPECT_NE(Test_Get_Transcript()[0].stText.find("Money-21.txt"), std::string::npos);
    EXPECT_EQ(Count_Logged_Failures("Money-21.txt"), 2);
}
