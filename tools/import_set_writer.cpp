// The import files of a season written from the league in memory: a fictional set, from a
// league the game played, that the season database builder reads like any other.
#include <stdio.h>
#include <string.h>

#include <string>

#include "core/core.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/teams.h"
#include "personnel/personnel.h"
#include "tools/tools.h"

// The team records file gets this header and no rows.
#define TEAM_RECORDS_HEADER "Year,Lg,Team,W,L,T,Div. Finish,Playoffs,PF,PA,PD,MoV,SoS,SRS,OSRS,DSRS"
#define VITAL_CAP_HIT 7
// Players whose experience is at most this value get a combine row.
#define COMBINE_EXPERIENCE 1
// A player without a stored forty time gets 5.88 s less 0.0166 s per point of Speed: Speed 80
// gives 5.88 - 1.328 = 4.552, written 4.55.
#define FORTY_AT_NO_SPEED 5.88f
#define FORTY_PER_SPEED 0.0166f
// Column numbers of the seasons file set by hand in Write_Season_Line, beside the columns
// Get_Season_Columns supplies.
#define SC_SACKS 42
#define SC_FGA 60
#define SC_FGM 61
#define SC_FGM_SHORT 81
#define SC_FGA_SHORT 86
#define SC_YAC 91
#define SC_RETURN_TD 52
// Season-line stat numbers of the first field-goal pair, tried at 10 and made at 11; the kicker
// totals run over the pairs from here up to 16 and 17.
#define LINE_MADE_SHORT 11
#define LINE_TRIED_SHORT 10

// ---- one line of text -----------------------------------------------------------------------------

static void Write_Line(FILE* pFile, const std::string& stLine) {
    fputs(stLine.c_str(), pFile);
    fputc('\n', pFile);
}

static std::string Team_Abbreviation(int nTeam) {
    char szText[TEAM_STRING_SIZE] = "";
    // An invalid team gives an empty field, which lets callers pass team numbers worked out from
    // stored stats.
    if (Is_Valid_Team(nTeam))
        Get_Team_String(szText, sizeof(szText), nTeam, TEAM_ABBREVIATION);
    return szText;
}

static std::string Team_Full_Name(int nTeam) {
    char szCity[TEAM_STRING_SIZE], szNickname[TEAM_STRING_SIZE];
    Get_Team_String(szCity, sizeof(szCity), nTeam, TEAM_CITY);
    Get_Team_String(szNickname, sizeof(szNickname), nTeam, TEAM_NICKNAME);
    // City and nickname with one blank between; this is the first field of each cap-room line.
    return std::string(szCity) + " " + szNickname;
}

static std::string Detailed_Position_Text(int nTeam, int nSlot) {
    char szText[POSITION_NAME_SIZE];
    Get_Position_Abbreviation(Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_POSITION), szText,
                              sizeof(szText));
    return szText;
}

static std::string Field(int nValue) {
    return std::to_string(nValue);
}

// Names and texts of the league never hold a comma, but a file field must not either.
static std::string Text(const char* szText) {
    // Replacing rather than removing the comma keeps the text's length and the file's field count.
    std::string st = szText;
    for (char& ch : st) {
        if (ch == ',')
            ch = ' ';
    }
    return st;
}

// An import file being written: its lines go to a file beside szPath, which takes szPath's place
// only when whole, so a failed write leaves the previous set's file as it was.
struct IMPORT_FILE {
    FILE* pFile;
    const char* szPath;
    // The path Open_Replacement_File chose, needed later to remove the file or move it into
    // szPath's place.
    char szTemporary[REPLACE_TEMPORARY_PATH_SIZE];
};

static int Create_Import_File(IMPORT_FILE* pImport, const char* szPath) {
    // The path is recorded before opening so that Finish_Import_File can name it in its report.
    pImport->szPath = szPath;
    pImport->pFile =
        Open_Replacement_File(szPath, pImport->szTemporary, sizeof(pImport->szTemporary));
    // On failure pFile stays NULL, which Finish_Import_File then treats as nothing to finish.
    if (pImport->pFile == NULL)
        Report_Error("Can't create %s: %s", szPath, Get_Errno_Text());
    return pImport->pFile != NULL;
}

// 1 when the file took its path's place; with bKeep 0 it is dropped, the old file kept.
static int Finish_Import_File(IMPORT_FILE* pImport, int bKeep) {
    // A file never created returns 0 without a second report.
    if (pImport->pFile == NULL)
        return 0;
    if (!bKeep) {
        fclose(pImport->pFile);
        Platform_Remove_File(pImport->szTemporary);
        return 0;
    }
    // Only REPLACE_DONE counts as success; any other result is reported with the errno text.
    if (Finish_Replacement_File(pImport->pFile, pImport->szTemporary, pImport->szPath) ==
        REPLACE_DONE)
        return 1;
    Report_Error("Can't write %s: %s", pImport->szPath, Get_Errno_Text());
    return 0;
}

// Called once per used player slot with the open file; it may write any number of lines, none
// included.
typedef void (*PLAYER_ROW_WRITER)(FILE* pFile, int nTeam, int nSlot);

// The file with its header and one call per player of the league teams and the free agents; 0
// when it could not be made.
static int Write_Player_File(const char* szPath, const std::string& stHeader,
                             PLAYER_ROW_WRITER pfnWrite) {
    IMPORT_FILE file;
    if (!Create_Import_File(&file, szPath))
        return 0;
    Write_Line(file.pFile, stHeader);
    // The loop runs up to FREE_AGENT_TEAM itself, so the free-agent pool is always visited while
    // inactive league teams are skipped.
    for (int nTeam = 0; nTeam <= FREE_AGENT_TEAM; nTeam++) {
        if (nTeam < FREE_AGENT_TEAM && !Is_Team_Active(nTeam))
            continue;
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (Is_Player_Slot_Used(nTeam, nSlot))
                pfnWrite(file.pFile, nTeam, nSlot);
        }
    }
    // Once opened, the file always takes its path's place; only that replacement can fail.
    return Finish_Import_File(&file, 1);
}

// A player of the game's own making has no outside id: he is given one made of his player id.
static std::string Ostrel_Id(int nTeam, int nSlot) {
    const char* szId = Get_Player_Ostrel_ID(nTeam, nSlot);
    // A stored outside id is used as it is, with commas blanked; otherwise player id 1234 gives
    // "V00001234".
    if (szId[0] != 0)
        return Text(szId);
    char szMade[PLAYER_OUTSIDE_ID_SIZE];
    Format_String(szMade, sizeof(szMade), "V%08d",
                  Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_PLAYER_ID));
    return szMade;
}

static std::string Player_Ids(int nTeam, int nSlot) {
    // The outside id and then the numeric id, the order Import_Combine_Line reads in columns 0 and
    // 1.
    return Ostrel_Id(nTeam, nSlot) + "," +
           Field(Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_PLAYER_ID));
}

// ---- players, rosters, salaries, combine ----------------------------------------------------------

static void Write_Players_Row(FILE* pFile, int nTeam, int nSlot) {
    int nHeight = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_HEIGHT);
    int nBirth = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_BIRTH_DATE);
    int nDraft = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_DRAFT_RECORD);
    int nPick = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_DRAFT_PICK);
    char szCollege[PLAYER_COLLEGE_SIZE];
    Get_Player_College_Name(nTeam, nSlot, szCollege, sizeof(szCollege));
    // Height is held in inches: 74 gives 6'2".
    std::string stHeight = Field(nHeight / 12) + "'" + Field(nHeight % 12) + "\"";
    // The first column is left empty. Birth date 19990315 is written 3, 15, 1999; a draft record
    // of 51998 gives the team numbered 4 and 1998; a pick of 200045 gives 2 and 45, a pick of 0 or
    // less gives 0 and 0, and a negative pick also writes TRUE. Experience below 0 is written as
    // 0.
    Write_Line(
        pFile,
        "," + Player_Ids(nTeam, nSlot) + "," + Team_Abbreviation(nTeam) + "," +
            Field(Get_Player_Byte_Stat(nTeam, nSlot, BYTE_UNIFORM_NUMBER)) + "," +
            Text(Get_Player_First_Name_Ptr(nTeam, nSlot)) + "," +
            Text(Get_Player_Last_Name_Ptr(nTeam, nSlot)) + ",," +
            Detailed_Position_Text(nTeam, nSlot) + ",," + stHeight + "," +
            Field(Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_WEIGHT)) + "," + Text(szCollege) +
            "," + Field(Max_Int(0, Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_EXPERIENCE))) +
            ",,,," + Team_Abbreviation(nDraft / 10000 - 1) + "," + Field(nDraft % 10000) + "," +
            Field(nPick > 0 ? nPick / 100000 : 0) + "," + Field(nPick > 0 ? nPick % 1000 : 0) +
            "," + (nPick < 0 ? "TRUE" : "") + ",,," + Field(nBirth / 100 % 100) + "," +
            Field(nBirth % 100) + "," + Field(nBirth / 10000));
}

// The free agents are rostered by the name of their pool.
static void Write_Rosters_Row(FILE* pFile, int nTeam, int nSlot) {
    Write_Line(pFile,
               Player_Ids(nTeam, nSlot) + "," + Text(Get_Player_First_Name_Ptr(nTeam, nSlot)) +
                   "," + Text(Get_Player_Last_Name_Ptr(nTeam, nSlot)) + "," +
                   (nTeam == FREE_AGENT_TEAM ? "Free Agents" : Team_Abbreviation(nTeam)) + "," +
                   Detailed_Position_Text(nTeam, nSlot) + ",,,,,," +
                   Field(Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_INJURY_WEEKS)) + ",,");
}

static void Write_Salaries_Row(FILE* pFile, int nTeam, int nSlot) {
    // Only league teams get a salary row; free agents are passed in by Write_Player_File and
    // dropped here.
    if (nTeam >= LEAGUE_TEAM_COUNT)
        return;
    int nCapImpact = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CAP_IMPACT);
    // Money is held in thousands and written as whole dollars after "$": a salary of 850 is
    // written $850000.
    Write_Line(pFile,
               Player_Ids(nTeam, nSlot) + "," + Team_Abbreviation(nTeam) + "," +
                   Field(Get_Player_Byte_Stat(nTeam, nSlot, BYTE_UNIFORM_NUMBER)) + "," +
                   Text(Get_Player_First_Name_Ptr(nTeam, nSlot)) + "," +
                   Text(Get_Player_Last_Name_Ptr(nTeam, nSlot)) + "," +
                   Detailed_Position_Text(nTeam, nSlot) + ",,,," +
                   Field(Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT)) +
                   ",$" + Field(Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_SALARY) * 1000) +
                   ",$" +
                   Field(Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_SIGNING_BONUS) * 1000) +
                   "," + Field(Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_CONTRACT_LENGTH)) +
                   ",$" + Field(nCapImpact * 1000));
}

// The league's young players ran at the combine: a stored forty time, or the one their Speed
// gives.
static void Write_Combine_Row(FILE* pFile, int nTeam, int nSlot) {
    // Skips any player with experience above 1, so only those at 0 or 1 are written.
    if (Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_EXPERIENCE) > COMBINE_EXPERIENCE)
        return;
    int nForty = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_FORTY_TIME);
    // With no stored time the Speed formula gives one, truncated to hundredths.
    if (nForty <= 0)
        nForty = (int)((FORTY_AT_NO_SPEED -
                        Get_Player_Rating(nTeam, nSlot, RATING_SPEED) * FORTY_PER_SPEED) *
                       100.0f);
    char szDash[16];
    // Hundredths become seconds with two decimals: 455 gives "4.55" and 407 gives "4.07".
    Format_String(szDash, sizeof(szDash), "%d.%02d", nForty / 100, nForty % 100);
    Write_Line(pFile, Player_Ids(nTeam, nSlot) + ",,,,,," + szDash + ",,,,,");
}

// ---- season lines ---------------------------------------------------------------------------------

static void Write_Season_Line(FILE* pFile, int nTeam, int nSlot, int nLine) {
    // Every column starts empty; column 2 and any column no group fills stay empty in the line.
    std::string astFields[SEASONS_CSV_COLUMNS];
    char szName[64];
    Get_Player_Full_Name_Plain(nTeam, nSlot, szName, sizeof(szName));
    astFields[0] = Ostrel_Id(nTeam, nSlot);
    astFields[1] = Field(Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_PLAYER_ID));
    astFields[3] = Field(Get_Season_Line_Year(nLine));
    astFields[4] = Team_Abbreviation(Get_Season_Line_Team(nLine));
    astFields[5] = Field(Get_Player_Byte_Stat(nTeam, nSlot, BYTE_UNIFORM_NUMBER));
    astFields[6] = Text(szName);
    astFields[7] = Detailed_Position_Text(nTeam, nSlot);
    int nCount;
    const SEASON_COLUMN_STAT* pColumns = Get_Season_Columns(&nCount);
    for (int i = 0; i < nCount; i++) {
        // A column from Get_Season_Columns is filled only when the player belongs to its group, so
        // another group's stats stay blank.
        if (Is_In_Season_Group(nTeam, nSlot, pColumns[i].nGroup))
            astFields[pColumns[i].nColumn] = Field(Get_Season_Line_Stat(nLine, pColumns[i].nStat));
    }
    if (Is_In_Season_Group(nTeam, nSlot, SG_DEFENCE)) {
        // Stat 4 is held in halves: 7 gives "3.5" and 8 gives "4".
        int nHalfSacks = Get_Season_Line_Stat(nLine, 4);
        astFields[SC_SACKS] = Field(nHalfSacks / 2) + (nHalfSacks % 2 ? ".5" : "");
        astFields[SC_RETURN_TD] = Field(Get_Season_Line_Stat(nLine, 9));
    }
    if (Is_In_Season_Group(nTeam, nSlot, SG_KICKER)) {
        int nMade = 0, nTried = 0;
        // The loop takes the stat pairs 10/11, 12/13, 14/15 and 16/17, summing the first of each
        // as tried and the second as made.
        for (int nStat = LINE_TRIED_SHORT; nStat <= LINE_MADE_SHORT + 6; nStat += 2) {
            nTried += Get_Season_Line_Stat(nLine, nStat);
            nMade += Get_Season_Line_Stat(nLine, nStat + 1);
        }
        astFields[SC_FGA] = Field(nTried);
        astFields[SC_FGM] = Field(nMade);
        // The short made and tried columns take only the first pair, 11 and 10.
        astFields[SC_FGM_SHORT] = Field(Get_Season_Line_Stat(nLine, LINE_MADE_SHORT));
        astFields[SC_FGA_SHORT] = Field(Get_Season_Line_Stat(nLine, LINE_TRIED_SHORT));
    }
    if (Is_In_Season_Group(nTeam, nSlot, SG_RECEIVER)) {
        int nReceptions = Get_Season_Line_Stat(nLine, 10);
        char szYac[32];
        Format_String(szYac, sizeof(szYac), "%.2f",
                      nReceptions > 0 ? (double)Get_Season_Line_Stat(nLine, 6) / nReceptions : 0.0);
        astFields[SC_YAC] = szYac;
    }
    // Always SEASONS_CSV_COLUMNS fields joined by commas, whatever groups were filled.
    std::string stLine = astFields[0];
    for (int i = 1; i < SEASONS_CSV_COLUMNS; i++)
        stLine += "," + astFields[i];
    Write_Line(pFile, stLine);
}

static void Write_Seasons_Rows(FILE* pFile, int nTeam, int nSlot) {
    for (int n = 0; n < SEASON_LINK_COUNT; n++) {
        int nLine = Get_Player_Season_Line(nTeam, nSlot, n);
        // The player's links are read in order, and the first that is not a season line index ends
        // them; a line with an invalid team is skipped without ending the walk.
        if (!Is_Season_Line_Index(nLine))
            break;
        if (Is_Valid_Team(Get_Season_Line_Team(nLine)))
            Write_Season_Line(pFile, nTeam, nSlot, nLine);
    }
}

// ---- teams ----------------------------------------------------------------------------------------

static int Write_Team_Files(int nYear) {
    char szPath[IMPORT_PATH_SIZE];
    Format_String(szPath, sizeof(szPath), CAP_ROOM_FILE_FORMAT, nYear);
    IMPORT_FILE capRoom, personnel, records;
    // All three creates run even after one fails, since &= does not stop early, so each opened
    // file can be dropped below.
    int bMade = Create_Import_File(&capRoom, szPath);
    bMade &= Create_Import_File(&personnel, PERSONNEL_FILE_PATH);
    bMade &= Create_Import_File(&records, TEAM_RECORDS_FILE_PATH);
    if (bMade) {
        FILE* pCapRoom = capRoom.pFile;
        FILE* pPersonnel = personnel.pFile;
        FILE* pRecords = records.pFile;
        Write_Line(pPersonnel, PERSONNEL_CSV_HEADER);
        Write_Line(pRecords, TEAM_RECORDS_HEADER);
        int64_t nCap = Get_Universe_Stat(UNIVERSE_SALARY_CAP);
        for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
            if (!Is_Team_Active(nTeam))
                continue;
            // The cap is in dollars and payroll in thousands, so a cap of 200000000 less a payroll
            // of 185000 leaves 15000000; the int64 cast comes before the multiplication by 1000.
            int64_t nRoom = nCap - (int64_t)Get_Team_Financial_Stat(nTeam, FIN_PAYROLL) * 1000;
            Write_Line(pCapRoom, Team_Full_Name(nTeam) + "," + std::to_string(nRoom));
            char szOffence[32], szDefence[32];
            Get_Offensive_Formation_Name(Get_Team_Stat(nTeam, TEAM_OFFENSIVE_SYSTEM), szOffence,
                                         sizeof(szOffence));
            Get_Defensive_Formation_Name(Get_Team_Stat(nTeam, TEAM_DEFENSIVE_SCHEME), szDefence,
                                         sizeof(szDefence));
            // Each field of a personnel line starts with an apostrophe.
            Write_Line(pPersonnel, "'" + Field(nYear) + ",'" + Team_Abbreviation(nTeam) + ",'" +
                                       szOffence + ",'" + szDefence);
        }
    }
    int bWritten = 1;
    IMPORT_FILE* apFiles[] = {&capRoom, &personnel, &records};
    for (IMPORT_FILE* pImport : apFiles)
        bWritten &= Finish_Import_File(pImport, bMade);
    return bMade && bWritten;
}

// ---- the all-time leaders ------------------------------------------------------------------------

// A section line per list of the record book that holds a row, then its rows: names, the year of
// a season or game row, the value.
static int Write_All_Time_Leaders_File(void) {
    // Nothing is written if the file can't be created; otherwise lists are walked table by table,
    // then category by category.
    IMPORT_FILE file;
    if (!Create_Import_File(&file, ALL_TIME_LEADERS_PATH))
        return 0;
    FILE* pFile = file.pFile;
    for (int nTable = 0; nTable < RECORD_BOOK_TABLES; nTable++) {
        for (int nCategory = 0; nCategory < LEADER_CATEGORY_COUNT; nCategory++) {
            // The section line is written before the first named row of a list, so a list with no
            // named rows gets no section.
            int bOpened = 0;
            for (int nRow = 0; nRow < RECORD_BOOK_ROWS; nRow++) {
                const RECORD_BOOK_ROW* pRow = Get_Record_Book_Row(nTable, nCategory, nRow);
                if (pRow == NULL || (!pRow->szFirstName[0] && !pRow->szLastName[0]))
                    continue;
                if (!bOpened)
                    Write_Line(pFile, std::string(Get_Leader_Section_Label(nTable)) + "," +
                                          Get_Leader_Stat_Label(nCategory));
                bOpened = 1;
                // Rows of table 0 carry no year field; those of later tables put the year before
                // the value.
                std::string stYear = nTable > 0 ? Field(pRow->nYear) + "," : "";
                Write_Line(pFile, Text(pRow->szFirstName) + "," + Text(pRow->szLastName) + "," +
                                      stYear + Field(pRow->nValue));
            }
        }
    }
    return Finish_Import_File(&file, 1);
}

int Write_Import_Set(int nYear) {
    Platform_Make_Directory("Input");
    Platform_Make_Directory("Input/Stats");
    char szRosters[IMPORT_PATH_SIZE], szSalaries[IMPORT_PATH_SIZE], szRostersHeader[512];
    Format_String(szRosters, sizeof(szRosters), ROSTERS_FILE_FORMAT, nYear);
    Format_String(szSalaries, sizeof(szSalaries), SALARIES_FILE_FORMAT, nYear);
    Format_String(szRostersHeader, sizeof(szRostersHeader), ROSTERS_CSV_HEADER_FORMAT, nYear);
    // The files are written in this order, and && stops at the first failure: files already
    // replaced keep the new set, and later ones keep the previous set's.
    return Write_Player_File(PLAYERS_FILE_PATH, PLAYERS_CSV_HEADER, Write_Players_Row) &&
           Write_Player_File(SEASONS_FILE_PATH, SEASONS_CSV_HEADER, Write_Seasons_Rows) &&
           Write_Player_File(szRosters, szRostersHeader, Write_Rosters_Row) &&
           Write_Player_File(szSalaries, SALARIES_CSV_HEADER, Write_Salaries_Row) &&
           Write_Player_File(COMBINE_FILE_PATH, COMBINE_CSV_HEADER, Write_Combine_Row) &&
           Write_Team_Files(nYear) && Write_All_Time_Leaders_File();
}
