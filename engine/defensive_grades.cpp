// A defensive play's grades against each kind of offence: the mean matchup of the built-in
// offensive plays of the kind, balanced so that the four main grades add up past 29 and the draw
// and medium-pass grades past 14.
#include "engine/engine.h"
#include "engine/playbooks.h"

#define GRADE_DIVISOR 240
#define GRADE_FLOOR 10
#define MAIN_GRADES_TARGET 29
#define SIDE_GRADES_TARGET 14
#define GRADE_CEILING 12
#define GRADE_LOW 7
#define GRADE_STEP_LIMIT 1000

enum OFFENCE_KIND { KIND_INSIDE = 0, KIND_OUTSIDE, KIND_DRAW, KIND_SHORT, KIND_MEDIUM, KIND_DEEP };

// The mean matchup of the league's default offensive plays of one kind against the play.
static int Average_Play_Kind_Matchup(int nKind, int nTeam, int nPlay) {
    int nSum = 0, nCount = 0;
    for (int nOffence = 0; nOffence < TEAM_OFFENSIVE_PLAY_COUNT; nOffence++) {
        if (Get_Offensive_Play_Depth_Class(DEFAULT_PLAYBOOK, nOffence) != nKind)
            continue;
        nSum += Get_Play_Matchup_Rating(DEFAULT_PLAYBOOK, nOffence, nTeam, nPlay);
        nCount++;
    }
    return nSum / (nCount == 0 ? 1 : nCount);
}

void Compute_Defensive_Grades(int nTeam, int nPlay, int anGrades[DEFENSIVE_GRADE_KINDS]) {
    int a[DEFENSIVE_GRADE_KINDS];
    for (int k = 0; k < DEFENSIVE_GRADE_KINDS; k++)
        a[k] = Average_Play_Kind_Matchup(k, nTeam, nPlay);
    anGrades[KIND_INSIDE] = (a[0] + a[2] / 2) / GRADE_DIVISOR - GRADE_FLOOR;
    anGrades[KIND_OUTSIDE] = (a[1] + a[2] / 2) / GRADE_DIVISOR - GRADE_FLOOR;
    anGrades[KIND_DRAW] = (a[2] + a[2] / 2) / GRADE_DIVISOR - GRADE_FLOOR;
    anGrades[KIND_SHORT] = (a[3] + a[4] / 2) / GRADE_DIVISOR - GRADE_FLOOR;
    anGrades[KIND_MEDIUM] = (a[4] + a[4] / 2) / GRADE_DIVISOR - GRADE_FLOOR;
    anGrades[KIND_DEEP] = (a[5] + a[4] / 2) / GRADE_DIVISOR - GRADE_FLOOR;

    static const int anRotation[4] = {KIND_INSIDE, KIND_OUTSIDE, KIND_SHORT, KIND_DEEP};
    int nLastRaised = KIND_INSIDE;
    for (int nStep = 0; nStep < GRADE_STEP_LIMIT; nStep++) {
        int nSum = anGrades[KIND_INSIDE] + anGrades[KIND_OUTSIDE] + anGrades[KIND_SHORT] +
                   anGrades[KIND_DEEP];
        if (nSum > MAIN_GRADES_TARGET)
            break;
        int nTurn = anRotation[nStep % 4];
        if (anGrades[nTurn] > GRADE_CEILING) {
            for (int nOther : anRotation)
                if (nOther != nTurn && anGrades[nOther] < GRADE_LOW) {
                    anGrades[nOther]++;
                    nLastRaised = nOther;
                }
        } else {
            anGrades[nTurn]++;
            nLastRaised = nTurn;
        }
    }
    int nNext = (nLastRaised == KIND_OUTSIDE || nLastRaised == KIND_DEEP) ? KIND_DRAW : KIND_MEDIUM;
    for (int nStep = 0; nStep < GRADE_STEP_LIMIT; nStep++) {
        if (anGrades[KIND_DRAW] + anGrades[KIND_MEDIUM] > SIDE_GRADES_TARGET)
            break;
        anGrades[nNext]++;
        nNext = nNext == KIND_DRAW ? KIND_MEDIUM : KIND_DRAW;
    }
}
