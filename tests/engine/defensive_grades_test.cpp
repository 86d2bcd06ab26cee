// A defensive play's grades against the kinds of offence: balanced up to their targets, and higher
// against the kind the play is built to stop.
#include "engine_test_fixture.h"

namespace {

#define GRADE_INSIDE 0
#define GRADE_OUTSIDE 1
#define GRADE_DRAW 2
#define GRADE_SHORT 3
#define GRADE_MEDIUM 4
#define GRADE_DEEP 5

TEST_F(EngineTest, EveryDefensivePlaysGradesReachTheirTargets) {
    int nPlays = 0;
    for (int nPlay = 0; nPlay < DEFENSIVE_PLAY_COUNT; nPlay++) {
        if (!Is_Defensive_Play_Defined(TEST_HOME, nPlay))
            continue;
        int anGrades[DEFENSIVE_GRADE_KINDS];
        Compute_Defensive_Grades(TEST_HOME, nPlay, anGrades);
        EXPECT_GT(anGrades[GRADE_INSIDE] + anGrades[GRADE_OUTSIDE] + anGrades[GRADE_SHORT] +
                      anGrades[GRADE_DEEP],
                  29)
            << nPlay;
        EXPECT_GT(anGrades[GRADE_DRAW] + anGrades[GRADE_MEDIUM], 14) << nPlay;
        nPlays++;
    }
    EXPECT_GT(nPlays, 20);
}

// Grades worked out from the built-in plays' mean matchups: a goal-line front (13) and the deep
// zones (26, 29) pass the ceiling of 12, so only the grades below 7 rise with it; the draw and
// medium grades rise in turn past 14.
TEST_F(EngineTest, GradesOfTheBuiltInDefences) {
    const struct {
        int nPlay;
        int anGrades[DEFENSIVE_GRADE_KINDS];
    } kCases[] = {
        {0, {7, 8, 8, 7, 7, 8}},    {10, {11, 10, 12, 5, 3, 4}}, {13, {13, 13, 18, 2, -3, 2}},
        {26, {5, 5, 5, 8, 10, 13}}, {29, {5, 5, 4, 7, 11, 13}},
    };
    for (const auto& c : kCases) {
        int anGrades[DEFENSIVE_GRADE_KINDS];
        Compute_Defensive_Grades(TEST_HOME, c.nPlay, anGrades);
        for (int k = 0; k < DEFENSIVE_GRADE_KINDS; k++)
            EXPECT_EQ(anGrades[k], c.anGrades[k]) << "play " << c.nPlay << ", kind " << k;
    }
}

// The deep prevent grades better against deep passes than against inside runs.
TEST_F(EngineTest, ThePreventGradesDeepPassesAboveInsideRuns) {
    int anPrevent[DEFENSIVE_GRADE_KINDS];
    Compute_Defensive_Grades(TEST_HOME, 29, anPrevent);  // "Deep Prevent"
    EXPECT_GT(anPrevent[GRADE_DEEP], anPrevent[GRADE_INSIDE]);
}

}  // namespace
