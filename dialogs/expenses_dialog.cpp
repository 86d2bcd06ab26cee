// The Expenses dialog: a team's scouting and medical budgets (set by spin buttons), its other
// expenses, revenue and cash, each with the team's rank in the league.
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "dialogs/dialogs.h"
#include "game/team_finance_actions.h"
#include "resources/resource.h"
#include "shell/shell.h"

// Shows a team's scouting and medical budgets, other expenses, revenue and cash, each as a money
// figure with the team's league rank beside it. Each row of kExpenseRows pairs a value control, a
// rank control and the financial stat the team is ranked on. The two spin buttons step
// FIN_SPENDING_A or FIN_SPENDING_B through Step_Budget, store the result and refill every row. The
// team shown comes from Get_Dialog_Team and changes through View My Team or the team combo. Each
// message is offered to Answer_Finance_Dialog_Message before this dialog's own handling.
typedef struct EXPENSE_ROW {
    int nValueId;
    int nRankId;
    int nRankStat;
} EXPENSE_ROW;

// Rows are filled in this order, and one stat drives both the rank and, except for salaries and
// operating, the shown figure.
static const EXPENSE_ROW kExpenseRows[] = {
    {IDC_EXPENSE_SCOUTING, IDC_EXPENSE_SCOUTING_RANK, FIN_SPENDING_A},
    {IDC_EXPENSE_MEDICAL, IDC_EXPENSE_MEDICAL_RANK, FIN_SPENDING_B},
    {IDC_EXPENSE_SALARIES, IDC_EXPENSE_SALARIES_RANK, FIN_LAST_PAYROLL_COST},
    {IDC_EXPENSE_OPERATING, IDC_EXPENSE_OPERATING_RANK, FIN_LAST_CITY_COST},
    {IDC_EXPENSE_DIVIDENDS, IDC_EXPENSE_DIVIDENDS_RANK, FIN_OPERATING_COST},
    {IDC_EXPENSE_REVENUE, IDC_EXPENSE_REVENUE_RANK, FIN_REVENUE},
    {IDC_EXPENSE_EXPENSES, IDC_EXPENSE_EXPENSES_RANK, FIN_EXPENSES},
    {IDC_EXPENSE_LAST_REVENUE, IDC_EXPENSE_LAST_REVENUE_RANK, FIN_LAST_REVENUE},
    {IDC_EXPENSE_LAST_EXPENSES, IDC_EXPENSE_LAST_EXPENSES_RANK, FIN_LAST_EXPENSES},
    {IDC_EXPENSE_CASH, IDC_EXPENSE_CASH_RANK, FIN_CASH},
};

// These two spin ids are handed to Set_Up_Finance_Spins with a count of 2.
static const int kExpenseSpins[] = {IDC_EXPENSE_SCOUTING_SPIN, IDC_EXPENSE_MEDICAL_SPIN};

// The figure a row shows: its ranked stat, but for the salaries and operating expenses.
static int Get_Expense_Row_Value(int nTeam, int nValueId) {
    // Salaries and operating show per-game payroll and city income, while their ranks still use
    // FIN_LAST_PAYROLL_COST and FIN_LAST_CITY_COST.
    switch (nValueId) {
    case IDC_EXPENSE_SALARIES: return Get_Team_Payroll_Per_Game(nTeam);
    case IDC_EXPENSE_OPERATING: return Get_Team_City_Income_Value(nTeam);
    default: break;
    }
    // An id that is absent from the table yields 0.
    for (const EXPENSE_ROW& row : kExpenseRows)
        if (row.nValueId == nValueId)
            return Get_Team_Financial_Stat(nTeam, row.nRankStat);
    return 0;
}

static void Fill_Expenses(HWND hDlg) {
    int nTeam = Get_Dialog_Team();
    for (const EXPENSE_ROW& row : kExpenseRows) {
        Set_Money_Text(hDlg, row.nValueId, Get_Expense_Row_Value(nTeam, row.nValueId));
        Set_Rank_Text(hDlg, row.nRankId, nTeam, row.nRankStat);
    }
    // Spins are set up again on every fill, including after each budget step.
    Set_Up_Finance_Spins(hDlg, kExpenseSpins, 2);
}

// Step_Budget gets the current budget, the direction and the universe's inflation stat. Its result
// is stored, and the whole dialog is refilled so that figures and ranks reflect the new budget.
static void Step_Expense_Budget(HWND hDlg, int nStat, int bUp) {
    int nTeam = Get_Dialog_Team();
    Set_Expense_Budget(nTeam, nStat,
                       Step_Budget(Get_Team_Financial_Stat(nTeam, nStat), bUp,
                                   Get_Universe_Stat(UNIVERSE_INFLATION)));
    Fill_Expenses(hDlg);
}

static void On_Expenses_Command(HWND hDlg, int nId, int nCode) {
    switch (nId) {
    case IDOK:
    // OK and Cancel both end the dialog with 1, because budget changes are already stored as each
    // step is made.
    case IDCANCEL: EndDialog(hDlg, 1); break;
    case IDC_DIALOG_HELP: Show_Help_Topic(IDD_EXPENSES); break;
    case IDC_VIEW_MY_TEAM:
        Set_Dialog_Team(Get_User_Team());
        Show_Finance_Team(hDlg, "Expenses", Fill_Expenses);
        break;
    case IDC_TEAM_COMBO:
        // Only a selection change counts, and only when Take_Finance_Team_Choice accepts it is the
        // dialog redrawn for the new team.
        if (nCode == CBN_SELCHANGE && Take_Finance_Team_Choice(hDlg))
            Show_Finance_Team(hDlg, "Expenses", Fill_Expenses);
        break;
    default: break;
    }
}

INT_PTR Expenses_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    INT_PTR nResult = 0;
    // When the shared finance handler takes the message, its result is returned and nothing below
    // runs.
    if (Answer_Finance_Dialog_Message(hDlg, uMsg, wParam, lParam, &nResult))
        return nResult;
    switch (uMsg) {
    case WM_INITDIALOG: Init_Finance_Dialog(hDlg, NULL, "Expenses", Fill_Expenses); return TRUE;
    case WM_VSCROLL: {
        // The scroll message names the control that sent it, and only the two budget spins act on
        // it; any other scroll is swallowed with TRUE.
        int nSpin = GetDlgCtrlID((HWND)lParam);
        if (nSpin == IDC_EXPENSE_SCOUTING_SPIN || nSpin == IDC_EXPENSE_MEDICAL_SPIN)
            Step_Expense_Budget(
                hDlg, nSpin == IDC_EXPENSE_SCOUTING_SPIN ? FIN_SPENDING_A : FIN_SPENDING_B,
                Is_Spin_Up(wParam));
        return TRUE;
    }
    case WM_COMMAND: On_Expenses_Command(hDlg, LOWORD(wParam), HIWORD(wParam)); return TRUE;
    default: return FALSE;
    }
}
