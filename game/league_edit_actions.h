// The League Editor's actions: the league's names, rules and economy, each team's identity and
// control, teams added and erased, divisions, the current week and Commissioner Mode. Each takes
// what the person chose as arguments and answers as every league action does
// (game/league_actions.h).
#pragma once

#include "database/league_block.h"
#include "database/saved_state.h"
#include "game/league_actions.h"

// A rule or percentage the editor left without a choice keeps its stored value.
#define LEAGUE_SETTING_UNCHOSEN (-1000)

// The six percentage settings of the editor, in this order, each -100..+100.
#define LEAGUE_PERCENT_SETTINGS 6
extern const int kLeaguePercentStats[LEAGUE_PERCENT_SETTINGS];  // their UNIVERSE_STAT ids

// The fields the editor reads, named when one of them is refused so that it can take the focus.
enum LEAGUE_EDITOR_FIELD {
    LEAGUE_FIELD_NONE = -1,
    LEAGUE_FIELD_SEASON_GAMES,
    LEAGUE_FIELD_SALARY_CAP,
    LEAGUE_FIELD_START_YEAR,
    LEAGUE_FIELD_INFLATION,
    LEAGUE_FIELD_WINS,
    LEAGUE_FIELD_LOSSES,
};

// The league's names, rules and economy as the editor shows them.
typedef struct LEAGUE_SETTINGS_EDIT {
    char aszLeagueNames[LEAGUE_COUNT][LEAGUE_NAME_SIZE];
    char aszDivisionNames[DIVISION_COUNT][DIVISION_NAME_SIZE];
    int nSeasonGames;
    int nWildCards;
    int bWildCardsEditable;  // 0: the stored count is kept whatever nWildCards holds
    int nSalaryCap;
    int nStartYear;  // a changed year resets the seasons played: the caller has asked
    int nInflation;
    int anPercents[LEAGUE_PERCENT_SETTINGS];  // or LEAGUE_SETTING_UNCHOSEN
    int bSuperBowl, bNoSameDivisionDivisionalRound, bOvertimeGames, bTwoPointConversions;
    // Item of each rule's list (LEAGUE_SETTING_UNCHOSEN for none); the period length in minutes.
    int nOvertimeRule, nPlayoffOvertimeRule, nOvertimePossession, nExtraPointLine,
        nKickoffTouchbackLine, nKickoffLocation, nMissedFieldGoalSpot, nOvertimePeriodLength;
} LEAGUE_SETTINGS_EDIT;

// A team's identity, economy and control as the editor shows them.
typedef struct LEAGUE_TEAM_EDIT {
    char szHome[TEAM_STRING_SIZE];
    char szNickname[TEAM_STRING_SIZE];
    char szAbbreviation[TEAM_STRING_SIZE];
    char szManagerName[TEAM_STRING_SIZE];
    int nLoyaltyGrade;  // LEAGUE_SETTING_UNCHOSEN: none chosen
    int nCash;
    int nWins, nLosses;  // this season's, which its games count: only the counted ones are taken
    int nControl;        // CONTROL_HUMAN, CONTROL_COMPUTER, or LEAGUE_SETTING_UNCHOSEN to keep it
} LEAGUE_TEAM_EDIT;

// What the editor shows of the league and of one team, to fill its fields and to compare.
void Read_League_Settings(LEAGUE_SETTINGS_EDIT* pEdit);
void Read_League_Team(int nTeam, LEAGUE_TEAM_EDIT* pEdit);

// The league's settings, each checked: the season games, wild cards and inflation factor are
// brought within their rules with a notice; a value beyond a field's limit, or settings the league
// could not play, are refused with *pnRefused naming the field (LEAGUE_FIELD_NONE for the league
// as a whole) and nothing changed.
ACTION_RESULT Edit_League_Settings(const LEAGUE_SETTINGS_EDIT* pEdit, int* pnRefused);
// A team's fields. The cash is held within the league's limits with a notice; a typed record that
// is not the one its games count is refused (*pnRefused names the box). A human team that is the
// only one becomes the user's; the user's team handed to the computer passes to the first human
// team, or none.
ACTION_RESULT Edit_League_Team(int nTeam, const LEAGUE_TEAM_EDIT* pEdit, int* pnRefused);
ACTION_RESULT Set_Team_Home_City(int nTeam, int nCity);
// The team's fields and the league's as typed, then the team in its new division; refused, with
// the team back in its old division, when the conference or division would be too large or the
// league could not be played. Empty divisions and leagues close up.
ACTION_RESULT Change_Team_Division(int nTeam, int nDivision, const LEAGUE_TEAM_EDIT* pTeam,
                                   const LEAGUE_SETTINGS_EDIT* pLeague, int* pnRefused);
// A new computer-run team with a full roster in the division with room; its number in *pnTeam.
ACTION_RESULT Add_League_Team(int* pnTeam);
// The team erased (its players discarded or made free agents), the league's settings as typed,
// and the divisions and leagues closed up.
ACTION_RESULT Erase_League_Team(int nTeam, int bDiscardPlayers, const LEAGUE_SETTINGS_EDIT* pLeague);
// Every team to a person (bHuman) or to the computer; the user's team follows.
ACTION_RESULT Set_Every_Team_Control(int bHuman);
ACTION_RESULT Set_League_Week(int nWeek);  // item n of the Current Date list is week n
ACTION_RESULT Switch_Commissioner_Mode(int bOn);
// The teams sorted by name and the standings brought up to date.
ACTION_RESULT Sort_League_Teams(void);
// The editor's close: the teams sorted, the standings, and a new season schedule with its draft
// order when bScheduleChanged. Refused while fewer than two teams are in use, when no schedule
// can be made (its reason was told, szReason is empty) or when the league could not be opened
// once saved.
ACTION_RESULT Finish_League_Edit(int bScheduleChanged);
