// The season lines of a build: each seasons-file line becomes the player's line of that year
// and team, and adds to his career, last season and predicted figures.
#include <math.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "personnel/personnel.h"
#include "tools/tools.h"

// Each seasons-file line is split into this many fields. Are_Season_Numbers_In_Range checks every
// column from SC_GAMES up to this count.
#define SEASON_FIELD_COUNT SEASONS_CSV_COLUMNS
// Import_Seasons_File divides the file's line count by this to get lines per progress step, with a
// floor of 1. For example, 700 lines give 20 lines per step and 10 lines give 1.
#define SEASON_FILE_STEPS 35
// A line is kept only when nBase - 25 < year < nBase + 15. With base 2021, that accepts 1997
// through 2035.
#define YEARS_BEFORE_BASE 25
#define YEARS_AFTER_BASE 15
// An unknown team text shorter than this drops a line dated before the base year. A longer unknown
// text keeps the line, but it gets no season line and counts in the totals only.
#define SHORTEST_KNOWN_TEAM_TEXT 5
// With base 2021 the lineman build sums the 2020 season's value. With any other base it sums the
// base year's value.
#define LAST_SEASON_OF_2021_BUILD 2020
#define NEW_GAME_BASE_YEAR 2021
#define VITAL_CAREER_VALUE 9  // the sum of the player's season values

// Column positions in the seasons file. Only columns read one by one are named; the rest are
// reached through kSeasonColumns by number.
enum SEASON_COLUMN {
    SC_OSTREL_ID = 0,
    SC_PLAYER_ID = 1,
    SC_FLAG = 2,
    SC_YEAR = 3,
    SC_TEAM = 4,
    SC_UNIFORM = 5,
    SC_NAME = 6,
    SC_POSITION = 7,
    SC_GAMES = 9,
    SC_STARTS = 10,
    SC_RECEPTIONS = 25,
    SC_SACKS = 42,
    SC_FUMBLE_RETURN_TD = 49,
    SC_INTERCEPTIONS = 50,
    SC_INTERCEPTION_RETURN_TD = 52,
    SC_FGA = 60,
    SC_FGM = 61,
    SC_FGM_UNDER_20 = 81,
    SC_FGM_20_29 = 82,
    SC_FGA_UNDER_20 = 86,
    SC_FGA_20_29 = 87,
    SC_YAC = 91,
    SC_VALUE = 94
};

// The whole-number columns stored as they are.
static const SEASON_COLUMN_STAT kSeasonColumns[] = {
    {9, SG_ALL, 0},        {10, SG_ALL, 1},       {11, SG_QB, 2},
    {12, SG_QB, 3},        {13, SG_QB, 5},        {14, SG_QB, 6},
    {15, SG_QB, 4},        {18, SG_QB, 14},       {19, SG_QB, 15},
    {20, SG_SKILL, 7},     {21, SG_SKILL, 8},     {22, SG_SKILL, 9},
    {24, SG_RECEIVER, 4},  {25, SG_RECEIVER, 10}, {26, SG_RECEIVER, 11},
    {27, SG_RECEIVER, 12}, {29, SG_RECEIVER, 2},  {30, SG_SKILL, 13},
    {31, SG_RETURNER, 17}, {32, SG_RETURNER, 18}, {33, SG_RETURNER, 19},
    {35, SG_RETURNER, 14}, {36, SG_RETURNER, 15}, {37, SG_RETURNER, 16},
    {39, SG_DEFENCE, 2},   {40, SG_DEFENCE, 3},   {45, SG_DEFENCE, 6},
    {46, SG_DEFENCE, 5},   {47, SG_DEFENCE, 8},   {50, SG_DEFENCE, 7},
    {58, SG_KICKER, 2},    {59, SG_KICKER, 3},    {62, SG_KICKER, 18},
    {63, SG_KICKER, 9},    {65, SG_KICKER, 6},    {68, SG_KICKER, 8},
    {73, SG_KICKER, 5},    {83, SG_KICKER, 13},   {84, SG_KICKER, 15},
    {85, SG_KICKER, 17},   {88, SG_KICKER, 12},   {89, SG_KICKER, 14},
    {90, SG_KICKER, 16},   {92, SG_RECEIVER, 5},  {94, SG_LINE_OR_DEFENCE, 13}};

// Hands out the 45-entry table and its length through pnCount, so callers index it without knowing
// its size.
const SEASON_COLUMN_STAT* Get_Season_Columns(int* pnCount) {
    *pnCount = (int)(sizeof(kSeasonColumns) / sizeof(kSeasonColumns[0]));
    return kSeasonColumns;
}

// Stat slots are numbered within a position group, so one number names different figures: 2 is
// STAT_FUMBLES and STAT_DEFENCE_TACKLES, and 6 is STAT_DEFENCE_PASSES and STAT_YAC.
#define STAT_FUMBLES 2
#define STAT_KICK_LONGEST 18
#define STAT_PUNT_LONGEST 5
#define STAT_DEFENCE_SACKS 4
#define STAT_DEFENCE_TD 9
#define STAT_DEFENCE_PASSES 6
#define STAT_DEFENCE_TACKLES 2
#define STAT_DEFENCE_ASSISTS 3
#define STAT_KICK_MADE_SHORT 11
#define STAT_KICK_TRIED_SHORT 10
#define STAT_YAC 6

// SG_QB, SG_SKILL and SG_KICKER test the raw position. SG_RECEIVER, SG_RETURNER, SG_DEFENCE and
// SG_LINE_OR_DEFENCE test Get_Player_Position_Group, so SG_SKILL and SG_RECEIVER can disagree for
// one player. A group not listed returns 0.
int Is_In_Season_Group(int nTeam, int nSlot, int nGroup) {
    int nPosition = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_POSITION);
    int nPlayerGroup = Get_Player_Position_Group(nTeam, nSlot);
    switch (nGroup) {
    case SG_ALL: return 1;
    case SG_QB: return nPosition == POS_QB;
    case SG_SKILL: return Get_Position_Group(nPosition) == GROUP_SKILL;
    case SG_RECEIVER: return nPlayerGroup == GROUP_SKILL;
    case SG_RETURNER: return nPlayerGroup == GROUP_SKILL || nPlayerGroup == GROUP_DEFENCE;
    case SG_DEFENCE: return nPlayerGroup == GROUP_DEFENCE;
    case SG_KICKER: return Get_Position_Group(nPosition) == GROUP_KICKERS;
    case SG_LINE_OR_DEFENCE: return nPlayerGroup == GROUP_LINE || nPlayerGroup == GROUP_DEFENCE;
    }
    return 0;
}

// Walks the player's SEASON_LINK_COUNT links, skipping links that are not line indexes, and
// returns the first line matching both year and team. It returns NO_SEASON_LINE when none matches,
// including when nLineTeam is NO_TEAM and no line carries that team.
int Find_Player_Season_Line(int nTeam, int nSlot, int nLineTeam, int nYear) {
    for (int n = 0; n < SEASON_LINK_COUNT; n++) {
        int nLine = Get_Player_Season_Line(nTeam, nSlot, n);
        if (Is_Season_Line_Index(nLine) && Get_Season_Line_Year(nLine) == nYear &&
            Get_Season_Line_Team(nLine) == nLineTeam)
            return nLine;
    }
    return NO_SEASON_LINE;
}

// The longest kick and punt are maxima, not sums.
static void Raise_Kicker_Maximum(int nTeam, int nSlot, int nYear, int nStat, int nValue) {
    // Unlike the sums, the career maximum takes seasons up to and including the base year. Base
    // year - 1 raises SEASON_PREVIOUS, the base year raises SEASON_CURRENT, and other years raise
    // only the career. For example, with base 2021 a 2021 kick of 55 raises both the career and
    // current maxima when each is below 55.
    int nBase = Get_Universe_Stat(UNIVERSE_FIRST_YEAR);
    if (nYear <= nBase && Get_Player_Stat(nTeam, nSlot, SEASON_CAREER, nStat) < nValue)
        Set_Player_Stat(nTeam, nSlot, SEASON_CAREER, nStat, nValue);
    int nKind = nYear == nBase - 1 ? SEASON_PREVIOUS : nYear == nBase ? SEASON_CURRENT : -1;
    if (nKind >= 0 && Get_Player_Stat(nTeam, nSlot, nKind, nStat) < nValue)
        Set_Player_Stat(nTeam, nSlot, nKind, nStat, nValue);
}

void Import_Season_Stat(int nTeam, int nSlot, int nLine, int nYear, int nStat, int nValue) {
    // A zero figure changes nothing: neither the totals nor the line's stored value.
    if (nValue == 0)
        return;
    int nBase = Get_Universe_Stat(UNIVERSE_FIRST_YEAR);
    int nPosition = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_POSITION);
    // Only a kicker's two longest-kick stats go through the maxima. That value then goes through
    // the code below like any other stat.
    if (Get_Position_Group(nPosition) == GROUP_KICKERS &&
        (nStat == STAT_KICK_LONGEST || nStat == STAT_PUNT_LONGEST))
        Raise_Kicker_Maximum(nTeam, nSlot, nYear, nStat, nValue);
    // Totals grow only when there is no line or the line holds 0 for this stat, so a repeated file
    // line for a stored year and team is not counted twice. Example with base 2021: value 7 for
    // 2020 on an empty line gives career +7, previous +7 and predicted +14, and the line becomes
    // 7. A second such file line finds 7 and only sets the line.
    if (nLine == NO_SEASON_LINE || Get_Season_Line_Stat(nLine, nStat) == 0) {
        if (nYear < nBase)
            Add_Player_Stat(nTeam, nSlot, SEASON_CAREER, nStat, nValue);
        if (nYear == nBase - 1)
            Add_Player_Stat(nTeam, nSlot, SEASON_PREVIOUS, nStat, nValue);
        Accumulate_Historical_Totals(nTeam, nSlot, nYear, nStat, nValue);
        // The base year and the year before it count double in the predicted figures. With base
        // 2021, 2020 and 2021 weigh 2 and 2019 weighs 1.
        int nWeight = nYear >= nBase - 1 && nYear <= nBase ? 2 : 1;
        Add_Player_Stat(nTeam, nSlot, SEASON_PREDICTED, nStat, nValue * nWeight);
    }
    // The line always takes the latest value, even when the totals were left alone.
    if (nLine != NO_SEASON_LINE)
        Set_Season_Line_Stat(nLine, nStat, nValue);
}

// One more made or tried kick in a band: the line, the career, and last season for its lines.
static void Add_Field_Goal_Band(int nTeam, int nSlot, int nLine, int nStat) {
    // The caller must pass a valid line. The career gets +1 for every year here, unlike
    // Import_Season_Stat, which adds to the career only before the base year.
    Set_Season_Line_Stat(nLine, nStat, Get_Season_Line_Stat(nLine, nStat) + 1);
    Add_Player_Stat(nTeam, nSlot, SEASON_CAREER, nStat, 1);
    if (Get_Season_Line_Year(nLine) == Get_Universe_Stat(UNIVERSE_FIRST_YEAR) - 1)
        Add_Player_Stat(nTeam, nSlot, SEASON_PREVIOUS, nStat, 1);
}

// Adds the four band stats nFirstStat, +2, +4 and +6. Made bands are 11, 13, 15 and 17; tried
// bands are 10, 12, 14 and 16.
static int Sum_Line_Bands(int nLine, int nFirstStat) {
    int nSum = 0;
    for (int nStat = nFirstStat; nStat < nFirstStat + 8; nStat += 2)
        nSum += Get_Season_Line_Stat(nLine, nStat);
    return nSum;
}

// Each round adds 1 to one summed band, so a loop ends after the shortfall is filled or after 200
// additions.
#define MOST_BAND_ROUNDS 200
#define LONG_BAND 17
// Indexed by a remainder mod 10. Both tables hold only band stats of their kind, and index 0 of
// kMadeBands is the only LONG_BAND entry.
static const int kMadeBands[10] = {17, 15, 11, 13, 13, 15, 15, 11, 13, 11};
static const int kTriedBands[10] = {14, 12, 14, 16, 14, 16, 10, 16, 14, 12};

// Made bands are topped up to nMade first. Each tried band is then raised to its made band, and
// the tried bands are topped up to nTried. Without a valid line nothing happens, so such seasons
// get no bands.
void Fill_Field_Goal_Bands(int nTeam, int nSlot, int nLine, int nMade, int nTried) {
    if (!Is_Season_Line_Index(nLine))
        return;
    int nSum = Sum_Line_Bands(nLine, STAT_KICK_MADE_SHORT);
    if (nMade > 0 && nSum < nMade) {
        // An empty longest kick is seeded from Signed_Root of the made count plus 47 before any
        // band is picked.
        if (Get_Season_Line_Stat(nLine, STAT_KICK_LONGEST) == 0)
            Set_Season_Line_Stat(nLine, STAT_KICK_LONGEST, Signed_Root(nMade) + 47);
        for (int nRound = 0; nRound < MOST_BAND_ROUNDS && nSum < nMade; nRound++) {
            // Positive, because nSum < nMade. Example: made 20, tried 25, sum 0 gives u = 25 and
            // index 5, band 15. The next round gives u = 24 and index 4, band 13.
            int u = nMade + nTried % 10 - nSum;
            int nBand = kMadeBands[u % 10];
            // When the long band is picked but the longest kick is below the remaining shortfall /
            // 10 + 50, the pick moves to an index from 1 to 9. None of those hold LONG_BAND.
            if (nBand == LONG_BAND &&
                Get_Season_Line_Stat(nLine, STAT_KICK_LONGEST) < (nMade - nSum) / 10 + 50)
                nBand = kMadeBands[(nLine + u) % 9 + 1];
            Add_Field_Goal_Band(nTeam, nSlot, nLine, nBand);
            nSum = Sum_Line_Bands(nLine, STAT_KICK_MADE_SHORT);
        }
    }
    // With no tries, only the made bands are filled.
    if (nTried < 1)
        return;
    // Tried stat nStat pairs with made stat nStat + 1 (10 with 11, and so on). These raises set
    // the line directly and leave the career untouched.
    for (int nStat = STAT_KICK_TRIED_SHORT; nStat < STAT_KICK_TRIED_SHORT + 8; nStat += 2) {
        int nMadeInBand = Get_Season_Line_Stat(nLine, nStat + 1);
        if (Get_Season_Line_Stat(nLine, nStat) < nMadeInBand)
            Set_Season_Line_Stat(nLine, nStat, nMadeInBand);
    }
    nSum = Sum_Line_Bands(nLine, STAT_KICK_TRIED_SHORT);
    for (int nRound = 0; nRound < MOST_BAND_ROUNDS && nSum < nTried; nRound++) {
        // The index is non-negative because nSum < nTried inside the loop.
        Add_Field_Goal_Band(nTeam, nSlot, nLine, kTriedBands[(nMade + nTried - nSum) % 10]);
        nSum = Sum_Line_Bands(nLine, STAT_KICK_TRIED_SHORT);
    }
}

// ---- matching a line to its player ---------------------------------------------------------------

static int Is_Scouted_Player(int nPlayerId, const char* szOstrelId) {
    // gScoutTeam and gScoutSlot hold the player matched by the previous line. Checking them first
    // lets runs of one player's lines skip the lookups. A match needs an ID of 1 or more, or a
    // non-empty ostrel ID compared case-insensitively.
    if (gScoutTeam == NO_TEAM || !Is_Player_Slot_Used(gScoutTeam, gScoutSlot))
        return 0;
    if (nPlayerId >= 1 &&
        Get_Player_Vital_Stat_Raw(gScoutTeam, gScoutSlot, VITAL_PLAYER_ID) == nPlayerId)
        return 1;
    return szOstrelId[0] != 0 &&
           strcasecmp(Get_Player_Ostrel_ID(gScoutTeam, gScoutSlot), szOstrelId) == 0;
}

// Tries, in order: the last-matched player, then the player ID, then the ostrel ID, then the name.
// A given ID that finds no player ends the search without trying the name. A return of 0 makes the
// caller drop the line.
static int Find_Season_Line_Player(int* pTeam, int* pSlot, int nPlayerId, const char* szOstrelId,
                                   const char* szName, int nPosition) {
    if (Is_Scouted_Player(nPlayerId, szOstrelId)) {
        *pTeam = gScoutTeam;
        *pSlot = gScoutSlot;
        return 1;
    }
    if (nPlayerId >= 1)
        return Get_Player_By_ID(pTeam, pSlot, nPlayerId);
    if (szOstrelId[0] != 0)
        return Get_Player_By_Ostrel_ID(pTeam, pSlot, szOstrelId);
    // When there is no last-matched player, szScouted stays empty, and a non-empty name cannot
    // match it.
    char szScouted[64] = "";
    if (gScoutTeam != NO_TEAM && Is_Player_Slot_Used(gScoutTeam, gScoutSlot))
        Get_Player_Full_Name_Plain(gScoutTeam, gScoutSlot, szScouted, sizeof(szScouted));
    if (szName[0] != 0 && strcasecmp(szName, szScouted) == 0) {
        *pTeam = gScoutTeam;
        *pSlot = gScoutSlot;
        return 1;
    }
    // The exact-name lookup comes first. Find_Player_By_Name, given the line's position (or -1),
    // is tried only when it fails.
    return Get_Player_By_Name(pTeam, pSlot, szName) ||
           Find_Player_By_Name(pTeam, pSlot, szName, NO_TEAM, nPosition);
}

// These team texts mark combined multi-team lines. The caller drops them without logging.
static int Is_Split_Season_Team(const char* szText) {
    return strcasecmp(szText, "2TM") == 0 || strcasecmp(szText, "3TM") == 0 ||
           strcasecmp(szText, "4TM") == 0;
}

static int Get_Season_Line_Team_Number(const char* szText) {
    // Current abbreviations win over historic names.
    int nTeam = Get_Team_From_Abbreviation(szText, 0);
    return nTeam != NO_TEAM ? nTeam : Get_Team_From_Historic_Name(szText);
}

// The player takes the line's position when he has none, or on a line of the base year when it
// stays in his group.
static void Update_Season_Position(int nTeam, int nSlot, int nYear, int nDetailed) {
    // The position and the expanded position are set together, so the two stay in step.
    if (!Is_Expanded_Position_Valid(nDetailed))
        return;
    int nNew = Translate_Expanded_Position(nDetailed);
    int nOld = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_POSITION);
    int bTake =
        !Is_Position_Code(nOld) || (nYear == Get_Universe_Stat(UNIVERSE_FIRST_YEAR) &&
                                    Get_Position_Group_QB4(nOld) == Get_Position_Group_QB4(nNew));
    if (!bTake)
        return;
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION, nNew);
    Set_Player_Byte_Stat(nTeam, nSlot, BYTE_EXPANDED_POSITION, nDetailed);
}

// Halves round toward plus infinity: 2.5 gives 3 and -2.5 gives -2.
static int Round_Half_Up(double fValue) {
    return (int)floor(fValue + 0.5);
}

// Seasons that kept no passes defensed, tackles or sacks get them from the player's value.
static void Estimate_Defence_Figures(int nTeam, int nSlot, int nLine, int nYear, int nValue,
                                     int nInterceptions, int nGamesAndStarts) {
    // Estimates go through Import_Season_Stat. A rounded zero changes nothing, and where the line
    // already holds the stat only the line is set, not the totals.
    int nDetailed = Get_Player_Byte_Stat(nTeam, nSlot, BYTE_EXPANDED_POSITION);
    // Example: value 10 with 16 games and 16 starts gives 320 / 336, about 0.952 times the
    // position's average tackles, assists or sacks.
    double fScale = (double)nValue * nGamesAndStarts / 336.0;
    // Example: value 10, 2 interceptions, 32 games and starts give 32 * 14 / 280 = 1.6 times the
    // average passes defensed.
    if (nYear < 2001)
        Import_Season_Stat(
            nTeam, nSlot, nLine, nYear, STAT_DEFENCE_PASSES,
            Round_Half_Up(Get_Average_Stat(nDetailed, STAT_DEFENCE_PASSES) * nGamesAndStarts *
                          (nValue + 2.0 * nInterceptions) / 280.0));
    if (nYear < 1995) {
        Import_Season_Stat(
            nTeam, nSlot, nLine, nYear, STAT_DEFENCE_TACKLES,
            Round_Half_Up(Get_Average_Stat(nDetailed, STAT_DEFENCE_TACKLES) * fScale));
        Import_Season_Stat(
            nTeam, nSlot, nLine, nYear, STAT_DEFENCE_ASSISTS,
            Round_Half_Up(Get_Average_Stat(nDetailed, STAT_DEFENCE_ASSISTS) * fScale));
    }
    if (nYear < 1982)
        Import_Season_Stat(nTeam, nSlot, nLine, nYear, STAT_DEFENCE_SACKS,
                           Round_Half_Up(Get_Average_Stat(nDetailed, STAT_DEFENCE_SACKS) * fScale));
}

static void Store_Season_Columns(int nTeam, int nSlot, int nLine, int nYear,
                                 char (*aszFields)[IMPORT_FIELD_SIZE]) {
    // A column is stored only when the player is in its group, so a quarterback's defence columns
    // are ignored.
    for (size_t i = 0; i < sizeof(kSeasonColumns) / sizeof(kSeasonColumns[0]); i++) {
        const SEASON_COLUMN_STAT* pColumn = &kSeasonColumns[i];
        if (Is_In_Season_Group(nTeam, nSlot, pColumn->nGroup))
            Import_Season_Stat(nTeam, nSlot, nLine, nYear, pColumn->nStat,
                               Read_Import_Int(aszFields[pColumn->nColumn]));
    }
    if (Is_In_Season_Group(nTeam, nSlot, SG_DEFENCE)) {
        // Sacks are kept in halves: 1.5 sacks become 3, with any smaller fraction truncated.
        Import_Season_Stat(nTeam, nSlot, nLine, nYear, STAT_DEFENCE_SACKS,
                           (int)(Read_Import_Decimal(aszFields[SC_SACKS]) * 2));
        // Both touchdown columns feed one stat, so the line ends with their sum added to what it
        // held.
        const int anTouchdownColumns[] = {SC_FUMBLE_RETURN_TD, SC_INTERCEPTION_RETURN_TD};
        for (int nColumn : anTouchdownColumns) {
            int nValue = Read_Import_Int(aszFields[nColumn]);
            int nBefore =
                nLine == NO_SEASON_LINE ? 0 : Get_Season_Line_Stat(nLine, STAT_DEFENCE_TD);
            if (nValue != 0)
                Import_Season_Stat(nTeam, nSlot, nLine, nYear, STAT_DEFENCE_TD, nBefore + nValue);
        }
    }
    if (Is_In_Season_Group(nTeam, nSlot, SG_KICKER)) {
        // Made and tried kicks under 20 and from 20 to 29 share the short band stats 11 and 10.
        Import_Season_Stat(
            nTeam, nSlot, nLine, nYear, STAT_KICK_MADE_SHORT,
            Read_Import_Int(aszFields[SC_FGM_UNDER_20]) + Read_Import_Int(aszFields[SC_FGM_20_29]));
        Import_Season_Stat(
            nTeam, nSlot, nLine, nYear, STAT_KICK_TRIED_SHORT,
            Read_Import_Int(aszFields[SC_FGA_UNDER_20]) + Read_Import_Int(aszFields[SC_FGA_20_29]));
    }
    // Yards after catch come as a per-reception decimal: 4.6 over 10 receptions store 46,
    // truncated.
    if (Is_In_Season_Group(nTeam, nSlot, SG_RECEIVER))
        Import_Season_Stat(nTeam, nSlot, nLine, nYear, STAT_YAC,
                           (int)(Read_Import_Decimal(aszFields[SC_YAC]) *
                                 Read_Import_Int(aszFields[SC_RECEPTIONS])));
}

// Every column from Games on is a figure of the season: the whole ones within a range that a
// career of them cannot overflow, the decimals as well.
#define FIRST_FIGURE_COLUMN SC_GAMES
// Range for whole-number figure columns, from -100000 to 1000000.
static const IMPORT_RANGE kFigureRange = {IMPORT_WHOLE, -100000, 1000000};
// Columns with their own ranges: the IDs, years and uniforms, plus the two decimal columns, sacks
// (0 to 1000) and YAC (-1000 to 1000).
static const IMPORT_NUMBER kSeasonNumbers[] = {{SC_PLAYER_ID, IMPORT_PLAYER_ID_RANGE},
                                               {SC_YEAR, IMPORT_YEAR_RANGE},
                                               {SC_UNIFORM, IMPORT_UNIFORM_RANGE},
                                               {SC_SACKS, {IMPORT_DECIMAL, 0, 1000}},
                                               {SC_YAC, {IMPORT_DECIMAL, -1000, 1000}}};

// One bad column drops the whole line, so a line's figures are never half imported.
static int Are_Season_Numbers_In_Range(char (*aszFields)[IMPORT_FIELD_SIZE]) {
    for (int nColumn = FIRST_FIGURE_COLUMN; nColumn < SEASON_FIELD_COUNT; nColumn++) {
        if (!Is_Import_Number_In_Range(aszFields, nColumn, &kFigureRange))
            return 0;
    }
    return Are_Import_Numbers_In_Range(aszFields, kSeasonNumbers, IMPORT_COUNT_OF(kSeasonNumbers));
}

// Lines of the file whose season could not be kept as a line of the player (the pool or his
// links full): their figures still count in his totals.
static int gnUnkeptSeasonLines = 0;

// Returns 1 when the line was applied to a player, and 0 when it was dropped. Drops before the
// player match leave nothing changed.
int Import_Season_Line(char* szLine) {
    char aszFields[SEASON_FIELD_COUNT][IMPORT_FIELD_SIZE];
    Split_Import_Fields(szLine, aszFields, SEASON_FIELD_COUNT);
    if (!Are_Season_Numbers_In_Range(aszFields))
        return 0;
    // The ostrel ID is filtered before it is used in the lookups and comparisons.
    Keep_Safe_File_Characters(aszFields[SC_OSTREL_ID]);
    // An empty ID becomes -1. Like a 0, it makes the search skip the ID lookup.
    int nPlayerId = aszFields[SC_PLAYER_ID][0] == 0 ? -1 : Read_Import_Int(aszFields[SC_PLAYER_ID]);
    const char* szFlag = aszFields[SC_FLAG];
    // Lines flagged PRE, POST or PRO are dropped.
    if (strcasecmp(szFlag, "PRE") == 0 || strcasecmp(szFlag, "POST") == 0 ||
        strcasecmp(szFlag, "PRO") == 0)
        return 0;
    int nBase = Get_Universe_Stat(UNIVERSE_FIRST_YEAR);
    int nYear = Read_Import_Int(aszFields[SC_YEAR]);
    if (nYear <= nBase - YEARS_BEFORE_BASE || nYear >= nBase + YEARS_AFTER_BASE ||
        aszFields[SC_TEAM][0] == 0)
        return 0;
    // The '*' and '+' marks are removed so the name can match stored names.
    Remove_Characters(aszFields[SC_NAME], "*+");
    int nDetailed = Parse_Position_Abbreviation(aszFields[SC_POSITION]);
    int nPosition = nDetailed < 0 ? -1 : Translate_Expanded_Position(nDetailed);

    int nTeam, nSlot;
    if (!Find_Season_Line_Player(&nTeam, &nSlot, nPlayerId, aszFields[SC_OSTREL_ID],
                                 aszFields[SC_NAME], nPosition))
        return 0;
    // The matched player becomes the first candidate for the next line.
    gScoutTeam = nTeam;
    gScoutSlot = nSlot;

    int nUniform = Read_Import_Int(aszFields[SC_UNIFORM]);
    // A base-year line always sets the uniform. Lines of other years set it only while none is
    // stored, so the first positive number read wins.
    if (nUniform > 0 &&
        (nYear == nBase || Get_Player_Byte_Stat(nTeam, nSlot, BYTE_UNIFORM_NUMBER) == 0))
        Set_Player_Byte_Stat(nTeam, nSlot, BYTE_UNIFORM_NUMBER, nUniform);
    Update_Season_Position(nTeam, nSlot, nYear, nDetailed);

    int nLineTeam = Get_Season_Line_Team_Number(aszFields[SC_TEAM]);
    // This drop comes after the uniform and position updates, which stay applied.
    if (nLineTeam == NO_TEAM && nYear < nBase &&
        (int)strlen(aszFields[SC_TEAM]) < SHORTEST_KNOWN_TEAM_TEXT) {
        if (!Is_Split_Season_Team(aszFields[SC_TEAM]))
            Log_Debug_Line("Unrecognized team abbreviation: %s (%d)", aszFields[SC_TEAM], nYear);
        return 0;
    }
    // An existing line for this year and team is reused. A new one counts only if the player's
    // links reach it.
    int nLine = Find_Player_Season_Line(nTeam, nSlot, nLineTeam, nYear);
    if (nLine == NO_SEASON_LINE && nLineTeam != NO_TEAM) {
        nLine = Add_Player_Season_Line(nTeam, nSlot, nYear, nLineTeam);
        if (Find_Player_Season_Line(nTeam, nSlot, nLineTeam, nYear) != nLine)
            nLine = NO_SEASON_LINE;  // a line he has no link to is freed by the next purge
        gnUnkeptSeasonLines += nLine == NO_SEASON_LINE;
    }
    // Anything that is not a line index becomes NO_SEASON_LINE, so the later steps update totals
    // only.
    if (!Is_Season_Line_Index(nLine))
        nLine = NO_SEASON_LINE;

    int nGamesAndStarts =
        Read_Import_Int(aszFields[SC_GAMES]) + Read_Import_Int(aszFields[SC_STARTS]);
    // A player still without a position code gets no column figures. The value, kicking and
    // defence steps below still run.
    if (Is_Position_Code(Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_POSITION)))
        Store_Season_Columns(nTeam, nSlot, nLine, nYear, aszFields);

    int nValue = Read_Import_Int(aszFields[SC_VALUE]);
    // Example with base 2022: a 2022 value of 8 adds 8 to the career value and 8 to the lineman
    // build. A 2021 value adds only to the career value.
    if (nValue > 0) {
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CAREER_VALUE,
                              Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_CAREER_VALUE) + nValue);
        int nLastYear = nBase == NEW_GAME_BASE_YEAR ? LAST_SEASON_OF_2021_BUILD : nBase;
        if (nYear == nLastYear)
            Set_Player_Vital_Stat(
                nTeam, nSlot, VITAL_LINEMAN_BUILD,
                Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_LINEMAN_BUILD) + nValue);
    }
    int nMade = Read_Import_Int(aszFields[SC_FGM]), nTried = Read_Import_Int(aszFields[SC_FGA]);
    // This runs after Store_Season_Columns, so short-band kicks already on the line count toward
    // the made and tried targets.
    if (Is_In_Season_Group(nTeam, nSlot, SG_KICKER) && (nMade > 0 || nTried > 0))
        Fill_Field_Goal_Bands(nTeam, nSlot, nLine, nMade, nTried);
    // Defence estimates need a positive value, since every estimate scales with it.
    if (Is_In_Season_Group(nTeam, nSlot, SG_DEFENCE) && nValue > 0)
        Estimate_Defence_Figures(nTeam, nSlot, nLine, nYear, nValue,
                                 Read_Import_Int(aszFields[SC_INTERCEPTIONS]), nGamesAndStarts);
    return 1;
}

void Import_Seasons_File(void) {
    // A missing file shows a message and leaves the league untouched.
    if (!File_Exists(SEASONS_FILE_PATH)) {
        Show_Message_Box("Read Error", REQUIRED_FILE_MISSING_TEXT, SEASONS_FILE_PATH);
        return;
    }
    // The hashes are rebuilt before reading so the lookups see the current names and IDs.
    Rebuild_Player_Name_Hash();
    Rebuild_Ostrel_ID_Hash();
    Rebuild_Player_ID_Hash();
    // No player is remembered from an earlier import, and the unkept count starts again at zero.
    gScoutTeam = NO_TEAM;
    gScoutSlot = -1;
    gnUnkeptSeasonLines = 0;
    IMPORT_PROGRESS progress = {Max_Int(1, Count_File_Lines(SEASONS_FILE_PATH) / SEASON_FILE_STEPS),
                                SEASON_FILE_STEPS, 0, Import_Season_Line};
    // Finish_Import_Progress runs only when the read succeeds. The unkept-line warning below is
    // shown either way.
    if (Read_Import_File(SEASONS_FILE_PATH, REQUIRED_FILE_MISSING_TEXT, Read_Stepped_Data_Line,
                         &progress))
        Finish_Import_Progress(&progress);
    if (gnUnkeptSeasonLines > 0)
        Show_Message_Box("Import Warning",
                         "%d lines of %s found no room as a season line (the season lines or the "
                         "player's links are full); their figures count in the totals only.",
                         gnUnkeptSeasonLines, SEASONS_FILE_PATH);
}
