// The page columns' stat choosers and the Other Team dialog, driven headless through their
// controls.
#include <gtest/gtest.h>
#include <string.h>

#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "shell/shell.h"

namespace {

// Choice buttons have consecutive ids from this one, so choice n is SETTING_FIRST_CHOICE + n; a
// 48-choice chooser uses 1242 to 1289.
#define SETTING_FIRST_CHOICE 1242
// The list box of the Other Team dialog.
#define SETTING_TEAM_LIST 1132

// Every test starts from the fixture league with no all-computer override and with both the user's
// team and the dialog team set to the fixture's human team.
class SettingDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gAllTeamsComputer = 0;
        gUserTeam = FIXTURE_HUMAN_TEAM;
        gDialogTeam = FIXTURE_HUMAN_TEAM;
    }
};

// Each case checks that the chooser has exactly nChoices buttons and that the picked button's
// index is what lands in the preference.
TEST_F(SettingDialogsTest, ChooserOffersEveryColumnAndStoresTheOnePicked) {
    struct CASE {
        int idDialog, nPreference, nEmpty, nChoices;
        int nPick;            // -1: Cancel
        const char* szLabel;  // the picked button's text
    };
    const CASE aCases[] = {
        {IDD_CHOOSE_STAT, PREF_STANDINGS_COLUMNS + 2, 48, 48, 17, "Turnover +/-"},
        {IDD_LEADER_HEADING, PREF_LEADER_CATEGORIES + 1, 30, 30, 29, "Cap Impact"},
        {IDD_CHOOSE_STAT_B, PREF_FINANCES_COLUMNS, 50, 50, 49, "Overall"},
        {IDD_CHOOSE_STAT_C, PREF_CALENDAR_COLUMNS + 4, 20, 20, 0, "Total Yards"},
        {IDD_CHOOSE_STAT_C, PREF_CALENDAR_COLUMNS + 4, 20, 20, -1, NULL},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(testing::Message() << "template " << c.idDialog << " pick " << c.nPick);
        // A preset of 3 shows whether Cancel leaves the preference alone.
        Set_User_Preference(c.nPreference, 3);
        // These start at the failing values, so the checks below fail if the script never runs.
        bool bLastThere = false, bOneMoreThere = true;
        std::string stLabel;
        // The script is queued here and runs when Choose_Page_Column opens the dialog, so the
        // checks on its variables come after that call.
        Test_Script_Dialog(c.idDialog, [&](HWND hDlg) {
            // The last id must exist and the next must not: 20 choices need 1261 and must not have
            // 1262.
            bLastThere = GetDlgItem(hDlg, SETTING_FIRST_CHOICE + c.nChoices - 1) != NULL;
            bOneMoreThere = GetDlgItem(hDlg, SETTING_FIRST_CHOICE + c.nChoices) != NULL;
            if (c.nPick >= 0)
                stLabel = Test_Control_Text(hDlg, SETTING_FIRST_CHOICE + c.nPick);
            EXPECT_TRUE(
                Test_Click_Control(hDlg, c.nPick < 0 ? IDCANCEL : SETTING_FIRST_CHOICE + c.nPick));
        });
        // nEmpty equals nChoices in every case here.
        int bChosen = Choose_Page_Column(NULL, c.nPreference, c.nEmpty, c.idDialog);
        EXPECT_TRUE(bLastThere);
        EXPECT_FALSE(bOneMoreThere);
        EXPECT_EQ(bChosen, c.nPick >= 0);
        // A pick stores the button's index itself, so picking 0 stores 0, not the preset.
        EXPECT_EQ(Get_User_Preference(c.nPreference), c.nPick < 0 ? 3 : c.nPick);
        if (c.szLabel) {
            EXPECT_EQ(stLabel, c.szLabel);
        }
    }
}

// The titles column names the league the pages show; the salary column reads Salary Budget
// without a cap, and only in the team information chooser.
TEST_F(SettingDialogsTest, SalaryColumnReadsSalaryBudgetWithoutACap) {
    // With no cap, the salary button reads Salary Budget.
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);
    // League 1 is shown, so the titles button is expected to carry league 1's name.
    Set_User_Preference(PREF_LEAGUE_SHOWN, 1);
    std::string stLabel, stTitles;
    Test_Script_Dialog(IDD_CHOOSE_STAT_B, [&](HWND hDlg) {
        // In this chooser, button 17 is the salary column and button 2 the titles column.
        stLabel = Test_Control_Text(hDlg, SETTING_FIRST_CHOICE + 17);
        stTitles = Test_Control_Text(hDlg, SETTING_FIRST_CHOICE + 2);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Choose_Page_Column(NULL, PREF_FINANCES_COLUMNS, 50, IDD_CHOOSE_STAT_B);
    EXPECT_EQ(stLabel, "Salary Budget");
    std::string stStandings;  // another chooser's button of that id keeps its column's name
    Test_Script_Dialog(IDD_CHOOSE_STAT, [&](HWND hDlg) {
        stStandings = Test_Control_Text(hDlg, SETTING_FIRST_CHOICE + 17);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Choose_Page_Column(NULL, PREF_STANDINGS_COLUMNS + 2, 48, IDD_CHOOSE_STAT);
    EXPECT_EQ(stStandings, "Turnover +/-");
    char szLeague[TEXT_BUFFER_SIZE];
    // The expected title is built from the league name, so the test does not depend on the
    // fixture's wording.
    Get_League_Name(1, szLeague, (int)sizeof szLeague);
    EXPECT_EQ(stTitles, std::string(szLeague) + " Titles");
}

// A human team becomes the user's team as well; a computer team only the dialog team; Cancel
// changes neither.
TEST_F(SettingDialogsTest, OtherTeamSetsTheDialogTeamAndFollowsHumanTeamsOnly) {
    const int nComputerTeam = 5, nHumanTeam = 7;
    Set_Team_Stat(nHumanTeam, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Team_Stat(nComputerTeam, TEAM_CONTROL, CONTROL_COMPUTER);
    struct CASE {
        int nRow, bCancel, nDialogTeam, nUserTeam;
    };
    // Rows are team numbers; the third case cancels after choosing, so both teams keep their
    // starting values.
    const CASE aCases[] = {
        {nComputerTeam, 0, nComputerTeam, FIXTURE_HUMAN_TEAM},
        {nHumanTeam, 0, nHumanTeam, nHumanTeam},
        {nComputerTeam, 1, FIXTURE_HUMAN_TEAM, FIXTURE_HUMAN_TEAM},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(testing::Message() << "row " << c.nRow << " cancel " << c.bCancel);
        // Both are reset so one case's choice cannot carry into the next.
        gDialogTeam = gUserTeam = FIXTURE_HUMAN_TEAM;
        // -1 makes the check on the opening selection fail if the script never runs.
        int nSelectedAtOpening = -1;
        Test_Script_Dialog(IDD_OTHER_TEAM, [&](HWND hDlg) {
            nSelectedAtOpening =
                (int)SendDlgItemMessageA(hDlg, SETTING_TEAM_LIST, LB_GETCURSEL, 0, 0);
            EXPECT_TRUE(Test_Choose_Row(hDlg, SETTING_TEAM_LIST, c.nRow));
            EXPECT_TRUE(Test_Click_Control(hDlg, c.bCancel ? IDCANCEL : IDOK));
        });
        // The dialog returns 1 in every case, Cancel included, so only the globals show what was
        // chosen.
        EXPECT_EQ(Open_Dialog(NULL, IDD_OTHER_TEAM), 1);
        // The list opens on the dialog team's row.
        EXPECT_EQ(nSelectedAtOpening, FIXTURE_HUMAN_TEAM);
        EXPECT_EQ(gDialogTeam, c.nDialogTeam);
        EXPECT_EQ(gUserTeam, c.nUserTeam);
    }
}

}  // namespace
