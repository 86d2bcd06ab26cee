// The key of a value kept for a player's record: his version or his record, and the settings it
// reads besides.
#include <stdint.h>

#include <utility>

#include "core/core.h"
#include "database/league.h"
#include "database/players.h"
#include "database/database_internal.h"
#include "database/player_internal.h"
#include "database/ratings_internal.h"

// Captures the three settings a kept value depends on: season year, aging setting and decline
// setting. Keep_Record_Memo stores this triple with the memo.
PLAYER_VALUE_SETTINGS Get_Player_Value_Settings(void) {
    return {Get_Season_Year(), Get_Universe_Stat(UNIVERSE_AGING), Get_Decline_Setting()};
}

int Are_Player_Value_Settings_Current(const PLAYER_VALUE_SETTINGS* pSettings) {
    return pSettings->nYear == Get_Season_Year() &&
           pSettings->nAgingSetting == Get_Universe_Stat(UNIVERSE_AGING) &&
           pSettings->nDeclineSetting == Get_Decline_Setting();
}

// A memo that was never kept (bKnown false) fails here whatever its stored settings hold. So does
// a memo whose season, aging or decline setting has moved on since it was kept.
static int Are_Memo_Settings_Current(const PLAYER_RECORD_MEMO* pMemo) {
    return pMemo->bKnown && Are_Player_Value_Settings_Current(&pMemo->settings);
}

// This is the strict test: the version must match exactly. Unlike Does_Record_Memo_Answer, it
// never compares records and never updates the memo.
int Is_Record_Memo_Current(const PLAYER_RECORD_MEMO* pMemo, uint64_t uVersion) {
    return pMemo->uVersion == uVersion && Are_Memo_Settings_Current(pMemo);
}

int Does_Record_Memo_Answer(PLAYER_RECORD_MEMO* pMemo, int nTeam, int nSlot) {
    if (!Are_Memo_Settings_Current(pMemo))
        return 0;
    uint64_t uVersion = Get_Player_Version(nTeam, nSlot);
    if (pMemo->uVersion == uVersion)
        return 1;
    // A newer version does not by itself make the memo stale. If the fields the memo keeps still
    // equal the stored copy, the value still holds.
    if (!Are_Kept_Fields_Equal(&pMemo->record, Get_Player_Record(nTeam, nSlot)))
        return 0;
    // Adopting the new version lets the next call take the cheap version test instead of comparing
    // records again.
    pMemo->uVersion = uVersion;
    return 1;
}

void Start_Record_Memo(PLAYER_RECORD_MEMO* pMemo, int nTeam, int nSlot) {
    // Clearing bKnown first means a memo being refilled answers nothing until Keep_Record_Memo
    // sets it again.
    pMemo->bKnown = false;
    Copy_Player_To_Memory(nTeam, nSlot, &pMemo->record);
}

void Keep_Record_Memo(PLAYER_RECORD_MEMO* pMemo, uint64_t uVersion) {
    pMemo->uVersion = uVersion;
    pMemo->settings = Get_Player_Value_Settings();
    // bKnown is set last, after the version and settings it vouches for are in place.
    pMemo->bKnown = true;
}

// ---- cells -------------------------------------------------------------------------------------

static_assert(RECORD_MEMO_CELLS <= UINT16_MAX + 1);

namespace {
// The cell of each team's slot; each cell is some slot's, so the table starts as slot order.
struct MEMO_CELLS {
    uint16_t aanCell[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM];
    // Each cell starts as its slot's flat number, team * PLAYERS_PER_TEAM + slot. For example,
    // team 2 slot 5 starts at cell 2 * PLAYERS_PER_TEAM + 5.
    MEMO_CELLS() {
        for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
            for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
                aanCell[nTeam][nSlot] = (uint16_t)(nTeam * PLAYERS_PER_TEAM + nSlot);
        }
    }
};
MEMO_CELLS s_cells;
}  // namespace

int Get_Record_Memo_Cell(int nTeam, int nSlot) {
    return s_cells.aanCell[nTeam][nSlot];
}

// A swap exchanges two entries, so the table stays a permutation and each cell still belongs to
// exactly one slot.
void Swap_Record_Memo_Cells(int nTeamA, int nSlotA, int nTeamB, int nSlotB) {
    std::swap(s_cells.aanCell[nTeamA][nSlotA], s_cells.aanCell[nTeamB][nSlotB]);
}
