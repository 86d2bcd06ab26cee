// The New Game dialog: the difficulty levels offered, the easiest chosen, and the manager's name
// from the fame file; the option boxes that exclude each other; a season chosen after another over
// two small installed seasons.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "database/league_block.h"
#include "database/saved_games.h"
#include "database/teams.h"
#include "fixtures/fixture_league.h"
#include "game/game.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "shell/shell.h"

namespace {

TEST(NewGameDialogTest, OffersTheFourDifficultiesAndTheKnownName) {
    Test_Reset_Platform();
    static FAME_RECORD record;
    ASSERT_EQ(Ensure_Fame_File(), 1);
    ASSERT_EQ(Read_Checked_Fame_File(&record), FAME_READ_OK);
    safe_strncpy(record.szUserName, "Pat Doe", sizeof record.szUserName);
    ASSERT_TRUE(Write_Fame_File(&record));
    std::vector<std::string> aLevels;
    std::string stName;
    int nChosen = -1;
    Test_Script_Dialog(IDD_NEW_GAME, [&](HWND hDlg) {
        aLevels = Combo_Items(hDlg, IDC_NEW_GAME_DIFFICULTY);
        nChosen = Test_Control_Selection(hDlg, IDC_NEW_GAME_DIFFICULTY);
        stName = Test_Control_Text(hDlg, IDC_NEW_GAME_NAME);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Open_Dialog(NULL, IDD_NEW_GAME);
    EXPECT_EQ(aLevels, (std::vector<std::string>{"Fan", "Coach", "Head Coach", "Vanto"}));
    EXPECT_EQ(nChosen, 0);
    EXPECT_EQ(stName, "Pat Doe");
}

// Shuffled players exclude the fantasy draft and the fictional players; the box checked last wins.
TEST(NewGameDialogTest, ShuffleExcludesTheDraftAndTheFictionalPlayers) {
    struct CASE {
        int idFirst, idSecond;
    } const aCases[] = {{IDC_SHUFFLE_PLAYERS, IDC_FANTASY_DRAFT},
                        {IDC_SHUFFLE_PLAYERS, IDC_FICTIONAL_PLAYERS},
                        {IDC_FANTASY_DRAFT, IDC_SHUFFLE_PLAYERS},
                        {IDC_FICTIONAL_PLAYERS, IDC_SHUFFLE_PLAYERS}};
    for (const CASE& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.idFirst << " then " << c.idSecond);
        Test_Reset_Platform();
        UINT uFirst = BST_CHECKED, uSecond = BST_UNCHECKED;
        Test_Script_Dialog(IDD_NEW_GAME, [&](HWND hDlg) {
            Test_Click_Control(hDlg, c.idFirst);
            Test_Click_Control(hDlg, c.idSecond);
            uFirst = IsDlgButtonChecked(hDlg, c.idFirst);
            uSecond = IsDlgButtonChecked(hDlg, c.idSecond);
            Test_Click_Control(hDlg, IDCANCEL);
        });
        Open_Dialog(NULL, IDD_NEW_GAME);
        EXPECT_EQ(uFirst, (UINT)BST_UNCHECKED);
        EXPECT_EQ(uSecond, (UINT)BST_CHECKED);
    }
}

// Another season keeps the team chosen, found by its nickname, and shows that season's figures of
// it.
TEST(NewGameDialogTest, AnotherSeasonKeepsTheChosenTeam) {
    const int nTeam = 4;
    Test_Reset_Platform();
    Build_Fixture_League();
    ASSERT_TRUE(Platform_Make_Directory("databases"));
    Set_Team_Stadium_Stat(nTeam, 0, 65432);  // in the season the dialog opens on
    ASSERT_EQ(Save_Game_File("databases/universe-2021.dat"), SAVE_OK);
    Set_Team_Stadium_Stat(nTeam, 0, 71234);
    ASSERT_EQ(Save_Game_File("databases/universe-2020.dat"), SAVE_OK);
    gDatabaseLoaded = 0;
    std::string stFirst, stAfter;
    int nKept = -1;
    Test_Script_Dialog(IDD_NEW_GAME, [&](HWND hDlg) {
        Test_Choose_Row(hDlg, IDC_NEW_GAME_SEASON, 0);  // 2020
        Test_Choose_Row(hDlg, IDC_NEW_GAME_TEAM, nTeam);
        stFirst = Test_Control_Text(hDlg, IDC_NEW_GAME_CAPACITY);
        Test_Choose_Row(hDlg, IDC_NEW_GAME_SEASON, 1);
        nKept = Test_Control_Selection(hDlg, IDC_NEW_GAME_TEAM);
        stAfter = Test_Control_Text(hDlg, IDC_NEW_GAME_CAPACITY);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Open_Dialog(NULL, IDD_NEW_GAME);
    EXPECT_EQ(stFirst, "Stadium Capacity: 71,234");
    EXPECT_EQ(nKept, nTeam);
    EXPECT_EQ(stAfter, "Stadium Capacity: 65,432");
}

}  // namespace
