// The value of a player's checked overall, the base of his depth-chart score: asked for every
// candidate of every starter spot of a depth chart, it is kept against his version and the season
// year (a running back's value follows the year). One whose work-out drew (a broken overall rolled
// anew) or wrote is never kept.
#include "core/core.h"
#include "database/league.h"
#include "database/players.h"
#include "personnel/personnel.h"

namespace {
struct OVERALL_VALUE_MEMO {
    uint64_t uVersion;
    int nYear;
    int nValue;
    bool bKnown;
};
OVERALL_VALUE_MEMO gOverallValues[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM];
}  // namespace

static int Work_Out_Overall_Value(int nTeam, int nSlot) {
    return Get_Rating_Value(nTeam, nSlot, Get_Checked_Overall_Rating(nTeam, nSlot));
}

static int Is_Overall_Value_Current(const OVERALL_VALUE_MEMO* pMemo, uint64_t uVersion) {
    return pMemo->bKnown && pMemo->uVersion == uVersion && pMemo->nYear == Get_Season_Year();
}

int Get_Checked_Overall_Value(int nTeam, int nSlot) {
    if (!Are_Derived_Caches_On() || !Is_Player_Slot_Used(nTeam, nSlot))
        return Work_Out_Overall_Value(nTeam, nSlot);
    OVERALL_VALUE_MEMO* pMemo = &gOverallValues[nTeam][nSlot];
    uint64_t uVersion = Get_Player_Version(nTeam, nSlot);
    if (Is_Overall_Value_Current(pMemo, uVersion))
        return pMemo->nValue;
    uint64_t uDraws = Count_Random_Draws();
    int nValue = Work_Out_Overall_Value(nTeam, nSlot);
    pMemo->bKnown = Count_Random_Draws() == uDraws && Get_Player_Version(nTeam, nSlot) == uVersion;
    pMemo->uVersion = uVersion;
    pMemo->nYear = Get_Season_Year();
    pMemo->nValue = nValue;
    return nValue;
}

int Are_Kept_Overall_Values_Current(void) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            const OVERALL_VALUE_MEMO* pMemo = &gOverallValues[nTeam][nSlot];
            if (Is_Overall_Value_Current(pMemo, Get_Player_Version(nTeam, nSlot)) &&
                Work_Out_Overall_Value(nTeam, nSlot) != pMemo->nValue)
                return 0;
        }
    }
    return 1;
}
