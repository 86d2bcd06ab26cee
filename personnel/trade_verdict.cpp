// The verdict on a trade offer from the receiving side's view, in per mille: what it receives
// against what it gives, weighted by its needs, with cash normalised to the salary cap.
#include <stdlib.h>

#include "core/core.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "personnel/personnel_internal.h"

#define NOTHING_RECEIVED 20      // received values up to this are no trade at all
#define NOTHING_VERDICT_CAP 990  // ... and never reach acceptance
#define SMALL_CASH 1000          // dollars
#define WEAK_OFFER_SCALE 2399
#define LOWEST_NEED 400
#define STARTER_NEED_SPAN 1600
#define CASH_RESERVE_BASE 9125000  // dollars, inflated

// Out-of-range kinds or positions get 1000, a neutral weight: Mul_Div(1000, v, 1000) leaves a
// value unchanged.
static int Get_Need(const TEAM_NEEDS needs, int nKind, int nPosition) {
    if (nKind < 0 || nKind >= NEED_KIND_COUNT || nPosition < 0 || nPosition >= POSITION_COUNT)
        return 1000;
    return needs[nKind][nPosition];
}

// A position with no unit (negative) never counts as a starter; otherwise the slot must come
// before the unit's first reserve slot.
static int Is_Unit_Starter(int nTeam, int nSlot) {
    int nUnit = Get_Position_Unit(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION));
    return nUnit >= 0 && nSlot < Get_Unit_First_Reserve_Slot(nTeam, nUnit);
}

// Sums the need-weighted net value of the players side 1 gives up, in per mille of each player's
// value.
int Rate_Trade_Players_Given(const TRADE_OFFER* pOffer, const TEAM_NEEDS needs) {
    int nTeam = pOffer->acTeam[1];
    int nCount = Count_Trade_Offer_Items(pOffer, 1);
    int64_t nSum = 0;
    for (int n = 0; n < nCount; n++) {
        int nSlot = pOffer->aabItems[1][n];
        if (!Is_Trade_Item_Player(pOffer, 1, nSlot))
            continue;
        int nValue = Get_Player_Net_Trade_Value(nTeam, nSlot, 0);
        int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
        // The need kind is judged against the giving team's own roster, so losing a starter there
        // weighs as a starter need.
        int nNeed = Get_Need(needs, Get_Trade_Need_Kind(nTeam, nTeam, nSlot), nPosition);
        if (Is_Team_Active(nTeam) && Is_Unit_Starter(nTeam, nSlot))
            nNeed = 1000 + Mul_Div(nNeed - LOWEST_NEED, 1000, STARTER_NEED_SPAN);
        nSum += Mul_Div(nNeed, nValue, 1000);
    }
    return Saturate_To_Int(nSum);
}

// Several players filling one need count less.
int Rate_Trade_Players_Received(const TRADE_OFFER* pOffer, const TEAM_NEEDS needs) {
    int nReceiver = pOffer->acTeam[1];
    int nTeam = pOffer->acTeam[0];
    // Difficulty lowers the contract weight, e.g. difficulty 2 gives 350.
    int nWeight = 450 - 50 * gDifficulty;
    int anCellCounts[NEED_KIND_COUNT][POSITION_COUNT] = {};
    int nCount = Count_Trade_Offer_Items(pOffer, 0);
    int64_t nSum = 0;
    for (int n = 0; n < nCount; n++) {
        int nSlot = pOffer->aabItems[0][n];
        if (!Is_Trade_Item_Player(pOffer, 0, nSlot))
            continue;
        int nValue = Get_Player_Contract_Adjusted_Value(nReceiver, nTeam, nSlot, nWeight);
        int nKind = Get_Trade_Need_Kind(nReceiver, nTeam, nSlot);
        int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
        nSum += Mul_Div(Get_Need(needs, nKind, nPosition), nValue, 1000);
        // Only in-range cells are counted for doubling, though out-of-range ones still add their
        // value at the neutral weight.
        if (nKind >= 0 && nKind < NEED_KIND_COUNT && nPosition >= 0 && nPosition < POSITION_COUNT)
            anCellCounts[nKind][nPosition]++;
    }
    int nDoubles = 0;
    for (int nKind = 0; nKind < NEED_KIND_COUNT; nKind++)
        for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
            nDoubles += Max_Int(0, anCellCounts[nKind][nPosition] - 1);
    // Each extra player in one kind and position cell adds one to the divisor: three in one cell
    // give nDoubles 2, so the sum becomes 5/7 of itself.
    return Mul_Div(Saturate_To_Int(nSum), 5, 5 + nDoubles);
}

// Cash the user gives is scaled by 120 - 20 x difficulty percent and cash he takes by 80 + 20 x
// difficulty percent; at difficulty 1 both are 100%, and at difficulty 2 they are 80% and 120%.
int Scale_User_Cash_For_Difficulty(int nMoney) {
    if (nMoney > 0)
        return Mul_Div(nMoney, 120 - 20 * gDifficulty, 100);
    return Mul_Div(nMoney, 80 + 20 * gDifficulty, 100);
}

// Cash that side 1 pays weighs more the less it keeps.
static int Weigh_Cash_Paid_By_Receiver(int nTeam, int nMoney, int nCash) {
    // Cash left after the payment is floored at a fifth of the reserve, so each scaling below
    // multiplies by at most the ratio of its base to that floor. Cash left at half the reserve
    // doubles the weight through the second step.
    int nReserve = Mul_Div(Get_Universe_Stat(UNIVERSE_INFLATION), CASH_RESERVE_BASE, 1000);
    int64_t nLeft = (int64_t)Get_Team_Financial_Stat(nTeam, FIN_CASH) - llabs((int64_t)nCash);
    int nRemaining = Saturate_To_Int(nLeft > nReserve / 5 ? nLeft : nReserve / 5);
    int nBaseCash = Get_Base_Team_Cash();
    if (nRemaining < nBaseCash)
        nMoney = Mul_Div(nMoney, nBaseCash, nRemaining);
    if (nRemaining < nReserve)
        nMoney = Mul_Div(nMoney, nReserve, nRemaining);
    return nMoney;
}

int Evaluate_Trade_Offer(const TRADE_OFFER* pOffer, const TEAM_NEEDS needs) {
    int nUser = gUserTeam;
    int bUserGives = pOffer->acTeam[0] == nUser;
    int bUserTakesPart = bUserGives || pOffer->acTeam[1] == nUser;

    int nPlayersGiven = Rate_Trade_Players_Given(pOffer, needs);
    int nPlayersReceived = Rate_Trade_Players_Received(pOffer, needs);
    int64_t nGiven = (int64_t)Get_Trade_Side_Pick_Value(pOffer, 1) + nPlayersGiven;
    int64_t nReceived = (int64_t)Get_Trade_Side_Pick_Value(pOffer, 0) + nPlayersReceived;

    // Cash is taken in thousands before it is normalised to the cap.
    int nMoney = Normalize_Money_To_Cap(pOffer->nCash / 1000);
    if (bUserGives)
        nMoney = Scale_User_Cash_For_Difficulty(nMoney);
    if (nMoney > 0)
        nReceived += nMoney / 3;
    else if (nMoney < 0)
        nGiven += llabs(Weigh_Cash_Paid_By_Receiver(pOffer->acTeam[1], nMoney, pOffer->nCash));

    int nVerdict;
    if (nReceived <= NOTHING_RECEIVED) {
        // With almost nothing received, the verdict is 950 plus the surplus, capped at 990.
        nVerdict = Min_Int(Saturate_To_Int(nReceived - nGiven + 950), NOTHING_VERDICT_CAP);
    } else {
        // The measure is never below a tenth of what is received, so the verdict tops out at 10000
        // per mille: receiving 500 against nothing gives 500 x 1000 / 50.
        int64_t nMeasure = nReceived / 10 > nGiven ? nReceived / 10 : nGiven;
        nVerdict = Saturate_To_Int(Mul_Div_Wide(nReceived, 1000, nMeasure));
        if (bUserTakesPart) {
            // At difficulty 1, the user giving costs 50 points and the user receiving adds 50. The
            // risk is halved when no players move and less than SMALL_CASH changes hands.
            int nRisk = bUserGives ? 300 * gDifficulty - 250 : 150 - 200 * gDifficulty;
            if (nPlayersGiven == 0 && nPlayersReceived == 0 &&
                llabs((int64_t)pOffer->nCash) < SMALL_CASH)
                nRisk /= 2;
            nVerdict = Saturate_To_Int((int64_t)nVerdict +
                                       Get_Universe_Stat(UNIVERSE_TRADE_GOODWILL) / 10 - nRisk);
        }
        if (nMeasure <= WEAK_OFFER_SCALE)
            nVerdict = Max_Int(nVerdict, 600 - (int)nMeasure / 4);
    }
    // A user offer with no items on side 0 and under SMALL_CASH is no trade, whatever was computed
    // above.
    if (bUserGives && Count_Trade_Offer_Items(pOffer, 0) == 0 && pOffer->nCash < SMALL_CASH)
        nVerdict = NO_TRADE_VERDICT;
    return nVerdict;
}

// True ratings and no roster changes while the verdict is taken.
int Evaluate_Trade_Offer_Frozen(const TRADE_OFFER* pOffer, const TEAM_NEEDS needs) {
    // The caller's mode is restored after the verdict is taken.
    int nSaved = gCommissionerMode;
    gCommissionerMode = 1;
    int nVerdict = Evaluate_Trade_Offer(pOffer, needs);
    gCommissionerMode = nSaved;
    return nVerdict;
}
