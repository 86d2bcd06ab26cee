// One statistic of one season kind as the player card's stat panel writes it (PLAYER_CARD_FIELD),
// and the season year a view of the panel stands for.
#include <stdlib.h>
#include <string.h>

#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "pages/pages.h"
#include "personnel/personnel.h"

// How a field's number is written.
enum CARD_FORMAT {
    // Format_Card_Number writes every value that is not one of the other three formats as a plain
    // "%d", so CARD_PLAIN is also the fallback.
    CARD_PLAIN = 0,   // "%d"
    CARD_TENTHS,      // "%d.%d"
    CARD_HUNDREDTHS,  // "%d.%02d"
    CARD_TENTHS_WIDE  // "%2d.%d"
};

// When a field's number is written; otherwise "-" (or "" for CARD_IF_STAT_OR_EMPTY).
enum CARD_CONDITION {
    // CARD_SPECIAL rows never reach the generic code, so their nStat, nFormat and nConditionStat
    // are not read by Get_Player_Card_Field_Text.
    CARD_ALWAYS = 0,
    CARD_VALUE_OR_GAMES,    // the value or the games are non-zero
    CARD_IF_STAT,           // the condition statistic is non-zero
    CARD_IF_STAT_OR_EMPTY,  // the same, else an empty text
    CARD_SPECIAL            // written by Get_Special_Field_Text
};

// One row per field: nStat is the statistic passed to Get_Player_Stat, nFormat a CARD_FORMAT,
// nCondition a CARD_CONDITION, and nConditionStat is read only for CARD_IF_STAT and
// CARD_IF_STAT_OR_EMPTY.
typedef struct CARD_FIELD_RULE {
    int nStat;
    int nFormat;
    int nCondition;
    int nConditionStat;
} CARD_FIELD_RULE;

// A row's position is its field number, so inserting or removing a row shifts every later field.
// Rows 42..49 only route those fields to Get_Special_Field_Text, and fields from 52 up have no row
// and reach it through the size check.
static const CARD_FIELD_RULE kCardFields[] = {
    {STAT_GAMES, CARD_PLAIN, CARD_ALWAYS, 0},                              // 0
    {STAT_STARTS, CARD_PLAIN, CARD_ALWAYS, 0},                             // 1
    {2, CARD_PLAIN, CARD_VALUE_OR_GAMES, 0},                               // 2
    {3, CARD_PLAIN, CARD_IF_STAT, 2},                                      // 3
    {STAT_COMPLETION_RATE, CARD_TENTHS, CARD_IF_STAT, 2},                  // 4
    {5, CARD_PLAIN, CARD_IF_STAT, 3},                                      // 5
    {STAT_YARDS_PER_ATTEMPT, CARD_HUNDREDTHS, CARD_IF_STAT, 2},            // 6
    {6, CARD_PLAIN, CARD_IF_STAT, 3},                                      // 7
    {4, CARD_PLAIN, CARD_IF_STAT, 2},                                      // 8
    {STAT_PASSER_RATING, CARD_TENTHS, CARD_IF_STAT, 2},                    // 9
    {7, CARD_PLAIN, CARD_VALUE_OR_GAMES, 0},                               // 10
    {8, CARD_PLAIN, CARD_IF_STAT, 7},                                      // 11
    {14, CARD_PLAIN, CARD_VALUE_OR_GAMES, 0},                              // 12
    {15, CARD_PLAIN, CARD_IF_STAT, 14},                                    // 13
    {STAT_YARDS_PER_RUSH, CARD_HUNDREDTHS, CARD_SPECIAL, 0},               // 14
    {STAT_SACKS_ALLOWED_WEIGHT, CARD_HUNDREDTHS, CARD_VALUE_OR_GAMES, 0},  // 15
    {10, CARD_PLAIN, CARD_VALUE_OR_GAMES, 0},                              // 16
    {11, CARD_PLAIN, CARD_IF_STAT, 10},                                    // 17
    {9, CARD_PLAIN, CARD_IF_STAT, 7},                                      // 18
    {13, CARD_PLAIN, CARD_VALUE_OR_GAMES, 0},                              // 19
    {4, CARD_PLAIN, CARD_SPECIAL, 0},                                      // 20
    {10, CARD_PLAIN, CARD_VALUE_OR_GAMES, 0},                              // 21
    {11, CARD_PLAIN, CARD_IF_STAT, 10},                                    // 22
    {STAT_YARDS_PER_RECEPTION, CARD_TENTHS, CARD_IF_STAT, 10},             // 23
    {12, CARD_PLAIN, CARD_IF_STAT, 10},                                    // 24
    {STAT_PUNT_RETURN_AVERAGE, CARD_TENTHS, CARD_IF_STAT_OR_EMPTY, 17},    // 25
    {STAT_KICK_RETURN_AVERAGE, CARD_TENTHS, CARD_IF_STAT_OR_EMPTY, 14},    // 26
    {STAT_RETURN_TOUCHDOWNS, CARD_PLAIN, CARD_SPECIAL, 0},                 // 27
    {STAT_TACKLES, CARD_PLAIN, CARD_VALUE_OR_GAMES, 0},                    // 28
    {STAT_TACKLES_PER_GAME, CARD_TENTHS, CARD_IF_STAT, STAT_TACKLES},      // 29
    {2, CARD_PLAIN, CARD_VALUE_OR_GAMES, 0},                               // 30
    {3, CARD_PLAIN, CARD_VALUE_OR_GAMES, 0},                               // 31
    {STAT_SACK_TENTHS, CARD_TENTHS, CARD_VALUE_OR_GAMES, 0},               // 32
    {5, CARD_PLAIN, CARD_VALUE_OR_GAMES, 0},                               // 33
    {6, CARD_PLAIN, CARD_VALUE_OR_GAMES, 0},                               // 34
    {7, CARD_PLAIN, CARD_VALUE_OR_GAMES, 0},                               // 35
    {STAT_SCRIMMAGE_TOUCHDOWNS, CARD_PLAIN, CARD_VALUE_OR_GAMES, 0},       // 36
    {2, CARD_PLAIN, CARD_VALUE_OR_GAMES, 0},                               // 37
    {3, CARD_PLAIN, CARD_IF_STAT, 2},                                      // 38
    {STAT_PUNT_AVERAGE, CARD_TENTHS_WIDE, CARD_IF_STAT, 2},                // 39
    {5, CARD_PLAIN, CARD_IF_STAT, 2},                                      // 40
    {6, CARD_PLAIN, CARD_IF_STAT, 2},                                      // 41
    {0, CARD_PLAIN, CARD_SPECIAL, 0},                                      // 42..49
    {0, CARD_PLAIN, CARD_SPECIAL, 0},
    {0, CARD_PLAIN, CARD_SPECIAL, 0},
    {0, CARD_PLAIN, CARD_SPECIAL, 0},
    {0, CARD_PLAIN, CARD_SPECIAL, 0},
    {0, CARD_PLAIN, CARD_SPECIAL, 0},
    {0, CARD_PLAIN, CARD_SPECIAL, 0},
    {0, CARD_PLAIN, CARD_SPECIAL, 0},
    {2, CARD_PLAIN, CARD_VALUE_OR_GAMES, 0},                              // 50
    {STAT_YARDS_AFTER_CATCH_AVERAGE, CARD_TENTHS_WIDE, CARD_IF_STAT, 6},  // 51
};

// For the special fields past the table.
#define CARD_FIELD_TABLE_SIZE ((int)(sizeof kCardFields / sizeof kCardFields[0]))
// Stops the build if the table grows to PLAYER_CARD_FIELD_COUNT rows, which would leave no field
// numbers after it for the special fields.
static_assert(CARD_FIELD_TABLE_SIZE < PLAYER_CARD_FIELD_COUNT,
              "the special fields follow the table");

// Gives the season year a stat view stands for, e.g. with gSeasonNumber 3 and a first universe
// year of 2000 the current year is 2003 and SEASON_PREVIOUS gives 2002. SEASON_PREVIOUS is tested
// before the SEASON_FIRST_LINE comparison, so it wins whatever its value; other values from
// SEASON_FIRST_LINE upward pick the stored season line nSeason - SEASON_FIRST_LINE.
int Get_Player_View_Year(int nTeam, int nSlot, int nSeason) {
    int nCurrentYear = gSeasonNumber + Get_Universe_Stat(UNIVERSE_FIRST_YEAR);
    if (nSeason == SEASON_PREVIOUS)
        return nCurrentYear - 1;
    if (nSeason < SEASON_FIRST_LINE)
        return nCurrentYear;
    int nLine = Get_Player_Season_Line(nTeam, nSlot, nSeason - SEASON_FIRST_LINE);
    // A player with no such line gives 0, which any later comparison against a positive year
    // treats as earlier than it.
    return nLine == NO_SEASON_LINE ? 0 : Get_Season_Line_Year(nLine);
}

// nValue is fixed-point, so with CARD_TENTHS 45 becomes "4.5" and with CARD_HUNDREDTHS 450 becomes
// "4.50".
static void Format_Card_Number(int nValue, int nFormat, char* szOut, int nSize) {
    switch (nFormat) {
    case CARD_TENTHS: Format_Decimal(nValue, 1, szOut, nSize); break;
    case CARD_HUNDREDTHS: Format_Decimal(nValue, 2, szOut, nSize); break;
    case CARD_TENTHS_WIDE: {  // the whole part at least two wide: " 4.5"
        char szNumber[32];
        Format_Decimal(nValue, 1, szNumber, sizeof szNumber);
        // "%4s" pads on the left to four characters, so "4.5" becomes " 4.5" while "12.5" is
        // unchanged.
        Format_String(szOut, nSize, "%4s", szNumber);
        break;
    }
    default: Format_String(szOut, nSize, "%d", nValue); break;
    }
}

// "made/tried" of two statistics.
static void Format_Made_Of_Tried(int nTeam, int nSlot, int nSeason, int nMade, int nTried,
                                 char* szOut, int nSize) {
    // Both counts are read for the same team, slot and season.
    Format_String(szOut, nSize, "%d/%d", Get_Player_Stat(nTeam, nSlot, nSeason, nMade),
                  Get_Player_Stat(nTeam, nSlot, nSeason, nTried));
}

// Fields 14, 20, 27, 42..49, 52 and 55..61; "-" where a condition fails.
static void Get_Special_Field_Text(int nTeam, int nSlot, int nSeason, int nField, char* szOut,
                                   int nSize) {
    // Read once for the conditions of fields 20, 43, 44..47 and 49.
    int nGames = Get_Player_Stat(nTeam, nSlot, nSeason, STAT_GAMES);
    // Every case that returns without writing leaves this dash; case 27 and the default clear it
    // to an empty text instead.
    safe_strncpy(szOut, "-", nSize);
    switch (nField) {
    case 14:
        if (Get_Player_Stat(nTeam, nSlot, nSeason, OFF_RUSHES) >= 1) {
            Format_Card_Number(Get_Player_Stat(nTeam, nSlot, nSeason, STAT_YARDS_PER_RUSH),
                               CARD_HUNDREDTHS, szOut, nSize);
            // Drops one trailing zero only when the text is exactly five characters long, so
            // "12.50" becomes "12.5" while "4.50" stays.
            int nLength = (int)strlen(szOut);
            if (nLength == 5 && szOut[4] == '0')
                szOut[4] = 0;
        }
        return;
    case 20: {
        int nValue = Get_Player_Stat(nTeam, nSlot, nSeason, OFF_TARGETS);
        // Needs the value or the games to be non-zero, and the value not below statistic 10.
        if ((nValue || nGames) && nValue >= Get_Player_Stat(nTeam, nSlot, nSeason, 10))
            Format_String(szOut, nSize, "%d", nValue);
        return;
    }
    case 27:
        // Empty rather than "-" when the player has neither kick nor punt returns.
        szOut[0] = 0;
        if (Get_Player_Stat(nTeam, nSlot, nSeason, STAT_KICK_RETURNS) ||
            Get_Player_Stat(nTeam, nSlot, nSeason, STAT_PUNT_RETURNS))
            Format_String(szOut, nSize, "%d",
                          Get_Player_Stat(nTeam, nSlot, nSeason, STAT_RETURN_TOUCHDOWNS));
        return;
    case 42:
        // The rate is divided by 10 with truncation, so 856 is written "85%"; "%%" gives the
        // literal percent sign.
        if (Get_Player_Stat(nTeam, nSlot, nSeason, STAT_FIELD_GOALS_TRIED) > 0)
            Format_String(szOut, nSize, "%d%%",
                          Get_Player_Stat(nTeam, nSlot, nSeason, STAT_FIELD_GOAL_RATE) / 10);
        return;
    case 43:
        if (Get_Player_Stat(nTeam, nSlot, nSeason, KICK_EXTRA_POINT_ATTEMPTS) || nGames)
            Format_Made_Of_Tried(nTeam, nSlot, nSeason, KICK_EXTRA_POINTS_MADE,
                                 KICK_EXTRA_POINT_ATTEMPTS, szOut, nSize);
        return;
    case 44:
    case 45:
    case 46:
    case 47:
        if (nGames) {
            // Expects each distance band's attempts two indices apart from
            // KICK_FG_ATTEMPTS_UNDER_30, with the made count right after, e.g. field 45 reads
            // tried at KICK_FG_ATTEMPTS_UNDER_30 + 2 and made at + 3.
            int nTried = KICK_FG_ATTEMPTS_UNDER_30 + 2 * (nField - 44);
            Format_Made_Of_Tried(nTeam, nSlot, nSeason, nTried + 1, nTried, szOut, nSize);
        }
        return;
    case 48:
        if (Get_Player_Stat(nTeam, nSlot, nSeason, STAT_FIELD_GOALS_MADE))
            Format_String(szOut, nSize, "%d",
                          Get_Player_Stat(nTeam, nSlot, nSeason, KICK_LONGEST_FIELD_GOAL));
        return;
    case 49:
        if (nGames)
            Format_String(szOut, nSize, "%d", Get_Player_Stat(nTeam, nSlot, nSeason, STAT_POINTS));
        return;
    case 52: {
        int nValue = Get_Player_Stat(nTeam, nSlot, nSeason, 5);
        // A season with no stored line has year 0 and so fails this test against any positive
        // preference year.
        if (nValue && Get_Player_View_Year(nTeam, nSlot, nSeason) >=
                          Get_User_Preference(PREF_STATISTICS_FIRST_YEAR))
            Format_String(szOut, nSize, "%d", nValue);
        return;
    }
    case 55:
        if (Get_Player_Stat(nTeam, nSlot, nSeason, 2))
            Format_Made_Of_Tried(nTeam, nSlot, nSeason, 6, 4, szOut, nSize);
        return;
    case 56: {
        int nHeight = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_HEIGHT);
        // A height under 60 is replaced by 75, 76 or 77 chosen by (nHeight + 1) % 3, e.g. 0
        // becomes 76 and is written 6'4".
        if (nHeight < 60)
            nHeight = (nHeight + 1) % 3 + 75;
        // Inches split into feet and inches: 74 is written 6'2".
        Format_String(szOut, nSize, "%d'%d\"", nHeight / 12, nHeight % 12);
        return;
    }
    case 57:
        Format_String(szOut, nSize, "%d lbs", Get_Player_Vital_Stat(nTeam, nSlot, VITAL_WEIGHT));
        return;
    case 58:
        Format_String(szOut, nSize, "%d years old", Get_Player_Exact_Age(nTeam, nSlot));
        return;
    case 59: {
        int nExperience = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE);
        // The season written is the ordinal of nExperience + 1, so experience 1 gives the second
        // season; zero or negative experience gives "Rookie".
        if (nExperience >= 1) {
            Format_Ordinal_Number(szOut, nSize, nExperience + 1);
            safe_strncat(szOut, " season", nSize);
        } else {
            safe_strncpy(szOut, "Rookie", nSize);
        }
        return;
    }
    case 60: Get_Player_College_Display_Name(nTeam, nSlot, szOut, nSize); return;
    // Field 61 keeps the dash.
    case 61: return;
    default: szOut[0] = 0; return;  // 53, 54 and past the last field
    }
}

// A lineman's blocking figures of a season before the league's first are not known.
static int Is_Unknown_Lineman_Field(int nTeam, int nSlot, int nSeason, int nField) {
    // Only fields 14 through 17 of stored season lines can be unknown; the current and previous
    // season views always pass.
    if (nField < 14 || nField > 17 || nSeason < SEASON_FIRST_LINE)
        return 0;
    if (Get_Position_Group(Get_Roster_Position(nTeam, nSlot)) != GROUP_LINE)
        return 0;
    // A season without a line has year 0, which counts as unknown whenever the first universe year
    // is positive.
    return Get_Player_View_Year(nTeam, nSlot, nSeason) < Get_Universe_Stat(UNIVERSE_FIRST_YEAR);
}

void Get_Player_Card_Field_Text(int nTeam, int nSlot, int nSeason, int nField, char* szOut,
                                int nSize) {
    // Cleared first, so negative fields and unknown lineman fields come back as an empty text.
    szOut[0] = 0;
    if (nField < 0 || Is_Unknown_Lineman_Field(nTeam, nSlot, nSeason, nField))
        return;
    // Fields past the table and CARD_SPECIAL rows are handed on whole, and the rule is not read
    // for them.
    if (nField >= CARD_FIELD_TABLE_SIZE || kCardFields[nField].nCondition == CARD_SPECIAL) {
        Get_Special_Field_Text(nTeam, nSlot, nSeason, nField, szOut, nSize);
        return;
    }
    const CARD_FIELD_RULE* pRule = &kCardFields[nField];
    // The value is read before the condition because CARD_VALUE_OR_GAMES tests it too.
    int nValue = Get_Player_Stat(nTeam, nSlot, nSeason, pRule->nStat);
    int bShown = 1;
    switch (pRule->nCondition) {
    case CARD_VALUE_OR_GAMES:
        // E.g. a value of 0 in a season with 0 games fails and gives "-", while 0 with 5 games
        // writes "0".
        bShown = nValue || Get_Player_Stat(nTeam, nSlot, nSeason, STAT_GAMES);
        break;
    case CARD_IF_STAT:
    case CARD_IF_STAT_OR_EMPTY:
        bShown = Get_Player_Stat(nTeam, nSlot, nSeason, pRule->nConditionStat) != 0;
        break;
    default: break;
    }
    // A failed condition writes "-", except CARD_IF_STAT_OR_EMPTY, which keeps the empty text set
    // at the start.
    if (bShown)
        Format_Card_Number(nValue, pRule->nFormat, szOut, nSize);
    else if (pRule->nCondition != CARD_IF_STAT_OR_EMPTY)
        safe_strncpy(szOut, "-", nSize);
}
