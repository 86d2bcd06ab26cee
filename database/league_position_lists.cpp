// The league's players: the walk over the used slots of the league teams in use, and those slots
// by position: the used slots of the league teams in use whose stored
// position is each of the fifteen, in team and slot order, kept while no team's slots (ids and
// positions) and no team's use change. Each team's part is kept apart against its own slots, so
// that a change to one team reads that team's slots alone.
#include <string.h>

#include "core/core.h"
#include "database/league.h"
#include "database/players.h"

namespace {
// One team's used slots of the fifteen positions, by position and then slot.
struct TEAM_POSITION_SLOTS {
    uint64_t uRosterVersion;
    bool bKnown;
    uint8_t
        anFirst[POSITION_COUNT + 1];  // position n's slots are anSlots[anFirst[n]..anFirst[n+1])
    uint8_t anSlots[PLAYERS_PER_TEAM];
};
struct LEAGUE_POSITION_LISTS {
    uint64_t uRosterVersion;
    uint64_t uTeamsInUse;  // a bit per league team in use
    bool bKnown;
    int anCount[POSITION_COUNT];
    PLAYER_REF aanPlayers[POSITION_COUNT][LEAGUE_TEAM_COUNT * PLAYERS_PER_TEAM];
};
TEAM_POSITION_SLOTS gKeptTeamSlots[LEAGUE_TEAM_COUNT];
LEAGUE_POSITION_LISTS gKeptLists;
LEAGUE_POSITION_LISTS gFreshLists;
}  // namespace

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

static void Build_Team_Slots(int nTeam, TEAM_POSITION_SLOTS* pTeam) {
    uint8_t anPositions[PLAYERS_PER_TEAM];
    int anCount[POSITION_COUNT] = {0};
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        anPositions[nSlot] = POSITION_COUNT;
        if (!Is_Player_Slot_Used(nTeam, nSlot))
            continue;
        int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
        if (nPosition >= 0 && nPosition < POSITION_COUNT) {
            anPositions[nSlot] = (uint8_t)nPosition;
            anCount[nPosition]++;
        }
    }
    pTeam->anFirst[0] = 0;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
        pTeam->anFirst[nPosition + 1] = (uint8_t)(pTeam->anFirst[nPosition] + anCount[nPosition]);
    uint8_t anNext[POSITION_COUNT];
    memcpy(anNext, pTeam->anFirst, sizeof anNext);
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        if (anPositions[nSlot] < POSITION_COUNT)
            pTeam->anSlots[anNext[anPositions[nSlot]]++] = (uint8_t)nSlot;
    }
    pTeam->uRosterVersion = Get_Team_Roster_Version(nTeam);
    pTeam->bKnown = true;
}

// The team's part as its slots stand: the kept one, renewed when its slots changed, or one worked
// out into *pFresh.
static const TEAM_POSITION_SLOTS* Get_Team_Slots(int nTeam, bool bKept,
                                                 TEAM_POSITION_SLOTS* pFresh) {
    TEAM_POSITION_SLOTS* pTeam = bKept ? &gKeptTeamSlots[nTeam] : pFresh;
    if (!bKept || !pTeam->bKnown || pTeam->uRosterVersion != Get_Team_Roster_Version(nTeam))
        Build_Team_Slots(nTeam, pTeam);
    return pTeam;
}

static void Build_Position_Lists(LEAGUE_POSITION_LISTS* pLists, bool bKeptTeams) {
    memset(pLists->anCount, 0, sizeof pLists->anCount);
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (!Is_Team_Active(nTeam))
            continue;
        TEAM_POSITION_SLOTS fresh;
        const TEAM_POSITION_SLOTS* pTeam = Get_Team_Slots(nTeam, bKeptTeams, &fresh);
        for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
            int nFirst = pTeam->anFirst[nPosition];
            int nEnd = pTeam->anFirst[nPosition + 1];
            PLAYER_REF* pTo = &pLists->aanPlayers[nPosition][pLists->anCount[nPosition]];
            for (int n = nFirst; n < nEnd; n++)
                *pTo++ = Pack_Player_Ref(nTeam, pTeam->anSlots[n]);
            pLists->anCount[nPosition] += nEnd - nFirst;
        }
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
        Build_Position_Lists(pLists, Are_Derived_Caches_On());
    *ppPlayers = pLists->aanPlayers[nPosition];
    return pLists->anCount[nPosition];
}

static bool Are_Team_Slots_Equal(const TEAM_POSITION_SLOTS* pA, const TEAM_POSITION_SLOTS* pB) {
    return memcmp(pA->anFirst, pB->anFirst, sizeof pA->anFirst) == 0 &&
           memcmp(pA->anSlots, pB->anSlots, pA->anFirst[POSITION_COUNT]) == 0;
}

// The parts of the teams in use still answered for their slots (a part is read only while its
// team is in use), and the league's lists while current.
int Are_Kept_League_Position_Lists_Current(void) {
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        const TEAM_POSITION_SLOTS* pKept = &gKeptTeamSlots[nTeam];
        if (!Is_Team_Active(nTeam) || !pKept->bKnown ||
            pKept->uRosterVersion != Get_Team_Roster_Version(nTeam))
            continue;
        TEAM_POSITION_SLOTS fresh;
        Build_Team_Slots(nTeam, &fresh);
        if (!Are_Team_Slots_Equal(pKept, &fresh))
            return 0;
    }
    if (!Are_Lists_Current(&gKeptLists))
        return 1;
    Build_Position_Lists(&gFreshLists, false);
    if (memcmp(gFreshLists.anCount, gKeptLists.anCount, sizeof gKeptLists.anCount) != 0)
        return 0;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        if (memcmp(gFreshLists.aanPlayers[nPosition], gKeptLists.aanPlayers[nPosition],
                   gKeptLists.anCount[nPosition] * sizeof(PLAYER_REF)) != 0)
            return 0;
    }
    return 1;
}
