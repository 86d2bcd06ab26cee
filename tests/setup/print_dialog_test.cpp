// The Print dialog: the file name checked, the file written, then printed and opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "common/text_files.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/teams.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "shell/shell.h"

namespace {

#define PRINT_FORMAT 1226
#define PRINT_PERIOD 1223
#define PRINT_GROUP 1224
#define PRINT_TEAMS 1132
#define PRINT_SORT 1225
#define PRINT_FILE_NAME 1082
#define PRINT_TO_PRINTER 1022
#define PRINT_VIEW_FILE 1023

class PrintDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gDialogTeam = 0;
    }

    // Prints with the name and format; returns the texts of the boxes shown.
    static std::string Print(const std::string& stName, int nFormat, bool bPrint, bool bView) {
        Test_Clear_Transcript();
        Test_Script_Dialog(IDD_PRINT, [&](HWND hDlg) {
            Test_Choose_Row(hDlg, PRINT_FORMAT, nFormat);
            Test_Type_Into(hDlg, PRINT_FILE_NAME, stName);
            if (bPrint)
                Test_Click_Control(hDlg, PRINT_TO_PRINTER);
            if (bView)
                Test_Click_Control(hDlg, PRINT_VIEW_FILE);
            Test_Click_Control(hDlg, IDOK);
            Test_Click_Control(hDlg, IDCANCEL);
        });
        Do_Dialog(NULL, IDD_PRINT, 0);
        std::string stShown;
        for (const TEST_SHOWN& s : Test_Get_Transcript())
            if (s.nKind == TEST_SHOWN_MESSAGE_BOX)
                stShown += s.stText + "\n";
        return stShown;
    }
};

// Every group offers its own seventeen sort orders, the first and the last group alike, also when
// chosen by key; the periods are the four there are. The teams' list offers each team, each
// league and then all teams, and opens on the dialog's team.
TEST_F(PrintDialogTest, EachGroupOffersItsSortOrders) {
    gDialogTeam = 2;
    std::vector<int> anRows;
    std::vector<std::string> astTeams;
    int nTeamShown = -1;
    std::string stPeriods, stThirdSorts;
    Test_Script_Dialog(IDD_PRINT, [&](HWND hDlg) {
        astTeams = Combo_Items(hDlg, PRINT_TEAMS);
        nTeamShown = Test_Control_Selection(hDlg, PRINT_TEAMS);
        int nPeriods = (int)SendDlgItemMessageA(hDlg, PRINT_PERIOD, CB_GETCOUNT, 0, 0);
        for (int nItem = 0; nItem < nPeriods; nItem++) {
            char szItem[32] = "";
            SendDlgItemMessageA(hDlg, PRINT_PERIOD, CB_GETLBTEXT, nItem, (LPARAM)szItem);
            stPeriods += std::string(szItem) + "|";
        }
        int nGroups = (int)SendDlgItemMessageA(hDlg, PRINT_GROUP, CB_GETCOUNT, 0, 0);
        auto Note_Sorts = [&] {
            anRows.push_back((int)SendDlgItemMessageA(hDlg, PRINT_SORT, CB_GETCOUNT, 0, 0));
            char szItem[32] = "";
            SendDlgItemMessageA(hDlg, PRINT_SORT, CB_GETLBTEXT, 2, (LPARAM)szItem);
            stThirdSorts += std::string(szItem) + "|";
        };
        for (int nGroup : {0, nGroups - 1}) {
            Test_Choose_Row(hDlg, PRINT_GROUP, nGroup);
            Note_Sorts();
        }
        SetFocus(GetDlgItem(hDlg, PRINT_GROUP));  // a group chosen by key, its list closed
        Test_Press_Key(hDlg, VK_HOME);
        Note_Sorts();
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_PRINT, 0);
    EXPECT_EQ(anRows, (std::vector<int>{17, 17, 17}));
    EXPECT_EQ(stThirdSorts, "Pass Attempts|Punts|Pass Attempts|");
    EXPECT_EQ(stPeriods, "This Season|Last Season|Career|Predicted|");
    std::vector<std::string> astExpected;
    char szName[TEXT_BUFFER_SIZE];
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++) {
        Get_Team_Label(nTeam, szName, (int)sizeof szName);
        astExpected.push_back(szName);
    }
    for (int nLeague = 0; nLeague < LEAGUE_COUNT; nLeague++) {
        Get_League_Name(nLeague, szName, (int)sizeof szName);
        astExpected.push_back(szName);
    }
    astExpected.push_back("All Teams");
    EXPECT_EQ(astTeams, astExpected);
    EXPECT_EQ(nTeamShown, 2);
}

TEST_F(PrintDialogTest, WritesTheFileThenPrintsAndOpensIt) {
    std::string stShown = Print("passing", 1, true, true);
    EXPECT_EQ(stShown, "Player statistics successfully written to Output\\passing.csv\n");
    EXPECT_EQ(Read_Text_File("Output\\passing.csv").rfind("Last,First,Team", 0), 0u);
    const std::vector<TEST_SHELL_OPEN>& opens = Test_Get_Shell_Opens();
    ASSERT_EQ(opens.size(), 1u);  // the layer has no printer: "print" is refused, quietly
    EXPECT_EQ(opens[0].stVerb, "open");
    EXPECT_NE(opens[0].stFile.find("Output/passing.csv"), std::string::npos);
    EXPECT_EQ(Get_User_Preference(76), 1);  // the format is remembered
}

TEST_F(PrintDialogTest, RefusesAnEmptyNameOrAPathAndOpensNoFailedFile) {
    // A refused name shows its one notice and goes no further.
    EXPECT_EQ(Print("", 0, false, true),
              "You need to enter a filename to output the stats. (You should omit the file "
              "extension).\n");
    EXPECT_EQ(Print("../elsewhere", 0, false, true),
              "'../elsewhere' is not a file name. Enter a name without a folder.\n");
    Platform_Make_Directory("Output");
    Platform_Make_Directory("Output/taken.txt");  // a folder where the file would go
    EXPECT_NE(Print("taken", 2, true, true).find("Unable to write to file Output\\taken.txt"),
              std::string::npos);
    EXPECT_TRUE(Test_Get_Shell_Opens().empty());
}

// The period, group and sort chosen are remembered for the next time the dialog opens.
TEST_F(PrintDialogTest, TheChoicesAreRememberedWhenItPrints) {
    for (int nPreference : {PREF_PRINT_PERIOD, PREF_PRINT_GROUP, PREF_PRINT_SORT})
        Set_User_Preference(nPreference, 0);
    Test_Script_Dialog(IDD_PRINT, [&](HWND hDlg) {
        Test_Choose_Row(hDlg, PRINT_PERIOD, 1);
        Test_Choose_Row(hDlg, PRINT_GROUP, 1);
        Test_Choose_Row(hDlg, PRINT_SORT, 1);
        Test_Type_Into(hDlg, PRINT_FILE_NAME, "remembered");
        Test_Click_Control(hDlg, IDOK);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_PRINT, 0);
    EXPECT_EQ(Get_User_Preference(PREF_PRINT_PERIOD), 1);
    EXPECT_EQ(Get_User_Preference(PREF_PRINT_GROUP), 1);
    EXPECT_EQ(Get_User_Preference(PREF_PRINT_SORT), 1);
}

}  // namespace

