// The finance dialogs: budgets and prices step by their spins and stop at their bounds, price
// boxes take no typed keys, a sell-out is marked, a first season has no last-season figures, and only
// the user's own team (or the Commissioner) may change them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "common/jpeg_file.h"
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/saved_state.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "dialogs/dialogs.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "shell/shell.h"

namespace {

#define FINANCE_OTHER_TEAM 4

class FinanceDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gAllTeamsComputer = 0;
        gUserTeam = FIXTURE_HUMAN_TEAM;
        gDialogTeam = FIXTURE_HUMAN_TEAM;
        gCommissionerMode = 0;
        gOwnerMode = 1;
        Set_Universe_Stat(UNIVERSE_INFLATION, 1000);
    }

    static void Click_Spin(HWND hDlg, int nSpin, bool bUp) {
        SendMessageA(hDlg, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, bUp ? 1 : 0),
                     (LPARAM)GetDlgItem(hDlg, nSpin));
    }
};

TEST_F(FinanceDialogsTest, SpinStepsStopAtTheirBounds) {
    struct {
        int (*pStep)(int, int, int);
        int nValue, bUp, nExpected;
    } kCases[] = {
        {Step_Budget, 49995000, 1, 50000000},
        {Step_Budget, 50000000, 1, 50000000},
        {Step_Budget, 5000, 0, 0},
        {Step_Budget, 123456, 1, 130000},
        {Step_Ticket_Price, 0, 0, 0},
        {Step_Ticket_Price, 50000, 1, 50000},
        {Step_Ticket_Price, 4550, 1, 4600},
        {Step_Concession_Price, 9990, 1, 10000},
        {Step_Concession_Price, 10, 0, 0},
        {Step_Concession_Price, 500, 1, 525},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.pStep(c.nValue, c.bUp, 1000), c.nExpected) << c.nValue << " up " << c.bUp;
}

// The spin's own arrows, pressed again and again: up raises the price a step each time, down
// lowers it.
TEST_F(FinanceDialogsTest, TheSpinsArrowsStepThePrice) {
    Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_TICKET_PRICE, 4900);
    std::vector<std::string> astPrices;
    Test_Script_Dialog(IDD_TICKETS, [&](HWND hDlg) {
        for (bool bUp : {true, true, false}) {
            Press_Spin_Arrow(hDlg, IDC_TICKET_SPIN, bUp);
            astPrices.push_back(Test_Control_Text(hDlg, IDC_TICKET_PRICE));
        }
    });
    Open_Dialog(NULL, IDD_TICKETS);
    EXPECT_EQ(astPrices, (std::vector<std::string>{"50.00", "51.00", "50.00"}));
}

TEST_F(FinanceDialogsTest, TicketSpinTypedPriceAndSellOut) {
    Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_TICKET_PRICE, 4950);
    const int nCapacity = 60000;
    Set_Team_Stadium_Stat(FIXTURE_HUMAN_TEAM, STADIUM_CAPACITY, nCapacity);
    Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_LAST_ATTENDANCE, nCapacity);
    Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_LAST_GATE, nCapacity * 50);
    std::string stPrice, stTyped, stCrowd, stAverage;
    Test_Script_Dialog(IDD_TICKETS, [&](HWND hDlg) {
        Click_Spin(hDlg, IDC_TICKET_SPIN, true);
        stPrice = Test_Control_Text(hDlg, IDC_TICKET_PRICE);
        Test_Type_Into(hDlg, IDC_TICKET_PRICE, "1.00");
        stTyped = Test_Control_Text(hDlg, IDC_TICKET_PRICE);
        stCrowd = Test_Control_Text(hDlg, IDC_TICKET_LAST_ATTENDANCE);
        stAverage = Test_Control_Text(hDlg, IDC_TICKET_LAST_PRICE);
    });
    Open_Dialog(NULL, IDD_TICKETS);
    EXPECT_EQ(Get_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_TICKET_PRICE), 5000);
    EXPECT_EQ(stPrice, "50.00");
    EXPECT_EQ(stTyped, "50.00");
    EXPECT_EQ(stCrowd.back(), '*');
    EXPECT_EQ(stAverage, "$50.00");
}

// Tickets shows the people of the team's city and of its region, with commas.
TEST_F(FinanceDialogsTest, TicketsShowsTheCityAndRegionPopulations) {
    const int nCity = Get_Team_Stat(FIXTURE_HUMAN_TEAM, TEAM_CITY_INDEX);
    Set_City_Stat(nCity, CITY_POPULATION, 2345678);
    Set_City_Stat(nCity, CITY_REGION_POPULATION, 5432109);
    std::string stCity, stRegion;
    Test_Script_Dialog(IDD_TICKETS, [&](HWND hDlg) {
        stCity = Test_Control_Text(hDlg, IDC_TICKET_CITY_POPULATION);
        stRegion = Test_Control_Text(hDlg, IDC_TICKET_REGION_POPULATION);
    });
    Open_Dialog(NULL, IDD_TICKETS);
    EXPECT_EQ(stCity, "2,345,678");
    EXPECT_EQ(stRegion, "5,432,109");
}

// Tickets opens to the till's sound and shows this season and the last one, each per game and in
// all, under its year.
TEST_F(FinanceDialogsTest, TicketsShowsThisSeasonAndTheLastPerGameAndInAll) {
    const int nTeam = FIXTURE_HUMAN_TEAM;
    gSeasonNumber = 1;
    Set_Team_Financial_Stat(nTeam, FIN_HOME_GAMES, 4);
    Set_Team_Financial_Stat(nTeam, FIN_GATE_REVENUE, 8000000);
    Set_Team_Financial_Stat(nTeam, FIN_HOME_ATTENDANCE, 240000);
    Set_Team_Financial_Stat(nTeam, FIN_SEASON_HOME_GAMES, 8);
    Set_Team_Financial_Stat(nTeam, FIN_PROJECTED_GATE, 12000000);
    Set_Team_Financial_Stat(nTeam, FIN_PROJECTED_ATTENDANCE, 440000);
    gSoundEffects = 1;
    const int kIds[] = {IDC_TICKET_REVENUE_CAPTION,      IDC_TICKET_REVENUE,
                        IDC_TICKET_TOTAL_CAPTION,        IDC_TICKET_TOTAL,
                        IDC_TICKET_CROWD_CAPTION,        IDC_TICKET_CROWD,
                        IDC_TICKET_LAST_REVENUE_CAPTION, IDC_TICKET_LAST_REVENUE,
                        IDC_TICKET_LAST_TOTAL_CAPTION,   IDC_TICKET_LAST_TOTAL,
                        IDC_TICKET_LAST_CROWD_CAPTION,   IDC_TICKET_LAST_CROWD};
    std::string stShown;
    Test_Script_Dialog(IDD_TICKETS, [&](HWND hDlg) {
        for (int nId : kIds)
            stShown += Test_Control_Text(hDlg, nId) + "|";
    });
    Open_Dialog(NULL, IDD_TICKETS);
    gSoundEffects = 0;
    const std::string stYear = std::to_string(Get_Season_Year());
    const std::string stLastYear = std::to_string(Get_Season_Year() - 1);
    EXPECT_EQ(stShown, stYear + " (Per Game)|$2,000,000|" + stYear + " (Total)|240,000|" + stYear +
                           " (Per Game)|60,000|" + stLastYear + " (Per Game)|$1,500,000|" +
                           stLastYear + " (Total)|440,000|" + stLastYear + " (Per Game)|55,000|");
    EXPECT_EQ(Test_Get_Last_Sound().stFile, "sound/cash.wav");
}

// A full house is a sell-out, and so is a crowd with standing room beyond the seats; the note
// below tells a person who reads more people than seats why. The price paid on average is the
// gate over the crowd, to the nearest cent.
TEST_F(FinanceDialogsTest, ASellOutIsMarkedAtOrAboveTheCapacity) {
    const char* szNote =
        "* Sold out. Standing room lets a sold-out crowd reach 110% of the stadium's seats.";
    const struct {
        int nCapacity, nCrowd, nGate;
        const char *szShown, *szNote, *szPrice;
    } kCases[] = {{60000, 59999, 0, "59,999", "", "$0.00"},
                  {60000, 60000, 2730360, "60,000*", szNote, "$45.51"},  // 45.506 rounds up
                  {60000, 63000, 2835000, "63,000*", szNote, "$45.00"},
                  {0, 0, 0, "0", "", "$0.00"}};  // no stadium, no game
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nCrowd);
        Set_Team_Stadium_Stat(FIXTURE_HUMAN_TEAM, STADIUM_CAPACITY, c.nCapacity);
        Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_LAST_ATTENDANCE, c.nCrowd);
        Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_LAST_GATE, c.nGate);
        std::string stCrowd, stNote, stPrice;
        Test_Script_Dialog(IDD_TICKETS, [&](HWND hDlg) {
            stCrowd = Test_Control_Text(hDlg, IDC_TICKET_LAST_ATTENDANCE);
            stNote = Test_Control_Text(hDlg, IDC_TICKET_SELL_OUT_NOTE);
            stPrice = Test_Control_Text(hDlg, IDC_TICKET_LAST_PRICE);
        });
        Open_Dialog(NULL, IDD_TICKETS);
        EXPECT_EQ(stCrowd, c.szShown);
        EXPECT_EQ(stNote, c.szNote);
        EXPECT_EQ(stPrice, c.szPrice);
    }
}

TEST_F(FinanceDialogsTest, OnlyTheUsersTeamOrTheCommissionerChangesBudgets) {
    struct {
        int nUser, nTeam, bCommissioner;
        bool bChanges;
    } kCases[] = {{FIXTURE_HUMAN_TEAM, FIXTURE_HUMAN_TEAM, 0, true},
                  {FIXTURE_HUMAN_TEAM, FINANCE_OTHER_TEAM, 0, false},
                  {FIXTURE_HUMAN_TEAM, FINANCE_OTHER_TEAM, 1, true},
                  {FINANCE_OTHER_TEAM, FINANCE_OTHER_TEAM, 0, true},
                  {FINANCE_OTHER_TEAM, FIXTURE_HUMAN_TEAM, 0, false}};
    for (const auto& c : kCases) {
        Test_Reset_Platform();
        gUserTeam = c.nUser;
        gDialogTeam = c.nTeam;
        gCommissionerMode = c.bCommissioner;
        Set_Team_Financial_Stat(c.nTeam, FIN_SPENDING_A, 1000000);
        bool bEnabled = false;
        Test_Script_Dialog(IDD_EXPENSES, [&](HWND hDlg) {
            bEnabled = IsWindowEnabled(GetDlgItem(hDlg, IDC_EXPENSE_SCOUTING_SPIN)) != 0;
            Click_Spin(hDlg, IDC_EXPENSE_SCOUTING_SPIN, true);
        });
        Open_Dialog(NULL, IDD_EXPENSES);
        EXPECT_EQ(bEnabled, c.bChanges) << "user " << c.nUser << " team " << c.nTeam;
        EXPECT_EQ(Get_Team_Financial_Stat(c.nTeam, FIN_SPENDING_A), c.bChanges ? 1010000 : 1000000);
    }
}

// Prices change through the spins only: a price box takes no typed keys.
TEST_F(FinanceDialogsTest, PriceBoxesTakeNoTypedKeys) {
    const struct {
        int nTemplate, nBox;
    } kCases[] = {{IDD_TICKETS, IDC_TICKET_PRICE},
                  {IDD_CONCESSIONS, IDC_BEVERAGE_PRICE},
                  {IDD_CONCESSIONS, IDC_FOOD_PRICE},
                  {IDD_CONCESSIONS, IDC_SOUVENIR_PRICE}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nBox);
        std::string stShown, stTyped;
        Test_Script_Dialog(c.nTemplate, [&](HWND hDlg) {
            stShown = Test_Control_Text(hDlg, c.nBox);
            Test_Type_Into(hDlg, c.nBox, "1.00");
            stTyped = Test_Control_Text(hDlg, c.nBox);
        });
        Open_Dialog(NULL, c.nTemplate);
        EXPECT_FALSE(stShown.empty());
        EXPECT_EQ(stTyped, stShown);
    }
}

// A budget's rank counts the teams above it, and half the teams level with it.
TEST_F(FinanceDialogsTest, BudgetRanksRunFromFirstToLast) {
    static_assert(FIXTURE_TEAM_COUNT == 32, "the ranks below are of 32 teams");
    const struct {
        int nOwn, nRaised;  // the user's scouting budget; teams 1..nRaised get 3,000,000
        const char* szRank;
    } kCases[] = {{5000000, 0, "(1st)"},   {2000000, 1, "(2nd)"},   {2000000, 2, "(3rd)"},
                  {2000000, 3, "(4th)"},   {0, 0, "(32nd)"},        {1000000, 0, "(17th)"},
                  {2000000, 11, "(12th)"}, {2000000, 12, "(13th)"}, {2000000, 20, "(21st)"}};
    for (const auto& c : kCases) {
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
            Set_Team_Financial_Stat(nTeam, FIN_SPENDING_A, nTeam <= c.nRaised ? 3000000 : 1000000);
        Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_SPENDING_A, c.nOwn);
        std::string stRank;
        Test_Script_Dialog(IDD_EXPENSES, [&](HWND hDlg) {
            stRank = Test_Control_Text(hDlg, IDC_EXPENSE_SCOUTING_RANK);
        });
        Open_Dialog(NULL, IDD_EXPENSES);
        EXPECT_EQ(stRank, c.szRank) << c.nOwn << " " << c.nRaised;
    }
}

// Each finance dialog opens with the teams listed and the dialog team chosen.
// The team list shows the dialog team; the team chosen in it becomes the dialog team, and the
// dialog then shows what it shows when it opens on that team.
TEST_F(FinanceDialogsTest, TheTeamListShowsAndChoosesTheDialogTeam) {
    auto Texts = [](HWND hDlg) {  // every control's text, in order
        std::string stTexts;
        for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            char szText[256] = "";
            GetWindowTextA(h, szText, sizeof szText);
            stTexts += std::string(szText) + "|";
        }
        return stTexts;
    };
    for (int nStat : {FIN_TICKET_PRICE, FIN_FOOD_PRICE, FIN_SPENDING_A})
        Set_Team_Financial_Stat(2, nStat, Get_Team_Financial_Stat(2, nStat) + 25);
    Set_Team_Financial_Stat(2, FIN_CASH, 7654321);
    for (int nTemplate : {IDD_TICKETS, IDD_CONCESSIONS, IDD_EXPENSES}) {
        gDialogTeam = FINANCE_OTHER_TEAM;
        int nRows = 0, nChosen = -1, nDialogTeam = -1;
        std::string stOpened, stChosen, stOpenedOnIt;
        Test_Script_Dialog(nTemplate, [&](HWND hDlg) {
            nRows = (int)SendDlgItemMessageA(hDlg, IDC_TEAM_COMBO, CB_GETCOUNT, 0, 0);
            nChosen = Test_Control_Selection(hDlg, IDC_TEAM_COMBO);
            stOpened = Texts(hDlg);
            Test_Choose_Row(hDlg, IDC_TEAM_COMBO, 2);
            nDialogTeam = Get_Dialog_Team();
            stChosen = Texts(hDlg);
        });
        Open_Dialog(NULL, nTemplate);
        Test_Script_Dialog(nTemplate, [&](HWND hDlg) { stOpenedOnIt = Texts(hDlg); });
        Open_Dialog(NULL, nTemplate);
        EXPECT_EQ(nRows, FIXTURE_TEAM_COUNT) << nTemplate;
        EXPECT_EQ(nChosen, FINANCE_OTHER_TEAM) << nTemplate;
        EXPECT_EQ(nDialogTeam, 2) << nTemplate;
        EXPECT_NE(stOpened, stOpenedOnIt) << nTemplate;
        EXPECT_EQ(stChosen, stOpenedOnIt) << nTemplate;
    }
}

// The team combo's row becomes the dialog team only when it names another team; the controls
// stand in the dialogs' bold font.
TEST_F(FinanceDialogsTest, OnlyAnotherTeamsRowChangesTheDialogTeam) {
    int anTaken[3] = {-1, -1, -1};
    bool bBold = false;
    Test_Script_Dialog(IDD_TICKETS, [&](HWND hDlg) {
        HFONT hShown = (HFONT)SendDlgItemMessageA(hDlg, IDC_TEAM_COMBO, WM_GETFONT, 0, 0);
        Set_Dialog_Font(hDlg);
        bBold = (HFONT)SendDlgItemMessageA(hDlg, IDC_TEAM_COMBO, WM_GETFONT, 0, 0) == hShown;
        const int kRows[] = {FIXTURE_HUMAN_TEAM, -1, 2};  // the team shown, no row, another
        for (int n = 0; n < 3; n++) {
            SendDlgItemMessageA(hDlg, IDC_TEAM_COMBO, CB_SETCURSEL, kRows[n], 0);
            anTaken[n] = Take_Finance_Team_Choice(hDlg);
        }
        EndDialog(hDlg, 0);
    });
    Open_Dialog(NULL, IDD_TICKETS);
    EXPECT_TRUE(bBold);
    EXPECT_EQ(anTaken[0], 0);
    EXPECT_EQ(anTaken[1], 0);
    EXPECT_EQ(anTaken[2], 1);
    EXPECT_EQ(Get_Dialog_Team(), 2);
}

TEST_F(FinanceDialogsTest, CashShowsADebtWithItsSign) {
    const struct {
        int nCash;
        const char* szShown;
    } kCases[] = {{1234567, "$1,234,567"}, {0, "$0"}, {-1234567, "-$1,234,567"}};
    for (const auto& c : kCases) {
        Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_CASH, c.nCash);
        std::string stCash;
        Test_Script_Dialog(IDD_EXPENSES,
                           [&](HWND hDlg) { stCash = Test_Control_Text(hDlg, IDC_EXPENSE_CASH); });
        Open_Dialog(NULL, IDD_EXPENSES);
        EXPECT_EQ(stCash, c.szShown);
    }
}

// After the first season each kind shows its last game, and this and last season per home game,
// with the totals of the three kinds.
TEST_F(FinanceDialogsTest, ConcessionProfitsPerGameByKindAndInAll) {
    gSeasonNumber = 1;
    Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_HOME_GAMES, 2);
    Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_SEASON_HOME_GAMES, 8);
    const struct {
        int nPriceStat, nLastGame, nThisSeason, nLastSeason;
        int nLastGameId, nThisSeasonId, nLastSeasonId;
        const char* szShown;
    } kKinds[] = {{FIN_BEVERAGE_PRICE, 1000, 4000, 8000, IDC_BEVERAGE_LAST_GAME,
                   IDC_BEVERAGE_THIS_SEASON, IDC_BEVERAGE_LAST_SEASON, "$1,000|$2,000|$1,000"},
                  {FIN_FOOD_PRICE, 2000, 6000, 16000, IDC_FOOD_LAST_GAME, IDC_FOOD_THIS_SEASON,
                   IDC_FOOD_LAST_SEASON, "$2,000|$3,000|$2,000"},
                  {FIN_SOUVENIR_PRICE, -500, 2000, 24000, IDC_SOUVENIR_LAST_GAME,
                   IDC_SOUVENIR_THIS_SEASON, IDC_SOUVENIR_LAST_SEASON, "-$500|$1,000|$3,000"}};
    for (const auto& k : kKinds) {
        Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, k.nPriceStat + 1, k.nLastGame);
        Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, k.nPriceStat + 2, k.nThisSeason);
        Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, k.nPriceStat + 3, k.nLastSeason);
    }
    std::string astShown[3], stTotals, stCaptions;
    Test_Script_Dialog(IDD_CONCESSIONS, [&](HWND hDlg) {
        for (int n = 0; n < 3; n++) {
            astShown[n] = Test_Control_Text(hDlg, kKinds[n].nLastGameId) + "|" +
                          Test_Control_Text(hDlg, kKinds[n].nThisSeasonId) + "|" +
                          Test_Control_Text(hDlg, kKinds[n].nLastSeasonId);
        }
        stTotals = Test_Control_Text(hDlg, IDC_CONCESSION_TOTAL_LAST_GAME) + "|" +
                   Test_Control_Text(hDlg, IDC_CONCESSION_TOTAL_THIS_SEASON) + "|" +
                   Test_Control_Text(hDlg, IDC_CONCESSION_TOTAL_LAST_SEASON);
        stCaptions = Test_Control_Text(hDlg, IDC_CONCESSION_THIS_SEASON_CAPTION) + "|" +
                     Test_Control_Text(hDlg, IDC_CONCESSION_LAST_SEASON_CAPTION);
    });
    Open_Dialog(NULL, IDD_CONCESSIONS);
    for (int n = 0; n < 3; n++)
        EXPECT_EQ(astShown[n], kKinds[n].szShown);
    EXPECT_EQ(stTotals, "$2,500|$6,000|$6,000");
    int nYear = Get_Season_Year();
    EXPECT_EQ(stCaptions, std::to_string(nYear) + " Profit Per Game|" + std::to_string(nYear - 1) +
                              " Profit Per Game");
}

// Each finance dialog's team rows are the dialog font's line and two pixels high.
TEST_F(FinanceDialogsTest, TeamRowsAreTheFontsLineAndTwoPixelsHigh) {
    for (int nTemplate : {IDD_TICKETS, IDD_CONCESSIONS, IDD_EXPENSES}) {
        SCOPED_TRACE(nTemplate);
        int nRow = -1, nLine = 0;
        Test_Script_Dialog(nTemplate, [&](HWND hDlg) {
            nRow = (int)SendDlgItemMessageA(hDlg, IDC_TEAM_COMBO, CB_GETITEMHEIGHT, 0, 0);
            HDC hdc = GetDC(hDlg);
            HGDIOBJ hOld = SelectObject(hdc, (HFONT)SendMessageA(hDlg, WM_GETFONT, 0, 0));
            TEXTMETRICA metrics = {};
            GetTextMetricsA(hdc, &metrics);
            SelectObject(hdc, hOld);
            ReleaseDC(hDlg, hdc);
            nLine = (int)(metrics.tmHeight + metrics.tmExternalLeading);
        });
        Open_Dialog(NULL, nTemplate);
        EXPECT_GT(nLine, 0);
        EXPECT_EQ(nRow, nLine + 2);
    }
}

// Concessions shows the skin's picture of each kind over its picture box.
TEST_F(FinanceDialogsTest, ConcessionsShowsEachKindsPicture) {
    struct {
        const char* szFile;
        int nPictureId;
        uint8_t red, green, blue;
    } const kPictures[] = {{"beverage", IDC_BEVERAGE_PICTURE, 250, 0, 0},
                           {"food", IDC_FOOD_PICTURE, 0, 250, 0},
                           {"souvenir", IDC_SOUVENIR_PICTURE, 0, 0, 250}};
    Init_Bitmap_Cache();
    const std::string stSkin = gSkinName;  // put back for the cases after
    safe_strncpy(gSkinName, "earth", (int)sizeof gSkinName);
    for (const char* szFolder : {"skins", "skins/earth", "skins/earth/dialogs",
                                 "skins/earth/dialogs/misc"})
        ASSERT_TRUE(Platform_Make_Directory(szFolder));
    for (const auto& picture : kPictures) {
        std::vector<uint8_t> samples;
        for (int n = 0; n < 16 * 16; n++)
            samples.insert(samples.end(), {picture.red, picture.green, picture.blue});
        Write_Jpeg_File(std::string("skins/earth/dialogs/misc/") + picture.szFile + ".jpg", 16,
                        16, 3, samples);
    }
    std::vector<uint32_t> aColours;
    Test_Script_Dialog(IDD_CONCESSIONS, [&](HWND hDlg) {
        std::vector<POINT> aPoints;
        for (const auto& picture : kPictures)
            aPoints.push_back(Control_Screen_Middle(hDlg, picture.nPictureId));
        aColours = Dialog_Colours_At(hDlg, aPoints, "concessions.png");
    });
    Open_Dialog(NULL, IDD_CONCESSIONS);
    Flush_Bitmap_Cache();
    safe_strncpy(gSkinName, stSkin.c_str(), (int)sizeof gSkinName);
    ASSERT_EQ(aColours.size(), 3u);
    for (int n = 0; n < 3; n++) {
        SCOPED_TRACE(kPictures[n].szFile);
        const uint32_t nShown = aColours[n];
        EXPECT_NEAR((int)(nShown >> 16 & 0xFF), kPictures[n].red, 12);
        EXPECT_NEAR((int)(nShown >> 8 & 0xFF), kPictures[n].green, 12);
        EXPECT_NEAR((int)(nShown & 0xFF), kPictures[n].blue, 12);
    }
}

// A league's first season has no last season in the books, only the projections a new game
// writes there: Tickets shows none of it, as Concessions does not, under last year's captions.
TEST_F(FinanceDialogsTest, FirstSeasonHasNoLastSeasonFigures) {
    ASSERT_EQ(Get_Season_Number(), 0);
    Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_SEASON_HOME_GAMES, 8);
    Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_PROJECTED_GATE, 12000000);
    Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_PROJECTED_ATTENDANCE, 462480);
    std::string stTickets;
    Test_Script_Dialog(IDD_TICKETS, [&](HWND hDlg) {
        for (int nId : {IDC_TICKET_LAST_REVENUE_CAPTION, IDC_TICKET_LAST_REVENUE,
                        IDC_TICKET_LAST_TOTAL, IDC_TICKET_LAST_CROWD})
            stTickets += Test_Control_Text(hDlg, nId) + "|";
    });
    Open_Dialog(NULL, IDD_TICKETS);
    EXPECT_EQ(stTickets,
              std::to_string(Get_Season_Year() - 1) + " (Per Game)|$---,---|---,---|---,---|");

    Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_FOOD_PRICE, 500);
    Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_BEVERAGE_PRICE, 405);
    std::string stLast, stTotal, stFood, stBeverage;
    Test_Script_Dialog(IDD_CONCESSIONS, [&](HWND hDlg) {
        stBeverage = Test_Control_Text(hDlg, IDC_BEVERAGE_PRICE);
        stLast = Test_Control_Text(hDlg, IDC_BEVERAGE_LAST_SEASON);
        stTotal = Test_Control_Text(hDlg, IDC_CONCESSION_TOTAL_LAST_SEASON);
        Click_Spin(hDlg, IDC_FOOD_SPIN, false);
        stFood = Test_Control_Text(hDlg, IDC_FOOD_PRICE);
    });
    Open_Dialog(NULL, IDD_CONCESSIONS);
    EXPECT_EQ(stLast, "$---,---");
    EXPECT_EQ(stTotal, "$---,---");
    EXPECT_EQ(stFood, "4.75");
    EXPECT_EQ(stBeverage, "4.05");
    EXPECT_EQ(Get_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_FOOD_PRICE), 475);
}

}  // namespace
