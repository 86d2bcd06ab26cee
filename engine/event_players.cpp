// The player an event credits: each player of one side on the field weighs as often as he is
// expected to make that statistic, adjusted by his role in the defensive call and the play's
// yards, and one is drawn by weight.
#include <math.h>
#include <string.h>

#include <bit>

#include "database/games.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "engine/engine_internal.h"

// Season statistics by side (offence, offensive line, defence).
#define STAT_GAMES 0
#define STAT_RECEPTIONS 10
#define STAT_RECEIVING_YARDS 11
#define STAT_SACKS_ALLOWED 4
#define STAT_PENALTIES 10
#define STAT_PENALTY_YARDS 11
#define STAT_SHOWN_SACKS_ALLOWED 144
#define STAT_TACKLES 2
#define STAT_ASSISTS 3
#define STAT_SACKS 4
#define STAT_FORCED_FUMBLES 5
#define STAT_PASSES_DEFENSED 6
#define STAT_INTERCEPTIONS 7
#define STAT_FUMBLE_RECOVERIES 8
#define TACKLES_PER_GAME_CAP 9
#define MISSING_LINEMAN_WEIGHT 85
#define ALL_SPOTS_WEIGHT 1000
#define FIRST_COVERAGE_ROLE 8
#define LAST_COVERAGE_ROLE 18

static int Is_Back(int nPosition) {
    return nPosition == POS_CB || nPosition == POS_S;
}

static int Estimate_Lineman(int nTeam, int nSlot, int nStat) {
    if (!Is_Valid_Player_Index(nTeam, nSlot))
        return MISSING_LINEMAN_WEIGHT;
    int nRating = nStat == STAT_SACKS_ALLOWED ? RATING_PASS_BLOCKING : RATING_DISCIPLINE;
    return Max_Int(105 - (int)Get_Player_Rating(nTeam, nSlot, nRating), 1);
}

// x - 60 when that is 2 or more, else 2.
static float Above_60(float x) {
    return x - 60.0f >= 2.0f ? x - 60.0f : 2.0f;
}

static int Estimate_Defender(int nTeam, int nSlot, int nPosition, int nStat) {
    float fTackling = Get_Player_Rating(nTeam, nSlot, RATING_TACKLING);
    float fRunDefense = Get_Player_Rating(nTeam, nSlot, RATING_RUN_DEFENSE);
    float fPassRush = Get_Player_Rating(nTeam, nSlot, RATING_PASS_RUSH);
    float fCoverage = Get_Player_Rating(nTeam, nSlot, RATING_PASS_COVERAGE);
    float fTurnovers = Get_Player_Rating(nTeam, nSlot, RATING_TURNOVERS);
    switch (nStat) {
    case STAT_TACKLES: {
        int t = (int)fTackling;
        int w = Max_Int(t - 40, 0) + Max_Int(t - 80, 0) + (int)fRunDefense / 10 + t / 10;
        w = Max_Int(w, 1);
        if (nPosition == POS_LB &&
            Get_Player_Byte_Stat(nTeam, nSlot, BYTE_EXPANDED_POSITION) != ROLE_OLB)
            w = (int)lround(1.3 * w);
        return w;
    }
    case STAT_ASSISTS: {
        int w =
            Max_Int((Max_Int((int)fTackling - 40, 0) + Max_Int((int)fRunDefense - 40, 0)) / 4, 1);
        return Is_Back(nPosition) ? w / 2 : w;
    }
    case STAT_SACKS: {
        int r = Max_Int((int)fPassRush - 40, 0);
        int w = r * r / 100;
        return Is_Back(nPosition) ? w / 2 : w;
    }
    case STAT_FORCED_FUMBLES: {
        int w = (int)((float)(int)(Above_60(fTackling) - 1.0f) + Above_60(fTurnovers) +
                      Above_60(fPassRush));
        return nPosition == POS_LB || nPosition == POS_DE ? 2 * w : w;
    }
    case STAT_PASSES_DEFENSED: {
        int b = Max_Int((int)(fCoverage - 50.0f) / 2, 1);
        if (nPosition == POS_S)
            return (int)lround(0.8 * b);
        return nPosition == POS_CB ? b : (int)lround(0.4 * b);
    }
    case STAT_INTERCEPTIONS: {
        int l = (int)fCoverage - 35;
        int m = (int)fTurnovers - 40;
        int o = (int)lround(l * m / 20.0);
        int w = Max_Int(l * o / 10, 1);
        return Is_Back(nPosition) ? w : w / 2;
    }
    case STAT_FUMBLE_RECOVERIES:
        return Max_Int(((int)(2.0f * fTackling) + (int)fCoverage + (int)fTurnovers - 160) / 20, 1);
    default: return -1;
    }
}

// The estimate for a player whose group and position are known (the position is read for the
// defence only).
static int Estimate_Frequency(int nTeam, int nSlot, int nGroup, int nPosition, int nStat) {
    int nWeight = -1;
    if (nGroup == GROUP_SKILL && nStat == STAT_RECEIVING_YARDS) {
        int h = Max_Int((int)Get_Player_Rating(nTeam, nSlot, RATING_RECEIVING_SKILL) - 45, 0);
        nWeight = h * (h / 2);
    } else if (nGroup == GROUP_LINE && (nStat == STAT_SACKS_ALLOWED || nStat == STAT_PENALTIES ||
                                        nStat == STAT_PENALTY_YARDS)) {
        nWeight = Estimate_Lineman(nTeam, nSlot, nStat);
    } else if (nGroup == GROUP_DEFENCE) {
        nWeight = Estimate_Defender(nTeam, nSlot, nPosition, nStat);
    }
    if (nWeight < 0)
        Report_Error(
            "Unhandled stat in Estimate_Player_Stat_Frequency(TNUM nTeam, INDEX nPlayer, "
            "int nStat)");
    return nWeight;
}

// What an event reads of a player's record: whether his slot is used, his position and its group
// (quarterbacks apart). Plain reads: they write and draw nothing.
typedef struct EVENT_FACTS {
    int bUsed;
    int nPosition;
    int nGroup;
} EVENT_FACTS;

static EVENT_FACTS Read_Event_Facts(int nTeam, int nSlot) {
    EVENT_FACTS facts = {0, 0, -1};
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return facts;
    facts.bUsed = 1;
    facts.nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    facts.nGroup = Get_Position_Group_QB4(facts.nPosition);
    return facts;
}

// A player's facts and estimates, each kept against his version: a write to his record (his id,
// a rating, his position, his role) changes it. An estimate is kept only when working it out wrote
// and drew nothing (a rating repaired on read changes the version), so a kept one skips no repair.
#define KEPT_ESTIMATE_STATS 12  // the statistics estimated are below

typedef struct EVENT_ROW {
    EVENT_FACTS facts;
    uint64_t uFactsVersion;  // the player's, when the facts were read
    int anWeights[KEPT_ESTIMATE_STATS];
    uint64_t uVersion;  // the player's, when the kept weights were worked out
    uint16_t uKept;     // a bit for each statistic
} EVENT_ROW;

static EVENT_ROW s_aaEventRows[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM];

// Team and slot are in range; uVersion is the player's.
static EVENT_FACTS Keep_Event_Facts(int nTeam, int nSlot, uint64_t uVersion) {
    if (!Are_Derived_Caches_On())
        return Read_Event_Facts(nTeam, nSlot);
    EVENT_ROW* pRow = &s_aaEventRows[nTeam][nSlot];
    if (uVersion != 0 && pRow->uFactsVersion == uVersion)
        return pRow->facts;
    pRow->facts = Read_Event_Facts(nTeam, nSlot);
    pRow->uFactsVersion = uVersion;
    return pRow->facts;
}

// uVersion: the player's, read before the estimate is worked out.
static int Keep_Estimate(int nTeam, int nSlot, int nGroup, int nPosition, int nStat,
                         uint64_t uVersion) {
    if (!Are_Derived_Caches_On() || !Is_Valid_Player_Index(nTeam, nSlot) || nStat < 0 ||
        nStat >= KEPT_ESTIMATE_STATS)
        return Estimate_Frequency(nTeam, nSlot, nGroup, nPosition, nStat);
    EVENT_ROW* pKept = &s_aaEventRows[nTeam][nSlot];
    uint16_t uBit = (uint16_t)(1u << nStat);
    if (uVersion != 0 && pKept->uVersion == uVersion && (pKept->uKept & uBit))
        return pKept->anWeights[nStat];
    uint64_t uDraws = Count_Random_Draws();
    int nWeight = Estimate_Frequency(nTeam, nSlot, nGroup, nPosition, nStat);
    if (uVersion == 0 || nWeight < 0 || Get_Player_Version(nTeam, nSlot) != uVersion ||
        Count_Random_Draws() != uDraws)
        return nWeight;
    // The weights kept for an older version go.
    pKept->uKept = (uint16_t)((pKept->uVersion == uVersion ? pKept->uKept : 0) | uBit);
    pKept->uVersion = uVersion;
    pKept->anWeights[nStat] = nWeight;
    return nWeight;
}

// The group and (for a defender) the position an estimate of the player reads.
static void Find_Estimate_Group(int nTeam, int nSlot, int* pGroup, int* pPosition) {
    *pGroup =
        Is_Valid_Player_Index(nTeam, nSlot) ? Get_Player_Position_Group(nTeam, nSlot) : GROUP_LINE;
    *pPosition = *pGroup == GROUP_DEFENCE ? Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) : 0;
}

int Estimate_Player_Stat_Frequency(int nTeam, int nSlot, int nStat) {
    int nGroup, nPosition;
    Find_Estimate_Group(nTeam, nSlot, &nGroup, &nPosition);
    return Keep_Estimate(nTeam, nSlot, nGroup, nPosition, nStat, Get_Player_Version(nTeam, nSlot));
}

static int Are_Kept_Facts_Current(int nTeam, int nSlot) {
    const EVENT_ROW* pRow = &s_aaEventRows[nTeam][nSlot];
    if (pRow->uFactsVersion == 0 || pRow->uFactsVersion != Get_Player_Version(nTeam, nSlot))
        return 1;
    EVENT_FACTS facts = Read_Event_Facts(nTeam, nSlot);
    return facts.bUsed == pRow->facts.bUsed && facts.nPosition == pRow->facts.nPosition &&
           facts.nGroup == pRow->facts.nGroup;
}

static int Are_Kept_Weights_Current(int nTeam, int nSlot) {
    const EVENT_ROW* pKept = &s_aaEventRows[nTeam][nSlot];
    if (pKept->uVersion == 0 || pKept->uVersion != Get_Player_Version(nTeam, nSlot))
        return 1;
    int nGroup, nPosition;
    Find_Estimate_Group(nTeam, nSlot, &nGroup, &nPosition);
    for (int nStat = 0; nStat < KEPT_ESTIMATE_STATS; nStat++) {
        if ((pKept->uKept & (1u << nStat)) &&
            Estimate_Frequency(nTeam, nSlot, nGroup, nPosition, nStat) != pKept->anWeights[nStat])
            return 0;
    }
    return 1;
}

// A sack goes to the rushers: never to a defender in coverage, mostly to the front.
static int Adjust_Sack_Weight(GAME* pGame, int nSpot, int nPosition, int w) {
    int nRole = Get_Defensive_Play_Role(Get_Defensive_Team(pGame),
                                        pGame->currentPlay.nDefensiveCall, nSpot);
    if (nRole >= FIRST_COVERAGE_ROLE && nRole <= LAST_COVERAGE_ROLE)
        return 0;
    switch (nPosition) {
    case POS_DT: w = Max_Int((int)(1.5 * w), 1); break;
    case POS_LB: w = Max_Int(10 * w, 1); break;
    case POS_CB: w = Max_Int(15 * w, 1); break;
    case POS_S: w = Max_Int(20 * w, 1); break;
    default: break;
    }
    return nRole >= 0 && nRole <= LAST_RUSHING_ROLE ? 3 * w : w;
}

// What a tackle's weights read of the play, the same for every defender: its yards, and whether
// it is a run stopped short of 3.
typedef struct TACKLED_PLAY {
    int nYards;
    int bShortRun;
} TACKLED_PLAY;

static int Is_Tackle_Event(int nGroup, int nStat) {
    return nGroup == GROUP_DEFENCE && (nStat == STAT_TACKLES || nStat == STAT_ASSISTS);
}

static TACKLED_PLAY Read_Tackled_Play(GAME* pGame) {
    int y = pGame->nPlayYards;
    return {y, y < 3 && Is_Run_Play(Get_Offensive_Team(pGame), pGame->currentPlay.nOffensiveCall)};
}

// A defender past 9 tackles (solo and assisted) a game this season is chosen less.
static int Cap_Tackle_Weight(int nTeam, int nSlot, int nStat, int w) {
    const int32_t* pSeason =
        nStat == STAT_TACKLES ? Get_Plain_Season_Stats(nTeam, nSlot, SEASON_CURRENT) : NULL;
    if (pSeason != NULL) {
        int nTackles = pSeason[STAT_TACKLES] + pSeason[STAT_ASSISTS];
        int nCap = TACKLES_PER_GAME_CAP * pSeason[STAT_GAMES];
        if (nTackles > nCap)  // before his first game is counted he is capped at nothing
            w = nCap == 0 ? 0 : Mul_Div(w, nCap, nTackles);
    }
    return w;
}

// Who makes the tackle depends on how far the play went: the play's yards pick a row and the
// tackler's position a column of a fraction the weight is scaled by (cut toward 0). A weight of 0
// or more is scaled by a multiply by ceil(2^32 num / den) and a shift, exact for any int weight
// (the rounding error stays below 2 w / 2^32 < 1 / den); a weight below 0 takes a division.
typedef struct TACKLE_SCALE {
    uint64_t uMultiplier;
    int nNum;
    int nDen;
} TACKLE_SCALE;

enum TACKLE_COLUMN {
    TACKLER_OTHER,
    TACKLER_DE,
    TACKLER_DT,
    TACKLER_LB,
    TACKLER_CB,
    TACKLER_S,
    TACKLER_COLUMNS
};

enum TACKLE_ROW {
    YARDS_PLAIN,
    YARDS_SHORT_RUN,
    YARDS_6_TO_9,
    YARDS_10_TO_15,
    YARDS_16_TO_25,
    YARDS_PAST_25,
    TACKLE_ROWS
};

static constexpr TACKLE_SCALE Scale(int nNum, int nDen) {
    return {(((uint64_t)nNum << 32) + (uint64_t)nDen - 1) / (uint64_t)nDen, nNum, nDen};
}

static constexpr TACKLE_SCALE kTackleScales[TACKLE_ROWS][TACKLER_COLUMNS] = {
    // other      DE           DT           LB           CB           S
    {Scale(1, 1), Scale(1, 1), Scale(1, 1), Scale(1, 1), Scale(1, 1), Scale(1, 1)},
    {Scale(1, 1), Scale(4, 3), Scale(3, 2), Scale(1, 1), Scale(0, 1), Scale(1, 2)},
    {Scale(1, 1), Scale(1, 2), Scale(1, 2), Scale(1, 1), Scale(1, 1), Scale(1, 1)},
    {Scale(1, 1), Scale(0, 1), Scale(0, 1), Scale(1, 1), Scale(1, 1), Scale(1, 1)},
    {Scale(1, 1), Scale(0, 1), Scale(0, 1), Scale(1, 1), Scale(3, 2), Scale(4, 3)},
    {Scale(1, 1), Scale(0, 1), Scale(0, 1), Scale(1, 3), Scale(3, 2), Scale(4, 3)},
};

static int Get_Tackle_Column(int nPosition) {
    switch (nPosition) {
    case POS_DE: return TACKLER_DE;
    case POS_DT: return TACKLER_DT;
    case POS_LB: return TACKLER_LB;
    case POS_CB: return TACKLER_CB;
    case POS_S: return TACKLER_S;
    default: return TACKLER_OTHER;
    }
}

// A short run is one stopped short of 3 yards.
static const TACKLE_SCALE* Get_Tackle_Row(int nYards, int bShortRun) {
    int y = nYards;
    int nRow = bShortRun ? YARDS_SHORT_RUN : 2 * (y > 5) + (y >= 10) + (y > 15) + (y > 25);
    return kTackleScales[nRow];
}

static int Scale_Tackle_Weight(const TACKLE_SCALE* pScale, int w) {
    if (w < 0)
        return (int)((int64_t)w * pScale->nNum / pScale->nDen);
    return (int)(((uint64_t)w * pScale->uMultiplier) >> 32);
}

int Scale_Tackle_For_Yards(int nYards, int bShortRun, int nPosition, int w) {
    return Scale_Tackle_Weight(&Get_Tackle_Row(nYards, bShortRun)[Get_Tackle_Column(nPosition)], w);
}

// A spot's weight before the play adjusts it, and whether it adjusts it (a player of the event's
// group). bKeep: the player's facts and estimate are kept; else they are read anew. *pbKeepable
// is cleared by an estimate that failed (it is reported on every ask).
static int Get_Base_Weight(int nTeam, int nSlot, int nGroup, int nStat, int bKeep, int* pbAdjusted,
                           int* pnPosition, int* pbKeepable) {
    *pbAdjusted = 0;
    *pnPosition = 0;
    if (nSlot >= PLAYERS_PER_TEAM)
        return 0;
    uint64_t uVersion = Get_Player_Version(nTeam, nSlot);
    EVENT_FACTS facts =
        bKeep ? Keep_Event_Facts(nTeam, nSlot, uVersion) : Read_Event_Facts(nTeam, nSlot);
    if (!facts.bUsed)
        return 0;
    if (nStat == EVENT_ANY_PLAYER)
        return ALL_SPOTS_WEIGHT;
    if (facts.nGroup != nGroup)
        return 0;
    int nPosition = facts.nPosition;
    int nEstimate = bKeep ? Keep_Estimate(nTeam, nSlot, nGroup, nPosition, nStat, uVersion)
                          : Estimate_Frequency(nTeam, nSlot, nGroup, nPosition, nStat);
    if (nEstimate < 0)
        *pbKeepable = 0;
    int w = Max_Int(nEstimate, 0);
    if (nGroup == GROUP_LINE && nStat == STAT_SHOWN_SACKS_ALLOWED && nPosition != POS_C)
        w *= 2;
    *pbAdjusted = 1;
    *pnPosition = nPosition;
    return w;
}

// The base weights of a side's players on the field for one event: what a weight reads of the
// play (a sacker's role, a tackler's yards and season) is left out. A spot's position is -1 when
// the play does not adjust its weight.
typedef struct LINEUP_WEIGHTS {
    int nTeam;
    int nGroup;
    int nStat;
    uint8_t abSlots[FORMATION_SPOTS];
    int anPositions[FORMATION_SPOTS];
    int anWeights[FORMATION_SPOTS];
} LINEUP_WEIGHTS;

// The same kept against the team's abilities version, which moves with every write to one of its
// players but to an injury alone (a weight reads no injury), packed into one cache line: a lineup
// whose weights or positions do not fit is not kept. A small table: a game reads it on most events,
// and a lineup is mostly asked again within the game that first asked it.
#define KEPT_LINEUP_BITS 9
#define KEPT_LINEUPS (1 << KEPT_LINEUP_BITS)

typedef struct alignas(64) KEPT_LINEUP {
    uint64_t uAbilitiesVersion;  // 0: none kept
    int nTeam;
    int nGroup;
    int nStat;
    uint8_t abSlots[FORMATION_SPOTS];
    int8_t anPositions[FORMATION_SPOTS];
    int16_t anWeights[FORMATION_SPOTS];
} KEPT_LINEUP;

static_assert(sizeof(KEPT_LINEUP) == 64);

static KEPT_LINEUP s_aKeptLineups[KEPT_LINEUPS];

// 0 when an estimate failed. The team is valid.
static int Fill_Lineup_Weights(LINEUP_WEIGHTS* pLineup, int bKeep) {
    int bKeepable = 1;
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        int bAdjusted, nPosition;
        pLineup->anWeights[nSpot] =
            Get_Base_Weight(pLineup->nTeam, pLineup->abSlots[nSpot], pLineup->nGroup,
                            pLineup->nStat, bKeep, &bAdjusted, &nPosition, &bKeepable);
        pLineup->anPositions[nSpot] = bAdjusted ? nPosition : -1;
    }
    return bKeepable;
}

// A player's event facts and estimates kept against his team's abilities version, which moves
// with every write to one of its players but to an injury alone (a weight reads no injury): a
// side's spots are read from these without the version of each player. When the team's abilities
// move, a row whose player's version has not moved answers for the new ones. An estimate is kept
// when it succeeded, fits and working it out wrote and drew nothing.
typedef struct SPOT_ROW {
    uint64_t uAbilitiesVersion;  // 0: nothing kept
    uint64_t uPlayerVersion;     // the player's, when the facts were read
    EVENT_FACTS facts;
    int16_t anEstimates[KEPT_ESTIMATE_STATS];
    uint16_t uKept;  // a bit for each estimate
} SPOT_ROW;

static SPOT_ROW s_aaSpotRows[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM];

// Whether the spot rows answer for an event of the team: uAbilities is its version.
static int Are_Spot_Rows_Kept(int nTeam, int nStat, uint64_t uAbilities) {
    return Are_Derived_Caches_On() && uAbilities != 0 && nTeam >= 0 &&
           nTeam < TOTAL_NUMBER_OF_TEAMS && nStat >= EVENT_ANY_PLAYER &&
           nStat < KEPT_ESTIMATE_STATS;
}

// Renews a row kept for other abilities of its team: its facts are read anew (and its estimates
// go) unless the player's version is the one they were read at.
[[gnu::noinline]] static void Renew_Spot_Row(SPOT_ROW* pRow, int nTeam, int nSlot,
                                             uint64_t uAbilities) {
    uint64_t uVersion = Get_Player_Version(nTeam, nSlot);
    if (uVersion == 0 || pRow->uPlayerVersion != uVersion) {
        pRow->facts = Read_Event_Facts(nTeam, nSlot);
        pRow->uKept = 0;
        pRow->uPlayerVersion = uVersion;
    }
    pRow->uAbilitiesVersion = uAbilities;
}

// The estimate of the row's player, kept in the row when it can be.
[[gnu::noinline]] static int Keep_Spot_Estimate(SPOT_ROW* pRow, int nTeam, int nSlot, int nStat,
                                                uint64_t uAbilities) {
    uint64_t uDraws = Count_Random_Draws();
    int nEstimate = Keep_Estimate(nTeam, nSlot, pRow->facts.nGroup, pRow->facts.nPosition, nStat,
                                  Get_Player_Version(nTeam, nSlot));
    if (nEstimate >= 0 && nEstimate <= INT16_MAX && Count_Random_Draws() == uDraws &&
        Get_Team_Abilities_Version(nTeam) == uAbilities) {
        pRow->anEstimates[nStat] = (int16_t)nEstimate;
        pRow->uKept = (uint16_t)(pRow->uKept | (1u << nStat));
    }
    return nEstimate;
}

// Fill_Lineup_Weights from the spot rows, for an event they answer for: a spot is adjusted when
// its player is of the event's group; an unused slot or another group's player weighs nothing.
static int Fill_Kept_Lineup_Weights(LINEUP_WEIGHTS* pLineup, uint64_t uAbilities) {
    int bKeepable = 1;
    int nTeam = pLineup->nTeam;
    int nGroup = pLineup->nGroup;
    int nStat = pLineup->nStat;
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        int nSlot = pLineup->abSlots[nSpot];
        int w = 0;
        int nPosition = -1;
        if (nSlot < PLAYERS_PER_TEAM) {
            SPOT_ROW* pRow = &s_aaSpotRows[nTeam][nSlot];
            if (pRow->uAbilitiesVersion != uAbilities)
                Renew_Spot_Row(pRow, nTeam, nSlot, uAbilities);
            if (pRow->facts.bUsed && nStat == EVENT_ANY_PLAYER) {
                w = ALL_SPOTS_WEIGHT;
            } else if (pRow->facts.bUsed && pRow->facts.nGroup == nGroup) {
                int nEstimate = (pRow->uKept >> nStat) & 1u
                                    ? pRow->anEstimates[nStat]
                                    : Keep_Spot_Estimate(pRow, nTeam, nSlot, nStat, uAbilities);
                bKeepable &= nEstimate >= 0;
                w = Max_Int(nEstimate, 0);
                nPosition = pRow->facts.nPosition;
            }
        }
        pLineup->anWeights[nSpot] = w;
        pLineup->anPositions[nSpot] = nPosition;
    }
    return bKeepable;
}

// A row answers while its team's abilities or its player's version are the ones it was kept at.
static int Is_Spot_Row_Current(int nTeam, int nSlot) {
    const SPOT_ROW* pRow = &s_aaSpotRows[nTeam][nSlot];
    int bAbilities = pRow->uAbilitiesVersion != 0 &&
                     pRow->uAbilitiesVersion == Get_Team_Abilities_Version(nTeam);
    int bPlayer =
        pRow->uPlayerVersion != 0 && pRow->uPlayerVersion == Get_Player_Version(nTeam, nSlot);
    if (!bAbilities && !bPlayer)
        return 1;
    EVENT_FACTS facts = Read_Event_Facts(nTeam, nSlot);
    if (facts.bUsed != pRow->facts.bUsed || facts.nPosition != pRow->facts.nPosition ||
        facts.nGroup != pRow->facts.nGroup)
        return 0;
    for (int nStat = 0; nStat < KEPT_ESTIMATE_STATS; nStat++) {
        if (((pRow->uKept >> nStat) & 1u) &&
            Estimate_Frequency(nTeam, nSlot, facts.nGroup, facts.nPosition, nStat) !=
                pRow->anEstimates[nStat])
            return 0;
    }
    return 1;
}

// 0 when an estimate failed: from the spot rows when they answer for the event, else from each
// player's kept facts and estimates.
static int Fill_Kept_Weights(LINEUP_WEIGHTS* pLineup) {
    uint64_t uAbilities = Get_Team_Abilities_Version(pLineup->nTeam);
    if (Are_Spot_Rows_Kept(pLineup->nTeam, pLineup->nStat, uAbilities))
        return Fill_Kept_Lineup_Weights(pLineup, uAbilities);
    return Fill_Lineup_Weights(pLineup, 1);
}

static int Is_Same_Lineup(const KEPT_LINEUP* pKept, const LINEUP_WEIGHTS* pLineup) {
    return pKept->nTeam == pLineup->nTeam && pKept->nGroup == pLineup->nGroup &&
           pKept->nStat == pLineup->nStat &&
           memcmp(pKept->abSlots, pLineup->abSlots, sizeof pKept->abSlots) == 0;
}

// The slots are read as two words; the top bits of a multiplicative hash pick the entry.
static KEPT_LINEUP* Find_Kept_Lineup(const LINEUP_WEIGHTS* pKey) {
    static_assert(FORMATION_SPOTS > 8 && FORMATION_SPOTS <= 16);
    uint64_t uFirst = 0, uLast = 0;
    memcpy(&uFirst, pKey->abSlots, 8);
    memcpy(&uLast, pKey->abSlots + 8, FORMATION_SPOTS - 8);
    uint64_t uEvent = (uint64_t)(uint32_t)pKey->nTeam << 48 ^
                      (uint64_t)(uint32_t)pKey->nGroup << 40 ^
                      (uint64_t)(uint32_t)pKey->nStat << 32 ^ uLast;
    uint64_t uHash = uFirst * 0x9E3779B97F4A7C15ull + uEvent * 0xC2B2AE3D27D4EB4Full;
    return &s_aKeptLineups[uHash >> (64 - KEPT_LINEUP_BITS)];
}

// 1 when the weights and positions of the two are the same.
static int Are_Same_Weights(const KEPT_LINEUP* pKept, const LINEUP_WEIGHTS* pLineup) {
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        if (pKept->anWeights[nSpot] != pLineup->anWeights[nSpot] ||
            pKept->anPositions[nSpot] != pLineup->anPositions[nSpot])
            return 0;
    }
    return 1;
}

// Packs the lineup into the entry; nothing is kept when a weight or position does not fit.
static void Pack_Lineup(KEPT_LINEUP* pKept, const LINEUP_WEIGHTS* pLineup, uint64_t uVersion) {
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        int w = pLineup->anWeights[nSpot];
        int nPosition = pLineup->anPositions[nSpot];
        if (w < INT16_MIN || w > INT16_MAX || nPosition < -1 || nPosition > INT8_MAX)
            return;
    }
    pKept->uAbilitiesVersion = uVersion;
    pKept->nTeam = pLineup->nTeam;
    pKept->nGroup = pLineup->nGroup;
    pKept->nStat = pLineup->nStat;
    memcpy(pKept->abSlots, pLineup->abSlots, sizeof pKept->abSlots);
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        pKept->anPositions[nSpot] = (int8_t)pLineup->anPositions[nSpot];
        pKept->anWeights[nSpot] = (int16_t)pLineup->anWeights[nSpot];
    }
}

// Fills the weights and positions of pLineup (its key set): the kept ones when they answer for
// the team's players, else worked out anew (and kept when they can be).
static void Keep_Lineup_Weights(LINEUP_WEIGHTS* pLineup) {
    if (!Are_Derived_Caches_On()) {
        Fill_Lineup_Weights(pLineup, 1);
        return;
    }
    uint64_t uVersion = Get_Team_Abilities_Version(pLineup->nTeam);
    KEPT_LINEUP* pKept = Find_Kept_Lineup(pLineup);
    if (uVersion != 0 && pKept->uAbilitiesVersion == uVersion && Is_Same_Lineup(pKept, pLineup)) {
        for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
            pLineup->anPositions[nSpot] = pKept->anPositions[nSpot];
            pLineup->anWeights[nSpot] = pKept->anWeights[nSpot];
        }
        return;
    }
    uint64_t uDraws = Count_Random_Draws();
    int bKeepable = Fill_Kept_Weights(pLineup);
    if (uVersion == 0 || !bKeepable || Get_Team_Abilities_Version(pLineup->nTeam) != uVersion ||
        Count_Random_Draws() != uDraws)
        return;
    Pack_Lineup(pKept, pLineup, uVersion);
}

static int Are_Kept_Lineups_Current(void) {
    for (const KEPT_LINEUP& kept : s_aKeptLineups) {
        if (kept.uAbilitiesVersion == 0 ||
            kept.uAbilitiesVersion != Get_Team_Abilities_Version(kept.nTeam))
            continue;
        LINEUP_WEIGHTS anew;
        anew.nTeam = kept.nTeam;
        anew.nGroup = kept.nGroup;
        anew.nStat = kept.nStat;
        memcpy(anew.abSlots, kept.abSlots, sizeof anew.abSlots);
        Fill_Lineup_Weights(&anew, 0);
        if (!Are_Same_Weights(&kept, &anew))
            return 0;
    }
    return 1;
}

// The tackle weights of the side's spots whose players the play adjusts.
static void Adjust_Tackle_Weights(const TACKLED_PLAY* pPlay, const LINEUP_WEIGHTS* pLineup,
                                  int anWeights[FORMATION_SPOTS]) {
    const TACKLE_SCALE* pRow = Get_Tackle_Row(pPlay->nYards, pPlay->bShortRun);
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        int nPosition = pLineup->anPositions[nSpot];
        if (nPosition < 0)
            continue;
        int w = Cap_Tackle_Weight(pLineup->nTeam, pLineup->abSlots[nSpot], pLineup->nStat,
                                  anWeights[nSpot]);
        anWeights[nSpot] = Scale_Tackle_Weight(&pRow[Get_Tackle_Column(nPosition)], w);
    }
}

// The sack weights of the side's spots whose players the play adjusts.
static void Adjust_Sack_Weights(GAME* pGame, const LINEUP_WEIGHTS* pLineup,
                                int anWeights[FORMATION_SPOTS]) {
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        int nPosition = pLineup->anPositions[nSpot];
        if (nPosition >= 0)
            anWeights[nSpot] = Adjust_Sack_Weight(pGame, nSpot, nPosition, anWeights[nSpot]);
    }
}

// The first spot of weight above 0 whose running sum reaches the draw, else the last spot; the
// spots are all compared, without a branch on each. The draw r lies in [0, total): a running sum,
// exact as a double, reaches it when it reaches the least whole number not below r.
int Draw_Weighted_Spot(const int anWeights[FORMATION_SPOTS], int64_t nTotal) {
    static_assert(FORMATION_SPOTS <= 32);
    double r = Random_Unit() * (double)nTotal;
    int64_t nReach = (int64_t)r;
    nReach += (double)nReach < r;
    int64_t nRunning = 0;
    uint32_t uReached = 0;
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        nRunning += anWeights[nSpot];
        uint32_t bReached = (anWeights[nSpot] > 0) & (nRunning >= nReach);
        uReached |= bReached << nSpot;
    }
    return uReached != 0 ? std::countr_zero(uReached) : FORMATION_SPOTS - 1;
}

int Choose_Game_Event_Player(GAME* pGame, int nGroup, int nStat, int bPenalty) {
    if (pGame == NULL)
        return NO_SLOT_BYTE;
    int bSide = nGroup == GROUP_DEFENCE ? Get_Defensive_Side(pGame) : Get_Offensive_Side(pGame);
    int nTeam = pGame->anTeams[bSide];
    int bTackle = Is_Tackle_Event(nGroup, nStat);
    TACKLED_PLAY tackled = bTackle ? Read_Tackled_Play(pGame) : TACKLED_PLAY{0, 0};
    int anWeights[FORMATION_SPOTS] = {};
    int64_t nTotal = 0;
    if (Is_Valid_Team(nTeam)) {
        LINEUP_WEIGHTS lineup;
        lineup.nTeam = nTeam;
        lineup.nGroup = nGroup;
        lineup.nStat = nStat;
        memcpy(lineup.abSlots, pGame->aabOnField[bSide], sizeof lineup.abSlots);
        Keep_Lineup_Weights(&lineup);
        memcpy(anWeights, lineup.anWeights, sizeof anWeights);
        if (bTackle)
            Adjust_Tackle_Weights(&tackled, &lineup, anWeights);
        else if (nGroup == GROUP_DEFENCE && nStat == STAT_SACKS)
            Adjust_Sack_Weights(pGame, &lineup, anWeights);
        for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++)
            nTotal += anWeights[nSpot];
    }
    int nChosen;
    if (nTotal > 0)
        nChosen = Draw_Weighted_Spot(anWeights, nTotal);
    else if (nGroup == GROUP_SKILL && nStat == STAT_RECEPTIONS)
        nChosen = 1 + Random_Below(PLAY_RECEIVERS);
    else
        nChosen = Random_Below(FORMATION_SPOTS);
    int nSlot = pGame->aabOnField[bSide][nChosen];
    if (nSlot == NO_SLOT_BYTE) {
        Report_Error(
            "No player assigned in Choose_Game_Event_Player(pGame, nExpandedType=%d, "
            "nStat=%d, bPenalty=%d)",
            nGroup, nStat, bPenalty);
        return NO_SLOT_BYTE;
    }
    Prefetch_Game_Credit_Rows(nTeam, nSlot);  // he is credited next
    return nSlot;
}

int Are_Kept_Event_Estimates_Current(void) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (!Are_Kept_Facts_Current(nTeam, nSlot) || !Are_Kept_Weights_Current(nTeam, nSlot) ||
                !Is_Spot_Row_Current(nTeam, nSlot))
                return 0;
        }
    }
    return Are_Kept_Lineups_Current();
}
