// What every skinned dialog shares: the skin's dialog brush and colour messages, the bold dialog
// font, centring, the caption's season, the release question and repaint calls.
#include "database/league.h"
#include "database/players.h"
#include "database/teams.h"
#include "game/trade_actions.h"
#include "personnel/personnel.h"
#include "shell/shell.h"

#include <strings.h>

// Gives skinned dialogs a shared look and placement. One solid brush in the skin's dialog colour
// answers the colour messages; it is made by Create_Dialog_Brushes or Create_Skin_Brush and freed
// by Delete_Dialog_Brushes, and while it is null the colour handler returns NULL so the default
// colours stay. Set_Dialog_Font gives every child a bold font as tall as the dialog's own font's
// ascent, drawn from a small cache that Free_Dialog_Fonts empties. Center_Window places a dialog
// over another window, held inside the main window's client area or else the work area.
#define DIALOG_FONT_FACE "Ariel"
#define DIALOG_FONT_WEIGHT 700
#define DIALOG_FONT_CACHE_SIZE 8
#define DIALOG_CLASS_NAME_SIZE 32
#define DIALOG_RELEASE_BOX_TYPE 0x42044  // Yes/No, information icon, task-modal, topmost
// Pixels added below each list item's text line in Set_List_Item_Height.
#define DIALOG_ITEM_HEIGHT_EXTRA 2

HBRUSH gDialogBrush = NULL;

// The dialog fonts by height: controls keep using a font after their dialog ends, so each size
// is made once and kept until shut-down.
struct DIALOG_FONT_ENTRY {
    LONG nHeight;
    HFONT hFont;
};
// Only the first gDialogFontCount entries are valid. When all 8 are used, a new height is still
// created but not cached, so each request for it makes another font.
static DIALOG_FONT_ENTRY gDialogFonts[DIALOG_FONT_CACHE_SIZE];
static int gDialogFontCount = 0;

// Edit and combo boxes also send WM_CTLCOLORSTATIC, for example when read-only or disabled.
// Answering NULL for them keeps their usual background. A class name that cannot be read counts as
// neither.
static int Is_Edit_Or_Combo(HWND hControl) {
    char szClass[DIALOG_CLASS_NAME_SIZE];
    if (!hControl || GetClassNameA(hControl, szClass, sizeof(szClass)) <= 0)
        return 0;
    return strcasecmp(szClass, "ComboBox") == 0 || strcasecmp(szClass, "Edit") == 0;
}

// Dialog and scroll bar backgrounds get the skin brush, and static text is drawn transparently
// over it. Every other colour message, buttons included, gets NULL, which means default handling.
HBRUSH On_Dialog_Ctl_Color(UINT uMsg, HWND hDlg, HWND hControl, HDC hdc) {
    (void)hDlg;
    if (!gDialogBrush)
        return NULL;
    switch (uMsg) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR: return gDialogBrush;
    case WM_CTLCOLORSTATIC:
        if (Is_Edit_Or_Combo(hControl))
            return NULL;
        SetBkMode(hdc, TRANSPARENT);
        SetBkColor(hdc, Get_Skin_Dialog_Colour());
        return gDialogBrush;
    default: return NULL;
    }
}

// pCommand is called for every WM_COMMAND without a null check, so it must be given. pOpen runs
// after the font and position are set. Returning TRUE from WM_INITDIALOG lets the system place the
// focus.
INT_PTR Dispatch_Dialog_Message(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                void (*pOpen)(HWND hDlg),
                                INT_PTR (*pCommand)(HWND hDlg, int nId, int nCode)) {
    switch (uMsg) {
    case WM_INITDIALOG:
        Set_Dialog_Font(hDlg);
        Center_Window(hDlg, GetParent(hDlg));
        if (pOpen)
            pOpen(hDlg);
        return TRUE;
    case WM_COMMAND: return pCommand(hDlg, LOWORD(wParam), HIWORD(wParam));
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return (INT_PTR)On_Dialog_Ctl_Color(uMsg, hDlg, (HWND)lParam, (HDC)wParam);
    default: return FALSE;
    }
}

// Keeps an existing brush even if the skin has changed since; Create_Skin_Brush is the call that
// remakes it.
int Create_Dialog_Brushes(void) {
    if (!gDialogBrush)
        gDialogBrush = CreateSolidBrush(Get_Skin_Dialog_Colour());
    return gDialogBrush != NULL;
}

void Create_Skin_Brush(void) {
    Delete_Dialog_Brushes();
    gDialogBrush = CreateSolidBrush(Get_Skin_Dialog_Colour());
}

// The handle is cleared even when deletion fails, so a later create makes a new brush.
void Delete_Dialog_Brushes(void) {
    if (gDialogBrush && !DeleteObject(gDialogBrush))
        Report_Error("Delete_Dialog_Brushes: the dialog brush could not be deleted");
    gDialogBrush = NULL;
}

// The metrics of a window's font (the dialog's own when it has one), measured in a DC of hDC's
// window; 0 when they cannot be read.
static int Get_Window_Font_Metrics(HWND hWnd, HWND hDCWindow, TEXTMETRICA* pMetrics) {
    // With hDCWindow NULL this is a screen DC. The window's font is selected so the metrics are of
    // that font; without one they are of the DC's default font.
    HDC hdc = GetDC(hDCWindow);
    if (!hdc)
        return 0;
    HFONT hFont = (HFONT)SendMessageA(hWnd, WM_GETFONT, 0, 0);
    HGDIOBJ hOld = hFont ? SelectObject(hdc, hFont) : NULL;
    BOOL bRead = GetTextMetricsA(hdc, pMetrics);
    if (hOld)
        SelectObject(hdc, hOld);
    ReleaseDC(hDCWindow, hdc);
    return bRead ? 1 : 0;
}

static HFONT Get_Bold_Dialog_Font(LONG nHeight) {
    LOGFONTA font;
    // Looks only at the first entry of this height. If it no longer matches, it is dropped by
    // moving the last entry into its slot, so the order of entries is not kept.
    for (int n = 0; n < gDialogFontCount; n++) {
        if (gDialogFonts[n].nHeight != nHeight)
            continue;
        // A handle freed with the platform's objects may since name another font.
        if (GetObjectA(gDialogFonts[n].hFont, sizeof(font), &font) == sizeof(font) &&
            font.lfHeight == nHeight && font.lfWeight == DIALOG_FONT_WEIGHT &&
            strcmp(font.lfFaceName, DIALOG_FONT_FACE) == 0)
            return gDialogFonts[n].hFont;
        gDialogFonts[n] = gDialogFonts[--gDialogFontCount];  // no longer our font: made anew
        break;
    }
    memset(&font, 0, sizeof(font));
    // A negative height asks for that character height. Set_Dialog_Font passes -ascent, so an
    // ascent of 13 gives lfHeight -13.
    font.lfHeight = nHeight;
    font.lfWeight = DIALOG_FONT_WEIGHT;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = CLEARTYPE_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH;
    safe_strncpy(font.lfFaceName, DIALOG_FONT_FACE, sizeof(font.lfFaceName));
    HFONT hFont = CreateFontIndirectA(&font);
    if (hFont && gDialogFontCount < DIALOG_FONT_CACHE_SIZE)
        gDialogFonts[gDialogFontCount++] = {nHeight, hFont};
    return hFont;
}

void Free_Dialog_Fonts(void) {
    for (int n = 0; n < gDialogFontCount; n++)
        DeleteObject(gDialogFonts[n].hFont);
    gDialogFontCount = 0;
}

static BOOL Set_Child_Font(HWND hChild, LPARAM lParam) {
    SendMessageA(hChild, WM_SETFONT, (WPARAM)lParam, TRUE);
    return TRUE;
}

void Set_Dialog_Font(HWND hDlg) {
    TEXTMETRICA metrics;
    if (!hDlg || !Get_Window_Font_Metrics(hDlg, NULL, &metrics))
        return;
    // EnumChildWindows also reaches the children's own children, so nested controls get the font
    // too.
    HFONT hFont = Get_Bold_Dialog_Font(-metrics.tmAscent);
    if (hFont)
        EnumChildWindows(hDlg, Set_Child_Font, (LPARAM)hFont);
}

// One axis: centred over the other window, then kept inside the dialogs' area.
static int Center_Span(int nOverStart, int nOverSize, int nSize, int nAreaStart, int nAreaEnd) {
    // Example: over-window at 100, 800 wide, dialog 400 wide, so the start is 100 + 200 = 300. In
    // an area of 0..600 the end would be 700, so the result is 600 - 400 = 200. The low edge is
    // checked first.
    int nStart = nOverStart + (nOverSize - nSize) / 2;
    if (nStart < nAreaStart)
        return nAreaStart;
    if (nStart + nSize > nAreaEnd)
        return nAreaEnd - nSize;
    return nStart;
}

RECT Get_Dialog_Area(void) {
    RECT rc;
    // Gives the main window's client area in screen coordinates while it is visible and not empty.
    // Otherwise the work area, and if that cannot be read, the whole primary screen.
    if (gMainWindow && IsWindowVisible(gMainWindow) && GetClientRect(gMainWindow, &rc) &&
        rc.right > 0 && rc.bottom > 0) {
        MapWindowPoints(gMainWindow, NULL, (POINT*)&rc, 2);
        return rc;
    }
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0))
        rc = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return rc;
}

void Center_Window(HWND hWnd, HWND hOver) {
    RECT rcWindow, rcOver;
    // A null hOver makes GetWindowRect fail, so a dialog without a parent is left where it is.
    if (!hWnd || !GetWindowRect(hWnd, &rcWindow) || !GetWindowRect(hOver, &rcOver))
        return;
    RECT rcWork = Get_Dialog_Area();
    int nWidth = rcWindow.right - rcWindow.left;
    int nHeight = rcWindow.bottom - rcWindow.top;
    int x = Center_Span(rcOver.left, rcOver.right - rcOver.left, nWidth, rcWork.left, rcWork.right);
    int y = Center_Span(rcOver.top, rcOver.bottom - rcOver.top, nHeight, rcWork.top, rcWork.bottom);
    SetWindowPos(hWnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// Appends to the current caption, so each call adds another "(year label)".
void Add_Season_To_Caption(HWND hWnd) {
    int nTeam = Get_Dialog_Team();
    char szCaption[TEXT_BUFFER_SIZE];
    char szLabel[TEAM_LABEL_SIZE];
    char szText[TEXT_BUFFER_SIZE];
    GetWindowTextA(hWnd, szCaption, sizeof(szCaption));
    Get_Team_Label(nTeam, szLabel, sizeof(szLabel));
    Format_String(szText, sizeof(szText), "%s (%d %s)", szCaption, Get_Season_Year(), szLabel);
    SetWindowTextA(hWnd, szText);
}

void Set_List_Item_Height(HWND hDlg, MEASUREITEMSTRUCT* pMeasure) {
    TEXTMETRICA metrics;
    // Measured with the dialog's own font in a DC of the dialog; on failure itemHeight is left
    // unchanged.
    if (pMeasure && Get_Window_Font_Metrics(hDlg, hDlg, &metrics))
        pMeasure->itemHeight =
            (UINT)(metrics.tmHeight + metrics.tmExternalLeading + DIALOG_ITEM_HEIGHT_EXTRA);
}

// A release that would take the roster to its floor or below is refused, whichever way it came.
int Confirm_Release_Player(int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return 0;
    if (!Is_Above_Roster_Floor(nTeam)) {
        Show_Message_Box("Release Player",
                         "This team is at the minimum of %d players on the roster.",
                         Get_Team_Roster_Floor(nTeam));
        return 0;
    }
    char szName[TEXT_BUFFER_SIZE];
    char szQuestion[TEXT_BUFFER_SIZE];
    Get_Player_Full_Name(nTeam, nSlot, szName, sizeof(szName));
    Format_String(szQuestion, sizeof(szQuestion), "Are you sure you want to release %s?", szName);
    if (Do_Message_Box(szQuestion, "Release Player?", DIALOG_RELEASE_BOX_TYPE) != IDYES)
        return 0;
    ACTION_RESULT result = Release_Player(nTeam, nSlot);
    if (!result.bDone)
        Show_Message_Box("Release Player", "%s", result.szReason);
    return result.bDone;
}

void Redraw_Window(HWND hWnd) {
    // Unlike the launcher's repaint, this erases the background before painting.
    InvalidateRect(hWnd, NULL, TRUE);
    UpdateWindow(hWnd);
}

// Invalidates the parent's area under the child, so the parent repaints what shows behind that
// control.
void Redraw_Child_Area(HWND hParent, HWND hChild) {
    RECT rc;
    Get_Dlg_Item_Client_Rect(hParent, GetDlgCtrlID(hChild), &rc);
    InvalidateRect(hParent, &rc, TRUE);
    UpdateWindow(hParent);
}

void Get_Dlg_Item_Client_Rect(HWND hDlg, int nId, RECT* pRect) {
    // The rectangle stays all zero when the item is missing or its rectangle cannot be read.
    memset(pRect, 0, sizeof(*pRect));
    HWND hItem = GetDlgItem(hDlg, nId);
    if (!hItem || !GetWindowRect(hItem, pRect))
        return;
    MapWindowPoints(NULL, hDlg, (POINT*)pRect, 2);
}

// Note the order of arguments: height, width, y, x. The result is the top-left of a box of that
// size centred on the dialog-unit point. With base units 8 wide, x = 40 gives 80, and a width of
// 20 moves it to 70.
void Get_Dialog_Unit_Position(int nHeight, int nWidth, int y, int x, POINT* pOut) {
    LONG nUnits = GetDialogBaseUnits();
    int nBaseWidth = LOWORD(nUnits);
    int nBaseHeight = HIWORD(nUnits);
    pOut->y = y * nBaseHeight / 8 - nHeight / 2;
    pOut->x = x * nBaseWidth / 4 - nWidth / 2;
}
