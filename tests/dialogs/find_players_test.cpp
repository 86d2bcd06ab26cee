// Find Players: Go Get's follow-ups on the fixture league.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "database/finances.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "dialogs/dialogs.h"
#include "database/games.h"
#include "database/saved_state.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "shell/shell.h"

namespace {

#define FIND_TEAM 3
#define FIND_SLOT 2

class FindPlayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gAllTeamsComputer = 0;
        gUserTeam = FIXTURE_HUMAN_TEAM;
        gDraftRound = NO_DRAFT_ROUND;
        gCommissionerMode = 0;
    }

    // A search for players of any position, age and salary.
    static void Search_Every_Player(HWND hDlg) {
        Test_Choose_Row(hDlg, IDC_POSITION_COMBO, POSITION_COUNT);
        SetDlgItemInt(hDlg, IDC_FIND_SALARY, 1000000, FALSE);
        SetDlgItemInt(hDlg, IDC_FIND_AGE, 99, FALSE);
        Test_Click_Control(hDlg, IDC_FIND_SEARCH);
    }
};

// Go Get: a player of a league team starts a trade for him, a free agent opens the free agents.
TEST_F(FindPlayersTest, GoGetOpensTheTradeOrTheFreeAgents) {
    struct {
        int nTeam;
        int nTemplate;
        LPARAM lParam;
    } kCases[] = {{FIND_TEAM, IDD_TRADES, 0}, {FREE_AGENT_TEAM, IDD_SORTABLE_STATS, 1}};
    for (const auto& c : kCases) {
        Test_Reset_Platform();
        Test_Script_Dialog(IDD_FIND_PLAYERS, [&](HWND hDlg) {
            Test_Type_Into(hDlg, IDC_FIND_NAME, "");
            SetDlgItemInt(hDlg, IDC_FIND_SALARY, 1000000, FALSE);
            SetDlgItemInt(hDlg, IDC_FIND_AGE, 99, FALSE);
            Test_Click_Control(hDlg, IDC_FIND_SEARCH);
            std::vector<int> anValues = Listview_Item_Values(hDlg, IDC_PLAYER_LIST);
            for (int nRow = 0; nRow < (int)anValues.size(); nRow++) {
                if (anValues[nRow] / 100 == c.nTeam) {
                    Test_Choose_Row(hDlg, IDC_PLAYER_LIST, nRow);
                    break;
                }
            }
            Test_Click_Control(hDlg, IDC_FIND_GO_GET);
        });
        Open_Dialog(NULL, IDD_FIND_PLAYERS);
        bool bOpened = false;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            bOpened |= shown.nKind == TEST_SHOWN_DIALOG && shown.nTemplateId == c.nTemplate &&
                       shown.lParam == c.lParam;
        EXPECT_TRUE(bOpened) << "team " << c.nTeam;
        if (c.nTeam == FIND_TEAM) {
            EXPECT_EQ(gTradeOffer.acTeam[0], FIXTURE_HUMAN_TEAM);
            EXPECT_EQ(gTradeOffer.acTeam[1], FIND_TEAM);
        }
    }
}

// The first search sets the computer teams' depth charts, also while a game record is live but
// not watched.
TEST_F(FindPlayersTest, TheFirstSearchSetsTheComputerDepthCharts) {
    for (GAME* pLive : {(GAME*)NULL, &gGames[0]}) {
        SCOPED_TRACE(pLive != NULL);
        Set_Computer_Depth_Charts(0);
        const int nFirst = Get_Player_ID(FIND_TEAM, 0), nSecond = Get_Player_ID(FIND_TEAM, 1);
        ASSERT_TRUE(Swap_Players(FIND_TEAM, 0, FIND_TEAM, 1));
        gLiveGame = pLive;
        Test_Script_Dialog(IDD_FIND_PLAYERS, [](HWND hDlg) { Search_Every_Player(hDlg); });
        Open_Dialog(NULL, IDD_FIND_PLAYERS);
        gLiveGame = NULL;
        EXPECT_EQ(Get_Player_ID(FIND_TEAM, 0), nFirst);
        EXPECT_EQ(Get_Player_ID(FIND_TEAM, 1), nSecond);
    }
}

// The age spin runs from 1 to 99: its arrows stop there.
TEST_F(FindPlayersTest, TheAgeSpinStopsAt99AndAt1) {
    std::vector<std::string> astAges;
    Test_Script_Dialog(IDD_FIND_PLAYERS, [&](HWND hDlg) {
        for (bool bUp : {true, false}) {
            SendDlgItemMessageA(hDlg, IDC_FIND_AGE_SPIN, UDM_SETPOS, 0, bUp ? 98 : 2);
            for (int n = 0; n < 2; n++) {
                Press_Spin_Arrow(hDlg, IDC_FIND_AGE_SPIN, bUp);
                astAges.push_back(Test_Control_Text(hDlg, IDC_FIND_AGE));
            }
        }
    });
    Open_Dialog(NULL, IDD_FIND_PLAYERS);
    EXPECT_EQ(astAges, (std::vector<std::string>{"99", "99", "1", "1"}));
}

// The positions are offered in the plural, then "Any Player".
TEST_F(FindPlayersTest, PositionsAreOfferedInThePlural) {
    std::vector<std::string> astItems;
    Test_Script_Dialog(IDD_FIND_PLAYERS,
                       [&](HWND hDlg) { astItems = Combo_Items(hDlg, IDC_POSITION_COMBO); });
    Open_Dialog(NULL, IDD_FIND_PLAYERS);
    ASSERT_EQ(astItems.size(), (size_t)POSITION_COUNT + 1);
    EXPECT_EQ(astItems[POS_QB], "Quarterbacks");
    EXPECT_EQ(astItems[POS_S], "Safeties");
    EXPECT_EQ(astItems[POSITION_COUNT], "Any Player");
}

// "Any Player" has no ratings to ask for and its search ignores them: their boxes go away with
// the lead-in, and a position brings them back.
TEST_F(FindPlayersTest, AnyPlayerPutsTheRatingBoxesAway) {
    std::vector<int> aShown;
    Test_Script_Dialog(IDD_FIND_PLAYERS, [&](HWND hDlg) {
        for (int nItem : {(int)POSITION_COUNT, 0}) {
            Test_Choose_Row(hDlg, IDC_POSITION_COMBO, nItem);
            int nShown = IsWindowVisible(GetDlgItem(hDlg, IDC_FIND_RATINGS_LEAD));
            for (int nId : {IDC_FIND_RATING_1, IDC_FIND_RATING_2, IDC_FIND_RATING_3,
                            IDC_FIND_RATING_4, IDC_FIND_RATING_5})
                nShown += IsWindowVisible(GetDlgItem(hDlg, nId));
            aShown.push_back(nShown);
        }
    });
    Open_Dialog(NULL, IDD_FIND_PLAYERS);
    EXPECT_EQ(aShown, (std::vector<int>{0, 6}));
}

// A position chosen from the keyboard, the list closed, names its ratings beside their boxes.
TEST_F(FindPlayersTest, APositionChosenByKeyNamesItsRatings) {
    Set_User_Preference(63, 0);  // the position of the last search
    std::string stLabel;
    Test_Script_Dialog(IDD_FIND_PLAYERS, [&](HWND hDlg) {
        SetFocus(GetDlgItem(hDlg, IDC_POSITION_COMBO));
        Test_Press_Key(hDlg, VK_DOWN);
        EXPECT_EQ(Test_Control_Selection(hDlg, IDC_POSITION_COMBO), 1);
        stLabel = Test_Control_Text(hDlg, IDC_FIND_RATING_LABEL_1);
    });
    Open_Dialog(NULL, IDD_FIND_PLAYERS);
    char szFirst[64] = "", szSecond[64] = "";
    Get_Rating_Name(Get_Position_Rating_Index(0, 0), szFirst, sizeof szFirst);
    Get_Rating_Name(Get_Position_Rating_Index(1, 0), szSecond, sizeof szSecond);
    ASSERT_STRNE(szFirst, szSecond);
    EXPECT_EQ(stLabel, szSecond);
}

// The boxes open with the last search's limits (preferences 62..71); an age never set opens at 50.
TEST_F(FindPlayersTest, TheBoxesOpenWithTheLastSearchsLimits) {
    Set_User_Preference(62, 60);  // overall
    Set_User_Preference(71, 70);  // peak
    Set_User_Preference(64, 0);   // age
    Set_User_Preference(70, 30);  // salary
    Set_User_Preference(65, 45);  // the first rating
    std::vector<std::string> aTexts;
    Test_Script_Dialog(IDD_FIND_PLAYERS, [&](HWND hDlg) {
        for (int nId :
             {IDC_FIND_OVERALL, IDC_FIND_PEAK, IDC_FIND_AGE, IDC_FIND_SALARY, IDC_FIND_RATING_1})
            aTexts.push_back(Test_Control_Text(hDlg, nId));
    });
    Open_Dialog(NULL, IDD_FIND_PLAYERS);
    EXPECT_EQ(aTexts, (std::vector<std::string>{"60", "70", "50", "30", "45"}));
    Set_User_Preference(70, 0);  // a salary never set opens at 50 too
    std::string stSalary;
    Test_Script_Dialog(IDD_FIND_PLAYERS,
                       [&](HWND hDlg) { stSalary = Test_Control_Text(hDlg, IDC_FIND_SALARY); });
    Open_Dialog(NULL, IDD_FIND_PLAYERS);
    EXPECT_EQ(stSalary, "50");
    // OK keeps the limits typed for the next search.
    Test_Script_Dialog(IDD_FIND_PLAYERS, [&](HWND hDlg) {
        SetDlgItemInt(hDlg, IDC_FIND_OVERALL, 61, FALSE);
        SetDlgItemInt(hDlg, IDC_FIND_PEAK, 66, FALSE);
        SetDlgItemInt(hDlg, IDC_FIND_SALARY, 33, FALSE);
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_FIND_PLAYERS);
    EXPECT_EQ(Get_User_Preference(62), 61);
    EXPECT_EQ(Get_User_Preference(71), 66);
    EXPECT_EQ(Get_User_Preference(70), 33);
}

// With no player chosen the status tells the user team's room under the cap, or its payroll when
// the room is large, or that it is over the cap.
TEST_F(FindPlayersTest, TheStatusTellsTheUserTeamsCapRoom) {
    const int nPayroll = Get_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_PAYROLL);
    char szNickname[TEAM_LABEL_SIZE], szPayroll[32];
    Get_Team_Nickname(FIXTURE_HUMAN_TEAM, szNickname, sizeof szNickname);
    Format_With_Commas(nPayroll, szPayroll, sizeof szPayroll);
    const std::string stThe = std::string("The ") + szNickname;
    const struct {
        int nRoom;
        std::string stLine;
    } kCases[] = {
        {-1, stThe + " are exceeding the salary cap."},
        {12345, stThe + " are $12,345,000 under the salary cap."},
        {29999, stThe + " are $29,999,000 under the salary cap."},
        {30000, stThe + " currently have a $" + szPayroll + ",000 total payroll."},
    };
    for (const auto& c : kCases) {
        Set_Universe_Stat(UNIVERSE_SALARY_CAP, (nPayroll + c.nRoom) * 1000);
        std::string stShown;
        Test_Script_Dialog(IDD_FIND_PLAYERS, [&](HWND hDlg) {
            stShown = Test_Control_Text(hDlg, IDC_FIND_STATUS_1);
        });
        Open_Dialog(NULL, IDD_FIND_PLAYERS);
        EXPECT_EQ(stShown, c.stLine) << c.nRoom;
    }
}

// With a player chosen the status tells what a free agent asks and the user team's room, or
// what the player's team seeks and that team's room.
TEST_F(FindPlayersTest, TheStatusDescribesTheChosenPlayer) {
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        if (Is_Player_Slot_Used(FREE_AGENT_TEAM, nSlot))
            Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_SALARY, 1234);  // in thousands
    }
    for (int nTeam : {FREE_AGENT_TEAM, FIND_TEAM}) {
        SCOPED_TRACE(nTeam);
        const int nCapTeam = nTeam == FREE_AGENT_TEAM ? FIXTURE_HUMAN_TEAM : nTeam;
        Set_Universe_Stat(UNIVERSE_SALARY_CAP,
                          (Get_Team_Financial_Stat(nCapTeam, FIN_PAYROLL) + 1234) * 1000);
        int nSlot = NO_PLAYER;
        std::string stFirst, stSecond;
        Test_Script_Dialog(IDD_FIND_PLAYERS, [&](HWND hDlg) {
            Search_Every_Player(hDlg);
            std::vector<int> anValues = Listview_Item_Values(hDlg, IDC_PLAYER_LIST);
            for (int nRow = 0; nRow < (int)anValues.size() && nSlot == NO_PLAYER; nRow++) {
                if (anValues[nRow] / 100 == nTeam) {
                    nSlot = anValues[nRow] % 100;
                    Test_Choose_Row(hDlg, IDC_PLAYER_LIST, nRow);
                }
            }
            stFirst = Test_Control_Text(hDlg, IDC_FIND_STATUS_1);
            stSecond = Test_Control_Text(hDlg, IDC_FIND_STATUS_2);
        });
        Open_Dialog(NULL, IDD_FIND_PLAYERS);
        ASSERT_NE(nSlot, NO_PLAYER);
        char szNickname[TEAM_LABEL_SIZE];
        Get_Team_Nickname(nCapTeam, szNickname, sizeof szNickname);
        const std::string stRoom =
            std::string("The ") + szNickname + " are $1,234,000 under the salary cap";
        if (nTeam == FREE_AGENT_TEAM) {
            char szName[64];
            Get_Player_Full_Name(nTeam, nSlot, szName, sizeof szName);
            EXPECT_EQ(stFirst, std::string(szName) + " is seeking a $1,234,000 salary");
            EXPECT_EQ(stSecond, stRoom);
        } else {
            char szCity[TEAM_LABEL_SIZE], szNeeds[256];
            Get_Team_String(szCity, sizeof szCity, nTeam, TEAM_CITY);
            Describe_Team_Needs(szNeeds, sizeof szNeeds, nTeam);
            EXPECT_EQ(stFirst, std::string(szCity) + " is seeking " + szNeeds + "...");
            EXPECT_EQ(stSecond, stRoom + ".");
        }
    }
}

// An empty draft pool ends only a draft under way: a search outside the draft ends nothing.
TEST_F(FindPlayersTest, ASearchOutsideTheDraftEndsNoDraft) {
    ASSERT_EQ(Count_Draft_Pool_Players(), 0);
    Test_Script_Dialog(IDD_FIND_PLAYERS, [&](HWND hDlg) {
        Search_Every_Player(hDlg);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Open_Dialog(NULL, IDD_FIND_PLAYERS);
    EXPECT_EQ(Count_Shown_With_Caption("College Draft"), 0);
}

// A double click on a row, pressed as the mouse presses it, opens that player's scouting report.
TEST_F(FindPlayersTest, DoubleClickOnARowOpensTheScoutingReport) {
    Test_Script_Dialog(IDD_FIND_PLAYERS, [&](HWND hDlg) {
        Search_Every_Player(hDlg);
        HWND hList = GetDlgItem(hDlg, IDC_PLAYER_LIST);
        RECT rc = {LVIR_BOUNDS, 0, 0, 0};
        SendMessageA(hList, LVM_GETITEMRECT, 1, (LPARAM)&rc);
        int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
        for (UINT uMsg : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
            Test_Send_Mouse(hList, uMsg, x, y, uMsg == WM_LBUTTONUP ? 0 : MK_LBUTTON);
    });
    Open_Dialog(NULL, IDD_FIND_PLAYERS);
    int nReports = 0;
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        nReports += shown.nKind == TEST_SHOWN_DIALOG && shown.nTemplateId == IDD_SCOUTING_REPORT;
    EXPECT_EQ(nReports, 1);
}

// A card that changed its player runs the search again, with him chosen as he is now.
TEST_F(FindPlayersTest, TheListShowsWhatTheCardChanged) {
    int nId = 0;
    std::string stChosen;
    Test_Script_Dialog(IDD_SCOUTING_REPORT, [&](HWND hCard) {
        int nTeam = NO_TEAM, nSlot = NO_PLAYER;
        ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId));
        Set_Player_Last_Name(nTeam, nSlot, "Aardvark");
        Test_Click_Control(hCard, IDOK);
    });
    Test_Script_Dialog(IDD_FIND_PLAYERS, [&](HWND hDlg) {
        Search_Every_Player(hDlg);
        HWND hList = GetDlgItem(hDlg, IDC_PLAYER_LIST);
        ASSERT_TRUE(Test_Choose_Row(hDlg, IDC_PLAYER_LIST, 5));
        LVITEMA item = {};
        item.mask = LVIF_PARAM;
        item.iItem = 5;
        SendMessageA(hList, LVM_GETITEMA, 0, (LPARAM)&item);
        nId = Get_Player_ID((int)item.lParam / 100, (int)item.lParam % 100);
        Test_Click_Control(hDlg, IDC_SCOUTING);
        char szName[128] = "";
        LVITEMA text = {};
        text.pszText = szName;
        text.cchTextMax = sizeof szName;
        SendMessageA(hList, LVM_GETITEMTEXTA, ListView_GetNextItem(hList, -1, LVNI_SELECTED),
                     (LPARAM)&text);
        stChosen = szName;
    });
    Open_Dialog(NULL, IDD_FIND_PLAYERS);
    ASSERT_NE(nId, 0);
    EXPECT_NE(stChosen.find("Aardvark"), std::string::npos) << stChosen;
}

}  // namespace
