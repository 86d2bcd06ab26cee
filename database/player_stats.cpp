// Player statistics: the four stored season kinds of the record and the linked career lines,
// their accessors, the one read path for stored and derived statistics and the cache of
// predicted derived values used during a week's games.
#include <string.h>

#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/database_internal.h"
#include "database/player_internal.h"
#include "database/player_stats_internal.h"

#define PREDICTED_LONGEST_FIELD_GOAL_LIMIT 67
#define LAST_CACHED_STAT 146  // ids 147..154 are looked up but never stored
// Derived ids served elsewhere: grades, summaries and card-game values.
#define FIRST_GRIDIRON_SKILL_STAT 400
#define LAST_GRIDIRON_SKILL_STAT 410
#define GRIDIRON_SALARY_STAT 411
#define GRIDIRON_VALUE_STAT 412
#define EARLY_SEASON_PROGRESS 120  // per mille: before this the previous season's games count

int gDerivedStatCache[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM][DERIVED_STAT_CACHE_SIZE];
int gDerivedStatCache2[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM][DERIVED_STAT_CACHE2_SIZE];
int gDerivedStatCacheOn;

static int Is_Record_Kind(int nSeason) {
    return nSeason >= SEASON_CURRENT && nSeason < SEASON_FIRST_LINE;
}

static int Is_Line_Kind(int nSeason) {
    return nSeason >= SEASON_FIRST_LINE && nSeason < SEASON_KIND_COUNT;
}

static int Get_Linked_Line(int nTeam, int nSlot, int nSeason) {
    return Get_Player_Season_Line(nTeam, nSlot, nSeason - SEASON_FIRST_LINE);
}

// ---- stored statistics -------------------------------------------------------------------------

// The stored statistics of a record kind, to write; a base rating reads the predicted line, a
// player's worth last season's, no kept table the others. Team, slot and kind are valid.
static int32_t* Edit_Stored_Stats(int nTeam, int nSlot, int nSeason) {
    PLAYER_EDIT eEdit = nSeason == SEASON_PREDICTED || nSeason == SEASON_PREVIOUS
                            ? EDIT_PLAYER_DATA
                            : EDIT_PLAYER_UNKEPT;
    return Edit_Player_Record(nTeam, nSlot, eEdit)->aanSeasonStats[nSeason];
}

// A kicker's or punter's career longest is the longest of his stored career value, last season
// and every career line; it is written back.
static int Get_Career_Longest(int nTeam, int nSlot, int nStat) {
    const int32_t* pStats = Get_Player_Record(nTeam, nSlot)->aanSeasonStats[SEASON_CAREER];
    int nLongest = Max_Int(pStats[nStat], 0);
    nLongest = Max_Int(nLongest, Get_Player_Stat(nTeam, nSlot, SEASON_PREVIOUS, nStat));
    for (int nLink = 0; nLink < SEASON_LINK_COUNT; nLink++) {
        int nLine = Get_Player_Season_Line(nTeam, nSlot, nLink);
        if (nLine >= 0)
            nLongest = Max_Int(nLongest, Get_Season_Line_Stat(nLine, nStat));
    }
    if (pStats[nStat] != nLongest)
        Edit_Stored_Stats(nTeam, nSlot, SEASON_CAREER)[nStat] = nLongest;
    return nLongest;
}

// Stored statistic 0..19 of a used slot and a kind 0..33.
static int Get_Stored_Stat(int nTeam, int nSlot, int nSeason, int nStat) {
    if (Is_Line_Kind(nSeason)) {
        int nLine = Get_Linked_Line(nTeam, nSlot, nSeason);
        return nLine < 0 ? 0 : Get_Season_Line_Stat(nLine, nStat);
    }
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    if (nSeason == SEASON_CAREER && Get_Position_Side(nPosition) == SIDE_KICKING &&
        (nStat == KICK_LONGEST_PUNT || nStat == KICK_LONGEST_FIELD_GOAL))
        return Get_Career_Longest(nTeam, nSlot, nStat);
    int nValue = gTeams[nTeam].aPlayers[nSlot].aanSeasonStats[nSeason][nStat];
    if (nSeason == SEASON_PREDICTED && nStat == KICK_LONGEST_FIELD_GOAL &&
        Get_Position_Group(nPosition) == GROUP_KICKERS)
        nValue = Min_Int(nValue, PREDICTED_LONGEST_FIELD_GOAL_LIMIT);
    return nValue;
}

// Reports a bad index with the setter's message; 1 when the indexes are good.
static int Check_Stat_Indexes(int nTeam, int nSlot, int nSeason, int nStat, int nValue) {
    const char* szWhat = NULL;
    if (nSlot < 0 || nSlot >= PLAYERS_PER_TEAM)
        szWhat = "nSlot";
    else if (nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS)
        szWhat = "nTeam";
    else if (nStat < 0 || nStat >= SEASON_STAT_STORED)
        szWhat = "nStat";
    if (szWhat == NULL)
        return 1;
    Report_Error(
        "Invalid %s in Set_Player_Stat(nTeam = %d, nSlot = %d, nSeason = %d, nStat = %d, "
        "nValue = %d)",
        szWhat, nTeam, nSlot, nSeason, nStat, nValue);
    return 0;
}

// A kind outside 0..33 is ignored: it would write past the record.
void Set_Player_Stat(int nTeam, int nSlot, int nSeason, int nStat, int nValue) {
    if (!Check_Stat_Indexes(nTeam, nSlot, nSeason, nStat, nValue))
        return;
    if (Is_Record_Kind(nSeason)) {
        Edit_Stored_Stats(nTeam, nSlot, nSeason)[nStat] = nValue;
    } else if (Is_Line_Kind(nSeason)) {
        int nLine = Get_Linked_Line(nTeam, nSlot, nSeason);
        if (nLine >= 0)
            Set_Season_Line_Stat(nLine, nStat, nValue);
    }
}

// The 20 stored numbers of a record kind as they are, without the repairs of a read; zeros for
// an index out of range.
void Get_Player_Season_Block(int nTeam, int nSlot, int nSeason, int* anStats) {
    int bValid = Is_Valid_Player_Index(nTeam, nSlot) && Is_Record_Kind(nSeason);
    for (int nStat = 0; nStat < SEASON_STAT_STORED; nStat++)
        anStats[nStat] = bValid ? gTeams[nTeam].aPlayers[nSlot].aanSeasonStats[nSeason][nStat] : 0;
}

// One write of the 20 numbers, and none when they are held already; nothing for an index out of
// range.
void Set_Player_Season_Block(int nTeam, int nSlot, int nSeason, const int* anStats) {
    if (!Is_Valid_Player_Index(nTeam, nSlot) || !Is_Record_Kind(nSeason))
        return;
    const int32_t* pStored = gTeams[nTeam].aPlayers[nSlot].aanSeasonStats[nSeason];
    if (memcmp(pStored, anStats, SEASON_STAT_STORED * sizeof(int32_t)) == 0)
        return;
    memcpy(Edit_Stored_Stats(nTeam, nSlot, nSeason), anStats, SEASON_STAT_STORED * sizeof(int32_t));
}

void Add_Player_Stat(int nTeam, int nSlot, int nSeason, int nStat, int nValue) {
    if (Is_Record_Kind(nSeason)) {
        int nOld = 0;
        if (Is_Valid_Player_Index(nTeam, nSlot) && nStat >= 0 && nStat < SEASON_STAT_STORED)
            nOld = gTeams[nTeam].aPlayers[nSlot].aanSeasonStats[nSeason][nStat];
        Set_Player_Stat(nTeam, nSlot, nSeason, nStat, nOld + nValue);
    } else if (Is_Line_Kind(nSeason) && Is_Valid_Player_Index(nTeam, nSlot)) {
        int nLine = Get_Linked_Line(nTeam, nSlot, nSeason);
        if (nLine >= 0)
            Add_Season_Line_Stat(nStat, nLine, nValue);
    }
}

// The three writes of a credit each with its own checks, for a statistic or slot out of range. Out
// of line, so that the credit of a used slot saves no registers.
[[gnu::noinline]] static void Add_Season_Credit_Apart(int nTeam, int nSlot, int nStat,
                                                      int nAmount) {
    Add_Current_Season_Line_Stat(nTeam, nSlot, nStat, nAmount);
    Add_Player_Stat(nTeam, nSlot, SEASON_CURRENT, nStat, nAmount);
    Add_Player_Stat(nTeam, nSlot, SEASON_CAREER, nStat, nAmount);
}

// One record lookup for the three: the current season's line, the current season and the career.
// The line is looked up (and made) once, at the first statistic in range, unless *pLine holds one.
void Add_Player_Season_Credits_Kept_Line(int nTeam, int nSlot, int* pLine,
                                         const STAT_CREDIT* aCredits, int nCount) {
    if (!Is_Player_Slot_Used(nTeam, nSlot)) {
        for (int n = 0; n < nCount; n++)
            Add_Season_Credit_Apart(nTeam, nSlot, aCredits[n].nStat, aCredits[n].nAmount);
        return;
    }
    // Both kinds are written as Edit_Stored_Stats writes them: no kept table reads them.
    int32_t(*aanStats)[SEASON_STAT_STORED] =
        Edit_Player_Record(nTeam, nSlot, EDIT_PLAYER_UNKEPT)->aanSeasonStats;
    int nLine = *pLine;
    int bLineFound = nLine != NO_SEASON_LINE;
    for (int n = 0; n < nCount; n++) {
        int nStat = aCredits[n].nStat;
        int nAmount = aCredits[n].nAmount;
        if (nStat < 0 || nStat >= SEASON_STAT_STORED) {
            Add_Season_Credit_Apart(nTeam, nSlot, nStat, nAmount);
            continue;
        }
        if (!bLineFound) {
            nLine = Get_Current_Season_Line(nTeam, nSlot);
            bLineFound = 1;
        }
        Add_Season_Line_Stat(nStat, nLine, nAmount);
        aanStats[SEASON_CURRENT][nStat] += nAmount;
        aanStats[SEASON_CAREER][nStat] += nAmount;
    }
    *pLine = nLine;
}

// ---- a game's credits ---------------------------------------------------------------------------

// Where a credit adds what reaches nothing, so that each credit adds to every row without a test.
static int32_t s_anScratchRow[SEASON_STAT_STORED];
static int16_t s_anScratchCounters[GAME_PLAYER_COUNTERS];
static const int8_t NO_COUNTERS[SEASON_STAT_STORED] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                       -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The current and career totals of a team's category; scratch rows when out of range.
static void Find_Totals_Rows(int nTeam, int nCategory, int32_t** panCurrent, int32_t** panCareer) {
    *panCurrent = s_anScratchRow;
    *panCareer = s_anScratchRow;
    if (nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS || nCategory < 0 ||
        nCategory >= TEAM_TOTALS_CATEGORIES)
        return;
    // No kept table reads the totals.
    int32_t(*aanTotals)[TEAM_TOTALS_STATS] =
        Edit_Team_Record(nTeam, EDIT_TEAM_UNKEPT)->aaanTotals[nCategory];
    *panCurrent = aanTotals[SEASON_CURRENT];
    *panCareer = aanTotals[SEASON_CAREER];
}

int Find_Game_Credit_Rows(int nTeam, int nSlot, int nCategory, int nOpponent, int nOpponentCategory,
                          GAME_CREDIT_ROWS* pRows) {
    int bUsed = Is_Player_Slot_Used(nTeam, nSlot);
    pRows->nTeam = nTeam;
    pRows->nSlot = nSlot;
    pRows->nLine = NO_SEASON_LINE;
    pRows->anLine = NULL;
    pRows->anCurrent = s_anScratchRow;
    pRows->anCareer = s_anScratchRow;
    Find_Totals_Rows(nTeam, bUsed ? nCategory : -1, &pRows->anOwnCurrent, &pRows->anOwnCareer);
    Find_Totals_Rows(nOpponent, bUsed ? nOpponentCategory : -1, &pRows->anOpponentCurrent,
                     &pRows->anOpponentCareer);
    if (!bUsed)
        return 0;
    // Both kinds are written as Edit_Stored_Stats writes them: no kept table reads them.
    int32_t(*aanStats)[SEASON_STAT_STORED] =
        Edit_Player_Record(nTeam, nSlot, EDIT_PLAYER_UNKEPT)->aanSeasonStats;
    pRows->anCurrent = aanStats[SEASON_CURRENT];
    pRows->anCareer = aanStats[SEASON_CAREER];
    return 1;
}

// The season line of a used slot's rows, looked up (and made) once; a scratch row while he has
// none (a free agent), looked up again at his next credit.
static int32_t* Find_Season_Line_Row(GAME_CREDIT_ROWS* pRows) {
    if (pRows->anLine != NULL)
        return pRows->anLine;
    if (pRows->anCurrent == s_anScratchRow)
        return s_anScratchRow;
    pRows->nLine = Get_Current_Season_Line(pRows->nTeam, pRows->nSlot);
    if (pRows->nLine < 0 || pRows->nLine >= SEASON_LINE_COUNT)
        return s_anScratchRow;
    pRows->anLine = gSeasonLines[pRows->nLine].anStats;
    return pRows->anLine;
}

void Add_Game_Credits(GAME_CREDIT_ROWS* pRows, int bSeason, int16_t* anCounters,
                      const int8_t* anCounterMap, const STAT_CREDIT* aCredits, int nCount) {
    if (nCount <= 0)
        return;
    int32_t* anLine = s_anScratchRow;  // the season line is looked up at the first credit in range
    int32_t* anCurrent = s_anScratchRow;
    int32_t* anCareer = s_anScratchRow;
    if (bSeason) {
        anLine = NULL;
        anCurrent = pRows->anCurrent;
        anCareer = pRows->anCareer;
    }
    if (anCounters == NULL || anCounterMap == NULL) {
        anCounters = s_anScratchCounters;
        anCounterMap = NO_COUNTERS;
    }
    int32_t* anOwnCurrent = pRows->anOwnCurrent;
    int32_t* anOwnCareer = pRows->anOwnCareer;
    int32_t* anOpponentCurrent = pRows->anOpponentCurrent;
    int32_t* anOpponentCareer = pRows->anOpponentCareer;
#pragma GCC unroll 1
    for (int n = 0; n < nCount; n++) {
        int nStat = aCredits[n].nStat;
        int nAmount = aCredits[n].nAmount;
        if ((unsigned)nStat >= SEASON_STAT_STORED)
            continue;
        if (anLine == NULL)
            anLine = Find_Season_Line_Row(pRows);
        anLine[nStat] += nAmount;
        anCurrent[nStat] += nAmount;
        anCareer[nStat] += nAmount;
        anOwnCurrent[nStat] += nAmount;
        anOwnCareer[nStat] += nAmount;
        anOpponentCurrent[nStat] += nAmount;
        anOpponentCareer[nStat] += nAmount;
        // A statistic without a counter (-1, all bits set) adds nothing to the first.
        int nNone = anCounterMap[nStat] >> 31;
        anCounters[anCounterMap[nStat] & ~nNone] += (int16_t)(nAmount & ~nNone);
    }
}

// Asks memory for the 80 bytes from p, to be written.
static void Prefetch_Row(const void* p) {
    __builtin_prefetch(p, 1);
    __builtin_prefetch((const char*)p + SEASON_STAT_STORED * sizeof(int32_t) - 1, 1);
}

void Prefetch_Game_Credit_Rows(int nTeam, int nSlot) {
    const PLAYER* pPlayer = Get_Player_Record(nTeam, nSlot);
    if (pPlayer == NULL)
        return;
    __builtin_prefetch(pPlayer->anVitalStats);
    Prefetch_Row(pPlayer->aanSeasonStats[SEASON_CURRENT]);
    Prefetch_Row(pPlayer->aanSeasonStats[SEASON_CAREER]);
    int nLine = pPlayer->nCurrentSeasonLine;
    if (nLine >= 0 && nLine < SEASON_LINE_COUNT) {
        __builtin_prefetch(&gSeasonLines[nLine]);
        Prefetch_Row(gSeasonLines[nLine].anStats);
    }
}

void Add_Player_Season_Credits(int nTeam, int nSlot, const STAT_CREDIT* aCredits, int nCount) {
    int nLine = NO_SEASON_LINE;
    Add_Player_Season_Credits_Kept_Line(nTeam, nSlot, &nLine, aCredits, nCount);
}

void Add_Player_Season_Credit(int nTeam, int nSlot, int nStat, int nAmount) {
    STAT_CREDIT credit = {nStat, nAmount};
    Add_Player_Season_Credits(nTeam, nSlot, &credit, 1);
}

void Clear_Player_Season_Stats(int nTeam, int nSlot, int nSeason) {
    for (int nStat = 0; nStat < SEASON_STAT_STORED; nStat++)
        Set_Player_Stat(nTeam, nSlot, nSeason, nStat, 0);
}

// The predicted season is kept.
void Clear_Player_Stat_History(int nTeam, int nSlot) {
    Clear_Player_Season_Stats(nTeam, nSlot, SEASON_CURRENT);
    Clear_Player_Season_Stats(nTeam, nSlot, SEASON_PREVIOUS);
    Clear_Player_Season_Stats(nTeam, nSlot, SEASON_CAREER);
    Erase_Player_Season_Lines(nTeam, nSlot);
}

void Clear_All_Current_Season_Stats(void) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            Clear_Player_Season_Stats(nTeam, nSlot, SEASON_CURRENT);
    }
}

void Copy_Player_Season_Stats(int nFromTeam, int nFromSlot, int nToTeam, int nToSlot, int nSeason) {
    for (int nStat = 0; nStat < SEASON_STAT_STORED; nStat++)
        Set_Player_Stat(nToTeam, nToSlot, nSeason, nStat,
                        Get_Player_Stat(nFromTeam, nFromSlot, nSeason, nStat));
}

void Copy_Player_Season_Kind(int nTeam, int nSlot, int nFromSeason, int nToSeason) {
    for (int nStat = 0; nStat < SEASON_STAT_STORED; nStat++)
        Set_Player_Stat(nTeam, nSlot, nToSeason, nStat,
                        Get_Player_Stat(nTeam, nSlot, nFromSeason, nStat));
}

int Has_Any_Season_Stat(int nTeam, int nSlot, int nSeason) {
    for (int nStat = 0; nStat < SEASON_STAT_STORED; nStat++) {
        if (Get_Player_Stat(nTeam, nSlot, nSeason, nStat) != 0)
            return 1;
    }
    return 0;
}

int Get_Predicted_Stat(int nTeam, int nSlot, int nStat) {
    return Get_Player_Stat(nTeam, nSlot, SEASON_PREDICTED, nStat);
}

// 1 + the number of players on the teams in use with a higher value.
int Rank_Player_Stat(int nTeam, int nSlot, int nSeason, int nStat) {
    int nValue = Get_Player_Stat(nTeam, nSlot, nSeason, nStat);
    int nRank = 1;
    for (int nOtherTeam = 0; nOtherTeam < TOTAL_NUMBER_OF_TEAMS; nOtherTeam++) {
        int nCount = Find_Free_Player_Slot(nOtherTeam);
        for (int nOtherSlot = 0; nOtherSlot < nCount; nOtherSlot++) {
            if (Get_Player_Stat(nOtherTeam, nOtherSlot, nSeason, nStat) > nValue)
                nRank++;
        }
    }
    return nRank;
}

// Games in per mille of a 17-game season; early in a season last season's games count.
int Scale_Games_To_17(int nTeam, int nSlot) {
    int nSeason = Get_Season_Progress() < EARLY_SEASON_PROGRESS ? SEASON_PREVIOUS : SEASON_CURRENT;
    return Mul_Div(Get_Player_Stat(nTeam, nSlot, nSeason, STAT_GAMES), 1000, 17);
}

int Clamp_Tenths_To_99(int nValue) {
    return Clamp(nValue / 10, 0, 99);
}

int Blend_Root_Score(int a, int b) {
    int r = Signed_Root(Mul_Div(b, 10000, 400));
    return Min_Int(Mul_Div(a, r + 100, 200), r / 2 + 50);
}

// ---- the derived-statistic caches --------------------------------------------------------------

// The players whose cache rows were written since the caches were last emptied: emptying clears
// only their rows.
static int s_anWrittenRows[TOTAL_NUMBER_OF_TEAMS * PLAYERS_PER_TEAM];
static int s_nWrittenRows;
static uint8_t s_abRowWritten[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM];

static void Note_Written_Row(int nTeam, int nSlot) {
    if (s_abRowWritten[nTeam][nSlot])
        return;
    s_abRowWritten[nTeam][nSlot] = 1;
    s_anWrittenRows[s_nWrittenRows++] = nTeam * PLAYERS_PER_TEAM + nSlot;
}

void Enable_Derived_Stat_Cache(void) {
    for (int n = 0; n < s_nWrittenRows; n++) {
        int nTeam = s_anWrittenRows[n] / PLAYERS_PER_TEAM;
        int nSlot = s_anWrittenRows[n] % PLAYERS_PER_TEAM;
        memset(gDerivedStatCache[nTeam][nSlot], 0, sizeof(gDerivedStatCache[nTeam][nSlot]));
        memset(gDerivedStatCache2[nTeam][nSlot], 0, sizeof(gDerivedStatCache2[nTeam][nSlot]));
        s_abRowWritten[nTeam][nSlot] = 0;
    }
    s_nWrittenRows = 0;
    gDerivedStatCacheOn = 1;
}

void Disable_Derived_Stat_Cache(void) {
    gDerivedStatCacheOn = 0;
}

void Forget_Derived_Stat_Cache(void) {
    Enable_Derived_Stat_Cache();  // empties the rows written
    Disable_Derived_Stat_Cache();
}

int Is_Derived_Stat_Cache_Enabled(void) {
    return gDerivedStatCacheOn;
}

// The cache entry of a predicted derived statistic while caching is on; NULL otherwise.
static int* Find_Cache_Entry(int nTeam, int nSlot, int nSeason, int nStat) {
    if (!gDerivedStatCacheOn || nSeason != SEASON_PREDICTED)
        return NULL;
    if (nStat >= FIRST_DERIVED_STAT && nStat < FIRST_DERIVED_STAT + DERIVED_STAT_CACHE_SIZE)
        return &gDerivedStatCache[nTeam][nSlot][nStat - FIRST_DERIVED_STAT];
    if (nStat >= FIRST_GRADE_STAT && nStat < FIRST_GRADE_STAT + DERIVED_STAT_CACHE2_SIZE)
        return &gDerivedStatCache2[nTeam][nSlot][nStat - FIRST_GRADE_STAT];
    return NULL;
}

static int Is_Grade_Stat(int nStat) {
    return (nStat >= FIRST_GRADE_STAT && nStat <= LAST_GRADE_STAT) ||
           (nStat >= FIRST_SUMMARY_STAT && nStat <= LAST_SUMMARY_STAT) ||
           (nStat >= FIRST_CARD_GRADE_STAT && nStat <= LAST_CARD_GRADE_STAT);
}

int Report_Unknown_Player_Stat(int nTeam, int nSlot, int nSeason, int nStat) {
    Report_Error("Unrecognized SEASON_STAT in Get_Player_Stat(%d,%d,%d,%d)", nTeam, nSlot, nSeason,
                 nStat);
    return 0;
}

static int Compute_Derived_Stat(int nTeam, int nSlot, int nSeason, int nStat, int* pCacheable) {
    *pCacheable = 1;
    if (nStat >= FIRST_DERIVED_STAT && nStat < FIRST_GRADE_STAT)
        return Get_Ratio_Player_Stat(nTeam, nSlot, nSeason, nStat);
    if (Is_Grade_Stat(nStat))
        return Get_Player_Grade_Stat(nTeam, nSlot, nSeason, nStat, pCacheable);
    if (nStat >= FIRST_GRIDIRON_SKILL_STAT && nStat <= LAST_GRIDIRON_SKILL_STAT)
        return Get_Gridiron_Skill(nTeam, nSlot, nStat);
    if (nStat == GRIDIRON_SALARY_STAT)
        return Get_Gridiron_Salary(nTeam, nSlot);
    if (nStat == GRIDIRON_VALUE_STAT)
        return Get_Gridiron_Value(nTeam, nSlot);
    return Report_Unknown_Player_Stat(nTeam, nSlot, nSeason, nStat);
}

// ---- the one read path -------------------------------------------------------------------------

// Every answer of Get_Player_Stat; a kind outside 0..33 reads 0: it would read past the record.
// Out of line, so that the plain read saves no registers.
[[gnu::noinline]] static int Work_Out_Player_Stat(int nTeam, int nSlot, int nSeason, int nStat) {
    if (!Is_Player_Slot_Used(nTeam, nSlot) || nSeason < 0 || nSeason >= SEASON_KIND_COUNT)
        return 0;
    if (nStat >= 0 && nStat < SEASON_STAT_STORED)
        return Get_Stored_Stat(nTeam, nSlot, nSeason, nStat);

    int* pCached = Find_Cache_Entry(nTeam, nSlot, nSeason, nStat);
    if (pCached != NULL && *pCached != 0)
        return *pCached;
    int bCacheable = 1;
    int nValue = Compute_Derived_Stat(nTeam, nSlot, nSeason, nStat, &bCacheable);
    if (pCached != NULL && bCacheable && (nStat <= LAST_CACHED_STAT || nStat >= FIRST_GRADE_STAT)) {
        *pCached = nValue;
        Note_Written_Row(nTeam, nSlot);
    }
    return nValue;
}

// The current and the previous season's stored statistics have no repair: read as stored; so has
// the career of a player off the kicking side (a kicker's longest kicks are looked up).
const int32_t* Get_Plain_Season_Stats(int nTeam, int nSlot, int nSeason) {
    if ((nSeason == SEASON_CURRENT || nSeason == SEASON_PREVIOUS) &&
        Is_Player_Slot_Used(nTeam, nSlot))
        return gTeams[nTeam].aPlayers[nSlot].aanSeasonStats[nSeason];
    if (nSeason == SEASON_CAREER && Is_Player_Slot_Used(nTeam, nSlot) &&
        Get_Position_Side(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION)) != SIDE_KICKING)
        return gTeams[nTeam].aPlayers[nSlot].aanSeasonStats[nSeason];
    return NULL;
}

int Get_Player_Stat(int nTeam, int nSlot, int nSeason, int nStat) {
    const int32_t* pStats = nStat >= 0 && nStat < SEASON_STAT_STORED
                                ? Get_Plain_Season_Stats(nTeam, nSlot, nSeason)
                                : NULL;
    if (pStats != NULL)
        return pStats[nStat];
    return Work_Out_Player_Stat(nTeam, nSlot, nSeason, nStat);
}
