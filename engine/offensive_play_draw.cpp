// Draws one play of a class from the offence's playbook: plays near the wanted gain, seldom
// repeated, suiting the team's system and its players' loads weigh most.
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <bit>

#if !defined(__clang__) && defined(__x86_64__)
#include <immintrin.h>
#endif

#include "database/games.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/teams.h"
#include "engine/engine_internal.h"
#include "personnel/personnel.h"
#include "engine/playbook_facts_internal.h"

#define BASE_PLAY_WEIGHT 4096
#define HAIL_MARY_REACH 29
#define HAIL_MARY_LAST_SECONDS 15
#define LEAST_SYSTEM_MATCH 100
#define SPECIAL_FORMATION_MATCH 750
#define RECEIVER_THREAT_FLOOR 120
#define PREDICTED_CARRIES_STAT 7

// ---- how a formation suits the offensive system -------------------------------------------------

// Per mille, by formation 0..21 and system (Default, West Coast, Double Tight End, Two Back).
static const int16_t OFFENSIVE_SYSTEM_MATCH[FIRST_DEFENSIVE_FORMATION][4] = {
    {1500, 500, 600, 700},  {1750, 500, 600, 600}, {700, 200, 200, 1800},  {700, 400, 400, 2000},
    {700, 1000, 800, 600},  {500, 900, 700, 500},  {750, 750, 1000, 600},  {700, 750, 1000, 600},
    {700, 1000, 800, 600},  {500, 900, 700, 400},  {250, 850, 500, 200},   {800, 1000, 800, 600},
    {700, 1000, 800, 600},  {700, 1000, 800, 600}, {700, 1000, 800, 600},  {700, 1000, 800, 600},
    {500, 850, 700, 450},   {700, 750, 1000, 600}, {1000, 500, 600, 2000}, {700, 750, 700, 2000},
    {850, 500, 1200, 1000}, {550, 750, 1200, 400}};

int Get_Offensive_Formation_System_Match(int nSystem, int nFormation) {
    if (nFormation >= FORMATION_PUNT && nFormation <= FORMATION_EXTRA_POINT)
        return SPECIAL_FORMATION_MATCH;
    if (nFormation < 0 || nFormation >= FIRST_DEFENSIVE_FORMATION || nSystem < 0 || nSystem > 3) {
        Report_Error("Invalid formation in Get_Offensive_Formation_System_Match(%d, [%d])", nSystem,
                     nFormation);
        return SPECIAL_FORMATION_MATCH;
    }
    return OFFENSIVE_SYSTEM_MATCH[nFormation][nSystem];
}

static int Get_Team_Offensive_System(int nTeam) {
    return nTeam < 0 || nTeam > LAST_DRAFT_POOL_TEAM ? SYSTEM_DEFAULT
                                                     : Get_Team_Stat(nTeam, TEAM_OFFENSIVE_SYSTEM);
}

static int Get_System_Match(int nSystem, int nFormation) {
    int nMatch = Get_Offensive_Formation_System_Match(nSystem, nFormation);
    if (nMatch < 0)
        Report_Error("Negative nMatch calculated by Get_Team_Offensive_System_Match()");
    return Max_Int(nMatch, LEAST_SYSTEM_MATCH);
}

int Get_Team_Offensive_System_Match(int nTeam, int nFormation) {
    return Get_System_Match(Get_Team_Offensive_System(nTeam), nFormation);
}

// ---- play classes and the top receiver ----------------------------------------------------------

// Runs, draws and passes; any other type is a class of its own that is never asked for.
int Get_Offensive_Play_Class(int nType) {
    switch (nType) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 10:
    case 15:
    case 22: return CALL_RUN;
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
    case 13:
    case 14: return CALL_PASS;
    default: return nType;
    }
}

// A team's first two wide receivers and their checked overall ratings (0 for none).
typedef struct RECEIVER_PAIR {
    uint64_t uVersion;  // the team's abilities version they were read at, 0 for none
    uint8_t anSlots[2];
    int anRatings[2];
} RECEIVER_PAIR;

static void Read_Receiver_Pair(int nTeam, RECEIVER_PAIR* pOut) {
    for (int n = 0; n < 2; n++)
        pOut->anSlots[n] = Get_Team_Position_Player(nTeam, POS_WR, n);
    for (int n = 0; n < 2; n++) {
        uint8_t nSlot = pOut->anSlots[n];
        pOut->anRatings[n] =
            nSlot != NO_SLOT_BYTE ? (int)Get_Checked_Overall_Rating(nTeam, nSlot) : 0;
    }
}

// Kept while no write reaches the team's players but one to an injury (the pair counts the hurt
// too). Checking a rating may repair the record (and draw): a pair whose reading wrote anything
// is not kept, so the repair runs as often as before.
static RECEIVER_PAIR s_aKeptReceiverPairs[TOTAL_NUMBER_OF_TEAMS];

static const RECEIVER_PAIR* Get_Receiver_Pair(int nTeam, RECEIVER_PAIR* pScratch) {
    if (nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS || !Are_Derived_Caches_On()) {
        Read_Receiver_Pair(nTeam, pScratch);
        return pScratch;
    }
    RECEIVER_PAIR* pKept = &s_aKeptReceiverPairs[nTeam];
    uint64_t uVersion = Get_Team_Abilities_Version(nTeam) + 1;  // never 0
    if (pKept->uVersion == uVersion)
        return pKept;
    Read_Receiver_Pair(nTeam, pKept);
    pKept->uVersion = Get_Team_Abilities_Version(nTeam) + 1 == uVersion ? uVersion : 0;
    return pKept;
}

int Are_Kept_Receiver_Pairs_Current(void) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        const RECEIVER_PAIR* pKept = &s_aKeptReceiverPairs[nTeam];
        if (pKept->uVersion == 0 || pKept->uVersion != Get_Team_Abilities_Version(nTeam) + 1)
            continue;
        RECEIVER_PAIR now;
        Read_Receiver_Pair(nTeam, &now);
        for (int n = 0; n < 2; n++) {
            if (now.anSlots[n] != pKept->anSlots[n] || now.anRatings[n] != pKept->anRatings[n])
                return 0;
        }
    }
    return 1;
}

static int Compute_Top_Receiver_Threat(GAME* pGame) {
    int nSide = Get_Offensive_Side(pGame);
    int nTeam = pGame->anTeams[nSide];
    RECEIVER_PAIR scratch;
    const RECEIVER_PAIR* pPair = Get_Receiver_Pair(nTeam, &scratch);
    uint8_t nFirst = pPair->anSlots[0];
    int u = 0;
    if (nFirst < GAME_ROSTER_SLOTS) {
        const int16_t* pCounters = pGame->aaanPlayerCounters[nSide][nFirst];
        u = pCounters[3] + 5 * pCounters[2] + 25 * pCounters[4];
    }
    int v =
        Mul_Div(u, 2700, pGame->nClock + 900) + 10 * (pPair->anRatings[0] - pPair->anRatings[1]);
    return v < RECEIVER_THREAT_FLOOR ? 0 : (v - 100) / 5 + 1;
}

// How much the first wide receiver is hurting the defence this game, 0 when not at all.
int Get_Top_Receiver_Threat(GAME* pGame) {
    static SNAP_ANSWER kept;
    return Recall_Snap_Answer(&kept, pGame, Compute_Top_Receiver_Threat);
}

// ---- what a snap's draws share ------------------------------------------------------------------

// What the player at a spot brings to the weight of a play he is the primary player of.
typedef struct SPOT_WEIGHT {
    int bCounts;   // a league team's player stands there
    int bDoubled;  // the two-back system's second back
    int bFirstReceiver;
    int nPosition;
    WEIGHT_SCALE scale;  // his own: a tight end's receiving pace; a back's carries
    FIXED_RATIO ratio;   // the scale's, when it applies
    int bRatioMade;      // ratio was made for a scale, at this snap or an earlier one
    int bNeutral;        // he leaves a weight as it is
    int nTimes;          // 2 for the doubled back, else 1
    int nPercent;        // the share of a pass a fullback or tight end catches, else 100
} SPOT_WEIGHT;

enum { PASS_SPOTS, RUN_SPOTS };  // a pass weighs its primary player apart from a run or a draw

#define DISTANCE_STEPS 13  // BASE_PLAY_WEIGHT >> 13 is 0: a play that far off weighs nothing
#define STEP_ROW_WIDTH (DISTANCE_STEPS + 1)  // a play's steps and a 0 for any step past them

// What bars a play at some snaps: its formation outside its situation, or its name.
enum { BAR_PUNT = 1, BAR_FIELD_GOAL = 2, BAR_HAIL_MARY = 4 };

// The weights of a team's drawable plays at each distance step from the target before the primary
// player is weighed, by play. They read the play's use count this game, the repeat tilt and the
// offensive system: between two snaps only the use count of the play just run changes, and
// Renew_Play_Steps, the one place they are renewed, works out again only the plays whose count
// changed (all of them for another side, tilt or system).
#define KEPT_REPEAT_ROWS 32  // the use counts whose repeat rows are kept, a bit each

typedef struct PLAY_STEPS {
    int nSide;  // whose use counts, -1 for none worked out
    int nTilt;
    int nSystem;
    // By use count: the base weight at each step by the square of the repeat modifier, the part of
    // a play's steps its formation leaves out. They read the tilt alone.
    uint32_t uRepeatRowsKnown;
    int aanRepeatRows[KEPT_REPEAT_ROWS][DISTANCE_STEPS];
    // By formation, the play whose row was worked out last: a play of the formation with the same
    // count takes its row while that play's count stands. -1 for none.
    int8_t anLastOfFormation[FORMATION_COUNT];
    int anUses[OFFENSIVE_PLAY_COUNT];  // the counts the rows were worked out for, -1 for none
    int anWeights[OFFENSIVE_PLAY_COUNT * STEP_ROW_WIDTH];  // a row of STEP_ROW_WIDTH a play
} PLAY_STEPS;

// A drawable play of a class.
typedef struct CLASS_PLAY {
    int8_t nPlay;
    int8_t nPrimarySpot;
    uint8_t nBars;
    int nYardage;
} CLASS_PLAY;

#define KEPT_TARGETS 64  // the draw targets whose step indices a list keeps

// A weighing gathers, weighs and sums its places a vector of eight at a time: its arrays of
// places, step indices among them, hold the plays rounded up to whole vectors.
#define SUM_LANES 8
#define VECTOR_PLAY_COUNT ((OFFENSIVE_PLAY_COUNT + SUM_LANES - 1) / SUM_LANES * SUM_LANES)

// The plays of a class table that the snap's bars let in, in playbook order: the last call is
// among them and weighs nothing, as do the plays that gain more than the field holds (the reach).
// A play that weighs nothing is never drawn and leaves the running sums as they are, so the list
// depends on the table's plays and the bars alone: it is kept with the table across snaps and
// renewed only by Get_Kept_List. A designed gain shared by several plays is listed once, so that
// a draw works out its distance from the target once; and each target's place steps, which read
// the gains and the target alone, are kept with the list from the target's first draw on.
typedef struct CLASS_LIST {
    int bListed;
    unsigned uBarred;  // the bars its table's plays met when listed
    int nCount;
    unsigned uSpots;                            // the primary spots of its plays, a bit each
    int nLongestGain;                           // of its plays, INT_MIN for none
    int8_t anByGain[OFFENSIVE_PLAY_COUNT];      // the places, the longest designed gain first
    int8_t anPlays[OFFENSIVE_PLAY_COUNT];       // by place: the play
    int8_t anSpotPlaces[OFFENSIVE_PLAY_COUNT];  // by place: the primary spot + 1, 0 for none
    unsigned auSpotBits[OFFENSIVE_PLAY_COUNT];  // by place: its primary spot's bit, 0 for none
    int16_t anRowStarts[OFFENSIVE_PLAY_COUNT];  // by place: where the play's steps start
    int8_t anGainPlaces[OFFENSIVE_PLAY_COUNT];  // by place: its designed gain's place in anGains
    int nGains;
    int anGains[OFFENSIVE_PLAY_COUNT];      // the designed gains, each once
    int8_t anPlaces[OFFENSIVE_PLAY_COUNT];  // by play: its place in the list, -1 for none
    // The places grouped by spot place: those of spot place s are anBySpot[anSpotFirst[s]] up to
    // anBySpot[anSpotFirst[s + 1]], in list order.
    int8_t anSpotFirst[FORMATION_SPOTS + 2];
    int8_t anBySpot[OFFENSIVE_PLAY_COUNT];
    // By target below KEPT_TARGETS: where each place's weight lies among the play steps (its row
    // start and its gain's distance steps from the target), then 0 up to the whole vector.
    uint64_t uTargetsKept;  // a bit each
    int16_t aanStepIndices[KEPT_TARGETS][VECTOR_PLAY_COUNT];
} CLASS_LIST;

// A class's drawable plays in playbook order.
typedef struct CLASS_TABLE {
    int bListed;
    int nCount;
    unsigned uBars;  // the BAR_ flags of its plays or-ed together: no other bar changes its list
    CLASS_PLAY a[OFFENSIVE_PLAY_COUNT];
    CLASS_LIST list;
} CLASS_TABLE;

// The class tables of a playbook and the offensive facts they were listed from. They read nothing
// else, and the teams of a league often share a playbook, so they are kept by those facts: a team
// whose facts read the same, in this game or a later one, takes them as they stand.
typedef struct PLAYBOOK_TABLES {
    uint64_t uFacts;       // the latest serial of the facts they were matched to, 0 for none
    uint64_t uGeneration;  // new at every listing from other facts
    int bInUse;
    OFFENSIVE_PLAY_FACTS aOffence[OFFENSIVE_PLAY_COUNT];
    CLASS_TABLE aLists[CLASS_LISTS];
} PLAYBOOK_TABLES;

// What the draws keep of a team's playbook facts: its plays' steps and its playbook's tables.
typedef struct TEAM_TABLES {
    uint64_t uFacts;  // the facts' serial, 0 for none
    PLAY_STEPS steps;
    PLAYBOOK_TABLES* pBook;    // NULL until found
    uint64_t uBookGeneration;  // the book's generation when found
} TEAM_TABLES;

static void Empty_Team_Tables(TEAM_TABLES* p) {
    p->steps.nSide = -1;
    p->pBook = NULL;
}

// The tables of the book emptied for the facts.
static void Empty_Playbook_Tables(PLAYBOOK_TABLES* pBook, const PLAYBOOK_FACTS* pFacts) {
    static uint64_t s_uLastGeneration = 0;
    pBook->uFacts = pFacts->uSerial;
    pBook->uGeneration = ++s_uLastGeneration;
    pBook->bInUse = pFacts->bInUse;
    memcpy(pBook->aOffence, pFacts->aOffence, sizeof pBook->aOffence);
    for (CLASS_TABLE& table : pBook->aLists)
        table.bListed = 0;
}

// The plays of one class the snap may draw: the table's list, the steps of its plays and what a
// weighing reads of the primary players at this snap.
typedef struct DRAW_CANDIDATES {
    int nClass;
    int nCount;          // -1 until listed
    int nSkipped;        // the last call's place in the list, -1 for none
    int nPastReach;      // the list's first places by gain that gain more than the reach
    int nThreat;         // the first receiver's, for passes
    FIXED_RATIO threat;  // 8 / (threat + 8), when there is a threat
    CLASS_LIST* pList;   // its step indices are kept as its targets are drawn
    const PLAY_STEPS* pSteps;
    // The primary player's weight by spot place, set for the places of uWeighingPlaces alone.
    const SPOT_WEIGHT* apBySpotPlace[FORMATION_SPOTS + 1];
    unsigned uWeighingPlaces;  // the spot places whose player changes a weight, a bit each
    // The weights kept at this snap by target modulo KEPT_TARGETS: a bit each for those marked,
    // and the place of each one's weights among the kept ones (they tell their target).
    uint64_t uTargetsWeighed;
    int8_t anWeighed[KEPT_TARGETS];
} DRAW_CANDIDATES;

// The offence's situation at the snap and what its draws work out once: each class's candidates
// and each spot's player weight. Nothing of it changes while the snap's calls are made; outside a
// snap it serves one draw.
typedef struct SNAP_DRAWS {
    uint64_t uSerial;
    GAME* pGame;
    int nTeam;
    int nSide;
    int nYardLine;
    int nToGo;
    unsigned uBarred;  // BAR_ flags of the plays the situation keeps out
    int nTilt;         // of the repeat modifier
    int nSystem;
    uint8_t nSecondBack;  // read only for the two-back system
    int nLastCall;
    DRAW_CANDIDATES aClasses[CLASS_LISTS];
    DRAW_CANDIDATES other;        // a class without a list
    CLASS_TABLE otherTable;       // its plays, listed for the draw
    TEAM_TABLES scratchTables;    // the team's while the kept tables are off
    PLAYBOOK_TABLES scratchBook;  // its book
    // The steps renewed at this snap and the facts they were renewed for: the use counts stand
    // while the snap's calls are made, so the later classes find them current.
    const PLAY_STEPS* pRenewedSteps;
    uint64_t uRenewedFacts;
    unsigned auKnownSpots[2];  // of aaSpots, a bit a spot
    int nWeighings;            // the kept weights taken at this snap
    SPOT_WEIGHT aaSpots[2][FORMATION_SPOTS];
} SNAP_DRAWS;

static void Open_Snap_Draws(GAME* pGame, uint64_t uSerial, SNAP_DRAWS* p) {
    p->uSerial = uSerial;
    p->pGame = pGame;
    p->nSide = Get_Offensive_Side(pGame);
    p->nTeam = pGame->anTeams[p->nSide];
    p->nYardLine = pGame->nYardLine;
    p->nToGo = pGame->nYardsToGo;
    int nHalfSecondsLeft = Get_Half_Seconds_Left(pGame);
    int bHailMaryBarred =
        p->nToGo <= HAIL_MARY_REACH &&
        (nHalfSecondsLeft > HAIL_MARY_LAST_SECONDS || p->nYardLine <= HAIL_MARY_REACH);
    p->uBarred = (Is_Punt_Situation(pGame) ? 0 : BAR_PUNT) |
                 (Is_Field_Goal_Situation(pGame) ? 0 : BAR_FIELD_GOAL) |
                 (bHailMaryBarred ? BAR_HAIL_MARY : 0);
    p->nTilt = Get_Offensive_Repeat_Tilt(pGame, Is_Game_Watched(pGame));
    p->nSystem = Get_Team_Offensive_System(p->nTeam);
    p->nSecondBack = p->nSystem == SYSTEM_TWO_BACK ? Get_Team_Position_Player(p->nTeam, POS_RB, 1)
                                                   : NO_SLOT_BYTE;
    p->nLastCall = gLastOffensiveCall;
    for (DRAW_CANDIDATES& candidates : p->aClasses)
        candidates.nCount = -1;
    p->other.nCount = -1;
    Empty_Team_Tables(&p->scratchTables);
    p->scratchBook.uFacts = 0;
    p->pRenewedSteps = NULL;
    p->auKnownSpots[PASS_SPOTS] = p->auKnownSpots[RUN_SPOTS] = 0;
    p->nWeighings = 0;
    if (!Are_Derived_Caches_On()) {
        for (SPOT_WEIGHT(&aSpots)[FORMATION_SPOTS] : p->aaSpots) {
            for (SPOT_WEIGHT& spot : aSpots)
                spot.bRatioMade = 0;  // each snap makes its ratios anew
        }
    }
}

// The snap's draws: kept while the snap is open and its last call stands, else opened anew for
// the one draw. Neither lies on the stack, which they would take tens of kilobytes of.
static SNAP_DRAWS* Get_Snap_Draws(GAME* pGame) {
    static SNAP_DRAWS s_kept;
    static SNAP_DRAWS s_unkept;
    uint64_t uSerial = Get_Snap_Serial(pGame);
    if (uSerial == 0) {
        Open_Snap_Draws(pGame, 0, &s_unkept);
        return &s_unkept;
    }
    if (s_kept.uSerial != uSerial || s_kept.nLastCall != gLastOffensiveCall)
        Open_Snap_Draws(pGame, uSerial, &s_kept);
    return &s_kept;
}

// ---- the plays' distance steps ------------------------------------------------------------------

// The base weight at each distance step by the square of the repeat modifier for the use count.
static void Work_Out_Repeat_Row(int nUses, int nTilt, int* anRow) {
    int64_t r = Tilt_Offensive_Repeat_Modifier(nUses, nTilt);
    uint64_t uRepeatSquared = (uint64_t)(r * r);
    for (int d = 0; d < DISTANCE_STEPS; d++) {
        uint64_t f = (uint64_t)(BASE_PLAY_WEIGHT >> d);
        anRow[d] = (int)((f * uRepeatSquared + 500000) / 1000000);
    }
}

// The repeat row of the use count: kept, or worked out into anScratch for a count past them.
static const int* Get_Repeat_Row(PLAY_STEPS* p, int nUses, int* anScratch) {
    if (nUses < 0 || nUses >= KEPT_REPEAT_ROWS) {
        Work_Out_Repeat_Row(nUses, p->nTilt, anScratch);
        return anScratch;
    }
    int* anRow = p->aanRepeatRows[nUses];
    if ((p->uRepeatRowsKnown >> nUses & 1u) == 0) {
        Work_Out_Repeat_Row(nUses, p->nTilt, anRow);
        p->uRepeatRowsKnown |= 1u << nUses;
    }
    return anRow;
}

// The weights of a play at each distance step for its use count: the base weight halved once a
// step, by the square of the repeat modifier and the system match.
static void Work_Out_Steps(const PLAYBOOK_FACTS* pFacts, int nPlay, int nUses, PLAY_STEPS* p) {
    p->anUses[nPlay] = nUses;
    if (!pFacts->aOffence[nPlay].bDrawable)
        return;  // never drawn, never weighed
    int* anWeights = &p->anWeights[nPlay * STEP_ROW_WIDTH];
    int nFormation = pFacts->aOffence[nPlay].nFormation;
    int nSame = -1;  // a play of the formation whose row stands for the count
    if (nFormation >= 0 && nFormation < FORMATION_COUNT) {
        nSame = p->anLastOfFormation[nFormation];
        p->anLastOfFormation[nFormation] = (int8_t)nPlay;
    }
    if (nSame >= 0 && nSame != nPlay && p->anUses[nSame] == nUses) {
        memcpy(anWeights, &p->anWeights[nSame * STEP_ROW_WIDTH], STEP_ROW_WIDTH * sizeof(int));
        return;
    }
    int anScratch[DISTANCE_STEPS];
    const int* anRepeat = Get_Repeat_Row(p, nUses, anScratch);
    int nMatch = Get_System_Match(p->nSystem, nFormation);
    // Mul_Div(w, nMatch, 1000). The match is never negative: while the row's weights or-ed
    // together keep w x nMatch + 500 within 32 bits (none is negative then), that is the rounded
    // quotient taken unsigned, a multiply.
    uint32_t uBits = 0;
    for (int d = 0; d < DISTANCE_STEPS; d++)
        uBits |= (uint32_t)anRepeat[d];
    if ((uint64_t)uBits * (uint64_t)nMatch + 500 <= UINT32_MAX) {
        for (int d = 0; d < DISTANCE_STEPS; d++) {
            uint32_t x = (uint32_t)anRepeat[d] * (uint32_t)nMatch + 500u;
            anWeights[d] = (int)(((uint64_t)x * 274877907u) >> 38);  // x / 1000 for any 32 bits
        }
    } else {
        for (int d = 0; d < DISTANCE_STEPS; d++)
            anWeights[d] = Mul_Div(anRepeat[d], nMatch, 1000);
    }
    anWeights[DISTANCE_STEPS] = 0;
}

// Brings the steps up to the side's use counts, the tilt and the system. The play just run is
// the one whose count changed, as a rule; the whole counts are compared to be sure.
static void Renew_Play_Steps(const PLAYBOOK_FACTS* pFacts, const SNAP_DRAWS* pSnap, PLAY_STEPS* p) {
    if (p->nSide != pSnap->nSide || p->nTilt != pSnap->nTilt || p->nSystem != pSnap->nSystem) {
        p->nSide = pSnap->nSide;
        p->nTilt = pSnap->nTilt;
        p->nSystem = pSnap->nSystem;
        p->uRepeatRowsKnown = 0;
        memset(p->anLastOfFormation, -1, sizeof p->anLastOfFormation);
        memset(p->anUses, -1, sizeof p->anUses);
    }
    const int* anUses = gGameOffensivePlayUses[p->nSide];
    int nLast = pSnap->nLastCall;
    if (nLast >= 0 && nLast < OFFENSIVE_PLAY_COUNT && p->anUses[nLast] != anUses[nLast])
        Work_Out_Steps(pFacts, nLast, anUses[nLast], p);
    if (memcmp(p->anUses, anUses, sizeof p->anUses) == 0)
        return;
    for (int nPlay = 0; nPlay < OFFENSIVE_PLAY_COUNT; nPlay++) {
        if (p->anUses[nPlay] != anUses[nPlay])
            Work_Out_Steps(pFacts, nPlay, anUses[nPlay], p);
    }
}

// The team's tables for its facts: kept for the game, or while the kept tables are off the
// snap's scratch, emptied when the snap opened.
static TEAM_TABLES* Get_Team_Tables(SNAP_DRAWS* p, const PLAYBOOK_FACTS* pFacts) {
    if (!Are_Derived_Caches_On())
        return &p->scratchTables;
    static TEAM_TABLES s_aKept[2];  // the two teams take the ball in turn
    return Find_Kept_For_Facts(s_aKept, pFacts->uSerial, Empty_Team_Tables);
}

// The kept book listed from facts that read as these, else the one matched longest ago, emptied
// for them.
static PLAYBOOK_TABLES* Find_Kept_Book(const PLAYBOOK_FACTS* pFacts) {
    static PLAYBOOK_TABLES s_aKept[2];  // the two teams' books
    PLAYBOOK_TABLES* pOldest = &s_aKept[0];
    for (PLAYBOOK_TABLES& book : s_aKept) {
        if (book.uFacts != 0 && book.bInUse == pFacts->bInUse &&
            memcmp(book.aOffence, pFacts->aOffence, sizeof book.aOffence) == 0) {
            book.uFacts = book.uFacts > pFacts->uSerial ? book.uFacts : pFacts->uSerial;
            return &book;
        }
        if (book.uFacts < pOldest->uFacts)
            pOldest = &book;
    }
    Empty_Playbook_Tables(pOldest, pFacts);
    return pOldest;
}

// The team's book: found when its tables were emptied or the book was emptied for other facts
// since; while the kept tables are off, the snap's, emptied when the snap opened.
static PLAYBOOK_TABLES* Get_Book(SNAP_DRAWS* p, TEAM_TABLES* pTables,
                                 const PLAYBOOK_FACTS* pFacts) {
    if (pTables == &p->scratchTables) {
        if (p->scratchBook.uFacts == 0)
            Empty_Playbook_Tables(&p->scratchBook, pFacts);
        return &p->scratchBook;
    }
    if (pTables->pBook == NULL || pTables->pBook->uGeneration != pTables->uBookGeneration) {
        pTables->pBook = Find_Kept_Book(pFacts);
        pTables->uBookGeneration = pTables->pBook->uGeneration;
    }
    return pTables->pBook;
}

// ---- a class's plays ----------------------------------------------------------------------------

static void List_Class_Table(const PLAYBOOK_FACTS* pFacts, int nClass, CLASS_TABLE* pOut) {
    pOut->nCount = 0;
    pOut->uBars = 0;
    for (int nPlay = 0; nPlay < OFFENSIVE_PLAY_COUNT && pFacts->bInUse; nPlay++) {
        const OFFENSIVE_PLAY_FACTS* pPlay = &pFacts->aOffence[nPlay];
        if (!pPlay->bDrawable || pPlay->nClass != nClass)
            continue;
        CLASS_PLAY* pEntry = &pOut->a[pOut->nCount++];
        pEntry->nPlay = (int8_t)nPlay;
        int nSpot = pPlay->nPrimarySpot;
        pEntry->nPrimarySpot = (int8_t)(nSpot >= 0 && nSpot < FORMATION_SPOTS ? nSpot : -1);
        pEntry->nBars = (uint8_t)((pPlay->nFormation == FORMATION_PUNT ? BAR_PUNT : 0) |
                                  (pPlay->nFormation == FORMATION_FIELD_GOAL ? BAR_FIELD_GOAL : 0) |
                                  (pPlay->bHailMary ? BAR_HAIL_MARY : 0));
        pEntry->nYardage = pPlay->nYardage;
        pOut->uBars |= pEntry->nBars;
    }
    pOut->bListed = 1;
    pOut->list.bListed = 0;
}

// The class's plays: the table kept with the team's book (listed on first use), or for a class
// without a list listed for the draw.
static CLASS_TABLE* Get_Class_Table(SNAP_DRAWS* p, TEAM_TABLES* pTables,
                                    const PLAYBOOK_FACTS* pFacts, int nClass) {
    int nList = Get_Class_List(nClass);
    CLASS_TABLE* pTable =
        nList >= 0 ? &Get_Book(p, pTables, pFacts)->aLists[nList] : &p->otherTable;
    if (nList < 0)
        pTable->bListed = 0;
    if (!pTable->bListed)
        List_Class_Table(pFacts, nClass, pTable);
    return pTable;
}

// The place of a designed gain among the list's, added when new.
static int8_t Place_Gain(CLASS_LIST* pList, int nYardage) {
    for (int k = 0; k < pList->nGains; k++) {
        if (pList->anGains[k] == nYardage)
            return (int8_t)k;
    }
    pList->anGains[pList->nGains] = nYardage;
    return (int8_t)pList->nGains++;
}

// The list's places grouped by their spot place (a counting sort, so each group keeps list order).
static void Group_Places_By_Spot(CLASS_LIST* pList) {
    int anNext[FORMATION_SPOTS + 2] = {0};
    for (int n = 0; n < pList->nCount; n++)
        anNext[pList->anSpotPlaces[n] + 1]++;
    for (int nPlace = 1; nPlace <= FORMATION_SPOTS + 1; nPlace++)
        anNext[nPlace] += anNext[nPlace - 1];
    for (int nPlace = 0; nPlace <= FORMATION_SPOTS + 1; nPlace++)
        pList->anSpotFirst[nPlace] = (int8_t)anNext[nPlace];
    for (int n = 0; n < pList->nCount; n++)
        pList->anBySpot[anNext[pList->anSpotPlaces[n]]++] = (int8_t)n;
}

// The places in the order of their designed gains, the longest first (a stable insertion sort).
static void Order_Places_By_Gain(CLASS_LIST* pList) {
    for (int n = 0; n < pList->nCount; n++) {
        int nGain = pList->anGains[pList->anGainPlaces[n]];
        int k = n;
        for (; k > 0 && pList->anGains[pList->anGainPlaces[pList->anByGain[k - 1]]] < nGain; k--)
            pList->anByGain[k] = pList->anByGain[k - 1];
        pList->anByGain[k] = (int8_t)n;
    }
}

// The table's plays let in at a snap: all but punts and field goals out of their situations and
// barred Hail Marys.
static void List_Class_Plays(CLASS_TABLE* pTable, unsigned uBarred) {
    CLASS_LIST* pList = &pTable->list;
    pList->nCount = 0;
    pList->nGains = 0;
    pList->uSpots = 0;
    pList->uTargetsKept = 0;
    pList->nLongestGain = INT_MIN;
    memset(pList->anPlaces, -1, sizeof pList->anPlaces);
    for (int n = 0; n < pTable->nCount; n++) {
        const CLASS_PLAY* pEntry = &pTable->a[n];
        if ((pEntry->nBars & uBarred) != 0)
            continue;
        pList->nLongestGain = Max_Int(pList->nLongestGain, pEntry->nYardage);
        pList->anPlays[pList->nCount] = pEntry->nPlay;
        pList->anRowStarts[pList->nCount] = (int16_t)(pEntry->nPlay * STEP_ROW_WIDTH);
        pList->anGainPlaces[pList->nCount] = Place_Gain(pList, pEntry->nYardage);
        pList->anSpotPlaces[pList->nCount] = (int8_t)(pEntry->nPrimarySpot + 1);
        pList->anPlaces[pEntry->nPlay] = (int8_t)pList->nCount;
        unsigned uSpotBit = pEntry->nPrimarySpot >= 0 ? 1u << pEntry->nPrimarySpot : 0u;
        pList->auSpotBits[pList->nCount] = uSpotBit;
        pList->uSpots |= uSpotBit;
        pList->nCount++;
    }
    Group_Places_By_Spot(pList);
    Order_Places_By_Gain(pList);
    pList->bListed = 1;
    pList->uBarred = uBarred;
}

// The one place the table's list is renewed: when the table was listed again or a bar of its
// plays changed.
static CLASS_LIST* Get_Kept_List(CLASS_TABLE* pTable, unsigned uBarred) {
    CLASS_LIST* pList = &pTable->list;
    unsigned uBarsMet = uBarred & pTable->uBars;
    if (!pList->bListed || pList->uBarred != uBarsMet)
        List_Class_Plays(pTable, uBarsMet);
    return pList;
}

// How many places, the longest designed gain first, gain more than the reach.
static int Count_Places_Past_Reach(const CLASS_LIST* pList, int nReach) {
    if (nReach >= pList->nLongestGain)
        return 0;
    int k = 0;
    while (k < pList->nCount && pList->anGains[pList->anGainPlaces[pList->anByGain[k]]] > nReach)
        k++;
    return k;
}

// The primary spots of the places within the reach, a bit each.
static unsigned Get_Spots_Within_Reach(const CLASS_LIST* pList, int nPastReach) {
    if (nPastReach == 0)
        return pList->uSpots;
    unsigned uSpots = 0;
    for (int k = nPastReach; k < pList->nCount; k++)
        uSpots |= pList->auSpotBits[pList->anByGain[k]];
    return uSpots;
}

// ---- the primary player's weight ----------------------------------------------------------------

// A quarterback run weighs by his rushing, more so in short yardage and near the goal.
static int Get_Quarterback_Run_Share(const SNAP_DRAWS* p, int nSlot) {
    int k = (int)Get_Player_Rating(p->nTeam, nSlot, RATING_RUSHING);
    int L = Max_Int(k - 55, Mul_Div(k - 5, k - 65, 20));
    int x = (int)Get_Player_Rating(p->nTeam, nSlot, RATING_POWER);
    if (p->nToGo < 3 && x > 50)
        L += (3 - p->nToGo) * (x - 50);
    if (p->nYardLine < 7)
        L = Mul_Div(L, 8, p->nYardLine + 1);
    L += Mul_Div(L, 1, 2);
    return Max_Int(0, L);
}

static void Find_Spot_Weight(const SNAP_DRAWS* p, int bPass, uint8_t nFirstReceiver, int nSpot,
                             SPOT_WEIGHT* pOut) {
    uint8_t nSlot = p->pGame->aabOnField[p->nSide][nSpot];
    pOut->bCounts = nSlot < PLAYERS_PER_TEAM && p->nTeam <= LAST_DRAFT_POOL_TEAM;
    if (!pOut->bCounts)
        return;
    pOut->bDoubled = p->nSystem == SYSTEM_TWO_BACK && nSlot == p->nSecondBack;
    pOut->bFirstReceiver = nSlot == nFirstReceiver;
    pOut->nPosition = Get_Player_Vital_Stat(p->nTeam, nSlot, VITAL_POSITION);
    pOut->scale = {1, 1, 0};
    if (bPass) {
        if (pOut->nPosition == POS_TE)
            pOut->scale = Get_Receiving_Pace_Scale(p->nTeam, nSlot);
        return;
    }
    switch (pOut->nPosition) {
    case POS_FB:
        pOut->scale = {
            Get_Player_Stat(p->nTeam, nSlot, SEASON_PREDICTED, PREDICTED_CARRIES_STAT) + 10, 35, 1};
        break;
    case POS_RB: pOut->scale = Get_Running_Back_Load_Scale(p->nTeam, nSlot); break;
    case POS_QB: pOut->scale = {Get_Quarterback_Run_Share(p, nSlot), 100, 1}; break;
    default: break;
    }
}

// The spot's ratio, and whether its player changes a weight at all: a first receiver is marked
// only while the threat counts.
static void Find_Spot_Ratio(int bPass, SPOT_WEIGHT* pSpot) {
    pSpot->bNeutral = !pSpot->bCounts;
    if (pSpot->bNeutral)
        return;
    // The ratio the spot's scale took at an earlier snap stands while the scale reads the same,
    // as a back's load and a tight end's pace do from snap to snap.
    int b = pSpot->scale.nNumerator;
    int c = pSpot->scale.nDenominator;
    if (pSpot->scale.bApplies &&
        !(pSpot->bRatioMade && pSpot->ratio.nNumerator == b && pSpot->ratio.nDenominator == c)) {
        pSpot->ratio = Make_Fixed_Ratio(b, c);
        pSpot->bRatioMade = 1;
    }
    pSpot->nTimes = pSpot->bDoubled ? 2 : 1;
    pSpot->nPercent = !bPass                       ? 100
                      : pSpot->nPosition == POS_FB ? 35
                      : pSpot->nPosition == POS_TE ? 65
                                                   : 100;
    if (pSpot->bDoubled)
        pSpot->bNeutral = 0;
    else if (!bPass)
        pSpot->bNeutral = !pSpot->scale.bApplies;
    else
        pSpot->bNeutral =
            pSpot->nPosition != POS_FB && pSpot->nPosition != POS_TE && !pSpot->bFirstReceiver;
}

// Mul_Div(w, nPercent, 100): for a weight that is not negative, with the division by a constant.
static inline int Share_Of_Weight(int w, int nPercent) {
    if (w >= 0 && w <= INT32_MAX / 100)
        return (int)((uint32_t)(w * nPercent + 50) / 100u);
    return Mul_Div(w, nPercent, 100);
}

// ---- the snap's candidates ----------------------------------------------------------------------

static void List_Candidates(SNAP_DRAWS* p, const PLAYBOOK_FACTS* pFacts, int nClass,
                            DRAW_CANDIDATES* pOut) {
    int bPass = nClass == CALL_PASS;
    pOut->nThreat = bPass ? Get_Top_Receiver_Threat(p->pGame) : 0;
    if (pOut->nThreat > 0)
        pOut->threat = Make_Fixed_Ratio(8, pOut->nThreat + 8);
    uint8_t nFirstReceiver =
        pOut->nThreat > 0 ? Get_Team_Position_Player(p->nTeam, POS_WR, 0) : NO_SLOT_BYTE;
    TEAM_TABLES* pTables = Get_Team_Tables(p, pFacts);
    if (p->pRenewedSteps != &pTables->steps || p->uRenewedFacts != pFacts->uSerial) {
        Renew_Play_Steps(pFacts, p, &pTables->steps);
        p->pRenewedSteps = &pTables->steps;
        p->uRenewedFacts = pFacts->uSerial;
    }
    CLASS_TABLE* pTable = Get_Class_Table(p, pTables, pFacts, nClass);
    CLASS_LIST* pList = Get_Kept_List(pTable, p->uBarred);
    pOut->nPastReach = Count_Places_Past_Reach(pList, p->nYardLine + 5);
    int nSpots = bPass ? PASS_SPOTS : RUN_SPOTS;
    SPOT_WEIGHT* aSpots = p->aaSpots[nSpots];
    pOut->uWeighingPlaces = 0;
    for (unsigned uSpots = Get_Spots_Within_Reach(pList, pOut->nPastReach); uSpots != 0;
         uSpots &= uSpots - 1) {
        int nSpot = std::countr_zero(uSpots);
        SPOT_WEIGHT* pSpot = &aSpots[nSpot];
        if ((p->auKnownSpots[nSpots] & (1u << nSpot)) == 0) {
            Find_Spot_Weight(p, bPass, nFirstReceiver, nSpot, pSpot);
            Find_Spot_Ratio(bPass, pSpot);
            p->auKnownSpots[nSpots] |= 1u << nSpot;
        }
        pOut->apBySpotPlace[nSpot + 1] = pSpot;
        pOut->uWeighingPlaces |= (pSpot->bNeutral ? 0u : 1u) << (nSpot + 1);
    }
    int nLastCall = p->nLastCall;
    pOut->nSkipped =
        nLastCall >= 0 && nLastCall < OFFENSIVE_PLAY_COUNT ? pList->anPlaces[nLastCall] : -1;
    pOut->nClass = nClass;
    pOut->uTargetsWeighed = 0;
    pOut->pList = pList;
    pOut->pSteps = &pTables->steps;
    pOut->nCount = pList->nCount;
}

// The snap's candidates of a class, listed on first use: only then are the playbook facts read.
static DRAW_CANDIDATES* Get_Candidates(SNAP_DRAWS* p, int nClass) {
    int nList = Get_Class_List(nClass);
    DRAW_CANDIDATES* pCandidates = nList >= 0 ? &p->aClasses[nList] : &p->other;
    if (pCandidates->nCount < 0 || pCandidates->nClass != nClass) {
        PLAYBOOK_FACTS facts;
        List_Candidates(p, Get_Playbook_Facts(p->pGame, p->nTeam, &facts), nClass, pCandidates);
    }
    return pCandidates;
}

// ---- the weight of one play ---------------------------------------------------------------------

// A draw's target with the divisor of the distance to a play designed to gain more but less than
// twice as much, and how many gains past the target are that near (nYards + 1 .. 2 nYards - 1).
typedef struct DRAW_TARGET {
    int nYards;
    unsigned uNearGains;
    FIXED_DIVISOR near;  // of Max_Int(1, (nYards + 1) / 2)
} DRAW_TARGET;

static DRAW_TARGET Make_Draw_Target(int nYards) {
    return {nYards, nYards > 1 ? (unsigned)(nYards - 1) : 0u,
            Make_Fixed_Divisor((uint32_t)Max_Int(1, (nYards + 1) / 2))};
}

// How many times the base weight is halved for the steps the play's designed gain lies from the
// target; DISTANCE_STEPS or more weighs nothing. The distance counts a step a yard up to a
// target of 4, a step two yards up to 10 and three beyond (kYardsAStep, the target's).
template <unsigned kYardsAStep>
static inline unsigned Get_Distance_Steps(const DRAW_TARGET* pTarget, int y) {
    unsigned d = (unsigned)abs(y - pTarget->nYards) / kYardsAStep;
    // Both worked out and one taken: which gains are near changes from gain to gain.
    unsigned uNear = (unsigned)Divide_By_Fixed(d, pTarget->near);
    return (unsigned)(y - pTarget->nYards - 1) < pTarget->uNearGains ? uNear : d;
}

// The first named play of the class, for a draw in which no play weighs anything; play 0 when
// the playbook has none.
static int Find_First_Play_Of_Class(int nTeam, int nClass) {
    for (int nPlay = 0; nPlay < OFFENSIVE_PLAY_COUNT; nPlay++) {
        if (Is_Offensive_Play_Defined(nTeam, nPlay) &&
            Get_Offensive_Play_Class(Get_Offensive_Play_Type(nTeam, nPlay)) == nClass)
            return nPlay;
    }
    return 0;
}

// The places rounded up to whole vectors and one vector past them, so that the padding up to the
// whole vectors is written a vector at a time from the count on.
#define PADDED_PLAY_COUNT (VECTOR_PLAY_COUNT + SUM_LANES)

typedef uint32_t SUM_VECTOR __attribute__((vector_size(SUM_LANES * sizeof(uint32_t))));

// Built twice by GCC, for processors with 256-bit vectors and without: the loader picks the one
// the processor runs. Clang (the sanitizer build) builds the plain one alone.
#if defined(__clang__)
#define SUM_VECTOR_CLONES
#else
#define SUM_VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#endif

// The running sums of one draw's weights over the snap's candidates of the class, followed up to
// VECTOR_PLAY_COUNT by INT32_MAX, which no key lies above.
typedef struct PLAY_WEIGHTS {
    int nTarget;
    int anCumulative[PADDED_PLAY_COUNT];
} PLAY_WEIGHTS;

#define KEPT_DRAWS 8  // a snap makes six calls at most

// The distance steps of each of the list's designed gains from the target, DISTANCE_STEPS for
// any farther off: where its weight lies in a play's row.
template <unsigned kYardsAStep>
static void Step_Gains(const CLASS_LIST* pList, const DRAW_TARGET* pTarget, unsigned* anSteps) {
    for (int k = 0; k < pList->nGains; k++) {
        unsigned d = Get_Distance_Steps<kYardsAStep>(pTarget, pList->anGains[k]);
        anSteps[k] = d < DISTANCE_STEPS ? d : DISTANCE_STEPS;
    }
}

// Where each place's weight for the target lies among the play steps: in its play's row at the
// distance steps of its designed gain; a play DISTANCE_STEPS or more off takes the row's 0.
static void Find_Step_Indices(const CLASS_LIST* pList, int nTarget, int16_t* anOut) {
    DRAW_TARGET target = Make_Draw_Target(nTarget);
    unsigned anSteps[OFFENSIVE_PLAY_COUNT];  // by gain place
    if (nTarget > 10)
        Step_Gains<3>(pList, &target, anSteps);
    else if (nTarget > 4)
        Step_Gains<2>(pList, &target, anSteps);
    else
        Step_Gains<1>(pList, &target, anSteps);
    int n = 0;
    for (; n < pList->nCount; n++)
        anOut[n] = (int16_t)(pList->anRowStarts[n] + anSteps[pList->anGainPlaces[n]]);
    for (; n % SUM_LANES != 0; n++)
        anOut[n] = 0;
}

// The list's step indices for the target: kept from the target's first draw since the list was
// listed, or worked out into anScratch for a target past the kept ones.
static const int16_t* Get_Step_Indices(CLASS_LIST* pList, int nTarget, int16_t* anScratch) {
    if (nTarget < 0 || nTarget >= KEPT_TARGETS) {
        Find_Step_Indices(pList, nTarget, anScratch);
        return anScratch;
    }
    int16_t* anIndices = pList->aanStepIndices[nTarget];
    uint64_t uBit = (uint64_t)1 << nTarget;
    if ((pList->uTargetsKept & uBit) == 0) {
        Find_Step_Indices(pList, nTarget, anIndices);
        pList->uTargetsKept |= uBit;
    }
    return anIndices;
}

// Each place's weight before its primary player: the play steps' weight at its index. The places
// past the count up to the whole vector take 0, so that the sums add whole vectors.
static void Gather_Plain(const int* anSteps, const int16_t* anIndices, int nCount, int* anOut) {
    int n = 0;
    for (; n < nCount; n++)
        anOut[n] = anSteps[anIndices[n]];
    for (; n % SUM_LANES != 0; n++)
        anOut[n] = 0;
}

// Built twice by GCC, as the sums are: a processor with AVX2 gathers eight weights in one. Clang
// (the sanitizer build) builds the plain one alone.
#if defined(__clang__) || !defined(__x86_64__)
static void Gather_Base_Weights(const int* anSteps, const int16_t* anIndices, int nCount,
                                int* anOut) {
    Gather_Plain(anSteps, anIndices, nCount, anOut);
}
#else
[[gnu::target("avx2")]] static void Gather_Base_Weights(const int* anSteps,
                                                        const int16_t* anIndices, int nCount,
                                                        int* anOut) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (int k = 0; k < nCount; k += SUM_LANES) {
        __m128i narrow;
        memcpy(&narrow, anIndices + k, sizeof narrow);
        __m256i counted = _mm256_cmpgt_epi32(_mm256_set1_epi32(nCount - k), lanes);
        __m256i weights = _mm256_mask_i32gather_epi32(
            _mm256_setzero_si256(), anSteps, _mm256_cvtepi16_epi32(narrow), counted, sizeof(int));
        memcpy(anOut + k, &weights, sizeof weights);
    }
}

[[gnu::target("default")]] static void Gather_Base_Weights(const int* anSteps,
                                                           const int16_t* anIndices, int nCount,
                                                           int* anOut) {
    Gather_Plain(anSteps, anIndices, nCount, anOut);
}
#endif

// Each spot's primary player weighs the places he is primary in: fullbacks and tight ends catch
// less, a hot first receiver is doubled, backs carry by their load. A spot at a time and a pass a
// step he takes (in that order: times, share, scale, threat), so no loop over the places branches
// on whose they are or what he does. A pass's scale applies only to a tight end (any other's does
// not), and only a pass has a threat, so one path serves every class. A weight of 0 stays 0.
static void Weigh_Primary_Players(const DRAW_CANDIDATES* pCandidates, int* anWeights) {
    const CLASS_LIST* pList = pCandidates->pList;
    for (unsigned uPlaces = pCandidates->uWeighingPlaces; uPlaces != 0; uPlaces &= uPlaces - 1) {
        int nPlace = std::countr_zero(uPlaces);
        const SPOT_WEIGHT* pSpot = pCandidates->apBySpotPlace[nPlace];
        const int8_t* pBegin = &pList->anBySpot[pList->anSpotFirst[nPlace]];
        const int8_t* pEnd = &pList->anBySpot[pList->anSpotFirst[nPlace + 1]];
        int nTimes = pSpot->nTimes;
        if (nTimes != 1) {
            for (const int8_t* p = pBegin; p < pEnd; p++)
                anWeights[*p] *= nTimes;
        }
        int nPercent = pSpot->nPercent;
        if (nPercent != 100) {
            for (const int8_t* p = pBegin; p < pEnd; p++)
                anWeights[*p] = Share_Of_Weight(anWeights[*p], nPercent);
        }
        if (pSpot->scale.bApplies) {
            FIXED_RATIO ratio = pSpot->ratio;
            for (const int8_t* p = pBegin; p < pEnd; p++)
                anWeights[*p] = Apply_Fixed_Ratio(&ratio, anWeights[*p]);
        }
        if (pCandidates->nThreat > 0 && pSpot->bFirstReceiver) {
            FIXED_RATIO threat = pCandidates->threat;
            for (const int8_t* p = pBegin; p < pEnd; p++)
                anWeights[*p] = Apply_Fixed_Ratio(&threat, anWeights[*p]);
        }
    }
}

#define SMALL_WEIGHT_BITS 24  // weights below 2^24 sum within an int: there are 64 at most

static_assert(OFFENSIVE_PLAY_COUNT <= 64, "small weights of every play sum below 2^30");

// The weights' running sums, held at the int's limit and padded with INT32_MAX up to
// VECTOR_PLAY_COUNT; a negative weight is reported and counts nothing. Small weights (their bits
// or-ed together say so) need neither test: the plain sums stand, and any other weight has them
// worked out again. The plain sums (wrapping) are worked out a vector at a time, each vector's
// running sums in three shifted additions; the weights past the count up to the whole vector are
// 0. The padding is written here, a vector a store where the processor has 256-bit vectors.
SUM_VECTOR_CLONES static uint32_t Sum_Plain_Weights(const int* anWeights, int nCount,
                                                    int* anCumulative) {
    const SUM_VECTOR zero = {};
    const SUM_VECTOR unreached = {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
                                  INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX};
    // Every whole vector padded first and the sums written over the first ones, so the padding
    // takes no loop on the count; the one store past the count pads the last vector's lanes.
    for (int k = 0; k < VECTOR_PLAY_COUNT; k += SUM_LANES)
        memcpy(anCumulative + k, &unreached, sizeof unreached);
    SUM_VECTOR carry = {};
    SUM_VECTOR bits = {};
    for (int k = 0; k < nCount; k += SUM_LANES) {
        SUM_VECTOR w;
        memcpy(&w, anWeights + k, sizeof w);
        bits |= w;
        w += __builtin_shufflevector(zero, w, 0, 8, 9, 10, 11, 12, 13, 14);
        w += __builtin_shufflevector(zero, w, 0, 1, 8, 9, 10, 11, 12, 13);
        w += __builtin_shufflevector(zero, w, 0, 1, 2, 3, 8, 9, 10, 11);
        w += carry;
        memcpy(anCumulative + k, &w, sizeof w);
        carry = __builtin_shufflevector(w, w, 7, 7, 7, 7, 7, 7, 7, 7);
    }
    memcpy(anCumulative + nCount, &unreached, sizeof unreached);
    uint32_t uBits = 0;
    for (int k = 0; k < SUM_LANES; k++)
        uBits |= bits[k];
    return uBits;
}

// anWeights holds VECTOR_PLAY_COUNT places, 0 past the count, and anCumulative PADDED_PLAY_COUNT.
static void Sum_Weights(const int* anWeights, int nCount, int* anCumulative) {
    uint32_t uBits = Sum_Plain_Weights(anWeights, nCount, anCumulative);
    if (uBits < (1u << SMALL_WEIGHT_BITS))
        return;
    int64_t nSum = 0;
    for (int n = 0; n < nCount; n++) {
        int w = anWeights[n];
        if (w < 0) {
            Report_Error("Negative nChance in Find_Offensive_Play()");
            w = 0;
        }
        nSum += w;
        anCumulative[n] = nSum >= INT32_MAX ? INT32_MAX : (int)nSum;
    }
}

// Every candidate weighed for the target, as running sums held at the int's limit; the last call
// and the plays past the reach weigh nothing, and a negative weight is reported and counts
// nothing.
static void Weigh_Plays(const DRAW_CANDIDATES* pCandidates, int nTarget, PLAY_WEIGHTS* pOut) {
    int16_t anScratch[VECTOR_PLAY_COUNT];
    const int16_t* anIndices = Get_Step_Indices(pCandidates->pList, nTarget, anScratch);
    int anWeights[VECTOR_PLAY_COUNT];
    Gather_Base_Weights(pCandidates->pSteps->anWeights, anIndices, pCandidates->nCount, anWeights);
    Weigh_Primary_Players(pCandidates, anWeights);
    int nSkipped = pCandidates->nSkipped;
    if (nSkipped >= 0)
        anWeights[nSkipped] = 0;
    const int8_t* anByGain = pCandidates->pList->anByGain;
    for (int k = 0; k < pCandidates->nPastReach; k++)
        anWeights[anByGain[k]] = 0;
    Sum_Weights(anWeights, pCandidates->nCount, pOut->anCumulative);
}

// The weights of this draw: kept from an earlier draw of the snap's candidates with the same
// target, or worked out (and kept while there is room). The candidates are listed anew with the
// snap's draws, so what they mark was kept at this snap; of two targets a multiple of
// KEPT_TARGETS apart the later is marked.
static_assert(KEPT_TARGETS == 64, "a target's mark is a bit of a 64-bit word");

static const PLAY_WEIGHTS* Get_Play_Weights(DRAW_CANDIDATES* pCandidates, int nTarget,
                                            SNAP_DRAWS* pSnap, PLAY_WEIGHTS* pScratch) {
    static PLAY_WEIGHTS s_aKept[KEPT_DRAWS];
    int nMark = nTarget & (KEPT_TARGETS - 1);
    uint64_t uBit = pSnap->uSerial != 0 ? (uint64_t)1 << nMark : 0;
    if ((pCandidates->uTargetsWeighed & uBit) != 0) {
        const PLAY_WEIGHTS* pKept = &s_aKept[pCandidates->anWeighed[nMark]];
        if (pKept->nTarget == nTarget)
            return pKept;
    }
    PLAY_WEIGHTS* pOut = pScratch;
    if (uBit != 0 && pSnap->nWeighings < KEPT_DRAWS) {
        pCandidates->anWeighed[nMark] = (int8_t)pSnap->nWeighings;
        pCandidates->uTargetsWeighed |= uBit;
        pOut = &s_aKept[pSnap->nWeighings++];
    }
    Weigh_Plays(pCandidates, nTarget, pOut);
    pOut->nTarget = nTarget;
    return pOut;
}

// The first of the rising sums that reaches the key: the count of the sums below it. The sums are
// padded up to VECTOR_PLAY_COUNT with INT32_MAX, which counts no more, so every list is searched
// whole, and every compare runs side by side without a branch on the sums or the list's length,
// as a draw's key falls anywhere among them and the classes' lengths take turns.
SUM_VECTOR_CLONES static int Find_First_Reaching(const int* pSums, int nKey) {
    typedef int SIGNED_SUMS __attribute__((vector_size(SUM_LANES * sizeof(int))));
    SIGNED_SUMS below = {};
#pragma GCC unroll 8
    for (int k = 0; k < VECTOR_PLAY_COUNT; k += SUM_LANES) {
        SIGNED_SUMS sums;
        memcpy(&sums, pSums + k, sizeof sums);
        below += sums < nKey;  // -1 in each lane below the key
    }
    int nBelow = 0;
    for (int k = 0; k < SUM_LANES; k++)
        nBelow -= below[k];
    return nBelow;
}

// A play of class 0 (runs), 3 (draws) or 6 (passes) drawn by weight; only plays that weigh
// something can be drawn.
int Find_Offensive_Play(int nClass, GAME* pGame, int nTarget) {
    SNAP_DRAWS* pSnap = Get_Snap_Draws(pGame);
    DRAW_CANDIDATES* pCandidates = Get_Candidates(pSnap, nClass);
    PLAY_WEIGHTS scratch;
    const PLAY_WEIGHTS* pWeights = Get_Play_Weights(pCandidates, nTarget, pSnap, &scratch);
    int nCount = pCandidates->nCount;
    int nSum = nCount > 0 ? pWeights->anCumulative[nCount - 1] : 0;
    int d = (int)(Random_Unit() * nSum);
    // The first play whose running sum reaches d, or 1 when d is 0: the sums rise only at plays
    // that weigh something, so it is one of them (never the last call).
    const int* pSums = pWeights->anCumulative;
    int nFound = Find_First_Reaching(pSums, Max_Int(d, 1));
    int nResult = nFound < nCount ? pCandidates->pList->anPlays[nFound] : -1;
    if (nResult < 0) {
        PLAYBOOK_FACTS facts;
        int nTeam = pSnap->nTeam;
        nResult = Get_Playbook_Facts(pGame, nTeam, &facts)->bInUse
                      ? Find_First_Play_Of_Class(nTeam, nClass)
                      : 0;
    }
    if (nResult == HARD_CODED_PUNT_PLAY)
        Report_Error("Find_Offensive_Play() returned HARD_CODED_PUNT_PLAY");
    else if (nResult == HARD_CODED_FIELD_GOAL_PLAY)
        Report_Error("Find_Offensive_Play() returned HARD_CODED_FIELD_GOAL_PLAY");
    return nResult;
}
