// Sums over a team's players: its prorated bonuses and its payroll, the cap impacts of its 51
// dearest players. A season asks for every team's payroll with each fair salary worked out, so
// the payroll is kept per team against what it reads: the team's players (their abilities'
// version, which every write but an injury's moves: a game's injuries leave every cap charge as
// it was), the season year and the inflation the minimum salaries come from, and whether the team
// is in use.
// A fantasy draft sums the players drafted to the team, wherever they are, and keeps nothing.
#include <stdint.h>

#include <algorithm>
#include <functional>

#include "core/core.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/finance_internal.h"

namespace {

bool Is_Fantasy_Draft_Under_Way() {
    return Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT) >= FANTASY_DRAFT_UNDER_WAY;
}

// The vital stat of the team's players; during a fantasy draft of every player drafted to it.
// Returns how many values were written.
int Collect_Team_Player_Values(int nTeam, int nVital, int* anValues) {
    int nCount = 0;
    if (Is_Fantasy_Draft_Under_Way()) {
        for (int nOwner = 0; nOwner < TOTAL_NUMBER_OF_TEAMS; nOwner++) {
            for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
                if (Is_Player_Slot_Used(nOwner, nSlot) &&
                    Get_Player_Vital_Stat(nOwner, nSlot, VITAL_DRAFTED_TO) == nTeam)
                    anValues[nCount++] = Get_Player_Vital_Stat(nOwner, nSlot, nVital);
            }
        }
        return nCount;
    }
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        if (Is_Player_Slot_Used(nTeam, nSlot))
            anValues[nCount++] = Get_Player_Vital_Stat(nTeam, nSlot, nVital);
    }
    return nCount;
}

// The payroll's parts: the sum of the largest PAYROLL_SLOTS values (of all when fewer), how many
// it holds and the smallest of them.
struct PAYROLL_SUM {
    int64_t nSum;
    int nCount;
    int nSmallest;
};

// Outside a fantasy draft only the largest PAYROLL_SLOTS values count; during one, all of them.
PAYROLL_SUM Sum_Payroll_Values(int* anValues, int nCount) {
    if (!Is_Fantasy_Draft_Under_Way() && nCount > PAYROLL_SLOTS) {
        // The largest PAYROLL_SLOTS values to the front, in no order: only their sum and least
        // are read.
        std::nth_element(anValues, anValues + PAYROLL_SLOTS - 1, anValues + nCount,
                         std::greater<int>());
        nCount = PAYROLL_SLOTS;
    }
    PAYROLL_SUM sum = {0, nCount, 0};
    for (int i = 0; i < nCount; i++) {
        sum.nSum += anValues[i];
        if (i == 0 || anValues[i] < sum.nSmallest)
            sum.nSmallest = anValues[i];
    }
    return sum;
}

PAYROLL_SUM Work_Out_Payroll(int nTeam) {
    int anValues[TOTAL_NUMBER_OF_TEAMS * PLAYERS_PER_TEAM];
    int nCount = Collect_Team_Player_Values(nTeam, VITAL_CAP_IMPACT, anValues);
    return Sum_Payroll_Values(anValues, nCount);
}

// What a kept payroll was worked out from.
struct PAYROLL_KEY {
    uint64_t uPlayersVersion;
    int nYear;
    int nInflation;
    int bValid;
};

PAYROLL_KEY Get_Payroll_Key(int nTeam) {
    return {Get_Team_Abilities_Version(nTeam), Get_Season_Year(),
            Get_Universe_Stat(UNIVERSE_INFLATION), Is_Valid_Team(nTeam)};
}

bool Are_Same_Keys(const PAYROLL_KEY& a, const PAYROLL_KEY& b) {
    return a.uPlayersVersion == b.uPlayersVersion && a.nYear == b.nYear &&
           a.nInflation == b.nInflation && a.bValid == b.bValid;
}

struct KEPT_PAYROLL {
    bool bKnown;
    PAYROLL_KEY key;
    PAYROLL_SUM sum;
};

KEPT_PAYROLL gKeptPayrolls[TOTAL_NUMBER_OF_TEAMS];

bool Is_Kept_Payroll_Current(int nTeam) {
    const KEPT_PAYROLL& kept = gKeptPayrolls[nTeam];
    return kept.bKnown && !Is_Fantasy_Draft_Under_Way() &&
           Are_Same_Keys(kept.key, Get_Payroll_Key(nTeam));
}

PAYROLL_SUM Get_Payroll_Sum(int nTeam) {
    if (nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS || !Are_Derived_Caches_On() ||
        Is_Fantasy_Draft_Under_Way())
        return Work_Out_Payroll(nTeam);
    KEPT_PAYROLL& kept = gKeptPayrolls[nTeam];
    PAYROLL_KEY key = Get_Payroll_Key(nTeam);
    if (!kept.bKnown || !Are_Same_Keys(kept.key, key)) {
        kept.sum = Work_Out_Payroll(nTeam);
        kept.key = key;
        kept.bKnown = true;
    }
    return kept.sum;
}

}  // namespace

int Get_Team_Prorated_Bonuses(int nTeam) {
    int anValues[TOTAL_NUMBER_OF_TEAMS * PLAYERS_PER_TEAM];
    int nCount = Collect_Team_Player_Values(nTeam, VITAL_PRORATED_BONUS, anValues);
    int64_t nSum = 0;
    for (int i = 0; i < nCount; i++)
        nSum += anValues[i];
    return (int)nSum;
}

int Get_Team_Payroll(int nTeam) {
    return (int)Get_Payroll_Sum(nTeam).nSum;
}

// The payroll with one more cap impact: it takes the place of the smallest counted when the
// payroll's slots are full and it is larger.
int Get_Team_Payroll_With_Impact(int nTeam, int nImpact) {
    PAYROLL_SUM sum = Get_Payroll_Sum(nTeam);
    if (Is_Fantasy_Draft_Under_Way() || sum.nCount < PAYROLL_SLOTS)
        return (int)(sum.nSum + nImpact);
    int64_t nGain = (int64_t)nImpact - sum.nSmallest;
    return (int)(sum.nSum + (nGain > 0 ? nGain : 0));
}

int Are_Kept_Team_Payrolls_Current(void) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        if (!Is_Kept_Payroll_Current(nTeam))
            continue;
        PAYROLL_SUM fresh = Work_Out_Payroll(nTeam);
        const PAYROLL_SUM& kept = gKeptPayrolls[nTeam].sum;
        if (fresh.nSum != kept.nSum || fresh.nCount != kept.nCount ||
            fresh.nSmallest != kept.nSmallest)
            return 0;
    }
    return 1;
}
