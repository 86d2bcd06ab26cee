// The depth chart dialogs' changes, each refused without the right to edit the team's chart.
#include "game/depth_chart_actions.h"

#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_state.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "engine/playbooks.h"
#include "personnel/personnel.h"

// Commissioner mode opens every team's chart; otherwise only a team run by a person may be
// changed, and the refusal message below states this rule.
int Has_Depth_Chart_Editing_Right(int nTeam) {
    return gCommissionerMode || Is_Human_Team(nTeam);
}

// 1 with *pRefusal set when the team's chart may not be changed.
static int Is_Chart_Change_Refused(int nTeam, ACTION_RESULT* pRefusal) {
    // The team's existence is checked first, so an unused team number gets the no-such-team
    // message rather than the rights message. Only when both checks pass does this return 0,
    // leaving *pRefusal untouched.
    if (!Is_Team_Active(nTeam))
        *pRefusal = Action_Refused("There is no team %d in this league.", nTeam);
    else if (!Has_Depth_Chart_Editing_Right(nTeam))
        *pRefusal =
            Action_Refused("Only the Commissioner may change a computer team's depth chart.");
    else
        return 0;
    return 1;
}

// Valid slots run from 0 to PLAYERS_PER_TEAM - 1, and callers check this before any slot is read.
static int Is_Roster_Slot(int nSlot) {
    return nSlot >= 0 && nSlot < PLAYERS_PER_TEAM;
}

ACTION_RESULT Move_Depth_Chart_Player(int nTeam, int nSlot, int nOtherSlot) {
    ACTION_RESULT refusal;
    if (Is_Chart_Change_Refused(nTeam, &refusal))
        return refusal;
    // A slot paired with itself is refused along with out-of-range slots, so every accepted move
    // swaps two different places.
    if (!Is_Roster_Slot(nSlot) || !Is_Roster_Slot(nOtherSlot) || nSlot == nOtherSlot)
        return Action_Refused("Slots %d and %d are not two places of the roster.", nSlot,
                              nOtherSlot);
    Swap_Players(nTeam, nSlot, nTeam, nOtherSlot);
    return Action_Done(0);
}

ACTION_RESULT Sort_Depth_Chart(int nTeam, int nUnit) {
    ACTION_RESULT refusal;
    if (Is_Chart_Change_Refused(nTeam, &refusal))
        return refusal;
    if (nUnit < 0 || nUnit >= UNIT_COUNT)
        return Action_Refused("There is no unit %d.", nUnit);
    // The fill runs before the sort, so the sort orders the unit as filled. Only the kickers' sort
    // then goes on to choose the returners.
    Fill_Depth_Chart_Unit(nUnit, nTeam, 0);
    Sort_Depth_Chart_Unit(nTeam, nUnit);
    if (nUnit == UNIT_KICKERS)
        Choose_Team_Returners(nTeam);
    return Action_Done(0);
}

ACTION_RESULT Name_Returner(int nTeam, int nKind, int nSlot) {
    ACTION_RESULT refusal;
    if (Is_Chart_Change_Refused(nTeam, &refusal))
        return refusal;
    if (nKind != KICK_RETURNER && nKind != PUNT_RETURNER)
        return Action_Refused("There is no returner kind %d.", nKind);
    // The range test comes first, so the slot's use and position are never looked up for a slot
    // outside the roster.
    if (!Is_Roster_Slot(nSlot) || !Is_Player_Slot_Used(nTeam, nSlot) ||
        !Is_Returning_Position(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION)))
        return Action_Refused("The player in slot %d cannot return kicks.", nSlot);
    Set_Team_Returner(nTeam, nKind, nSlot);
    return Action_Done(0);
}

ACTION_RESULT Set_Offense_Choice(int nTeam, int nStat, int nChoice) {
    ACTION_RESULT refusal;
    if (Is_Chart_Change_Refused(nTeam, &refusal))
        return refusal;
    // Each offense stat maps to its number of choices, and any other stat maps to 0 and is
    // refused. A valid choice runs from 0 to that count less one, e.g. 0..20 for the run/pass
    // balance.
    int nChoices = nStat == TEAM_OFFENSIVE_SYSTEM   ? OFFENSE_PERSONNEL_CHOICES
                   : nStat == TEAM_RUN_PASS_BALANCE ? RUN_PASS_BALANCE_CHOICES
                                                    : 0;
    if (nChoices == 0)
        return Action_Refused("Team stat %d is no choice of the offense.", nStat);
    if (nChoice < 0 || nChoice >= nChoices)
        return Action_Refused("The choice must be from 0 to %d.", nChoices - 1);
    Set_Team_Stat(nTeam, nStat, nChoice);
    return Action_Done(0);
}

ACTION_RESULT Set_Defensive_Scheme(int nTeam, int nScheme) {
    ACTION_RESULT refusal;
    if (Is_Chart_Change_Refused(nTeam, &refusal))
        return refusal;
    if (nScheme < 0 || nScheme >= DEFENSIVE_SCHEME_CHOICES)
        return Action_Refused("The choice must be from 0 to %d.", DEFENSIVE_SCHEME_CHOICES - 1);
    Set_Team_Defensive_Scheme(nTeam, nScheme);
    return Action_Done(0);
}

ACTION_RESULT Order_Team_Roster(int nTeam) {
    // Only the team's existence is checked here, not the editing right, so any active team's shown
    // roster may be ordered.
    if (!Is_Team_Active(nTeam))
        return Action_Refused("There is no team %d in this league.", nTeam);
    Sort_Roster_By_Position(nTeam);
    return Action_Done(0);
}

ACTION_RESULT Order_Special_Teams(int nTeam) {
    ACTION_RESULT result = Order_Team_Roster(nTeam);
    // A refusal from ordering the roster is handed back as it is, and no kicker or punter is
    // looked for.
    if (!result.bDone)
        return result;
    Find_Or_Create_Team_Unit_Player(nTeam, UNIT_KICKERS);
    return Action_Done(0);
}
