// The writers of whole text files, each made to fail half-way: the file it was to replace is left
// byte for byte, no temporary file stays beside it, and the failure is told with the file's name.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "common/file_size_limit.h"
#include "common/text_files.h"
#include "core/core.h"
#include "database/league.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"
#include "reports/reports.h"
#include "tools/tools.h"

namespace {

#define OLD_TEXT "the previous file\n"
#define WRITE_LIMIT 16  // bytes: less than any of the writers' files

struct WRITER_CASE {
    const char* szName;
    const char* szFolder;  // where the file lies, "." for the working folder
    std::string stFile;    // the file replaced, in szFolder
    const char* szTold;    // what the log names on failure; NULL when the caller tells
    std::function<int()> write;
};

TEST(WholeFileWriters, FailedWriteKeepsTheFileItWasToReplace) {
    Test_Reset_Platform();
    Build_Fixture_League();
    const std::string stDraft = "College-Draft-" + std::to_string(Get_Season_Year()) + ".txt";
    const std::string stRatings = std::to_string(Get_Season_Year()) + "_Player_Ratings.csv";
    const WRITER_CASE kCases[] = {
        {"import set", "Input/Stats", "Players.csv", PLAYERS_FILE_PATH,
         [] { return Write_Import_Set(Get_Season_Year()); }},
        {"historical statistics", ".", "HistoricalStats.txt", "HistoricalStats.txt",
         [] {
             Write_Historical_Stats_File();
             return 0;
         }},
        {"rosters", "Output", "rosters.txt", "rosters.txt",
         [] { return Write_Rosters_Text_File(); }},
        {"college draft", "Output", stDraft, "College-Draft-",
         [] {
             Start_College_Draft_File();
             return 0;
         }},
        {"play results", "Output", "results.txt", NULL,
         [] {
             return Write_Output_Results("Output/results.txt", 99, SEASON_CURRENT, OUTPUT_OFFENSE,
                                         0, OUTPUT_TAB);
         }},
        {"ratings export", "Output/Ratings", stRatings, "were not exported", [] {
             return Export_Player_Ratings_CSV(POS_ANY, Get_Season_Year()) != RATINGS_EXPORT_FAILED;
         }}};
    for (const WRITER_CASE& c : kCases) {
        SCOPED_TRACE(c.szName);
        EXPECT_EQ(system("rm -rf Input Output HistoricalStats.txt"), 0);
        mkdir("Input", 0755);
        mkdir("Input/Stats", 0755);
        mkdir("Output", 0755);
        mkdir("Output/Ratings", 0755);
        const std::string stPath = std::string(c.szFolder) + "/" + c.stFile;
        Write_Text_File(stPath, OLD_TEXT);
        int nFilesBefore = Count_Folder_Files(c.szFolder);
        Test_Clear_Debug_Output();

        EXPECT_EQ(Run_With_File_Size_Limit(WRITE_LIMIT, c.write), 0);
        EXPECT_EQ(Read_Text_File(stPath), OLD_TEXT);
        EXPECT_EQ(Count_Folder_Files(c.szFolder), nFilesBefore);
        if (c.szTold) {
            EXPECT_NE(Test_Get_Debug_Output().find(c.szTold), std::string::npos)
                << Test_Get_Debug_Output();
        }

        // Without the limit the same writer replaces the file.
        c.write();
        EXPECT_NE(Read_Text_File(stPath), OLD_TEXT);
    }
    EXPECT_EQ(system("rm -rf Input Output HistoricalStats.txt"), 0);
}

// The import set's team files are replaced together: when one of them is read-only none is, and
// no temporary file stays beside them.
TEST(WholeFileWriters, AReadOnlyTeamFileKeepsEveryTeamFile) {
    Test_Reset_Platform();
    Build_Fixture_League();
    EXPECT_EQ(system("rm -rf Input"), 0);
    mkdir("Input", 0755);
    mkdir("Input/Stats", 0755);
    char szCapRoom[64];
    Format_String(szCapRoom, sizeof szCapRoom, CAP_ROOM_FILE_FORMAT, Get_Season_Year());
    for (const char* szPath : {(const char*)szCapRoom, PERSONNEL_FILE_PATH, TEAM_RECORDS_FILE_PATH})
        Write_Text_File(szPath, OLD_TEXT);
    chmod(TEAM_RECORDS_FILE_PATH, 0444);
    EXPECT_EQ(Write_Import_Set(Get_Season_Year()), 0);
    for (const char* szPath : {(const char*)szCapRoom, PERSONNEL_FILE_PATH, TEAM_RECORDS_FILE_PATH})
        EXPECT_EQ(Read_Text_File(szPath), OLD_TEXT) << szPath;
    // The players' five files and the three kept.
    EXPECT_EQ(Count_Folder_Files("Input/Stats"), 8);
    EXPECT_EQ(system("rm -rf Input"), 0);
}

// The import set's players file: its header, then a line a player with the header's fields.
TEST(WholeFileWriters, TheImportSetWritesALineAPlayer) {
    Test_Reset_Platform();
    Build_Fixture_League();
    EXPECT_EQ(system("rm -rf Input"), 0);
    mkdir("Input", 0755);
    mkdir("Input/Stats", 0755);
    ASSERT_TRUE(Write_Import_Set(Get_Season_Year()));
    std::istringstream players(Read_Text_File(PLAYERS_FILE_PATH));
    std::string stHeader, stLine;
    ASSERT_TRUE(std::getline(players, stHeader));
    EXPECT_EQ(stHeader, PLAYERS_CSV_HEADER);
    int nLines = 0;
    for (; std::getline(players, stLine); nLines++)
        EXPECT_EQ(std::count(stLine.begin(), stLine.end(), ','),
                  std::count(stHeader.begin(), stHeader.end(), ','))
            << stLine;
    EXPECT_GE(nLines, FIXTURE_TEAM_COUNT * FIXTURE_ROSTER_SIZE);
    EXPECT_EQ(system("rm -rf Input"), 0);
}

// The import set gives the players' colleges, a young player's stored forty in seconds and
// hundredths, and the teams' cap room under their full names.
TEST(WholeFileWriters, TheImportSetGivesCollegesFortiesAndTeamNames) {
    Test_Reset_Platform();
    Build_Fixture_League();
    EXPECT_EQ(system("rm -rf Input"), 0);
    Set_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE, 0);
    Set_Player_Vital_Stat(0, 0, VITAL_FORTY_TIME, 502);
    ASSERT_TRUE(Write_Import_Set(Get_Season_Year()));
    std::string stForty =
        "," + std::to_string(Get_Player_Vital_Stat_Raw(0, 0, VITAL_PLAYER_ID)) + ",,,,,,5.02,";
    EXPECT_NE(Read_Text_File(COMBINE_FILE_PATH).find(stForty), std::string::npos) << stForty;
    char szCollege[PLAYER_COLLEGE_SIZE], szCity[TEAM_STRING_SIZE], szNickname[TEAM_STRING_SIZE];
    Get_Player_College_Name(0, 0, szCollege, sizeof szCollege);
    ASSERT_NE(szCollege[0], 0);
    EXPECT_NE(Read_Text_File(PLAYERS_FILE_PATH).find("," + std::string(szCollege) + ","),
              std::string::npos)
        << szCollege;
    Get_Team_String(szCity, sizeof szCity, 0, TEAM_CITY);
    Get_Team_String(szNickname, sizeof szNickname, 0, TEAM_NICKNAME);
    char szCapRoom[64];
    Format_String(szCapRoom, sizeof szCapRoom, CAP_ROOM_FILE_FORMAT, Get_Season_Year());
    EXPECT_EQ(Read_Text_File(szCapRoom).rfind(std::string(szCity) + " " + szNickname + ",", 0), 0u);
    EXPECT_EQ(system("rm -rf Input"), 0);
}

}  // namespace
