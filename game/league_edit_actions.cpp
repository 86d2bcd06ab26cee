// The League Editor's actions: the league's settings and each team's fields checked and stored,
// teams added, erased and moved between divisions, and the editor's close.
#include "game/league_edit_actions.h"

#include <string.h>

#include "core/core.h"
#include "core/host_services.h"
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league.h"
#include "database/league_writes.h"
#include "database/season_standings.h"
#include "database/season_standings_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "game/field_limit_refusals.h"
#include "personnel/personnel.h"
#include "season/season.h"

// Index n of LEAGUE_SETTINGS_EDIT::anPercents is read from and written to the universe stat at
// position n, so the two orders must match.
const int kLeaguePercentStats[LEAGUE_PERCENT_SETTINGS] = {
    UNIVERSE_SALARY_DEMANDS, UNIVERSE_REVENUE_SETTING, UNIVERSE_INJURY_FREQUENCY,
    UNIVERSE_INJURY_SEVERITY, UNIVERSE_DRAFT_TALENT,   UNIVERSE_AGING,
};

#define PERCENT_SETTING_LEAST (-100)
#define PERCENT_SETTING_MOST 100

// The rules stored as the item of their list, and how many items each list has.
struct RULE_CHOICE {
    // The edit's field for the rule, the global that holds it, and the count of items in its list.
    // For example, nItems 4 accepts items 0 to 3.
    int LEAGUE_SETTINGS_EDIT::*pnItem;
    int32_t* pnSetting;
    int nItems;
};
// Read_League_Settings copies each global into its field as it stands, and Store_Rules writes back
// only an item that lies inside its list.
static const RULE_CHOICE kRuleChoices[] = {
    {&LEAGUE_SETTINGS_EDIT::nOvertimeRule, &gOvertimeRule, 4},
    {&LEAGUE_SETTINGS_EDIT::nPlayoffOvertimeRule, &gPlayoffOvertimeRule, 4},
    {&LEAGUE_SETTINGS_EDIT::nOvertimePossession, &gOvertimePossession, 2},
    {&LEAGUE_SETTINGS_EDIT::nExtraPointLine, &gExtraPointLine, 5},
    {&LEAGUE_SETTINGS_EDIT::nKickoffTouchbackLine, &gKickoffTouchbackLine, 2},
    {&LEAGUE_SETTINGS_EDIT::nKickoffLocation, &gKickoffLocation, 3},
    {&LEAGUE_SETTINGS_EDIT::nMissedFieldGoalSpot, &gMissedFieldGoalSpot, 3},
};
#define FIRST_UNTIED_PLAYOFF_RULE 2  // playoff games cannot end in a tie
// These are the only overtime lengths taken, in minutes. Any other typed length leaves the setting
// as it was.
static const int kOvertimePeriods[] = {15, 10, 5};

// ---- what the editor shows ----------------------------------------------------------------------

void Read_League_Settings(LEAGUE_SETTINGS_EDIT* pEdit) {
    memset(pEdit, 0, sizeof *pEdit);
    for (int nLeague = 0; nLeague < LEAGUE_COUNT; nLeague++)
        Get_League_Name(nLeague, pEdit->aszLeagueNames[nLeague], LEAGUE_NAME_SIZE);
    for (int nDivision = 0; nDivision < DIVISION_COUNT; nDivision++)
        Get_Division_Name(nDivision, pEdit->aszDivisionNames[nDivision], DIVISION_NAME_SIZE);
    // A stored game count above MAX_SEASON_GAMES shows as MAX_SEASON_GAMES.
    pEdit->nSeasonGames = Min_Int(Get_Universe_Stat(UNIVERSE_SEASON_GAMES), MAX_SEASON_GAMES);
    pEdit->nWildCards = Get_Universe_Stat(WILD_CARD_TEAMS);
    pEdit->nSalaryCap = Get_Universe_Stat(UNIVERSE_SALARY_CAP);
    pEdit->nStartYear = Get_Universe_Stat(UNIVERSE_FIRST_YEAR);
    pEdit->nInflation = Get_Universe_Stat(UNIVERSE_INFLATION);
    for (int n = 0; n < LEAGUE_PERCENT_SETTINGS; n++)
        pEdit->anPercents[n] = Get_Universe_Stat(kLeaguePercentStats[n]);
    // These flags are shown as 0 or 1, whatever nonzero value the globals hold.
    pEdit->bSuperBowl = gSuperBowl != 0;
    pEdit->bNoSameDivisionDivisionalRound = gNoSameDivisionDivisionalRound != 0;
    pEdit->bOvertimeGames = gOvertimeGames != 0;
    pEdit->bTwoPointConversions = gTwoPointConversions != 0;
    for (const RULE_CHOICE& rule : kRuleChoices)
        pEdit->*rule.pnItem = *rule.pnSetting;
    pEdit->nOvertimePeriodLength = gOvertimePeriodLength;
}

void Read_League_Team(int nTeam, LEAGUE_TEAM_EDIT* pEdit) {
    memset(pEdit, 0, sizeof *pEdit);
    Get_Team_String(pEdit->szHome, TEAM_STRING_SIZE, nTeam, TEAM_CITY);
    Get_Team_String(pEdit->szNickname, TEAM_STRING_SIZE, nTeam, TEAM_NICKNAME);
    Get_Team_String(pEdit->szAbbreviation, TEAM_STRING_SIZE, nTeam, TEAM_ABBREVIATION);
    Get_Team_String(pEdit->szManagerName, TEAM_STRING_SIZE, nTeam, TEAM_MANAGER_NAME);
    // Stored fan support is shown as its grade. Edit_League_Team writes it back only when the
    // grade shown has changed.
    pEdit->nLoyaltyGrade = Get_Fan_Loyalty_Grade(Get_Team_Financial_Stat(nTeam, FIN_FAN_SUPPORT));
    pEdit->nCash = Get_Team_Financial_Stat(nTeam, FIN_CASH);
    int nSeason = Get_Current_Season_Index();
    pEdit->nWins = Get_Team_Yearly_Char(nTeam, nSeason, YEARLY_WINS);
    pEdit->nLosses = Get_Team_Yearly_Char(nTeam, nSeason, YEARLY_LOSSES);
    // Any control value other than human shows as computer, so the editor always sees one of two
    // values.
    pEdit->nControl = Get_Team_Stat(nTeam, TEAM_CONTROL) == CONTROL_HUMAN ? CONTROL_HUMAN
                                                                          : CONTROL_COMPUTER;
}

// ---- the league's settings ----------------------------------------------------------------------

static int Check_League_Limit(int nStat, int nValue, const char* szLabel, int bCommas, int nField,
                              ACTION_RESULT* pRefusal, int* pnRefused) {
    // Answers 1 when nValue is within the limit for nStat. Otherwise it answers 0 and records
    // nField in *pnRefused so the editor can mark that field, and the caller returns what
    // Check_Field_Value put in *pRefusal.
    if (Check_Field_Value(Find_Field_Limit(LIMITED_UNIVERSE_STAT, nStat), nValue, szLabel, bCommas,
                          pRefusal))
        return 1;
    *pnRefused = nField;
    return 0;
}

// The rules of a list and the period length: only an item of the list is taken; a playoff rule
// that allows a tie is not.
static int Is_Rule_Item(int nItem, int nItems) {
    return nItem >= 0 && nItem < nItems;
}

static void Store_Rules(const LEAGUE_SETTINGS_EDIT* pEdit) {
    // The booleans are stored as 0 or 1.
    gSuperBowl = (int16_t)(pEdit->bSuperBowl != 0);
    gNoSameDivisionDivisionalRound = (int16_t)(pEdit->bNoSameDivisionDivisionalRound != 0);
    gOvertimeGames = pEdit->bOvertimeGames != 0;
    gTwoPointConversions = pEdit->bTwoPointConversions != 0;
    for (const RULE_CHOICE& rule : kRuleChoices) {
        int nItem = pEdit->*rule.pnItem;
        // An item outside its list is skipped rather than refused, so the rule keeps its value.
        // For the playoff rule, items 0 and 1 are skipped too: nPlayoffOvertimeRule 1 keeps the
        // stored rule, while 2 is stored.
        if (Is_Rule_Item(nItem, rule.nItems) &&
            (rule.pnSetting != &gPlayoffOvertimeRule || nItem >= FIRST_UNTIED_PLAYOFF_RULE))
            *rule.pnSetting = nItem;
    }
    // At most one length matches, so a typed 12 leaves gOvertimePeriodLength unchanged.
    for (int nMinutes : kOvertimePeriods) {
        if (pEdit->nOvertimePeriodLength == nMinutes)
            gOvertimePeriodLength = nMinutes;
    }
}

ACTION_RESULT Edit_League_Settings(const LEAGUE_SETTINGS_EDIT* pEdit, int* pnRefused) {
    *pnRefused = LEAGUE_FIELD_NONE;
    ACTION_RESULT refusal;
    // The salary cap is checked before the start year, and the first failure returns with its
    // field in *pnRefused.
    if (!Check_League_Limit(UNIVERSE_SALARY_CAP, pEdit->nSalaryCap, "Salary Cap", 1,
                            LEAGUE_FIELD_SALARY_CAP, &refusal, pnRefused) ||
        !Check_League_Limit(UNIVERSE_FIRST_YEAR, pEdit->nStartYear, "Start Year", 0,
                            LEAGUE_FIELD_START_YEAR, &refusal, pnRefused))
        return refusal;
    // The value checked and later stored is the one Check_Inflation_Factor returned, not the typed
    // one.
    int nInflation = Check_Inflation_Factor(pEdit->nInflation);
    if (!Check_League_Limit(UNIVERSE_INFLATION, nInflation, "Inflation Factor", 1,
                            LEAGUE_FIELD_INFLATION, &refusal, pnRefused))
        return refusal;
    int nGames = Check_Season_Games(pEdit->nSeasonGames);
    // Wild cards are none for a league without them. Otherwise they take the typed count when the
    // editor lets it be edited, and keep the stored count when it does not.
    int nWildCards = Get_Universe_Stat(WILD_CARD_TEAMS);
    if (!Has_Wild_Card_League())
        nWildCards = 0;
    else if (pEdit->bWildCardsEditable)
        nWildCards = Check_Wild_Card_Teams(pEdit->nWildCards);
    char szWhy[TEXT_BUFFER_SIZE];
    // The game count and wild cards are judged together, and a fault marks the Season Games field
    // whichever value caused it.
    if (Find_Season_Settings_Fault(nGames, nWildCards, szWhy, (int)sizeof szWhy)) {
        *pnRefused = LEAGUE_FIELD_SEASON_GAMES;
        return Action_Refused("This league cannot be played: %s.", szWhy);
    }
    // From here on nothing refuses. Every check runs before this first write, so a refused edit
    // changes nothing.
    for (int nLeague = 0; nLeague < LEAGUE_COUNT; nLeague++)
        Set_League_Abbreviation(nLeague, pEdit->aszLeagueNames[nLeague]);
    for (int nDivision = 0; nDivision < DIVISION_COUNT; nDivision++)
        Set_Division_Name(nDivision, pEdit->aszDivisionNames[nDivision]);
    Set_Universe_Stat(UNIVERSE_SEASON_GAMES, nGames);
    Set_Universe_Stat(WILD_CARD_TEAMS, nWildCards);
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, pEdit->nSalaryCap);
    Set_Universe_Stat(UNIVERSE_INFLATION, nInflation);
    Change_Start_Year(pEdit->nStartYear);  // asks before it resets the seasons played
    for (int n = 0; n < LEAGUE_PERCENT_SETTINGS; n++) {
        // A percent outside -100..100 is skipped silently, so the stat keeps its value: 150 leaves
        // it unchanged, while -100 is stored.
        int nPercent = pEdit->anPercents[n];
        if (nPercent >= PERCENT_SETTING_LEAST && nPercent <= PERCENT_SETTING_MOST)
            Set_Universe_Stat(kLeaguePercentStats[n], nPercent);
    }
    Store_Rules(pEdit);
    return Action_Done(0);
}

// ---- a team -------------------------------------------------------------------------------------

static void Hand_Team_To(int nTeam, int nControl) {
    // A team handed to a person becomes the user team only when it is now the one human team.
    if (nControl == CONTROL_HUMAN) {
        Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_HUMAN);
        if (Count_Human_Teams() == 1)
            Set_User_Team(nTeam);
        return;
    }
    Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_COMPUTER);
    // When the user's own team goes to the computer, the user role passes to the first human team
    // left.
    if (gUserTeam == nTeam)
        Set_User_Team(Get_Human_Team(0));
}

// The season's wins and losses are counted from its games whenever a league is opened: a typed
// count that differs is refused.
static int Check_Counted_Record(int nTeam, int nTyped, int nRecordByte, const char* szLabel,
                                ACTION_RESULT* pRefusal) {
    // The typed count must equal the stored count for the current season; any other number is
    // refused.
    if (nTyped == Get_Team_Yearly_Char(nTeam, Get_Current_Season_Index(), nRecordByte))
        return 1;
    *pRefusal = Action_Refused(
        "%s are counted from the results of this season's games; they cannot be typed.", szLabel);
    return 0;
}

ACTION_RESULT Edit_League_Team(int nTeam, const LEAGUE_TEAM_EDIT* pEdit, int* pnRefused) {
    *pnRefused = LEAGUE_FIELD_NONE;
    if (!Is_Team_Active(nTeam))
        return Action_Refused("There is no team %d.", nTeam);
    ACTION_RESULT refusal;
    // Both record checks run before any write, so a refusal leaves the team unchanged and marks
    // Wins or Losses.
    if (!Check_Counted_Record(nTeam, pEdit->nWins, YEARLY_WINS, "Wins", &refusal)) {
        *pnRefused = LEAGUE_FIELD_WINS;
        return refusal;
    }
    if (!Check_Counted_Record(nTeam, pEdit->nLosses, YEARLY_LOSSES, "Losses", &refusal)) {
        *pnRefused = LEAGUE_FIELD_LOSSES;
        return refusal;
    }
    Set_Team_String(nTeam, TEAM_CITY, pEdit->szHome);
    Check_Team_Nickname_Length(pEdit->szNickname);
    Set_Team_String(nTeam, TEAM_NICKNAME, pEdit->szNickname);
    Set_Team_String(nTeam, TEAM_ABBREVIATION, pEdit->szAbbreviation);
    // The loyalty and the cash change only when the person changed what they show: in General
    // Manager Mode they show the same neutral values for every team.
    int nGrade = pEdit->nLoyaltyGrade;
    // A grade outside the lowest-to-highest range, or equal to the grade now shown, leaves fan
    // support as stored.
    if (nGrade >= Get_Lowest_Fan_Loyalty_Grade() && nGrade <= Get_Highest_Fan_Loyalty_Grade() &&
        nGrade != Get_Fan_Loyalty_Grade(Get_Team_Financial_Stat(nTeam, FIN_FAN_SUPPORT)))
        Set_Team_Financial_Stat(nTeam, FIN_FAN_SUPPORT, Get_Grade_Fan_Loyalty(nGrade));
    // Cash is written only when it differs from the stored amount, and what is stored is
    // Check_Team_Cash's result.
    if (pEdit->nCash != Get_Team_Financial_Stat(nTeam, FIN_CASH))
        Set_Team_Financial_Stat(nTeam, FIN_CASH, Check_Team_Cash(pEdit->nCash));
    // A control value other than human or computer leaves control as it was.
    if (pEdit->nControl == CONTROL_HUMAN || pEdit->nControl == CONTROL_COMPUTER)
        Hand_Team_To(nTeam, pEdit->nControl);
    Set_Team_String(nTeam, TEAM_MANAGER_NAME, pEdit->szManagerName);
    return Action_Done(0);
}

ACTION_RESULT Set_Team_Home_City(int nTeam, int nCity) {
    // The city index must lie in 0..Count_Cities() - 1.
    if (!Is_Team_Active(nTeam) || nCity < 0 || nCity >= Count_Cities())
        return Action_Refused("There is no city %d for team %d.", nCity, nTeam);
    Set_Team_Stat(nTeam, TEAM_CITY_INDEX, nCity);
    return Action_Done(0);
}

ACTION_RESULT Change_Team_Division(int nTeam, int nDivision, const LEAGUE_TEAM_EDIT* pTeam,
                                   const LEAGUE_SETTINGS_EDIT* pLeague, int* pnRefused) {
    *pnRefused = LEAGUE_FIELD_NONE;
    if (!Is_Team_Active(nTeam) || nDivision < 0 || nDivision >= DIVISION_COUNT)
        return Action_Refused("There is no division %d for team %d.", nDivision, nTeam);
    int nOld = Get_Team_Stat(nTeam, TEAM_DIVISION);
    // The new division is set before the edits run, so the settings check and
    // Close_Up_League_Structure judge the league with the team already moved.
    Set_Team_Stat(nTeam, TEAM_DIVISION, nDivision);
    // The team edit runs first, and the settings edit runs only if that one was done. The first
    // refusal ends the chain, with its field in *pnRefused.
    ACTION_RESULT result = Edit_League_Team(nTeam, pTeam, pnRefused);
    if (result.bDone)
        result = Edit_League_Settings(pLeague, pnRefused);
    // An empty reason still counts as a refusal, so the division is put back below.
    if (result.bDone && !Close_Up_League_Structure())  // it told why
        result = Action_Refused("%s", "");
    // Any refusal from the three steps restores the old division before returning.
    if (!result.bDone) {
        Set_Team_Stat(nTeam, TEAM_DIVISION, nOld);
        return result;
    }
    return Action_Done(0);
}

ACTION_RESULT Add_League_Team(int* pnTeam) {
    *pnTeam = -1;
    // A full league is refused before the editor tries to add a team.
    if (Count_Active_Teams() >= LEAGUE_TEAM_COUNT)
        return Action_Refused("Cannot exceed %d teams in database", LEAGUE_TEAM_COUNT);
    char szWhy[TEXT_BUFFER_SIZE];
    int nTeam = Add_League_Editor_Team(szWhy, (int)sizeof szWhy);
    // A negative index means no team was added, and *pnTeam stays -1.
    if (nTeam < 0)
        return Action_Refused("No team can be added: %s.", szWhy);
    *pnTeam = nTeam;
    return Action_Done(0);
}

ACTION_RESULT Erase_League_Team(int nTeam, int bDiscardPlayers,
                                const LEAGUE_SETTINGS_EDIT* pLeague) {
    // Refused both for an inactive team and when Erase_Team answers 0.
    if (!Is_Team_Active(nTeam) || !Erase_Team(nTeam, bDiscardPlayers))
        return Action_Refused("Team %d cannot be erased.", nTeam);
    int nRefused;
    Edit_League_Settings(pLeague, &nRefused);  // what was typed is kept where the league takes it
    // Its answer is not looked at: the erase stands either way.
    Close_Up_League_Structure();
    return Action_Done(0);
}

ACTION_RESULT Set_Every_Team_Control(int bHuman) {
    Set_All_Teams_Control(bHuman ? CONTROL_HUMAN : CONTROL_COMPUTER);
    // All-computer leaves no user team. All-human keeps the current user team when it is in range,
    // and otherwise makes team 0 the user team.
    if (!bHuman)
        Set_User_Team(NO_USER_TEAM);
    else if (gUserTeam < 0 || gUserTeam >= Count_Active_Teams())
        Set_User_Team(0);
    return Action_Done(0);
}

ACTION_RESULT Set_League_Week(int nWeek) {
    // Weeks run from 0 to SCHEDULE_WEEKS - 1.
    if (nWeek < 0 || nWeek >= SCHEDULE_WEEKS)
        return Action_Refused("There is no week %d.", nWeek);
    Set_Current_Week(nWeek);
    return Action_Done(0);
}

ACTION_RESULT Switch_Commissioner_Mode(int bOn) {
    Set_Commissioner_Mode(bOn != 0);
    return Action_Done(0);
}

ACTION_RESULT Sort_League_Teams(void) {
    Sort_Teams_By_Name();
    // The standings are refreshed after the sort, so they follow the teams' new order.
    Refresh_Standings();
    return Action_Done(0);
}

ACTION_RESULT Finish_League_Edit(int bScheduleChanged) {
    // The teams are sorted before the count check, so even a refused close leaves them sorted.
    Sort_League_Teams();
    if (Count_Active_Teams() < 2)
        return Action_Refused("%s", "There must always be at least two teams. You must create one "
                                    "or more teams in order to leave the League Editor.");
    // The schedule is rebuilt only when the caller says it changed, and a failed rebuild refuses
    // with an empty reason.
    if (bScheduleChanged) {
        if (!Create_Season_Schedule())  // it said why
            return Action_Refused("%s", "");
        Compute_Draft_Order();  // every team in the order, the standings stored, as a load does
    }
    char szWhy[TEXT_BUFFER_SIZE];
    // Last, the whole league is checked as a load checks it, and any fault keeps the editor open.
    if (Find_League_Load_Fault(szWhy, (int)sizeof szWhy))
        return Action_Refused("This league cannot be played: %s.", szWhy);
    // Only a successful close asks the host to repaint.
    return Action_Done(HOST_REPAINT);
}
