// Unit strengths: the players of a side on the field for the current play weighed into factors
// near 1, each pulled softly toward its limits. A play asks for the same strength many times, so
// each is kept with the on-field players it was worked out from.
#include <math.h>
#include <string.h>

#include "database/games.h"
#include "database/player_stats.h"
#include "database/teams.h"
#include "engine/engine_internal.h"

#define WIDE_LOW (1.0f / 1.33f)
#define WIDE_HIGH 1.33f
#define LINE_LOW (1.0f / 1.42f)
#define LINE_HIGH 1.42f
#define HOME_EDGE 0.05f
#define POSTSEASON_HOME_EDGE 0.1f
#define DIFFICULTY_STEP 0.05f
#define EARLIEST_POSTSEASON_WEEK 3

// A side's on-field spot, or NO_PLAYER when the spot holds nobody who can be read.
static int Get_Spot_Player(GAME* pGame, int bSide, int nSpot) {
    int nTeam = pGame->anTeams[bSide];
    int nSlot = pGame->aabOnField[bSide][nSpot];
    if (nTeam < 0 || nTeam > LAST_DRAFT_POOL_TEAM || nSlot >= PLAYERS_PER_TEAM)
        return NO_PLAYER;
    return nSlot;
}

// The rating of a spot's player; an empty spot counts the floor.
static float Spot_Rating(GAME* pGame, int bSide, int nSpot, int nRating) {
    int nSlot = Get_Spot_Player(pGame, bSide, nSpot);
    if (nSlot == NO_PLAYER)
        return RATING_FLOOR;
    return Get_Player_Rating(pGame->anTeams[bSide], nSlot, nRating);
}

// What a strength of a side reads is its team's on-field slots and those players' ratings (and
// positions): a kept value is answered while the team and its slots are the ones it was worked
// out from and no write has reached those players since (a write to a player, or one to the whole
// team, changes his version). A side lines up in a few formations again and again, so each kind
// keeps the values of many sets of players on the field, found by a hash of the team and slots:
// a set is looked for in its own bucket alone.
enum KEPT_STRENGTH_KIND {
    KEPT_RECEIVING_CORPS,
    KEPT_BACKFIELD_RUNNING,
    KEPT_RUN_BLOCKING,
    KEPT_PASS_PROTECTION,
    KEPT_LINE_DISCIPLINE,
    KEPT_RUN_DEFENSE,
    KEPT_TACKLING,
    KEPT_PASS_COVERAGE,
    KEPT_PASS_RUSH,
    KEPT_BALL_HAWKING,
    KEPT_FUMBLE_FORCING,
    KEPT_STRENGTH_COUNT
};

#define KEPT_BUCKET_BITS 6
#define KEPT_BUCKETS (1 << KEPT_BUCKET_BITS)  // for each kind
#define KEPT_WAYS 2                           // sets a bucket holds: the latest, the one before

// The 11 on-field slots of a side as two words, so that a set is compared at once.
typedef struct ON_FIELD_KEY {
    uint64_t uLow;
    uint64_t uHigh;
} ON_FIELD_KEY;

static ON_FIELD_KEY Make_On_Field_Key(const uint8_t abOnField[FORMATION_SPOTS]) {
    ON_FIELD_KEY key = {0, 0};
    memcpy(&key.uLow, abOnField, sizeof key.uLow);
    memcpy(&key.uHigh, abOnField + sizeof key.uLow, FORMATION_SPOTS - sizeof key.uLow);
    return key;
}

// The bucket of a team's set: the top bits of a multiplicative hash of the team and both words.
static unsigned Get_Kept_Bucket(int nTeam, ON_FIELD_KEY key) {
    uint64_t u =
        (key.uLow ^ (key.uHigh * 0x9E3779B97F4A7C15ull) ^ (uint64_t)nTeam) * 0xBF58476D1CE4E5B9ull;
    return (unsigned)(u >> (64 - KEPT_BUCKET_BITS));
}

typedef struct KEPT_STRENGTH {
    uint64_t uVersion;  // 0: nothing kept
    ON_FIELD_KEY onField;
    int nTeam;
    float fValue;
} KEPT_STRENGTH;

typedef KEPT_STRENGTH KEPT_BUCKET[KEPT_WAYS];

typedef struct KEPT_STRENGTHS {
    KEPT_BUCKET aBuckets[KEPT_BUCKETS];
} KEPT_STRENGTHS;

static KEPT_STRENGTHS s_aKeptStrengths[KEPT_STRENGTH_COUNT];

typedef float (*SIDE_STRENGTH)(GAME* pGame, int bSide);

// Whether a write reached any of the players since uSince; versions come from one rising count.
static int Has_Any_Changed(int nTeam, const uint8_t abOnField[FORMATION_SPOTS], uint64_t uSince) {
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        if (Get_Player_Version(nTeam, abOnField[nSpot]) > uSince)
            return 1;
    }
    return 0;
}

// A value is kept only when working it out wrote and drew nothing (a rating repaired on read
// changes the version); with the derived caches off it is worked out on every call.
static float Keep_Strength(int nKind, GAME* pGame, int bSide, SIDE_STRENGTH pWorkOut) {
    int nTeam = pGame->anTeams[bSide];
    if (!Are_Derived_Caches_On() || nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS)
        return pWorkOut(pGame, bSide);
    ON_FIELD_KEY onField = Make_On_Field_Key(pGame->aabOnField[bSide]);
    KEPT_BUCKET& aBucket = s_aKeptStrengths[nKind].aBuckets[Get_Kept_Bucket(nTeam, onField)];
    uint64_t uVersion = Get_Team_Players_Version(nTeam);
    for (KEPT_STRENGTH& kept : aBucket) {
        // The players on the field tell the sets apart most often, so they are compared first.
        if (kept.onField.uLow != onField.uLow || kept.onField.uHigh != onField.uHigh ||
            kept.nTeam != nTeam || kept.uVersion == 0 || uVersion == 0)
            continue;
        if (kept.uVersion != uVersion &&
            Has_Any_Changed(nTeam, pGame->aabOnField[bSide], kept.uVersion))
            continue;
        kept.uVersion = uVersion;
        return kept.fValue;
    }
    uint64_t uDraws = Count_Random_Draws();
    float fValue = pWorkOut(pGame, bSide);
    if (Get_Team_Players_Version(nTeam) != uVersion || Count_Random_Draws() != uDraws)
        return fValue;
    aBucket[1] = aBucket[0];
    aBucket[0] = {uVersion, onField, nTeam, fValue};
    return fValue;
}

float Soft_Limit(float x, float fLow, float fHigh) {
    float fRootHigh = sqrtf(fHigh);
    float fRootLow = sqrtf(fLow);
    if (x > fRootHigh)
        x = (fRootHigh + x) / 2.0f;
    else if (x < fRootLow)
        x = (fRootLow + x) / 2.0f;
    return fminf(fmaxf(x, fLow), fHigh);
}

float Limit_Ratio(float x, float b) {
    if (b <= 0.0f)
        return x;
    return Soft_Limit(x, 1.0f / b, b);
}

float Scale_Near_Goal_20(GAME* pGame, float x) {
    return pGame->nYardLine < 20 ? x * (0.025f * pGame->nYardLine + 0.5f) : x;
}

float Scale_Near_Goal_2(GAME* pGame, float x) {
    return pGame->nYardLine <= 2 ? x * (0.15f * pGame->nYardLine + 0.55f) : x;
}

// A receiver far ahead of 50 yards a game (plus 50) is called less.
WEIGHT_SCALE Get_Receiving_Pace_Scale(int nTeam, int nSlot) {
    int nPace = Get_Team_Games_Played(nTeam) * 50 + 50;
    int nYards = Get_Player_Stat(nTeam, nSlot, SEASON_CURRENT, OFF_RECEIVING_YARDS);
    return {nPace, nYards, nPace < nYards};
}

static float Work_Out_Receiving_Corps(GAME* pGame, int bSide) {
    float fSum = 0.96f;
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        if (Get_Spot_Player(pGame, bSide, nSpot) == NO_PLAYER)
            continue;
        float fReceiving = Spot_Rating(pGame, bSide, nSpot, RATING_RECEIVING);
        if (fReceiving > 60.0f)
            fSum += 0.0005f * (fReceiving - 60.0f);
    }
    return Soft_Limit(fSum, WIDE_LOW, WIDE_HIGH);
}

float Get_Receiving_Corps_Strength(GAME* pGame) {
    return Keep_Strength(KEPT_RECEIVING_CORPS, pGame, Get_Offensive_Side(pGame),
                         Work_Out_Receiving_Corps);
}

// Quarterbacks, running backs and fullbacks by their run skill (a quarterback's with Mobility).
static float Work_Out_Backfield_Running(GAME* pGame, int bSide) {
    int nTeam = pGame->anTeams[bSide];
    float fSum = 0.98f;
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        int nSlot = Get_Spot_Player(pGame, bSide, nSpot);
        if (nSlot == NO_PLAYER)
            continue;
        int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
        if (nPosition != POS_QB && nPosition != POS_RB && nPosition != POS_FB)
            continue;
        float fSkill = Get_Player_Rating(nTeam, nSlot, RATING_RUSHING);
        if (fSkill > 60.0f)
            fSum += 0.0005f * (fSkill - 60.0f);
    }
    return Soft_Limit(fSum, WIDE_LOW, WIDE_HIGH);
}

float Get_Backfield_Running_Strength(GAME* pGame) {
    return Keep_Strength(KEPT_BACKFIELD_RUNNING, pGame, Get_Offensive_Side(pGame),
                         Work_Out_Backfield_Running);
}

// The two above, with the home field and the difficulty level.
float Get_Skill_Position_Strength(GAME* pGame) {
    float g = (Get_Receiving_Corps_Strength(pGame) + Get_Backfield_Running_Strength(pGame)) / 2.0f;
    int nFirstPostseason = gPostseasonWeeks[0];
    int nLastRegular = nFirstPostseason < EARLIEST_POSTSEASON_WEEK ? 2 : nFirstPostseason;
    float f = gCurrentWeek < nLastRegular ? HOME_EDGE : POSTSEASON_HOME_EDGE;
    g += Get_Offensive_Side(pGame) == HOME_SIDE ? f : -f;
    if (Is_Human_Team(Get_Offensive_Team(pGame)))
        g -= DIFFICULTY_STEP * gDifficulty;
    if (Is_Human_Team(Get_Defensive_Team(pGame)))
        g += DIFFICULTY_STEP * gDifficulty;
    return Soft_Limit(g, WIDE_LOW, WIDE_HIGH);
}

// Tackles (spots 6, 10), the interior line (7..9) and half of the two nearest backs (2, 3).
static float Work_Out_Run_Blocking(GAME* pGame, int bSide) {
    auto Block = [&](int nSpot) { return Spot_Rating(pGame, bSide, nSpot, RATING_RUN_BLOCKING); };
    float fSum = Block(6) + Block(10);
    for (int nSpot = 7; nSpot <= 9; nSpot++)
        fSum += 1.3f * Block(nSpot) - 24.0f;
    fSum += 0.5f * (Block(2) + Block(3));
    return Soft_Limit(fSum / 430.0f, LINE_LOW, LINE_HIGH);
}

float Get_Run_Blocking_Strength(GAME* pGame) {
    return Keep_Strength(KEPT_RUN_BLOCKING, pGame, Get_Offensive_Side(pGame),
                         Work_Out_Run_Blocking);
}

static float Work_Out_Pass_Protection(GAME* pGame, int bSide) {
    auto Block = [&](int nSpot) { return Spot_Rating(pGame, bSide, nSpot, RATING_PASS_BLOCKING); };
    float fSum = 1.4f * Block(6) - 32.0f + 1.4f * Block(10) - 32.0f;
    for (int nSpot = 7; nSpot <= 9; nSpot++)
        fSum += Block(nSpot);
    fSum += 0.5f * Block(2);
    return Soft_Limit(fSum / 375.0f, LINE_LOW, LINE_HIGH);
}

float Get_Pass_Protection_Strength(GAME* pGame) {
    return Keep_Strength(KEPT_PASS_PROTECTION, pGame, Get_Offensive_Side(pGame),
                         Work_Out_Pass_Protection);
}

static float Work_Out_Line_Discipline(GAME* pGame, int bSide) {
    float fSum = 0.0f;
    for (int nSpot = 6; nSpot <= 10; nSpot++)
        fSum += Spot_Rating(pGame, bSide, nSpot, RATING_DISCIPLINE);
    float x = fminf(fmaxf(fSum / 350.0f, 0.5f), 2.0f);
    return Soft_Limit(x, 0.5f, 2.0f);
}

float Get_Line_Discipline_Strength(GAME* pGame) {
    return Keep_Strength(KEPT_LINE_DISCIPLINE, pGame, Get_Offensive_Side(pGame),
                         Work_Out_Line_Discipline);
}

// The sum over the side's occupied spots of a per-player term.
template <typename TERM>
static float Sum_Defenders(GAME* pGame, int bSide, TERM term) {
    float fSum = 0.0f;
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        if (Get_Spot_Player(pGame, bSide, nSpot) != NO_PLAYER)
            fSum += term([&](int nRating) { return Spot_Rating(pGame, bSide, nSpot, nRating); });
    }
    return fSum;
}

static float Above_50(float x) {
    return fmaxf(x - 50.0f, 0.0f);
}

static float Work_Out_Run_Defense(GAME* pGame, int bSide) {
    float fSum = Sum_Defenders(pGame, bSide, [](auto r) {
        float x = r(RATING_RUN_DEFENSE);
        return (x * x + 4900.0f) / 107800.0f;
    });
    return Soft_Limit(fSum * 3.0f - 2.0f, LINE_LOW, LINE_HIGH);
}

float Get_Run_Defense_Strength(GAME* pGame) {
    return Keep_Strength(KEPT_RUN_DEFENSE, pGame, Get_Defensive_Side(pGame), Work_Out_Run_Defense);
}

static float Work_Out_Tackling(GAME* pGame, int bSide) {
    float fSum = Sum_Defenders(pGame, bSide, [](auto r) {
        float x = r(RATING_TACKLING);
        return (x * x + 4900.0f) / 107800.0f;
    });
    return Soft_Limit(fSum, LINE_LOW, LINE_HIGH);
}

float Get_Tackling_Strength(GAME* pGame) {
    return Keep_Strength(KEPT_TACKLING, pGame, Get_Defensive_Side(pGame), Work_Out_Tackling);
}

static float Work_Out_Pass_Coverage(GAME* pGame, int bSide) {
    float fSum = Sum_Defenders(pGame, bSide, [](auto r) {
        float x = r(RATING_PASS_COVERAGE);
        return x * x / 53900.0f;
    });
    return Soft_Limit(fSum, LINE_LOW, LINE_HIGH);
}

float Get_Pass_Coverage_Strength(GAME* pGame) {
    return Keep_Strength(KEPT_PASS_COVERAGE, pGame, Get_Defensive_Side(pGame),
                         Work_Out_Pass_Coverage);
}

static float Work_Out_Pass_Rush(GAME* pGame, int bSide) {
    float fSum = Sum_Defenders(pGame, bSide, [](auto r) {
        float x = r(RATING_PASS_RUSH);
        return x * x / 53900.0f;
    });
    return Soft_Limit(fSum * 2.0f - 1.0f, 0.5f, 2.0f);
}

float Get_Pass_Rush_Strength(GAME* pGame) {
    return Keep_Strength(KEPT_PASS_RUSH, pGame, Get_Defensive_Side(pGame), Work_Out_Pass_Rush);
}

static float Work_Out_Ball_Hawking(GAME* pGame, int bSide) {
    float fSum = Sum_Defenders(pGame, bSide, [](auto r) {
        return Above_50(r(RATING_PASS_COVERAGE)) * Above_50(r(RATING_TURNOVERS)) / 4400.0f;
    });
    return Soft_Limit(fSum, 0.4f, 2.5f);
}

float Get_Ball_Hawking_Strength(GAME* pGame) {
    return Keep_Strength(KEPT_BALL_HAWKING, pGame, Get_Defensive_Side(pGame),
                         Work_Out_Ball_Hawking);
}

static float Work_Out_Fumble_Forcing(GAME* pGame, int bSide) {
    float fSum = Sum_Defenders(pGame, bSide, [](auto r) {
        return Above_50(r(RATING_TURNOVERS)) *
               (Above_50(r(RATING_RUN_DEFENSE)) + Above_50(r(RATING_TACKLING))) / 8800.0f;
    });
    return Soft_Limit(fSum, 1.0f / 3.0f, 3.0f);
}

float Get_Fumble_Forcing_Strength(GAME* pGame) {
    return Keep_Strength(KEPT_FUMBLE_FORCING, pGame, Get_Defensive_Side(pGame),
                         Work_Out_Fumble_Forcing);
}

int Are_Kept_Unit_Strengths_Current(void) {
    static SIDE_STRENGTH const kWorkOut[KEPT_STRENGTH_COUNT] = {
        Work_Out_Receiving_Corps, Work_Out_Backfield_Running, Work_Out_Run_Blocking,
        Work_Out_Pass_Protection, Work_Out_Line_Discipline,   Work_Out_Run_Defense,
        Work_Out_Tackling,        Work_Out_Pass_Coverage,     Work_Out_Pass_Rush,
        Work_Out_Ball_Hawking,    Work_Out_Fumble_Forcing};
    static GAME s_side;  // what a work-out reads of a game: side 0's team and its on-field slots
    for (int nKind = 0; nKind < KEPT_STRENGTH_COUNT; nKind++) {
        for (const KEPT_BUCKET& bucket : s_aKeptStrengths[nKind].aBuckets) {
            for (const KEPT_STRENGTH& kept : bucket) {
                if (kept.uVersion == 0)
                    continue;
                s_side.anTeams[0] = (int8_t)kept.nTeam;
                memcpy(s_side.aabOnField[0], &kept.onField.uLow, sizeof kept.onField.uLow);
                memcpy(s_side.aabOnField[0] + sizeof kept.onField.uLow, &kept.onField.uHigh,
                       FORMATION_SPOTS - sizeof kept.onField.uLow);
                if (kept.uVersion != Get_Team_Players_Version(kept.nTeam) &&
                    Has_Any_Changed(kept.nTeam, s_side.aabOnField[0], kept.uVersion))
                    continue;
                if (kWorkOut[nKind](&s_side, 0) != kept.fValue)
                    return 0;
            }
        }
    }
    return 1;
}
