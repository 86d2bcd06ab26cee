// The Options dialog: the user preferences shown when it opens and stored by "Done"; a skin
// chosen in it applies at once.
#include <dirent.h>
#include <string.h>
#include <strings.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/league.h"
#include "database/league_block.h"
#include "engine/engine.h"
#include "game/game_option_actions.h"
#include "pages/pages.h"
#include "resources/resource.h"
#include "setup/setup.h"
#include "shell/shell.h"
#include "tools/tools.h"

#define OPTIONS_TEXT_SPEED 1434
#define OPTIONS_OFFENSIVE_PLAYS 1435
#define OPTIONS_DEFENSIVE_PLAYS 1436
#define OPTIONS_DIFFICULTY 1008
#define OPTIONS_FINANCES 1010
#define OPTIONS_REVERSION 1011
#define OPTIONS_SKIN 1009
#define OPTIONS_FINANCIAL_TEXT 1463
#define OPTIONS_REPLAY_TEXT 1464
#define OPTIONS_REPLAY_MODE 1322
#define OPTIONS_NEWS_TICKER 1030
#define OPTIONS_SPECIAL_TOOL 10
#define OPTIONS_HELP 9
#define SPEED_STEPS 5  // "Very Slow" 500 .. "Instant" 0, in hundreds
#define SPEED_STEP 100
#define REVERSION_ITEMS 21
// A skin entry's item data is its index in gSkinFolders plus this base. Apply_Skin_Choice
// subtracts it and drops anything that lands outside the list.
#define SKIN_ITEM_BASE 100
#define SKIN_LIMIT 100
#define LAST_REPLAY_YEAR 2020
#define FIRST_REPLAY_YEAR 1951
#define OPTIONS_TEXT_SIZE 256

// The build tag: four blanks in a release, "BETA", "TEST" or "TOOL" in builds with the tools.
static const char kBuildTag[] = "    ";

// Load_Options_Controls and Store_Options_Controls both walk this table, so one row ties a check
// box to its GAME_OPTIONS member in both directions.
static const struct {
    int nId;
    int GAME_OPTIONS::*pbValue;
} kOptionBoxes[] = {
    {1023, &GAME_OPTIONS::bCommissionerMode},
    {1024, &GAME_OPTIONS::bPerfectScouting},
    {1029, &GAME_OPTIONS::bComputerOffersTrades},
    {1031, &GAME_OPTIONS::bSoundEffects},
    {1032, &GAME_OPTIONS::bDarkText},
    {1028, &GAME_OPTIONS::bAutoSave},
    {1036, &GAME_OPTIONS::bAutoFillRosters},
    {OPTIONS_NEWS_TICKER, &GAME_OPTIONS::bShowNewsTicker},
    {1033, &GAME_OPTIONS::bStandingsOutput},
    {1034, &GAME_OPTIONS::bAwardsOutput},
    {1035, &GAME_OPTIONS::bFinancesOutput},
    {OPTIONS_REPLAY_MODE, &GAME_OPTIONS::bReplayMode},
};

// The skin folders behind the list's entries.
static std::vector<std::string> gSkinFolders;

static void Fill_Combo(HWND hDlg, int nId, const char* const* pszItems, int nItems, int nSelect) {
    HWND hCombo = GetDlgItem(hDlg, nId);
    SendMessageA(hCombo, CB_RESETCONTENT, 0, 0);
    for (int n = 0; n < nItems; n++)
        SendMessageA(hCombo, CB_ADDSTRING, 0, (LPARAM)pszItems[n]);
    SendMessageA(hCombo, CB_SETCURSEL, nSelect, 0);
}

// This is -1 when nothing is selected, so each caller checks for a value of at least 0 before
// storing.
static int Get_Combo_Choice(HWND hDlg, int nId) {
    return (int)SendDlgItemMessageA(hDlg, nId, CB_GETCURSEL, 0, 0);
}

// Replay Mode is offered only for seasons up to LAST_REPLAY_YEAR. The check box is disabled
// otherwise and the replay text changes to match.
static int Is_Replay_Year(void) {
    return Get_Season_Year() <= LAST_REPLAY_YEAR;
}

void Fill_Difficulty_List(HWND hDlg) {
    static const char* const kLevels[] = {"Fan", "Coach", "Head Coach", "Vanto"};
    // The preference is clamped to the four levels, so an out-of-range value shows as "Fan" or
    // "Vanto".
    Fill_Combo(hDlg, OPTIONS_DIFFICULTY, kLevels, 4,
               Clamp(Get_User_Preference(PREF_DIFFICULTY), 0, 3));
}

// -100% .. +100% in steps of 10, with a plus sign from 0 up.
void Fill_Reversion_List(HWND hDlg) {
    HWND hCombo = GetDlgItem(hDlg, OPTIONS_REVERSION);
    SendMessageA(hCombo, CB_RESETCONTENT, 0, 0);
    for (int n = 0; n < REVERSION_ITEMS; n++) {
        char szItem[16];
        // Item n is n * 10 - 100 percent: item 0 is -100%, item 10 is +0% and item 20 is +100%.
        int nPercent = n * 10 - 100;
        Format_String(szItem, sizeof szItem, nPercent >= 0 ? "+%d%%" : "%d%%", nPercent);
        SendMessageA(hCombo, CB_ADDSTRING, 0, (LPARAM)szItem);
    }
    GAME_OPTIONS shown;
    Read_Game_Options(&shown);
    // The stored modifier maps back to its item: -35 gives (65) / 10 = 6, shown as "-40%". Values
    // beyond ±100 clamp to the end items.
    SendMessageA(hCombo, CB_SETCURSEL,
                 Clamp((shown.nAgingModifier + 100) / 10, 0, REVERSION_ITEMS - 1), 0);
}

// One entry "Skin: <folder>" per folder under "Skins"; the current skin's is selected.
void Fill_Skin_List(HWND hCombo) {
    // The list is rebuilt from scratch on each fill, so stored indices always refer to the current
    // folder list.
    gSkinFolders.clear();
    char szFolder[OPTIONS_TEXT_SIZE];
    Platform_Resolve_Path("Skins", szFolder, sizeof szFolder);
    if (DIR* pFolder = opendir(szFolder)) {
        for (struct dirent* pEntry = readdir(pFolder); pEntry != NULL; pEntry = readdir(pFolder)) {
            // Names starting with '.' are skipped, and so is any entry whose type isn't reported
            // as a directory.
            if (pEntry->d_name[0] != '.' && pEntry->d_type == DT_DIR)
                gSkinFolders.push_back(pEntry->d_name);
        }
        closedir(pFolder);
    }
    // The folders are sorted before the cut, so the alphabetically first SKIN_LIMIT folders are
    // the ones kept.
    std::sort(gSkinFolders.begin(), gSkinFolders.end());
    if (gSkinFolders.size() > SKIN_LIMIT)
        gSkinFolders.resize(SKIN_LIMIT);
    SendMessageA(hCombo, CB_RESETCONTENT, 0, 0);
    for (size_t n = 0; n < gSkinFolders.size(); n++) {
        std::string stItem = "Skin: " + gSkinFolders[n];
        // CB_ADDSTRING returns the position the combo gave the string. The item data, not that
        // position, carries the index back to gSkinFolders.
        int nItem = (int)SendMessageA(hCombo, CB_ADDSTRING, 0, (LPARAM)stItem.c_str());
        SendMessageA(hCombo, CB_SETITEMDATA, nItem, (LPARAM)(n + SKIN_ITEM_BASE));
        // The current skin's entry is matched without regard to case. If no folder matches, the
        // list shows no selection.
        if (strcasecmp(gSkinFolders[n].c_str(), gSkinName) == 0)
            SendMessageA(hCombo, CB_SETCURSEL, nItem, 0);
    }
}

void Apply_Skin_Choice(HWND hDlg) {
    HWND hCombo = GetDlgItem(hDlg, OPTIONS_SKIN);
    int nItem = (int)SendMessageA(hCombo, CB_GETCURSEL, 0, 0);
    if (nItem < 0)
        return;
    int nIndex = (int)SendMessageA(hCombo, CB_GETITEMDATA, nItem, 0) - SKIN_ITEM_BASE;
    // A bad or stale item data value is ignored, and so is an empty folder name, leaving the
    // current skin in place.
    if (nIndex < 0 || nIndex >= (int)gSkinFolders.size() || gSkinFolders[nIndex].empty())
        return;
    Set_Skin_Name(gSkinFolders[nIndex].c_str());
    Create_Skin_Brush();
    Redraw_Window(hDlg);
    // The redraw runs with no page marked as painted, so the main window's page is drawn again in
    // the new skin.
    gLastPaintedPage = -1;
    Redraw_Main_Window();
}

// This runs at start-up and on each finances change. The replay text depends only on the season
// year.
void Show_Options_Texts(HWND hDlg) {
    SetDlgItemTextA(hDlg, OPTIONS_FINANCIAL_TEXT,
                    Get_Combo_Choice(hDlg, OPTIONS_FINANCES) == 1
                        ? "In 'General Manager Mode', the only limit on your personnel budget is "
                          "the league salary cap."
                        : "'Owner Mode' requires you to set ticket prices and manage expenditures. "
                          "When in debt, you can't draft players, sign free agents or extend "
                          "contracts.");
    char szReplay[OPTIONS_TEXT_SIZE];
    if (Is_Replay_Year())
        safe_strncpy(szReplay,
                     "'Replay Mode' recalculates player ratings at the beginning of each season, "
                     "using only that season's historical statistics.",
                     sizeof szReplay);
    else
        Format_String(szReplay, sizeof szReplay,
                      "'Replay Mode' is only available for historical seasons (%d - %d).",
                      FIRST_REPLAY_YEAR, LAST_REPLAY_YEAR);
    SetDlgItemTextA(hDlg, OPTIONS_REPLAY_TEXT, szReplay);
}

// The button is there only in builds tagged for the tools.
void Show_Special_Tool_Button(HWND hDlg) {
    // kBuildTag here is four blanks and matches no tag, so the button is removed.
    int bTools = strcmp(kBuildTag, "BETA") == 0 || strcmp(kBuildTag, "TEST") == 0 ||
                 strcmp(kBuildTag, "TOOL") == 0;
    HWND hButton = GetDlgItem(hDlg, OPTIONS_SPECIAL_TOOL);
    // The check on hButton keeps a dialog without this control from failing.
    if (hButton && !bTools)
        DestroyWindow(hButton);
}

void Load_Options_Controls(HWND hDlg) {
    GAME_OPTIONS shown;
    Read_Game_Options(&shown);
    // Any nonzero stored value shows as checked.
    for (const auto& box : kOptionBoxes)
        CheckDlgButton(hDlg, box.nId, shown.*box.pbValue ? BST_CHECKED : BST_UNCHECKED);
    // A disabled Replay box still shows its stored state, and Store_Options_Controls still writes
    // it back.
    EnableWindow(GetDlgItem(hDlg, OPTIONS_REPLAY_MODE), Is_Replay_Year() ? TRUE : FALSE);
    static const char* const kSpeeds[] = {"Very Slow", "Slow",      "Normal",
                                          "Fast",      "Very Fast", "Instant"};
    // The item is 5 minus the speed in hundreds: 500 gives item 0, "Very Slow", and 250 gives 5 -
    // 2 = 3, "Fast". Speeds above 500 clamp to "Very Slow".
    Fill_Combo(hDlg, OPTIONS_TEXT_SPEED, kSpeeds, 6,
               SPEED_STEPS - Clamp(shown.nTextDisplaySpeed, 0, SPEED_STEPS * SPEED_STEP) /
                                 SPEED_STEP);
    static const char* const kPlayCalling[] = {"Manual", "Automatic"};
    Fill_Combo(hDlg, OPTIONS_OFFENSIVE_PLAYS, kPlayCalling, 2,
               Clamp(shown.nAutomaticOffensivePlays, 0, 1));
    Fill_Combo(hDlg, OPTIONS_DEFENSIVE_PLAYS, kPlayCalling, 2,
               Clamp(shown.nAutomaticDefensivePlays, 0, 1));
    Fill_Difficulty_List(hDlg);
    static const char* const kFinances[] = {"General Manager Mode", "Owner Mode"};
    Fill_Combo(hDlg, OPTIONS_FINANCES, kFinances, 2, shown.nOwnerMode ? 1 : 0);
    Fill_Reversion_List(hDlg);
}

// "Show News Ticker" makes or removes the news bar at once.
static void Apply_News_Ticker(void) {
    // The bar is created only when a main window exists. Resize_Bars runs in every case, so the
    // layout follows the bar's presence.
    if (gNewsBar && !gShowNewsTicker)
        Destroy_News_Bar();
    else if (!gNewsBar && gShowNewsTicker && gMainWindow)
        Create_News_Bar(gMainWindow);
    Resize_Bars();
}

// The combos whose item is the option's value.
static const struct {
    int nId;
    int GAME_OPTIONS::*pnValue;
} kOptionCombos[] = {
    {OPTIONS_OFFENSIVE_PLAYS, &GAME_OPTIONS::nAutomaticOffensivePlays},
    {OPTIONS_DEFENSIVE_PLAYS, &GAME_OPTIONS::nAutomaticDefensivePlays},
    {OPTIONS_DIFFICULTY, &GAME_OPTIONS::nDifficulty},
    {OPTIONS_FINANCES, &GAME_OPTIONS::nOwnerMode},
};

void Store_Options_Controls(HWND hDlg) {
    GAME_OPTIONS chosen;
    // Starting from the current options leaves every field without a control on this dialog
    // unchanged.
    Read_Game_Options(&chosen);
    for (const auto& box : kOptionBoxes)
        chosen.*box.pbValue = IsDlgButtonChecked(hDlg, box.nId) == BST_CHECKED;
    int nSpeed = Get_Combo_Choice(hDlg, OPTIONS_TEXT_SPEED);
    if (nSpeed >= 0)
        chosen.nTextDisplaySpeed = (SPEED_STEPS - nSpeed) * SPEED_STEP;
    // In these combos the item index is the value itself, for example "Owner Mode" at item 1
    // stores 1.
    for (const auto& combo : kOptionCombos) {
        int nChoice = Get_Combo_Choice(hDlg, combo.nId);
        if (nChoice >= 0)
            chosen.*combo.pnValue = nChoice;
    }
    int nReversion = Get_Combo_Choice(hDlg, OPTIONS_REVERSION);
    // Item 6 stores 6 * 10 - 100 = -40.
    if (nReversion >= 0)
        chosen.nAgingModifier = nReversion * 10 - 100;
    ACTION_RESULT result = Set_Game_Options(&chosen);
    // A refusal shows its reason. The news ticker is still applied from the current state
    // afterwards.
    if (!result.bDone)
        Show_Message_Box("Options", "%s", result.szReason);
    Apply_News_Ticker();
}

static void Init_Options_Dialog(HWND hDlg) {
    Set_Dialog_Font(hDlg);
    Center_Window(hDlg, GetParent(hDlg));
    Load_Options_Controls(hDlg);
    Fill_Skin_List(GetDlgItem(hDlg, OPTIONS_SKIN));
    Show_Special_Tool_Button(hDlg);
    // This runs last because the text reads the finances combo's selection, which
    // Load_Options_Controls sets.
    Show_Options_Texts(hDlg);
}

static INT_PTR On_Options_Command(HWND hDlg, int nId, int nCode) {
    switch (nId) {
    case OPTIONS_FINANCES:
        if (nCode == CBN_SELCHANGE)
            Show_Options_Texts(hDlg);
        return TRUE;
    case OPTIONS_SKIN:
        if (nCode == CBN_SELCHANGE)
            Apply_Skin_Choice(hDlg);
        return TRUE;
    case OPTIONS_SPECIAL_TOOL: Download_Football_Data(); return TRUE;
    case OPTIONS_HELP: Show_Help_Topic(IDD_OPTIONS); return TRUE;
    case IDOK:
    // Both buttons store the controls, then redraw the main window and the news page before the
    // dialog ends.
    case IDCANCEL:
        Store_Options_Controls(hDlg);
        Redraw_Main_Window();
        Show_News_Page(gCurrentPage);
        EndDialog(hDlg, 1);
        return TRUE;
    default: return FALSE;
    }
}

INT_PTR Options_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_INITDIALOG: Init_Options_Dialog(hDlg); return TRUE;
    // The low word is the control id and the high word is its notification code.
    case WM_COMMAND: return On_Options_Command(hDlg, LOWORD(wParam), HIWORD(wParam));
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return (INT_PTR)On_Dialog_Ctl_Color(uMsg, hDlg, (HWND)lParam, (HDC)wParam);
    default: return FALSE;
    }
}
