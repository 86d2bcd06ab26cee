// The player record's fields: slot queries, vital stats with their repairs and derived values,
// byte stats, grades, draft data, ages and the record checksum.
#include <stddef.h>
#include <string.h>
#include <zlib.h>

#include <initializer_list>

#include "core/core.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/database_internal.h"
#include "database/player_internal.h"
#include "database/players_writes.h"
#include "database/records_internal.h"

#define BAD_POTENTIAL_LIMIT 250
#define POTENTIAL_BASE 75
#define POTENTIAL_SPREAD 60
#define PRIME_START_LIMIT 30
#define DRAFT_RECORD_TEAM_FACTOR 10000
#define DATE_YEAR_FACTOR 10000
#define EARLIEST_BIRTH_DATE 18000000
#define ROOKIE_AGE 21
#define RESET_AGE 22
#define IMPLAUSIBLE_AGE 100
#define SMALL_BONUS_BASE 65  // thousands, base season
#define SMALL_CONTRACT_MINIMUM_EXPERIENCE 2

// First day of each month, counted from 1 January (no leap years).
static const int kMonthStarts[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

const PLAYER* Get_Player_Record(int nTeam, int nSlot) {
    if (nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS || nSlot < 0 || nSlot >= PLAYERS_PER_TEAM)
        return NULL;
    return &gTeams[nTeam].aPlayers[nSlot];
}

const PLAYER* Get_Used_Player_Record(int nTeam, int nSlot) {
    return Is_Player_Slot_Used(nTeam, nSlot) ? &gTeams[nTeam].aPlayers[nSlot] : NULL;
}

PLAYER* Edit_Player_Record(int nTeam, int nSlot, PLAYER_EDIT eEdit) {
    if (Get_Player_Record(nTeam, nSlot) == NULL)
        return NULL;
    switch (eEdit) {
    case EDIT_PLAYER_SLOT: Note_Roster_Changed(nTeam); break;
    case EDIT_PLAYER_DATA: Note_Player_Changed(nTeam, nSlot); break;
    case EDIT_PLAYER_INJURY: Note_Player_Injury_Changed(nTeam, nSlot); break;
    case EDIT_PLAYER_UNKEPT: break;
    }
    return &gTeams[nTeam].aPlayers[nSlot];
}

PLAYER* Edit_Used_Player_Record(int nTeam, int nSlot, PLAYER_EDIT eEdit) {
    return Is_Player_Slot_Used(nTeam, nSlot) ? Edit_Player_Record(nTeam, nSlot, eEdit) : NULL;
}

int Are_Kept_Fields_Equal(const PLAYER* pA, const PLAYER* pB) {
    if (memcmp(pA, pB, offsetof(PLAYER, anVitalStats)) != 0)
        return 0;
    for (int nStat = 0; nStat < VITAL_STAT_COUNT; nStat++) {
        if (nStat != VITAL_ON_FIELD && nStat != VITAL_WEEKLY_COUNTER &&
            pA->anVitalStats[nStat] != pB->anVitalStats[nStat])
            return 0;
    }
    for (int nSeason : {SEASON_PREVIOUS, SEASON_PREDICTED}) {
        if (memcmp(pA->aanSeasonStats[nSeason], pB->aanSeasonStats[nSeason],
                   sizeof(pA->aanSeasonStats[nSeason])) != 0)
            return 0;
    }
    return memcmp(pA->anSeasonLinks, pB->anSeasonLinks, sizeof(pA->anSeasonLinks)) == 0 &&
           memcmp(&pA->anGrades, &pB->anGrades, sizeof(PLAYER) - offsetof(PLAYER, anGrades)) == 0;
}

// ---- slots and references ----------------------------------------------------------------------

int Is_Player_Slot_Used(int nTeam, int nSlot) {
    return Is_Valid_Team(nTeam) && nSlot >= 0 && nSlot < PLAYERS_PER_TEAM &&
           gTeams[nTeam].aPlayers[nSlot].anVitalStats[VITAL_PLAYER_ID] != 0;
}

PLAYER_REF Pack_Player_Ref(int nTeam, int nSlot) {
    return (PLAYER_REF)((uint8_t)nTeam | ((uint8_t)nSlot << 8));
}

// Both bytes are signed: a failed lookup unpacks to NO_TEAM and NO_PLAYER.
void Unpack_Player_Ref(PLAYER_REF nRef, int* pTeam, int* pSlot) {
    if (pTeam)
        *pTeam = (int8_t)(nRef & 0xFF);
    if (pSlot)
        *pSlot = (int8_t)(nRef >> 8);
}

int Is_Player_Ref_Used(PLAYER_REF nRef) {
    int nTeam, nSlot;
    Unpack_Player_Ref(nRef, &nTeam, &nSlot);
    return Is_Player_Slot_Used(nTeam, nSlot);
}

// Rosters are packed, so the first free slot is also the number of players.
int Find_Free_Player_Slot(int nTeam) {
    if (!Is_Valid_Team(nTeam))
        return 0;
    uint8_t nSlot = Get_First_Empty_Player_Slot(nTeam);
    return nSlot == NO_SLOT_BYTE ? PLAYERS_PER_TEAM : nSlot;
}

uint8_t Get_First_Empty_Player_Slot(int nTeam) {
    const ROSTER_INDEX* pIndex = Get_Roster_Index(nTeam);
    if (pIndex == NULL || pIndex->nSize == PLAYERS_PER_TEAM)
        return NO_SLOT_BYTE;
    return (uint8_t)pIndex->nSize;
}

int Get_Player_ID(int nTeam, int nSlot) {
    if (nSlot == NO_PLAYER)
        return -1;
    return Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_PLAYER_ID);
}

void Set_Player_ID(int nTeam, int nSlot, int nId) {
    const PLAYER* pPlayer = Get_Player_Record(nTeam, nSlot);
    if (pPlayer == NULL || pPlayer->anVitalStats[VITAL_PLAYER_ID] == nId)
        return;
    Edit_Player_Record(nTeam, nSlot, EDIT_PLAYER_SLOT)->anVitalStats[VITAL_PLAYER_ID] = nId;
}

// ---- vital stats -------------------------------------------------------------------------------

int Get_Player_Vital_Stat_Raw(int nTeam, int nSlot, int nStat) {
    const PLAYER* pPlayer = Get_Player_Record(nTeam, nSlot);
    if (!pPlayer || nStat < 0 || nStat >= VITAL_STAT_COUNT)
        return 0;
    return pPlayer->anVitalStats[nStat];
}

// What a write to a vital stat changes: no kept table reads the on-field mark or the weekly count.
static PLAYER_EDIT Get_Vital_Stat_Edit(int nStat) {
    switch (nStat) {
    case VITAL_PLAYER_ID:
    case VITAL_POSITION: return EDIT_PLAYER_SLOT;
    case VITAL_INJURY:
    case VITAL_INJURY_WEEKS: return EDIT_PLAYER_INJURY;
    case VITAL_ON_FIELD:
    case VITAL_WEEKLY_COUNTER: return EDIT_PLAYER_UNKEPT;
    default: return EDIT_PLAYER_DATA;
    }
}

void Set_Player_Vital_Stat(int nTeam, int nSlot, int nStat, int nValue) {
    const PLAYER* pPlayer = Get_Player_Record(nTeam, nSlot);
    if (!pPlayer || nStat < 0 || nStat >= VITAL_STAT_COUNT)
        return;
    if (nStat == VITAL_EXPERIENCE && nValue > MAX_EXPERIENCE)
        nValue = MAX_EXPERIENCE;
    if (pPlayer->anVitalStats[nStat] == nValue)
        return;
    Edit_Player_Record(nTeam, nSlot, Get_Vital_Stat_Edit(nStat))->anVitalStats[nStat] = nValue;
}

// The write of Set_Player_Vital_Stat(nTeam, slot, VITAL_ON_FIELD, 1) for each listed slot, with the
// team checked once: the mark is no kept table's input, so nothing is noted.
void Mark_Players_On_Field(int nTeam, const uint8_t* anSlots, int nCount) {
    if (nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS)
        return;
    PLAYER* aPlayers = gTeams[nTeam].aPlayers;
    for (int n = 0; n < nCount; n++) {
        if (anSlots[n] < PLAYERS_PER_TEAM)
            aPlayers[anSlots[n]].anVitalStats[VITAL_ON_FIELD] = 1;
    }
}

// A stored vital stat, with the two repairs that are written back: a potential factor above 250
// is drawn anew, and the prime's start never lies past its end or past 30.
static int Read_Stored_Vital_Stat(int nTeam, int nSlot, const PLAYER* pPlayer, int nStat) {
    const int32_t* pStats = pPlayer->anVitalStats;
    int nValue = pStats[nStat];
    if (nStat == VITAL_POTENTIAL && nValue > BAD_POTENTIAL_LIMIT)
        nValue = POTENTIAL_BASE + Random_Below(POTENTIAL_SPREAD);
    if (nStat == VITAL_PRIME_START &&
        (pStats[VITAL_PRIME_END] < nValue || nValue > PRIME_START_LIMIT))
        nValue = Min_Int(Min_Int(nValue, pStats[VITAL_PRIME_END]), PRIME_START_LIMIT);
    if (nValue != pStats[nStat])
        Edit_Player_Record(nTeam, nSlot, EDIT_PLAYER_DATA)->anVitalStats[nStat] = nValue;
    return nValue;
}

static int Get_Prorated_Bonus(const PLAYER* pPlayer) {
    int nLength = pPlayer->anVitalStats[VITAL_CONTRACT_LENGTH];
    return nLength == 0 ? 0 : pPlayer->anVitalStats[VITAL_SIGNING_BONUS] / nLength;
}

// Salary plus prorated bonus; a one-year minimum contract with a small bonus counts no more than
// the league minimum of a two-year player.
static int Get_Cap_Impact(int nTeam, int nSlot, const PLAYER* pPlayer) {
    const int32_t* pStats = pPlayer->anVitalStats;
    int nImpact = pStats[VITAL_SALARY] + Get_Prorated_Bonus(pPlayer);
    if (pStats[VITAL_SALARY] <= Get_Player_Minimum_Salary(nTeam, nSlot) &&
        pStats[VITAL_CONTRACT_LENGTH] == 1 &&
        pStats[VITAL_SIGNING_BONUS] <= Apply_Inflation(SMALL_BONUS_BASE))
        nImpact = Min_Int(nImpact, Get_League_Minimum_Salary(SMALL_CONTRACT_MINIMUM_EXPERIENCE));
    return nImpact;
}

// Every answer of Get_Player_Vital_Stat: the stats repaired on read, the derived ones and bad ids.
// Out of line, so that the plain read saves no registers.
[[gnu::noinline]] static int Work_Out_Vital_Stat(int nTeam, int nSlot, int nStat) {
    if (nTeam == NO_TEAM || nSlot == NO_PLAYER || nStat < 0)
        return 0;
    const PLAYER* pPlayer = Get_Player_Record(nTeam, nSlot);
    if (!pPlayer)
        return 0;
    if (nStat < VITAL_STAT_COUNT)
        return Read_Stored_Vital_Stat(nTeam, nSlot, pPlayer, nStat);
    switch (nStat) {
    case VITAL_CAP_IMPACT: return Get_Cap_Impact(nTeam, nSlot, pPlayer);
    case VITAL_NORMALIZED_CAP_IMPACT:
        return Normalize_Money_To_Cap(Get_Cap_Impact(nTeam, nSlot, pPlayer));
    case VITAL_PRORATED_BONUS: return Get_Prorated_Bonus(pPlayer);
    default:
        Show_Message_Box("Get_Player_Vital_Stat(TNUM nTeam, INDEX nSlot, int nStat)",
                         "Unrecognized VITAL_STAT: %d", nStat);
        return 0;
    }
}

// A stored stat without a repair of its own is the value as stored.
int Get_Player_Vital_Stat(int nTeam, int nSlot, int nStat) {
    if (nStat >= 0 && nStat < VITAL_STAT_COUNT && nStat != VITAL_POTENTIAL &&
        nStat != VITAL_PRIME_START && Is_Valid_Player_Index(nTeam, nSlot))
        return gTeams[nTeam].aPlayers[nSlot].anVitalStats[nStat];
    return Work_Out_Vital_Stat(nTeam, nSlot, nStat);
}

// ---- byte stats and grades ---------------------------------------------------------------------

int Get_Player_Byte_Stat(int nTeam, int nSlot, int n) {
    const PLAYER* pPlayer = Get_Player_Record(nTeam, nSlot);
    if (!pPlayer || n < 0 || n >= PLAYER_BYTE_STAT_COUNT)
        return 0;
    return pPlayer->anByteStats[n];
}

void Set_Player_Byte_Stat(int nTeam, int nSlot, int n, int nValue) {
    const PLAYER* pPlayer = Get_Player_Record(nTeam, nSlot);
    if (pPlayer && n >= 0 && n < PLAYER_BYTE_STAT_COUNT &&
        pPlayer->anByteStats[n] != (int8_t)nValue)
        Edit_Player_Record(nTeam, nSlot, EDIT_PLAYER_DATA)->anByteStats[n] = (int8_t)nValue;
}

int Get_Player_Expanded_Position(int nTeam, int nSlot, char* szOut, int nSize) {
    int nCode = Get_Player_Byte_Stat(nTeam, nSlot, BYTE_EXPANDED_POSITION);
    if (szOut)
        Get_Depth_Role_Abbreviation(nCode, szOut, nSize);
    return nCode;
}

int16_t Get_Player_Grade(int nTeam, int nSlot, int n) {
    const PLAYER* pPlayer = Get_Player_Record(nTeam, nSlot);
    if (!pPlayer || n < 0 || n >= PLAYER_GRADE_COUNT)
        return 0;
    return pPlayer->anGrades[n];
}

void Set_Player_Grade(int nTeam, int nSlot, int n, int nValue) {
    const PLAYER* pPlayer = Get_Player_Record(nTeam, nSlot);
    if (pPlayer && n >= 0 && n < PLAYER_GRADE_COUNT && pPlayer->anGrades[n] != (int16_t)nValue)
        Edit_Player_Record(nTeam, nSlot, EDIT_PLAYER_DATA)->anGrades[n] = (int16_t)nValue;
}

// ---- draft data --------------------------------------------------------------------------------

int Get_Player_Original_Team(int nTeam, int nSlot) {
    return Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_DRAFT_RECORD) / DRAFT_RECORD_TEAM_FACTOR -
           1;
}

int Get_Player_Draft_Year(int nTeam, int nSlot) {
    return Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_DRAFT_RECORD) % DRAFT_RECORD_TEAM_FACTOR;
}

// ---- ages --------------------------------------------------------------------------------------

static int Get_Birth_Year(int nTeam, int nSlot) {
    return Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_BIRTH_DATE) / DATE_YEAR_FACTOR;
}

// Moves the birth date by whole years; the month and day stay.
static void Shift_Birth_Year(int nTeam, int nSlot, int nYears) {
    int nBirthDate = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_BIRTH_DATE);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_BIRTH_DATE,
                          Saturate_To_Int(nBirthDate + (int64_t)nYears * DATE_YEAR_FACTOR));
}

// The league's current date as yyyymmdd.
static int Get_Today_Date(void) {
    int nDay = Get_Current_Day_Of_Year() % 365;
    int nMonth = Get_Current_Month();
    return Get_Current_Calendar_Year() * DATE_YEAR_FACTOR + (nMonth + 1) * 100 +
           (nDay - kMonthStarts[nMonth]) + 1;
}

int Get_Player_Age(int nTeam, int nSlot) {
    return Saturate_To_Int((int64_t)Get_Season_Year() - Get_Birth_Year(nTeam, nSlot));
}

// Age in whole years on today's date. A missing birth date becomes 1 January of the year that
// makes him 21 when his league career began.
int Get_Player_Exact_Age(int nTeam, int nSlot) {
    int nBirthDate = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_BIRTH_DATE);
    if (nBirthDate < EARLIEST_BIRTH_DATE) {
        int nYear = Get_Current_Calendar_Year() - Count_NFL_Seasons(nTeam, nSlot) - ROOKIE_AGE;
        nBirthDate = nYear * DATE_YEAR_FACTOR + 101;
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_BIRTH_DATE, nBirthDate);
    }
    return (Get_Today_Date() - nBirthDate) / DATE_YEAR_FACTOR;
}

void Set_Player_Exact_Age(int nTeam, int nSlot, int nAge) {
    Shift_Birth_Year(nTeam, nSlot, Get_Player_Exact_Age(nTeam, nSlot) - nAge);
}

void Set_Player_Age_22(int nTeam, int nSlot) {
    Shift_Birth_Year(nTeam, nSlot, Get_Player_Age(nTeam, nSlot) - RESET_AGE);
}

// Players over 100 become 22, keeping their birthday; the Hall of Fame is left as it is.
void Reset_Implausible_Birth_Dates(void) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        if (nTeam == HALL_OF_FAME_TEAM)
            continue;
        int nPlayers = Find_Free_Player_Slot(nTeam);
        for (int nSlot = 0; nSlot < nPlayers; nSlot++) {
            int nAge = Get_Player_Age(nTeam, nSlot);
            if (nAge > IMPLAUSIBLE_AGE)
                Shift_Birth_Year(nTeam, nSlot, nAge - RESET_AGE);
        }
    }
}

// ---- checksum ----------------------------------------------------------------------------------

// Adler-32 started from 0 over the whole record; 0 when no player has the id.
uint32_t Get_Player_Record_Checksum(int nId) {
    PLAYER_REF nRef;
    if (!Find_Player_ID(&nRef, nId))
        return 0;
    int nTeam, nSlot;
    Unpack_Player_Ref(nRef, &nTeam, &nSlot);
    const PLAYER* pPlayer = Get_Player_Record(nTeam, nSlot);
    if (!pPlayer || pPlayer->anVitalStats[VITAL_PLAYER_ID] == 0)
        return 0;
    return (uint32_t)adler32(0L, reinterpret_cast<const Bytef*>(pPlayer), sizeof(PLAYER));
}
