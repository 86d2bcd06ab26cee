// The drafts' starts and ends that the person brings about.
#include "game/draft_actions.h"

#include <stdlib.h>

#include "core/host_services.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/saved_state.h"
#include "personnel/personnel.h"
#include "season/season.h"

// The financial stat the comparator reads. qsort passes it no context, so it is set just before
// each sort.
static int sOrderStat;

// Lowest first; equal figures keep team order.
static int Compare_Teams_By_Stat(const void* pA, const void* pB) {
    int nA = *(const int*)pA;
    int nB = *(const int*)pB;
    int nValueA = Get_Team_Financial_Stat(nA, sOrderStat);
    int nValueB = Get_Team_Financial_Stat(nB, sOrderStat);
    // The team number breaks ties, which fixes the order even though qsort need not keep equal
    // elements in place; e.g. cash 5, 3, 5 for teams 0, 1, 2 sorts to 1, 0, 2.
    if (nValueA != nValueB)
        return nValueA < nValueB ? -1 : 1;
    return nA - nB;
}

static void Order_First_Round_By_Money(int nStat) {
    int anTeams[LEAGUE_TEAM_COUNT];
    int nTeams = Count_Active_Teams();
    // Team numbers 0 up to the active count less one are the teams ordered.
    for (int n = 0; n < nTeams; n++)
        anTeams[n] = n;
    sOrderStat = nStat;
    qsort(anTeams, (size_t)nTeams, sizeof anTeams[0], Compare_Teams_By_Stat);
    // The sorted teams are written, lowest figure first, as order 0's picks.
    for (int n = 0; n < nTeams; n++)
        Set_Fantasy_Order_Team(0, n, anTeams[n]);
}

ACTION_RESULT Begin_Fantasy_Draft(int nFirstKind, int nLaterKind, int bAnnouncePicks) {
    // First-round kinds run 1..4, while later-round kinds are 1 or 5..7, so values 2..4 are
    // refused for the later rounds.
    if (nFirstKind < FANTASY_FIRST_RANDOM || nFirstKind > FANTASY_FIRST_ALPHABETICAL)
        return Action_Refused("There is no first-round order %d.", nFirstKind);
    if (nLaterKind != FANTASY_LATER_RANDOM &&
        (nLaterKind < FANTASY_LATER_SNAKE || nLaterKind > FANTASY_LATER_REVERSE))
        return Action_Refused("There is no later-round order %d.", nLaterKind);
    // The announce choice is stored as 0 or 1 before the draft starts.
    Set_Universe_Stat(UNIVERSE_ANNOUNCE_PICKS, bAnnouncePicks ? 1 : 0);
    // Only the two money orders are worked out here, before Start_Fantasy_Draft runs; this
    // function sets no order for random or alphabetical first rounds.
    if (nFirstKind == FANTASY_FIRST_BY_CASH || nFirstKind == FANTASY_FIRST_BY_REVENUE)
        Order_First_Round_By_Money(nFirstKind == FANTASY_FIRST_BY_CASH ? FIN_CASH
                                                                       : FIN_LAST_REVENUE);
    Start_Fantasy_Draft(nFirstKind, nLaterKind);
    return Action_Done(0);
}

ACTION_RESULT End_College_Draft_With_Empty_Pool(void) {
    if (!Is_College_Draft_On())
        return Action_Refused("The College Draft is not under way.");
    if (Count_Draft_Pool_Players() > 0)
        return Action_Refused("The draft pool still holds players.");
    Close_Empty_College_Draft();
    return Action_Done(0);
}

ACTION_RESULT Make_College_Draft_Pick(int nDrafter, int nTeam, int nSlot) {
    if (!Is_College_Draft_On())
        return Action_Refused("%s", "The College Draft is not under way.");
    if (!Is_Team_Active(nDrafter))
        return Action_Refused("Team %d cannot draft.", nDrafter);
    // The player must sit in a used slot of the draft pool team. The pick is recorded before the
    // draft moves on to the next pick.
    if (!Is_Draft_Pool_Team(nTeam) || !Is_Player_Slot_Used(nTeam, nSlot))
        return Action_Refused("There is no prospect in slot %d of team %d.", nSlot, nTeam);
    Record_Draft_Pick(nDrafter, nTeam, nSlot);
    Advance_Draft_Pick();
    return Action_Done(0);
}

ACTION_RESULT Make_Fantasy_Draft_Pick(int nTeam, int nSlot) {
    if (Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT) == FANTASY_DRAFT_OFF)
        return Action_Refused("%s", "The fantasy draft is not under way.");
    if (!Is_Fantasy_Draft_Roster(nTeam) || !Is_Player_Slot_Used(nTeam, nSlot))
        return Action_Refused("There is no player in slot %d of team %d.", nSlot, nTeam);
    // These checks run in order, so a player already taken is refused before the clock is looked
    // at. NO_TEAM in VITAL_DRAFTED_TO marks a player still free.
    if (Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFTED_TO) != NO_TEAM)
        return Action_Refused("%s", "He has been drafted already.");
    if (!Is_Team_Active(Get_Fantasy_Pick_Owner()))
        return Action_Refused("%s", "No team is on the clock.");
    Record_Fantasy_Draft_Pick(nTeam, nSlot, Get_Fantasy_Pick_Owner());
    return Action_Done(0);
}
