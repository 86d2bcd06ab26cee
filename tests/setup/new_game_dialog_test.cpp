// The New Game dialog as it opens: the difficulty levels offered, the easiest chosen, and the
// manager's name from the fame file.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "database/saved_games.h"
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

}  // namespace
