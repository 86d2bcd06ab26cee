// What a person does about a player's contract and his place: the offer's years and bonus as the
// bargaining goes, the bonus paid on signing, a free agent signed onto a team, the free agents'
// wishes priced, the computer teams' depth charts set, the card's repairs before it shows him.
#pragma once

#include "game/league_actions.h"
#include "personnel/personnel.h"

// An offer ended without a signing: his contract as it was before.
ACTION_RESULT Restore_Player_Contract(int nTeam, int nSlot, const PLAYER_CONTRACT* pContract);

// An offer opened: no bonus yet, a length of the years he has left.
ACTION_RESULT Open_Contract_Offer(int nTeam, int nSlot);
// His demand asked anew for the contract as it stands.
ACTION_RESULT Ask_Contract_Demand(int nTeam, int nSlot);
// The same for an offer, its years first held to those an offer may have.
ACTION_RESULT Price_Contract_Offer(int nTeam, int nSlot);
// One year fewer (nStep < 0) or more offered, or the bonus changed by nStep thousands, then his
// demand anew.
ACTION_RESULT Change_Offer_Years(int nTeam, int nSlot, int nStep);
ACTION_RESULT Change_Offer_Bonus(int nTeam, int nSlot, int nStep);
// A signed offer: its bonus comes off the payer's cash, and a holdout ends.
ACTION_RESULT Pay_Signing_Bonus(int nPayer, int nTeam, int nSlot);
ACTION_RESULT End_Player_Holdout(int nTeam, int nSlot);
// A prospect's rookie contract at the pick on the clock.
ACTION_RESULT Offer_Rookie_Contract(int nTeam, int nSlot);

// The free agent joins nTeam in *pNewSlot, with a season line of this season there.
ACTION_RESULT Sign_Free_Agent(int nTeam, int nSlot, int* pNewSlot);
// Every free agent's wish (years, demand, no bonus yet), then the pool in its order.
ACTION_RESULT Price_Free_Agents(void);
// The computer teams' depth charts set (injured players out), as a search of players finds them.
ACTION_RESULT Set_Computer_Team_Depth_Charts(void);
// The card's repairs before it shows him (personnel/Repair_Player_Card_Values).
ACTION_RESULT Repair_Player_Card(int nTeam, int nSlot);
// The card opened on him: his empty season links pruned, then the card's repairs.
ACTION_RESULT Open_Player_Card(int nTeam, int nSlot);
