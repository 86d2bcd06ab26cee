// Contracts of a build: the salaries file's contracts, the league minimums, and team payrolls
// fitted to the cap room each team had.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "core/core.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "personnel/personnel.h"
#include "tools/tools.h"

// Loads a season's contracts from the salaries file onto the players it can find, raises salaries
// to the league minimum for each player's experience, and fits each team's payroll to the cap room
// read for it. Salaries are kept in thousands of dollars, while cap hits and cap room are in
// dollars, so values are multiplied or divided by 1000 wherever the two meet. The build runs these
// steps in order: clear and import salaries, mark who got one, raise to minimums, fix contract
// minimums, and only then fit payrolls. Each step reads what the earlier one left.
#define SALARY_FIELD_COUNT 15
#define FIRST_SALARIES_YEAR 2017
#define FIRST_CAP_YEAR 2015
#define SALARY_LINES_PER_STEP 300
#define SALARY_FILE_STEPS 7
// Payroll may sit up to this many dollars below the target before Fit_Team_Cap_Hits starts raising
// salaries toward cap hits.
#define CAP_HIT_SLACK 1825000  // dollars under the target that a team may stay
#define DEFAULT_CAP 182500000
// Fit_All_Payrolls_To_Cap scales payrolls to this percent of the cap.
#define CAP_SHARE_PERCENT 95
// Remove_Team_Signing_Bonuses widens its years-left cut from 1 up to this count.
#define MOST_BONUS_YEARS 4
#define VITAL_CAP_HIT 7      // dollars
#define VITAL_HAS_SALARY 27  // during a build: 1 when the salaries file gave a salary

// Column indexes in a split salaries line; columns 3 and 7 are read by nothing here.
enum SALARY_COLUMN {
    SAL_OSTREL_ID = 0,
    SAL_PLAYER_ID = 1,
    SAL_TEAM = 2,
    SAL_FIRST_NAME = 4,
    SAL_LAST_NAME = 5,
    SAL_POSITION = 6,
    SAL_WEEKS_OUT = 8,
    SAL_REASON_OUT = 9,
    SAL_YEARS_LEFT = 10,
    SAL_AVERAGE_SALARY = 11,
    SAL_SIGNING_BONUS = 12,
    SAL_CONTRACT_YEARS = 13,
    SAL_CAP_HIT = 14
};

// Gives the league minimum for the player's experience, with a negative experience read as 0.
// Callers compare it with VITAL_SALARY directly, and Fit_Team_Cap_Hits multiplies it by 1000 to
// get dollars.
static int Get_Minimum_Salary(int nTeam, int nSlot) {
    return Get_League_Minimum_Salary(
        Max_Int(0, Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_EXPERIENCE)));
}

static int64_t Max_Int64(int64_t a, int64_t b) {
    return a > b ? a : b;
}

static void Clear_Salary(int nTeam, int nSlot) {
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, 0);
}

// Runs before the file is read, so a player the file does not reach is left with salary 0.
void Clear_All_Salaries(void) {
    For_Each_Roster_Player(Clear_Salary);
}

// Sets the flag to 1 or 0 from salary > 0. It runs right after the import and before minimums are
// raised, so it tells salaries from the file apart from minimum ones.
static void Mark_Salary(int nTeam, int nSlot) {
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_HAS_SALARY,
                          Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_SALARY) > 0);
}

void Mark_Players_With_Salary(void) {
    For_Each_Roster_Player(Mark_Salary);
}

// A column's number when it is not empty; 0 when it is.
static int Read_Salary_Column(const char* szField, int* pValue) {
    if (szField[0] == 0)
        return 0;
    *pValue = Read_Money_Field(szField);
    return 1;
}

// Only non-empty columns overwrite a stat, so an empty column keeps what the players file set.
// Salary and bonus come in dollars and are cut to thousands by integer division (2,345,678 becomes
// 2345), while the cap hit stays in dollars. Years left and contract length are raised to at least
// 1.
static void Store_Salary_Columns(int nTeam, int nSlot, char (*aszFields)[IMPORT_FIELD_SIZE]) {
    int nValue, nWeeks = 0;
    if (Read_Salary_Column(aszFields[SAL_WEEKS_OUT], &nWeeks) && nWeeks > 0)
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY_WEEKS, nWeeks);
    // The injury reason counts only when the weeks column gave more than 0 weeks; because nWeeks
    // starts at 0, an empty weeks column skips it too.
    if (nWeeks > 0 && aszFields[SAL_REASON_OUT][0] != 0)
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY,
                              Find_Injury_Code(aszFields[SAL_REASON_OUT]));
    if (Read_Salary_Column(aszFields[SAL_YEARS_LEFT], &nValue))
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, Max_Int(1, nValue));
    if (Read_Salary_Column(aszFields[SAL_AVERAGE_SALARY], &nValue))
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, Max_Int(0, nValue) / 1000);
    if (Read_Salary_Column(aszFields[SAL_SIGNING_BONUS], &nValue))
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, Max_Int(0, nValue) / 1000);
    if (Read_Salary_Column(aszFields[SAL_CONTRACT_YEARS], &nValue))
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH, Max_Int(1, nValue));
    if (Read_Salary_Column(aszFields[SAL_CAP_HIT], &nValue))
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CAP_HIT, Max_Int(0, nValue));
}

#define LARGEST_SALARY 100000000  // dollars a year
#define LARGEST_BONUS 500000000
#define LARGEST_CAP_ROOM 1000000000

// Range checks run before any lookup, so a line with a number out of range is dropped without a
// missing-player entry.
static const IMPORT_NUMBER kSalaryNumbers[] = {
    {SAL_PLAYER_ID, IMPORT_PLAYER_ID_RANGE},
    {SAL_WEEKS_OUT, IMPORT_WEEKS_RANGE},
    {SAL_YEARS_LEFT, {IMPORT_MONEY, 0, 99}},
    {SAL_AVERAGE_SALARY, {IMPORT_MONEY, 0, LARGEST_SALARY}},
    {SAL_SIGNING_BONUS, {IMPORT_MONEY, 0, LARGEST_BONUS}},
    {SAL_CONTRACT_YEARS, {IMPORT_MONEY, 0, 99}},
    {SAL_CAP_HIT, {IMPORT_MONEY, 0, LARGEST_SALARY}}};

// Finds the player by the text id first, then by the numeric id through the player index, then by
// full name with team and position. Returns 1 only when the columns were stored.
int Import_Salary_Line(char* szLine) {
    char aszFields[SALARY_FIELD_COUNT][IMPORT_FIELD_SIZE];
    Split_Import_Fields(szLine, aszFields, SALARY_FIELD_COUNT);
    if (!Are_Import_Numbers_In_Range(aszFields, kSalaryNumbers, IMPORT_COUNT_OF(kSalaryNumbers)))
        return 0;
    // The text id is reduced to file-safe characters before it is used for the lookup.
    Keep_Safe_File_Characters(aszFields[SAL_OSTREL_ID]);
    int nTeam = NO_TEAM, nSlot = -1;
    int bFound = aszFields[SAL_OSTREL_ID][0] != 0 &&
                 Find_Player_By_Ostrel_Text(&nTeam, &nSlot, aszFields[SAL_OSTREL_ID]);
    if (!bFound)
        bFound =
            Get_Indexed_Player_By_ID(&nTeam, &nSlot, Read_Import_Int(aszFields[SAL_PLAYER_ID]));
    if (!bFound) {
        char szName[64];
        Format_String(szName, sizeof(szName), "%s %s", aszFields[SAL_FIRST_NAME],
                      aszFields[SAL_LAST_NAME]);
        // A position that does not parse is passed as -1 instead of being translated.
        int nDetailed = Parse_Position_Abbreviation(aszFields[SAL_POSITION]);
        bFound = Find_Player_By_Name(&nTeam, &nSlot, szName,
                                     Get_Team_From_Abbreviation(aszFields[SAL_TEAM], 0),
                                     nDetailed < 0 ? -1 : Translate_Expanded_Position(nDetailed));
    }
    // A lookup can succeed yet point at an unused slot; that counts as not found.
    if (bFound && Is_Player_Slot_Used(nTeam, nSlot)) {
        Store_Salary_Columns(nTeam, nSlot, aszFields);
        return 1;
    }
    // Each unmatched player is appended to the missing list as first name, last name, team and
    // position.
    Append_Format_Line(SALARIES_MISSING_PATH, "%s,%s,%s,%s", aszFields[SAL_FIRST_NAME],
                       aszFields[SAL_LAST_NAME], aszFields[SAL_TEAM], aszFields[SAL_POSITION]);
    return 0;
}

// Years before 2017 keep whatever salaries they had. A missing file shows a message and returns
// before anything is cleared.
void Import_Salaries_File(void) {
    int nYear = Get_Universe_Stat(UNIVERSE_FIRST_YEAR);
    if (nYear < FIRST_SALARIES_YEAR)
        return;
    char szPath[IMPORT_PATH_SIZE];
    Format_String(szPath, sizeof(szPath), SALARIES_FILE_FORMAT, nYear);
    if (!File_Exists(szPath)) {
        Show_Message_Box("Read Error", REQUIRED_FILE_MISSING_TEXT, szPath);
        return;
    }
    Clear_All_Salaries();  // the file's salaries replace all
    // Reads 300 lines per progress step over seven steps. Before 2015, Build_Season_Players steps
    // the window by 7 in place of this import.
    IMPORT_PROGRESS progress = {SALARY_LINES_PER_STEP, SALARY_FILE_STEPS, 0, Import_Salary_Line};
    // Its lines find their players by lookup; a line changes no player's place, name or id.
    Open_Player_Index();
    int bRead =
        Read_Import_File(szPath, REQUIRED_FILE_MISSING_TEXT, Read_Stepped_Data_Line, &progress);
    // The index is closed whether or not the read succeeded. On a failed read, the salaries stay
    // cleared and unmarked.
    Close_Player_Index();
    if (!bRead)
        return;
    Finish_Import_Progress(&progress);
    Mark_Players_With_Salary();
}

// ---- payrolls fitted to the cap room ------------------------------------------------------------

static int64_t Get_Team_Payroll_Dollars(int nTeam) {
    // The payroll stat is widened to 64 bits before the multiply by 1000, so large payrolls cannot
    // overflow an int.
    return (int64_t)Get_Team_Financial_Stat(nTeam, FIN_PAYROLL) * 1000;
}

// Moves each salary toward the player's cap hit while the team payroll is off target. nFitted is
// salary plus cap hit minus cap impact, in dollars: with salary 1000, cap hit 1,500,000 and impact
// 1200 it is 1,300,000, stored as 1300. Below target by more than the slack, only players whose
// impact is under their cap hit are raised. Above target, only those whose cap hit is under their
// impact are lowered, and never below the league minimum.
void Fit_Team_Cap_Hits(int nTeam, int nTarget) {
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        if (!Is_Player_Slot_Used(nTeam, nSlot))
            continue;
        int64_t nCapHit = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_CAP_HIT);
        // Players with no cap hit are skipped and keep their salary.
        if (nCapHit == 0)
            continue;
        int64_t nImpact = (int64_t)Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CAP_IMPACT) * 1000;
        int64_t nFitted = (int64_t)Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_SALARY) * 1000 +
                          nCapHit - nImpact;
        // The payroll is read again for each slot rather than once before the loop.
        int64_t nPayroll = Get_Team_Payroll_Dollars(nTeam);
        if (nPayroll < nTarget - CAP_HIT_SLACK && nImpact < nCapHit)
            Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, (int)(nFitted / 1000));
        else if (nPayroll > nTarget && nCapHit < nImpact)
            Set_Player_Vital_Stat(
                nTeam, nSlot, VITAL_SALARY,
                (int)(Max_Int64(nFitted, (int64_t)Get_Minimum_Salary(nTeam, nSlot) * 1000) / 1000));
    }
}

// Clears signing bonuses in passes, first for contracts with at most 1 year left, then 2, up to 4.
// It stops once payroll is at or under the larger of the target and the cap. Payroll is checked
// before each slot, so it can stop partway through a pass.
void Remove_Team_Signing_Bonuses(int nTeam, int nTarget) {
    int64_t nLimit = Max_Int64(nTarget, Get_Universe_Stat(UNIVERSE_SALARY_CAP));
    for (int nYears = 1; nYears <= MOST_BONUS_YEARS; nYears++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (Get_Team_Payroll_Dollars(nTeam) <= nLimit)
                return;
            if (Is_Player_Slot_Used(nTeam, nSlot) &&
                Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT) <= nYears &&
                Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_SIGNING_BONUS) >= 1)
                Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, 0);
        }
    }
}

typedef struct CAP_ROOM_READ {
    const char* szPath;
    int nLines;
} CAP_ROOM_READ;

// nTarget is the cap minus the file's cap room: a cap of 200,000,000 with room of 10,000,000 gives
// 190,000,000. Cap hits are fitted before bonuses are removed, so bonus removal only deals with
// what fitting left over the limit.
static void Read_Cap_Room_Line(char* szLine, int nLine, void* pContext) {
    CAP_ROOM_READ* pRead = (CAP_ROOM_READ*)pContext;
    char aszFields[2][IMPORT_FIELD_SIZE];
    Split_Import_Fields(szLine, aszFields, 2);
    int nTeam = Get_Team_From_Name(aszFields[0]);
    // An empty team name, or the line at nLines - 1 or later, is skipped without a warning; any
    // other unknown or inactive team warns and is skipped.
    if (nTeam == NO_TEAM || !Is_Team_Active(nTeam)) {
        if (aszFields[0][0] != 0 && nLine < pRead->nLines - 1)
            Show_Message_Box("Import Warning", "Error in %s. Can't find team: %s", pRead->szPath,
                             aszFields[0]);
        return;
    }
    // Cap room may be negative, which puts the target above the cap.
    static const IMPORT_RANGE kCapRoom = {IMPORT_MONEY, -LARGEST_CAP_ROOM, LARGEST_CAP_ROOM};
    if (!Is_Import_Number_In_Range(aszFields, 1, &kCapRoom))
        return;
    int nTarget = Get_Universe_Stat(UNIVERSE_SALARY_CAP) - Read_Money_Field(aszFields[1]);
    Fit_Team_Cap_Hits(nTeam, nTarget);
    Remove_Team_Signing_Bonuses(nTeam, nTarget);
}

// A year without a cap room file is skipped silently. The line count lets Read_Cap_Room_Line tell
// the last line from the others.
void Import_Cap_Room_File(void) {
    char szPath[IMPORT_PATH_SIZE];
    Format_String(szPath, sizeof(szPath), CAP_ROOM_FILE_FORMAT,
                  Get_Universe_Stat(UNIVERSE_FIRST_YEAR));
    FILE* pFile = Platform_Open_File(szPath, "rt");
    if (pFile == NULL)
        return;
    CAP_ROOM_READ read = {szPath, Count_File_Lines(szPath)};
    For_Each_Import_Line(szPath, pFile, Read_Cap_Room_Line, &read);
    fclose(pFile);
}

// With no cap set, the cap is DEFAULT_CAP scaled by inflation in thousandths: inflation 500 gives
// 91,250,000. Payrolls are then scaled to 95% of that, 86,687,500.
void Fit_All_Payrolls_To_Cap(void) {
    int64_t nCap = Get_Universe_Stat(UNIVERSE_SALARY_CAP);
    if (nCap <= 0)
        nCap = Round_Div((int64_t)Get_Universe_Stat(UNIVERSE_INFLATION) * DEFAULT_CAP, 1000);
    Scale_All_Team_Payrolls((int)Round_Div(nCap * CAP_SHARE_PERCENT, 100));
}

// ---- league minimums ----------------------------------------------------------------------------

static void Raise_Salary_To_Minimum(int nTeam, int nSlot) {
    // Teams at or past LEAGUE_TEAM_COUNT are skipped. A raise is paid for out of the signing bonus
    // across the whole contract: salary 500, minimum 610, length 3 and bonus 1000 leave a bonus of
    // 1000 - 110 * 3 = 670. A bonus too small to cover the raise drops to 0 rather than going
    // negative.
    if (nTeam >= LEAGUE_TEAM_COUNT)
        return;
    int nMinimum = Get_Minimum_Salary(nTeam, nSlot);
    int nSalary = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_SALARY);
    if (nSalary >= nMinimum)
        return;
    int nBonus =
        Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_SIGNING_BONUS) -
        (nMinimum - nSalary) * Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_CONTRACT_LENGTH);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, Max_Int(0, nBonus));
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, nMinimum);
}

void Raise_Salaries_To_Minimum(void) {
    For_Each_Roster_Player(Raise_Salary_To_Minimum);
}

// Unlike Raise_Salary_To_Minimum, this raises salary straight to the minimum without taking from
// the bonus, and it runs for every roster team. It also forces at least 1 year left and a contract
// length no shorter than the years left, so 3 years left with length 2 becomes length 3.
static void Fix_Contract_Minimum(int nTeam, int nSlot) {
    int nMinimum = Get_Minimum_Salary(nTeam, nSlot);
    if (Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_SALARY) < nMinimum)
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, nMinimum);
    int nYearsLeft = Max_Int(1, Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT));
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, nYearsLeft);
    if (Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_CONTRACT_LENGTH) < nYearsLeft)
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH, nYearsLeft);
}

void Fix_Contract_Minimums(void) {
    For_Each_Roster_Player(Fix_Contract_Minimum);
}
