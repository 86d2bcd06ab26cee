// Whether a trade offer is well formed and whether carrying it out keeps both teams within the
// roster limits and the salary cap.
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/teams.h"
#include "personnel/personnel.h"

#define MOST_PLAYERS PLAYERS_PER_TEAM

static int Is_Trade_Team(int nTeam) {
    return Is_Team_Active(nTeam);
}

// Items are packed from the front, so the count is the position of the first EMPTY_TRADE_ITEM, or
// TRADE_SIDE_ITEMS when the side is full; anything after a gap is never counted. A null offer or
// an out-of-range side counts as 0.
int Count_Trade_Offer_Items(const TRADE_OFFER* pOffer, int nSide) {
    if (!pOffer || nSide < 0 || nSide >= TRADE_SIDES)
        return 0;
    int nCount = 0;
    while (nCount < TRADE_SIDE_ITEMS && pOffer->aabItems[nSide][nCount] != EMPTY_TRADE_ITEM)
        nCount++;
    return nCount;
}

// An occupied roster slot, or a draft pick the side's team owns.
static int Is_Trade_Item_Real(int nTeam, int nItem, int nPlayers) {
    // Items below the player count are roster slots, and items from there up are the team's picks
    // numbered from 0. With 40 players, item 42 is the pick Find_Team_Draft_Pick reports at index
    // 2.
    if (nItem < nPlayers)
        return Is_Player_Slot_Used(nTeam, nItem);
    int nYear, nRound, nColumn;
    return Find_Team_Draft_Pick(nTeam, nItem - nPlayers, &nYear, &nRound, &nColumn);
}

// Both teams must be active, every listed item must be an occupied slot or an owned pick, and no
// player slot may appear twice on one side.
int Validate_Trade_Offer(const TRADE_OFFER* pOffer) {
    if (!pOffer)
        return 0;
    for (int nSide = 0; nSide < TRADE_SIDES; nSide++) {
        if (!Is_Trade_Team(pOffer->acTeam[nSide]))
            return 0;
    }
    for (int nSide = 0; nSide < TRADE_SIDES; nSide++) {
        int nTeam = pOffer->acTeam[nSide];
        int nPlayers = Find_Free_Player_Slot(nTeam);
        int nCount = Count_Trade_Offer_Items(pOffer, nSide);
        for (int n = 0; n < nCount; n++) {
            int nItem = pOffer->aabItems[nSide][n];
            if (!Is_Trade_Item_Real(nTeam, nItem, nPlayers))
                return 0;
            if (nItem >= nPlayers)
                continue;  // picks are not compared with each other
            for (int nEarlier = 0; nEarlier < n; nEarlier++) {
                if (pOffer->aabItems[nSide][nEarlier] == nItem)
                    return 0;
            }
        }
    }
    return 1;
}

// The players and the cap charge each side gives up.
typedef struct TRADE_MOVEMENT {
    int anPlayerChange[TRADE_SIDES];
    int64_t anOutgoingSalary[TRADE_SIDES];
} TRADE_MOVEMENT;

// Each player given moves one roster place from giver to receiver and adds his cap charge to the
// giver's outgoing total; picks change neither. If side 0 gives two players and side 1 gives one,
// the changes are -1 and +1.
static TRADE_MOVEMENT Count_Trade_Movement(const TRADE_OFFER* pOffer) {
    TRADE_MOVEMENT move = {{0, 0}, {0, 0}};
    for (int nSide = 0; nSide < TRADE_SIDES; nSide++) {
        int nTeam = pOffer->acTeam[nSide];
        int nPlayers = Find_Free_Player_Slot(nTeam);
        int nCount = Count_Trade_Offer_Items(pOffer, nSide);
        for (int n = 0; n < nCount; n++) {
            int nItem = pOffer->aabItems[nSide][n];
            if (nItem >= nPlayers || !Is_Player_Slot_Used(nTeam, nItem))
                continue;
            move.anPlayerChange[nSide]--;
            move.anPlayerChange[1 - nSide]++;
            move.anOutgoingSalary[nSide] += Get_Player_Vital_Stat(nTeam, nItem, VITAL_CAP_IMPACT);
        }
    }
    return move;
}

// The reason is written only when a buffer is given, and it must hold TRADE_REASON_SIZE
// characters. The result is always 0, so callers return it directly as their refusal.
static int Refuse_Trade(char* szReason, const char* szFormat, const char* szName, int nValue) {
    if (szReason)
        Format_String(szReason, TRADE_REASON_SIZE, szFormat, szName, nValue);
    return 0;
}

static int Check_Roster_Sizes(const TRADE_OFFER* pOffer, const TRADE_MOVEMENT* pMove,
                              char* szReason) {
    char szName[TEAM_STRING_SIZE];
    for (int nSide = 0; nSide < TRADE_SIDES; nSide++) {
        int nTeam = pOffer->acTeam[nSide];
        int nPlayers = Find_Free_Player_Slot(nTeam);
        int nChange = pMove->anPlayerChange[nSide];
        int nFloor = Get_Team_Roster_Floor(nTeam);
        // The roster limit is tested before the floor, so a team that would be both too large and
        // too small reports the lack of room.
        if (nPlayers + nChange > MOST_PLAYERS) {
            Get_Team_Nickname(nTeam, szName, sizeof szName);
            return Refuse_Trade(szReason, "The %s do not have room for %d more players.", szName,
                                nChange);
        }
        // The floor refuses only a team that loses players, so a team already below it may still
        // trade when it gains players or breaks even.
        if (nPlayers + nChange < nFloor && nChange < 0) {
            Get_Team_Short_Name(nTeam, szName, sizeof szName);
            return Refuse_Trade(szReason, "%s would have less than %d players.", szName, nFloor);
        }
    }
    return 1;
}

// A team may take on salary only while it stays under the cap; a team already above it may
// trade when it takes on no more than it sends.
static int Check_Salary_Cap(const TRADE_OFFER* pOffer, const TRADE_MOVEMENT* pMove,
                            char* szReason) {
    // The league cap is divided by 1000 before it is compared with FIN_PAYROLL, and a cap of zero
    // or less turns the check off.
    int64_t nCap = Get_Universe_Stat(UNIVERSE_SALARY_CAP) / 1000;
    if (nCap <= 0)
        return 1;
    char szName[TEAM_STRING_SIZE];
    for (int nSide = 0; nSide < TRADE_SIDES; nSide++) {
        int nTeam = pOffer->acTeam[nSide];
        int64_t nIncoming = pMove->anOutgoingSalary[1 - nSide];
        int64_t nOutgoing = pMove->anOutgoingSalary[nSide];
        int64_t nPayroll = Get_Team_Financial_Stat(nTeam, FIN_PAYROLL) + nIncoming - nOutgoing;
        // With a cap of 100 and a payroll of 110, taking 5 while sending 3 gives 112 and is
        // refused. Taking 3 while sending 5 gives 108, which is still over the cap but is allowed.
        if (nPayroll > nCap && nIncoming > nOutgoing) {
            Get_Team_Nickname(nTeam, szName, sizeof szName);
            return Refuse_Trade(szReason, "%s would exceed league salary cap.", szName, 0);
        }
    }
    return 1;
}

// The checks run in a fixed order: well-formedness, then roster sizes, then the cap. An offer that
// is not well formed returns 0 without writing any reason, and szReason may be null.
int Check_Trade_Legality(const TRADE_OFFER* pOffer, char* szReason) {
    if (!Validate_Trade_Offer(pOffer))
        return 0;
    TRADE_MOVEMENT move = Count_Trade_Movement(pOffer);
    return Check_Roster_Sizes(pOffer, &move, szReason) && Check_Salary_Cap(pOffer, &move, szReason);
}

// Counts every pick still to be made, as Find_Team_Draft_Pick numbers them: while a draft runs,
// the picks it has made are left out. Ending a draft whose pool ran dry is the draft loop's step.
int Count_Team_Draft_Picks_Three_Years(int nTeam) {
    int nCount = 0;
    int nYear, nRound, nColumn;
    // Pick indices are tried from 0 upward until the first one that is not found, so the count
    // assumes the indices have no gaps.
    while (Find_Team_Draft_Pick(nTeam, nCount, &nYear, &nRound, &nColumn))
        nCount++;
    return nCount;
}

// Duplicates of any item are rejected, picks included. Since items are packed, a free last place
// means the side has room, and the range test keeps the EMPTY_TRADE_ITEM marker itself from being
// added.
int Can_Add_Trade_Item(const TRADE_OFFER* pOffer, int nSide, int nItem) {
    if (!pOffer || nSide < 0 || nSide >= TRADE_SIDES || nItem < 0 || nItem >= EMPTY_TRADE_ITEM)
        return 0;
    if (Is_Trade_Item_Listed(pOffer, nSide, nItem))
        return 0;
    return pOffer->aabItems[nSide][TRADE_SIDE_ITEMS - 1] == EMPTY_TRADE_ITEM;
}

void Add_Trade_Item(TRADE_OFFER* pOffer, int nSide, int nItem) {
    if (!pOffer || nSide < 0 || nSide >= TRADE_SIDES || nItem < 0 || nItem >= EMPTY_TRADE_ITEM)
        return;
    int nCount = Count_Trade_Offer_Items(pOffer, nSide);
    // A full side has its last entry overwritten rather than refused, and duplicates are not
    // checked, so callers test Can_Add_Trade_Item first.
    int nEntry = nCount < TRADE_SIDE_ITEMS ? nCount : TRADE_SIDE_ITEMS - 1;
    pOffer->aabItems[nSide][nEntry] = (uint8_t)nItem;
}

// Later entries shift down one place and the last becomes empty, so the list stays packed;
// removing an entry past the count only shifts empty places.
void Remove_Trade_Item(TRADE_OFFER* pOffer, int nSide, int nEntry) {
    if (!pOffer || nSide < 0 || nSide >= TRADE_SIDES || nEntry < 0 || nEntry >= TRADE_SIDE_ITEMS)
        return;
    for (int n = nEntry; n < TRADE_SIDE_ITEMS - 1; n++)
        pOffer->aabItems[nSide][n] = pOffer->aabItems[nSide][n + 1];
    pOffer->aabItems[nSide][TRADE_SIDE_ITEMS - 1] = EMPTY_TRADE_ITEM;
}

// Salaries (not cap charges) of the players one side gives.
static int64_t Sum_Side_Salaries(const TRADE_OFFER* pOffer, int nSide) {
    int64_t nSum = 0;
    int nCount = Count_Trade_Offer_Items(pOffer, nSide);
    for (int n = 0; n < nCount; n++) {
        int nItem = pOffer->aabItems[nSide][n];
        if (Is_Trade_Item_Player(pOffer, nSide, nItem))
            nSum += Get_Player_Vital_Stat(pOffer->acTeam[nSide], nItem, VITAL_SALARY);
    }
    return nSum;
}

// Only side 0's debt is considered. A side 0 team whose cash is below zero is refused when it
// would take on more salary than it sends; for example, taking 900 in salaries while sending 700
// is refused.
int Is_Trade_Refused_For_Debt(const TRADE_OFFER* pOffer) {
    if (!pOffer || !Is_Trade_Team(pOffer->acTeam[0]) || !Is_Trade_Team(pOffer->acTeam[1]))
        return 0;
    if (Get_Team_Financial_Stat(pOffer->acTeam[0], FIN_CASH) >= 0)
        return 0;
    return Sum_Side_Salaries(pOffer, 1) > Sum_Side_Salaries(pOffer, 0);
}
