// Rating formulas shared by the rating files: a weighted sum of a player's ratings.
#pragma once

#include <stdint.h>

#include "core/core.h"
#include "database/league_block.h"
#include "database/players.h"

typedef struct WEIGHTED_RATING {
    int nRating;
    float fWeight;
} WEIGHTED_RATING;

// Σ weight × rating over the terms in order, each rating read through Get_Player_Rating.
float Sum_Weighted_Ratings(int nTeam, int nSlot, const WEIGHTED_RATING* pTerms, int nCount);

template <int N>
float Sum_Weighted_Ratings(int nTeam, int nSlot, const WEIGHTED_RATING (&aTerms)[N]) {
    return Sum_Weighted_Ratings(nTeam, nSlot, aTerms, N);
}

// A stored rating as a read answers it: not a number reads the target mean, a value below the
// floor the floor. nRating is a stored rating.
float Get_Repaired_Rating(int nRating, float fStored);
// The overall of the player's position and role worked out from the ratings given, as his record
// would give it holding them; writes nothing.
float Get_Overall_Of_Ratings(int nTeam, int nSlot, const float* afRatings);

// Values that a player's record alone decides (his composite ratings, his value at each
// position), kept for each team and slot against his version. A value is kept only when working
// it out drew and wrote nothing (a repaired rating changes the version).
template <int COUNT>
struct KEPT_PLAYER_VALUES {
    uint64_t uVersion;
    unsigned uKept;  // a bit for each kind
    float afValues[COUNT];
};

template <int COUNT>
using KEPT_PLAYER_TABLE = KEPT_PLAYER_VALUES<COUNT>[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM];

// Kind nKind of the player, worked out by workOut(nTeam, nSlot, nKind) and kept when that drew and
// wrote nothing; uVersion is his version before. Out of line, so that a kept answer saves no
// registers.
template <int COUNT, typename WORK_OUT>
[[gnu::noinline]] float Work_Out_Kept_Player_Value(KEPT_PLAYER_TABLE<COUNT>& table, int nTeam,
                                                   int nSlot, int nKind, uint64_t uVersion,
                                                   WORK_OUT workOut) {
    uint64_t uDraws = Count_Random_Draws();
    float fValue = workOut(nTeam, nSlot, nKind);
    if (Get_Player_Version(nTeam, nSlot) != uVersion || Count_Random_Draws() != uDraws)
        return fValue;
    KEPT_PLAYER_VALUES<COUNT>* pKept = &table[nTeam][nSlot];
    if (pKept->uVersion != uVersion) {
        pKept->uVersion = uVersion;
        pKept->uKept = 0;
    }
    pKept->uKept |= 1u << nKind;
    pKept->afValues[nKind] = fValue;
    return fValue;
}

// The kept value, or one worked out. Team and slot are valid and the caches on.
template <int COUNT, typename WORK_OUT>
inline float Get_Kept_Player_Value(KEPT_PLAYER_TABLE<COUNT>& table, int nTeam, int nSlot, int nKind,
                                   WORK_OUT workOut) {
    const KEPT_PLAYER_VALUES<COUNT>* pKept = &table[nTeam][nSlot];
    uint64_t uVersion = Get_Player_Version(nTeam, nSlot);
    if (pKept->uVersion == uVersion && (pKept->uKept & (1u << nKind)))
        return pKept->afValues[nKind];
    return Work_Out_Kept_Player_Value<COUNT>(table, nTeam, nSlot, nKind, uVersion, workOut);
}

// 1 when every value still answered for its player's version is what working it out gives.
template <int COUNT, typename WORK_OUT>
int Are_Kept_Player_Values_Current(const KEPT_PLAYER_TABLE<COUNT>& table, WORK_OUT workOut) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            const KEPT_PLAYER_VALUES<COUNT>* pKept = &table[nTeam][nSlot];
            if (pKept->uKept == 0 || pKept->uVersion != Get_Player_Version(nTeam, nSlot))
                continue;
            for (int nKind = 0; nKind < COUNT; nKind++) {
                if ((pKept->uKept & (1u << nKind)) &&
                    workOut(nTeam, nSlot, nKind) != pKept->afValues[nKind])
                    return 0;
            }
        }
    }
    return 1;
}
