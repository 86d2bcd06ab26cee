// Players leaving a team: a trade carried out and a player released to the free agents; and the
// depth charts the computer teams set before the person trades with them.
#pragma once

#include "game/league_actions.h"
#include "personnel/personnel.h"

// The offer's players, picks and cash change hands; refused with the trade rules' reason when
// the offer is not legal (the rosters may have moved since it was made).
ACTION_RESULT Carry_Out_Trade(TRADE_OFFER* pOffer);
// The person's answer to an offer the partner accepted: the league's trade goodwill rises when he
// takes it (the trade is carried out apart) and falls when he turns it down or changed it.
ACTION_RESULT Answer_Agreed_Trade(int bTaken);
// Refused for an empty slot and for a team at its roster floor.
ACTION_RESULT Release_Player(int nTeam, int nSlot);
// Every computer team's depth chart set by the computer (the trading block opens on them), or
// that of one computer trade partner.
ACTION_RESULT Set_Computer_Trade_Depth_Charts(void);
ACTION_RESULT Set_Trade_Partner_Depth_Chart(int nPartner);
