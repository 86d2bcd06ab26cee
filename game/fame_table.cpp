// The users' Hall of Fame in "VntFame.dat": the file made when missing, read with a check that
// it is whole, its values, the user entered at retirement, and the best teams' ratings.
#include <math.h>
#include <string.h>

#include <initializer_list>

#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/saved_games.h"
#include "database/teams.h"
#include "game/game.h"

// The name used both to open the file for its size and to test that it exists.
#define FAME_FILE_NAME "VntFame.dat"
// The byte offset of the value array inside the file; game.h asserts the same offset for
// FAME_RECORD's anValues.
#define FAME_VALUES_OFFSET 22080
// The team number Fill_User_Fame_Entry takes for the league-average row, which gets a fixed team
// name, no coach and no season totals.
#define FAME_AVERAGE_ROW_TEAM (-1)  // the league-average row
// Together with RATING_SCALE, this sets Compute_Team_Rating's season factor: Signed_Root of the
// season number times this, capped at RATING_SCALE.
#define RATING_SEASON_SCALE 100000
#define RATING_SCALE 1000

// ---- reading and writing ------------------------------------------------------------------------

static long Get_Fame_File_Size(void) {
    FILE* pFile = Platform_Open_File(FAME_FILE_NAME, "rb");
    // A file that cannot be opened gives -1, which never equals the record's size in
    // Read_Checked_Fame_File.
    if (!pFile)
        return -1;
    fseek(pFile, 0, SEEK_END);
    long nSize = ftell(pFile);
    fclose(pFile);
    return nSize;
}

#define FAME_LAST_YEAR 9999
#define FAME_MOST_GAMES 100000  // of a career, in each column: far beyond any

static int Is_Text_Ended(const char* szText) {
    // Passes only when a terminating zero lies within the field's FAME_TEXT_SIZE bytes, so the
    // text ends inside its field.
    return memchr(szText, 0, FAME_TEXT_SIZE) != NULL;
}

// Seasons are years, and the game counts are what a career can hold: the page adds them up.
static int Are_Fame_Numbers_Sound(const FAME_ENTRY& entry) {
    // Years must be 0..FAME_LAST_YEAR and each game count 0..FAME_MOST_GAMES; a single value
    // outside these ranges rejects the entry.
    for (int32_t nYear : {entry.nFirstSeason, entry.nLastSeason}) {
        if (nYear < 0 || nYear > FAME_LAST_YEAR)
            return 0;
    }
    for (int32_t nGames :
         {entry.nWins, entry.nLosses, entry.nTies, entry.nPlayoffWins, entry.nPlayoffLosses}) {
        if (nGames < 0 || nGames > FAME_MOST_GAMES)
            return 0;
    }
    return 1;
}

// Whole tables: every text ended, numbers in range, display classes known and each table in
// falling rating order.
static int Is_Fame_Record_Sound(const FAME_RECORD* pRecord) {
    if (!Is_Text_Ended(pRecord->szUserName))
        return 0;
    for (const auto& aTable : pRecord->aaTables) {
        for (int nRow = 0; nRow < FAME_ROWS; nRow++) {
            const FAME_ENTRY& entry = aTable[nRow];
            if (!Is_Text_Ended(entry.szCoach) || !Is_Text_Ended(entry.szTeam) ||
                !Are_Fame_Numbers_Sound(entry) ||
                entry.nDisplayClass < FAME_CLASS_GREY || entry.nDisplayClass > FAME_CLASS_DEFAULT)
                return 0;
            // Equal ratings in neighbouring rows pass; only a row rated above the one before it
            // fails.
            if (nRow > 0 && entry.nRating > aTable[nRow - 1].nRating)
                return 0;
        }
    }
    return 1;
}

int Read_Checked_Fame_File(FAME_RECORD* pRecord) {
    // The size is taken before the read. A failed read counts as missing even when a size was
    // found.
    long nSize = Get_Fame_File_Size();
    if (!Read_Fame_File(pRecord))
        return FAME_READ_MISSING;
    // A wrong size or an unsound table zeroes the whole record before DAMAGED is returned, so
    // callers never see the rejected contents.
    if (nSize != (long)sizeof(FAME_RECORD) || !Is_Fame_Record_Sound(pRecord)) {
        memset(pRecord, 0, sizeof *pRecord);
        return FAME_READ_DAMAGED;
    }
    return FAME_READ_OK;
}

// Ten careers of the league's lore, the same in every table.
static void Fill_Default_Fame_Rows(FAME_RECORD* pRecord) {
    struct DEFAULT_ROW {
        const char* szCoach;
        const char* szTeam;
        int nFirst, nLast, nWins, nLosses, nTies, nPlayoffWins, nPlayoffLosses, nRating;
    };
    static const DEFAULT_ROW kRows[FAME_ROWS] = {
        {"Hollis Marchetti", "Green Bay Packers", 1959, 1967, 89, 29, 4, 9, 1, 812},
        {"Dorsey Quillan", "Miami Dolphins", 1970, 1995, 257, 133, 2, 17, 19, 794},
        {"Abner Kettleman", "Pittsburgh Steelers", 1969, 1991, 193, 148, 1, 16, 8, 781},
        {"Ruben Castellane", "San Francisco 49ers", 1979, 1988, 92, 59, 1, 10, 4, 770},
        {"Lyle Brandstetter", "Dallas Cowboys", 1960, 1988, 250, 162, 6, 20, 16, 752},
        {"Wendell Okafor", "Washington Redskins", 1981, 1992, 124, 60, 0, 16, 5, 741},
        {"Gus Havlicek", "Chicago Bears", 1920, 1967, 318, 148, 31, 6, 3, 733},
        {"Merritt Solberg", "New England Patriots", 2000, 2019, 237, 83, 0, 30, 11, 725},
        {"Cyrus Delahunt", "Oakland Raiders", 1969, 1978, 103, 32, 7, 9, 7, 714},
        {"Thaddeus Rook", "Minnesota Vikings", 1967, 1983, 158, 96, 5, 12, 12, 698},
    };
    // Every difficulty level's table gets the same ten rows in the default display class. They are
    // in falling rating order, so the record passes Is_Fame_Record_Sound's order check.
    for (auto& aTable : pRecord->aaTables) {
        for (int nRow = 0; nRow < FAME_ROWS; nRow++) {
            const DEFAULT_ROW& row = kRows[nRow];
            FAME_ENTRY& entry = aTable[nRow];
            safe_strncpy(entry.szCoach, row.szCoach, sizeof entry.szCoach);
            safe_strncpy(entry.szTeam, row.szTeam, sizeof entry.szTeam);
            entry.nFirstSeason = row.nFirst;
            entry.nLastSeason = row.nLast;
            entry.nWins = row.nWins;
            entry.nLosses = row.nLosses;
            entry.nTies = row.nTies;
            entry.nPlayoffWins = row.nPlayoffWins;
            entry.nPlayoffLosses = row.nPlayoffLosses;
            entry.nRating = row.nRating;
            entry.nDisplayClass = FAME_CLASS_DEFAULT;
        }
    }
}

void Rebuild_Fame_File(void) {
    static FAME_RECORD record;
    // The static record is zeroed on each call, so the values, the name buffer and the window
    // rectangle start at zero before the defaults go in.
    memset(&record, 0, sizeof record);
    Fill_Default_Fame_Rows(&record);
    safe_strncpy(record.szUserName, "My Name", sizeof record.szUserName);
    Write_Fame_File(&record);
}

int Ensure_Fame_File(void) {
    // Only existence is tested: a damaged file is left as it is and 0 is returned.
    if (File_Exists(FAME_FILE_NAME))
        return 0;
    Rebuild_Fame_File();
    return 1;
}

int Get_Fame_File_Value(int nIndex) {
    if (nIndex < 0 || nIndex >= FAME_VALUE_COUNT)
        return 0;
    static FAME_RECORD record;
    // Each call reads the file again into a static record and returns entry nIndex of its value
    // array.
    Read_Fame_File(&record);
    return record.anValues[nIndex];
}

// The file is written back only when it was read, so a read failure never wipes it.
void Set_Fame_File_Value(int nIndex, int nValue) {
    if (nIndex < 0 || nIndex >= FAME_VALUE_COUNT) {
        Report_Error("Invalid nIndex in Set_Fame_File_Value(%d,%d)", nIndex, nValue);
        return;
    }
    static uint8_t abRecord[FAME_FILE_SIZE];
    if (!Read_Fame_File(abRecord))
        return;
    int32_t nStored = nValue;
    // The int goes at FAME_VALUES_OFFSET plus four bytes per index, e.g. index 236 at 22080 + 944
    // = 23024. All other bytes are written back as they were read.
    memcpy(abRecord + FAME_VALUES_OFFSET + nIndex * (int)sizeof(int32_t), &nStored,
           sizeof(nStored));
    Write_Fame_File(abRecord);
}

void Get_Fame_File_User_Name(char* szOut, int nSize) {
    // The output is emptied first, so every path that copies nothing leaves an empty string; a
    // damaged file also gives no name.
    szOut[0] = 0;
    static FAME_RECORD record;
    if (File_Exists(FAME_FILE_NAME) && Read_Checked_Fame_File(&record) == FAME_READ_OK)
        safe_strncpy(szOut, record.szUserName, nSize);
}

// ---- the teams' ratings ---------------------------------------------------------------------------

int Get_Team_Fame_Rating(int nTeam) {
    // The rating is the team's HISTORY_SUCCESS stat, not the figure Compute_Team_Rating works out.
    return nTeam == NO_TEAM ? 0 : Get_Team_History_Stat(nTeam, HISTORY_SUCCESS);
}

int Get_Best_Human_Team(void) {
    int nBest = NO_TEAM;
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        // The >= lets a later team with an equal rating replace an earlier one, so ties go to the
        // highest team number.
        if (Is_Human_Team(nTeam) &&
            (nBest == NO_TEAM || Get_Team_Fame_Rating(nTeam) >= Get_Team_Fame_Rating(nBest)))
            nBest = nTeam;
    }
    return nBest;
}

static int Compute_Team_Rating(int nTeam) {
    int nWins = Get_Team_History_Stat(nTeam, HISTORY_WINS);
    int nLosses = Get_Team_History_Stat(nTeam, HISTORY_LOSSES);
    int nTies = Get_Team_History_Stat(nTeam, HISTORY_TIES);
    int nPlayoffWins = Get_Team_History_Stat(nTeam, HISTORY_PLAYOFF_WINS);
    // Regular-season games are doubled so that ties count half. For example, 10 wins, 5 losses, 1
    // tie and 2 playoff wins give Mul_Div(1 + 24, 1000, 32), about 781.
    int nGames = (nWins + nLosses + nTies) * 2;
    // A team with no games gets 0 instead of a division by zero, and the revenue index is then
    // added to the result.
    int nValue = nGames == 0 ? 0 : Mul_Div(nTies + (nWins + nPlayoffWins) * 2, RATING_SCALE, nGames);
    nValue += Get_Team_Financial_Stat(nTeam, FIN_REVENUE_INDEX);
    int nSeasonFactor = Signed_Root(gSeasonNumber * RATING_SEASON_SCALE);
    // Once the factor reaches RATING_SCALE the whole value counts; below that, the value is scaled
    // by the factor over 1000.
    if (nSeasonFactor > RATING_SCALE)
        nSeasonFactor = RATING_SCALE;
    int nRating = Mul_Div(nValue, nSeasonFactor, RATING_SCALE);
    // Negative results are reported as 0.
    return nRating > 0 ? nRating : 0;
}

int Get_Best_Rated_Team(void) {
    int nBest = NO_TEAM, nBestRating = 0;
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (!Is_Team_Active(nTeam))
            continue;
        int nRating = Compute_Team_Rating(nTeam);
        // The first active team is taken whatever its rating, and >= gives ties to the higher team
        // number.
        if (nBest == NO_TEAM || nRating >= nBestRating) {
            nBest = nTeam;
            nBestRating = nRating;
        }
    }
    return nBest;
}

// ---- retirement ---------------------------------------------------------------------------------

static int Get_Fame_Level(void) {
    // A difficulty outside 0..FAME_LEVELS - 1 uses the first table.
    return gDifficulty >= 0 && gDifficulty < FAME_LEVELS ? gDifficulty : 0;
}

static void Fill_User_Fame_Entry(FAME_ENTRY* pEntry, int nTeam, int nRating) {
    memset(pEntry, 0, sizeof *pEntry);
    // The team name is the league-average text for FAME_AVERAGE_ROW_TEAM, the city for a team
    // below HALL_OF_FAME_TEAM, and otherwise stays empty from the memset.
    if (nTeam == FAME_AVERAGE_ROW_TEAM)
        safe_strncpy(pEntry->szTeam, "NFL Average", sizeof pEntry->szTeam);
    else if (nTeam != NO_TEAM && nTeam < HALL_OF_FAME_TEAM)
        Get_Team_String(pEntry->szTeam, sizeof pEntry->szTeam, nTeam, TEAM_CITY);
    if (nTeam >= 0 && nTeam < HALL_OF_FAME_TEAM)
        Get_Team_String(pEntry->szCoach, sizeof pEntry->szCoach, nTeam, TEAM_MANAGER_NAME);
    pEntry->nFirstSeason = Get_Universe_Stat(UNIVERSE_FIRST_YEAR);
    // The career ends with the season before the current year. The totals add every season from 0
    // to gSeasonNumber - 1, and none when nTeam is negative.
    pEntry->nLastSeason = Get_Season_Year() - 1;
    for (int nSeason = 0; nTeam >= 0 && nSeason < gSeasonNumber; nSeason++) {
        pEntry->nWins += Get_Team_Yearly_Char(nTeam, nSeason, YEARLY_WINS);
        pEntry->nLosses += Get_Team_Yearly_Char(nTeam, nSeason, YEARLY_LOSSES);
        pEntry->nTies += Get_Team_Yearly_Char(nTeam, nSeason, YEARLY_TIES);
        pEntry->nPlayoffWins += Get_Team_Yearly_Char(nTeam, nSeason, YEARLY_PLAYOFF_WINS);
        pEntry->nPlayoffLosses += Get_Team_Yearly_Char(nTeam, nSeason, YEARLY_PLAYOFF_LOSSES);
    }
    pEntry->nRating = nRating;
    // Entries made here always get the grey class, which is what the notice below describes.
    pEntry->nDisplayClass = FAME_CLASS_GREY;
    if (nTeam >= 0)
        pEntry->nRevenueIndex = Get_Team_Financial_Stat(nTeam, FIN_REVENUE_INDEX);
}

void Enter_User_Into_Fame_Table(FAME_RECORD* pRecord) {
    int nTeam = Get_Best_Human_Team();
    int nRating = Get_Team_Fame_Rating(nTeam);
    FAME_ENTRY* aTable = pRecord->aaTables[Get_Fame_Level()];
    int nRow = 0;
    // Skips every row rated at or above the user, so equal older entries stay above; e.g. with the
    // default ratings 812..698, a user at 750 stops at row 5.
    while (nRow < FAME_ROWS && aTable[nRow].nRating >= nRating)
        nRow++;
    if (nRow == FAME_ROWS)
        return;
    // Rows nRow..FAME_ROWS-2 move down one and the last row drops out; with nRow 5 that is four
    // rows, 5..8 moving to 6..9.
    memmove(&aTable[nRow + 1], &aTable[nRow], (FAME_ROWS - 1 - nRow) * sizeof(FAME_ENTRY));
    Fill_User_Fame_Entry(&aTable[nRow], nTeam, nRating);
    Do_Message_Box("You used either Commissioner Mode, Advanced Game Options, or Resume Game to "
                   "achieve your Vanto Rating. It will be shown in gray. Vanto Ratings earned "
                   "without these features are shown in white.",
                   "Vanto Rating", MB_OK | MB_ICONINFORMATION);
}

int Confirm_Retirement(void) {
    int nRating = Get_Team_Fame_Rating(Get_Best_Human_Team());
    static FAME_RECORD record;
    int nRead = Read_Checked_Fame_File(&record);
    // A yes here retires the user with nothing entered in the file.
    if (nRead == FAME_READ_DAMAGED) {
        // The users' earlier careers may still be in the file: it is left as it is.
        return Do_Message_Box("The Hall of Fame file \"" FAME_FILE_NAME "\" is damaged, so your "
                              "career cannot be entered into it. The file is left as it is.\n\n"
                              "Retire anyway?",
                              "Retirement", MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
    }
    // The user must beat the last row of the level's table, and a tie with it does not qualify.
    // The rating is in tenths, so 725 shows as 72.5.
    if (record.aaTables[Get_Fame_Level()][FAME_ROWS - 1].nRating >= nRating) {
        char szText[TEXT_BUFFER_SIZE];
        Format_String(szText, sizeof szText,
                      "Your Vanto Rating of %d.%d does not qualify for the Vanto Hall Of Fame. "
                      "Retire anyway?",
                      nRating / 10, nRating % 10);
        return Do_Message_Box(szText, "Retirement", MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    if (Do_Message_Box("Congratulations. Your score qualifies for the Vanto Hall Of Fame. Are "
                       "you sure you want to retire?",
                       "Retirement", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    // The entry goes into the record read above, and the whole record is written back with the
    // other levels and values unchanged.
    Enter_User_Into_Fame_Table(&record);
    Write_Fame_File(&record);
    return 1;
}
