// Text fitted to a rectangle: the largest application font that holds it, centred.
#include "shell/shell.h"

#include <string.h>

// The fonts tried, largest first.
static const int BEST_FONT_ORDER[] = {15, 11, 9, 7, 6, 5, 4, 3, 2, 1};
// Number of entries in BEST_FONT_ORDER, so the last place in it is BEST_FONT_COUNT - 1.
#define BEST_FONT_COUNT ((int)(sizeof(BEST_FONT_ORDER) / sizeof(BEST_FONT_ORDER[0])))
#define BEST_FONT_DEFAULT_START 1  // font 11

// Returns a place (an index) in BEST_FONT_ORDER where the search starts; a preferred font that is
// not in the list starts at the second place.
static int Find_Best_Font_Start(int nPreferred) {
    for (int n = 0; n < BEST_FONT_COUNT; n++) {
        if (BEST_FONT_ORDER[n] == nPreferred)
            return n;
    }
    return BEST_FONT_DEFAULT_START;
}

// The fonts a line steps down through when it is too wide for its place, largest first.
static const int FIT_FONT_STEPS[] = {7, 6, 5, 4, 3, 2, 1, 0};

// Returns the pixel width of szText drawn as one line in hFont. The old object is selected back so
// the caller's DC keeps its font, and a failed measure gives 0.
static int Measure_Line_Width(HDC hdc, HFONT hFont, const char* szText) {
    HGDIOBJ hOld = SelectObject(hdc, hFont);
    SIZE size = {0, 0};
    GetTextExtentPoint32A(hdc, szText, (int)strlen(szText), &size);
    SelectObject(hdc, hOld);
    return size.cx;
}

// The returned font is still taken, and each smaller font tried before it has been released. A
// null preferred font, a null text or a text that already fits comes back unchanged. nPreferred is
// also used as an index into APP_FONT_SPECS.
HFONT Take_App_Font_To_Fit(HDC hdc, const char* szText, int nWidth, int nPreferred) {
    HFONT hFont = Take_App_Font(nPreferred);
    if (!hFont || !szText || Measure_Line_Width(hdc, hFont, szText) <= nWidth)
        return hFont;
    for (int nFont : FIT_FONT_STEPS) {
        // Only fonts lower than the preferred one are tried; if none of them can be taken, the
        // preferred font is returned.
        if (APP_FONT_SPECS[nFont].nHeight >= APP_FONT_SPECS[nPreferred].nHeight)
            continue;
        HFONT hSmaller = Take_App_Font(nFont);
        if (!hSmaller)
            continue;
        // The previous font is released before the smaller one replaces it, so only the current
        // font stays taken; if nothing fits, the smallest font taken is kept.
        Release_App_Font(hFont);
        hFont = hSmaller;
        if (Measure_Line_Width(hdc, hFont, szText) <= nWidth)
            break;
    }
    return hFont;
}

// Returns the font number used; the text is drawn in the last font, 1, whatever its size.
int Draw_Text_Best_Font(HDC hdc, RECT* pRect, const char* szText, UINT uFormat, int nPreferred) {
    if (!szText)
        szText = "";
    int nWidth = pRect->right - pRect->left;
    int nHeight = pRect->bottom - pRect->top;
    int nPlace = Find_Best_Font_Start(nPreferred);
    for (;; nPlace++) {
        int nFont = BEST_FONT_ORDER[nPlace];
        HFONT hFont = Take_App_Font(nFont);
        // SaveDC before the select lets RestoreDC put the old font back, so the app font is no
        // longer selected in the DC when it is released.
        int nSaved = SaveDC(hdc);
        if (hFont)
            SelectObject(hdc, hFont);
        // DT_CALCRECT only resizes this copy, so pRect stays as given; with word breaking, the
        // text wraps at the rectangle's width.
        RECT measured = *pRect;
        DrawTextA(hdc, szText, -1, &measured, uFormat | DT_CALCRECT);
        int nMeasuredWidth = measured.right - measured.left;
        int nMeasuredHeight = measured.bottom - measured.top;
        int bFits = nMeasuredWidth <= nWidth && nMeasuredHeight <= nHeight;
        if (bFits || nPlace == BEST_FONT_COUNT - 1) {
            int nSpareX = nWidth - nMeasuredWidth;
            int nSpareY = nHeight - nMeasuredHeight;
            // Example: a 200-wide place and 150-wide text give left = pRect->left + 25. Text wider
            // than its place, which happens only with the last font, starts at the place's left
            // edge.
            measured.left = pRect->left + (nSpareX > 0 ? nSpareX / 2 : 0);
            measured.top = pRect->top + (nSpareY > 0 ? nSpareY / 2 : 0);
            measured.right = measured.left + nMeasuredWidth;
            measured.bottom = measured.top + nMeasuredHeight;
            DrawTextA(hdc, szText, -1, &measured, uFormat);
            RestoreDC(hdc, nSaved);
            Release_App_Font(hFont);
            return nFont;
        }
        RestoreDC(hdc, nSaved);
        Release_App_Font(hFont);
    }
}
