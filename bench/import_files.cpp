// Reading the import files of a database build into the default universe: a salaries file of
// players the league does not hold (each line looked up by outside id, player id and name, then
// listed as missing), at two lengths, so that the lines a second show whether a line's cost
// grows with the file.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "database/league.h"
#include "database/league_block.h"
#include "game/game.h"
#include "scratch_folder.h"
#include "tools/tools.h"

namespace {

// The default universe, loaded once in a scratch folder removed at exit.
void Prepare_Universe() {
    static bool bPrepared = false;
    if (bPrepared)
        return;
    std::string stUniverse = std::string(VANTO_GAME_DIR) + "/Databases/Universe-2019.dat";
    Enter_Scratch_Folder();
    if (!Load_Universe(stUniverse.c_str()))
        abort();
    bPrepared = true;
}

// nLines salary lines of players nobody in the league is.
void Write_Salaries_File(int nLines) {
    std::filesystem::create_directories("Input/Stats");
    char szPath[64];
    snprintf(szPath, sizeof szPath, SALARIES_FILE_FORMAT, Get_Universe_Stat(UNIVERSE_FIRST_YEAR));
    FILE* pFile = fopen(szPath, "w");
    if (!pFile)
        abort();
    fprintf(pFile,
            "OstrelID,PlayerID,2020 Team,Uniform,FirstName,LastName,Position,Depth Chart,"
            "Weeks Out,Reason Out,Years Remaining,Average Salary,Signing Bonus,Contract "
            "Years,Cap Hit\n");
    for (int n = 0; n < nLines; n++)
        fprintf(pFile, "Nobody%05d,%d,ARI,%d,First%d,Last%d,QB,,,,2,$900000,$100000,3,$950000\n", n,
                900000 + n, n % 99, n, n);
    fclose(pFile);
}

void BM_Salaries_File(benchmark::State& state) {
    Prepare_Universe();
    Write_Salaries_File((int)state.range(0));
    for (auto _ : state) {
        std::filesystem::remove(SALARIES_MISSING_PATH);
        Import_Salaries_File();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("items: lines");
}
BENCHMARK(BM_Salaries_File)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
