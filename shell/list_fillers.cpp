// The list and combo box fillers the dialogs share: teams, percentages, grades and statistics
// periods; file lists without their extensions; tab stops that follow the dialog font's width.
#include "shell/shell.h"

#include "database/league.h"
#include "database/teams.h"

#include <string.h>
#include <strings.h>

// Fills the controls that dialogs share: the team list, a percentage combo, grade and
// statistics-period combos, and the radio buttons for the chosen period. One set of message codes
// for each control kind lets the team filler and the extension stripper work on either a list box
// or a combo box, picked from the control's window class at run time. Measure_Dialog_Width_Factor
// must run before Scale_Tab_Stops, because the scaler reads the factor stored in
// gDialogWidthFactor and writes zeros while it is still 0.
#define FILLER_TEAM_LIST_ID 1132
#define FILLER_STAT_PERIOD_COMBO_ID 1223
#define FILLER_WIDTH_GAUGE_ID 1356
#define FILLER_STAT_PERIOD_STRING_FIRST 143
#define FILLER_STAT_PERIOD_COUNT_COMMISSIONER 4
// Each team item's data is the team index plus this base, so data 1000 is team 0 and readers must
// subtract the base again.
#define FILLER_TEAM_ITEM_DATA_BASE 1000
#define FILLER_ITEM_TEXT_SIZE 512

// Fill_Grade_Combo adds these in index order, so combo position p holds grade index p plus the
// clamped first grade.
const char* const GRADE_NAMES[GRADE_NAME_COUNT] = {"F ", "F",  "D-", "D ", "D+", "C-", "C ",
                                                   "C+", "B-", "B ", "B+", "A-", "A ", "A+"};
int gDialogWidthFactor = 0;

namespace {

// The list box and combo box messages of one operation, so one walk serves both kinds.
struct FILLER_MESSAGES {
    // Both tables below list their codes in this field order, so a new field needs a value at the
    // same place in each initialiser.
    UINT uReset, uAdd, uSetData, uGetData, uSetSel, uGetSel, uCount, uGetText, uGetTextLen, uDelete,
        uInsert;
};

const FILLER_MESSAGES FILLER_LIST_BOX = {
    LB_RESETCONTENT, LB_ADDSTRING, LB_SETITEMDATA, LB_GETITEMDATA,  LB_SETCURSEL,   LB_GETCURSEL,
    LB_GETCOUNT,     LB_GETTEXT,   LB_GETTEXTLEN,  LB_DELETESTRING, LB_INSERTSTRING};
const FILLER_MESSAGES FILLER_COMBO_BOX = {
    CB_RESETCONTENT, CB_ADDSTRING, CB_SETITEMDATA,  CB_GETITEMDATA,  CB_SETCURSEL,   CB_GETCURSEL,
    CB_GETCOUNT,     CB_GETLBTEXT, CB_GETLBTEXTLEN, CB_DELETESTRING, CB_INSERTSTRING};

const char* const FILLER_STAT_PERIOD_NAMES[FILLER_STAT_PERIOD_COUNT_COMMISSIONER] = {
    "This Season", "Last Season", "Career", "Predicted"};

const int FILLER_STAT_PERIOD_BUTTONS[3] = {1097, 1098, 1111};

// Any class other than ListBox, compared without case, gets the combo box codes, and so does a
// failed GetClassNameA.
const FILLER_MESSAGES& Filler_Messages_Of(HWND hControl) {
    char szClass[32];
    if (GetClassNameA(hControl, szClass, (int)sizeof szClass) > 0 &&
        strcasecmp(szClass, "ListBox") == 0)
        return FILLER_LIST_BOX;
    return FILLER_COMBO_BOX;
}

int Filler_Add_Item(HWND hControl, const FILLER_MESSAGES& msg, const char* szText) {
    return (int)SendMessageA(hControl, msg.uAdd, 0, (LPARAM)szText);
}

// The messages cannot change an item's text, so each item with a dot is deleted and inserted again
// at the same index without its last extension, and its item data is restored. Items of 512
// characters or more, or whose text cannot be read, are left alone. The selection read before the
// loop is set again afterwards, because deleting the selected item loses it.
void Strip_Item_Extensions(HWND hControl, const FILLER_MESSAGES& msg) {
    if (!hControl)
        return;
    const int nSelected = (int)SendMessageA(hControl, msg.uGetSel, 0, 0);
    const int nCount = (int)SendMessageA(hControl, msg.uCount, 0, 0);
    char szItem[FILLER_ITEM_TEXT_SIZE];
    for (int i = 0; i < nCount; i++) {
        int nLength = (int)SendMessageA(hControl, msg.uGetTextLen, i, 0);
        // This check keeps the text and its terminator inside szItem before the get-text message
        // writes into it.
        if (nLength < 0 || nLength >= FILLER_ITEM_TEXT_SIZE)
            continue;
        if (SendMessageA(hControl, msg.uGetText, i, (LPARAM)szItem) < 0)
            continue;
        szItem[nLength] = 0;
        if (!strrchr(szItem, '.'))
            continue;
        Strip_Extension(szItem);
        LRESULT nData = SendMessageA(hControl, msg.uGetData, i, 0);
        SendMessageA(hControl, msg.uDelete, i, 0);
        SendMessageA(hControl, msg.uInsert, i, (LPARAM)szItem);
        SendMessageA(hControl, msg.uSetData, i, nData);
    }
    if (nSelected >= 0)
        SendMessageA(hControl, msg.uSetSel, nSelected, 0);
}

}  // namespace

void Reset_List_Box(HWND hList) {
    SendMessageA(hList, LB_RESETCONTENT, 0, 0);
}

void Reset_Combo_Box(HWND hCombo) {
    SendMessageA(hCombo, CB_RESETCONTENT, 0, 0);
}

// Fills control 1132 with one label per active team and selects the dialog's team. With no active
// teams the control is left empty and disabled. Also updates gActiveTeamCount.
void Fill_Team_List(HWND hDlg) {
    HWND hControl = GetDlgItem(hDlg, FILLER_TEAM_LIST_ID);
    if (!hControl)
        return;
    const FILLER_MESSAGES& msg = Filler_Messages_Of(hControl);
    SendMessageA(hControl, msg.uReset, 0, 0);
    gActiveTeamCount = Count_Active_Teams();
    if (gActiveTeamCount == 0) {
        EnableWindow(hControl, FALSE);
        return;
    }
    const int nDialogTeam = Get_Dialog_Team();
    int nSelect = -1;
    char szLabel[TEAM_LABEL_SIZE];
    for (int nTeam = 0; nTeam < gActiveTeamCount; nTeam++) {
        Get_Team_Label(nTeam, szLabel, (int)sizeof szLabel);
        int nItem = Filler_Add_Item(hControl, msg, szLabel);
        if (nItem < 0)
            continue;
        SendMessageA(hControl, msg.uSetData, nItem, nTeam + FILLER_TEAM_ITEM_DATA_BASE);
        if (nTeam == nDialogTeam)
            nSelect = nItem;
    }
    // When the dialog's team is not listed, nSelect is still -1 and the selection is cleared.
    SendMessageA(hControl, msg.uSetSel, nSelect, 0);
    EnableWindow(hControl, TRUE);
}

// Adds 21 items from -100% to +100% in steps of 10, so item i stands for (i - 10) * 10 percent and
// zero reads "+0%".
void Fill_Percent_Combo(HWND hCombo) {
    Reset_Combo_Box(hCombo);
    char szItem[16];
    for (int nPercent = -100; nPercent <= 100; nPercent += 10) {
        if (nPercent < 0)
            Format_String(szItem, (int)sizeof szItem, "-%d%%", -nPercent);
        else
            Format_String(szItem, (int)sizeof szItem, "+%d%%", nPercent);
        Filler_Add_Item(hCombo, FILLER_COMBO_BOX, szItem);
    }
}

void Fill_Grade_Combo(HWND hCombo, int nFirstGrade, int nLastGrade) {
    Reset_Combo_Box(hCombo);
    // For 2..20 this adds indexes 2..13, twelve items. A last grade below the first adds nothing.
    for (int i = Max_Int(nFirstGrade, 0); i <= nLastGrade && i < GRADE_NAME_COUNT; i++)
        Filler_Add_Item(hCombo, FILLER_COMBO_BOX, GRADE_NAMES[i]);
}

void Fill_Stat_Period_Combo(HWND hDlg) {
    HWND hCombo = GetDlgItem(hDlg, FILLER_STAT_PERIOD_COMBO_ID);
    if (!hCombo)
        return;
    Reset_Combo_Box(hCombo);
    // The fourth period is only offered in commissioner mode.
    const int nCount = gCommissionerMode ? FILLER_STAT_PERIOD_COUNT_COMMISSIONER : 3;
    char szItem[64];
    for (int i = 0; i < nCount; i++) {
        // Strings come from resource 143 onward, with the built-in name used when a resource does
        // not load.
        if (!Load_String(FILLER_STAT_PERIOD_STRING_FIRST + i, szItem, (int)sizeof szItem))
            safe_strncpy(szItem, FILLER_STAT_PERIOD_NAMES[i], (int)sizeof szItem);
        Filler_Add_Item(hCombo, FILLER_COMBO_BOX, szItem);
    }
    // A period outside the offered range falls back to 0, so leaving commissioner mode with period
    // 3 chosen selects the first period.
    if (gStatPeriod < 0 || gStatPeriod >= nCount)
        gStatPeriod = 0;
    SendMessageA(hCombo, CB_SETCURSEL, gStatPeriod, 0);
}

// Buttons the dialog lacks are skipped. Period 3 leaves all three buttons unchecked.
void Check_Stat_Period_Button(HWND hDlg) {
    for (int i = 0; i < 3; i++) {
        if (!GetDlgItem(hDlg, FILLER_STAT_PERIOD_BUTTONS[i]))
            continue;
        CheckDlgButton(hDlg, FILLER_STAT_PERIOD_BUTTONS[i],
                       gStatPeriod == i ? BST_CHECKED : BST_UNCHECKED);
    }
}

void Cut_At_Char(char* szText, char ch) {
    char* pFound = strchr(szText, ch);
    if (pFound)
        *pFound = 0;
}

// Cuts at the last dot, while Cut_At_Char cuts at the first match, so "a.b.txt" becomes "a.b"
// here.
void Strip_Extension(char* szText) {
    char* pDot = strrchr(szText, '.');
    if (pDot)
        *pDot = 0;
}

void Strip_List_Box_Extensions(HWND hList) {
    Strip_Item_Extensions(hList, FILLER_LIST_BOX);
}

void Strip_Combo_Box_Extensions(HWND hCombo) {
    Strip_Item_Extensions(hCombo, FILLER_COMBO_BOX);
}

int Measure_Dialog_Width_Factor(HWND hDlg) {
    RECT rc = {0, 0, 0, 0};
    HWND hGauge = GetDlgItem(hDlg, FILLER_WIDTH_GAUGE_ID);
    if (hGauge)
        GetWindowRect(hGauge, &rc);
    // Gauge 1356's pixel width scaled by 1000/512, so 256 pixels gives 500. Without the gauge the
    // rectangle stays zero and so does the factor.
    gDialogWidthFactor = Mul_Div(rc.right - rc.left, 1000, 512);
    return gDialogWidthFactor;
}

int Scale_Tab_Stops(int* pTabs, int nCount) {
    if (!pTabs)
        return 0;
    for (int i = 0; i < nCount; i++)
        pTabs[i] = gDialogWidthFactor ? Mul_Div(pTabs[i], 1000, gDialogWidthFactor) : 0;
    return nCount;
}
