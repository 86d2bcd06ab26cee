// A playbook file from elsewhere, read as a team's offensive and as its defensive playbook; when
// the reader takes either, the team plays a game with it.
#include "core/core.h"
#include "database/games.h"
#include "database/teams.h"
#include "engine/engine.h"
#include "engine/playbooks.h"
#include "fuzz/fuzz_support.h"

#define FUZZ_PLAYBOOK_TEAM 2
#define FUZZ_OPPONENT 1
#define FUZZ_GAME_WEEK 3
#define FUZZ_SEED_VALUE 12345

// The fixture team's own playbooks, offensive and defensive.
void Fuzz_Write_Seeds(const char* szFolder) {
    Set_Team_Default_Playbook(FUZZ_PLAYBOOK_TEAM);
    Fuzz_Write_File("Team.opb", Get_Team_Playbook_Image(FUZZ_PLAYBOOK_TEAM, 0),
                    OFFENSIVE_PLAYBOOK_BYTES);
    Fuzz_Write_File("Team.dpb", Get_Team_Playbook_Image(FUZZ_PLAYBOOK_TEAM, 1),
                    DEFENSIVE_PLAYBOOK_BYTES);
    Fuzz_Keep_Seed("Team.opb", szFolder);
    Fuzz_Keep_Seed("Team.dpb", szFolder);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    Fuzz_Reset_League();
    Fuzz_Write_File("playbooks/Fuzz.opb", pData, nSize);
    Fuzz_Write_File("playbooks/Fuzz.dpb", pData, nSize);
    Set_Team_Default_Playbook(FUZZ_PLAYBOOK_TEAM);
    Set_Team_Default_Playbook(FUZZ_OPPONENT);
    int bTaken = Read_Playbook_File(FUZZ_PLAYBOOK_TEAM, PLAYBOOK_FILE_OFFENCE, "Fuzz");
    bTaken |= Read_Playbook_File(FUZZ_PLAYBOOK_TEAM, PLAYBOOK_FILE_DEFENCE, "Fuzz");
    Read_Playbook_File(DEFAULT_PLAYBOOK, PLAYBOOK_FILE_OFFENCE, "Fuzz");
    if (!bTaken)
        return 0;
    gAllTeamsComputer = 1;
    gCurrentWeek = FUZZ_GAME_WEEK;
    Seed_Random(FUZZ_SEED_VALUE);
    GAME* pGame = &gGames[0];
    Clear_Game(pGame);
    Play_Game(FUZZ_PLAYBOOK_TEAM, FUZZ_OPPONENT, FUZZ_GAME_WEEK, pGame);
    Play_Game(FUZZ_OPPONENT, FUZZ_PLAYBOOK_TEAM, FUZZ_GAME_WEEK, pGame);
    return 0;
}
