// A rookies file from elsewhere, loaded as the coming season's draft class, then the draft pool
// graded and sorted as the game does before a draft, and its players valued.
#include <stdio.h>
#include <sys/stat.h>

#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "fixtures/fixture_league.h"
#include "fuzz/fuzz_support.h"
#include "personnel/personnel_internal.h"

#define ROOKIES_FILE_FORMAT "databases/rookies-%d.dat"
#define CLASS_TEAMS 3  // the fixture teams whose players make the seed's class

// A class of the fixture's players, as the builder writes one.
void Fuzz_Write_Seeds(const char* szFolder) {
    mkdir("databases", 0755);
    for (int nTeam = 0; nTeam < CLASS_TEAMS; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (!Is_Player_Slot_Used(nTeam, nSlot))
                continue;
            Clear_Player_Season_Stats(nTeam, nSlot, SEASON_CAREER);
            Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_RECORD,
                                  (nTeam + 1) * 10000 + FIXTURE_FIRST_YEAR);
        }
    }
    Write_Draft_Class_Database();
    char szPath[64];
    snprintf(szPath, sizeof szPath, ROOKIES_FILE_FORMAT, FIXTURE_FIRST_YEAR);
    Fuzz_Keep_Seed(szPath, szFolder);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    Fuzz_Reset_League();
    char szPath[64];
    snprintf(szPath, sizeof szPath, ROOKIES_FILE_FORMAT, Get_Season_Year() + 1);
    Fuzz_Write_File(szPath, pData, nSize);
    Clear_Draft_Pool();
    Load_Draft_Class_Database();
    Grade_Draft_Pool();
    Sort_Draft_Pool_Players(0, 0);
    for (int nTeam = FIRST_DRAFT_POOL_TEAM; nTeam <= LAST_DRAFT_POOL_TEAM; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (!Is_Player_Slot_Used(nTeam, nSlot))
                continue;
            Get_Player_Age(nTeam, nSlot);
            Get_Player_Worth(nTeam, nSlot);
            Get_Player_Potential(nTeam, nSlot);
            Get_Checked_Overall_Rating(nTeam, nSlot);
        }
    }
    return 0;
}
