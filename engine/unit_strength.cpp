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

enum STRENGTH_KIND {
    KIND_RECEIVING_CORPS,
    KIND_BACKFIELD_RUNNING,
    KIND_RUN_BLOCKING,
    KIND_PASS_PROTECTION,
    KIND_LINE_DISCIPLINE,
    KIND_RUN_DEFENSE,
    KIND_TACKLING,
    KIND_PASS_COVERAGE,
    KIND_PASS_RUSH,
    KIND_BALL_HAWKING,
    KIND_FUMBLE_FORCING,
    STRENGTH_KIND_COUNT
};

// ---- what a strength reads of one player ---------------------------------------------------------

// A strength is worked out from one term for each player on the field: what he adds to the sum,
// or for the line the rating its spot weighs.

static float Above_50(float x) {
    return Max_Float(x - 50.0f, 0.0f);
}

static float Above_60_Share(float x) {
    return x > 60.0f ? 0.0005f * (x - 60.0f) : 0.0f;
}

static float Square_Share(float x) {
    return (x * x + 4900.0f) / 107800.0f;
}

// Quarterbacks, running backs and fullbacks by their run skill (a quarterback's with Mobility).
static float Backfield_Term(int nTeam, int nSlot) {
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    if (nPosition != POS_QB && nPosition != POS_RB && nPosition != POS_FB)
        return 0.0f;
    return Above_60_Share(Get_Player_Rating(nTeam, nSlot, RATING_RUSHING));
}

static float Work_Out_Term(int nKind, int nTeam, int nSlot) {
    auto r = [&](int nRating) { return Get_Player_Rating(nTeam, nSlot, nRating); };
    switch (nKind) {
    case KIND_RECEIVING_CORPS: return Above_60_Share(r(RATING_RECEIVING));
    case KIND_BACKFIELD_RUNNING: return Backfield_Term(nTeam, nSlot);
    case KIND_RUN_BLOCKING: return r(RATING_RUN_BLOCKING);
    case KIND_PASS_PROTECTION: return r(RATING_PASS_BLOCKING);
    case KIND_LINE_DISCIPLINE: return r(RATING_DISCIPLINE);
    case KIND_RUN_DEFENSE: return Square_Share(r(RATING_RUN_DEFENSE));
    case KIND_TACKLING: return Square_Share(r(RATING_TACKLING));
    case KIND_PASS_COVERAGE: {
        float x = r(RATING_PASS_COVERAGE);
        return x * x / 53900.0f;
    }
    case KIND_PASS_RUSH: {
        float x = r(RATING_PASS_RUSH);
        return x * x / 53900.0f;
    }
    case KIND_BALL_HAWKING:
        return Above_50(r(RATING_PASS_COVERAGE)) * Above_50(r(RATING_TURNOVERS)) / 4400.0f;
    default:
        return Above_50(r(RATING_TURNOVERS)) *
               (Above_50(r(RATING_RUN_DEFENSE)) + Above_50(r(RATING_TACKLING))) / 8800.0f;
    }
}

// A player's terms are kept against his version, each worked out on its first use (so that a
// rating repaired on read is read when it was before); a term not known is NaN, so one that comes
// out NaN is worked out on each use. A team's rows are checked against its players' version once
// a write reached any of them; checked, a term known is current.
typedef struct KEPT_TERMS {
    uint64_t uCheckedAt;  // the team's players' version the rows were checked at; 0: never
    uint64_t auVersions[PLAYERS_PER_TEAM];  // each player's, when his terms were worked out
    float aafTerms[STRENGTH_KIND_COUNT][PLAYERS_PER_TEAM];
} KEPT_TERMS;

static KEPT_TERMS s_aKeptTerms[TOTAL_NUMBER_OF_TEAMS];

// The player's row emptied for his version now.
static void Forget_Player_Terms(KEPT_TERMS* p, int nSlot, uint64_t uVersion) {
    p->auVersions[nSlot] = uVersion;
    for (int nKind = 0; nKind < STRENGTH_KIND_COUNT; nKind++)
        p->aafTerms[nKind][nSlot] = NAN;
}

// The team's kept terms, their rows checked first when a write moved the team's version (rows
// never checked hold no terms); NULL when they cannot be kept.
static KEPT_TERMS* Get_Team_Terms(int nTeam) {
    if (!Are_Derived_Caches_On() || nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS)
        return NULL;
    uint64_t uVersion = Get_Team_Players_Version(nTeam);
    if (uVersion == 0)
        return NULL;
    KEPT_TERMS* p = &s_aKeptTerms[nTeam];
    if (p->uCheckedAt != uVersion) {
        if (p->uCheckedAt == 0)
            memset(p->auVersions, 0xFF, sizeof p->auVersions);  // no player's: every row emptied
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            uint64_t uPlayer = Get_Player_Version(nTeam, nSlot);
            if (p->auVersions[nSlot] != uPlayer)
                Forget_Player_Terms(p, nSlot, uPlayer);
        }
        p->uCheckedAt = uVersion;
    }
    return p;
}

[[gnu::noinline]] static float Work_Out_Kept_Term(KEPT_TERMS* p, int nKind, int nTeam, int nSlot) {
    float fTerm = Work_Out_Term(nKind, nTeam, nSlot);
    uint64_t uVersion = Get_Player_Version(nTeam, nSlot);
    if (p->auVersions[nSlot] != uVersion)
        Forget_Player_Terms(p, nSlot, uVersion);
    p->aafTerms[nKind][nSlot] = fTerm;
    return fTerm;
}

// The terms of a side's spots for a kind. An empty spot, or one the kind does not read, holds the
// kind's empty term.
typedef struct SPOT_TERMS {
    float afTerms[FORMATION_SPOTS];
} SPOT_TERMS;

#define ALL_SPOTS ((1u << FORMATION_SPOTS) - 1)

// The spots a kind reads: the line's kinds the line and the backs their spots weigh.
static unsigned Get_Read_Spots(int nKind) {
    switch (nKind) {
    case KIND_RUN_BLOCKING: return 0x7CCu;     // 2, 3, 6..10
    case KIND_PASS_PROTECTION: return 0x7C4u;  // 2, 6..10
    case KIND_LINE_DISCIPLINE: return 0x7C0u;  // 6..10
    default: return ALL_SPOTS;
    }
}

// What an empty spot counts: a line's kinds weigh the floor rating, the others add nothing (+0,
// which leaves each of their sums as it was: none of them is ever -0).
static float Get_Empty_Term(int nKind) {
    return Get_Read_Spots(nKind) == ALL_SPOTS ? 0.0f : RATING_FLOOR;
}

// From the team's kept terms pKept, or from the ratings read anew when it is NULL. A kept team is
// one of the league's, so its spots are checked by slot alone.
static void Gather_Spot_Terms(int nKind, GAME* pGame, int bSide, KEPT_TERMS* pKept,
                              SPOT_TERMS* pOut) {
    int nTeam = pGame->anTeams[bSide];
    unsigned uRead = Get_Read_Spots(nKind);
    float fEmpty = Get_Empty_Term(nKind);
    const uint8_t* abOnField = pGame->aabOnField[bSide];
    if (pKept == NULL) {
        for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
            int nSlot = (uRead >> nSpot) & 1u ? Get_Spot_Player(pGame, bSide, nSpot) : NO_PLAYER;
            pOut->afTerms[nSpot] = nSlot != NO_PLAYER ? Work_Out_Term(nKind, nTeam, nSlot) : fEmpty;
        }
        return;
    }
    const float* afKept = pKept->aafTerms[nKind];
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        int nSlot = abOnField[nSpot];
        if (!((uRead >> nSpot) & 1u) || nSlot >= PLAYERS_PER_TEAM) {
            pOut->afTerms[nSpot] = fEmpty;
            continue;
        }
        float fTerm = afKept[nSlot];
        pOut->afTerms[nSpot] =
            isnan(fTerm) ? Work_Out_Kept_Term(pKept, nKind, nTeam, nSlot) : fTerm;
    }
}

// ---- strengths of the spots' terms -------------------------------------------------------------

// The sum over the spots, from fStart.
static float Sum_Terms(const SPOT_TERMS* p, float fStart) {
    float fSum = fStart;
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++)
        fSum += p->afTerms[nSpot];
    return fSum;
}

// The rating a line spot weighs.
static float Spot_Rating(const SPOT_TERMS* p, int nSpot) {
    return p->afTerms[nSpot];
}

// Tackles (spots 6, 10), the interior line (7..9) and half of the two nearest backs (2, 3).
static float Combine_Run_Blocking(const SPOT_TERMS* p) {
    float fSum = Spot_Rating(p, 6) + Spot_Rating(p, 10);
    for (int nSpot = 7; nSpot <= 9; nSpot++)
        fSum += 1.3f * Spot_Rating(p, nSpot) - 24.0f;
    fSum += 0.5f * (Spot_Rating(p, 2) + Spot_Rating(p, 3));
    return Soft_Limit(fSum / 430.0f, LINE_LOW, LINE_HIGH);
}

static float Combine_Pass_Protection(const SPOT_TERMS* p) {
    float fSum = 1.4f * Spot_Rating(p, 6) - 32.0f + 1.4f * Spot_Rating(p, 10) - 32.0f;
    for (int nSpot = 7; nSpot <= 9; nSpot++)
        fSum += Spot_Rating(p, nSpot);
    fSum += 0.5f * Spot_Rating(p, 2);
    return Soft_Limit(fSum / 375.0f, LINE_LOW, LINE_HIGH);
}

static float Combine_Line_Discipline(const SPOT_TERMS* p) {
    float fSum = 0.0f;
    for (int nSpot = 6; nSpot <= 10; nSpot++)
        fSum += Spot_Rating(p, nSpot);
    float x = Clamp_Between(fSum / 350.0f, 0.5f, 2.0f);
    return Soft_Limit(x, 0.5f, 2.0f);
}

static float Combine_Terms(int nKind, const SPOT_TERMS* p) {
    switch (nKind) {
    case KIND_RECEIVING_CORPS: return Soft_Limit(Sum_Terms(p, 0.96f), WIDE_LOW, WIDE_HIGH);
    case KIND_BACKFIELD_RUNNING: return Soft_Limit(Sum_Terms(p, 0.98f), WIDE_LOW, WIDE_HIGH);
    case KIND_RUN_BLOCKING: return Combine_Run_Blocking(p);
    case KIND_PASS_PROTECTION: return Combine_Pass_Protection(p);
    case KIND_LINE_DISCIPLINE: return Combine_Line_Discipline(p);
    case KIND_RUN_DEFENSE: return Soft_Limit(Sum_Terms(p, 0.0f) * 3.0f - 2.0f, LINE_LOW, LINE_HIGH);
    case KIND_TACKLING:
    case KIND_PASS_COVERAGE: return Soft_Limit(Sum_Terms(p, 0.0f), LINE_LOW, LINE_HIGH);
    case KIND_PASS_RUSH: return Soft_Limit(Sum_Terms(p, 0.0f) * 2.0f - 1.0f, 0.5f, 2.0f);
    case KIND_BALL_HAWKING: return Soft_Limit(Sum_Terms(p, 0.0f), 0.4f, 2.5f);
    default: return Soft_Limit(Sum_Terms(p, 0.0f), 1.0f / 3.0f, 3.0f);
    }
}

// A side's strength of a kind, from its players' kept terms or from their ratings read anew.
static float Work_Out_Strength(int nKind, GAME* pGame, int bSide, KEPT_TERMS* pKept) {
    SPOT_TERMS terms;
    Gather_Spot_Terms(nKind, pGame, bSide, pKept, &terms);
    return Combine_Terms(nKind, &terms);
}

// ---- kept strengths ------------------------------------------------------------------------------

// What a strength of a side reads is its team's on-field slots and those players' ratings (and
// positions): a kept value is answered while the team and its slots are the ones it was worked
// out from and no write has reached those players since (a write to a player, or one to the whole
// team, changes his version). A side lines up in a few sets of players again and again, and a play
// asks several kinds of each set, so a set's kinds are kept together, found by a hash of the team
// and slots: a set is looked for in its own bucket alone. Each side holds on to the set it asked
// last, which the next kind of the same play finds without the hash.
#define KEPT_BUCKET_BITS 6
#define KEPT_BUCKETS (1 << KEPT_BUCKET_BITS)
#define KEPT_WAYS 2  // sets a bucket holds: the latest, the one before

// The 11 on-field slots of a side as two overlapping words, spots 0..7 and 3..10, so that a set
// is read and compared at once.
typedef struct ON_FIELD_KEY {
    uint64_t uLow;
    uint64_t uHigh;
} ON_FIELD_KEY;

#define HIGH_WORD_SPOT (FORMATION_SPOTS - sizeof(uint64_t))

static ON_FIELD_KEY Make_On_Field_Key(const uint8_t abOnField[FORMATION_SPOTS]) {
    ON_FIELD_KEY key;
    memcpy(&key.uLow, abOnField, sizeof key.uLow);
    memcpy(&key.uHigh, abOnField + HIGH_WORD_SPOT, sizeof key.uHigh);
    return key;
}

static void Unpack_On_Field_Key(ON_FIELD_KEY key, uint8_t abOnField[FORMATION_SPOTS]) {
    memcpy(abOnField, &key.uLow, sizeof key.uLow);
    memcpy(abOnField + HIGH_WORD_SPOT, &key.uHigh, sizeof key.uHigh);
}

// The bucket of a team's set: the top bits of a multiplicative hash of the team and both words.
static unsigned Get_Kept_Bucket(int nTeam, ON_FIELD_KEY key) {
    uint64_t u =
        (key.uLow ^ (key.uHigh * 0x9E3779B97F4A7C15ull) ^ (uint64_t)nTeam) * 0xBF58476D1CE4E5B9ull;
    return (unsigned)(u >> (64 - KEPT_BUCKET_BITS));
}

// A set of players on the field and the kinds worked out for it: each known value is what its
// players gave at uVersion, the team's players' version.
typedef struct KEPT_SET {
    ON_FIELD_KEY onField;
    uint64_t uVersion;  // 0: nothing kept
    int16_t nTeam;
    uint16_t uKnown;  // a bit for each kind kept
    float afValues[STRENGTH_KIND_COUNT];
} KEPT_SET;

static_assert(STRENGTH_KIND_COUNT <= 16, "a set's known kinds fit its mask");

typedef KEPT_SET KEPT_BUCKET[KEPT_WAYS];

static KEPT_BUCKET s_aKeptSets[KEPT_BUCKETS];
// Each side's last set, which may since hold another set; at first one that knows no kind.
static KEPT_SET s_noSet;
static KEPT_SET* s_apLastSet[2] = {&s_noSet, &s_noSet};

static int Is_Same_Set(const KEPT_SET* p, int nTeam, ON_FIELD_KEY onField) {
    return p->onField.uLow == onField.uLow && p->onField.uHigh == onField.uHigh &&
           p->nTeam == nTeam;
}

// Whether a write reached any of the players since uSince; versions come from one rising count.
static int Has_Any_Changed(int nTeam, const uint8_t abOnField[FORMATION_SPOTS], uint64_t uSince) {
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        if (Get_Player_Version(nTeam, abOnField[nSpot]) > uSince)
            return 1;
    }
    return 0;
}

// The kept set of a team's players on the field, brought to the version uVersion: its values are
// forgotten when a write reached one of its players since they were worked out. A set not kept
// takes the place of the older of its bucket.
[[gnu::noinline]] static KEPT_SET* Find_Kept_Set(int nTeam,
                                                 const uint8_t abOnField[FORMATION_SPOTS],
                                                 ON_FIELD_KEY onField, uint64_t uVersion) {
    KEPT_BUCKET& aBucket = s_aKeptSets[Get_Kept_Bucket(nTeam, onField)];
    for (KEPT_SET& kept : aBucket) {
        if (kept.uVersion == 0 || !Is_Same_Set(&kept, nTeam, onField))
            continue;
        if (kept.uVersion != uVersion && Has_Any_Changed(nTeam, abOnField, kept.uVersion))
            kept.uKnown = 0;
        kept.uVersion = uVersion;
        return &kept;
    }
    aBucket[1] = aBucket[0];
    aBucket[0] = {onField, uVersion, (int16_t)nTeam, 0, {}};
    return &aBucket[0];
}

// The strength from the side's kept set, found and brought to the team's version, or worked out
// from the kept terms and kept. A write the work-out makes (a rating repaired on read) moves the
// team's version past the set's, so the set's players are checked again on its next use. With
// the derived caches off, or for a team whose writes are not noted, it is worked out from the
// ratings on every call.
[[gnu::noinline]] static float Find_Or_Work_Out(int nKind, GAME* pGame, int bSide) {
    int nTeam = pGame->anTeams[bSide];
    uint64_t uVersion = Get_Team_Players_Version(nTeam);
    if (uVersion == 0 || !Are_Derived_Caches_On())
        return Work_Out_Strength(nKind, pGame, bSide, NULL);
    ON_FIELD_KEY onField = Make_On_Field_Key(pGame->aabOnField[bSide]);
    KEPT_SET* pSet = s_apLastSet[bSide];
    if (pSet->uVersion != uVersion || !Is_Same_Set(pSet, nTeam, onField)) {
        pSet = Find_Kept_Set(nTeam, pGame->aabOnField[bSide], onField, uVersion);
        s_apLastSet[bSide] = pSet;
    }
    if ((pSet->uKnown >> nKind) & 1u)
        return pSet->afValues[nKind];
    float fValue = Work_Out_Strength(nKind, pGame, bSide, Get_Team_Terms(nTeam));
    pSet->uKnown |= (uint16_t)(1u << nKind);
    pSet->afValues[nKind] = fValue;
    return fValue;
}

// A play asks several kinds of the same players: the side's last set answers those it knows while
// the team's players are at its version, with few registers saved; the rest goes out of line.
[[gnu::always_inline]] static inline float Keep_Strength(int nKind, GAME* pGame, int bSide) {
    int nTeam = pGame->anTeams[bSide];
    const KEPT_SET* pSet = s_apLastSet[bSide];
    if (pSet->uVersion == Get_Team_Players_Version(nTeam) && ((pSet->uKnown >> nKind) & 1u) &&
        Is_Same_Set(pSet, nTeam, Make_On_Field_Key(pGame->aabOnField[bSide])) &&
        Are_Derived_Caches_On())
        return pSet->afValues[nKind];
    return Find_Or_Work_Out(nKind, pGame, bSide);
}

float Soft_Limit(float x, float fLow, float fHigh) {
    float fRootHigh = sqrtf(fHigh);
    float fRootLow = sqrtf(fLow);
    if (x > fRootHigh)
        x = (fRootHigh + x) / 2.0f;
    else if (x < fRootLow)
        x = (fRootLow + x) / 2.0f;
    return Clamp_Between(x, fLow, fHigh);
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

float Get_Receiving_Corps_Strength(GAME* pGame) {
    return Keep_Strength(KIND_RECEIVING_CORPS, pGame, Get_Offensive_Side(pGame));
}

float Get_Backfield_Running_Strength(GAME* pGame) {
    return Keep_Strength(KIND_BACKFIELD_RUNNING, pGame, Get_Offensive_Side(pGame));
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

float Get_Run_Blocking_Strength(GAME* pGame) {
    return Keep_Strength(KIND_RUN_BLOCKING, pGame, Get_Offensive_Side(pGame));
}

float Get_Pass_Protection_Strength(GAME* pGame) {
    return Keep_Strength(KIND_PASS_PROTECTION, pGame, Get_Offensive_Side(pGame));
}

float Get_Line_Discipline_Strength(GAME* pGame) {
    return Keep_Strength(KIND_LINE_DISCIPLINE, pGame, Get_Offensive_Side(pGame));
}

float Get_Run_Defense_Strength(GAME* pGame) {
    return Keep_Strength(KIND_RUN_DEFENSE, pGame, Get_Defensive_Side(pGame));
}

float Get_Tackling_Strength(GAME* pGame) {
    return Keep_Strength(KIND_TACKLING, pGame, Get_Defensive_Side(pGame));
}

float Get_Pass_Coverage_Strength(GAME* pGame) {
    return Keep_Strength(KIND_PASS_COVERAGE, pGame, Get_Defensive_Side(pGame));
}

float Get_Pass_Rush_Strength(GAME* pGame) {
    return Keep_Strength(KIND_PASS_RUSH, pGame, Get_Defensive_Side(pGame));
}

float Get_Ball_Hawking_Strength(GAME* pGame) {
    return Keep_Strength(KIND_BALL_HAWKING, pGame, Get_Defensive_Side(pGame));
}

float Get_Fumble_Forcing_Strength(GAME* pGame) {
    return Keep_Strength(KIND_FUMBLE_FORCING, pGame, Get_Defensive_Side(pGame));
}

// Every kept term and every kept strength is worked out anew from the ratings: those still
// answered for their versions must come out the same.
static int Are_Kept_Terms_Current(void) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        const KEPT_TERMS* p = &s_aKeptTerms[nTeam];
        if (p->uCheckedAt == 0)
            continue;  // never checked: no terms
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (p->auVersions[nSlot] != Get_Player_Version(nTeam, nSlot))
                continue;  // forgotten before their next use
            for (int nKind = 0; nKind < STRENGTH_KIND_COUNT; nKind++) {
                float fTerm = p->aafTerms[nKind][nSlot];
                if (!isnan(fTerm) && Work_Out_Term(nKind, nTeam, nSlot) != fTerm)
                    return 0;
            }
        }
    }
    return 1;
}

int Are_Kept_Unit_Strengths_Current(void) {
    if (!Are_Kept_Terms_Current())
        return 0;
    static GAME s_side;  // what a work-out reads of a game: side 0's team and its on-field slots
    for (const KEPT_BUCKET& bucket : s_aKeptSets) {
        for (const KEPT_SET& kept : bucket) {
            if (kept.uVersion == 0)
                continue;
            s_side.anTeams[0] = (int8_t)kept.nTeam;
            Unpack_On_Field_Key(kept.onField, s_side.aabOnField[0]);
            if (kept.uVersion != Get_Team_Players_Version(kept.nTeam) &&
                Has_Any_Changed(kept.nTeam, s_side.aabOnField[0], kept.uVersion))
                continue;
            for (int nKind = 0; nKind < STRENGTH_KIND_COUNT; nKind++) {
                if (((kept.uKnown >> nKind) & 1u) &&
                    Work_Out_Strength(nKind, &s_side, 0, NULL) != kept.afValues[nKind])
                    return 0;
            }
        }
    }
    return 1;
}
