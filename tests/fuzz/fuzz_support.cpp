#include "fuzz/fuzz_support.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/core.h"
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/teams.h"
#include "database/test_league_doors.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"

// Players per team whose values are read after each input: enough to reach every code path,
// few enough to keep an input fast.
#define USED_PLAYERS_PER_TEAM 3
#define FUZZ_PATH_SIZE 256

static SAVED_STATE* gpFixtureState = nullptr;

static void Fuzz_Start(void) {
    const char* szTemp = getenv("TMPDIR");
    std::string stFolder =
        std::string(szTemp && szTemp[0] ? szTemp : "/tmp") + "/vanto_fuzz.XXXXXX";
    if (!mkdtemp(stFolder.data()) || chdir(stFolder.c_str()) != 0) {
        perror("fuzz: scratch folder");
        abort();
    }
    Test_Reset_Platform();
    Build_Fixture_League();
    gpFixtureState = new SAVED_STATE(*Test_League_Block());
}

void Fuzz_Reset_League(void) {
    // The player lookups are left as the fixture built them: the text readers touch no player
    // they find, and a load rebuilds them.
    *Test_Edit_League_Block() = *gpFixtureState;
    Test_Clear_Transcript();
    Test_Clear_Debug_Output();
    remove("debug.txt");
}

void Fuzz_Write_File(const char* szPath, const uint8_t* pData, size_t nSize) {
    std::string stPath = szPath;
    for (size_t n = stPath.find('/'); n != std::string::npos; n = stPath.find('/', n + 1))
        mkdir(stPath.substr(0, n).c_str(), 0755);
    FILE* pFile = fopen(szPath, "wb");
    if (!pFile) {
        perror(szPath);
        abort();
    }
    fwrite(pData, 1, nSize, pFile);
    fclose(pFile);
}

void Fuzz_Write_Season_File(const char* szFormat, const uint8_t* pData, size_t nSize) {
    char szPath[FUZZ_PATH_SIZE];
    snprintf(szPath, sizeof szPath, szFormat, FIXTURE_FIRST_YEAR);
    Fuzz_Write_File(szPath, pData, nSize);
}

void Fuzz_Use_League(void) {
    int nTeams = Count_Active_Teams();
    for (int nTeam = 0; nTeam < nTeams; nTeam++) {
        char szName[CITY_NAME_SIZE];
        Get_City_Name(Get_Team_Stat(nTeam, TEAM_CITY_INDEX), szName, sizeof(szName));
        Get_Team_League(nTeam);
        Set_Team_Season_Projections(nTeam);
        for (int nSlot = 0; nSlot < USED_PLAYERS_PER_TEAM; nSlot++) {
            if (!Is_Player_Slot_Used(nTeam, nSlot))
                continue;
            Get_Player_Age(nTeam, nSlot);
            Get_Player_Worth(nTeam, nSlot);
            Get_Player_Potential(nTeam, nSlot);
        }
    }
}

__attribute__((weak)) void Fuzz_Write_Seeds(const char*) {}

void Fuzz_Keep_Seed(const char* szPath, const char* szFolder) {
    FILE* pIn = fopen(szPath, "rb");
    if (!pIn) {
        perror(szPath);
        abort();
    }
    const char* szName = strrchr(szPath, '/');
    std::string stOut = std::string(szFolder) + "/" + (szName ? szName + 1 : szPath);
    FILE* pOut = fopen(stOut.c_str(), "wb");
    if (!pOut) {
        perror(stOut.c_str());
        abort();
    }
    char acBuffer[65536];
    size_t nRead;
    while ((nRead = fread(acBuffer, 1, sizeof acBuffer, pIn)) > 0)
        fwrite(acBuffer, 1, nRead, pOut);
    fclose(pIn);
    fclose(pOut);
}

// libFuzzer calls this once before the first input. The corpus folders and input files named on
// the command line are made absolute first, as the target then runs in its scratch folder.
extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv) {
    for (int n = 1; n < *pArgc; n++) {
        char* szArgument = (*pArgv)[n];
        char* szAbsolute = szArgument[0] != '-' ? realpath(szArgument, nullptr) : nullptr;
        if (szAbsolute)
            (*pArgv)[n] = szAbsolute;  // kept for the whole run
    }
    const char* szSeeds = getenv("FUZZ_SEED_FOLDER");
    char* szSeedFolder = szSeeds && szSeeds[0] ? realpath(szSeeds, nullptr) : nullptr;
    Fuzz_Start();
    if (szSeedFolder) {
        Fuzz_Write_Seeds(szSeedFolder);
        exit(0);
    }
    return 0;
}
