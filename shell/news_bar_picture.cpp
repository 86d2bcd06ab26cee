// The news bar's kept pictures. The skin's frame, which lies over the text, is composed once for
// each size and skin of the bar, and the ticker's line drawn once over black in a picture of its
// own. A paint then draws again, straight through its DC, only the part it is asked for (a
// ticker step: the strip its line moves in): black, the line copied from its picture, the frame
// over them where it is not clear. Where the frame's columns are all alike (a
// skin's frame is one column repeated but for its ends), the line is also kept with that column
// over it, and a step copies it from there without blending.
#include "shell/shell.h"

#include <stdlib.h>
#include <string.h>

#define NEWS_BAR_FRAME_PARTS 16
// Clear runs of the frame narrower than this are blended with the runs around them.
#define NEWS_BAR_CLEAR_GAP 32
// Fewer alike columns than this are not worth a framed picture of the line.
#define NEWS_BAR_ALIKE_MIN 32

typedef struct NEWS_BAR_SURFACE {
    HDC hdc;
    HBITMAP hBitmap;
    HGDIOBJ hOldBitmap;
} NEWS_BAR_SURFACE;

// The ticker's line as TextOutA draws it over black at (nMargin, nY), kept for the line, the font
// and the colour it was drawn in; nMargin on either side holds what glyphs draw past their advance.
typedef struct NEWS_BAR_LINE {
    NEWS_BAR_SURFACE picture;
    NEWS_BAR_SURFACE framed;  // the picture under the frame's alike column; none without one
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
    HDC hPaint;              // the DC a paint of the bar draws through; null between paints
    NEWS_BAR_SURFACE frame;  // the frame alone at (0, 0), nothing around it
    RECT rcFrame;            // the part of the bar the frame covers; empty without one
    int bFrameAlpha;         // the frame blends by its own alpha, else it covers
    // Where the frame is not clear, in rectangles: what a paint blends (or copies) over the bar.
    RECT arcFrameParts[NEWS_BAR_FRAME_PARTS];
    int nFrameParts;
    // The columns of the frame alike from top to bottom, the longest such run; equal when none.
    int nAlikeLeft;
    int nAlikeRight;
    int nWidth;
    int nHeight;
    char szSkin[TEXT_BUFFER_SIZE];
    NEWS_BAR_LINE line;  // the bar's height; none while nLength is 0
} NEWS_BAR_PICTURE;

static NEWS_BAR_PICTURE gNewsBarPicture;

int Intersect_Bar_Rects(RECT* pOut, const RECT* a, const RECT* b) {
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

// The surface's pixels, rows top-down (free them); NULL when they cannot be read.
static uint32_t* Read_Bar_Surface(const NEWS_BAR_SURFACE* pSurface, int nWidth, int nHeight) {
    uint32_t* pPixels = (uint32_t*)malloc((size_t)nWidth * nHeight * sizeof *pPixels);
    if (!pPixels)
        return NULL;
    BITMAPINFO info;
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = -nHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    if (GetDIBits(pSurface->hdc, pSurface->hBitmap, 0, (UINT)nHeight, pPixels, &info,
                  DIB_RGB_COLORS) != nHeight) {
        free(pPixels);
        return NULL;
    }
    return pPixels;
}

void Forget_News_Bar_Picture(void) {
    memset(&gNewsBarPicture, 0, sizeof gNewsBarPicture);
}

void Free_News_Bar_Picture(void) {
    Free_Bar_Surface(&gNewsBarPicture.frame);
    Free_Bar_Surface(&gNewsBarPicture.line.picture);
    Free_Bar_Surface(&gNewsBarPicture.line.framed);
    Forget_News_Bar_Picture();
}

// ---- the frame ----------------------------------------------------------------------------------

// The runs of a frame row that are not clear (a clear pixel is 0: the blend leaves what is under
// it), joined across clear gaps narrower than NEWS_BAR_CLEAR_GAP; the count, or -1 past nMax.
static int Find_Frame_Runs(const uint32_t* pRow, int nWidth, RECT* arcRuns, int nMax) {
    int nRuns = 0;
    for (int x = 0; x < nWidth;) {
        if (pRow[x] == 0) {
            x++;
            continue;
        }
        int nStart = x;
        while (x < nWidth && pRow[x] != 0)
            x++;
        if (nRuns > 0 && nStart - arcRuns[nRuns - 1].right < NEWS_BAR_CLEAR_GAP) {
            arcRuns[nRuns - 1].right = x;
            continue;
        }
        if (nRuns == nMax)
            return -1;
        arcRuns[nRuns].left = nStart;
        arcRuns[nRuns].right = x;
        nRuns++;
    }
    return nRuns;
}

// The frame's parts that are not clear, in few rectangles: a row's runs, made one rectangle with
// the rows above while they have the same runs. A frame that covers (no alpha), or whose parts
// would be too many or whose pixels (the frame picture's rows) cannot be read, is one part.
static void Split_News_Bar_Frame(NEWS_BAR_PICTURE* pBar, const uint32_t* pPixels) {
    pBar->arcFrameParts[0] = pBar->rcFrame;
    pBar->nFrameParts = 1;
    int nWidth = pBar->rcFrame.right, nHeight = pBar->rcFrame.bottom;
    if (!pPixels || !pBar->bFrameAlpha)
        return;
    RECT arcParts[NEWS_BAR_FRAME_PARTS];
    int nParts = 0, nRowFirst = 0, nRowRuns = 0;
    for (int y = 0; y < nHeight; y++) {
        RECT arcRuns[NEWS_BAR_FRAME_PARTS];
        int nRuns = Find_Frame_Runs(pPixels + (size_t)y * pBar->nWidth, nWidth, arcRuns,
                                    NEWS_BAR_FRAME_PARTS);
        int bSame = nRuns == nRowRuns && nRuns > 0;
        for (int i = 0; bSame && i < nRuns; i++)
            bSame = arcRuns[i].left == arcParts[nRowFirst + i].left &&
                    arcRuns[i].right == arcParts[nRowFirst + i].right;
        if (bSame) {
            for (int i = 0; i < nRuns; i++)
                arcParts[nRowFirst + i].bottom = y + 1;
            continue;
        }
        if (nRuns < 0 || nParts + nRuns > NEWS_BAR_FRAME_PARTS)
            return;
        nRowFirst = nParts;
        nRowRuns = nRuns;
        for (int i = 0; i < nRuns; i++) {
            arcParts[nParts] = arcRuns[i];
            arcParts[nParts].top = y;
            arcParts[nParts].bottom = y + 1;
            nParts++;
        }
    }
    memcpy(pBar->arcFrameParts, arcParts, sizeof arcParts[0] * nParts);
    pBar->nFrameParts = nParts;
}

static int Is_Same_Frame_Column(const uint32_t* pPixels, int nStride, int nHeight, int a, int b) {
    for (int y = 0; y < nHeight; y++)
        if (pPixels[(size_t)y * nStride + a] != pPixels[(size_t)y * nStride + b])
            return 0;
    return 1;
}

// The longest run of frame columns each the same from top to bottom as the run's first; none
// shorter than NEWS_BAR_ALIKE_MIN, or when the pixels cannot be read.
static void Find_Alike_Frame_Columns(NEWS_BAR_PICTURE* pBar, const uint32_t* pPixels) {
    pBar->nAlikeLeft = pBar->nAlikeRight = 0;
    int nWidth = pBar->rcFrame.right, nHeight = pBar->rcFrame.bottom;
    if (!pPixels)
        return;
    for (int nLeft = 0, x = 1; x <= nWidth; x++) {
        if (x < nWidth && Is_Same_Frame_Column(pPixels, pBar->nWidth, nHeight, nLeft, x))
            continue;
        if (x - nLeft >= NEWS_BAR_ALIKE_MIN && x - nLeft > pBar->nAlikeRight - pBar->nAlikeLeft) {
            pBar->nAlikeLeft = nLeft;
            pBar->nAlikeRight = x;
        }
        nLeft = x;
    }
}

// The skin's frame, when the skin has one, drawn once where the bar shows it. It keeps its rows
// in the cache (option L), as it did when each paint drew it.
static void Compose_News_Bar_Frame(NEWS_BAR_PICTURE* pBar) {
    char szName[TEXT_BUFFER_SIZE];
    Copy_Skin_File_Name(szName, sizeof szName, "news\\newsbar.png");
    memset(&pBar->rcFrame, 0, sizeof pBar->rcFrame);
    pBar->nFrameParts = 0;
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
    uint32_t* pPixels = pBar->rcFrame.right > 0 && pBar->rcFrame.bottom > 0
                            ? Read_Bar_Surface(&pBar->frame, pBar->nWidth, pBar->rcFrame.bottom)
                            : NULL;
    Split_News_Bar_Frame(pBar, pPixels);
    Find_Alike_Frame_Columns(pBar, pPixels);
    free(pPixels);
}

int Begin_News_Bar_Paint(HDC hdc, int nWidth, int nHeight) {
    NEWS_BAR_PICTURE* pBar = &gNewsBarPicture;
    if (!pBar->frame.hdc || pBar->nWidth != nWidth || pBar->nHeight != nHeight ||
        strcmp(pBar->szSkin, gSkinName) != 0) {
        Free_News_Bar_Picture();
        if (nWidth <= 0 || nHeight <= 0 ||
            !Create_Bar_Surface(hdc, &pBar->frame, nWidth, nHeight)) {
            Free_News_Bar_Picture();
            return 0;
        }
        pBar->nWidth = nWidth;
        pBar->nHeight = nHeight;
        safe_strncpy(pBar->szSkin, gSkinName, sizeof pBar->szSkin);
        Compose_News_Bar_Frame(pBar);
    }
    pBar->hPaint = hdc;
    return 1;
}

void End_News_Bar_Paint(void) {
    gNewsBarPicture.hPaint = NULL;
}

void Draw_News_Bar_Frame_Part(HDC hdc, const RECT* pPart) {
    const NEWS_BAR_PICTURE* pBar = &gNewsBarPicture;
    for (int i = 0; i < pBar->nFrameParts; i++) {
        RECT rc;
        if (!Intersect_Bar_Rects(&rc, pPart, &pBar->arcFrameParts[i]))
            continue;
        int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
        if (pBar->bFrameAlpha) {
            BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
            AlphaBlend(hdc, rc.left, rc.top, nWidth, nHeight, pBar->frame.hdc, rc.left, rc.top,
                       nWidth, nHeight, blend);
        } else {
            BitBlt(hdc, rc.left, rc.top, nWidth, nHeight, pBar->frame.hdc, rc.left, rc.top,
                   SRCCOPY);
        }
    }
}

// ---- the ticker's line --------------------------------------------------------------------------

static int Is_News_Bar_Line(const NEWS_BAR_LINE* pLine, const char* szText, int nLength) {
    return pLine->nLength == nLength && nLength > 0 && memcmp(pLine->szText, szText, nLength) == 0;
}

// The first and one past the last row of the picture with a pixel not black; every row when the
// picture cannot be read.
static void Find_News_Bar_Line_Ink(NEWS_BAR_LINE* pLine, int nHeight) {
    pLine->nInkTop = 0;
    pLine->nInkBottom = nHeight;
    uint32_t* pPixels = Read_Bar_Surface(&pLine->picture, pLine->nWidth, nHeight);
    if (!pPixels)
        return;
    pLine->nInkBottom = 0;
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
    free(pPixels);
}

// The line's picture under the frame's alike column, that column over each of its columns as the
// frame lies over the bar; none when the frame has no alike columns.
static void Frame_News_Bar_Line(NEWS_BAR_LINE* pLine, int nHeight) {
    const NEWS_BAR_PICTURE* pBar = &gNewsBarPicture;
    if (pBar->nAlikeLeft == pBar->nAlikeRight)
        return;
    if (!Create_Bar_Surface(pLine->picture.hdc, &pLine->framed, pLine->nWidth, nHeight)) {
        Free_Bar_Surface(&pLine->framed);
        return;
    }
    BitBlt(pLine->framed.hdc, 0, 0, pLine->nWidth, nHeight, pLine->picture.hdc, 0, 0, SRCCOPY);
    int nRows = pBar->rcFrame.bottom;
    if (pBar->bFrameAlpha) {
        BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(pLine->framed.hdc, 0, 0, pLine->nWidth, nRows, pBar->frame.hdc, pBar->nAlikeLeft,
                   0, 1, nRows, blend);
    } else {
        StretchBlt(pLine->framed.hdc, 0, 0, pLine->nWidth, nRows, pBar->frame.hdc, pBar->nAlikeLeft,
                   0, 1, nRows, SRCCOPY);
    }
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
    Free_Bar_Surface(&pLine->framed);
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
    Frame_News_Bar_Line(pLine, nHeight);
    return 1;
}

void Draw_News_Bar_Line(HDC hdc, const RECT* pPart, int x, int y, const char* szText, int nLength) {
    const NEWS_BAR_LINE* pLine = &gNewsBarPicture.line;
    HBRUSH hBlack = (HBRUSH)GetStockObject(BLACK_BRUSH);
    if (!hdc || hdc != gNewsBarPicture.hPaint || !Prepare_News_Bar_Line(hdc, y, szText, nLength)) {
        int nSaved = SaveDC(hdc);
        IntersectClipRect(hdc, pPart->left, pPart->top, pPart->right, pPart->bottom);
        FillRect(hdc, pPart, hBlack);
        TextOutA(hdc, x, y, szText, nLength);
        RestoreDC(hdc, nSaved);
        return;
    }
    // The line's picture where it lies in the part, black beside it.
    RECT rcLine = {x - pLine->nMargin, pPart->top, x - pLine->nMargin + pLine->nWidth,
                   pPart->bottom};
    RECT rc;
    if (Intersect_Bar_Rects(&rc, pPart, &rcLine))
        BitBlt(hdc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, pLine->picture.hdc,
               rc.left - rcLine.left, rc.top, SRCCOPY);
    RECT rcLeft = {pPart->left, pPart->top, Min_Int(pPart->right, rcLine.left), pPart->bottom};
    RECT rcRight = {Max_Int(pPart->left, rcLine.right), pPart->top, pPart->right, pPart->bottom};
    if (rcLeft.left < rcLeft.right)
        FillRect(hdc, &rcLeft, hBlack);
    if (rcRight.left < rcRight.right)
        FillRect(hdc, &rcRight, hBlack);
}

// Where in a part a paint of the bar can take the kept line under the frame: the part's columns
// that are both the line's and the frame's alike ones. 0 when there are none.
static int Find_Framed_Line_Part(HDC hdc, const RECT* pPart, int x, int y, const char* szText,
                                 int nLength, RECT* pFramed) {
    const NEWS_BAR_PICTURE* pBar = &gNewsBarPicture;
    if (!hdc || hdc != pBar->hPaint || !Prepare_News_Bar_Line(hdc, y, szText, nLength) ||
        !pBar->line.framed.hdc)
        return 0;
    int nLineLeft = x - pBar->line.nMargin;
    RECT rcAlike = {Max_Int(pBar->nAlikeLeft, nLineLeft), pPart->top,
                    Min_Int(pBar->nAlikeRight, nLineLeft + pBar->line.nWidth), pPart->bottom};
    return Intersect_Bar_Rects(pFramed, pPart, &rcAlike);
}

void Draw_News_Bar_Framed_Line(HDC hdc, const RECT* pPart, int x, int y, const char* szText,
                               int nLength) {
    RECT rcFramed = {0, 0, 0, 0};
    if (!Find_Framed_Line_Part(hdc, pPart, x, y, szText, nLength, &rcFramed)) {
        Draw_News_Bar_Line(hdc, pPart, x, y, szText, nLength);
        Draw_News_Bar_Frame_Part(hdc, pPart);
        return;
    }
    const NEWS_BAR_LINE* pLine = &gNewsBarPicture.line;
    BitBlt(hdc, rcFramed.left, rcFramed.top, rcFramed.right - rcFramed.left,
           rcFramed.bottom - rcFramed.top, pLine->framed.hdc, rcFramed.left - (x - pLine->nMargin),
           rcFramed.top, SRCCOPY);
    // Beside it, the line and the frame drawn over it as anywhere else.
    const RECT arcSides[2] = {{pPart->left, pPart->top, rcFramed.left, pPart->bottom},
                              {rcFramed.right, pPart->top, pPart->right, pPart->bottom}};
    for (const RECT& rcSide : arcSides) {
        if (rcSide.left >= rcSide.right)
            continue;
        Draw_News_Bar_Line(hdc, &rcSide, x, y, szText, nLength);
        Draw_News_Bar_Frame_Part(hdc, &rcSide);
    }
}

int Get_News_Bar_Line_Rows(const char* szText, int nLength, int* pnTop, int* pnBottom) {
    const NEWS_BAR_LINE* pLine = &gNewsBarPicture.line;
    if (!Is_News_Bar_Line(pLine, szText, nLength) || pLine->nInkTop == pLine->nInkBottom)
        return 0;
    *pnTop = pLine->nInkTop;
    *pnBottom = pLine->nInkBottom;
    return 1;
}
