// The player lists driven headless: a release stops at the roster floor (the player card's too),
// a free agent signs after a counter-offer, a full roster is told before any money moves, debt
// stops a signing in Owner Mode only, and the person's college draft pick lets the draft go on.
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "personnel/new_player_test_support.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "dialogs/dialogs.h"
#include "pages/pages.h"
#include "personnel/personnel_internal.h"
#include "resources/resource.h"
#include "season/season.h"
#include "shell/shell.h"

namespace {

class PlayerListsTest : public NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        gAllTeamsComputer = 0;
        Set_Team_Stat(FIXTURE_HUMAN_TEAM, TEAM_CONTROL, CONTROL_HUMAN);
        gUserTeam = FIXTURE_HUMAN_TEAM;
        gDialogTeam = FIXTURE_HUMAN_TEAM;
        gDraftRound = DRAFT_ROUNDS;  // no draft under way
        gCommissionerMode = 0;
        Set_Universe_Stat(UNIVERSE_SALARY_CAP, 400000000);
    }

    static int Players(int nTeam) {
        return Find_Free_Player_Slot(nTeam);
    }

    // Releases the team's last players down to nCount.
    static void Trim_Roster(int nTeam, int nCount) {
        while (Players(nTeam) > nCount)
            Release_Player_To_Free_Agents(nTeam, Players(nTeam) - 1);
    }

    // A row's player id; 0 for no row.
    static int Row_Player(HWND hDlg, int nRow) {
        if (nRow < 0)
            return 0;
        LVITEMA item = {};
        item.mask = LVIF_PARAM;
        item.iItem = nRow;
        SendDlgItemMessageA(hDlg, IDC_PLAYER_LIST, LVM_GETITEMA, 0, (LPARAM)&item);
        return Get_Player_ID((int)item.lParam / 100, (int)item.lParam % 100);
    }

    // The ids of the draft pool's players, in order.
    static std::vector<int> Pool_Ids() {
        std::vector<int> anPool;
        for (int n = 0; n < Count_Draft_Pool_Players(); n++) {
            int nTeam = NO_TEAM, nSlot = NO_PLAYER;
            Get_Draft_Pool_Player(n, &nTeam, &nSlot);
            anPool.push_back(Get_Player_ID(nTeam, nSlot));
        }
        std::sort(anPool.begin(), anPool.end());
        return anPool;
    }

    // The selected row's player id, after choosing the row.
    static int Choose_Player(HWND hDlg, int nRow) {
        EXPECT_TRUE(Test_Choose_Row(hDlg, IDC_PLAYER_LIST, nRow));
        return Row_Player(hDlg, nRow);
    }

    static int Selected_Player(HWND hDlg) {
        return Row_Player(
            hDlg, ListView_GetNextItem(GetDlgItem(hDlg, IDC_PLAYER_LIST), -1, LVNI_SELECTED));
    }

    // The texts of a row's first columns, each followed by '|'.
    static std::string Row_Texts(HWND hDlg, int nRow) {
        std::string stText = "|";
        for (int nColumn = 0; nColumn < 10; nColumn++) {
            char szCell[128] = "";
            LVITEMA item = {};
            item.iSubItem = nColumn;
            item.pszText = szCell;
            item.cchTextMax = sizeof szCell;
            SendDlgItemMessageA(hDlg, IDC_PLAYER_LIST, LVM_GETITEMTEXTA, nRow, (LPARAM)&item);
            stText += std::string(szCell) + "|";
        }
        return stText;
    }

    static bool Enabled(HWND hDlg, int nId) {
        return IsWindowEnabled(GetDlgItem(hDlg, nId)) != 0;
    }

    // The college draft opened and run by the computer up to the person's first pick; his
    // place in the round.
    static int Draft_Up_To_The_Person() {
        Fill_Draft_Pool();
        Grade_Draft_Pool();
        Load_Draft_Strategy();
        Reset_Draft_Pick_Ownership();
        Compute_Draft_Order();
        gDraftRound = 0;
        gDraftPick = 0;
        Start_College_Draft_File();
        int nPlace = Get_Team_Draft_Position(FIXTURE_HUMAN_TEAM);
        Run_College_Draft();
        return nPlace;
    }

    static int Count_Shown(int nTemplateId) {
        int nCount = 0;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            nCount += shown.nKind == TEST_SHOWN_DIALOG && shown.nTemplateId == nTemplateId;
        return nCount;
    }
};

TEST_F(PlayerListsTest, ReleaseStopsAtTheRosterFloor) {
    Trim_Roster(FIXTURE_HUMAN_TEAM, ROSTER_FLOOR + 1);
    bool bReleaseAtFloor = true;
    std::string stNote, stCaption;
    Test_Answer_Message_Box_With_Caption("Release Player?", IDYES);
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        char szCaption[128];
        GetWindowTextA(hDlg, szCaption, sizeof szCaption);
        stCaption = szCaption;
        Choose_Player(hDlg, 0);
        EXPECT_TRUE(Enabled(hDlg, IDC_LIST_ACTION));
        Test_Click_Control(hDlg, IDC_LIST_ACTION);
        Choose_Player(hDlg, 0);
        bReleaseAtFloor = Enabled(hDlg, IDC_LIST_ACTION);
        stNote = Test_Control_Text(hDlg, IDC_LIST_ROSTER_NOTE);
    });
    Open_Dialog(NULL, IDD_SORTABLE_STATS);
    EXPECT_EQ(Players(FIXTURE_HUMAN_TEAM), ROSTER_FLOOR);
    EXPECT_FALSE(bReleaseAtFloor);
    EXPECT_EQ(stNote, "This team is at the minimum of 51 players on the roster.");
    char szLabel[TEAM_LABEL_SIZE];
    Get_Team_Label(FIXTURE_HUMAN_TEAM, szLabel, sizeof szLabel);
    EXPECT_EQ(stCaption, std::string("Sortable Stats: ") + szLabel);
}

// The player card's Release follows the same floor as the lists and depth charts, for the
// user's team and, in Commissioner Mode, for another; a release asked for at the floor anyway is
// refused with the note.
TEST_F(PlayerListsTest, EveryReleaseStopsAtTheRosterFloor) {
    const int kOther = 3;
    for (int nCommissioner : {0, 1}) {
        int nTeam = nCommissioner ? kOther : FIXTURE_HUMAN_TEAM;
        gCommissionerMode = nCommissioner;
        for (int nCount : {ROSTER_FLOOR + 1, ROSTER_FLOOR}) {
            SCOPED_TRACE(testing::Message() << "team " << nTeam << ", " << nCount << " players");
            Test_Reset_Platform();
            Trim_Roster(nTeam, nCount);
            REPORT_BUTTON_STATES states;
            Get_Scouting_Report_Button_States(nTeam, 0, &states);
            EXPECT_EQ(states.bReleaseEnabled, nCount > ROSTER_FLOOR);
            Test_Answer_Message_Box_With_Caption("Release Player?", IDYES);
            EXPECT_EQ(Confirm_Release_Player(nTeam, 0), nCount > ROSTER_FLOOR);
            EXPECT_EQ(Players(nTeam), ROSTER_FLOOR);
        }
        bool bNote = false;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            bNote |= shown.stText == "This team is at the minimum of 51 players on the roster.";
        EXPECT_TRUE(bNote);
    }
}

// A drag of the size grip in the corner widens a player list dialog: its list widens with it,
// Help and Done keep to the right edge and the buttons on the left stay where they are. Opened
// again, the dialog comes back at the size it was closed at, laid out for it.
TEST_F(PlayerListsTest, DraggingTheGripWidensThePlayerListDialogs) {
    for (int nTemplate : {IDD_SORTABLE_STATS, IDD_FIND_PLAYERS}) {
        SCOPED_TRACE(nTemplate);
        struct SHAPE {
            int nWidth, nHeight, nListWidth, nScoutingLeft, nDoneLeft;
        } before = {}, after = {}, reopened = {};
        auto Measure = [](HWND hDlg) {
            RECT rcWindow, rcList, rcScouting, rcDone;
            GetWindowRect(hDlg, &rcWindow);
            Get_Dlg_Item_Client_Rect(hDlg, IDC_PLAYER_LIST, &rcList);
            Get_Dlg_Item_Client_Rect(hDlg, IDC_SCOUTING, &rcScouting);
            Get_Dlg_Item_Client_Rect(hDlg, IDOK, &rcDone);
            return SHAPE{(int)(rcWindow.right - rcWindow.left),
                         (int)(rcWindow.bottom - rcWindow.top), (int)(rcList.right - rcList.left),
                         (int)rcScouting.left, (int)rcDone.left};
        };
        Test_Script_Dialog(nTemplate, [&](HWND hDlg) {
            before = Measure(hDlg);
            RECT rc;
            GetClientRect(hDlg, &rc);
            POINT pt = {rc.right - 3, rc.bottom - 3};
            Test_Send_Mouse(hDlg, WM_LBUTTONDOWN, pt.x, pt.y, MK_LBUTTON);
            Test_Send_Mouse(hDlg, WM_MOUSEMOVE, pt.x + 120, pt.y + 40, MK_LBUTTON);
            Test_Send_Mouse(hDlg, WM_LBUTTONUP, pt.x + 120, pt.y + 40, 0);
            after = Measure(hDlg);
        });
        Open_Dialog(NULL, nTemplate);
        EXPECT_EQ(after.nListWidth - before.nListWidth, 120);
        EXPECT_EQ(after.nDoneLeft - before.nDoneLeft, 120);
        EXPECT_EQ(after.nScoutingLeft, before.nScoutingLeft);
        Test_Script_Dialog(nTemplate, [&](HWND hDlg) { reopened = Measure(hDlg); });
        Open_Dialog(NULL, nTemplate);
        EXPECT_EQ(reopened.nWidth, after.nWidth);
        EXPECT_EQ(reopened.nHeight, after.nHeight);
        EXPECT_EQ(reopened.nListWidth, after.nListWidth);
        EXPECT_EQ(reopened.nDoneLeft, after.nDoneLeft);
    }
}

// A size being dragged repaints the grip in the corner, where the old size put it.
TEST_F(PlayerListsTest, SizingRepaintsTheGrip) {
    for (int nTemplate : {IDD_SORTABLE_STATS, IDD_FIND_PLAYERS}) {
        SCOPED_TRACE(nTemplate);
        RECT rcClient = {}, rcUpdate = {};
        BOOL bUpdate = FALSE;
        Test_Script_Dialog(nTemplate, [&](HWND hDlg) {
            GetClientRect(hDlg, &rcClient);
            ValidateRect(hDlg, NULL);
            RECT rcWindow;
            GetWindowRect(hDlg, &rcWindow);
            rcWindow.right += 40;
            SendMessageA(hDlg, WM_SIZING, WMSZ_BOTTOMRIGHT, (LPARAM)&rcWindow);
            bUpdate = GetUpdateRect(hDlg, &rcUpdate, FALSE);
            EndDialog(hDlg, 1);
        });
        Open_Dialog(NULL, nTemplate);
        ASSERT_TRUE(bUpdate);
        EXPECT_EQ(rcUpdate.right, rcClient.right);
        EXPECT_EQ(rcUpdate.bottom, rcClient.bottom);
        EXPECT_EQ(rcUpdate.right - rcUpdate.left, GetSystemMetrics(SM_CXHSCROLL));
        EXPECT_EQ(rcUpdate.bottom - rcUpdate.top, GetSystemMetrics(SM_CYVSCROLL));
    }
}

// The list chosen last comes back at the next opening; after the free agents the roster list
// shows the dialog's team again.
TEST_F(PlayerListsTest, TheChosenListComesBackButNotTheFreeAgents) {
    std::string stChosen, stReopened;
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        std::vector<std::string> aItems = Combo_Items(hDlg, IDC_TEAM_COMBO);
        Test_Choose_Row(hDlg, IDC_TEAM_COMBO, (int)aItems.size() - 1);
        stChosen = Test_Control_Text(hDlg, IDC_TEAM_COMBO);
        Test_Click_Control(hDlg, IDOK);
    });
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        stReopened = Test_Control_Text(hDlg, IDC_TEAM_COMBO);
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_SORTABLE_STATS);
    Open_Dialog(NULL, IDD_SORTABLE_STATS);
    EXPECT_EQ(stChosen, "All Active Players");
    EXPECT_EQ(stReopened, stChosen);

    Test_Script_Dialog(IDD_FREE_AGENTS, [](HWND hDlg) { Test_Click_Control(hDlg, IDOK); });
    Open_Dialog(NULL, IDD_FREE_AGENTS);
    gDialogTeam = 2;
    int nFirstId = 0;
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        nFirstId = Row_Player(hDlg, 0);
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_SORTABLE_STATS);
    int nTeam = NO_TEAM, nSlot = NO_PLAYER;
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nFirstId));
    EXPECT_EQ(nTeam, 2);
}

// The count under the list tells the rows, and which of them is chosen.
TEST_F(PlayerListsTest, ThePlayerCountTellsTheChosenRow) {
    int nRows = 0;
    std::string stBefore, stChosen;
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        nRows = ListView_GetItemCount(GetDlgItem(hDlg, IDC_PLAYER_LIST));
        stBefore = Test_Control_Text(hDlg, IDC_LIST_PLAYER_COUNT);
        Choose_Player(hDlg, 2);
        stChosen = Test_Control_Text(hDlg, IDC_LIST_PLAYER_COUNT);
        EndDialog(hDlg, 0);
    });
    Open_Dialog(NULL, IDD_SORTABLE_STATS);
    ASSERT_GT(nRows, 2);
    EXPECT_EQ(stBefore, std::to_string(nRows) + " Players");
    EXPECT_EQ(stChosen, "Player #3 of " + std::to_string(nRows));
}

// Only the player-list change fills an open list anew (and clears its chosen row); the other
// league changes leave it as the person left it.
TEST_F(PlayerListsTest, OnlyThePlayerListChangeFillsTheOpenListAnew) {
    int nAfterRepaint = -1, nAfterListChange = -1;
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        Choose_Player(hDlg, 2);
        Host_League_Changed(HOST_REPAINT | HOST_TITLE | HOST_REPAINT_BARS);
        nAfterRepaint = Selected_Player(hDlg);
        Host_League_Changed(HOST_PLAYER_LIST);
        nAfterListChange = Selected_Player(hDlg);
        EndDialog(hDlg, 0);
    });
    Open_Dialog(NULL, IDD_SORTABLE_STATS);
    EXPECT_NE(nAfterRepaint, 0);
    EXPECT_EQ(nAfterListChange, 0);
}

// After a release the list shows the rows it showed before, from the same top row. The dialog
// stands in a main window too low for the whole roster.
TEST_F(PlayerListsTest, AReleaseKeepsTheListWhereItWas) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "PlayerListsMainWindow";
    RegisterClassA(&wc);
    gMainWindow = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 560,
                                  NULL, NULL, NULL, NULL);
    Set_User_Preference(PREF_LIST_POSITION, LIST_ANY_POSITION);
    int nTopBefore = -1, nTopAfter = -1, nRowsBefore = 0, nRowsAfter = 0;
    Test_Answer_Message_Box_With_Caption("Release Player?", IDYES);
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        HWND hList = GetDlgItem(hDlg, IDC_PLAYER_LIST);
        nRowsBefore = ListView_GetItemCount(hList);
        ListView_EnsureVisible(hList, nRowsBefore - 1, FALSE);  // down to the end, then up to
        ListView_EnsureVisible(hList, 6, FALSE);                // row 6 at the top
        nTopBefore = (int)SendMessageA(hList, LVM_GETTOPINDEX, 0, 0);
        Choose_Player(hDlg, nTopBefore + 1);
        Test_Click_Control(hDlg, IDC_LIST_ACTION);
        nRowsAfter = ListView_GetItemCount(hList);
        nTopAfter = (int)SendMessageA(hList, LVM_GETTOPINDEX, 0, 0);
    });
    Open_Dialog(NULL, IDD_SORTABLE_STATS);
    DestroyWindow(gMainWindow);
    gMainWindow = NULL;
    ASSERT_EQ(nTopBefore, 6);
    EXPECT_EQ(nRowsAfter, nRowsBefore - 1);
    EXPECT_EQ(nTopAfter, nTopBefore);
}

TEST_F(PlayerListsTest, FreeAgentSignsAfterACounterOffer) {
    int nBefore = Players(FIXTURE_HUMAN_TEAM);
    int nFreeAgents = 0;  // the pool is replenished as the list opens
    int nId = 0, nYearsAsked = 0;
    std::string stCount;
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        EXPECT_EQ(Test_Control_Text(hDlg, IDC_LIST_ACTION), "Sign");
        nFreeAgents = Players(FREE_AGENT_TEAM);
        nId = Choose_Player(hDlg, 0);
        Test_Click_Control(hDlg, IDC_LIST_ACTION);
        stCount = Test_Control_Text(hDlg, IDC_LIST_ROSTER_NOTE);
    });
    Test_Script_Dialog(IDD_CONTRACT_OFFER, [&](HWND hDlg) {
        nYearsAsked = Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_CONTRACT_YEARS_LEFT);
        Test_Click_Control(hDlg, IDC_OFFER_MORE_YEARS);
        Test_Click_Control(hDlg, IDC_OFFER_ACCEPT);
    });
    Open_Dialog(NULL, IDD_FREE_AGENTS);
    int nTeam = NO_TEAM, nSlot = NO_PLAYER;
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId));
    EXPECT_EQ(nTeam, FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT), nYearsAsked + 1);
    EXPECT_EQ(Players(FIXTURE_HUMAN_TEAM), nBefore + 1);
    EXPECT_EQ(Players(FREE_AGENT_TEAM), nFreeAgents - 1);
    char szLabel[TEAM_LABEL_SIZE];
    Get_Team_Label(FIXTURE_HUMAN_TEAM, szLabel, sizeof szLabel);
    EXPECT_EQ(stCount, std::string("The ") + szLabel + " have " + std::to_string(nBefore + 1) +
                           " roster players, out of a maximum of 100.");
    for (const TEST_SHOWN& shown : Test_Get_Transcript())  // no notice of a full roster
        EXPECT_NE(shown.nKind, TEST_SHOWN_MESSAGE_BOX) << shown.stText;
}

// The free agents open with the largest cap charge first, and the Cap Impact header marks it.
TEST_F(PlayerListsTest, TheFreeAgentsOpenLargestCapChargeFirstUnderTheirMark) {
    Set_User_Preference(PREF_LIST_POSITION, LIST_ANY_POSITION);
    std::vector<int> anCharges;
    int nMarkedId = -1, nMarks = 0, bDown = 0;
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        HWND hList = GetDlgItem(hDlg, IDC_PLAYER_LIST);
        for (int nValue : Listview_Item_Values(hDlg, IDC_PLAYER_LIST))
            anCharges.push_back(
                Get_Player_Vital_Stat(nValue / 100, nValue % 100, VITAL_CAP_IMPACT));
        HWND hHeader = ListView_GetHeader(hList);
        for (int n = 0; n < (int)SendMessageA(hHeader, HDM_GETITEMCOUNT, 0, 0); n++) {
            HDITEMA item = {};
            item.mask = HDI_FORMAT;
            SendMessageA(hHeader, HDM_GETITEMA, n, (LPARAM)&item);
            if (item.fmt & (HDF_SORTUP | HDF_SORTDOWN)) {
                nMarks++;
                nMarkedId = Get_Listview_Column_Id(hList, n);
                bDown = (item.fmt & HDF_SORTDOWN) != 0;
            }
        }
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_FREE_AGENTS);
    ASSERT_GT(anCharges.size(), 10u);
    EXPECT_TRUE(std::is_sorted(anCharges.rbegin(), anCharges.rend()));
    EXPECT_EQ(nMarks, 1);
    EXPECT_EQ(nMarkedId, 11);  // Cap Impact
    EXPECT_TRUE(bDown);
}

// In debt, a free agent is refused in Owner Mode only: a general manager's only limit is the cap.
TEST_F(PlayerListsTest, DebtStopsASigningInOwnerModeOnly) {
    Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_CASH, -1000000);
    for (int nOwner : {1, 0}) {
        SCOPED_TRACE(nOwner);
        Test_Reset_Platform();
        gOwnerMode = nOwner;
        Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
            Choose_Player(hDlg, 0);
            Test_Click_Control(hDlg, IDC_LIST_ACTION);
        });
        Test_Script_Dialog(IDD_CONTRACT_OFFER,
                           [&](HWND hDlg) { Test_Click_Control(hDlg, IDC_OFFER_DECLINE); });
        Open_Dialog(NULL, IDD_FREE_AGENTS);
        bool bDebtBox = false;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            bDebtBox |= shown.stCaption == "Debt";
        EXPECT_EQ(bDebtBox, nOwner == 1);
        EXPECT_EQ(Count_Shown(IDD_CONTRACT_OFFER), nOwner == 1 ? 0 : 1);
    }
}

// The free agents' cap line tells the user's room under the cap, and exceeding it from a room
// of 0 down.
TEST_F(PlayerListsTest, CapLineTellsRoomOrExcess) {
    const int nPayroll = Get_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_PAYROLL);
    const struct {
        int nRoom;
        const char* szLine;
    } kCases[] = {{12345, "Room Under Salary Cap: $12,345,000"},
                  {1, "Room Under Salary Cap: $1,000"},
                  {0, "Exceeding Salary Cap by: $0,000"},
                  {-2500, "Exceeding Salary Cap by: $2,500,000"}};
    for (const auto& c : kCases) {
        Set_Universe_Stat(UNIVERSE_SALARY_CAP, (nPayroll + c.nRoom) * 1000);
        std::string stLine;
        Test_Script_Dialog(IDD_SORTABLE_STATS,
                           [&](HWND hDlg) { stLine = Test_Control_Text(hDlg, IDC_LIST_CAP_TEXT); });
        Open_Dialog(NULL, IDD_FREE_AGENTS);
        EXPECT_EQ(stLine, c.szLine);
    }
}

// Without a salary cap the list tells the room in the team's payroll budget, in dollars: the
// budget less the payroll (kept in thousands).
TEST_F(PlayerListsTest, WithoutACapTheListTellsTheBudgetRoom) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);
    gOwnerMode = 1;  // the team's own cash counts
    const int nPayroll = Get_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_PAYROLL);
    ASSERT_GT(nPayroll, 1000);
    for (int nWanted : {1234000, -40000}) {  // the room sought, moved by the cash
        Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_CASH, Get_Base_Team_Cash());
        const int nGap = nPayroll * 1000 + nWanted - Get_Team_Payroll_Budget(FIXTURE_HUMAN_TEAM);
        Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_CASH, Get_Base_Team_Cash() + 4 * nGap);
        const int nRoom = Get_Team_Payroll_Budget(FIXTURE_HUMAN_TEAM) - nPayroll * 1000;
        ASSERT_NEAR(nRoom, nWanted, 4);
        char szAmount[32];
        Format_With_Commas(nRoom > 0 ? nRoom : -nRoom, szAmount, sizeof szAmount);
        char szText[256];
        Format_Player_List_Cap_Text(FIXTURE_HUMAN_TEAM, szText, sizeof szText);
        EXPECT_EQ(std::string(szText),
                  (nRoom > 0 ? "Under budget by $" : "Over budget by $") + std::string(szAmount));
    }
}

// A room of 0 is over the cap in the list's cap text and in the sentence on the team.
TEST_F(PlayerListsTest, NoRoomCountsAsOverTheCap) {
    const int nPayroll = Get_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_PAYROLL);
    char szNickname[TEAM_LABEL_SIZE];
    Get_Team_Nickname(FIXTURE_HUMAN_TEAM, szNickname, sizeof szNickname);
    const std::string stThe = std::string("The ") + szNickname;
    const struct {
        int nRoom;
        const char* szListText;
        std::string stSentence;
    } kCases[] = {
        {2500, "$2,500,000 under salary cap", stThe + " are $2,500,000 under the salary cap"},
        {1, "$1,000 under salary cap", stThe + " are $1,000 under the salary cap"},
        {0, "$0,000 OVER salary cap", stThe + " are exceeding the salary cap by $0,000"},
        {-40, "$40,000 OVER salary cap", stThe + " are exceeding the salary cap by $40,000"}};
    for (const auto& c : kCases) {
        Set_Universe_Stat(UNIVERSE_SALARY_CAP, (nPayroll + c.nRoom) * 1000);
        char szText[256];
        Format_Player_List_Cap_Text(FIXTURE_HUMAN_TEAM, szText, sizeof szText);
        EXPECT_STREQ(szText, c.szListText);
        std::string stShown;  // the user's roster list shows the same
        Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
            stShown = Test_Control_Text(hDlg, IDC_LIST_CAP_TEXT);
        });
        Open_Dialog(NULL, IDD_SORTABLE_STATS);
        EXPECT_EQ(stShown, c.szListText);
        Format_Team_Cap_Sentence(szText, sizeof szText, FIXTURE_HUMAN_TEAM);
        EXPECT_EQ(szText, c.stSentence);
    }
}

TEST_F(PlayerListsTest, AFullRosterIsToldBeforeAnyOffer) {
    while (Players(FIXTURE_HUMAN_TEAM) < PLAYERS_PER_TEAM)
        Copy_Player(FIXTURE_HUMAN_TEAM, Players(FIXTURE_HUMAN_TEAM), FIXTURE_HUMAN_TEAM, 0);
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        Choose_Player(hDlg, 0);
        Test_Click_Control(hDlg, IDC_LIST_ACTION);
    });
    Open_Dialog(NULL, IDD_FREE_AGENTS);
    EXPECT_EQ(Count_Shown(IDD_CONTRACT_OFFER), 0);
    bool bTold = false;
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        bTold |= shown.stCaption == "Too Many Players";
    EXPECT_TRUE(bTold);
    EXPECT_EQ(Players(FIXTURE_HUMAN_TEAM), PLAYERS_PER_TEAM);
}

TEST_F(PlayerListsTest, ThePersonsDraftPickAndTheDraftGoesOn) {
    int nPlace = Draft_Up_To_The_Person();
    ASSERT_EQ(gDraftPick, nPlace);
    int nBefore = Players(FIXTURE_HUMAN_TEAM);
    int nId = 0;
    bool bDraftWhileOn = false;
    HWND hList = NULL;
    Set_User_Preference(PREF_LIST_POSITION, LIST_ANY_POSITION);
    // While the notice of the person's next pick is up, the list behind it is the pool as the
    // computer's picks left it.
    std::vector<int> anListedAtNotice, anPoolAtNotice;
    Test_Set_Strict(true, [&](const TEST_SHOWN& shown) {
        if (shown.stText.find("Make your draft pick") == std::string::npos || !hList)
            return;
        for (int nRow = 0; nRow < ListView_GetItemCount(GetDlgItem(hList, IDC_PLAYER_LIST)); nRow++)
            anListedAtNotice.push_back(Row_Player(hList, nRow));
        anPoolAtNotice = Pool_Ids();
    });
    // Another window: the list steps behind it while the computer picks and comes back on top.
    HWND hOther = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                                  100, nullptr, nullptr, nullptr, nullptr);
    HWND hTopAfter = NULL;
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        hList = hDlg;
        EXPECT_EQ(Test_Control_Text(hDlg, IDC_LIST_ACTION), "Draft");
        nId = Choose_Player(hDlg, 0);
        bDraftWhileOn = Enabled(hDlg, IDC_LIST_ACTION);
        Test_Click_Control(hDlg, IDC_LIST_ACTION);
        hTopAfter = GetWindow(hDlg, GW_HWNDFIRST);
    });
    Test_Script_Dialog(IDD_CONTRACT_OFFER,
                       [&](HWND hDlg) { Test_Click_Control(hDlg, IDC_OFFER_ACCEPT); });
    Open_Dialog(NULL, IDD_COLLEGE_DRAFT);
    Test_Set_Strict(false);
    DestroyWindow(hOther);
    EXPECT_EQ(hTopAfter, hList);
    EXPECT_TRUE(bDraftWhileOn);
    ASSERT_FALSE(anPoolAtNotice.empty()) << "the notice of the next pick came";
    std::sort(anListedAtNotice.begin(), anListedAtNotice.end());
    EXPECT_EQ(anListedAtNotice, anPoolAtNotice);
    int nTeam = NO_TEAM, nSlot = NO_PLAYER;
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId));
    EXPECT_EQ(nTeam, FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_PICK) % 1000, nPlace + 1);
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT), 4);
    EXPECT_EQ(Players(FIXTURE_HUMAN_TEAM), nBefore + 1);
    // The computer made the picks up to the person's next one.
    EXPECT_EQ(gDraftRound, 1);
    EXPECT_EQ(gDraftPick, nPlace);
}

// A prospect the user cannot pay for: Yes closes the offer unsigned and opens the Trading Block
// with the user's first pick on the offer; No keeps the offer open with Accept off. Either way
// the prospect stays in the pool and the pick stays on the clock.
TEST_F(PlayerListsTest, AProspectTheUserCannotPayForOffersTheTradingBlock) {
    int nPlace = Draft_Up_To_The_Person();
    ASSERT_EQ(gDraftPick, nPlace);
    gOwnerMode = 1;  // cash counts only in Owner Mode
    Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_CASH, 0);
    for (int nAnswer : {IDYES, IDNO}) {
        SCOPED_TRACE(nAnswer == IDYES ? "Yes" : "No");
        Test_Reset_Platform();
        int nPool = Count_Draft_Pool_Players();
        int nId = 0, nBlockOpened = 0, nFirstItem = -1, nChosenAfter = -1;
        bool bAcceptOn = true;
        Test_Answer_Message_Box_With_Caption("Can't Sign Any Players", nAnswer);
        Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
            nId = Choose_Player(hDlg, 0);
            Test_Click_Control(hDlg, IDC_LIST_ACTION);
            nChosenAfter = Selected_Player(hDlg);
        });
        if (nAnswer == IDYES) {
            Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
                nBlockOpened++;
                nFirstItem = gTradeOffer.aabItems[0][0];
                EndDialog(hDlg, 1);
            });
        } else {
            Test_Script_Dialog(IDD_CONTRACT_OFFER, [&](HWND hDlg) {
                bAcceptOn = Enabled(hDlg, IDC_OFFER_ACCEPT);
                Test_Click_Control(hDlg, IDC_OFFER_DECLINE);
            });
        }
        Open_Dialog(NULL, IDD_COLLEGE_DRAFT);
        int nTeam = NO_TEAM, nSlot = NO_PLAYER;
        ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId));
        EXPECT_TRUE(Is_Draft_Pool_Team(nTeam));
        EXPECT_EQ(Count_Draft_Pool_Players(), nPool);
        EXPECT_EQ(gDraftPick, nPlace);
        EXPECT_EQ(nChosenAfter, nId) << "the list filled anew keeps him chosen";
        if (nAnswer == IDYES) {
            EXPECT_EQ(nBlockOpened, 1);
            EXPECT_EQ(nFirstItem, Players(FIXTURE_HUMAN_TEAM));
        } else {
            EXPECT_FALSE(bAcceptOn);
        }
    }
}

// A prospect the user cannot pay while others are within reach: the advice is to trade a later
// pick for cash when the cash passes 80 % of his bonus in the first four rounds, else to trade
// this pick. Cash of exactly his bonus pays him: nothing is asked.
TEST_F(PlayerListsTest, AnUnaffordableProspectsAdviceFollowsTheCashAndTheRound) {
    Fill_Draft_Pool();
    Grade_Draft_Pool();
    gOwnerMode = 1;
    const struct {
        int nPercent, nRound;
        bool bLaterPick;
    } kCases[] = {{90, 3, true}, {90, 4, false}, {75, 0, false}, {100, 0, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nPercent << " " << c.nRound);
        Test_Reset_Platform();
        gDraftRound = c.nRound;
        gDraftPick = 0;
        // The prospect who asks the most.
        int nTeam = NO_TEAM, nSlot = NO_PLAYER, nAsking = 0;
        for (int nPool = FIRST_DRAFT_POOL_TEAM; nPool <= LAST_DRAFT_POOL_TEAM; nPool++) {
            for (int n = 0; n < PLAYERS_PER_TEAM && Is_Player_Slot_Used(nPool, n); n++) {
                if (Get_Draft_Pool_Asking_Value(nPool, n) > nAsking) {
                    nTeam = nPool;
                    nSlot = n;
                    nAsking = Get_Draft_Pool_Asking_Value(nPool, n);
                }
            }
        }
        ASSERT_GT(nAsking, 0);
        Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_CASH,
                                (int)((int64_t)nAsking * 1000 * c.nPercent / 100));
        Test_Answer_Message_Box_With_Caption("Can't Sign This Player", IDNO);
        Test_Script_Dialog(IDD_CONTRACT_OFFER,
                           [](HWND hDlg) { Test_Click_Control(hDlg, IDC_OFFER_DECLINE); });
        Open_Contract_Offer_Dialog(NULL, nTeam, nSlot);
        std::string stAdvice;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            if (shown.stCaption == "Can't Sign This Player")
                stAdvice = shown.stText;
        EXPECT_EQ(stAdvice.empty(), c.nPercent == 100);
        EXPECT_EQ(stAdvice.find("trade away a later draft pick") != std::string::npos, c.bLaterPick)
            << stAdvice;
        if (stAdvice.empty())
            continue;
        // It names him, his bonus, the prospects within reach and the cash.
        char szName[64], szAsking[32], szCash[32];
        Get_Player_Full_Name(nTeam, nSlot, szName, sizeof szName);
        Format_Dollars(nAsking * 1000, szAsking, sizeof szAsking);
        Format_Dollars(Get_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_CASH), szCash,
                       sizeof szCash);
        const std::string stFacts =
            std::string("You don't have enough cash to sign ") + szName +
            " (he is seeking a minimum signing bonus of " + szAsking + ").\n\nThere are " +
            std::to_string(Count_Affordable_Draft_Pool_Players()) +
            " college players that you can afford to sign (you have " + szCash + " in cash).\n\n";
        EXPECT_EQ(stAdvice.rfind(stFacts, 0), 0u) << stAdvice;
    }
}

// The offer's hop to the Trading Block: the user's pick sold there for cash lets the draft go on.
// Back at the draft list, the list is the pool as it is now (none of the prospects the computer
// took) and Draft offers a contract to the prospect of the row chosen.
TEST_F(PlayerListsTest, TheDraftListAfterTheTradingBlockShowsThePoolAsItIs) {
    Draft_Up_To_The_Person();
    Set_User_Preference(PREF_LIST_POSITION, LIST_ANY_POSITION);
    gOwnerMode = 1;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        Set_Team_Financial_Stat(nTeam, FIN_CASH, nTeam == FIXTURE_HUMAN_TEAM ? 0 : 20000000);
    Test_Answer_Message_Box_With_Caption("Can't Sign Any Players", IDYES);
    int nOffers = 0, nPicksBefore = gDraftRound * Count_Active_Teams() + gDraftPick;
    Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
        SendDlgItemMessageA(hDlg, 1375, CB_SETCURSEL, BLOCK_WANTS_CASH, 0);
        Test_Click_Control(hDlg, 1372);  // Get Offers
        nOffers = (int)SendDlgItemMessageA(hDlg, 1371, LB_GETCOUNT, 0, 0);
        SendDlgItemMessageA(hDlg, 1371, LB_SETCURSEL, 0, 0);
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(1371, LBN_DBLCLK),
                     (LPARAM)GetDlgItem(hDlg, 1371));
        EndDialog(hDlg, 1);
    });
    Test_Script_Dialog(IDD_TRADES, [](HWND hDlg) { Test_Click_Control(hDlg, 1128); });
    Test_Script_Dialog(IDD_TRADE_OFFER_RESPONSE, [](HWND hDlg) { Test_Click_Control(hDlg, IDOK); });
    std::vector<int> anListed;
    int nChosenId = 0, nOfferedId = -1;
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        Choose_Player(hDlg, 0);
        Test_Click_Control(hDlg, IDC_LIST_ACTION);  // the offer, the block, the trade
        int nRows = ListView_GetItemCount(GetDlgItem(hDlg, IDC_PLAYER_LIST));
        for (int nRow = 0; nRow < nRows; nRow++)
            anListed.push_back(Choose_Player(hDlg, nRow));
        nChosenId = Choose_Player(hDlg, 2);
        Test_Click_Control(hDlg, IDC_LIST_ACTION);
    });
    Test_Script_Dialog(IDD_CONTRACT_OFFER, [&](HWND hDlg) {
        nOfferedId = Get_Player_ID(gScoutTeam, gScoutSlot);
        Test_Click_Control(hDlg, IDC_OFFER_DECLINE);
    });
    Open_Dialog(NULL, IDD_COLLEGE_DRAFT);
    ASSERT_GT(nOffers, 0);
    ASSERT_GT(gDraftRound * Count_Active_Teams() + gDraftPick, nPicksBefore) << "the draft went on";
    std::sort(anListed.begin(), anListed.end());
    EXPECT_EQ(anListed, Pool_Ids());
    EXPECT_EQ(nOfferedId, nChosenId);
}

// Before the first pick the draft list shows each prospect's projected value, not zeros.
TEST_F(PlayerListsTest, TheDraftListShowsTheProspectsValuesBeforeTheFirstPick) {
    Fill_Draft_Pool();
    Grade_Draft_Pool();
    int nValued = 0;
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        for (int n = 0; n < Count_Draft_Pool_Players(); n++) {
            int nTeam = NO_TEAM, nSlot = NO_PLAYER;
            Get_Draft_Pool_Player(n, &nTeam, &nSlot);
            int nValue = Get_Player_Stat(nTeam, nSlot, SEASON_PREDICTED, STAT_PROSPECT_VALUE);
            EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SCOUTING_SCORE), nValue);
            nValued += nValue > 0;
        }
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_COLLEGE_DRAFT);
    EXPECT_GT(nValued, 0);
}

// A card that changed its player (an edit, a contract) leaves the list showing him as he is now.
TEST_F(PlayerListsTest, TheListShowsWhatTheCardChanged) {
    std::string stBefore, stAfter;
    int nId = 0;
    Test_Script_Dialog(IDD_SCOUTING_REPORT, [&](HWND hCard) {
        int nTeam = NO_TEAM, nSlot = NO_PLAYER;
        ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId));
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, 9);
        Test_Click_Control(hCard, IDOK);
    });
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        nId = Choose_Player(hDlg, 0);
        stBefore = Row_Texts(hDlg, 0);
        Test_Click_Control(hDlg, IDC_SCOUTING);
        stAfter = Row_Texts(
            hDlg, ListView_GetNextItem(GetDlgItem(hDlg, IDC_PLAYER_LIST), -1, LVNI_SELECTED));
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_SORTABLE_STATS);
    ASSERT_NE(nId, 0);
    EXPECT_EQ(stBefore.find("|9|"), std::string::npos) << stBefore;
    EXPECT_NE(stAfter.find("|9|"), std::string::npos) << stAfter;
}

// While the draft is on, the card opened from another list leaves the player's contract alone:
// only a prospect scouted from the draft list is shown on a rookie's terms.
TEST_F(PlayerListsTest, ACardFromARosterListDuringTheDraftKeepsTheContract) {
    gDraftRound = 0;
    gDraftPick = 0;
    ASSERT_TRUE(Is_College_Draft_On());
    int nId = 0;
    Test_Script_Dialog(IDD_SCOUTING_REPORT, [](HWND hCard) { Test_Click_Control(hCard, IDOK); });
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        nId = Choose_Player(hDlg, 0);
        int nTeam = NO_TEAM, nSlot = NO_PLAYER;
        ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId));
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, 2);
        Test_Click_Control(hDlg, IDC_SCOUTING);
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_SORTABLE_STATS);
    int nTeam = NO_TEAM, nSlot = NO_PLAYER;
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId));
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT), 2);
}

// The roster note tells a team's size against the limit and the floor; a list of more than one
// team has only the hint on the corner.
TEST_F(PlayerListsTest, TheRosterNoteTellsTheSizeAgainstTheLimitAndTheFloor) {
    const char* szWider = "Drag the corner of this dialog box to make it wider as needed.";
    struct {
        int nPlayers;
        const char* szNote;
    } const kCases[] = {{91, "Teams may not have more than 100 players under contract."},
                        {90, szWider},
                        {52, szWider},
                        {51, "This team is at the minimum of 51 players on the roster."},
                        {50, "This team is below the minimum roster size."}};
    const int nTeam = FIXTURE_HUMAN_TEAM;
    while (Players(nTeam) < 91)
        Create_Player_Of_Quality(nTeam, Players(nTeam), 0.0f, POS_LB);
    for (const auto& c : kCases) {
        Trim_Roster(nTeam, c.nPlayers);
        ASSERT_EQ(Players(nTeam), c.nPlayers);
        char szNote[128] = "";
        Format_Roster_Note(nTeam, szNote, sizeof szNote);
        EXPECT_STREQ(szNote, c.szNote) << c.nPlayers;
    }
    char szNote[128] = "";
    Format_Roster_Note(LIST_KEY_ALL_ACTIVE, szNote, sizeof szNote);
    EXPECT_STREQ(szNote, szWider);
}

// The free agents and the college draft choose no team: their lists have no team combo and no
// View My Team, and the draft no period either.
TEST_F(PlayerListsTest, TheFreeAgentAndDraftListsChooseNoTeam) {
    for (int nTemplate : {IDD_FREE_AGENTS, IDD_COLLEGE_DRAFT}) {
        SCOPED_TRACE(nTemplate);
        bool bCombo = true, bMyTeam = true, bPeriod = false;
        Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
            bCombo = GetDlgItem(hDlg, IDC_TEAM_COMBO) != NULL;
            bMyTeam = GetDlgItem(hDlg, IDC_VIEW_MY_TEAM) != NULL;
            bPeriod = GetDlgItem(hDlg, 1223) != NULL;
            Test_Click_Control(hDlg, IDOK);
        });
        Open_Dialog(NULL, nTemplate);
        EXPECT_FALSE(bCombo);
        EXPECT_FALSE(bMyTeam);
        EXPECT_EQ(bPeriod, nTemplate == IDD_FREE_AGENTS);
    }
}

// The position filter lists every position and then any position, and shows the filter in use.
TEST_F(PlayerListsTest, ThePositionFilterEndsWithAnyPosition) {
    Set_User_Preference(PREF_LIST_POSITION, LIST_ANY_POSITION);
    int nRows = 0, nChosen = -1;
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        nRows = (int)SendDlgItemMessageA(hDlg, IDC_POSITION_COMBO, CB_GETCOUNT, 0, 0);
        nChosen = Test_Control_Selection(hDlg, IDC_POSITION_COMBO);
    });
    Open_Dialog(NULL, IDD_SORTABLE_STATS);
    EXPECT_EQ(nRows, LIST_ANY_POSITION + 1);
    EXPECT_EQ(nChosen, LIST_ANY_POSITION);
}

// The list offers the three statistics periods with the one shown chosen.
TEST_F(PlayerListsTest, TheListOffersTheStatisticsPeriods) {
    gStatPeriod = 1;
    int nPeriods = 0, nChosen = -1;
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        nPeriods = (int)SendDlgItemMessageA(hDlg, 1223, CB_GETCOUNT, 0, 0);
        nChosen = Test_Control_Selection(hDlg, 1223);
    });
    Open_Dialog(NULL, IDD_SORTABLE_STATS);
    EXPECT_EQ(nPeriods, 3);
    EXPECT_EQ(nChosen, 1);
}

// The team combo draws its chosen team on its face, in the list and in the finance dialogs: the
// face is not a blank field.
TEST_F(PlayerListsTest, TheTeamComboShowsTheChosenTeam) {
    for (int nTemplate : {IDD_SORTABLE_STATS, IDD_TICKETS, IDD_CONCESSIONS, IDD_EXPENSES}) {
        SCOPED_TRACE(nTemplate);
        Test_Script_Dialog(nTemplate, [](HWND hDlg) {
            EXPECT_TRUE(
                Test_Snapshot_Window(GetDlgItem(hDlg, IDC_TEAM_COMBO), false, "team.png"));
            EndDialog(hDlg, 1);
        });
        Open_Dialog(NULL, nTemplate);
        int nWidth = 0, nHeight = 0;
        std::vector<uint32_t> aPixels;
        ASSERT_TRUE(Test_Read_Png("team.png", &nWidth, &nHeight, &aPixels));
        ASSERT_GT(nWidth, 40);
        const uint32_t nField = aPixels[(size_t)(nHeight / 2) * nWidth + 3];
        int nMarked = 0;  // the face left of the drop button, inside the frame
        for (int y = 3; y < nHeight - 3; y++) {
            for (int x = 3; x < nWidth - 30; x++)
                nMarked += aPixels[(size_t)y * nWidth + x] != nField;
        }
        EXPECT_GT(nMarked, 30);
    }
}

// View My Team goes back to the user's team: the combo names it again, with its players listed.
TEST_F(PlayerListsTest, ViewMyTeamNamesTheUsersTeamAgain) {
    std::string stOpened, stOther, stBack;
    int nOtherId = 0, nBackId = 0;
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        stOpened = Test_Control_Text(hDlg, IDC_TEAM_COMBO);
        Test_Choose_Row(hDlg, IDC_TEAM_COMBO, FIXTURE_HUMAN_TEAM + 2);
        stOther = Test_Control_Text(hDlg, IDC_TEAM_COMBO);
        nOtherId = Row_Player(hDlg, 0);
        Test_Click_Control(hDlg, IDC_VIEW_MY_TEAM);
        stBack = Test_Control_Text(hDlg, IDC_TEAM_COMBO);
        nBackId = Row_Player(hDlg, 0);
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_SORTABLE_STATS);
    EXPECT_NE(stOther, stOpened);
    EXPECT_EQ(stBack, stOpened);
    int nTeam = NO_TEAM, nSlot = NO_PLAYER;
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nBackId));
    EXPECT_EQ(nTeam, FIXTURE_HUMAN_TEAM);
    EXPECT_NE(nOtherId, nBackId);
}

// With two leagues the team combo lists each league's players after the separator: the second
// league only when its name does not begin with a space, the first whatever its name. Choosing
// the separator chooses the item after it.
TEST_F(PlayerListsTest, TheTeamComboListsTheLeaguesAfterTheSeparator) {
    struct {
        const char *szFirst, *szSecond;
        std::vector<std::string> aItems;
    } const kCases[] = {
        {"East", "West", {"East Players", "West Players", "All Active Players"}},
        {"East", " West", {"East Players", "All Active Players"}},
        {" East", "West", {" East Players", "West Players", "All Active Players"}},
    };
    ASSERT_EQ(Count_Active_Leagues(), 2);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szFirst);
        Set_League_Abbreviation(0, c.szFirst);
        Set_League_Abbreviation(1, c.szSecond);
        std::vector<std::string> aItems;
        int nSeparator = -1, nChosen = -1;
        Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
            aItems = Combo_Items(hDlg, IDC_TEAM_COMBO);
            nSeparator = (int)(std::find(aItems.begin(), aItems.end(), "       ") - aItems.begin());
            Test_Choose_Row(hDlg, IDC_TEAM_COMBO, nSeparator);
            nChosen = Test_Control_Selection(hDlg, IDC_TEAM_COMBO);
        });
        Open_Dialog(NULL, IDD_SORTABLE_STATS);
        ASSERT_LT(nSeparator, (int)aItems.size());
        EXPECT_EQ(std::vector<std::string>(aItems.begin() + nSeparator + 1, aItems.end()),
                  c.aItems);
        EXPECT_EQ(nChosen, nSeparator + 1);
    }
}

}  // namespace
