// The template tables: how many rows each has and which groups each row hands its variables;
// the player list they read and the leader lists.
#include <string.h>

#include <algorithm>

#include "core/core.h"
#include "database/games.h"
#include "database/player_stats.h"
#include "database/teams.h"
#include "reports/encyclopedia_internal.h"

// Upper bound of the positions Rank_Leader_Candidate accepts; a translated position outside POS_QB
// through this value never enters a player leader list.
#define SKILL_POSITION_LAST POS_WR
// Row count of the game-by-game table once gCurrentWeek has reached the regular season length.
#define PLAYOFF_ROWS_AFTER_SEASON 18
// Added to the regular season length in Count_Detail_Weeks to find the final week.
#define PLAYOFF_ROUNDS 4
// Context season values below zero are kinds rather than seasons back; Get_Leaders_Season_Kind
// passes this one through unchanged.
#define BEST_SEASON (-2)
// Get_Leaders_Season_Kind turns this value into season kind 2.
#define CAREER_LEADERS (-1)
#define TEMPLATE_LEADER_CATEGORY 0  // the pages rank leader category 0, pass attempts

// A name's position in this array is the table number Get_Template_Table returns; entry 0 is empty
// and is never matched, because the lookup starts at 1.
static const char* const kTableNames[] = {"",
                                          "tDivisionStanding",
                                          "tGameByGame",
                                          "tPlayers",
                                          "tLeaders",
                                          "tPlayerStats",
                                          "tWeekGames",
                                          "tTeamSummary",
                                          "tPlayersByName",
                                          "tPlayoffGameByGame",
                                          "tGamePlays"};
// Counts the empty entry too, so the lookup loop runs over indexes 1 through TABLE_NAME_COUNT - 1.
#define TABLE_NAME_COUNT ((int)(sizeof kTableNames / sizeof kTableNames[0]))

// A team and slot kept as bytes; both are cast to uint8_t when stored, so they must fit in 0..255.
typedef struct TEMPLATE_PLAYER {
    uint8_t nTeam;
    uint8_t nSlot;
} TEMPLATE_PLAYER;

// Filled by Fill_Template_Player_List during a row count and read row by row by
// Append_Listed_Player; filling stops once it holds LEAGUE_TEAM_COUNT * PLAYERS_PER_TEAM entries.
static TEMPLATE_PLAYER gTemplatePlayerList[LEAGUE_TEAM_COUNT * PLAYERS_PER_TEAM];
// Number of valid entries in gTemplatePlayerList; it is reset to 0 at the start of every fill,
// including a fill for an invalid team.
static int gTemplatePlayerCount;
// Filled when the tLeaders row count is taken; each row's KEY_COUNT then indexes into it.
LEADER_LIST gTemplateLeaderList;

// Linear search by exact, case-sensitive match; an unknown name gives -1, and the empty name never
// matches because index 0 is skipped.
int Get_Template_Table(const char* szName) {
    for (int n = 1; n < TABLE_NAME_COUNT; n++) {
        if (strcmp(szName, kTableNames[n]) == 0)
            return n;
    }
    return -1;
}

// Reads the first entry of gPostseasonWeeks as the number of regular-season weeks and never
// returns less than 2.
int Get_Regular_Season_Length(void) {
    return Max_Int(gPostseasonWeeks[0], 2);
}

// With a 17-week regular season the final is week 21; an 18-week season's final is week 22, and
// its page is written too.
int Count_Detail_Weeks(void) {
    // The final week is capped at SCHEDULE_WEEKS, and the result is capped at gCurrentWeek, so
    // before the final only the weeks reached so far are counted.
    int nFinal = Min_Int(Get_Regular_Season_Length() + PLAYOFF_ROUNDS, SCHEDULE_WEEKS);
    return Min_Int(gCurrentWeek, nFinal);
}

// Weeks are zero-based, so if Count_Detail_Weeks returns 5, week 4 is the latest.
int Is_Latest_Detail_Week(int nWeek) {
    return nWeek == Count_Detail_Weeks() - 1;
}

// ---- the player list -----------------------------------------------------------------------------

// Last names, then first names, byte-wise; a stable sort, so equal names keep their order.
static int Compare_Template_Players(TEMPLATE_PLAYER a, TEMPLATE_PLAYER b) {
    // Last names are compared through the stored pointers; strcmp's byte order puts uppercase
    // letters before lowercase ones.
    int nLast = strcmp(Get_Player_Last_Name_Ptr(a.nTeam, a.nSlot),
                       Get_Player_Last_Name_Ptr(b.nTeam, b.nSlot));
    if (nLast != 0)
        return nLast;
    // First names are copied into local buffers of PLAYER_NAME_TEXT_SIZE before they are compared.
    char szFirstA[PLAYER_NAME_TEXT_SIZE], szFirstB[PLAYER_NAME_TEXT_SIZE];
    Get_Player_First_Name_Full(a.nTeam, a.nSlot, szFirstA, sizeof szFirstA);
    Get_Player_First_Name_Full(b.nTeam, b.nSlot, szFirstB, sizeof szFirstB);
    return strcmp(szFirstA, szFirstB);
}

// An initial filter takes priority over position; the first byte of the last name is compared as
// unsigned, so initials from 128 to 255 match as well. A position of -1 lists every used slot, and
// any other position matches either the player's vital position or his position filter.
static int Is_Listed_Player(int nTeam, int nSlot, int nPosition, int nInitial) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return 0;
    if (nInitial)
        return (uint8_t)Get_Player_Last_Name_Ptr(nTeam, nSlot)[0] == (uint8_t)nInitial;
    if (nPosition == -1)
        return 1;
    return Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) == nPosition ||
           Get_Player_Position_Filter(nTeam, nSlot) == nPosition;
}

// Every player a list can hold (a team's slots up to its first free one), sorted once a page:
// a list is then these in order, filtered, and a table inside a table costs no sort a row.
static TEMPLATE_PLAYER gSortedPlayers[(LAST_DRAFT_POOL_TEAM + 1) * PLAYERS_PER_TEAM];
static int gSortedPlayerCount = -1;  // -1: to be sorted

// The next Sort_Every_Listed_Player rebuilds the whole sorted array, so this must be called
// whenever the rosters may have changed.
void Forget_Template_Players(void) {
    gSortedPlayerCount = -1;
}

// Runs only while the count is -1; later calls reuse the array until Forget_Template_Players
// resets it.
static void Sort_Every_Listed_Player(void) {
    if (gSortedPlayerCount >= 0)
        return;
    gSortedPlayerCount = 0;
    // Teams 0 through LAST_DRAFT_POOL_TEAM are gathered, and each stops at its first free slot, so
    // a used slot after a gap is never listed; a full team is scanned to PLAYERS_PER_TEAM.
    for (int nTeam = 0; nTeam <= LAST_DRAFT_POOL_TEAM; nTeam++) {
        int nEnd = Find_Free_Player_Slot(nTeam);
        if (nEnd < 0)
            nEnd = PLAYERS_PER_TEAM;
        for (int nSlot = 0; nSlot < nEnd; nSlot++) {
            if (Is_Player_Slot_Used(nTeam, nSlot))
                gSortedPlayers[gSortedPlayerCount++] = {(uint8_t)nTeam, (uint8_t)nSlot};
        }
    }
    // Players are gathered in team, then slot order, and the stable sort keeps that order among
    // players whose names are identical.
    std::stable_sort(gSortedPlayers, gSortedPlayers + gSortedPlayerCount,
                     [](TEMPLATE_PLAYER a, TEMPLATE_PLAYER b) {
                         return Compare_Template_Players(a, b) < 0;
                     });
}

// An initial filter or team -1 spans teams 0 through Count_Active_Teams() - 1. A single team that
// fails Is_Valid_Team leaves the list empty.
static void Fill_Template_Player_List(int nTeam, int nPosition, int nInitial) {
    gTemplatePlayerCount = 0;
    int nFirst = nTeam, nLast = nTeam;
    if (nInitial || nTeam == -1) {
        nFirst = 0;
        nLast = Count_Active_Teams() - 1;
    } else if (!Is_Valid_Team(nTeam)) {
        return;
    }
    Sort_Every_Listed_Player();
    for (int n = 0; n < gSortedPlayerCount; n++) {
        TEMPLATE_PLAYER player = gSortedPlayers[n];
        // With an initial set, the position filter is switched off by passing -1. Players beyond
        // the list's capacity are silently dropped.
        if (player.nTeam >= nFirst && player.nTeam <= nLast &&
            Is_Listed_Player(player.nTeam, player.nSlot, nInitial ? -1 : nPosition, nInitial) &&
            gTemplatePlayerCount < (int)(sizeof gTemplatePlayerList / sizeof(TEMPLATE_PLAYER)))
            gTemplatePlayerList[gTemplatePlayerCount++] = player;
    }
}

// ---- leader lists -------------------------------------------------------------------------------

static const int kBestSeasonStats[] = {2, 3, 5,   101, 6,   103, 0,   110, 118, 0,   7,
                                       8, 9, 112, 10,  11,  12,  113, 148, 119, 0,   147,
                                       6, 5, 143, 7,   121, 123, 115, 0,   0,   130, 132};
// One category per kBestSeasonStats entry, 33 in all, so valid categories are 0 through 32.
#define LEADER_TOTAL_CATEGORIES ((int)(sizeof kBestSeasonStats / sizeof kBestSeasonStats[0]))

// The player's best year before the current season: the stat summed over his lines of each year.
static int Get_Best_Season_Total(int nTeam, int nSlot, int nStat, int* pYear) {
    // The best total starts at 0, so a year enters only with a positive sum. If every year sums to
    // zero or less, the result is 0 with year 0.
    int nBest = 0, nBestYear = 0;
    // The loop stops before this year, so the current season is never a candidate.
    int nCurrentYear = Get_Universe_Stat(UNIVERSE_FIRST_YEAR) + gSeasonNumber;
    int nFirstLine = Get_Player_Season_Line(nTeam, nSlot, 0);
    if (nStat == 0 || nFirstLine == NO_SEASON_LINE) {
        *pYear = 0;
        return 0;
    }
    // Each year sums every season line dated that year, so several lines in one year count
    // together. Ties keep the earlier year, because only a strictly larger sum replaces the best.
    for (int nYear = Get_Season_Line_Year(nFirstLine); nYear < nCurrentYear; nYear++) {
        int nSum = 0;
        for (int n = 0; n < SEASON_LINK_COUNT; n++) {
            int nLine = Get_Player_Season_Line(nTeam, nSlot, n);
            if (nLine != NO_SEASON_LINE && Get_Season_Line_Year(nLine) == nYear)
                nSum += Get_Player_Stat(nTeam, nSlot, SEASON_FIRST_LINE + n, nStat);
        }
        if (nSum > nBest) {
            nBest = nSum;
            nBestYear = nYear;
        }
    }
    *pYear = nBestYear;
    return nBest;
}

// pYear may be null. A category out of 0..32 gives 0. BEST_SEASON goes through kBestSeasonStats,
// and an entry of 0 there also gives 0. Categories below LEADER_CATEGORY_COUNT read one leader
// stat; 31 and 32 each add two leader stats; any other category gives 0.
int Get_Player_Stat_Total(int nTeam, int nSlot, int nCategory, int nSeason, int* pYear) {
    if (pYear)
        *pYear = 0;
    if (nCategory < 0 || nCategory >= LEADER_TOTAL_CATEGORIES)
        return 0;
    if (nSeason == BEST_SEASON) {
        int nYear = 0;
        int nValue = Get_Best_Season_Total(nTeam, nSlot, kBestSeasonStats[nCategory], &nYear);
        if (pYear)
            *pYear = nYear;
        return nValue;
    }
    if (nCategory < LEADER_CATEGORY_COUNT)
        return Get_Leader_Stat_Value(nTeam, nSlot, nCategory, nSeason);
    if (nCategory == 31)
        return Get_Leader_Stat_Value(nTeam, nSlot, 11, nSeason) +
               Get_Leader_Stat_Value(nTeam, nSlot, 15, nSeason);
    if (nCategory == 32)
        return Get_Leader_Stat_Value(nTeam, nSlot, 12, nSeason) +
               Get_Leader_Stat_Value(nTeam, nSlot, 16, nSeason);
    return 0;
}

// Puts the entry above the first row it beats; the last row falls off.
static void Insert_Leader_Row(LEADER_LIST* pList, int nRow, int nTeam, int nSlot, int nValue,
                              int nSecond) {
    // Shifts rows nRow onward down by one, from the bottom up so no row is overwritten before it
    // is copied; the old last row is lost.
    for (int n = LEADER_LIST_ROWS - 1; n > nRow; n--) {
        pList->anTeams[n] = pList->anTeams[n - 1];
        pList->anSlots[n] = pList->anSlots[n - 1];
        pList->anValues[n] = pList->anValues[n - 1];
        pList->anSecondValues[n] = pList->anSecondValues[n - 1];
    }
    pList->anTeams[nRow] = nTeam;
    pList->anSlots[nRow] = nSlot;
    pList->anValues[nRow] = nValue;
    pList->anSecondValues[nRow] = nSecond;
}

// Counts the season links that hold a line, whether or not they are consecutive.
static int Count_Season_Links(int nTeam, int nSlot) {
    int nCount = 0;
    for (int n = 0; n < SEASON_LINK_COUNT; n++)
        nCount += Get_Player_Season_Line(nTeam, nSlot, n) != NO_SEASON_LINE;
    return nCount;
}

// A season kind of 4 or more counts back from the player's last line: the current season's
// line is his last one. A season before his first line is no season of his.
static void Rank_Leader_Candidate(LEADER_LIST* pList, int nTeam, int nSlot, int nCategory,
                                  int nSeason) {
    // The vital position is translated before the range check, so expanded positions rank under
    // their base position.
    int nPosition =
        Translate_Expanded_Position(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION));
    if (nPosition < POS_QB || nPosition > SKILL_POSITION_LAST)
        return;
    int nKind = nSeason;
    // Example: with gSeasonNumber 5, the kind for one season back is SEASON_FIRST_LINE + 4. For a
    // player with 3 lines this gives SEASON_FIRST_LINE + 4 + 3 - 5 - 1 = SEASON_FIRST_LINE + 1,
    // his second line. Kinds below SEASON_FIRST_LINE, such as career 2 or BEST_SEASON, pass
    // through unchanged.
    if (nSeason >= SEASON_FIRST_LINE) {
        nKind = nSeason + Count_Season_Links(nTeam, nSlot) - gSeasonNumber - 1;
        if (nKind < SEASON_FIRST_LINE)
            return;
    }
    int nSecond = 0;
    // For BEST_SEASON the year of the best season comes back through nSecond and is stored as the
    // row's second value; for other kinds it stays 0.
    int nValue = Get_Player_Stat_Total(nTeam, nSlot, nCategory, nKind, &nSecond);
    // Rows start at 0 after the memset, so only positive values enter. A value equal to an
    // existing row goes below it, so the candidate scanned first keeps the higher row.
    for (int nRow = 0; nRow < LEADER_LIST_ROWS; nRow++) {
        if (pList->anValues[nRow] < nValue) {
            Insert_Leader_Row(pList, nRow, nTeam, nSlot, nValue, nSecond);
            return;
        }
    }
}

// Clears the list, then scans teams 0 through FREE_AGENT_TEAM. Inactive teams below
// LEAGUE_TEAM_COUNT are skipped. Teams at or past Count_Active_Teams() count as league 2; other
// teams take their division divided by 4. nLeague 2 accepts every team. Rows left unfilled stay at
// team 0, slot 0, value 0.
void Build_Player_Leaders(LEADER_LIST* pList, int nLeague, int nCategory, int nSeason) {
    memset(pList, 0, sizeof *pList);
    for (int nTeam = 0; nTeam <= FREE_AGENT_TEAM; nTeam++) {
        if (nTeam < LEAGUE_TEAM_COUNT && !Is_Team_Active(nTeam))
            continue;
        int nTeamLeague =
            nTeam >= Count_Active_Teams() ? 2 : Get_Team_Stat(nTeam, TEAM_DIVISION) / 4;
        if (nLeague != 2 && nTeamLeague != nLeague)
            continue;
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (Is_Player_Slot_Used(nTeam, nSlot))
                Rank_Leader_Candidate(pList, nTeam, nSlot, nCategory, nSeason);
        }
    }
}

void Build_Team_Leaders(LEADER_LIST* pList, int nCategory, int nSeason) {
    memset(pList, 0, sizeof *pList);
    // Any other category leaves the list all zero.
    if (nCategory != TEAM_LEADERS_OFFENCE && nCategory != TEAM_LEADERS_DEFENCE)
        return;
    // Defence ranks lowest first. Its rows are seeded with TEAM_LEADER_FLOOR, so only a value
    // below that floor can enter; offence rows are seeded with 0, so only positive values enter.
    int bLowest = nCategory == TEAM_LEADERS_DEFENCE;
    for (int nRow = 0; nRow < LEADER_LIST_ROWS; nRow++)
        pList->anValues[nRow] = bLowest ? TEAM_LEADER_FLOOR : 0;
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++) {
        if (!Is_Team_Active(nTeam))
            continue;
        int nValue = Get_Team_Totals_Stat(nTeam, nCategory, nSeason, STAT_SCRIMMAGE_YARDS);
        for (int nRow = 0; nRow < LEADER_LIST_ROWS; nRow++) {
            if (bLowest ? pList->anValues[nRow] > nValue : pList->anValues[nRow] < nValue) {
                // Team rows always store slot 0 and second value 0.
                Insert_Leader_Row(pList, nRow, nTeam, 0, nValue, 0);
                break;
            }
        }
    }
}

// ---- rows ---------------------------------------------------------------------------------------

static int Count_Week_Game_Rows(int nWeek) {
    // Regular weeks use the scheduled game count. With a 17-week season, weeks 17 and 18 give 4
    // rows, week 19 gives 2, and every later week gives 1.
    int nRegular = Get_Regular_Season_Length();
    if (nWeek < nRegular)
        return Count_Week_Games(nWeek);
    if (nWeek <= nRegular + 1)
        return 4;
    return nWeek == nRegular + 2 ? 2 : 1;
}

static int Count_Game_Plays(int nGame) {
    // An unused game index gives 0 rows; a play count outside 0..PLAY_LOG_SIZE is clamped into
    // that range.
    GAME* pGame = Is_Game_Index_Used(nGame) ? Get_Game_Record(nGame) : NULL;
    if (!pGame)
        return 0;
    return Max_Int(0, Min_Int(pGame->nPlayCount, PLAY_LOG_SIZE));
}

// Any other value counts seasons back and becomes the kind SEASON_FIRST_LINE + gSeasonNumber -
// back; Rank_Leader_Candidate then rebases it on each player's own lines.
static int Get_Leaders_Season_Kind(int nSeason) {
    if (nSeason == CAREER_LEADERS)
        return 2;
    if (nSeason == BEST_SEASON)
        return BEST_SEASON;
    return gSeasonNumber - nSeason + SEASON_FIRST_LINE;
}

// Returns -1 for an unknown table. The tPlayers, tPlayersByName and tLeaders cases also fill
// gTemplatePlayerList or gTemplateLeaderList, so the count must be taken before Append_Row_Context
// reads those rows.
int Get_Table_Row_Count(int nTable, const TEMPLATE_CONTEXT* pContext) {
    int nTeam = Get_Context_Value(pContext, KEY_TEAM);
    int nRegular = Get_Regular_Season_Length();
    switch (nTable) {
    case TABLE_DIVISION_STANDING:
        return Count_Division_Teams(Get_Context_Value(pContext, KEY_DIVIS));
    case TABLE_GAME_BY_GAME:
        // Until the regular season ends there is one row per week reached; after that the count is
        // fixed.
        return gCurrentWeek < nRegular ? gCurrentWeek : PLAYOFF_ROWS_AFTER_SEASON;
    case TABLE_PLAYERS:
        Fill_Template_Player_List(nTeam, Get_Context_Value(pContext, KEY_POS), 0);
        return gTemplatePlayerCount;
    case TABLE_LEADERS: {
        int nKind = Get_Leaders_Season_Kind(Get_Context_Value(pContext, KEY_SEASON));
        Build_Player_Leaders(&gTemplateLeaderList, Get_Context_Value(pContext, KEY_LEAGUE),
                             TEMPLATE_LEADER_CATEGORY, nKind);
        // Always the full row count, even when fewer players qualified; the unfilled rows hold
        // zeros.
        return LEADER_LIST_ROWS;
    }
    case TABLE_PLAYER_STATS: {
        int nSlot = Get_Context_Value(pContext, KEY_PLAYER);
        if (!Is_Player_Slot_Used(nTeam, nSlot))
            return 0;
        // One row per season line, plus a final row that Append_Row_Context gives season kind 2.
        return Count_Season_Links(nTeam, nSlot) + 1;
    }
    case TABLE_WEEK_GAMES: return Count_Week_Game_Rows(Get_Context_Value(pContext, KEY_WEEK));
    // One row for each season from 0 through gSeasonNumber.
    case TABLE_TEAM_SUMMARY: return gSeasonNumber + 1;
    case TABLE_PLAYERS_BY_NAME: {
        int nInitial = Get_Context_Value(pContext, KEY_TYPE);
        // KEY_TYPE holds the initial as a byte value; 0, negative values and values above 255 list
        // no one.
        if (nInitial <= 0 || nInitial > 255)
            return 0;
        Fill_Template_Player_List(-1, -1, nInitial);
        return gTemplatePlayerCount;
    }
    case TABLE_PLAYOFF_GAME_BY_GAME: {
        // Playoff weeks reached so far, capped at the team's own playoff round; 0 before the
        // regular season ends.
        int nRounds = gCurrentWeek - nRegular;
        return nRounds < 0 ? 0 : Min_Int(nRounds, Get_Team_Playoff_Round(nTeam));
    }
    case TABLE_GAME_PLAYS: return Count_Game_Plays(Get_Context_Value(pContext, KEY_GAME));
    default: return -1;
    }
}

// A row outside the current list appends nothing, so a row number taken from a stale or different
// count adds no groups.
static void Append_Listed_Player(char* szTag, int nSize, int nRow) {
    if (nRow < 0 || nRow >= gTemplatePlayerCount)
        return;
    Append_Context_Group(szTag, nSize, gTemplatePlayerList[nRow].nSlot, KEY_PLAYER);
    Append_Context_Group(szTag, nSize, gTemplatePlayerList[nRow].nTeam, KEY_TEAM);
    Append_Context_Group(szTag, nSize, 0, KEY_SEASON);
}

// Returns the result of the last group appended; the two player tables always return 1.
int Append_Row_Context(char* szTag, int nSize, int nTable, const TEMPLATE_CONTEXT* pContext,
                       int nRow) {
    int nTeam = Get_Context_Value(pContext, KEY_TEAM);
    int nSeason = Get_Context_Value(pContext, KEY_SEASON);
    switch (nTable) {
    case TABLE_DIVISION_STANDING:
        // KEY_SEASON counts seasons back, so gSeasonNumber - nSeason is the season index whose
        // standings place this row names.
        Append_Context_Group(szTag, nSize,
                             Get_Division_Team_At_Place(Get_Context_Value(pContext, KEY_DIVIS),
                                                        nRow, gSeasonNumber - nSeason),
                             KEY_TEAM);
        return Append_Context_Group(szTag, nSize, nSeason, KEY_SEASON);
    case TABLE_GAME_BY_GAME:
        // The row number is the zero-based week.
        Append_Context_Group(szTag, nSize, nRow, KEY_WEEK);
        return Append_Context_Group(szTag, nSize, nTeam, KEY_TEAM);
    case TABLE_PLAYERS:
    case TABLE_PLAYERS_BY_NAME: Append_Listed_Player(szTag, nSize, nRow); return 1;
    // The row index selects the entry of gTemplateLeaderList that was filled by the row count.
    case TABLE_LEADERS: return Append_Context_Group(szTag, nSize, nRow, KEY_COUNT);
    case TABLE_PLAYER_STATS: {
        // Example: a player with 3 lines has 4 rows; rows 0 to 2 get kinds SEASON_FIRST_LINE to
        // SEASON_FIRST_LINE + 2, and row 3 gets kind 2.
        int nRows = Get_Table_Row_Count(TABLE_PLAYER_STATS, pContext);
        Append_Context_Group(szTag, nSize, nRow + 1 < nRows ? nRow + SEASON_FIRST_LINE : 2,
                             KEY_SEASON);
        Append_Context_Group(szTag, nSize, nTeam, KEY_TEAM);
        return Append_Context_Group(szTag, nSize, Get_Context_Value(pContext, KEY_PLAYER),
                                    KEY_PLAYER);
    }
    case TABLE_WEEK_GAMES:
        // Games of a week are taken as consecutive indexes starting at the week's first game.
        return Append_Context_Group(
            szTag, nSize, Get_Week_First_Game_Index(Get_Context_Value(pContext, KEY_WEEK)) + nRow,
            KEY_GAME);
    case TABLE_TEAM_SUMMARY:
        Append_Context_Group(szTag, nSize, nTeam, KEY_TEAM);
        // The row number becomes KEY_SEASON directly, so row 0 is the current season.
        return Append_Context_Group(szTag, nSize, nRow, KEY_SEASON);
    case TABLE_PLAYOFF_GAME_BY_GAME:
        Append_Context_Group(szTag, nSize, nTeam, KEY_TEAM);
        // Row 0 is the first week after the regular season.
        return Append_Context_Group(szTag, nSize, nRow + Get_Regular_Season_Length(), KEY_WEEK);
    case TABLE_GAME_PLAYS:
        Append_Context_Group(szTag, nSize, Get_Context_Value(pContext, KEY_GAME), KEY_GAME);
        // The game is passed on unchanged, and each row adds its play number.
        return Append_Context_Group(szTag, nSize, nRow, KEY_PLAY);
    default: return 0;
    }
}
