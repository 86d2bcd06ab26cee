// The city editor and Rename City: the league's cities, their figures and photos, shown and, in
// Commissioner Mode, edited. The editor writes the cities at once; Escape leaves them as they are.
#include <dirent.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "database/league_block.h"
#include "database/teams.h"
#include "dialogs/dialogs.h"
#include "game/city_stadium_actions.h"
#include "resources/resource.h"
#include "setup/setup.h"
#include "shell/shell.h"

// Shows the league's cities with their figures and photo, and in Commissioner Mode lets the user
// edit, add, rename and erase them. gCurrentCity ties the parts together: Fill_City_List clamps it
// into range, Show_City_Values fills the boxes from it, and Store_City_Values writes the boxes
// back through Edit_City. Choosing another city, renaming, adding and OK store the current boxes
// first and stop when a value is refused, while a photo choice is written at once. Rename City is
// a nested dialog that renames gCurrentCity and may move it to a new index.
#define CE_CITY_LIST 1288
#define CE_PHOTO_LIST 1296
#define CE_EDIT_NAME 4
#define CE_ERASE_CITY 1319
#define CE_ADD_CITY 3
#define CE_HELP 9
#define RC_NAME 1286
#define RC_HELP 9
#define CE_PHOTO_FOLDER "Cities"
#define CE_PHOTO_EXTENSION ".jpg"
// Edit boxes take one character fewer than the stored buffers hold, leaving room for the
// terminating zero.
#define CE_NAME_CHARS (CITY_NAME_SIZE - 1)
#define CE_PHOTO_CHARS (CITY_PHOTO_SIZE - 1)
#define CE_DEGREE_THOUSANDTHS DEGREE_THOUSANDTHS

// The boxes of the city figures, by CITY_STAT id.
static const int kCityBoxes[CITY_EDITED_STATS] = {1289, 1290, 1291, 1292, 1293, 1294, 1295, 1252};

// Longitude and latitude are held as thousandths of a degree and are the only stats shown and read
// as decimals.
static int Is_Degree_Stat(int nStat) {
    return nStat == CITY_LONGITUDE || nStat == CITY_LATITUDE;
}

// Thousandths of a degree as a decimal number with the sign once in front: -74006 is -74.006.
void Format_City_Degrees(int nThousandths, char* szOut, int nSize) {
    // Sign and magnitude are split so values between -1 and 0 keep their sign: -500 prints as
    // -0.500, where dividing the signed value would print 0.500.
    Format_String(szOut, nSize, "%s%d.%03d", nThousandths < 0 ? "-" : "",
                  abs(nThousandths) / CE_DEGREE_THOUSANDTHS,
                  abs(nThousandths) % CE_DEGREE_THOUSANDTHS);
}

// A decimal number of degrees into thousandths, truncated toward zero; 0 when not a number or
// more than a circle.
int Parse_City_Degrees(const char* szText, int* pThousandths) {
    float fDegrees = 0.0f;
    // Example: 40.7128 gives 40712 after truncation, while -361 fails the range test and leaves
    // *pThousandths untouched.
    if (!Parse_Decimal_Number(szText, &fDegrees) || fabsf(fDegrees) > 360.0f)
        return 0;
    *pThousandths = (int)(fDegrees * CE_DEGREE_THOUSANDTHS);
    return 1;
}

// ---- the photo list -------------------------------------------------------------------------------

// The pictures "Cities\*.jpg" by name; a name longer than the city's photo field cannot be kept,
// so it is not offered. 0 when there is none.
static int Fill_City_Photo_List(HWND hDlg) {
    HWND hList = GetDlgItem(hDlg, CE_PHOTO_LIST);
    SendMessageA(hList, LB_RESETCONTENT, 0, 0);
    char szFolder[TEXT_BUFFER_SIZE];
    Platform_Resolve_Path(CE_PHOTO_FOLDER, szFolder, sizeof szFolder);
    DIR* pFolder = opendir(szFolder);
    int nCount = 0;
    size_t nExtension = strlen(CE_PHOTO_EXTENSION);
    // A folder that cannot be opened yields no entries, so the list ends empty and disabled.
    for (struct dirent* p = pFolder ? readdir(pFolder) : NULL; p; p = readdir(pFolder)) {
        size_t nLength = strlen(p->d_name);
        // A kept name is longer than the extension, ends in .jpg in any letter case, and fits the
        // photo field once the extension is dropped.
        if (nLength <= nExtension ||
            strcasecmp(p->d_name + nLength - nExtension, CE_PHOTO_EXTENSION) != 0 ||
            nLength - nExtension > CE_PHOTO_CHARS)
            continue;
        char szName[CITY_PHOTO_SIZE];
        // The size passed is the base name's length plus one, so the copy stops before the
        // extension. The length check above keeps it within szName.
        safe_strncpy(szName, p->d_name, (int)(nLength - nExtension + 1));
        SendMessageA(hList, LB_ADDSTRING, 0, (LPARAM)szName);
        nCount++;
    }
    if (pFolder)
        closedir(pFolder);
    EnableWindow(hList, nCount > 0);
    return nCount;
}

// Matching ignores letter case. When the stored photo is not in the list, the selection is left as
// it was.
static void Select_City_Photo(HWND hDlg) {
    char szPhoto[CITY_PHOTO_SIZE];
    Get_City_Photo(gCurrentCity, szPhoto, (int)sizeof szPhoto);
    HWND hList = GetDlgItem(hDlg, CE_PHOTO_LIST);
    int nCount = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
    for (int n = 0; n < nCount; n++) {
        char szItem[TEXT_BUFFER_SIZE];
        SendMessageA(hList, LB_GETTEXT, n, (LPARAM)szItem);
        if (strcasecmp(szItem, szPhoto) == 0) {
            SendMessageA(hList, LB_SETCURSEL, n, 0);
            return;
        }
    }
}

// The photo chosen in the list, or an empty name when none is.
static void Get_Chosen_Photo(HWND hDlg, char* szPhoto, int nSize) {
    // Starting empty means that with no selection, where LB_GETCURSEL gives a negative value, the
    // empty name is copied out.
    char szItem[TEXT_BUFFER_SIZE] = "";
    HWND hList = GetDlgItem(hDlg, CE_PHOTO_LIST);
    int nItem = (int)SendMessageA(hList, LB_GETCURSEL, 0, 0);
    if (nItem >= 0)
        SendMessageA(hList, LB_GETTEXT, nItem, (LPARAM)szItem);
    safe_strncpy(szPhoto, szItem, nSize);
}

// ---- the values ------------------------------------------------------------------------------------

static void Show_City_Values(HWND hDlg) {
    for (int nStat = 0; nStat < CITY_EDITED_STATS; nStat++) {
        int nValue = Get_City_Stat(gCurrentCity, nStat);
        char szText[32];
        if (Is_Degree_Stat(nStat))
            Format_City_Degrees(nValue, szText, (int)sizeof szText);
        else
            Format_String(szText, (int)sizeof szText, "%d", nValue);
        SetDlgItemTextA(hDlg, kCityBoxes[nStat], szText);
        // Boxes are filled in every mode, but they accept typing only in Commissioner Mode.
        EnableWindow(GetDlgItem(hDlg, kCityBoxes[nStat]), gCommissionerMode != 0);
    }
    Select_City_Photo(hDlg);
}

// Every box read first; 0 after telling the user which box holds no number, or one the city
// cannot keep (nothing stored).
static int Store_City_Values(HWND hDlg) {
    // With no cities there is nothing to store, so callers carry on as if the store succeeded.
    if (Count_Cities() == 0)
        return 1;
    CITY_EDIT edit;
    for (int nStat = 0; nStat < CITY_EDITED_STATS; nStat++) {
        if (!Is_Degree_Stat(nStat)) {
            // A plain box without a number stops the whole store before Edit_City is called, so
            // nothing is written.
            if (!Read_Number_Box(hDlg, kCityBoxes[nStat], Get_City_Stat_Label(nStat), 0,
                                 &edit.anStats[nStat]))
                return 0;
            continue;
        }
        char szText[TEXT_BUFFER_SIZE];
        GetDlgItemTextA(hDlg, kCityBoxes[nStat], szText, (int)sizeof szText);
        if (!Parse_City_Degrees(szText, &edit.anStats[nStat]))
            edit.anStats[nStat] = INT32_MAX;  // refused as beyond the degrees a city may have
    }
    Get_Chosen_Photo(hDlg, edit.szPhoto, (int)sizeof edit.szPhoto);
    int nRefused;
    // Edit_City receives all values together and reports in nRefused which stat it refused. A
    // value below 0 moves no focus.
    ACTION_RESULT result = Edit_City(gCurrentCity, &edit, &nRefused);
    if (result.bDone)
        return 1;
    Show_Message_Box("Invalid Entry", "%s", result.szReason);
    if (nRefused >= 0)
        SetFocus(GetDlgItem(hDlg, kCityBoxes[nRefused]));
    return 0;
}

static void Fill_City_List(HWND hDlg) {
    HWND hList = GetDlgItem(hDlg, CE_CITY_LIST);
    SendMessageA(hList, LB_RESETCONTENT, 0, 0);
    int nCities = Count_Cities();
    for (int nCity = 0; nCity < nCities; nCity++) {
        char szName[CITY_NAME_SIZE];
        Get_City_Name(nCity, szName, (int)sizeof szName);
        SendMessageA(hList, LB_ADDSTRING, 0, (LPARAM)szName);
    }
    // Keeps gCurrentCity a valid index after a city is erased. With no cities it becomes 0.
    gCurrentCity = Clamp(gCurrentCity, 0, Max_Int(nCities - 1, 0));
    SendMessageA(hList, LB_SETCURSEL, gCurrentCity, 0);
    EnableWindow(hList, nCities > 0);
    // Renaming and erasing need at least one city and Commissioner Mode, while adding needs only
    // the mode.
    EnableWindow(GetDlgItem(hDlg, CE_EDIT_NAME), nCities > 0 && gCommissionerMode);
    EnableWindow(GetDlgItem(hDlg, CE_ERASE_CITY), nCities > 0 && gCommissionerMode);
    EnableWindow(GetDlgItem(hDlg, CE_ADD_CITY), gCommissionerMode != 0);
}

// ---- commands -----------------------------------------------------------------------------------

static void On_City_Chosen(HWND hDlg) {
    int nItem = (int)SendDlgItemMessageA(hDlg, CE_CITY_LIST, LB_GETCURSEL, 0, 0);
    if (nItem < 0 || nItem == gCurrentCity)
        return;
    // When the old city's boxes are refused, the list selection is put back, so the list and the
    // boxes keep showing the same city.
    if (gCommissionerMode && !Store_City_Values(hDlg)) {
        SendDlgItemMessageA(hDlg, CE_CITY_LIST, LB_SETCURSEL, gCurrentCity, 0);
        return;
    }
    gCurrentCity = nItem;
    Show_City_Values(hDlg);
}

static void Rename_Current_City(HWND hDlg) {
    // The boxes are stored first so that typed figures are not lost when the list and boxes are
    // refilled after the rename.
    if (!Store_City_Values(hDlg))
        return;
    Do_Dialog(hDlg, IDD_RENAME_CITY, 0);  // the list follows the renamed city
    Fill_City_List(hDlg);
    Show_City_Values(hDlg);
}

static void Add_New_City(HWND hDlg) {
    if (!Store_City_Values(hDlg))
        return;
    int nCity;
    ACTION_RESULT result = Add_League_City(&nCity);
    if (!result.bDone) {
        Show_Message_Box("Add City Failed", "%s", result.szReason);
        return;
    }
    // The new city's index comes from Add_League_City, and refilling the list selects the new
    // entry.
    gCurrentCity = nCity;
    Fill_City_List(hDlg);
    Show_City_Values(hDlg);
}

static void Erase_Current_City(HWND hDlg) {
    // The list and boxes are refreshed even when erasing fails. After a success, the clamp in
    // Fill_City_List brings the selection back into range.
    ACTION_RESULT result = Erase_League_City(gCurrentCity);
    if (!result.bDone)
        Show_Message_Box("Can't Erase City", "%s", result.szReason);
    Fill_City_List(hDlg);
    Show_City_Values(hDlg);
}

static void Init_City_Editor(HWND hDlg) {
    // A missing or empty Cities folder only warns; the editor still opens, with the photo list
    // disabled.
    if (Fill_City_Photo_List(hDlg) == 0)
        Show_Message_Box("No art files",
                         "There are no art files in the 'Cities' directory. City "
                         "pictures will not be displayed.");
    Fill_City_List(hDlg);
    Show_City_Values(hDlg);
}

static INT_PTR On_City_Editor_Command(HWND hDlg, int nId, int nCode) {
    switch (nId) {
    case IDOK:
        // Sorting runs only after the boxes are stored, and a refused entry keeps the dialog open.
        if (Store_City_Values(hDlg)) {
            Sort_League_Cities();
            EndDialog(hDlg, 1);
        }
        return TRUE;
    case IDCANCEL: EndDialog(hDlg, 0); return TRUE;  // Escape: nothing typed is stored
    case CE_EDIT_NAME: Rename_Current_City(hDlg); return TRUE;
    case CE_ERASE_CITY: Erase_Current_City(hDlg); return TRUE;
    case CE_ADD_CITY: Add_New_City(hDlg); return TRUE;
    case CE_HELP: Show_Help_Topic(IDD_CITY_EDITOR); return TRUE;
    case CE_CITY_LIST:
        if (nCode == LBN_SELCHANGE)
            On_City_Chosen(hDlg);
        return TRUE;
    case CE_PHOTO_LIST:
        // Unlike the boxes, a photo choice is written as soon as it is made rather than at OK.
        if (nCode == LBN_SELCHANGE && Count_Cities() > 0) {
            char szPhoto[CITY_PHOTO_SIZE];
            Get_Chosen_Photo(hDlg, szPhoto, (int)sizeof szPhoto);
            Choose_City_Photo(gCurrentCity, szPhoto);
        }
        return TRUE;
    default: return FALSE;
    }
}

INT_PTR City_Editor_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return Dispatch_Dialog_Message(hDlg, uMsg, wParam, lParam, Init_City_Editor,
                                   On_City_Editor_Command);
}

// ---- Rename City --------------------------------------------------------------------------------

static int Store_City_Name(HWND hDlg) {
    char szName[CITY_NAME_SIZE];
    // At most CE_NAME_CHARS characters are read, matching the limit set on the box in
    // Init_Rename_City.
    Get_Edit_Box_Text(hDlg, RC_NAME, szName, CE_NAME_CHARS);
    int nCity;
    // Rename_City reports the city's index after the rename in nCity. It becomes gCurrentCity so
    // the editor's list follows the renamed city.
    ACTION_RESULT result = Rename_City(gCurrentCity, szName, &nCity);
    if (!result.bDone) {
        Show_Message_Box("Can't Erase Name", "%s", result.szReason);
        return 0;
    }
    gCurrentCity = nCity;
    return 1;
}

static void Init_Rename_City(HWND hDlg) {
    Limit_Edit_Box(hDlg, RC_NAME, CE_NAME_CHARS);
    char szName[CITY_NAME_SIZE];
    Get_City_Name(gCurrentCity, szName, (int)sizeof szName);
    SetDlgItemTextA(hDlg, RC_NAME, szName);
}

static INT_PTR On_Rename_City_Command(HWND hDlg, int nId, int nCode) {
    (void)nCode;
    switch (nId) {
    case IDOK:
        if (Store_City_Name(hDlg))
            EndDialog(hDlg, 1);
        return TRUE;
    case IDCANCEL: EndDialog(hDlg, 0); return TRUE;
    case RC_HELP: Open_Help_Page("playing"); return TRUE;
    default: return FALSE;
    }
}

INT_PTR Rename_City_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return Dispatch_Dialog_Message(hDlg, uMsg, wParam, lParam, Init_Rename_City,
                                   On_Rename_City_Command);
}
