// A team's depth chart as a person sets it: players moved up and down their unit, a unit sorted
// by the computer, the returners, the offense's personnel and run/pass balance and the defensive
// scheme. Only the Commissioner or a human team's manager may change a chart; a team's roster is
// put in position order whenever its chart is shown.
#pragma once

#include "game/league_actions.h"

#define OFFENSE_PERSONNEL_CHOICES 4  // TEAM_OFFENSIVE_SYSTEM: traditional, 3 WR, 2 TE, 2 RB
#define RUN_PASS_BALANCE_CHOICES 21  // TEAM_RUN_PASS_BALANCE
#define DEFENSIVE_SCHEME_CHOICES 2   // TEAM_DEFENSIVE_SCHEME: 4-3, 3-4

int Has_Depth_Chart_Editing_Right(int nTeam);

// The players of two slots of the team change places (a move up or down, a starter swapped with
// a reserve); the returner marks follow them.
ACTION_RESULT Move_Depth_Chart_Player(int nTeam, int nSlot, int nOtherSlot);
// The computer fills the unit's spots and orders them; the kickers' sort also names returners.
ACTION_RESULT Sort_Depth_Chart(int nTeam, int nUnit);
// nKind is KICK_RETURNER or PUNT_RETURNER; the slot holds a player of a returning position.
ACTION_RESULT Name_Returner(int nTeam, int nKind, int nSlot);
// nStat is TEAM_OFFENSIVE_SYSTEM or TEAM_RUN_PASS_BALANCE, nChoice its combo row.
ACTION_RESULT Set_Offense_Choice(int nTeam, int nStat, int nChoice);
// A new scheme also checks the team's playbook and re-sorts its defence.
ACTION_RESULT Set_Defensive_Scheme(int nTeam, int nScheme);

// Shown charts: the roster in position order; the special teams also given a kicker and a punter
// where the team has none.
ACTION_RESULT Order_Team_Roster(int nTeam);
ACTION_RESULT Order_Special_Teams(int nTeam);
