// What play calling tells a play about the two calls: how often each was repeated this game and
// how well the defensive call fits the offensive one, in coverage, pass rush and run defence.
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "database/games.h"
#include "database/players.h"
#include "database/teams.h"
#include "engine/engine_internal.h"
#include "engine/playbook_facts_internal.h"

#define LEAST_MODIFIER 500
#define OFFENSIVE_REPEAT_SCALE 20000
#define OFFENSIVE_REPEAT_BASE 20
#define DEFENSIVE_REPEAT_SCALE 50000
#define DEFENSIVE_REPEAT_BASE 50
#define DIFFICULTY_MODIFIER_STEP 25
#define LEAST_MULTIPLIER 0.1f
#define NEUTRAL_FOCUS 1000
#define NEUTRAL_RATING 1000
#define LEAST_HOLE_RATING 100
#define RUN_DEFENCE_LIMIT 1.42f
#define RUN_DEFENCE_FLOOR 0.70422536f
#define LAST_DEFENSIVE_ROLE 18

enum DEFENSIVE_ROLE {
    ROLE_PASS_RUSH = 0,
    ROLE_OUTSIDE_RUSH,
    ROLE_INSIDE_RUSH,
    ROLE_CORNER_BLITZ,
    ROLE_STRONGSIDE_STUNT,
    ROLE_WEAKSIDE_STUNT,
    ROLE_PLUG_THE_GAP,
    ROLE_RUSH_CONTAIN,
    ROLE_DEEP_ZONE,
    ROLE_SHORT_ZONE,
    ROLE_INSIDE_ZONE,
    ROLE_OUTSIDE_ZONE,
    ROLE_BUMP_AND_RUN,
    ROLE_MAN_TO_MAN,
    ROLE_OUTSIDE_MAN,
    ROLE_INSIDE_MAN,
    ROLE_BEHIND_MAN,
    ROLE_UNDERNEATH_MAN,
    ROLE_DOUBLE_TEAM
};

int gPlayMatchupTable[OFFENSIVE_PLAY_COUNT][MATCHUP_ROW_WIDTH];
unsigned gPlayMatchupRowBits[OFFENSIVE_PLAY_COUNT];
static_assert(MATCHUP_ROW_WIDTH >= DEFENSIVE_PLAY_COUNT && MATCHUP_ROW_WIDTH % 4 == 0);

// ---- repetition ----------------------------------------------------------------------------------

static int Is_Human_Run_Team(int nTeam) {
    return nTeam >= 0 && nTeam <= LAST_DRAFT_POOL_TEAM && !gAllTeamsComputer &&
           Get_Team_Stat(nTeam, TEAM_CONTROL) == 1;
}

// Fewer points the more often the offence has made the call this game. In a watched game the
// difficulty level tilts it against the human side.
int Get_Offensive_Play_Redundancy_Modifier(GAME* pGame, int nPlay) {
    return Get_Offensive_Repeat_Modifier(pGame, nPlay, pGame != NULL && Is_Game_Watched(pGame));
}

#define KEPT_REPEAT_COUNTS 256

// Mul_Div(OFFENSIVE_REPEAT_SCALE, 1, n + OFFENSIVE_REPEAT_BASE), kept for the counts a game
// reaches: the play draw reads it for every play it weighs.
static int Get_Repeat_Points(int n) {
    static int s_anKept[KEPT_REPEAT_COUNTS];
    static int s_bKept = 0;
    if (n < 0 || n >= KEPT_REPEAT_COUNTS)
        return Mul_Div(OFFENSIVE_REPEAT_SCALE, 1, n + OFFENSIVE_REPEAT_BASE);
    if (!s_bKept) {
        for (int k = 0; k < KEPT_REPEAT_COUNTS; k++)
            s_anKept[k] = Mul_Div(OFFENSIVE_REPEAT_SCALE, 1, k + OFFENSIVE_REPEAT_BASE);
        s_bKept = 1;
    }
    return s_anKept[n];
}

int Get_Offensive_Repeat_Tilt(GAME* pGame, int bWatched) {
    if (pGame == NULL || !bWatched)
        return 0;
    int nStep = DIFFICULTY_MODIFIER_STEP * gDifficulty;
    return Is_Human_Run_Team(Get_Offensive_Team(pGame)) ? -nStep : nStep;
}

int Tilt_Offensive_Repeat_Modifier(int nUses, int nTilt) {
    int nModifier = Get_Repeat_Points(nUses) + nTilt;
    if (nModifier < 0)
        Report_Error("Negative nModifier calculated by Get_Offensive_Play_Redundancy_Modifier()");
    return Max_Int(nModifier, LEAST_MODIFIER);
}

// The same, told whether the game is watched.
int Get_Offensive_Repeat_Modifier(GAME* pGame, int nPlay, int bWatched) {
    int nSide = pGame != NULL ? Get_Offensive_Side(pGame) : VISITOR_SIDE;
    int n = nPlay >= 0 && nPlay < OFFENSIVE_PLAY_COUNT ? gGameOffensivePlayUses[nSide][nPlay] : 0;
    return Tilt_Offensive_Repeat_Modifier(n, Get_Offensive_Repeat_Tilt(pGame, bWatched));
}

int Get_Defensive_Play_Redundancy_Modifier(GAME* pGame, int nPlay) {
    int nSide = pGame != NULL ? Get_Defensive_Side(pGame) : VISITOR_SIDE;
    int n = nPlay >= 0 && nPlay < DEFENSIVE_PLAY_COUNT ? gGameDefensivePlayUses[nSide][nPlay] : 0;
    int nModifier = Mul_Div(DEFENSIVE_REPEAT_SCALE, 1, n + DEFENSIVE_REPEAT_BASE);
    if (nModifier < 0)
        Report_Error("Negative nModifier calculated by Get_Defensive_Play_Redundancy_Modifier()");
    return Max_Int(nModifier, LEAST_MODIFIER);
}

// ---- defensive formations ------------------------------------------------------------------------

int Is_Defensive_Formation(int nFormation) {
    return nFormation >= FIRST_DEFENSIVE_FORMATION && nFormation < FIRST_SPECIAL_FORMATION;
}

// How far a defensive formation leans to pass defence, per mille.
int Get_Defensive_Formation_Pass_Focus(int nFormation) {
    static const int FOCUS[] = {975,  975,  875,  1025, 1025, 1000, 825, 925, 1125,
                                1125, 1100, 1150, 1225, 1250, 1375, 775, 675};
    if (!Is_Defensive_Formation(nFormation)) {
        Report_Error("Invalid nFormation in Get_Defensive_Formation_Pass_Focus()");
        return NEUTRAL_FOCUS;
    }
    return FOCUS[nFormation - FIRST_DEFENSIVE_FORMATION];
}

// How well a defensive formation suits the 4-3 (scheme 0) or the 3-4 (scheme 1), per mille.
int Get_Defensive_Formation_System_Match(int nScheme, int nFormation) {
    static const int MATCH[][2] = {{1000, 100}, {1000, 100}, {1000, 100}, {100, 1000}, {100, 1000},
                                   {100, 1000}, {700, 300},  {1000, 100}, {1000, 100}, {100, 1000},
                                   {100, 1000}, {100, 1000}, {1000, 100}, {100, 1000}, {300, 700},
                                   {400, 600},  {500, 500}};
    if (!Is_Defensive_Formation(nFormation)) {
        Report_Error("Invalid formation in Get_Defensive_Formation_System_Match(%d, [%d])", nScheme,
                     nFormation);
        return 500;
    }
    return MATCH[nFormation - FIRST_DEFENSIVE_FORMATION][nScheme == 1 ? 1 : 0];
}

int Get_Team_Defensive_System_Match(int nTeam, int nFormation) {
    int nScheme =
        nTeam > LAST_DRAFT_POOL_TEAM || nTeam < 0 ? 0 : Get_Team_Stat(nTeam, TEAM_DEFENSIVE_SCHEME);
    return Get_Defensive_Formation_System_Match(nScheme, nFormation);
}

// ---- what the multipliers read of the two plays -------------------------------------------------

// Of a defensive play: its record and where its defenders line up.
typedef struct DEFENCE_FACTS {
    const DEFENSIVE_PLAY* pPlay;  // NULL for none
    int bDefined;                 // named in the team's own playbook
    int bDoubleTeam;
    int bRatingsKeyed;  // the play's kept ratings were keyed on these facts (Find_Kept_Ratings)
    const FORMATION_SPOT* pSpots;  // where its defenders line up, NULL for no play
} DEFENCE_FACTS;

static void Get_Pass_Facts(int nOffence, int nPlay, OFFENCE_FACTS* pOut) {
    pOut->nDepth = Get_Route_Average_Depth(Get_Primary_Route(nOffence, nPlay));
    pOut->bQuick = Is_Quick_Pass_Play(nOffence, nPlay);
}

static void Get_Run_Facts(int nOffence, int nPlay, OFFENCE_FACTS* pOut) {
    pOut->nType = nPlay < OFFENSIVE_PLAY_COUNT ? Get_Offensive_Play_Type(nOffence, nPlay) : -1;
    pOut->nHole = Get_Offensive_Play_Hole(nOffence, nPlay);
}

// Whether the play is a pass or a run, and the facts of both kinds.
void Find_Matchup_Facts(int nOffence, int nPlay, OFFENCE_FACTS* pOut) {
    pOut->bPass = Is_Pass_Play(nOffence, nPlay);
    pOut->bRun = !pOut->bPass && Is_Run_Play(nOffence, nPlay);
    Get_Pass_Facts(nOffence, nPlay, pOut);
    Get_Run_Facts(nOffence, nPlay, pOut);
}

// The parts of an offensive play's facts a rating reads.
enum OFFENCE_PART { PART_PASS, PART_RUN, PART_KIND };

// The open game's teams keep their plays' facts with their playbook facts.
static const PLAYBOOK_FACTS* Find_Kept_Offence(int nOffence) {
    return Are_Derived_Caches_On() ? Get_Open_Game_Facts(nOffence) : NULL;
}

// One part of an offensive play's facts (the others may be missing): kept in *pKept, the
// offence's playbook facts, else (NULL) worked out into *pScratch.
static const OFFENCE_FACTS* Get_Kept_Offence_Part(const PLAYBOOK_FACTS* pKept, int nOffence,
                                                  int nPlay, enum OFFENCE_PART ePart,
                                                  OFFENCE_FACTS* pScratch) {
    static void (*const kFind[])(int nOffence, int nPlay, OFFENCE_FACTS* pOut) = {
        Get_Pass_Facts, Get_Run_Facts, Find_Matchup_Facts};
    if (pKept != NULL)
        return &pKept->aMatchups[nPlay];
    kFind[ePart](nOffence, nPlay, pScratch);
    return pScratch;
}

// The same, kept for the open game's teams.
static const OFFENCE_FACTS* Get_Offence_Part(int nOffence, int nPlay, enum OFFENCE_PART ePart,
                                             OFFENCE_FACTS* pScratch) {
    const PLAYBOOK_FACTS* pKept =
        nPlay >= 0 && nPlay < OFFENSIVE_PLAY_COUNT ? Find_Kept_Offence(nOffence) : NULL;
    return Get_Kept_Offence_Part(pKept, nOffence, nPlay, ePart, pScratch);
}

// The spots of a formation's defenders. A bad formation is reported for each of them, as
// Get_Formation_Coordinate reports it, and lines them all up at the origin.
static const FORMATION_SPOT* Get_Defender_Spots(int nFormation) {
    static_assert(PLAY_DEFENDERS <= FORMATION_SPOTS);
    static const FORMATION_SPOT kOrigin[PLAY_DEFENDERS] = {};
    if (nFormation >= 0 && nFormation < FORMATION_COUNT)
        return FORMATION_SPOT_TABLE[nFormation];
    for (int i = 0; i < PLAY_DEFENDERS; i++) {
        double x, y;
        Get_Formation_Coordinate(nFormation, i, &x, &y);
    }
    return kOrigin;
}

// bDoubleTeam and bDefined read the play record as Has_Double_Team_Role and
// Is_Defensive_Play_Defined would.
static void Find_Defence_Facts(int nDefence, int nPlay, DEFENCE_FACTS* pOut) {
    const DEFENSIVE_PLAY* pPlay = Get_Defensive_Play(nDefence, nPlay);
    pOut->pPlay = pPlay;
    pOut->bDefined = pPlay != NULL && Get_Team_Defensive_Playbook(nDefence) != NULL &&
                     pPlay->szName[0] != '\0';
    pOut->bDoubleTeam = 0;
    pOut->bRatingsKeyed = 0;
    pOut->pSpots = pPlay != NULL ? Get_Defender_Spots(pPlay->nFormation) : NULL;
    for (int i = 0; pPlay != NULL && i < PLAY_DEFENDERS; i++)
        pOut->bDoubleTeam |= pPlay->anRoles[i] == DOUBLE_TEAM_ROLE;
}

// A team's defensive facts kept while its playbook facts for the open game stand.
typedef struct KEPT_DEFENCE {
    uint64_t uFacts;  // the playbook facts' serial, 0 for none
    uint8_t abKnown[DEFENSIVE_PLAY_COUNT];
    DEFENCE_FACTS aPlays[DEFENSIVE_PLAY_COUNT];
} KEPT_DEFENCE;

static void Prefetch_Kept_Ratings_Keys(int nDefence);

// The defence's kept facts while it plays in the open game, else NULL. When they are emptied for
// a new game, the keys of its kept ratings are asked of memory: the game reads them all.
static KEPT_DEFENCE* Find_Kept_Defence(int nDefence) {
    const PLAYBOOK_FACTS* pFacts = Are_Derived_Caches_On() ? Get_Open_Game_Facts(nDefence) : NULL;
    if (pFacts == NULL)
        return NULL;
    static KEPT_DEFENCE s_aKept[2];
    return Find_Kept_For_Facts(s_aKept, pFacts->uSerial, [nDefence](KEPT_DEFENCE* p) {
        memset(p->abKnown, 0, sizeof p->abKnown);
        Prefetch_Kept_Ratings_Keys(nDefence);
    });
}

// The facts of a defensive play: kept in *pKept, the defence's kept facts, else (NULL) worked out
// into *pScratch.
static DEFENCE_FACTS* Get_Kept_Defence_Facts(KEPT_DEFENCE* pKept, int nDefence, int nPlay,
                                             DEFENCE_FACTS* pScratch) {
    if (pKept == NULL) {
        Find_Defence_Facts(nDefence, nPlay, pScratch);
        return pScratch;
    }
    if (!pKept->abKnown[nPlay]) {
        Find_Defence_Facts(nDefence, nPlay, &pKept->aPlays[nPlay]);
        pKept->abKnown[nPlay] = 1;
    }
    return &pKept->aPlays[nPlay];
}

// The same, kept for the open game's teams.
static DEFENCE_FACTS* Get_Defence_Facts(int nDefence, int nPlay, DEFENCE_FACTS* pScratch) {
    KEPT_DEFENCE* pKept =
        nPlay >= 0 && nPlay < DEFENSIVE_PLAY_COUNT ? Find_Kept_Defence(nDefence) : NULL;
    return Get_Kept_Defence_Facts(pKept, nDefence, nPlay, pScratch);
}

// What Rate_Matchup reads of a defensive play.
typedef struct DEFENCE_KEY {
    int32_t bDefined;
    int32_t nFormation;
    int32_t anRoles[PLAY_DEFENDERS];
} DEFENCE_KEY;

static void Find_Defence_Key(const DEFENCE_FACTS* d, DEFENCE_KEY* pOut) {
    memset(pOut, 0xFF, sizeof *pOut);
    pOut->bDefined = d->bDefined;
    if (d->pPlay != NULL) {
        pOut->nFormation = d->pPlay->nFormation;
        memcpy(pOut->anRoles, d->pPlay->anRoles, sizeof pOut->anRoles);
    }
}

// ---- pass coverage and pass rush ----------------------------------------------------------------

// What one defender adds to the coverage, by his role, against a route of depth v.
static float Get_Role_Coverage(int nRole, float v, int bQuick) {
    switch (nRole) {
    case ROLE_PASS_RUSH:
    case ROLE_OUTSIDE_RUSH:
    case ROLE_INSIDE_RUSH:
    case ROLE_CORNER_BLITZ: return bQuick ? -0.105f : -0.065f;
    case ROLE_STRONGSIDE_STUNT:
    case ROLE_WEAKSIDE_STUNT: return -0.105f;
    case ROLE_PLUG_THE_GAP: return -0.175f;
    case ROLE_RUSH_CONTAIN: return bQuick ? -0.045f : -0.005f * v - 0.1f;
    case ROLE_DEEP_ZONE: return 0.022f * v - 0.11f;
    case ROLE_SHORT_ZONE: return 0.29f - 0.025f * fabsf(5.0f - v);
    case ROLE_INSIDE_ZONE: return bQuick ? 0.025f : 0.22f - 0.01f * v;
    case ROLE_OUTSIDE_ZONE: return bQuick ? 0.185f : 0.105f;
    case ROLE_BUMP_AND_RUN: return 0.25f - 0.015f * fabsf(3.0f - v);
    case ROLE_MAN_TO_MAN: return 0.18f - 0.005f * v;
    case ROLE_OUTSIDE_MAN: return 0.12f;
    case ROLE_INSIDE_MAN: return 0.17f - 0.005f * v;
    case ROLE_BEHIND_MAN: return 0.07f + 0.005f * v;
    case ROLE_UNDERNEATH_MAN: return 0.26f - 0.015f * v;
    case ROLE_DOUBLE_TEAM: return 0.08f - 0.002f * v;
    default:
        Report_Error("Unhandled defensive responsbility in Get_Pass_Coverage_Multiplier()");
        return 0.0f;
    }
}

static float Rate_Coverage(const OFFENCE_FACTS* o, const DEFENCE_FACTS* d) {
    if (d->pPlay == NULL)
        return 1.0f;
    float v = (float)o->nDepth;
    float fSum = 1.0f;
    for (int i = 0; i < PLAY_DEFENDERS; i++) {
        float fRole = Get_Role_Coverage(d->pPlay->anRoles[i], v, o->bQuick);
        fSum += 0.004f * (float)(d->pSpots[i].x + d->pSpots[i].y) - 0.04f + fRole;
    }
    return Max_Float(fSum, LEAST_MULTIPLIER);
}

static int Get_Role_Rush(int nRole, int v, int bQuick) {
    switch (nRole) {
    case ROLE_PASS_RUSH: return bQuick ? 0 : 3 * v + 90;
    case ROLE_OUTSIDE_RUSH:
    case ROLE_INSIDE_RUSH:
    case ROLE_CORNER_BLITZ: return bQuick ? 0 : 5 * v + 80;
    case ROLE_STRONGSIDE_STUNT:
    case ROLE_WEAKSIDE_STUNT: return 50;
    case ROLE_PLUG_THE_GAP:
    case ROLE_RUSH_CONTAIN: return -150;
    case ROLE_DEEP_ZONE:
    case ROLE_SHORT_ZONE:
    case ROLE_INSIDE_ZONE:
    case ROLE_OUTSIDE_ZONE: return -40;
    default:
        if (nRole >= ROLE_BUMP_AND_RUN && nRole <= LAST_DEFENSIVE_ROLE)
            return -50;
        Report_Error("Unhandled defensive responsbility in Get_Pass_Rush_Multiplier()");
        return 0;
    }
}

static float Rate_Pass_Rush(const OFFENCE_FACTS* o, const DEFENCE_FACTS* d) {
    if (d->pPlay == NULL)
        return 1.0f;
    int nSum = 1000;
    for (int i = 0; i < PLAY_DEFENDERS; i++)
        nSum += Get_Role_Rush(d->pPlay->anRoles[i], o->nDepth, o->bQuick);
    return Max_Float((float)nSum / 1000.0f, LEAST_MULTIPLIER);
}

// What the ratings of a defensive call read of it (its formation gives where its defenders line
// up), of the offensive play a pass's depth and quickness or a run's hole and draw type: a team
// keeps each play's ratings for the depths passes reach and the holes runs aim at, from game to
// game while the play stays the same.
#define LEAST_KEPT_DEPTH (-8)  // screens are thrown behind the line
#define KEPT_PASS_DEPTHS 64
#define KEPT_RUN_HOLES 10

typedef struct KEPT_CALL_RATINGS {
    DEFENCE_KEY key;
    uint8_t aabPassKnown[2][KEPT_PASS_DEPTHS];  // by quickness and depth
    PASS_CALL_MULTIPLIERS aaPass[2][KEPT_PASS_DEPTHS];
    uint8_t aabRunKnown[2][KEPT_RUN_HOLES];  // by draw and hole
    int aanRunFit[2][KEPT_RUN_HOLES];
} KEPT_CALL_RATINGS;

static KEPT_CALL_RATINGS s_aaKeptRatings[TOTAL_NUMBER_OF_TEAMS][DEFENSIVE_PLAY_COUNT];
static uint8_t s_abRatingsKept[TOTAL_NUMBER_OF_TEAMS];  // any, for the check

// The lines every rating of the defence first reads: each play's key and its pass-depth marks.
static void Prefetch_Kept_Ratings_Keys(int nDefence) {
    if (nDefence < 0 || nDefence >= TOTAL_NUMBER_OF_TEAMS)
        return;
    for (const KEPT_CALL_RATINGS& kept : s_aaKeptRatings[nDefence]) {
        __builtin_prefetch(&kept.key);
        __builtin_prefetch(&kept.aabPassKnown[1][KEPT_PASS_DEPTHS - 1]);
    }
}

// The pass's place among the depths kept; -1 beyond them.
static int Get_Kept_Depth(const OFFENCE_FACTS* o) {
    int nDepth = o->nDepth - LEAST_KEPT_DEPTH;
    return nDepth >= 0 && nDepth < KEPT_PASS_DEPTHS ? nDepth : -1;
}

static int Is_Kept_Run_Hole(const OFFENCE_FACTS* o) {
    return o->nHole >= 0 && o->nHole < KEPT_RUN_HOLES;
}

// The defence's kept ratings of a play it has, emptied when what they read of the play changed;
// NULL while nothing is kept. Facts kept for the open game are keyed once.
static KEPT_CALL_RATINGS* Find_Kept_Ratings(int nDefence, int nPlay, DEFENCE_FACTS* d) {
    if (d->pPlay == NULL || !Are_Derived_Caches_On() || nDefence < 0 ||
        nDefence >= TOTAL_NUMBER_OF_TEAMS || nPlay < 0 || nPlay >= DEFENSIVE_PLAY_COUNT)
        return NULL;
    KEPT_CALL_RATINGS* pKept = &s_aaKeptRatings[nDefence][nPlay];
    if (!d->bRatingsKeyed) {
        DEFENCE_KEY key;
        Find_Defence_Key(d, &key);
        if (memcmp(&pKept->key, &key, sizeof key) != 0) {
            pKept->key = key;
            memset(pKept->aabPassKnown, 0, sizeof pKept->aabPassKnown);
            memset(pKept->aabRunKnown, 0, sizeof pKept->aabRunKnown);
        }
        d->bRatingsKeyed = 1;
    }
    s_abRatingsKept[nDefence] = 1;
    return pKept;
}

// The kept rating the snap's pass or run reads, asked of memory as soon as both calls are known:
// the play reads it when it is run. Only a hint: nothing is worked out or written.
void Prefetch_Call_Ratings(int nOffence, int nOffensivePlay, int nDefence, int nDefensivePlay) {
    if (nDefence < 0 || nDefence >= TOTAL_NUMBER_OF_TEAMS || nDefensivePlay < 0 ||
        nDefensivePlay >= DEFENSIVE_PLAY_COUNT || nOffensivePlay < 0 ||
        nOffensivePlay >= OFFENSIVE_PLAY_COUNT)
        return;
    const PLAYBOOK_FACTS* pFacts = Find_Kept_Offence(nOffence);
    if (pFacts == NULL)
        return;
    const OFFENCE_FACTS* o = &pFacts->aMatchups[nOffensivePlay];
    const KEPT_CALL_RATINGS* pKept = &s_aaKeptRatings[nDefence][nDefensivePlay];
    int nDepth = Get_Kept_Depth(o);
    if (o->bPass && nDepth >= 0) {
        __builtin_prefetch(&pKept->aaPass[o->bQuick != 0][nDepth]);
    } else if (o->bRun && Is_Kept_Run_Hole(o)) {
        int bDraw = o->nType == PLAY_DRAW;
        __builtin_prefetch(&pKept->aabRunKnown[bDraw][o->nHole]);
        __builtin_prefetch(&pKept->aanRunFit[bDraw][o->nHole]);
    }
}

PASS_CALL_MULTIPLIERS Get_Pass_Call_Multipliers(int nOffence, int nOffensivePlay, int nDefence,
                                                int nDefensivePlay) {
    DEFENCE_FACTS scratch;
    DEFENCE_FACTS* d = Get_Defence_Facts(nDefence, nDefensivePlay, &scratch);
    if (d->pPlay == NULL)
        return {1.0f, 1.0f};
    KEPT_CALL_RATINGS* pKept = Find_Kept_Ratings(nDefence, nDefensivePlay, d);
    OFFENCE_FACTS scratchOffence;
    const OFFENCE_FACTS* o = Get_Offence_Part(nOffence, nOffensivePlay, PART_PASS, &scratchOffence);
    int nDepth = Get_Kept_Depth(o);
    if (pKept == NULL || nDepth < 0)
        return {Rate_Coverage(o, d), Rate_Pass_Rush(o, d)};
    int bQuick = o->bQuick != 0;
    PASS_CALL_MULTIPLIERS* pOut = &pKept->aaPass[bQuick][nDepth];
    if (!pKept->aabPassKnown[bQuick][nDepth]) {
        *pOut = {Rate_Coverage(o, d), Rate_Pass_Rush(o, d)};
        pKept->aabPassKnown[bQuick][nDepth] = 1;
    }
    return *pOut;
}

static float Rate_Combined_Pass_Defence(const OFFENCE_FACTS* o, const DEFENCE_FACTS* d) {
    float c = Rate_Coverage(o, d);
    if (d->bDoubleTeam)
        c += 0.05f;
    float r = Rate_Pass_Rush(o, d);
    float g = (float)o->nDepth;
    float x = (3.0f * c + 3.0f * r - 1.0f) / 5.0f;
    if (g < 12.0f)
        x += 0.007f * (12.0f - g);
    return Max_Float(x, LEAST_MULTIPLIER);
}

float Get_Combined_Pass_Defence_Multiplier(int nOffence, int nOffensivePlay, int nDefence,
                                           int nDefensivePlay) {
    DEFENCE_FACTS scratch;
    const DEFENCE_FACTS* d = Get_Defence_Facts(nDefence, nDefensivePlay, &scratch);
    OFFENCE_FACTS scratchOffence;
    return Rate_Combined_Pass_Defence(
        Get_Offence_Part(nOffence, nOffensivePlay, PART_PASS, &scratchOffence), d);
}

// ---- run defence at the hole --------------------------------------------------------------------

// A defender's base value against a run at hole h (lateral offset a); a draw finds the rushers
// upfield, so they count for less against it.
static int Get_Role_Run_Value(int nRole, int bDraw, int h, int a, int x) {
    switch (nRole) {
    case ROLE_PASS_RUSH: return bDraw ? -80 : -60;
    case ROLE_OUTSIDE_RUSH:
    case ROLE_CORNER_BLITZ: return bDraw ? -90 : -70;
    case ROLE_INSIDE_RUSH: return bDraw ? -70 : -50;
    case ROLE_STRONGSIDE_STUNT:
    case ROLE_WEAKSIDE_STUNT: return bDraw ? 50 : 25;
    case ROLE_PLUG_THE_GAP: return (bDraw ? 300 : 150) - 15 * h;
    case ROLE_RUSH_CONTAIN: return 15 * h + (bDraw ? 225 : 0);
    case ROLE_DEEP_ZONE: return -80;
    case ROLE_SHORT_ZONE:
    case ROLE_INSIDE_ZONE:
    case ROLE_INSIDE_MAN:
    case ROLE_UNDERNEATH_MAN: return -35;
    case ROLE_OUTSIDE_ZONE: return x * a < 0 ? -70 : 15 * h;
    case ROLE_BUMP_AND_RUN:
    case ROLE_MAN_TO_MAN:
    case ROLE_OUTSIDE_MAN:
    case ROLE_BEHIND_MAN:
    case ROLE_DOUBLE_TEAM: return -60;
    default:
        Report_Error("Unhandled defensive responsbility in Get_Game_Pass_Rush_Multiplier()");
        return 0;
    }
}

static int Rate_Run_Fit(const OFFENCE_FACTS* o, const DEFENCE_FACTS* d) {
    if (d->pPlay == NULL)
        return NEUTRAL_RATING;
    int h = o->nHole;
    int a = Get_Hole_Lateral_Offset(h);
    int m = 1000;
    for (int i = 0; i < PLAY_DEFENDERS; i++) {
        int x = (int)d->pSpots[i].x;
        int y = (int)d->pSpots[i].y;
        int l = Get_Role_Run_Value(d->pPlay->anRoles[i], o->nType == PLAY_DRAW, h, a, x);
        int r = abs(a - x);
        int u = 10 - y - r;
        m += Mul_Div(3 * u + l, 15, r + 10);
    }
    if (m == 0)
        return LEAST_HOLE_RATING;
    return Max_Int(Mul_Div(m, 1000, 900), LEAST_HOLE_RATING);
}

// Rates the defensive call against a run at the offensive play's hole, per mille.
int Get_Game_Pass_Rush_Multiplier(int nOffence, int nOffensivePlay, int nDefence,
                                  int nDefensivePlay) {
    DEFENCE_FACTS scratch;
    DEFENCE_FACTS* d = Get_Defence_Facts(nDefence, nDefensivePlay, &scratch);
    if (d->pPlay == NULL)
        return NEUTRAL_RATING;
    KEPT_CALL_RATINGS* pKept = Find_Kept_Ratings(nDefence, nDefensivePlay, d);
    OFFENCE_FACTS scratchOffence;
    const OFFENCE_FACTS* o = Get_Offence_Part(nOffence, nOffensivePlay, PART_RUN, &scratchOffence);
    if (pKept == NULL || !Is_Kept_Run_Hole(o))
        return Rate_Run_Fit(o, d);
    int bDraw = o->nType == PLAY_DRAW;
    int* pFit = &pKept->aanRunFit[bDraw][o->nHole];
    if (!pKept->aabRunKnown[bDraw][o->nHole]) {
        *pFit = Rate_Run_Fit(o, d);
        pKept->aabRunKnown[bDraw][o->nHole] = 1;
    }
    return *pFit;
}

// The run play divides its gain by this: the fit at the hole and the repetition of both calls.
float Get_Run_Defence_Multiplier(GAME* pGame, int nOffensiveCall, int nDefensiveCall) {
    int g = Get_Game_Pass_Rush_Multiplier(Get_Offensive_Team(pGame), nOffensiveCall,
                                          Get_Defensive_Team(pGame), nDefensiveCall);
    float fDefence = (float)Get_Defensive_Play_Redundancy_Modifier(pGame, nDefensiveCall);
    float fOffence = (float)Get_Offensive_Play_Redundancy_Modifier(pGame, nOffensiveCall);
    float m = (fDefence + 1000.0f) / (fOffence + 1000.0f) * (float)g / 1000.0f;
    if (m > RUN_DEFENCE_LIMIT)
        m = (RUN_DEFENCE_LIMIT + m) / 2.0f;
    else if (m < RUN_DEFENCE_FLOOR)
        m = (RUN_DEFENCE_FLOOR + m) / 2.0f;
    return Clamp_Between(m, RUN_DEFENCE_FLOOR, RUN_DEFENCE_LIMIT);
}

// ---- the matchup table --------------------------------------------------------------------------

static int Rate_Matchup(const OFFENCE_FACTS* o, const DEFENCE_FACTS* d) {
    if (!d->bDefined)
        return 0;
    float f = (float)Get_Defensive_Formation_Pass_Focus(d->pPlay->nFormation);
    if (o->bPass) {
        float r = 1000.0f * Rate_Combined_Pass_Defence(o, d);
        if (f < NEUTRAL_FOCUS)
            r = r * f / 1000.0f;
        return (int)r;
    }
    if (o->bRun) {
        float r = (float)Rate_Run_Fit(o, d);
        if (f > NEUTRAL_FOCUS)
            r = r * 1000.0f / f;
        return (int)r;
    }
    return NEUTRAL_RATING;
}

int Get_Play_Matchup_Rating(int nOffence, int nOffensivePlay, int nDefence, int nDefensivePlay) {
    if (nDefensivePlay < 0 || nDefensivePlay >= DEFENSIVE_PLAY_COUNT)
        return 0;
    DEFENCE_FACTS scratch;
    const DEFENCE_FACTS* d = Get_Defence_Facts(nDefence, nDefensivePlay, &scratch);
    if (!d->bDefined)
        return 0;
    OFFENCE_FACTS scratchOffence;
    return Rate_Matchup(Get_Offence_Part(nOffence, nOffensivePlay, PART_KIND, &scratchOffence), d);
}

// The kinds of offensive play Rate_Matchup tells apart, as it reads only a pass's depth and
// quickness and a run's hole and draw type: passes by quickness and depth, runs by draw and hole,
// and every other play.
#define PASS_KINDS (2 * KEPT_PASS_DEPTHS)
#define RUN_KINDS (2 * KEPT_RUN_HOLES)
#define OTHER_KIND (PASS_KINDS + RUN_KINDS)
#define MATCHUP_KINDS (OTHER_KIND + 1)

// The play's kind; -1 for a pass or run beyond the kinds kept.
static int Get_Matchup_Kind(const OFFENCE_FACTS* o) {
    if (o->bPass) {
        int nDepth = Get_Kept_Depth(o);
        return nDepth >= 0 ? (o->bQuick != 0) * KEPT_PASS_DEPTHS + nDepth : -1;
    }
    if (o->bRun)
        return Is_Kept_Run_Hole(o) ? PASS_KINDS + (o->nType == PLAY_DRAW) * KEPT_RUN_HOLES + o->nHole
                                   : -1;
    return OTHER_KIND;
}

// Facts of a play of the kind, as Rate_Matchup reads them.
static OFFENCE_FACTS Make_Kind_Facts(int nKind) {
    if (nKind < PASS_KINDS)
        return {1, 0, nKind % KEPT_PASS_DEPTHS + LEAST_KEPT_DEPTH, nKind / KEPT_PASS_DEPTHS, -1, -1};
    if (nKind < OTHER_KIND) {
        int nRun = nKind - PASS_KINDS;
        return {0, 1, 0, 0, nRun / KEPT_RUN_HOLES ? PLAY_DRAW : -1, nRun % KEPT_RUN_HOLES};
    }
    return {0, 0, 0, 0, -1, -1};
}

// A defence's Rate_Matchup rows by kind of offensive play.
typedef struct MATCHUP_ROWS {
    uint8_t abKnown[MATCHUP_KINDS];
    int aanRows[MATCHUP_KINDS][DEFENSIVE_PLAY_COUNT];
} MATCHUP_ROWS;

// A team's rows, kept across games while what they read of its defensive plays stays the same.
typedef struct KEPT_MATCHUPS {
    int bKeyed;
    DEFENCE_KEY aKeys[DEFENSIVE_PLAY_COUNT];
    MATCHUP_ROWS rows;
} KEPT_MATCHUPS;

static KEPT_MATCHUPS s_aKeptMatchups[TOTAL_NUMBER_OF_TEAMS];

// Whether the team's kept rows are keyed on what they read of these plays.
static int Are_Matchup_Rows_Keyed(const KEPT_MATCHUPS* pKept,
                                  const DEFENCE_FACTS* const* apDefence) {
    DEFENCE_KEY aKeys[DEFENSIVE_PLAY_COUNT];
    for (int j = 0; j < DEFENSIVE_PLAY_COUNT; j++)
        Find_Defence_Key(apDefence[j], &aKeys[j]);
    return pKept->bKeyed && memcmp(pKept->aKeys, aKeys, sizeof aKeys) == 0;
}

// The defence's kept rows, emptied when its plays changed; NULL when rows are not kept.
static MATCHUP_ROWS* Get_Kept_Matchup_Rows(int nDefence, const DEFENCE_FACTS* const* apDefence) {
    if (nDefence < 0 || nDefence >= TOTAL_NUMBER_OF_TEAMS || !Are_Derived_Caches_On())
        return NULL;
    KEPT_MATCHUPS* pKept = &s_aKeptMatchups[nDefence];
    if (!Are_Matchup_Rows_Keyed(pKept, apDefence)) {
        for (int j = 0; j < DEFENSIVE_PLAY_COUNT; j++)
            Find_Defence_Key(apDefence[j], &pKept->aKeys[j]);
        pKept->bKeyed = 1;
        memset(pKept->rows.abKnown, 0, sizeof pKept->rows.abKnown);
    }
    return &pKept->rows;
}

static void Rate_Matchup_Row(const OFFENCE_FACTS* o, const DEFENCE_FACTS* const* apDefence,
                             int* pOut) {
    for (int j = 0; j < DEFENSIVE_PLAY_COUNT; j++)
        pOut[j] = Rate_Matchup(o, apDefence[j]);
}

// The play's row against the defence: its kind's row, rated on first use; a play beyond the kinds
// kept, or any play while pRows is NULL, is rated into pOut.
static void Rate_Offensive_Play(const OFFENCE_FACTS* o, const DEFENCE_FACTS* const* apDefence,
                                MATCHUP_ROWS* pRows, int* pOut) {
    int nKind = pRows != NULL ? Get_Matchup_Kind(o) : -1;
    if (nKind < 0) {
        Rate_Matchup_Row(o, apDefence, pOut);
        return;
    }
    if (!pRows->abKnown[nKind]) {
        Rate_Matchup_Row(o, apDefence, pRows->aanRows[nKind]);
        pRows->abKnown[nKind] = 1;
    }
    memcpy(pOut, pRows->aanRows[nKind], sizeof pRows->aanRows[nKind]);
}

// Whether the team's kept ratings of each play still keyed on what they read are what rating
// them anew gives.
static int Are_Kept_Ratings_Current(int nDefence, const DEFENCE_FACTS* aFacts) {
    for (int j = 0; j < DEFENSIVE_PLAY_COUNT; j++) {
        const KEPT_CALL_RATINGS* pKept = &s_aaKeptRatings[nDefence][j];
        DEFENCE_KEY key;
        Find_Defence_Key(&aFacts[j], &key);
        if (aFacts[j].pPlay == NULL || memcmp(&pKept->key, &key, sizeof key) != 0)
            continue;  // emptied before their next use
        for (int bQuick = 0; bQuick < 2; bQuick++) {
            for (int nDepth = 0; nDepth < KEPT_PASS_DEPTHS; nDepth++) {
                OFFENCE_FACTS o = {1, 0, nDepth + LEAST_KEPT_DEPTH, bQuick, 0, 0};
                const PASS_CALL_MULTIPLIERS* pRatings = &pKept->aaPass[bQuick][nDepth];
                if (pKept->aabPassKnown[bQuick][nDepth] &&
                    (Rate_Coverage(&o, &aFacts[j]) != pRatings->fCoverage ||
                     Rate_Pass_Rush(&o, &aFacts[j]) != pRatings->fRush))
                    return 0;
            }
        }
        for (int bDraw = 0; bDraw < 2; bDraw++) {
            for (int nHole = 0; nHole < KEPT_RUN_HOLES; nHole++) {
                OFFENCE_FACTS o = {0, 1, 0, 0, bDraw ? PLAY_DRAW : -1, nHole};
                if (pKept->aabRunKnown[bDraw][nHole] &&
                    Rate_Run_Fit(&o, &aFacts[j]) != pKept->aanRunFit[bDraw][nHole])
                    return 0;
            }
        }
    }
    return 1;
}

int Are_Kept_Matchup_Rows_Current(void) {
    for (int nDefence = 0; nDefence < TOTAL_NUMBER_OF_TEAMS; nDefence++) {
        const KEPT_MATCHUPS* pKept = &s_aKeptMatchups[nDefence];
        if (!pKept->bKeyed && !s_abRatingsKept[nDefence])
            continue;
        DEFENCE_FACTS aFacts[DEFENSIVE_PLAY_COUNT];
        const DEFENCE_FACTS* apDefence[DEFENSIVE_PLAY_COUNT];
        for (int j = 0; j < DEFENSIVE_PLAY_COUNT; j++) {
            Find_Defence_Facts(nDefence, j, &aFacts[j]);
            apDefence[j] = &aFacts[j];
        }
        if (!Are_Kept_Ratings_Current(nDefence, aFacts))
            return 0;
        if (!pKept->bKeyed || !Are_Matchup_Rows_Keyed(pKept, apDefence))
            continue;  // emptied before their next use
        const MATCHUP_ROWS* pRows = &pKept->rows;
        for (int k = 0; k < MATCHUP_KINDS; k++) {
            OFFENCE_FACTS o = Make_Kind_Facts(k);
            for (int j = 0; pRows->abKnown[k] && j < DEFENSIVE_PLAY_COUNT; j++) {
                if (Rate_Matchup(&o, apDefence[j]) != pRows->aanRows[k][j])
                    return 0;
            }
        }
    }
    return 1;
}

#define SCALE_BASE 1000          // a column's scale is per mille
#define EXACT_SUM_BITS (1u << 25)  // 54 values below this sum within 31 bits

// Adds a row to the columns' sums (exact while its values stay below EXACT_SUM_BITS) and or-s it
// into their bits, which bound their values when read as unsigned.
static void Add_Matchup_Row(const int* __restrict anRow, uint32_t* __restrict auSums,
                            uint32_t* __restrict auBits) {
    for (int j = 0; j < MATCHUP_ROW_WIDTH; j++) {
        auSums[j] += (uint32_t)anRow[j];
        auBits[j] |= (uint32_t)anRow[j];
    }
}

static int64_t Sum_Matchup_Column(int j) {
    int64_t nSum = 0;
    for (int i = 0; i < TEAM_OFFENSIVE_PLAY_COUNT; i++)
        nSum += gPlayMatchupTable[i][j];
    return nSum;
}

// (2 a k + 1000) / 2000 of each value a and its column's scale k: Mul_Div(a, k, 1000) while that
// fits in 32 bits.
static void Scale_Matchup_Row(int* __restrict anRow, const uint32_t* __restrict auScale) {
    for (int j = 0; j < MATCHUP_ROW_WIDTH; j++) {
        uint32_t uTwice = 2u * (uint32_t)anRow[j] * auScale[j] + SCALE_BASE;
        anRow[j] = (int)(uTwice / (2u * SCALE_BASE));
    }
}

// Scales each column of the playbook's own plays to 1000 a play, as Mul_Div(rating, k, 1000)
// would with k its sum brought to that; a column summing to 0, and the row's padding, stay as they
// are (k = 1000). When every value fits Scale_Matchup_Row's 32 bits the rows are scaled whole, in
// vectors; else value by value.
static void Scale_Matchup_Columns(void) {
    uint32_t auSums[MATCHUP_ROW_WIDTH] = {0};
    uint32_t auBits[MATCHUP_ROW_WIDTH] = {0};
    for (int i = 0; i < TEAM_OFFENSIVE_PLAY_COUNT; i++)
        Add_Matchup_Row(gPlayMatchupTable[i], auSums, auBits);
    uint32_t auScale[MATCHUP_ROW_WIDTH];
    int bFast = 1;
    for (int j = 0; j < MATCHUP_ROW_WIDTH; j++) {
        int64_t nSum = auBits[j] < EXACT_SUM_BITS ? (int64_t)auSums[j] : Sum_Matchup_Column(j);
        int k = j < DEFENSIVE_PLAY_COUNT && nSum != 0
                    ? Mul_Div(TEAM_OFFENSIVE_PLAY_COUNT * 1000000, 1, (int)nSum)
                    : SCALE_BASE;
        auScale[j] = (uint32_t)k;
        bFast &= k >= 0 && (uint64_t)2 * auBits[j] * auScale[j] + SCALE_BASE <= UINT32_MAX;
    }
    if (bFast) {
        for (int i = 0; i < TEAM_OFFENSIVE_PLAY_COUNT; i++)
            Scale_Matchup_Row(gPlayMatchupTable[i], auScale);
        return;
    }
    for (int j = 0; j < DEFENSIVE_PLAY_COUNT; j++) {
        FIXED_RATIO scale = Make_Fixed_Ratio((int)auScale[j], SCALE_BASE);
        for (int i = 0; auScale[j] != SCALE_BASE && i < TEAM_OFFENSIVE_PLAY_COUNT; i++)
            gPlayMatchupTable[i][j] = Apply_Fixed_Ratio(&scale, gPlayMatchupTable[i][j]);
    }
}

// Rates every play of the team with the ball against every play of the other team, each column
// of the playbook's own plays scaled to average 1000. Plays that meet the defence alike share a
// row, and a defence keeps its rows from game to game while its plays stay the same.
void Fill_Play_Matchup_Table(GAME* pGame) {
    int nOffence = Get_Offensive_Team(pGame);
    int nDefence = Get_Defensive_Team(pGame);
    DEFENCE_FACTS aScratch[DEFENSIVE_PLAY_COUNT];
    const DEFENCE_FACTS* apDefence[DEFENSIVE_PLAY_COUNT];
    KEPT_DEFENCE* pKeptDefence = Find_Kept_Defence(nDefence);  // found once for every play
    for (int j = 0; j < DEFENSIVE_PLAY_COUNT; j++)
        apDefence[j] = Get_Kept_Defence_Facts(pKeptDefence, nDefence, j, &aScratch[j]);
    MATCHUP_ROWS* pRows = Get_Kept_Matchup_Rows(nDefence, apDefence);
    const PLAYBOOK_FACTS* pKeptOffence = Find_Kept_Offence(nOffence);
    for (int i = 0; i < OFFENSIVE_PLAY_COUNT; i++) {
        OFFENCE_FACTS scratch;
        const OFFENCE_FACTS* o =
            Get_Kept_Offence_Part(pKeptOffence, nOffence, i, PART_KIND, &scratch);
        Rate_Offensive_Play(o, apDefence, pRows, gPlayMatchupTable[i]);
    }
    Scale_Matchup_Columns();
    for (int i = 0; i < OFFENSIVE_PLAY_COUNT; i++)
        gPlayMatchupRowBits[i] = Get_Row_Bits(gPlayMatchupTable[i]);
}
