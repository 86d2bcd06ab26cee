// The season simulator's tally file, its two reports and its dialog, over the fixture league.
#include <gtest/gtest.h>

#include <stdio.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "common/file_size_limit.h"
#include "common/progress_steps.h"
#include "common/text_files.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "setup/setup.h"
#include "shell/shell.h"
#include "tools/tools.h"

namespace {

#define SEASONS_EDIT 1297
#define SIMULATOR_TEXT_BUTTON 1296
#define SIMULATOR_CSV_BUTTON 1298

class SeasonSimulatorReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        // Division 0 keeps three teams, division 1 gets five.
        Set_Team_Stat(3, TEAM_DIVISION, 1);
    }

    static void Write_Record(const SIMULATOR_RECORD& record) {
        FILE* pFile = fopen(SIMULATOR_FILE, "wb");
        ASSERT_NE(pFile, nullptr);
        ASSERT_EQ(fwrite(&record, sizeof(record), 1, pFile), 1u);
        fclose(pFile);
    }

    static std::vector<std::string> Read_Lines(const std::string& stFile) {
        std::istringstream text(Read_Text_File(stFile));
        std::vector<std::string> astLines;
        for (std::string st; std::getline(text, st);)
            astLines.push_back(st);
        return astLines;
    }

    static int Count_Fields(const std::string& stLine, char cSeparator) {
        std::istringstream line(stLine);
        int nCount = 0;
        for (std::string st;
             cSeparator == ' ' ? bool(line >> st) : bool(std::getline(line, st, cSeparator));)
            nCount++;
        return nCount;
    }

    // The header and first row of the division whose header is the nth one.
    static void Get_Division_Lines(const std::vector<std::string>& astLines, int nDivision,
                                   std::string* pstHeader, std::string* pstRow) {
        int nSeen = -1;
        for (size_t n = 0; n + 1 < astLines.size(); n++) {
            if (astLines[n].find("Team") != std::string::npos &&
                astLines[n].find("Division") != std::string::npos && ++nSeen == nDivision) {
                *pstHeader = astLines[n];
                *pstRow = astLines[n + 1];
                return;
            }
        }
        ADD_FAILURE() << "no division " << nDivision;
    }
};

// Three, four and five teams: the header and the rows have the same columns, in both kinds.
TEST_F(SeasonSimulatorReportTest, HeadersAndRowsHaveTheSameColumnsForEveryDivisionSize) {
    SIMULATOR_RECORD record = {};
    record.nSeasons = 2;
    Write_Record(record);
    struct CASE {
        int nDivision, nColumns;
    };
    const CASE aCases[] = {{0, 11}, {1, 13}, {2, 12}};
    ASSERT_TRUE(Write_Simulator_Report(SIMULATOR_REPORT_TEXT));
    ASSERT_TRUE(Write_Simulator_Report(SIMULATOR_REPORT_CSV));
    std::vector<std::string> astText = Read_Lines(SIMULATOR_TEXT_FILE);
    std::vector<std::string> astCsv = Read_Lines(SIMULATOR_CSV_FILE);
    ASSERT_FALSE(astText.empty());
    EXPECT_EQ(astText[0], "2 SEASONS SIMULATED");
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.nDivision);
        std::string stHeader, stRow;
        Get_Division_Lines(astText, c.nDivision, &stHeader, &stRow);
        EXPECT_EQ(Count_Fields(stHeader, ' '), c.nColumns);
        if (c.nDivision == 0) {  // three teams: the columns' widths without "4th" and "5+"
            char szHeader[256];
            snprintf(szHeader, sizeof szHeader, "%20s %12s %6s %6s %4s %4s %4s %4s %4s %4s %4s",
                     "Team", "Division", "Won", "Lost", "WC", "LC", "1R", "1st", "Wild", "2nd",
                     "3rd");
            EXPECT_EQ(stHeader, szHeader);
        }
        // Team labels hold no blanks in the fixture.
        char szDivision[64];
        Get_Division_Name(c.nDivision, szDivision, sizeof(szDivision));
        EXPECT_NE(stRow.find(szDivision), std::string::npos);
        Get_Division_Lines(astCsv, c.nDivision, &stHeader, &stRow);
        EXPECT_EQ(Count_Fields(stHeader, ','), Count_Fields(stRow, ','));
        EXPECT_EQ(Count_Fields(stHeader, ','), c.nColumns + 10);
    }
}

// Per-season figures are rounded halves up; the hundredths keep their leading zero in the CSV.
TEST_F(SeasonSimulatorReportTest, PerSeasonFiguresAreRounded) {
    SIMULATOR_RECORD record = {};
    record.nSeasons = 40;
    int nTeam = Get_Nth_Division_Team(0, 0);
    record.anWins[nTeam] = 402;    // 10.05
    record.anLosses[nTeam] = 259;  // 6.475 -> 6.48
    record.aanFinishes[nTeam][8] = 3;
    record.anGamesPlayed[nTeam] = 3;
    record.anPointsScored[nTeam] = 70;   // 23.33 -> 23.3
    record.anPointsAllowed[nTeam] = 50;  // 16.67 -> 16.7
    record.anProfit[nTeam] = -61;        // -1.525 -> -2
    record.anRevenue[nTeam] = 40LL * 3000000000LL;
    Write_Record(record);
    ASSERT_TRUE(Write_Simulator_Report(SIMULATOR_REPORT_CSV));
    ASSERT_TRUE(Write_Simulator_Report(SIMULATOR_REPORT_TEXT));
    std::string stHeader, stRow;
    Get_Division_Lines(Read_Lines(SIMULATOR_CSV_FILE), 0, &stHeader, &stRow);
    EXPECT_NE(stRow.find(",10.05,6.48,3,0,"), std::string::npos) << stRow;
    EXPECT_NE(stRow.find(",,23.3,16.7,,"), std::string::npos) << stRow;
    std::string stCsv = Read_Text_File(SIMULATOR_CSV_FILE);
    EXPECT_NE(stCsv.find(",3000000000,-2\n"), std::string::npos);
    Get_Division_Lines(Read_Lines(SIMULATOR_TEXT_FILE), 0, &stHeader, &stRow);
    EXPECT_NE(stRow.find(" 10.05   6.48    3    0"), std::string::npos) << stRow;
}

// A season's division place is tallied in the counter its column shows: the winner's, then the
// second, third and fourth places', every lower place and a team missing in one counter.
TEST(SimulatorTally, DivisionPlacesHaveTheirCounters) {
    const int kCounters[][2] = {{0, 5}, {1, 3}, {2, 2}, {3, 1}, {4, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : kCounters)
        EXPECT_EQ(Get_Division_Place_Counter(c[0]), c[1]) << c[0];
}

// A short file is replaced by a zeroed one; a missing one is made.
TEST_F(SeasonSimulatorReportTest, ShortOrMissingFileStartsFromZero) {
    Write_Text_File(SIMULATOR_FILE, "short");
    SIMULATOR_RECORD record;
    EXPECT_EQ(Read_Simulator_Data(&record), SIMULATOR_READ_RESET);
    EXPECT_EQ(record.nSeasons, 0);
    EXPECT_EQ(Read_Text_File(SIMULATOR_FILE).size(), (size_t)SIMULATOR_RECORD_SIZE);
    remove(SIMULATOR_FILE);
    EXPECT_EQ(Read_Simulator_Data(&record), SIMULATOR_READ_WHOLE);
    ASSERT_TRUE(Write_Simulator_Report(SIMULATOR_REPORT_TEXT));
    EXPECT_EQ(Read_Lines(SIMULATOR_TEXT_FILE)[0], "0 SEASONS SIMULATED");
}

// Tallies no simulation makes start again from zero, with a message naming the file; a write that
// fails half-way leaves the tallies that were there whole.
TEST_F(SeasonSimulatorReportTest, DamagedTalliesStartFromZeroAndAFailedWriteKeepsTheOld) {
    SIMULATOR_RECORD record = {};
    record.nSeasons = -1;
    Write_Record(record);
    Test_Clear_Transcript();
    EXPECT_EQ(Read_Simulator_Data(&record), SIMULATOR_READ_RESET);
    ASSERT_EQ(Test_Get_Transcript().size(), 1u);
    EXPECT_NE(Test_Get_Transcript()[0].stText.find(SIMULATOR_FILE), std::string::npos);

    record.nSeasons = 7;
    Write_Record(record);
    EXPECT_FALSE(Run_With_File_Size_Limit(100, Reset_Simulator_Data));
    EXPECT_EQ(Read_Simulator_Data(&record), SIMULATOR_READ_WHOLE);
    EXPECT_EQ(record.nSeasons, 7);

    // Money sums run to 2^52 either way; one past is damage.
    record = {};
    record.anProfit[0] = -(INT64_C(1) << 52);
    record.anRevenue[1] = INT64_C(1) << 52;
    Write_Record(record);
    EXPECT_EQ(Read_Simulator_Data(&record), SIMULATOR_READ_WHOLE);
    record.anProfit[0]--;
    Write_Record(record);
    EXPECT_EQ(Read_Simulator_Data(&record), SIMULATOR_READ_RESET);
}

// After the off-season hand-over there is no season to play: the run is refused and records
// nothing.
TEST_F(SeasonSimulatorReportTest, NothingIsSimulatedInTheOffSeason) {
    gCurrentWeek = OFF_SEASON_WEEK;
    remove(SIMULATOR_FILE);
    Run_Season_Simulator(3);
    EXPECT_FALSE(File_Exists(SIMULATOR_FILE));
    EXPECT_EQ(gCurrentWeek, OFF_SEASON_WEEK);
    ASSERT_EQ(Test_Get_Transcript().size(), 1u);
    EXPECT_NE(Test_Get_Transcript()[0].stText.find("The season is over"), std::string::npos);
}

// A season already decided is tallied as it stands, once each run, and the league is put back
// after each: the champion's title is counted twice in two runs. The progress bar ends full.
TEST_F(SeasonSimulatorReportTest, ADecidedSeasonIsTalliedOnceEachRun) {
    const int nChampion = 5;
    remove(SIMULATOR_FILE);
    gCurrentWeek = Max_Int(1, Get_Postseason_Week(0));
    for (int nSlot : {28, 29, 30})
        gPlayoffSlots[nSlot] = (int8_t)nChampion;
    ASSERT_TRUE(Is_Season_Complete());
    const int nWeek = gCurrentWeek;
    {
        Progress_Steps progress;
        Run_Season_Simulator(2);
        EXPECT_EQ(progress.Taken(), progress.Total());
    }
    EXPECT_EQ(gCurrentWeek, nWeek);
    SIMULATOR_RECORD record;
    ASSERT_EQ(Read_Simulator_Data(&record), SIMULATOR_READ_WHOLE);
    EXPECT_EQ(record.nSeasons, 2);
    EXPECT_EQ(record.aanFinishes[nChampion][8], 2);
}

// Nothing is simulated during the fantasy draft either: the run is refused once, with the reason.
TEST_F(SeasonSimulatorReportTest, NothingIsSimulatedDuringTheFantasyDraft) {
    Set_Universe_Stat(UNIVERSE_FANTASY_DRAFT, 1);
    remove(SIMULATOR_FILE);
    Run_Season_Simulator(1);
    EXPECT_FALSE(File_Exists(SIMULATOR_FILE));
    ASSERT_EQ(Test_Get_Transcript().size(), 1u);
    EXPECT_NE(Test_Get_Transcript()[0].stText.find("during the Fantasy Draft"), std::string::npos);
}

TEST_F(SeasonSimulatorReportTest, DialogTakesOneToAThousandSeasons) {
    struct CASE {
        const char* szTyped;
        const char* szRefusal;  // null: accepted
    };
    const CASE aCases[] = {
        {"1000", NULL},
        {"1001", "You cannot simulate more than 1000 seasons."},
        {"0", "You must simulate at least 1 season."},
        {"", "You must simulate at least 1 season."},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szTyped);
        Test_Reset_Platform();
        if (c.szRefusal)
            Test_Answer_Message_Box_With_Text(c.szRefusal, IDOK);
        Test_Script_Dialog(IDD_SIMULATION_TOOL, [&](HWND hDlg) {
            EXPECT_EQ(Control_Font_Weight(hDlg, SEASONS_EDIT), FW_BOLD);  // the dialog font
            EXPECT_TRUE(Test_Type_Into(hDlg, SEASONS_EDIT, c.szTyped));
            EXPECT_TRUE(Test_Click_Control(hDlg, IDOK));
            if (c.szRefusal) {
                EXPECT_TRUE(Test_Click_Control(hDlg, IDCANCEL));
            }
        });
        INT_PTR nResult = Open_Dialog(NULL, IDD_SIMULATION_TOOL);
        EXPECT_EQ(nResult, c.szRefusal ? -1 : 1000);
    }
}

// The results buttons open the report once a season is recorded; before that they say there is
// nothing to show, and open nothing.
TEST_F(SeasonSimulatorReportTest, ResultsBeforeAnySeasonSayThereAreNone) {
    for (int nSeasons : {0, 1}) {
        SCOPED_TRACE(nSeasons);
        Test_Reset_Platform();
        SIMULATOR_RECORD record = {};
        record.nSeasons = nSeasons;
        Write_Record(record);
        Test_Script_Dialog(IDD_SIMULATION_TOOL, [&](HWND hDlg) {
            EXPECT_TRUE(Test_Click_Control(hDlg, SIMULATOR_TEXT_BUTTON));
            EXPECT_TRUE(Test_Click_Control(hDlg, SIMULATOR_CSV_BUTTON));
            EXPECT_TRUE(Test_Click_Control(hDlg, IDCANCEL));
        });
        Open_Dialog(NULL, IDD_SIMULATION_TOOL);
        int nNotices = 0;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            nNotices +=
                shown.stText.find("No seasons have been simulated yet") != std::string::npos;
        EXPECT_EQ(nNotices, nSeasons == 0 ? 2 : 0);
        ASSERT_EQ(Test_Get_Shell_Opens().size(), nSeasons == 0 ? 0u : 2u);
        if (nSeasons == 0)
            continue;
        // Each button opens its own report.
        EXPECT_NE(Test_Get_Shell_Opens()[0].stFile.find(SIMULATOR_TEXT_FILE), std::string::npos);
        EXPECT_NE(Test_Get_Shell_Opens()[1].stFile.find(SIMULATOR_CSV_FILE), std::string::npos);
    }
}

}  // namespace
