// The checks a saved block passes before it replaces the league. A league that cannot be played
// (no teams, teams outside the divisions or without players, a division fuller than its standings
// row, a calendar that starts in no sensible year) is refused. Every other field that serves as an
// index, a count, a year, money or a rating is kept in its range: a value outside becomes its
// nearest bound or its "none", or a value the rest of the league shows it held. Once the load is
// done, each kind of repair is logged with its count and the person told of them in one box.
#include <math.h>
#include <string.h>
#include <strings.h>

#include "database/field_limits.h"
#include "database/finances.h"
#include "database/games.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/saved_game_internal.h"
#include "database/saved_games_writes.h"

#define CALENDAR_SEASON_MIN 1998  // season numbers from here to +99 hold a calendar year
#define SEASON_NUMBER_ENTRY 22
#define CURRENT_WEEK_ENTRY 23
#define SIMULATION_RUNNING_ENTRY 33
#define LAST_SEASON (YEARLY_ROWS - 1)
#define LAST_SCHEDULE_WEEK (SCHEDULE_WEEKS - 1)
#define LAST_DIVISION (DIVISION_COUNT - 1)
#define NO_SEASON_LINE (-1)
#define LISTVIEW_FIRST_ENTRY 240
#define LISTVIEW_ENTRIES_PER_KIND 20
#define LISTVIEW_MAX_COLUMNS 18
#define LAST_OVERTIME_RULE 3
#define MAX_OVERTIME_MINUTES 15
#define MAX_DIFFICULTY 3
#define LAST_LINE_CHOICE 2
#define LAST_EXTRA_POINT_LINE 4  // the 30-yard line
#define NEAREST_BOUND INT32_MIN
#define MAX_EXPANDED_POSITION 42
#define DATE_YEAR_FACTOR 10000  // a date is yyyymmdd; 0 is a missing date, filled in when read
#define FIRST_OF_JANUARY 101
#define MENDED_AGE 22           // a birth date that cannot be is that of a player this old
#define SEASON_ROOM 1000000     // more than a season of play adds to any statistic or counter
#define MONEY_LIMIT 1000000000  // dollars
#define MAX_SCORE 999
#define MAX_PLAY_COUNT PLAY_LOG_SIZE
#define GAME_SIDES 2
#define LAST_FANTASY_ROUND (FANTASY_DRAFT_ROUNDS - 1)
#define LAST_DRAFT_COLUMN (DRAFT_COLUMNS - 1)
#define MESSAGE_SIZE 256
#define REPAIR_BOX_SIZE 4096  // the file's path and a line for every kind of repair

// ---- the kinds of repair ------------------------------------------------------------------------

enum REPAIR_KIND {
    REPAIR_TEXT,
    REPAIR_TEAM_CONTROL,
    REPAIR_TEAM_SETTING,
    REPAIR_TEAM_CITY,
    REPAIR_RETURNER,
    REPAIR_SCHEDULE_OPPONENT,
    REPAIR_SCHEDULE_GAME,
    REPAIR_CALENDAR,
    REPAIR_PREFERENCE,
    REPAIR_LEAGUE_SETTING,
    REPAIR_DRAFT_PICK,
    REPAIR_STANDINGS,
    REPAIR_POSITION,
    REPAIR_PLAYER_VITAL,
    REPAIR_SEASON_LINK,
    REPAIR_RATING,
    REPAIR_STATISTIC,
    REPAIR_MONEY,
    REPAIR_GAME,
    REPAIR_FANTASY_DRAFT,
    REPAIR_CITY,
    REPAIR_FILE_VERSION,
    REPAIR_PLAYBOOK,
    REPAIR_KIND_COUNT
};

// What the log line of each kind calls the values it changed.
static const char* const kRepairNames[REPAIR_KIND_COUNT] = {
    "texts without an end, cut to their field",
    "team control words, set to computer control",
    "team settings (time zone, scheme, formations, balance), kept in their range",
    "team cities, set to the city of the team's name or the first city",
    "returner slots, set to none",
    "schedule opponents, set to no game",
    "schedule game indexes, set to none",
    "calendar values (season, week, postseason weeks), kept in their range",
    "user preferences, set to their default or kept in their range",
    "league settings, kept in their range",
    "draft picks and draft order, given back to their own team",
    "standings and playoff slots, set to no team",
    "player positions, the players removed",
    "player vital stats, kept in their range",
    "season lines of no possible year, freed, and the links to them set to none",
    "player ratings, not a number set to their mean or kept in their range",
    "statistics beyond their limit, set to 0, and weekly counters beyond it, held below it",
    "money beyond its limit set to 0, stadium values kept in their range",
    "game record fields, kept in their range",
    "fantasy draft fields, kept in their range",
    "city values, kept in their range",
    "version digits of a file this program wrote, read as its own version",
    "playbooks, each damaged play made the built-in play of its number",
};

typedef struct REPAIR_TALLY {
    int anCounts[REPAIR_KIND_COUNT];
} REPAIR_TALLY;

// A value outside nMin..nMax becomes nSafe; one that is nSafe already (a "none") is left.
template <typename T>
static void Reset_Out_Of_Range(T* pValue, int64_t nMin, int64_t nMax, int64_t nSafe,
                               REPAIR_KIND nKind, REPAIR_TALLY* pTally) {
    int64_t nValue = *pValue;
    if ((nValue >= nMin && nValue <= nMax) || nValue == nSafe)
        return;
    *pValue = (T)nSafe;
    pTally->anCounts[nKind]++;
}

// A value outside nMin..nMax becomes the nearer bound.
template <typename T>
static void Clamp_Into_Range(T* pValue, int64_t nMin, int64_t nMax, REPAIR_KIND nKind,
                             REPAIR_TALLY* pTally) {
    int64_t nValue = *pValue;
    Reset_Out_Of_Range(pValue, nMin, nMax, nValue < nMin ? nMin : nMax, nKind, pTally);
}

template <typename T, size_t N>
static void Clamp_All(T (&aValues)[N], int64_t nLimit, REPAIR_KIND nKind, REPAIR_TALLY* pTally) {
    for (T& value : aValues)
        Clamp_Into_Range(&value, -nLimit, nLimit, nKind, pTally);
}

// A count or a sum beyond the limit is damage with no nearer truth, and play adds to it: it
// starts again from 0, so that the league saved after play holds it in range.
template <typename T, size_t N>
static void Zero_All_Beyond(T (&aValues)[N], int64_t nLimit, REPAIR_KIND nKind,
                            REPAIR_TALLY* pTally) {
    for (T& value : aValues)
        Reset_Out_Of_Range(&value, -nLimit, nLimit, 0, nKind, pTally);
}

// The most a statistic holds; more than a season of play beyond it is damage.
static int64_t Get_Statistic_Held(void) {
    static const int64_t nHeld = Find_Field_Limit(LIMITED_STATISTIC, ANY_OTHER_FIELD)->nMax;
    return nHeld;
}

// A statistic beyond its limit by more than a season of play is damage and becomes 0. One within
// a season of play of the limit can be what play made of a value held before, so it is held back
// to leave play that season again, without a report: the next load then finds nothing beyond it.
template <typename T>
static void Hold_Statistic(T* pValue, int64_t nDamaged, REPAIR_TALLY* pTally) {
    int64_t nValue = *pValue;
    int64_t nHeld = Get_Statistic_Held();
    if (nValue > nHeld + SEASON_ROOM || nValue < -(nHeld + SEASON_ROOM)) {
        *pValue = (T)nDamaged;
        pTally->anCounts[REPAIR_STATISTIC]++;
    } else if (nValue > nHeld || nValue < -nHeld) {
        *pValue = (T)(nValue > 0 ? nHeld : -nHeld);
    }
}

template <typename T, size_t N>
static void Hold_Statistics(T (&aValues)[N], REPAIR_TALLY* pTally) {
    for (T& value : aValues)
        Hold_Statistic(&value, 0, pTally);
}

// Each field of the record keeps its value within its limit (the nearer bound outside it).
static void Clamp_Limited_Fields(int32_t* pValues, int nFields, int nRecord, REPAIR_KIND nKind,
                                 REPAIR_TALLY* pTally) {
    for (int nField = 0; nField < nFields; nField++) {
        const FIELD_LIMIT* pLimit = Find_Field_Limit(nRecord, nField);
        if (pLimit)
            Clamp_Into_Range(&pValues[nField], pLimit->nMin, pLimit->nMax, nKind, pTally);
    }
}

// A text that fills its field without a terminator ends at the field's last byte.
static void End_Text(char* szText, size_t nSize, REPAIR_TALLY* pTally) {
    if (memchr(szText, 0, nSize))
        return;
    szText[nSize - 1] = 0;
    pTally->anCounts[REPAIR_TEXT]++;
}

template <size_t N>
static void End_Text(char (&szText)[N], REPAIR_TALLY* pTally) {
    End_Text(szText, N, pTally);
}

// ---- what refuses the file ----------------------------------------------------------------------

static int Is_Block_Team_Active(const SAVED_STATE* pBlock, int nTeam) {
    return pBlock->aTeams[nTeam].anStats[TEAM_CONTROL] != CONTROL_NOT_IN_USE;
}

static int Count_Block_Active_Teams(const SAVED_STATE* pBlock) {
    int nCount = 0;
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++)
        nCount += Is_Block_Team_Active(pBlock, nTeam);
    return nCount;
}

static int Is_Block_City_Used(const SAVED_STATE* pBlock, int nCity) {
    return nCity >= 0 && nCity < CITY_COUNT && pBlock->aCities[nCity].szName[0] != 0;
}

// Whether a city is named by the text, letter case aside; either may lack its terminator.
static int Is_City_Named(const CITY* pCity, const char* szText, size_t nTextSize) {
    size_t nLength = strnlen(pCity->szName, sizeof(pCity->szName));
    return nLength > 0 && nLength == strnlen(szText, nTextSize) &&
           strncasecmp(pCity->szName, szText, nLength) == 0;
}

// The team's city: its own when that is a city in use, else the city its name or home names,
// else the first city in use; -1 when no city is in use.
static int Find_Team_City(const SAVED_STATE* pBlock, int nTeam) {
    const TEAM* pTeam = &pBlock->aTeams[nTeam];
    if (Is_Block_City_Used(pBlock, pTeam->anStats[TEAM_CITY_INDEX]))
        return pTeam->anStats[TEAM_CITY_INDEX];
    static const int kNamingStrings[] = {TEAM_CITY, TEAM_HOME_LOCATION};
    for (int nString : kNamingStrings) {
        for (int nCity = 0; nCity < CITY_COUNT; nCity++) {
            if (Is_City_Named(&pBlock->aCities[nCity], pTeam->aszStrings[nString],
                              TEAM_STRING_SIZE))
                return nCity;
        }
    }
    for (int nCity = 0; nCity < CITY_COUNT; nCity++) {
        if (Is_Block_City_Used(pBlock, nCity))
            return nCity;
    }
    return -1;
}

static int Has_Block_Team_Players(const SAVED_STATE* pBlock, int nTeam) {
    for (const PLAYER& player : pBlock->aTeams[nTeam].aPlayers) {
        if (player.anVitalStats[VITAL_PLAYER_ID] != 0)
            return 1;
    }
    return 0;
}

static int Is_Calendar_Season(int nSeason) {
    return nSeason >= CALENDAR_SEASON_MIN && nSeason <= CALENDAR_SEASON_MIN + LAST_SEASON;
}

// Why the league cannot be played, in szWhy; 0 when it can.
static int Find_League_Shape_Fault(const SAVED_STATE* pBlock, char* szWhy, int nSize) {
    int nTeams = Count_Block_Active_Teams(pBlock);
    if (nTeams == 0) {
        Format_String(szWhy, nSize, "it has no teams");
        return 1;
    }
    int anDivisionTeams[DIVISION_COUNT] = {0};
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (!Is_Block_Team_Active(pBlock, nTeam))
            continue;
        if (nTeam >= nTeams) {
            Format_String(szWhy, nSize, "its teams in use do not fill the first %d team slots",
                          nTeams);
            return 1;
        }
        int nDivision = pBlock->aTeams[nTeam].anStats[TEAM_DIVISION];
        if (nDivision < 0 || nDivision > LAST_DIVISION) {
            Format_String(szWhy, nSize, "team %d is in division %d", nTeam + 1, nDivision);
            return 1;
        }
        if (++anDivisionTeams[nDivision] > DIVISION_PLACES) {
            Format_String(szWhy, nSize, "division %d has more than %d teams", nDivision + 1,
                          DIVISION_PLACES);
            return 1;
        }
        // A team is never left without players: a record that holds none is lost, not damaged.
        if (!Has_Block_Team_Players(pBlock, nTeam)) {
            Format_String(szWhy, nSize, "team %d has no players", nTeam + 1);
            return 1;
        }
    }
    int nFirstYear = pBlock->anUniverseStats[UNIVERSE_FIRST_YEAR];
    const FIELD_LIMIT* pYears = Find_Field_Limit(LIMITED_UNIVERSE_STAT, UNIVERSE_FIRST_YEAR);
    if (!Is_Within_Field_Limit(pYears, nFirstYear)) {
        Format_String(szWhy, nSize, "its first season year %d is not between %d and %d", nFirstYear,
                      pYears->nMin, pYears->nMax);
        return 1;
    }
    for (int nTeam = 0; nTeam < nTeams; nTeam++) {
        if (Find_Team_City(pBlock, nTeam) < 0) {
            Format_String(szWhy, nSize, "team %d has no city", nTeam + 1);
            return 1;
        }
    }
    return 0;
}

int Find_League_Load_Fault(char* szWhy, int nSize) {
    return Find_League_Shape_Fault(&gSavedState, szWhy, nSize) ||
           Find_Block_League_Settings_Fault(&gSavedState, szWhy, nSize);
}

// ---- the league and its settings ---------------------------------------------------------------

static void Repair_Head_Texts(SAVED_STATE* pBlock, REPAIR_TALLY* pTally) {
    End_Text(pBlock->szSavedGameName, pTally);
    End_Text(pBlock->szManagerName, pTally);
    End_Text(pBlock->szDatabaseNotes, pTally);
    End_Text(pBlock->szSkinName, pTally);
    for (auto& szName : pBlock->aszLeagueNames)
        End_Text(szName, pTally);
    for (auto& szName : pBlock->aszDivisionNames)
        End_Text(szName, pTally);
    End_Text(pBlock->szGameHtmlHead, pTally);
    End_Text(pBlock->szRecapHtml, pTally);
    End_Text(pBlock->szBoxScoreHtml, pTally);
}

// Preferences that index something, count or scale: entry, lowest, highest, the value outside
// them (NEAREST_BOUND: the nearer of the two).
static const struct {
    int nEntry;
    int nMin;
    int nMax;
    int nSafe;
} kPreferenceRanges[] = {
    {25, 0, MAX_DIFFICULTY, NEAREST_BOUND},   // the difficulty
    {28, 0, LAST_DRAFT_POOL_TEAM, 0},         // the dialog team
    {29, 0, LAST_DRAFT_POOL_TEAM, 0},         // the scouted player's team
    {30, 0, PLAYERS_PER_TEAM - 1, 0},         // and slot
    {31, 0, LAST_DRAFT_POOL_TEAM, 0},         // the trade partner
    {32, -1, LAST_DRAFT_POOL_TEAM, 0},        // the user's team, -1 when no person runs one
    {34, -1, GAME_COUNT - 1, -1},             // the selected game
    {36, 0, NO_DRAFT_ROUND, NO_DRAFT_ROUND},  // the draft round
    {37, 0, LAST_DRAFT_COLUMN, 0},            // the pick in the round
    {42, 0, LEAGUE_COUNT - 1, 0},             // the league shown
    {43, 0, CITY_COUNT - 1, 0},               // the city in the editor
    {45, 0, LAST_OVERTIME_RULE, 0},           // the overtime rules
    {46, 0, LAST_OVERTIME_RULE, 0},
    {88, 0, MAX_OVERTIME_MINUTES, NEAREST_BOUND},  // overtime period length
    {198, 0, LAST_LINE_CHOICE, 0},                 // kickoff, extra point, missed kick lines
    {199, 0, LAST_EXTRA_POINT_LINE, 0},
    {200, 0, LAST_LINE_CHOICE, 0},
    {202, 0, LAST_LINE_CHOICE, 0},
};

static void Repair_League_Settings(SAVED_STATE* pBlock, REPAIR_TALLY* pTally) {
    Clamp_Limited_Fields(pBlock->anUniverseStats, UNIVERSE_STAT_COUNT, LIMITED_UNIVERSE_STAT,
                         REPAIR_LEAGUE_SETTING, pTally);
    for (const auto& range : kPreferenceRanges) {
        int32_t* pEntry = &pBlock->anPreferenceInts[range.nEntry];
        if (range.nSafe == NEAREST_BOUND)
            Clamp_Into_Range(pEntry, range.nMin, range.nMax, REPAIR_PREFERENCE, pTally);
        else
            Reset_Out_Of_Range(pEntry, range.nMin, range.nMax, range.nSafe, REPAIR_PREFERENCE,
                               pTally);
    }
    // Each list layout's column count bounds the loop over its columns.
    for (int nEntry = LISTVIEW_FIRST_ENTRY - PREFERENCE_INT_COUNT; nEntry < PREFERENCE_SHORT_COUNT;
         nEntry += LISTVIEW_ENTRIES_PER_KIND)
        Clamp_Into_Range(&pBlock->anPreferenceShorts[nEntry], 0, LISTVIEW_MAX_COLUMNS,
                         REPAIR_PREFERENCE, pTally);
}

static int Is_Season_Number(int nSeason) {
    return (nSeason >= 0 && nSeason <= LAST_SEASON) || Is_Calendar_Season(nSeason);
}

// The first postseason week that most entries agree on (entry n is the first + n), the earlier
// entry's on a tie, and at least nLeast of them: one damaged entry does not move the season. -1
// when no such week of the schedule is agreed on.
static int Find_Agreed_First_Postseason_Week(const int32_t* pWeeks, int nLeast) {
    int nFirst = -1;
    int nMostVotes = nLeast - 1;
    for (int n = 0; n < POSTSEASON_WEEK_COUNT; n++) {
        int64_t nCandidate = (int64_t)pWeeks[n] - n;
        if (nCandidate < 0 || nCandidate > SCHEDULE_WEEKS)
            continue;
        int nVotes = 0;
        for (int k = 0; k < POSTSEASON_WEEK_COUNT; k++)
            nVotes += (int64_t)pWeeks[k] - k == nCandidate;
        if (nVotes > nMostVotes) {
            nFirst = (int)nCandidate;
            nMostVotes = nVotes;
        }
    }
    return nFirst;
}

// The week after the last week in which a team in use plays a team in use, as the schedule sets
// the first postseason week; 0 when no game is scheduled.
static int Find_Week_After_Scheduled_Games(const SAVED_STATE* pBlock) {
    int nTeams = Count_Block_Active_Teams(pBlock);
    int nAfter = 0;
    for (int nTeam = 0; nTeam < nTeams; nTeam++) {
        int nWeek = 0;
        for (const auto& aRow : pBlock->aTeams[nTeam].aanSchedule) {
            int64_t nCode = aRow[SCHEDULE_OPPONENT];
            nWeek++;
            if (nCode != 0 && (nCode < 0 ? -nCode : nCode) <= nTeams)
                nAfter = nWeek;
        }
    }
    return nAfter;
}

// The postseason weeks follow one another, one round a week, as the schedule sets them: with
// fewer weeks than rounds the season could end without its champion, and no advance would play
// again. Out of that order they are counted anew from the first week two or more of them agree
// on, else from the week after the scheduled games, else from the one entry that names a week.
// Weeks never set (all 0) are kept in a league with no game scheduled: a new game sets up its
// season. 0 when nothing tells where the season ends.
static int Repair_Postseason_Weeks(SAVED_STATE* pBlock, REPAIR_TALLY* pTally) {
    int32_t* pWeeks = pBlock->anPostseasonWeeks;
    int bInOrder = pWeeks[0] >= 0 && pWeeks[0] <= SCHEDULE_WEEKS;
    int bNeverSet = 1;
    for (int n = 0; n < POSTSEASON_WEEK_COUNT; n++) {
        bInOrder &= pWeeks[n] == pWeeks[0] + n;
        bNeverSet &= pWeeks[n] == 0;
    }
    int nAfterGames = Find_Week_After_Scheduled_Games(pBlock);
    if (bInOrder || (bNeverSet && nAfterGames == 0))
        return 1;
    int nFirst = Find_Agreed_First_Postseason_Week(pWeeks, 2);
    if (nFirst < 0)
        nFirst = nAfterGames > 0 ? nAfterGames : Find_Agreed_First_Postseason_Week(pWeeks, 1);
    if (nFirst < 0)
        return 0;
    for (int n = 0; n < POSTSEASON_WEEK_COUNT; n++)
        pWeeks[n] = nFirst + n;
    pTally->anCounts[REPAIR_CALENDAR]++;
    return 1;
}

// The season number counts seasons or holds a calendar year. The week waits for the upgrades of
// old files, which judge the week as it was stored (Repair_Current_Week). 0 when the postseason
// weeks cannot be told.
static int Repair_Calendar(SAVED_STATE* pBlock, REPAIR_TALLY* pTally) {
    int32_t* pSeason = &pBlock->anPreferenceInts[SEASON_NUMBER_ENTRY];
    if (!Is_Season_Number(*pSeason))
        Clamp_Into_Range(pSeason, 0, LAST_SEASON, REPAIR_CALENDAR, pTally);
    return Repair_Postseason_Weeks(pBlock, pTally);
}

static int Get_Block_Season_Year(const SAVED_STATE* pBlock) {
    int nSeason = pBlock->anPreferenceInts[SEASON_NUMBER_ENTRY];
    return Is_Calendar_Season(nSeason) ? nSeason
                                       : pBlock->anUniverseStats[UNIVERSE_FIRST_YEAR] + nSeason;
}

// A saved game holds no advance: one that was running when the file was written (every auto-save
// is written inside one) is over, and the next advance starts afresh.
static void Clear_Running_Advance(SAVED_STATE* pBlock) {
    pBlock->nAdvanceInProgress = 0;
    pBlock->nRunTargetWeek = 0;
    pBlock->anPreferenceInts[SIMULATION_RUNNING_ENTRY] = 0;
}

static void Repair_Cities(SAVED_STATE* pBlock, REPAIR_TALLY* pTally) {
    for (CITY& city : pBlock->aCities) {
        End_Text(city.szName, pTally);
        End_Text(city.szPhoto, pTally);
        Clamp_Limited_Fields(city.anStats, CITY_STAT_COUNT, LIMITED_CITY_STAT, REPAIR_CITY, pTally);
    }
}

// The pick on the clock is one of the draft's, and every pick has a team of the order.
static void Repair_Fantasy_Draft(SAVED_STATE* pBlock, REPAIR_TALLY* pTally) {
    Clamp_Into_Range(&pBlock->nFantasyDraftRound, 0, LAST_FANTASY_ROUND, REPAIR_FANTASY_DRAFT,
                     pTally);
    Clamp_Into_Range(&pBlock->nFantasyDraftPick, 0, LAST_DRAFT_COLUMN, REPAIR_FANTASY_DRAFT,
                     pTally);
    for (auto& aRound : pBlock->aanFantasyDraftOrder) {
        for (int8_t& nTeam : aRound)
            Reset_Out_Of_Range(&nTeam, 0, LAST_DRAFT_COLUMN, 0, REPAIR_FANTASY_DRAFT, pTally);
    }
}

int Repair_Fantasy_Draft_State(void) {
    REPAIR_TALLY tally;
    memset(&tally, 0, sizeof(tally));
    Repair_Fantasy_Draft(&gSavedState, &tally);
    return tally.anCounts[REPAIR_FANTASY_DRAFT];
}

// The computer finishes a draft within one command: a draft saved while it did is under way
// again, for the person to end.
static void Resume_Finishing_Fantasy_Draft(SAVED_STATE* pBlock, REPAIR_TALLY* pTally) {
    int32_t* pMode = &pBlock->anUniverseStats[UNIVERSE_FANTASY_DRAFT];
    if (*pMode == FANTASY_DRAFT_COMPUTER_FINISHING) {
        *pMode = FANTASY_DRAFT_UNDER_WAY;
        pTally->anCounts[REPAIR_FANTASY_DRAFT]++;
    }
}

// A pick owned by no team stays with the team it was issued to; a draft position out of range
// drafts with its own column.
static void Repair_Draft_Tables(SAVED_STATE* pBlock, REPAIR_TALLY* pTally) {
    for (auto& aaYear : pBlock->aaabDraftPickOwners) {
        for (auto& aRound : aaYear) {
            for (int nColumn = 0; nColumn < DRAFT_COLUMNS; nColumn++)
                Reset_Out_Of_Range(&aRound[nColumn], 0, LAST_DRAFT_COLUMN, nColumn,
                                   REPAIR_DRAFT_PICK, pTally);
        }
    }
    for (auto& aTalents : pBlock->aanDraftTalent)
        Clamp_All(aTalents, DRAFT_INPUT_LIMIT, REPAIR_LEAGUE_SETTING, pTally);
    Clamp_All(pBlock->anDraftStrategy, DRAFT_INPUT_LIMIT, REPAIR_LEAGUE_SETTING, pTally);
    for (int nPick = 0; nPick < DRAFT_COLUMNS; nPick++)
        Reset_Out_Of_Range(&pBlock->abDraftOrder[nPick], 0, LAST_DRAFT_COLUMN, nPick,
                           REPAIR_DRAFT_PICK, pTally);
    Repair_Fantasy_Draft(pBlock, pTally);
    Resume_Finishing_Fantasy_Draft(pBlock, pTally);
}

// A team byte of the standings or the playoff slots names a team 0..40 or none.
static void Repair_Team_Byte(int8_t* pTeam, REPAIR_TALLY* pTally) {
    if (*pTeam != NO_TEAM && *pTeam != -1)
        Reset_Out_Of_Range(pTeam, 0, LAST_DRAFT_POOL_TEAM, NO_TEAM, REPAIR_STANDINGS, pTally);
}

static void Repair_Standings(SAVED_STATE* pBlock, REPAIR_TALLY* pTally) {
    for (auto& aRow : pBlock->aanDivisionStandings) {
        for (int8_t& nTeam : aRow)
            Repair_Team_Byte(&nTeam, pTally);
    }
    for (int8_t& nTeam : pBlock->anPlayoffSlots)
        Repair_Team_Byte(&nTeam, pTally);
}

// A line of a year that cannot be is freed; the load drops the links to free lines.
static void Repair_Season_Lines(SAVED_STATE* pBlock, REPAIR_TALLY* pTally) {
    const FIELD_LIMIT* pYears = Find_Field_Limit(LIMITED_SEASON_LINE, SEASON_LINE_YEAR);
    for (SEASON_LINE& line : pBlock->aSeasonLines) {
        if (line.nYear != 0 && !Is_Within_Field_Limit(pYears, line.nYear)) {
            memset(&line, 0, sizeof(line));
            pTally->anCounts[REPAIR_SEASON_LINK]++;
        }
        Hold_Statistics(line.anStats, pTally);
        Repair_Team_Byte(&line.nTeam, pTally);
    }
}

static void Repair_Games(SAVED_STATE* pBlock, REPAIR_TALLY* pTally) {
    for (GAME& game : pBlock->aGames) {
        for (int nSide = 0; nSide < GAME_SIDES; nSide++) {
            Clamp_Into_Range(&game.anScores[nSide], 0, MAX_SCORE, REPAIR_GAME, pTally);
            Reset_Out_Of_Range(&game.anTeams[nSide], 0, LAST_DRAFT_POOL_TEAM, 0, REPAIR_GAME,
                               pTally);
            // Only the slots the game lists play (the engine holds the same limit).
            for (uint8_t& nSlot : game.aabOnField[nSide])
                Reset_Out_Of_Range(&nSlot, 0, GAME_ROSTER_SLOTS - 1, NO_SLOT_BYTE, REPAIR_GAME,
                                   pTally);
        }
        Clamp_Into_Range(&game.nPlayCount, 0, MAX_PLAY_COUNT, REPAIR_GAME, pTally);
    }
}

static void Repair_Record_Book(SAVED_STATE* pBlock, REPAIR_TALLY* pTally) {
    for (auto& aaTable : pBlock->aaaRecordBook) {
        for (auto& aCategory : aaTable) {
            for (RECORD_BOOK_ROW& row : aCategory) {
                End_Text(row.szLastName, pTally);
                End_Text(row.szFirstName, pTally);
                Reset_Out_Of_Range(&row.nValue, -(Get_Statistic_Held() + SEASON_ROOM),
                                   Get_Statistic_Held() + SEASON_ROOM, 0, REPAIR_STATISTIC, pTally);
            }
        }
    }
}

// ---- teams and players -------------------------------------------------------------------------

// A birth date that cannot be is 1 January of a player of 22.
static void Repair_Birth_Date(int32_t* pDate, int nSeasonYear, REPAIR_TALLY* pTally) {
    if (Is_Birth_Date_Within_Limits(*pDate))
        return;
    *pDate = (nSeasonYear - MENDED_AGE) * DATE_YEAR_FACTOR + FIRST_OF_JANUARY;
    pTally->anCounts[REPAIR_PLAYER_VITAL]++;
}

// A rating that is not a number takes its league mean; one outside its limit is held at the
// nearer bound.
static void Repair_Ratings(float* pRatings, REPAIR_TALLY* pTally) {
    for (int nRating = 0; nRating < RATING_COUNT; nRating++) {
        float* pRating = &pRatings[nRating];
        const FIELD_LIMIT* pLimit = Find_Field_Limit(LIMITED_RATING, nRating);
        if (isnan(*pRating))
            *pRating = Get_Rating_Target_Mean(nRating);
        else if (*pRating < (float)pLimit->nMin)
            *pRating = (float)pLimit->nMin;
        else if (*pRating > (float)pLimit->nMax)
            *pRating = (float)pLimit->nMax;
        else
            continue;
        pTally->anCounts[REPAIR_RATING]++;
    }
}

static void Repair_Player(PLAYER* pPlayer, int nSeasonYear, REPAIR_TALLY* pTally) {
    End_Text(pPlayer->szLastName, pTally);
    End_Text(pPlayer->szFirstName, pTally);
    End_Text(pPlayer->szOutsideId, pTally);
    End_Text(pPlayer->szCollege, pTally);
    // An empty slot's ratings are read too (a short roster's line slots), so they are held in
    // range as well.
    Repair_Ratings(pPlayer->afRatings, pTally);
    if (pPlayer->anVitalStats[VITAL_PLAYER_ID] == 0)
        return;
    int32_t* pVitals = pPlayer->anVitalStats;
    // A position out of range makes the player one the loader removes.
    Reset_Out_Of_Range(&pVitals[VITAL_POSITION], 0, POSITION_COUNT - 1, POS_ANY, REPAIR_POSITION,
                       pTally);
    Reset_Out_Of_Range(&pPlayer->anByteStats[BYTE_EXPANDED_POSITION], 0, MAX_EXPANDED_POSITION,
                       pVitals[VITAL_POSITION], REPAIR_PLAYER_VITAL, pTally);
    Repair_Birth_Date(&pVitals[VITAL_BIRTH_DATE], nSeasonYear, pTally);
    Clamp_Limited_Fields(pVitals, VITAL_STAT_COUNT, LIMITED_VITAL_STAT, REPAIR_PLAYER_VITAL,
                         pTally);
    // Each week of play counts one more.
    int32_t* pCounter = &pVitals[VITAL_WEEKLY_COUNTER];
    Hold_Statistic(pCounter, *pCounter > 0 ? Get_Statistic_Held() : -Get_Statistic_Held(), pTally);
    for (int32_t& nLine : pPlayer->anSeasonLinks)
        Reset_Out_Of_Range(&nLine, NO_SEASON_LINE, SEASON_LINE_COUNT - 1, NO_SEASON_LINE,
                           REPAIR_SEASON_LINK, pTally);
    Reset_Out_Of_Range(&pPlayer->nCurrentSeasonLine, NO_SEASON_LINE, SEASON_LINE_COUNT - 1,
                       NO_SEASON_LINE, REPAIR_SEASON_LINK, pTally);
    for (auto& aKind : pPlayer->aanSeasonStats)
        Hold_Statistics(aKind, pTally);
}

int Repair_Player_Record(PLAYER* pPlayer, int nSeasonYear) {
    REPAIR_TALLY tally;
    memset(&tally, 0, sizeof(tally));
    Repair_Player(pPlayer, nSeasonYear, &tally);
    int nRepairs = 0;
    for (int nCount : tally.anCounts)
        nRepairs += nCount;
    return nRepairs;
}

// A schedule opponent names another active team, home (+) or away (-); the game index a stored
// game or none.
static void Repair_Schedule(TEAM* pTeam, int nTeam, int nTeams, REPAIR_TALLY* pTally) {
    for (auto& aRow : pTeam->aanSchedule) {
        int64_t nCode = aRow[SCHEDULE_OPPONENT];
        int64_t nOpponent = (nCode > 0 ? nCode : -nCode) - 1;
        if (nCode != 0 && (nOpponent >= nTeams || nOpponent == nTeam)) {
            aRow[SCHEDULE_OPPONENT] = 0;
            pTally->anCounts[REPAIR_SCHEDULE_OPPONENT]++;
        }
        Reset_Out_Of_Range(&aRow[SCHEDULE_GAME_INDEX], NO_GAME_INDEX, GAME_COUNT - 1, NO_GAME_INDEX,
                           REPAIR_SCHEDULE_GAME, pTally);
    }
}

static void Repair_Team(SAVED_STATE* pBlock, int nTeam, int nTeams, REPAIR_TALLY* pTally) {
    TEAM* pTeam = &pBlock->aTeams[nTeam];
    for (auto& szText : pTeam->aszStrings)
        End_Text(szText, pTally);
    int nSeasonYear = Get_Block_Season_Year(pBlock);
    for (PLAYER& player : pTeam->aPlayers)
        Repair_Player(&player, nSeasonYear, pTally);
    for (uint8_t& nSlot : pTeam->abReturners)
        Reset_Out_Of_Range(&nSlot, 0, PLAYERS_PER_TEAM - 1, NO_SLOT_BYTE, REPAIR_RETURNER, pTally);
    Zero_All_Beyond(pTeam->anFinancialStats, MONEY_LIMIT, REPAIR_MONEY, pTally);
    Clamp_Limited_Fields(pTeam->anStadiumStats, TEAM_STADIUM_STAT_COUNT, LIMITED_STADIUM_STAT,
                         REPAIR_MONEY, pTally);
    for (auto& aaCategory : pTeam->aaanTotals) {
        for (auto& aKind : aaCategory)
            Hold_Statistics(aKind, pTally);
    }
    if (nTeam >= LEAGUE_TEAM_COUNT || !Is_Block_Team_Active(pBlock, nTeam))
        return;
    int32_t* pStats = pTeam->anStats;
    Reset_Out_Of_Range(&pStats[TEAM_CONTROL], CONTROL_COMPUTER, CONTROL_HUMAN, CONTROL_COMPUTER,
                       REPAIR_TEAM_CONTROL, pTally);
    // The league's shape check made sure there is a city to find.
    int nCity = Find_Team_City(pBlock, nTeam);
    if (pStats[TEAM_CITY_INDEX] != nCity) {
        pStats[TEAM_CITY_INDEX] = nCity;
        pTally->anCounts[REPAIR_TEAM_CITY]++;
    }
    Clamp_Into_Range(&pStats[TEAM_TIME_ZONE], 0, 3, REPAIR_TEAM_SETTING, pTally);
    Clamp_Into_Range(&pStats[TEAM_DEFENSIVE_SCHEME], 0, 1, REPAIR_TEAM_SETTING, pTally);
    Clamp_Into_Range(&pStats[TEAM_OFFENSIVE_SYSTEM], 0, 3, REPAIR_TEAM_SETTING, pTally);
    Clamp_Into_Range(&pStats[TEAM_RUN_PASS_BALANCE], 0, 20, REPAIR_TEAM_SETTING, pTally);
    Repair_Schedule(pTeam, nTeam, nTeams, pTally);
}

// ---- the pass ----------------------------------------------------------------------------------

// What the load in progress mended, told once it is done.
static REPAIR_TALLY sLoadRepairs;

void Begin_Load_Repairs(void) {
    memset(&sLoadRepairs, 0, sizeof(sLoadRepairs));
}

void Note_Version_Digits_Mended(void) {
    sLoadRepairs.anCounts[REPAIR_FILE_VERSION]++;
}

void Note_Playbooks_Mended(int nCount) {
    sLoadRepairs.anCounts[REPAIR_PLAYBOOK] += nCount;
}

static void Add_Load_Repairs(const REPAIR_TALLY* pTally) {
    for (int nKind = 0; nKind < REPAIR_KIND_COUNT; nKind++)
        sLoadRepairs.anCounts[nKind] += pTally->anCounts[nKind];
}

static int Refuse_League(const char* szPath, const char* szWhy) {
    Show_Message_Box("Read Error", "The league in \"%s\" cannot be played: %s.", szPath, szWhy);
    return 0;
}

// A season number that holds a calendar year counts from the first year that the load gives it
// afterwards (Load_Universe), whatever year was stored.
static void Take_Calendar_First_Year(SAVED_STATE* pBlock) {
    if (Is_Calendar_Season(pBlock->anPreferenceInts[SEASON_NUMBER_ENTRY]))
        pBlock->anUniverseStats[UNIVERSE_FIRST_YEAR] = CALENDAR_SEASON_MIN;
}

int Validate_Loaded_Block(SAVED_STATE* pBlock, const char* szPath) {
    char szWhy[MESSAGE_SIZE];
    Take_Calendar_First_Year(pBlock);
    if (Find_League_Shape_Fault(pBlock, szWhy, sizeof(szWhy)))
        return Refuse_League(szPath, szWhy);
    REPAIR_TALLY tally;
    memset(&tally, 0, sizeof(tally));
    int nTeams = Count_Block_Active_Teams(pBlock);
    Repair_Head_Texts(pBlock, &tally);
    Repair_League_Settings(pBlock, &tally);
    // Settings are judged once they are in range.
    if (Find_Block_League_Settings_Fault(pBlock, szWhy, sizeof(szWhy)))
        return Refuse_League(szPath, szWhy);
    Clear_Running_Advance(pBlock);
    // A season whose postseason cannot be told would never end.
    if (!Repair_Calendar(pBlock, &tally))
        return Refuse_League(szPath, "its postseason weeks do not tell where its season ends");
    Repair_Cities(pBlock, &tally);
    Repair_Draft_Tables(pBlock, &tally);
    Repair_Standings(pBlock, &tally);
    Repair_Season_Lines(pBlock, &tally);
    Repair_Games(pBlock, &tally);
    Repair_Record_Book(pBlock, &tally);
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++)
        Repair_Team(pBlock, nTeam, nTeams, &tally);
    Add_Load_Repairs(&tally);
    return 1;
}

// The week its games have reached: that of the first scheduled game not yet over; with every game
// over, the week after the last one, or the off-season when those games are of a season before.
static int Find_Week_Of_Games(SAVED_STATE* pBlock) {
    int nTeams = Count_Block_Active_Teams(pBlock);
    int nSeasonYear = Get_Block_Season_Year(pBlock);
    int nOpenWeek = SCHEDULE_WEEKS;  // of the first game not over
    int nWeekAfterGames = 0;
    int bSeasonBefore = 0;
    for (int nTeam = 0; nTeam < nTeams; nTeam++) {
        int nWeek = 0;
        for (const auto& aRow : pBlock->aTeams[nTeam].aanSchedule) {
            // The home team's row holds the game; the load kept its index a record's or none.
            if (aRow[SCHEDULE_OPPONENT] > 0) {
                int nGame = aRow[SCHEDULE_GAME_INDEX];
                GAME* pGame = nGame == NO_GAME_INDEX ? NULL : &pBlock->aGames[nGame];
                if (!Is_Game_Over(pGame)) {
                    nOpenWeek = Min_Int(nOpenWeek, nWeek);
                } else {
                    nWeekAfterGames = Max_Int(nWeekAfterGames, nWeek + 1);
                    bSeasonBefore |= pGame->anInfo[GAME_INFO_YEAR] < nSeasonYear;
                }
            }
            nWeek++;
        }
    }
    if (nOpenWeek < SCHEDULE_WEEKS)
        return nOpenWeek;
    return bSeasonBefore ? OFF_SEASON_WEEK : nWeekAfterGames;
}

// The week runs from 0 to the week after the last postseason week, or is the off-season's. One
// outside them is the week the season's games have reached, so the season goes on from there.
void Repair_Current_Week(void) {
    SAVED_STATE* pBlock = &gSavedState;
    int nLastWeek =
        Max_Int(LAST_SCHEDULE_WEEK, pBlock->anPostseasonWeeks[POSTSEASON_WEEK_COUNT - 1] + 1);
    int32_t* pWeek = &pBlock->anPreferenceInts[CURRENT_WEEK_ENTRY];
    if (*pWeek == OFF_SEASON_WEEK || (*pWeek >= 0 && *pWeek <= nLastWeek))
        return;
    int nWeek = Find_Week_Of_Games(pBlock);
    *pWeek = nWeek == OFF_SEASON_WEEK ? nWeek : Min_Int(nWeek, nLastWeek);
    sLoadRepairs.anCounts[REPAIR_CALENDAR]++;
}

// Each kind of repair goes to the log with its count, and the person learns of them all in one box.
void Tell_Load_Repairs(const char* szPath) {
    char szText[REPAIR_BOX_SIZE];
    Format_String(szText, sizeof(szText),
                  "\"%s\" was damaged. These values were mended so that the league can be "
                  "played:\n",
                  szPath);
    int bMended = 0;
    for (int nKind = 0; nKind < REPAIR_KIND_COUNT; nKind++) {
        int nCount = sLoadRepairs.anCounts[nKind];
        if (nCount == 0)
            continue;
        Log_Debug_Line("Loading %s: %d %s", szPath, nCount, kRepairNames[nKind]);
        Append_Format_String(szText, sizeof(szText), "\n%d %s", nCount, kRepairNames[nKind]);
        bMended = 1;
    }
    if (bMended)
        Do_Message_Box(szText, "Load Game Warning", MB_OK | MB_ICONWARNING);
}
