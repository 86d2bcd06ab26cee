// Derived player grades: rating-like grades 200..233 drawn from a player's statistics, and the
// summaries 299..305.
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/database_internal.h"
#include "database/player_stats_internal.h"

// This is the range a scouted value is clamped to, both in Scouted_Whole and at the end of
// Get_Player_Grade_Stat.
#define GRADE_FLOOR 20
#define GRADE_CEILING 99
// Kicking_Accuracy_Grade scales every season's field goal rate against this year's historical
// average.
#define KICKING_REFERENCE_YEAR 2021

// One player and the season kind the grades read.
typedef struct GRADED_PLAYER {
    int nTeam;
    int nSlot;
    // This is the season kind that S reads. SK names its season kind explicitly where a grade
    // mixes predicted, previous and career numbers.
    int nSeason;
    // Position and its group are filled once in Get_Player_Grade_Stat and decide which formula
    // each grade uses.
    int nPosition;
    int nGroup;
    // Age and weight feed the blocking, strength, pass rush, run stop and elusiveness formulas.
    int nAge;
    int nWeight;
} GRADED_PLAYER;

// S reads a stat for the graded player in his own season kind; this includes other grades, which
// come back through Get_Player_Stat.
static int S(const GRADED_PLAYER* p, int nStat) {
    return Get_Player_Stat(p->nTeam, p->nSlot, p->nSeason, nStat);
}

static int SK(const GRADED_PLAYER* p, int nSeason, int nStat) {
    return Get_Player_Stat(p->nTeam, p->nSlot, nSeason, nStat);
}

// H gives the historical league average of a stat for the current season year.
static int H(int nStat) {
    return Get_Historical_Average_Stat(nStat, Get_Season_Year());
}

static int Is_Receiver(const GRADED_PLAYER* p) {
    return p->nPosition == POS_TE || p->nPosition == POS_WR;
}

static int Is_Back(const GRADED_PLAYER* p) {
    return p->nPosition == POS_RB || p->nPosition == POS_FB;
}

static int Is_Lineman(const GRADED_PLAYER* p) {
    return p->nPosition == POS_T || p->nPosition == POS_G || p->nPosition == POS_C;
}

// The running or the receiving grade, whichever suits the position.
static int Skill_Base(const GRADED_PLAYER* p) {
    return Is_Receiver(p) ? S(p, STAT_RECEIVING_GRADE) : S(p, STAT_RUNNING_GRADE);
}

// A passing grade from a per-mille rate: 70 at 1000, the low end squeezed up.
static int Passing_Grade(int nRate) {
    // A rate of 1000 gives 70 and higher rates scale on linearly. Lower results are pulled toward
    // 70: a rate of 500 gives g = 35, and (70 + 70) / 3 = 46.
    int g = Mul_Div(nRate, 70, 1000);
    return g < 70 ? (2 * g + 70) / 3 : g;
}

// What receiving yards beyond the league's average add to a grade.
static int Receiving_Depth_Term(const GRADED_PLAYER* p) {
    // The yards-per-reception excess over the league average is weighted by receptions over 100 ×
    // touches + 2000. For example, 120 against 100 with 50 receptions and 0 touches gives 40 × 50
    // / 2000 = 1.
    return Mul_Div(2 * S(p, STAT_YARDS_PER_RECEPTION) - 2 * H(STAT_YARDS_PER_RECEPTION),
                   S(p, OFF_RECEPTIONS), 100 * S(p, STAT_TOUCHES) + 2000);
}

// The term is positive only when the yards-after-catch average exceeds 40, and it is weighted like
// Receiving_Depth_Term.
static int Catch_Rate_Term(const GRADED_PLAYER* p) {
    return Mul_Div(S(p, STAT_YARDS_AFTER_CATCH_AVERAGE) - 40, 2 * S(p, OFF_RECEPTIONS),
                   100 * S(p, STAT_TOUCHES) + 2000);
}

// For skill players, rushing yards are scaled by yards per rush (clamped 250..750) relative to the
// league average; with both at 400, A equals V. Quarterbacks get 1.75 × the yards and are then
// averaged with their mobility grade. Fullbacks are pulled halfway toward 1000. Defenders mix
// other grades minus 40 with a floor of 20; everyone else gets 40.
static int Run_Grade(const GRADED_PLAYER* p) {
    if (p->nGroup == GROUP_SKILL) {
        int V = S(p, OFF_RUSHING_YARDS);
        if (p->nPosition == POS_QB)
            V = Mul_Div(V, 175, 100);
        int W = Clamp(S(p, STAT_YARDS_PER_RUSH), 250, 750);
        int A = Mul_Div(V, H(STAT_YARDS_PER_RUSH) + W, 2 * H(STAT_YARDS_PER_RUSH));
        if (p->nPosition == POS_FB)
            A = (A + 1000) / 2;
        int F = Signed_Root(2 * A + 200) + 40;
        return p->nPosition == POS_QB ? (F + S(p, STAT_MOBILITY_GRADE)) / 2 : F;
    }
    if (p->nGroup == GROUP_DEFENCE)
        return Max_Int(S(p, STAT_COVERAGE_GRADE) / 2 + S(p, STAT_PLAYMAKING_GRADE) / 2 +
                           S(p, STAT_PUNT_RETURNING_GRADE) / 10 +
                           S(p, STAT_KICK_RETURNING_GRADE) / 15 - 40,
                       20);
    return 40;
}

static int Receive_Grade(const GRADED_PLAYER* p) {
    if (p->nGroup == GROUP_SKILL) {
        // The +100 keeps the root's argument positive for a player with no receiving yards, and
        // backs get 1.75 × this.
        int W = S(p, OFF_RECEIVING_YARDS) + 100;
        if (Is_Back(p))
            W = Mul_Div(W, 175, 100);
        return Signed_Root(2 * (W + S(p, STAT_YARDS_PER_RECEPTION) - H(STAT_YARDS_PER_RECEPTION))) +
               40;
    }
    if (p->nGroup == GROUP_DEFENCE)
        return Max_Int(S(p, STAT_COVERAGE_GRADE) + S(p, STAT_PLAYMAKING_GRADE) / 2 +
                           S(p, STAT_PUNT_RETURNING_GRADE) / 10 +
                           S(p, STAT_KICK_RETURNING_GRADE) / 15 - 75,
                       20);
    return 40;
}

// Quarterbacks score the share of volume V left after fumbles and other deductions: V = 1000 with
// nLost = 900 gives 400 × 900 / 1000 − 300 = 60, never below 50.
static int Ball_Security_Grade(const GRADED_PLAYER* p) {
    if (p->nPosition == POS_QB) {
        int V = S(p, OFF_PASS_ATTEMPTS) + 5 * S(p, OFF_RUSHES) + 15 * S(p, OFF_RECEPTIONS) + 10;
        int nLost = V - 5 * S(p, OFF_FUMBLES_LOST) - 10 * S(p, STAT_PUNT_RETURN_TOUCHDOWNS) -
                    S(p, STAT_GAMES) - S(p, STAT_STARTS);
        return Max_Int(Mul_Div(400, nLost, V) - 300, 50);
    }
    if (p->nGroup == GROUP_SKILL) {
        int V = S(p, OFF_RUSHES) / 2 + 5 * S(p, OFF_RECEPTIONS) + 3 * S(p, STAT_RETURNS) + 10;
        int M = Mul_Div(400, V - S(p, OFF_PASS_ATTEMPTS) - 1, V);
        int P = Mul_Div(100, S(p, OFF_RECEPTIONS), S(p, STAT_STARTS) + 2 * S(p, STAT_GAMES) + 6);
        // When M is below 350, its term is fixed at 110 instead of M − 240.
        return (P / 6 + (M >= 350 ? M - 240 : 110)) / 2 - 5;
    }
    // Defenders score takeaways per appearance. For example, 10 takeaways over 40 games plus
    // starts gives 20 × 20 / 40 + 20 = 30.
    if (p->nGroup == GROUP_DEFENCE)
        return Mul_Div(20,
                       2 * (S(p, DEF_FORCED_FUMBLES) + S(p, DEF_PASSES_DEFENSED) +
                            S(p, DEF_INTERCEPTIONS) + S(p, DEF_FUMBLES_RECOVERED)),
                       S(p, STAT_GAMES) + S(p, STAT_STARTS)) +
               20;
    return 20;
}

// The pass and run blocking grades: the games of the last seasons, the run-blocking grade
// and, for linemen, their build.
static int Blocking_Grade(const GRADED_PLAYER* p, int bRun) {
    // The six counts are summed and divided by 3 rather than 6.
    int A = (SK(p, SEASON_PREDICTED, STAT_STARTS) + SK(p, SEASON_CAREER, STAT_STARTS) +
             SK(p, SEASON_PREDICTED, STAT_GAMES) + SK(p, SEASON_PREVIOUS, STAT_STARTS) +
             SK(p, SEASON_CAREER, STAT_GAMES) + SK(p, SEASON_PREVIOUS, STAT_GAMES)) /
            3;
    int nRoot = Signed_Root(A);
    int RBG = Get_Player_Run_Block_Grade(p->nTeam, p->nSlot);
    int D = 0;
    if (p->nPosition == POS_FB || p->nPosition == POS_TE)
        D = bRun ? nRoot + RBG / 5 + 12 : nRoot + RBG / 10 + 10;
    else if (p->nPosition == POS_T)
        D = nRoot + (bRun ? 13 : 16);
    else if (p->nPosition == POS_G)
        D = nRoot + (bRun ? 16 : 13);
    else if (p->nPosition == POS_C)
        D = nRoot + 13;
    else if (p->nGroup == GROUP_SKILL)
        D = bRun ? RBG / 5 - 5 : RBG / 10;
    // Age 25 keeps D as it is and age 30 keeps four fifths of it; ages over 50 turn the term
    // negative.
    int nValue = Mul_Div(D, 50 - p->nAge, 25) + 50;
    if (Is_Lineman(p))
        nValue += Get_Lineman_Vital_Score(p->nTeam, p->nSlot);
    return nValue;
}

// Penalties plus penalty yards per game or start are compared with the position's average, per
// mille. At the average, R = 1000 gives 99 − 40 = 59; at twice the average the grade is 19.
static int Sacks_Allowed_Grade(const GRADED_PLAYER* p) {
    if (!Is_Lineman(p))
        return 20;
    int P = Mul_Div(1000, S(p, LINE_PENALTIES) + S(p, LINE_PENALTY_YARDS),
                    S(p, STAT_GAMES) + S(p, STAT_STARTS));
    auto Avg = [p](int nStat) { return Get_Average_Stat(p->nPosition, nStat); };
    int Q = Mul_Div(1000, Avg(LINE_PENALTIES) + Avg(LINE_PENALTY_YARDS),
                    Avg(STAT_GAMES) + Avg(STAT_STARTS));
    int R = Mul_Div(1000, P, Q);
    return 99 - Mul_Div(R, 40, 1000);
}

// X = 20 × (games + starts), and Y is the season year minus 1700 held to 270..310. For example, 25
// games plus starts in 2000 at weight 300 and age 27 gives B = 1000, C = 1000 and a grade of 60,
// capped at 100.
static int Lineman_Strength_Grade(const GRADED_PLAYER* p) {
    if (!Is_Lineman(p))
        return 20;
    int X = Mul_Div(S(p, STAT_GAMES) + S(p, STAT_STARTS), 500, 25);
    int Y = Clamp(Get_Season_Year() - 1700, 270, 310);
    int B = Mul_Div(X + 500, Y, p->nWeight);
    int C = Mul_Div(B, 27, p->nAge);
    return Min_Int(C / 25 + 20, 100);
}

// The value goes through Compress_Rating_Scale as a float and is truncated back to int.
static int Compressed(int v) {
    return (int)Compress_Rating_Scale((float)v);
}

// Defensive tackles and ends get weighted tallies plus weight terms, so heavier players score
// higher here.
static int Pass_Rush_Grade(const GRADED_PLAYER* p) {
    int V = 2 * S(p, DEF_SOLO_TACKLES) + S(p, DEF_TACKLE_ASSISTS) + S(p, STAT_GAMES) / 2 +
            S(p, STAT_STARTS) / 2;
    if (p->nPosition == POS_DT)
        V = Mul_Div(V, 130, 100) + (p->nWeight - 200) / 3;
    else if (p->nPosition == POS_DE)
        V = Mul_Div(V, 112, 100) + (p->nWeight - 200) / 7 - 40;
    return Compressed(V / 10 + Signed_Root(4 * V) + 39);
}

// A lighter player adds more here: a defensive tackle of 310 gets 10 × 90 / 6 = 150.
static int Run_Stop_Grade(const GRADED_PLAYER* p) {
    int V = 50 * S(p, DEF_SACKS) + 50 * S(p, DEF_FORCED_FUMBLES) + 5 * S(p, STAT_GAMES) +
            5 * S(p, STAT_STARTS);
    if (p->nPosition == POS_DE || p->nPosition == POS_DT)
        V += 5 * S(p, DEF_PASSES_DEFENSED);
    if (p->nPosition == POS_DT)
        V += Mul_Div(10 * (400 - p->nWeight), 1, 6);
    else if (p->nPosition == POS_DE)
        V += Mul_Div(10 * (400 - p->nWeight), 1, 14);
    return Compressed(V / 100 + Signed_Root(V) + 44);
}

// Coverage and tackling share this root of E plus five points per game and per start.
static int Coverage_Grade(const GRADED_PLAYER* p, int E) {
    return Compressed(Signed_Root(E + 5 * S(p, STAT_GAMES) + 5 * S(p, STAT_STARTS)) + 40);
}

static int Playmaking_Grade(const GRADED_PLAYER* p) {
    int E = 315 * S(p, DEF_INTERCEPTIONS) + 60 * S(p, DEF_PASSES_DEFENSED) +
            375 * S(p, DEF_FORCED_FUMBLES) + 150 * S(p, DEF_FUMBLES_RECOVERED) +
            120 * S(p, DEF_TOUCHDOWNS) + 30 * S(p, DEF_SACKS) + 15 * S(p, STAT_STARTS) +
            15 * S(p, STAT_GAMES) + 75 * S(p, STAT_PUNT_RETURN_TOUCHDOWNS) +
            60 * S(p, STAT_KICK_RETURN_TOUCHDOWNS) + S(p, STAT_PUNT_RETURN_YARDS) / 3;
    return Compressed(Signed_Root(E) + 28);
}

// Tackle counts are halved for cornerbacks and cut to 70% for safeties before Coverage_Grade.
static int Tackling_Grade(const GRADED_PLAYER* p) {
    int E = 20 * S(p, STAT_TACKLES) + 12 * S(p, DEF_TACKLE_ASSISTS);
    if (p->nPosition == POS_CB)
        E = Mul_Div(E, 50, 100);
    else if (p->nPosition == POS_S)
        E = Mul_Div(E, 70, 100);
    return Coverage_Grade(p, E);
}

// Made kicks are taken per mille of attempts, where attempts add made-from-50-plus and remove
// attempts-from-50-plus. Q = 800 at an unchanged league rate gives 800 / 8 − 35 = 65. A result of
// 136 or more is set to 100, and floors from games and made kicks follow.
static int Kicking_Accuracy_Grade(const GRADED_PLAYER* p) {
    int Q = Mul_Div(
        1000, S(p, STAT_FIELD_GOALS_MADE),
        S(p, STAT_FIELD_GOALS_TRIED) + S(p, KICK_FG_MADE_50_PLUS) - S(p, KICK_FG_ATTEMPTS_50_PLUS));
    int V = Mul_Div(Q, Get_Historical_Average_Stat(STAT_FIELD_GOAL_RATE, KICKING_REFERENCE_YEAR),
                    H(STAT_FIELD_GOAL_RATE));
    V = V / 8 < 136 ? V / 8 - 35 : 100;
    V = Max_Int(V, S(p, STAT_GAMES) / 2 + 50);
    int B = Min_Int(S(p, STAT_FIELD_GOALS_MADE) + 65, V);
    return Max_Int(B, Signed_Root(S(p, STAT_FIELD_GOALS_MADE)) + S(p, STAT_GAMES) / 2 + 60);
}

// V counts kicks made from 40–49 once and from 50-plus 2.5 times. A longest kick under 20 counts
// as 45. Seasons before 2010 are boosted by up to 20/50, so 1990 multiplies W by 70/50.
static int Kicking_Distance_Grade(const GRADED_PLAYER* p) {
    int V =
        S(p, KICK_FG_MADE_40_49) + 2 * S(p, KICK_FG_MADE_50_PLUS) + S(p, KICK_FG_MADE_50_PLUS) / 2;
    int R = Clamp(Mul_Div(1000, V, S(p, STAT_FIELD_GOALS_TRIED) + 4), 0, 2000);
    int nLongest = S(p, KICK_LONGEST_FIELD_GOAL);
    int W = R + 27 * (nLongest < 20 ? 45 : nLongest);
    int nYear = Get_Season_Year();
    if (nYear < 2010)
        W = Mul_Div(W, 50 + Min_Int(2010 - nYear, 20), 50);
    W += 500;
    int X = Max_Int(Min_Int(Mul_Div(W, 70, 2000), 100), S(p, STAT_GAMES) / 3 + 10);
    return Max_Int(Min_Int(V + 65, X), Signed_Root(V) + S(p, STAT_GAMES) / 2 + 60);
}

// A player with no punts gets 70. An average of 500 gives 105, and in 2020 that is reduced by the
// capped 18 to 87, unless the punt-count floor is higher.
static int Punting_Grade(const GRADED_PLAYER* p) {
    if (S(p, KICK_PUNTS) == 0)
        return 70;
    int X = Mul_Div(S(p, STAT_PUNT_AVERAGE), 210, 1000);
    int nYear = Get_Season_Year();
    if (nYear > 1995)
        X -= Min_Int(nYear - 1995, 18);
    return Max_Int(Signed_Root(S(p, KICK_PUNTS)) + 60, X);
}

// Grades 220..223 of a kicker or a punter; others read 20 and are not cached.
static int Kicking_Grade(const GRADED_PLAYER* p, int nStat, int* pCacheable) {
    int bKicker = p->nPosition == POS_K;
    if (!bKicker && p->nPosition != POS_P) {
        *pCacheable = 0;
        return GRADE_FLOOR;
    }
    switch (nStat) {
    case STAT_KICKING_ACCURACY_GRADE:
        // A punter's kicking grades are half his punting grades plus 10. In the default case,
        // which is punting accuracy, a kicker takes half his kicking distance grade plus 10 and a
        // punter gets a fixed 70.
        return bKicker ? Kicking_Accuracy_Grade(p) : S(p, STAT_PUNTING_ACCURACY_GRADE) / 2 + 10;
    case STAT_KICKING_DISTANCE_GRADE:
        return bKicker ? Kicking_Distance_Grade(p) : S(p, STAT_PUNTING_DISTANCE_GRADE) / 2 + 10;
    case STAT_PUNTING_DISTANCE_GRADE:
        return bKicker ? S(p, STAT_KICKING_DISTANCE_GRADE) / 2 + 10 : Punting_Grade(p);
    default: return bKicker ? S(p, STAT_KICKING_DISTANCE_GRADE) / 2 + 10 : 70;
    }
}

// The float is truncated before the scout adjustment, then clamped to 20..99.
static int Scouted_Whole(const GRADED_PLAYER* p, float fValue) {
    return Clamp(Get_Scouted_Rating_Value(p->nTeam, p->nSlot, (int)fValue), GRADE_FLOOR,
                 GRADE_CEILING);
}

// Past age 25 this is the predicted overall grade. Younger players take the larger of scouted
// potential and overall, capped at O − 4 × age + 100; age 22 with O = 60 caps at 72.
static int Peak_Grade(const GRADED_PLAYER* p) {
    int P = Scouted_Whole(p, Get_Player_Potential(p->nTeam, p->nSlot));
    int O = SK(p, SEASON_PREDICTED, OVERALL_GRADE);
    P = Max_Int(P, O);
    return p->nAge > 25 ? O : Min_Int(P, O - 4 * p->nAge + 100);
}

static int Elusiveness_Grade(const GRADED_PLAYER* p) {
    int BS = Get_Player_Blocking_Score(p->nTeam, p->nSlot);
    int nAge = p->nAge;
    int nWeight = p->nWeight;
    int nPassBlocking = SK(p, SEASON_PREDICTED, STAT_PASS_BLOCKING_GRADE);
    switch (p->nPosition) {
    case POS_QB:
    case POS_RB:
    case POS_FB: {
        // Division by −7 truncates toward zero, so a blocking score of 85 takes 5 off and a score
        // of 15 adds 5.
        int B = Skill_Base(p) + (BS - 50) / -7;
        int X = Max_Int(
            Min_Int(H(STAT_YARDS_PER_RUSH) + S(p, OFF_RUSHES), S(p, STAT_YARDS_PER_RUSH)), 250);
        return Mul_Div(B, H(STAT_YARDS_PER_RUSH) + X, 2 * H(STAT_YARDS_PER_RUSH));
    }
    case POS_TE:
    case POS_WR: return Skill_Base(p) + (BS - 50) / -7 + Receiving_Depth_Term(p);
    case POS_T: return 43 + nPassBlocking / 10 - nAge / 2;
    case POS_G:
    case POS_C: return 40 + nPassBlocking / 10 - nAge / 2;
    case POS_DE: return 107 - nWeight / 10 - nAge;
    case POS_DT: return 84 - nAge / 2 - nWeight / 10;
    case POS_LB: return 82 - nAge / 3 - nWeight / 20;
    case POS_CB: return SK(p, SEASON_PREDICTED, STAT_COVERAGE_GRADE) / 4 - nAge / 2 + 70;
    case POS_S: return SK(p, SEASON_PREDICTED, STAT_COVERAGE_GRADE) / 5 - nAge / 2 + 67;
    default: return 70 - nAge;
    }
}

// Players outside the skill group stop at the base. Skill players add a touchdown-rate term, a
// catch term when yards after catch exceed 20, and 8 more unless they are quarterbacks.
static int Scoring_Grade(const GRADED_PLAYER* p) {
    int B = Skill_Base(p) + (Get_Player_Blocking_Score(p->nTeam, p->nSlot) - 50) / 10;
    if (p->nGroup != GROUP_SKILL)
        return B;
    B += (Mul_Div(
              39800 * S(p, OFF_RECEIVING_TOUCHDOWNS) + 99500 * S(p, OFF_RUSHING_TOUCHDOWNS) + 59700,
              100, 2110 * S(p, STAT_TOUCHES) + 232100) -
          100) /
         14;
    if (S(p, STAT_YARDS_AFTER_CATCH_AVERAGE) > 20)
        B += Catch_Rate_Term(p);
    return p->nPosition == POS_QB ? B : B + 8;
}

// Weighted skill base and reception rate are combined, then adjusted by position. Backs count
// receptions twice, and wide receivers above 80 are halved toward 80.
static int Hands_Grade(const GRADED_PLAYER* p) {
    int W = Skill_Base(p);
    int R = Is_Back(p) ? 2 * S(p, OFF_RECEPTIONS) : S(p, OFF_RECEPTIONS);
    int P = Mul_Div(100, R, S(p, STAT_STARTS) + 2 * S(p, STAT_GAMES) + 6);
    int BS = Get_Player_Blocking_Score(p->nTeam, p->nSlot);
    int g = (3 * (W - (BS - 50) / 7) + P / 3 + 50) / 4;
    if (Is_Receiver(p))
        g -= Receiving_Depth_Term(p);
    if (Is_Back(p))
        g = Mul_Div(g, H(STAT_YARDS_PER_RUSH) + Clamp(S(p, STAT_YARDS_PER_RUSH), 250, 750),
                    2 * H(STAT_YARDS_PER_RUSH));
    if (p->nPosition == POS_QB)
        g += 5;
    if (p->nPosition == POS_WR && g > 80)
        g = (g + 80) / 2;
    return g;
}

static int Speed_Grade(const GRADED_PLAYER* p) {
    // For players outside the skill group the grade returned is their age.
    if (p->nGroup != GROUP_SKILL)
        return p->nAge;
    int g = Max_Int(S(p, STAT_RUNNING_GRADE), S(p, STAT_RECEIVING_GRADE));
    if (p->nPosition != POS_QB) {
        g += Catch_Rate_Term(p);
        // First downs are compared with receptions: 45 first downs with 40 receptions give (100 −
        // 62) / 2 = 19.
        if (S(p, OFF_FIRST_DOWNS) > 0)
            g += (Mul_Div(100, S(p, OFF_FIRST_DOWNS) + 5, S(p, OFF_RECEPTIONS) + 10) - 62) / 2;
    }
    return g + 6;
}

// The kick and punt returning grades.
static int Return_Grade(const GRADED_PLAYER* p, int bPunts) {
    // Return values are always read from the predicted season, whatever p->nSeason holds.
    int nKick = SK(p, SEASON_PREDICTED, STAT_KICK_RETURN_VALUE);
    int nPunt = SK(p, SEASON_PREDICTED, STAT_PUNT_RETURN_VALUE);
    int F = bPunts ? nKick + 10 * nPunt : nPunt + 5 * nKick;
    if (p->nGroup == GROUP_SKILL) {
        F += bPunts ? 3 * SK(p, SEASON_PREDICTED, OFF_RECEPTIONS)
                    : SK(p, SEASON_PREDICTED, OFF_RUSHING_YARDS) / 8 +
                          SK(p, SEASON_PREDICTED, OFF_RECEIVING_YARDS) / 15 +
                          SK(p, SEASON_PREDICTED, OFF_RUSHES) / 2;
    } else if (F < 50) {
        F += SK(p, SEASON_PREDICTED, bPunts ? STAT_PLAYMAKING_GRADE : STAT_COVERAGE_GRADE) / 5 -
             Get_Player_Run_Block_Grade(p->nTeam, p->nSlot) / 3;
    }
    return Signed_Root(F) + 40;
}

// The games-per-season setting is held to 17 here, and written back when it was larger.
static int Durability_Grade(const GRADED_PLAYER* p) {
    int G = Get_Universe_Stat(UNIVERSE_SEASON_GAMES);
    if (G > MAX_SEASON_GAMES) {
        G = MAX_SEASON_GAMES;
        Set_Universe_Stat(UNIVERSE_SEASON_GAMES, G);
    }
    // Made kicks, extra points and games are set against attempts plus twice the season length,
    // giving C.
    int X = S(p, STAT_FIELD_GOALS_MADE) + 5 * S(p, KICK_EXTRA_POINTS_MADE) + S(p, STAT_GAMES);
    int C =
        Mul_Div(1000, X,
                5 * S(p, KICK_EXTRA_POINT_ATTEMPTS) + S(p, STAT_FIELD_GOALS_TRIED) / 2 + 2 * G) /
            5 -
        95;
    int V = Min_Int(X + 70, Max_Int(S(p, STAT_GAMES) + 45, C));
    return Max_Int(V, Signed_Root(X / 5) + S(p, STAT_GAMES) / 2 + 60);
}

// Four passing grades come from relative rates through Passing_Grade, and the touchdown grade
// reads a different score for the predicted season. Mobility uses rushing yards beyond rushes,
// less a sack term per pass attempt, and is scaled by (starts + 100) / 117.
static int Quarterback_Grade(const GRADED_PLAYER* p, int nStat) {
    switch (nStat) {
    case STAT_COMPLETION_GRADE: return Passing_Grade(S(p, STAT_RELATIVE_COMPLETION_RATE));
    case STAT_YARDS_PER_COMPLETION_GRADE:
        return Passing_Grade(S(p, STAT_RELATIVE_YARDS_PER_COMPLETION));
    case STAT_INTERCEPTION_GRADE: return Passing_Grade(S(p, STAT_RELATIVE_INTERCEPTION_SCORE));
    case STAT_TOUCHDOWN_GRADE:
        return Passing_Grade(S(p, p->nSeason == SEASON_PREDICTED ? STAT_TOUCHDOWN_SCORE
                                                                 : STAT_RELATIVE_TOUCHDOWN_RATE));
    default: {
        int X = Signed_Root(4 * S(p, OFF_RUSHING_YARDS) - 4 * S(p, OFF_RUSHES) + 100);
        int Y =
            Mul_Div(S(p, OFF_SACK_YARDS) + 8 * S(p, OFF_TIMES_SACKED), 20, S(p, OFF_PASS_ATTEMPTS));
        return Mul_Div(X + 62 - Y, S(p, STAT_STARTS) + 100, 117);
    }
    }
}

// Grades 200..204 of a player who is not a quarterback.
static int Passer_Grade_Of_Others(const GRADED_PLAYER* p, int nStat) {
    // Mobility comes from hands and scoring. A skill player's touchdown grade weights elusiveness,
    // scoring and speed 3:4:2. Any other grade is 40 for skill players and 20 otherwise.
    if (nStat == STAT_MOBILITY_GRADE)
        return S(p, STAT_HANDS_GRADE) / 2 + S(p, STAT_SCORING_GRADE) / 4;
    if (nStat == STAT_TOUCHDOWN_GRADE && p->nGroup == GROUP_SKILL)
        return (3 * S(p, STAT_ELUSIVENESS_GRADE) + 4 * S(p, STAT_SCORING_GRADE) +
                2 * S(p, STAT_SPEED_GRADE)) /
               9;
    return nStat != STAT_TOUCHDOWN_GRADE && p->nGroup == GROUP_SKILL ? 40 : 20;
}

// Grades 200..233 before the scouting step.
static int Compute_Grade(const GRADED_PLAYER* p, int nStat, int* pCacheable) {
    // Every id up to STAT_MOBILITY_GRADE is a passing grade and is split on quarterback or not
    // before the switch.
    if (nStat <= STAT_MOBILITY_GRADE)
        return p->nPosition == POS_QB ? Quarterback_Grade(p, nStat)
                                      : Passer_Grade_Of_Others(p, nStat);
    int bDefence = p->nGroup == GROUP_DEFENCE;
    switch (nStat) {
    case STAT_RUNNING_GRADE: return Run_Grade(p);
    case STAT_RECEIVING_GRADE: return Receive_Grade(p);
    case STAT_BALL_SECURITY_GRADE: return Ball_Security_Grade(p);
    // Under 21 games plus starts gives 70; 30 gives 2 × 30 + 30 = 90.
    case STAT_PLAYING_TIME_GRADE:
        return S(p, STAT_GAMES) + S(p, STAT_STARTS) < 21
                   ? 70
                   : 2 * (S(p, STAT_GAMES) + S(p, STAT_STARTS)) + 30;
    case STAT_WORKLOAD_GRADE: {
        if (p->nGroup != GROUP_SKILL)
            return S(p, STAT_PLAYING_TIME_GRADE);
        int V = S(p, STAT_TOUCHES) - 2 * S(p, STAT_STARTS) - 2 * S(p, STAT_GAMES) +
                S(p, OFF_RECEIVING_YARDS) / 5;
        if (p->nPosition == POS_QB)
            V += S(p, STAT_TOUCHES) + S(p, OFF_TIMES_SACKED) + S(p, OFF_PASS_ATTEMPTS) / 5;
        return Signed_Root(20 * V + 900) + 20;
    }
    case STAT_PASS_BLOCKING_GRADE: return Blocking_Grade(p, 0);
    case STAT_RUN_BLOCKING_GRADE: return Blocking_Grade(p, 1);
    case STAT_SACKS_ALLOWED_GRADE: return Sacks_Allowed_Grade(p);
    case STAT_LINEMAN_STRENGTH_GRADE: return Lineman_Strength_Grade(p);
    case STAT_PASS_RUSH_GRADE: return bDefence ? Pass_Rush_Grade(p) : 20;
    case STAT_RUN_STOP_GRADE: return bDefence ? Run_Stop_Grade(p) : 20;
    case STAT_COVERAGE_GRADE:
        return bDefence ? Coverage_Grade(
                              p, 95 * S(p, DEF_PASSES_DEFENSED) + 125 * S(p, DEF_INTERCEPTIONS))
                        : 20;
    case STAT_PLAYMAKING_GRADE: return bDefence ? Playmaking_Grade(p) : 20;
    case STAT_TACKLING_GRADE: return bDefence ? Tackling_Grade(p) : 20;
    case STAT_KICKING_ACCURACY_GRADE:
    case STAT_KICKING_DISTANCE_GRADE:
    case STAT_PUNTING_DISTANCE_GRADE:
    case STAT_PUNTING_ACCURACY_GRADE: return Kicking_Grade(p, nStat, pCacheable);
    case STAT_ELUSIVENESS_GRADE: return Elusiveness_Grade(p);
    case STAT_SCORING_GRADE: return Scoring_Grade(p);
    case STAT_HANDS_GRADE: return Hands_Grade(p);
    case STAT_SPEED_GRADE: return Speed_Grade(p);
    case STAT_KICK_RETURNING_GRADE: return Return_Grade(p, 0);
    case STAT_PUNT_RETURNING_GRADE: return Return_Grade(p, 1);
    case STAT_DURABILITY_GRADE: return Durability_Grade(p);
    default: return 0;  // 214, 224
    }
}

// ---- summaries 299..305 ---------------------------------------------------------------------------

static int Return_Value(const GRADED_PLAYER* p, int nYards, int nTouchdowns, int nAverage,
                        int nDivisor) {
    // The sum is 64-bit so that multiplying by the average cannot overflow before the division,
    // and the result saturates to int. For example, 1000 yards and 2 touchdowns give X = 550.
    int64_t X = S(p, nYards) / 2 + 25 * (int64_t)S(p, nTouchdowns);
    return X == 0 ? 0 : Saturate_To_Int(Mul_Div_Wide(X * S(p, nAverage), 1, nDivisor));
}

// A rating of 70 gives 300, and ratings of 50 or less give 0.
static int Return_Rating_Value(const GRADED_PLAYER* p, int nRating) {
    float fRating = Get_Player_Rating(p->nTeam, p->nSlot, nRating);
    return Max_Int(0, (int)((fRating - 50.0f) * 15.0f));
}

// This is the 1-based rank in the team's list for the player's position. Team indices at or beyond
// LEAGUE_TEAM_COUNT, and players not listed, give 0.
static int Get_Depth_Chart_Level(const GRADED_PLAYER* p) {
    if (p->nTeam >= LEAGUE_TEAM_COUNT)
        return 0;
    int nCount = Count_Team_Position_Players(p->nTeam, p->nPosition);
    for (int i = 0; i < nCount; i++)
        if (Get_Team_Position_Player(p->nTeam, p->nPosition, i) == p->nSlot)
            return i + 1;
    return 0;
}

static int Value_For_Money(const GRADED_PLAYER* p) {
    float W = Get_Player_Overall_Rating(p->nTeam, p->nSlot) - 50.0f;
    float X = Get_Player_Potential(p->nTeam, p->nSlot) - 50.0f;
    W = W > 0.0f ? W : 0.0f;
    X = X > 0.0f ? X : 0.0f;
    // W is truncated before multiplying. Overall and potential of 60 give 10 × 10 = 100, then 2 ×
    // (100 × 10 / 10) = 200, which is then scaled per mille of cap impact.
    int nProduct = (int)((float)(int)W * X);
    int nValue = (int)(2.0f * (nProduct * X / 10.0f));
    return Mul_Div(1000, nValue,
                   Get_Player_Vital_Stat(p->nTeam, p->nSlot, VITAL_NORMALIZED_CAP_IMPACT));
}

static int Compute_Summary(const GRADED_PLAYER* p, int nStat) {
    int bReturner = Is_Returner_Position(p->nTeam, p->nSlot);
    int bPredicted = p->nSeason == SEASON_PREDICTED;
    switch (nStat) {
    case STAT_PROSPECT_VALUE: {
        int nOverall = (int)Get_Player_Overall_Rating(p->nTeam, p->nSlot);
        int nPotential = (int)Get_Player_Potential(p->nTeam, p->nSlot);
        // The integer ratings are averaged with truncation and capped at 100.
        return Min_Int((nOverall + nPotential) / 2, 100);
    }
    case STAT_KICK_RETURN_VALUE:
        return bReturner ? Return_Value(p, STAT_KICK_RETURN_YARDS, STAT_KICK_RETURN_TOUCHDOWNS,
                                        STAT_KICK_RETURN_AVERAGE, 260)
                         : 0;
    case STAT_PUNT_RETURN_VALUE:
        return bReturner ? Return_Value(p, STAT_PUNT_RETURN_YARDS, STAT_PUNT_RETURN_TOUCHDOWNS,
                                        STAT_PUNT_RETURN_AVERAGE, 85)
                         : 0;
    case STAT_KICK_RETURN_GRADE:
        if (!bReturner)
            return 0;
        return bPredicted ? Return_Rating_Value(p, RATING_KICK_RETURNS)
                          : S(p, STAT_KICK_RETURN_VALUE);
    case STAT_PUNT_RETURN_GRADE:
        if (!bReturner)
            return 0;
        return bPredicted ? Return_Rating_Value(p, RATING_PUNT_RETURNS)
                          : S(p, STAT_PUNT_RETURN_VALUE);
    case STAT_DEPTH_CHART_LEVEL: return Get_Depth_Chart_Level(p);
    case STAT_VALUE_FOR_MONEY: return Value_For_Money(p);
    default: return 0;
    }
}

// *pCacheable starts at 1 and only Kicking_Grade clears it. Card grades are checked first, then
// summaries, overall and peak, and only computed grades get the final scout step.
int Get_Player_Grade_Stat(int nTeam, int nSlot, int nSeason, int nStat, int* pCacheable) {
    *pCacheable = 1;
    GRADED_PLAYER player;
    player.nTeam = nTeam;
    player.nSlot = nSlot;
    player.nSeason = nSeason;
    player.nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    player.nGroup = Get_Position_Group(player.nPosition);
    player.nAge = Get_Player_Age(nTeam, nSlot);
    player.nWeight = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_WEIGHT);
    if (nStat >= FIRST_CARD_GRADE_STAT)
        return Get_Card_Grade(nTeam, nSlot, nSeason, nStat);
    if (nStat >= FIRST_SUMMARY_STAT)
        return Compute_Summary(&player, nStat);
    if (nStat == OVERALL_GRADE)
        return Scouted_Whole(&player, Get_Player_Overall_Rating(nTeam, nSlot));
    if (nStat == PEAK_GRADE)
        return Peak_Grade(&player);
    int nValue = Compute_Grade(&player, nStat, pCacheable);
    // Non-kickers' kicking grades leave here as 20, unscouted and uncached.
    if (!*pCacheable)
        return nValue;
    return Clamp(Get_Scouted_Rating_Value(nTeam, nSlot, nValue), GRADE_FLOOR, GRADE_CEILING);
}
