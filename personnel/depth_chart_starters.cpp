// A depth chart that its team keeps by hand through a trade: the starters who stay keep their
// places, and each place a departed starter leaves goes to the best player left for its position,
// so that no newcomer or shifted player stands at another position's place.
#include "database/players.h"
#include "database/players_writes.h"
#include "personnel/personnel_internal.h"

void Note_Depth_Chart_Starters(int nTeam, DEPTH_CHART_STARTERS* pStarters) {
    for (int nUnit = 0; nUnit < UNIT_COUNT; nUnit++) {
        for (int n = 0; n < DEPTH_CHART_STARTER_LIMIT; n++) {
            uint8_t nSlot = n < Get_Unit_Starter_Count(nUnit)
                                ? Get_N_Team_Unit_Player(nUnit, nTeam, n)
                                : NO_SLOT_BYTE;
            pStarters->anIds[nUnit][n] =
                nSlot == NO_SLOT_BYTE ? 0 : Get_Player_Vital_Stat(nTeam, nSlot, VITAL_PLAYER_ID);
        }
    }
}

// The slot from nFrom to nLast that holds the player id; -1 when none does.
static int Find_Id_From(int nTeam, int nId, int nFrom, int nLast) {
    for (int nSlot = nFrom; nId != 0 && nSlot <= nLast; nSlot++) {
        if (Get_Player_Vital_Stat(nTeam, nSlot, VITAL_PLAYER_ID) == nId)
            return nSlot;
    }
    return -1;
}

static int Is_Later_Starter(const int* anIds, int n, int nId) {
    for (int k = n + 1; k < DEPTH_CHART_STARTER_LIMIT; k++) {
        if (anIds[k] != 0 && anIds[k] == nId)
            return 1;
    }
    return 0;
}

// The best player from nFrom to nLast for place n, leaving out the unit's later starters who
// stay; -1 when nobody is left.
static int Choose_Place_Holder(int nTeam, int nUnit, const int* anIds, int n, int nFrom,
                               int nLast) {
    int nPosition = Get_Depth_Chart_Slot_Position(nTeam, nUnit, n);
    int nBest = -1, nBestScore = 0;
    for (int nSlot = nFrom; nSlot <= nLast; nSlot++) {
        if (Is_Later_Starter(anIds, n, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_PLAYER_ID)))
            continue;
        int nScore = Get_Player_Depth_Chart_Score(nTeam, nSlot, nPosition, 0);
        if (nBest < 0 || nScore > nBestScore) {
            nBest = nSlot;
            nBestScore = nScore;
        }
    }
    return nBest;
}

// The roster is sorted by unit and has no gaps.
void Restore_Depth_Chart_Starters(int nTeam, const DEPTH_CHART_STARTERS* pStarters) {
    for (int nUnit = 0; nUnit < UNIT_COUNT; nUnit++) {
        int nEmpty;
        uint8_t nFirst = Find_Team_Unit_Player(nTeam, nUnit, &nEmpty);
        uint8_t nLast = Find_Team_Unit_Last_Player(nTeam, nUnit);
        if (nFirst == NO_SLOT_BYTE || nLast == NO_SLOT_BYTE)
            continue;
        const int* anIds = pStarters->anIds[nUnit];
        for (int n = 0; n < Get_Unit_Starter_Count(nUnit) && nFirst + n <= nLast; n++) {
            int nPlace = nFirst + n;
            int nSlot = Find_Id_From(nTeam, anIds[n], nPlace, nLast);
            if (nSlot < 0)
                nSlot = Choose_Place_Holder(nTeam, nUnit, anIds, n, nPlace, nLast);
            if (nSlot >= 0 && nSlot != nPlace)
                Swap_Players(nTeam, nSlot, nTeam, nPlace);
        }
    }
}
