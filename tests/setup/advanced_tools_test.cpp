// Advanced Tools and Choose Export Folder.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/dialog_steps.h"
#include "common/text_files.h"
#include "dialog_owner.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "setup/setup.h"
#include "shell/shell.h"
#include "tools/tools.h"

namespace {

// Control IDs of the Advanced Tools buttons that the tests click through Press or
// Test_Click_Control.
#define AT_CLEAR_INJURIES 13
#define AT_CLEAR_OUTPUT 18
#define AT_IMPORT_PLAYBOOKS 15
#define AT_LOAD_RATINGS 16
#define AT_CLEAR_LEADERS 19
#define AT_EXPORT_RATINGS 23
#define AT_HISTORICAL_DATABASE 20
// The preference number that the ratings tests set to POS_ANY before an export.
#define SORTABLE_STATS_POSITION_PREFERENCE 87
// Control IDs in Choose Export Folder: the path box, the folders list and the drives list, in that
// order.
#define EF_PATH 1409
#define EF_FOLDERS 1413
#define EF_DRIVES 1415
// The Clear/Reset and results-text buttons of the Simulation Tool.
#define SIMULATOR_RESET_BUTTON 1263
#define SIMULATOR_TEXT_BUTTON 1296

class AdvancedToolsTest : public ::testing::Test {
protected:
    // Each test resets the test platform and rebuilds the fixture league, so league edits made by
    // an earlier test are not seen.
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
    }

    // Registers a script that clicks one tool button and then IDOK, then runs Advanced Tools. The
    // script must be set before Do_Dialog, because Do_Dialog returns only after the dialog has
    // closed. Any message box the tool raises is answered by whatever
    // Test_Answer_Message_Box_With_Caption queued before the call.
    static void Press(int nButton) {
        Test_Script_Dialog(IDD_ADVANCED_TOOLS, [&](HWND hDlg) {
            Test_Click_Control(hDlg, nButton);
            Test_Click_Control(hDlg, IDOK);
        });
        Do_Dialog(NULL, IDD_ADVANCED_TOOLS, 0);
    }
};

// The Simulation Tool sits centred on its owner and takes 1 to 1000 seasons; another count is
// refused with the reason and the dialog stays.
TEST_F(AdvancedToolsTest, TheSimulationToolSitsOnItsOwnerAndTakesOneToAThousandSeasons) {
    // A real owner window is needed so that Expect_Centred_On has a rectangle to compare against.
    HWND hOwner = Create_Dialog_Owner();
    ASSERT_NE(hOwner, nullptr);
    RECT rcDialog = {};
    // The three counts are tried in order. 0 and 1001 are each refused and leave the dialog open,
    // so only 12 closes it, and that count becomes Open_Dialog's result.
    Test_Script_Dialog(IDD_SIMULATION_TOOL, [&](HWND hDlg) {
        GetWindowRect(hDlg, &rcDialog);
        for (const char* szCount : {"0", "1001", "12"}) {
            Replace_Box_Text(hDlg, 1297, szCount);
            Test_Click_Control(hDlg, IDOK);
        }
    });
    EXPECT_EQ(Open_Dialog(hOwner, IDD_SIMULATION_TOOL), 12);
    Expect_Centred_On(rcDialog, hOwner);
    DestroyWindow(hOwner);
    // Each refusal is shown exactly once, one for each bad count.
    EXPECT_EQ(Count_Shown_With_Text("You must simulate at least 1 season."), 1);
    EXPECT_EQ(Count_Shown_With_Text("You cannot simulate more than 1000 seasons."), 1);
}

// After Clear/Reset the results buttons say no season is recorded and open nothing; a recorded
// season's results are written and opened.
TEST_F(AdvancedToolsTest, SimulationResultsOpenOnlyOnceASeasonIsRecorded) {
    // Optionally presses Clear/Reset, then the results-text button, then Cancel; Cancel makes
    // Open_Dialog return -1.
    auto Press_Results = [](bool bReset) {
        Test_Script_Dialog(IDD_SIMULATION_TOOL, [&](HWND hDlg) {
            if (bReset)
                Test_Click_Control(hDlg, SIMULATOR_RESET_BUTTON);
            Test_Click_Control(hDlg, SIMULATOR_TEXT_BUTTON);
            Test_Click_Control(hDlg, IDCANCEL);
        });
        EXPECT_EQ(Open_Dialog(NULL, IDD_SIMULATION_TOOL), -1);
    };
    // A one-season record is written as the raw bytes of the struct, so the tool finds a recorded
    // season on disk.
    SIMULATOR_RECORD record = {};
    record.nSeasons = 1;
    Write_Text_File(SIMULATOR_FILE, std::string((const char*)&record, sizeof record));
    // Reset first clears the record, so the results button finds no season, shows the notice and
    // opens nothing in the shell.
    Press_Results(true);
    const char* szNone =
        "No seasons have been simulated yet. Simulate at least one season to see "
        "its results.";
    EXPECT_EQ(Count_Shown_With_Text(szNone), 1);
    EXPECT_TRUE(Test_Get_Shell_Opens().empty());

    // The record is rewritten because the reset cleared it. Without a reset this time, the results
    // text is written and opened once.
    Write_Text_File(SIMULATOR_FILE, std::string((const char*)&record, sizeof record));
    Press_Results(false);
    // The count stays at 1: the notice came from the first round only.
    EXPECT_EQ(Count_Shown_With_Text(szNone), 1);
    ASSERT_EQ(Test_Get_Shell_Opens().size(), 1u);
    EXPECT_NE(Test_Get_Shell_Opens()[0].stFile.find(SIMULATOR_TEXT_FILE), std::string::npos);
    // rfind with position 0 checks that the text file starts with the header line.
    EXPECT_EQ(Read_Text_File(SIMULATOR_TEXT_FILE).rfind("1 SEASONS SIMULATED\n", 0), 0u);
}

TEST_F(AdvancedToolsTest, ClearInjuriesCountsTheHealedAndSaysWhenNoneWere) {
    // Injury weeks are given to one rostered player and one free agent, so the expected count of 2
    // includes the free agent.
    Set_Player_Vital_Stat(2, 3, VITAL_INJURY_WEEKS, 4);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_INJURY_WEEKS, 1);
    // The injury code is set apart from the weeks: clearing zeroes the weeks and leaves the code
    // alone.
    Set_Player_Vital_Stat(2, 3, VITAL_INJURY, 7);
    Press(AT_CLEAR_INJURIES);
    EXPECT_EQ(Count_Shown_With_Text("Injuries removed for 2 players."), 1);
    EXPECT_EQ(Get_Player_Vital_Stat(2, 3, VITAL_INJURY_WEEKS), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(2, 3, VITAL_INJURY), 7);  // the code stays
    // A second press finds no weeks left and reports that no one was injured.
    Press(AT_CLEAR_INJURIES);
    EXPECT_EQ(Count_Shown_With_Text("No injured players were found."), 1);
}

TEST_F(AdvancedToolsTest, ClearOutputFolderAsksFirstAndKeepsFolders) {
    // A subfolder is made so the test can check that clearing removes files but keeps folders.
    Platform_Make_Directory("Output");
    Platform_Make_Directory("Output/Ratings");
    // The loop answers No first, then Yes, rewriting the file each round so both answers start
    // from the same state.
    for (int nAnswer : {IDNO, IDYES}) {
        Write_Text_File("Output/Box-21-001.htm", "<html></html>");
        Test_Answer_Message_Box_With_Caption("Clear Output Folder", nAnswer);
        Press(AT_CLEAR_OUTPUT);
        struct stat info;
        // The file survives only the No answer; the Ratings subfolder survives both.
        EXPECT_EQ(stat("Output/Box-21-001.htm", &info) == 0, nAnswer == IDNO);
        EXPECT_EQ(stat("Output/Ratings", &info), 0);
    }
}

TEST_F(AdvancedToolsTest, ClearAllTimeLeadersAsksFirst) {
    RECORD_BOOK_ROW row = {};
    safe_strncpy(row.szLastName, "Leader", (int)sizeof row.szLastName);
    row.nValue = 5000;
    for (int nAnswer : {IDNO, IDYES}) {
        // The leaders row is rewritten each round: No keeps its value of 5000, and Yes clears it
        // to 0.
        Set_Record_Book_Row(0, 0, 0, &row);
        Test_Answer_Message_Box_With_Caption("Clear All-Time Leaders", nAnswer);
        Press(AT_CLEAR_LEADERS);
        EXPECT_EQ(Get_Record_Book_Row(0, 0, 0)->nValue, nAnswer == IDNO ? 5000 : 0);
    }
}

// The ratings written by Export Player Ratings and read back by Load Player Ratings from the
// season's Simulation file: an edited rating returns to the exported one.
TEST_F(AdvancedToolsTest, RatingsExportAndLoadRunTheirTools) {
    // POS_ANY makes the export cover every player, including the one checked here.
    Set_User_Preference(SORTABLE_STATS_POSITION_PREFERENCE, POS_ANY);  // every player
    float fSpeed = Get_Player_Rating(2, 3, RATING_SPEED);
    Press(AT_EXPORT_RATINGS);
    char szExport[260];
    // The export path depends on the season year; the same path is read back here.
    Get_Player_Ratings_CSV_Path(Get_Season_Year(), szExport, (int)sizeof szExport);
    std::string stCsv = Read_Text_File(szExport);
    ASSERT_FALSE(stCsv.empty());
    EXPECT_EQ(Count_Shown_With_Caption("Export Player Ratings"), 1);

    // Load Player Ratings reads Input/Ratings/Simulation/<year>_Player_Ratings.csv, so the folders
    // are built and the exported CSV is copied there.
    Platform_Make_Directory("Input");
    Platform_Make_Directory("Input/Ratings");
    Platform_Make_Directory("Input/Ratings/Simulation");
    Write_Text_File(
        "Input/Ratings/Simulation/" + std::to_string(Get_Season_Year()) + "_Player_Ratings.csv",
        stCsv);
    // Speed is lowered by 20 so that only a successful load can restore it. The 0.5 tolerance
    // allows for rounding in the CSV text.
    Set_Player_Rating(2, 3, fSpeed - 20.0f, RATING_SPEED);
    Press(AT_LOAD_RATINGS);
    EXPECT_EQ(Count_Shown_With_Caption("Load Player Ratings"), 1);
    EXPECT_NEAR(Get_Player_Rating(2, 3, RATING_SPEED), fSpeed, 0.5f);
}

// An export that cannot replace the file says so and why, and leaves the old file as it was.
TEST_F(AdvancedToolsTest, ARatingsExportThatFailsSaysWhy) {
    Set_User_Preference(SORTABLE_STATS_POSITION_PREFERENCE, POS_ANY);
    char szExport[260];
    Get_Player_Ratings_CSV_Path(Get_Season_Year(), szExport, (int)sizeof szExport);
    Platform_Make_Directory("Output");
    Platform_Make_Directory("Output/Ratings");
    // An earlier export is written at the export path and made read-only with mode 0444, so the
    // export cannot replace it.
    Write_Text_File(szExport, "an earlier export\n");
    ASSERT_EQ(chmod(szExport, 0444), 0);
    Press(AT_EXPORT_RATINGS);
    EXPECT_EQ(Count_Shown_With_Caption("Export Player Ratings"), 1);
    EXPECT_EQ(Count_Shown_With_Text(std::string("No player ratings were exported: \"") + szExport +
                                    "\" is read-only.\n\nAn earlier export in that file is left "
                                    "as it was."),
              1);
    // The earlier content is unchanged after the failed export.
    EXPECT_EQ(Read_Text_File(szExport), "an earlier export\n");
}

TEST_F(AdvancedToolsTest, ImportPlaybooksReportsWhatItLoaded) {
    // Nothing in this test provides playbooks, so both loaded counts are expected to be 0.
    Press(AT_IMPORT_PLAYBOOKS);
    EXPECT_EQ(Count_Shown_With_Text("0 Offensive Playbooks loaded.\n\n0 Defensive Playbooks "
                                    "loaded."),
              1);
}

// Create Historical Database closes Advanced Tools before its build (here one the user stops at
// the question about the game in progress); Cancel in its question leaves the dialog up.
TEST_F(AdvancedToolsTest, HistoricalDatabaseClosesTheDialogUnlessCancelled) {
    // With a database marked loaded, the build asks the Create Database question about the game in
    // progress; the flag is reset at the end.
    gDatabaseLoaded = 1;
    // Yes starts the build, which closes Advanced Tools with result 1 and then stops at Create
    // Database, answered No. Cancel leaves the dialog up and never reaches that question.
    for (int nAnswer : {IDYES, IDCANCEL}) {
        SCOPED_TRACE(nAnswer);
        Test_Answer_Message_Box_With_Caption("Create Historical Database", nAnswer);
        Test_Answer_Message_Box_With_Caption("Create Database", IDNO);
        bool bOpen = false;
        Test_Script_Dialog(IDD_ADVANCED_TOOLS, [&](HWND hDlg) {
            Test_Click_Control(hDlg, AT_HISTORICAL_DATABASE);
            // Visibility is read straight after the click: after Yes the dialog is already gone
            // before the build runs.
            bOpen = IsWindowVisible(hDlg);
        });
        EXPECT_EQ(Do_Dialog(NULL, IDD_ADVANCED_TOOLS, 0), nAnswer == IDYES ? 1 : IDCANCEL);
        EXPECT_EQ(bOpen, nAnswer == IDCANCEL);
        EXPECT_EQ(Count_Shown_With_Caption("Create Database"), nAnswer == IDYES ? 1 : 0);
        // The transcript is cleared so the next round's Create Database count starts from zero.
        Test_Clear_Transcript();
    }
    gDatabaseLoaded = 0;
}

TEST_F(AdvancedToolsTest, FolderPathsOfEntries) {
    // Build_Folder_Path works from gBrowseFolder. ".." drops the last part, as in /srv/games/data
    // to /srv/games, and a name is appended after a slash. ".." from /srv leaves the root "/".
    safe_strncpy(gBrowseFolder, "/srv/games/data", (int)sizeof gBrowseFolder);
    char szPath[EXPORT_FOLDER_SIZE];
    Build_Folder_Path("..", szPath, (int)sizeof szPath);
    EXPECT_STREQ(szPath, "/srv/games");
    Build_Folder_Path("pages", szPath, (int)sizeof szPath);
    EXPECT_STREQ(szPath, "/srv/games/data/pages");
    safe_strncpy(gBrowseFolder, "/srv", (int)sizeof gBrowseFolder);
    Build_Folder_Path("..", szPath, (int)sizeof szPath);
    EXPECT_STREQ(szPath, "/");
}

TEST_F(AdvancedToolsTest, ExportFolderClickShowsThePathAndOkTakesTheBox) {
    Platform_Make_Directory("encyclopedia");
    char szHere[EXPORT_FOLDER_SIZE];
    // The working directory is captured because the browse folder starts there, which the check on
    // gBrowseFolder confirms.
    ASSERT_TRUE(getcwd(szHere, sizeof szHere));
    safe_strncpy(gEncyclopediaFolder, "/kept", (int)sizeof gEncyclopediaFolder);
    std::string stShown;
    Test_Script_Dialog(IDD_CHOOSE_EXPORT_FOLDER, [&](HWND hDlg) {
        // A start index of -1 makes LB_FINDSTRINGEXACT search the whole list.
        int nRow = (int)SendDlgItemMessageA(hDlg, EF_FOLDERS, LB_FINDSTRINGEXACT, (WPARAM)-1,
                                            (LPARAM) "encyclopedia");
        ASSERT_GE(nRow, 0);
        // One click shows the entry's full path in the path box without browsing into it.
        Test_Choose_Row(hDlg, EF_FOLDERS, nRow);
        stShown = Test_Control_Text(hDlg, EF_PATH);
        // The box is emptied before OK, so gEncyclopediaFolder must stay "/kept".
        SetDlgItemTextA(hDlg, EF_PATH, "");
        Test_Click_Control(hDlg, IDOK);  // an empty box keeps the folder
    });
    Do_Dialog(NULL, IDD_CHOOSE_EXPORT_FOLDER, 0);
    EXPECT_EQ(stShown, std::string(szHere) + "/encyclopedia");
    EXPECT_STREQ(gBrowseFolder, szHere);  // a single click does not browse
    EXPECT_STREQ(gEncyclopediaFolder, "/kept");
    Test_Script_Dialog(IDD_CHOOSE_EXPORT_FOLDER, [&](HWND hDlg) {
        // On a second opening a typed path is taken by OK as the new folder.
        Replace_Box_Text(hDlg, EF_PATH, "/tmp/pages");
        Test_Click_Control(hDlg, IDOK);
    });
    Do_Dialog(NULL, IDD_CHOOSE_EXPORT_FOLDER, 0);
    EXPECT_STREQ(gEncyclopediaFolder, "/tmp/pages");
}

// Choosing the drive browses from the root and empties the path box.
TEST_F(AdvancedToolsTest, ExportFolderDriveBrowsesTheRoot) {
    Platform_Make_Directory("encyclopedia");
    bool bHereListed = false, bRootListed = false;
    std::string stPath = "?";
    Test_Script_Dialog(IDD_CHOOSE_EXPORT_FOLDER, [&](HWND hDlg) {
        auto Listed = [&](const char* szFolder) {
            return SendDlgItemMessageA(hDlg, EF_FOLDERS, LB_FINDSTRINGEXACT, (WPARAM)-1,
                                       (LPARAM)szFolder) >= 0;
        };
        // A folder row is chosen first, then drive row 0. Browsing the drive replaces the listing
        // with the root's, so the working directory's "encyclopedia" entry goes and "usr" appears.
        Test_Choose_Row(hDlg, EF_FOLDERS, 0);
        Test_Choose_Row(hDlg, EF_DRIVES, 0);
        bHereListed = Listed("encyclopedia");
        bRootListed = Listed("usr");
        stPath = Test_Control_Text(hDlg, EF_PATH);
        // Cancel closes the dialog, yet gBrowseFolder is still expected to be "/", because
        // browsing changed it before the dialog closed.
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_CHOOSE_EXPORT_FOLDER, 0);
    EXPECT_STREQ(gBrowseFolder, "/");
    EXPECT_FALSE(bHereListed);
    EXPECT_TRUE(bRootListed);
    EXPECT_EQ(stPath, "");
}

}  // namespace
