// A playbook file from elsewhere, read as a team's offensive and as its defensive playbook; when
// the reader takes either, the team plays a short seeded game with it. Any error the engine
// reports in that game is a finding: the reader takes only playbooks the engine can run.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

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
#define FUZZ_GAME_PLAYS 100  // about two thirds of a game: both sides have the ball often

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

static int gnPlaysLeft;

// The play loop gives the user interface its turn once a play: the advance stops after the
// game's share of plays.
static int Count_Down_Plays(void) {
    if (--gnPlaysLeft <= 0)
        gSimulationRunning = 0;
    return 1;
}

static void Play_Short_Game(void) {
    gAllTeamsComputer = 1;
    gCurrentWeek = FUZZ_GAME_WEEK;
    gRunTargetWeek = FUZZ_GAME_WEEK + 1;
    gSimulationRunning = 1;
    gnPlaysLeft = FUZZ_GAME_PLAYS;
    HOST_SERVICES host = {};
    host.pPump = Count_Down_Plays;
    Set_Host_Services(&host);
    Seed_Random(FUZZ_SEED_VALUE);
    Play_Game(FUZZ_PLAYBOOK_TEAM, FUZZ_OPPONENT, FUZZ_GAME_WEEK, &gGames[0]);
    Set_Host_Services(NULL);
    gSimulationRunning = 0;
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
    memset(gRecentErrors, 0, sizeof gRecentErrors);
    Play_Short_Game();
    if (gRecentErrors[0] != '\0') {
        fprintf(stderr, "a playbook the reader took made the engine report:\n%s", gRecentErrors);
        abort();
    }
    return 0;
}
