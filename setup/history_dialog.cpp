// The History dialog: a franchise's seasons year by year (attendance, profit, record, rank and
// finish) and its yearly averages.
#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "resources/resource.h"
#include "setup/setup.h"
#include "shell/shell.h"

// HISTORY_AVERAGE_FIRST starts four consecutive static controls, in the order given in the
// comment.
#define HISTORY_TEAMS 1132
#define HISTORY_LIST 1274
#define HISTORY_AVERAGE_FIRST 1376  // attendance, profit, record, rank
#define HISTORY_ROW_SIZE 192
#define HISTORY_FIELD_SIZE 64

// Five tab stops give six columns: year, attendance, profit, record, rank and finish.
static const int kHistoryTabs[] = {26, 90, 136, 166, 204};

// Turns a stored finish code into text. Codes 0 to 3 are 5th down to 2nd in the division, 5 is
// 1st, 4, 6 and 7 are league-level finishes, and 8 is the title. For example, code 1 gives "4th
// (<division>)".
void Format_Finish_Text(int nTeam, int nCode, char* szOut, int nSize) {
    static const char* const kPlaces[] = {"5th (%s)", "4th (%s)", "3rd (%s)", "2nd (%s)"};
    char szName[HISTORY_FIELD_SIZE] = "";
    // The output starts empty, so any code outside 0 to 8 leaves the finish column blank.
    szOut[0] = 0;
    if (nCode >= 0 && nCode <= 3) {
        Get_Division_Name(Get_Team_Division(nTeam), szName, sizeof szName);
        Format_String(szOut, nSize, kPlaces[nCode], szName);
    } else if (nCode == 5) {
        Get_Division_Name(Get_Team_Division(nTeam), szName, sizeof szName);
        Format_String(szOut, nSize, "1st (%s)", szName);
    } else if (nCode == 4 || nCode == 6 || nCode == 7) {
        Get_League_Name(Get_Team_League(nTeam), szName, sizeof szName);
        Format_String(szOut, nSize,
                      nCode == 4   ? "%s Wild Card"
                      : nCode == 6 ? "%s Divisional Winner"
                                   : "%s Champion",
                      szName);
    } else if (nCode == 8) {
        safe_strncpy(szOut, "Super Bowl Champion", nSize);
    }
}

// "1,234" of the magnitude, "-" before a loss when bSigned.
static void Format_Amount(int nValue, int bSigned, char* szOut, int nSize) {
    char szDigits[HISTORY_FIELD_SIZE];
    Format_With_Commas(nValue < 0 ? -nValue : nValue, szDigits, sizeof szDigits);
    Format_String(szOut, nSize, "%s%s", bSigned && nValue < 0 ? "-" : "", szDigits);
}

static void Format_Record(int nWins, int nLosses, int nTies, char* szOut, int nSize) {
    // Ties are shown only when there are some, as in 10-6 or 9-6-1.
    if (nTies > 0)
        Format_String(szOut, nSize, "%d-%d-%d", nWins, nLosses, nTies);
    else
        Format_String(szOut, nSize, "%d-%d", nWins, nLosses);
}

static void Add_History_Row(HWND hList, int nTeam, int nSeason) {
    char szAttendance[HISTORY_FIELD_SIZE], szProfit[HISTORY_FIELD_SIZE], szRecord[HISTORY_FIELD_SIZE];
    char szRank[HISTORY_FIELD_SIZE], szFinish[HISTORY_FIELD_SIZE], szRow[HISTORY_ROW_SIZE];
    // The first finance field fills the attendance column unsigned. The second is the profit,
    // shown with a minus sign for a loss.
    Format_Amount(Get_Team_Yearly_Int(nTeam, nSeason, YEARLY_FINANCE_A), 0, szAttendance,
                  sizeof szAttendance);
    Format_Amount(Get_Team_Yearly_Int(nTeam, nSeason, YEARLY_FINANCE_B), 1, szProfit,
                  sizeof szProfit);
    Format_Record(Get_Team_Yearly_Char(nTeam, nSeason, YEARLY_WINS),
                  Get_Team_Yearly_Char(nTeam, nSeason, YEARLY_LOSSES),
                  Get_Team_Yearly_Char(nTeam, nSeason, YEARLY_TIES), szRecord, sizeof szRecord);
    // The league place is stored counting from 0, so 0 is shown as "1st".
    Format_Ordinal_Number(szRank, sizeof szRank,
                          Get_Team_Yearly_Int(nTeam, nSeason, YEARLY_LEAGUE_PLACE) + 1);
    Format_Finish_Text(nTeam, Get_Team_Yearly_Int(nTeam, nSeason, YEARLY_FINISH), szFinish,
                       sizeof szFinish);
    // The season's year comes first, followed by the five formatted fields, separated by tabs.
    Format_String(szRow, sizeof szRow, "%d\t%s\t%s\t%s\t%s\t%s", Get_History_Row_Year(nSeason),
                  szAttendance, szProfit, szRecord, szRank, szFinish);
    SendMessageA(hList, LB_ADDSTRING, 0, (LPARAM)szRow);
}

// The averages over the seasons listed.
static void Show_History_Averages(HWND hDlg, int nTeam, const int* anRows, int nSeasons) {
    // With no seasons, each average reads "n/a", which also keeps the divisions below from
    // dividing by zero.
    if (nSeasons <= 0) {
        SetDlgItemTextA(hDlg, HISTORY_AVERAGE_FIRST, "Attendance: n/a");
        SetDlgItemTextA(hDlg, HISTORY_AVERAGE_FIRST + 1, "Profit: n/a");
        SetDlgItemTextA(hDlg, HISTORY_AVERAGE_FIRST + 2, "Record: n/a");
        SetDlgItemTextA(hDlg, HISTORY_AVERAGE_FIRST + 3, "Rank: n/a");
        return;
    }
    // The sums are 64-bit, so many seasons of large figures cannot overflow before the division.
    long long nAttendance = 0, nProfit = 0, nWins = 0, nLosses = 0, nRank = 0;
    for (int n = 0; n < nSeasons; n++) {
        nAttendance += Get_Team_Yearly_Int(nTeam, anRows[n], YEARLY_FINANCE_A);
        nProfit += Get_Team_Yearly_Int(nTeam, anRows[n], YEARLY_FINANCE_B);
        nWins += Get_Team_Yearly_Char(nTeam, anRows[n], YEARLY_WINS);
        nLosses += Get_Team_Yearly_Char(nTeam, anRows[n], YEARLY_LOSSES);
        nRank += Get_Team_Yearly_Int(nTeam, anRows[n], YEARLY_LEAGUE_PLACE) + 1;
    }
    char szValue[HISTORY_FIELD_SIZE], szLine[HISTORY_ROW_SIZE];
    // Attendance is truncated. The other averages round by adding half the season count first:
    // wins of 9 and 10 over 2 seasons give (19+1)/2 = 10.
    Format_Amount((int)(nAttendance / nSeasons), 0, szValue, sizeof szValue);
    Format_String(szLine, sizeof szLine, "Attendance: %s", szValue);
    SetDlgItemTextA(hDlg, HISTORY_AVERAGE_FIRST, szLine);
    int nAverageProfit = (int)((nProfit + nSeasons / 2) / nSeasons);
    // The magnitude is formatted, and the sign is written before the "$", so −1234 shows as
    // "Profit: -$1,234".
    Format_Amount(nAverageProfit, 0, szValue, sizeof szValue);
    Format_String(szLine, sizeof szLine, "Profit: %s$%s", nAverageProfit < 0 ? "-" : "", szValue);
    SetDlgItemTextA(hDlg, HISTORY_AVERAGE_FIRST + 1, szLine);
    // Ties are not averaged; 0 is passed so the average record has no third figure.
    Format_Record((int)((nWins + nSeasons / 2) / nSeasons),
                  (int)((nLosses + nSeasons / 2) / nSeasons), 0, szValue, sizeof szValue);
    Format_String(szLine, sizeof szLine, "Record: %s", szValue);
    SetDlgItemTextA(hDlg, HISTORY_AVERAGE_FIRST + 2, szLine);
    Format_Ordinal_Number(szValue, sizeof szValue, (int)((nRank + nSeasons / 2) / nSeasons));
    Format_String(szLine, sizeof szLine, "Rank: %s", szValue);
    SetDlgItemTextA(hDlg, HISTORY_AVERAGE_FIRST + 3, szLine);
}

static void Fill_History(HWND hDlg) {
    // The team comes from the shared dialog team, which Choose_History_Team sets from the combo.
    int nTeam = Get_Dialog_Team();
    HWND hList = GetDlgItem(hDlg, HISTORY_LIST);
    SendMessageA(hList, LB_RESETCONTENT, 0, 0);
    int anRows[YEARLY_ROWS];
    // The row indexes are listed in the order that List_Team_History_Rows returns them, and the
    // count caps both the list and the averages.
    int nSeasons = List_Team_History_Rows(nTeam, anRows, YEARLY_ROWS);
    for (int n = 0; n < nSeasons; n++)
        Add_History_Row(hList, nTeam, anRows[n]);
    Show_History_Averages(hDlg, nTeam, anRows, nSeasons);
    SetWindowTextA(hDlg, "History");
}

static void Choose_History_Team(HWND hDlg) {
    HWND hCombo = GetDlgItem(hDlg, HISTORY_TEAMS);
    int nSelected = (int)SendMessageA(hCombo, CB_GETCURSEL, 0, 0);
    if (nSelected < 0)
        return;
    // The combo's index is used directly as the team number.
    Set_Dialog_Team(nSelected);
    Fill_History(hDlg);
}

static void Init_History_Dialog(HWND hDlg) {
    Set_Dialog_Font(hDlg);
    int anTabs[5];
    for (int n = 0; n < 5; n++)
        anTabs[n] = kHistoryTabs[n];
    SendDlgItemMessageA(hDlg, HISTORY_LIST, LB_SETTABSTOPS, 5, (LPARAM)anTabs);
    // The team list is filled before the history is read for the current dialog team.
    Fill_Team_List(hDlg);
    Fill_History(hDlg);
    Center_Window(hDlg, GetWindow(hDlg, GW_OWNER));
}

INT_PTR History_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_INITDIALOG: Init_History_Dialog(hDlg); return TRUE;
    // The team combo is owner-drawn, so its items are painted here.
    case WM_DRAWITEM: Draw_Team_Combo_Item((const DRAWITEMSTRUCT*)lParam); return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case HISTORY_TEAMS:
            if (HIWORD(wParam) == CBN_SELCHANGE)
                Choose_History_Team(hDlg);
            return TRUE;
        case IDC_DIALOG_HELP: Open_Help_Page("history"); return TRUE;
        case IDOK:
        // OK and Escape both close the dialog with IDOK.
        case IDCANCEL: EndDialog(hDlg, IDOK); return TRUE;
        default: return FALSE;
        }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return (INT_PTR)On_Dialog_Ctl_Color(uMsg, hDlg, (HWND)lParam, (HDC)wParam);
    default: return FALSE;
    }
}
