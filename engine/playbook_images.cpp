// The two playbook images inside a team record, seen as their records.
#include "database/teams.h"
#include "database/teams_writes.h"
#include "engine/engine.h"
#include "engine/playbooks.h"

// Teams in use and the pseudo-teams carry playbooks. The images are 4-byte aligned within the
// team record and hold nothing but these records.
const OFFENSIVE_PLAYBOOK* Get_Team_Offensive_Playbook(int nTeam) {
    return reinterpret_cast<const OFFENSIVE_PLAYBOOK*>(Get_Team_Playbook_Image(nTeam, 0));
}

const DEFENSIVE_PLAYBOOK* Get_Team_Defensive_Playbook(int nTeam) {
    return reinterpret_cast<const DEFENSIVE_PLAYBOOK*>(Get_Team_Playbook_Image(nTeam, 1));
}

OFFENSIVE_PLAYBOOK* Edit_Team_Offensive_Playbook(int nTeam) {
    return reinterpret_cast<OFFENSIVE_PLAYBOOK*>(Edit_Team_Playbook_Image(nTeam, 0));
}

DEFENSIVE_PLAYBOOK* Edit_Team_Defensive_Playbook(int nTeam) {
    return reinterpret_cast<DEFENSIVE_PLAYBOOK*>(Edit_Team_Playbook_Image(nTeam, 1));
}

OFFENSIVE_PLAYBOOK* Edit_Team_Offensive_Playbook_Counters(int nTeam) {
    return reinterpret_cast<OFFENSIVE_PLAYBOOK*>(Edit_Team_Playbook_Counters_Image(nTeam, 0));
}

DEFENSIVE_PLAYBOOK* Edit_Team_Defensive_Playbook_Counters(int nTeam) {
    return reinterpret_cast<DEFENSIVE_PLAYBOOK*>(Edit_Team_Playbook_Counters_Image(nTeam, 1));
}

static_assert(offsetof(TEAM, abOffensivePlaybook) % alignof(OFFENSIVE_PLAYBOOK) == 0);
static_assert(offsetof(TEAM, abDefensivePlaybook) % alignof(DEFENSIVE_PLAYBOOK) == 0);
