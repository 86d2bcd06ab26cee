// How likely the offence is to run: the players on the field, the score, the clock, the down and
// distance, the field position, the team's run/pass balance and the era's passing.
#include <stddef.h>
#include <string.h>

#include <bit>

#include "database/games.h"
#include "database/player_stats.h"
#include "database/teams.h"
#include "engine/engine_internal.h"

#define HALF_SECONDS (2 * QUARTER_SECONDS)
#define CARRIES_STAT 7
#define GAMES_STAT 0
#define EVEN_BALANCE 10

// Built in the register pair it is returned in: two ints set apart are stored apart and read back
// as one word, a read that waits until both stores are done.
static WEIGHT_SCALE Make_Weight_Scale(int nNumerator, int nDenominator, int bApplies) {
    static_assert(std::endian::native == std::endian::little &&
                  offsetof(WEIGHT_SCALE, nDenominator) == sizeof(int));
    uint64_t uPair = (uint32_t)nNumerator | (uint64_t)(uint32_t)nDenominator << 32;
    WEIGHT_SCALE scale;
    memcpy(&scale, &uPair, sizeof uPair);
    scale.bApplies = bApplies;
    return scale;
}

// The back's carries beyond what his games and durability allow cut the weight. Inline in the
// run chance's loop over the backs, called apart by the play draw.
[[gnu::always_inline]] static inline WEIGHT_SCALE Work_Out_Load_Scale(int nTeam, int nSlot) {
    int nGames = Get_Player_Stat(nTeam, nSlot, SEASON_CURRENT, GAMES_STAT);
    int nDurability = (int)Get_Player_Rating(nTeam, nSlot, RATING_DURABILITY);
    int a = Mul_Div(nGames * 13 + 13, nDurability, 85);
    int nYear = Get_Season_Year();
    int nAllowance = nYear <= 2016 ? a - 3 * nYear + 6051 : a;
    nAllowance = Min_Int(nAllowance, (a + 240) / 2);
    int nCarries = Get_Player_Stat(nTeam, nSlot, SEASON_CURRENT, CARRIES_STAT);
    return Make_Weight_Scale(nAllowance, nCarries, nCarries > nAllowance);
}

WEIGHT_SCALE Get_Running_Back_Load_Scale(int nTeam, int nSlot) {
    return Work_Out_Load_Scale(nTeam, nSlot);
}

int Limit_Running_Back_Load(int nTeam, int nSlot, int nWeight) {
    WEIGHT_SCALE scale = Work_Out_Load_Scale(nTeam, nSlot);
    return Apply_Weight_Scale(&scale, nWeight);
}

static int Positive(float x) {
    return x > 0.0f ? (int)x : 0;
}

#define FIELD_SPOTS (PLAY_RECEIVERS + 1)  // the quarterback's and the receivers'

// The weights of a side's quarterback and receivers but for the running backs' loads, which
// change with their carries in the game.
typedef struct FIELD_WEIGHTS {
    int P;
    int Q;                           // without the backs' loads
    unsigned uBackSpots;             // bit n: a running back at spot n
    int anBackWeights[FIELD_SPOTS];  // his run weight before his load limits it
} FIELD_WEIGHTS;

// Each player's three composite ratings are read whatever his position: a read repairs a stored
// rating out of range.
static void Weigh_Lineup(int nTeam, const uint8_t* anSlots, FIELD_WEIGHTS* pOut) {
    int P = 60, Q = 40;
    unsigned uBacks = 0;
    for (int nSpot = 0; nSpot < FIELD_SPOTS; nSpot++) {
        int nSlot = anSlots[nSpot];
        pOut->anBackWeights[nSpot] = 0;
        if (nSlot >= PLAYERS_PER_TEAM || nTeam > LAST_DRAFT_POOL_TEAM)
            continue;
        float e = Get_Player_Rating(nTeam, nSlot, RATING_RUSHING);
        float f = Get_Player_Rating(nTeam, nSlot, RATING_RECEIVING_SKILL);
        float g = Get_Player_Rating(nTeam, nSlot, RATING_PASSING);
        switch (Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION)) {
        case POS_QB:
            P = (int)((float)P + 3.0f * (g - 60.0f));
            Q += Positive(1.7f * (e - 70.0f));
            break;
        case POS_RB:
            P += Positive(f - 60.0f);
            uBacks |= 1u << nSpot;
            pOut->anBackWeights[nSpot] = (int)(3.2f * (float)Max_Int(0, (int)(e - 55.0f)));
            break;
        case POS_FB:
            P += Positive(f - 60.0f);
            Q += Positive(e - 70.0f);
            break;
        case POS_TE: P += Positive(3.0f * (f - 60.0f)); break;
        case POS_WR: P += Positive(5.0f * (f - 55.0f)); break;
        default: break;
        }
    }
    pOut->P = P;
    pOut->Q = Q;
    pOut->uBackSpots = uBacks;
}

// A lineup's weights, kept while the team's players' abilities and places stand (their version),
// and only when working them out wrote and drew nothing. A side meets a few lineups a game: they
// are kept by a hash of the team and the slots.
#define KEPT_FIELD_LINEUP_BITS 5
#define KEPT_FIELD_LINEUPS (1 << KEPT_FIELD_LINEUP_BITS)

typedef struct KEPT_FIELD_WEIGHTS {
    uint64_t uVersion;  // 0: nothing kept
    uint64_t uKey;      // the team and the slots
    FIELD_WEIGHTS weights;
} KEPT_FIELD_WEIGHTS;

static KEPT_FIELD_WEIGHTS s_aKeptFieldWeights[KEPT_FIELD_LINEUPS];

// The slots in the key's low bytes, the team above them.
static uint64_t Get_Lineup_Key(int nTeam, const uint8_t* anSlots) {
    uint64_t uKey = 0;
    memcpy(&uKey, anSlots, FIELD_SPOTS);
    return uKey | (uint64_t)(uint16_t)nTeam << (8 * FIELD_SPOTS);
}

static void Unpack_Lineup_Key(uint64_t uKey, int* pTeam, uint8_t* anSlots) {
    memcpy(anSlots, &uKey, FIELD_SPOTS);
    *pTeam = (int16_t)(uKey >> (8 * FIELD_SPOTS));
}

static const FIELD_WEIGHTS* Get_Field_Weights(int nTeam, const uint8_t* anSlots,
                                              FIELD_WEIGHTS* pScratch) {
    uint64_t uVersion = Get_Team_Abilities_Version(nTeam);
    if (!Are_Derived_Caches_On() || uVersion == 0) {
        Weigh_Lineup(nTeam, anSlots, pScratch);
        return pScratch;
    }
    uint64_t uKey = Get_Lineup_Key(nTeam, anSlots);
    uint64_t uHash = (uKey * 0x9E3779B97F4A7C15u) >> (64 - KEPT_FIELD_LINEUP_BITS);
    KEPT_FIELD_WEIGHTS* pKept = &s_aKeptFieldWeights[uHash];
    if (pKept->uVersion == uVersion && pKept->uKey == uKey)
        return &pKept->weights;
    uint64_t uDraws = Count_Random_Draws();
    Weigh_Lineup(nTeam, anSlots, &pKept->weights);
    int bPure = Get_Team_Abilities_Version(nTeam) == uVersion && Count_Random_Draws() == uDraws;
    pKept->uVersion = bPure ? uVersion : 0;
    pKept->uKey = uKey;
    return &pKept->weights;
}

int Are_Kept_Lineup_Weights_Current(void) {
    for (const KEPT_FIELD_WEIGHTS& kept : s_aKeptFieldWeights) {
        int nTeam;
        uint8_t anSlots[FIELD_SPOTS];
        Unpack_Lineup_Key(kept.uKey, &nTeam, anSlots);
        if (kept.uVersion == 0 || kept.uVersion != Get_Team_Abilities_Version(nTeam))
            continue;
        FIELD_WEIGHTS fresh;
        Weigh_Lineup(nTeam, anSlots, &fresh);
        const FIELD_WEIGHTS& w = kept.weights;
        if (fresh.P != w.P || fresh.Q != w.Q || fresh.uBackSpots != w.uBackSpots ||
            memcmp(fresh.anBackWeights, w.anBackWeights, sizeof w.anBackWeights) != 0)
            return 0;
    }
    return 1;
}

// Pass weight P and run weight Q from the quarterback and the eligible players on the field.
static void Weigh_Players_On_Field(GAME* pGame, int* pP, int* pQ) {
    int nSide = Get_Offensive_Side(pGame);
    int nTeam = pGame->anTeams[nSide];
    const uint8_t* anSlots = pGame->aabOnField[nSide];
    FIELD_WEIGHTS scratch;
    const FIELD_WEIGHTS* pWeights = Get_Field_Weights(nTeam, anSlots, &scratch);
    int Q = pWeights->Q;
    for (unsigned uBacks = pWeights->uBackSpots; uBacks != 0; uBacks &= uBacks - 1) {
        int nSpot = std::countr_zero(uBacks);
        Q += Limit_Running_Back_Load(nTeam, anSlots[nSpot], pWeights->anBackWeights[nSpot]);
    }
    *pP = pWeights->P;
    *pQ = Q;
}

static int Compute_Offensive_Run_Chance(GAME* pGame) {
    int P, Q;
    Weigh_Players_On_Field(pGame, &P, &Q);
    int nDown = pGame->nFlags & GAME_FLAG_DOWN_MASK;
    int nToGo = pGame->nYardsToGo;
    int nYardLine = pGame->nYardLine;
    int H = Max_Int(Get_Half_Seconds_Left(pGame), 1);
    int t = Get_Offensive_Deficit(pGame);
    int bSecondHalf = pGame->nClock >= HALF_SECONDS && pGame->nClock < REGULATION_SECONDS;

    if (bSecondHalf) {
        P = Mul_Div(P, t + 28, 28);
        if (H < 300) {
            if (t < 0)
                P = Mul_Div(P, H, 900);
            if ((t >= 9 && t <= 16) || (t >= 0 && t <= 8 && H < 120))
                P = Mul_Div(P, 900, H);
        }
    }
    if (nDown == FIRST_DOWN)
        Q = Mul_Div(Q, 120, 100);
    else if ((nDown == THIRD_DOWN || nDown == FOURTH_DOWN) && nToGo <= 2)
        Q = Mul_Div(Q, 25 * nDown + 100, 100);
    int G = nDown == FOURTH_DOWN ? 2 : 11 - 4 * nDown;
    if (G > 0 && nToGo > G)
        P = Mul_Div(P, nToGo, G);
    if (nYardLine > 90)
        P = Mul_Div(P, 5500 - 50 * nYardLine, 1000);
    if (Is_Offense_Hurrying(pGame))
        Q /= 20;
    else if (bSecondHalf && Get_Game_Seconds_Left(pGame) < 120 &&
             (t < 0 || Should_Rest_Starters(pGame)))
        P = 0;
    if (nYardLine < 20)
        P = Mul_Div(P, 20 * nYardLine + 600, 1000);
    if (nYardLine < 5)
        Q = Mul_Div(Q, 6, nYardLine + 1);
    int nTeam = Get_Offensive_Team(pGame);
    int B = nTeam > LAST_DRAFT_POOL_TEAM ? 0 : Get_Team_Stat(nTeam, TEAM_RUN_PASS_BALANCE);
    if (B > EVEN_BALANCE)
        Q = Mul_Div(Q, 20 - B, 10);
    else if (B < EVEN_BALANCE)
        P = Mul_Div(P, B, 10);
    if (Get_Current_Week() > 3) {
        int E = Get_Smoothed_Era_Value(Get_Season_Year());
        int L = Get_League_Average(3);
        if (E > 0 && L > 0) {
            P = Mul_Div(P, E, L);
            Q = Mul_Div(Q, L, E);
        }
    }
    Q += Q / 7;
    return P + Q == 0 ? 0 : Mul_Div(Q, 1000, P + Q);
}

int Get_Offensive_Run_Chance(GAME* pGame) {
    static SNAP_ANSWER kept;
    return Recall_Snap_Answer(&kept, pGame, Compute_Offensive_Run_Chance);
}
