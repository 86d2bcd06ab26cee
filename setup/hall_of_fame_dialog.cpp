// The Hall of Fame dialog: the league's retired greats with their induction year and vote, and
// the scouting report of the one chosen.
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "resources/resource.h"
#include "pages/pages.h"
#include "setup/setup.h"
#include "shell/shell.h"

// Control ids of the list and the scouting button, and the size of one list row.
#define FAME_LIST 1210
#define FAME_SCOUTING 1045
#define FAME_ROW_SIZE 160

// Three tab stops split each row into name, position, induction year and vote.
static const int kFameTabs[] = {106, 152, 193};
// Holds the dialog's recorded layout. Init_Fame_Dialog records it; WM_SIZING clamps against its
// rcInitial, and WM_SIZE lays the dialog out from it.
static LIST_DIALOG_LAYOUT gFameLayout;

// One row per member inducted before this season; each row keeps its slot.
static void Fill_Fame_List(HWND hDlg) {
    HWND hList = GetDlgItem(hDlg, FAME_LIST);
    SendMessageA(hList, LB_RESETCONTENT, 0, 0);
    // Only members whose induction year is before the current season are listed. With a first year
    // of 1990 and season number 3, a member inducted in 1993 stays hidden.
    int nYear = Get_Universe_Stat(UNIVERSE_FIRST_YEAR) + gSeasonNumber;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        if (!Is_Player_Slot_Used(HALL_OF_FAME_TEAM, nSlot))
            continue;
        int nInducted = Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, nSlot, VITAL_HALL_OF_FAME_YEAR);
        if (nInducted >= nYear)
            continue;
        int nPosition = Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, nSlot, VITAL_POSITION);
        char szName[PLAYER_NAME_TEXT_SIZE], szPosition[16], szRow[FAME_ROW_SIZE];
        Get_Player_Full_Name(HALL_OF_FAME_TEAM, nSlot, szName, sizeof szName);
        // The POS_ANY position has no abbreviation here, so it is shown as "Any".
        if (nPosition == POS_ANY)
            safe_strncpy(szPosition, "Any", sizeof szPosition);
        else
            Get_Position_Abbreviation(nPosition, szPosition, sizeof szPosition);
        // VITAL_POTENTIAL fills the vote column; "%%" prints a literal percent sign.
        Format_String(szRow, sizeof szRow, "%s\t%s\t%d\t%d%%\t", szName, szPosition, nInducted,
                      Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, nSlot, VITAL_POTENTIAL));
        // List indexes are not slot numbers, because unused and not-yet-inducted slots are
        // skipped. The slot is kept as item data, and only when LB_ADDSTRING did not fail.
        LRESULT nItem = SendMessageA(hList, LB_ADDSTRING, 0, (LPARAM)szRow);
        if (nItem >= 0)
            SendMessageA(hList, LB_SETITEMDATA, (WPARAM)nItem, nSlot);
    }
}

// The Scouting button is usable only while a row is selected.
static void Enable_Fame_Scouting(HWND hDlg) {
    int nSelected = (int)SendDlgItemMessageA(hDlg, FAME_LIST, LB_GETCURSEL, 0, 0);
    EnableWindow(GetDlgItem(hDlg, FAME_SCOUTING), nSelected >= 0);
}

static void Open_Fame_Scouting(HWND hDlg) {
    HWND hList = GetDlgItem(hDlg, FAME_LIST);
    int nSelected = (int)SendMessageA(hList, LB_GETCURSEL, 0, 0);
    if (nSelected < 0)
        return;
    // The slot comes from the row's item data, not from its position in the list.
    int nSlot = (int)SendMessageA(hList, LB_GETITEMDATA, (WPARAM)nSelected, 0);
    Open_Scouting_Report_At(HALL_OF_FAME_TEAM, nSlot, hDlg);
}

static void Init_Fame_Dialog(HWND hDlg) {
    Set_Dialog_Font(hDlg);
    // LB_SETTABSTOPS takes the stops through a pointer to int, so the constant table is copied
    // into a local array.
    int anTabs[3] = {kFameTabs[0], kFameTabs[1], kFameTabs[2]};
    SendDlgItemMessageA(hDlg, FAME_LIST, LB_SETTABSTOPS, 3, (LPARAM)anTabs);
    Fill_Fame_List(hDlg);
    Enable_Fame_Scouting(hDlg);
    // The order is kept: RESET clears the layout, the controls and list are set, RECORD takes
    // their places, the window is centred on its owner, and FIT_LIST runs last.
    Layout_List_Dialog(hDlg, &gFameLayout, LIST_LAYOUT_RESET);
    gFameLayout.nControls = 3;
    gFameLayout.anControlIds[0] = FAME_SCOUTING;
    gFameLayout.anControlIds[1] = IDOK;
    gFameLayout.anControlIds[2] = IDC_DIALOG_HELP;
    gFameLayout.nListId = FAME_LIST;
    Layout_List_Dialog(hDlg, &gFameLayout, LIST_LAYOUT_RECORD);
    Center_Window(hDlg, GetWindow(hDlg, GW_OWNER));
    Layout_List_Dialog(hDlg, &gFameLayout, LIST_LAYOUT_FIT_LIST);
}

static INT_PTR On_Fame_Command(HWND hDlg, int nId, int nCode) {
    switch (nId) {
    case FAME_LIST:
        if (nCode == LBN_DBLCLK)
            Open_Fame_Scouting(hDlg);
        else if (nCode == LBN_SELCHANGE)
            Enable_Fame_Scouting(hDlg);
        return TRUE;
    case FAME_SCOUTING: Open_Fame_Scouting(hDlg); return TRUE;
    case IDC_DIALOG_HELP: Open_Help_Page("halloffame"); return TRUE;
    case IDOK:
    // OK and Escape both close the dialog with IDOK; nothing in it needs a cancel.
    case IDCANCEL: EndDialog(hDlg, IDOK); return TRUE;
    default: return FALSE;
    }
}

INT_PTR Hall_Of_Fame_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_INITDIALOG: Init_Fame_Dialog(hDlg); return TRUE;
    case WM_COMMAND: return On_Fame_Command(hDlg, LOWORD(wParam), HIWORD(wParam));
    case WM_SIZING:
        // Resizing is clamped against the recorded initial rectangle, in the SIZING_GROW_HEIGHT
        // manner.
        Clamp_Sizing_Rect((RECT*)lParam, &gFameLayout.rcInitial, (int)wParam, SIZING_GROW_HEIGHT);
        return TRUE;
    case WM_SIZE: Layout_List_Dialog(hDlg, &gFameLayout, LIST_LAYOUT_FOLLOW_REPAINT); return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return (INT_PTR)On_Dialog_Ctl_Color(uMsg, hDlg, (HWND)lParam, (HDC)wParam);
    default: return FALSE;
    }
}
