// A resizable list dialog: recorded, fitted to its list, and the size grip's hit test.
#include "menus_window_fixture.h"

#include <functional>
#include <vector>

namespace menus_list_layout_test {

#define MENUS_LIST_ID 500

// Dialog procedure that handles nothing but WM_INITDIALOG, returning TRUE so the dialog manager
// sets the default focus. Every other message reports unhandled, which leaves all sizing and
// moving to the layout functions under test.
INT_PTR Menus_Layout_Dialog_Proc(HWND, UINT uMsg, WPARAM, LPARAM) {
    return uMsg == WM_INITDIALOG;
}

// Height of a window or client rectangle; for example, top 10 and bottom 70 give 60.
int Menus_Height(const RECT& rc) {
    return rc.bottom - rc.top;
}

// Client-area rectangle of control nId as Get_Dlg_Item_Client_Rect reports it, returned by value
// so the checks can compare its fields directly.
RECT Menus_Client_Rect_Of(HWND hDlg, int nId) {
    RECT rc = {-1, -1, -1, -1};  // stale values the call must not leave
    Get_Dlg_Item_Client_Rect(hDlg, nId, &rc);
    return rc;
}

// Runs the checks on the Sortable Stats template with a list box added, while it is open.
void Menus_Run_Layout_Dialog(std::function<void(HWND)> checks) {
    // The platform is reset before and after, so each test starts from a fresh state and leaves
    // one behind.
    Test_Reset_Platform();
    // The script is run with the dialog's handle once DialogBoxParamA below opens this template.
    Test_Script_Dialog(IDD_SORTABLE_STATS, [&](HWND hDlg) {
        // The list box is 60 pixels tall at (10,10). LBS_NOINTEGRALHEIGHT keeps that height exact
        // rather than rounding it to whole rows, and the arithmetic 60 / nLine and 60 + dy depends
        // on that.
        HWND hList =
            CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE | LBS_NOINTEGRALHEIGHT, 10, 10,
                            200, 60, hDlg, (HMENU)(INT_PTR)MENUS_LIST_ID, nullptr, nullptr);
        // Without the list there is nothing to fit, so the checks are not run at all.
        ASSERT_NE(hList, nullptr);
        checks(hDlg);
        // Ending the dialog from inside the script lets the modal DialogBoxParamA call return.
        EndDialog(hDlg, IDOK);
    });
    // There is no owner and no init parameter; the template is loaded from the module's own
    // resources.
    DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_SORTABLE_STATS), nullptr,
                    Menus_Layout_Dialog_Proc, 0);
    Test_Reset_Platform();
}

TEST(MenusListLayoutTest, FittedDialogGrowsWithItsListAndMovesTheButtonsDown) {
    Menus_Run_Layout_Dialog([](HWND hDlg) {
        LIST_DIALOG_LAYOUT layout;
        // RESET fills rcLineUnits, whose bottom the test reads as the height in pixels of one list
        // row.
        Layout_List_Dialog(hDlg, &layout, LIST_LAYOUT_RESET);
        int nLine = layout.rcLineUnits.bottom;
        ASSERT_GT(nLine, 0);
        // Only the first nControls entries of anControlIds belong to the layout, so only IDOK
        // moves with it.
        layout.nControls = 1;
        layout.anControlIds[0] = IDOK;
        layout.anControlIds[1] = IDC_DIALOG_HELP;  // past the count: not the layout's, it stays
        layout.nListId = MENUS_LIST_ID;
        // The help button's rectangle is taken before RECORD, so the test can later show that
        // fitting and following never touched it.
        RECT rcHelp = Menus_Client_Rect_Of(hDlg, IDC_DIALOG_HELP);
        // RECORD stores the current geometry as rcInitial, and, as the next checks show, places
        // the dialog at the work area's top-left corner.
        Layout_List_Dialog(hDlg, &layout, LIST_LAYOUT_RECORD);
        RECT rcWork, rcWindow;
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
        GetWindowRect(hDlg, &rcWindow);
        EXPECT_EQ(rcWindow.left, rcWork.left);
        EXPECT_EQ(rcWindow.top, rcWork.top);
        // OK's recorded position is the baseline for every later vertical move.
        RECT rcOk = Menus_Client_Rect_Of(hDlg, IDOK);

        // Ten more items than the list shows: the dialog grows by ten lines.
        int nVisible = 60 / nLine;
        // Ten rows more than the list shows. For example, with nLine 15 the 60-pixel list shows 4
        // rows, so 14 items are added and the dialog must grow by 150 pixels.
        for (int n = 0; n < nVisible + 10; n++)
            SendMessageA(GetDlgItem(hDlg, MENUS_LIST_ID), LB_ADDSTRING, 0, (LPARAM) "row");
        Layout_List_Dialog(hDlg, &layout, LIST_LAYOUT_FIT_LIST);
        GetWindowRect(hDlg, &rcWindow);
        // Growth is measured from rcInitial, the height RECORD stored, and not from the window as
        // it was before this call.
        int dy = Menus_Height(rcWindow) - Menus_Height(layout.rcInitial);
        EXPECT_EQ(dy, 10 * nLine);
        EXPECT_EQ(Menus_Client_Rect_Of(hDlg, IDOK).top, rcOk.top + dy);
        RECT rcHelpAfter = Menus_Client_Rect_Of(hDlg, IDC_DIALOG_HELP);
        // This guards the comparisons below, since an empty help rectangle would match its later
        // self trivially.
        EXPECT_GT(rcHelp.bottom, rcHelp.top);
        EXPECT_EQ(rcHelpAfter.left, rcHelp.left);
        EXPECT_EQ(rcHelpAfter.top, rcHelp.top);
        EXPECT_EQ(rcHelpAfter.bottom, rcHelp.bottom);
        // The list takes the whole growth as its own height: 60 plus dy.
        EXPECT_EQ(Menus_Height(Menus_Client_Rect_Of(hDlg, MENUS_LIST_ID)), 60 + dy);
        // A control the dialog lacks has an empty rectangle at the origin.
        const RECT rcMissing = Menus_Client_Rect_Of(hDlg, MENUS_LIST_ID + 99);
        // All four fields are compared in one vector, so a failure prints the whole rectangle.
        EXPECT_EQ(
            std::vector<LONG>({rcMissing.left, rcMissing.top, rcMissing.right, rcMissing.bottom}),
            std::vector<LONG>(4, 0));

        // The dialog's edge dragged: the controls follow the height, in both follow modes.
        for (int nLines : {3, 5}) {
            // The width stays that of the fitted window, and the height is the recorded one plus
            // whole rows. For example, 3 rows of 15 make the window 45 pixels taller than
            // recorded.
            MoveWindow(hDlg, rcWork.left, rcWork.top, rcWindow.right - rcWindow.left,
                       Menus_Height(layout.rcInitial) + nLines * nLine, TRUE);
            // FOLLOW for 3 rows and FOLLOW_REPAINT for 5 must place OK identically.
            Layout_List_Dialog(hDlg, &layout,
                               nLines == 3 ? LIST_LAYOUT_FOLLOW : LIST_LAYOUT_FOLLOW_REPAINT);
            // OK's offset is checked against the recorded rcOk, so following is based on the
            // recorded layout and does not build on the previous move.
            EXPECT_EQ(Menus_Client_Rect_Of(hDlg, IDOK).top, rcOk.top + nLines * nLine) << nLines;
        }

        // Far more items than the screen holds: the dialog stops at the work area's height.
        for (int n = 0; n < 2000; n++)
            SendMessageA(GetDlgItem(hDlg, MENUS_LIST_ID), LB_ADDSTRING, 0, (LPARAM) "row");
        // 2000 rows need far more height than any work area, so FIT_LIST must clamp.
        Layout_List_Dialog(hDlg, &layout, LIST_LAYOUT_FIT_LIST);
        GetWindowRect(hDlg, &rcWindow);
        EXPECT_EQ(Menus_Height(rcWindow), Menus_Height(rcWork));

        // Remembered and restored.
        Layout_List_Dialog(hDlg, &layout, LIST_LAYOUT_REMEMBER);
        // The window is moved and shrunk without a repaint, and RESTORE must bring back the top
        // and height that REMEMBER stored in rcRemembered.
        MoveWindow(hDlg, 5, 5, 300, 200, FALSE);
        Layout_List_Dialog(hDlg, &layout, LIST_LAYOUT_RESTORE);
        GetWindowRect(hDlg, &rcWindow);
        EXPECT_EQ(rcWindow.top, layout.rcRemembered.top);
        EXPECT_EQ(Menus_Height(rcWindow), Menus_Height(rcWork));
    });
}

// A player list dialog made wider and taller: every control moves down by the growth of the
// height, and across by all, half or none of the width's by its rule; the list grows both ways.
TEST(MenusListLayoutTest, PlayerListControlsFollowTheWidthByTheirRule) {
    Menus_Run_Layout_Dialog([](HWND hDlg) {
        // There is one static per follow rule, with ids 501 to 503 next to the list's 500.
        const LISTVIEW_CONTROL_FOLLOW aControls[] = {
            {501, LISTVIEW_FOLLOW_LEFT}, {502, LISTVIEW_FOLLOW_RIGHT}, {503, LISTVIEW_FOLLOW_HALF}};
        // The statics are 30 by 10 at x 20, 60 and 100, all at y 90, below the list, which ends at
        // y 70.
        for (int n = 0; n < 3; n++)
            ASSERT_NE(CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 20 + 40 * n, 90, 30,
                                      10, hDlg, (HMENU)(INT_PTR)aControls[n].nId, nullptr, nullptr),
                      nullptr);
        LISTVIEW_DIALOG_LAYOUT layout;
        // The list and its three followers are registered first, so RECORD can take their starting
        // rectangles.
        Set_Listview_Dialog_Controls(hDlg, &layout, MENUS_LIST_ID, aControls, 3);
        Layout_Listview_Dialog(hDlg, &layout, LIST_LAYOUT_RECORD);
        RECT aBefore[3], rcListBefore = Menus_Client_Rect_Of(hDlg, MENUS_LIST_ID);
        for (int n = 0; n < 3; n++)
            aBefore[n] = Menus_Client_Rect_Of(hDlg, aControls[n].nId);
        RECT rcWindow;
        GetWindowRect(hDlg, &rcWindow);
        // The window is made 40 pixels wider and 20 taller. FALSE skips the repaint because only
        // positions are checked.
        MoveWindow(hDlg, rcWindow.left, rcWindow.top, rcWindow.right - rcWindow.left + 40,
                   Menus_Height(rcWindow) + 20, FALSE);
        Layout_Listview_Dialog(hDlg, &layout, LIST_LAYOUT_FOLLOW);
        // Expected horizontal moves for LEFT, RIGHT and HALF: none, all 40, and half of 40.
        const int anAcross[] = {0, 40, 20};
        for (int n = 0; n < 3; n++) {
            RECT rc = Menus_Client_Rect_Of(hDlg, aControls[n].nId);
            EXPECT_EQ(rc.left, aBefore[n].left + anAcross[n]) << n;
            EXPECT_EQ(rc.top, aBefore[n].top + 20) << n;
        }
        RECT rcList = Menus_Client_Rect_Of(hDlg, MENUS_LIST_ID);
        // The list's right and bottom edges take the full growth in each direction.
        EXPECT_EQ(rcList.right, rcListBefore.right + 40);
        EXPECT_EQ(rcList.bottom, rcListBefore.bottom + 20);
    });
}

// Dialogs are seen only inside the main window: a long list's dialog and a centred one stay
// within its client area, caption included.
TEST(MenusListLayoutTest, DialogsStayInsideTheShownMainWindow) {
    Menus_Run_Layout_Dialog([](HWND hDlg) {
        // A bare class with DefWindowProcA is enough for a main window that only supplies a client
        // area.
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = "LayoutMainWindow";
        RegisterClassA(&wc);
        // The dialog code reads gMainWindow. It is set here and cleared at the end, so later tests
        // see no main window.
        gMainWindow = CreateWindowExA(0, "LayoutMainWindow", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                      30, 20, 800, 560, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(gMainWindow, nullptr);
        RECT rcClient;
        GetClientRect(gMainWindow, &rcClient);
        // The client rectangle is mapped to screen coordinates as its two corner points, to
        // compare with GetWindowRect's screen rectangle.
        MapWindowPoints(gMainWindow, NULL, (POINT*)&rcClient, 2);
        // Only the top, bottom and left edges are checked, not the right.
        auto Expect_Inside = [&](const char* szWhen) {
            RECT rc;
            GetWindowRect(hDlg, &rc);
            EXPECT_GE(rc.top, rcClient.top) << szWhen;
            EXPECT_LE(rc.bottom, rcClient.bottom) << szWhen;
            EXPECT_GE(rc.left, rcClient.left) << szWhen;
        };
        LIST_DIALOG_LAYOUT layout;
        Layout_List_Dialog(hDlg, &layout, LIST_LAYOUT_RESET);
        layout.nControls = 1;
        layout.anControlIds[0] = IDOK;
        layout.nListId = MENUS_LIST_ID;
        Layout_List_Dialog(hDlg, &layout, LIST_LAYOUT_RECORD);
        // Enough rows to reach past the 560-pixel main window, so the fit must stop at its client
        // area rather than at the work area.
        for (int n = 0; n < 2000; n++)
            SendMessageA(GetDlgItem(hDlg, MENUS_LIST_ID), LB_ADDSTRING, 0, (LPARAM) "row");
        Layout_List_Dialog(hDlg, &layout, LIST_LAYOUT_FIT_LIST);
        Expect_Inside("fitted to its list");
        // Centring must not push the caption above the client area either.
        Center_Window(hDlg, gMainWindow);
        Expect_Inside("centred");
        DestroyWindow(gMainWindow);
        gMainWindow = nullptr;
    });
}

// A hit inside the grip returns 1 and leaves HTBOTTOMRIGHT in DWLP_MSGRESULT. A miss returns 0 and
// leaves that result as it was.
TEST(MenusListLayoutTest, SizeGripAnswersOnlyInTheBottomRightCorner) {
    Menus_Run_Layout_Dialog([](HWND hDlg) {
        RECT rcGrip;
        Get_Size_Grip_Rect(hDlg, &rcGrip);
        // The grip's last pixel is inside it. The pixel one left of its left edge, on the same
        // row, is outside.
        POINT ptIn = {rcGrip.right - 1, rcGrip.bottom - 1};
        POINT ptOut = {rcGrip.left - 1, rcGrip.bottom - 1};
        // The points are converted to screen coordinates, as a WM_NCHITTEST lParam carries them.
        ClientToScreen(hDlg, &ptIn);
        ClientToScreen(hDlg, &ptOut);
        // The result is zeroed first, so the miss case can show that the function left it alone.
        SetWindowLongPtrA(hDlg, DWLP_MSGRESULT, 0);
        EXPECT_EQ(Hit_Test_Size_Grip(hDlg, MAKELPARAM(ptOut.x, ptOut.y)), 0);
        EXPECT_EQ(GetWindowLongPtrA(hDlg, DWLP_MSGRESULT), 0);
        EXPECT_EQ(Hit_Test_Size_Grip(hDlg, MAKELPARAM(ptIn.x, ptIn.y)), 1);
        EXPECT_EQ(GetWindowLongPtrA(hDlg, DWLP_MSGRESULT), HTBOTTOMRIGHT);
    });
}

// The grip shows only its lower-right half: on and below the diagonal from its top-right corner
// to its bottom-left one the frame control's pixels, above it the dialog's own.
TEST(MenusListLayoutTest, TheSizeGripShowsOnlyItsLowerRightHalf) {
    Menus_Run_Layout_Dialog([](HWND hDlg) {
        ShowWindow(hDlg, SW_SHOWNORMAL);
        RECT rcClient, rcGrip;
        GetClientRect(hDlg, &rcClient);
        Get_Size_Grip_Rect(hDlg, &rcGrip);
        const int nSize = rcGrip.right - rcGrip.left;
        // The grip is a square, so pixel (x, y) is at index y * nSize + x in each capture.
        ASSERT_EQ(rcGrip.bottom - rcGrip.top, nSize);
        // A colour chosen to stand apart from the frame control's pixels, so unpainted pixels can
        // be recognised.
        const COLORREF kDialog = RGB(1, 2, 3);
        HDC hdc = GetDC(hDlg);
        HBRUSH hBrush = CreateSolidBrush(kDialog);
        // The client area is filled with kDialog, then either the whole frame control or
        // Draw_Size_Grip is drawn, and the grip's pixels are read row by row.
        auto Grip_Pixels = [&](bool bWhole) {
            FillRect(hdc, &rcClient, hBrush);
            if (bWhole)
                DrawFrameControl(hdc, &rcGrip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
            else
                Draw_Size_Grip(hDlg, hdc);
            std::vector<COLORREF> aPixels;
            for (int y = 0; y < nSize; y++)
                for (int x = 0; x < nSize; x++)
                    aPixels.push_back(GetPixel(hdc, rcGrip.left + x, rcGrip.top + y));
            return aPixels;
        };
        std::vector<COLORREF> aWhole = Grip_Pixels(true);
        std::vector<COLORREF> aShown = Grip_Pixels(false);
        for (int y = 0; y < nSize; y++) {
            for (int x = 0; x < nSize; x++) {
                const int i = y * nSize + x;
                // For example, with nSize 16, pixel (14,0) has x + y equal to nSize - 2 and must
                // match the whole grip, while (13,0) must stay kDialog.
                EXPECT_EQ(aShown[i], x + y >= nSize - 2 ? aWhole[i] : kDialog) << x << "," << y;
            }
        }
        // The brush and DC are freed only after both captures, since the lambda uses them.
        DeleteObject(hBrush);
        ReleaseDC(hDlg, hdc);
    });
}

TEST(MenusDialogFontTest, ChildrenGetOneBoldFontOfTheDialogsAscent) {
    Menus_Run_Layout_Dialog([](HWND hDlg) {
        // Both the OK button and the list must end up with the same font handle.
        Set_Dialog_Font(hDlg);
        HFONT hFont = (HFONT)SendMessageA(GetDlgItem(hDlg, IDOK), WM_GETFONT, 0, 0);
        ASSERT_NE(hFont, nullptr);
        EXPECT_EQ((HFONT)SendMessageA(GetDlgItem(hDlg, MENUS_LIST_ID), WM_GETFONT, 0, 0), hFont);
        LOGFONTA font;
        ASSERT_NE(GetObjectA(hFont, sizeof(font), &font), 0);
        // 700 is the bold weight. A negative lfHeight gives the character height rather than the
        // cell height.
        EXPECT_EQ(font.lfWeight, 700);
        EXPECT_STREQ(font.lfFaceName, "Ariel");
        EXPECT_LT(font.lfHeight, 0);
        Set_Dialog_Font(hDlg);  // the same size again: the same font
        EXPECT_EQ((HFONT)SendMessageA(GetDlgItem(hDlg, IDOK), WM_GETFONT, 0, 0), hFont);
    });
}

}  // namespace menus_list_layout_test
