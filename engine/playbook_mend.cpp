// The playbooks a saved game carries get the checks of a playbook file; a damaged one is mended
// rather than refused, since the league is already read.
#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "engine/engine_internal.h"

#define MEND_FAULT_SIZE 512

int Mend_League_Playbooks(const char* szFile) {
    int nMended = 0;
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (!Is_Team_Active(nTeam))
            continue;
        for (int bDefence = 0; bDefence <= 1; bDefence++) {
            uint8_t* pImage = Edit_Team_Playbook_Image(nTeam, bDefence);
            char szFault[MEND_FAULT_SIZE];
            if (pImage == NULL || !Mend_Playbook_Image(pImage, bDefence, szFault, sizeof szFault))
                continue;
            char szTeam[TEAM_LABEL_SIZE];
            Get_Team_Label(nTeam, szTeam, sizeof szTeam);
            Log_Debug_Line("%s: the %s playbook of team %d (%s) was damaged and is mended: %s",
                           szFile != NULL ? szFile : "(league)",
                           bDefence ? "defensive" : "offensive", nTeam, szTeam, szFault);
            nMended++;
        }
    }
    return nMended;
}
