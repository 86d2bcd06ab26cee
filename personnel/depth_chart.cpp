// The computer's depth charts: a sorted roster holds the offence, the defence and the kickers one
// after the other; each unit's starters come first, in the slot order of the team's offensive set
// or defensive scheme, and its reserves follow by position and score.

#include <math.h>
#include <string.h>

#include <utility>

#include "core/core.h"
#include "database/games.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "personnel/personnel_internal.h"

#define OWN_POSITION_BONUS 5000
#define EMPTY_SLOT_SCORE (-2147483647)
#define FULLBACK_BONUS 20000
#define SPARE_TIGHT_END_BONUS 10000
#define RESERVE_POSITION_STEP 100000
#define RESERVE_KEY_OFFSET 1500000
#define ROLE_FIT_PERCENT 85  // special-teams and long-snapper roles switch less well
#define JITTER_BASE 500
#define DEPTH_CHART_PASSES 5
#define OFFENSIVE_SET_COUNT 4
#define DEFENSIVE_SCHEME_COUNT 2
#define UNIT_STARTER_LIMIT 11

const int POSITION_ROSTER_MINIMUMS[POSITION_COUNT] = {2, 2, 1, 3, 5, 3, 3, 2, 3, 2, 5, 3, 3, 1, 1};
const int POSITION_ROSTER_FULL_COUNTS[POSITION_COUNT] = {2, 3, 1, 3, 6, 4, 4, 2,
                                                         5, 4, 7, 5, 5, 1, 1};
const int POSITION_ROSTER_CEILINGS[POSITION_COUNT] = {3, 4, 2, 4, 6, 4, 4, 2, 5, 4, 7, 5, 5, 1, 1};
const int POSITION_STARTERS[POSITION_COUNT] = {1, 1, 1, 1, 2, 2, 2, 1, 2, 2, 3, 2, 2, 1, 1};

// Starter slots 0..10 of the offence by offensive set and of the defence by scheme.
static const int kOffensiveSlots[OFFENSIVE_SET_COUNT][UNIT_STARTER_LIMIT] = {
    {POS_QB, POS_RB, POS_FB, POS_TE, POS_WR, POS_WR, POS_T, POS_G, POS_C, POS_G, POS_T},
    {POS_QB, POS_RB, POS_TE, POS_WR, POS_WR, POS_WR, POS_T, POS_G, POS_C, POS_G, POS_T},
    {POS_QB, POS_RB, POS_TE, POS_TE, POS_WR, POS_WR, POS_T, POS_G, POS_C, POS_G, POS_T},
    {POS_QB, POS_RB, POS_RB, POS_TE, POS_WR, POS_WR, POS_T, POS_G, POS_C, POS_G, POS_T},
};
static const int kDefensiveSlots[DEFENSIVE_SCHEME_COUNT][UNIT_STARTER_LIMIT] = {
    {POS_DE, POS_DT, POS_DT, POS_DE, POS_LB, POS_LB, POS_LB, POS_CB, POS_CB, POS_S, POS_S},
    {POS_DE, POS_DT, POS_DE, POS_LB, POS_LB, POS_LB, POS_LB, POS_CB, POS_CB, POS_S, POS_S},
};
static const int kKickerSlots[2] = {POS_K, POS_P};

// Per cent fit of a player of one position (row) in a slot of another (column), QB..P.
static const int kPositionSwitchFit[POSITION_COUNT][POSITION_COUNT] = {
    {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {70, 100, 85, 75, 80, 20, 20, 20, 25, 25, 25, 50, 40, 20, 30},
    {65, 90, 100, 80, 70, 25, 25, 25, 30, 30, 30, 35, 35, 15, 25},
    {60, 70, 90, 100, 80, 30, 30, 30, 35, 30, 30, 50, 40, 20, 30},
    {50, 70, 70, 80, 100, 10, 10, 10, 20, 20, 30, 70, 50, 20, 20},
    {10, 10, 10, 10, 10, 100, 90, 70, 70, 50, 40, 10, 10, 10, 10},
    {10, 10, 10, 10, 10, 85, 100, 80, 60, 60, 30, 10, 10, 10, 10},
    {10, 10, 10, 10, 10, 70, 85, 100, 50, 60, 30, 10, 10, 10, 10},
    {10, 10, 10, 10, 10, 50, 50, 50, 100, 90, 70, 40, 50, 10, 10},
    {10, 10, 10, 10, 10, 50, 50, 50, 85, 100, 80, 40, 50, 10, 10},
    {10, 10, 10, 20, 10, 40, 40, 40, 60, 80, 100, 70, 40, 10, 10},
    {10, 10, 10, 40, 70, 10, 10, 10, 30, 40, 60, 100, 85, 10, 10},
    {10, 10, 10, 40, 50, 20, 20, 20, 30, 40, 70, 85, 100, 10, 10},
    {30, 20, 20, 10, 20, 10, 10, 10, 10, 10, 10, 10, 20, 100, 80},
    {30, 20, 20, 10, 20, 10, 10, 10, 10, 10, 10, 10, 20, 80, 100},
};

// The offensive line's sides: a starter whose role belongs on the other side changes places.
typedef struct LINE_SIDE_SWAP {
    int nSlot;
    int nRole;
    int nOtherSlot;
} LINE_SIDE_SWAP;

static const LINE_SIDE_SWAP kLineSideSwaps[] = {
    {6, ROLE_RT, 10},
    {7, ROLE_RG, 9},
    {10, ROLE_LT, 6},
    {9, ROLE_LG, 7},
};

static int Is_Position(int nPosition) {
    return nPosition >= 0 && nPosition < POSITION_COUNT;
}

static int Is_League_Team_Number(int nTeam) {
    return nTeam >= 0 && nTeam < LEAGUE_TEAM_COUNT;
}

static int Get_Own_Position(int nTeam, int nSlot) {
    return Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
}

int Get_Position_Roster_Target(int nPosition) {
    if (!Is_Position(nPosition))
        return 0;
    return (POSITION_ROSTER_MINIMUMS[nPosition] + POSITION_ROSTER_FULL_COUNTS[nPosition]) / 2;
}

// ---- scores -------------------------------------------------------------------------------------

// What a player's depth chart scores are worked out from.
typedef struct DEPTH_FACTS {
    int bUsed;
    int nValue;  // his checked overall value
    int nRoot;   // its signed root, what it counts for away from his own position
    int nOwn;    // his own position
    int nRole;   // his expanded position
    int bUnavailable;
} DEPTH_FACTS;

static void Read_Depth_Facts(int nTeam, int nSlot, DEPTH_FACTS* pFacts) {
    pFacts->bUsed = Is_Player_Slot_Used(nTeam, nSlot);
    if (!pFacts->bUsed)
        return;
    pFacts->nValue = Get_Checked_Overall_Value(nTeam, nSlot);
    pFacts->nRoot = Signed_Root(pFacts->nValue);
    pFacts->nOwn = Get_Own_Position(nTeam, nSlot);
    pFacts->nRole = Get_Player_Byte_Stat(nTeam, nSlot, BYTE_EXPANDED_POSITION);
    pFacts->bUnavailable = Is_Player_Unavailable(nTeam, nSlot);
}

// The fits by role kind (0 full, 1 special teams or long snapper) and position pair, 0 across
// units: worked out once, as every candidate of every starter slot is scored.
namespace {
struct SWITCH_FITS {
    int aaan[2][POSITION_COUNT][POSITION_COUNT];
};
}  // namespace

static SWITCH_FITS Make_Switch_Fits(void) {
    SWITCH_FITS fits;
    for (int nOwn = 0; nOwn < POSITION_COUNT; nOwn++) {
        for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
            int nFit = Get_Position_Unit(nOwn) == Get_Position_Unit(nPosition)
                           ? kPositionSwitchFit[nOwn][nPosition] * 10
                           : 0;
            fits.aaan[0][nOwn][nPosition] = nFit;
            fits.aaan[1][nOwn][nPosition] = Mul_Div(nFit, ROLE_FIT_PERCENT, 100);
        }
    }
    return fits;
}

static const SWITCH_FITS kSwitchFits = Make_Switch_Fits();

static int Is_Special_Role(int nRole) {
    return nRole == ROLE_RS || nRole == ROLE_ST || nRole == ROLE_LS;
}

static int Get_Switch_Fit(int nOwn, int nRole, int nPosition) {
    if (!Is_Position(nOwn) || !Is_Position(nPosition))
        return 0;
    return kSwitchFits.aaan[Is_Special_Role(nRole)][nOwn][nPosition];
}

int Get_Position_Switch_Fit(int nTeam, int nSlot, int nPosition) {
    return Get_Switch_Fit(Get_Own_Position(nTeam, nSlot),
                          Get_Player_Byte_Stat(nTeam, nSlot, BYTE_EXPANDED_POSITION), nPosition);
}

static int Score_Depth_Facts(const DEPTH_FACTS* pFacts, int nPosition, int bKeepInjured) {
    if (!pFacts->bUsed)
        return EMPTY_SLOT_SCORE;
    int nScore;
    if (pFacts->nOwn == nPosition)
        nScore = pFacts->nValue + OWN_POSITION_BONUS;
    else
        nScore = pFacts->nRoot + Get_Switch_Fit(pFacts->nOwn, pFacts->nRole, nPosition);
    if (!bKeepInjured && pFacts->bUnavailable)
        nScore = Mul_Div(nScore, 100, 1000);
    return nScore;
}

int Get_Player_Depth_Chart_Score(int nTeam, int nSlot, int nPosition, int bKeepInjured) {
    DEPTH_FACTS facts;
    Read_Depth_Facts(nTeam, nSlot, &facts);
    return Score_Depth_Facts(&facts, nPosition, bKeepInjured);
}

// A human-run team's scores are scaled by a factor of its scouting, the month and the season.
static int Apply_Human_Team_Jitter(int nTeam, int nScore) {
    int nDivisor = Get_Scouting_Divisor(nTeam);
    int nMix = Get_Scouting_Hash(nDivisor, nDivisor);
    return Mul_Div(nScore, nMix + JITTER_BASE, nDivisor / 2 + JITTER_BASE);
}

// The slots 0..count-1 a player of a broken overall is re-rolled in, in slot order, before any
// score is taken, so that the draws come at one step whatever is looked at first.
static void Repair_Broken_Overalls(int nTeam) {
    int nCount = Find_Free_Player_Slot(nTeam);
    for (int nSlot = 0; nSlot < nCount; nSlot++) {
        if (Is_Player_Slot_Used(nTeam, nSlot))
            Get_Checked_Overall_Rating(nTeam, nSlot);
    }
}

// ---- one depth chart's facts --------------------------------------------------------------------

// What the scores of one depth chart's work are worked out from, each player's read once: the
// rows follow the players the work moves, and any other write to the league's players forgets
// them all. Facts whose reading drew or wrote are not kept. Off while a game is on, as a swap may
// then refill its lineups, and with the derived caches off.
namespace {
struct CHART_FACTS {
    int nTeam;
    bool bOn;
    uint64_t uSeen;  // the league's players as the kept facts stand for them
    bool abKnown[PLAYERS_PER_TEAM];
    DEPTH_FACTS aFacts[PLAYERS_PER_TEAM];
};
}  // namespace

static void Start_Chart_Facts(CHART_FACTS* pChart, int nTeam) {
    pChart->nTeam = nTeam;
    pChart->bOn = gLiveGame == NULL && Are_Derived_Caches_On();
    pChart->uSeen = Get_League_Players_Version();
    memset(pChart->abKnown, 0, sizeof(pChart->abKnown));
}

static int Are_Chart_Facts_Current(const CHART_FACTS* pChart) {
    return pChart->bOn && Get_League_Players_Version() == pChart->uSeen;
}

[[gnu::noinline]] static int Work_Out_Chart_Score(CHART_FACTS* pChart, int nSlot, int nPosition,
                                                  int bKeepInjured) {
    int nTeam = pChart->nTeam;
    if (!pChart->bOn)
        return Get_Player_Depth_Chart_Score(nTeam, nSlot, nPosition, bKeepInjured);
    if (Get_League_Players_Version() != pChart->uSeen) {
        memset(pChart->abKnown, 0, sizeof(pChart->abKnown));
        pChart->uSeen = Get_League_Players_Version();
    }
    if (pChart->abKnown[nSlot])
        return Score_Depth_Facts(&pChart->aFacts[nSlot], nPosition, bKeepInjured);
    uint64_t uDraws = Count_Random_Draws();
    DEPTH_FACTS facts;
    Read_Depth_Facts(nTeam, nSlot, &facts);
    if (Count_Random_Draws() == uDraws && Get_League_Players_Version() == pChart->uSeen) {
        pChart->abKnown[nSlot] = true;
        pChart->aFacts[nSlot] = facts;
    }
    return Score_Depth_Facts(&facts, nPosition, bKeepInjured);
}

// A known player's score from his kept facts inline; any other is worked out out of line.
static inline int Get_Chart_Score(CHART_FACTS* pChart, int nSlot, int nPosition,
                                  int bKeepInjured) {
    if (pChart->bOn && pChart->abKnown[nSlot] && Get_League_Players_Version() == pChart->uSeen)
        return Score_Depth_Facts(&pChart->aFacts[nSlot], nPosition, bKeepInjured);
    return Work_Out_Chart_Score(pChart, nSlot, nPosition, bKeepInjured);
}

// Swaps two players of the chart's team, their kept facts with them.
static void Swap_Chart_Players(CHART_FACTS* pChart, int nSlotA, int nSlotB) {
    bool bCurrent = Are_Chart_Facts_Current(pChart);
    if (!Swap_Players(pChart->nTeam, nSlotA, pChart->nTeam, nSlotB) || !bCurrent)
        return;
    std::swap(pChart->abKnown[nSlotA], pChart->abKnown[nSlotB]);
    std::swap(pChart->aFacts[nSlotA], pChart->aFacts[nSlotB]);
    pChart->uSeen = Get_League_Players_Version();
}

// Slot n of the team takes the player of slot anFrom[n] for n < nCount, his kept facts with him.
static void Arrange_Chart_Players(CHART_FACTS* pChart, const uint8_t* anFrom, int nCount) {
    bool bCurrent = Are_Chart_Facts_Current(pChart);
    if (!Arrange_Team_Players(pChart->nTeam, anFrom, nCount) || !bCurrent)
        return;
    bool abKnown[PLAYERS_PER_TEAM];
    DEPTH_FACTS aFacts[PLAYERS_PER_TEAM];
    for (int n = 0; n < nCount; n++) {
        abKnown[n] = pChart->abKnown[anFrom[n]];
        aFacts[n] = pChart->aFacts[anFrom[n]];
    }
    memcpy(pChart->abKnown, abKnown, nCount * sizeof(abKnown[0]));
    memcpy(pChart->aFacts, aFacts, nCount * sizeof(aFacts[0]));
    pChart->uSeen = Get_League_Players_Version();
}

// Choosing the returners writes the team's returner marks alone, which no fact reads: the kept
// facts stay when it drew nothing and moved no player.
static void Choose_Chart_Returners(CHART_FACTS* pChart) {
    bool bCurrent = Are_Chart_Facts_Current(pChart);
    uint64_t uDraws = Count_Random_Draws();
    uint64_t uRoster = Get_League_Roster_Version();
    Choose_Team_Returners(pChart->nTeam);
    if (bCurrent && Count_Random_Draws() == uDraws && Get_League_Roster_Version() == uRoster)
        pChart->uSeen = Get_League_Players_Version();
}

// ---- slots and order ----------------------------------------------------------------------------

int Get_Depth_Chart_Slot_Position(int nTeam, int nUnit, int n) {
    if (n < 0 || n >= Get_Unit_Starter_Count(nUnit))
        return -1;
    if (nUnit == UNIT_KICKERS)
        return kKickerSlots[n];
    int bUsable = Is_Team_Active(nTeam);
    if (nUnit == UNIT_OFFENCE) {
        int nSet = bUsable ? Get_Team_Stat(nTeam, TEAM_OFFENSIVE_SYSTEM) : 0;
        if (nSet < 0 || nSet >= OFFENSIVE_SET_COUNT)
            nSet = 0;
        return kOffensiveSlots[nSet][n];
    }
    int nScheme = bUsable ? Get_Team_Stat(nTeam, TEAM_DEFENSIVE_SCHEME) : 0;
    if (nScheme < 0 || nScheme >= DEFENSIVE_SCHEME_COUNT)
        nScheme = 0;
    return kDefensiveSlots[nScheme][n];
}

int Find_Best_Tight_End(int nTeam) {
    int nBest = NO_TIGHT_END;
    float fBest = 0.0f;
    int nCount = Find_Free_Player_Slot(nTeam);
    for (int nSlot = 0; nSlot < nCount; nSlot++) {
        if (!Is_Player_Slot_Used(nTeam, nSlot) || Get_Own_Position(nTeam, nSlot) != POS_TE)
            continue;
        float fOverall = Get_Player_Overall_Rating(nTeam, nSlot);
        if (nBest == NO_TIGHT_END || fOverall > fBest) {
            nBest = nSlot;
            fBest = fOverall;
        }
    }
    return nBest;
}

// Players of no unit sort ahead of the offence.
static int Get_Slot_Unit(int nTeam, int nSlot) {
    return Get_Position_Unit(Get_Own_Position(nTeam, nSlot));
}

static void Bubble_Sort_Live_Roster(int nTeam, int nCount) {
    for (int nPass = nCount - 1; nPass > 0; nPass--) {
        for (int nSlot = 0; nSlot < nPass; nSlot++) {
            if (Get_Slot_Unit(nTeam, nSlot + 1) < Get_Slot_Unit(nTeam, nSlot))
                Swap_Players(nTeam, nSlot, nTeam, nSlot + 1);
        }
    }
}

// By unit, players of one unit keeping their order. While a game is on, a swap may refill its
// lineups, which may move players to other positions: the players then go by a bubble sort whose
// every comparison reads both units anew.
static void Sort_Chart_By_Unit(CHART_FACTS* pChart) {
    int nTeam = pChart->nTeam;
    int nCount = Find_Free_Player_Slot(nTeam);
    if (gLiveGame != NULL) {
        Bubble_Sort_Live_Roster(nTeam, nCount);
        return;
    }
    // Units run from -1 (none) to UNIT_COUNT - 1: each player goes after those of his unit before
    // him, behind every player of a smaller unit.
    int anUnits[PLAYERS_PER_TEAM];
    int anNext[UNIT_COUNT + 1] = {0};
    for (int nSlot = 0; nSlot < nCount; nSlot++) {
        anUnits[nSlot] = Get_Slot_Unit(nTeam, nSlot) + 1;
        for (int nLater = anUnits[nSlot] + 1; nLater <= UNIT_COUNT; nLater++)
            anNext[nLater]++;
    }
    uint8_t anFrom[PLAYERS_PER_TEAM];
    for (int nSlot = 0; nSlot < nCount; nSlot++)
        anFrom[anNext[anUnits[nSlot]]++] = (uint8_t)nSlot;
    Arrange_Chart_Players(pChart, anFrom, nCount);
}

void Sort_Roster_By_Position(int nTeam) {
    CHART_FACTS chart;
    Start_Chart_Facts(&chart, nTeam);
    Sort_Chart_By_Unit(&chart);
}

// ---- filling the starters -----------------------------------------------------------------------

static int Score_Candidate(CHART_FACTS* pChart, int nSlot, int nPosition, int bKeepInjured,
                           int bJitter, int nBestTightEnd) {
    int nTeam = pChart->nTeam;
    int nScore = Get_Chart_Score(pChart, nSlot, nPosition, bKeepInjured);
    if (bJitter)
        nScore = Apply_Human_Team_Jitter(nTeam, nScore);
    if (nPosition == POS_FB) {
        int nOwn = Get_Own_Position(nTeam, nSlot);
        if (nOwn == POS_FB)
            nScore += FULLBACK_BONUS;
        else if (nOwn == POS_TE && nSlot != nBestTightEnd)
            nScore += SPARE_TIGHT_END_BONUS;
    }
    return nScore;
}

static void Swap_Line_Sides(CHART_FACTS* pChart, int nFirst) {
    for (const LINE_SIDE_SWAP& swap : kLineSideSwaps) {
        int nSlot = nFirst + swap.nSlot;
        if (Get_Player_Byte_Stat(pChart->nTeam, nSlot, BYTE_EXPANDED_POSITION) == swap.nRole)
            Swap_Chart_Players(pChart, nSlot, nFirst + swap.nOtherSlot);
    }
}

// The n-th (from 0) uninjured linebacker, none when fewer than n + 1 are available; a missing one
// who should be there has the position's minimum filled and is looked up again.
static uint8_t Find_Available_Linebacker(int nTeam, int n) {
    if (Count_Team_Available_Position_Players(nTeam, POS_LB) < n + 1)
        return NO_SLOT_BYTE;
    uint8_t nSlot = Get_Team_Uninjured_Position_Player(nTeam, POS_LB, n);
    if (nSlot == NO_SLOT_BYTE) {
        Fill_Team_Position_Minimums(nTeam);
        nSlot = Get_Team_Uninjured_Position_Player(nTeam, POS_LB, n);
    }
    return nSlot;
}

static int Get_Linebacker_Key(int nTeam, int nSlot) {
    float fRunDefense = Get_Player_Rating(nTeam, nSlot, RATING_RUN_DEFENSE);
    float fPassRush = Get_Player_Rating(nTeam, nSlot, RATING_PASS_RUSH);
    return (int)(fRunDefense - fPassRush / 3.0f);
}

static void Order_First_Linebackers(CHART_FACTS* pChart) {
    int nTeam = pChart->nTeam;
    uint8_t nFirst = Find_Available_Linebacker(nTeam, 0);
    uint8_t nSecond = Find_Available_Linebacker(nTeam, 1);
    if (nFirst == NO_SLOT_BYTE || nSecond == NO_SLOT_BYTE)
        return;
    if (Get_Linebacker_Key(nTeam, nFirst) > Get_Linebacker_Key(nTeam, nSecond))
        Swap_Chart_Players(pChart, nFirst, nSecond);
}

static void Fill_Chart_Unit(CHART_FACTS* pChart, int nUnit, int bKeepInjured) {
    int nTeam = pChart->nTeam;
    Sort_Chart_By_Unit(pChart);
    uint8_t nFirst = Find_Or_Create_Team_Unit_Player(nTeam, nUnit);
    uint8_t nLast = Find_Team_Unit_Last_Player(nTeam, nUnit);
    if (nFirst == NO_SLOT_BYTE || nLast == NO_SLOT_BYTE)
        return;
    int bJitter = Is_Human_Team(nTeam) && !gCommissionerMode;
    int nStarters = Get_Unit_Starter_Count(nUnit);
    for (int n = 0; n < nStarters && nFirst + n <= nLast; n++) {
        int nPosition = Get_Depth_Chart_Slot_Position(nTeam, nUnit, n);
        int nBestTightEnd = nPosition == POS_FB ? Find_Best_Tight_End(nTeam) : NO_TIGHT_END;
        int nWinner = nFirst + n;
        int nBest = 0;
        for (int nSlot = nFirst + n; nSlot <= nLast; nSlot++) {
            int nScore =
                Score_Candidate(pChart, nSlot, nPosition, bKeepInjured, bJitter, nBestTightEnd);
            if (nSlot == nFirst + n || nScore > nBest) {
                nWinner = nSlot;
                nBest = nScore;
            }
        }
        if (nWinner != nFirst + n)
            Swap_Chart_Players(pChart, nWinner, nFirst + n);
    }
    if (nUnit == UNIT_OFFENCE && nLast - nFirst + 1 >= nStarters)
        Swap_Line_Sides(pChart, nFirst);
    if (nUnit == UNIT_DEFENCE)
        Order_First_Linebackers(pChart);
}

static int Is_Unit_Number(int nUnit) {
    return nUnit >= 0 && nUnit < UNIT_COUNT;
}

void Fill_Depth_Chart_Unit(int nUnit, int nTeam, int bKeepInjured) {
    if (!Is_League_Team_Number(nTeam) || !Is_Unit_Number(nUnit))
        return;
    CHART_FACTS chart;
    Start_Chart_Facts(&chart, nTeam);
    Fill_Chart_Unit(&chart, nUnit, bKeepInjured);
}

// ---- the reserves -------------------------------------------------------------------------------

static int Get_Reserve_Key(CHART_FACTS* pChart, int nSlot) {
    int nPosition = Get_Own_Position(pChart->nTeam, nSlot);
    return Get_Chart_Score(pChart, nSlot, nPosition, 0) - nPosition * RESERVE_POSITION_STEP +
           RESERVE_KEY_OFFSET;
}

// Slots nStart..nLast by key, largest first, one swap at a time: the chosen player moves up past
// the others, so that a game on refills its lineups as each swap leaves them.
static void Select_Sort_Live_Unit(int nTeam, int nStart, int nLast, int* anKeys) {
    for (int nPlace = nStart; nPlace < nLast; nPlace++) {
        int nChosen = nPlace;
        for (int nSlot = nPlace + 1; nSlot <= nLast; nSlot++) {
            if (anKeys[nSlot] > anKeys[nChosen])
                nChosen = nSlot;
        }
        for (int nSlot = nChosen; nSlot > nPlace; nSlot--) {
            Swap_Players(nTeam, nSlot - 1, nTeam, nSlot);
            std::swap(anKeys[nSlot - 1], anKeys[nSlot]);
        }
    }
}

// Slots nStart..nLast of anFrom by key, largest first, equal keys keeping their order: an
// insertion sort, as a unit's reserves are few and mostly in order already.
static void Order_By_Key(uint8_t* anFrom, int nStart, int nLast, const int* anKeys) {
    for (int nPlace = nStart + 1; nPlace <= nLast; nPlace++) {
        uint8_t nMoving = anFrom[nPlace];
        int nTo = nPlace;
        while (nTo > nStart && anKeys[anFrom[nTo - 1]] < anKeys[nMoving]) {
            anFrom[nTo] = anFrom[nTo - 1];
            nTo--;
        }
        anFrom[nTo] = nMoving;
    }
}

// Largest key first; equal keys keep their order.
static void Sort_Chart_Unit(CHART_FACTS* pChart, int nUnit) {
    int nTeam = pChart->nTeam;
    uint8_t nFirst = Find_Or_Create_Team_Unit_Player(nTeam, nUnit);
    uint8_t nLast = Find_Team_Unit_Last_Player(nTeam, nUnit);
    if (nFirst == NO_SLOT_BYTE || nLast == NO_SLOT_BYTE)
        return;
    int nStart = nFirst + Get_Unit_Starter_Count(nUnit);
    int anKeys[PLAYERS_PER_TEAM];
    for (int nSlot = nStart; nSlot <= nLast; nSlot++)
        anKeys[nSlot] = Get_Reserve_Key(pChart, nSlot);
    if (gLiveGame != NULL) {
        Select_Sort_Live_Unit(nTeam, nStart, nLast, anKeys);
        return;
    }
    uint8_t anFrom[PLAYERS_PER_TEAM];
    for (int nSlot = 0; nSlot <= nLast; nSlot++)
        anFrom[nSlot] = (uint8_t)nSlot;
    Order_By_Key(anFrom, nStart, nLast, anKeys);
    Arrange_Chart_Players(pChart, anFrom, nLast + 1);
}

void Sort_Depth_Chart_Unit(int nTeam, int nUnit) {
    if (!Is_League_Team_Number(nTeam) || !Is_Unit_Number(nUnit))
        return;
    CHART_FACTS chart;
    Start_Chart_Facts(&chart, nTeam);
    Sort_Chart_Unit(&chart, nUnit);
}

static void Sort_Chart_Units(CHART_FACTS* pChart) {
    for (int nUnit = 0; nUnit < UNIT_COUNT; nUnit++)
        Sort_Chart_Unit(pChart, nUnit);
}

void Sort_Team_Roster_Units(int nTeam) {
    if (!Is_League_Team_Number(nTeam))
        return;
    CHART_FACTS chart;
    Start_Chart_Facts(&chart, nTeam);
    Sort_Chart_Units(&chart);
}

// ---- whole depth charts -------------------------------------------------------------------------

// The units filled, the returners chosen, the reserves sorted and the slots compacted, the
// players' facts read once for all of it; only a league team's units are filled and sorted.
void Order_Team_Depth_Chart(int nTeam, int bKeepInjured) {
    int bLeagueTeam = Is_League_Team_Number(nTeam);
    CHART_FACTS chart;
    Start_Chart_Facts(&chart, nTeam);
    for (int nUnit = 0; nUnit < UNIT_COUNT && bLeagueTeam; nUnit++)
        Fill_Chart_Unit(&chart, nUnit, bKeepInjured);
    Choose_Chart_Returners(&chart);
    if (bLeagueTeam)
        Sort_Chart_Units(&chart);
    Compact_Team_Roster(nTeam);
}

void Reset_Team_Depth_Chart(int nTeam, int bKeepInjured) {
    if (!Is_Team_Active(nTeam))
        return;
    Compact_Team_Roster(nTeam);  // a player beyond a gap would be left out of the order
    Repair_Broken_Overalls(nTeam);
    Trim_Roster(nTeam);
    Order_Team_Depth_Chart(nTeam, bKeepInjured);
}

void Set_Team_Depth_Chart(int nTeam) {
    Reset_Team_Depth_Chart(nTeam, 0);
}

// Computer-run teams only, and none while Commissioner Mode is on. Every league team's broken
// overalls are re-rolled first, in team and slot order, so that the week's draws do not depend on
// which screens were looked at.
void Set_Computer_Depth_Charts(int bKeepInjured) {
    if (gCommissionerMode)
        return;
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (Is_Team_Active(nTeam))
            Repair_Broken_Overalls(nTeam);
    }
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (Is_Team_Active(nTeam) && !Is_Human_Team(nTeam))
            Reset_Team_Depth_Chart(nTeam, bKeepInjured);
    }
    for (int nTeam = FREE_AGENT_TEAM; nTeam <= LAST_DRAFT_POOL_TEAM; nTeam++)
        Compact_Team_Roster(nTeam);
}

// Every league team, in passes of the teams whose number leaves the pass modulo 5.
void Set_All_Depth_Charts(int bKeepInjured) {
    for (int nPass = 0; nPass < DEPTH_CHART_PASSES; nPass++) {
        for (int nTeam = nPass; nTeam < LEAGUE_TEAM_COUNT; nTeam += DEPTH_CHART_PASSES)
            Reset_Team_Depth_Chart(nTeam, bKeepInjured);
        Step_Progress_Window(1);
    }
}
