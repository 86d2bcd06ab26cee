// The Special Teams dialog: the kickers and punters in order and the kick and punt returners.
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/teams.h"
#include "dialogs/depth_chart_internal.h"
#include "dialogs/dialogs.h"
#include "game/depth_chart_actions.h"
#include "pages/pages.h"
#include "resources/resource.h"
#include "shell/shell.h"

#define KICK_RETURNER_COMBO 1028
#define PUNT_RETURNER_COMBO 1029
#define KICK_RETURNER_SCOUTING 1042
#define PUNT_RETURNER_SCOUTING 1087
#define KICKER_SPOTS 2
#define RETURNER_TEXT_SIZE 256

// These are the four tab stops for the kicker list's columns; the count of 4 passed with them in
// Refill_Special_Teams_Dialog must match this array.
static const int kKickerTabStops[] = {113, 142, 169, 192};

// The kicker unit follows the offence and the defence; counted, never created, after opening.
static int Get_Kicker_First_Slot(int nTeam) {
    // For example, 24 offensive and 22 defensive players put the first kicker at slot 46. Every
    // list row is turned into a slot by adding this value.
    return Count_Team_Unit_Players(nTeam, UNIT_OFFENCE) + Count_Team_Unit_Players(nTeam, UNIT_DEFENCE);
}

// Scans slots 0 up to the first free slot and counts the players whose position can return kicks.
int Count_Special_Team_Returners(int nTeam) {
    int nCount = 0;
    int nPlayers = Find_Free_Player_Slot(nTeam);
    for (int nSlot = 0; nSlot < nPlayers; nSlot++) {
        if (Is_Returning_Position(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION)))
            nCount++;
    }
    return nCount;
}

// Returns the slot of the n-th returning player, counted from 0 in slot order. For example, with
// returners at slots 3, 7 and 12, n = 1 gives 7. An n past the end gives the last one, 12. With no
// returner at all, an assertion box is shown and slot 0 is returned.
int Get_Eligible_Returner(int nTeam, int n) {
    int nFound = -1, nLast = -1;
    int nPlayers = Find_Free_Player_Slot(nTeam);
    for (int nSlot = 0; nSlot < nPlayers; nSlot++) {
        if (!Is_Returning_Position(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION)))
            continue;
        nLast = nSlot;
        if (++nFound == n)
            return nSlot;
    }
    if (nLast < 0) {
        Show_Message_Box("Assertion Failure", "Error in Get_Eligible_Returner()");
        return 0;
    }
    return nLast;
}

// Does the reverse of Get_Eligible_Returner: with returners at slots 3, 7 and 12, slot 12 gives
// index 2. A slot that is not a returner gives 0.
int Find_Returner_Index(int nTeam, int nSlot) {
    int nIndex = 0;
    int nPlayers = Find_Free_Player_Slot(nTeam);
    for (int n = 0; n < nPlayers; n++) {
        if (!Is_Returning_Position(Get_Player_Vital_Stat(nTeam, n, VITAL_POSITION)))
            continue;
        if (n == nSlot)
            return nIndex;
        nIndex++;
    }
    return 0;
}

// The average stat is held in tenths, so 87 prints as "8.7". A player with no returns in
// gStatPeriod gets only his name and position.
void Format_Returner_Item(int nTeam, int nSlot, char* szOut, int nSize, int nKind) {
    char szName[RETURNER_TEXT_SIZE], szPosition[16], szReturns[RETURNER_TEXT_SIZE] = "";
    Get_Player_Last_First_Name(nTeam, nSlot, szName, sizeof szName);
    Append_Injury_Status(szName, sizeof szName, nTeam, nSlot);
    Get_Position_Abbreviation(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION), szPosition,
                              sizeof szPosition);
    int bKick = nKind == KICK_RETURNER;
    int nReturns = Get_Player_Stat(nTeam, nSlot, gStatPeriod,
                                   bKick ? STAT_KICK_RETURNS : STAT_PUNT_RETURNS);
    int nAverage = Get_Player_Stat(nTeam, nSlot, gStatPeriod,
                                   bKick ? STAT_KICK_RETURN_AVERAGE : STAT_PUNT_RETURN_AVERAGE);
    if (nReturns != 0)
        Format_String(szReturns, sizeof szReturns, "%d %s Returns - %d.%d Yard Avg.", nReturns,
                      bKick ? "Kick" : "Punt", nAverage / 10, nAverage % 10);
    Format_String(szOut, nSize, "%s (%s) %s", szName, szPosition, szReturns);
}

// Items are added in slot order, the same order Get_Eligible_Returner and Find_Returner_Index
// count in. This lets a combo index and a slot be turned into each other.
static void Fill_Returner_Combo(HWND hDlg, int nTeam, int nComboId, int nKind) {
    HWND hCombo = GetDlgItem(hDlg, nComboId);
    SendMessageA(hCombo, CB_RESETCONTENT, 0, 0);
    int nPlayers = Find_Free_Player_Slot(nTeam);
    for (int nSlot = 0; nSlot < nPlayers; nSlot++) {
        if (!Is_Returning_Position(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION)))
            continue;
        char szItem[RETURNER_TEXT_SIZE];
        Format_Returner_Item(nTeam, nSlot, szItem, sizeof szItem, nKind);
        SendMessageA(hCombo, CB_ADDSTRING, 0, (LPARAM)szItem);
    }
    // With no returners, the emptied combo is left without a selection.
    if (Count_Special_Team_Returners(nTeam) > 0)
        SendMessageA(hCombo, CB_SETCURSEL,
                     Find_Returner_Index(nTeam, Get_Team_Returner(nTeam, nKind)), 0);
}

static void Fill_Kicker_List(HWND hDlg, int nTeam) {
    Fill_Unit_List(GetDlgItem(hDlg, DEPTH_STARTERS), nTeam, UNIT_KICKERS,
                   Get_Kicker_First_Slot(nTeam), PLAYERS_PER_TEAM, 0);
}

// Release needs a selected row, the editing right, at least one other player at that row's
// position, and a team above the roster floor. Auto-sort needs at least two players in the kicker
// unit.
static void Update_Special_Teams_Buttons(HWND hDlg) {
    int nTeam = Get_Dialog_Team();
    int bEdit = Has_Depth_Chart_Editing_Right(nTeam);
    int nRow = Get_List_Selection(hDlg, DEPTH_STARTERS);
    int nRows = (int)SendDlgItemMessageA(hDlg, DEPTH_STARTERS, LB_GETCOUNT, 0, 0);
    int nSlot = Get_Kicker_First_Slot(nTeam) + nRow;
    // When no row is selected, nSlot lies before the unit, but the nRow test short-circuits so the
    // slot is never read.
    int bSpare = nRow >= 0 && Count_Team_Position_Players(
                                  nTeam, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION)) >= 2;
    EnableWindow(GetDlgItem(hDlg, DEPTH_STARTER_UP), nRow > 0 && bEdit);
    EnableWindow(GetDlgItem(hDlg, DEPTH_STARTER_DOWN), nRow >= 0 && nRow + 1 < nRows && bEdit);
    EnableWindow(GetDlgItem(hDlg, DEPTH_STARTER_SCOUTING), nRow >= 0);
    EnableWindow(GetDlgItem(hDlg, DEPTH_RELEASE),
                 nRow >= 0 && bEdit && bSpare && Is_Above_Roster_Floor(nTeam));
    EnableWindow(GetDlgItem(hDlg, DEPTH_AUTO_SORT),
                 bEdit && Count_Team_Unit_Players(nTeam, UNIT_KICKERS) >= KICKER_SPOTS);
}

void Refill_Special_Teams_Dialog(HWND hDlg) {
    int nTeam = Get_Dialog_Team();
    Fill_Team_List(hDlg);
    Fill_Stat_Period_Combo(hDlg);
    Set_List_Tab_Stops(hDlg, DEPTH_STARTERS, kKickerTabStops, 4);
    Fill_Kicker_List(hDlg, nTeam);
    Fill_Returner_Combo(hDlg, nTeam, KICK_RETURNER_COMBO, KICK_RETURNER);
    Fill_Returner_Combo(hDlg, nTeam, PUNT_RETURNER_COMBO, PUNT_RETURNER);
    // Buttons are updated last because they read the kicker list's selection and row count.
    Update_Special_Teams_Buttons(hDlg);
}

// Without the editing right the combo goes back to the current returner.
static void Choose_Returner(HWND hDlg, int nTeam, int nComboId, int nKind) {
    // CB_GETCURSEL gives -1 when nothing is chosen, and then nothing is named.
    int nIndex = (int)SendDlgItemMessageA(hDlg, nComboId, CB_GETCURSEL, 0, 0);
    if (Has_Depth_Chart_Editing_Right(nTeam) && nIndex >= 0)
        Name_Returner(nTeam, nKind, Get_Eligible_Returner(nTeam, nIndex));
    Refill_Special_Teams_Dialog(hDlg);
}

// Rows are turned into slots for the move. On success, the list is refilled and the moved player
// is selected again at his new row, so repeated Up or Down clicks keep moving the same player.
static void Move_Kicker(HWND hDlg, int nTeam, int nRow, int nNewRow) {
    int nFirst = Get_Kicker_First_Slot(nTeam);
    if (!Move_Depth_Chart_Player(nTeam, nFirst + nRow, nFirst + nNewRow).bDone)
        return;
    Fill_Kicker_List(hDlg, nTeam);
    SendDlgItemMessageA(hDlg, DEPTH_STARTERS, LB_SETCURSEL, nNewRow, 0);
}

static void Scout_Kicker(HWND hDlg, int nTeam, int nRow) {
    if (nRow < 0)
        return;
    int nSlot = Get_Kicker_First_Slot(nTeam) + nRow;
    int nId = Get_Player_ID(nTeam, nSlot);
    // The dialog is refilled only when the report changed the player's record, as seen by a change
    // in its checksum.
    uint32_t nBefore = Get_Player_Record_Checksum(nId);
    Open_Scouting_Report(nTeam, nSlot, hDlg, NULL);
    if (Get_Player_Record_Checksum(nId) != nBefore)
        Refill_Special_Teams_Dialog(hDlg);
}

// Switching to Offense or Defense warns a human team of a kicker or punter at the other's spot.
static void Leave_Special_Teams(HWND hDlg, int nTeam, int idDialog) {
    int nFirst = Get_Kicker_First_Slot(nTeam);
    int bMismatch = 0;
    // Only the first two kicker spots are checked. Slots past the roster end or holding no player
    // (ID 0) do not count as mismatches.
    for (int nSpot = 0; nSpot < KICKER_SPOTS; nSpot++) {
        int nSlot = nFirst + nSpot;
        bMismatch |= nSlot < PLAYERS_PER_TEAM && Get_Player_ID(nTeam, nSlot) != 0 &&
                     Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) !=
                         Get_Depth_Chart_Slot_Position(nTeam, UNIT_KICKERS, nSpot);
    }
    if (Is_Human_Team(nTeam) && bMismatch)
        Show_Position_Mismatch_Warning(
            "Your kicker and/or punter do not have the correct position designation.\n\nYou may "
            "need to change the player's position for him to be used as you intend.",
            IDD_SPECIAL_TEAMS);
    // The dialog closes and the other one opens from the same parent, whether or not the warning
    // was shown.
    EndDialog(hDlg, 1);
    Open_Dialog(GetParent(hDlg), idDialog);
}

static INT_PTR On_Special_Teams_Command(HWND hDlg, int nId, int nCode) {
    int nTeam = Get_Dialog_Team();
    // The team and the selected row are read once, before any handler runs, so every case acts on
    // the selection as it stood when the command arrived.
    int nRow = Get_List_Selection(hDlg, DEPTH_STARTERS);
    // Team commands are handled first; when one of them handles the command, the switch is
    // skipped.
    if (On_Depth_Chart_Team_Command(hDlg, nId, nCode, "Special Teams"))
        return TRUE;
    switch (nId) {
    case IDOK:
    case IDCANCEL: EndDialog(hDlg, 1); return TRUE;
    case DEPTH_OFFENSE: Leave_Special_Teams(hDlg, nTeam, IDD_OFFENSE); return TRUE;
    case DEPTH_DEFENSE: Leave_Special_Teams(hDlg, nTeam, IDD_DEFENSE); return TRUE;
    case DEPTH_HELP: Show_Help_Topic(IDD_SPECIAL_TEAMS); return TRUE;
    case KICK_RETURNER_COMBO:
    case PUNT_RETURNER_COMBO:
        if (nCode == CBN_SELCHANGE)
            Choose_Returner(hDlg, nTeam, nId,
                            nId == KICK_RETURNER_COMBO ? KICK_RETURNER : PUNT_RETURNER);
        else if (nCode == CBN_CLOSEUP)
            Redraw_Window(hDlg);
        return TRUE;
    case KICK_RETURNER_SCOUTING:
    case PUNT_RETURNER_SCOUTING:
        Open_Scouting_Report(nTeam,
                             Get_Team_Returner(nTeam, nId == KICK_RETURNER_SCOUTING ? KICK_RETURNER
                                                                                   : PUNT_RETURNER),
                             hDlg, NULL);
        // Unlike Scout_Kicker, scouting a returner always refills the dialog, without comparing
        // checksums.
        Refill_Special_Teams_Dialog(hDlg);
        return TRUE;
    case DEPTH_STARTERS:
        if (nCode == LBN_DBLCLK)
            Scout_Kicker(hDlg, nTeam, nRow);
        break;
    case DEPTH_STARTER_SCOUTING: Scout_Kicker(hDlg, nTeam, nRow); break;
    case DEPTH_STARTER_UP:
        if (nRow > 0)
            Move_Kicker(hDlg, nTeam, nRow, nRow - 1);
        break;
    case DEPTH_STARTER_DOWN:
        if (nRow >= 0)
            Move_Kicker(hDlg, nTeam, nRow, nRow + 1);
        break;
    case DEPTH_RELEASE:
        if (nRow >= 0 && Confirm_Release_Player(nTeam, Get_Kicker_First_Slot(nTeam) + nRow)) {
            Fill_Kicker_List(hDlg, nTeam);
            // The same row is selected again after the release.
            SendDlgItemMessageA(hDlg, DEPTH_STARTERS, LB_SETCURSEL, nRow, 0);
        }
        break;
    case DEPTH_AUTO_SORT:
        Sort_Depth_Chart(nTeam, UNIT_KICKERS);
        Refill_Special_Teams_Dialog(hDlg);
        break;
    // Handled cases break out of the switch so the buttons are updated; unknown ids return FALSE,
    // which leaves the message unhandled.
    default: return FALSE;
    }
    Update_Special_Teams_Buttons(hDlg);
    return TRUE;
}

// A team without a kicker or punter gets one here, once, as the dialog opens.
static void Init_Special_Teams_Dialog(HWND hDlg) {
    Init_Depth_Chart_Fonts(hDlg);
    int nTeam = Get_Dialog_Team();
    // This runs before the refresh so the lists show any kicker or punter it supplied.
    Order_Special_Teams(nTeam);
    Center_Window(hDlg, GetParent(hDlg));
    Refresh_Depth_Chart_Dialog(hDlg, NULL, "Special Teams");
}

INT_PTR Special_Teams_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_INITDIALOG: Init_Special_Teams_Dialog(hDlg); return TRUE;
    case WM_PAINT: Paint_Team_Helmet(hDlg); return TRUE;
    case WM_COMMAND: return On_Special_Teams_Command(hDlg, LOWORD(wParam), HIWORD(wParam));
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return (INT_PTR)On_Dialog_Ctl_Color(uMsg, hDlg, (HWND)lParam, (HDC)wParam);
    default: return FALSE;
    }
}
