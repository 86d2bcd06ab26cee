// Whole player records: clearing, copying and swapping slots, and removing players so that the
// rosters stay packed.
#include <string.h>

#include "core/core.h"
#include "database/games.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/database_internal.h"
#include "database/player_internal.h"
#include "database/players_writes.h"
#include "database/ratings_internal.h"

static PLAYER gSwapBuffer;

void Empty_Player_Record(PLAYER* pPlayer) {
    memset(pPlayer, 0, sizeof(PLAYER));
    for (int n = 0; n < SEASON_LINK_COUNT; n++)
        pPlayer->anSeasonLinks[n] = NO_SEASON_LINE;
    pPlayer->nCurrentSeasonLine = NO_SEASON_LINE;
}

// ---- clearing and copying ----------------------------------------------------------------------

int Clear_Player(int nTeam, int nSlot) {
    if (nTeam == NO_TEAM) {
        Report_Error("'NO_TEAM' passed to Clear_Player(%d,%d)", nTeam, nSlot);
        return 0;
    }
    if (nSlot == NO_PLAYER) {
        Report_Error("'NO_PLAYER' passed to Clear_Player(%d,%d)", nTeam, nSlot);
        return 0;
    }
    if ((unsigned)nTeam > LAST_DRAFT_POOL_TEAM) {
        Report_Error("nTeam out of bounds in Clear_Player(%d,%d)", nTeam, nSlot);
        return 0;
    }
    if ((unsigned)nSlot >= PLAYERS_PER_TEAM) {
        Report_Error("nPlayer out of bounds in Clear_Player(%d,%d)", nTeam, nSlot);
        return 0;
    }
    Empty_Player_Record(Edit_Player_Record(nTeam, nSlot, EDIT_PLAYER_SLOT));
    return 1;
}

static int Is_Negative_Index(int nTeam, int nSlot) {
    return nTeam < 0 || nSlot < 0;
}

// Indexes past the rosters are refused without a message.
void Copy_Player(int nDstTeam, int nDstSlot, int nSrcTeam, int nSrcSlot) {
    if (Is_Negative_Index(nDstTeam, nDstSlot)) {
        Report_Error("Negative destination in Copy_Player()");
        return;
    }
    if (Is_Negative_Index(nSrcTeam, nSrcSlot)) {
        Report_Error("Negative source in Copy_Player()");
        return;
    }
    const PLAYER* pSrc = Get_Player_Record(nSrcTeam, nSrcSlot);
    if (pSrc && Get_Player_Record(nDstTeam, nDstSlot))
        memmove(Edit_Player_Record(nDstTeam, nDstSlot, EDIT_PLAYER_SLOT), pSrc, sizeof(PLAYER));
}

void Copy_Player_To_Memory(int nTeam, int nSlot, PLAYER* pBuffer) {
    if (Is_Negative_Index(nTeam, nSlot)) {
        Report_Error("Negative source in Copy_Player_To_Memory()");
        return;
    }
    const PLAYER* pPlayer = Get_Player_Record(nTeam, nSlot);
    if (pPlayer && pBuffer)
        memmove(pBuffer, pPlayer, sizeof(PLAYER));
}

void Copy_Player_From_Memory(int nTeam, int nSlot, const PLAYER* pBuffer) {
    if (Is_Negative_Index(nTeam, nSlot)) {
        Report_Error("Negative destination in Copy_Player_From_Memory()");
        return;
    }
    if (pBuffer && Get_Player_Record(nTeam, nSlot))
        memmove(Edit_Player_Record(nTeam, nSlot, EDIT_PLAYER_SLOT), pBuffer, sizeof(PLAYER));
}

// ---- swapping ----------------------------------------------------------------------------------

// What is wrong with the arguments of a swap, in the order they are checked; NULL when nothing.
static const char* Find_Swap_Error(int nTeamA, int nSlotA, int nTeamB, int nSlotB) {
    if (nTeamA > LAST_DRAFT_POOL_TEAM || nTeamB > LAST_DRAFT_POOL_TEAM)
        return "Invalid Team";
    if (nTeamA < 0 || nTeamB < 0)
        return "Negative Team";
    if (nSlotA >= PLAYERS_PER_TEAM || nSlotB >= PLAYERS_PER_TEAM)
        return "Invalid Slot";
    if (nSlotA < 0 || nSlotB < 0)
        return "Negative Slot";
    return NULL;
}

// Within one team the kick and punt returner marks follow their players.
static void Swap_Returner_Marks(int nTeam, int nSlotA, int nSlotB) {
    uint8_t* pReturners = Edit_Team_Record(nTeam, EDIT_TEAM_DATA)->abReturners;
    for (int nKind = KICK_RETURNER; nKind <= PUNT_RETURNER; nKind++) {
        if (pReturners[nKind] == nSlotA)
            pReturners[nKind] = (uint8_t)nSlotB;
        else if (pReturners[nKind] == nSlotB)
            pReturners[nKind] = (uint8_t)nSlotA;
    }
}

static LIVE_LINEUP_REFILL gpfnRefillLiveLineups = NULL;

void Set_Live_Lineup_Refill(LIVE_LINEUP_REFILL pfnRefill) {
    gpfnRefillLiveLineups = pfnRefill;
}

// 1 when a move of either team's players refills the lineups of a watched live game.
static int Is_Live_Refill_Due(int nTeamA, int nTeamB) {
    const GAME* pGame = gLiveGame;
    if (!pGame || !gpfnRefillLiveLineups)
        return 0;
    int nVisitor = pGame->anTeams[VISITOR_SIDE];
    int nHome = pGame->anTeams[HOME_SIDE];
    if (nTeamA != nVisitor && nTeamA != nHome && nTeamB != nVisitor && nTeamB != nHome)
        return 0;
    return Get_Calendar_PBP_Flag(nVisitor, gCurrentWeek) ||
           Get_Calendar_PBP_Flag(nHome, gCurrentWeek);
}

static void Refill_Live_Game_Lineups(int nTeamA, int nTeamB) {
    if (Is_Live_Refill_Due(nTeamA, nTeamB))
        gpfnRefillLiveLineups(gLiveGame);
}

int Swap_Players(int nTeamA, int nSlotA, int nTeamB, int nSlotB) {
    const char* szError = Find_Swap_Error(nTeamA, nSlotA, nTeamB, nSlotB);
    if (szError) {
        Report_Error("%s in Swap_Players(%d,%d,%d,%d)", szError, nTeamA, nSlotA, nTeamB, nSlotB);
        return 0;
    }
    if (nTeamA == nTeamB)
        Swap_Returner_Marks(nTeamA, nSlotA, nSlotB);
    PLAYER* pA = Edit_Player_Record(nTeamA, nSlotA, EDIT_PLAYER_SLOT);
    PLAYER* pB = Edit_Player_Record(nTeamB, nSlotB, EDIT_PLAYER_SLOT);
    memcpy(&gSwapBuffer, pA, sizeof(PLAYER));
    memmove(pA, pB, sizeof(PLAYER));
    memcpy(pB, &gSwapBuffer, sizeof(PLAYER));
    Swap_Record_Memo_Cells(nTeamA, nSlotA, nTeamB, nSlotB);
    Refill_Live_Game_Lineups(nTeamA, nTeamB);
    return 1;
}

// ---- arranging ---------------------------------------------------------------------------------

// Slot n of the team gets the record of slot anFrom[n] for n < nCount (anFrom holds each of
// 0..nCount-1 once), the kept potential and worth following their records: what swapping the
// records into place would leave, each record copied once.
static void Move_Team_Records(int nTeam, const uint8_t* anFrom, int nCount) {
    PLAYER* pPlayers = Edit_Player_Record(nTeam, 0, EDIT_PLAYER_SLOT);
    bool abPlaced[PLAYERS_PER_TEAM] = {};
    for (int nStart = 0; nStart < nCount; nStart++) {
        if (abPlaced[nStart] || anFrom[nStart] == nStart)
            continue;
        // One cycle: each slot takes the record of the slot it is given from.
        memcpy(&gSwapBuffer, &pPlayers[nStart], sizeof(PLAYER));
        int n = nStart;
        for (; anFrom[n] != nStart; n = anFrom[n]) {
            memcpy(&pPlayers[n], &pPlayers[anFrom[n]], sizeof(PLAYER));
            Swap_Record_Memo_Cells(nTeam, n, nTeam, anFrom[n]);
            abPlaced[n] = true;
        }
        memcpy(&pPlayers[n], &gSwapBuffer, sizeof(PLAYER));
        abPlaced[n] = true;
    }
}

// Each returner mark follows its player: a mark on slot n goes to anTo[n].
static void Move_Returner_Marks(int nTeam, const uint8_t* anTo) {
    uint8_t* pReturners = Edit_Team_Record(nTeam, EDIT_TEAM_DATA)->abReturners;
    for (int nKind = KICK_RETURNER; nKind <= PUNT_RETURNER; nKind++) {
        if (pReturners[nKind] < PLAYERS_PER_TEAM)
            pReturners[nKind] = anTo[pReturners[nKind]];
    }
}

int Arrange_Team_Players(int nTeam, const uint8_t* anFrom, int nCount) {
    if (nCount < 0 || nCount > PLAYERS_PER_TEAM) {
        Report_Error("Invalid count in Arrange_Team_Players(%d,%d)", nTeam, nCount);
        return 0;
    }
    int nMoved = 0;
    bool abGiven[PLAYERS_PER_TEAM] = {};
    uint8_t anTo[PLAYERS_PER_TEAM];
    for (int n = 0; n < PLAYERS_PER_TEAM; n++)
        anTo[n] = (uint8_t)n;
    for (int n = 0; n < nCount; n++) {
        if (anFrom[n] >= nCount || abGiven[anFrom[n]]) {
            Report_Error("Slot %d given twice or out of range in Arrange_Team_Players(%d,%d)",
                         anFrom[n], nTeam, nCount);
            return 0;
        }
        abGiven[anFrom[n]] = true;
        anTo[anFrom[n]] = (uint8_t)n;
        nMoved += anFrom[n] != n;
    }
    if (nMoved == 0)
        return 1;
    if (nTeam < 0 || nTeam > LAST_DRAFT_POOL_TEAM || Is_Live_Refill_Due(nTeam, nTeam)) {
        Report_Error("Cannot arrange team %d in Arrange_Team_Players()", nTeam);
        return 0;
    }
    Move_Returner_Marks(nTeam, anTo);
    Move_Team_Records(nTeam, anFrom, nCount);
    return 1;
}

// ---- removing ----------------------------------------------------------------------------------

// Every player after nSlot moves up one slot; the record at nSlot ends in slot 99. The records
// from the first of a run of copies of it to the end (the empty slots after the last player, most
// often) stay where they are, which leaves the same records.
static void Move_Later_Players_Up(int nTeam, int nSlot) {
    if (nSlot >= PLAYERS_PER_TEAM - 1)
        return;
    if (Find_Swap_Error(nTeam, nSlot, nTeam, nSlot + 1) || Is_Live_Refill_Due(nTeam, nTeam)) {
        for (int s = nSlot; s < PLAYERS_PER_TEAM - 1; s++) {
            if (!Swap_Players(nTeam, s, nTeam, s + 1))
                return;
        }
        return;
    }
    uint8_t anTo[PLAYERS_PER_TEAM];
    for (int n = 0; n < PLAYERS_PER_TEAM; n++)
        anTo[n] = (uint8_t)(n < nSlot ? n : n - 1);
    anTo[nSlot] = PLAYERS_PER_TEAM - 1;
    Move_Returner_Marks(nTeam, anTo);

    const PLAYER* pPlayers = gTeams[nTeam].aPlayers;
    int nEnd = PLAYERS_PER_TEAM;  // slots nEnd.. hold copies of the record at nSlot
    while (nEnd - 1 > nSlot && memcmp(&pPlayers[nEnd - 1], &pPlayers[nSlot], sizeof(PLAYER)) == 0)
        nEnd--;
    uint8_t anFrom[PLAYERS_PER_TEAM];
    for (int n = 0; n < nEnd - 1; n++)
        anFrom[n] = (uint8_t)(n < nSlot ? n : n + 1);
    anFrom[nEnd - 1] = (uint8_t)nSlot;
    Move_Team_Records(nTeam, anFrom, nEnd);
}

void Remove_Player_Slot(int nTeam, int nSlot) {
    if (Clear_Player(nTeam, nSlot))
        Move_Later_Players_Up(nTeam, nSlot);
}

void Delete_Player(int nTeam, int nSlot) {
    Erase_Player_Season_Lines(nTeam, nSlot);
    Remove_Player_Slot(nTeam, nSlot);
}

void Delete_Player_In_Place(int nTeam, int nSlot) {
    Erase_Player_Season_Lines(nTeam, nSlot);
    Clear_Player(nTeam, nSlot);
}

void Remove_Player_Gap_At(int nTeam, int nSlot) {
    Move_Later_Players_Up(nTeam, nSlot);
}

void Delete_All_League_Players(void) {
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            Delete_Player_In_Place(nTeam, nSlot);
    }
}

// The first empty slot that has a player after it; -1 when the roster is packed.
static int Find_Roster_Gap(int nTeam) {
    const PLAYER* pPlayers = gTeams[nTeam].aPlayers;
    for (int s = 0; s < PLAYERS_PER_TEAM - 1; s++) {
        if (pPlayers[s].anVitalStats[VITAL_PLAYER_ID] == 0 &&
            pPlayers[s + 1].anVitalStats[VITAL_PLAYER_ID] != 0)
            return s;
    }
    return -1;
}

void Compact_Team_Roster(int nTeam) {
    if (!Is_Valid_Team(nTeam))
        return;
    for (int nGap = Find_Roster_Gap(nTeam); nGap >= 0; nGap = Find_Roster_Gap(nTeam))
        Remove_Player_Slot(nTeam, nGap);
}
