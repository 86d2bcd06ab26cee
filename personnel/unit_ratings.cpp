// Team unit strengths: five unit ratings from the depth charts, their composites, the power
// score and the league ranks. A team's ratings are kept until a write reaches its players (one to
// a player's injury alone does not: no rating reads who is hurt) or a new season starts; a rating
// is kept only when working it out drew no random number and wrote nothing, so a repair that
// draws runs on every call as it would without the keeping.
#include <string.h>

#include "database/games.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/teams.h"
#include "personnel/personnel_internal.h"

#define MISSING_RATING 20
#define BROKEN_POSITION_VALUE 25
#define BONUS_THRESHOLD 75
#define PASS_RUSH_BONUS_THRESHOLD 90
#define RECENT_SPANS 3

// The n-th man of a position on the depth chart; NO_SLOT_BYTE when there is none.
static int Depth_Player(int nTeam, int nPosition, int n) {
    if (nTeam < 0 || nTeam > LAST_DRAFT_POOL_TEAM)
        return NO_SLOT_BYTE;
    return Get_Team_Position_Player(nTeam, nPosition, n);
}

// A stored rating read with the repair rule; a missing player reads the floor.
static int Rating(int nTeam, int nSlot, int nRating) {
    if (!Is_Valid_Player_Index(nTeam, nSlot))
        return MISSING_RATING;
    return (int)Get_Player_Rating(nTeam, nSlot, nRating);
}

static int Depth_Rating(int nTeam, int nPosition, int n, int nRating) {
    return Rating(nTeam, Depth_Player(nTeam, nPosition, n), nRating);
}

static int Rush(int nTeam, int nPosition, int n) {
    return Depth_Rating(nTeam, nPosition, n, RATING_RUSHING);
}

static int Rec(int nTeam, int nPosition, int n) {
    return Depth_Rating(nTeam, nPosition, n, RATING_RECEIVING_SKILL);
}

// The position value of the n-th man of a position; a broken one gets new ratings first.
static int Pos(int nTeam, int nPosition, int n) {
    if (nTeam < 0 || nTeam > LAST_DRAFT_POOL_TEAM)
        return MISSING_RATING;
    int nSlot = Depth_Player(nTeam, nPosition, n);
    int nValue = (int)Compute_Position_Rating(nTeam, nSlot, nPosition);
    if (nValue < BROKEN_POSITION_VALUE && Is_Valid_Player_Index(nTeam, nSlot)) {
        Generate_Player_Ratings(nTeam, nSlot);
        nValue = (int)Compute_Position_Rating(nTeam, nSlot, nPosition);
    }
    return nValue;
}

// The part of a rating above a threshold times a factor, truncated; 0 at or below it.
static int Bonus_Above(int nValue, int nThreshold, float fFactor) {
    return nValue > nThreshold ? (int)((nValue - nThreshold) * fFactor) : 0;
}

enum KEPT_KIND {
    KEPT_RUNNING,
    KEPT_PASSING,
    KEPT_RUN_DEFENSE,
    KEPT_PASS_DEFENSE,
    KEPT_SPECIAL_TEAMS,
    KEPT_STARTERS,
    KEPT_OVERALL,
    KEPT_KINDS
};

typedef struct KEPT_RATING {
    int bKept;
    uint64_t uVersion;  // of the team's players' abilities
    int nYear;
    int nValue;
} KEPT_RATING;

static KEPT_RATING s_aaKept[TOTAL_NUMBER_OF_TEAMS][KEPT_KINDS];

static int Keep_Rating(int nTeam, int nKind, int (*pWorkOut)(int nTeam)) {
    if (nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS || !Are_Derived_Caches_On())
        return pWorkOut(nTeam);
    KEPT_RATING* pKept = &s_aaKept[nTeam][nKind];
    uint64_t uVersion = Get_Team_Abilities_Version(nTeam);
    int nYear = Get_Season_Year();
    if (pKept->bKept && pKept->uVersion == uVersion && pKept->nYear == nYear)
        return pKept->nValue;
    uint64_t uDraws = Count_Random_Draws();
    int nValue = pWorkOut(nTeam);
    pKept->bKept = Count_Random_Draws() == uDraws && Get_Team_Abilities_Version(nTeam) == uVersion;
    pKept->uVersion = uVersion;
    pKept->nYear = nYear;
    pKept->nValue = nValue;
    return nValue;
}

static int Work_Out_Running_Unit(int nTeam) {
    int nYear = Get_Season_Year();
    int nDivisor = 6 + (nYear < 2000) + (nYear <= 1984);
    int nLine = (3 * (Depth_Rating(nTeam, POS_T, 0, RATING_RUN_BLOCKING) +
                      Depth_Rating(nTeam, POS_T, 1, RATING_RUN_BLOCKING) +
                      Depth_Rating(nTeam, POS_C, 0, RATING_RUN_BLOCKING)) +
                 4 * (Depth_Rating(nTeam, POS_G, 0, RATING_RUN_BLOCKING) +
                      Depth_Rating(nTeam, POS_G, 1, RATING_RUN_BLOCKING)) +
                 2 * Depth_Rating(nTeam, POS_TE, 0, RATING_RUN_BLOCKING) +
                 Depth_Rating(nTeam, POS_TE, 1, RATING_RUN_BLOCKING) +
                 Depth_Rating(nTeam, POS_FB, 0, RATING_RUN_BLOCKING)) /
                7;
    int nSum = Pos(nTeam, POS_RB, 0) + Rush(nTeam, POS_RB, 0);
    if (nYear < 2000)
        nSum += Rush(nTeam, POS_RB, 0);
    if (nYear <= 1984)
        nSum += Rush(nTeam, POS_FB, 0);
    nSum += (Pos(nTeam, POS_C, 0) + Pos(nTeam, POS_T, 0) + Pos(nTeam, POS_T, 1) +
             Pos(nTeam, POS_G, 0) + Pos(nTeam, POS_G, 1)) /
            5;
    nSum += nLine;
    nSum += Bonus_Above(Rush(nTeam, POS_QB, 0), BONUS_THRESHOLD, 0.5f);
    nSum += Bonus_Above(Rush(nTeam, POS_RB, 1), BONUS_THRESHOLD, 0.5f);
    return nSum * 12 / nDivisor - 217;
}

static int Work_Out_Passing_Unit(int nTeam) {
    int nSum = 3 * (Pos(nTeam, POS_QB, 0) + Depth_Rating(nTeam, POS_QB, 0, RATING_ACCURACY) +
                    Depth_Rating(nTeam, POS_QB, 0, RATING_DISTANCE) +
                    Depth_Rating(nTeam, POS_QB, 0, RATING_CONTROL) +
                    Depth_Rating(nTeam, POS_QB, 0, RATING_RED_ZONE));
    nSum += Depth_Rating(nTeam, POS_T, 0, RATING_PASS_BLOCKING) +
            Depth_Rating(nTeam, POS_T, 1, RATING_PASS_BLOCKING);
    nSum += (Depth_Rating(nTeam, POS_G, 0, RATING_PASS_BLOCKING) +
             Depth_Rating(nTeam, POS_G, 1, RATING_PASS_BLOCKING) +
             Depth_Rating(nTeam, POS_C, 0, RATING_PASS_BLOCKING)) *
            2 / 3;
    nSum += Rec(nTeam, POS_WR, 0) + Rec(nTeam, POS_WR, 1) + Pos(nTeam, POS_WR, 0) +
            Pos(nTeam, POS_WR, 1);
    nSum += (Rec(nTeam, POS_WR, 2) + Rec(nTeam, POS_WR, 3) + Rec(nTeam, POS_WR, 4) +
             Pos(nTeam, POS_WR, 2) + Pos(nTeam, POS_WR, 3) + Pos(nTeam, POS_WR, 4)) /
            3;
    nSum += Bonus_Above(Rec(nTeam, POS_TE, 0), BONUS_THRESHOLD, 1.0f);
    nSum += Bonus_Above(Rec(nTeam, POS_TE, 1), BONUS_THRESHOLD, 0.5f);
    nSum += Bonus_Above(Rec(nTeam, POS_RB, 0), BONUS_THRESHOLD, 0.5f);
    nSum += Bonus_Above(Rec(nTeam, POS_FB, 0), BONUS_THRESHOLD, 0.5f);
    return nSum * 10 / 25 - 46;
}

// One rating summed over the first nCount men of a position.
static int Sum_Depth_Rating(int nTeam, int nPosition, int nCount, int nRating) {
    int nSum = 0;
    for (int n = 0; n < nCount; n++)
        nSum += Depth_Rating(nTeam, nPosition, n, nRating);
    return nSum;
}

static int Sum_Pos(int nTeam, int nPosition, int nCount) {
    int nSum = 0;
    for (int n = 0; n < nCount; n++)
        nSum += Pos(nTeam, nPosition, n);
    return nSum;
}

static int Work_Out_Run_Defense_Unit(int nTeam) {
    int nSum = Sum_Depth_Rating(nTeam, POS_DE, 2, RATING_RUN_DEFENSE) +
               Sum_Depth_Rating(nTeam, POS_DT, 2, RATING_RUN_DEFENSE) +
               Sum_Depth_Rating(nTeam, POS_LB, 4, RATING_RUN_DEFENSE);
    nSum += Sum_Depth_Rating(nTeam, POS_S, 2, RATING_RUN_DEFENSE) / 2;
    nSum += (Sum_Pos(nTeam, POS_DE, 2) + Sum_Pos(nTeam, POS_DT, 2)) / 2;
    nSum += Sum_Pos(nTeam, POS_LB, 4) / 2;
    return nSum * 12 / 13 - 102;
}

static int Work_Out_Pass_Defense_Unit(int nTeam) {
    int nSum = Sum_Depth_Rating(nTeam, POS_CB, 2, RATING_PASS_COVERAGE) +
               Sum_Pos(nTeam, POS_CB, 2) + Sum_Pos(nTeam, POS_S, 2);
    nSum += Sum_Depth_Rating(nTeam, POS_S, 2, RATING_PASS_COVERAGE) / 2;
    nSum += (Sum_Depth_Rating(nTeam, POS_DE, 2, RATING_PASS_RUSH) +
             Sum_Depth_Rating(nTeam, POS_DT, 2, RATING_PASS_RUSH)) /
            2;
    nSum += Sum_Depth_Rating(nTeam, POS_LB, 4, RATING_PASS_RUSH) / 2;
    for (int n = 0; n < 2; n++)
        nSum += Bonus_Above(Depth_Rating(nTeam, POS_DE, n, RATING_PASS_RUSH),
                            PASS_RUSH_BONUS_THRESHOLD, 1.0f);
    return nSum * 10 / 11 - 35;
}

static int Work_Out_Special_Teams_Unit(int nTeam) {
    int nKicker = (Pos(nTeam, POS_K, 0) + 2 * Depth_Rating(nTeam, POS_K, 0, RATING_FG_ACCURACY) +
                   Depth_Rating(nTeam, POS_K, 0, RATING_FG_DISTANCE)) /
                  2;
    int nPunter = (Pos(nTeam, POS_P, 0) + Depth_Rating(nTeam, POS_P, 0, RATING_PUNT_DISTANCE)) / 2;
    int nReturner = nTeam >= 0 && nTeam <= LAST_DRAFT_POOL_TEAM ? 1 : 0;
    int nPuntReturns =
        nReturner ? Rating(nTeam, Get_Team_Returner(nTeam, PUNT_RETURNER), RATING_PUNT_RETURNS)
                  : MISSING_RATING;
    int nKickReturns =
        nReturner ? Rating(nTeam, Get_Team_Returner(nTeam, KICK_RETURNER), RATING_KICK_RETURNS)
                  : MISSING_RATING;
    int nSum = nKicker + nPunter + nPuntReturns / 2 + nKickReturns / 2;
    return nSum * 12 / 4 - 277;
}

int Rate_Running_Unit(int nTeam) {
    return Keep_Rating(nTeam, KEPT_RUNNING, Work_Out_Running_Unit);
}

int Rate_Passing_Unit(int nTeam) {
    return Keep_Rating(nTeam, KEPT_PASSING, Work_Out_Passing_Unit);
}

int Rate_Run_Defense_Unit(int nTeam) {
    return Keep_Rating(nTeam, KEPT_RUN_DEFENSE, Work_Out_Run_Defense_Unit);
}

int Rate_Pass_Defense_Unit(int nTeam) {
    return Keep_Rating(nTeam, KEPT_PASS_DEFENSE, Work_Out_Pass_Defense_Unit);
}

int Rate_Special_Teams_Unit(int nTeam) {
    return Keep_Rating(nTeam, KEPT_SPECIAL_TEAMS, Work_Out_Special_Teams_Unit);
}

int Get_Team_Unit_Rating(int nTeam, int nUnit) {
    switch (nUnit) {
    case UNIT_PASSING: return Rate_Passing_Unit(nTeam);
    case UNIT_RUN_DEFENSE: return Rate_Run_Defense_Unit(nTeam);
    case UNIT_PASS_DEFENSE: return Rate_Pass_Defense_Unit(nTeam);
    case UNIT_SPECIAL_TEAMS: return Rate_Special_Teams_Unit(nTeam);
    default: return Rate_Running_Unit(nTeam);
    }
}

int Get_Team_Offense_Strength(int nTeam) {
    return 7 * Rate_Passing_Unit(nTeam) + 3 * Rate_Running_Unit(nTeam);
}

int Get_Team_Defense_Strength(int nTeam) {
    return 4 * Rate_Run_Defense_Unit(nTeam) + 6 * Rate_Pass_Defense_Unit(nTeam);
}

// A league team in use, or one of the pools above the league.
static int Is_Rated_Team(int nTeam) {
    if (nTeam >= LEAGUE_TEAM_COUNT && nTeam <= LAST_DRAFT_POOL_TEAM)
        return 1;
    return nTeam >= 0 && nTeam < LEAGUE_TEAM_COUNT &&
           Get_Team_Stat(nTeam, TEAM_CONTROL) != CONTROL_NOT_IN_USE;
}

// A unit's first slot is asked for again only after a draw, which a created player or new
// ratings may have brought with them.
static int Work_Out_Starters_Rating(int nTeam) {
    static const int kUnitSize[UNIT_COUNT] = {11, 11, 2};
    int anFirst[UNIT_COUNT];
    uint64_t auDraws[UNIT_COUNT] = {UINT64_MAX, UINT64_MAX, UINT64_MAX};  // not asked yet
    int nSum = 0;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
        int nUnit = Get_Position_Unit(nPosition);
        if (nUnit < 0)
            continue;
        if (auDraws[nUnit] != Count_Random_Draws()) {
            anFirst[nUnit] = Find_Or_Create_Team_Unit_Player(nTeam, nUnit);
            auDraws[nUnit] = Count_Random_Draws();
        }
        int nFirst = anFirst[nUnit];
        if (nSlot > nFirst + kUnitSize[nUnit] - 1)
            continue;
        int nValue = (int)Get_Checked_Overall_Rating(nTeam, nSlot);
        nSum += nPosition == POS_QB ? 2 * nValue : nValue;
    }
    return nSum / 25;
}

int Get_Team_Starters_Rating(int nTeam) {
    if (nTeam < 0 || nTeam >= LEAGUE_TEAM_COUNT)
        return 0;
    return Keep_Rating(nTeam, KEPT_STARTERS, Work_Out_Starters_Rating);
}

// The units and the starters weighed together; kept as a whole under the same key as its parts.
static int Work_Out_Overall_Strength(int nTeam) {
    int nRunning = Rate_Running_Unit(nTeam);
    int nPassing = Rate_Passing_Unit(nTeam);
    int nRunDefense = Rate_Run_Defense_Unit(nTeam);
    int nPassDefense = Rate_Pass_Defense_Unit(nTeam);
    int nSpecial = Rate_Special_Teams_Unit(nTeam);
    int nStarters = Get_Team_Starters_Rating(nTeam);
    return ((nSpecial + 3 * nRunDefense + 5 * nPassing) * 3 + 13 * nPassDefense + 10 * nRunning) /
               5 +
           2 * nStarters;
}

int Are_Kept_Unit_Ratings_Current(void) {
    static int (*const kWorkOut[KEPT_KINDS])(int nTeam) = {
        Work_Out_Running_Unit,      Work_Out_Passing_Unit,       Work_Out_Run_Defense_Unit,
        Work_Out_Pass_Defense_Unit, Work_Out_Special_Teams_Unit, Work_Out_Starters_Rating,
        Work_Out_Overall_Strength};
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        for (int nKind = 0; nKind < KEPT_KINDS; nKind++) {
            const KEPT_RATING* pKept = &s_aaKept[nTeam][nKind];
            if (pKept->bKept && pKept->uVersion == Get_Team_Abilities_Version(nTeam) &&
                pKept->nYear == Get_Season_Year() && kWorkOut[nKind](nTeam) != pKept->nValue)
                return 0;
        }
    }
    return 1;
}

int Get_Team_Overall_Strength(int nTeam) {
    if (!Is_Rated_Team(nTeam))
        return 0;
    return Keep_Rating(nTeam, KEPT_OVERALL, Work_Out_Overall_Strength);
}

// The power score with the league's results gathered in one pass.
static int Power_Score(int nTeam, const LEAGUE_RESULTS* pResults) {
    if (!Is_Rated_Team(nTeam))
        return 0;
    static const int kSpans[RECENT_SPANS] = {5, 3, 1};
    int nForm =
        2 * (Get_Team_Record_Char(nTeam, YEARLY_WINS) - Get_Team_Record_Char(nTeam, YEARLY_LOSSES));
    for (int n = 0; n < RECENT_SPANS; n++) {
        int nGames = Min_Int(kSpans[n], pResults->anRecentCount[nTeam]);
        for (int nGame = 0; nGame < nGames; nGame++)
            nForm += pResults->aanRecent[nTeam][nGame];
    }
    return 15 * nForm + Get_Team_Overall_Strength(nTeam) +
           2 * (pResults->anScored[nTeam] - pResults->anAllowed[nTeam]);
}

int Get_Team_Power_Score(int nTeam) {
    if (!Is_Rated_Team(nTeam))
        return 0;
    LEAGUE_RESULTS results;
    Gather_League_Results(&results);
    return Power_Score(nTeam, &results);
}

// How many league teams have a strictly greater value than the rated team; the values are asked
// for in team order after the rated team's.
template <typename VALUE>
static int Count_Teams_Above(int nTeam, VALUE value) {
    int nValue = value(nTeam);
    int nAbove = 0;
    int nCount = Count_Active_Teams();
    for (int nOther = 0; nOther < nCount; nOther++) {
        if (nOther != nTeam && value(nOther) > nValue)
            nAbove++;
    }
    return nAbove;
}

static int Rank_If_Rated(int nTeam, int (*pValue)(int nTeam)) {
    return Is_Rated_Team(nTeam) ? Count_Teams_Above(nTeam, pValue) : 0;
}

int Get_Team_Offense_Rank(int nTeam) {
    return Rank_If_Rated(nTeam, Get_Team_Offense_Strength);
}

int Get_Team_Defense_Rank(int nTeam) {
    return Rank_If_Rated(nTeam, Get_Team_Defense_Strength);
}

int Get_Team_Overall_Rank(int nTeam) {
    return Rank_If_Rated(nTeam, Get_Team_Overall_Strength);
}

int Get_Team_Power_Rank(int nTeam) {
    int nRank = 0;
    Rank_Teams_By_Power(&nTeam, &nRank, 1);
    return nRank;
}

// The ranks of several teams by one value, each as Rank_If_Rated gives it. The values worked out
// for one rank serve the next while the kept tables are on and working them out drew and wrote
// nothing, so each rank reads what it would read alone.
template <typename VALUE>
static void Rank_Teams(const int* anTeams, int* anRanks, int nCount, VALUE value) {
    int anValues[TOTAL_NUMBER_OF_TEAMS];
    uint8_t abKnown[TOTAL_NUMBER_OF_TEAMS] = {0};
    for (int i = 0; i < nCount; i++) {
        int nTeam = anTeams[i];
        if (!Is_Rated_Team(nTeam)) {
            anRanks[i] = 0;
            continue;
        }
        uint64_t uDraws = Count_Random_Draws();
        uint64_t uVersion = Get_League_Players_Version();
        anRanks[i] = Count_Teams_Above(nTeam, [&](int nOther) {
            if (!abKnown[nOther]) {
                anValues[nOther] = value(nOther);
                abKnown[nOther] = 1;
            }
            return anValues[nOther];
        });
        if (!Are_Derived_Caches_On() || Count_Random_Draws() != uDraws ||
            Get_League_Players_Version() != uVersion)
            memset(abKnown, 0, sizeof abKnown);
    }
}

// The league's results are read once for all the ranks.
void Rank_Teams_By_Power(const int* anTeams, int* anRanks, int nCount) {
    LEAGUE_RESULTS results;
    int bGathered = 0;
    Rank_Teams(anTeams, anRanks, nCount, [&](int nTeam) {
        if (!bGathered)
            Gather_League_Results(&results);
        bGathered = 1;
        return Power_Score(nTeam, &results);
    });
}

void Rank_Teams_By_Offense(const int* anTeams, int* anRanks, int nCount) {
    Rank_Teams(anTeams, anRanks, nCount, Get_Team_Offense_Strength);
}

void Rank_Teams_By_Defense(const int* anTeams, int* anRanks, int nCount) {
    Rank_Teams(anTeams, anRanks, nCount, Get_Team_Defense_Strength);
}

int Get_Team_Stat_Rank(int nTeam, int nStat) {
    static int (*const kUnitRaters[])(int nTeam) = {Rate_Running_Unit, Rate_Passing_Unit,
                                                    Rate_Run_Defense_Unit, Rate_Pass_Defense_Unit,
                                                    Rate_Special_Teams_Unit};
    if (nStat < UNIT_STAT_RUNNING || nStat > UNIT_STAT_SPECIAL_TEAMS)
        return 0;
    return Rank_If_Rated(nTeam, kUnitRaters[nStat - UNIT_STAT_RUNNING]);
}
