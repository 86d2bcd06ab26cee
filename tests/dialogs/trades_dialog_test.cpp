// The trade dialogs on the fixture league, driven headless: the partner's replies, the Trades
// dialog's adding, refusing and forcing, and the trading block's search.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "common/text_files.h"
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "dialogs/dialogs.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "shell/shell.h"

namespace {

#define TRADES_USER_ROSTER 1124
#define TRADES_PARTNER_COMBO 1123
#define TRADES_PARTNER_ROSTER 1125
#define TRADES_PARTNER_OFFER 1032
#define TRADES_SUBMIT 1128
#define TRADES_USER_CASH 1127
#define TRADES_USER_SPIN 1209
#define TRADES_PARTNER_CASH 1022
#define TRADES_PARTNER_SPIN 1138
#define TRADES_COUNTER 1130
#define TRADES_LEGALITY 1381
#define BLOCK_ROSTER 1424
#define BLOCK_ADD 1370
#define BLOCK_LIST 1126
#define BLOCK_OFFERS 1371
#define HINT_LIST 1030
#define TRADES_USER_ADD 1046
#define TRADES_PARTNER_ADD 1044
#define TRADES_USER_OFFER 1126
#define TRADES_BALANCE_CASH 1455
#define TRADE_PARTNER 5

class TradesDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gAllTeamsComputer = 0;
        gCommissionerMode = 0;
        gOwnerMode = 0;
        gDifficulty = 1;
        gUserTeam = FIXTURE_HUMAN_TEAM;
        gDialogTeam = FIXTURE_HUMAN_TEAM;
        gDraftRound = NO_DRAFT_ROUND;
        Set_Universe_Stat(UNIVERSE_TRADE_GOODWILL, 0);
        Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);  // the fixture's teams stand just above it
        Reset_Draft_Pick_Ownership();
        Project_Draft_Order();
        Init_Trade_Offer(&gTradeOffer);
        gTradePartner = TRADE_PARTNER;
    }

    static int Count_Boxes(const std::string& stText) {
        int nCount = 0;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            nCount += shown.nKind == TEST_SHOWN_MESSAGE_BOX && shown.stText == stText;
        return nCount;
    }

    static int Team_Of_Player(int nId) {
        for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
            for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
                if (Get_Player_ID(nTeam, nSlot) == nId)
                    return nTeam;
            }
        }
        return NO_TEAM;
    }

    static void Double_Click_Row(HWND hDlg, int nList, int nRow) {
        SendDlgItemMessageA(hDlg, nList, LB_SETCURSEL, nRow, 0);
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nList, LBN_DBLCLK),
                     (LPARAM)GetDlgItem(hDlg, nList));
    }

    // A player's row of the trading block's roster list.
    static void Double_Click_Block_Row(HWND hDlg, int nTeam, int nSlot) {
        EXPECT_TRUE(
            Double_Click_Listview_Item(hDlg, BLOCK_ROSTER, nTeam * PLAYERS_PER_TEAM + nSlot));
    }

    // Runs the Trades dialog with the action once it has opened.
    static void Run_Trades(const std::function<void(HWND)>& action) {
        Test_Script_Dialog(IDD_TRADES, [&](HWND hDlg) {
            action(hDlg);
            EndDialog(hDlg, 1);
        });
        Open_Dialog(NULL, IDD_TRADES);
    }
};

TEST_F(TradesDialogTest, TheReplyLineFollowsTheVerdictBand) {
    struct {
        int nVerdict, nGroup, nIndex;
        const char* szLine;  // null: any line of the group
    } kCases[] = {
        {NO_TRADE_VERDICT, 0, -1, NULL},
        {1, 1, 0, "I'm surprised they let you graduate from pre-school."},
        {249, 1, 23, "That's not even in the ballpark."},
        {250, 1, 0, NULL},
        {251, 2, 0, "Do I look like I was born yesterday?"},
        {620, 3, 12, NULL},
        {999, 4, 23, "Another million will clinch it."},
        {1000, 5, 0, "A good end to a long day."},
        {1130, 5, 12, "That looks good to me."},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Get_Trade_Response_Group(c.nVerdict), c.nGroup) << c.nVerdict;
        if (c.nIndex >= 0) {
            EXPECT_EQ(Get_Trade_Response_Index(c.nVerdict), c.nIndex) << c.nVerdict;
        }
        if (c.szLine) {
            EXPECT_STREQ(Get_Trade_Response_Line(c.nVerdict), c.szLine) << c.nVerdict;
        }
    }
    for (int n = 0; n < 50; n++) {
        int nIndex = Get_Trade_Response_Index(NO_TRADE_VERDICT);
        ASSERT_GE(nIndex, 0);
        ASSERT_LT(nIndex, 24);
    }
}

// The partner's reply is written in navy in his speech frame, a white box outlined in black over
// the frame control: its glyphs' pixels are blue.
TEST_F(TradesDialogTest, TheReplyIsWrittenInNavy) {
    RECT rcText = {0, 0, 0, 0}, rcFrame = {0, 0, 0, 0};
    Test_Script_Dialog(IDD_TRADE_OFFER_RESPONSE, [&](HWND hDlg) {
        RECT rcDialog;
        GetWindowRect(hDlg, &rcDialog);
        GetWindowRect(GetDlgItem(hDlg, 1390), &rcText);
        rcText = {rcText.left - rcDialog.left, rcText.top - rcDialog.top,
                  rcText.right - rcDialog.left, rcText.bottom - rcDialog.top};
        GetWindowRect(GetDlgItem(hDlg, 1362), &rcFrame);  // the frame control
        rcFrame = {rcFrame.left - rcDialog.left, rcFrame.top - rcDialog.top,
                   rcFrame.right - rcDialog.left, rcFrame.bottom - rcDialog.top};
        EXPECT_TRUE(Test_Snapshot_Dialog(hDlg, "reply.png"));
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Show_Trade_Offer_Response(NULL, TRADE_PARTNER, 1000);
    int nWidth = 0, nHeight = 0;
    std::vector<uint32_t> aPixels;
    ASSERT_TRUE(Test_Read_Png("reply.png", &nWidth, &nHeight, &aPixels));
    int nBlue = 0;
    for (int y = std::max(0, (int)rcText.top); y < std::min(nHeight, (int)rcText.bottom); y++) {
        for (int x = std::max(0, (int)rcText.left); x < std::min(nWidth, (int)rcText.right); x++) {
            uint32_t c = aPixels[(size_t)y * nWidth + x];
            int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            nBlue += b > r + 40 && b > g + 40;
        }
    }
    EXPECT_GT(nBlue, 20);
    ASSERT_LT(rcFrame.bottom, nHeight);
    const int xMiddle = (rcFrame.left + rcFrame.right) / 2,
              yMiddle = (rcFrame.top + rcFrame.bottom) / 2;
    EXPECT_EQ(aPixels[(size_t)rcFrame.top * nWidth + xMiddle] & 0xFFFFFF, 0u);
    EXPECT_EQ(aPixels[(size_t)yMiddle * nWidth + rcFrame.left + 2] & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(TradesDialogTest, TheReplyDialogOffersAHintBelowAcceptance) {
    for (int nVerdict : {999, 1000}) {
        std::string stFirst, stSecond;
        Test_Script_Dialog(IDD_TRADE_OFFER_RESPONSE, [&](HWND hDlg) {
            stFirst = Test_Control_Text(hDlg, IDOK);
            stSecond = Test_Control_Text(hDlg, IDCANCEL);
            Test_Click_Control(hDlg, IDOK);
        });
        EXPECT_EQ(Show_Trade_Offer_Response(NULL, TRADE_PARTNER, nVerdict), 1);
        EXPECT_EQ(stFirst, nVerdict < 1000 ? "Hint" : "&Sign Deal");
        EXPECT_EQ(stSecond, nVerdict < 1000 ? "OK" : "&Just Kidding");
    }
}

// Needs in words: the hint lines go on while the need just listed is above 1400 (five at most),
// the short text names a second position only then, with no separator after a single name.
TEST_F(TradesDialogTest, NeedsInWords) {
    struct NEED {
        int nKind, nPosition, nValue;
    };
    struct {
        std::vector<NEED> aNeeds;  // over a table of 400s
        const char* szText;
        std::vector<std::string> aHints;
    } kCases[] = {
        {{{0, POS_QB, 500}}, "Quarterbacks", {"(1) A starting quarterback"}},
        {{{1, POS_S, 1500}, {0, POS_DT, 1450}},
         "Safeties, Defensive Tackles",
         {"(1) More depth at safety", "(2) A starting defensive tackle",
          "(3) A starting quarterback"}},
        {{{1, POS_K, 1500}, {2, POS_P, 1600}},
         "Punters, Kickers",
         {"(1) A young punter", "(2) A backup kicker", "(3) A starting quarterback"}},
        {{{0, POS_WR, 2000},
          {0, POS_TE, 1900},
          {1, POS_CB, 1800},
          {2, POS_RB, 1700},
          {0, POS_LB, 1600},
          {0, POS_G, 1500}},
         "Wide Receivers, Tight Ends",
         {"(1) A starting wide receiver", "(2) A starting tight end",
          "(3) More depth at cornerback", "(4) A young running back", "(5) A starting linebacker"}},
    };
    TEAM_NEEDS none = {};
    char szUntouched[4] = "abc";  // a buffer of no size is left alone
    Describe_Needs(none, szUntouched, 0);
    EXPECT_STREQ(szUntouched, "abc");
    for (const auto& c : kCases) {
        TEAM_NEEDS needs;
        for (int nKind = 0; nKind < NEED_KIND_COUNT; nKind++)
            for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
                needs[nKind][nPosition] = 400;
        for (const NEED& need : c.aNeeds)
            needs[need.nKind][need.nPosition] = need.nValue;
        char szText[128];
        Describe_Needs(needs, szText, sizeof szText);
        EXPECT_STREQ(szText, c.szText);
        char aszLines[5][TRADE_HINT_LINE_SIZE];
        int nLines = List_Needs_Hints(needs, aszLines, 5);
        EXPECT_EQ(std::vector<std::string>(aszLines, aszLines + nLines), c.aHints) << c.szText;
    }

    // A team without defensive tackles needs them most.
    for (int nSlot = PLAYERS_PER_TEAM - 1; nSlot >= 0; nSlot--) {
        if (Is_Player_Slot_Used(TRADE_PARTNER, nSlot) &&
            Get_Player_Vital_Stat(TRADE_PARTNER, nSlot, VITAL_POSITION) == POS_DT)
            Remove_Player_Slot(TRADE_PARTNER, nSlot);
    }
    char szNeeds[128];
    Describe_Team_Needs(szNeeds, sizeof szNeeds, TRADE_PARTNER);
    EXPECT_EQ(std::string(szNeeds).rfind("Defensive Tackles, ", 0), 0u) << szNeeds;
    char aszLines[5][TRADE_HINT_LINE_SIZE];
    ASSERT_GE(List_Trade_Hints(TRADE_PARTNER, aszLines, 5), 2);
    std::string stFirst = aszLines[0];
    EXPECT_EQ(stFirst.substr(stFirst.size() - 17), " defensive tackle") << stFirst;
}

// Without a partner of before, team 0's partner is team 1 and any other team's is team 0.
TEST_F(TradesDialogTest, TheRememberedPartnerIsNeverTheUsersTeam) {
    gTradePartner = NO_TEAM;
    EXPECT_EQ(Get_Remembered_Trade_Partner(0), 1);
    EXPECT_EQ(Get_Remembered_Trade_Partner(4), 0);
    gTradePartner = 4;
    EXPECT_EQ(Get_Remembered_Trade_Partner(4), 0);
    EXPECT_EQ(Get_Remembered_Trade_Partner(0), 4);
}

TEST_F(TradesDialogTest, ThePartnerListLeavesOutTheUsersTeam) {
    gUserTeam = 3;
    gDialogTeam = 3;
    int anPartners[3];
    Run_Trades([&](HWND hDlg) {
        HWND hCombo = GetDlgItem(hDlg, TRADES_PARTNER_COMBO);
        EXPECT_EQ(SendMessageA(hCombo, CB_GETCOUNT, 0, 0), FIXTURE_TEAM_COUNT - 1);
        int anIndexes[3] = {2, 3, 30};
        for (int n = 0; n < 3; n++) {
            SendMessageA(hCombo, CB_SETCURSEL, anIndexes[n], 0);
            anPartners[n] = Get_Trade_Team(hDlg);
        }
    });
    EXPECT_EQ(anPartners[0], 2);
    EXPECT_EQ(anPartners[1], 4);
    EXPECT_EQ(anPartners[2], 31);
}

// A remembered partner past the teams in use opens on the last of them; another partner chosen
// starts with nothing offered on his side.
TEST_F(TradesDialogTest, ThePartnerIsATeamInUseAndAChosenOneOffersNothingYet) {
    gTradePartner = FIXTURE_TEAM_COUNT + 5;
    int nShown = -1, nOpenedWith = -1, nOfferedBefore = 0, nListedAfter = -1;
    Run_Trades([&](HWND hDlg) {
        nShown = Test_Control_Selection(hDlg, TRADES_PARTNER_COMBO);
        nOpenedWith = gTradeOffer.acTeam[1];
        Double_Click_Row(hDlg, TRADES_PARTNER_ROSTER, 2);
        nOfferedBefore = Count_Trade_Offer_Items(&gTradeOffer, 1);
        Test_Choose_Row(hDlg, TRADES_PARTNER_COMBO, 3);
        nListedAfter = (int)SendDlgItemMessageA(hDlg, TRADES_PARTNER_OFFER, LB_GETCOUNT, 0, 0);
    });
    EXPECT_EQ(nShown, FIXTURE_TEAM_COUNT - 2);  // the user's team 0 is not listed
    EXPECT_EQ(nOpenedWith, FIXTURE_TEAM_COUNT - 1);
    EXPECT_EQ(nOfferedBefore, 1);
    EXPECT_EQ(gTradeOffer.acTeam[1], 4);
    EXPECT_EQ(gTradePartner, 4);
    EXPECT_EQ(Count_Trade_Offer_Items(&gTradeOffer, 1), 0);
    EXPECT_EQ(nListedAfter, 0);
}

TEST_F(TradesDialogTest, RowsAreRefusedWhenFullOrAlreadyOffered) {
    Run_Trades([&](HWND hDlg) {
        for (int nRow = 0; nRow < TRADE_SIDE_ITEMS; nRow++)
            Double_Click_Row(hDlg, TRADES_PARTNER_ROSTER, nRow);
        EXPECT_EQ(SendDlgItemMessageA(hDlg, TRADES_PARTNER_OFFER, LB_GETCOUNT, 0, 0), 15);
        Double_Click_Row(hDlg, TRADES_PARTNER_ROSTER, 20);
        Double_Click_Row(hDlg, TRADES_PARTNER_OFFER, 0);  // removed: room for one more
        Double_Click_Row(hDlg, TRADES_PARTNER_ROSTER, 3);
        Double_Click_Row(hDlg, TRADES_PARTNER_ROSTER, FIXTURE_ROSTER_SIZE);  // the first pick
        Double_Click_Row(hDlg, TRADES_PARTNER_ROSTER, 1);
    });
    EXPECT_EQ(Count_Boxes("No more than 15 items (players or draft picks) per team may be "
                          "offered in a trade."),
              2);
    EXPECT_EQ(Count_Boxes("That player is already part of the trade offer."), 1);
    EXPECT_EQ(gTradeOffer.aabItems[1][0], 1);
    EXPECT_EQ(gTradeOffer.aabItems[1][14], FIXTURE_ROSTER_SIZE);
}

// Both roster lists stand on the rows' tab stops: setting them again changes no pixel.
TEST_F(TradesDialogTest, TheRosterListsStandOnTheRowsTabStops) {
    std::string astShown[2], astAgain[2];
    Run_Trades([&](HWND hDlg) {
        const int kLists[] = {TRADES_USER_ROSTER, TRADES_PARTNER_ROSTER};
        for (int n = 0; n < 2; n++) {
            HWND hList = GetDlgItem(hDlg, kLists[n]);
            ASSERT_TRUE(Test_Snapshot_Window(hList, false, "roster.png"));
            astShown[n] = Read_Text_File("roster.png");
            Set_Trade_Roster_Tab_Stops(hList);
            InvalidateRect(hList, NULL, TRUE);
            ASSERT_TRUE(Test_Snapshot_Window(hList, false, "roster.png"));
            astAgain[n] = Read_Text_File("roster.png");
        }
    });
    for (int n = 0; n < 2; n++) {
        EXPECT_FALSE(astShown[n].empty());
        EXPECT_TRUE(astShown[n] == astAgain[n]) << n;
    }
}

// A roster row's columns begin at the list's tab stops: each column not padded with spaces
// begins its ink that far right of the name's.
TEST_F(TradesDialogTest, TheRosterColumnsBeginAtTheirTabStops) {
    int nWidth = 0, nHeight = 0, nRowHeight = 0;
    std::vector<uint32_t> aPixels;
    Run_Trades([&](HWND hDlg) {
        HWND hList = GetDlgItem(hDlg, TRADES_USER_ROSTER);
        nRowHeight = (int)SendMessageA(hList, LB_GETITEMHEIGHT, 0, 0);
        ASSERT_TRUE(Test_Snapshot_Window(hList, false, "roster.png"));
    });
    ASSERT_TRUE(Test_Read_Png("roster.png", &nWidth, &nHeight, &aPixels));
    // Where the second row's ink begins after a gap wider than a space (the first row holds the
    // focus rectangle).
    const uint32_t nBackground = aPixels[(size_t)(nHeight - 1) * nWidth + nWidth / 2];
    std::vector<int> aStarts;
    int nBlank = nWidth;
    for (int x = 0; x < nWidth; x++) {
        bool bInk = false;
        for (int y = nRowHeight; y < 2 * nRowHeight && y < nHeight; y++)
            bInk |= aPixels[(size_t)y * nWidth + x] != nBackground;
        if (bInk && nBlank >= 5)
            aStarts.push_back(x);
        nBlank = bInk ? 0 : nBlank + 1;
    }
    ASSERT_FALSE(aStarts.empty());
    char szRow[512];
    Format_Trade_Player_Row(FIXTURE_HUMAN_TEAM, 1, szRow, sizeof szRow);
    std::vector<std::string> aColumns;
    for (const char* p = szRow; *p; p = strchr(p, '\t') + 1)
        aColumns.push_back(std::string(p, strchr(p, '\t') - p));
    ASSERT_EQ(aColumns.size(), 6u);
    const int nBaseX = LOWORD(GetDialogBaseUnits());
    const int kStops[] = {114, 149, 180, 236, 262};
    int nChecked = 0;
    for (int n = 0; n < 5; n++) {
        if (aColumns[n + 1][0] == ' ')
            continue;
        nChecked++;
        int nAt = aStarts[0] + kStops[n] * nBaseX / 4;
        EXPECT_NE(std::find(aStarts.begin(), aStarts.end(), nAt), aStarts.end())
            << kStops[n] << " '" << aColumns[n + 1] << "'";
    }
    EXPECT_GE(nChecked, 2);
}

// In Owner Mode each side's spin offers cash in steps: the offer holds the last side's amount,
// signed by who pays, and the other side's box goes back to 0.
// A general manager trades no cash: the cash controls are put away.
TEST_F(TradesDialogTest, AGeneralManagerSeesNoCashControls) {
    gOwnerMode = 0;
    bool bShown = true;
    Run_Trades(
        [&](HWND hDlg) { bShown = IsWindowVisible(GetDlgItem(hDlg, TRADES_USER_CASH)) != 0; });
    EXPECT_FALSE(bShown);
}

TEST_F(TradesDialogTest, CashGoesWithTheLastSideSpun) {
    gOwnerMode = 1;
    Set_Universe_Stat(UNIVERSE_INFLATION, 1000);  // a step of $100,000
    for (int nTeam : {FIXTURE_HUMAN_TEAM, TRADE_PARTNER})
        Set_Team_Financial_Stat(nTeam, FIN_CASH, 50000000);
    bool bShown = false;
    int nPartnerCash = 0, nUserCash = 0;
    std::string stUser, stPartner;
    Run_Trades([&](HWND hDlg) {
        bShown = IsWindowVisible(GetDlgItem(hDlg, TRADES_USER_CASH)) != 0;
        auto Spin = [&](int nSpin) {
            SendMessageA(hDlg, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 1),
                         (LPARAM)GetDlgItem(hDlg, nSpin));
        };
        Spin(TRADES_PARTNER_SPIN);
        nPartnerCash = gTradeOffer.nCash;
        Spin(TRADES_USER_SPIN);
        nUserCash = gTradeOffer.nCash;
        stUser = Test_Control_Text(hDlg, TRADES_USER_CASH);
        stPartner = Test_Control_Text(hDlg, TRADES_PARTNER_CASH);
    });
    EXPECT_TRUE(bShown);
    EXPECT_EQ(nPartnerCash, -100000);
    EXPECT_EQ(nUserCash, 100000);
    EXPECT_EQ(stUser, "$100,000");
    EXPECT_EQ(stPartner, "0");
}

// At opening the salary-cap notice tests the partner the dialog shows, and names him.
TEST_F(TradesDialogTest, TheCapNoticeTestsThePartnerShown) {
    int nRich = 9, nPoor = 10;
    for (int nSlot = 0; nSlot < 5; nSlot++)
        Set_Player_Vital_Stat(nRich, nSlot, VITAL_SALARY, 9000);
    int nUserPayroll = Get_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_PAYROLL);
    int nRichPayroll = Get_Team_Financial_Stat(nRich, FIN_PAYROLL);
    ASSERT_GT(nRichPayroll, Get_Team_Financial_Stat(nPoor, FIN_PAYROLL));
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, (nUserPayroll + nRichPayroll) / 2 * 1000);
    char szUser[TEAM_STRING_SIZE], szRich[TEAM_STRING_SIZE];
    Get_Team_Short_Name(FIXTURE_HUMAN_TEAM, szUser, sizeof szUser);
    Get_Team_Short_Name(nRich, szRich, sizeof szRich);
    std::string stNotice = std::string("A trade cannot be constructed between ") + szUser +
                           " and " + szRich + " that would satify the league salary cap.";
    int anShownPartners[2] = {NO_TEAM, NO_TEAM};
    for (int n = 0; n < 2; n++) {
        gTradePartner = n == 0 ? nPoor : nRich;
        Run_Trades([&](HWND) { anShownPartners[n] = gTradeOffer.acTeam[1]; });
        EXPECT_EQ(Count_Boxes(stNotice), n) << "partner " << gTradePartner;
    }
    EXPECT_EQ(anShownPartners[0], nPoor);
    EXPECT_EQ(anShownPartners[1], nRich);
}

// Each side's cap line tells its own team's room; the controls stand in the dialogs' bold font.
TEST_F(TradesDialogTest, EachSideTellsItsCapRoomInTheBoldFont) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 90000000);
    Set_Player_Vital_Stat(TRADE_PARTNER, 3, VITAL_SALARY, 9000);
    std::string astShown[2];
    bool bBold = false;
    Run_Trades([&](HWND hDlg) {
        astShown[0] = Test_Control_Text(hDlg, 1368);
        astShown[1] = Test_Control_Text(hDlg, 1369);
        HFONT hShown = (HFONT)SendDlgItemMessageA(hDlg, TRADES_SUBMIT, WM_GETFONT, 0, 0);
        Set_Dialog_Font(hDlg);
        bBold = (HFONT)SendDlgItemMessageA(hDlg, TRADES_SUBMIT, WM_GETFONT, 0, 0) == hShown;
    });
    char szLine[320];
    Format_Trade_Cap_Line(FIXTURE_HUMAN_TEAM, szLine, sizeof szLine);
    EXPECT_EQ(astShown[0], szLine);
    Format_Trade_Cap_Line(TRADE_PARTNER, szLine, sizeof szLine);
    EXPECT_EQ(astShown[1], szLine);
    EXPECT_NE(astShown[0], astShown[1]);
    EXPECT_TRUE(bBold);
}

// An item chosen in an offer list selects its own row in the roster list, a pick's too.
TEST_F(TradesDialogTest, AnOfferedItemSelectsItsRosterRow) {
    int nPickRow = FIXTURE_ROSTER_SIZE + 2;
    int anSelected[2] = {-1, -1}, nKeptEntry = -1;
    Run_Trades([&](HWND hDlg) {
        Double_Click_Row(hDlg, TRADES_PARTNER_ROSTER, 4);
        Double_Click_Row(hDlg, TRADES_PARTNER_ROSTER, nPickRow);
        SendDlgItemMessageA(hDlg, TRADES_PARTNER_ROSTER, LB_SETCURSEL, 0, 0);
        for (int nEntry = 1; nEntry >= 0; nEntry--) {
            EXPECT_TRUE(Test_Choose_Row(hDlg, TRADES_PARTNER_OFFER, nEntry));
            anSelected[nEntry] = Test_Control_Selection(hDlg, TRADES_PARTNER_ROSTER);
        }
        // Another item offered: the list filled again keeps its chosen entry, the first one.
        Double_Click_Row(hDlg, TRADES_PARTNER_ROSTER, 6);
        nKeptEntry = Test_Control_Selection(hDlg, TRADES_PARTNER_OFFER);
    });
    EXPECT_EQ(anSelected[0], 4);
    EXPECT_EQ(anSelected[1], nPickRow);
    EXPECT_EQ(nKeptEntry, 0);
}

TEST_F(TradesDialogTest, ATradeInDebtIsRefusedBeforeThePartnerIsAsked) {
    gOwnerMode = 1;
    Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_CASH, -1000);
    Set_Player_Vital_Stat(FIXTURE_HUMAN_TEAM, 3, VITAL_SALARY, 500);
    Set_Player_Vital_Stat(TRADE_PARTNER, 3, VITAL_SALARY, 5000);
    Run_Trades([&](HWND hDlg) {
        Double_Click_Row(hDlg, TRADES_USER_ROSTER, 3);
        Double_Click_Row(hDlg, TRADES_PARTNER_ROSTER, 3);
        Test_Click_Control(hDlg, TRADES_SUBMIT);
    });
    EXPECT_EQ(Count_Boxes("While in debt, you cannot offer a trade that increases your payroll."),
              1);
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        EXPECT_NE(shown.nTemplateId, IDD_TRADE_OFFER_RESPONSE);
}

TEST_F(TradesDialogTest, TheCommissionerForcesALegalTradeOnly) {
    gCommissionerMode = 1;
    int nUserId = Get_Player_ID(FIXTURE_HUMAN_TEAM, 2);
    int nPartnerId = Get_Player_ID(TRADE_PARTNER, 2);
    std::string stButton, stLegality;
    int anRowsBefore[2] = {}, anRowsAfter[2] = {}, nOfferedAfter = -1;
    Run_Trades([&](HWND hDlg) {
        stButton = Test_Control_Text(hDlg, TRADES_SUBMIT);
        Double_Click_Row(hDlg, TRADES_USER_ROSTER, 2);
        stLegality = Test_Control_Text(hDlg, TRADES_LEGALITY);
        for (int nSide = 0; nSide < 2; nSide++)
            anRowsBefore[nSide] = (int)SendDlgItemMessageA(
                hDlg, nSide == 0 ? TRADES_USER_ROSTER : TRADES_PARTNER_ROSTER, LB_GETCOUNT, 0, 0);
        Test_Click_Control(hDlg, TRADES_SUBMIT);  // nothing back: still legal
        // The dialog stays open on the rosters as they now are and an empty offer.
        for (int nSide = 0; nSide < 2; nSide++)
            anRowsAfter[nSide] = (int)SendDlgItemMessageA(
                hDlg, nSide == 0 ? TRADES_USER_ROSTER : TRADES_PARTNER_ROSTER, LB_GETCOUNT, 0, 0);
        nOfferedAfter = (int)SendDlgItemMessageA(hDlg, TRADES_USER_OFFER, LB_GETCOUNT, 0, 0);
    });
    EXPECT_EQ(stButton, "&Force Trade");
    EXPECT_EQ(stLegality, "Double-click players to add them to trade.");
    EXPECT_EQ(anRowsAfter[0], anRowsBefore[0] - 1);
    EXPECT_EQ(anRowsAfter[1], anRowsBefore[1] + 1);
    EXPECT_EQ(nOfferedAfter, 0);
    EXPECT_EQ(Find_Free_Player_Slot(FIXTURE_HUMAN_TEAM), FIXTURE_ROSTER_SIZE - 1);
    EXPECT_EQ(Find_Free_Player_Slot(TRADE_PARTNER), FIXTURE_ROSTER_SIZE + 1);
    EXPECT_EQ(gTradeOffer.nDone, 1);
    EXPECT_NE(Team_Of_Player(nUserId), FIXTURE_HUMAN_TEAM);

    // At 51 players the roster floor refuses the next one, with its reason.
    for (int nSlot = FIXTURE_ROSTER_SIZE - 2; nSlot >= ROSTER_FLOOR; nSlot--)
        Clear_Player(FIXTURE_HUMAN_TEAM, nSlot);
    gTradePartner = TRADE_PARTNER;
    Run_Trades([&](HWND hDlg) {
        Double_Click_Row(hDlg, TRADES_USER_ROSTER, 0);
        EXPECT_EQ(Test_Control_Text(hDlg, TRADES_LEGALITY).rfind("Illegal Trade: ", 0), 0u);
        Test_Click_Control(hDlg, TRADES_SUBMIT);
    });
    EXPECT_EQ(Find_Free_Player_Slot(FIXTURE_HUMAN_TEAM), ROSTER_FLOOR);
    EXPECT_EQ(Team_Of_Player(nPartnerId), TRADE_PARTNER);
    EXPECT_EQ(Count_Boxes("Comets would have less than 51 players."), 1);
}

TEST_F(TradesDialogTest, AHumanPartnerIsAskedForPermission) {
    Set_Team_Stat(TRADE_PARTNER, TEAM_CONTROL, CONTROL_HUMAN);
    int nId = Get_Player_ID(TRADE_PARTNER, 7);
    for (int nAnswer : {IDNO, IDYES}) {
        Test_Answer_Message_Box_With_Caption("Permission Needed", nAnswer);
        gTradePartner = TRADE_PARTNER;
        Run_Trades([&](HWND hDlg) {
            Double_Click_Row(hDlg, TRADES_PARTNER_ROSTER, 7);
            Test_Click_Control(hDlg, TRADES_SUBMIT);
        });
        EXPECT_EQ(Team_Of_Player(nId), nAnswer == IDYES ? FIXTURE_HUMAN_TEAM : TRADE_PARTNER);
    }
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        EXPECT_NE(shown.nTemplateId, IDD_TRADE_OFFER_RESPONSE);
}

// Balance With Cash weighs the offer by the partner's needs: it asks the cash the partner would
// add to an offer he likes well above even.
TEST_F(TradesDialogTest, BalancingWithCashWeighsThePartnersNeeds) {
    gOwnerMode = 1;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        Set_Team_Financial_Stat(nTeam, FIN_CASH, 20000000);
    TEAM_NEEDS needs;
    Get_Team_Needs(TRADE_PARTNER, needs);
    int nUserSlot = 0;
    for (; nUserSlot < FIXTURE_ROSTER_SIZE; nUserSlot++) {
        Init_Trade_Offer(&gTradeOffer);
        gTradeOffer.acTeam[0] = FIXTURE_HUMAN_TEAM;
        gTradeOffer.acTeam[1] = TRADE_PARTNER;
        Add_Trade_Item(&gTradeOffer, 0, nUserSlot);
        if (Evaluate_Trade_Offer_Frozen(&gTradeOffer, needs) > 1300)
            break;
    }
    ASSERT_LT(nUserSlot, FIXTURE_ROSTER_SIZE);
    const TRADE_OFFER offer = gTradeOffer;
    ASSERT_TRUE(Balance_Trade_Offer_With_Cash(needs));
    const int nCash = gTradeOffer.nCash;
    ASSERT_NE(nCash, 0);
    gTradeOffer = offer;
    gTradePartner = NO_TEAM;
    Run_Trades([&](HWND hDlg) { Test_Click_Control(hDlg, TRADES_BALANCE_CASH); });
    EXPECT_EQ(gTradeOffer.nCash, nCash);
}

TEST_F(TradesDialogTest, TheSubmittedVerdictDecidesAtExactlyOneThousand) {
    // The user's player for a partner's player whose verdict lies within goodwill's reach; the
    // goodwill then moves the verdict to 999, then 1000.
    TEAM_NEEDS needs;
    Get_Team_Needs(TRADE_PARTNER, needs);
    int nVerdict = 0, nUserSlot = 0, nPartnerSlot = FIXTURE_ROSTER_SIZE;
    for (; nUserSlot < FIXTURE_ROSTER_SIZE && nPartnerSlot == FIXTURE_ROSTER_SIZE; nUserSlot++) {
        for (nPartnerSlot = 0; nPartnerSlot < FIXTURE_ROSTER_SIZE; nPartnerSlot++) {
            Init_Trade_Offer(&gTradeOffer);
            gTradeOffer.acTeam[0] = FIXTURE_HUMAN_TEAM;
            gTradeOffer.acTeam[1] = TRADE_PARTNER;
            Add_Trade_Item(&gTradeOffer, 0, nUserSlot);
            Add_Trade_Item(&gTradeOffer, 1, nPartnerSlot);
            nVerdict = Evaluate_Trade_Offer_Frozen(&gTradeOffer, needs);
            if (nVerdict > 850 && nVerdict < 1150)
                break;
        }
    }
    ASSERT_LT(nPartnerSlot, FIXTURE_ROSTER_SIZE);
    int anUserIds[2] = {Get_Player_ID(FIXTURE_HUMAN_TEAM, nUserSlot - 1),
                        Get_Player_ID(TRADE_PARTNER, nPartnerSlot)};
    for (int nWanted : {999, 1000}) {
        Set_Universe_Stat(UNIVERSE_TRADE_GOODWILL, (nWanted - nVerdict) * 10);
        ASSERT_EQ(Evaluate_Trade_Offer_Frozen(&gTradeOffer, needs), nWanted);
        Test_Script_Dialog(IDD_TRADE_OFFER_RESPONSE,
                           [](HWND hDlg) { Test_Click_Control(hDlg, IDOK); });
        Test_Script_Dialog(IDD_TRADE_HINT, [](HWND hDlg) { Test_Click_Control(hDlg, IDOK); });
        gTradePartner = NO_TEAM;
        Run_Trades([&](HWND hDlg) { Test_Click_Control(hDlg, TRADES_SUBMIT); });
        int bTraded = Team_Of_Player(anUserIds[0]) == TRADE_PARTNER;
        EXPECT_EQ(bTraded, nWanted == 1000) << nWanted;
        EXPECT_EQ(gTradeOffer.nDone, nWanted == 1000) << nWanted;
    }
    EXPECT_EQ(Team_Of_Player(anUserIds[1]), FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_TRADE_GOODWILL), (1000 - nVerdict) * 10 + 150);
}

// Once the season is over, a player in his contract's last year is listed in brackets.
TEST_F(TradesDialogTest, AnExpiringContractIsBracketedAfterTheSeason) {
    Set_Postseason_Week(0, 17);
    gCurrentWeek = 21;
    for (int nSlot = 0; nSlot < PLAYOFF_SLOT_COUNT; nSlot++)
        Set_Playoff_Team(nSlot, TRADE_PARTNER);  // a champion crowned
    ASSERT_TRUE(Is_Season_Complete());
    ASSERT_TRUE(Is_Player_Slot_Used(TRADE_PARTNER, 0));
    for (int nYearsLeft : {1, 2}) {
        Set_Player_Vital_Stat(TRADE_PARTNER, 0, VITAL_CONTRACT_YEARS_LEFT, nYearsLeft);
        char szRow[256];
        Format_Trade_Player_Row(TRADE_PARTNER, 0, szRow, sizeof szRow);
        EXPECT_EQ(szRow[0] == '(', nYearsLeft == 1) << szRow;
    }
}

// Another team's player is rated in the trade rows and the block's offers as the user's scouts
// see him, as everywhere else, not with his true overall and peak.
TEST_F(TradesDialogTest, RatingsAreShownThroughTheScouts) {
    Set_User_Preference(PREF_SCOUTING_RADIUS, 5000);  // poor scouting: large errors
    int nSlot = 0;
    while (nSlot < PLAYERS_PER_TEAM && Is_Player_Slot_Used(TRADE_PARTNER, nSlot) &&
           Get_Player_Stat(TRADE_PARTNER, nSlot, SEASON_PREDICTED, OVERALL_GRADE) ==
               (int)Get_Player_Overall_Rating(TRADE_PARTNER, nSlot))
        nSlot++;
    ASSERT_TRUE(Is_Player_Slot_Used(TRADE_PARTNER, nSlot));
    int nOverall = Get_Player_Stat(TRADE_PARTNER, nSlot, SEASON_PREDICTED, OVERALL_GRADE);
    int nPeak = Get_Player_Stat(TRADE_PARTNER, nSlot, SEASON_PREDICTED, PEAK_GRADE);
    char szRating[32];
    if (nOverall < nPeak)
        snprintf(szRating, sizeof szRating, "%d/%d", nOverall, nPeak);
    else
        snprintf(szRating, sizeof szRating, "%d", nPeak);

    char szRow[256];
    Format_Trade_Player_Row(TRADE_PARTNER, nSlot, szRow, sizeof szRow);
    std::string stRow = szRow;
    stRow.pop_back();  // the last column's tab
    std::string stLast = stRow.substr(stRow.rfind('\t') + 1);
    EXPECT_EQ(stLast.substr(stLast.find_first_not_of(' ')), szRating) << szRow;

    TRADE_OFFER offer;
    Init_Trade_Offer(&offer);
    offer.acTeam[0] = FIXTURE_HUMAN_TEAM;
    offer.acTeam[1] = TRADE_PARTNER;
    Add_Trade_Item(&offer, 1, nSlot);
    char szOffer[512];
    Format_Block_Offer(&offer, POSITION_COUNT, szOffer, sizeof szOffer);
    EXPECT_NE(std::string(szOffer).find(std::string("(") + szRating + ")"), std::string::npos)
        << szOffer;
}

// An offer the partner likes but the rules refuse (the user's starter given away from a roster at
// its floor) gets no counter offer: the person is told why and keeps his own offer.
TEST_F(TradesDialogTest, AnIllegalCounterOfferSaysWhy) {
    for (int nSlot = 1; Find_Free_Player_Slot(FIXTURE_HUMAN_TEAM) > ROSTER_FLOOR;) {
        int nPosition = Get_Player_Vital_Stat(FIXTURE_HUMAN_TEAM, nSlot, VITAL_POSITION);
        if (Count_Team_Position_Players(FIXTURE_HUMAN_TEAM, nPosition) > 3)
            Release_Player_To_Free_Agents(FIXTURE_HUMAN_TEAM, nSlot);  // a deep position's
        else
            nSlot++;
    }
    Init_Trade_Offer(&gTradeOffer);
    gTradeOffer.acTeam[0] = FIXTURE_HUMAN_TEAM;
    gTradeOffer.acTeam[1] = TRADE_PARTNER;
    Add_Trade_Item(&gTradeOffer, 0, 0);
    char szReason[256] = "";
    ASSERT_FALSE(Check_Trade_Legality(&gTradeOffer, szReason));
    TRADE_OFFER asked = gTradeOffer;
    gTradePartner = NO_TEAM;
    Run_Trades([&](HWND hDlg) { Test_Click_Control(hDlg, TRADES_COUNTER); });
    EXPECT_EQ(Count_Boxes(szReason), 1) << szReason;
    EXPECT_EQ(memcmp(gTradeOffer.aabItems, asked.aabItems, sizeof asked.aabItems), 0);
}

TEST_F(TradesDialogTest, AComputerTeamProposesATradeToTheHumanTeam) {
    gCurrentWeek = 3;
    Seed_Random(99);
    gAllTeamsComputer = 1;
    Propose_Computer_Trade();
    uint32_t nNext = Random_Number();
    Seed_Random(99);
    EXPECT_EQ(Random_Number(), nNext) << "no human team: nothing drawn";

    gAllTeamsComputer = 0;
    int nShown = 0;
    bool bBold = false;         // the controls in the dialogs' bold font
    std::vector<int> anComing;  // the players the computer team gives
    for (int nWeek = 0; nWeek < 60 && nShown == 0; nWeek++) {
        Test_Script_Dialog(IDD_TRADE_OFFER, [&](HWND hDlg) {
            nShown++;
            HFONT hShown = (HFONT)SendDlgItemMessageA(hDlg, IDOK, WM_GETFONT, 0, 0);
            Set_Dialog_Font(hDlg);
            bBold = (HFONT)SendDlgItemMessageA(hDlg, IDOK, WM_GETFONT, 0, 0) == hShown;
            for (int n = 0; n < Count_Trade_Offer_Items(&gTradeProposal, 0); n++) {
                int nItem = gTradeProposal.aabItems[0][n];
                if (Is_Trade_Item_Player(&gTradeProposal, 0, nItem))
                    anComing.push_back(Get_Player_ID(gTradeProposal.acTeam[0], nItem));
            }
            Test_Click_Control(hDlg, IDOK);
        });
        Propose_Computer_Trade();
    }
    ASSERT_EQ(nShown, 1);
    EXPECT_TRUE(bBold);
    EXPECT_EQ(gTradeProposal.acTeam[1], FIXTURE_HUMAN_TEAM);
    ASSERT_FALSE(anComing.empty());
    for (int nId : anComing)
        EXPECT_EQ(Team_Of_Player(nId), FIXTURE_HUMAN_TEAM);
}

// The proposal names both teams and lists what the computer team gives and what it wants;
// Negotiate turns it into the Trades dialog's offer, the human team on the user's side.
TEST_F(TradesDialogTest, NegotiateOpensTradesOnTheProposal) {
    Init_Trade_Offer(&gTradeProposal);
    gTradeProposal.acTeam[0] = TRADE_PARTNER;
    gTradeProposal.acTeam[1] = FIXTURE_HUMAN_TEAM;
    Add_Trade_Item(&gTradeProposal, 0, 3);
    Add_Trade_Item(&gTradeProposal, 1, 4);
    int nOpened = 0, nUserTeam = -1, nUserItem = -1, nPartnerItem = -1;
    std::string stHeading, stGives, stWants;  // the proposal's lists, one row each
    Test_Script_Dialog(IDD_TRADE_OFFER, [&](HWND hDlg) {
        stHeading = Test_Control_Text(hDlg, 1100);
        char szRow[256] = "";
        if (SendDlgItemMessageA(hDlg, 1101, LB_GETCOUNT, 0, 0) == 1)
            SendDlgItemMessageA(hDlg, 1101, LB_GETTEXT, 0, (LPARAM)szRow);
        stGives = szRow;
        szRow[0] = 0;
        if (SendDlgItemMessageA(hDlg, 1102, LB_GETCOUNT, 0, 0) == 1)
            SendDlgItemMessageA(hDlg, 1102, LB_GETTEXT, 0, (LPARAM)szRow);
        stWants = szRow;
        Test_Click_Control(hDlg, 1105);  // Negotiate
    });
    Test_Script_Dialog(IDD_TRADES, [&](HWND hDlg) {
        nOpened++;
        nUserTeam = gTradeOffer.acTeam[0];
        nUserItem = gTradeOffer.aabItems[0][0];
        nPartnerItem = gTradeOffer.aabItems[1][0];
        EndDialog(hDlg, 1);
    });
    Open_Dialog(NULL, IDD_TRADE_OFFER);
    char szPartner[TEAM_LABEL_SIZE], szHuman[TEAM_LABEL_SIZE];
    Get_Team_Label(TRADE_PARTNER, szPartner, sizeof szPartner);
    Get_Team_Label(FIXTURE_HUMAN_TEAM, szHuman, sizeof szHuman);
    EXPECT_EQ(stHeading, std::string("The ") + szPartner + " offer the " + szHuman + ":");
    char szItem[128] = "";
    Format_Trade_Offer_Item(TRADE_PARTNER, 3, szItem, sizeof szItem);
    EXPECT_EQ(stGives, szItem);
    Format_Trade_Offer_Item(FIXTURE_HUMAN_TEAM, 4, szItem, sizeof szItem);
    EXPECT_EQ(stWants, szItem);
    EXPECT_EQ(nOpened, 1);
    EXPECT_EQ(nUserTeam, FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(nUserItem, 4);
    EXPECT_EQ(nPartnerItem, 3);
}

// Accepting a proposal the rosters no longer allow tells why and changes no roster.
TEST_F(TradesDialogTest, AnIllegalProposalIsRefusedWithItsReason) {
    while (Find_Free_Player_Slot(TRADE_PARTNER) > 51)
        Release_Player_To_Free_Agents(TRADE_PARTNER, Find_Free_Player_Slot(TRADE_PARTNER) - 1);
    Init_Trade_Offer(&gTradeProposal);
    gTradeProposal.acTeam[0] = TRADE_PARTNER;
    gTradeProposal.acTeam[1] = FIXTURE_HUMAN_TEAM;
    Add_Trade_Item(&gTradeProposal, 0, 3);  // the partner would fall below the floor
    char szReason[TRADE_REASON_SIZE] = "";
    ASSERT_FALSE(Check_Trade_Legality(&gTradeProposal, szReason));
    const int nId = Get_Player_ID(TRADE_PARTNER, 3);
    Test_Script_Dialog(IDD_TRADE_OFFER, [](HWND hDlg) { Test_Click_Control(hDlg, IDOK); });
    EXPECT_EQ(Open_Dialog(NULL, IDD_TRADE_OFFER), 0);
    EXPECT_EQ(Count_Shown_With_Caption("Illegal Trade"), 1);
    EXPECT_EQ(Count_Boxes(szReason), 1);
    EXPECT_EQ(Get_Player_ID(TRADE_PARTNER, 3), nId);
}

// ---- the trading block ---------------------------------------------------------------------------

// A player put on the block by a double click cannot be added again: Add goes grey at once.
TEST_F(TradesDialogTest, APlayerOnTheBlockCannotBeAddedAgain) {
    Init_Trade_Offer(&gTradeOffer);
    bool bBefore = false, bAfter = true, bAfterRemoval = false;
    int nOnBlock = -1;
    Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
        bBefore = IsWindowEnabled(GetDlgItem(hDlg, BLOCK_ADD)) != 0;  // nothing chosen
        Double_Click_Block_Row(hDlg, FIXTURE_HUMAN_TEAM, 4);
        bAfter = IsWindowEnabled(GetDlgItem(hDlg, BLOCK_ADD)) != 0;
        Double_Click_Block_Row(hDlg, FIXTURE_HUMAN_TEAM, 5);
        Double_Click_Block_Row(hDlg, FIXTURE_HUMAN_TEAM, 4);  // chosen again: still on the block
        nOnBlock = Count_Trade_Offer_Items(&gTradeOffer, 0);
        // Both taken off the block (a double click on its list): he can be added again.
        for (int n = 0; n < 2; n++)
            Double_Click_Row(hDlg, BLOCK_LIST, 0);
        bAfterRemoval = IsWindowEnabled(GetDlgItem(hDlg, BLOCK_ADD)) != 0;
        EndDialog(hDlg, 1);
    });
    Open_Dialog(NULL, IDD_TRADING_BLOCK);
    EXPECT_FALSE(bBefore);
    EXPECT_FALSE(bAfter);
    EXPECT_EQ(nOnBlock, 2);
    EXPECT_EQ(Count_Trade_Offer_Items(&gTradeOffer, 0), 0);
    EXPECT_TRUE(bAfterRemoval);
}

// A player in the offer lists reads as his full name and his position's abbreviation.
TEST_F(TradesDialogTest, APlayerReadsAsNameAndPosition) {
    Set_Player_Vital_Stat(TRADE_PARTNER, 3, VITAL_POSITION, POS_QB);
    Set_Player_Vital_Stat(TRADE_PARTNER, 3, VITAL_INJURY, -1);
    char szItem[128] = "", szName[64] = "";
    Format_Trade_Offer_Item(TRADE_PARTNER, 3, szItem, sizeof szItem);
    Get_Player_Full_Name(TRADE_PARTNER, 3, szName, sizeof szName);
    EXPECT_EQ(std::string(szItem), std::string(szName) + " (QB)");
}

// A roster row shows his cap charge in dollars.
TEST_F(TradesDialogTest, ARosterRowShowsHisCapChargeInDollars) {
    Set_Player_Vital_Stat(TRADE_PARTNER, 3, VITAL_SALARY, 9876);  // in thousands
    Set_Player_Vital_Stat(TRADE_PARTNER, 3, VITAL_SIGNING_BONUS, 0);
    char szRow[256] = "";
    Format_Trade_Player_Row(TRADE_PARTNER, 3, szRow, sizeof szRow);
    EXPECT_NE(std::string(szRow).find("\t$9,876,000\t"), std::string::npos) << szRow;
}

// A draft pick in the offer lists reads as its year, round and the team that issued it.
TEST_F(TradesDialogTest, APickReadsAsYearRoundAndIssuer) {
    char szItem[128] = "";
    Format_Trade_Offer_Item(FIXTURE_HUMAN_TEAM, Find_Free_Player_Slot(FIXTURE_HUMAN_TEAM), szItem,
                            sizeof szItem);
    char szAbbreviation[TEAM_STRING_SIZE];
    Get_Team_String(szAbbreviation, sizeof szAbbreviation, FIXTURE_HUMAN_TEAM, TEAM_ABBREVIATION);
    std::string stItem = szItem;
    EXPECT_EQ(stItem.find(" - 1st Round ("), 4u) << stItem;
    EXPECT_EQ(stItem.substr(stItem.size() - strlen(szAbbreviation) - 2),
              std::string("(") + szAbbreviation + ")")
        << stItem;
}

// A roster of 53, two above the floor, is warned of as the block opens.
TEST_F(TradesDialogTest, TheBlockAsksForAPlayerAndKeepsTheRosterFloor) {
    Init_Trade_Offer(&gTradeOffer);
    std::string stStatus;
    Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
        stStatus = Test_Control_Text(hDlg, 1376);
        Test_Click_Control(hDlg, 1372);
        // Three players on the block of a 53-man roster, asking for picks: 50 would be left.
        for (int nSlot : {0, 1, 2})
            Double_Click_Block_Row(hDlg, FIXTURE_HUMAN_TEAM, nSlot);
        SendDlgItemMessageA(hDlg, 1375, CB_SETCURSEL, BLOCK_WANTS_PICKS, 0);
        Test_Click_Control(hDlg, 1372);
        EndDialog(hDlg, 1);
    });
    Open_Dialog(NULL, IDD_TRADING_BLOCK);
    EXPECT_EQ(Count_Boxes("You must add a player to the Trading Block before clicking 'Get "
                          "Offers'."),
              1);
    EXPECT_EQ(Count_Boxes("Comets would have less than 51 players."), 1);
    EXPECT_EQ(stStatus,
              "Warning: The Alder Creek Comets only have 53 players.\n(The minimum "
              "roster size is 51 players.)");
}

// The block's list: the players, then a row per pick, whose double click puts that pick on the
// block; the card opened from the list walks its players only.
TEST_F(TradesDialogTest, TheBlockListsPlayersThenPicks) {
    int nPicks = Count_Team_Draft_Picks_Three_Years(FIXTURE_HUMAN_TEAM);
    ASSERT_GT(nPicks, 2);
    int nFirstPickValue = FIXTURE_TEAM_COUNT * PLAYERS_PER_TEAM + 1;
    char szThirdPick[TRADE_ROW_SIZE * 2];
    Format_Trade_Pick_Row(FIXTURE_HUMAN_TEAM, 2, "  %s Round Pick (%d) (%s)", szThirdPick,
                          sizeof szThirdPick);
    std::string stName, stThirdPick, stList;
    std::vector<std::string> astColumns;
    int nRows = 0;
    int anCardSlots[2] = {-1, -1};
    Init_Trade_Offer(&gTradeOffer);
    Test_Script_Dialog(IDD_SCOUTING_REPORT, [&](HWND hDlg) {
        anCardSlots[0] = gScoutSlot;
        Test_Click_Control(hDlg, IDC_NEXT_PLAYER);
        anCardSlots[1] = gScoutSlot;
        Test_Click_Control(hDlg, IDOK);
    });
    Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
        HWND hList = GetDlgItem(hDlg, BLOCK_ROSTER);
        char szText[TRADE_ROW_SIZE * 2] = "";
        GetWindowTextA(hList, szText, sizeof szText);
        stList = szText;
        nRows = (int)SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0);
        for (int nColumn = 0; nColumn < 8; nColumn++) {
            LVCOLUMNA column = {};
            column.mask = LVCF_TEXT;
            column.pszText = szText;
            column.cchTextMax = sizeof szText;
            if (SendMessageA(hList, LVM_GETCOLUMNA, nColumn, (LPARAM)&column))
                astColumns.push_back(szText);
        }
        LVITEMA item = {};
        item.pszText = szText;
        item.cchTextMax = sizeof szText;
        SendMessageA(hList, LVM_GETITEMTEXTA, FIXTURE_ROSTER_SIZE + 2, (LPARAM)&item);
        stThirdPick = szText;
        EXPECT_TRUE(Double_Click_Listview_Item(hDlg, BLOCK_ROSTER, nFirstPickValue + 2));
        // The last player's card: Next passes over the picks back to the first player.
        EXPECT_TRUE(Test_Choose_Row(hDlg, BLOCK_ROSTER, FIXTURE_ROSTER_SIZE - 1));
        Test_Click_Control(hDlg, 1045);
        EndDialog(hDlg, 1);
    });
    Open_Dialog(NULL, IDD_TRADING_BLOCK);
    EXPECT_EQ(stList, "LVD_Trading_Block");
    EXPECT_EQ(nRows, FIXTURE_ROSTER_SIZE + nPicks);
    EXPECT_EQ(astColumns, (std::vector<std::string>{"Name", "Pos", "Age", "Cap Impact", "Years",
                                                    "Overall", "Peak"}));
    EXPECT_EQ(stThirdPick, szThirdPick);
    EXPECT_EQ(stThirdPick.rfind("  3rd Round Pick (", 0), 0u) << stThirdPick;
    EXPECT_EQ(gTradeOffer.aabItems[0][0], FIXTURE_ROSTER_SIZE + 2);
    EXPECT_EQ(anCardSlots[0], FIXTURE_ROSTER_SIZE - 1);
    EXPECT_EQ(anCardSlots[1], 0);
}

// A team without players lists only its picks, the first of them named on the first row.
TEST_F(TradesDialogTest, TheBlockOfATeamWithoutPlayersNamesItsFirstPick) {
    while (Find_Free_Player_Slot(FIXTURE_HUMAN_TEAM) > 0)
        ASSERT_NE(Move_Player_To_Team(FREE_AGENT_TEAM, FIXTURE_HUMAN_TEAM, 0), NO_SLOT_BYTE);
    char szFirstPick[TRADE_ROW_SIZE * 2];
    Format_Trade_Pick_Row(FIXTURE_HUMAN_TEAM, 0, "  %s Round Pick (%d) (%s)", szFirstPick,
                          sizeof szFirstPick);
    std::string stFirstRow;
    Init_Trade_Offer(&gTradeOffer);
    Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
        char szText[TRADE_ROW_SIZE * 2] = "";
        LVITEMA item = {};
        item.pszText = szText;
        item.cchTextMax = sizeof szText;
        SendDlgItemMessageA(hDlg, BLOCK_ROSTER, LVM_GETITEMTEXTA, 0, (LPARAM)&item);
        stFirstRow = szText;
        EndDialog(hDlg, 1);
    });
    Open_Dialog(NULL, IDD_TRADING_BLOCK);
    EXPECT_EQ(stFirstRow, szFirstPick);
}

// The block opens on the offer in hand while the draft is on and the offer still stands;
// otherwise it starts a fresh offer.
TEST_F(TradesDialogTest, TheBlockKeepsAValidOfferOnlyDuringTheDraft) {
    for (int nRound : {NO_DRAFT_ROUND, 0}) {
        gDraftRound = nRound;
        Init_Trade_Offer(&gTradeOffer);
        gTradeOffer.acTeam[0] = FIXTURE_HUMAN_TEAM;
        gTradeOffer.acTeam[1] = TRADE_PARTNER;
        Add_Trade_Item(&gTradeOffer, 0, 3);
        Add_Trade_Item(&gTradeOffer, 1, 3);
        ASSERT_TRUE(Validate_Trade_Offer(&gTradeOffer));
        int nKept = -1;
        Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
            nKept = Count_Trade_Offer_Items(&gTradeOffer, 1);
            EndDialog(hDlg, 1);
        });
        Open_Dialog(NULL, IDD_TRADING_BLOCK);
        EXPECT_EQ(nKept, nRound == 0 ? 1 : 0) << nRound;
    }
}

TEST_F(TradesDialogTest, AnOpenedOfferIsRestoredOrCompleted) {
    // The block: the user's most valuable player, for cash; the opened offer is forced through.
    gCommissionerMode = 1;
    gOwnerMode = 1;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        Set_Team_Financial_Stat(nTeam, FIN_CASH, 20000000);
    int nBlock = 0;
    for (int nSlot = 1; nSlot < FIXTURE_ROSTER_SIZE; nSlot++) {
        if (Get_Player_Trade_Value(FIXTURE_HUMAN_TEAM, nSlot) >
            Get_Player_Trade_Value(FIXTURE_HUMAN_TEAM, nBlock))
            nBlock = nSlot;
    }
    Init_Trade_Offer(&gTradeOffer);
    int nBlockId = Get_Player_ID(FIXTURE_HUMAN_TEAM, nBlock);
    int anBlockCounts[2] = {-1, -1};
    int nOffers = 0;
    Test_Script_Dialog(IDD_TRADES, [](HWND hDlg) { EndDialog(hDlg, 1); });
    Test_Script_Dialog(IDD_TRADES, [](HWND hDlg) { Test_Click_Control(hDlg, TRADES_SUBMIT); });
    Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
        Double_Click_Block_Row(hDlg, FIXTURE_HUMAN_TEAM, nBlock);
        SendDlgItemMessageA(hDlg, 1375, CB_SETCURSEL, BLOCK_WANTS_CASH, 0);
        Test_Click_Control(hDlg, 1372);
        nOffers = (int)SendDlgItemMessageA(hDlg, 1371, LB_GETCOUNT, 0, 0);
        for (int n = 0; n < 2 && nOffers > 0; n++) {
            Double_Click_Row(hDlg, 1371, 0);
            anBlockCounts[n] = (int)SendDlgItemMessageA(hDlg, 1126, LB_GETCOUNT, 0, 0);
        }
        EndDialog(hDlg, 1);
    });
    Open_Dialog(NULL, IDD_TRADING_BLOCK);
    ASSERT_GT(nOffers, 0);
    EXPECT_EQ(anBlockCounts[0], 1) << "a cancelled talk keeps the block";
    EXPECT_EQ(anBlockCounts[1], 0) << "a completed trade empties it";
    EXPECT_NE(Team_Of_Player(nBlockId), FIXTURE_HUMAN_TEAM);
}

// The block opens with the statistics periods to choose from and without the offers of its last
// opening: a new period lists none of them again.
TEST_F(TradesDialogTest, TheBlockOpensWithPeriodsAndWithoutTheOffersOfBefore) {
    gOwnerMode = 1;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        Set_Team_Financial_Stat(nTeam, FIN_CASH, 20000000);
    int nFirstOffers = 0, nPeriods = 0, nLaterOffers = -1;
    Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
        Double_Click_Block_Row(hDlg, FIXTURE_HUMAN_TEAM, 0);
        SendDlgItemMessageA(hDlg, 1375, CB_SETCURSEL, BLOCK_WANTS_CASH, 0);
        Test_Click_Control(hDlg, 1372);
        nFirstOffers = (int)SendDlgItemMessageA(hDlg, BLOCK_OFFERS, LB_GETCOUNT, 0, 0);
        EndDialog(hDlg, 1);
    });
    Open_Dialog(NULL, IDD_TRADING_BLOCK);
    ASSERT_GT(nFirstOffers, 0);
    Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
        nPeriods = (int)SendDlgItemMessageA(hDlg, 1223, CB_GETCOUNT, 0, 0);
        Test_Choose_Row(hDlg, 1223, 1);
        nLaterOffers = (int)SendDlgItemMessageA(hDlg, BLOCK_OFFERS, LB_GETCOUNT, 0, 0);
        EndDialog(hDlg, 1);
    });
    Open_Dialog(NULL, IDD_TRADING_BLOCK);
    EXPECT_EQ(nPeriods, 3);
    EXPECT_EQ(nLaterOffers, 0);
}

// Another period lists the offers in hand again, with that period's figures.
TEST_F(TradesDialogTest, AnotherPeriodListsTheOffersAgain) {
    TRADE_OFFER offer;
    Init_Trade_Offer(&offer);
    offer.acTeam[0] = FIXTURE_HUMAN_TEAM;
    offer.acTeam[1] = TRADE_PARTNER;
    Add_Trade_Item(&offer, 0, 3);
    Add_Trade_Item(&offer, 1, 3);
    std::string stRow;
    Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
        SendDlgItemMessageA(hDlg, 1375, CB_SETCURSEL, POS_QB, 0);
        gTradingBlockOffers[0] = offer;
        Test_Choose_Row(hDlg, 1223, 1);
        char szRow[512] = "";
        if (SendDlgItemMessageA(hDlg, BLOCK_OFFERS, LB_GETCOUNT, 0, 0) == 1)
            SendDlgItemMessageA(hDlg, BLOCK_OFFERS, LB_GETTEXT, 0, (LPARAM)szRow);
        stRow = szRow;
        EndDialog(hDlg, 1);
    });
    Open_Dialog(NULL, IDD_TRADING_BLOCK);
    char szExpected[512];
    Format_Block_Offer(&offer, POS_QB, szExpected, sizeof szExpected);
    EXPECT_EQ(gStatPeriod, 1);
    EXPECT_EQ(stRow, szExpected);
}

// The block's cash spin steps by the price step in dollars, up to the team's cash and down to 0.
TEST_F(TradesDialogTest, TheBlocksCashSpinStepsByThePriceStep) {
    gOwnerMode = 1;
    Set_Universe_Stat(UNIVERSE_INFLATION, 1000);  // a step of $100,000
    Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_CASH, 250000);
    std::vector<std::string> astShown;
    Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
        for (int nUp : {1, 1, 1, 0, 0, 0}) {
            SendMessageA(hDlg, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nUp),
                         (LPARAM)GetDlgItem(hDlg, 1209));
            astShown.push_back(Test_Control_Text(hDlg, 1127));
        }
        EndDialog(hDlg, 1);
    });
    Open_Dialog(NULL, IDD_TRADING_BLOCK);
    EXPECT_EQ(astShown,
              (std::vector<std::string>{"100,000", "200,000", "200,000", "100,000", "0", "0"}));
}

// The offers list's row counts each time it is emptied, and the procedure it had.
std::vector<int> gOfferRowsAtReset;
WNDPROC gOffersListProc = NULL;

LRESULT CALLBACK Offers_List_Recorder(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == LB_RESETCONTENT)
        gOfferRowsAtReset.push_back((int)CallWindowProcA(gOffersListProc, hWnd, LB_GETCOUNT, 0, 0));
    return CallWindowProcA(gOffersListProc, hWnd, uMsg, wParam, lParam);
}

// The offers show while the search runs; when it ends the list holds every offer found, in the
// order the offers were put in, each row naming its own offer.
TEST_F(TradesDialogTest, TheOffersShowAsTheyComeThenInTheirOrder) {
    gOwnerMode = 1;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        Set_Team_Financial_Stat(nTeam, FIN_CASH, 20000000);
    gOfferRowsAtReset.clear();
    std::vector<std::string> astRows;
    std::vector<int> anRecords;
    Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
        Double_Click_Block_Row(hDlg, FIXTURE_HUMAN_TEAM, 0);
        SendDlgItemMessageA(hDlg, 1375, CB_SETCURSEL, BLOCK_WANTS_CASH, 0);
        HWND hList = GetDlgItem(hDlg, BLOCK_OFFERS);
        gOffersListProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
            hList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Offers_List_Recorder)));
        Test_Click_Control(hDlg, 1372);
        SetWindowLongPtrA(hList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gOffersListProc));
        for (int nRow = 0; nRow < (int)SendMessageA(hList, LB_GETCOUNT, 0, 0); nRow++) {
            char szRow[512] = "";
            SendMessageA(hList, LB_GETTEXT, nRow, (LPARAM)szRow);
            astRows.push_back(szRow);
            anRecords.push_back((int)SendMessageA(hList, LB_GETITEMDATA, nRow, 0));
        }
        EndDialog(hDlg, 1);
    });
    Open_Dialog(NULL, IDD_TRADING_BLOCK);
    ASSERT_GT(astRows.size(), 1u);
    bool bShownWhileSearching = false;  // some rows, not yet all
    for (int nRows : gOfferRowsAtReset)
        bShownWhileSearching |= nRows > 0 && nRows < (int)astRows.size();
    EXPECT_TRUE(bShownWhileSearching);
    std::vector<std::string> astExpected;
    std::vector<int> anExpected;
    for (int n = 0; n < TRADING_BLOCK_OFFERS; n++) {
        if (!Validate_Trade_Offer(&gTradingBlockOffers[n]))
            continue;
        char szRow[512];
        Format_Block_Offer(&gTradingBlockOffers[n], BLOCK_WANTS_CASH, szRow, sizeof szRow);
        astExpected.push_back(szRow);
        anExpected.push_back(n);
    }
    EXPECT_EQ(astRows, astExpected);
    EXPECT_EQ(anRecords, anExpected);
}

// The search steps the bar once for every other team, then puts it away and gives the dialog
// back. A block player changed on his card takes the offers with him: another period shows none.
TEST_F(TradesDialogTest, TheSearchStepsPerTeamAndAChangedCardDropsTheOffers) {
    gOwnerMode = 1;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        Set_Team_Financial_Stat(nTeam, FIN_CASH, 20000000);
    int nOffers = 0, nBarPosition = -1, nLaterOffers = -1, nCardSlot = -1;
    bool bBarShown = true, bEnabled = false;
    Test_Script_Dialog(IDD_SCOUTING_REPORT, [&](HWND hCard) {
        nCardSlot = gScoutSlot;
        Set_Player_Vital_Stat(FIXTURE_HUMAN_TEAM, gScoutSlot, VITAL_CONTRACT_YEARS_LEFT, 9);
        Test_Click_Control(hCard, IDOK);
    });
    Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
        Double_Click_Block_Row(hDlg, FIXTURE_HUMAN_TEAM, 0);
        SendDlgItemMessageA(hDlg, 1375, CB_SETCURSEL, BLOCK_WANTS_CASH, 0);
        Test_Click_Control(hDlg, 1372);
        nOffers = (int)SendDlgItemMessageA(hDlg, BLOCK_OFFERS, LB_GETCOUNT, 0, 0);
        HWND hBar = GetDlgItem(hDlg, 1083);
        nBarPosition = (int)SendMessageA(hBar, PBM_GETPOS, 0, 0);
        bBarShown = IsWindowVisible(hBar) != 0;
        bEnabled = IsWindowEnabled(hDlg) != 0;
        Test_Choose_Row(hDlg, BLOCK_ROSTER, 0);
        Test_Click_Control(hDlg, 1045);  // his card
        Test_Choose_Row(hDlg, 1223, 1);
        nLaterOffers = (int)SendDlgItemMessageA(hDlg, BLOCK_OFFERS, LB_GETCOUNT, 0, 0);
        EndDialog(hDlg, 1);
    });
    Open_Dialog(NULL, IDD_TRADING_BLOCK);
    ASSERT_GT(nOffers, 0);
    EXPECT_EQ(nBarPosition, Count_Active_Teams() - 1);
    EXPECT_FALSE(bBarShown);
    EXPECT_TRUE(bEnabled);
    EXPECT_EQ(nCardSlot, 0);
    EXPECT_EQ(nLaterOffers, 0);
}

// A right click on the block list's header opens its column menu; one on the rows does not.
TEST_F(TradesDialogTest, TheBlocksHeaderMenuOpensFromTheHeaderOnly) {
    auto Count_Menus = [] {
        int nMenus = 0;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            nMenus += shown.nKind == TEST_SHOWN_POPUP_MENU;
        return nMenus;
    };
    int anMenus[2] = {-1, -1};
    Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
        HWND hList = GetDlgItem(hDlg, BLOCK_ROSTER);
        HWND hHeader = (HWND)SendMessageA(hList, LVM_GETHEADER, 0, 0);
        const HWND ahFrom[2] = {hList, hHeader};
        for (int n = 0; n < 2; n++) {
            NMHDR notify = {ahFrom[n], (UINT_PTR)GetDlgCtrlID(ahFrom[n]), (UINT)NM_RCLICK};
            Test_Clear_Transcript();
            SendMessageA(hDlg, WM_NOTIFY, notify.idFrom, (LPARAM)&notify);
            anMenus[n] = Count_Menus();
        }
        EndDialog(hDlg, 1);
    });
    Open_Dialog(NULL, IDD_TRADING_BLOCK);
    EXPECT_EQ(anMenus[0], 0);
    EXPECT_EQ(anMenus[1], 1);
}

// The offers list stands each row's fields on tab stops 80, 220 and 360 dialog units.
TEST_F(TradesDialogTest, TheOffersListStandsOnItsTabStops) {
    Init_Trade_Offer(&gTradeOffer);
    Test_Script_Dialog(IDD_TRADING_BLOCK, [&](HWND hDlg) {
        HWND hList = GetDlgItem(hDlg, BLOCK_OFFERS);
        SendMessageA(hList, LB_ADDSTRING, 0, (LPARAM) "H\tH\tH\tH");
        EXPECT_TRUE(Test_Snapshot_Window(hList, false, "offers.png"));
        EndDialog(hDlg, 1);
    });
    Open_Dialog(NULL, IDD_TRADING_BLOCK);
    int nWidth = 0, nHeight = 0;
    std::vector<uint32_t> aPixels;
    ASSERT_TRUE(Test_Read_Png("offers.png", &nWidth, &nHeight, &aPixels));
    // Where each letter of the first row begins.
    const uint32_t nBackground = aPixels[(size_t)(nHeight - 1) * nWidth + nWidth / 2];
    std::vector<int> aStarts;
    bool bInk = false;
    for (int x = 0; x < nWidth; x++) {
        bool bColumn = false;
        for (int y = 0; y < 12 && y < nHeight; y++)
            bColumn |= aPixels[(size_t)y * nWidth + x] != nBackground;
        if (bColumn && !bInk)
            aStarts.push_back(x);
        bInk = bColumn;
    }
    ASSERT_GE(aStarts.size(), 4u);
    const int nBaseX = LOWORD(GetDialogBaseUnits());
    const int kStops[] = {80, 220, 360};
    for (int n = 0; n < 3; n++)
        EXPECT_EQ(aStarts[n + 1] - aStarts[0], kStops[n] * nBaseX / 4) << kStops[n];
}

// An offer's row: the offering team, then at most three of its items, the third followed by
// " ..." when more come; an offer of cash alone shows the amount. A block of one position shows
// the statistics of an offer made of a single player.
TEST_F(TradesDialogTest, AnOffersRowNamesTheTeamAndItsFirstThreeItems) {
    char szAbbreviation[TEAM_STRING_SIZE];
    Get_Team_String(szAbbreviation, sizeof szAbbreviation, TRADE_PARTNER, TEAM_ABBREVIATION);
    auto Row = [&](std::vector<int> aSlots, int nCash, int nKind = BLOCK_WANTS_ANY) {
        TRADE_OFFER offer;
        Init_Trade_Offer(&offer);
        offer.acTeam[0] = FIXTURE_HUMAN_TEAM;
        offer.acTeam[1] = TRADE_PARTNER;
        for (int nSlot : aSlots)
            Add_Trade_Item(&offer, 1, nSlot);
        offer.nCash = nCash;
        char szRow[512];
        Format_Block_Offer(&offer, nKind, szRow, sizeof szRow);
        std::vector<std::string> aFields;
        std::string stRow = szRow;
        for (size_t nAt = 0;; nAt = stRow.find('\t', nAt) + 1) {
            aFields.push_back(stRow.substr(nAt, stRow.find('\t', nAt) - nAt));
            if (stRow.find('\t', nAt) == std::string::npos)
                break;
        }
        return aFields;
    };
    auto Name = [](int nSlot) {
        char szName[64];
        Get_Player_Full_Name(TRADE_PARTNER, nSlot, szName, sizeof szName);
        return std::string(szName);
    };
    std::vector<std::string> aFour = Row({4, 5, 6, 7}, 0);
    ASSERT_EQ(aFour.size(), 4u);
    EXPECT_EQ(aFour[0], std::string(szAbbreviation) + " offers");
    for (int n = 1; n <= 3; n++)
        EXPECT_EQ(aFour[n].rfind(Name(n + 3), 0), 0u) << aFour[n];
    EXPECT_EQ(aFour[3].substr(aFour[3].size() - 4), " ...");
    std::vector<std::string> aThree = Row({4, 5, 6}, 0);
    ASSERT_EQ(aThree.size(), 4u);
    EXPECT_EQ(aThree[3].find("..."), std::string::npos);
    EXPECT_EQ(Row({}, -5000000),
              (std::vector<std::string>{std::string(szAbbreviation) + " offers", "$5,000,000"}));

    Set_Player_Stat(TRADE_PARTNER, 4, gStatPeriod, STAT_GAMES, 1);
    char szSummary[256];
    Format_Player_Stat_Summary(TRADE_PARTNER, 4, gStatPeriod, szSummary, sizeof szSummary);
    ASSERT_NE(szSummary[0], 0);
    std::vector<std::string> aOne = Row({4}, 0, POS_QB);
    ASSERT_EQ(aOne.size(), 3u);
    EXPECT_EQ(aOne[2], szSummary);
    EXPECT_EQ(Row({4}, 0).size(), 2u);
    EXPECT_EQ(Row({4, 5}, 0, POS_QB).size(), 3u);
    EXPECT_EQ(Row({}, -5000000, POS_QB).size(), 2u);
}

// A completed trade clears the offer, cash included: both cash boxes go back to 0.
TEST_F(TradesDialogTest, ACompletedTradeEmptiesTheCashBoxes) {
    gCommissionerMode = 1;
    gOwnerMode = 1;
    for (int nTeam : {FIXTURE_HUMAN_TEAM, TRADE_PARTNER})
        Set_Team_Financial_Stat(nTeam, FIN_CASH, 50000000);
    std::string stOffered, stAfter;
    Run_Trades([&](HWND hDlg) {
        SendMessageA(hDlg, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 1),
                     (LPARAM)GetDlgItem(hDlg, TRADES_USER_SPIN));
        Double_Click_Row(hDlg, TRADES_USER_ROSTER, 2);
        stOffered = Test_Control_Text(hDlg, TRADES_USER_CASH);
        Test_Click_Control(hDlg, TRADES_SUBMIT);
        stAfter = Test_Control_Text(hDlg, TRADES_USER_CASH) + "|" +
                  Test_Control_Text(hDlg, TRADES_PARTNER_CASH);
    });
    EXPECT_EQ(gTradeOffer.nDone, 1);
    EXPECT_NE(stOffered, "0");
    EXPECT_EQ(stAfter, "0|0");
}

// Each side's Add puts the row chosen in its roster into its offer, once, without a word.
TEST_F(TradesDialogTest, EachSidesAddOffersItsChosenRowOnce) {
    const struct {
        int nRoster, nAdd, nOffer;
    } kHalves[] = {{TRADES_USER_ROSTER, TRADES_USER_ADD, TRADES_USER_OFFER},
                   {TRADES_PARTNER_ROSTER, TRADES_PARTNER_ADD, TRADES_PARTNER_OFFER}};
    for (int nSide = 0; nSide < 2; nSide++) {
        SCOPED_TRACE(nSide);
        Init_Trade_Offer(&gTradeOffer);
        int nRows = -1;
        Run_Trades([&](HWND hDlg) {
            EXPECT_TRUE(Test_Choose_Row(hDlg, kHalves[nSide].nRoster, 3));
            Test_Click_Control(hDlg, kHalves[nSide].nAdd);
            Test_Click_Control(hDlg, kHalves[nSide].nAdd);
            nRows = (int)SendDlgItemMessageA(hDlg, kHalves[nSide].nOffer, LB_GETCOUNT, 0, 0);
        });
        EXPECT_EQ(nRows, 1);
        EXPECT_EQ(gTradeOffer.aabItems[nSide][0], 3);
        EXPECT_EQ(Count_Trade_Offer_Items(&gTradeOffer, nSide), 1);
        EXPECT_EQ(Count_Trade_Offer_Items(&gTradeOffer, 1 - nSide), 0);
    }
    int nBoxes = 0;
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        nBoxes += shown.nKind == TEST_SHOWN_MESSAGE_BOX;
    EXPECT_EQ(nBoxes, 0);
}

// A player's row in the roster lists: name, position, age, cap impact, years left and rating,
// each padded to its column and followed by a tab.
TEST_F(TradesDialogTest, APlayersRowHoldsItsSixColumns) {
    Set_Player_Vital_Stat(TRADE_PARTNER, 0, VITAL_POSITION, POS_QB);
    Set_Player_Vital_Stat(TRADE_PARTNER, 0, VITAL_CONTRACT_YEARS_LEFT, 3);
    char szRow[256];
    Format_Trade_Player_Row(TRADE_PARTNER, 0, szRow, sizeof szRow);
    std::vector<std::string> aColumns;
    std::string stRow = szRow;
    for (size_t nAt = 0; nAt < stRow.size(); nAt = stRow.find('\t', nAt) + 1)
        aColumns.push_back(stRow.substr(nAt, stRow.find('\t', nAt) - nAt));
    ASSERT_EQ(aColumns.size(), 6u) << szRow;
    char szName[64];
    Get_Player_Last_First_Name(TRADE_PARTNER, 0, szName, sizeof szName);
    EXPECT_EQ(aColumns[0], szName);
    EXPECT_EQ(aColumns[1], "   QB");
    EXPECT_EQ(aColumns[2], std::to_string(Get_Player_Exact_Age(TRADE_PARTNER, 0)));
    EXPECT_EQ(aColumns[3].size(), 10u);
    EXPECT_NE(aColumns[3].find('$'), std::string::npos);
    EXPECT_EQ(aColumns[4], " 3");
}

// A pick the team no longer holds reads as one of seven made-up texts, chosen by the team times
// the pick's number.
TEST_F(TradesDialogTest, APickNotHeldReadsAsAStandIn) {
    const struct {
        int nTeam, nPick;
        const char* szText;
    } kCases[] = {
        {1, 21, "a bag of footballs"},
        {2, 22, "some ointment"},
        {3, 25, "a lucky penny"},
        {6, 22, "a stuffed armadillo"},
    };
    for (const auto& c : kCases) {
        ASSERT_LE(Count_Team_Draft_Picks_Three_Years(c.nTeam), c.nPick) << c.nTeam;
        char szItem[128] = "";
        Format_Trade_Offer_Item(c.nTeam, Find_Free_Player_Slot(c.nTeam) + c.nPick, szItem,
                                sizeof szItem);
        EXPECT_STREQ(szItem, c.szText) << c.nTeam;
    }
}

// The partner's hint lists what he is in the market for.
TEST_F(TradesDialogTest, TheHintListsThePartnersNeeds) {
    char aszLines[5][TRADE_HINT_LINE_SIZE];
    int nLines = List_Trade_Hints(TRADE_PARTNER, aszLines, 5);
    ASSERT_GT(nLines, 0);
    std::vector<std::string> aShown;
    Test_Script_Dialog(IDD_TRADE_HINT, [&](HWND hDlg) {
        int nCount = (int)SendDlgItemMessageA(hDlg, HINT_LIST, LB_GETCOUNT, 0, 0);
        for (int n = 0; n < nCount; n++) {
            char szLine[TRADE_HINT_LINE_SIZE] = "";
            SendDlgItemMessageA(hDlg, HINT_LIST, LB_GETTEXT, n, (LPARAM)szLine);
            aShown.push_back(szLine);
        }
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_TRADE_HINT);
    EXPECT_EQ(aShown, std::vector<std::string>(aszLines, aszLines + nLines));
}

}  // namespace
