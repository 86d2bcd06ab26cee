// The one launcher of every modal dialog: template id to dialog procedure (the interface
// table's), the run, and the repaint of the main window afterwards.

#include "resources/resource.h"
#include "shell/shell.h"

int gChooseStatDialogId = 0;

// Invalidates a window without erasing and paints it now; no window, nothing to paint.
static void Repaint_Window(HWND hWnd) {
    if (!hWnd)
        return;
    InvalidateRect(hWnd, NULL, FALSE);
    UpdateWindow(hWnd);
}

// The template and lParam an id runs with: the sortable-statistics forms share template 114,
// and the stat-choosing forms tell their shared procedure which one they are.
static int Get_Dialog_Template(int idDialog, LPARAM* pParam) {
    switch (idDialog) {
    case IDD_SORTABLE_STATS: *pParam = 0; return IDD_SORTABLE_STATS;
    case IDD_FREE_AGENTS: *pParam = 1; return IDD_SORTABLE_STATS;
    case IDD_COLLEGE_DRAFT: *pParam = 2; return IDD_SORTABLE_STATS;
    case IDD_CHOOSE_STAT:
    case IDD_LEADER_HEADING:
    case IDD_CHOOSE_STAT_B:
    case IDD_CHOOSE_STAT_C: gChooseStatDialogId = idDialog; return idDialog;
    default: return idDialog;
    }
}

INT_PTR Do_Dialog(HWND hParent, int idDialog, LPARAM lParam) {
    INT_PTR nResult = 0;
    DLGPROC pProc = Find_Dialog_Proc(idDialog);
    if (pProc) {
        int idTemplate = Get_Dialog_Template(idDialog, &lParam);
        HWND hOwner = hParent ? hParent : gMainWindow;
        nResult = DialogBoxParamA(Get_App_Instance(), MAKEINTRESOURCEA(idTemplate), hOwner, pProc,
                                  lParam);
    } else {
        Show_Message_Box("Do_Dialog()",
                         "Unrecognized idDialog in Do_Dialog(). DialogBox() call aborted.");
    }

    Get_Interface_Table()->pClearFieldPlayerTables();
    Get_Interface_Table()->pPrepareShownPageFigures();
    gLastPaintedPage = -1;
    Repaint_Window(gMainWindow);
    return nResult;
}

INT_PTR Open_Dialog(HWND hParent, int idDialog) {
    if (gButtonBar) {
        SendMessageA(gButtonBar, WM_SIZE, 0, 0);
        if (gNewsBar)
            SendMessageA(gNewsBar, WM_SIZE, 0, 0);
        Repaint_Window(gButtonBar);
        Repaint_Window(gNewsBar);
        ShowWindow(gButtonBar, SW_SHOW);
        if (gNewsBar)
            ShowWindow(gNewsBar, SW_SHOW);
    }
    return Do_Dialog(hParent, idDialog, 0);
}
