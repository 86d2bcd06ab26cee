// The news bar above the button bar: a status-bar control painted by the program, black with
// the scrolling ticker line in yellow, or the latest three scores while weeks are simulated.
#include "database/games.h"
#include "season/season.h"
#include "shell/shell.h"

#include <stdlib.h>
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

// The bar's picture is kept from paint to paint. The skin's frame, which lies over the text, is
// composed once for each size and skin of the bar, and the ticker's line drawn once over black
// in a picture of its own; a paint then draws again only the part it is asked for (a ticker
// step: the strip its line moves in): black, the line copied from its picture, the frame over
// them.
typedef struct NEWS_BAR_SURFACE {
    HDC hdc;
    HBITMAP hBitmap;
    HGDIOBJ hOldBitmap;
} NEWS_BAR_SURFACE;

// The ticker's line as TextOutA draws it over black at (nMargin, nY), kept for the line, the font
// and the colour it was drawn in; nMargin on either side holds what glyphs draw past their advance.
typedef struct NEWS_BAR_LINE {
    NEWS_BAR_SURFACE picture;
    char szText[NEWS_TICKER_LINE_SIZE];
    int nLength;
    HGDIOBJ hFont;
    COLORREF crText;
    int nY;
    int nMargin;
    int nWidth;
    int nInkTop;  // the rows that hold any of the line's pixels; equal when none do
    int nInkBottom;
} NEWS_BAR_LINE;

typedef struct NEWS_BAR_PICTURE {
    NEWS_BAR_SURFACE picture;  // the bar as last painted
    NEWS_BAR_SURFACE frame;    // the frame alone at (0, 0), nothing around it
    RECT rcFrame;              // the part of the bar the frame covers; empty without one
    int bFrameAlpha;           // the frame blends by its own alpha, else it covers
    int nWidth;
    int nHeight;
    char szSkin[TEXT_BUFFER_SIZE];
    NEWS_BAR_LINE line;  // the bar's height; none while nLength is 0
} NEWS_BAR_PICTURE;

static NEWS_BAR_PICTURE gNewsBarPicture;

// The common part of two rectangles; 0 when they have none.
static int Intersect_Bar_Rects(RECT* pOut, const RECT* a, const RECT* b) {
    pOut->left = Max_Int(a->left, b->left);
    pOut->top = Max_Int(a->top, b->top);
    pOut->right = Min_Int(a->right, b->right);
    pOut->bottom = Min_Int(a->bottom, b->bottom);
    return pOut->left < pOut->right && pOut->top < pOut->bottom;
}

static int Create_Bar_Surface(HDC hReference, NEWS_BAR_SURFACE* pSurface, int nWidth, int nHeight) {
    pSurface->hdc = CreateCompatibleDC(hReference);
    pSurface->hBitmap = CreateCompatibleBitmap(hReference, nWidth, nHeight);
    if (!pSurface->hdc || !pSurface->hBitmap)
        return 0;
    pSurface->hOldBitmap = SelectObject(pSurface->hdc, pSurface->hBitmap);
    return 1;
}

static void Free_Bar_Surface(NEWS_BAR_SURFACE* pSurface) {
    if (pSurface->hdc && pSurface->hOldBitmap)
        SelectObject(pSurface->hdc, pSurface->hOldBitmap);
    if (pSurface->hBitmap && !DeleteObject(pSurface->hBitmap))
        Report_Error("DeleteObject failed in Free_Bar_Surface()");
    if (pSurface->hdc)
        DeleteDC(pSurface->hdc);
    memset(pSurface, 0, sizeof *pSurface);
}

void Forget_News_Bar_Picture(void) {
    memset(&gNewsBarPicture, 0, sizeof gNewsBarPicture);
}

void Free_News_Bar_Picture(void) {
    Free_Bar_Surface(&gNewsBarPicture.picture);
    Free_Bar_Surface(&gNewsBarPicture.frame);
    Free_Bar_Surface(&gNewsBarPicture.line.picture);
    Forget_News_Bar_Picture();
}

// The skin's frame, when the skin has one, drawn once where the bar shows it. It keeps its rows
// in the cache (option L), as it did when each paint drew it.
static void Compose_News_Bar_Frame(NEWS_BAR_PICTURE* pBar) {
    char szName[TEXT_BUFFER_SIZE];
    Copy_Skin_File_Name(szName, sizeof szName, "news\\newsbar.png");
    memset(&pBar->rcFrame, 0, sizeof pBar->rcFrame);
    if (!File_Exists(szName))
        return;
    safe_strncat(szName, ":L", sizeof szName);
    if (!Draw_Named_Image(pBar->frame.hdc, szName, 0, 0, -1, -1))
        return;
    const BITMAP_SLOT* pSlot = Find_Cached_Image(szName);
    if (!pSlot)
        return;
    pBar->rcFrame.right = Min_Int(pSlot->nWidth, pBar->nWidth);
    pBar->rcFrame.bottom = Min_Int(pSlot->nHeight, pBar->nHeight);
    pBar->bFrameAlpha = strchr(pSlot->szOptions, 'A') != NULL;
}

// The kept picture for a bar of this size in the current skin; 0 when it cannot be made.
static int Prepare_News_Bar_Picture(HDC hReference, int nWidth, int nHeight) {
    NEWS_BAR_PICTURE* pBar = &gNewsBarPicture;
    if (pBar->picture.hdc && pBar->nWidth == nWidth && pBar->nHeight == nHeight &&
        strcmp(pBar->szSkin, gSkinName) == 0)
        return 1;
    Free_News_Bar_Picture();
    if (nWidth <= 0 || nHeight <= 0 ||
        !Create_Bar_Surface(hReference, &pBar->picture, nWidth, nHeight) ||
        !Create_Bar_Surface(hReference, &pBar->frame, nWidth, nHeight)) {
        Free_News_Bar_Picture();
        return 0;
    }
    pBar->nWidth = nWidth;
    pBar->nHeight = nHeight;
    safe_strncpy(pBar->szSkin, gSkinName, sizeof pBar->szSkin);
    Compose_News_Bar_Frame(pBar);
    return 1;
}

static void Draw_News_Bar_Frame_Part(HDC hdc, const RECT* pPart) {
    const NEWS_BAR_PICTURE* pBar = &gNewsBarPicture;
    RECT rc;
    if (!Intersect_Bar_Rects(&rc, pPart, &pBar->rcFrame))
        return;
    int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    if (pBar->bFrameAlpha) {
        BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(hdc, rc.left, rc.top, nWidth, nHeight, pBar->frame.hdc, rc.left, rc.top, nWidth,
                   nHeight, blend);
    } else {
        BitBlt(hdc, rc.left, rc.top, nWidth, nHeight, pBar->frame.hdc, rc.left, rc.top, SRCCOPY);
    }
}

static int Is_News_Bar_Line(const NEWS_BAR_LINE* pLine, const char* szText, int nLength) {
    return pLine->nLength == nLength && nLength > 0 && memcmp(pLine->szText, szText, nLength) == 0;
}

// The first and one past the last row of the picture with a pixel not black.
static void Find_News_Bar_Line_Ink(NEWS_BAR_LINE* pLine, int nHeight) {
    pLine->nInkTop = pLine->nInkBottom = 0;
    size_t nPixels = (size_t)pLine->nWidth * nHeight;
    uint32_t* pPixels = (uint32_t*)malloc(nPixels * sizeof *pPixels);
    if (!pPixels)
        return;
    BITMAPINFO info;
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pLine->nWidth;
    info.bmiHeader.biHeight = -nHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    if (GetDIBits(pLine->picture.hdc, pLine->picture.hBitmap, 0, (UINT)nHeight, pPixels, &info,
                  DIB_RGB_COLORS) == nHeight) {
        for (int y = 0; y < nHeight; y++) {
            const uint32_t* pRow = pPixels + (size_t)y * pLine->nWidth;
            int x = 0;
            while (x < pLine->nWidth && (pRow[x] & 0xFFFFFF) == 0)
                x++;
            if (x == pLine->nWidth)
                continue;
            if (pLine->nInkTop == pLine->nInkBottom)
                pLine->nInkTop = y;
            pLine->nInkBottom = y + 1;
        }
    } else {
        pLine->nInkBottom = nHeight;  // unread: every row may hold the line
    }
    free(pPixels);
}

// The kept line for the text in the DC's font and text colour, drawn when it is not kept yet; 0
// when its picture cannot be made.
static int Prepare_News_Bar_Line(HDC hdc, int y, const char* szText, int nLength) {
    NEWS_BAR_LINE* pLine = &gNewsBarPicture.line;
    HGDIOBJ hFont = GetCurrentObject(hdc, OBJ_FONT);
    COLORREF crText = GetTextColor(hdc);
    if (Is_News_Bar_Line(pLine, szText, nLength) && pLine->hFont == hFont &&
        pLine->crText == crText && pLine->nY == y)
        return 1;
    Free_Bar_Surface(&pLine->picture);
    pLine->nLength = 0;
    SIZE size;
    int nHeight = gNewsBarPicture.nHeight;
    if (nLength <= 0 || nLength >= NEWS_TICKER_LINE_SIZE || nHeight <= 0 ||
        !GetTextExtentPoint32A(hdc, szText, nLength, &size))
        return 0;
    pLine->nMargin = size.cy;
    pLine->nWidth = size.cx + 2 * size.cy;
    if (!Create_Bar_Surface(hdc, &pLine->picture, pLine->nWidth, nHeight)) {
        Free_Bar_Surface(&pLine->picture);
        return 0;
    }
    RECT rc = {0, 0, pLine->nWidth, nHeight};
    FillRect(pLine->picture.hdc, &rc, (HBRUSH)GetStockObject(BLACK_BRUSH));
    SelectObject(pLine->picture.hdc, hFont);
    SetBkMode(pLine->picture.hdc, TRANSPARENT);
    SetTextColor(pLine->picture.hdc, crText);
    TextOutA(pLine->picture.hdc, pLine->nMargin, y, szText, nLength);
    memcpy(pLine->szText, szText, nLength);
    pLine->nLength = nLength;
    pLine->hFont = hFont;
    pLine->crText = crText;
    pLine->nY = y;
    Find_News_Bar_Line_Ink(pLine, nHeight);
    return 1;
}

void Draw_News_Bar_Line(HDC hdc, int x, int y, const char* szText, int nLength) {
    const NEWS_BAR_LINE* pLine = &gNewsBarPicture.line;
    if (hdc == gNewsBarPicture.picture.hdc && Prepare_News_Bar_Line(hdc, y, szText, nLength))
        BitBlt(hdc, x - pLine->nMargin, 0, pLine->nWidth, gNewsBarPicture.nHeight,
               pLine->picture.hdc, 0, 0, SRCCOPY);
    else
        TextOutA(hdc, x, y, szText, nLength);
}

int Get_News_Bar_Line_Rows(const char* szText, int nLength, int* pnTop, int* pnBottom) {
    const NEWS_BAR_LINE* pLine = &gNewsBarPicture.line;
    if (!Is_News_Bar_Line(pLine, szText, nLength) || pLine->nInkTop == pLine->nInkBottom)
        return 0;
    *pnTop = pLine->nInkTop;
    *pnBottom = pLine->nInkBottom;
    return 1;
}

// The part of the bar: black, the ticker's line or the score cells, the frame over them.
static void Paint_News_Bar_Part(HDC hdc, const RECT* pBar, const RECT* pPart) {
    int nSaved = SaveDC(hdc);
    IntersectClipRect(hdc, pPart->left, pPart->top, pPart->right, pPart->bottom);
    // The stock brush: a brush made and deleted at each ticker step would cost a search of every
    // drawing object for the DC that might still hold it.
    FillRect(hdc, pPart, (HBRUSH)GetStockObject(BLACK_BRUSH));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, NEWS_BAR_TEXT_COLOUR);
    if (!Draw_Ticker_Text(hdc) && Is_Score_Cells_Time())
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
        Prepare_News_Bar_Picture(hdc, rcBar.right, rcBar.bottom)) {
        HDC hPicture = gNewsBarPicture.picture.hdc;
        Paint_News_Bar_Part(hPicture, &rcBar, &rcPart);
        BitBlt(hdc, rcPart.left, rcPart.top, rcPart.right - rcPart.left, rcPart.bottom - rcPart.top,
               hPicture, rcPart.left, rcPart.top, SRCCOPY);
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
