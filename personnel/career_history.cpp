// Past seasons of a new player: his college years (and for an older record his earlier seasons)
// invented from his ratings, so that his statistics pages are not empty. Each season is built in
// the current-season statistics (season kind 0), scaled to the games he played, made consistent,
// copied into a career season line and cleared again.
#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "personnel/personnel_internal.h"

// With experience 2 this gives seven seasons; experience -5 or lower gives none, since the season
// loop in Generate_Player_Career_History then never runs.
#define HISTORY_EXTRA_SEASONS 5  // a prospect (experience -1) has four college seasons
// Season i (the oldest is 0) is shifted by 3 x (i - 4) rating points and stored with level i - 4,
// so a prospect's four seasons get shifts -12, -9, -6 and -3 and levels -4 to -1.
#define NEWEST_SEASON_LEVEL 4    // level of a season = its index - 4
// Written as the marker of every season line this file stores.
#define HISTORY_MARKER 128
#define RATING_SHIFT_PER_SEASON 3
#define BASE_GAMES 12
#define MISSED_GAMES_ROLL 6
// The spread passed to Draw_Random_Around around each season's start-share base; the drawn share
// is then kept within 0..100 percent.
#define START_SHARE_ROLL 20
// The scale divisor is (17000 + games / 2) / games: 17 games give 1000 and 12 games give 1417.
#define FULL_SEASON_GAMES 17000  // 17 games in thousandths
#define STAT_NOISE_ROLL 200
// A figure below this has its noise passed through Mul_Div(noise, 35, 2 x value + 3), so the
// divisor is 3 for a zero figure and 65 for a figure of 31.
#define SMALL_STAT 32
// Return lines are made only for a rating strictly above this.
#define RETURNS_ABOVE 65.0f

// Start-share bases of the newest seasons, oldest first; earlier seasons have none.
static const int kStartShareBases[] = {10, 60, 110, 130};
// Four, so only the four newest seasons get a nonzero base.
#define START_SHARE_SEASONS ((int)(sizeof(kStartShareBases) / sizeof(kStartShareBases[0])))

// Defensive weights c0..c6 of tackles, assists, sacks, forced fumbles, passes defended,
// interceptions and fumble recoveries, DE..S.
static const float kDefensiveRows[5][7] = {
    {3.0f, 2.0f, 2.0f, 0.2f, 0.2f, 0.05f, 0.15f},    // DE
    {2.5f, 2.5f, 1.0f, 0.1f, 0.25f, 0.05f, 0.15f},   // DT
    {6.0f, 4.5f, 1.0f, 0.25f, 0.75f, 0.25f, 0.15f},  // LB
    {3.5f, 1.5f, 0.3f, 0.15f, 2.0f, 0.5f, 0.05f},    // CB
    {5.0f, 2.5f, 0.3f, 0.1f, 1.5f, 0.4f, 0.1f},      // S
};

// The season-line work of one player: his ratings as shifted for the season, his participation.
typedef struct HISTORY_SEASON {
    int nTeam;
    int nSlot;
    // Chooses the line generator and, for defenders, the weight row at position minus POS_DE, so
    // DE, DT, LB, CB and S must stay consecutive constants in the table's order.
    int nPosition;
    // The stored rating plus the season shift, raised to RATING_FLOOR when lower; nothing caps it
    // above.
    float afRatings[RATING_COUNT];
    // With 10 starts in 12 games this is 7 + 3.6 = 10.6; most counts below are proportional to it.
    float fPlay;  // 0.7 x starts + 0.3 x games
} HISTORY_SEASON;

// Every read and write here works on the current-season statistics, which are cleared after each
// invented season is stored.
static int Get_Stat(int nTeam, int nSlot, int nStat) {
    return Get_Player_Stat(nTeam, nSlot, SEASON_CURRENT, nStat);
}

static void Set_Stat(int nTeam, int nSlot, int nStat, int nValue) {
    Set_Player_Stat(nTeam, nSlot, SEASON_CURRENT, nStat, nValue);
}

// Reads back a figure already stored, so a later figure is based on the truncated value, as for
// defensive and return touchdowns.
static int Get_Work_Stat(const HISTORY_SEASON* pSeason, int nStat) {
    return Get_Stat(pSeason->nTeam, pSeason->nSlot, nStat);
}

// Stores a computed figure as a whole number, cut toward zero.
static void Set_Work_Stat(const HISTORY_SEASON* pSeason, int nStat, float fValue) {
    // 2.9 is stored as 2 and -0.5 as 0; figures of -1 or less stay negative.
    Set_Stat(pSeason->nTeam, pSeason->nSlot, nStat, (int)fValue);
}

// ---- one season's line from the ratings ---------------------------------------------------------

static void Generate_Passer_Line(const HISTORY_SEASON* p, float fRushing) {
    const float* r = p->afRatings;
    float w = p->fPlay;
    float fRun = (fRushing + r[RATING_MOBILITY]) / 2.0f;
    // Accuracy 70 with play 10 gives (170 x 30 / 170) x 10 = 300 attempts, and completions (70 /
    // 300 + 0.43) x 300 = 199.
    float a = (r[RATING_ACCURACY] + 100.0f) * 30.0f / 170.0f * w;
    float c = (r[RATING_ACCURACY] / 300.0f + 0.43f) * a;
    Set_Work_Stat(p, OFF_PASS_ATTEMPTS, a);
    Set_Work_Stat(p, OFF_COMPLETIONS, c);
    Set_Work_Stat(p, OFF_INTERCEPTIONS, (105.0f - r[RATING_CONTROL]) / 1400.0f * a);
    Set_Work_Stat(p, OFF_PASSING_YARDS, (r[RATING_DISTANCE] + 50.0f) * c / 10.0f);
    Set_Work_Stat(p, OFF_PASSING_TOUCHDOWNS, a * r[RATING_RED_ZONE] / 1000.0f);
    // The steeper term wins above a run rating of about 62.8; below it the shallow term still
    // gives a few carries.
    float fRuns = Max_Float((fRun - 60.0f) / 1.8f, (fRun - 35.0f) / 18.0f) * w;
    float fYards = Max_Float(0.0f, (fRun - 20.0f) * fRuns / 10.0f);
    Set_Work_Stat(p, OFF_RUSHES, fRuns);
    Set_Work_Stat(p, OFF_RUSHING_YARDS, fYards);
    // One rushing touchdown per full 100 yards.
    Set_Work_Stat(p, OFF_RUSHING_TOUCHDOWNS, fYards / 100.0f);
    // Mobility 70 and 300 attempts give 40 x 300 / 1000 = 12 sacks and 108 sack yards.
    float k = (110.0f - r[RATING_MOBILITY]) * a / 1000.0f;
    Set_Work_Stat(p, OFF_TIMES_SACKED, k);
    Set_Work_Stat(p, OFF_SACK_YARDS, 9.0f * k);
}

static void Generate_Back_Line(const HISTORY_SEASON* p, float fRushing, float fReceiving) {
    const float* r = p->afRatings;
    float w = p->fPlay;
    int bFullback = p->nPosition == POS_FB;
    // Fullbacks carry 5 times play, other backs 20 times; yards are fRushing / 12.5 a carry, so
    // 62.5 gives 5.0.
    float fRuns = (bFullback ? 5.0f : 20.0f) * w;
    Set_Work_Stat(p, OFF_RUSHES, fRuns);
    Set_Work_Stat(p, OFF_RUSHING_YARDS, fRushing / 12.5f * fRuns);
    if (bFullback)
        Set_Work_Stat(p, OFF_RUSHING_TOUCHDOWNS, (r[RATING_POWER] - 25.0f) * w / 40.0f);
    else
        Set_Work_Stat(p, OFF_RUSHING_TOUCHDOWNS,
                      (r[RATING_POWER] + r[RATING_RED_ZONE] - 75.0f) * w / 60.0f);
    // Receiving yards grow with the square of fReceiving's distance from 50: fReceiving 62 and
    // play 12 give 144 yards, 16 receptions and no touchdown (0.96 truncated).
    float v = (fReceiving - 50.0f) * (fReceiving - 50.0f) * w / 12.0f;
    float q = v / 9.0f;
    Set_Work_Stat(p, OFF_RECEIVING_YARDS, v);
    Set_Work_Stat(p, OFF_RECEPTIONS, q);
    Set_Work_Stat(p, OFF_RECEIVING_TOUCHDOWNS, v / 150.0f);
    // Targets per reception fall as fReceiving plus Hands rises: a sum of 150 gives 1.25.
    Set_Work_Stat(p, OFF_TARGETS, (1.5f - (fReceiving + r[RATING_HANDS]) / 600.0f) * q);
    // Yards after catch scale with the carries, not the receptions.
    Set_Work_Stat(p, OFF_YARDS_AFTER_CATCH, (r[RATING_POWER] + r[RATING_VISION]) / 275.0f * fRuns);
    Set_Work_Stat(p, OFF_FIRST_DOWNS, r[RATING_VISION] / 125.0f * q);
}

// Tight ends and wide receivers: catches, then a few runs on end-arounds.
static void Generate_Receiver_Line(const HISTORY_SEASON* p, float fRushing, float fReceiving) {
    const float* r = p->afRatings;
    float w = p->fPlay;
    int bTightEnd = p->nPosition == POS_TE;
    // A wide receiver with fReceiving 63 and play 12 gets 84 receptions, 0.25 x 63 x 84 = 1323
    // yards and 8 touchdowns.
    float q = bTightEnd ? (fReceiving - 20.0f) * w / 12.0f : fReceiving / 9.0f * w;
    float v = bTightEnd ? fReceiving / 5.5f * q : 0.25f * fReceiving * q;
    Set_Work_Stat(p, OFF_RECEPTIONS, q);
    Set_Work_Stat(p, OFF_RECEIVING_YARDS, v);
    if (bTightEnd)
        Set_Work_Stat(p, OFF_RECEIVING_TOUCHDOWNS, r[RATING_POWER] / 70.0f * v / 125.0f);
    else
        Set_Work_Stat(p, OFF_RECEIVING_TOUCHDOWNS, v / 150.0f);
    // Base of the targets-per-reception factor, before the fReceiving plus Hands sum over 500 is
    // taken off.
    float fDrops = bTightEnd ? 1.65f : 1.7f;
    Set_Work_Stat(p, OFF_TARGETS, (fDrops - (fReceiving + r[RATING_HANDS]) / 500.0f) * q);
    Set_Work_Stat(p, OFF_YARDS_AFTER_CATCH, (r[RATING_POWER] + r[RATING_VISION]) * v / 300.0f);
    Set_Work_Stat(p, OFF_FIRST_DOWNS, r[RATING_VISION] / (bTightEnd ? 110.0f : 100.0f) * q);
    int nRuns = 0;
    int nYards = 0;
    // End-arounds are random and not scaled by play: each try is a run when Draw_Random(300) falls
    // below fRushing, and a run adds its draw less six, so a draw under 6 loses yards.
    int nTries = bTightEnd ? 3 : 5;
    for (int n = 0; n < nTries; n++) {
        if ((float)Draw_Random(300) < fRushing) {
            nRuns++;
            nYards += Draw_Random(25) - 6;
        }
    }
    Set_Work_Stat(p, OFF_RUSHES, (float)nRuns);
    Set_Work_Stat(p, OFF_RUSHING_YARDS, (float)nYards);
}

static void Generate_Defender_Line(const HISTORY_SEASON* p) {
    const float* r = p->afRatings;
    const float* c = kDefensiveRows[p->nPosition - POS_DE];
    float w = p->fPlay;
    // One turnover factor feeds both forced fumbles and interceptions: Turnovers 75 with play 12
    // gives 12.
    float d = (r[RATING_TURNOVERS] - 25.0f) / 50.0f * w;
    // Tackling 75, play 12 and the DE weight 3 give 36 solo tackles.
    Set_Work_Stat(p, DEF_SOLO_TACKLES, (r[RATING_TACKLING] - 25.0f) / 50.0f * w * c[0]);
    Set_Work_Stat(p, DEF_TACKLE_ASSISTS, (r[RATING_RUN_DEFENSE] - 25.0f) / 50.0f * w * c[1]);
    Set_Work_Stat(p, DEF_SACKS, (r[RATING_PASS_RUSH] - 25.0f) / 50.0f * w * c[2]);
    Set_Work_Stat(p, DEF_FORCED_FUMBLES, c[3] * d);
    Set_Work_Stat(p, DEF_PASSES_DEFENSED, (r[RATING_PASS_COVERAGE] - 25.0f) / 50.0f * w * c[4]);
    Set_Work_Stat(p, DEF_INTERCEPTIONS, c[5] * d);
    // Fumble recoveries depend on play and the position weight alone.
    Set_Work_Stat(p, DEF_FUMBLES_RECOVERED, c[6] * w);
    int nTakeaways = Get_Work_Stat(p, DEF_INTERCEPTIONS) + Get_Work_Stat(p, DEF_FUMBLES_RECOVERED);
    // Speed 35 gives no touchdowns whatever the takeaways.
    Set_Work_Stat(p, DEF_TOUCHDOWNS, (r[RATING_SPEED] - 35.0f) / 125.0f * (float)nTakeaways);
}

static void Generate_Kicker_Line(const HISTORY_SEASON* p) {
    float fAccuracy = p->afRatings[RATING_FG_ACCURACY];
    float fDistance = p->afRatings[RATING_FG_DISTANCE];
    float w = p->fPlay;
    // Accuracy 77 with play 12 gives 60 extra-point attempts but 66 made; Fix_Kicking_Season later
    // caps each made figure at its attempts.
    Set_Work_Stat(p, KICK_EXTRA_POINT_ATTEMPTS, 5.0f * w);
    Set_Work_Stat(p, KICK_EXTRA_POINTS_MADE, fAccuracy / 70.0f * 5.0f * w);
    Set_Work_Stat(p, KICK_FG_ATTEMPTS_UNDER_30, 2.0f * w);
    // h serves both short ranges: accuracy 77 and play 12 give 1200, so 30 made under 30 yards and
    // 26 from 30-39, each against 24 attempts.
    float h = (fAccuracy - 27.0f) * 2.0f * w;
    Set_Work_Stat(p, KICK_FG_MADE_UNDER_30, h / 40.0f);
    Set_Work_Stat(p, KICK_FG_ATTEMPTS_30_39, 2.0f * w);
    Set_Work_Stat(p, KICK_FG_MADE_30_39, h / 45.0f);
    float g = 0.8f * w;
    Set_Work_Stat(p, KICK_FG_ATTEMPTS_40_49, g);
    Set_Work_Stat(p, KICK_FG_MADE_40_49, (fAccuracy + fDistance - 110.0f) * g / 50.0f);
    // A distance rating under 60 gives negative 50-plus attempts.
    float f = (fDistance - 60.0f) * w / 30.0f;
    Set_Work_Stat(p, KICK_FG_ATTEMPTS_50_PLUS, f);
    Set_Work_Stat(p, KICK_FG_MADE_50_PLUS, (fDistance - 50.0f) * f / 35.0f);
    // Distance 80 with a 50-plus make sets the longest at 80 / 3 + 30 = 56; otherwise it is 44
    // plus Draw_Random(5).
    if (Get_Work_Stat(p, KICK_FG_MADE_50_PLUS) > 0)
        Set_Work_Stat(p, KICK_LONGEST_FIELD_GOAL, fDistance / 3.0f + 30.0f);
    else
        Set_Work_Stat(p, KICK_LONGEST_FIELD_GOAL, (float)(44 + Draw_Random(5)));
}

static void Generate_Punter_Line(const HISTORY_SEASON* p) {
    int nLongBonus = Draw_Random(12);
    float fDistance = p->afRatings[RATING_PUNT_DISTANCE];
    float k = 5.0f * p->fPlay;
    Set_Work_Stat(p, KICK_PUNTS, k);
    // Distance 70 gives 45 yards a punt; with play 12 there are 60 punts and the longest is 6 + 38
    // + 14 plus the bonus.
    Set_Work_Stat(p, KICK_PUNT_YARDS, fDistance / 70.0f * k * 45.0f);
    Set_Work_Stat(p, KICK_LONGEST_PUNT, k / 10.0f + 38.0f + fDistance / 5.0f + (float)nLongBonus);
    Set_Work_Stat(p, KICK_TOUCHBACKS, (100.0f - p->afRatings[RATING_PUNT_ACCURACY]) / 250.0f * k);
}

// Kick and punt returns of any good returner.
static void Generate_Return_Lines(const HISTORY_SEASON* p) {
    float fKick = p->afRatings[RATING_KICK_RETURNS];
    if (fKick > RETURNS_ABOVE) {
        // Kick return rating 80 with play 12 gives 36 returns and 960 yards; touchdowns are the
        // stored yards over 400 in integer division, here 2.
        float fReturns = (fKick - 50.0f) / 10.0f * p->fPlay;
        Set_Work_Stat(p, STAT_KICK_RETURNS, fReturns);
        Set_Work_Stat(p, STAT_KICK_RETURN_YARDS, fKick / 3.0f * fReturns);
        Set_Work_Stat(p, STAT_KICK_RETURN_TOUCHDOWNS,
                      (float)(Get_Work_Stat(p, STAT_KICK_RETURN_YARDS) / 400));
    }
    float fPunt = p->afRatings[RATING_PUNT_RETURNS];
    if (fPunt > RETURNS_ABOVE) {
        // Punt return rating 80 with play 12 gives 30 returns, 300 yards and 300 / 250 = 1
        // touchdown.
        float fReturns = (fPunt - 50.0f) / 12.0f * p->fPlay;
        Set_Work_Stat(p, STAT_PUNT_RETURNS, fReturns);
        Set_Work_Stat(p, STAT_PUNT_RETURN_YARDS, 0.125f * fPunt * fReturns);
        Set_Work_Stat(p, STAT_PUNT_RETURN_TOUCHDOWNS,
                      (float)(Get_Work_Stat(p, STAT_PUNT_RETURN_YARDS) / 250));
    }
}

// The ratings are read shifted by the season's rating shift; the stored ones stay as they are.
void Generate_Season_Stat_Line(int nTeam, int nSlot, float fStarts, int nGames, int nRatingShift) {
    HISTORY_SEASON season;
    season.nTeam = nTeam;
    season.nSlot = nSlot;
    season.nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    season.fPlay = 0.7f * fStarts + 0.3f * (float)nGames;
    for (int nRating = 0; nRating < RATING_COUNT; nRating++) {
        float fValue = Get_Player_Rating(nTeam, nSlot, nRating) + (float)nRatingShift;
        season.afRatings[nRating] = fValue < RATING_FLOOR ? RATING_FLOOR : fValue;
    }
    const float* r = season.afRatings;
    // The weights add to 1, so fRushing stays on the rating scale; fReceiving likewise takes 0.6
    // from six ratings and 0.4 from Receiving.
    float fRushing = 0.2f * r[RATING_SPEED] + 0.2f * r[RATING_POWER] + 0.25f * r[RATING_QUICKNESS] +
                     0.25f * r[RATING_VISION] + 0.1f * r[RATING_HANDS];
    float fReceiving = 0.1f * (r[RATING_SPEED] + r[RATING_QUICKNESS] + r[RATING_POWER] +
                               r[RATING_VISION] + r[RATING_HANDS] + r[RATING_RED_ZONE]) +
                       0.4f * r[RATING_RECEIVING];
    // Any position not listed gets only the return lines.
    switch (season.nPosition) {
    case POS_QB: Generate_Passer_Line(&season, fRushing); break;
    case POS_RB:
    case POS_FB: Generate_Back_Line(&season, fRushing, fReceiving); break;
    case POS_TE:
    case POS_WR: Generate_Receiver_Line(&season, fRushing, fReceiving); break;
    case POS_DE:
    case POS_DT:
    case POS_LB:
    case POS_CB:
    case POS_S: Generate_Defender_Line(&season); break;
    case POS_K: Generate_Kicker_Line(&season); break;
    case POS_P: Generate_Punter_Line(&season); break;
    default: break;
    }
    // Run for every position, so a defender or receiver with a return rating above 65 also gets
    // returns.
    Generate_Return_Lines(&season);
}

// ---- scaling to the games played and consistency ---------------------------------------------

void Scale_Season_Stats_To_Games(int nTeam, int nSlot, int nGames) {
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    int bKicking = nPosition == POS_K || nPosition == POS_P;
    int nScale = nGames == 0 ? 0 : (FULL_SEASON_GAMES + nGames / 2) / nGames;
    for (int nStat = 0; nStat < SEASON_STAT_STORED; nStat++) {
        int nNoise = 0;
        // Figures up to STAT_STARTS get no noise; the caller overwrites games and starts
        // afterwards.
        if (nStat > STAT_STARTS)
            nNoise = Draw_Random_Around(0, STAT_NOISE_ROLL);
        int nStatScale = nScale;
        // Longest punt and field goal of kickers and punters keep the divisor 1000 whatever the
        // games, with half the noise.
        if (bKicking && (nStat == KICK_LONGEST_PUNT || nStat == KICK_LONGEST_FIELD_GOAL)) {
            nStatScale = 1000;
            nNoise /= 2;
        } else if (nPosition == POS_K && nStat >= KICK_EXTRA_POINT_ATTEMPTS &&
                   nStat <= KICK_FG_MADE_50_PLUS) {
            nStatScale = 2 * nScale;
            nNoise *= 5;
        }
        int nValue = Get_Player_Stat(nTeam, nSlot, SEASON_CURRENT, nStat);
        if (nValue < SMALL_STAT)
            nNoise = Mul_Div(nNoise, 35, 2 * nValue + 3);
        int nScaled = Mul_Div(nValue, 1000 + nNoise, nStatScale);
        // Noise never turns a non-negative figure negative; a figure already negative can stay
        // negative.
        if (nScaled < 0 && nValue >= 0)
            nScaled = 0;
        Set_Player_Stat(nTeam, nSlot, SEASON_CURRENT, nStat, nScaled);
    }
}

static void Clear_Negative_Stats(int nTeam, int nSlot, int nFirst, int nLast) {
    // Covers every stat index from nFirst to nLast inclusive, so the ranges used rely on the order
    // of the stat constants.
    for (int nStat = nFirst; nStat <= nLast; nStat++) {
        if (Get_Stat(nTeam, nSlot, nStat) < 0)
            Set_Stat(nTeam, nSlot, nStat, 0);
    }
}

static void Cap_Stat(int nTeam, int nSlot, int nStat, int nMost) {
    if (Get_Stat(nTeam, nSlot, nStat) > nMost)
        Set_Stat(nTeam, nSlot, nStat, nMost);
}

static void Fix_Lineman_Season(int nTeam, int nSlot) {
    int nBase = Get_Stat(nTeam, nSlot, LINE_PENALTIES);
    // Penalty yards are held between 6 and 9 per penalty, then rounded to the nearest 5: 47
    // becomes 45 and 48 becomes 50.
    int nValue = Clamp(Get_Stat(nTeam, nSlot, LINE_PENALTY_YARDS), 6 * nBase, 9 * nBase);
    Set_Stat(nTeam, nSlot, LINE_PENALTY_YARDS, nValue - (nValue + 2) % 5 + 2);
    Clear_Negative_Stats(nTeam, nSlot, STAT_KICK_RETURNS, STAT_PUNT_RETURN_TOUCHDOWNS);
    // Return yards are capped at 31 a kick return and 17 a punt return, after negatives in the
    // return figures are cleared.
    Cap_Stat(nTeam, nSlot, STAT_KICK_RETURN_YARDS, 31 * Get_Stat(nTeam, nSlot, STAT_KICK_RETURNS));
    Cap_Stat(nTeam, nSlot, STAT_PUNT_RETURN_YARDS, 17 * Get_Stat(nTeam, nSlot, STAT_PUNT_RETURNS));
    // A touchdown count whose yards fall below 225 each for kicks or 175 each for punts is cleared
    // to zero, not lowered: 2 kick touchdowns need 450 yards.
    if (Get_Stat(nTeam, nSlot, STAT_KICK_RETURN_YARDS) <
        225 * Get_Stat(nTeam, nSlot, STAT_KICK_RETURN_TOUCHDOWNS))
        Set_Stat(nTeam, nSlot, STAT_KICK_RETURN_TOUCHDOWNS, 0);
    if (Get_Stat(nTeam, nSlot, STAT_PUNT_RETURN_YARDS) <
        175 * Get_Stat(nTeam, nSlot, STAT_PUNT_RETURN_TOUCHDOWNS))
        Set_Stat(nTeam, nSlot, STAT_PUNT_RETURN_TOUCHDOWNS, 0);
}

static void Fix_Kicking_Season(int nTeam, int nSlot) {
    // Steps through attempt and made pairs, so each made figure must directly follow its attempts;
    // 66 extra points made against 60 attempts becomes 60.
    for (int nStat = KICK_EXTRA_POINT_ATTEMPTS; nStat <= KICK_FG_ATTEMPTS_50_PLUS; nStat += 2)
        Cap_Stat(nTeam, nSlot, nStat + 1, Get_Stat(nTeam, nSlot, nStat));
    // A longest field goal over 68 or longest punt over 75 is replaced by the Derive_ functions.
    if (Get_Stat(nTeam, nSlot, KICK_LONGEST_FIELD_GOAL) > 68)
        Derive_Longest_Field_Goal(nTeam, nSlot, SEASON_CURRENT);
    if (Get_Stat(nTeam, nSlot, KICK_LONGEST_PUNT) > 75)
        Derive_Longest_Punt(nTeam, nSlot, SEASON_CURRENT);
}

void Fix_Season_Stat_Line(int nTeam, int nSlot) {
    switch (Get_Position_Group(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION))) {
    case GROUP_SKILL: {
        // A quarterback's interceptions against his touchdown passes alike.
        int nLeast = (Get_Stat(nTeam, nSlot, OFF_YARDS_AFTER_CATCH) + 10) / 20;
        // Targets are raised to at least the yards after catch over 20, rounded: 250 yards after
        // catch means at least 13 targets.
        if (Get_Stat(nTeam, nSlot, OFF_TARGETS) < nLeast)
            Set_Stat(nTeam, nSlot, OFF_TARGETS, nLeast);
        break;
    }
    case GROUP_LINE: Fix_Lineman_Season(nTeam, nSlot); break;
    case GROUP_DEFENCE: {
        // Negatives are cleared first, so the passes-thrown-at floor uses a non-negative
        // completions figure.
        Clear_Negative_Stats(nTeam, nSlot, DEF_SOLO_TACKLES, DEF_COMPLETIONS_ALLOWED);
        int nAllowed = Get_Stat(nTeam, nSlot, DEF_COMPLETIONS_ALLOWED);
        if (Get_Stat(nTeam, nSlot, DEF_PASSES_THROWN_AT) < nAllowed)
            Set_Stat(nTeam, nSlot, DEF_PASSES_THROWN_AT, nAllowed);
        break;
    }
    case GROUP_KICKERS: Fix_Kicking_Season(nTeam, nSlot); break;
    default: break;
    }
}

// ---- storing and the whole history --------------------------------------------------------------

void Store_History_Season(int nTeam, int nSlot, int nYear, int nLevel) {
    // Free agents get no stored season, though the caller still clears their current-season
    // figures.
    if (nTeam == FREE_AGENT_TEAM)
        return;
    // The line is added under the current season year and team; its year is then replaced by the
    // invented season's year.
    int nLine = Add_Player_Season_Line(nTeam, nSlot, Get_Season_Year(), nTeam);
    // With no line to add, the season is dropped without notice.
    if (nLine == NO_SEASON_LINE)
        return;
    for (int nStat = 0; nStat < SEASON_STAT_STORED; nStat++)
        Set_Season_Line_Stat(nLine, nStat, Get_Stat(nTeam, nSlot, nStat));
    Set_Season_Line_Year(nLine, nYear);
    Set_Season_Line_Marker(nLine, HISTORY_MARKER);
    // Levels run from -4 for the oldest season upward, so only the first four are negative.
    Set_Season_Line_Flag(nLine, nLevel);
}

// d(6) + d(6) - d(6) - d(6) - d(6): the games a season's injuries cost, up to every game.
static int Draw_Missed_Games(int nAvailable) {
    int nMissed = Draw_Random(MISSED_GAMES_ROLL);
    nMissed += Draw_Random(MISSED_GAMES_ROLL);
    for (int n = 0; n < 3; n++)
        nMissed -= Draw_Random(MISSED_GAMES_ROLL);
    // A negative total means no games missed.
    return Clamp(nMissed, 0, nAvailable);
}

void Generate_Player_Career_History(int nTeam, int nSlot, int nYearOffset) {
    int nSeasons = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE) + HISTORY_EXTRA_SEASONS;
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    for (int i = 0; i < nSeasons; i++) {
        // Each season offers 12 plus Draw_Random(2) games before injuries.
        int nAvailable = BASE_GAMES + Draw_Random(2);
        int nGames = nAvailable - Draw_Missed_Games(nAvailable);
        int nFromNewest = nSeasons - 1 - i;
        // The newest season takes base 130, then 110, 60 and 10 going back; older ones take 0, so
        // a veteran's early seasons have few starts.
        int nBase = nFromNewest < START_SHARE_SEASONS
                        ? kStartShareBases[START_SHARE_SEASONS - 1 - nFromNewest]
                        : 0;
        int nShare = Clamp(Draw_Random_Around(nBase, START_SHARE_ROLL), 0, 100);
        int nStarts = Mul_Div(nGames, nShare, 100);

        Generate_Season_Stat_Line(nTeam, nSlot, (float)nStarts, nGames,
                                  RATING_SHIFT_PER_SEASON * (i - NEWEST_SEASON_LEVEL));
        Scale_Season_Stats_To_Games(nTeam, nSlot, nGames);
        // Games and starts are set after the scaling, which would otherwise have rescaled and
        // noised them.
        Set_Stat(nTeam, nSlot, STAT_GAMES, nGames);
        Set_Stat(nTeam, nSlot, STAT_STARTS, nStarts);
        // Kickers and punters have their longest kicks worked out again after scaling.
        if (nPosition == POS_K || nPosition == POS_P) {
            Derive_Longest_Field_Goal(nTeam, nSlot, SEASON_CURRENT);
            Derive_Longest_Punt(nTeam, nSlot, SEASON_CURRENT);
        }
        Fix_Season_Stat_Line(nTeam, nSlot);
        // A prospect's four seasons with offset 0 get the years four to one before the current
        // one.
        Store_History_Season(nTeam, nSlot, Get_Season_Year() + i + nYearOffset - nSeasons,
                             i - NEWEST_SEASON_LEVEL);
        // Cleared so the next season starts from zeros: each generator writes only some figures,
        // and the scaling reads all of them.
        Clear_Player_Season_Stats(nTeam, nSlot, SEASON_CURRENT);
    }
}
