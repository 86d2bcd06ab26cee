// The League Editor: the league's structure, economy and calendar, and each team's identity and
// control; it adds and erases teams. What may change follows Commissioner Mode and the season.
#include <string.h>

#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "dialogs/dialogs.h"
#include "game/game.h"
#include "game/league_edit_actions.h"
#include "resources/resource.h"
#include "season/season.h"
#include "shell/shell.h"

#define LE_LEAGUE_NAME_0 1021
#define LE_LEAGUE_NAME_1 1023
#define LE_SEASON_GAMES 1315
#define LE_WILD_CARDS 1322
#define LE_SALARY_CAP 1317
#define LE_START_YEAR 1089
#define LE_CURRENT_DATE 1078
#define LE_INFLATION 1323
#define LE_INFLATION_LABEL 1466
#define LE_TEAM 1132
#define LE_HOME 1302
#define LE_NICKNAME 1287
#define LE_ABBREVIATION 1288
#define LE_HOME_CITY 1133
#define LE_DIVISION 1134
#define LE_LOYALTY 1019
#define LE_CASH 1086
#define LE_WINS 1087
#define LE_LOSSES 1088
#define LE_HUMAN 1097
#define LE_COMPUTER 1098
#define LE_GM_NAME 1316
#define LE_ALL_HUMAN 1263
#define LE_ALL_CPU 1262
#define LE_ADD_TEAM 11
#define LE_ERASE_TEAM 10
#define LE_REFRESH 1261
#define LE_HELP 9
// These limits apply both to typing (Limit_Edit_Box) and to reading back (Get_Edit_Box_Text).
#define LE_LEAGUE_NAME_CHARS 15
#define LE_DIVISION_NAME_CHARS 11
#define LE_TEAM_TEXT_CHARS 31
#define LE_ABBREVIATION_CHARS 3
// The date combo has 18 items, for weeks 0 to 17.
#define LE_DATE_WEEKS 18
// Used only in the inflation label's text.
#define LE_INFLATION_BASE_YEAR 2021
// Percent combo items are 10 apart starting at -100: item = (percent + 100) / 10, so -100 is item
// 0, 0 is item 10 and 50 is item 15. Reading back reverses this: item * 10 - 100.
#define LE_PERCENT_STEP 10

// Parallel by division index: the name box and the team-count label of each division.
static const int kDivisionNameIds[DIVISION_COUNT] = {1303, 1304, 1305, 1309,
                                                     1310, 1311, 1318, 1319};
static const int kDivisionCountIds[DIVISION_COUNT] = {1306, 1307, 1308, 1312,
                                                      1313, 1314, 1320, 1321};
// The percentage combos, in the order of kLeaguePercentStats.
static const int kPercentComboIds[LEAGUE_PERCENT_SETTINGS] = {1079, 1080, 1081, 1082, 1206, 1213};

// The season rules shown as check boxes.
struct LE_RULE_BOX {
    // The member pointer lets a single loop both fill and read back each check box against a
    // settings copy.
    int nId;
    int LEAGUE_SETTINGS_EDIT::*pbValue;
};
static const LE_RULE_BOX kRuleBoxes[] = {
    {1455, &LEAGUE_SETTINGS_EDIT::bSuperBowl},
    {1456, &LEAGUE_SETTINGS_EDIT::bNoSameDivisionDivisionalRound},
    {1453, &LEAGUE_SETTINGS_EDIT::bOvertimeGames},
    {1454, &LEAGUE_SETTINGS_EDIT::bTwoPointConversions},
};
#define LE_REAL_SCHEDULES 1479  // no setting holds it in this league: shown off and disabled

// The season rules shown as combo boxes: the item is the setting, but for the period length.
#define LE_OVERTIME_RULE 1207
#define LE_PLAYOFF_OVERTIME 1208
#define LE_PERIOD_LENGTH 1211
// Items 0 and 1 allow ties, and items from 2 on do not; On_Playoff_Overtime_Chosen keeps the
// playoff combo at or above this item.
#define LE_FIRST_UNTIED_RULE 2
// The period item is (15 - length) / 5, so 15 minutes is item 0, 10 is item 1 and 5 is item 2,
// matching the order of kPeriods.
#define LE_LONGEST_PERIOD 15
#define LE_PERIOD_STEP 5
struct LE_RULE_COMBO {
    int nId;
    int LEAGUE_SETTINGS_EDIT::*pnItem;
    // Up to five texts per combo; unused entries are null and are skipped when the items are
    // added.
    const char* aszItems[5];
};
static const LE_RULE_COMBO kRuleCombos[] = {
    {LE_OVERTIME_RULE,
     &LEAGUE_SETTINGS_EDIT::nOvertimeRule,
     {"Sudden Death", "6-Point Threshold", "Sudden Death (no ties)",
      "6-Point Threshold (no ties)"}},
    {LE_PLAYOFF_OVERTIME,
     &LEAGUE_SETTINGS_EDIT::nPlayoffOvertimeRule,
     {"Sudden Death", "6-Point Threshold", "Sudden Death (no ties)",
      "6-Point Threshold (no ties)"}},
    {1209, &LEAGUE_SETTINGS_EDIT::nOvertimePossession, {"Coin Flip", "Home Team"}},
    {1210,
     &LEAGUE_SETTINGS_EDIT::nExtraPointLine,
     {"2-Yard Line", "15-Yard Line", "20-Yard Line", "25-Yard Line", "30-Yard Line"}},
    {1420, &LEAGUE_SETTINGS_EDIT::nKickoffTouchbackLine, {"20-Yard Line", "25-Yard Line"}},
    {1421, &LEAGUE_SETTINGS_EDIT::nKickoffLocation, {"30-Yard Line", "35-Yard Line", "40-Yard Line"}},
    {1212,
     &LEAGUE_SETTINGS_EDIT::nMissedFieldGoalSpot,
     {"Kick Location", "Line of Scrimmage", "20-Yard Line"}},
};

// Set by a change in season games, an added or erased team, or a division change. It is passed to
// Finish_League_Edit and cleared when the editor closes or opens.
static int sScheduleMarked = 0;

// Structure (season games, adding and erasing teams, home, nickname, division) may change only in
// Commissioner Mode, and only at week 0 or after the season is complete.
static int Is_Structure_Open(void) {
    return gCommissionerMode && (gCurrentWeek == 0 || Is_Season_Complete());
}

static int Is_Wild_Card_Open(void) {
    // Wild cards stay open longer than structure: in Commissioner Mode, until the first postseason
    // week or once the season is complete.
    return gCommissionerMode &&
           (Is_Season_Complete() || gCurrentWeek < Get_First_Postseason_Week());
}

static void Enable_Ids(HWND hDlg, const int* pnIds, int nCount, int bEnable) {
    for (int n = 0; n < nCount; n++)
        EnableWindow(GetDlgItem(hDlg, pnIds[n]), bEnable);
}

// ---- the league -------------------------------------------------------------------------------

static void Fill_Division_Counts(HWND hDlg) {
    for (int nDivision = 0; nDivision < DIVISION_COUNT; nDivision++) {
        char szCount[32];
        Format_String(szCount, (int)sizeof szCount, "(%d teams)", Count_Division_Teams(nDivision));
        SetDlgItemTextA(hDlg, kDivisionCountIds[nDivision], szCount);
    }
}

static void Fill_Division_Combo(HWND hDlg) {
    HWND hCombo = GetDlgItem(hDlg, LE_DIVISION);
    SendMessageA(hCombo, CB_RESETCONTENT, 0, 0);
    for (int nDivision = 0; nDivision < DIVISION_COUNT; nDivision++) {
        char szName[DIVISION_NAME_SIZE];
        Get_Division_Name(nDivision, szName, (int)sizeof szName);
        SendMessageA(hCombo, CB_ADDSTRING, 0, (LPARAM)szName);
    }
    // The dialog team's division is selected; the combo items are division indexes.
    SendMessageA(hCombo, CB_SETCURSEL, Get_Team_Stat(Get_Dialog_Team(), TEAM_DIVISION), 0);
}

static void Fill_Rule_Controls(HWND hDlg, const LEAGUE_SETTINGS_EDIT* pShown) {
    for (const LE_RULE_BOX& r : kRuleBoxes)
        CheckDlgButton(hDlg, r.nId, pShown->*r.pbValue ? BST_CHECKED : BST_UNCHECKED);
    // Rule check boxes are never disabled here, while real schedules always are.
    EnableWindow(GetDlgItem(hDlg, LE_REAL_SCHEDULES), FALSE);
    for (const LE_RULE_COMBO& c : kRuleCombos)
        SendDlgItemMessageA(hDlg, c.nId, CB_SETCURSEL, pShown->*c.pnItem, 0);
    SendDlgItemMessageA(hDlg, LE_PERIOD_LENGTH, CB_SETCURSEL,
                        (LE_LONGEST_PERIOD - pShown->nOvertimePeriodLength) / LE_PERIOD_STEP, 0);
    // The period length and every rule combo may change only in Commissioner Mode.
    EnableWindow(GetDlgItem(hDlg, LE_PERIOD_LENGTH), gCommissionerMode != 0);
    for (const LE_RULE_COMBO& c : kRuleCombos)
        EnableWindow(GetDlgItem(hDlg, c.nId), gCommissionerMode != 0);
}

static int Get_Combo_Item(HWND hDlg, int nId) {
    return (int)SendDlgItemMessageA(hDlg, nId, CB_GETCURSEL, 0, 0);
}

static void Take_Rule_Controls(HWND hDlg, LEAGUE_SETTINGS_EDIT* pEdit) {
    for (const LE_RULE_BOX& r : kRuleBoxes)
        pEdit->*r.pbValue = IsDlgButtonChecked(hDlg, r.nId) == BST_CHECKED;
    for (const LE_RULE_COMBO& c : kRuleCombos) {
        int nItem = Get_Combo_Item(hDlg, c.nId);
        // With no selection the setting is LEAGUE_SETTING_UNCHOSEN rather than the combo's
        // negative index.
        pEdit->*c.pnItem = nItem >= 0 ? nItem : LEAGUE_SETTING_UNCHOSEN;
    }
    int nItem = Get_Combo_Item(hDlg, LE_PERIOD_LENGTH);
    // For example, item 1 reads back as 15 - 5 * 1 = 10 minutes.
    pEdit->nOvertimePeriodLength =
        nItem >= 0 ? LE_LONGEST_PERIOD - LE_PERIOD_STEP * nItem : LEAGUE_SETTING_UNCHOSEN;
}

// Playoff games cannot end in a tie: the two rules that allow one are refused.
static void On_Playoff_Overtime_Chosen(HWND hDlg) {
    int nItem = Get_Combo_Item(hDlg, LE_PLAYOFF_OVERTIME);
    // A combo with no selection (negative index) is also forced to the first untied rule.
    if (nItem >= LE_FIRST_UNTIED_RULE)
        return;
    SendDlgItemMessageA(hDlg, LE_PLAYOFF_OVERTIME, CB_SETCURSEL, LE_FIRST_UNTIED_RULE, 0);
    Show_Message_Box("Illegal Option", "Playoff games cannot end in a tie.");
}

static void Fill_League_Fields(HWND hDlg) {
    LEAGUE_SETTINGS_EDIT shown;
    // The controls show a local copy of the settings; nothing is written back until the edit is
    // read.
    Read_League_Settings(&shown);
    for (int nLeague = 0; nLeague < LEAGUE_COUNT; nLeague++)
        SetDlgItemTextA(hDlg, nLeague ? LE_LEAGUE_NAME_1 : LE_LEAGUE_NAME_0,
                        shown.aszLeagueNames[nLeague]);
    for (int nDivision = 0; nDivision < DIVISION_COUNT; nDivision++)
        SetDlgItemTextA(hDlg, kDivisionNameIds[nDivision], shown.aszDivisionNames[nDivision]);
    Set_Number_Box(hDlg, LE_SEASON_GAMES, shown.nSeasonGames);
    Set_Number_Box(hDlg, LE_WILD_CARDS, Get_Shown_Wild_Card_Teams(shown.nWildCards));
    // The wild-card box is enabled only for a league that has wild cards, and only while
    // Is_Wild_Card_Open allows.
    EnableWindow(GetDlgItem(hDlg, LE_WILD_CARDS), Has_Wild_Card_League() && Is_Wild_Card_Open());
    char szText[TEXT_BUFFER_SIZE];
    Format_Dollars(shown.nSalaryCap, szText, (int)sizeof szText);
    SetDlgItemTextA(hDlg, LE_SALARY_CAP, szText);
    Set_Number_Box(hDlg, LE_START_YEAR, shown.nStartYear);
    Set_Number_Box(hDlg, LE_INFLATION, shown.nInflation);
    for (int n = 0; n < LEAGUE_PERCENT_SETTINGS; n++)
        SendDlgItemMessageA(hDlg, kPercentComboIds[n], CB_SETCURSEL,
                            (shown.anPercents[n] + 100) / LE_PERCENT_STEP, 0);
    // Item i is week i, named "Week i+1"; the postseason shows no item.
    SendDlgItemMessageA(hDlg, LE_CURRENT_DATE, CB_SETCURSEL,
                        gCurrentWeek >= 0 && gCurrentWeek < LE_DATE_WEEKS ? gCurrentWeek : -1, 0);
    static const int kStructureIds[] = {LE_SEASON_GAMES, LE_ADD_TEAM, LE_ERASE_TEAM};
    // The counts 3 and 4 match the lengths of the arrays passed.
    Enable_Ids(hDlg, kStructureIds, 3, Is_Structure_Open());
    static const int kCommissionerIds[] = {LE_SALARY_CAP, LE_INFLATION, LE_START_YEAR,
                                           LE_CURRENT_DATE};
    Enable_Ids(hDlg, kCommissionerIds, 4, gCommissionerMode != 0);
    Enable_Ids(hDlg, kPercentComboIds, LEAGUE_PERCENT_SETTINGS, gCommissionerMode != 0);
    Fill_Rule_Controls(hDlg, &shown);
    Fill_Division_Counts(hDlg);
}

// The boxes of a refused field, and the caption its refusal shows under.
struct LE_REFUSED_BOX {
    int nField, nId;
    const char* szCaption;
};
// Only these fields get a caption and a focus target. A refusal of any other field shows under
// "Invalid Entry" and leaves the focus where it is.
static const LE_REFUSED_BOX kRefusedBoxes[] = {
    {LEAGUE_FIELD_SEASON_GAMES, LE_SEASON_GAMES, "Illegal League"},
    {LEAGUE_FIELD_SALARY_CAP, LE_SALARY_CAP, "Invalid Entry"},
    {LEAGUE_FIELD_START_YEAR, LE_START_YEAR, "Invalid Entry"},
    {LEAGUE_FIELD_INFLATION, LE_INFLATION, "Invalid Entry"},
    {LEAGUE_FIELD_WINS, LE_WINS, "Invalid Entry"},
    {LEAGUE_FIELD_LOSSES, LE_LOSSES, "Invalid Entry"},
};

// An action's answer: a refusal is shown (an empty reason was told already) with the focus in the
// box it names. 1 when it was done.
static int Show_Edit_Result(HWND hDlg, const ACTION_RESULT& result, int nRefused) {
    if (result.bDone)
        return 1;
    const LE_REFUSED_BOX* pBox = NULL;
    // No break is used, so the last entry matching the refused field is the one taken.
    for (const LE_REFUSED_BOX& box : kRefusedBoxes) {
        if (box.nField == nRefused)
            pBox = &box;
    }
    if (result.szReason[0] != '\0')
        Show_Message_Box(pBox ? pBox->szCaption : "Invalid Entry", "%s", result.szReason);
    if (pBox)
        SetFocus(GetDlgItem(hDlg, pBox->nId));
    return 0;
}

// The league's boxes as typed; 0 when one holds no number (the user was told).
static int Take_League_Fields(HWND hDlg, LEAGUE_SETTINGS_EDIT* pEdit) {
    // Starting from the stored settings keeps every value that has no box. The short-circuit order
    // stops at the first box that holds no number, so only that box is reported.
    Read_League_Settings(pEdit);
    if (!Read_Number_Box(hDlg, LE_SEASON_GAMES, "Season Games", 0, &pEdit->nSeasonGames) ||
        !Read_Number_Box(hDlg, LE_WILD_CARDS, "Wild Card Teams", 0, &pEdit->nWildCards) ||
        !Read_Number_Box(hDlg, LE_SALARY_CAP, "Salary Cap", 1, &pEdit->nSalaryCap) ||
        !Read_Number_Box(hDlg, LE_START_YEAR, "Start Year", 0, &pEdit->nStartYear) ||
        !Read_Number_Box(hDlg, LE_INFLATION, "Inflation Factor", 1, &pEdit->nInflation))
        return 0;
    // The enabled state of the box tells the edit whether the wild-card count may be taken.
    pEdit->bWildCardsEditable = IsWindowEnabled(GetDlgItem(hDlg, LE_WILD_CARDS));
    Get_Edit_Box_Text(hDlg, LE_LEAGUE_NAME_0, pEdit->aszLeagueNames[0], LE_LEAGUE_NAME_CHARS);
    Get_Edit_Box_Text(hDlg, LE_LEAGUE_NAME_1, pEdit->aszLeagueNames[1], LE_LEAGUE_NAME_CHARS);
    for (int nDivision = 0; nDivision < DIVISION_COUNT; nDivision++)
        Get_Edit_Box_Text(hDlg, kDivisionNameIds[nDivision], pEdit->aszDivisionNames[nDivision],
                          LE_DIVISION_NAME_CHARS);
    for (int n = 0; n < LEAGUE_PERCENT_SETTINGS; n++) {
        int nItem = Get_Combo_Item(hDlg, kPercentComboIds[n]);
        pEdit->anPercents[n] =
            nItem >= 0 ? nItem * LE_PERCENT_STEP - 100 : LEAGUE_SETTING_UNCHOSEN;
    }
    Take_Rule_Controls(hDlg, pEdit);
    return 1;
}

// A change of the season's games marks the schedule to be made anew.
static void Note_Season_Games_Change(int nGamesBefore) {
    if (Get_Universe_Stat(UNIVERSE_SEASON_GAMES) != nGamesBefore)
        sScheduleMarked = 1;
}

static int Read_League_Fields(HWND hDlg) {
    LEAGUE_SETTINGS_EDIT edit;
    if (!Take_League_Fields(hDlg, &edit))
        return 0;
    // Season games are read before the edit so Note_Season_Games_Change can compare them
    // afterwards.
    int nGamesBefore = Min_Int(Get_Universe_Stat(UNIVERSE_SEASON_GAMES), MAX_SEASON_GAMES);
    int nRefused;
    ACTION_RESULT result = Edit_League_Settings(&edit, &nRefused);
    if (!Show_Edit_Result(hDlg, result, nRefused))
        return 0;
    // The schedule is marked only after the edit succeeds.
    Note_Season_Games_Change(nGamesBefore);
    return 1;
}

// ---- the team --------------------------------------------------------------------------------

static void Fill_Team_Fields(HWND hDlg) {
    const int nTeam = Get_Dialog_Team();
    LEAGUE_TEAM_EDIT shown;
    Read_League_Team(nTeam, &shown);
    SetDlgItemTextA(hDlg, LE_HOME, shown.szHome);
    SetDlgItemTextA(hDlg, LE_NICKNAME, shown.szNickname);
    SetDlgItemTextA(hDlg, LE_ABBREVIATION, shown.szAbbreviation);
    SetDlgItemTextA(hDlg, LE_GM_NAME, shown.szManagerName);
    HWND hCities = GetDlgItem(hDlg, LE_HOME_CITY);
    // The city combo is rebuilt each time a team is shown; its item index is the city index.
    SendMessageA(hCities, CB_RESETCONTENT, 0, 0);
    char szText[TEXT_BUFFER_SIZE];
    for (int nCity = 0; nCity < Count_Cities(); nCity++) {
        Get_City_Name(nCity, szText, (int)sizeof szText);
        SendMessageA(hCities, CB_ADDSTRING, 0, (LPARAM)szText);
    }
    SendMessageA(hCities, CB_SETCURSEL, Get_Team_Stat(nTeam, TEAM_CITY_INDEX), 0);
    Fill_Division_Combo(hDlg);
    // Loyalty items start at the lowest grade: item = grade - lowest, and Take_Team_Fields adds
    // the lowest grade back.
    SendDlgItemMessageA(hDlg, LE_LOYALTY, CB_SETCURSEL,
                        shown.nLoyaltyGrade - Get_Lowest_Fan_Loyalty_Grade(), 0);
    Format_Dollars(shown.nCash, szText, (int)sizeof szText);
    SetDlgItemTextA(hDlg, LE_CASH, szText);
    Set_Number_Box(hDlg, LE_WINS, shown.nWins);
    Set_Number_Box(hDlg, LE_LOSSES, shown.nLosses);
    int bHuman = shown.nControl == CONTROL_HUMAN;
    CheckDlgButton(hDlg, LE_HUMAN, bHuman ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(hDlg, LE_COMPUTER, bHuman ? BST_UNCHECKED : BST_CHECKED);
    static const int kStructureIds[] = {LE_HOME, LE_NICKNAME, LE_DIVISION};
    Enable_Ids(hDlg, kStructureIds, 3, Is_Structure_Open());
    static const int kCommissionerIds[] = {LE_HOME_CITY, LE_LOYALTY, LE_CASH,    LE_WINS,
                                           LE_LOSSES,    LE_HUMAN,   LE_COMPUTER};
    Enable_Ids(hDlg, kCommissionerIds, 7, gCommissionerMode != 0);
    // The manager's name may change only for a human team in Commissioner Mode.
    EnableWindow(GetDlgItem(hDlg, LE_GM_NAME), gCommissionerMode && bHuman);
}

// The team's boxes as typed; 0 when one holds no number (the user was told).
static int Take_Team_Fields(HWND hDlg, LEAGUE_TEAM_EDIT* pEdit) {
    Read_League_Team(Get_Dialog_Team(), pEdit);
    if (!Read_Number_Box(hDlg, LE_CASH, "Cash", 1, &pEdit->nCash) ||
        !Read_Number_Box(hDlg, LE_WINS, "Wins", 0, &pEdit->nWins) ||
        !Read_Number_Box(hDlg, LE_LOSSES, "Losses", 0, &pEdit->nLosses))
        return 0;
    Get_Edit_Box_Text(hDlg, LE_HOME, pEdit->szHome, LE_TEAM_TEXT_CHARS);
    Get_Edit_Box_Text(hDlg, LE_NICKNAME, pEdit->szNickname, LE_TEAM_TEXT_CHARS);
    Get_Edit_Box_Text(hDlg, LE_ABBREVIATION, pEdit->szAbbreviation, LE_ABBREVIATION_CHARS);
    Get_Edit_Box_Text(hDlg, LE_GM_NAME, pEdit->szManagerName, LE_TEAM_TEXT_CHARS);
    int nItem = Get_Combo_Item(hDlg, LE_LOYALTY);
    pEdit->nLoyaltyGrade =
        nItem >= 0 ? nItem + Get_Lowest_Fan_Loyalty_Grade() : LEAGUE_SETTING_UNCHOSEN;
    // The control radios are disabled outside Commissioner Mode; control is then left unchosen
    // rather than read from them.
    if (!IsWindowEnabled(GetDlgItem(hDlg, LE_HUMAN)))
        pEdit->nControl = LEAGUE_SETTING_UNCHOSEN;
    else
        pEdit->nControl =
            IsDlgButtonChecked(hDlg, LE_HUMAN) == BST_CHECKED ? CONTROL_HUMAN : CONTROL_COMPUTER;
    return 1;
}

static int Read_Team_Fields(HWND hDlg) {
    LEAGUE_TEAM_EDIT edit;
    if (!Take_Team_Fields(hDlg, &edit))
        return 0;
    int nRefused;
    ACTION_RESULT result = Edit_League_Team(Get_Dialog_Team(), &edit, &nRefused);
    // Returns 1 only when the team edit was done; a refusal has already been shown.
    return Show_Edit_Result(hDlg, result, nRefused);
}

// The team list comes first, then the team's fields, then the league's, which also refreshes the
// division counts.
static void Fill_Everything(HWND hDlg) {
    Fill_Team_List(hDlg);
    Fill_Team_Fields(hDlg);
    Fill_League_Fields(hDlg);
}

// ---- commands -----------------------------------------------------------------------------------

// The editor closes only on a league that opens again once saved: with two teams or more, a
// season schedule and nothing the load would refuse. Otherwise it says why and stays open.
static void Finish_League_Editor(HWND hDlg) {
    // The team is saved before the league, and a refusal of either keeps the dialog open. Cancel
    // also comes through here, so it saves as well.
    if (!Read_Team_Fields(hDlg) || !Read_League_Fields(hDlg))
        return;
    ACTION_RESULT result = Finish_League_Edit(sScheduleMarked);
    if (!result.bDone) {
        if (result.szReason[0] != '\0')
            Show_Message_Box(Count_Active_Teams() < 2 ? "Invalid League" : "Illegal League", "%s",
                             result.szReason);
        // The dialog is refilled so it shows the values now stored.
        Fill_Everything(hDlg);
        return;
    }
    sScheduleMarked = 0;
    EndDialog(hDlg, 1);
}

static void Add_Team_From_Editor(HWND hDlg) {
    // The team's typed fields are saved first so they aren't lost; a refusal cancels the add.
    if (!Read_Team_Fields(hDlg))
        return;
    int nTeam;
    ACTION_RESULT result = Add_League_Team(&nTeam);
    if (!result.bDone) {
        // The failure message is shown even when the reason is empty.
        Show_Message_Box("Add Team Failed", "%s", result.szReason);
        return;
    }
    // The new team becomes the dialog team, and the schedule must be made anew.
    Set_Dialog_Team(nTeam);
    sScheduleMarked = 1;
    Fill_Everything(hDlg);
}

static void Erase_Team_From_Editor(HWND hDlg) {
    int nChoice =
        User_Message_Dialog("Erase Team", "Would you like to erase all the team's players?", NULL,
                            "Erase Players", "Move to Free Agent List", "Cancel");
    // IDYES erases the players and IDNO moves them to the free-agent list; any other answer, such
    // as Cancel, does nothing.
    if (nChoice != IDYES && nChoice != IDNO)
        return;
    LEAGUE_SETTINGS_EDIT league;
    int bTyped = Take_League_Fields(hDlg, &league);  // what was typed is kept where it can be
    if (!bTyped)
        Read_League_Settings(&league);
    if (!Erase_League_Team(Get_Dialog_Team(), nChoice == IDYES, &league).bDone)
        return;
    // After an erase the dialog shows team 0.
    Set_Dialog_Team(0);
    sScheduleMarked = 1;
    Fill_Everything(hDlg);
}

static void On_Division_Chosen(HWND hDlg) {
    const int nTeam = Get_Dialog_Team();
    int nOld = Get_Team_Stat(nTeam, TEAM_DIVISION);
    int nNew = Get_Combo_Item(hDlg, LE_DIVISION);
    // Choosing the same division again, or no division, does nothing.
    if (nNew < 0 || nNew == nOld)
        return;
    LEAGUE_TEAM_EDIT team;
    LEAGUE_SETTINGS_EDIT league;
    // The typed team and league fields travel with the change. If one holds no number, the combo
    // goes back to the old division.
    if (!Take_Team_Fields(hDlg, &team) || !Take_League_Fields(hDlg, &league)) {
        SendDlgItemMessageA(hDlg, LE_DIVISION, CB_SETCURSEL, nOld, 0);
        return;
    }
    int nRefused;
    ACTION_RESULT result = Change_Team_Division(nTeam, nNew, &team, &league, &nRefused);
    if (!Show_Edit_Result(hDlg, result, nRefused)) {
        SendDlgItemMessageA(hDlg, LE_DIVISION, CB_SETCURSEL, nOld, 0);
        return;
    }
    sScheduleMarked = 1;
    // The league fields are refilled for the new division counts, and the combo for the team's
    // division as it now stands.
    Fill_League_Fields(hDlg);
    Fill_Division_Combo(hDlg);
}

static void Confirm_Every_Team_Control(int bHuman) {
    const char* szText = bHuman ? "This will convert ALL teams to human control. Continue?"
                                : "This will convert ALL teams to computer control. Continue?";
    // Nothing changes unless the user answers Yes.
    if (Do_Message_Box(szText, bHuman ? "Human Control" : "Computer Control", MB_YESNO) == IDYES)
        Set_Every_Team_Control(bHuman);
}

static void On_Computer_Chosen(HWND hDlg) {
    const int nTeam = Get_Dialog_Team();
    EnableWindow(GetDlgItem(hDlg, LE_GM_NAME), FALSE);
    // The team's stored control is still human at this point. The radio's choice is applied only
    // when the team's fields are read, so the warning covers the team being switched from the last
    // human.
    if (Get_Team_Stat(nTeam, TEAM_CONTROL) == CONTROL_HUMAN && Count_Human_Teams() == 1)
        Show_Message_Box("League Editor",
                         "You have just eliminated the last human-controlled team. We recommend "
                         "that you set at least one human-controlled before you leave the League "
                         "Editor.");
}

static void Init_League_Editor(HWND hDlg) {
    // The warning is only shown; Is_Structure_Open is what disables the structure controls.
    if (!Is_Season_Complete() && gCurrentWeek != 0)
        Show_Message_Box("League Editing Disabled",
                         "You cannot add or remove teams while a season is in progress.\n\nPlease "
                         "wait until the end of the season to add, move, or remove teams.");
    // Commissioner Mode is offered before anything is filled, so the enabled states reflect the
    // user's answer.
    if (!gCommissionerMode &&
        Do_Message_Box("Certain aspects of the League Editor are disabled unless you are in "
                       "Commmissioner Mode.\n\nWould you like to turn on Commissioner Mode now?",
                       "Team Editing Disabled", MB_YESNO) == IDYES)
        Switch_Commissioner_Mode(1);
    Limit_Edit_Box(hDlg, LE_LEAGUE_NAME_0, LE_LEAGUE_NAME_CHARS);
    Limit_Edit_Box(hDlg, LE_LEAGUE_NAME_1, LE_LEAGUE_NAME_CHARS);
    for (int nId : kDivisionNameIds)
        Limit_Edit_Box(hDlg, nId, LE_DIVISION_NAME_CHARS);
    static const int kTeamTexts[] = {LE_HOME, LE_NICKNAME, LE_GM_NAME};
    for (int nId : kTeamTexts)
        Limit_Edit_Box(hDlg, nId, LE_TEAM_TEXT_CHARS);
    Limit_Edit_Box(hDlg, LE_ABBREVIATION, LE_ABBREVIATION_CHARS);
    for (int nId : kPercentComboIds)
        Fill_Percent_Combo(GetDlgItem(hDlg, nId));
    // The fixed combo items are added once, at opening; the fill routines only select among them.
    for (const LE_RULE_COMBO& c : kRuleCombos) {
        for (const char* szItem : c.aszItems) {
            if (szItem)
                SendDlgItemMessageA(hDlg, c.nId, CB_ADDSTRING, 0, (LPARAM)szItem);
        }
    }
    static const char* const kPeriods[] = {"15 minutes", "10 minutes", "5 minutes"};
    for (const char* szItem : kPeriods)
        SendDlgItemMessageA(hDlg, LE_PERIOD_LENGTH, CB_ADDSTRING, 0, (LPARAM)szItem);
    // Loyalty grades are listed from lowest to highest, which the item offset relies on.
    Fill_Grade_Combo(GetDlgItem(hDlg, LE_LOYALTY), Get_Lowest_Fan_Loyalty_Grade(),
                     Get_Highest_Fan_Loyalty_Grade());
    for (int nWeek = 0; nWeek < LE_DATE_WEEKS; nWeek++) {  // week n is named "Week n+1"
        char szItem[32];
        Format_String(szItem, (int)sizeof szItem, "Week %d", nWeek + 1);
        SendDlgItemMessageA(hDlg, LE_CURRENT_DATE, CB_ADDSTRING, 0, (LPARAM)szItem);
    }
    char szLabel[64];
    Format_String(szLabel, (int)sizeof szLabel, "Inflation Factor: (%d Season = '1000')",
                  LE_INFLATION_BASE_YEAR);
    SetDlgItemTextA(hDlg, LE_INFLATION_LABEL, szLabel);
    // The schedule mark is cleared at each opening, before any command can set it.
    Fill_Everything(hDlg);
    sScheduleMarked = 0;
}

static INT_PTR On_League_Editor_Command(HWND hDlg, int nId, int nCode) {
    switch (nId) {
    case IDOK:
    // OK and Cancel both go through Finish_League_Editor, so the editor closes only on a league it
    // accepts.
    case IDCANCEL: Finish_League_Editor(hDlg); return TRUE;
    case LE_REFRESH:
        // Sorting happens only when both saves succeed; the dialog is refilled either way.
        if (Read_Team_Fields(hDlg) && Read_League_Fields(hDlg))
            Sort_League_Teams();
        Fill_Everything(hDlg);
        return TRUE;
    case LE_ADD_TEAM: Add_Team_From_Editor(hDlg); return TRUE;
    case LE_ERASE_TEAM: Erase_Team_From_Editor(hDlg); return TRUE;
    case LE_ALL_CPU:
        Confirm_Every_Team_Control(0);
        Fill_Team_Fields(hDlg);
        return TRUE;
    case LE_ALL_HUMAN:
        Confirm_Every_Team_Control(1);
        Fill_Team_Fields(hDlg);
        return TRUE;
    // Choosing human enables the manager's name in Commissioner Mode.
    case LE_HUMAN: EnableWindow(GetDlgItem(hDlg, LE_GM_NAME), gCommissionerMode != 0); return TRUE;
    case LE_COMPUTER: On_Computer_Chosen(hDlg); return TRUE;
    case LE_HELP: Show_Help_Topic(IDD_LEAGUE_EDITOR); return TRUE;
    default: break;
    }
    // The remaining controls act only on a change of selection.
    if (nCode != CBN_SELCHANGE)
        return FALSE;
    int nItem = (int)SendDlgItemMessageA(hDlg, nId, CB_GETCURSEL, 0, 0);
    switch (nId) {
    case LE_TEAM:
        // The team being left is saved first; if it is refused, the dialog team stays the same and
        // its fields are shown again. The combo index is used directly as the team number.
        if (Read_Team_Fields(hDlg) && nItem >= 0)
            Set_Dialog_Team(nItem);
        Fill_Team_List(hDlg);
        Fill_Team_Fields(hDlg);
        return TRUE;
    // The home city is applied at once, not when the team's fields are read.
    case LE_HOME_CITY: Set_Team_Home_City(Get_Dialog_Team(), nItem); return TRUE;
    case LE_DIVISION: On_Division_Chosen(hDlg); return TRUE;
    case LE_CURRENT_DATE:
        // The league week is set at once; item n is week n.
        if (nItem >= 0)
            Set_League_Week(nItem);
        return TRUE;
    case LE_PLAYOFF_OVERTIME: On_Playoff_Overtime_Chosen(hDlg); return TRUE;
    default: return FALSE;
    }
}

INT_PTR League_Editor_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Initialisation and commands are routed to this file's handlers through the shared
    // dispatcher.
    return Dispatch_Dialog_Message(hDlg, uMsg, wParam, lParam, Init_League_Editor,
                                   On_League_Editor_Command);
}
