// The Load Playbook dialog: the playbook files of one side in the "playbooks" folder, each looked
// at by the analyzer before it is loaded into the dialog team.
#include <dirent.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/league.h"
#include "database/league_block.h"
#include "engine/engine.h"
#include "engine/playbooks.h"
#include "resources/resource.h"
#include "setup/setup.h"
#include "shell/shell.h"

// Lists the side's playbook files from the "playbooks" folder in a list box, shows an analysis of
// the selected one, and loads, deletes or cancels on command. The side comes from gPlaybookSide
// throughout, with nonzero meaning defence. The list box holds names without their extension, so
// every action rebuilds the file name from the selection plus the side's extension. Each selection
// change reads the file into the DEFAULT_PLAYBOOK slot, and the analysis then reads the side's
// scratch image; a real load goes into the dialog team instead. The main window stays disabled
// from initialisation until WM_DESTROY.
#define LOAD_PLAYBOOK_LIST 1444
#define LOAD_PLAYBOOK_DELETE 3
#define LOAD_PLAYBOOK_HELP 9
#define LOAD_PLAYBOOK_GROUP 1438
#define ANALYZER_NOTES 1465
#define ANALYZER_FORMATIONS 1466
// The five column controls use consecutive ids starting here, one for each entry of the column
// tables in Show_Playbook_Analysis.
#define ANALYZER_FIRST_COLUMN 1471
#define ANALYZER_COLUMNS 5
#define ANALYZER_PLAYS 1476
#define ANALYZER_ROWS 12
#define ANALYZER_TEXT_SIZE 2048
#define PLAYBOOK_FILE_NAME_SIZE 256
// Marks a column-table entry that has no position; its control stays blank.
#define NO_COLUMN_POSITION (-1)

static const char* Get_Playbook_Extension(int bDefence) {
    return bDefence ? ".dpb" : ".opb";
}

// The side's files, sorted by name so that the list reads the same on every file system.
static std::vector<std::string> Find_Playbook_Files(int bDefence) {
    std::vector<std::string> aNames;
    char szFolder[PLAYBOOK_FILE_NAME_SIZE];
    Platform_Resolve_Path("playbooks", szFolder, sizeof szFolder);
    // When the folder cannot be opened the list is simply empty, which the dialog then reports as
    // having no files.
    DIR* pFolder = opendir(szFolder);
    if (pFolder == NULL)
        return aNames;
    const char* szExtension = Get_Playbook_Extension(bDefence);
    size_t nExtension = strlen(szExtension);
    for (struct dirent* pEntry = readdir(pFolder); pEntry != NULL; pEntry = readdir(pFolder)) {
        size_t nLength = strlen(pEntry->d_name);
        // The name must be longer than the extension, so a file called just ".opb" is left out;
        // the match ignores case, so "A.OPB" counts.
        if (nLength > nExtension &&
            strcasecmp(pEntry->d_name + nLength - nExtension, szExtension) == 0)
            aNames.push_back(pEntry->d_name);
    }
    closedir(pFolder);
    // std::string order is byte-wise, so upper-case names sort before lower-case ones.
    std::sort(aNames.begin(), aNames.end());
    return aNames;
}

void Fill_Playbook_File_List(HWND hDlg) {
    HWND hList = GetDlgItem(hDlg, LOAD_PLAYBOOK_LIST);
    // Cleared first, since this runs again after a delete.
    SendMessageA(hList, LB_RESETCONTENT, 0, 0);
    for (const std::string& stName : Find_Playbook_Files(gPlaybookSide != 0))
        SendMessageA(hList, LB_ADDSTRING, 0, (LPARAM)stName.c_str());
    // Extensions are stripped only after every name is in, so the list shows bare names that the
    // callers join with the extension again.
    Strip_List_Box_Extensions(hList);
    // Selects the first entry; with an empty list nothing is selected, and the name lookup below
    // returns 0.
    SendMessageA(hList, LB_SETCURSEL, 0, 0);
}

// The selected name without extension; 0 when nothing is selected.
static int Get_Selected_Playbook_Name(HWND hDlg, char* szName, int nSize) {
    HWND hList = GetDlgItem(hDlg, LOAD_PLAYBOOK_LIST);
    int nSelected = (int)SendMessageA(hList, LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL gives a negative value when nothing is selected; a text as long as the buffer
    // or longer is refused here so that LB_GETTEXT cannot write past it.
    if (nSelected < 0 || SendMessageA(hList, LB_GETTEXTLEN, nSelected, 0) >= nSize)
        return 0;
    SendMessageA(hList, LB_GETTEXT, nSelected, (LPARAM)szName);
    // An empty entry also counts as no selection.
    return szName[0] != 0;
}

int Load_Selected_Playbook(HWND hDlg, int nTeam) {
    char szName[PLAYBOOK_FILE_NAME_SIZE];
    if (!Get_Selected_Playbook_Name(hDlg, szName, sizeof szName))
        return 0;
    // Reads the bare name into the given team; the result is whatever Read_Playbook_File returns.
    return Read_Playbook_File(nTeam, gPlaybookSide != 0, szName);
}

void Clear_Playbook_Analyzer(HWND hDlg) {
    // Blanks every analyzer control so that a failed read leaves nothing from the previous file on
    // screen.
    SetDlgItemTextA(hDlg, ANALYZER_NOTES, "");
    SetDlgItemTextA(hDlg, ANALYZER_FORMATIONS, "");
    SetDlgItemTextA(hDlg, ANALYZER_PLAYS, "");
    for (int n = 0; n < ANALYZER_COLUMNS; n++)
        SetDlgItemTextA(hDlg, ANALYZER_FIRST_COLUMN + n, "");
}

// How many plays of the scratch image use each formation.
static void Count_Playbook_Formations(int bDefence, int* pnCounts) {
    // Formation numbers outside 0..FORMATION_COUNT-1 are skipped, so a damaged image cannot write
    // past the array.
    memset(pnCounts, 0, FORMATION_COUNT * sizeof *pnCounts);
    const uint8_t* pImage = Get_Scratch_Playbook_Image(bDefence);
    if (bDefence) {
        const DEFENSIVE_PLAYBOOK* pBook = reinterpret_cast<const DEFENSIVE_PLAYBOOK*>(pImage);
        for (const DEFENSIVE_PLAY& play : pBook->aPlays) {
            if (play.nFormation >= 0 && play.nFormation < FORMATION_COUNT)
                pnCounts[play.nFormation]++;
        }
        return;
    }
    const OFFENSIVE_PLAYBOOK* pBook = reinterpret_cast<const OFFENSIVE_PLAYBOOK*>(pImage);
    for (int nPlay = 0; nPlay < TEAM_OFFENSIVE_PLAY_COUNT; nPlay++) {
        // Only the low byte is the formation, taken as signed: 0xFF becomes -1 and fails the range
        // test.
        int nFormation = (int8_t)(pBook->aPlays[nPlay].nFormation & 0xFF);
        if (nFormation >= 0 && nFormation < FORMATION_COUNT)
            pnCounts[nFormation]++;
    }
}

// The most used formation left; -1 when every count is 0. Ties go to the lower number.
static int Take_Most_Used_Formation(const int* pnCounts) {
    int nBest = -1;
    for (int n = 0; n < FORMATION_COUNT; n++) {
        // Strictly greater keeps the first of equal counts; for example, counts {0,3,3} give 1.
        // The caller zeroes each taken count so that the next call finds the next formation.
        if (pnCounts[n] > 0 && (nBest < 0 || pnCounts[n] > pnCounts[nBest]))
            nBest = n;
    }
    return nBest;
}

static int Count_Formation_Position(int nFormation, int nPosition) {
    int nCount = 0;
    // Counts the formation's spots whose field position matches; a formation with two spots at
    // POS_WR gives 2 for that column.
    for (int nSpot = 0; nSpot < PLAY_DEFENDERS; nSpot++) {
        if (Get_Formation_Spot_Position(nFormation, nSpot, SPOT_FIELD_POSITION) == nPosition)
            nCount++;
    }
    return nCount;
}

void Show_Playbook_Analysis(HWND hDlg) {
    Clear_Playbook_Analyzer(hDlg);
    int bDefence = gPlaybookSide != 0;
    char szName[PLAYBOOK_FILE_NAME_SIZE];
    // Reading the file refills the scratch image that everything below reads; with no selection or
    // a failed read, the cleared controls stay empty.
    if (!Get_Selected_Playbook_Name(hDlg, szName, sizeof szName) ||
        !Read_Playbook_File(DEFAULT_PLAYBOOK, bDefence, szName))
        return;
    const uint8_t* pImage = Get_Scratch_Playbook_Image(bDefence);
    SetDlgItemTextA(hDlg, ANALYZER_NOTES,
                    bDefence ? reinterpret_cast<const DEFENSIVE_PLAYBOOK*>(pImage)->szDescription
                             : reinterpret_cast<const OFFENSIVE_PLAYBOOK*>(pImage)->szDescription);
    int anCounts[FORMATION_COUNT];
    Count_Playbook_Formations(bDefence, anCounts);
    // Offensive column 0 has no position, so its control is left blank; the defensive columns
    // cover five positions.
    static const int kOffenceColumns[ANALYZER_COLUMNS] = {NO_COLUMN_POSITION, POS_RB, POS_FB,
                                                          POS_TE, POS_WR};
    static const int kDefenceColumns[ANALYZER_COLUMNS] = {POS_DT, POS_DE, POS_LB, POS_CB, POS_S};
    const int* pnColumns = bDefence ? kDefenceColumns : kOffenceColumns;
    const int nPlays = bDefence ? DEFENSIVE_PLAY_COUNT : TEAM_OFFENSIVE_PLAY_COUNT;

    // Each text gets one line per formation row under its heading, so row n of every control
    // belongs to the same formation.
    std::string stPlays = "PLAYS\n", stFormations = "MOST USED FORMATIONS\n";
    std::string astColumns[ANALYZER_COLUMNS];
    int anTotals[ANALYZER_COLUMNS] = {0};
    char szLine[ANALYZER_TEXT_SIZE];
    for (int n = 0; n < ANALYZER_COLUMNS; n++) {
        if (pnColumns[n] != NO_COLUMN_POSITION) {
            Get_Position_Abbreviation(pnColumns[n], szLine, sizeof szLine);
            astColumns[n] = std::string(szLine) + "\n";
        }
    }
    // At most twelve rows, most used first; the loop stops early once every remaining count is
    // zero.
    for (int nRow = 0; nRow < ANALYZER_ROWS; nRow++) {
        int nFormation = Take_Most_Used_Formation(anCounts);
        if (nFormation < 0)
            break;
        Format_String(szLine, sizeof szLine, "%d\n", anCounts[nFormation]);
        stPlays += szLine;
        Get_Formation_Name(nFormation, szLine, FORMATION_NAME_SIZE);
        stFormations += std::string(szLine) + "\n";
        for (int n = 0; n < ANALYZER_COLUMNS; n++) {
            if (pnColumns[n] == NO_COLUMN_POSITION)
                continue;
            int nFilled = Count_Formation_Position(nFormation, pnColumns[n]);
            Format_String(szLine, sizeof szLine, "%d\n", nFilled);
            astColumns[n] += szLine;
            // Weights the position count by the number of plays that use the formation, giving
            // that position's players over those plays.
            anTotals[n] += nFilled * anCounts[nFormation];
        }
        // Zeroing the count removes the formation from the next search.
        anCounts[nFormation] = 0;
    }
    stFormations += "\nAVERAGE";
    for (int n = 0; n < ANALYZER_COLUMNS; n++) {
        if (pnColumns[n] == NO_COLUMN_POSITION)
            continue;
        // Rounded tenths of players per play: a total of 90 over 40 plays gives (20 + 900) / 40 =
        // 23, shown as 2.3. Formations past the twelfth row add nothing to the total, but their
        // plays still count in nPlays.
        int nTenths = (nPlays / 2 + anTotals[n] * 10) / nPlays;
        Format_String(szLine, sizeof szLine, "\n%d.%d", nTenths / 10, nTenths % 10);
        astColumns[n] += szLine;
        SetDlgItemTextA(hDlg, ANALYZER_FIRST_COLUMN + n, astColumns[n].c_str());
    }
    SetDlgItemTextA(hDlg, ANALYZER_PLAYS, stPlays.c_str());
    SetDlgItemTextA(hDlg, ANALYZER_FORMATIONS, stFormations.c_str());
}

// Without a file of the side the dialog says so and closes; 1 when it stays open.
static int Init_Load_Playbook_Dialog(HWND hDlg) {
    Set_Dialog_Font(hDlg);
    // Disabled for the life of the dialog; WM_DESTROY enables it again.
    EnableWindow(Get_Main_Window(), FALSE);
    int bDefence = gPlaybookSide != 0;
    SetWindowTextA(hDlg, bDefence ? "Load Defensive Playbook" : "Load Offensive Playbook");
    SetDlgItemTextA(hDlg, LOAD_PLAYBOOK_GROUP,
                    bDefence ? "Saved Defensive Playbooks" : "Saved Offensive Playbooks");
    Center_Window(hDlg, GetParent(hDlg));
    Fill_Playbook_File_List(hDlg);
    // A side with no files closes the dialog at once, with the same result as Cancel.
    if (SendDlgItemMessageA(hDlg, LOAD_PLAYBOOK_LIST, LB_GETCOUNT, 0, 0) <= 0) {
        if (bDefence)
            Show_Message_Box(
                "No Defensive Playbooks Files",
                "There are no Defensive Playbook files (.dpb) in the 'playbook' folder.");
        else
            Show_Message_Box(
                "No Offensive Playbooks Files",
                "There are no Offensive Playbook files (.opb) in the 'playbook' folder.");
        EndDialog(hDlg, 2);
        return 0;
    }
    // The fill selected the first entry, so its analysis shows at once.
    Show_Playbook_Analysis(hDlg);
    return 1;
}

static void Delete_Selected_Playbook(HWND hDlg) {
    char szName[PLAYBOOK_FILE_NAME_SIZE];
    if (!Get_Selected_Playbook_Name(hDlg, szName, sizeof szName))
        return;
    char szFile[PLAYBOOK_FILE_NAME_SIZE + 8];
    // The list holds bare names, so the side's extension is joined again to name the file.
    Format_String(szFile, sizeof szFile, "%s%s", szName,
                  Get_Playbook_Extension(gPlaybookSide != 0));
    char szText[ANALYZER_TEXT_SIZE];
    Format_String(szText, sizeof szText, "Are you sure you want to delete '%s'?", szFile);
    if (Do_Message_Box(szText, "Confirm File Deletion", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    char szPath[PLAYBOOK_FILE_NAME_SIZE + 24];
    Format_String(szPath, sizeof szPath, "playbooks/%s", szFile);
    if (!Platform_Remove_File(szPath))
        Show_Message_Box("Couldn't delete file",
                         "Football Vanto could not delete %s. You can delete it manually. If you "
                         "have further problems you may need to re-install Football Vanto.",
                         szFile);
    // The list and the analysis are rebuilt whether or not the delete worked, and the selection
    // goes back to the first entry.
    Fill_Playbook_File_List(hDlg);
    Show_Playbook_Analysis(hDlg);
}

// A failed load leaves the team's playbook as it was and says why.
static void Load_Chosen_Playbook(HWND hDlg) {
    char szName[PLAYBOOK_FILE_NAME_SIZE];
    const char* szWhy = "No playbook is selected.";
    if (Get_Selected_Playbook_Name(hDlg, szName, sizeof szName)) {
        // Load_Selected_Playbook reads the selection again; the team comes from the dialog, and
        // the dialog closes with 1 only on success.
        if (Load_Selected_Playbook(hDlg, Get_Dialog_Team())) {
            EndDialog(hDlg, 1);
            return;
        }
        szWhy = Get_Playbook_Read_Failure();
    }
    Show_Message_Box("Read Error", "Unable to load playbook file.\n\n%s", szWhy);
}

static INT_PTR On_Load_Playbook_Command(HWND hDlg, int nId, int nCode) {
    switch (nId) {
    case LOAD_PLAYBOOK_LIST:
        // A selection change only re-analyses; a double click loads, as OK does. Every list
        // notification is reported as handled.
        if (nCode == LBN_SELCHANGE)
            Show_Playbook_Analysis(hDlg);
        else if (nCode == LBN_DBLCLK)
            Load_Chosen_Playbook(hDlg);
        return TRUE;
    case IDOK: Load_Chosen_Playbook(hDlg); return TRUE;
    case LOAD_PLAYBOOK_DELETE: Delete_Selected_Playbook(hDlg); return TRUE;
    // Cancel ends with 2, the same result as an empty folder at start.
    case IDCANCEL: EndDialog(hDlg, 2); return TRUE;
    case LOAD_PLAYBOOK_HELP: Show_Help_Topic(IDD_LOAD_PLAYBOOK); return TRUE;
    default: return FALSE;
    }
}

INT_PTR Load_Playbook_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    // TRUE lets the dialog manager set the default focus; the dialog may already have been ended
    // inside Init_Load_Playbook_Dialog.
    case WM_INITDIALOG: Init_Load_Playbook_Dialog(hDlg); return TRUE;
    case WM_COMMAND: return On_Load_Playbook_Command(hDlg, LOWORD(wParam), HIWORD(wParam));
    // Gives the main window back to the user once the dialog is gone, however it ended.
    case WM_DESTROY: EnableWindow(Get_Main_Window(), TRUE); return FALSE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    // Colour messages are passed on, and their result is returned as the brush.
    case WM_CTLCOLORBTN: return (INT_PTR)On_Dialog_Ctl_Color(uMsg, hDlg, (HWND)lParam, (HDC)wParam);
    default: return FALSE;
    }
}
