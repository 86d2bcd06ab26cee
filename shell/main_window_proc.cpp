// The main window's procedure: painting, sizing, closing, the mouse, the private messages and
// the menu commands.

#include "game/game.h"
#include "personnel/personnel.h"
#include "shell/shell.h"

// Sends WM_SIZE to a bar, repaints it and shows it; an absent bar is skipped.
static void Refresh_Bar(HWND hBar) {
    if (!hBar)
        return;
    SendMessageA(hBar, WM_SIZE, 0, 0);
    InvalidateRect(hBar, NULL, TRUE);
    UpdateWindow(hBar);
    ShowWindow(hBar, SW_SHOW);
}

static void Refresh_Bars(void) {
    Refresh_Bar(gButtonBar);
    Refresh_Bar(gNewsBar);
}

static void Hide_Bars(void) {
    if (gButtonBar)
        ShowWindow(gButtonBar, SW_HIDE);
    if (gNewsBar)
        ShowWindow(gNewsBar, SW_HIDE);
}

// While the bars are down (the college draft) their place below the page is cleared, so no
// earlier picture (a bar, the Welcome screen) stays there.
static void Clear_Place_Of_Bars(HWND hWnd, HDC hdc) {
    if (gButtonBar || !Is_News_Page_Shown())
        return;
    RECT rcClient;
    RECT rcPage;
    GetClientRect(hWnd, &rcClient);
    Get_Window_Page_Rect(hWnd, &rcPage);
    RECT rcBars = {rcClient.left, rcPage.bottom, rcClient.right, rcClient.bottom};
    if (rcBars.bottom > rcBars.top)
        FillRect(hdc, &rcBars, GetSysColorBrush(COLOR_WINDOWFRAME));
}

static LRESULT On_Main_Window_Paint(HWND hWnd) {
    if (gSizingInProgress == 1)
        return 1;
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hWnd, &ps);
    Get_Interface_Table()->pPaintNewsPage(hdc, &ps);
    Clear_Place_Of_Bars(hWnd, hdc);
    EndPaint(hWnd, &ps);
    return 0;
}

static void On_Exit_Size_Move(HWND hWnd) {
    gSizingInProgress = 0;
    On_Main_Window_Resized();
    InvalidateRect(hWnd, NULL, TRUE);
    UpdateWindow(hWnd);
    Refresh_Bars();
}

static void On_Mouse(HWND hWnd, UINT uMsg, LPARAM lParam) {
    On_Page_Mouse(hWnd, uMsg, (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam));
}

LRESULT Main_Window_Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_SIZE:
        if (gSizingInProgress)
            return 0;
        On_Main_Window_Resized();
        Refresh_Bars();
        return 0;
    case WM_PAINT: return On_Main_Window_Paint(hWnd);
    case WM_CLOSE: Close_Main_Window(hWnd); return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: On_Mouse(hWnd, uMsg, lParam); return 0;
    case WM_SIZING:
        gSizingInProgress = 1;
        Clamp_Main_Window_Sizing((RECT*)lParam, (int)wParam);
        return 1;
    case WM_GETMINMAXINFO: {
        // The desktop's drag then stops at the minimum that WM_SIZING keeps.
        MINMAXINFO* pInfo = (MINMAXINFO*)lParam;
        int nWidth, nHeight;
        Get_Main_Window_Min_Size(&nWidth, &nHeight);
        pInfo->ptMinTrackSize.x = nWidth;
        pInfo->ptMinTrackSize.y = nHeight;
        return 0;
    }
    case WM_ENTERSIZEMOVE:
        gSizingInProgress = 1;
        Hide_Bars();
        return 0;
    case WM_EXITSIZEMOVE: On_Exit_Size_Move(hWnd); return 0;
    case WM_NEXT_FANTASY_PICK: Next_Fantasy_Draft_Pick(); return 0;
    case WM_STAMP_FAME_FILE_TIME:
        Get_Interface_Table()->pSetFameFileValue(FAME_TIME_STAMP_INDEX,
                                                 (int)(Platform_Time() / 64));
        return 0;
    case WM_COMMAND:
        if (Run_Main_Command(hWnd, (int)LOWORD(wParam)))
            return 0;
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    default: return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    }
}
