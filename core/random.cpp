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

// An output read as unsigned and divided by 4,294,967,295: 0 <= u <= 1, both ends included.
#define UNIT_SCALE 2.3283064370807974e-10
#define RANDOM_SPAN 4294967295LL  // the largest generator output

uint32_t gMtState[MT_STATE_WORDS];
int gMtIndex = MT_NEVER_SEEDED;
// The outputs of the state's words, worked out whenever the words are replaced: a draw reads its
// output as it is.
static uint32_t s_auOutputs[MT_STATE_WORDS];
static uint64_t gDrawCount = 0;

uint64_t Count_Random_Draws(void) {
    return gDrawCount;
}

void Seed_Random(uint32_t uSeed) {
    uint32_t x = uSeed;
    for (int k = 0; k < MT_STATE_WORDS; k++) {
        uint32_t uHigh = x & 0xffff0000u;
        x = 69069u * x + 1u;
        gMtState[k] = uHigh | (x >> 16);
        x = 69069u * x + 1u;
    }
    gMtIndex = MT_STATE_WORDS;
}

// Back to the start-up state: the next draw seeds with the default seed, as in a fresh process.
void Reset_Random(void) {
    gMtIndex = MT_NEVER_SEEDED;
}

// The output of a state word (the standard MT19937 tempering).
static inline uint32_t Temper_Word(uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

static void Temper_State(void) {
    for (int k = 0; k < MT_STATE_WORDS; k++)
        s_auOutputs[k] = Temper_Word(gMtState[k]);
}

void Set_Random_State_At(const uint32_t* pWords, int nIndex) {
    memmove(gMtState, pWords, sizeof gMtState);
    Temper_State();
    gMtIndex = nIndex >= 0 && nIndex <= MT_NEVER_SEEDED ? nIndex : MT_STATE_WORDS;
}

void Set_Random_State(const uint32_t* pWords) {
    Set_Random_State_At(pWords, MT_STATE_WORDS);
}

// One word of the recurrence from the word, the next one and the word MT_SHIFT_WORDS ahead.
static inline uint32_t Twist_Word(uint32_t uWord, uint32_t uNext, uint32_t uAhead) {
    uint32_t y = (uWord & MT_UPPER_MASK) | (uNext & MT_LOWER_MASK);
    return uAhead ^ (y >> 1) ^ (-(y & 1u) & MT_MATRIX_A);
}

// Four words of the recurrence at k, read from the words before any of the four is written, so
// that the compiler can work them side by side; nAheadOffset is where the words ahead lie from k.
static inline void Twist_Four_Words(int k, int nAheadOffset) {
    uint32_t auWords[4], auNext[4], auAhead[4];
    memcpy(auWords, &gMtState[k], sizeof auWords);
    memcpy(auNext, &gMtState[k + 1], sizeof auNext);
    memcpy(auAhead, &gMtState[k + nAheadOffset], sizeof auAhead);
    for (int i = 0; i < 4; i++)
        auWords[i] = Twist_Word(auWords[i], auNext[i], auAhead[i]);
    memcpy(&gMtState[k], auWords, sizeof auWords);
}

// Replaces all 624 words by the next 624 (the standard MT19937 recurrence, in place). The word
// ahead wraps to the start once past the end: the three runs spare the loop its remainders. Four
// words at a time read only words not yet replaced (the next ones) or replaced long before (those
// ahead past the wrap), so they come out as one at a time. Then their outputs are worked out.
static void Regenerate_State(void) {
    constexpr int kUnwrapped = MT_STATE_WORDS - MT_SHIFT_WORDS;
    int k = 0;
    for (; k + 4 <= kUnwrapped; k += 4)
        Twist_Four_Words(k, MT_SHIFT_WORDS);
    for (; k < kUnwrapped; k++)
        gMtState[k] = Twist_Word(gMtState[k], gMtState[k + 1], gMtState[k + MT_SHIFT_WORDS]);
    static_assert((MT_STATE_WORDS - 1 - kUnwrapped) % 4 == 0, "the wrapped run is whole blocks");
    for (; k < MT_STATE_WORDS - 1; k += 4)
        Twist_Four_Words(k, -kUnwrapped);
    gMtState[k] = Twist_Word(gMtState[k], gMtState[0], gMtState[k - kUnwrapped]);
    Temper_State();
    gMtIndex = 0;
}

uint32_t Random_Number(void) {
    if (gMtIndex >= MT_STATE_WORDS) {
        if (gMtIndex == MT_NEVER_SEEDED)
            Seed_Random(DEFAULT_RANDOM_SEED);
        Regenerate_State();
    }
    gDrawCount++;
    return s_auOutputs[gMtIndex++];
}

double Random_Unit(void) {
    return (double)Random_Number() * UNIT_SCALE;
}

int Random_Below(int n) {
    double u = Random_Unit();
    if (n < 1)
        return 0;                // no valid result; 0 is the safe one (the draw is still taken)
    int nResult = (int)(u * n);  // u * n is never negative: the cut is the floor
    if (nResult >= n)
        nResult = n - 1;  // only the largest output gets here
    return nResult;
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

int Random_Spread(int nValue, int nSpread) {
    int nFactor = 1000;
    for (int k = 0; k < 2; k++) {
        int nStep = (int)(Random_Unit() * (double)(2 * nSpread)) - nSpread + 1000;
        nFactor = Mul_Div(nFactor, nStep, 1000);
    }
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
