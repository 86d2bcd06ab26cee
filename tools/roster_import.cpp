// The roster table of a build: one entry per rostered player of the base year, read from the
// rosters file before the players file creates the players it names.
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include "core/core.h"
#include "database/league_block.h"
#include "database/players.h"
#include "personnel/personnel.h"
#include "tools/tools.h"

// Holds the roster entries of one build, filled by Load_Rosters_File from a year's rosters CSV and
// searched by numeric player id or Ostrel id. Each line is split into fields, checked for a known
// team and in-range numbers, and appended in file order until the fixed table is full. Lines
// beyond that are counted in nSkipped and reported after loading. The table is shared global
// state, so lookups are only meaningful after a load has run.
ROSTER_TABLE gRosterTable;

// Team and positions use out-of-range sentinels rather than zero, because team 0 and position code
// 0 are real values.
static void Clear_Roster_Entry(ROSTER_ENTRY* pEntry) {
    memset(pEntry, 0, sizeof(*pEntry));
    pEntry->nTeam = NO_TEAM;
    pEntry->nPosition = -1;
    pEntry->nDetailedPosition = -1;
}

void Clear_Roster_Table(void) {
    // Every slot is cleared, not only the counted ones, so stale entries never survive a shorter
    // reload.
    for (int i = 0; i < ROSTER_TABLE_SIZE; i++)
        Clear_Roster_Entry(&gRosterTable.aEntries[i]);
    gRosterTable.nCount = 0;
    gRosterTable.nSkipped = 0;
}

// An abbreviation first, then a team name; NO_TEAM when neither is known.
static int Get_Roster_Team(const char* szText) {
    int nTeam = Get_Team_From_Abbreviation(szText, 1);
    if (nTeam == NO_TEAM)
        nTeam = Get_Team_From_Name(szText);
    return nTeam;
}

// Reads the fields of one ROSTERS_CSV line into *pEntry; 0 when the line names no known team.
static int Parse_Roster_Line(char* szLine, ROSTER_ENTRY* pEntry) {
    char aszFields[ROSTER_FIELD_COUNT][IMPORT_FIELD_SIZE];
    Split_Import_Fields(szLine, aszFields, ROSTER_FIELD_COUNT);
    // Field 4 holds the team. A line whose team is unknown is dropped before any numeric checks
    // and is not counted as skipped.
    int nTeam = Get_Roster_Team(aszFields[4]);
    if (nTeam == NO_TEAM)
        return 0;
    static const IMPORT_NUMBER kRosterNumbers[] = {{1, IMPORT_PLAYER_ID_RANGE},
                                                   {11, IMPORT_WEEKS_RANGE}};
    // Ranges are checked before *pEntry is touched, so a rejected line leaves the entry as it was.
    if (!Are_Import_Numbers_In_Range(aszFields, kRosterNumbers, IMPORT_COUNT_OF(kRosterNumbers)))
        return 0;
    Clear_Roster_Entry(pEntry);
    Keep_Safe_File_Characters(aszFields[0]);
    safe_strncpy(pEntry->szOstrelId, aszFields[0], sizeof(pEntry->szOstrelId));
    Parse_Int_Field(aszFields[1], &pEntry->nPlayerId);
    pEntry->nTeam = (int8_t)nTeam;
    pEntry->nDetailedPosition = Parse_Position_Abbreviation(aszFields[5]);
    // An unparsed position text keeps both codes at -1; otherwise the detailed code, such as a
    // formation spot, is mapped back to its base position.
    pEntry->nPosition =
        pEntry->nDetailedPosition < 0 ? -1 : Translate_Expanded_Position(pEntry->nDetailedPosition);
    Parse_Int_Field(aszFields[11], &pEntry->nWeeksOut);
    pEntry->nInjury = Find_Injury_Code(aszFields[12]);
    // An empty full-name field falls back to first and last name joined by a space, from fields 2
    // and 3.
    if (aszFields[14][0] != 0)
        safe_strncpy(pEntry->szFullName, aszFields[14], sizeof(pEntry->szFullName));
    else
        Format_String(pEntry->szFullName, sizeof(pEntry->szFullName), "%s %s", aszFields[2],
                      aszFields[3]);
    return 1;
}

// One line into the next free entry. A full table counts the line as skipped.
static void Read_Roster_Line(char* szLine, int nLine, void* pContext) {
    (void)pContext;
    if (nLine == 0)
        return;  // the header
    ROSTER_ENTRY entry;
    if (!Parse_Roster_Line(szLine, &entry))
        return;
    // Lines that fail to parse are dropped silently; only valid lines that find the table full
    // count as skipped.
    if (gRosterTable.nCount >= ROSTER_TABLE_SIZE) {
        gRosterTable.nSkipped++;
        return;
    }
    gRosterTable.aEntries[gRosterTable.nCount++] = entry;
}

void Load_Rosters_File(int nYear) {
    char szPath[IMPORT_PATH_SIZE];
    Format_String(szPath, sizeof(szPath), ROSTERS_FILE_FORMAT, nYear);
    FILE* pFile = Platform_Open_File(szPath, "rt");
    // When the file cannot be opened, the table is not cleared and keeps whatever an earlier load
    // put there.
    if (pFile == NULL) {
        Show_Message_Box("Read Error", "Unable to open %s.", szPath);
        return;
    }
    Clear_Roster_Table();
    For_Each_Import_Line(szPath, pFile, Read_Roster_Line, NULL);
    fclose(pFile);
    if (gRosterTable.nSkipped > 0)
        Show_Message_Box("Roster Overflow",
                         "%s lists more than %d players; the last %d were skipped.", szPath,
                         ROSTER_TABLE_SIZE, gRosterTable.nSkipped);
}

int Find_Roster_Entry_By_Ostrel_ID(const char* szId) {
    // Cleared entries have empty ids, so an empty query is refused rather than matching them. The
    // comparison ignores letter case, and the first match wins.
    if (szId == NULL || szId[0] == 0)
        return -1;
    for (int i = 0; i < gRosterTable.nCount; i++) {
        if (strcasecmp(gRosterTable.aEntries[i].szOstrelId, szId) == 0)
            return i;
    }
    return -1;
}

int Find_Roster_Entry_By_ID(int nId) {
    // Cleared and unnumbered entries hold 0, so ids of 0 or less are refused.
    if (nId <= 0)
        return -1;
    for (int i = 0; i < gRosterTable.nCount; i++) {
        if (gRosterTable.aEntries[i].nPlayerId == nId)
            return i;
    }
    return -1;
}

int Find_Roster_Entry(int nId, const char* szId) {
    // A numeric id of 1 or more is searched alone, with no fallback to szId when it is not found.
    return nId >= 1 ? Find_Roster_Entry_By_ID(nId) : Find_Roster_Entry_By_Ostrel_ID(szId);
}
