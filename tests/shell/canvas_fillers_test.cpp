// The shared list and combo fillers on a small dialog run by the headless dialog manager.
#include "canvas_test_support.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/teams.h"
#include "fixtures/fixture_league.h"
#include "resources/resource.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Control ids the fillers under test look up on the dialog; the tests create their controls under
// these ids.
#define CANVAS_TEST_TEAM_LIST 1132
#define CANVAS_TEST_PERIOD_COMBO 1223
#define CANVAS_TEST_WIDTH_GAUGE 1356

INT_PTR Canvas_Fillers_Dialog_Proc(HWND, UINT uMsg, WPARAM, LPARAM) {
    // Returns nonzero only for WM_INITDIALOG, letting the dialog manager set the default focus;
    // every other message is left unhandled.
    return uMsg == WM_INITDIALOG;
}

// Runs the action on a small dialog once it has started.
void Canvas_Run_On_Dialog(const std::function<void(HWND)>& action) {
    bool bRan = false;
    // The script is registered before the dialog opens, and it ends the dialog itself so that
    // DialogBoxParamA returns.
    Test_Script_Dialog(IDD_ABOUT, [&](HWND hDlg) {
        action(hDlg);
        bRan = true;
        EndDialog(hDlg, IDOK);
    });
    DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ABOUT), nullptr,
                    Canvas_Fillers_Dialog_Proc, 0);
    // Fails if the script never ran, which would otherwise let every check inside it pass unseen.
    EXPECT_TRUE(bRan);
}

HWND Canvas_Add_Control(HWND hDlg, const char* szClass, DWORD dwStyle, int nId, int nWidth = 120) {
    // Every control sits at (4, 4) and is 80 tall, and 120 wide unless a width is given.
    return CreateWindowExA(0, szClass, "", WS_CHILD | WS_VISIBLE | dwStyle, 4, 4, nWidth, 80, hDlg,
                           (HMENU)(INT_PTR)nId, nullptr, nullptr);
}

std::vector<std::string> Canvas_Items(HWND hControl, bool bListBox) {
    std::vector<std::string> aItems;
    // Reads each item's text with the list box or combo box messages, as bListBox chooses.
    int nCount = (int)SendMessageA(hControl, bListBox ? LB_GETCOUNT : CB_GETCOUNT, 0, 0);
    char szItem[256];
    for (int i = 0; i < nCount; i++) {
        SendMessageA(hControl, bListBox ? LB_GETTEXT : CB_GETLBTEXT, i, (LPARAM)szItem);
        aItems.push_back(szItem);
    }
    return aItems;
}

struct CanvasFillersTest : ::testing::Test {
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        // Commissioner mode is off by default; the period test turns it on and resets it
        // afterwards.
        gCommissionerMode = 0;
    }
    void TearDown() override {
        Test_Reset_Platform();
    }
};

TEST_F(CanvasFillersTest, TeamListHoldsTheActiveTeamsWithTheDialogTeamSelected) {
    gDialogTeam = 5;
    for (const char* szClass : {"ListBox", "ComboBox"}) {
        SCOPED_TRACE(szClass);
        const bool bListBox = std::string(szClass) == "ListBox";
        Canvas_Run_On_Dialog([&](HWND hDlg) {
            HWND hList = Canvas_Add_Control(hDlg, szClass, bListBox ? 0 : CBS_DROPDOWNLIST,
                                            CANVAS_TEST_TEAM_LIST);
            // A leftover row, which the filler must clear before it fills.
            SendMessageA(hList, bListBox ? LB_ADDSTRING : CB_ADDSTRING, 0, (LPARAM) "stale");
            Fill_Team_List(hDlg);
            std::vector<std::string> aItems = Canvas_Items(hList, bListBox);
            ASSERT_EQ((int)aItems.size(), FIXTURE_TEAM_COUNT);
            EXPECT_EQ(gActiveTeamCount, FIXTURE_TEAM_COUNT);
            char szLabel[TEAM_LABEL_SIZE];
            Get_Team_Label(31, szLabel, (int)sizeof szLabel);
            EXPECT_EQ(aItems[31], szLabel);
            // Row 31 carries item data 1031, and the selection follows gDialogTeam.
            EXPECT_EQ(SendMessageA(hList, bListBox ? LB_GETITEMDATA : CB_GETITEMDATA, 31, 0), 1031);
            EXPECT_EQ(Test_Control_Selection(hDlg, CANVAS_TEST_TEAM_LIST), 5);
            EXPECT_TRUE(IsWindowEnabled(hList));
        });
    }
}

TEST_F(CanvasFillersTest, TeamListIsDisabledWithoutTeams) {
    Clear_League_Database();
    Canvas_Run_On_Dialog([&](HWND hDlg) {
        HWND hList = Canvas_Add_Control(hDlg, "ListBox", 0, CANVAS_TEST_TEAM_LIST);
        Fill_Team_List(hDlg);
        EXPECT_EQ(SendMessageA(hList, LB_GETCOUNT, 0, 0), 0);
        EXPECT_EQ(gActiveTeamCount, 0);
        // With no teams the list is left empty and disabled, and the count is zero.
        EXPECT_FALSE(IsWindowEnabled(hList));
    });
}

// A team row draws its label over the background; a row without its item or without its data
// (-1), or one too long for its buffer (255 characters and more), draws the background only.
TEST_F(CanvasFillersTest, TeamRowsWithoutAnItemOrDataDrawOnlyTheBackground) {
    Canvas_Run_On_Dialog([&](HWND hDlg) {
        HWND hList = Canvas_Add_Control(hDlg, "ListBox", 0, CANVAS_TEST_TEAM_LIST);
        Fill_Team_List(hDlg);
        HDC hdc = CreateCompatibleDC(nullptr);
        HBITMAP hBitmap = CreateCompatibleBitmap(hdc, 120, 16);
        HGDIOBJ hOld = SelectObject(hdc, hBitmap);
        // Paints one row into a 120 x 16 memory bitmap through the owner-draw routine and returns
        // its pixels row by row, so whole rows can be compared.
        auto draw = [&](UINT uItem, ULONG_PTR uData, UINT uState = 0) {
            DRAWITEMSTRUCT item = {};
            item.CtlType = ODT_LISTBOX;
            item.itemState = uState;
            item.itemID = uItem;
            item.itemData = uData;
            item.hwndItem = hList;
            item.hDC = hdc;
            item.rcItem = {0, 0, 120, 16};
            Draw_Team_List_Item(&item);
            std::vector<COLORREF> aPixels;
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 120; x++)
                    aPixels.push_back(GetPixel(hdc, x, y));
            return aPixels;
        };
        // Item -1 has no row, so this draw is the background alone, the reference the other draws
        // are compared with.
        std::vector<COLORREF> aBackground = draw((UINT)-1, 1003);
        // The selected row's background is the highlight colour, any other row's the window's.
        EXPECT_EQ(aBackground[0], GetSysColor(COLOR_WINDOW));
        EXPECT_EQ(draw((UINT)-1, 1003, ODS_SELECTED)[0], GetSysColor(COLOR_HIGHLIGHT));
        // Row 3 with valid data draws its label and so differs from the background; the same row
        // with data -1 does not.
        EXPECT_NE(draw(3, 1003), aBackground);
        EXPECT_EQ(draw(3, (ULONG_PTR)-1), aBackground);
        // Long rows are added after the fill: at 254 characters the label still draws, at 255 only
        // the background does.
        for (size_t nLength : {254, 255}) {
            std::string stRow(nLength, 'W');
            auto uItem = (UINT)SendMessageA(hList, LB_ADDSTRING, 0, (LPARAM)stRow.c_str());
            EXPECT_EQ(draw(uItem, 1003) == aBackground, nLength == 255) << nLength;
        }
        SelectObject(hdc, hOld);
        DeleteObject(hBitmap);
        DeleteDC(hdc);
    });
}

TEST_F(CanvasFillersTest, PercentAndGradeCombos) {
    Canvas_Run_On_Dialog([&](HWND hDlg) {
        HWND hCombo = Canvas_Add_Control(hDlg, "ComboBox", CBS_DROPDOWNLIST, 1079);
        Fill_Percent_Combo(hCombo);
        std::vector<std::string> aItems = Canvas_Items(hCombo, false);
        // Twenty-one steps of 10 from -100% to +100%, with zero shown as +0%.
        ASSERT_EQ(aItems.size(), 21u);
        EXPECT_EQ(aItems[0], "-100%");
        EXPECT_EQ(aItems[9], "-10%");
        EXPECT_EQ(aItems[10], "+0%");
        EXPECT_EQ(aItems[20], "+100%");
        // Indexes 3 to 12 inclusive give 10 names, from D to A, each padded to two characters.
        Fill_Grade_Combo(hCombo, 3, 12);
        aItems = Canvas_Items(hCombo, false);
        ASSERT_EQ(aItems.size(), 10u);
        EXPECT_EQ(aItems[0], "D ");
        EXPECT_EQ(aItems[1], "D+");
        EXPECT_EQ(aItems[9], "A ");
        Fill_Grade_Combo(hCombo, -1, GRADE_NAME_COUNT);  // a range beyond the list: the whole list
        aItems = Canvas_Items(hCombo, false);
        // The whole list holds 14 names, F to A+.
        ASSERT_EQ(aItems.size(), 14u);
        EXPECT_EQ(aItems[0], "F ");
        EXPECT_EQ(aItems[13], "A+");
    });
}

TEST_F(CanvasFillersTest, StatPeriodComboFollowsCommissionerMode) {
    // Each case gives the mode, the stored period, the expected item count and the expected
    // selection; outside commissioner mode there are three periods, so a stored 3 or -1 falls back
    // to 0 while 2 is kept, and in commissioner mode Predicted is added as a fourth and 3 stays.
    const struct {
        int nCommissioner, nStored;
        size_t nItems;
        int nSelected;
    } kCases[] = {{0, 3, 3, 0}, {0, 2, 3, 2}, {1, 3, 4, 3}, {0, -1, 3, 0}};
    for (const auto& c : kCases) {
        // The trace value is mode x 10 + stored period, e.g. 13 for mode 1 with period 3.
        SCOPED_TRACE(c.nCommissioner * 10 + c.nStored);
        gCommissionerMode = c.nCommissioner;
        gStatPeriod = c.nStored;
        Canvas_Run_On_Dialog([&](HWND hDlg) {
            HWND hCombo =
                Canvas_Add_Control(hDlg, "ComboBox", CBS_DROPDOWNLIST, CANVAS_TEST_PERIOD_COMBO);
            Fill_Stat_Period_Combo(hDlg);
            Fill_Stat_Period_Combo(hDlg);  // filled again, as on a change of mode: not doubled
            std::vector<std::string> aItems = Canvas_Items(hCombo, false);
            ASSERT_EQ(aItems.size(), c.nItems);
            EXPECT_EQ(aItems[0], "This Season");
            EXPECT_EQ(aItems[2], "Career");
            if (c.nItems == 4) {
                EXPECT_EQ(aItems[3], "Predicted");
            }
            EXPECT_EQ(gStatPeriod, c.nSelected);
            EXPECT_EQ(Test_Control_Selection(hDlg, CANVAS_TEST_PERIOD_COMBO), c.nSelected);
        });
    }
    // Reset so that later tests start outside commissioner mode, as SetUp also ensures.
    gCommissionerMode = 0;
}

TEST_F(CanvasFillersTest, StatPeriodButtonsSkipTheMissingOne) {
    gStatPeriod = 2;
    Canvas_Run_On_Dialog([&](HWND hDlg) {
        // Only two of the period buttons exist: 1097 starts checked and must lose its check, while
        // 1111 is expected to gain it for the stored period 2.
        Canvas_Add_Control(hDlg, "Button", BS_AUTORADIOBUTTON, 1097);
        Canvas_Add_Control(hDlg, "Button", BS_AUTORADIOBUTTON, 1111);
        CheckDlgButton(hDlg, 1097, BST_CHECKED);
        Check_Stat_Period_Button(hDlg);
        EXPECT_EQ(IsDlgButtonChecked(hDlg, 1097), (UINT)BST_UNCHECKED);
        EXPECT_EQ(IsDlgButtonChecked(hDlg, 1111), (UINT)BST_CHECKED);
    });
}

TEST_F(CanvasFillersTest, ExtensionsAreStrippedInPlaceKeepingSelectionAndData) {
    for (const char* szClass : {"ListBox", "ComboBox"}) {
        SCOPED_TRACE(szClass);
        const bool bListBox = std::string(szClass) == "ListBox";
        Canvas_Run_On_Dialog([&](HWND hDlg) {
            HWND hList = Canvas_Add_Control(hDlg, szClass, bListBox ? 0 : CBS_DROPDOWNLIST, 1200);
            // The list boxes here are unsorted, so rows keep this order; only the last '.' suffix
            // is cut, leaving Backup.2020, and Readme, which has none, stays as it is.
            for (const char* szItem : {"Season.vnt", "Readme", "Backup.2020.vnt"})
                SendMessageA(hList, bListBox ? LB_ADDSTRING : CB_ADDSTRING, 0, (LPARAM)szItem);
            // The data and the selection on row 2 must survive the rewrite of its text.
            SendMessageA(hList, bListBox ? LB_SETITEMDATA : CB_SETITEMDATA, 2, 77);
            SendMessageA(hList, bListBox ? LB_SETCURSEL : CB_SETCURSEL, 2, 0);
            if (bListBox)
                Strip_List_Box_Extensions(hList);
            else
                Strip_Combo_Box_Extensions(hList);
            std::vector<std::string> aItems = Canvas_Items(hList, bListBox);
            EXPECT_EQ(aItems, (std::vector<std::string>{"Season", "Readme", "Backup.2020"}));
            EXPECT_EQ(Test_Control_Selection(hDlg, 1200), 2);
            EXPECT_EQ(SendMessageA(hList, bListBox ? LB_GETITEMDATA : CB_GETITEMDATA, 2, 0), 77);
        });
    }
}

TEST_F(CanvasFillersTest, TabStopsFollowTheMeasuredWidth) {
    Canvas_Run_On_Dialog([&](HWND hDlg) {
        Canvas_Add_Control(hDlg, "Static", 0, CANVAS_TEST_WIDTH_GAUGE, 256);
        // A gauge 256 wide measures a factor of 500, at which the stops are doubled: 112 becomes
        // 224 and 139 becomes 278.
        EXPECT_EQ(Measure_Dialog_Width_Factor(hDlg), 500);
        // Only the counted stops change.
        int aTabs[] = {112, 139, 0, 50};
        // The count of 3 leaves the fourth stop untouched, the 0 among the counted stops stays 0,
        // and the return is that count.
        EXPECT_EQ(Scale_Tab_Stops(aTabs, 3), 3);
        EXPECT_EQ(std::vector<int>(aTabs, aTabs + 4), (std::vector<int>{224, 278, 0, 50}));
    });
    Canvas_Run_On_Dialog([&](HWND hDlg) {
        EXPECT_EQ(Measure_Dialog_Width_Factor(hDlg), 0);  // no gauge control
        int aTabs[] = {112};
        Scale_Tab_Stops(aTabs, 1);
        // Scaled by a factor of 0, the stop becomes 0.
        EXPECT_EQ(aTabs[0], 0);
    });
}

TEST_F(CanvasFillersTest, TextCutters) {
    // Cut_At_Char ends the text at the first matching character and Strip_Extension at the last
    // '.': 'a.b.c' gives 'a' and 'a.b', a leading dot empties both, and text with no match is left
    // as it is.
    const struct {
        const char* szIn;
        char ch;
        const char* szCut;
        const char* szStripped;
    } kCases[] = {{"a.b.c", '.', "a", "a.b"},
                  {".hidden", '.', "", ""},
                  {"plain", '.', "plain", "plain"},
                  {"x/y", '/', "x", "x/y"}};
    for (const auto& c : kCases) {
        char szCut[32], szStripped[32];
        safe_strncpy(szCut, c.szIn, (int)sizeof szCut);
        safe_strncpy(szStripped, c.szIn, (int)sizeof szStripped);
        Cut_At_Char(szCut, c.ch);
        Strip_Extension(szStripped);
        EXPECT_STREQ(szCut, c.szCut);
        EXPECT_STREQ(szStripped, c.szStripped);
    }
}

}  // namespace
