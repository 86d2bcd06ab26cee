// The fantasy draft's dialogs: Start Fantasy Draft's order choices and the first round by cash,
// the order list's filters set anew, and the Fantasy Draft Order list filtered by position.
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "personnel/new_player_test_support.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "common/user_waits.h"
#include "dialogs/dialogs.h"
#include "personnel/personnel_internal.h"
#include "resources/resource.h"
#include "shell/shell.h"

namespace {

class FantasyDraftDialogsTest : public NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        Allow_User_Waits();
        gAllTeamsComputer = 0;
        Set_Universe_Stat(UNIVERSE_ANNOUNCE_PICKS, 1);
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
            Set_Team_Financial_Stat(nTeam, FIN_CASH, 1000000 * ((nTeam * 7) % FIXTURE_TEAM_COUNT));
        Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_CASH, 900000000);  // picks last
        gOwnerMode = 1;
        gFantasyOrderTeamFilter = 3;
        gFantasyOrderPositionFilter = 2;
    }

    void TearDown() override {
        End_Fantasy_Draft();
    }
};

TEST_F(FantasyDraftDialogsTest, StartByCashWithTheSnakeThenFilterThePicks) {
    Test_Script_Dialog(IDD_START_FANTASY_DRAFT, [](HWND hDlg) {
        EXPECT_EQ(Read_Fantasy_First_Round_Order(hDlg), 1);
        EXPECT_EQ(Read_Fantasy_Later_Round_Order(hDlg), 7);
        Test_Click_Control(hDlg, IDC_FANTASY_FIRST_CASH);
        Test_Click_Control(hDlg, IDC_FANTASY_LATER_REVERSE);  // the first round's stays
        EXPECT_EQ(Read_Fantasy_First_Round_Order(hDlg), 2);
        Test_Click_Control(hDlg, IDC_FANTASY_LATER_SNAKE);
        Test_Click_Control(hDlg, IDC_FANTASY_ANNOUNCE);  // announcements off
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_START_FANTASY_DRAFT);
    ASSERT_EQ(Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT), 1);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_ANNOUNCE_PICKS), 0);
    EXPECT_EQ(Get_Fantasy_Draft_Kind(0), 2);
    EXPECT_EQ(Get_Fantasy_Draft_Kind(1), 5);
    EXPECT_EQ(gFantasyOrderTeamFilter, FIXTURE_TEAM_COUNT);
    EXPECT_EQ(gFantasyOrderPositionFilter, POSITION_COUNT);
    for (int nPlace = 1; nPlace < FIXTURE_TEAM_COUNT; nPlace++)
        EXPECT_LE(Get_Team_Financial_Stat(Get_Fantasy_Order_Team(0, nPlace - 1), FIN_CASH),
                  Get_Team_Financial_Stat(Get_Fantasy_Order_Team(0, nPlace), FIN_CASH));
    // The snake: round 2 starts with the last team of round 1.
    EXPECT_EQ(Get_Fantasy_Order_Team(1, 0), Get_Fantasy_Order_Team(0, FIXTURE_TEAM_COUNT - 1));

    int nMade = Get_Fantasy_Draft_Round() * FIXTURE_TEAM_COUNT + Get_Fantasy_Draft_Place();
    ASSERT_GT(nMade, 0);  // the computer picked up to the person's turn
    int nAnyRows = 0, nQuarterbackRows = 0, nKeptRow = -1;
    std::string stFirstRow, stFirstPick;
    Test_Script_Dialog(IDD_FANTASY_DRAFT_ORDER, [&](HWND hDlg) {
        auto Choose_Position = [hDlg](int nItem) {
            SendDlgItemMessageA(hDlg, IDC_POSITION_COMBO, CB_SETCURSEL, nItem, 0);
            SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_POSITION_COMBO, CBN_SELCHANGE),
                         (LPARAM)GetDlgItem(hDlg, IDC_POSITION_COMBO));
        };
        nAnyRows = (int)SendDlgItemMessageA(hDlg, IDC_FANTASY_PICK_LIST, LB_GETCOUNT, 0, 0);
        char szRow[256] = "";
        SendDlgItemMessageA(hDlg, IDC_FANTASY_PICK_LIST, LB_GETTEXT, 0, (LPARAM)szRow);
        stFirstPick = szRow;
        // The list filled anew keeps the chosen row.
        SendDlgItemMessageA(hDlg, IDC_FANTASY_PICK_LIST, LB_SETCURSEL, 5, 0);
        Choose_Position(POSITION_COUNT);
        nKeptRow = (int)SendDlgItemMessageA(hDlg, IDC_FANTASY_PICK_LIST, LB_GETCURSEL, 0, 0);
        Choose_Position(0);
        nQuarterbackRows = (int)SendDlgItemMessageA(hDlg, IDC_FANTASY_PICK_LIST, LB_GETCOUNT, 0, 0);
        SendDlgItemMessageA(hDlg, IDC_FANTASY_PICK_LIST, LB_GETTEXT, 0, (LPARAM)szRow);
        stFirstRow = szRow;
        // Scouting, and a double click on the row, open the report on the first pick's player.
        Choose_Position(POSITION_COUNT);
        SendDlgItemMessageA(hDlg, IDC_FANTASY_PICK_LIST, LB_SETCURSEL, 0, 0);
        Test_Clear_Transcript();
        Test_Click_Control(hDlg, IDC_SCOUTING);
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_FANTASY_PICK_LIST, LBN_DBLCLK),
                     (LPARAM)GetDlgItem(hDlg, IDC_FANTASY_PICK_LIST));
    });
    Open_Dialog(NULL, IDD_FANTASY_DRAFT_ORDER);
    int nReports = 0;
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        nReports += shown.nKind == TEST_SHOWN_DIALOG && shown.nTemplateId == IDD_SCOUTING_REPORT;
    EXPECT_EQ(nReports, 2);
    EXPECT_EQ(nAnyRows, FIXTURE_TEAM_COUNT * 65);
    EXPECT_EQ(stFirstPick.rfind("  1\t", 0), 0u) << stFirstPick;
    EXPECT_EQ(nKeptRow, 5);
    int nQuarterbacks = 0;
    for (int nPick = 0; nPick < nMade; nPick++) {
        int nTeam = NO_TEAM, nSlot = NO_PLAYER;
        int nId =
            Get_Fantasy_Draft_Pick_Player(nPick / FIXTURE_TEAM_COUNT, nPick % FIXTURE_TEAM_COUNT);
        if (Get_Player_By_ID(&nTeam, &nSlot, nId))
            nQuarterbacks += Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) == POS_QB;
    }
    EXPECT_EQ(nQuarterbackRows, nQuarterbacks);  // future picks have no position to show
    if (nQuarterbacks > 0) {
        EXPECT_NE(stFirstRow.find("\tQB\t"), std::string::npos) << stFirstRow;
    }
}

// Each later-round button reads as the order it names.
// Both dialogs show their controls in the dialogs' bold font.
TEST_F(FantasyDraftDialogsTest, BothDialogsUseTheBoldFont) {
    for (int nTemplate : {IDD_START_FANTASY_DRAFT, IDD_FANTASY_DRAFT_ORDER}) {
        LONG nWeight = 0;
        Test_Script_Dialog(nTemplate, [&](HWND hDlg) {
            nWeight = Control_Font_Weight(hDlg, IDCANCEL);
            EndDialog(hDlg, IDCANCEL);
        });
        Open_Dialog(NULL, nTemplate);
        EXPECT_EQ(nWeight, FW_BOLD) << nTemplate;
    }
}

TEST_F(FantasyDraftDialogsTest, EachLaterRoundButtonReadsAsItsOrder) {
    const struct {
        int nButton, nOrder;
    } kCases[] = {
        {IDC_FANTASY_LATER_REVERSE, FANTASY_ORDER_REVERSED},
        {IDC_FANTASY_LATER_REPEAT, FANTASY_ORDER_REPEATED},
        {IDC_FANTASY_LATER_SNAKE, FANTASY_ORDER_SNAKE},
        {IDC_FANTASY_LATER_RANDOM, FANTASY_ORDER_RANDOM},
    };
    Test_Script_Dialog(IDD_START_FANTASY_DRAFT, [&](HWND hDlg) {
        for (const auto& c : kCases) {
            Test_Click_Control(hDlg, c.nButton);
            EXPECT_EQ(Read_Fantasy_Later_Round_Order(hDlg), c.nOrder) << c.nButton;
        }
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Open_Dialog(NULL, IDD_START_FANTASY_DRAFT);
}

// The person's pick from the Undrafted Players list: when his turn comes again, the list behind
// the notice holds the players it held less every pick made since, its picks text is his, and
// the page is drawn anew.
TEST_F(FantasyDraftDialogsTest, ThePersonsNextTurnComesWithTheListAsThePicksLeftIt) {
    Set_Universe_Stat(UNIVERSE_ANNOUNCE_PICKS, 0);
    Set_User_Preference(PREF_LIST_POSITION, LIST_ANY_POSITION);
    Start_Fantasy_Draft(FANTASY_ORDER_TEAM_NUMBERS, FANTASY_ORDER_SNAKE);
    ASSERT_EQ(Get_Fantasy_Pick_Owner(), FIXTURE_HUMAN_TEAM);
    HWND hList = NULL;
    auto Listed = [&hList] {
        std::vector<int> anIds;
        for (int nValue : Listview_Item_Values(hList, IDC_PLAYER_LIST))
            anIds.push_back(Get_Player_ID(nValue / 100, nValue % 100));
        std::sort(anIds.begin(), anIds.end());
        return anIds;
    };
    std::vector<int> anOpened, anAtNotice;
    std::string stPicksAtNotice, stNotice;
    bool bDraftOnAtNotice = true;
    gLastPaintedPage = STANDINGS_PAGE;
    int nPageAtNotice = STANDINGS_PAGE;
    Test_Set_Strict(true, [&](const TEST_SHOWN& shown) {
        if (shown.stCaption.rfind("Round 2 / ", 0) != 0 || !hList)
            return;
        stNotice = shown.stCaption;
        nPageAtNotice = gLastPaintedPage;
        anAtNotice = Listed();
        stPicksAtNotice = Test_Control_Text(hList, IDC_LIST_PICKS_TEXT);
        bDraftOnAtNotice = IsWindowEnabled(GetDlgItem(hList, IDC_LIST_ACTION)) != 0;
    });
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        hList = hDlg;
        std::vector<std::string> items = Combo_Items(hDlg, IDC_TEAM_COMBO);
        int nItem =
            (int)(std::find(items.begin(), items.end(), "Undrafted Players") - items.begin());
        ASSERT_LT(nItem, (int)items.size());
        Test_Choose_Row(hDlg, IDC_TEAM_COMBO, nItem);
        anOpened = Listed();
        ASSERT_TRUE(Test_Choose_Row(hDlg, IDC_PLAYER_LIST, 0));
        Test_Click_Control(hDlg, IDC_LIST_ACTION);
    });
    Open_Dialog(NULL, IDD_SORTABLE_STATS);
    Test_Set_Strict(false);
    EXPECT_EQ(stNotice, "Round 2 / Pick " + std::to_string(FIXTURE_TEAM_COUNT));
    // Round 1 and round 2 up to the person, the last of the snake's turn.
    const int nMade = Get_Fantasy_Draft_Round() * FIXTURE_TEAM_COUNT + Get_Fantasy_Draft_Place();
    EXPECT_EQ(nMade, 2 * FIXTURE_TEAM_COUNT - 1);
    std::vector<int> anLeft = anOpened;
    for (int nPick = 0; nPick < nMade; nPick++) {
        int nId =
            Get_Fantasy_Draft_Pick_Player(nPick / FIXTURE_TEAM_COUNT, nPick % FIXTURE_TEAM_COUNT);
        anLeft.erase(std::remove(anLeft.begin(), anLeft.end(), nId), anLeft.end());
    }
    EXPECT_EQ(anOpened.size() - anLeft.size(), (size_t)nMade);
    EXPECT_EQ(anAtNotice, anLeft);
    char szPicks[256];
    Format_Fantasy_Picks_Text(FIXTURE_HUMAN_TEAM, szPicks, sizeof szPicks);
    EXPECT_EQ(stPicksAtNotice, szPicks);
    EXPECT_FALSE(bDraftOnAtNotice);  // nobody chosen yet
    EXPECT_EQ(nPageAtNotice, -1);    // the page is drawn anew for the turn
}

// The picks line counts a team's draftees by position, leaving out the positions it has none of.
TEST_F(FantasyDraftDialogsTest, ThePicksTextCountsTheDrafteesByPosition) {
    Start_Fantasy_Draft(FANTASY_ORDER_TEAM_NUMBERS, FANTASY_ORDER_REPEATED);
    for (int nTeam = 1; nTeam <= 3; nTeam++)  // the fixture's QBs are its first slots
        Set_Player_Vital_Stat(nTeam, 0, VITAL_DRAFTED_TO, FIXTURE_HUMAN_TEAM);
    char szText[256];
    Format_Fantasy_Picks_Text(FIXTURE_HUMAN_TEAM, szText, sizeof szText);
    std::string stText = szText;
    EXPECT_EQ(stText.substr(stText.find("Picks:")), "Picks:\n3 QB\n");
    Format_Fantasy_Picks_Text(5, szText, sizeof szText);
    stText = szText;
    EXPECT_EQ(stText.substr(stText.find("Picks:")), "Picks:\nNone");
}

}  // namespace
