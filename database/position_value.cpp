// A player's value at a position: the overall rating shown and used everywhere.
#include <float.h>
#include <math.h>
#include <string.h>

#include "database/league_block.h"
#include "database/players.h"
#include "database/ratings_internal.h"

// The values are single-precision results: no wider intermediate arithmetic.
static_assert(FLT_EVAL_METHOD == 0);

// Weights of Run Defense, Pass Rush, Pass Coverage, Turnovers and Tackling, DE..S.
static const float kDefensiveWeights[5][5] = {
    {0.33f, 0.46f, 0.02f, 0.05f, 0.21f},  // DE
    {0.35f, 0.33f, 0.0f, 0.05f, 0.25f},   // DT
    {0.26f, 0.36f, 0.1f, 0.08f, 0.26f},   // LB
    {0.03f, 0.03f, 0.65f, 0.16f, 0.04f},  // CB
    {0.1f, 0.1f, 0.57f, 0.12f, 0.16f},    // S
};

static const int kDefensiveRatings[5] = {RATING_RUN_DEFENSE, RATING_PASS_RUSH, RATING_PASS_COVERAGE,
                                         RATING_TURNOVERS, RATING_TACKLING};

// Position formulas: weighted sums of ratings, less a constant where the formula has one.
static const WEIGHTED_RATING kQuarterbackTerms[] = {{RATING_ACCURACY, 0.39f},
                                                    {RATING_CONTROL, 0.39f},
                                                    {RATING_DISTANCE, 0.17f},
                                                    {RATING_RED_ZONE, 0.22f},
                                                    {RATING_MOBILITY, 0.09f}};
static const WEIGHTED_RATING kRunningBackTerms[] = {
    {RATING_SPEED, 0.15f},         {RATING_POWER, 0.15f},       {RATING_RED_ZONE, 0.24f},
    {RATING_QUICKNESS, 0.15f},     {RATING_VISION, 0.22f},      {RATING_HANDS, 0.21f},
    {RATING_PASS_BLOCKING, 0.05f}, {RATING_RUN_BLOCKING, 0.05f}};
static const WEIGHTED_RATING kFullbackTerms[] = {
    {RATING_SPEED, 0.03f},  {RATING_RECEIVING, 0.1f},     {RATING_RED_ZONE, 0.1f},
    {RATING_HANDS, 0.05f},  {RATING_POWER, 0.15f},        {RATING_QUICKNESS, 0.03f},
    {RATING_VISION, 0.05f}, {RATING_PASS_BLOCKING, 0.2f}, {RATING_RUN_BLOCKING, 0.32f}};
static const WEIGHTED_RATING kTightEndTerms[] = {
    {RATING_RECEIVING, 0.4f},      {RATING_HANDS, 0.08f},      {RATING_POWER, 0.12f},
    {RATING_RED_ZONE, 0.15f},      {RATING_QUICKNESS, 0.05f},  {RATING_VISION, 0.07f},
    {RATING_PASS_BLOCKING, 0.05f}, {RATING_RUN_BLOCKING, 0.2f}};
static const WEIGHTED_RATING kReceiverTerms[] = {
    {RATING_SPEED, 0.1f},   {RATING_RECEIVING, 0.6f},     {RATING_HANDS, 0.07f},
    {RATING_POWER, 0.05f},  {RATING_RED_ZONE, 0.13f},     {RATING_QUICKNESS, 0.07f},
    {RATING_VISION, 0.07f}, {RATING_PASS_BLOCKING, 0.06f}};
static const WEIGHTED_RATING kLinemanTerms[] = {
    {RATING_PASS_BLOCKING, 0.48f}, {RATING_RUN_BLOCKING, 0.48f}, {RATING_DISCIPLINE, 0.067f}};
static const WEIGHTED_RATING kKickerTerms[] = {{RATING_FG_DISTANCE, 0.55f},
                                               {RATING_FG_ACCURACY, 0.55f}};
static const WEIGHTED_RATING kPunterTerms[] = {{RATING_PUNT_DISTANCE, 0.8f},
                                               {RATING_PUNT_ACCURACY, 0.3f}};

// The formulas read each rating through a reader: the player's record (a rating repaired on read
// is written back, as Get_Player_Rating does) or a set of ratings (repaired alike, written nowhere).
struct RECORD_RATINGS {
    int nTeam, nSlot;
    float operator()(int nRating) const {
        return Get_Player_Rating(nTeam, nSlot, nRating);
    }
};

struct GIVEN_RATINGS {
    const float* afRatings;
    float operator()(int nRating) const {
        return Get_Repaired_Rating(nRating, afRatings[nRating]);
    }
};

// Σ weight × rating over the terms in order.
template <typename READ, int N>
static float Sum_Terms(READ read, const WEIGHTED_RATING (&aTerms)[N]) {
    float fSum = 0.0f;
    for (int k = 0; k < N; k++)
        fSum += aTerms[k].fWeight * read(aTerms[k].nRating);
    return fSum;
}

template <typename READ>
static float Get_Raw_Running_Back_Value(READ read) {
    float fValue = Sum_Terms(read, kRunningBackTerms) - 10.0f;
    float fReceiving = read(RATING_RECEIVING);
    if (fValue < fReceiving)
        fValue = 0.87f * fValue + 0.13f * fReceiving;
    return fValue;
}

template <typename READ>
static float Get_Raw_Defensive_Value(READ read, int nPosition) {
    const float* pWeights = kDefensiveWeights[nPosition - POS_DE];
    float fSum = 0.0f;
    for (int k = 0; k < 5; k++) {
        float fValue = read(kDefensiveRatings[k]);
        fSum += pWeights[k] * (fValue * fValue);
    }
    return (fSum + 3900.0f) / 125.0f;
}

// Specialists are pulled toward 75; then everything is squeezed toward 70..90.
static float Squeeze_Position_Value(int nExpanded, float fValue) {
    if (nExpanded == ROLE_LS || nExpanded == ROLE_ST)
        fValue = (fValue + 150.0f) / 3.0f;
    if (fValue > 90.0f)
        fValue = (fValue + 90.0f) * 0.5f;
    if (fValue < 70.0f)
        fValue = (70.0f + fValue) * 0.5f;
    return fValue;
}

template <typename READ>
static float Get_Position_Value(READ read, int nPosition, int nExpanded);

// A fullback is worth at least his whole value as a running back.
template <typename READ>
static float Get_Raw_Fullback_Value(READ read, int nExpanded) {
    float fValue = Sum_Terms(read, kFullbackTerms);
    float fAsBack = Get_Position_Value(read, POS_RB, nExpanded);
    return fValue > fAsBack ? fValue : fAsBack;
}

// The position's formula before any squeezing; 0 outside the 15 positions.
template <typename READ>
static float Get_Raw_Position_Value(READ read, int nPosition, int nExpanded) {
    switch (nPosition) {
    case POS_QB: return Sum_Terms(read, kQuarterbackTerms) - 17.0f;
    case POS_RB: return Get_Raw_Running_Back_Value(read);
    case POS_FB: return Get_Raw_Fullback_Value(read, nExpanded);
    case POS_TE: return Sum_Terms(read, kTightEndTerms);
    case POS_WR: return Sum_Terms(read, kReceiverTerms) - 10.0f;
    case POS_T:
    case POS_G:
    case POS_C: return Sum_Terms(read, kLinemanTerms);
    case POS_DE:
    case POS_DT:
    case POS_LB:
    case POS_CB:
    case POS_S: return Get_Raw_Defensive_Value(read, nPosition);
    case POS_K: return Sum_Terms(read, kKickerTerms) - 11.0f;
    case POS_P: return Sum_Terms(read, kPunterTerms) - 10.0f;
    default: return 0.0f;
    }
}

template <typename READ>
static float Get_Position_Value(READ read, int nPosition, int nExpanded) {
    return Squeeze_Position_Value(nExpanded, Get_Raw_Position_Value(read, nPosition, nExpanded));
}

static int Get_Expanded_Position(int nTeam, int nSlot) {
    return Is_Valid_Player_Index(nTeam, nSlot)
               ? Get_Player_Byte_Stat(nTeam, nSlot, BYTE_EXPANDED_POSITION)
               : 0;
}

static float Work_Out_Position_Rating(int nTeam, int nSlot, int nPosition) {
    return Get_Position_Value(RECORD_RATINGS{nTeam, nSlot}, nPosition,
                              Get_Expanded_Position(nTeam, nSlot));
}

float Get_Overall_Of_Ratings(int nTeam, int nSlot, const float* afRatings) {
    return Get_Position_Value(GIVEN_RATINGS{afRatings},
                              Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION),
                              Get_Expanded_Position(nTeam, nSlot));
}

// What the position formulas read of a record: the ratings as stored and the expanded position.
// A sorted roster moves the version of every record while their ratings stay.
struct POSITION_INPUTS {
    float afRatings[RATING_STORED];
    int8_t nExpanded;
    void Read(const PLAYER* pPlayer) {
        memcpy(afRatings, pPlayer->afRatings, sizeof afRatings);
        nExpanded = pPlayer->anByteStats[BYTE_EXPANDED_POSITION];
    }
    bool Are_Same(const PLAYER* pPlayer) const {
        return nExpanded == pPlayer->anByteStats[BYTE_EXPANDED_POSITION] &&
               memcmp(afRatings, pPlayer->afRatings, sizeof afRatings) == 0;
    }
};

// A player's value at each position, kept against his version or his ratings.
static KEPT_PLAYER_TABLE<POSITION_COUNT, POSITION_INPUTS> s_aaKeptPositionRatings;

int Are_Kept_Position_Ratings_Current(void) {
    return Are_Kept_Player_Values_Current<POSITION_COUNT>(s_aaKeptPositionRatings,
                                                          Work_Out_Position_Rating);
}

float Compute_Position_Rating(int nTeam, int nSlot, int nPosition) {
    if (!Is_Valid_Player_Index(nTeam, nSlot) || nPosition < 0 || nPosition >= POSITION_COUNT ||
        !Are_Derived_Caches_On())
        return Work_Out_Position_Rating(nTeam, nSlot, nPosition);
    return Get_Kept_Player_Value<POSITION_COUNT>(s_aaKeptPositionRatings, nTeam, nSlot, nPosition,
                                                 Work_Out_Position_Rating);
}

// Every rating reads at least the floor, so no overall is below 35: none needs the repair of a
// broken overall.
float Get_Player_Overall_Rating(int nTeam, int nSlot) {
    return Compute_Position_Rating(nTeam, nSlot,
                                   Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION));
}
