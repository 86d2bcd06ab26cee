// What the news pages' painters and clicks share: text in one of the application fonts at a
// design-space rectangle (a line too wide for it in a smaller one), and a full repaint after a
// click changed what a page shows.
#include "pages/pages.h"
#include "shell/shell.h"

void Draw_Page_Text_In_Font(HDC hdc, int nFont, const char* szText, COLORREF colour, RECT rect,
                            UINT uFlags) {
    HFONT hFont = Take_App_Font(nFont);
    HGDIOBJ hOld = SelectObject(hdc, hFont);
    Draw_Design_Text_Colour(szText, hdc, colour, &rect, uFlags | DT_NOPREFIX);
    SelectObject(hdc, hOld);
    Release_App_Font(hFont);
}

void Draw_Page_Line_To_Fit(HDC hdc, int nFont, const char* szText, COLORREF colour, RECT rect,
                           UINT uFlags) {
    RECT scaled = rect;
    Scale_Design_Rect(&scaled);
    HFONT hFont = Take_App_Font_To_Fit(hdc, szText, scaled.right - scaled.left, nFont);
    HGDIOBJ hOld = SelectObject(hdc, hFont);
    Draw_Design_Text_Colour(szText, hdc, colour, &rect, uFlags | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(hdc, hOld);
    Release_App_Font(hFont);
}

void Force_Page_Repaint(void) {
    gLastPaintedPage = -1;
    if (gMainWindow) {
        InvalidateRect(gMainWindow, NULL, FALSE);
        UpdateWindow(gMainWindow);
    }
}
