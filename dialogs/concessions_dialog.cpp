// The Concessions dialog: beverage, food and souvenir prices (set by spin buttons) with the
// profits of the last game and per game of this season and the last.
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "dialogs/dialogs.h"
#include "game/team_finance_actions.h"
#include "resources/resource.h"
#include "shell/shell.h"

#define CONCESSION_KINDS 3

// One column: beverage, food or souvenirs; its price stat is followed by the last game's
// profit, this season's and last season's.
typedef struct CONCESSION_COLUMN {
    // Fill_Concessions reads the three profits at nPriceStat + 1, + 2 and + 3, so the financial
    // stats must keep that order.
    int nPriceStat;
    int nPriceId;
    int nSpinId;
    int nLastGameId;
    int nThisSeasonId;
    int nLastSeasonId;
    // Name relative to the skin; Copy_Skin_File_Name makes the file name at paint time.
    const char* szPicture;
    int nPictureId;
} CONCESSION_COLUMN;

static const CONCESSION_COLUMN kConcessionColumns[CONCESSION_KINDS] = {
    {FIN_BEVERAGE_PRICE, IDC_BEVERAGE_PRICE, IDC_BEVERAGE_SPIN, IDC_BEVERAGE_LAST_GAME,
     IDC_BEVERAGE_THIS_SEASON, IDC_BEVERAGE_LAST_SEASON, "dialogs/misc/beverage.jpg",
     IDC_BEVERAGE_PICTURE},
    {FIN_FOOD_PRICE, IDC_FOOD_PRICE, IDC_FOOD_SPIN, IDC_FOOD_LAST_GAME, IDC_FOOD_THIS_SEASON,
     IDC_FOOD_LAST_SEASON, "dialogs/misc/food.jpg", IDC_FOOD_PICTURE},
    {FIN_SOUVENIR_PRICE, IDC_SOUVENIR_PRICE, IDC_SOUVENIR_SPIN, IDC_SOUVENIR_LAST_GAME,
     IDC_SOUVENIR_THIS_SEASON, IDC_SOUVENIR_LAST_SEASON, "dialogs/misc/souvenir.jpg",
     IDC_SOUVENIR_PICTURE},
};

// The same spin ids as the columns' nSpinId, as the array Set_Up_Finance_Spins takes.
static const int kConcessionSpins[CONCESSION_KINDS] = {IDC_BEVERAGE_SPIN, IDC_FOOD_SPIN,
                                                       IDC_SOUVENIR_SPIN};

// A season's profit per game; nothing is written for a season without games.
static void Set_Per_Game_Text(HWND hDlg, int nId, int nProfit, int nGames) {
    // Integer division truncates: a profit of 1000 over 3 games shows 333. With no games the
    // control keeps whatever text it had.
    if (nGames != 0)
        Set_Money_Text(hDlg, nId, nProfit / nGames);
}

static void Fill_Concessions(HWND hDlg) {
    int nTeam = Get_Dialog_Team();
    // This season's home games divide the this-season profits; FIN_SEASON_HOME_GAMES divides the
    // last-season ones.
    int nGames = Get_Team_Financial_Stat(nTeam, FIN_HOME_GAMES);
    int nLastGames = Get_Team_Financial_Stat(nTeam, FIN_SEASON_HOME_GAMES);
    // Index 0 sums the last game's profits of all three columns, 1 this season's, 2 last season's,
    // for the total row.
    int anTotals[3] = {0, 0, 0};
    for (const CONCESSION_COLUMN& column : kConcessionColumns) {
        Set_Cents_Text(hDlg, column.nPriceId, Get_Team_Financial_Stat(nTeam, column.nPriceStat));
        int anProfits[3];
        for (int k = 0; k < 3; k++) {
            anProfits[k] = Get_Team_Financial_Stat(nTeam, column.nPriceStat + 1 + k);
            anTotals[k] += anProfits[k];
        }
        Set_Money_Text(hDlg, column.nLastGameId, anProfits[0]);
        Set_Per_Game_Text(hDlg, column.nThisSeasonId, anProfits[1], nGames);
        Set_Per_Game_Text(hDlg, column.nLastSeasonId, anProfits[2], nLastGames);
    }
    Set_Money_Text(hDlg, IDC_CONCESSION_TOTAL_LAST_GAME, anTotals[0]);
    Set_Per_Game_Text(hDlg, IDC_CONCESSION_TOTAL_THIS_SEASON, anTotals[1], nGames);
    Set_Per_Game_Text(hDlg, IDC_CONCESSION_TOTAL_LAST_SEASON, anTotals[2], nLastGames);
    // The placeholder overwrites the last-season figures just written when there is no last
    // season.
    if (!Has_Last_Season_Finances()) {
        for (const CONCESSION_COLUMN& column : kConcessionColumns)
            SetDlgItemTextA(hDlg, column.nLastSeasonId, NO_LAST_SEASON_MONEY_TEXT);
        SetDlgItemTextA(hDlg, IDC_CONCESSION_TOTAL_LAST_SEASON, NO_LAST_SEASON_MONEY_TEXT);
    }
    char szText[TEXT_BUFFER_SIZE];
    Format_String(szText, sizeof szText, "%d Profit Per Game", Get_Season_Year());
    SetDlgItemTextA(hDlg, IDC_CONCESSION_THIS_SEASON_CAPTION, szText);
    // With a season year of 1995 the captions read 1995 and 1994.
    Format_String(szText, sizeof szText, "%d Profit Per Game", Get_Season_Year() - 1);
    SetDlgItemTextA(hDlg, IDC_CONCESSION_LAST_SEASON_CAPTION, szText);
    Set_Up_Finance_Spins(hDlg, kConcessionSpins, CONCESSION_KINDS);
}

// Every spin's WM_VSCROLL arrives here; the spin id picks the column, and the next price comes
// from the current one, the direction and the league's inflation.
static void Step_Concession(HWND hDlg, int nSpinId, int bUp) {
    int nTeam = Get_Dialog_Team();
    for (const CONCESSION_COLUMN& column : kConcessionColumns) {
        if (column.nSpinId != nSpinId)
            continue;
        int nPrice = Step_Concession_Price(Get_Team_Financial_Stat(nTeam, column.nPriceStat), bUp,
                                           Get_Universe_Stat(UNIVERSE_INFLATION));
        // The shown price changes only when the action reports it done, so a refused change leaves
        // the old text.
        if (Set_Concession_Price(nTeam, column.nPriceStat, nPrice).bDone)
            Set_Cents_Text(hDlg, column.nPriceId, nPrice);
    }
}

static void Paint_Concessions(HWND hDlg) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(hDlg, &paint);
    // Without a device context nothing is drawn, but EndPaint still pairs the BeginPaint call.
    if (hdc) {
        for (const CONCESSION_COLUMN& column : kConcessionColumns) {
            char szPicture[TEXT_BUFFER_SIZE];
            Copy_Skin_File_Name(szPicture, sizeof szPicture, column.szPicture);
            Draw_Image_In_Dialog_Item(hDlg, hdc, column.nPictureId, szPicture);
        }
    }
    EndPaint(hDlg, &paint);
}

static void On_Concessions_Command(HWND hDlg, int nId, int nCode) {
    switch (nId) {
    case IDOK:
    case IDCANCEL: EndDialog(hDlg, 1); break;
    case IDC_DIALOG_HELP: Show_Help_Topic(IDD_CONCESSIONS); break;
    case IDC_TEAM_COMBO:
        // The dialog is refilled only when the new team choice is taken.
        if (nCode == CBN_SELCHANGE && Take_Finance_Team_Choice(hDlg))
            Show_Finance_Team(hDlg, "Concessions", Fill_Concessions);
        break;
    default: break;
    }
}

INT_PTR Concessions_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    INT_PTR nResult = 0;
    // The shared finance handler answers first; only messages it leaves fall through to this
    // switch.
    if (Answer_Finance_Dialog_Message(hDlg, uMsg, wParam, lParam, &nResult))
        return nResult;
    switch (uMsg) {
    case WM_INITDIALOG:
        Init_Finance_Dialog(hDlg, "pour.wav", "Concessions", Fill_Concessions);
        return TRUE;
    case WM_PAINT: Paint_Concessions(hDlg); return TRUE;
    case WM_VSCROLL:
        // lParam is the spin control's window, whose id picks the column to step.
        Step_Concession(hDlg, GetDlgCtrlID((HWND)lParam), Is_Spin_Up(wParam));
        return TRUE;
    case WM_COMMAND: On_Concessions_Command(hDlg, LOWORD(wParam), HIWORD(wParam)); return TRUE;
    default: return FALSE;
    }
}
