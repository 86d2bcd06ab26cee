// The season builder's import files from elsewhere: the first byte picks the reader (a seed starts
// with its reader's digit), the rest is the file. Rosters and players share their input, so that
// the players reader finds the roster entries it matches.
#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "fuzz/fuzz_support.h"
#include "tools/tools.h"

#define IMPORT_YEAR 2021  // salaries and cap room are read from their first years on

enum {
    ROSTERS_AND_PLAYERS,
    SEASONS,
    SALARIES,
    CAP_ROOM,
    TEAM_RECORDS,
    COMBINE,
    PERSONNEL,
    ALL_TIME_LEADERS,
    READER_COUNT
};

static void Write_Year_File(const char* szFormat, const uint8_t* pData, size_t nSize) {
    char szPath[IMPORT_PATH_SIZE];
    Format_String(szPath, sizeof szPath, szFormat, IMPORT_YEAR);
    Fuzz_Write_File(szPath, pData, nSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    if (nSize == 0)
        return 0;
    Fuzz_Reset_League();
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, IMPORT_YEAR);
    const uint8_t* pFile = pData + 1;
    size_t nFile = nSize - 1;
    switch ((uint8_t)(pData[0] - '0') % READER_COUNT) {
    case ROSTERS_AND_PLAYERS:
        Write_Year_File(ROSTERS_FILE_FORMAT, pFile, nFile);
        Fuzz_Write_File(PLAYERS_FILE_PATH, pFile, nFile);
        Load_Rosters_File(IMPORT_YEAR);
        Import_Players_File();
        break;
    case SEASONS:
        Fuzz_Write_File(SEASONS_FILE_PATH, pFile, nFile);
        Import_Seasons_File();
        break;
    case SALARIES:
        Write_Year_File(SALARIES_FILE_FORMAT, pFile, nFile);
        Import_Salaries_File();
        break;
    case CAP_ROOM:
        Write_Year_File(CAP_ROOM_FILE_FORMAT, pFile, nFile);
        Import_Cap_Room_File();
        break;
    case TEAM_RECORDS:
        Fuzz_Write_File(TEAM_RECORDS_FILE_PATH, pFile, nFile);
        Import_Team_Records_File();
        break;
    case COMBINE:
        Fuzz_Write_File(COMBINE_FILE_PATH, pFile, nFile);
        Import_Combine_Results();
        break;
    case PERSONNEL:
        Fuzz_Write_File(PERSONNEL_FILE_PATH, pFile, nFile);
        Import_Personnel_File();
        break;
    default:
        Fuzz_Write_File(ALL_TIME_LEADERS_PATH, pFile, nFile);
        Load_All_Time_Leaders();
        break;
    }
    Fuzz_Use_League();
    return 0;
}
