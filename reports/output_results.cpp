// The statistics output file of the Print command: one team's, one league's or the whole
// league's players of one section, sorted, as tab- or comma-separated fields, fixed columns or
// an HTML page around the fixed columns.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/teams.h"
#include "reports/reports.h"

// Every joined row, and its HTML-escaped form, is cut to this many bytes.
#define OUTPUT_LINE_SIZE 2048
#define OUTPUT_FIELD_SIZE 64
// The widest row, offence, has 17 fields (the name plus 16 captions), so this array has room for
// every section.
#define OUTPUT_MAX_FIELDS 18
#define OUTPUT_PRODUCT "Football Vanto"
#define OUTPUT_HOME_PAGE "https://footballvanto.example/"

// Each section's captions after the name; a row has the same fields.
static const char* const kOffenseCaptions[] = {"Team",   "G",    "Att",   "Com", "Yards", "TD",
                                               "Rating", "Rush", "Yards", "Avg", "TD",    "Rec",
                                               "Yards",  "Avg",  "TD",    "Fum"};
// Eleven captions, matching the eleven fields Fill_Player_Fields writes after the name for
// defence.
static const char* const kDefenseCaptions[] = {"Team", "G",  "GS",  "Tkl", "Ast", "Sacks",
                                               "FF",   "KD", "Int", "TD",  "Ret"};
// Nine captions, matching the nine fields written after the name for kicking.
static const char* const kKickingCaptions[] = {"Team", "G",  "Punts", "Yards", "Long",
                                               "XPA",  "XP", "FGA",   "FG"};
static const char* const kSectionNames[OUTPUT_SECTION_COUNT] = {"Offense", "Defense", "Kicking"};
// Each format has one conversion per field of its section: 17, 12 and 10. Join_Fields always
// passes 17 strings, and printf ignores the extra ones.
static const char* const kFixedFormats[OUTPUT_SECTION_COUNT] = {
    "%-24s %4s %4s %5s %5s %4s %3s %3s %3s %4s %4s %4s %3s %4s %4s %5s %5s",
    "%-24s %4s %6s %5s %4s %3s %3s %3s %3s %4s %4s %5s",
    "%-24s %4s %4s %5s %5s %5s %4s %4s %5s %4s"};

// The count leaves out the name column. Any section other than offence or defence is counted as
// kicking.
static int Count_Section_Captions(int nSection) {
    switch (nSection) {
    case OUTPUT_OFFENSE: return (int)(sizeof kOffenseCaptions / sizeof kOffenseCaptions[0]);
    case OUTPUT_DEFENSE: return (int)(sizeof kDefenseCaptions / sizeof kDefenseCaptions[0]);
    default: return (int)(sizeof kKickingCaptions / sizeof kKickingCaptions[0]);
    }
}

// The index n counts from the first caption after the name, so callers pass the field number minus
// one. It is not range-checked.
static const char* Get_Section_Caption(int nSection, int n) {
    switch (nSection) {
    case OUTPUT_OFFENSE: return kOffenseCaptions[n];
    case OUTPUT_DEFENSE: return kDefenseCaptions[n];
    default: return kKickingCaptions[n];
    }
}

// A section lists the players of its side only: offence the backs, receivers and passers.
static int Is_Player_In_Section(int nTeam, int nSlot, int nSection) {
    // The ranges rely on the order of the POS_ constants: every position from POS_QB to POS_WR
    // counts as offence, and every one from POS_DE to POS_S as defence.
    int nPosition = Get_Roster_Position(nTeam, nSlot);
    switch (nSection) {
    case OUTPUT_OFFENSE: return nPosition >= POS_QB && nPosition <= POS_WR;
    case OUTPUT_DEFENSE: return nPosition >= POS_DE && nPosition <= POS_S;
    default: return nPosition == POS_K || nPosition == POS_P;
    }
}

// The fields of a row (name first) as texts; returns how many.
typedef char OUTPUT_FIELDS[OUTPUT_MAX_FIELDS][OUTPUT_FIELD_SIZE];

static void Put_Number(char* szField, int nValue) {
    snprintf(szField, OUTPUT_FIELD_SIZE, "%d", nValue);
}

// A value in tenths, or a ratio a / b, with one decimal.
static void Put_Tenths(char* szField, int nTenths) {
    // The sign is written on its own so that values from -9 to -1 keep it: 123 gives "12.3", and
    // -5 gives "-0.5" rather than "0.5".
    snprintf(szField, OUTPUT_FIELD_SIZE, "%s%d.%d", nTenths < 0 ? "-" : "", abs(nTenths) / 10,
             abs(nTenths) % 10);
}

// Rounds half away from zero, in tenths. For 45 yards on 4 rushes, (450 + 2) / 4 = 113, giving
// "11.3". For -7 on 2, (-70 - 1) / 2 = -35, giving "-3.5". A zero count gives "0.0". The 64-bit
// multiply keeps yards times ten from overflowing.
static void Put_Average(char* szField, int nYards, int nCount) {
    Put_Tenths(szField,
               nCount > 0
                   ? (int)((nYards * 10LL + (nYards >= 0 ? nCount / 2 : -nCount / 2)) / nCount)
                   : 0);
}

// Field 0 is the name, 1 the team abbreviation and 2 games, with section stats from field 3. The
// returned count (17, 12 or 10) matches one plus the section's caption count.
static int Fill_Player_Fields(int nTeam, int nSlot, int nSeason, int nSection,
                              OUTPUT_FIELDS aszFields) {
    Get_Player_Last_First_Name(nTeam, nSlot, aszFields[0], OUTPUT_FIELD_SIZE);
    Get_Team_String(aszFields[1], OUTPUT_FIELD_SIZE, nTeam, TEAM_ABBREVIATION);
    auto Stat = [&](int nStat) { return Get_Player_Stat(nTeam, nSlot, nSeason, nStat); };
    Put_Number(aszFields[2], Stat(STAT_GAMES));
    int n = 3;
    if (nSection == OUTPUT_OFFENSE) {
        // Only a quarterback fills the five passing columns; any other offensive player shows
        // zeros there.
        int bPasser = Get_Roster_Position(nTeam, nSlot) == POS_QB;
        Put_Number(aszFields[n++], bPasser ? Stat(OFF_PASS_ATTEMPTS) : 0);
        Put_Number(aszFields[n++], bPasser ? Stat(OFF_COMPLETIONS) : 0);
        Put_Number(aszFields[n++], bPasser ? Stat(OFF_PASSING_YARDS) : 0);
        Put_Number(aszFields[n++], bPasser ? Stat(OFF_PASSING_TOUCHDOWNS) : 0);
        // The passer rating is read as a value in tenths.
        Put_Tenths(aszFields[n++], bPasser ? Stat(STAT_PASSER_RATING) : 0);
        Put_Number(aszFields[n++], Stat(OFF_RUSHES));
        Put_Number(aszFields[n++], Stat(OFF_RUSHING_YARDS));
        Put_Average(aszFields[n++], Stat(OFF_RUSHING_YARDS), Stat(OFF_RUSHES));
        Put_Number(aszFields[n++], Stat(OFF_RUSHING_TOUCHDOWNS));
        Put_Number(aszFields[n++], Stat(OFF_RECEPTIONS));
        Put_Number(aszFields[n++], Stat(OFF_RECEIVING_YARDS));
        Put_Average(aszFields[n++], Stat(OFF_RECEIVING_YARDS), Stat(OFF_RECEPTIONS));
        Put_Number(aszFields[n++], Stat(OFF_RECEIVING_TOUCHDOWNS));
        Put_Number(aszFields[n++], Stat(OFF_FUMBLES_LOST));
    } else if (nSection == OUTPUT_DEFENSE) {
        Put_Number(aszFields[n++], Stat(STAT_STARTS));
        Put_Number(aszFields[n++], Stat(DEF_SOLO_TACKLES));
        Put_Number(aszFields[n++], Stat(DEF_TACKLE_ASSISTS));
        // Halves become tenths when multiplied by five: 7 halves gives 35, printed "3.5".
        Put_Tenths(aszFields[n++], Stat(DEF_SACKS) * 5);  // kept in halves
        Put_Number(aszFields[n++], Stat(DEF_FORCED_FUMBLES));
        Put_Number(aszFields[n++], Stat(DEF_PASSES_DEFENSED));
        Put_Number(aszFields[n++], Stat(DEF_INTERCEPTIONS));
        Put_Number(aszFields[n++], Stat(DEF_TOUCHDOWNS));
        // One column holds kick returns and punt returns added together.
        Put_Number(aszFields[n++], Stat(STAT_KICK_RETURNS) + Stat(STAT_PUNT_RETURNS));
    } else {
        Put_Number(aszFields[n++], Stat(KICK_PUNTS));
        Put_Number(aszFields[n++], Stat(KICK_PUNT_YARDS));
        Put_Number(aszFields[n++], Stat(KICK_LONGEST_PUNT));
        Put_Number(aszFields[n++], Stat(KICK_EXTRA_POINT_ATTEMPTS));
        Put_Number(aszFields[n++], Stat(KICK_EXTRA_POINTS_MADE));
        Put_Number(aszFields[n++], Stat(STAT_FIELD_GOALS_TRIED));
        Put_Number(aszFields[n++], Stat(STAT_FIELD_GOALS_MADE));
    }
    return n;
}

static void Get_Season_Label(int nSeason, char* szOut, int nSize) {
    // SEASON_PREVIOUS subtracts one from the year through the comparison's 0 or 1. Any other
    // non-career value labels the current year.
    if (nSeason == SEASON_CAREER)
        snprintf(szOut, (size_t)nSize, "Career");
    else
        snprintf(szOut, (size_t)nSize, "%d", Get_Season_Year() - (nSeason == SEASON_PREVIOUS));
}

// The fields joined by the format; the comma format gives the name as two fields, last and first.
static void Join_Fields(OUTPUT_FIELDS aszFields, int nFields, int nSection, int nFormat,
                        char* szOut) {
    // Emptied first because both paths below build the line by appending or by writing from the
    // start.
    szOut[0] = '\0';
    if (nFormat == OUTPUT_FIXED || nFormat == OUTPUT_HTML) {
        // Fields past nFields become empty strings, so the format always receives 17 valid
        // arguments.
        const char* a[OUTPUT_MAX_FIELDS];
        for (int i = 0; i < OUTPUT_MAX_FIELDS; i++)
            a[i] = i < nFields ? aszFields[i] : "";
        snprintf(szOut, OUTPUT_LINE_SIZE, kFixedFormats[nSection], a[0], a[1], a[2], a[3], a[4],
                 a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14], a[15], a[16]);
        safe_strncat(szOut, "\n", OUTPUT_LINE_SIZE);
        return;
    }
    // The tab separator is used for the tab format and for any format not handled above.
    const char* szSeparator = nFormat == OUTPUT_COMMA ? "," : "\t";
    for (int i = 0; i < nFields; i++) {
        char szField[OUTPUT_FIELD_SIZE];
        safe_strncpy(szField, aszFields[i], (int)sizeof szField);
        if (nFormat == OUTPUT_COMMA) {
            for (char* p = szField; *p; p++) {
                // A comma followed by a space in the name loses the space, so "Doe, John" becomes
                // "Doe,John" and reads as two fields. Commas in other fields become spaces so they
                // add no fields.
                if (*p == ',' && i == 0 && p[1] == ' ')
                    memmove(p + 1, p + 2, strlen(p + 2) + 1);  // "Last, First" as two fields
                else if (*p == ',' && i != 0)
                    *p = ' ';
            }
        }
        safe_strncat(szOut, szField, OUTPUT_LINE_SIZE);
        // In the tab format every field, the last included, is followed by a tab. The comma format
        // puts separators only between fields.
        if (nFormat == OUTPUT_TAB || i + 1 < nFields)
            safe_strncat(szOut, szSeparator, OUTPUT_LINE_SIZE);
    }
    safe_strncat(szOut, "\n", OUTPUT_LINE_SIZE);
}

int Format_Output_Results_Line(int nTeam, int nSlot, int nSeason, int nSection, int nFormat,
                               char* szOut) {
    szOut[0] = '\0';
    if (nSection < 0 || nSection >= OUTPUT_SECTION_COUNT)
        return 0;
    OUTPUT_FIELDS aszFields;
    int nFields;
    // NO_TEAM together with NO_PLAYER requests the header row instead of a player.
    if (nTeam == NO_TEAM && nSlot == NO_PLAYER) {
        char szLabel[32];
        Get_Season_Label(nSeason, szLabel, (int)sizeof szLabel);
        // The comma header starts with "Last, First", which Join_Fields splits like a player's
        // name, so the header has as many fields as a row. Other formats title the name column
        // with the label and section, such as "Career Offense".
        if (nFormat == OUTPUT_COMMA)
            snprintf(aszFields[0], OUTPUT_FIELD_SIZE, "Last, First");
        else
            snprintf(aszFields[0], OUTPUT_FIELD_SIZE, "%s %s", szLabel, kSectionNames[nSection]);
        nFields = 1 + Count_Section_Captions(nSection);
        for (int i = 1; i < nFields; i++)
            safe_strncpy(aszFields[i], Get_Section_Caption(nSection, i - 1), OUTPUT_FIELD_SIZE);
    } else {
        // An invalid or empty slot leaves szOut empty and returns 0.
        if (!Is_Valid_Player_Index(nTeam, nSlot) || !Is_Player_Slot_Used(nTeam, nSlot))
            return 0;
        nFields = Fill_Player_Fields(nTeam, nSlot, nSeason, nSection, aszFields);
    }
    if (nFormat == OUTPUT_HTML) {  // the columns laid out first, then escaped, so they stay aligned
        char szPlain[OUTPUT_LINE_SIZE];
        Join_Fields(aszFields, nFields, nSection, nFormat, szPlain);
        Escape_Html(szOut, OUTPUT_LINE_SIZE, szPlain);
    } else {
        Join_Fields(aszFields, nFields, nSection, nFormat, szOut);
    }
    // The comma format reports one more field because the name was split into two. An offence row
    // in that format gives 18.
    return nFields + (nFormat == OUTPUT_COMMA);
}

// ---- which players, in which order ---------------------------------------------------------------

static int Is_Team_Selected(int nTeam, int nSelector) {
    // Selectors below the active-team count pick one team. The next two values pick league 0 and
    // league 1, with a team's league taken as its division over DIVISIONS_PER_LEAGUE. Anything
    // higher picks every team. With 24 active teams, 24 is league 0, 25 is league 1, and 26 and
    // above are all teams.
    int nTeams = Count_Active_Teams();
    if (nSelector < nTeams)
        return nTeam == nSelector;
    if (nSelector <= nTeams + 1) {
        int nLeague =
            nTeam >= nTeams ? 2 : Get_Team_Stat(nTeam, TEAM_DIVISION) / DIVISIONS_PER_LEAGUE;
        return nLeague == nSelector - nTeams;
    }
    return 1;
}

// The value -1 drops a player with an empty slot or no games in that season. The caller keeps only
// values of zero or more, so a negative stat also drops the player.
int Get_Output_Sort_Value(int nTeam, int nSlot, int nSeason, int nSortKey) {
    if (!Is_Player_Slot_Used(nTeam, nSlot) ||
        Get_Player_Stat(nTeam, nSlot, nSeason, STAT_GAMES) == 0)
        return -1;
    if (nSortKey == OUTPUT_SORT_BY_TEAM)
        return nTeam;
    if (nSortKey == OUTPUT_SORT_BY_NAME)
        return 0;  // names are compared as texts
    return Get_Player_Stat(nTeam, nSlot, nSeason, nSortKey);
}

struct OUTPUT_ROW {
    int nTeam, nSlot, nValue;
};

// Highest value first, then lower team, then lower slot. No two rows tie, so the qsort order does
// not depend on the input order.
static int Compare_Rows_By_Value(const void* pA, const void* pB) {
    const OUTPUT_ROW* a = (const OUTPUT_ROW*)pA;
    const OUTPUT_ROW* b = (const OUTPUT_ROW*)pB;
    if (a->nValue != b->nValue)
        return a->nValue > b->nValue ? -1 : 1;
    if (a->nTeam != b->nTeam)
        return a->nTeam - b->nTeam;
    return a->nSlot - b->nSlot;
}

// Names are compared without regard to case. Equal names fall back to the value comparison, which
// under a name sort means team and slot, because every value is 0.
static int Compare_Rows_By_Name(const void* pA, const void* pB) {
    const OUTPUT_ROW* a = (const OUTPUT_ROW*)pA;
    const OUTPUT_ROW* b = (const OUTPUT_ROW*)pB;
    char szA[PLAYER_NAME_TEXT_SIZE], szB[PLAYER_NAME_TEXT_SIZE];
    Get_Player_Last_First_Name(a->nTeam, a->nSlot, szA, (int)sizeof szA);
    Get_Player_Last_First_Name(b->nTeam, b->nSlot, szB, (int)sizeof szB);
    int nOrder = strcasecmp(szA, szB);
    if (nOrder != 0)
        return nOrder;
    return Compare_Rows_By_Value(pA, pB);
}

static void Write_Html_Head(FILE* pFile, const char* szTitle) {
    fprintf(pFile, "<HTML>\n<HEAD><TITLE>%s</TITLE></HEAD>\n\n", szTitle);
    fprintf(pFile, "<META NAME=\"GENERATOR\" CONTENT=\"%s 1.00\">\n", OUTPUT_PRODUCT);
    fprintf(pFile,
            "<BODY TEXT=\"#FFFFFF\" BGCOLOR=\"#008000\" LINK=\"#80FF00\" "
            "VLINK=\"#60BF00\">\n");
    fprintf(pFile, "<CENTER><H1>%s</CENTER></H1>\n<PRE>\n", szTitle);
}

static void Write_Html_Trailer(FILE* pFile) {
    fprintf(pFile, "</PRE>\n<P>\n<CENTER><H5>\n");
    fprintf(pFile, "<FONT COLOR=\"#FFFF80\">[ This file created by </FONT>\n");
    fprintf(pFile, "<A HREF=\"%s\"><FONT COLOR=\"#FF0000\">%s</FONT></A>\n", OUTPUT_HOME_PAGE,
            OUTPUT_PRODUCT);
    fprintf(pFile, "<FONT COLOR=\"#FFFF80\"> ] </FONT>\n</CENTER></H5>\n</BODY>\n</HTML>\n");
}

// The team nickname appears only when the selector names a single team; otherwise the title holds
// two spaces where it would be. The escaped buffer allows six bytes per nickname byte, the length
// of an entity such as "&quot;".
static void Make_Html_Title(int nSelector, int nSeason, int nSection, char* szOut, int nSize) {
    char szLabel[32], szNickname[TEAM_STRING_SIZE] = "", szEscaped[TEAM_STRING_SIZE * 6];
    Get_Season_Label(nSeason, szLabel, (int)sizeof szLabel);
    if (nSelector >= 0 && nSelector < Count_Active_Teams())
        Get_Team_String(szNickname, (int)sizeof szNickname, nSelector, TEAM_NICKNAME);
    Escape_Html(szEscaped, (int)sizeof szEscaped, szNickname);
    snprintf(szOut, (size_t)nSize, "%s %s %s", szLabel, szEscaped, kSectionNames[nSection]);
}

int Write_Output_Results(const char* szPath, int nSelector, int nSeason, int nSection, int nSortKey,
                         int nFormat) {
    // The section and format are checked before any file is opened, so invalid arguments create
    // nothing.
    if (nSection < 0 || nSection >= OUTPUT_SECTION_COUNT || nFormat < 0 ||
        nFormat >= OUTPUT_FORMAT_COUNT)
        return 0;
    char szTemporary[REPLACE_TEMPORARY_PATH_SIZE];
    // Rows go to a temporary file whose name is kept in szTemporary until Finish_Replacement_File
    // decides whether it replaces szPath.
    FILE* pFile = Open_Replacement_File(szPath, szTemporary, sizeof szTemporary);
    if (!pFile)
        return 0;
    char szLine[OUTPUT_LINE_SIZE];
    if (nFormat == OUTPUT_HTML) {
        Make_Html_Title(nSelector, nSeason, nSection, szLine, (int)sizeof szLine);
        Write_Html_Head(pFile, szLine);
    }
    // The header comes from the same formatter as the rows, so its columns and field count match
    // them.
    Format_Output_Results_Line(NO_TEAM, NO_PLAYER, nSeason, nSection, nFormat, szLine);
    fputs(szLine, pFile);
    // Static, with one entry for every slot of every team, so a full league fits in it without
    // using the stack.
    static OUTPUT_ROW aRows[LEAGUE_TEAM_COUNT * PLAYERS_PER_TEAM];
    int nRows = 0;
    // Only active teams are scanned, so the team at FREE_AGENT_TEAM is never listed here.
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++) {
        if (!Is_Team_Selected(nTeam, nSelector))
            continue;
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            int nValue = Get_Output_Sort_Value(nTeam, nSlot, nSeason, nSortKey);
            // A player needs a listable sort value and a position in the section. Players from
            // other sides are skipped even when they have games.
            if (nValue >= 0 && Is_Player_In_Section(nTeam, nSlot, nSection))
                aRows[nRows++] = {nTeam, nSlot, nValue};
        }
    }
    qsort(aRows, (size_t)nRows, sizeof aRows[0],
          nSortKey == OUTPUT_SORT_BY_NAME ? Compare_Rows_By_Name : Compare_Rows_By_Value);
    for (int n = 0; n < nRows; n++) {
        Format_Output_Results_Line(aRows[n].nTeam, aRows[n].nSlot, nSeason, nSection, nFormat,
                                   szLine);
        fputs(szLine, pFile);
    }
    // The HTML trailer closes the PRE block opened by Write_Html_Head.
    if (nFormat == OUTPUT_HTML)
        Write_Html_Trailer(pFile);
    // A cut page never replaces the one written before.
    return Finish_Replacement_File(pFile, szTemporary, szPath) == REPLACE_DONE;
}
