// Trades and releases as the person makes them.
#include "game/trade_actions.h"

#include "core/host_services.h"
#include "database/league.h"
#include "database/players.h"
#include "database/teams.h"

ACTION_RESULT Carry_Out_Trade(TRADE_OFFER* pOffer) {
    // The reason starts empty and is filled only by the legality check.
    char szReason[TRADE_REASON_SIZE] = "";
    if (!Check_Trade_Legality(pOffer, szReason))
        return Action_Refused("%s", szReason);
    // An offer that passes the legality check can still fail when a traded player cannot be
    // placed.
    if (!Implement_Trade(pOffer))
        return Action_Refused("Unable to fit traded player onto team.");
    // Of these actions, only a completed trade asks the host to repaint and redraw the page.
    return Action_Done(HOST_REPAINT | HOST_REDRAW_PAGE);
}

ACTION_RESULT Answer_Agreed_Trade(int bTaken) {
    // Any nonzero bTaken counts as taken and raises goodwill by 1. Zero lowers it by 1.
    Change_Trade_Goodwill(bTaken ? 1 : -1);
    return Action_Done(0);
}

ACTION_RESULT Release_Player(int nTeam, int nSlot) {
    // The range checks come before the slot lookup, so a slot outside 0 to PLAYERS_PER_TEAM-1 is
    // refused without being read.
    if (!Is_Team_Active(nTeam) || nSlot < 0 || nSlot >= PLAYERS_PER_TEAM ||
        !Is_Player_Slot_Used(nTeam, nSlot))
        return Action_Refused("There is no player in slot %d of team %d.", nSlot, nTeam);
    if (!Is_Above_Roster_Floor(nTeam))
        return Action_Refused("This team is at the minimum of %d players on the roster.",
                              Get_Team_Roster_Floor(nTeam));
    Release_Player_To_Free_Agents(nTeam, nSlot);
    return Action_Done(0);
}

ACTION_RESULT Set_Computer_Trade_Depth_Charts(void) {
    Set_Computer_Depth_Charts(0);
    return Action_Done(0);
}

ACTION_RESULT Set_Trade_Partner_Depth_Chart(int nPartner) {
    // Human-run teams are refused along with inactive ones, so only a computer partner's depth
    // chart is set.
    if (!Is_Team_Active(nPartner) || Is_Human_Team(nPartner))
        return Action_Refused("Team %d is no computer team in this league.", nPartner);
    Set_Team_Depth_Chart(nPartner);
    return Action_Done(0);
}
