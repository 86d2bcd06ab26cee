// The team's money that a person sets in the finance dialogs: the ticket price, the scouting and
// medical budgets and the concession prices. Each refuses a team the person may not run and a
// figure past its bound.
#pragma once

#include "game/league_actions.h"

#define BUDGET_LIMIT 50000000         // dollars a season, of each budget
#define CONCESSION_PRICE_LIMIT 10000  // cents
#define TICKET_PRICE_LIMIT 50000      // cents

// The Commissioner, or the person whose team it is (team 0 while no team is the user's).
int Can_Change_Finances(int nTeam);

ACTION_RESULT Set_Ticket_Price(int nTeam, int nCents);
// nStat is FIN_SPENDING_A (scouting) or FIN_SPENDING_B (medical).
ACTION_RESULT Set_Expense_Budget(int nTeam, int nStat, int nDollars);
// nStat is one of the concession kinds' price stats (FIN_*_PRICE).
ACTION_RESULT Set_Concession_Price(int nTeam, int nStat, int nCents);
