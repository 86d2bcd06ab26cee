// Resizable list dialogs: the sizing limits, the layout that follows the dialog's height (and for
// the player lists its width too) and fits its list, and the size grip in the bottom-right corner.
#include "shell/shell.h"

#include <strings.h>

// Buffer for the list control's class name; a longer name is cut short and so never matches the
// list view's.
#define LIST_LAYOUT_CLASS_SIZE 32

// WM_SIZING edges whose drag moves the top or the left edge.
void Clamp_Sizing_Rect(RECT* pRect, const RECT* pMinimum, int nEdge, int nFlags) {
    // A null rectangle leaves the drag as it is.
    if (!pRect || !pMinimum)
        return;
    int nMinHeight = pMinimum->bottom - pMinimum->top;
    int nMinWidth = pMinimum->right - pMinimum->left;
    // Without SIZING_GROW_HEIGHT the height is held at exactly the minimum; with it, only a drag
    // below the minimum is pushed back. The dragged edge is the one moved, so the opposite edge
    // stays put. Example: with a minimum height of 300, a bottom dragged to top + 250 is set back
    // to top + 300.
    if (!(nFlags & SIZING_GROW_HEIGHT) || pRect->bottom - pRect->top < nMinHeight) {
        if (Is_Sizing_Top_Edge(nEdge))
            pRect->top = pRect->bottom - nMinHeight;
        else
            pRect->bottom = pRect->top + nMinHeight;
    }
    // The width follows the same rule under SIZING_GROW_WIDTH.
    if ((nFlags & SIZING_GROW_WIDTH) && pRect->right - pRect->left >= nMinWidth)
        return;
    if (Is_Sizing_Left_Edge(nEdge))
        pRect->left = pRect->right - nMinWidth;
    else
        pRect->right = pRect->left + nMinWidth;
}

static int Rect_Height(const RECT& rc) {
    return rc.bottom - rc.top;
}

static int Rect_Width(const RECT& rc) {
    return rc.right - rc.left;
}

// A list view is told apart by its class name, with case ignored. Anything else is asked as a list
// box, and its negative error result counts as no items.
static int Count_List_Items(HWND hList) {
    char szClass[LIST_LAYOUT_CLASS_SIZE];
    if (GetClassNameA(hList, szClass, sizeof(szClass)) > 0 &&
        strcasecmp(szClass, WC_LISTVIEWA) == 0)
        return ListView_GetItemCount(hList);
    LRESULT nCount = SendMessageA(hList, LB_GETCOUNT, 0, 0);
    return nCount > 0 ? (int)nCount : 0;
}

// The control ids and nListId must be set first. The control and list rectangles taken here, at
// the dialog's template size, are what Follow_Size later measures growth against.
static void Record_Layout(HWND hDlg, LIST_DIALOG_LAYOUT* pLayout) {
    pLayout->nControls = Clamp(pLayout->nControls, 0, LIST_LAYOUT_CONTROLS);
    for (int n = 0; n < pLayout->nControls; n++)
        Get_Dlg_Item_Client_Rect(hDlg, pLayout->anControlIds[n], &pLayout->arcControls[n]);
    Get_Dlg_Item_Client_Rect(hDlg, pLayout->nListId, &pLayout->rcList);
    // rcInitial is read before the move, so its left and top are where the dialog first appeared,
    // not the dialog area's corner.
    GetWindowRect(hDlg, &pLayout->rcInitial);
    RECT rcWork = Get_Dialog_Area();
    MoveWindow(hDlg, rcWork.left, rcWork.top, Rect_Width(pLayout->rcInitial),
               Rect_Height(pLayout->rcInitial), TRUE);
    if (gAppIcon)
        SendMessageA(hDlg, WM_SETICON, ICON_BIG, (LPARAM)gAppIcon);
}

static void Restore_Layout(HWND hDlg, LIST_DIALOG_LAYOUT* pLayout) {
    const RECT& rcInitial = pLayout->rcInitial;
    // A rectangle kept by LIST_LAYOUT_REMEMBER takes precedence over the stretch below.
    if (pLayout->bRemembered) {
        const RECT& rc = pLayout->rcRemembered;
        MoveWindow(hDlg, rc.left, rc.top, Rect_Width(rc), Rect_Height(rc), TRUE);
        return;
    }
    // As high as the area dialogs stand in.
    RECT rcArea = Get_Dialog_Area();
    // Without a main window, or when the dialog is already at least as high as the area, it stays
    // as it is. Otherwise it stretches to the area's top and height, keeping its recorded left and
    // width.
    if (!Get_Main_Window() || Rect_Height(rcInitial) >= Rect_Height(rcArea))
        return;
    MoveWindow(hDlg, rcInitial.left, rcArea.top, Rect_Width(rcInitial), Rect_Height(rcArea), TRUE);
}

// The dialog as high as its list's items need, within the dialogs' area.
static void Fit_List(HWND hDlg, const LIST_DIALOG_LAYOUT* pLayout) {
    HWND hList = GetDlgItem(hDlg, pLayout->nListId);
    RECT rcWindow;
    if (!hList || !GetWindowRect(hDlg, &rcWindow))
        return;
    // The line height is the 8 vertical dialog units mapped at reset, at least 1 pixel. Example: a
    // 160-pixel list with 16-pixel lines shows 10 items; 14 items add 4 lines, or 64 pixels, to
    // the recorded height, capped at the area's height.
    int nLine = Max_Int(1, pLayout->rcLineUnits.bottom);
    int nVisible = Rect_Height(pLayout->rcList) / nLine;
    int nItems = Count_List_Items(hList);
    int nExtra = nItems > nVisible ? (nItems - nVisible) * nLine : 0;
    RECT rcWork = Get_Dialog_Area();
    int nInitialHeight = Rect_Height(pLayout->rcInitial);
    int nHeight = Min_Int(Rect_Height(rcWork), nInitialHeight + nExtra);
    // When that height would run past the area's bottom, the dialog takes what is left below its
    // top, but never less than its recorded height.
    if (rcWindow.top + nHeight > rcWork.bottom)
        nHeight = Max_Int(nInitialHeight, rcWork.bottom - rcWindow.top);
    MoveWindow(hDlg, rcWindow.left, rcWindow.top, Rect_Width(rcWindow), nHeight, TRUE);
}

// The recorded controls move down by the growth of the dialog's height and the list grows by it.
// With a follow rule per control (the player lists) the width's growth counts too: the list
// widens by it and each control moves across by all, half or none of it.
static void Follow_Size(HWND hDlg, const LIST_DIALOG_LAYOUT* pLayout, const int* pnFollow) {
    RECT rcWindow;
    if (!GetWindowRect(hDlg, &rcWindow))
        return;
    // dx and dy are measured against the recorded size, not the last one, so repeated calls do not
    // drift. A dialog smaller than its template gives negative values and moves the controls up or
    // left.
    int dx = pnFollow ? Rect_Width(rcWindow) - Rect_Width(pLayout->rcInitial) : 0;
    int dy = Rect_Height(rcWindow) - Rect_Height(pLayout->rcInitial);
    for (int n = 0; n < pLayout->nControls && n < LIST_LAYOUT_CONTROLS; n++) {
        const RECT& rc = pLayout->arcControls[n];
        // Example: a dialog 40 pixels wider and 100 higher moves a LISTVIEW_FOLLOW_HALF control 20
        // right and 100 down, while a control with no rule only moves down.
        int nAcross = 0;
        if (pnFollow && pnFollow[n] == LISTVIEW_FOLLOW_RIGHT)
            nAcross = dx;
        else if (pnFollow && pnFollow[n] == LISTVIEW_FOLLOW_HALF)
            nAcross = dx / 2;
        MoveWindow(GetDlgItem(hDlg, pLayout->anControlIds[n]), rc.left + nAcross, rc.top + dy,
                   Rect_Width(rc), Rect_Height(rc), TRUE);
    }
    const RECT& rcList = pLayout->rcList;
    // The list keeps its top-left corner and takes the whole growth in both directions.
    MoveWindow(GetDlgItem(hDlg, pLayout->nListId), rcList.left, rcList.top, Rect_Width(rcList) + dx,
               Rect_Height(rcList) + dy, TRUE);
}

static void Repaint_Dialog(HWND hDlg) {
    // UpdateWindow after the erasing invalidate paints at once instead of waiting for a later
    // WM_PAINT.
    InvalidateRect(hDlg, NULL, TRUE);
    UpdateWindow(hDlg);
}

// The modes of both kinds of list dialog; pnFollow is null for the height-only list dialogs.
static void Layout_Dialog(HWND hDlg, LIST_DIALOG_LAYOUT* pLayout, const int* pnFollow, int nMode) {
    switch (nMode) {
    case LIST_LAYOUT_RESET:
        memset(pLayout, 0, sizeof(*pLayout));
        // 4 by 8 dialog units are one average character's width and height, which MapDialogRect
        // turns into pixels for this dialog's font. The memset also clears bRemembered, so a later
        // RESTORE only stretches.
        pLayout->rcLineUnits = {0, 0, 4, 8};
        MapDialogRect(hDlg, &pLayout->rcLineUnits);
        break;
    case LIST_LAYOUT_RECORD: Record_Layout(hDlg, pLayout); break;
    case LIST_LAYOUT_REMEMBER:
        GetWindowRect(hDlg, &pLayout->rcRemembered);
        pLayout->bRemembered = 1;
        break;
    case LIST_LAYOUT_RESTORE:
        Restore_Layout(hDlg, pLayout);
        // RESTORE and FIT_LIST both change the window's size first, then move the controls to
        // follow it.
        Follow_Size(hDlg, pLayout, pnFollow);
        break;
    case LIST_LAYOUT_FIT_LIST:
        Fit_List(hDlg, pLayout);
        Follow_Size(hDlg, pLayout, pnFollow);
        Repaint_Dialog(hDlg);
        break;
    case LIST_LAYOUT_FOLLOW: Follow_Size(hDlg, pLayout, pnFollow); break;
    case LIST_LAYOUT_FOLLOW_REPAINT:
        Follow_Size(hDlg, pLayout, pnFollow);
        Repaint_Dialog(hDlg);
        break;
    default: break;
    }
}

void Layout_List_Dialog(HWND hDlg, LIST_DIALOG_LAYOUT* pLayout, int nMode) {
    if (hDlg && pLayout)
        Layout_Dialog(hDlg, pLayout, NULL, nMode);
}

void Set_Listview_Dialog_Controls(HWND hDlg, LISTVIEW_DIALOG_LAYOUT* pLayout, int nListId,
                                  const LISTVIEW_CONTROL_FOLLOW* pControls, int nCount) {
    // The reset runs through the list-view entry so that the follow rules and the last size are
    // cleared too. Only the first LIST_LAYOUT_CONTROLS entries of pControls are copied, and
    // LIST_LAYOUT_RECORD must come after this call.
    Layout_Listview_Dialog(hDlg, pLayout, LIST_LAYOUT_RESET);
    if (!pLayout)
        return;
    pLayout->list.nControls = Clamp(nCount, 0, LIST_LAYOUT_CONTROLS);
    for (int n = 0; n < pLayout->list.nControls; n++) {
        pLayout->list.anControlIds[n] = pControls[n].nId;
        pLayout->anFollow[n] = pControls[n].nFollow;
    }
    pLayout->list.nListId = nListId;
}

void Layout_Listview_Dialog(HWND hDlg, LISTVIEW_DIALOG_LAYOUT* pLayout, int nMode) {
    RECT rcWindow;
    if (!hDlg || !pLayout || !GetWindowRect(hDlg, &rcWindow))
        return;
    SIZE size = {Rect_Width(rcWindow), Rect_Height(rcWindow)};
    // A follow-and-repaint at the size seen on the last call does nothing, so size messages that
    // leave the size unchanged cause no repaint.
    if (nMode == LIST_LAYOUT_FOLLOW_REPAINT && size.cx == pLayout->sizeLast.cx &&
        size.cy == pLayout->sizeLast.cy)
        return;
    if (nMode == LIST_LAYOUT_RESET)
        memset(pLayout, 0, sizeof(*pLayout));
    Layout_Dialog(hDlg, &pLayout->list, pLayout->anFollow, nMode);
    // The size after the mode has run is stored for every mode, including the modes that move the
    // window.
    if (GetWindowRect(hDlg, &rcWindow))
        pLayout->sizeLast = {Rect_Width(rcWindow), Rect_Height(rcWindow)};
}

void Get_Size_Grip_Rect(HWND hWnd, RECT* pRect) {
    RECT rcClient = {0, 0, 0, 0};
    GetClientRect(hWnd, &rcClient);
    pRect->right = rcClient.right;
    pRect->bottom = rcClient.bottom;
    // The grip is a square one scroll bar wide and high in the client area's bottom-right corner.
    pRect->left = rcClient.right - GetSystemMetrics(SM_CXHSCROLL);
    pRect->top = rcClient.bottom - GetSystemMetrics(SM_CYVSCROLL);
}

int Hit_Test_Size_Grip(HWND hWnd, LPARAM lParam) {
    // lParam carries screen coordinates, read as signed so that positions left of or above the
    // primary monitor stay negative.
    POINT pt = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    RECT rcGrip;
    if (!ScreenToClient(hWnd, &pt))
        return 0;
    Get_Size_Grip_Rect(hWnd, &rcGrip);
    if (pt.x < rcGrip.left || pt.x >= rcGrip.right || pt.y < rcGrip.top || pt.y >= rcGrip.bottom)
        return 0;
    // A dialog procedure hands its hit-test answer back through DWLP_MSGRESULT and must return
    // TRUE for it to be used. Outside the grip, the 0 leaves the usual hit test in place.
    SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, HTBOTTOMRIGHT);
    return 1;
}

// Only the grip's lower-right half shows: the upper-left triangle is cut out of the clip.
void Draw_Size_Grip(HWND hWnd, HDC hdc) {
    WINDOWPLACEMENT placement;
    placement.length = sizeof(placement);
    // No grip is drawn while the window is maximized or minimized.
    if (!GetWindowPlacement(hWnd, &placement) || placement.showCmd != SW_SHOWNORMAL)
        return;
    RECT rcClient, rcGrip;
    GetClientRect(hWnd, &rcClient);
    Get_Size_Grip_Rect(hWnd, &rcGrip);
    POINT aTriangle[3] = {{rcGrip.left, rcGrip.top},
                          {rcGrip.right - 1, rcGrip.top},
                          {rcGrip.left, rcGrip.bottom - 1}};
    HRGN hClip = CreateRectRgnIndirect(&rcClient);
    HRGN hTriangle = CreatePolygonRgn(aTriangle, 3, ALTERNATE);
    // XOR of the client area with a triangle inside it leaves the client minus that triangle. If
    // either region cannot be made, nothing is drawn.
    if (hClip && hTriangle && CombineRgn(hClip, hClip, hTriangle, RGN_XOR) != ERROR) {
        SelectClipRgn(hdc, hClip);
        DrawFrameControl(hdc, &rcGrip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
        // Afterwards the DC has no clip region. The regions can be deleted because SelectClipRgn
        // selects a copy.
        SelectClipRgn(hdc, NULL);
    }
    if (hClip)
        DeleteObject(hClip);
    if (hTriangle)
        DeleteObject(hTriangle);
}
