// Team strengths moved toward the targets a build's team records give them, so that the good
// teams of the real season start strong.
#include <math.h>

#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "personnel/personnel.h"
#include "tools/tools.h"

// Moves each team's ratings toward a goal drawn from its record target, so that the league's
// spread of strength follows the real season. Fit_Team_Strengths takes the league average once and
// turns each active team's TEAM_IMPORT_STRENGTH into a goal with Get_Team_Strength_Target. It then
// repeats Nudge_Team_Ratings, with a step proportional to the gap, until the team is within one
// per mille of the average of its goal or 1000 nudges have run. A nudge moves overall ratings most
// for players near the middle of the scale and not at all for those far from it.
#define MOST_NUDGES 1000
#define NUDGE_DIVISOR 150
#define TACKLING_CENTRE 70.0f
#define TACKLING_WIDTH 25.0f
#define OVERALL_CENTRE 72.0f
#define OVERALL_WIDTH 20.0f
#define LOWEST_RATING 20.0f

int Get_League_Average_Strength(void) {
    int64_t nSum = 0;
    int nTeams = 0;
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (Is_Team_Active(nTeam)) {
            nSum += Get_Team_Overall_Strength(nTeam);
            nTeams++;
        }
    }
    // With no active team the average is 0, which makes Fit_Team_Strengths do nothing.
    return nTeams == 0 ? 0 : (int)(nSum / nTeams);
}

static int Is_Defender(int nPosition) {
    return Get_Position_Group(nPosition) == GROUP_DEFENCE;
}

// How much of a nudge a player takes: the players near the middle of the scale take the most.
static float Get_Overall_Nudge_Share(int nPosition) {
    // The share depends on position only: quarterbacks 0.2, the skill group 0.7, all others 1.0.
    if (nPosition == POS_QB)
        return 0.2f;
    return Get_Position_Group(nPosition) == GROUP_SKILL ? 0.7f : 1.0f;
}

void Nudge_Team_Ratings(int nTeam, float fAmount) {
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        if (!Is_Player_Slot_Used(nTeam, nSlot))
            continue;
        int nPosition =
            Translate_Expanded_Position(Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_POSITION));
        if (Is_Defender(nPosition)) {
            float r = Get_Stored_Player_Rating(nTeam, nSlot, RATING_TACKLING);
            // A missing tackling rating is taken as the rating's target mean, and anything below
            // 20 is raised to 20 before the nudge.
            if (isnan(r))
                r = Get_Rating_Target_Mean(RATING_TACKLING);
            r = fmaxf(r, LOWEST_RATING);
            // This is a tent around 70 with half-width 25. At 70 the full amount is applied, at 50
            // a fifth of it, and at 45 or below, or 95 or above, nothing.
            float f =
                fmaxf(0.0f, TACKLING_WIDTH - fabsf(TACKLING_CENTRE - r)) * fAmount / TACKLING_WIDTH;
            // The stored value is raised only when f exceeds 0.01. Otherwise r is written back as
            // it stands, with the NaN fill and the 20 floor kept.
            Set_Player_Rating(nTeam, nSlot, f > 0.01f ? r + f : r, RATING_TACKLING);
        }
        float x = Compute_Position_Rating(nTeam, nSlot, nPosition);
        // This is a tent around 72 with half-width 20. A lineman at 82 with fAmount 2 moves up by
        // 1. Negative amounts lower the overall.
        float l = fmaxf(0.0f, OVERALL_WIDTH - fabsf(OVERALL_CENTRE - x)) * fAmount / OVERALL_WIDTH *
                  Get_Overall_Nudge_Share(nPosition);
        if (fabsf(l) > 0.001f)
            Scale_Player_Ratings_To_Overall(nTeam, nSlot, x + l);
    }
}

// The target per mille of the average: a fifth of the way from where the team stands toward
// the band its record sets.
int Get_Team_Strength_Target(int nAverage, int nStrength, int nRecordTarget) {
    // e is the team's strength per mille of the average, and nOther is 1.5 times the target minus
    // 500. For example, average 5000, strength 4800 and target 1066 give e 960 and a band of
    // 1066..1099.
    int e = (int)Round_Div((int64_t)nStrength * 1000, nAverage);
    int nOther = (3 * nRecordTarget - 1000) / 2;
    int eBanded = Clamp(e, Min_Int(nRecordTarget, nOther), Max_Int(nRecordTarget, nOther));
    // The banded value is weighted four to one: (960 + 4 × 1066) / 5 = 1044, so the goal is 5220.
    int t = (e + 4 * eBanded) / 5;
    return (int)Round_Div((int64_t)nAverage * t, 1000);
}

static const int kStrengthStepTeams[] = {2, 7, 12, 17, 22};

void Fit_Team_Strengths(void) {
    int nAverage = Get_League_Average_Strength();
    // Every call divides by nAverage, so the loop needs it above 0.
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT && nAverage > 0; nTeam++) {
        int nRecordTarget = Is_Team_Active(nTeam) ? Get_Team_Stat(nTeam, TEAM_IMPORT_STRENGTH) : 0;
        if (nRecordTarget > 0) {
            int c = Get_Team_Overall_Strength(nTeam);
            int g = Get_Team_Strength_Target(nAverage, c, nRecordTarget);
            // The gap shrinks each round because each nudge is the gap divided by 150.
            for (int n = 0; n < MOST_NUDGES && abs(g - c) >= nAverage / 1000; n++) {
                Nudge_Team_Ratings(nTeam, (float)(g - c) / NUDGE_DIVISOR);
                c = Get_Team_Overall_Strength(nTeam);
            }
        }
        // Five progress steps in all, at teams 2, 7, 12, 17 and 22.
        for (int nStepTeam : kStrengthStepTeams) {
            if (nTeam == nStepTeam)
                Step_Progress_Window(1);
        }
    }
}
