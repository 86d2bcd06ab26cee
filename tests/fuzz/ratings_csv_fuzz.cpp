// A ratings CSV from elsewhere, read over the fixture league's players; then the league's values
// and the teams' unit scores, which a week computes from the ratings.
#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "fixtures/fixture_league.h"
#include "fuzz/fuzz_support.h"
#include "personnel/personnel.h"
#include "tools/tools.h"

#define FUZZ_RATINGS_FILE "ratings.csv"

// The fixture league's ratings as the export writes them.
void Fuzz_Write_Seeds(const char* szFolder) {
    Export_Player_Ratings_CSV(POS_ANY, FIXTURE_FIRST_YEAR);
    char szPath[260];
    Get_Player_Ratings_CSV_Path(FIXTURE_FIRST_YEAR, szPath, sizeof szPath);
    Fuzz_Keep_Seed(szPath, szFolder);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    Fuzz_Reset_League();
    Fuzz_Write_File(FUZZ_RATINGS_FILE, pData, nSize);
    Load_Player_Ratings_CSV(0, FUZZ_RATINGS_FILE);
    Fuzz_Use_League();
    Clear_Team_Unit_Scores();
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++) {
        for (int nUnit = 0; nUnit < TEAM_UNIT_COUNT; nUnit++)
            Get_Team_Unit_Score(nTeam, nUnit);
    }
    return 0;
}
