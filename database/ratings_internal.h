// Rating formulas shared by the rating files: a weighted sum of a player's ratings.
#pragma once

#include <stdint.h>

#include "core/core.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/player_internal.h"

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

// What a kept value reads of a player's record besides his version: nothing, or a copy of the
// fields read, which answers for him when his version moved but they did not. INPUTS has
// Read(pPlayer) and Are_Same(pPlayer).
struct NO_KEPT_INPUTS {
    void Read(const PLAYER*) {}
    bool Are_Same(const PLAYER*) const {
        return false;
    }
};

// Values that a player's record alone decides (his composite ratings, his value at each
// position), kept for each team and slot against his version, or failing it against the inputs
// they read. A value is kept only when working it out drew and wrote nothing (a repaired rating
// changes the version).
template <int COUNT, typename INPUTS = NO_KEPT_INPUTS>
struct KEPT_PLAYER_VALUES {
    uint64_t uVersion;
    unsigned uKept;  // a bit for each kind
    float afValues[COUNT];
    INPUTS inputs;  // as they were at uVersion
};

template <int COUNT, typename INPUTS = NO_KEPT_INPUTS>
using KEPT_PLAYER_TABLE = KEPT_PLAYER_VALUES<COUNT, INPUTS>[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM];

// Kind nKind of the player, worked out by workOut(nTeam, nSlot, nKind) and kept when that drew and
// wrote nothing; uVersion is his version before. Values kept at another version answer when
// their inputs are his as they stand: they then take his version. Out of line, so that a kept
// answer saves no registers.
template <int COUNT, typename INPUTS, typename WORK_OUT>
[[gnu::noinline]] float Work_Out_Kept_Player_Value(KEPT_PLAYER_TABLE<COUNT, INPUTS>& table,
                                                   int nTeam, int nSlot, int nKind,
                                                   uint64_t uVersion, WORK_OUT workOut) {
    KEPT_PLAYER_VALUES<COUNT, INPUTS>* pKept = &table[nTeam][nSlot];
    const PLAYER* pPlayer = Get_Player_Record(nTeam, nSlot);
    if (pKept->uVersion != uVersion && pKept->uKept != 0 && pKept->inputs.Are_Same(pPlayer)) {
        pKept->uVersion = uVersion;
        if (pKept->uKept & (1u << nKind))
            return pKept->afValues[nKind];
    }
    uint64_t uDraws = Count_Random_Draws();
    float fValue = workOut(nTeam, nSlot, nKind);
    if (Get_Player_Version(nTeam, nSlot) != uVersion || Count_Random_Draws() != uDraws)
        return fValue;
    if (pKept->uVersion != uVersion) {
        pKept->uVersion = uVersion;
        pKept->uKept = 0;
        pKept->inputs.Read(pPlayer);
    }
    pKept->uKept |= 1u << nKind;
    pKept->afValues[nKind] = fValue;
    return fValue;
}

// The kept value, or one worked out. Team and slot are valid and the caches on.
template <int COUNT, typename INPUTS, typename WORK_OUT>
inline float Get_Kept_Player_Value(KEPT_PLAYER_TABLE<COUNT, INPUTS>& table, int nTeam, int nSlot,
                                   int nKind, WORK_OUT workOut) {
    const KEPT_PLAYER_VALUES<COUNT, INPUTS>* pKept = &table[nTeam][nSlot];
    uint64_t uVersion = Get_Player_Version(nTeam, nSlot);
    if (pKept->uVersion == uVersion && (pKept->uKept & (1u << nKind)))
        return pKept->afValues[nKind];
    return Work_Out_Kept_Player_Value<COUNT, INPUTS>(table, nTeam, nSlot, nKind, uVersion,
                                                     workOut);
}

// 1 when every value still answered for its player's version is what working it out gives.
template <int COUNT, typename INPUTS, typename WORK_OUT>
int Are_Kept_Player_Values_Current(const KEPT_PLAYER_TABLE<COUNT, INPUTS>& table,
                                   WORK_OUT workOut) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            const KEPT_PLAYER_VALUES<COUNT, INPUTS>* pKept = &table[nTeam][nSlot];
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

// What a value worked out from a player's record and the season's settings alone is kept against:
// his version, or failing it his record, as a sorted roster moves the version of records it
// leaves as they were; the season year and the ageing settings.
struct PLAYER_RECORD_MEMO {
    PLAYER record;
    uint64_t uVersion;
    PLAYER_VALUE_SETTINGS settings;
    bool bKnown;
};

// 1 when the settings stand and the version is uVersion.
int Is_Record_Memo_Current(const PLAYER_RECORD_MEMO* pMemo, uint64_t uVersion);
// 1 when the memo answers for the player as he stands: it is current, or the settings stand and
// his record differs from the one kept only in fields no kept table reads (the memo then takes
// his version).
int Does_Record_Memo_Answer(PLAYER_RECORD_MEMO* pMemo, int nTeam, int nSlot);
// Copies his record as it stands to the memo, which answers nothing until kept.
void Start_Record_Memo(PLAYER_RECORD_MEMO* pMemo, int nTeam, int nSlot);
// Keeps the answer worked out from the record started with: the settings as they stand and
// uVersion.
void Keep_Record_Memo(PLAYER_RECORD_MEMO* pMemo, uint64_t uVersion);

// The kept potentials and worths live in cells that follow their records: a swap or move of two
// records swaps their slots' cell numbers (their records are compared before they answer in the
// new slots). Team and slot are valid.
#define RECORD_MEMO_CELLS (TOTAL_NUMBER_OF_TEAMS * PLAYERS_PER_TEAM)
int Get_Record_Memo_Cell(int nTeam, int nSlot);
void Swap_Record_Memo_Cells(int nTeamA, int nSlotA, int nTeamB, int nSlotB);
