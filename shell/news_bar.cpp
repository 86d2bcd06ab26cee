// The news bar above the button bar: a status-bar control painted by the program, black with
// the scrolling ticker line in yellow, or the latest three scores while weeks are simulated.
#include "database/games.h"
#include "season/season.h"
#include "shell/shell.h"

#include <string.h>

#define NEWS_BAR_DROP 6
#define NEWS_BAR_TEXT_COLOUR RGB(255, 255, 0)
#define SCORE_CELL_COUNT 9

int gNewsBarHeight = 0;

static WNDPROC gNewsBarBaseProc = NULL;

void Get_Score_Cell_Rect(int nCell, int nWidth, int nHeight, RECT* pRect) {
    int nNinth = nWidth / SCORE_CELL_COUNT;
    int nOffset = nWidth / (2 * SCORE_CELL_COUNT);
    pRect->left = nCell * nNinth + nOffset;
    pRect->right = (nCell + 1) * nNinth + nOffset;
    pRect->top = 0;
    pRect->bottom = nHeight;
}

// Each game's visitor is aligned right, the home team centred and the overtime mark left.
UINT Get_Score_Cell_Format(int nCell) {
    static const UINT kAlign[3] = {DT_RIGHT, DT_CENTER, DT_LEFT};
    return kAlign[nCell % 3] | DT_SINGLELINE | DT_VCENTER;
}

int Is_Score_Cells_Time(void) {
    return gLiveGame != NULL || Is_Simulation_Running();
}

static void Draw_Score_Cells(HDC hdc, const RECT* pRect) {
    for (int i = 0; i < SCORE_CELL_COUNT; i++) {
        char szCell[TEXT_BUFFER_SIZE];
        Get_Score_Ticker_Line(i, szCell, sizeof szCell);
        RECT rcCell;
        Get_Score_Cell_Rect(i, pRect->right, pRect->bottom, &rcCell);
        SetTextColor(hdc, (COLORREF)Get_Score_Ticker_Colour(i));
        DrawTextA(hdc, szCell, -1, &rcCell, Get_Score_Cell_Format(i));
    }
}

// The part of the bar: the ticker's line over black, or black and the score cells, the frame
// over them.
static void Paint_News_Bar_Part(HDC hdc, const RECT* pBar, const RECT* pPart) {
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, NEWS_BAR_TEXT_COLOUR);
    if (Draw_Ticker_Text(hdc, pPart))
        return;
    int nSaved = SaveDC(hdc);
    IntersectClipRect(hdc, pPart->left, pPart->top, pPart->right, pPart->bottom);
    // The stock brush: a brush made and deleted at each paint would cost a search of every
    // drawing object for the DC that might still hold it.
    FillRect(hdc, pPart, (HBRUSH)GetStockObject(BLACK_BRUSH));
    if (Is_Score_Cells_Time())
        Draw_Score_Cells(hdc, pBar);
    RestoreDC(hdc, nSaved);
    Draw_News_Bar_Frame_Part(hdc, pPart);
}

static void Paint_News_Bar(HWND hBar) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hBar, &ps);
    if (!hdc)
        return;
    RECT rcBar, rcPart;
    GetClientRect(hBar, &rcBar);
    if (Intersect_Bar_Rects(&rcPart, &ps.rcPaint, &rcBar) &&
        Begin_News_Bar_Paint(hdc, rcBar.right, rcBar.bottom)) {
        Paint_News_Bar_Part(hdc, &rcBar, &rcPart);
        End_News_Bar_Paint();
    }
    EndPaint(hBar, &ps);
}

LRESULT News_Bar_Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_MOVE: Keep_Bar_At(hWnd, Get_Main_Client_Bottom() - NEWS_BAR_HEIGHT); return 0;
    case WM_PAINT: Paint_News_Bar(hWnd); return 0;
    default: break;
    }
    return Call_Bar_Base_Proc(gNewsBarBaseProc, hWnd, uMsg, wParam, lParam);
}

void Create_News_Bar(HWND hMainWindow) {
    if (gNewsBar)
        return;
    gNewsBar = Create_Status_Bar(hMainWindow);
    if (!gNewsBar)
        return;
    gNewsBarHeight = NEWS_BAR_HEIGHT;
    SendMessageA(gNewsBar, SB_SETMINHEIGHT, NEWS_BAR_HEIGHT, 0);
    SendMessageA(gNewsBar, WM_SIZE, 0, 0);
    gNewsBarBaseProc = Replace_Bar_Proc(gNewsBar, News_Bar_Proc);

    Build_News_Ticker_Text();
    Take_News_Ticker_DC(gNewsBar);
    Start_News_Ticker(gNewsBar);

    RECT rc;
    GetWindowRect(gNewsBar, &rc);
    MapWindowPoints(NULL, hMainWindow, (POINT*)&rc, 2);
    SetWindowPos(gNewsBar, NULL, rc.left, rc.top + NEWS_BAR_DROP, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The button bar makes room above the news bar.
    Move_Button_Bar();
    Get_Interface_Table()->pRecordNewsPageArea();
}

void Destroy_News_Bar(void) {
    gNewsBarHeight = 0;
    Stop_News_Ticker();
    Repaint_Bars();
    if (gNewsBar)
        DestroyWindow(gNewsBar);
    gNewsBar = NULL;
    Free_News_Bar_Picture();
    // The button bar moves down into the news bar's place.
    Move_Button_Bar();
}
