/*
 * Checks the core integer helpers against worked values: rounding multiply-then-divide in 32 and
 * 64 bits, the precomputed ratio and divisor forms against the plain operations, signed roots,
 * rating grades, multiples, clamping and rectangle tests. Each table row prints its operands on
 * failure.
 */
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <vector>

#include "core/core.h"

namespace {

TEST(ArithmeticTest, MulDivRoundsHalfAwayFromZero) {
    struct CASE {
        int a, b, c, nExpected;
    } const cases[] = {
        {7, 3, 2, 11},
        {-7, 3, 2, -11},
        {7, -3, 2, -11},
        {-7, -3, 2, 11},
        {7, 3, -2, -11},
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {-3, 10, 10, -3},
        {-1, 1, 4, 0},
        {-2, 1, 4, -1},
        {5, 1, -2, -3},
        {999, 1, 1000, 1},
        {1000000, 1000000, 1000000, 1000000},  // the 64-bit product does not overflow
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, 3, 4, -1610612736},
        {INT_MAX, 2, 1, -2},          // low 32 bits of a quotient that does not fit
        {INT_MAX, 1, 2, 1073741824},  // products at the edges of 32 bits
        {INT_MIN, 1, 3, -715827883},
        {INT_MIN, 1, -1, INT_MIN},
        {INT_MIN + 1, 1, -1, INT_MAX},
        {-46341, 46341, 7, -306784040},
    };
    // Casting the wide result through uint32_t keeps its low 32 bits, matching what Mul_Div gives
    // for quotients that do not fit, so one expected value serves both.
    for (const CASE& test : cases) {
        EXPECT_EQ(Mul_Div(test.a, test.b, test.c), test.nExpected)
            << test.a << " * " << test.b << " / " << test.c;
        // The wide path rounds as the narrow one, also where Mul_Div does not take it.
        EXPECT_EQ((int)(uint32_t)Mul_Div_Wide(test.a, test.b, test.c), test.nExpected)
            << "wide " << test.a << " * " << test.b << " / " << test.c;
    }
}

// Quotients beyond 32 bits keep all their bits and round half away from zero.
TEST(ArithmeticTest, MulDivWideKeepsQuotientsBeyond32Bits) {
    // 5000000001 / 2 = 2500000000.5 rounds to 2500000001, and INT_MAX × INT_MAX / 1000 =
    // 4611686014132420.609 rounds to 4611686014132421.
    struct CASE {
        int64_t a, b, c, nExpected;
    } const cases[] = {
        {5000000001LL, 1, 2, 2500000001LL},   {-5000000001LL, 1, 2, -2500000001LL},
        {5000000001LL, 1, -2, -2500000001LL}, {5000000002LL, 1, 3, 1666666667LL},
        {3000000000LL, 3, 1, 9000000000LL},   {7000000003LL, 1, 5, 1400000001LL},
        {INT_MIN, -1, 3, 715827883},          {INT_MAX, INT_MAX, 1000, 4611686014132421LL},
    };
    for (const CASE& test : cases) {
        EXPECT_EQ(Mul_Div_Wide(test.a, test.b, test.c), test.nExpected)
            << test.a << " * " << test.b << " / " << test.c;
    }
    // -7 / 2 = -3.5 rounds away from zero to -4.
    EXPECT_EQ(Round_Div(-7, 2), -4);
    EXPECT_EQ(Round_Div(5000000001LL, 2), 2500000001LL);
}

// A zero divisor gives 0 for every numerator and multiplier, extremes included, instead of a
// division trap.
TEST(ArithmeticTest, MulDivByZeroIsZero) {
    for (int a : {0, 1, -1, 123456, INT_MAX, INT_MIN}) {
        for (int b : {0, 7, -7, INT_MAX})
            EXPECT_EQ(Mul_Div(a, b, 0), 0);
    }
}

// A fixed ratio answers as Mul_Div for every sign and size, both on its quick path (products
// from 0 with 2ab + c below 2^32) and off it, also at the path's edge; a fixed divisor as the division for values up to 2^32 - 1.
TEST(ArithmeticTest, FixedRatiosAndDivisorsAnswerAsDividing) {
    // Each edge value goes in with both signs; INT_MIN is added once, as its negation does not fit
    // in int.
    const int kSides[] = {0,    1,    2,     3,     7,       35,          100,    999,
                          1000, 1001, 46341, 65536, 1 << 30, INT_MAX - 1, INT_MAX};
    std::vector<int> values;
    for (int n : kSides) {
        values.push_back(n);
        values.push_back(-n);
    }
    values.push_back(INT_MIN);
    // A fixed linear congruential sequence adds 200 repeatable values; shifting by x % 24 spreads
    // them from full 32-bit size, negatives included, down to below 512.
    uint32_t x = 12345;
    for (int k = 0; k < 200; k++) {
        x = x * 1664525u + 1013904223u;
        values.push_back((int)(x >> (x % 24)));
    }
    // Every (b, c) pair builds one ratio checked against all a: 231 values give about 12.3 million
    // calls, so ASSERT_EQ stops at the first mismatch.
    for (int b : values) {
        for (int c : values) {
            FIXED_RATIO ratio = Make_Fixed_Ratio(b, c);
            for (int a : values)
                ASSERT_EQ(Apply_Fixed_Ratio(&ratio, a), Mul_Div(a, b, c))
                    << a << " * " << b << " / " << c;
            // Both sides of the quick path's edge.
            for (int64_t nEdge : {ratio.nFastLimit, ratio.nFastLimit + 1}) {
                // The limit or the value one past it can fall outside int, where a cannot reach;
                // those edges are skipped.
                if (nEdge < 0 || nEdge > INT_MAX)
                    continue;
                int a = (int)nEdge;
                ASSERT_EQ(Apply_Fixed_Ratio(&ratio, a), Mul_Div(a, b, c))
                    << a << " * " << b << " / " << c << " at the edge";
            }
        }
    }
    // Small divisors come from a table, from 256 on they are worked out: both sides of the edge.
    const uint32_t kDivisors[] = {1,    2,    3,     7,     10,          255,       256,
                                  1000, 2000, 65535, 65536, 4294967291u, UINT32_MAX};
    for (uint32_t uDivisor : kDivisors) {
        FIXED_DIVISOR divisor = Make_Fixed_Divisor(uDivisor);
        for (uint64_t uValue : {0ull, 1ull, 6ull, 999ull, 1000ull, 1999ull, 2000ull, 4294967290ull,
                                4294967291ull, 4294967294ull, 4294967295ull}) {
            EXPECT_EQ(Divide_By_Fixed(uValue, divisor), uValue / uDivisor)
                << uValue << " / " << uDivisor;
            // One below a multiple the quotient drops by one: for 7 and 999 the multiple is 994,
            // and 993 / 7 = 141. A zero multiple is skipped because subtracting 1 would wrap.
            uint64_t uMultiple = (uValue / uDivisor) * uDivisor;
            if (uMultiple >= 1) {
                EXPECT_EQ(Divide_By_Fixed(uMultiple - 1, divisor), (uMultiple - 1) / uDivisor);
            }
        }
    }
}

// Roots round to nearest and keep the sign: 2 gives 1 (1.41), 3 gives 2 (1.73), -3 gives -2.
TEST(ArithmeticTest, SignedRoot) {
    struct CASE {
        int v, nExpected;
    } const cases[] = {
        {0, 0},
        {1, 1},
        {2, 1},
        {3, 2},
        {16, 4},
        {-16, -4},
        {-3, -2},
        {2000000000, 31623},
        {-2000000000, -31623},
        {INT_MIN, -31623},
    };
    for (const CASE& test : cases)
        EXPECT_EQ(Signed_Root(test.v), test.nExpected) << test.v;
    EXPECT_FLOAT_EQ(Signed_Root_Float(-6.25f), -2.5f);
    EXPECT_FLOAT_EQ(Signed_Root_Float(2.0f), 1.41421356f);
}

struct GRADE_CASE {
    int nValue, nGrade;
};

void Expect_Grades(int (*pGrade)(int), std::initializer_list<GRADE_CASE> cases) {
    for (const GRADE_CASE& test : cases)
        EXPECT_EQ(pGrade(test.nValue), test.nGrade) << test.nValue;
}

// Values below the lowest bound grade 0 and above the highest grade 12, out to INT_MIN and
// INT_MAX; 560/561, 619/620 and 1209/1210 pin both sides of three bounds.
TEST(ArithmeticTest, RatingGrades) {
    EXPECT_EQ(Grade_To_Rating(0), 587);
    EXPECT_EQ(Grade_To_Rating(12), 1295);
    Expect_Grades(Get_Rating_Grade, {{INT_MIN, 0},
                                     {-500, 0},
                                     {560, 0},
                                     {561, 1},
                                     {619, 1},
                                     {620, 2},
                                     {1150, 10},
                                     {1209, 11},
                                     {1210, 12},
                                     {2000, 12},
                                     {INT_MAX, 12}});
    Expect_Grades(Get_Rating_Grade5,
                  {{700, 0}, {849, 0}, {850, 1}, {1049, 2}, {1250, 4}, {5000, 4}, {INT_MAX, 4}});
    EXPECT_EQ(Grade5_To_Rating(3), 1100);
}

// Round_To_Multiple goes to the nearer multiple with halves up (17 → 15, 18 → 20, 250 → 300 by
// 100); Count_Divisions(100, 10) is 2 (100 → 10 → 1) and 99 gives 1.
TEST(ArithmeticTest, MultiplesAndDivisions) {
    struct CASE {
        int (*pFunction)(int, int);
        const char* szName;
        int a, b, nExpected;
    } const cases[] = {
        {Round_To_Multiple, "Round_To_Multiple", 17, 5, 15},
        {Round_To_Multiple, "Round_To_Multiple", 18, 5, 20},
        {Round_To_Multiple, "Round_To_Multiple", 250, 100, 300},
        {Round_Down_To_Multiple, "Round_Down_To_Multiple", 19, 5, 15},
        {Count_Divisions, "Count_Divisions", 100, 10, 2},
        {Count_Divisions, "Count_Divisions", 99, 10, 1},
        {Count_Divisions, "Count_Divisions", 5, 10, 0},
        {Percent_Of, "Percent_Of", 250, 10, 25},
        // Divisors that would divide by zero or never end.
        {Round_To_Multiple, "Round_To_Multiple", 17, 0, 17},
        {Round_Down_To_Multiple, "Round_Down_To_Multiple", 17, 0, 17},
        {Count_Divisions, "Count_Divisions", 100, 1, 0},
        {Count_Divisions, "Count_Divisions", 100, 0, 0},
    };
    for (const CASE& test : cases) {
        EXPECT_EQ(test.pFunction(test.a, test.b), test.nExpected)
            << test.szName << "(" << test.a << ", " << test.b << ")";
    }
}

// a x k / b, halves up, one lower when the quotient is negative and not whole; 0 for b 0.
TEST(ArithmeticTest, RoundRatio) {
    // 7 × 3 / 2 = 10.5 gives 11, and 2 × 1000 / 3 = 666.67 gives 667.
    struct CASE {
        int64_t a, b, k;
        int nExpected;
    } const cases[] = {{7, 2, 3, 11}, {2, 3, 1000, 667}, {-7, 2, 3, -11}, {5, 0, 3, 0}};
    for (const CASE& test : cases) {
        EXPECT_EQ(Round_Ratio(test.a, test.b, test.k), test.nExpected)
            << test.a << " x " << test.k << " / " << test.b;
    }
}

TEST(ArithmeticTest, ClampLowBoundWinsWhenBoundsCross) {
    EXPECT_EQ(Clamp(5, 0, 10), 5);
    EXPECT_EQ(Clamp(-5, 0, 10), 0);
    EXPECT_EQ(Clamp(15, 0, 10), 10);
    // With low 10 above high 0, the value 5 comes back as 10, not 0.
    EXPECT_EQ(Clamp(5, 10, 0), 10);
}

TEST(ArithmeticTest, RectanglesIncludeTheirEdges) {
    const RECT outer = {0, 0, 10, 10};
    const RECT same = {0, 0, 10, 10};
    const RECT poking = {5, 5, 11, 10};
    // Sharing only the corner point (10, 10) counts as overlap because edges are inclusive; apart
    // starts at x = 11, one past the edge, and does not.
    const RECT touching = {10, 10, 20, 20};
    const RECT apart = {11, 0, 20, 10};
    EXPECT_TRUE(Is_Rect_Inside(&same, &outer));
    // poking reaches x = 11, one past outer's right edge, so it is not inside.
    EXPECT_FALSE(Is_Rect_Inside(&poking, &outer));
    EXPECT_TRUE(Do_Rects_Overlap(&outer, &touching));
    EXPECT_TRUE(Do_Rects_Overlap(&touching, &outer));
    EXPECT_FALSE(Do_Rects_Overlap(&outer, &apart));
    EXPECT_FALSE(Do_Rects_Overlap(&apart, &outer));
}

}  // namespace
