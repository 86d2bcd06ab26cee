// The images a team record carries for the engine: its two playbooks and its formation lineups.
#include "database/league_block.h"
#include "database/league.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/database_internal.h"

// The bound is the team table, not Is_Valid_Team, so a record not in use still has lineups to read
// or write.
static int Is_Lineup_Index(int nTeam, int nFormation) {
    return nTeam >= 0 && nTeam < TOTAL_NUMBER_OF_TEAMS && nFormation >= 0 &&
           nFormation < FORMATION_COUNT;
}

const uint8_t* Get_Team_Playbook_Image(int nTeam, int bDefence) {
    // Playbooks are handed out only for a team Is_Valid_Team accepts; any other gets NULL.
    if (!Is_Valid_Team(nTeam))
        return NULL;
    const TEAM* pTeam = Get_Team_Record(nTeam);
    return bDefence ? pTeam->abDefensivePlaybook : pTeam->abOffensivePlaybook;
}

uint8_t* Edit_Team_Playbook_Image(int nTeam, int bDefence) {
    if (!Is_Valid_Team(nTeam))
        return NULL;
    // Taking the record this way notes the playbooks as changed before the caller writes.
    TEAM* pTeam = Edit_Team_Record(nTeam, EDIT_TEAM_PLAYBOOKS);
    return bDefence ? pTeam->abDefensivePlaybook : pTeam->abOffensivePlaybook;
}

uint8_t* Edit_Team_Playbook_Counters_Image(int nTeam, int bDefence) {
    if (!Is_Valid_Team(nTeam))
        return NULL;
    // The same playbook bytes as Edit_Team_Playbook_Image, taken with the images edit kind, so a
    // different change note is raised.
    TEAM* pTeam = Edit_Team_Record(nTeam, EDIT_TEAM_IMAGES);
    return bDefence ? pTeam->abDefensivePlaybook : pTeam->abOffensivePlaybook;
}

const int32_t* Get_Team_Formation_Lineup(int nTeam, int nFormation) {
    return Is_Lineup_Index(nTeam, nFormation)
               ? Get_Team_Record(nTeam)->aanFormationLineups[nFormation]
               : NULL;
}

int32_t* Edit_Team_Formation_Lineup(int nTeam, int nFormation) {
    if (!Is_Lineup_Index(nTeam, nFormation))
        return NULL;
    // The pointer is to the record itself, so writes through it land in the team data directly.
    return Edit_Team_Record(nTeam, EDIT_TEAM_IMAGES)->aanFormationLineups[nFormation];
}
