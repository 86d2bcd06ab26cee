// The players of a build: one player made from each players-file line whose player is on the
// roster table, on the team the roster gives.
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
#include "database/teams.h"
#include "personnel/personnel.h"
#include "tools/tools.h"

// 27 is one more than the highest column read (COL_BIRTH_YEAR, 26); fields past it on a line are
// not split out.
#define PLAYER_FIELD_COUNT 27
// These values go to the progress record as the lines per step and the number of steps.
#define PLAYER_LINES_PER_STEP 2700
#define PLAYER_FILE_STEPS 10
// Apply_Roster_Entry does nothing for universes whose first year is before this.
#define FIRST_ROSTER_OVERRIDE_YEAR 2017
// The birth year guessed for a drafted player whose month, day and year are all zero.
#define ROOKIE_AGE_AT_DRAFT 22
#define CORNERBACK_NUMBERS_FIRST 20
#define CORNERBACK_NUMBERS_LAST 29
#define FULLBACK_NUMBERS_FIRST 40
#define FULLBACK_NUMBERS_LAST 49
#define DETAILED_CB 11
#define DETAILED_S 12

// The indices of the split fields; the skipped numbers are columns that are not read.
enum PLAYER_COLUMN {
    COL_VANTO_ID = 0,
    COL_OSTREL_ID = 1,
    COL_PLAYER_ID = 2,
    COL_UNIFORM = 4,
    COL_FIRST_NAME = 5,
    COL_LAST_NAME = 6,
    COL_POSITION = 8,
    COL_HEIGHT = 10,
    COL_WEIGHT = 11,
    COL_COLLEGE = 12,
    COL_SEASONS = 13,
    COL_DRAFT_TEAM = 17,
    COL_DRAFT_YEAR = 18,
    COL_DRAFT_ROUND = 19,
    COL_OVERALL_PICK = 20,
    COL_UNDRAFTED = 21,
    COL_BIRTH_MONTH = 24,
    COL_BIRTH_DAY = 25,
    COL_BIRTH_YEAR = 26
};

void Set_Imported_Position(int nTeam, int nSlot, const char* szText) {
    // The uniform number must already be stored. Import_Player_Line sets it before calling this.
    int nUniform = Get_Player_Byte_Stat(nTeam, nSlot, BYTE_UNIFORM_NUMBER);
    int nDetailed;
    // The text is compared without regard to case. A "DB" wearing 20 to 29 is a cornerback and any
    // other number is a safety: 24 gives DETAILED_CB, 31 gives DETAILED_S.
    if (strcasecmp(szText, "DB") == 0) {
        nDetailed = nUniform >= CORNERBACK_NUMBERS_FIRST && nUniform <= CORNERBACK_NUMBERS_LAST
                        ? DETAILED_CB
                        : DETAILED_S;
    } else {
        nDetailed = Parse_Position_Abbreviation(szText);
        // A running back wearing 40 to 49 becomes a fullback.
        if (nDetailed == POS_RB && nUniform >= FULLBACK_NUMBERS_FIRST &&
            nUniform <= FULLBACK_NUMBERS_LAST)
            nDetailed = POS_FB;
    }
    char szFullName[64];
    Get_Player_Full_Name_Plain(nTeam, nSlot, szFullName, sizeof(szFullName));
    // An empty position text skips the lookup and the error below, and leaves the player with
    // position -1.
    if (szText[0] != 0 && nDetailed < 0)
        nDetailed = Get_Known_Player_Position(szFullName);
    // A position that is still unresolved is stored as -1; a resolved one is translated into the
    // vital position.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION,
                          nDetailed < 0 ? -1 : Translate_Expanded_Position(nDetailed));
    Set_Player_Byte_Stat(nTeam, nSlot, BYTE_EXPANDED_POSITION, nDetailed);
    if (szText[0] != 0 && nDetailed < 0) {
        Report_Error("Unrecognized position abbreviation (\"%s\") in \"%s\" file for %s.", szText,
                     "Players.csv", szFullName);
        // The cleared slot is how Import_Player_Line learns that the line failed.
        Clear_Player(nTeam, nSlot);
    }
}

// 6'2" is 74 inches; the feet are checked with the line, the inches kept within a foot.
static int Read_Height_Inches(const char* szText) {
    const char* pApostrophe = strchr(szText, '\'');
    if (pApostrophe == NULL)
        return 0;
    // Feet times 12 plus the inches clamped to 0 to 11, so 6'14 gives 72 + 11 = 83. Text without
    // an apostrophe gives 0.
    return Read_Import_Int(szText) * 12 + Clamp(Read_Import_Int(pApostrophe + 1), 0, 11);
}

// The text without its HTML tags.
static void Remove_Tags(char* szText) {
    // The text is rewritten in place. The write pointer never passes the read pointer, and a '>'
    // outside a tag is kept. For example, "<b>Ohio State</b>" becomes "Ohio State".
    char* pOut = szText;
    int bInTag = 0;
    for (const char* p = szText; *p; p++) {
        if (*p == '<')
            bInTag = 1;
        else if (*p == '>' && bInTag)
            bInTag = 0;
        else if (!bInTag)
            *pOut++ = *p;
    }
    *pOut = 0;
}

static void Set_Imported_Draft_Record(int nTeam, int nSlot, char (*aszFields)[IMPORT_FIELD_SIZE]) {
    // The abbreviation is tried first, then the historic team name.
    int nDraftTeam = Get_Team_From_Abbreviation(aszFields[COL_DRAFT_TEAM], 0);
    if (nDraftTeam == NO_TEAM)
        nDraftTeam = Get_Team_From_Historic_Name(aszFields[COL_DRAFT_TEAM]);
    int nDraftYear = Read_Import_Int(aszFields[COL_DRAFT_YEAR]);
    // A player no known team drafted has the record of one never drafted.
    int nDraftRecord = nDraftTeam == NO_TEAM ? 0 : (nDraftTeam + 1) * 10000 + nDraftYear;
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_RECORD, nDraftRecord);
    // An undrafted flag of "TRUE", in any case, gives -1. Otherwise round 3, overall pick 75 gives
    // 300075.
    int nPick = strcasecmp(aszFields[COL_UNDRAFTED], "TRUE") == 0
                    ? -1
                    : Read_Import_Int(aszFields[COL_DRAFT_ROUND]) * 100000 +
                          Read_Import_Int(aszFields[COL_OVERALL_PICK]);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_PICK, nPick);

    int nMonth = Read_Import_Int(aszFields[COL_BIRTH_MONTH]);
    int nDay = Read_Import_Int(aszFields[COL_BIRTH_DAY]);
    int nYear = Read_Import_Int(aszFields[COL_BIRTH_YEAR]);
    // Only a birth date that is wholly zero is guessed. A partly given date is stored as read. For
    // example, a player drafted in 2015 gets 19930101.
    if (nMonth == 0 && nDay == 0 && nYear == 0 && nDraftYear > 0) {
        nYear = nDraftYear - ROOKIE_AGE_AT_DRAFT;
        nMonth = 1;
        nDay = 1;
    }
    // Stored as yyyymmdd, the form that the age test of the name clean-ups divides by 10000.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_BIRTH_DATE, nYear * 10000 + nMonth * 100 + nDay);
}

// From the 2017 season on the roster knows the position, the injury and the depth best.
static void Apply_Roster_Entry(int nTeam, int nSlot, const ROSTER_ENTRY* pEntry) {
    if (Get_Universe_Stat(UNIVERSE_FIRST_YEAR) < FIRST_ROSTER_OVERRIDE_YEAR)
        return;
    // Position codes are overwritten only when valid. The depth, injury and weeks out are always
    // copied from the entry.
    if (Is_Position_Code(pEntry->nPosition))
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION, pEntry->nPosition);
    if (Is_Expanded_Position_Valid(pEntry->nDetailedPosition))
        Set_Player_Byte_Stat(nTeam, nSlot, BYTE_EXPANDED_POSITION, pEntry->nDetailedPosition);
    Set_Player_Byte_Stat(nTeam, nSlot, BYTE_DEPTH_RANK, pEntry->nDepth);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY, pEntry->nInjury);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY_WEEKS, pEntry->nWeeksOut);
}

// Each listed column must lie in its range, or the whole line is skipped before anything is
// stored.
static const IMPORT_NUMBER kPlayerNumbers[] = {
    {COL_PLAYER_ID, IMPORT_PLAYER_ID_RANGE},  {COL_UNIFORM, IMPORT_UNIFORM_RANGE},
    {COL_HEIGHT, {IMPORT_WHOLE, 0, 9}},         {COL_WEIGHT, {IMPORT_WHOLE, 0, 999}},
    {COL_SEASONS, {IMPORT_WHOLE, 0, 99}},       {COL_DRAFT_YEAR, IMPORT_YEAR_RANGE},
    {COL_DRAFT_ROUND, {IMPORT_WHOLE, 0, 99}},   {COL_OVERALL_PICK, {IMPORT_WHOLE, 0, 9999}},
    {COL_BIRTH_MONTH, {IMPORT_WHOLE, 0, 12}},   {COL_BIRTH_DAY, {IMPORT_WHOLE, 0, 31}},
    {COL_BIRTH_YEAR, IMPORT_YEAR_RANGE}};

int Import_Player_Line(char* szLine) {
    char aszFields[PLAYER_FIELD_COUNT][IMPORT_FIELD_SIZE];
    Split_Import_Fields(szLine, aszFields, PLAYER_FIELD_COUNT);
    if (!Are_Import_Numbers_In_Range(aszFields, kPlayerNumbers, IMPORT_COUNT_OF(kPlayerNumbers)))
        return 0;
    // The Vanto id is used when present, otherwise the Ostrel id. The id is used both to find the
    // roster entry and as the stored id text.
    char* szIdText =
        aszFields[COL_VANTO_ID][0] != 0 ? aszFields[COL_VANTO_ID] : aszFields[COL_OSTREL_ID];
    Keep_Safe_File_Characters(szIdText);  // it names the player's photo file
    int nPlayerId = Read_Import_Int(aszFields[COL_PLAYER_ID]);
    // A line makes a player only when its player is on the roster table.
    int nEntry = Find_Roster_Entry(nPlayerId, szIdText);
    if (nEntry < 0)
        return 0;
    ROSTER_ENTRY* pEntry = &gRosterTable.aEntries[nEntry];
    int nTeam = pEntry->nTeam;
    pEntry->nTeam = NO_TEAM;  // a second line of the same player makes nobody
    // The entry is used up before the team check, so an entry with an invalid team also makes no
    // player from a later line.
    if (!Is_Valid_Team(nTeam))
        return 0;
    // A slot index of PLAYERS_PER_TEAM or more means the team has no empty slot.
    int nSlot = Get_First_Empty_Player_Slot(nTeam);
    if (nSlot >= PLAYERS_PER_TEAM) {
        char szTeam[TEAM_STRING_SIZE];
        Get_Team_String(szTeam, sizeof(szTeam), nTeam, TEAM_ABBREVIATION);
        Report_Error("Can't find empty Player Slot on %s.", szTeam);
        return 0;
    }
    // The slot is cleared before the fields are written, so nothing from an earlier occupant
    // remains.
    Clear_Player(nTeam, nSlot);
    Set_Player_First_Name(nTeam, nSlot, aszFields[COL_FIRST_NAME]);
    Set_Player_Last_Name(nTeam, nSlot, aszFields[COL_LAST_NAME]);
    Set_Player_Byte_Stat(nTeam, nSlot, BYTE_UNIFORM_NUMBER,
                         Read_Import_Int(aszFields[COL_UNIFORM]));
    // A player id of 0 or less in the file gets a generated one.
    if (nPlayerId <= 0)
        nPlayerId = Make_Unique_Player_Id(nTeam, nSlot);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_PLAYER_ID, nPlayerId);
    Init_Empty_Player_Contract(nTeam, nSlot);
    Clear_Player_Season_Links(nTeam, nSlot);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_RANDOM_PROSPECT, 0);
    Set_Player_Ostrel_ID(nTeam, nSlot, szIdText);

    // The uniform number was stored above because the position rules read it.
    Set_Imported_Position(nTeam, nSlot, aszFields[COL_POSITION]);
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return 0;  // an unknown position text
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_HEIGHT, Read_Height_Inches(aszFields[COL_HEIGHT]));
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_WEIGHT, Read_Import_Int(aszFields[COL_WEIGHT]));
    Remove_Tags(aszFields[COL_COLLEGE]);
    Set_Player_College_Name(nTeam, nSlot, aszFields[COL_COLLEGE]);
    // The seasons count is capped at MAX_EXPERIENCE.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE,
                          Min_Int(Read_Import_Int(aszFields[COL_SEASONS]), MAX_EXPERIENCE));
    Set_Imported_Draft_Record(nTeam, nSlot, aszFields);
    // The roster entry runs after the file's position, so from its first year on the roster's
    // position wins.
    Apply_Roster_Entry(nTeam, nSlot, pEntry);
    // The default ratings are set last, after the position is final.
    Set_Default_Position_Ratings(nTeam, nSlot);
    return 1;
}

void Import_Players_File(void) {
    IMPORT_PROGRESS progress = {PLAYER_LINES_PER_STEP, PLAYER_FILE_STEPS, 0, Import_Player_Line};
    // The progress is finished only when Read_Import_File returns nonzero.
    if (Read_Import_File(PLAYERS_FILE_PATH, REQUIRED_FILE_MISSING_TEXT, Read_Stepped_Data_Line,
                         &progress))
        Finish_Import_Progress(&progress);
}
