// The program's one random-number generator (MT19937 with the 1998 32-bit seeding) and the
// draws built on it. Every draw takes exactly one generator output, so a seed repeats a run.
#include "core/core.h"

#include <math.h>
#include <string.h>

#define MT_SHIFT_WORDS 397
#define MT_NEVER_SEEDED 625
#define MT_UPPER_MASK 0x80000000u
#define MT_LOWER_MASK 0x7fffffffu
#define MT_MATRIX_A 0x9908b0dfu

#define RANDOM_SPAN 4294967295LL  // the largest generator output

uint32_t gMtState[MT_STATE_WORDS];
int gMtIndex = MT_NEVER_SEEDED;
uint32_t gMtOutputs[MT_STATE_WORDS];
// The draws taken are this count plus gMtIndex: a draw moves the index alone, and whatever else
// moves the index moves this count the other way.
static int64_t s_nDrawsBeforeIndex = -MT_NEVER_SEEDED;

// The index moved to nIndex by something other than a draw.
static void Move_Random_Index(int nIndex) {
    s_nDrawsBeforeIndex += gMtIndex - nIndex;
    gMtIndex = nIndex;
}

uint64_t Count_Random_Draws(void) {
    return (uint64_t)(s_nDrawsBeforeIndex + gMtIndex);
}

void Seed_Random(uint32_t uSeed) {
    uint32_t x = uSeed;
    for (int k = 0; k < MT_STATE_WORDS; k++) {
        uint32_t uHigh = x & 0xffff0000u;
        x = 69069u * x + 1u;
        gMtState[k] = uHigh | (x >> 16);
        x = 69069u * x + 1u;
    }
    Move_Random_Index(MT_STATE_WORDS);
}

// Back to the start-up state: the next draw seeds with the default seed, as in a fresh process.
void Reset_Random(void) {
    Move_Random_Index(MT_NEVER_SEEDED);
}

// Eight state words side by side: one AVX2 register, or two SSE2 ones. Only locals are of this
// type, so that no vector crosses a call.
typedef uint32_t WORDS8 __attribute__((vector_size(32)));
#define WORDS8_COUNT ((int)(sizeof(WORDS8) / sizeof(uint32_t)))

// The output of state words (the standard MT19937 tempering), for one word or eight.
template <typename WORDS>
[[gnu::always_inline]] static inline void Temper_Words(WORDS& y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
}

[[gnu::always_inline]] static inline void Temper_State(void) {
    static_assert(MT_STATE_WORDS % WORDS8_COUNT == 0, "the state is whole blocks");
    for (int k = 0; k < MT_STATE_WORDS; k += WORDS8_COUNT) {
        WORDS8 v;
        memcpy(&v, &gMtState[k], sizeof v);
        Temper_Words(v);
        memcpy(&gMtOutputs[k], &v, sizeof v);
    }
}

void Set_Random_State_At(const uint32_t* pWords, int nIndex) {
    memmove(gMtState, pWords, sizeof gMtState);
    Temper_State();
    Move_Random_Index(nIndex >= 0 && nIndex <= MT_NEVER_SEEDED ? nIndex : MT_STATE_WORDS);
}

void Set_Random_State(const uint32_t* pWords) {
    Set_Random_State_At(pWords, MT_STATE_WORDS);
}

// The words of the recurrence in place, from each word, its next one and the word
// MT_SHIFT_WORDS ahead: one word or eight.
template <typename WORDS>
[[gnu::always_inline]] static inline void Twist_Words(WORDS& uWord, const WORDS& uNext,
                                                      const WORDS& uAhead) {
    WORDS y = (uWord & MT_UPPER_MASK) | (uNext & MT_LOWER_MASK);
    uWord = uAhead ^ (y >> 1) ^ (-(y & 1u) & MT_MATRIX_A);
}

// Words k up to nEnd, where the words ahead lie nAheadOffset from k: eight at a time while the
// eight next ones stay inside the state, then one at a time (the last word's next one is word 0).
// Eight at a time read only words not yet replaced (the next ones, and those ahead before the
// wrap) or replaced long before (those ahead past it), so they come out as one at a time.
[[gnu::always_inline]] static inline int Twist_Run(int k, int nEnd, int nAheadOffset) {
    for (; k + WORDS8_COUNT <= nEnd && k + WORDS8_COUNT < MT_STATE_WORDS; k += WORDS8_COUNT) {
        WORDS8 vWord, vNext, vAhead;
        memcpy(&vWord, &gMtState[k], sizeof vWord);
        memcpy(&vNext, &gMtState[k + 1], sizeof vNext);
        memcpy(&vAhead, &gMtState[k + nAheadOffset], sizeof vAhead);
        Twist_Words(vWord, vNext, vAhead);
        memcpy(&gMtState[k], &vWord, sizeof vWord);
    }
    for (; k < nEnd; k++) {
        Twist_Words(gMtState[k], gMtState[(k + 1) % MT_STATE_WORDS], gMtState[k + nAheadOffset]);
    }
    return k;
}

// Replaces all 624 words by the next 624 (the standard MT19937 recurrence, in place): the run
// whose words ahead lie further on, then the run whose words ahead wrapped to the start; then
// their outputs are worked out. A machine with AVX2 runs a clone that works eight words in one.
[[gnu::target_clones("avx2", "default")]] static void Regenerate_State(void) {
    constexpr int kUnwrapped = MT_STATE_WORDS - MT_SHIFT_WORDS;
    int k = Twist_Run(0, kUnwrapped, MT_SHIFT_WORDS);
    Twist_Run(k, MT_STATE_WORDS, -kUnwrapped);
    Temper_State();
    Move_Random_Index(0);
}

[[gnu::noinline, gnu::cold]] uint32_t Random_Number_After_Regenerating(void) {
    if (gMtIndex == MT_NEVER_SEEDED)
        Seed_Random(DEFAULT_RANDOM_SEED);
    Regenerate_State();
    return gMtOutputs[gMtIndex++];
}

int Random_Range(int a, int b) {
    double dCount = (double)b - (double)a + 1.0;
    int64_t nResult = (int64_t)a + (int64_t)floor(Random_Unit() * dCount);
    if (nResult > b)
        nResult = b;
    return (int)nResult;
}

float Random_Float(float x) {
    float fResult = (float)(Random_Unit() * (double)x);
    return fResult > 0.0f ? fResult : 0.0f;
}

// The factor in thousandths: two steps, each a draw within nSpread of 1000. The first step
// scales 1000 to itself, so it is the factor as drawn.
static int Draw_Spread_Step(int nSpread) {
    return (int)(Random_Unit() * (double)(2 * nSpread)) - nSpread + 1000;
}

int Random_Spread(int nValue, int nSpread) {
    int nFactor = Draw_Spread_Step(nSpread);
    nFactor = Mul_Div(nFactor, Draw_Spread_Step(nSpread), 1000);
    return Mul_Div(nValue, nFactor, 1000);
}

float Random_Spread_Float(float x, float d) {
    float fFactor = 1.0f;
    for (int k = 0; k < 2; k++) {
        fFactor = (float)(fFactor * (Random_Unit() * 2.0 * d + 1.0 - d));
    }
    return fFactor * x;
}

int Draw_Random(int n) {
    uint32_t u = Random_Number();
    return (int)((int64_t)n * (int64_t)u / RANDOM_SPAN);
}

int Draw_Random_Around(int nBase, int n) {
    int nValue = nBase + Draw_Random(n);
    return nValue - Draw_Random(n);
}
