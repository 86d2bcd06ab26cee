// The New Game dialog as it opens: the difficulty levels offered, the easiest chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/test_api.h"
#include "resources/resource.h"
#include "shell/shell.h"

namespace {

TEST(NewGameDialogTest, OffersTheFourDifficultiesFromTheEasiest) {
    Test_Reset_Platform();
    std::vector<std::string> aLevels;
    int nChosen = -1;
    Test_Script_Dialog(IDD_NEW_GAME, [&](HWND hDlg) {
        int nCount = (int)SendDlgItemMessageA(hDlg, IDC_NEW_GAME_DIFFICULTY, CB_GETCOUNT, 0, 0);
        for (int n = 0; n < nCount; n++) {
            char szLevel[64] = "";
            SendDlgItemMessageA(hDlg, IDC_NEW_GAME_DIFFICULTY, CB_GETLBTEXT, n, (LPARAM)szLevel);
            aLevels.push_back(szLevel);
        }
        nChosen = Test_Control_Selection(hDlg, IDC_NEW_GAME_DIFFICULTY);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Open_Dialog(NULL, IDD_NEW_GAME);
    EXPECT_EQ(aLevels, (std::vector<std::string>{"Fan", "Coach", "Head Coach", "Vanto"}));
    EXPECT_EQ(nChosen, 0);
}

}  // namespace
