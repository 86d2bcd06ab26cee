// The button bar along the bottom of the main window: a status-bar control whose window
// procedure is replaced so that the timeline paints it and takes its mouse.
#include "shell/shell.h"

// The status bar's own window procedure, saved when Button_Bar_Proc replaces it. Every message the
// replacement does not finish is passed on to it, and while it is NULL those messages go to
// DefWindowProcA instead.
static WNDPROC gButtonBarBaseProc = NULL;

// The client area's height, because GetClientRect puts the top-left corner at 0,0. The zeroed
// rectangle makes a failed call give 0.
int Get_Main_Client_Bottom(void) {
    RECT rc = {0, 0, 0, 0};
    GetClientRect(gMainWindow, &rc);
    return rc.bottom;
}

// Moving sends WM_MOVE again, so a bar already in place is left alone.
void Keep_Bar_At(HWND hBar, int y) {
    RECT rc;
    GetWindowRect(hBar, &rc);
    // GetWindowRect gives screen coordinates. Mapping both corners into the parent's client space
    // lets them be compared with the y that callers compute in that space.
    MapWindowPoints(NULL, GetParent(hBar), (POINT*)&rc, 2);
    if (rc.left != 0 || rc.top != y)
        SetWindowPos(hBar, NULL, 0, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Draws through an off-screen bitmap the size of the client area, then copies it to the window in
// one BitBlt, so the painter's layered drawing never shows half done.
void Paint_Bar_Through_Bitmap(HWND hBar, void (*pPainter)(HWND hBar, HDC hdc, const RECT* pRect)) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hBar, &ps);
    if (!hdc)
        return;
    RECT rc;
    GetClientRect(hBar, &rc);
    HDC hMemory = CreateCompatibleDC(hdc);
    // The bitmap is made compatible with the window's DC, not the memory DC, because a new memory
    // DC holds only a one-pixel monochrome bitmap. Max_Int keeps each side at least 1 pixel when
    // the client area is empty.
    HBITMAP hBitmap = CreateCompatibleBitmap(hdc, Max_Int(rc.right, 1), Max_Int(rc.bottom, 1));
    if (hMemory && hBitmap) {
        HGDIOBJ hOld = SelectObject(hMemory, hBitmap);
        pPainter(hBar, hMemory, &rc);
        BitBlt(hdc, 0, 0, rc.right, rc.bottom, hMemory, 0, 0, SRCCOPY);
        // The old bitmap goes back into the memory DC before the new bitmap is deleted, because a
        // bitmap still selected into a DC cannot be deleted.
        SelectObject(hMemory, hOld);
    }
    if (hBitmap && !DeleteObject(hBitmap))
        Report_Error("DeleteObject failed in Paint_Bar_Through_Bitmap()");
    if (hMemory)
        DeleteDC(hMemory);
    // EndPaint runs even when the buffer could not be made, so the paint started by BeginPaint is
    // always closed.
    EndPaint(hBar, &ps);
}

// Created with zero size. The status-bar control sizes and places itself when it gets the WM_SIZE
// that Resize_Bars sends.
HWND Create_Status_Bar(HWND hParent) {
    return CreateWindowExA(0, "msctls_statusbar32", "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hParent,
                           NULL, Get_App_Instance(), NULL);
}

// Returns the procedure it replaced, which the caller must keep in order to pass messages on.
WNDPROC Replace_Bar_Proc(HWND hBar, WNDPROC pProc) {
    return (WNDPROC)SetWindowLongPtrA(hBar, GWLP_WNDPROC, (LONG_PTR)pProc);
}

LRESULT Call_Bar_Base_Proc(WNDPROC pBase, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (!pBase)
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    return CallWindowProcA(pBase, hWnd, uMsg, wParam, lParam);
}

static void Paint_Button_Bar_Picture(HWND hBar, HDC hdc, const RECT* pRect) {
    (void)pRect;
    Layout_Timeline_Bar(hdc, hBar);
    Draw_Team_Record_On_Bar(hdc);
    Draw_Timeline_Bar(hdc);
}

// The timeline works in the bar's own pixels, where it draws.
static void Hover_Button_Bar(LPARAM lParam) {
    // A hot spot from 0 to 4 also sets the cursor. Any other result, negatives included, is still
    // stored as the hovered button.
    int nButton = Is_Timeline_Hot_Spot((short)LOWORD(lParam), (short)HIWORD(lParam));
    if (nButton >= 0 && nButton <= 4)
        Set_App_Cursor(nButton);
    gHoveredBarButton = nButton;
}

LRESULT Button_Bar_Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    // WM_MOVE and WM_PAINT end here and never reach the status bar's procedure. Mouse messages go
    // on to it after the timeline has seen them.
    case WM_MOVE: Move_Button_Bar(); return 0;
    case WM_PAINT: Paint_Bar_Through_Bitmap(hWnd, Paint_Button_Bar_Picture); return 0;
    case WM_MOUSEMOVE: Hover_Button_Bar(lParam); break;
    case WM_LBUTTONDOWN:
        Click_Timeline((short)LOWORD(lParam), (short)HIWORD(lParam));
        break;
    default: break;
    }
    return Call_Bar_Base_Proc(gButtonBarBaseProc, hWnd, uMsg, wParam, lParam);
}

void Move_Button_Bar(void) {
    if (gButtonBar)
        Keep_Bar_At(gButtonBar, Get_Main_Client_Bottom() - gNewsBarHeight - BUTTON_BAR_HEIGHT);
}

void Create_Button_Bar(void) {
    if (gButtonBar || !gMainWindow)
        return;
    gButtonBar = Create_Status_Bar(gMainWindow);
    if (!gButtonBar)
        return;
    if (gShowNewsTicker)
        Create_News_Bar(gMainWindow);
    SendMessageA(gButtonBar, SB_SETMINHEIGHT, BUTTON_BAR_HEIGHT, 0);
    // This WM_SIZE reaches the status bar's own procedure, because the replacement is installed
    // only on the next line. Move_Button_Bar then lifts the bar above the news bar.
    Resize_Bars();
    gButtonBarBaseProc = Replace_Bar_Proc(gButtonBar, Button_Bar_Proc);
    Move_Button_Bar();
    ShowWindow(gButtonBar, SW_SHOW);
}

void Destroy_Button_Bar_Only(void) {
    if (!gButtonBar)
        return;
    DestroyWindow(gButtonBar);
    gButtonBar = NULL;
}

void Destroy_Button_Bar(void) {
    // The news bar goes first, even when there is no button bar.
    if (gNewsBar)
        Destroy_News_Bar();
    Destroy_Button_Bar_Only();
}

void Resize_Bars(void) {
    const HWND ahBars[] = {gButtonBar, gNewsBar};
    for (HWND hBar : ahBars) {
        if (hBar)
            SendMessageA(hBar, WM_SIZE, 0, 0);
    }
}

void Repaint_Bars(void) {
    const HWND ahBars[] = {gButtonBar, gNewsBar};
    for (HWND hBar : ahBars) {
        if (hBar) {
            // FALSE skips erasing the background, because the bitmap copy covers the client area.
            // UpdateWindow then paints at once instead of waiting for the queue.
            InvalidateRect(hBar, NULL, FALSE);
            UpdateWindow(hBar);
        }
    }
}

// Returns 0 without a button bar. The news bar follows the same show command.
int Show_Bars(int nShowCommand) {
    if (!gButtonBar)
        return 0;
    ShowWindow(gButtonBar, nShowCommand);
    if (gNewsBar)
        ShowWindow(gNewsBar, nShowCommand);
    return 1;
}

int Get_Bars_Height(void) {
    int nHeight = 0;
    const HWND ahBars[] = {gButtonBar, gNewsBar};
    for (HWND hBar : ahBars) {
        RECT rc;
        // Hidden or absent bars add nothing, so the result is 0 when neither bar shows.
        if (hBar && IsWindowVisible(hBar) && GetClientRect(hBar, &rc))
            nHeight += rc.bottom - rc.top;
    }
    return nHeight;
}

int Layout_Page_Client_Rect(RECT* pRect) {
    Get_Page_Client_Rect(pRect);
    return Is_News_Page_Shown();
}
