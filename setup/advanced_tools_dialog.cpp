// Advanced Tools: the commissioner's one-button league tools. The small ones live here; the
// others belong to their subsystems.
#include <dirent.h>
#include <string.h>

#include "core/host_services.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/saved_games.h"
#include "game/game.h"
#include "game/league_tool_actions.h"
#include "personnel/personnel.h"
#include "resources/resource.h"
#include "setup/setup.h"
#include "shell/shell.h"
#include "tools/tools.h"

// Commissioner tools behind the Advanced Tools dialog, each run by one button. Button ids reach
// On_Advanced_Tools_Command through Dispatch_Dialog_Message, and each id is first offered to
// Run_Closing_Tool. The tools listed there end and hide the dialog before they run. The rest run
// while the dialog stays open and return to it. The two tools that erase files or leader lists ask
// a Yes/No question first.
#define AT_CAPTION "Advanced Tools"
#define AT_OUTPUT_FOLDER "Output"
// Step count handed to the progress window while the contracts are recalculated.
#define AT_CONTRACT_STEPS 10
#define AT_MODERN_YEAR 2021

// The control ids that the command handler compares against. AT_HELP sits apart at 9, below the
// range of the tool buttons.
enum ADVANCED_TOOL {
    AT_SPECIAL_TOOL = 10,
    AT_BALANCE_PAYROLLS = 11,
    AT_MODERN_DATABASE = 12,
    AT_CLEAR_INJURIES = 13,
    AT_RECALCULATE_CONTRACTS = 14,
    AT_IMPORT_PLAYBOOKS = 15,
    AT_LOAD_RATINGS = 16,
    AT_SORT_ALL_TEAMS = 17,
    AT_CLEAR_OUTPUT = 18,
    AT_CLEAR_LEADERS = 19,
    AT_HISTORICAL_DATABASE = 20,
    AT_ENCYCLOPEDIA = 21,
    AT_FILL_DRAFT_POOL = 22,
    AT_EXPORT_RATINGS = 23,
    AT_CALIBRATE_RATINGS = 24,
    AT_HELP = 9
};

void Do_Clear_Injuries(void) {
    // Zero healed players picks the second message, so the user still gets an answer when nothing
    // changed.
    int nHealed = Clear_All_Injuries();
    if (nHealed > 0)
        Show_Message_Box("Clear Injuries", "Injuries removed for %d players.", nHealed);
    else
        Show_Message_Box("Clear Injuries", "No injured players were found.");
}

// Deletes the plain files of the resolved Output folder and returns how many removals reported
// success. Returns 0 when the folder cannot be opened.
int Clear_Output_Folder(void) {
    char szFolder[TEXT_BUFFER_SIZE];
    Platform_Resolve_Path(AT_OUTPUT_FOLDER, szFolder, sizeof szFolder);
    DIR* pFolder = opendir(szFolder);
    if (!pFolder)
        return 0;
    int nRemoved = 0;
    for (struct dirent* p = readdir(pFolder); p; p = readdir(pFolder)) {
        char szFile[TEXT_BUFFER_SIZE];
        Format_String(szFile, (int)sizeof szFile, "%s/%s", szFolder, p->d_name);
        // Entries reported as directories, including . and .., are left in place. A file counts
        // only when Platform_Remove_File reports success.
        if (p->d_type != DT_DIR && Platform_Remove_File(szFile))
            nRemoved++;  // folders stay
    }
    closedir(pFolder);
    return nRemoved;
}

static int Confirm_Tool(const char* szText, const char* szCaption) {
    // MB_DEFBUTTON2 makes No the default, so pressing Enter erases nothing. Only an explicit Yes
    // returns nonzero.
    return Do_Message_Box(szText, szCaption, MB_YESNO | MB_DEFBUTTON2) == IDYES;
}

static void Recalculate_Contracts_With_Progress(void) {
    Open_Progress_Window("Calculating Player Contracts", AT_CONTRACT_STEPS);
    Recalculate_Contracts();
    Close_Progress_Window();
}

static void Create_Modern_Database(void) {
    // A zero result from the build stops here, so the reminder and the depth chart reset follow
    // only a build that reports success.
    if (Run_Database_Build(DATABASE_BUILD_MODERN, AT_MODERN_YEAR) == 0)
        return;
    Show_Message_Box("Create Modern Database",
                     "Reminder: You must start a New Game to load the new database.");
    // Re-sorts every team's depth chart, the same call the Sort All Teams button makes.
    Set_All_Depth_Charts(0);
}

static void Create_Historical_Database(HWND hDlg) {
    int nYear = Get_Universe_Stat(UNIVERSE_FIRST_YEAR);
    char szText[TEXT_BUFFER_SIZE], szButton[64];
    Format_String(szText, (int)sizeof szText,
                  "This will create the %d database.\n\n(To create a different season, start a "
                  "New Game in that year.)",
                  nYear);
    Format_String(szButton, (int)sizeof szButton, "Create %d Database", nYear);
    int nChoice = User_Message_Dialog("Create Historical Database", szText, NULL, szButton,
                                      "Create All Historical Databases", "Cancel");
    // IDYES comes from the single-year button and IDNO from the all-years button, as the mapping
    // below shows. Any other result, such as Cancel, leaves the dialog open and builds nothing.
    if (nChoice != IDYES && nChoice != IDNO)
        return;
    // The dialog is ended and hidden before the build starts, so it is not left on screen while
    // the build runs.
    EndDialog(hDlg, 1);
    ShowWindow(hDlg, SW_HIDE);
    Run_Database_Build(nChoice == IDYES ? DATABASE_BUILD_HISTORICAL : DATABASE_BUILD_ALL_HISTORICAL,
                       nYear);
}

// The tools that close the dialog before they run.
static int Run_Closing_Tool(HWND hDlg, int nId) {
    // This first switch only filters. Unlisted ids return 0 before any window is touched, so the
    // caller's own switch handles them.
    switch (nId) {
    case AT_IMPORT_PLAYBOOKS:
    case AT_FILL_DRAFT_POOL:
    case AT_RECALCULATE_CONTRACTS:
    case AT_BALANCE_PAYROLLS:
    case AT_MODERN_DATABASE:
    case AT_SPECIAL_TOOL: break;
    default: return 0;
    }
    EndDialog(hDlg, 1);
    ShowWindow(hDlg, SW_HIDE);
    switch (nId) {
    case AT_IMPORT_PLAYBOOKS: Import_Playbooks(1); break;
    case AT_FILL_DRAFT_POOL: Reset_Draft_Pool(); break;
    case AT_RECALCULATE_CONTRACTS: Recalculate_Contracts_With_Progress(); break;
    case AT_BALANCE_PAYROLLS: Scale_Salaries_To_Cap(); break;
    case AT_MODERN_DATABASE: Create_Modern_Database(); break;
    // Only AT_SPECIAL_TOOL can reach default, since the filter above let no other id through.
    default: Download_Football_Data(); break;
    }
    return 1;
}

static INT_PTR On_Advanced_Tools_Command(HWND hDlg, int nId, int nCode) {
    (void)nCode;
    // Closing tools are tried first. When one has run, the dialog is already ended, so the switch
    // below is skipped.
    if (Run_Closing_Tool(hDlg, nId))
        return TRUE;
    switch (nId) {
    case AT_CLEAR_OUTPUT:
        if (Confirm_Tool("This will remove every file in the Output folder. Continue?",
                         "Clear Output Folder"))
            Clear_Output_Folder();
        return TRUE;
    case AT_CLEAR_LEADERS:
        if (Confirm_Tool("This will erase every all-time leader list. Continue?",
                         "Clear All-Time Leaders"))
            Clear_All_Time_Leaders();
        return TRUE;
    case AT_CLEAR_INJURIES: Do_Clear_Injuries(); return TRUE;
    case AT_EXPORT_RATINGS: Export_Player_Ratings(); return TRUE;
    case AT_LOAD_RATINGS: Load_Player_Ratings_File(); return TRUE;
    case AT_CALIBRATE_RATINGS: Normalize_Player_Ratings(); return TRUE;
    case AT_SORT_ALL_TEAMS: Set_All_Depth_Charts(0); return TRUE;
    case AT_HISTORICAL_DATABASE: Create_Historical_Database(hDlg); return TRUE;
    case AT_ENCYCLOPEDIA: Do_Dialog(hDlg, IDD_VIEW_ENCYCLOPEDIA, 0); return TRUE;
    case IDOK:
    case IDCANCEL: EndDialog(hDlg, 1); return TRUE;
    case AT_HELP: Show_Help_Topic(IDD_ADVANCED_TOOLS); return TRUE;
    default: return FALSE;
    }
}

INT_PTR Advanced_Tools_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return Dispatch_Dialog_Message(hDlg, uMsg, wParam, lParam, Show_Special_Tool_Button,
                                   On_Advanced_Tools_Command);
}
