// The computer's play calls: the offence's by situation and tendency, the defence's by how its
// plays meet the calls the offence is likely to make.
#include <string.h>

#include <bit>

#include "database/games.h"
#include "database/players.h"
#include "database/teams.h"
#include "engine/engine_internal.h"
#include "engine/playbook_facts_internal.h"

#define HALF_SECONDS (2 * QUARTER_SECONDS)
#define END_OF_HALF_SECONDS 40
#define END_OF_HALF_STOPPED_SECONDS 12
#define END_OF_HALF_KICK_REACH 12
#define OVERTIME_KICK_MARGIN 10
#define HURRY_UP_SECONDS 120
#define LAST_MINUTE_SECONDS 60
#define EXTRA_LONG_GAIN 15
#define ONSIDE_KICK_CALL 2
#define SQUIB_KICK_CALL 1
#define DEEP_KICK_CALL 0
#define OFFENSIVE_GUESSES 5
#define CLOSENESS_RANGE 150

static int Get_Run_Pass_Balance(int nTeam) {
    return nTeam > LAST_DRAFT_POOL_TEAM ? 0 : Get_Team_Stat(nTeam, TEAM_RUN_PASS_BALANCE);
}

// A kick, or a pass or a run of two or three yards by the run/pass balance.
static int Choose_Conversion_Play(GAME* pGame) {
    if (!Decide_Two_Point_Try(pGame))
        return HARD_CODED_FIELD_GOAL_PLAY;
    int p = Min_Int((int)(Random_Unit() * 100.0), 99);
    if (p < 6 * Get_Run_Pass_Balance(Get_Offensive_Team(pGame)))
        return Find_Offensive_Play(CALL_PASS, pGame, 3);
    return Find_Offensive_Play(p % 10 > 7 ? CALL_DRAW : CALL_RUN, pGame, 2);
}

// What a scrimmage call reads of the game besides its draws: the call the situation makes, or the
// class and gain the end of a half sets, or what the draws are run with. The game stays as it is
// while a snap's calls are made, so it is worked out once a snap, each part where the first call
// reads it: what is read after the class is drawn, on the first call that draws one.
typedef struct CALL_SITUATION {
    uint64_t uSerial;  // the snap it was worked out in, 0 for none
    int nDown;
    int nCall;  // the situation's call, -1 when the call is drawn
    int bEndOfHalf;
    int nClass;  // at the end of a half: the class and the gain aimed at
    int nGain;
    int nHalfSecondsLeft;
    int nRunChance;
    int bAfterClassKnown;  // the two below
    int bHurry;            // the hurry-up forces a pass
    int nKick;             // past third down: the kick the situation calls, -1 for none
} CALL_SITUATION;

static int Is_End_Of_Half(GAME* pGame, int nHalfSecondsLeft) {
    int nLimit =
        pGame->nFlags & GAME_FLAG_CLOCK_STOPPED ? END_OF_HALF_STOPPED_SECONDS : END_OF_HALF_SECONDS;
    if (nHalfSecondsLeft >= nLimit)
        return 0;
    return !(pGame->nClock > REGULATION_SECONDS && Get_Game_Overtime_Rule(pGame) >= 2);
}

// A kick past third down when the situation calls one, else -1.
static int Find_Situation_Kick(GAME* pGame, int nDown) {
    if (nDown == FIRST_DOWN || nDown == SECOND_DOWN || nDown == THIRD_DOWN)
        return -1;
    if (Is_Field_Goal_Situation(pGame))
        return HARD_CODED_FIELD_GOAL_PLAY;
    return Is_Punt_Situation(pGame) ? HARD_CODED_PUNT_PLAY : -1;
}

// At the end of a half a kick in range, else a run, or a pass to the end zone from midfield in.
static void Work_Out_End_Of_Half(GAME* pGame, CALL_SITUATION* p) {
    int nYardLine = pGame->nYardLine;
    int t = Get_Offensive_Deficit(pGame);
    if ((pGame->nClock < HALF_SECONDS || (t >= 0 && t <= 3)) &&
        nYardLine <= Get_Field_Goal_Range(pGame) + END_OF_HALF_KICK_REACH) {
        p->nCall = HARD_CODED_FIELD_GOAL_PLAY;
        return;
    }
    p->bEndOfHalf = 1;
    p->nClass = CALL_RUN;
    p->nGain = pGame->nYardsToGo;
    if (pGame->nClock >= HALF_SECONDS && nYardLine >= 3 && nYardLine <= 49) {
        p->nClass = CALL_PASS;
        p->nGain = nYardLine + 3;
    }
}

static void Work_Out_Call_Situation(GAME* pGame, int nDown, CALL_SITUATION* p) {
    int nYardLine = pGame->nYardLine;
    int bScrimmage = nDown <= FOURTH_DOWN;
    p->nDown = nDown;
    p->nCall = -1;
    p->bEndOfHalf = 0;
    if (bScrimmage && Is_Overtime_Field_Goal_Situation(pGame) &&
        nYardLine <= Get_Field_Goal_Range(pGame) - OVERTIME_KICK_MARGIN) {
        p->nCall = HARD_CODED_FIELD_GOAL_PLAY;
        return;
    }
    int H = Get_Half_Seconds_Left(pGame);
    p->nHalfSecondsLeft = H;
    if (bScrimmage && Is_End_Of_Half(pGame, H)) {
        Work_Out_End_Of_Half(pGame, p);
        return;
    }
    if (Is_Kneel_Down_Situation(pGame)) {
        p->nCall = KNEEL_DOWN_PLAY;
        return;
    }
    p->nRunChance = Get_Offensive_Run_Chance(pGame);
    p->bAfterClassKnown = 0;
}

static void Work_Out_After_Class(GAME* pGame, CALL_SITUATION* p) {
    p->bHurry = p->nHalfSecondsLeft < HURRY_UP_SECONDS && Get_Offensive_Deficit(pGame) >= 0 &&
                !Should_Rest_Starters(pGame) &&
                !(Is_Half_Almost_Over(pGame) && pGame->nYardLine == 1);
    p->nKick = Find_Situation_Kick(pGame, p->nDown);
    p->bAfterClassKnown = 1;
}

// The snap's situation: kept while the snap is open, else worked out into *pScratch.
static CALL_SITUATION* Get_Call_Situation(GAME* pGame, int nDown, CALL_SITUATION* pScratch) {
    static CALL_SITUATION s_kept;
    uint64_t uSerial = Get_Snap_Serial(pGame);
    CALL_SITUATION* p = uSerial != 0 ? &s_kept : pScratch;
    if (uSerial == 0 || p->uSerial != uSerial || p->nDown != nDown) {
        Work_Out_Call_Situation(pGame, nDown, p);
        p->uSerial = uSerial;
    }
    return p;
}

// Run, draw or pass by the run chance, with the hurry-up forcing a pass.
static int Choose_Play_Class(GAME* pGame, CALL_SITUATION* p, int nToGo) {
    int r = p->nRunChance;
    int c = CALL_PASS;
    if (Random_Below(1000) < r) {
        c = CALL_RUN;
        if (Random_Below(1000) >= r && Random_Below(100) <= 24 && nToGo >= 5)
            c = CALL_DRAW;
    }
    if (!p->bAfterClassKnown)
        Work_Out_After_Class(pGame, p);
    return p->bHurry ? CALL_PASS : c;
}

// The gain aimed at by down: often a shorter one, sometimes a shot downfield.
static int Choose_Target_By_Down(int nDown, int c, int m) {
    switch (nDown) {
    case FIRST_DOWN:
        if (Random_Below(1000) < 700)
            m /= 2;
        else if (c == CALL_PASS && Random_Below(1000) < 400 - 20 * m)
            m += EXTRA_LONG_GAIN;
        break;
    case SECOND_DOWN: {
        int x = Random_Below(1000);
        if (c != CALL_PASS && x < 350)
            m /= 2;
        else if (c == CALL_PASS && Random_Below(1000) < 400 - 60 * m)
            m += EXTRA_LONG_GAIN;
        break;
    }
    case THIRD_DOWN:
        if (c == CALL_PASS && Random_Below(1000) < 200)
            m *= 2;
        break;
    default: break;
    }
    return m;
}

int Choose_Offensive_Play(GAME* pGame) {
    int nDown = pGame->nFlags & GAME_FLAG_DOWN_MASK;
    if (nDown == CONVERSION_ATTEMPT)
        return Choose_Conversion_Play(pGame);
    if (nDown == KICKOFF) {
        if (Is_Onside_Kick_Situation(pGame))
            return ONSIDE_KICK_CALL;
        return Is_Squib_Kick_Situation(pGame) ? SQUIB_KICK_CALL : DEEP_KICK_CALL;
    }
    if (nDown == FREE_KICK)
        return DEEP_KICK_CALL;
    CALL_SITUATION scratch;
    CALL_SITUATION* p = Get_Call_Situation(pGame, nDown, &scratch);
    if (p->nCall >= 0)
        return p->nCall;
    int c;
    int m;
    if (p->bEndOfHalf) {
        c = p->nClass;
        m = p->nGain;
    } else {
        m = pGame->nYardsToGo;
        c = Choose_Play_Class(pGame, p, m);
        m = Choose_Target_By_Down(nDown, c, m);
        if (p->nKick >= 0)
            return p->nKick;
    }
    int H = p->nHalfSecondsLeft;
    int nYardLine = pGame->nYardLine;
    if (H < LAST_MINUTE_SECONDS)
        m = Max_Int(m, nYardLine / (H / 10 + 1));
    return Find_Offensive_Play(c, pGame, Min_Int(m, nYardLine + 5) - 1);
}

// ---- the defensive call -------------------------------------------------------------------------

// Mul_Div(a, b, 1000) worked out with one division by a constant, to the same result: the
// defensive call runs it for every play and guess of a snap.
static inline int Per_Mille_Of(int a, int b) {
    int64_t nProduct = (int64_t)a * b;
    if (nProduct >= 0)
        return (int)(uint32_t)(((uint64_t)nProduct + 500) / 1000);
    return (int)(uint32_t)(-(int64_t)(((uint64_t)-nProduct + 500) / 1000));
}

// How near a play's formation leans to the suggested formation's pass focus, per mille; every
// formation is near when the suggested one is no defensive formation (nSuggestedFocus < 0).
static int Get_Formation_Closeness(int nSuggestedFocus, int nFormation) {
    if (nSuggestedFocus < 0)
        return 1000;
    int nGap = nSuggestedFocus - Get_Defensive_Formation_Pass_Focus(nFormation);
    return Mul_Div(Max_Int(0, CLOSENESS_RANGE - (nGap < 0 ? -nGap : nGap)), 1000, CLOSENESS_RANGE);
}

// Per_Mille_Of over whole rows of MATCHUP_ROW_WIDTH, four at a time where the compiler can. The
// rows' bits say how wide their values are (a row's values or-ed together; a negative one is 32
// bits wide). When the two widths add up to at most 24 bits the product with 500 stays below 2^24,
// so single floats hold it and every multiple of 1000 near it exactly: the quotient by the float
// reciprocal of 1000 (a little over a thousandth) is never short and at most one over, which a
// negative remainder tells (tried for every whole number below 2^24); up to 32 bits it fits in 32
// bits and is divided by a multiply; anything else takes Per_Mille_Of.
unsigned Get_Row_Bits(const int* anValues) {
    unsigned uBits = 0;
    for (int p = 0; p < MATCHUP_ROW_WIDTH; p++)
        uBits |= (unsigned)anValues[p];
    return uBits;
}

// Built twice by GCC, for processors with 256-bit vectors and without: the loader picks the one
// the processor runs. Both give the same values, the float operations being the same. Clang (the
// sanitizer build) names the clones apart from the plain declaration callers link to: one build.
#if defined(__clang__)
#define ROW_VECTOR_CLONES
#else
#define ROW_VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#endif
ROW_VECTOR_CLONES unsigned Per_Mille_Of_Row(int* __restrict anValues, unsigned uValueBits,
                                            const int* __restrict anFactors, unsigned uFactorBits) {
    int nWidth = std::bit_width(uValueBits) + std::bit_width(uFactorBits);
    unsigned uNewBits = 0;
    if (nWidth <= 24) {
        for (int p = 0; p < MATCHUP_ROW_WIDTH; p++) {
            float x = (float)anValues[p] * (float)anFactors[p] + 500.0f;
            int q = (int)(x * 0.001f);
            anValues[p] = q - (x - (float)q * 1000.0f < 0.0f);
            uNewBits |= (unsigned)anValues[p];
        }
    } else if (nWidth <= 32) {
        for (int p = 0; p < MATCHUP_ROW_WIDTH; p++) {
            uint32_t x = (uint32_t)anValues[p] * (uint32_t)anFactors[p] + 500u;
            anValues[p] = (int)(((uint64_t)x * 274877907u) >> 38);  // x / 1000 for any 32 bits
            uNewBits |= (unsigned)anValues[p];
        }
    } else {
        for (int p = 0; p < MATCHUP_ROW_WIDTH; p++) {
            anValues[p] = Per_Mille_Of(anValues[p], anFactors[p]);
            uNewBits |= (unsigned)anValues[p];
        }
    }
    return uNewBits;
}

// How each defensive play met the guesses, per mille: the product of its matchups with them. The
// first guess's matchups stand as they are (Per_Mille_Of(1000, m) is m). Returns the row's bits.
static unsigned Rate_Plays_Against_Guesses(const int* anGuesses, int* anMet) {
    int bFirst = 1;
    unsigned uBits = 0;
    for (int i = 0; i < OFFENSIVE_GUESSES; i++) {
        int k = anGuesses[i];
        if (k < 0 || k >= OFFENSIVE_PLAY_COUNT)
            continue;
        const int* pMatchups = gPlayMatchupTable[k];
        if (bFirst) {
            memcpy(anMet, pMatchups, MATCHUP_ROW_WIDTH * sizeof *anMet);
            uBits = gPlayMatchupRowBits[k];
        } else {
            uBits = Per_Mille_Of_Row(anMet, uBits, pMatchups, gPlayMatchupRowBits[k]);
        }
        bFirst = 0;
    }
    if (bFirst) {
        for (int p = 0; p < MATCHUP_ROW_WIDTH; p++)
            anMet[p] = 1000;
        uBits = 1000;
    }
    return uBits;
}

// Each defensive play's nearness to the suggested formation and fit to the scheme, per mille.
typedef struct FORMATION_FITS {
    int bKnown;
    int nScheme;
    int anCloseness[MATCHUP_ROW_WIDTH];  // padded as the matchup rows
    int anMatch[MATCHUP_ROW_WIDTH];
    unsigned uClosenessBits;  // the rows' bits
    unsigned uMatchBits;
} FORMATION_FITS;

// A suggestion's place among a team's kept fits: 0 for none, else by defensive formation.
#define SUGGESTIONS (FIRST_SPECIAL_FORMATION - FIRST_DEFENSIVE_FORMATION + 1)

// A team's fits for every suggestion, kept while its playbook facts stand.
typedef struct KEPT_FITS {
    uint64_t uFacts;  // the facts' serial, 0 for none
    FORMATION_FITS aBySuggestion[SUGGESTIONS];
} KEPT_FITS;

// A formation's fit to the scheme and nearness to the suggestion.
typedef struct FORMATION_FIT {
    int nMatch;
    int nCloseness;
} FORMATION_FIT;

static FORMATION_FIT Fit_Formation(int nScheme, int nSuggestedFocus, int nFormation) {
    return {Get_Defensive_Formation_System_Match(nScheme, nFormation),
            Get_Formation_Closeness(nSuggestedFocus, nFormation)};
}

#define DEFENSIVE_FORMATIONS (FIRST_SPECIAL_FORMATION - FIRST_DEFENSIVE_FORMATION)

// Every defensive formation's fit by the suggestion's place among the kept fits, for the schemes
// 0 and 1: they read only fixed tables, so they are worked out once.
typedef struct DEFENSIVE_FORMATION_FITS {
    FORMATION_FIT aaaFits[2][SUGGESTIONS][DEFENSIVE_FORMATIONS];
} DEFENSIVE_FORMATION_FITS;

static int Get_Suggested_Focus(int nSuggested) {
    return Is_Defensive_Formation(nSuggested) ? Get_Defensive_Formation_Pass_Focus(nSuggested) : -1;
}

static int Get_Suggestion_Place(int nSuggested) {
    return Is_Defensive_Formation(nSuggested) ? nSuggested - FIRST_DEFENSIVE_FORMATION + 1 : 0;
}

static DEFENSIVE_FORMATION_FITS Fit_Every_Defensive_Formation(void) {
    DEFENSIVE_FORMATION_FITS fits;
    for (int nScheme = 0; nScheme < 2; nScheme++) {
        for (int nPlace = 0; nPlace < SUGGESTIONS; nPlace++) {
            int nSuggested = nPlace == 0 ? -1 : FIRST_DEFENSIVE_FORMATION + nPlace - 1;
            for (int f = 0; f < DEFENSIVE_FORMATIONS; f++)
                fits.aaaFits[nScheme][nPlace][f] = Fit_Formation(
                    nScheme, Get_Suggested_Focus(nSuggested), FIRST_DEFENSIVE_FORMATION + f);
        }
    }
    return fits;
}

// The fits of the defensive formations for the scheme and suggestion, by formation from the first
// defensive one: the fixed ones, or for another scheme worked out into aScratch.
static const FORMATION_FIT* Fit_Defensive_Formations(int nScheme, int nSuggested,
                                                     FORMATION_FIT* aScratch) {
    static const DEFENSIVE_FORMATION_FITS s_fits = Fit_Every_Defensive_Formation();
    if (nScheme == 0 || nScheme == 1)
        return s_fits.aaaFits[nScheme][Get_Suggestion_Place(nSuggested)];
    for (int f = 0; f < DEFENSIVE_FORMATIONS; f++)
        aScratch[f] =
            Fit_Formation(nScheme, Get_Suggested_Focus(nSuggested), FIRST_DEFENSIVE_FORMATION + f);
    return aScratch;
}

// Many plays share a formation: the defensive formations are fitted apart from the plays; any
// other formation is fitted at every play, so that each of its plays reports it.
static void Work_Out_Formation_Fits(const DEFENSIVE_PLAY_FACTS* aPlays, int nScheme,
                                    int nSuggested, FORMATION_FITS* pOut) {
    FORMATION_FIT aScratch[DEFENSIVE_FORMATIONS];
    const FORMATION_FIT* aByFormation = Fit_Defensive_Formations(nScheme, nSuggested, aScratch);
    for (int p = 0; p < DEFENSIVE_PLAY_COUNT; p++) {
        int nFormation = aPlays[p].nFormation;
        FORMATION_FIT fit = Is_Defensive_Formation(nFormation)
                                ? aByFormation[nFormation - FIRST_DEFENSIVE_FORMATION]
                                : Fit_Formation(nScheme, Get_Suggested_Focus(nSuggested), nFormation);
        pOut->anMatch[p] = fit.nMatch;
        pOut->anCloseness[p] = fit.nCloseness;
    }
    for (int p = DEFENSIVE_PLAY_COUNT; p < MATCHUP_ROW_WIDTH; p++) {
        pOut->anMatch[p] = 0;  // the padding past the plays
        pOut->anCloseness[p] = 0;
    }
    pOut->uClosenessBits = Get_Row_Bits(pOut->anCloseness);
    pOut->uMatchBits = Get_Row_Bits(pOut->anMatch);
    pOut->nScheme = nScheme;
    pOut->bKnown = 1;
}

// The fits for the facts, scheme and suggested formation: kept from an earlier snap of the game or
// worked out.
static const FORMATION_FITS* Get_Formation_Fits(const PLAYBOOK_FACTS* pFacts, int nScheme,
                                                int nSuggested, FORMATION_FITS* pScratch) {
    if (!Are_Derived_Caches_On()) {
        Work_Out_Formation_Fits(pFacts->aDefence, nScheme, nSuggested, pScratch);
        return pScratch;
    }
    static KEPT_FITS s_aKept[2];  // both teams defend in turn
    KEPT_FITS* pKept = Find_Kept_For_Facts(s_aKept, pFacts->uSerial, [](KEPT_FITS* p) {
        for (FORMATION_FITS& fits : p->aBySuggestion)
            fits.bKnown = 0;
    });
    FORMATION_FITS* pFits = &pKept->aBySuggestion[Get_Suggestion_Place(nSuggested)];
    if (!pFits->bKnown || pFits->nScheme != nScheme)
        Work_Out_Formation_Fits(pFacts->aDefence, nScheme, nSuggested, pFits);
    return pFits;
}

// The first play whose running sum reaches d, else the last play. When every weight lies in
// 0..2^nWeightWidth and that is at most 2^26 the sums rise and stay within an int: the plays
// before it are those whose sum falls short of d, counted without a branch a play over the padded
// row (its last play and the padding never count).
int Find_Weighed_Play(int* anCumulative, int nWeightWidth, int d) {
    static_assert(DEFENSIVE_PLAY_COUNT << 26 <= INT32_MAX, "the sums stay within an int");
    if (nWeightWidth <= 26) {
        for (int p = DEFENSIVE_PLAY_COUNT - 1; p < MATCHUP_ROW_WIDTH; p++)
            anCumulative[p] = INT32_MAX;
        int nBefore = 0;
        for (int p = 0; p < MATCHUP_ROW_WIDTH; p++)
            nBefore += anCumulative[p] < d;
        return nBefore;
    }
    for (int p = 0; p < DEFENSIVE_PLAY_COUNT - 1; p++) {
        if (anCumulative[p] >= d)
            return p;
    }
    return DEFENSIVE_PLAY_COUNT - 1;
}

// Weighs every defensive play by how it met five guesses of the offensive call, how near its
// formation is to the one the situation suggests and how it suits the team's scheme.
int Choose_Defensive_Play(GAME* pGame) {
    int nThreat = Get_Top_Receiver_Threat(pGame);
    int anGuesses[OFFENSIVE_GUESSES];
    for (int i = 0; i < OFFENSIVE_GUESSES; i++)
        anGuesses[i] = Choose_Offensive_Play(pGame);
    int nSuggested = Set_Team_Formations(pGame);
    int nDefence = Get_Defensive_Team(pGame);
    int nScheme = nDefence >= 0 && nDefence <= LAST_DRAFT_POOL_TEAM
                      ? Get_Team_Stat(nDefence, TEAM_DEFENSIVE_SCHEME)
                      : 0;
    PLAYBOOK_FACTS scratch;
    const PLAYBOOK_FACTS* pFacts = Get_Playbook_Facts(pGame, nDefence, &scratch);
    FORMATION_FITS scratchFits;
    const FORMATION_FITS* pFits = Get_Formation_Fits(pFacts, nScheme, nSuggested, &scratchFits);
    int anWeights[MATCHUP_ROW_WIDTH];
    unsigned uBits = Rate_Plays_Against_Guesses(anGuesses, anWeights);
    uBits = Per_Mille_Of_Row(anWeights, uBits, pFits->anCloseness, pFits->uClosenessBits);
    uBits = Per_Mille_Of_Row(anWeights, uBits, pFits->anMatch, pFits->uMatchBits);
    int nWeightWidth = std::bit_width(uBits);  // every weight lies below 2^nWeightWidth
    if (nThreat > 0) {
        for (uint32_t u = pFacts->uDoubleTeams; u != 0; u &= u - 1)  // the few that double-team
            anWeights[std::countr_zero(u)] *= nThreat + 1;
        nWeightWidth += std::bit_width((unsigned)nThreat + 1);
    }
    int anCumulative[MATCHUP_ROW_WIDTH];
    int nSum = 0;
    for (int p = 0; p < DEFENSIVE_PLAY_COUNT; p++) {
        nSum += anWeights[p];
        anCumulative[p] = nSum;
    }
    Random_Number();
    double u = Random_Unit();
    if (nSum == 0)
        return Min_Int((int)(u * DEFENSIVE_PLAY_COUNT), DEFENSIVE_PLAY_COUNT - 1);
    return Find_Weighed_Play(anCumulative, nWeightWidth, (int)(u * nSum));
}
