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

// The deep prevent grades better against deep passes than against inside runs.
TEST_F(EngineTest, ThePreventGradesDeepPassesAboveInsideRuns) {
    int anPrevent[DEFENSIVE_GRADE_KINDS];
    Compute_Defensive_Grades(TEST_HOME, 29, anPrevent);  // "Deep Prevent"
    EXPECT_GT(anPrevent[GRADE_DEEP], anPrevent[GRADE_INSIDE]);
}

}  // namespace
