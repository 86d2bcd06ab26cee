#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "core/core.h"

namespace {

// The state word that tempers to 0xFFFFFFFF; a zero word tempers to 0.
const uint32_t kUntemperedLargest = 0x12dd9bb3u;

// Loads a state whose next outputs are 0xFFFFFFFF (true) or 0 (false), in order. With the
// words 0..396 zero, regeneration turns word k into word k + 397 for the first 227 words.
void Set_Next_Outputs(std::initializer_list<bool> largest) {
    uint32_t words[MT_STATE_WORDS] = {};
    int k = 0;
    for (bool bLargest : largest)
        words[397 + k++] = bLargest ? kUntemperedLargest : 0u;
    Set_Random_State(words);
}

struct REFERENCE_OUTPUT {
    uint32_t uSeed;
    int nDraw;  // 1-based
    uint32_t uOutput;
};

// Outputs of the 1998 reference generator (sgenrand seeding, genrand).
const REFERENCE_OUTPUT kReference[] = {
    {4357, 1, 0xaae64ac3u},    {4357, 2, 0x5e7c47dau},     {4357, 226, 0xb44afc5cu},
    {4357, 624, 0x23219742u},  {4357, 625, 0x3e44719du},   {4357, 1000, 0x3d6e7a47u},
    {12345, 1, 0xd00d52b0u},   {12345, 2, 0x2124971du},    {12345, 624, 0x95114656u},
    {12345, 625, 0x8c965b19u}, {12345, 1000, 0xd3f2d8a0u},
};

TEST(RandomTest, MatchesReferenceGenerator) {
    for (const REFERENCE_OUTPUT& ref : kReference) {
        Seed_Random(ref.uSeed);
        uint32_t uOutput = 0;
        for (int k = 0; k < ref.nDraw; k++)
            uOutput = Random_Number();
        EXPECT_EQ(uOutput, ref.uOutput) << "seed " << ref.uSeed << " draw " << ref.nDraw;
    }
}

// The recurrence one word at a time, as the reference generator states it.
uint32_t Reference_Next(uint32_t* pState, int* pIndex) {
    if (*pIndex >= MT_STATE_WORDS) {
        for (int k = 0; k < MT_STATE_WORDS; k++) {
            uint32_t y =
                (pState[k] & 0x80000000u) | (pState[(k + 1) % MT_STATE_WORDS] & 0x7fffffffu);
            pState[k] =
                pState[(k + 397) % MT_STATE_WORDS] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
        }
        *pIndex = 0;
    }
    uint32_t y = pState[(*pIndex)++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
}

// Every word of several regenerations, from a state of varied words, matches the word-by-word
// recurrence: the words worked side by side and the ones at the ends of the runs alike.
TEST(RandomTest, RegenerationMatchesTheRecurrenceWordByWord) {
    uint32_t auState[MT_STATE_WORDS];
    uint32_t x = 0x9E3779B9u;
    for (uint32_t& u : auState) {
        x = x * 1664525u + 1013904223u;
        u = x ^ (x >> 13);
    }
    Set_Random_State(auState);
    int nIndex = MT_STATE_WORDS;
    for (int k = 0; k < 4 * MT_STATE_WORDS; k++)
        ASSERT_EQ(Random_Number(), Reference_Next(auState, &nIndex)) << "draw " << k;
}

TEST(RandomTest, DrawingBeforeSeedingUsesDefaultSeed) {
    Reset_Random();
    uint32_t unseeded[700];
    for (uint32_t& u : unseeded)
        u = Random_Number();
    Seed_Random(DEFAULT_RANDOM_SEED);
    for (int k = 0; k < 700; k++)
        ASSERT_EQ(Random_Number(), unseeded[k]) << "draw " << k;
}

// A state read and put back repeats the draws from the word it is put back at: the first word,
// and one near the last with the words regenerated in between.
TEST(RandomTest, AStatePutBackRepeatsItsDraws) {
    for (int nDrawsBefore : {1, MT_STATE_WORDS - 4}) {
        Seed_Random(5);
        uint32_t auDraws[11];
        for (int k = 0; k < nDrawsBefore; k++)
            auDraws[0] = Random_Number();
        uint32_t auWords[MT_STATE_WORDS];
        memcpy(auWords, gMtState, sizeof auWords);
        const int nIndex = gMtIndex;
        for (int k = 1; k < 11; k++)
            auDraws[k] = Random_Number();
        Set_Random_State_At(auWords, nIndex - 1);  // the last draw before is taken again
        for (int k = 0; k < 11; k++)
            EXPECT_EQ(Random_Number(), auDraws[k]) << nDrawsBefore << " draw " << k;
    }
}

// A generator never seeded, read and put back, is still never seeded: its first draw seeds it.
TEST(RandomTest, ANeverSeededStatePutBackStaysUnseeded) {
    Seed_Random(5);
    Random_Number();
    Reset_Random();
    uint32_t auWords[MT_STATE_WORDS];
    memcpy(auWords, gMtState, sizeof auWords);
    Set_Random_State_At(auWords, gMtIndex);
    const uint32_t uFirst = Random_Number();
    Seed_Random(DEFAULT_RANDOM_SEED);
    EXPECT_EQ(uFirst, Random_Number());
}

// The count of draws moves by one with each draw, across the words' regeneration, and not with
// a seeding, a reset or a state put back at any word.
TEST(RandomTest, TheDrawCountMovesWithDrawsAlone) {
    uint32_t auWords[MT_STATE_WORDS] = {};
    struct STEP {
        const char* szName;
        void (*pTake)(uint32_t* pWords);
        uint64_t uDraws;
    };
    const STEP kSteps[] = {
        {"reset", [](uint32_t*) { Reset_Random(); }, 0},
        {"first draw, seeding", [](uint32_t*) { Random_Number(); }, 1},
        {"past a regeneration",
         [](uint32_t*) {
             for (int k = 0; k < 2 * MT_STATE_WORDS; k++)
                 Random_Number();
         },
         2 * MT_STATE_WORDS},
        {"seeding", [](uint32_t*) { Seed_Random(7); }, 0},
        {"read the words", [](uint32_t* pWords) { memcpy(pWords, gMtState, MT_STATE_WORDS * 4); },
         0},
        {"a whole regeneration's draws",
         [](uint32_t*) {
             for (int k = 0; k < MT_STATE_WORDS; k++)
                 Random_Number();
         },
         MT_STATE_WORDS},
        {"put back at word 100", [](uint32_t* pWords) { Set_Random_State_At(pWords, 100); }, 0},
        {"a helper's draw", [](uint32_t*) { Random_Below(9); }, 1},
        {"put back unseeded",
         [](uint32_t* pWords) { Set_Random_State_At(pWords, MT_STATE_WORDS + 1); }, 0},
        {"draw after", [](uint32_t*) { Random_Unit(); }, 1},
    };
    for (const STEP& step : kSteps) {
        const uint64_t uBefore = Count_Random_Draws();
        step.pTake(auWords);
        EXPECT_EQ(Count_Random_Draws() - uBefore, step.uDraws) << step.szName;
    }
}

TEST(RandomTest, EachHelperTakesItsOutputs) {
    Seed_Random(12345);
    Random_Below(10);
    Random_Range(1, 6);
    Random_Float(1.0f);
    Random_Unit();
    Random_Spread(1000, 50);          // two outputs
    Random_Spread_Float(1.0f, 0.1f);  // two outputs
    uint32_t uNext = Random_Number();
    Seed_Random(12345);
    for (int k = 0; k < 8; k++)
        Random_Number();
    EXPECT_EQ(uNext, Random_Number());
}

TEST(RandomTest, LargestOutputStaysInRange) {
    Set_Next_Outputs({true});
    EXPECT_EQ(Random_Number(), 0xFFFFFFFFu);

    Set_Next_Outputs({true});
    EXPECT_EQ(Random_Unit(), 1.0);
    for (int n : {1, 2, 7, 1000, INT_MAX}) {
        Set_Next_Outputs({true});
        EXPECT_EQ(Random_Below(n), n - 1) << n;
    }
    Set_Next_Outputs({true});
    EXPECT_EQ(Random_Range(-3, 4), 4);
    Set_Next_Outputs({true});
    EXPECT_EQ(Random_Range(INT_MIN, INT_MAX), INT_MAX);
    Set_Next_Outputs({true});
    EXPECT_EQ(Random_Float(2.5f), 2.5f);
}

TEST(RandomTest, SmallestOutputGivesLowEnd) {
    Set_Next_Outputs({false});
    EXPECT_EQ(Random_Number(), 0u);
    Set_Next_Outputs({false});
    EXPECT_EQ(Random_Below(1000), 0);
    Set_Next_Outputs({false});
    EXPECT_EQ(Random_Range(-3, 4), -3);
    Set_Next_Outputs({false});
    EXPECT_EQ(Random_Float(2.5f), 0.0f);
}

// A draw around a base adds the first draw and takes away the second: base + n to base - n.
TEST(RandomTest, DrawsAroundABaseGoBothWays) {
    Set_Next_Outputs({true, false});
    EXPECT_EQ(Draw_Random_Around(100, 10), 110);
    Set_Next_Outputs({false, true});
    EXPECT_EQ(Draw_Random_Around(100, 10), 90);
}

TEST(RandomTest, DegenerateArgumentsGiveFixedResults) {
    Seed_Random(4357);
    for (int k = 0; k < 1000; k++) {
        ASSERT_EQ(Random_Below(1), 0);
        ASSERT_EQ(Random_Below(0), 0);
        ASSERT_EQ(Random_Range(5, 5), 5);
        ASSERT_EQ(Random_Float(-2.0f), 0.0f);
        ASSERT_EQ(Random_Float(0.0f), 0.0f);
        ASSERT_FALSE(std::signbit(Random_Float(-0.0f)));  // a plain zero, never "-0"
        ASSERT_EQ(Random_Spread(1234, 0), 1234);
    }
}

TEST(RandomTest, DrawsStayWithinBounds) {
    Seed_Random(12345);
    int nSeen[7] = {};
    for (int k = 0; k < 10000; k++) {
        int nBelow = Random_Below(7);
        ASSERT_GE(nBelow, 0);
        ASSERT_LT(nBelow, 7);
        nSeen[nBelow]++;
        int nRange = Random_Range(-2, 2);
        ASSERT_GE(nRange, -2);
        ASSERT_LE(nRange, 2);
        float fFloat = Random_Float(3.0f);
        ASSERT_GE(fFloat, 0.0f);
        ASSERT_LE(fFloat, 3.0f);
    }
    for (int nCount : nSeen)
        EXPECT_GT(nCount, 1000);
}

TEST(RandomTest, SpreadScalesByTwoFactors) {
    // 1000 * 1.05 * 1.05 = 1102.5 and 1000 * 0.95 * 0.95 = 902.5, both rounded away from zero.
    Set_Next_Outputs({true, true});
    EXPECT_EQ(Random_Spread(1000, 50), 1103);
    Set_Next_Outputs({false, false});
    EXPECT_EQ(Random_Spread(1000, 50), 903);
    Set_Next_Outputs({false, false});
    EXPECT_EQ(Random_Spread(-1000, 50), -903);
    // The float spread: 2 * 1.1 * 1.1, 2 * 0.9 * 0.9 and 2 * 1.1 * 0.9.
    Set_Next_Outputs({true, true});
    EXPECT_FLOAT_EQ(Random_Spread_Float(2.0f, 0.1f), 2.42f);
    Set_Next_Outputs({false, false});
    EXPECT_FLOAT_EQ(Random_Spread_Float(2.0f, 0.1f), 1.62f);
    Set_Next_Outputs({true, false});
    EXPECT_FLOAT_EQ(Random_Spread_Float(2.0f, 0.1f), 1.98f);

    Seed_Random(4357);
    for (int k = 0; k < 5000; k++) {
        int nValue = Random_Spread(1000, 50);
        ASSERT_GE(nValue, 903);
        ASSERT_LE(nValue, 1103);
    }
}

}  // namespace
