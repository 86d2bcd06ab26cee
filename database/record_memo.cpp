// The key of a value kept for a player's record: his version or his record, and the settings it
// reads besides.
#include "core/core.h"
#include "database/league.h"
#include "database/players.h"
#include "database/database_internal.h"
#include "database/player_internal.h"
#include "database/ratings_internal.h"

PLAYER_VALUE_SETTINGS Get_Player_Value_Settings(void) {
    return {Get_Season_Year(), Get_Universe_Stat(UNIVERSE_AGING), Get_Decline_Setting()};
}

int Are_Player_Value_Settings_Current(const PLAYER_VALUE_SETTINGS* pSettings) {
    return pSettings->nYear == Get_Season_Year() &&
           pSettings->nAgingSetting == Get_Universe_Stat(UNIVERSE_AGING) &&
           pSettings->nDeclineSetting == Get_Decline_Setting();
}

static int Are_Memo_Settings_Current(const PLAYER_RECORD_MEMO* pMemo) {
    return pMemo->bKnown && Are_Player_Value_Settings_Current(&pMemo->settings);
}

int Is_Record_Memo_Current(const PLAYER_RECORD_MEMO* pMemo, uint64_t uVersion) {
    return pMemo->uVersion == uVersion && Are_Memo_Settings_Current(pMemo);
}

int Does_Record_Memo_Answer(PLAYER_RECORD_MEMO* pMemo, int nTeam, int nSlot, PLAYER* pRecord) {
    uint64_t uVersion = Get_Player_Version(nTeam, nSlot);
    if (!Are_Memo_Settings_Current(pMemo)) {
        Copy_Player_To_Memory(nTeam, nSlot, pRecord);
        return 0;
    }
    if (pMemo->uVersion == uVersion)
        return 1;
    Copy_Player_To_Memory(nTeam, nSlot, pRecord);
    if (!Are_Kept_Fields_Equal(&pMemo->record, pRecord))
        return 0;
    pMemo->uVersion = uVersion;
    return 1;
}

void Keep_Record_Memo(PLAYER_RECORD_MEMO* pMemo, const PLAYER* pRecord, uint64_t uVersion) {
    pMemo->record = *pRecord;
    pMemo->uVersion = uVersion;
    pMemo->settings = Get_Player_Value_Settings();
    pMemo->bKnown = true;
}
