// The Offense and Defense dialogs' common working: the starters and reserves of one unit, moved
// by Up, Down and Swap, released, scouted and sorted by the computer.
#include "database/league.h"
#include "database/players.h"
#include "database/teams.h"
#include "dialogs/depth_chart_internal.h"
#include "dialogs/dialogs.h"
#include "game/depth_chart_actions.h"
#include "pages/pages.h"
#include "resources/resource.h"
#include "shell/shell.h"

// Size of the buffer that Leave_Unit_Chart hands to pFindMismatch for the warning text; sizeof is
// passed along with it, so the callback gets the limit from the array itself.
#define DEPTH_MESSAGE_SIZE 512

// Four tab stops in dialog units, applied to both lists so their columns line up;
// Refill_Unit_Chart passes the count 4 to match this array.
static const int kUnitTabStops[] = {112, 139, 166, 189};

// Offence slots begin at 0, and any other unit begins just after the team's offence players. For
// example, with 22 offence players, the defence starts at slot 22. A unit's starters fill the
// first STARTER_COUNT slots from there, and its reserves follow.
int Get_Unit_First_Slot(int nTeam, int nUnit) {
    return nUnit == UNIT_OFFENCE ? 0 : Count_Team_Unit_Players(nTeam, UNIT_OFFENCE);
}

// Rebuilds both lists from the roster so that each row maps back to a slot. Starter row n is slot
// nFirst + n, and reserve row n is slot nFirst + STARTER_COUNT + n. Every handler that changes
// slots calls this afterwards.
static void Fill_Unit_Lists(HWND hDlg, const UNIT_CHART* pChart) {
    int nTeam = Get_Dialog_Team();
    int nFirst = Get_Unit_First_Slot(nTeam, pChart->nUnit);
    Fill_Unit_List(GetDlgItem(hDlg, DEPTH_STARTERS), nTeam, pChart->nUnit, nFirst, STARTER_COUNT,
                   pChart->bDefenceRating);
    Fill_Unit_List(GetDlgItem(hDlg, DEPTH_RESERVES), nTeam, pChart->nUnit, nFirst + STARTER_COUNT,
                   PLAYERS_PER_TEAM, pChart->bDefenceRating);
}

static int Count_List_Rows(HWND hDlg, int nListId) {
    return (int)SendDlgItemMessageA(hDlg, nListId, LB_GETCOUNT, 0, 0);
}

static void Enable_Control(HWND hDlg, int nId, int bEnable) {
    EnableWindow(GetDlgItem(hDlg, nId), bEnable ? TRUE : FALSE);
}

// Moves, Swap, Release and Auto Sort need the editing right; scouting needs only a selection. Down
// needs a row below the selection: with 11 rows and row 10 selected, 10 + 1 < 11 fails, so the
// button is disabled. Release also requires the team to be above its roster floor. Auto Sort
// requires at least STARTER_COUNT players in the unit.
static void Update_Unit_Chart_Buttons(HWND hDlg, const UNIT_CHART* pChart) {
    int nTeam = Get_Dialog_Team();
    int bEdit = Has_Depth_Chart_Editing_Right(nTeam);
    int nStarter = Get_List_Selection(hDlg, DEPTH_STARTERS);
    int nReserve = Get_List_Selection(hDlg, DEPTH_RESERVES);
    int nStarters = Count_List_Rows(hDlg, DEPTH_STARTERS);
    int nReserves = Count_List_Rows(hDlg, DEPTH_RESERVES);
    Enable_Control(hDlg, DEPTH_STARTER_UP, nStarter > 0 && bEdit);
    Enable_Control(hDlg, DEPTH_STARTER_DOWN, nStarter >= 0 && nStarter + 1 < nStarters && bEdit);
    Enable_Control(hDlg, DEPTH_STARTER_SCOUTING, nStarter >= 0);
    Enable_Control(hDlg, DEPTH_RESERVE_UP, nReserve > 0 && bEdit);
    Enable_Control(hDlg, DEPTH_RESERVE_DOWN, nReserve >= 0 && nReserve + 1 < nReserves && bEdit);
    Enable_Control(hDlg, DEPTH_RESERVE_SCOUTING, nReserve >= 0);
    Enable_Control(hDlg, DEPTH_SWAP, nStarter >= 0 && nReserve >= 0 && bEdit);
    Enable_Control(hDlg, DEPTH_RELEASE, nReserve >= 0 && bEdit && Is_Above_Roster_Floor(nTeam));
    Enable_Control(hDlg, DEPTH_AUTO_SORT,
                   bEdit && Count_Team_Unit_Players(nTeam, pChart->nUnit) >= STARTER_COUNT);
    Set_Contracts_Note(hDlg, nTeam);
}

// Tab stops are set before the lists are filled. The buttons come last because they read the
// selections and row counts that the fill leaves behind.
void Refill_Unit_Chart(HWND hDlg, const UNIT_CHART* pChart) {
    int nTeam = Get_Dialog_Team();
    Fill_Team_List(hDlg);
    Fill_Stat_Period_Combo(hDlg);
    pChart->pFillExtras(hDlg, nTeam, Has_Depth_Chart_Editing_Right(nTeam));
    Set_List_Tab_Stops(hDlg, DEPTH_STARTERS, kUnitTabStops, 4);
    Set_List_Tab_Stops(hDlg, DEPTH_RESERVES, kUnitTabStops, 4);
    Fill_Unit_Lists(hDlg, pChart);
    Update_Unit_Chart_Buttons(hDlg, pChart);
}

// Exchanges two slots and lets the selection of the list follow the player.
static void Move_Player(HWND hDlg, const UNIT_CHART* pChart, int nListId, int nSlot, int nOther,
                        int nNewRow) {
    // The lists are refilled, and the selection moved to nNewRow, only when the move reports it
    // was done. Otherwise both lists and their selections stay unchanged.
    if (!Move_Depth_Chart_Player(Get_Dialog_Team(), nSlot, nOther).bDone)
        return;
    Fill_Unit_Lists(hDlg, pChart);
    SendDlgItemMessageA(hDlg, nListId, LB_SETCURSEL, nNewRow, 0);
}

static void Swap_Starter_And_Reserve(HWND hDlg, const UNIT_CHART* pChart, int nFirst) {
    int nStarter = Get_List_Selection(hDlg, DEPTH_STARTERS);
    int nReserve = Get_List_Selection(hDlg, DEPTH_RESERVES);
    if (nStarter < 0 || nReserve < 0)
        return;
    // Starter row 2 and reserve row 0, with nFirst 0, exchange slots 2 and STARTER_COUNT.
    Move_Depth_Chart_Player(Get_Dialog_Team(), nFirst + nStarter,
                            nFirst + STARTER_COUNT + nReserve);
    // Both selections are cleared before the refill, so the button update that follows disables
    // every selection-dependent button.
    SendDlgItemMessageA(hDlg, DEPTH_STARTERS, LB_SETCURSEL, -1, 0);
    SendDlgItemMessageA(hDlg, DEPTH_RESERVES, LB_SETCURSEL, -1, 0);
    Fill_Unit_Lists(hDlg, pChart);
}

static void Release_Reserve(HWND hDlg, const UNIT_CHART* pChart, int nFirst) {
    int nReserve = Get_List_Selection(hDlg, DEPTH_RESERVES);
    // The selected reserve is converted to its roster slot. Nothing is refilled unless the release
    // is confirmed.
    if (nReserve < 0 || !Confirm_Release_Player(Get_Dialog_Team(), nFirst + STARTER_COUNT + nReserve))
        return;
    Fill_Unit_Lists(hDlg, pChart);
    // The same row index is selected again, which now shows the player who moved up into the
    // released slot.
    SendDlgItemMessageA(hDlg, DEPTH_RESERVES, LB_SETCURSEL, nReserve, 0);
}

// nFirstOfList is the slot of row 0 of the given list. The rows are rebuilt after the report
// returns.
static void Scout_Row(HWND hDlg, const UNIT_CHART* pChart, int nListId, int nFirstOfList) {
    int nRow = Get_List_Selection(hDlg, nListId);
    if (nRow < 0)
        return;
    Open_Scouting_Report(Get_Dialog_Team(), nFirstOfList + nRow, hDlg, NULL);
    Fill_Unit_Lists(hDlg, pChart);
}

// DONE and the sister dialogs' buttons: a human team hears of a starter at the wrong spot first.
static void Leave_Unit_Chart(HWND hDlg, const UNIT_CHART* pChart, int nId) {
    int nTeam = Get_Dialog_Team();
    char szText[DEPTH_MESSAGE_SIZE];
    // Only human teams are checked, and the warning is shown before EndDialog, while this dialog
    // still exists.
    if (Is_Human_Team(nTeam) && pChart->pFindMismatch(nTeam, szText, sizeof szText))
        Show_Position_Mismatch_Warning(szText, pChart->idTemplate);
    EndDialog(hDlg, 1);
    // The sister dialog is opened with this dialog's parent as owner, so it takes this dialog's
    // place rather than sitting on top of it.
    if (nId == pChart->idOtherUnitButton)
        Open_Dialog(GetParent(hDlg), pChart->idOtherUnitDialog);
    else if (nId == DEPTH_SPECIAL_TEAMS)
        Open_Dialog(GetParent(hDlg), IDD_SPECIAL_TEAMS);
}

static void On_Unit_Chart_List(HWND hDlg, const UNIT_CHART* pChart, int nId, int nCode,
                               int nFirst) {
    // Only a double-click acts, scouting the row in whichever list sent it. Other list
    // notifications fall through, and the caller still refreshes the buttons.
    if (nCode == LBN_DBLCLK)
        Scout_Row(hDlg, pChart, nId, nId == DEPTH_STARTERS ? nFirst : nFirst + STARTER_COUNT);
}

// Dispatch order matters. Leaving buttons come first, then the shared team commands, then the
// unit's extra commands, then this switch. Both selections are read once, before anything changes.
// Unknown IDs return FALSE so the dialog manager handles them.
static INT_PTR On_Unit_Chart_Command(HWND hDlg, const UNIT_CHART* pChart, int nId, int nCode) {
    int nTeam = Get_Dialog_Team();
    int nFirst = Get_Unit_First_Slot(nTeam, pChart->nUnit);
    int nStarter = Get_List_Selection(hDlg, DEPTH_STARTERS);
    int nReserve = Get_List_Selection(hDlg, DEPTH_RESERVES);
    int nReserveFirst = nFirst + STARTER_COUNT;
    if (nId == IDOK || nId == DEPTH_SPECIAL_TEAMS || nId == pChart->idOtherUnitButton) {
        Leave_Unit_Chart(hDlg, pChart, nId);
        return TRUE;
    }
    if (On_Depth_Chart_Team_Command(hDlg, nId, nCode, pChart->szCaption))
        return TRUE;
    if (pChart->pOnExtraCommand(hDlg, nTeam, nId, nCode)) {
        Update_Unit_Chart_Buttons(hDlg, pChart);
        return TRUE;
    }
    switch (nId) {
    case IDCANCEL: EndDialog(hDlg, 1); return TRUE;
    case DEPTH_HELP: Show_Help_Topic(pChart->idTemplate); return TRUE;
    case DEPTH_STARTERS:
    case DEPTH_RESERVES: On_Unit_Chart_List(hDlg, pChart, nId, nCode, nFirst); break;
    case DEPTH_SWAP: Swap_Starter_And_Reserve(hDlg, pChart, nFirst); break;
    case DEPTH_STARTER_UP:
        if (nStarter > 0)
            Move_Player(hDlg, pChart, DEPTH_STARTERS, nFirst + nStarter, nFirst + nStarter - 1,
                        nStarter - 1);
        break;
    case DEPTH_STARTER_DOWN:
        // Only a selection is checked here; the upper bound is kept by Down being disabled on the
        // last row.
        if (nStarter >= 0)
            Move_Player(hDlg, pChart, DEPTH_STARTERS, nFirst + nStarter, nFirst + nStarter + 1,
                        nStarter + 1);
        break;
    case DEPTH_RESERVE_UP:
        if (nReserve > 0)
            Move_Player(hDlg, pChart, DEPTH_RESERVES, nReserveFirst + nReserve,
                        nReserveFirst + nReserve - 1, nReserve - 1);
        break;
    case DEPTH_RESERVE_DOWN:
        if (nReserve >= 0)
            Move_Player(hDlg, pChart, DEPTH_RESERVES, nReserveFirst + nReserve,
                        nReserveFirst + nReserve + 1, nReserve + 1);
        break;
    case DEPTH_RELEASE: Release_Reserve(hDlg, pChart, nFirst); break;
    case DEPTH_STARTER_SCOUTING: Scout_Row(hDlg, pChart, DEPTH_STARTERS, nFirst); break;
    case DEPTH_RESERVE_SCOUTING: Scout_Row(hDlg, pChart, DEPTH_RESERVES, nReserveFirst); break;
    case DEPTH_AUTO_SORT:
        Sort_Depth_Chart(nTeam, pChart->nUnit);
        Fill_Unit_Lists(hDlg, pChart);
        break;
    default: return FALSE;
    }
    // Any handled command can change selections, row counts or the roster, so the buttons are
    // recomputed.
    Update_Unit_Chart_Buttons(hDlg, pChart);
    return TRUE;
}

// The layout is reset at the first opening in a run, recorded from the template, and the dialog
// grows to show the reserves before it is centred.
static void Init_Unit_Chart(HWND hDlg, const UNIT_CHART* pChart) {
    Init_Depth_Chart_Fonts(hDlg);
    Order_Team_Roster(Get_Dialog_Team());
    LIST_DIALOG_LAYOUT* pLayout = pChart->pLayout;
    // A zero bottom edge in rcLineUnits marks a layout that has never been set.
    if (pLayout->rcLineUnits.bottom == 0)
        Layout_List_Dialog(hDlg, pLayout, LIST_LAYOUT_RESET);
    // The reserves list is the control that takes up the dialog's extra height.
    pLayout->nListId = DEPTH_RESERVES;
    // The count is clamped to LIST_LAYOUT_CONTROLS so the copy below cannot run past anControlIds.
    pLayout->nControls = Min_Int(pChart->nBottomControls, LIST_LAYOUT_CONTROLS);
    for (int n = 0; n < pLayout->nControls; n++)
        pLayout->anControlIds[n] = pChart->pnBottomControls[n];
    // Recording happens only after the list and control IDs are in place, since the recording
    // reads them.
    Layout_List_Dialog(hDlg, pLayout, LIST_LAYOUT_RECORD);
    Refresh_Depth_Chart_Dialog(hDlg, pLayout, pChart->szCaption);
    Center_Window(hDlg, GetParent(hDlg));
}

INT_PTR Run_Unit_Chart_Message(const UNIT_CHART* pChart, HWND hDlg, UINT uMsg, WPARAM wParam,
                               LPARAM lParam) {
    switch (uMsg) {
    case WM_INITDIALOG: Init_Unit_Chart(hDlg, pChart); return TRUE;
    case WM_PAINT: Paint_Team_Helmet(hDlg); return TRUE;
    case WM_SIZING:
        // rcInitial bounds the drag, and SIZING_GROW_HEIGHT is passed so the height can grow.
        Clamp_Sizing_Rect((RECT*)lParam, &pChart->pLayout->rcInitial, (int)wParam,
                          SIZING_GROW_HEIGHT);
        return TRUE;
    case WM_EXITSIZEMOVE:
        // The controls are laid out again once, when the drag ends, rather than on every sizing
        // step.
        Layout_List_Dialog(hDlg, pChart->pLayout, LIST_LAYOUT_FOLLOW_REPAINT);
        return TRUE;
    // The layout is remembered for the next opening in the run. FALSE lets default destroy
    // processing continue.
    case WM_DESTROY: Layout_List_Dialog(hDlg, pChart->pLayout, LIST_LAYOUT_REMEMBER); return FALSE;
    case WM_COMMAND: return On_Unit_Chart_Command(hDlg, pChart, LOWORD(wParam), HIWORD(wParam));
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    // The colour handler's return value is handed back as INT_PTR, as dialog procedures do for the
    // WM_CTLCOLOR messages.
    case WM_CTLCOLORBTN: return (INT_PTR)On_Dialog_Ctl_Color(uMsg, hDlg, (HWND)lParam, (HDC)wParam);
    default: return FALSE;
    }
}
