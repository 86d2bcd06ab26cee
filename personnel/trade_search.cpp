// The computer's trade search: how readily a team gives each player, building a trade between two
// computer teams from nothing, and balancing an offer a partner already accepts back with its
// own picks or cash.
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "core/core.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "personnel/personnel_internal.h"

#define STEEP_SIDE_VALUE 306.25  // the value of rating 65, where the value curve steepens
#define UNNEEDED_OWN_NEED 1400   // a team needing a player this much never gives him
#define SURPLUS_REFERENCE_RATING 70
#define PLAYER_TRIES 5
#define PICK_TRIES 10
#define SEARCH_TRIES 3
#define BALANCED_VERDICT 1000

// ---- the side rating ---------------------------------------------------------------------------

static int Get_Player_Trade_Quality(int nTeam, int nSlot) {
    // Overall and potential are averaged with truncation, so 71 and 74 give 72.
    int nOverall = (int)Get_Checked_Overall_Rating(nTeam, nSlot);
    int nPotential = (int)Get_Player_Potential(nTeam, nSlot);
    return (nOverall + nPotential) / 2;
}

// The best player counts in full and each other player at one fifth of his value. The sum is then
// mapped back onto a rating scale: a value of 100 gives 30 + 20 = 50, a value of 1806 gives 65 +
// 10 = 75, a side without players gives 30, and a negative sum rates below 30.
int Rate_Trade_Side_Players(const TRADE_OFFER* pOffer, int nSide) {
    int nTeam = pOffer->acTeam[nSide];
    int nCount = Count_Trade_Offer_Items(pOffer, nSide);
    int anQuality[TRADE_SIDE_ITEMS];
    int nPlayers = 0;
    int nBest = -1;
    for (int n = 0; n < nCount; n++) {
        int nSlot = pOffer->aabItems[nSide][n];
        if (!Is_Trade_Item_Player(pOffer, nSide, nSlot))
            continue;
        anQuality[nPlayers] = Get_Player_Trade_Quality(nTeam, nSlot);
        // Ties keep the earliest listed player as the best.
        if (nBest < 0 || anQuality[nPlayers] > anQuality[nBest])
            nBest = nPlayers;
        nPlayers++;
    }
    int64_t nValue = 0;
    for (int n = 0; n < nPlayers; n++) {
        int nPlayerValue = Get_Bare_Rating_Value((float)anQuality[n]);
        nValue += n == nBest ? nPlayerValue : nPlayerValue / 5;
    }
    double dValue = (double)nValue;
    double dRating = dValue >= STEEP_SIDE_VALUE ? 65.0 + sqrt((dValue - 306.0) / 15.0)
                     : dValue >= 0.0            ? 30.0 + sqrt(4.0 * dValue)
                                                : 30.0 - sqrt(-4.0 * dValue);
    return (int)dRating;
}

// ---- surplus weights ---------------------------------------------------------------------------

// How readily the partner's offer rating lets him go: not for far more than the partner gives,
// reluctantly for more, and not, or reluctantly, for much less.
static int Weigh_Against_Partner(int nWeight, int nTeam, int nSlot, int nPartnerRating) {
    int nOverall = (int)Get_Checked_Overall_Rating(nTeam, nSlot);
    int nPotential = (int)Get_Player_Potential(nTeam, nSlot);
    // Unlike Get_Player_Trade_Quality, this average rounds halves up: 71 and 74 give 73.
    int nOwn = Get_Bare_Rating_Value((float)((nOverall + nPotential + 1) / 2));
    int nPartner = Get_Bare_Rating_Value((float)nPartnerRating);
    int nReference = Get_Bare_Rating_Value((float)SURPLUS_REFERENCE_RATING);
    // The tests run in order. A player worth more than the reference value plus the partner's
    // value is never given, and one worth more than the partner gets a third of the weight. Below
    // a quarter of the partner's value he gets nothing, below half a third, and otherwise the full
    // weight.
    if (nOwn > nReference + nPartner)
        return 0;
    if (nPartner < nOwn)
        return nWeight / 3;
    if (nOwn < nPartner / 4)
        return 0;
    if (nOwn < nPartner / 2)
        return nWeight / 3;
    return nWeight;
}

// The weight is how far, in thousandths, the other team's need for the position exceeds this
// team's own. With a need of 1500 against an own need of 1000 the weight is 500, and with 1000
// against 500 it is 1000. Where the other team needs the position less, the weight is negative and
// becomes 0.
static int Get_Surplus_Weight(int nTeam, int nOtherTeam, const TEAM_NEEDS ownNeeds,
                              const TEAM_NEEDS otherNeeds, int nPartnerRating, int nSlot) {
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    // A position outside the table gives 0 before either need array is indexed.
    if (nPosition < 0 || nPosition >= POSITION_COUNT)
        return 0;
    int nTheirNeed = otherNeeds[Get_Trade_Need_Kind(nOtherTeam, nTeam, nSlot)][nPosition];
    int nOwnNeed = ownNeeds[Get_Trade_Need_Kind(nTeam, nTeam, nSlot)][nPosition];
    int nWeight = Mul_Div(nTheirNeed, 1000, nOwnNeed) - 1000;
    if (nWeight < 0 || nOwnNeed >= UNNEEDED_OWN_NEED)
        return 0;
    int nAtPosition = Count_Team_Position_Players(nTeam, nPosition);
    // A team never gives a player from a position where it holds no more than its starters, and at
    // or below the roster minimum the weight is cut to a third.
    if (nAtPosition <= POSITION_STARTERS[nPosition])
        return 0;
    if (nAtPosition <= POSITION_ROSTER_MINIMUMS[nPosition])
        nWeight /= 3;
    return Weigh_Against_Partner(nWeight, nTeam, nSlot, nPartnerRating);
}

// Every slot is written, with 0 for empty slots or when either team is inactive, so no value from
// an earlier call survives.
void Rate_Team_Players_For_Trade(int nTeam, int nOtherTeam, const TEAM_NEEDS ownNeeds,
                                 const TEAM_NEEDS otherNeeds, int nPartnerRating,
                                 int anWeights[PLAYERS_PER_TEAM]) {
    int bUsable = Is_Team_Active(nTeam) && Is_Team_Active(nOtherTeam);
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        anWeights[nSlot] =
            bUsable && Is_Player_Slot_Used(nTeam, nSlot)
                ? Get_Surplus_Weight(nTeam, nOtherTeam, ownNeeds, otherNeeds, nPartnerRating, nSlot)
                : 0;
    }
}

// Negative weights count as zero, and 0 or NO_WEIGHTED_INDEX is never the result for a slot of
// zero weight. With weights {0, 3, 1} the total is 4: draws 0 to 2 give slot 1 and draw 3 gives
// slot 2.
int Pick_Weighted_Random_Index(const int anWeights[PLAYERS_PER_TEAM]) {
    int64_t nTotal = 0;
    for (int n = 0; n < PLAYERS_PER_TEAM; n++)
        nTotal += Max_Int(0, anWeights[n]);
    if (nTotal == 0)
        return NO_WEIGHTED_INDEX;
    // The random number is scaled by the total and the high 32 bits are kept, so for a 32-bit
    // random value the draw falls in 0 to total - 1.
    int64_t nDraw = (int64_t)(((uint64_t)Random_Number() * (uint64_t)nTotal) >> 32);
    int64_t nRunning = 0;
    for (int n = 0; n < PLAYERS_PER_TEAM; n++) {
        nRunning += Max_Int(0, anWeights[n]);
        if (nRunning > nDraw)
            return n;
    }
    return NO_WEIGHTED_INDEX;
}

// ---- adding to an offer ------------------------------------------------------------------------

static int Is_Position_Listed(const TRADE_OFFER* pOffer, int nSide, int nPosition) {
    int nTeam = pOffer->acTeam[nSide];
    int nCount = Count_Trade_Offer_Items(pOffer, nSide);
    for (int n = 0; n < nCount; n++) {
        int nItem = pOffer->aabItems[nSide][n];
        if (Is_Trade_Item_Player(pOffer, nSide, nItem) &&
            Get_Player_Vital_Stat(nTeam, nItem, VITAL_POSITION) == nPosition)
            return 1;
    }
    return 0;
}

// The other side (1 - nSide) gives one more player, chosen by its weights.
int Add_Needed_Player_To_Trade_Offer(TRADE_OFFER* pOffer, int nSide,
                                     int anWeights[PLAYERS_PER_TEAM]) {
    // anWeights must belong to the giving team. A player whose position that side already gives
    // has his weight zeroed and is not drawn again. A listed player or a full side only uses up a
    // try.
    if (nSide < 0 || nSide >= TRADE_SIDES)
        return 0;
    int nGiver = 1 - nSide;
    int nTeam = pOffer->acTeam[nGiver];
    for (int nTry = 0; nTry < PLAYER_TRIES; nTry++) {
        int nSlot = Pick_Weighted_Random_Index(anWeights);
        if (nSlot == NO_WEIGHTED_INDEX)
            return 0;
        if (Is_Trade_Item_Listed(pOffer, nGiver, nSlot) ||
            Count_Trade_Offer_Items(pOffer, nGiver) >= TRADE_SIDE_ITEMS)
            continue;
        if (Is_Position_Listed(pOffer, nGiver,
                               Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION))) {
            anWeights[nSlot] = 0;
            continue;
        }
        // If adding the player makes the trade illegal, the offer is restored from this copy, his
        // weight is zeroed, and the search stops without using the remaining tries.
        TRADE_OFFER entry = *pOffer;
        Append_Trade_Offer_Item(pOffer, nGiver, nSlot);
        if (Check_Trade_Legality(pOffer, NULL))
            return 1;
        anWeights[nSlot] = 0;
        *pOffer = entry;
        return 0;
    }
    return 0;
}

// Pick items start at the team's player count, so a team with 45 players and 6 picks yields items
// 45 to 50. An item that cannot be stored in a byte below the empty marker is returned as
// EMPTY_TRADE_ITEM.
int Pick_Random_Draft_Pick_Item(int nTeam) {
    int nPicks = Count_Team_Draft_Picks_Three_Years(nTeam);
    if (nPicks <= 0)
        return EMPTY_TRADE_ITEM;
    int nItem =
        Find_Free_Player_Slot(nTeam) + (int)(((uint64_t)Random_Number() * (uint64_t)nPicks) >> 32);
    return nItem < EMPTY_TRADE_ITEM ? nItem : EMPTY_TRADE_ITEM;
}

// Only side 1 gives picks here. As with players, an addition that makes the trade illegal is
// undone and ends the attempt at once.
int Add_Random_Draft_Pick_To_Trade_Offer(TRADE_OFFER* pOffer) {
    for (int nTry = 0; nTry < PICK_TRIES; nTry++) {
        if (Count_Team_Draft_Picks_Three_Years(pOffer->acTeam[1]) <= 0)
            return 0;
        int nItem = Pick_Random_Draft_Pick_Item(pOffer->acTeam[1]);
        if (nItem == EMPTY_TRADE_ITEM || Is_Trade_Item_Listed(pOffer, 1, nItem) ||
            Count_Trade_Offer_Items(pOffer, 1) >= TRADE_SIDE_ITEMS)
            continue;
        TRADE_OFFER entry = *pOffer;
        Append_Trade_Offer_Item(pOffer, 1, nItem);
        if (Check_Trade_Legality(pOffer, NULL))
            return 1;
        *pOffer = entry;
        return 0;
    }
    return 0;
}

// ---- measures of an offer ----------------------------------------------------------------------

// Both verdicts: A of side 1 on the offer, B of side 0 on the offer reversed. 0 with the measure
// in *pFailure when the offer is invalid or illegal.
static int Get_Both_Verdicts(TRADE_OFFER* pOffer, const TEAM_NEEDS needs0, const TEAM_NEEDS needs1,
                             int* pA, int* pB, int* pFailure) {
    if (!Validate_Trade_Offer(pOffer)) {
        *pFailure = INVALID_TRADE_MEASURE;
        return 0;
    }
    if (!Check_Trade_Legality(pOffer, NULL)) {
        *pFailure = ILLEGAL_TRADE_MEASURE;
        return 0;
    }
    // Reverse_Trade_Offer zeroes nDone, so it is saved here and put back after the second
    // reversal.
    int nDone = pOffer->nDone;
    *pA = Evaluate_Trade_Offer_Frozen(pOffer, needs1);
    Reverse_Trade_Offer(pOffer);
    *pB = Evaluate_Trade_Offer_Frozen(pOffer, needs0);
    Reverse_Trade_Offer(pOffer);
    pOffer->nDone = nDone;
    return 1;
}

static void Set_Out_Side(int* pOutSide, int nSide) {
    if (pOutSide)
        *pOutSide = nSide;
}

// Both teams' verdicts on the offer and the side that likes it less; false, with the measure to
// give in *pResult, when the verdicts cannot be measured.
static bool Measure_Both_Sides(TRADE_OFFER* pOffer, int* pOutSide, const TEAM_NEEDS needs0,
                               const TEAM_NEEDS needs1, int* pA, int* pB, int* pResult) {
    // Side 0 is set before measuring, so the caller has a side even when measurement fails.
    Set_Out_Side(pOutSide, 0);
    if (!Get_Both_Verdicts(pOffer, needs0, needs1, pA, pB, pResult))
        return false;
    // The side with the lower verdict is the one that likes the offer less, and a tie gives side
    // 0. This is set before the negative test, so a rejected measure still names a side.
    Set_Out_Side(pOutSide, *pA < *pB ? 1 : 0);
    if (*pA < 0 || *pB < 0) {
        *pResult = INVALID_TRADE_MEASURE;
        return false;
    }
    return true;
}

int Get_Trade_Offer_Balance(TRADE_OFFER* pOffer, int* pOutSide, const TEAM_NEEDS needs0,
                            const TEAM_NEEDS needs1) {
    int nA, nB, nResult;
    if (!Measure_Both_Sides(pOffer, pOutSide, needs0, needs1, &nA, &nB, &nResult))
        return nResult;
    if (nA == 0 && nB == 0)
        return -1;
    // The two verdicts are multiplied and scaled by 1000, so 1200 and 900 give 1080. Both zero
    // gives -1, which ranks below any measurable offer.
    return Mul_Div(nA, nB, 1000);
}

int Get_Trade_Offer_Gap(TRADE_OFFER* pOffer, int* pOutSide, const TEAM_NEEDS needs0,
                        const TEAM_NEEDS needs1) {
    int nA, nB, nResult;
    if (!Measure_Both_Sides(pOffer, pOutSide, needs0, needs1, &nA, &nB, &nResult))
        return nResult;
    // The gap is the negated distance between the verdicts, so 1200 and 900 give -300 and equal
    // verdicts give the best score, 0.
    return -Saturate_To_Int(llabs((int64_t)nA - nB));
}

// ---- building a computer trade -----------------------------------------------------------------

typedef int (*TRADE_MEASURE)(TRADE_OFFER*, int*, const TEAM_NEEDS, const TEAM_NEEDS);

// Players are added for the less satisfied side while the measure improves; three failed tries in
// a row end the phase.
static int Improve_Trade_Offer(TRADE_OFFER* pOffer, TRADE_MEASURE measure, const TEAM_NEEDS needs0,
                               const TEAM_NEEDS needs1,
                               int aanWeights[TRADE_SIDES][PLAYERS_PER_TEAM]) {
    int nOutSide;
    // A higher measure is better. Players are given by 1 - nOutSide, the side that is not the less
    // satisfied one, using that side's weights.
    int nBest = measure(pOffer, &nOutSide, needs0, needs1);
    int nFailures = 0;
    while (nFailures < SEARCH_TRIES) {
        TRADE_OFFER copy = *pOffer;
        int nNewOutSide;
        if (Add_Needed_Player_To_Trade_Offer(pOffer, nOutSide, aanWeights[1 - nOutSide])) {
            int nMeasure = measure(pOffer, &nNewOutSide, needs0, needs1);
            if (nMeasure > nBest) {
                nBest = nMeasure;
                nOutSide = nNewOutSide;
                nFailures = 0;
                continue;
            }
        }
        *pOffer = copy;
        nFailures++;
    }
    return nBest;
}

int Build_Computer_Trade_Offer(TRADE_OFFER* pOffer, const TEAM_NEEDS needs0,
                               const TEAM_NEEDS needs1) {
    // The weights are static and shared, but each call refills every slot for both sides.
    static int aanWeights[TRADE_SIDES][PLAYERS_PER_TEAM];
    const int(*apNeeds[TRADE_SIDES])[POSITION_COUNT] = {needs0, needs1};
    for (int nSide = 0; nSide < TRADE_SIDES; nSide++) {
        // A team's willingness to give a player is judged against what the other side already
        // lists; a side with no listed players rates 30.
        int nPartnerRating = Rate_Trade_Side_Players(pOffer, 1 - nSide);
        Rate_Team_Players_For_Trade(pOffer->acTeam[nSide], pOffer->acTeam[1 - nSide],
                                    apNeeds[nSide], apNeeds[1 - nSide], nPartnerRating,
                                    aanWeights[nSide]);
    }
    Improve_Trade_Offer(pOffer, Get_Trade_Offer_Balance, needs0, needs1, aanWeights);
    // The gap phase starts from the offer the balance phase left behind, and only the gap measure
    // is returned.
    return Improve_Trade_Offer(pOffer, Get_Trade_Offer_Gap, needs0, needs1, aanWeights);
}

// ---- balancing an accepted offer ---------------------------------------------------------------

// Keeps the variant the partner still accepts but likes least; the verdict must stay above 1000
// and below its verdict on entry.
typedef struct BALANCE_CHOICE {
    TRADE_OFFER best;
    int nBestVerdict;
    int bFound;
} BALANCE_CHOICE;

static void Consider_Balance_Variant(BALANCE_CHOICE* pChoice, const TRADE_OFFER* pVariant,
                                     const TEAM_NEEDS needs1, int nEntryVerdict) {
    // The verdict taken is side 1's, using its needs.
    int nVerdict = Evaluate_Trade_Offer_Frozen(pVariant, needs1);
    // A variant counts only when its verdict lies strictly between BALANCED_VERDICT and the entry
    // verdict. An entry verdict of exactly 1000 therefore finds nothing.
    if (nVerdict <= BALANCED_VERDICT || nVerdict >= nEntryVerdict)
        return;
    if (pChoice->bFound && nVerdict >= pChoice->nBestVerdict)
        return;
    pChoice->best = *pVariant;
    pChoice->nBestVerdict = nVerdict;
    pChoice->bFound = 1;
}

static int Take_Balance_Choice(const BALANCE_CHOICE* pChoice, const TRADE_OFFER* pEntry) {
    // The global offer is replaced by the chosen variant, or restored to the entry offer when none
    // was found.
    gTradeOffer = pChoice->bFound ? pChoice->best : *pEntry;
    return pChoice->bFound;
}

// Appends a pick of side 1 when it is not listed yet and the list's last place is free.
static void Append_Balance_Pick(TRADE_OFFER* pOffer, int nItem) {
    // An item that does not fit below the empty marker, one already listed, or a side whose last
    // place is taken is skipped, and the variant is then weighed unchanged.
    if (nItem < EMPTY_TRADE_ITEM && !Is_Trade_Item_Listed(pOffer, 1, nItem) &&
        pOffer->aabItems[1][TRADE_SIDE_ITEMS - 1] == EMPTY_TRADE_ITEM)
        Append_Trade_Offer_Item(pOffer, 1, nItem);
}

int Balance_Trade_Offer_With_Picks(const TEAM_NEEDS needs1) {
    int nEntryVerdict = Evaluate_Trade_Offer_Frozen(&gTradeOffer, needs1);
    // An offer the partner does not accept is left untouched and 0 is returned.
    if (nEntryVerdict < BALANCED_VERDICT)
        return 0;
    TRADE_OFFER entry = gTradeOffer;
    int nTeam = entry.acTeam[1];
    int nPicks = Count_Team_Draft_Picks_Three_Years(nTeam);
    int nPlayers = Find_Free_Player_Slot(nTeam);
    BALANCE_CHOICE choice = {};
    for (int i = 0; i < nPicks; i++) {
        // Every single pick (i equal to j) and every pair is tried, so 3 picks give 6 variants: 3
        // singles and 3 pairs.
        for (int j = i; j < nPicks; j++) {
            TRADE_OFFER variant = entry;
            Append_Balance_Pick(&variant, nPlayers + i);
            if (i != j)
                Append_Balance_Pick(&variant, nPlayers + j);
            Consider_Balance_Variant(&choice, &variant, needs1, nEntryVerdict);
        }
    }
    return Take_Balance_Choice(&choice, &entry);
}

int Balance_Trade_Offer_With_Cash(const TEAM_NEEDS needs1) {
    int nEntryVerdict = Evaluate_Trade_Offer_Frozen(&gTradeOffer, needs1);
    if (nEntryVerdict < BALANCED_VERDICT)
        return 0;
    TRADE_OFFER entry = gTradeOffer;
    // Cash moves in steps of the inflation-adjusted price step times 1000.
    int64_t nStep = (int64_t)Get_Price_Step(Get_Universe_Stat(UNIVERSE_INFLATION)) * 1000;
    int64_t nHalfCash = Get_Team_Financial_Stat(entry.acTeam[1], FIN_CASH) / 2;
    BALANCE_CHOICE choice = {};
    for (int64_t nPaid = 0;; nPaid += nStep) {
        TRADE_OFFER variant = entry;
        // Negative cash is money side 1 pays to side 0, as Pay_Trade_Cash adds it to side 1's cash
        // and takes it from side 0's. The first variant, at 0, replaces any cash already in the
        // entry offer.
        variant.nCash = (int32_t)-nPaid;
        Consider_Balance_Variant(&choice, &variant, needs1, nEntryVerdict);
        // A step that is not positive ends the loop after one variant. Otherwise the loop stops
        // before a payment would reach half of side 1's cash: with a step of 50000 and cash of
        // 180000, only 0 and 50000 are tried.
        if (nStep <= 0 || nPaid + nStep >= nHalfCash)
            break;
    }
    return Take_Balance_Choice(&choice, &entry);
}
