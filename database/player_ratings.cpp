// Player ratings: the 27 stored floats with their repair on read, the four composite ratings,
// the target means and the batch repair run after a load.
#include <math.h>

#include "core/core.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/database_internal.h"
#include "database/player_internal.h"
#include "database/players_writes.h"
#include "database/ratings_internal.h"

// The league mean each rating is normalised to; a rating that is not a number takes it.
static const float kRatingTargetMeans[RATING_COUNT] = {
    70, 70,              // Health, Durability
    75, 75, 75, 75,      // Accuracy, Distance, Control, Red Zone
    70, 70, 70, 70, 70,  // Mobility, Speed, Power, Quickness, Vision
    70, 70, 70, 70,      // Receiving, Hands, Kick Returns, Punt Returns
    78, 78, 78,          // Pass Blocking, Run Blocking, Discipline
    70, 70, 70, 70, 70,  // Run Defense, Pass Rush, Pass Coverage, Turnovers, Tackling
    75, 75, 75, 75,      // FG Accuracy, FG Distance, Punt Accuracy, Punt Distance
};

int Is_Valid_Player_Index(int nTeam, int nSlot) {
    return nTeam >= 0 && nTeam < TOTAL_NUMBER_OF_TEAMS && nSlot >= 0 && nSlot < PLAYERS_PER_TEAM;
}

float Get_Rating_Target_Mean(int nRating) {
    if (nRating < 0 || nRating >= RATING_COUNT)
        return kRatingTargetMeans[RATING_HEALTH];
    return kRatingTargetMeans[nRating];
}

// The stored rating, repaired and written back: not a number becomes the target mean, a value
// below the floor becomes the floor. Team and slot are valid.
// The value as stored, before any repair or floor; 0 outside the record.
float Get_Player_Stored_Rating(int nTeam, int nSlot, int nRating) {
    if (!Is_Valid_Player_Index(nTeam, nSlot) || nRating < 0 || nRating >= RATING_COUNT)
        return 0.0f;
    return gTeams[nTeam].aPlayers[nSlot].afRatings[nRating];
}

float Get_Repaired_Rating(int nRating, float fStored) {
    if (isnan(fStored))
        return Get_Rating_Target_Mean(nRating);
    return fStored < RATING_FLOOR ? RATING_FLOOR : fStored;
}

static inline float Read_Stored_Rating(int nTeam, int nSlot, int nRating) {
    float fStored = Get_Player_Record(nTeam, nSlot)->afRatings[nRating];
    float fValue = Get_Repaired_Rating(nRating, fStored);
    if (fStored != fValue)
        Edit_Player_Record(nTeam, nSlot, EDIT_PLAYER_DATA)->afRatings[nRating] = fValue;
    return fValue;
}

static const WEIGHTED_RATING kRushingTerms[] = {{RATING_POWER, 0.2f},
                                                {RATING_SPEED, 0.2f},
                                                {RATING_QUICKNESS, 0.25f},
                                                {RATING_VISION, 0.25f},
                                                {RATING_HANDS, 0.1f}};
static const WEIGHTED_RATING kPassingTerms[] = {{RATING_CONTROL, 0.3f},
                                                {RATING_ACCURACY, 0.3f},
                                                {RATING_DISTANCE, 0.2f},
                                                {RATING_RED_ZONE, 0.2f}};
static const WEIGHTED_RATING kBlockingTerms[] = {{RATING_PASS_BLOCKING, 0.5f},
                                                 {RATING_RUN_BLOCKING, 0.5f}};

// A stored rating that Get_Player_Rating answers as read: neither a composite nor Health or
// Durability, which have an answer of their own out of range.
static inline int Is_Plain_Rating(int nRating) {
    return nRating > RATING_DURABILITY && nRating < RATING_COUNT;
}

float Sum_Weighted_Ratings(int nTeam, int nSlot, const WEIGHTED_RATING* pTerms, int nCount) {
    int bValid = Is_Valid_Player_Index(nTeam, nSlot);
    float fSum = 0.0f;
    for (int k = 0; k < nCount; k++) {
        int nRating = pTerms[k].nRating;
        float fValue = bValid && Is_Plain_Rating(nRating)
                           ? Read_Stored_Rating(nTeam, nSlot, nRating)
                           : Get_Player_Rating(nTeam, nSlot, nRating);
        fSum += pTerms[k].fWeight * fValue;
    }
    return fSum;
}

// A quarterback's rushing is averaged with his Mobility.
static float Get_Rushing_Rating(int nTeam, int nSlot) {
    float fValue = Sum_Weighted_Ratings(nTeam, nSlot, kRushingTerms);
    if (Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) == POS_QB)
        fValue = (fValue + Read_Stored_Rating(nTeam, nSlot, RATING_MOBILITY)) / 2.0f;
    return fValue;
}

// 0.1 × the sum of six ratings + 0.4 × Receiving.
static float Get_Receiving_Skill_Rating(int nTeam, int nSlot) {
    static const int kSummed[] = {RATING_QUICKNESS, RATING_SPEED, RATING_POWER,
                                  RATING_VISION,    RATING_HANDS, RATING_RED_ZONE};
    float fSum = 0.0f;
    for (int nRating : kSummed)
        fSum += Read_Stored_Rating(nTeam, nSlot, nRating);
    return 0.1f * fSum + 0.4f * Read_Stored_Rating(nTeam, nSlot, RATING_RECEIVING);
}

static float Get_Passing_Rating(int nTeam, int nSlot) {
    return Sum_Weighted_Ratings(nTeam, nSlot, kPassingTerms);
}

static float Get_Blocking_Rating(int nTeam, int nSlot) {
    return Sum_Weighted_Ratings(nTeam, nSlot, kBlockingTerms);
}

// The four composite ratings of a player, kept against his version.
#define COMPOSITE_COUNT (RATING_BLOCKING - RATING_RUSHING + 1)

static KEPT_PLAYER_TABLE<COMPOSITE_COUNT> s_aaKeptComposites;

static float (*const kWorkOutComposite[COMPOSITE_COUNT])(int nTeam, int nSlot) = {
    Get_Rushing_Rating, Get_Receiving_Skill_Rating, Get_Passing_Rating, Get_Blocking_Rating};

static float Work_Out_Composite(int nTeam, int nSlot, int nKind) {
    return kWorkOutComposite[nKind](nTeam, nSlot);
}

int Are_Kept_Composite_Ratings_Current(void) {
    return Are_Kept_Player_Values_Current<COMPOSITE_COUNT>(s_aaKeptComposites, Work_Out_Composite);
}

// Team and slot are valid.
static inline float Get_Composite_Rating(int nTeam, int nSlot, int nRating) {
    int nKind = nRating - RATING_RUSHING;
    if (!Are_Derived_Caches_On())
        return Work_Out_Composite(nTeam, nSlot, nKind);
    return Get_Kept_Player_Value<COMPOSITE_COUNT>(s_aaKeptComposites, nTeam, nSlot, nKind,
                                                  Work_Out_Composite);
}

float Answer_Player_Rating(int nTeam, int nSlot, int nRating) {
    if (!Is_Valid_Player_Index(nTeam, nSlot) || nRating < 0)
        return RATING_FLOOR;
    float fValue;
    switch (nRating) {
    case RATING_RUSHING:
    case RATING_RECEIVING_SKILL:
    case RATING_PASSING:
    case RATING_BLOCKING: return Get_Composite_Rating(nTeam, nSlot, nRating);
    default:
        if (nRating >= RATING_COUNT) {
            Report_Error("Unrecognized nRating in Get_Player_Rating(%d,%d,[%d])", nTeam, nSlot,
                         nRating);
            return 0.0f;
        }
        fValue = Read_Stored_Rating(nTeam, nSlot, nRating);
    }
    if ((nRating == RATING_HEALTH || nRating == RATING_DURABILITY) &&
        (fValue > VITAL_RATING_LIMIT || fValue < 0.0f))
        return Get_Player_Base_Rating(nTeam, nSlot, nRating);
    return fValue;
}

float Get_Stored_Player_Rating(int nTeam, int nSlot, int nRating) {
    if (!Is_Valid_Player_Index(nTeam, nSlot) || nRating < 0 || nRating >= RATING_COUNT)
        return 0.0f;
    return gTeams[nTeam].aPlayers[nSlot].afRatings[nRating];
}

// An out-of-range rating id is ignored: it would write past the player's ratings.
void Set_Player_Rating(int nTeam, int nSlot, float fValue, int nRating) {
    if (!Is_Valid_Player_Index(nTeam, nSlot) || nRating < 0 || nRating >= RATING_COUNT)
        return;
    if (fabsf(fValue) > RATING_BOUND)
        Report_Error("fValue out of bounds in Set_Player_Rating(%d,%d,%d,[%1f])", nTeam, nSlot,
                     nRating, (double)fValue);
    if (Get_Player_Record(nTeam, nSlot)->afRatings[nRating] != fValue)
        Edit_Player_Record(nTeam, nSlot, EDIT_PLAYER_DATA)->afRatings[nRating] = fValue;
}

// A weak rating that matters at the player's position is lifted toward 60.
float Get_Lifted_Rating(int nTeam, int nSlot, int nRating) {
    float fValue = Get_Player_Rating(nTeam, nSlot, nRating);
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    if (fValue < 60.0f && nRating < RATING_COUNT && Rating_Applies_To_Position(nPosition, nRating))
        fValue = (fValue + 120.0f) / 3.0f;
    return fValue;
}

// After a load: the blocking, Speed and Power ratings of every rostered player are repaired.
void Repair_Missing_Ratings(void) {
    static const int kRepaired[] = {RATING_RUN_BLOCKING, RATING_PASS_BLOCKING, RATING_SPEED,
                                    RATING_POWER};
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        int nCount = Find_Free_Player_Slot(nTeam);
        for (int nSlot = 0; nSlot < nCount; nSlot++) {
            for (int nRating : kRepaired)
                Read_Stored_Rating(nTeam, nSlot, nRating);
        }
    }
}
