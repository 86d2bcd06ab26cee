// What the league's code derives from a roster and keeps between calls: each team's slots by
// position, its player ids, its size and its units' first slots. Every write to a team's players goes through the
// database, which notes it here, so a table is rebuilt on its first use after a change. A whole
// league read, restored or cleared renews every team.
#include <string.h>

#include "core/core.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/teams.h"
#include "database/database_internal.h"
#include "database/records_internal.h"

static uint64_t s_uLastVersion = 0;  // versions are never reused
static uint64_t s_auRosterVersion[TOTAL_NUMBER_OF_TEAMS];
static uint64_t s_auPlayersVersion[TOTAL_NUMBER_OF_TEAMS];
static uint64_t s_auAllPlayersVersion[TOTAL_NUMBER_OF_TEAMS];  // a write not named to one player
static uint64_t s_auAbilitiesVersion[TOTAL_NUMBER_OF_TEAMS];   // any write but to an injury
static uint64_t s_aauPlayerVersion[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM];
static uint64_t s_auImagesVersion[TOTAL_NUMBER_OF_TEAMS];  // its playbooks and formation lineups
static uint64_t s_auPlaybooksVersion[TOTAL_NUMBER_OF_TEAMS];  // its playbooks alone
static uint64_t s_uLeagueRosterVersion = 0;
static uint64_t s_uLeagueReplacedVersion = 0;
static int s_bCachesOn = 1;

static ROSTER_INDEX s_aIndex[TOTAL_NUMBER_OF_TEAMS];
static int s_abBuilt[TOTAL_NUMBER_OF_TEAMS];
static uint64_t s_auBuiltAt[TOTAL_NUMBER_OF_TEAMS];

static int Is_Indexed_Team(int nTeam) {
    return nTeam >= 0 && nTeam < TOTAL_NUMBER_OF_TEAMS;
}

void Note_Team_Players_Changed(int nTeam) {
    if (!Is_Indexed_Team(nTeam))
        return;
    s_auPlayersVersion[nTeam] = ++s_uLastVersion;
    s_auAllPlayersVersion[nTeam] = s_uLastVersion;
    s_auAbilitiesVersion[nTeam] = s_uLastVersion;
}

void Note_Player_Injury_Changed(int nTeam, int nSlot) {
    if (!Is_Indexed_Team(nTeam))
        return;
    if (nSlot < 0 || nSlot >= PLAYERS_PER_TEAM) {
        Note_Team_Players_Changed(nTeam);
        return;
    }
    s_auPlayersVersion[nTeam] = ++s_uLastVersion;
    s_aauPlayerVersion[nTeam][nSlot] = s_uLastVersion;
}

void Note_Player_Changed(int nTeam, int nSlot) {
    Note_Player_Injury_Changed(nTeam, nSlot);
    if (Is_Indexed_Team(nTeam))
        s_auAbilitiesVersion[nTeam] = s_uLastVersion;
}

void Note_Roster_Changed(int nTeam) {
    if (!Is_Indexed_Team(nTeam))
        return;
    s_auRosterVersion[nTeam] = ++s_uLastVersion;
    s_auPlayersVersion[nTeam] = s_auRosterVersion[nTeam];
    s_auAllPlayersVersion[nTeam] = s_auRosterVersion[nTeam];
    s_auAbilitiesVersion[nTeam] = s_auRosterVersion[nTeam];
    s_auImagesVersion[nTeam] = s_auRosterVersion[nTeam];
    s_uLeagueRosterVersion = s_uLastVersion;
}

void Note_Team_Images_Changed(int nTeam) {
    if (Is_Indexed_Team(nTeam))
        s_auImagesVersion[nTeam] = ++s_uLastVersion;
}

uint64_t Get_Team_Images_Version(int nTeam) {
    return Is_Indexed_Team(nTeam) ? s_auImagesVersion[nTeam] : 0;
}

void Note_Team_Playbooks_Changed(int nTeam) {
    Note_Team_Images_Changed(nTeam);
    if (Is_Indexed_Team(nTeam))
        s_auPlaybooksVersion[nTeam] = s_uLastVersion;
}

uint64_t Get_Team_Playbooks_Version(int nTeam) {
    return Is_Indexed_Team(nTeam) ? s_auPlaybooksVersion[nTeam] : 0;
}

void Note_League_Replaced(void) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        Note_Roster_Changed(nTeam);
        Note_Team_Playbooks_Changed(nTeam);
    }
    s_uLeagueReplacedVersion = s_uLastVersion;
}

uint64_t Get_League_Replaced_Version(void) {
    return s_uLeagueReplacedVersion;
}

uint64_t Get_Team_Players_Version(int nTeam) {
    return Is_Indexed_Team(nTeam) ? s_auPlayersVersion[nTeam] : 0;
}

uint64_t Get_Team_Abilities_Version(int nTeam) {
    return Is_Indexed_Team(nTeam) ? s_auAbilitiesVersion[nTeam] : 0;
}

// Versions come from one rising count, so the later of the two changes with either write.
uint64_t Get_Player_Version(int nTeam, int nSlot) {
    if (!Is_Indexed_Team(nTeam) || nSlot < 0 || nSlot >= PLAYERS_PER_TEAM)
        return 0;
    uint64_t uTeam = s_auAllPlayersVersion[nTeam];
    uint64_t uPlayer = s_aauPlayerVersion[nTeam][nSlot];
    return uTeam > uPlayer ? uTeam : uPlayer;
}

void Find_Players_Written_Since(int nTeam, uint64_t uSince, uint64_t auSlots[PLAYER_SLOT_WORDS]) {
    for (int n = 0; n < PLAYER_SLOT_WORDS; n++)
        auSlots[n] = 0;
    if (!Is_Indexed_Team(nTeam) || s_auPlayersVersion[nTeam] <= uSince)
        return;  // every write to the team's players raises its players' version
    int bAll = s_auAllPlayersVersion[nTeam] > uSince;
    for (int nWord = 0; nWord < PLAYER_SLOT_WORDS; nWord++) {
        const uint64_t* auVersions = &s_aauPlayerVersion[nTeam][nWord * 64];
        int nCount = Min_Int(64, PLAYERS_PER_TEAM - nWord * 64);
        uint64_t uWord = 0;
        for (int n = 0; n < nCount; n++)
            uWord |= (uint64_t)(bAll | (auVersions[n] > uSince)) << n;
        auSlots[nWord] = uWord;
    }
}

uint64_t Get_Team_Roster_Version(int nTeam) {
    return Is_Indexed_Team(nTeam) ? s_auRosterVersion[nTeam] : 0;
}

uint64_t Get_League_Roster_Version(void) {
    return s_uLeagueRosterVersion;
}

// The newest version handed out.
uint64_t Get_League_Players_Version(void) {
    return s_uLastVersion;
}

void Set_Derived_Caches_On(int bOn) {
    s_bCachesOn = bOn != 0;
}

int Are_Derived_Caches_On(void) {
    return s_bCachesOn;
}

static void Build_Roster_Index(int nTeam, ROSTER_INDEX* pIndex) {
    pIndex->nSize = PLAYERS_PER_TEAM;
    for (int nUnit = 0; nUnit < UNIT_COUNT; nUnit++)
        pIndex->anUnitFirst[nUnit] = NO_SLOT_BYTE;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
        pIndex->anPositionCount[nPosition] = 0;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        int nPosition = Get_Roster_Position(nTeam, nSlot);
        pIndex->anPosition[nSlot] = nPosition;
        pIndex->anId[nSlot] = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_PLAYER_ID);
        if (pIndex->anId[nSlot] == 0 && pIndex->nSize == PLAYERS_PER_TEAM)
            pIndex->nSize = nSlot;
        int nUnit = Get_Position_Unit(nPosition);
        if (nUnit >= 0 && pIndex->anUnitFirst[nUnit] == NO_SLOT_BYTE)
            pIndex->anUnitFirst[nUnit] = (uint8_t)nSlot;
    }
    for (int nSlot = 0; nSlot < pIndex->nSize; nSlot++) {
        int nPosition = pIndex->anPosition[nSlot];
        if (nPosition >= 0 && nPosition < POSITION_COUNT)
            pIndex->aanPositionSlots[nPosition][pIndex->anPositionCount[nPosition]++] =
                (uint8_t)nSlot;
    }
}

// Out of line, so that a table still current saves no registers.
[[gnu::noinline]] static const ROSTER_INDEX* Rebuild_Roster_Index(int nTeam,
                                                                ROSTER_INDEX* pIndex) {
    Build_Roster_Index(nTeam, pIndex);
    s_abBuilt[nTeam] = 1;
    s_auBuiltAt[nTeam] = s_auRosterVersion[nTeam];
    return pIndex;
}

// The team's table, rebuilt when its roster changed since (every time while the caches are off);
// NULL outside teams 0..40.
const ROSTER_INDEX* Get_Roster_Index(int nTeam) {
    if (!Is_Indexed_Team(nTeam))
        return NULL;
    if (!s_bCachesOn || !s_abBuilt[nTeam] || s_auBuiltAt[nTeam] != s_auRosterVersion[nTeam])
        return Rebuild_Roster_Index(nTeam, &s_aIndex[nTeam]);
    return &s_aIndex[nTeam];
}

static int Are_Roster_Indexes_Equal(const ROSTER_INDEX* pA, const ROSTER_INDEX* pB) {
    if (pA->nSize != pB->nSize ||
        memcmp(pA->anPosition, pB->anPosition, sizeof pA->anPosition) != 0 ||
        memcmp(pA->anId, pB->anId, sizeof pA->anId) != 0 ||
        memcmp(pA->anUnitFirst, pB->anUnitFirst, sizeof pA->anUnitFirst) != 0 ||
        memcmp(pA->anPositionCount, pB->anPositionCount, sizeof pA->anPositionCount) != 0)
        return 0;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        if (memcmp(pA->aanPositionSlots[nPosition], pB->aanPositionSlots[nPosition],
                   pA->anPositionCount[nPosition]) != 0)
            return 0;
    }
    return 1;
}

int Are_Kept_Roster_Indexes_Current(void) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        if (!s_abBuilt[nTeam] || s_auBuiltAt[nTeam] != s_auRosterVersion[nTeam])
            continue;
        ROSTER_INDEX fresh;
        Build_Roster_Index(nTeam, &fresh);
        if (!Are_Roster_Indexes_Equal(&fresh, &s_aIndex[nTeam]))
            return 0;
    }
    return 1;
}
