// The Stadium Editor: a team's stadium shown, and edited in Commissioner Mode.
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "dialogs/dialogs.h"
#include "game/city_stadium_actions.h"
#include "resources/resource.h"
#include "shell/shell.h"

// The SE_ values are control IDs in the stadium editor's template; SE_NAME_CHARS is both the name
// box's typing limit and the buffer length used when the name is read back.
#define SE_TEAM 1132
#define SE_NAME 1021
#define SE_CAPACITY 1248
#define SE_STRUCTURE 1250
#define SE_SURFACE 1247
#define SE_HELP 9
#define SE_PICTURE 1428
#define SE_NAME_CHARS 31

// These are the three grade combos, each listed with the same labels. Show_Stadium's kFields
// repeats these IDs by value, so a change here must be made there too.
static const int kGradeCombos[STADIUM_GRADES] = {1309, 1310, 1311};

static void Fill_Stadium_Combos(HWND hDlg) {
    static const char* const kStructures[] = {"Open", "Domed", "Convertible"};
    static const char* const kSurfaces[] = {"Natural Grass", "Artificial Turf"};
    static const char* const kGrades[STADIUM_GRADE_ITEMS] = {"Poor", "Fair", "Average", "Good",
                                                        "Excellent"};
    // Items are added in array order, and the dialog sets and reads each combo as its item index,
    // so that index is what a structure, surface or grade value means in this dialog.
    for (const char* sz : kStructures)
        SendDlgItemMessageA(hDlg, SE_STRUCTURE, CB_ADDSTRING, 0, (LPARAM)sz);
    for (const char* sz : kSurfaces)
        SendDlgItemMessageA(hDlg, SE_SURFACE, CB_ADDSTRING, 0, (LPARAM)sz);
    for (int n = 0; n < STADIUM_GRADES; n++) {
        for (const char* sz : kGrades)
            SendDlgItemMessageA(hDlg, kGradeCombos[n], CB_ADDSTRING, 0, (LPARAM)sz);
    }
    Fill_Team_List(hDlg);
}

static void Show_Stadium(HWND hDlg) {
    STADIUM_EDIT shown;
    // Reads the shared dialog team, so after Set_Dialog_Team this shows the newly chosen team; the
    // stadium name also becomes the window caption.
    Read_Stadium(Get_Dialog_Team(), &shown);
    SetDlgItemTextA(hDlg, SE_NAME, shown.szName);
    SetWindowTextA(hDlg, shown.szName);
    Set_Number_Box(hDlg, SE_CAPACITY, shown.nCapacity);
    SendDlgItemMessageA(hDlg, SE_STRUCTURE, CB_SETCURSEL, shown.nStructure, 0);
    SendDlgItemMessageA(hDlg, SE_SURFACE, CB_SETCURSEL, shown.nSurface, 0);
    for (int n = 0; n < STADIUM_GRADES; n++)
        SendDlgItemMessageA(hDlg, kGradeCombos[n], CB_SETCURSEL, shown.anGradeItems[n], 0);
    static const int kFields[] = {SE_NAME, SE_CAPACITY, SE_STRUCTURE, SE_SURFACE, 1309, 1310, 1311};
    // Editing is open only in Commissioner Mode; the team combo and the buttons stay enabled
    // either way.
    for (int nId : kFields)
        EnableWindow(GetDlgItem(hDlg, nId), gCommissionerMode != 0);
}

// The fields into the dialog team's stadium; 0 when the capacity is not a number the stadium can
// keep (nothing stored). Outside Commissioner Mode the fields cannot change, so this stores what
// was shown.
static int Store_Stadium(HWND hDlg) {
    STADIUM_EDIT edit;
    // Capacity is checked first, so a bad number stops before anything else is read or sent to
    // Edit_Stadium.
    if (!Read_Number_Box(hDlg, SE_CAPACITY, "Capacity", 1, &edit.nCapacity))
        return 0;
    Get_Edit_Box_Text(hDlg, SE_NAME, edit.szName, SE_NAME_CHARS);
    edit.nStructure = (int)SendDlgItemMessageA(hDlg, SE_STRUCTURE, CB_GETCURSEL, 0, 0);
    edit.nSurface = (int)SendDlgItemMessageA(hDlg, SE_SURFACE, CB_GETCURSEL, 0, 0);
    for (int n = 0; n < STADIUM_GRADES; n++)
        edit.anGradeItems[n] = (int)SendDlgItemMessageA(hDlg, kGradeCombos[n], CB_GETCURSEL, 0, 0);
    ACTION_RESULT result = Edit_Stadium(Get_Dialog_Team(), &edit);
    if (result.bDone)
        return 1;
    // The refusal reason is shown, and focus goes to the capacity box whichever field the reason
    // names.
    Show_Message_Box("Invalid Entry", "%s", result.szReason);
    SetFocus(GetDlgItem(hDlg, SE_CAPACITY));
    return 0;
}

static void On_Stadium_Team_Chosen(HWND hDlg) {
    // In Commissioner Mode the old team's fields are stored before switching; a refusal resets the
    // team list and keeps the old team shown.
    if (gCommissionerMode && !Store_Stadium(hDlg)) {
        Fill_Team_List(hDlg);  // back to the team whose capacity needs a number
        return;
    }
    int nItem = (int)SendDlgItemMessageA(hDlg, SE_TEAM, CB_GETCURSEL, 0, 0);
    // With no selection (-1) the dialog team stays as it was.
    if (nItem >= 0)
        Set_Dialog_Team(nItem);
    Show_Stadium(hDlg);
    // The picture is drawn only in WM_PAINT, so its area is invalidated to show the new team's
    // stadium.
    Redraw_Child_Area(hDlg, GetDlgItem(hDlg, SE_PICTURE));
}

// The stadium's picture over the picture area; nothing when it is missing.
static void Paint_Stadium_Picture(HWND hDlg) {
    char szPicture[TEXT_BUFFER_SIZE];
    Get_Stadium_Picture_Name(szPicture, (int)sizeof szPicture, Get_Dialog_Team());
    Paint_Dialog_Item_Image(hDlg, SE_PICTURE, szPicture);
}

static void Init_Stadium_Editor(HWND hDlg) {
    Limit_Edit_Box(hDlg, SE_NAME, SE_NAME_CHARS);
    Fill_Stadium_Combos(hDlg);
    // The combos must be filled before Show_Stadium, whose CB_SETCURSEL calls need the items
    // present.
    Show_Stadium(hDlg);
}

static INT_PTR On_Stadium_Editor_Command(HWND hDlg, int nId, int nCode) {
    switch (nId) {
    // OK closes only once Store_Stadium succeeds; stores already made by switching teams stay in
    // place whether the dialog ends by OK or by Cancel.
    case IDOK:
        if (Store_Stadium(hDlg))
            EndDialog(hDlg, 1);
        return TRUE;
    case IDCANCEL: EndDialog(hDlg, 1); return TRUE;  // Cancel changes nothing
    case SE_HELP: Open_Help_Page("stadiumeditor"); return TRUE;
    case SE_TEAM:
        if (nCode == CBN_SELCHANGE)
            On_Stadium_Team_Chosen(hDlg);
        return TRUE;
    default: return FALSE;
    }
}

INT_PTR Stadium_Editor_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // WM_PAINT is answered here, before the shared dispatcher sees it, and returns TRUE once the
    // picture is drawn.
    if (uMsg == WM_PAINT) {
        Paint_Stadium_Picture(hDlg);
        return TRUE;
    }
    return Dispatch_Dialog_Message(hDlg, uMsg, wParam, lParam, Init_Stadium_Editor,
                                   On_Stadium_Editor_Command);
}
