// The dialogs' shared routines: centring, the colour messages, the sizing limits and the release
// question.
#include <string.h>

#include "database/league_block.h"
#include "database/players.h"
#include "database/teams.h"
#include "fixtures/fixture_league.h"
#include "menus_window_fixture.h"

namespace menus_dialog_support_test {

class MenusDialogSupportTest : public ::testing::Test {
protected:
    RECT rcWork = {0, 0, 0, 0};
    void SetUp() override {
        Test_Reset_Platform();
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = "MenusSupportWindow";
        ASSERT_NE(RegisterClassA(&wc), 0u);
        ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0));
    }
    void TearDown() override {
        Delete_Dialog_Brushes();
        Test_Reset_Platform();
    }
    HWND Popup(int x, int y, int nWidth, int nHeight) {
        return CreateWindowExA(0, "MenusSupportWindow", "", WS_POPUP, x, y, nWidth, nHeight,
                               nullptr, nullptr, nullptr, nullptr);
    }
    // A dialog with a label, its fonts made afresh and set: the label's font and its description
    // (NULL when the font cannot be read).
    HFONT Dialog_Font_Of_A_Label(HWND* phDlg, HWND* phLabel, LOGFONTA* pFont) {
        Free_Dialog_Fonts();
        *phDlg = Popup(0, 0, 300, 200);
        *phLabel = CreateWindowExA(0, "Static", "", WS_CHILD, 0, 30, 50, 20, *phDlg, nullptr,
                                   nullptr, nullptr);
        Set_Dialog_Font(*phDlg);
        HFONT hFont = (HFONT)SendMessageA(*phLabel, WM_GETFONT, 0, 0);
        return GetObjectA(hFont, sizeof *pFont, pFont) == (int)sizeof *pFont ? hFont : nullptr;
    }
};

TEST_F(MenusDialogSupportTest, WindowIsCentredOnItsOwnerInsideTheWorkArea) {
    HWND hOwner = Popup(rcWork.left + 100, rcWork.top + 100, 400, 300);
    HWND hDialog = Popup(0, 0, 200, 100);
    Center_Window(hDialog, hOwner);
    RECT rc;
    GetWindowRect(hDialog, &rc);
    EXPECT_EQ(rc.left, rcWork.left + 200);
    EXPECT_EQ(rc.top, rcWork.top + 200);
    EXPECT_EQ(rc.right - rc.left, 200) << "the size stays";

    // An owner at the bottom-right corner: the dialog stops at the work area's edges.
    MoveWindow(hOwner, rcWork.right - 100, rcWork.bottom - 50, 400, 300, FALSE);
    Center_Window(hDialog, hOwner);
    GetWindowRect(hDialog, &rc);
    EXPECT_EQ(rc.right, rcWork.right);
    EXPECT_EQ(rc.bottom, rcWork.bottom);
    // And at the top-left, partly off the screen.
    MoveWindow(hOwner, rcWork.left - 300, rcWork.top - 250, 400, 300, FALSE);
    Center_Window(hDialog, hOwner);
    GetWindowRect(hDialog, &rc);
    EXPECT_EQ(rc.left, rcWork.left);
    EXPECT_EQ(rc.top, rcWork.top);
}

// Dialogs stand inside the shown main window's client area; a main window with no client area
// to speak of (none wide or none tall) leaves them the work area.
// A point in dialog units (8 to the base height, 4 to the base width) in pixels, less half the
// object's size: the object stands centred on the point.
TEST_F(MenusDialogSupportTest, DialogUnitPositionCentresAnObjectOnThePoint) {
    const LONG nUnits = GetDialogBaseUnits();
    POINT pt = {0, 0};
    Get_Dialog_Unit_Position(10, 20, 16, 8, &pt);
    EXPECT_EQ(pt.y + 10 / 2, 2 * HIWORD(nUnits));
    EXPECT_EQ(pt.x + 20 / 2, 2 * LOWORD(nUnits));
}

TEST_F(MenusDialogSupportTest, TheDialogAreaIsTheMainWindowsClientWhenItHasOne) {
    const struct {
        int nWidth, nHeight;
        bool bClient;
    } aCases[] = {{300, 200, true}, {300, 0, false}, {0, 200, false}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nWidth << " x " << c.nHeight);
        gMainWindow = Popup(40, 30, c.nWidth, c.nHeight);
        ShowWindow(gMainWindow, SW_SHOW);
        RECT rcArea = Get_Dialog_Area();
        RECT rcWanted = c.bClient ? RECT{40, 30, 40 + c.nWidth, 30 + c.nHeight} : rcWork;
        EXPECT_EQ(memcmp(&rcArea, &rcWanted, sizeof(RECT)), 0)
            << rcArea.left << "," << rcArea.top << "," << rcArea.right << "," << rcArea.bottom;
        DestroyWindow(gMainWindow);
        gMainWindow = nullptr;
    }
}

TEST_F(MenusDialogSupportTest, ColourMessagesUseTheSkinBrushExceptForEditsAndCombos) {
    HWND hDlg = Popup(0, 0, 300, 200);
    HWND hEdit =
        CreateWindowExA(0, "Edit", "", WS_CHILD, 0, 0, 50, 20, hDlg, nullptr, nullptr, nullptr);
    HWND hLabel =
        CreateWindowExA(0, "Static", "", WS_CHILD, 0, 30, 50, 20, hDlg, nullptr, nullptr, nullptr);
    ASSERT_NE(hEdit, nullptr);
    ASSERT_NE(hLabel, nullptr);
    HDC hdc = GetDC(hDlg);
    EXPECT_EQ(On_Dialog_Ctl_Color(WM_CTLCOLORDLG, hDlg, hDlg, hdc), nullptr) << "no brush yet";

    ASSERT_EQ(Create_Dialog_Brushes(), 1);
    EXPECT_EQ(On_Dialog_Ctl_Color(WM_CTLCOLORDLG, hDlg, hDlg, hdc), gDialogBrush);
    EXPECT_EQ(On_Dialog_Ctl_Color(WM_CTLCOLORSCROLLBAR, hDlg, hLabel, hdc), gDialogBrush);
    EXPECT_EQ(On_Dialog_Ctl_Color(WM_CTLCOLORSTATIC, hDlg, hEdit, hdc), nullptr);
    EXPECT_EQ(On_Dialog_Ctl_Color(WM_CTLCOLORSTATIC, hDlg, hLabel, hdc), gDialogBrush);
    EXPECT_EQ(GetBkMode(hdc), TRANSPARENT);
    EXPECT_EQ(GetBkColor(hdc), Get_Skin_Dialog_Colour());
    EXPECT_EQ(On_Dialog_Ctl_Color(WM_CTLCOLORBTN, hDlg, hLabel, hdc), nullptr);
    ReleaseDC(hDlg, hdc);
}

// The dialogs' bold fonts are given back at shut-down.
TEST_F(MenusDialogSupportTest, DialogFontsAreGivenBack) {
    HWND hDlg = NULL, hLabel = NULL;
    LOGFONTA font;
    HFONT hFont = Dialog_Font_Of_A_Label(&hDlg, &hLabel, &font);
    ASSERT_NE(hFont, nullptr);
    const int nWith = Test_Count_Drawing_Objects();
    Free_Dialog_Fonts();
    EXPECT_EQ(GetObjectA(hFont, sizeof font, &font), 0);
    EXPECT_EQ(Test_Count_Drawing_Objects(), nWith - 1);
}

// A kept font's handle freed and then given to another font is not taken for the bold font.
TEST_F(MenusDialogSupportTest, AFreedFontsHandleNamingAnotherFontIsMadeAnew) {
    HWND hDlg = NULL, hLabel = NULL;
    LOGFONTA font;
    HFONT hFont = Dialog_Font_Of_A_Label(&hDlg, &hLabel, &font);
    ASSERT_NE(hFont, nullptr);
    ASSERT_TRUE(DeleteObject(hFont));
    LOGFONTA other = font;
    other.lfWeight = FW_NORMAL;
    HFONT hOther = CreateFontIndirectA(&other);
    if (hOther != hFont) {  // a checking allocator keeps freed memory out of use for a while
        DeleteObject(hOther);
        GTEST_SKIP() << "the freed handle was not handed out again";
    }
    Set_Dialog_Font(hDlg);
    HFONT hNew = (HFONT)SendMessageA(hLabel, WM_GETFONT, 0, 0);
    ASSERT_EQ(GetObjectA(hNew, sizeof font, &font), (int)sizeof font);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    DeleteObject(hOther);
    Free_Dialog_Fonts();
}

int gMenusPaints = 0;
RECT gMenusPainted = {};

LRESULT CALLBACK Menus_Record_Paint_Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg != WM_PAINT)
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    PAINTSTRUCT ps;
    BeginPaint(hWnd, &ps);
    gMenusPainted = ps.rcPaint;
    gMenusPaints++;
    EndPaint(hWnd, &ps);
    return 0;
}

// A control's picture drawn anew (a stadium, a play diagram): the dialog paints the control's
// area at once.
TEST_F(MenusDialogSupportTest, AControlsAreaIsPaintedAtOnce) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Menus_Record_Paint_Proc;
    wc.lpszClassName = "MenusPaintWindow";
    ASSERT_NE(RegisterClassA(&wc), 0u);
    HWND hDlg = CreateWindowExA(0, "MenusPaintWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200,
                                nullptr, nullptr, nullptr, nullptr);
    HWND hPicture = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 20, 30, 50, 40, hDlg,
                                    (HMENU)101, nullptr, nullptr);
    ASSERT_NE(hPicture, nullptr);
    UpdateWindow(hDlg);
    gMenusPaints = 0;
    Redraw_Child_Area(hDlg, hPicture);
    EXPECT_EQ(gMenusPaints, 1);
    EXPECT_LE(gMenusPainted.left, 20);
    EXPECT_LE(gMenusPainted.top, 30);
    EXPECT_GE(gMenusPainted.right, 70);
    EXPECT_GE(gMenusPainted.bottom, 70);
}

TEST_F(MenusDialogSupportTest, CaptionGainsTheSeasonAndTheDialogTeam) {
    Build_Fixture_League();
    gSeasonNumber = 2;
    gDialogTeam = 5;
    HWND hDlg = Popup(0, 0, 100, 100);
    SetWindowTextA(hDlg, "Expenses");
    Add_Season_To_Caption(hDlg);
    char szLabel[TEAM_LABEL_SIZE];
    Get_Team_Label(5, szLabel, sizeof(szLabel));
    char szCaption[256];
    GetWindowTextA(hDlg, szCaption, sizeof(szCaption));
    EXPECT_EQ(std::string(szCaption),
              "Expenses (" + std::to_string(FIXTURE_FIRST_YEAR + 2) + " " + szLabel + ")");
    gSeasonNumber = 0;
}

TEST(MenusSizingTest, SizingRectKeepsTheMinimumOnTheDraggedEdges) {
    const RECT rcMinimum = {0, 0, 300, 200};
    const struct {
        RECT rcDragged;
        int nEdge;
        int nFlags;
        RECT rcExpected;
    } kCases[] = {
        // Without flags both sides stay at the minimum, whichever way the drag went.
        {{10, 10, 500, 400}, WMSZ_BOTTOMRIGHT, 0, {10, 10, 310, 210}},
        {{10, 10, 500, 400}, WMSZ_TOPLEFT, 0, {200, 200, 500, 400}},
        // Flag 1 lets the height grow, flag 2 the width; a smaller one is brought back up.
        {{10, 10, 500, 400}, WMSZ_BOTTOM, SIZING_GROW_HEIGHT, {10, 10, 310, 400}},
        {{10, 10, 500, 100}, WMSZ_TOP, SIZING_GROW_HEIGHT, {10, -100, 310, 100}},
        {{10, 10, 500, 400}, WMSZ_RIGHT, SIZING_GROW_WIDTH, {10, 10, 500, 210}},
        {{10, 10, 100, 400},
         WMSZ_LEFT,
         SIZING_GROW_WIDTH | SIZING_GROW_HEIGHT,
         {-200, 10, 100, 400}},
    };
    for (const auto& c : kCases) {
        RECT rc = c.rcDragged;
        Clamp_Sizing_Rect(&rc, &rcMinimum, c.nEdge, c.nFlags);
        EXPECT_EQ(rc.left, c.rcExpected.left) << c.nEdge << "/" << c.nFlags;
        EXPECT_EQ(rc.top, c.rcExpected.top) << c.nEdge << "/" << c.nFlags;
        EXPECT_EQ(rc.right, c.rcExpected.right) << c.nEdge << "/" << c.nFlags;
        EXPECT_EQ(rc.bottom, c.rcExpected.bottom) << c.nEdge << "/" << c.nFlags;
    }
    Clamp_Sizing_Rect(nullptr, &rcMinimum, WMSZ_LEFT, 0);  // nothing to clamp
}

TEST(MenusReleaseTest, PlayerIsReleasedOnlyOnYes) {
    Test_Reset_Platform();
    Build_Fixture_League();
    int nId = Fixture_Player_Id(3, 10);
    Test_Answer_Message_Box_With_Caption("Release Player?", IDNO);
    EXPECT_EQ(Confirm_Release_Player(3, 10), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(3, 10, VITAL_PLAYER_ID), nId);
    Test_Answer_Message_Box_With_Caption("Release Player?", IDYES);
    EXPECT_EQ(Confirm_Release_Player(3, 10), 1);
    int nTeam = 0, nSlot = 0;
    ASSERT_EQ(Find_Player_ID_Split(&nTeam, &nSlot, nId), 1);
    EXPECT_EQ(nTeam, FREE_AGENT_TEAM);
    int nAsked = 0;
    for (const TEST_SHOWN& shown : Test_Get_Transcript()) {
        if (shown.stCaption != "Release Player?")
            continue;
        nAsked++;
        EXPECT_EQ(shown.uType, 0x42044u);
        EXPECT_EQ(shown.stText.rfind("Are you sure you want to release ", 0), 0u);
    }
    EXPECT_EQ(nAsked, 2);
    // An empty slot asks nothing.
    size_t nShown = Test_Get_Transcript().size();
    EXPECT_EQ(Confirm_Release_Player(3, 99), 0);
    EXPECT_EQ(Test_Get_Transcript().size(), nShown);
    Test_Reset_Platform();
}

}  // namespace menus_dialog_support_test

namespace menus_cursor_test {

TEST(MenusCursorTest, KindsChooseTheirCursors) {
    Test_Reset_Platform();
    EXPECT_EQ(Load_App_Cursors(nullptr), 1);
    const struct {
        int nKind;
        HCURSOR hExpected;
    } kCases[] = {
        {0, LoadCursorA(nullptr, IDC_ARROW)}, {4, LoadCursorA(nullptr, IDC_WAIT)},
        {9, LoadCursorA(nullptr, IDC_ARROW)}, {-1, LoadCursorA(nullptr, IDC_ARROW)},
        {1, LoadCursorA(nullptr, IDC_HAND)},  // no cursor resources: the hand
    };
    for (const auto& c : kCases) {
        Set_App_Cursor(c.nKind);
        EXPECT_EQ(GetCursor(), c.hExpected) << c.nKind;
    }
    Test_Reset_Platform();
}

}  // namespace menus_cursor_test
