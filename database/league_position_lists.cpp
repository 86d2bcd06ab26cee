// The league's players: the walk over the used slots of the league teams in use, and those slots
// by position: the used slots of the league teams in use whose stored
// position is each of the fifteen, in team and slot order, kept while no team's slots (ids and
// positions) and no team's use change.
#include <string.h>

#include "core/core.h"
#include "database/league.h"
#include "database/players.h"

namespace {
struct LEAGUE_POSITION_LISTS {
    uint64_t uRosterVersion;
    uint64_t uTeamsInUse;  // a bit per league team in use
    bool bKnown;
    int anCount[POSITION_COUNT];
    PLAYER_REF aanPlayers[POSITION_COUNT][LEAGUE_TEAM_COUNT * PLAYERS_PER_TEAM];
};
LEAGUE_POSITION_LISTS gKeptLists;
LEAGUE_POSITION_LISTS gFreshLists;
}  // namespace

static_assert(LEAGUE_TEAM_COUNT <= 64, "a bit per league team");

int Next_League_Player(int* pTeam, int* pSlot) {
    for (;;) {
        if (++*pSlot >= PLAYERS_PER_TEAM) {
            *pSlot = 0;
            ++*pTeam;
        }
        if (*pTeam >= LEAGUE_TEAM_COUNT)
            return 0;
        if (Is_Team_Active(*pTeam) && Is_Player_Slot_Used(*pTeam, *pSlot))
            return 1;
    }
}

static uint64_t Get_Teams_In_Use(void) {
    uint64_t uTeams = 0;
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (Is_Team_Active(nTeam))
            uTeams |= (uint64_t)1 << nTeam;
    }
    return uTeams;
}

static void Build_Position_Lists(LEAGUE_POSITION_LISTS* pLists) {
    memset(pLists->anCount, 0, sizeof pLists->anCount);
    int nTeam = 0;
    int nSlot = -1;
    while (Next_League_Player(&nTeam, &nSlot)) {
        int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
        if (nPosition >= 0 && nPosition < POSITION_COUNT)
            pLists->aanPlayers[nPosition][pLists->anCount[nPosition]++] =
                Pack_Player_Ref(nTeam, nSlot);
    }
    pLists->uRosterVersion = Get_League_Roster_Version();
    pLists->uTeamsInUse = Get_Teams_In_Use();
    pLists->bKnown = true;
}

static int Are_Lists_Current(const LEAGUE_POSITION_LISTS* pLists) {
    return pLists->bKnown && pLists->uRosterVersion == Get_League_Roster_Version() &&
           pLists->uTeamsInUse == Get_Teams_In_Use();
}

int List_League_Position_Players(int nPosition, const PLAYER_REF** ppPlayers) {
    if (nPosition < 0 || nPosition >= POSITION_COUNT)
        return -1;
    LEAGUE_POSITION_LISTS* pLists = Are_Derived_Caches_On() ? &gKeptLists : &gFreshLists;
    if (!Are_Derived_Caches_On() || !Are_Lists_Current(pLists))
        Build_Position_Lists(pLists);
    *ppPlayers = pLists->aanPlayers[nPosition];
    return pLists->anCount[nPosition];
}

int Are_Kept_League_Position_Lists_Current(void) {
    if (!Are_Lists_Current(&gKeptLists))
        return 1;
    Build_Position_Lists(&gFreshLists);
    if (memcmp(gFreshLists.anCount, gKeptLists.anCount, sizeof gKeptLists.anCount) != 0)
        return 0;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        if (memcmp(gFreshLists.aanPlayers[nPosition], gKeptLists.aanPlayers[nPosition],
                   gKeptLists.anCount[nPosition] * sizeof(PLAYER_REF)) != 0)
            return 0;
    }
    return 1;
}
