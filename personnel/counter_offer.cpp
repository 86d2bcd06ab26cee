// The Trades dialog's counter offer: the user's players added to gTradeOffer until the partner
// accepts; and the partner's goodwill after the person answers an offer the partner accepted.
#include <math.h>

#include "core/core.h"
#include "database/league.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/saved_state.h"
#include "personnel/personnel_internal.h"

#define GOODWILL_STEP 150
#define COUNTER_TRIES 1000

// The user's players the partner would take, weighted by how readily the user parts with them
// and by their worth.
static void Rate_User_Players_For_Counter(const TEAM_NEEDS userNeeds, const TEAM_NEEDS partnerNeeds,
                                          int* pnWeights) {
    int nUser = gTradeOffer.acTeam[0];
    Rate_Team_Players_For_Trade(nUser, gTradeOffer.acTeam[1], userNeeds, partnerNeeds,
                                Rate_Trade_Side_Players(&gTradeOffer, 0), pnWeights);
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        if (!Is_Player_Slot_Used(nUser, nSlot))
            continue;
        double dWorth = Clamp(Get_Player_Worth(nUser, nSlot), -WORTH_LIMIT, WORTH_LIMIT);
        double dRoot = dWorth < 0 ? -sqrt(-dWorth) : sqrt(dWorth);
        pnWeights[nSlot] = Max_Int(0, pnWeights[nSlot] + 10 * (int)lround(dRoot));
    }
}

static int Partner_Verdict(const TEAM_NEEDS partnerNeeds) {
    return Evaluate_Trade_Offer_Frozen(&gTradeOffer, partnerNeeds);
}

int Build_Counter_Offer(void) {
    TEAM_NEEDS userNeeds, partnerNeeds;
    Get_Team_Needs(gTradeOffer.acTeam[0], userNeeds);
    Get_Team_Needs(gTradeOffer.acTeam[1], partnerNeeds);
    int anWeights[PLAYERS_PER_TEAM];
    Rate_User_Players_For_Counter(userNeeds, partnerNeeds, anWeights);
    TRADE_OFFER saved = gTradeOffer;
    while (Partner_Verdict(partnerNeeds) < TRADE_ACCEPTED_VERDICT) {
        int nFailures = 0;
        while (!Add_Needed_Player_To_Trade_Offer(&gTradeOffer, 1, anWeights)) {
            if (++nFailures >= COUNTER_TRIES) {
                gTradeOffer = saved;
                return 0;
            }
        }
    }
    return 1;
}

void Change_Trade_Goodwill(int nSign) {
    Adjust_Trade_Goodwill(nSign * GOODWILL_STEP * gDifficulty);
}
