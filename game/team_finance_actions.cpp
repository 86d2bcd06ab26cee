// The finance dialogs' changes: who may make them and the bounds of each figure.
#include "game/team_finance_actions.h"

#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/saved_state.h"

int Can_Change_Finances(int nTeam) {
    // When the user's team is not active, team 0 stands in. For example, with no user team, team
    // 0's finances may be changed but team 3's need Commissioner mode.
    int nUser = Get_User_Team();
    if (!Is_Team_Active(nUser))
        nUser = 0;
    return gCommissionerMode || nTeam == nUser;
}

// A figure of a team's finances within [0, nLimit], set when the person may change it.
static ACTION_RESULT Set_Finance_Figure(int nTeam, int nStat, int nValue, int nLimit) {
    // The team is checked before the permission, so a team that does not exist gets its own
    // refusal rather than the Commissioner one.
    if (!Is_Team_Active(nTeam))
        return Action_Refused("There is no team %d in this league.", nTeam);
    if (!Can_Change_Finances(nTeam))
        return Action_Refused("Only the Commissioner may change another team's finances.");
    // Both bounds are inclusive. A ticket price of 50000 cents is accepted, while 50001 or -1 is
    // refused.
    if (nValue < 0 || nValue > nLimit)
        return Action_Refused("The figure must be from 0 to %d.", nLimit);
    Set_Team_Financial_Stat(nTeam, nStat, nValue);
    return Action_Done(0);
}

ACTION_RESULT Set_Ticket_Price(int nTeam, int nCents) {
    return Set_Finance_Figure(nTeam, FIN_TICKET_PRICE, nCents, TICKET_PRICE_LIMIT);
}

ACTION_RESULT Set_Expense_Budget(int nTeam, int nStat, int nDollars) {
    // Only these two stats count as budgets. Any other stat is refused before the team or the
    // figure is checked.
    if (nStat != FIN_SPENDING_A && nStat != FIN_SPENDING_B)
        return Action_Refused("Finance stat %d is no budget.", nStat);
    return Set_Finance_Figure(nTeam, nStat, nDollars, BUDGET_LIMIT);
}

ACTION_RESULT Set_Concession_Price(int nTeam, int nStat, int nCents) {
    if (nStat != FIN_FOOD_PRICE && nStat != FIN_BEVERAGE_PRICE && nStat != FIN_SOUVENIR_PRICE)
        return Action_Refused("Finance stat %d is no concession price.", nStat);
    return Set_Finance_Figure(nTeam, nStat, nCents, CONCESSION_PRICE_LIMIT);
}
