// A player's potential: his overall once his ratings have grown through the years left before
// his prime.
#include <math.h>
#include <string.h>

#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/database_internal.h"
#include "database/players_writes.h"
#include "database/ratings_internal.h"

#define MAX_GROWTH_YEARS 40  // a prime start at most this far ahead of his age

// A player's potential is asked for thousands of times a week while his record stays the same:
// the last answer is kept (PLAYER_RECORD_MEMO) and given again while the settings are unchanged
// and either his version or what a kept table reads of his record is (a roster sorted or a write
// put back moves the version of a record left as it was). An answer that drew random numbers (a
// broken overall rolled anew) or left the record changed is never kept.
namespace {
struct POTENTIAL_MEMO {
    PLAYER_RECORD_MEMO key;
    float fPotential;
    bool bProjected;  // worked out on a copy of his ratings, so the check can work it out again
};
POTENTIAL_MEMO gPotentialMemos[RECORD_MEMO_CELLS];
}  // namespace

static uint64_t s_uPutBackVersions = 0;

uint64_t Count_Put_Back_Versions(void) {
    return s_uPutBackVersions;
}

// The years of growth before his prime, at most MAX_GROWTH_YEARS; 0 at or past it. No real player
// is more than a few years from his prime; a damaged age or prime start must not keep the ratings
// ageing for thousands of years.
static int Get_Growth_Years(int nTeam, int nSlot) {
    int64_t nYearsToPrime = (int64_t)Get_Player_Vital_Stat(nTeam, nSlot, VITAL_PRIME_START) -
                            Get_Player_Age(nTeam, nSlot);
    if (nYearsToPrime <= 0)
        return 0;
    return nYearsToPrime < MAX_GROWTH_YEARS ? (int)nYearsToPrime : MAX_GROWTH_YEARS;
}

// His overall with his ratings projected through the years on a copy, written nowhere; 0 when a
// year needs what only the record's own ageing does (a repair on read, a report on write).
static int Project_Potential(int nTeam, int nSlot, int nGrowthYears, float* pPotential) {
    float afRatings[RATING_COUNT];
    if (!Project_Player_Ratings(nTeam, nSlot, nGrowthYears, afRatings))
        return 0;
    *pPotential = truncf(Get_Overall_Of_Ratings(nTeam, nSlot, afRatings));
    return 1;
}

// His overall once his ratings have grown through the years: projected where it can be, else the
// record's ratings aged year by year without randomness, the overall read and the ratings put
// back.
static float Work_Out_Potential(int nTeam, int nSlot, int nGrowthYears, int* pbProjected) {
    float fPotential;
    *pbProjected = Project_Potential(nTeam, nSlot, nGrowthYears, &fPotential);
    if (*pbProjected)
        return fPotential;
    float afSaved[RATING_COUNT];
    for (int nRating = 0; nRating < RATING_COUNT; nRating++)
        afSaved[nRating] = Get_Stored_Player_Rating(nTeam, nSlot, nRating);
    for (int nYear = 0; nYear < nGrowthYears; nYear++)
        Age_Player_Ratings(nTeam, nSlot, 0);
    float fOverall = Get_Player_Overall_Rating(nTeam, nSlot);
    for (int nRating = 0; nRating < RATING_COUNT; nRating++)
        Set_Player_Rating(nTeam, nSlot, afSaved[nRating], nRating);
    return truncf(fOverall);
}

// A kept answer is given before the growth years are worked out: it was kept for the same
// record and settings, so for the same years.
float Get_Player_Potential(int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return 0.0f;
    bool bCachesOn = Are_Derived_Caches_On();
    POTENTIAL_MEMO* pMemo = &gPotentialMemos[Get_Record_Memo_Cell(nTeam, nSlot)];
    if (bCachesOn && Does_Record_Memo_Answer(&pMemo->key, nTeam, nSlot))
        return pMemo->fPotential;
    int nGrowthYears = Get_Growth_Years(nTeam, nSlot);
    if (nGrowthYears == 0)
        return truncf(Get_Player_Overall_Rating(nTeam, nSlot));
    int bProjected;
    if (!bCachesOn)
        return Work_Out_Potential(nTeam, nSlot, nGrowthYears, &bProjected);

    Start_Record_Memo(&pMemo->key, nTeam, nSlot);
    uint64_t uDraws = Count_Random_Draws();
    uint64_t uLeagueVersion = Get_League_Players_Version();
    float fPotential = Work_Out_Potential(nTeam, nSlot, nGrowthYears, &bProjected);
    // The record's own ageing writes and puts back: the answer is kept against the version after.
    if (Count_Random_Draws() == uDraws &&
        memcmp(Get_Player_Record(nTeam, nSlot), &pMemo->key.record, sizeof(PLAYER)) == 0) {
        s_uPutBackVersions += Get_League_Players_Version() - uLeagueVersion;
        Keep_Record_Memo(&pMemo->key, Get_Player_Version(nTeam, nSlot));
        pMemo->fPotential = fPotential;
        pMemo->bProjected = bProjected != 0;
    }
    return fPotential;
}

// The potentials projected on a copy are worked out again; those the record's own ageing gave are
// not, as working them out writes.
int Are_Kept_Potentials_Current(void) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            const POTENTIAL_MEMO* pMemo = &gPotentialMemos[Get_Record_Memo_Cell(nTeam, nSlot)];
            if (!pMemo->bProjected ||
                !Is_Record_Memo_Current(&pMemo->key, Get_Player_Version(nTeam, nSlot)))
                continue;
            float fPotential;
            int nGrowthYears = Get_Growth_Years(nTeam, nSlot);
            if (nGrowthYears == 0 || !Project_Potential(nTeam, nSlot, nGrowthYears, &fPotential) ||
                fPotential != pMemo->fPotential)
                return 0;
        }
    }
    return 1;
}
