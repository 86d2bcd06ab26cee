// A team's totals block: 20 stored statistics per category and season kind, the ratios and sums
// derived from them, league sums, ranks and the clearing and copying done between seasons.
#include <string.h>

#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/teams.h"
#include "database/database_internal.h"
#include "database/records_internal.h"
#include "database/teams_writes.h"
#include "database/player_stats_writes.h"

// Categories 0 to 4 pair with 3 to 7. For one team, a paired read of category 1 adds stored
// category 4 to category 1; category 5 has no pair.
#define LAST_PAIRED_CATEGORY 4  // categories 0..4 are paired with category + 3
#define PAIRED_CATEGORY_OFFSET 3
#define PASSING_CATEGORY 3
// Caps the reception rate so that more receptions than targets cannot push it above 1000.
#define PERCENT_LIMIT 1000
// Never a valid team index, because Is_Totals_Team accepts only 0 and up.
#define LEAGUE_SOURCE (-1)

// Where derived totals read their stored values: one team (with its paired categories) or the
// sum over the active teams.
typedef struct TOTALS_SOURCE {
    int nTeam;  // LEAGUE_SOURCE for the league
    // A season kind. It is checked on every stored read, so an out-of-range kind reads as 0.
    int nSeason;
} TOTALS_SOURCE;

// Add_Team_Totals_Credits passes stat 0 here to check only the category and the career kind.
static int Is_Totals_Index(int nCategory, int nSeason, int nStat) {
    return nCategory >= 0 && nCategory < TEAM_TOTALS_CATEGORIES && nSeason >= 0 &&
           nSeason < TEAM_TOTALS_KINDS && nStat >= 0 && nStat < TEAM_TOTALS_STATS;
}

// Accepts any index below TOTAL_NUMBER_OF_TEAMS, while league sums look only at active teams below
// LEAGUE_TEAM_COUNT.
static int Is_Totals_Team(int nTeam) {
    return nTeam >= 0 && nTeam < TOTAL_NUMBER_OF_TEAMS;
}

void Set_Team_Totals_Stat(int nTeam, int nCategory, int nSeason, int nStat, int nValue) {
    // NO_TEAM is dropped silently; every other bad index is reported and nothing is written.
    if (nTeam == NO_TEAM)
        return;
    // The checks run in order, so only the first bad index is reported, marked by the brackets in
    // its message.
    if (!Is_Totals_Team(nTeam)) {
        Report_Error("nTeam out of bounds in Set_Team_Totals_Stat([%d],%d,%d,%d,%d)", nTeam,
                     nCategory, nSeason, nStat, nValue);
    } else if (nCategory < 0 || nCategory >= TEAM_TOTALS_CATEGORIES) {
        Report_Error("nCategory out of bounds in Set_Team_Totals_Stat(%d,[%d],%d,%d,%d)", nTeam,
                     nCategory, nSeason, nStat, nValue);
    } else if (nSeason < 0 || nSeason >= TEAM_TOTALS_KINDS) {
        Report_Error("nSeason out of bounds in Set_Team_Totals_Stat(%d,%d,[%d],%d,%d)", nTeam,
                     nCategory, nSeason, nStat, nValue);
    } else if (nStat < 0 || nStat >= TEAM_TOTALS_STATS) {
        Report_Error("nStat out of bounds in Set_Team_Totals_Stat(%d,%d,%d,[%d],%d)", nTeam,
                     nCategory, nSeason, nStat, nValue);
    } else {
        Edit_Team_Record(nTeam, EDIT_TEAM_UNKEPT)->aaanTotals[nCategory][nSeason][nStat] = nValue;
    }
}

// Any bad category, kind or stat gives 0. nTeam is not checked here, so callers must pass a valid
// team or LEAGUE_SOURCE.
static int Read_Stored_Total(const TOTALS_SOURCE* pSource, int nCategory, int nStat) {
    if (!Is_Totals_Index(nCategory, pSource->nSeason, nStat))
        return 0;
    if (pSource->nTeam != LEAGUE_SOURCE)
        return gTeams[pSource->nTeam].aaanTotals[nCategory][pSource->nSeason][nStat];
    // The league sum is kept in 64 bits and saturated, so many large team totals cannot wrap the
    // int result.
    int64_t nSum = 0;
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (Is_Team_Active(nTeam))
            nSum += gTeams[nTeam].aaanTotals[nCategory][pSource->nSeason][nStat];
    }
    return Saturate_To_Int(nSum);
}

// A team's stat with its paired category added; the league's has no pairing.
static int Read_Paired_Total(const TOTALS_SOURCE* pSource, int nCategory, int nStat) {
    // For the league, only the category itself is read: a league sum has no pairing.
    int64_t nValue = Read_Stored_Total(pSource, nCategory, nStat);
    if (pSource->nTeam != LEAGUE_SOURCE && nCategory <= LAST_PAIRED_CATEGORY)
        nValue += Read_Stored_Total(pSource, nCategory + PAIRED_CATEGORY_OFFSET, nStat);
    return Saturate_To_Int(nValue);
}

// The divisor of the per-game ratios: the league's games for the league source, the team's own
// games otherwise.
static int Get_Source_Games(const TOTALS_SOURCE* pSource) {
    if (pSource->nTeam == LEAGUE_SOURCE)
        return Count_League_Games_Played();
    return Get_Team_Games_Played(pSource->nTeam);
}

// Stored stats 0..19 as stored; the derived ids from 100 combine stored stats of category c (and
// of its pair), the ratios rounded as the winning percentage is.
static int Get_Totals_Value(const TOTALS_SOURCE* pSource, int c, int nStat) {
    if (nStat >= 0 && nStat < TEAM_TOTALS_STATS)
        return Read_Stored_Total(pSource, c, nStat);
    const TOTALS_SOURCE* p = pSource;
    switch (nStat) {
    // Reads category c only, while yards per attempt below always reads the passing category,
    // whatever c is.
    case STAT_COMPLETION_RATE:
        return Round_Ratio(Read_Stored_Total(p, c, OFF_COMPLETIONS),
                           Read_Stored_Total(p, c, OFF_PASS_ATTEMPTS), 1000);
    case STAT_YARDS_PER_ATTEMPT:
        return Round_Ratio(Read_Stored_Total(p, PASSING_CATEGORY, OFF_PASSING_YARDS),
                           Read_Stored_Total(p, PASSING_CATEGORY, OFF_PASS_ATTEMPTS), 10);
    // Both rushing yards and rushes include the paired category, so a team's rate in category 1
    // also counts category 4.
    case STAT_YARDS_PER_RUSH:
        return Round_Ratio(Read_Paired_Total(p, c, OFF_RUSHING_YARDS),
                           Read_Paired_Total(p, c, OFF_RUSHES), 100);
    case STAT_YARDS_PER_RECEPTION:
        return Round_Ratio(Read_Stored_Total(p, c, OFF_RECEIVING_YARDS),
                           Read_Stored_Total(p, c, OFF_RECEPTIONS), 10);
    // Rushing yards include the pair; receiving yards are read from c alone.
    case STAT_SCRIMMAGE_YARDS:
        return Read_Paired_Total(p, c, OFF_RUSHING_YARDS) +
               Read_Stored_Total(p, c, OFF_RECEIVING_YARDS);
    case STAT_SCRIMMAGE_TOUCHDOWNS:
        return Read_Stored_Total(p, c, OFF_RECEIVING_TOUCHDOWNS) +
               Read_Paired_Total(p, c, OFF_RUSHING_TOUCHDOWNS);
    case STAT_SCRIMMAGE_YARDS_PER_GAME:
        return Round_Ratio(Read_Paired_Total(p, c, OFF_RUSHING_YARDS) +
                               Read_Stored_Total(p, c, OFF_RECEIVING_YARDS),
                           Get_Source_Games(p), 10);
    case STAT_RUSHING_YARDS_PER_GAME:
        return Round_Ratio(Read_Paired_Total(p, c, OFF_RUSHING_YARDS), Get_Source_Games(p), 10);
    case STAT_RECEIVING_YARDS_PER_GAME:
        return Round_Ratio(Read_Stored_Total(p, c, OFF_RECEIVING_YARDS), Get_Source_Games(p), 10);
    // Five times the stored count: a stored 3 gives 15.
    case STAT_SACK_TENTHS: return 5 * Read_Stored_Total(p, c, DEF_SACKS);
    case STAT_TACKLES:
        return Read_Stored_Total(p, c, DEF_SOLO_TACKLES) +
               Read_Stored_Total(p, c, DEF_TACKLE_ASSISTS);
    case STAT_RECEPTION_RATE:
        // Receptions over targets, limited to PERCENT_LIMIT.
        return Min_Int(PERCENT_LIMIT, Round_Ratio(Read_Stored_Total(p, c, OFF_RECEPTIONS),
                                                  Read_Stored_Total(p, c, OFF_TARGETS), 1000));
    case STAT_COVERAGE_COMPLETION_RATE:
        return Round_Ratio(Read_Stored_Total(p, c, DEF_COMPLETIONS_ALLOWED),
                           Read_Stored_Total(p, c, DEF_PASSES_THROWN_AT), 1000);
    // An id that is neither stored nor handled here reads as 0.
    default: return 0;
    }
}

// Bad team, category or kind gives 0 without a report; the stat id is checked in Get_Totals_Value.
int Get_Team_Totals_Stat(int nTeam, int nCategory, int nSeason, int nStat) {
    if (!Is_Totals_Team(nTeam) || nCategory < 0 || nCategory >= TEAM_TOTALS_CATEGORIES ||
        nSeason < 0 || nSeason >= TEAM_TOTALS_KINDS)
        return 0;
    TOTALS_SOURCE source = {nTeam, nSeason};
    return Get_Totals_Value(&source, nCategory, nStat);
}

// Adds to one stored total; the setter reports a bad index.
void Add_Team_Totals_Stat(int nTeam, int nCategory, int nSeason, int nStat, int nAmount) {
    // In range, the amount is added in place. Otherwise the setter sees the same bad index, so it
    // reports it (or ignores NO_TEAM) and writes nothing.
    if (Is_Totals_Team(nTeam) && Is_Totals_Index(nCategory, nSeason, nStat))
        Edit_Team_Record(nTeam, EDIT_TEAM_UNKEPT)->aaanTotals[nCategory][nSeason][nStat] += nAmount;
    else
        Set_Team_Totals_Stat(nTeam, nCategory, nSeason, nStat, nAmount);
}

// The two adds of a credit each with its own checks, for an index out of range. Out of line, so
// that a credit in range saves no registers.
[[gnu::noinline]] static void Add_Totals_Credit_Apart(int nTeam, int nCategory, int nStat,
                                                      int nAmount) {
    // Each add checks on its own, so one bad credit can be reported twice, once for each kind.
    Add_Team_Totals_Stat(nTeam, nCategory, SEASON_CURRENT, nStat, nAmount);
    Add_Team_Totals_Stat(nTeam, nCategory, SEASON_CAREER, nStat, nAmount);
}

// One index check for the two totals a credit reaches: the current season's and the career's.
void Add_Team_Totals_Credit(int nTeam, int nCategory, int nStat, int nAmount) {
    // A single credit goes through the batch path, so it gets the same one-time check.
    STAT_CREDIT credit = {nStat, nAmount};
    Add_Team_Totals_Credits(nTeam, nCategory, &credit, 1);
}

void Add_Team_Totals_Credits(int nTeam, int nCategory, const STAT_CREDIT* aCredits, int nCount) {
    // A bad team or category sends every credit down the per-add path, where each one is reported.
    if (!Is_Totals_Team(nTeam) || !Is_Totals_Index(nCategory, SEASON_CAREER, 0)) {
        for (int n = 0; n < nCount; n++)
            Add_Totals_Credit_Apart(nTeam, nCategory, aCredits[n].nStat, aCredits[n].nAmount);
        return;
    }
    // The category's rows are fetched once for the whole batch.
    int32_t(*aanTotals)[TEAM_TOTALS_STATS] =
        Edit_Team_Record(nTeam, EDIT_TEAM_UNKEPT)->aaanTotals[nCategory];
    for (int n = 0; n < nCount; n++) {
        int nStat = aCredits[n].nStat;
        // A bad stat diverts only this credit; the rest of the batch is still added.
        if (nStat < 0 || nStat >= TEAM_TOTALS_STATS) {
            Add_Totals_Credit_Apart(nTeam, nCategory, nStat, aCredits[n].nAmount);
            continue;
        }
        // The current season and the career get the same amount.
        aanTotals[SEASON_CURRENT][nStat] += aCredits[n].nAmount;
        aanTotals[SEASON_CAREER][nStat] += aCredits[n].nAmount;
    }
}

// No team check: the sum runs over the active league teams.
int Get_League_Totals_Stat(int nCategory, int nSeason, int nStat) {
    if (nCategory < 0 || nCategory >= TEAM_TOTALS_CATEGORIES || nSeason < 0 ||
        nSeason >= TEAM_TOTALS_KINDS)
        return 0;
    TOTALS_SOURCE source = {LEAGUE_SOURCE, nSeason};
    return Get_Totals_Value(&source, nCategory, nStat);
}

// The number of active teams with a greater current-season value: 0 = the leader.
int Get_Team_Totals_Rank(int nTeam, int nCategory, int nStat) {
    // Derived ids rank too. Ties share a place: values 30, 30 and 20 give ranks 0, 0 and 2.
    int nValue = Get_Team_Totals_Stat(nTeam, nCategory, TOTALS_CURRENT, nStat);
    int nRank = 0;
    for (int nOther = 0; nOther < LEAGUE_TEAM_COUNT; nOther++) {
        if (Is_Team_Active(nOther))
            nRank += Get_Team_Totals_Stat(nOther, nCategory, TOTALS_CURRENT, nStat) > nValue;
    }
    return nRank;
}

// ---- clearing and copying ----------------------------------------------------------------------

// Sets one season kind of every category to zero or to another kind's values.
static void Fill_Totals_Kind(int nTeam, int nSeason, int nFromSeason) {
    for (int nCategory = 0; nCategory < TEAM_TOTALS_CATEGORIES; nCategory++) {
        int32_t* pTo = Edit_Team_Record(nTeam, EDIT_TEAM_UNKEPT)->aaanTotals[nCategory][nSeason];
        // A negative source kind means zero-fill; otherwise the team's own other kind is copied.
        if (nFromSeason < 0)
            memset(pTo, 0, sizeof(int32_t) * TEAM_TOTALS_STATS);
        else
            memcpy(pTo, gTeams[nTeam].aaanTotals[nCategory][nFromSeason],
                   sizeof(int32_t) * TEAM_TOTALS_STATS);
    }
}

void Clear_Team_Current_Totals(int nTeam) {
    if (Is_Totals_Team(nTeam))
        Fill_Totals_Kind(nTeam, TOTALS_CURRENT, -1);
}

// Call this before Clear_Team_Current_Totals, or the previous season receives zeros.
void Copy_Team_Totals_To_Previous(int nTeam) {
    if (Is_Totals_Team(nTeam))
        Fill_Totals_Kind(nTeam, TOTALS_PREVIOUS, TOTALS_CURRENT);
}

void Clear_Team_Totals(int nTeam) {
    // Unlike the setter, NO_TEAM is reported here.
    if (nTeam == NO_TEAM) {
        Report_Error("'NO_TEAM' passed to Clear_Team_Totals()");
        return;
    }
    if (!Is_Totals_Team(nTeam)) {
        Report_Error("nTeam out of bounds in Clear_Team_Totals(%d)", nTeam);
        return;
    }
    // Clears every category and every season kind, the career totals included.
    memset(Edit_Team_Record(nTeam, EDIT_TEAM_UNKEPT)->aaanTotals, 0, sizeof(TEAM::aaanTotals));
}

void Clear_All_Team_Totals(void) {
    // Inactive slots and teams beyond LEAGUE_TEAM_COUNT keep their totals.
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (Is_Team_Active(nTeam))
            Clear_Team_Totals(nTeam);
    }
}
