// The contract and signing actions of one player.
#include "game/player_move_actions.h"

#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "game/player_edit_actions.h"
#include "personnel/personnel.h"

// The slot check comes first, so an empty slot is refused and the saved contract is never written.
ACTION_RESULT Restore_Player_Contract(int nTeam, int nSlot, const PLAYER_CONTRACT* pContract) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    Set_Player_Contract(nTeam, nSlot, pContract);
    return Action_Done(0);
}

ACTION_RESULT Open_Contract_Offer(int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    // The bonus is zeroed before the length is set, and the length is copied from his years left,
    // so 3 years left opens an offer of 3 years with no bonus.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH,
                          Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT));
    return Action_Done(0);
}

ACTION_RESULT Ask_Contract_Demand(int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    Calculate_Contract_Demand(nTeam, nSlot, 0);
    return Action_Done(0);
}

ACTION_RESULT Price_Contract_Offer(int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    // The years left are held inside the offer range before pricing. If that range were 1 to 5, 7
    // years left would be stored as 5, and 0 would be stored as 1.
    int nYears = Clamp(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT),
                       Get_Fewest_Offer_Years(), Get_Most_Offer_Years());
    // The held value goes back into the years left, not the length, so the demand worked out next
    // prices the held years.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, nYears);
    Calculate_Contract_Demand(nTeam, nSlot, 0);
    return Action_Done(0);
}

ACTION_RESULT Change_Offer_Years(int nTeam, int nSlot, int nStep) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    // Only the sign of nStep counts. Both -3 and -1 step one year fewer, and 0 changes nothing but
    // is still reported done.
    if (nStep < 0)
        Offer_Fewer_Contract_Years(nTeam, nSlot);
    else if (nStep > 0)
        Offer_More_Contract_Years(nTeam, nSlot);
    return Action_Done(0);
}

ACTION_RESULT Change_Offer_Bonus(int nTeam, int nSlot, int nStep) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    // The bonus moves by the whole of nStep, with no bound checked here. For example, a bonus of
    // 200 with nStep -50 becomes 150, and the demand is then worked out for it.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS,
                          Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS) + nStep);
    Calculate_Contract_Demand(nTeam, nSlot, 0);
    return Action_Done(0);
}

ACTION_RESULT Pay_Signing_Bonus(int nPayer, int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    // The payer is checked apart from the player's team, so the bonus is charged to nPayer
    // whatever team the player is on.
    if (!Is_Team_Active(nPayer))
        return Action_Refused("Team %d cannot pay a signing bonus.", nPayer);
    // The amount is the player's bonus at the moment of the call, so this should run only once the
    // bonus is final.
    Charge_Signing_Bonus(nPayer, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS));
    return Action_Done(0);
}

ACTION_RESULT End_Player_Holdout(int nTeam, int nSlot) {
    // Only the holdout test guards this action. The holdout is ended by clearing his injury.
    if (!Is_Player_Holding_Out(nTeam, nSlot))
        return Action_Refused("He is not holding out.");
    Clear_Player_Injury(nTeam, nSlot);
    return Action_Done(0);
}

ACTION_RESULT Offer_Rookie_Contract(int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    Set_Draft_Pick_Contract(nTeam, nSlot);
    return Action_Done(0);
}

ACTION_RESULT Sign_Free_Agent(int nTeam, int nSlot, int* pNewSlot) {
    // nSlot indexes the free agent pool, while nTeam is only the team he joins.
    if (!Is_Player_Slot_Used(FREE_AGENT_TEAM, nSlot))
        return Refuse_Missing_Player(FREE_AGENT_TEAM, nSlot);
    if (!Is_Team_Active(nTeam))
        return Action_Refused("Team %d cannot sign a free agent.", nTeam);
    // A result of PLAYERS_PER_TEAM or more means the team has no free slot. The refusal names the
    // player, read from his pool slot.
    if (Find_Free_Player_Slot(nTeam) >= PLAYERS_PER_TEAM) {
        char szName[PLAYER_NAME_TEXT_SIZE];
        Get_Player_Full_Name(FREE_AGENT_TEAM, nSlot, szName, sizeof szName);
        return Action_Refused(
            "Your team is currently full. You must release a player before you add %s.", szName);
    }
    // The move returns the slot he lands in, and the season line is added for this season's year
    // with nTeam as its team.
    int nNewSlot = Move_Player_To_Team(nTeam, FREE_AGENT_TEAM, nSlot);
    int nLine = Add_Player_Season_Line(nTeam, nNewSlot, Get_Season_Year(), nTeam);
    // The line cache is set only when a line was added. *pNewSlot is written on this path alone,
    // so every refusal leaves it unwritten.
    if (nLine != NO_SEASON_LINE)
        Set_Player_Season_Line_Cache(nTeam, nNewSlot, nLine);
    *pNewSlot = nNewSlot;
    return Action_Done(0);
}

ACTION_RESULT Price_Free_Agents(void) {
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        if (!Is_Player_Slot_Used(FREE_AGENT_TEAM, nSlot))
            continue;
        // Years left and length are both set to his wish, and the bonus to 0, before the demand is
        // worked out from them.
        int nYears = Get_Desired_Contract_Years(FREE_AGENT_TEAM, nSlot);
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_CONTRACT_YEARS_LEFT, nYears);
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_CONTRACT_LENGTH, nYears);
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_SIGNING_BONUS, 0);
        Calculate_Contract_Demand(FREE_AGENT_TEAM, nSlot, 0);
    }
    // The pool is sorted once, after every free agent's demand is set.
    Sort_Free_Agent_Pool();
    return Action_Done(0);
}

ACTION_RESULT Set_Computer_Team_Depth_Charts(void) {
    Set_Computer_Depth_Charts(0);
    return Action_Done(0);
}

ACTION_RESULT Repair_Player_Card(int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    Repair_Player_Card_Values(nTeam, nSlot);
    return Action_Done(0);
}

ACTION_RESULT Open_Player_Card(int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    // The empty links are pruned first, so the repairs see only the links that remain. The repair
    // action checks the slot again and gives the result.
    Prune_Empty_Season_Links(nTeam, nSlot);
    return Repair_Player_Card(nTeam, nSlot);
}
