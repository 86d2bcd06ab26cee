// A game's credit rows, kept per side and slot while the game is played, and its on-field marks.
#include <string.h>

#include "database/games.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "engine/engine_internal.h"
#include "engine/game_credit_rows.h"

#define SIDES 2

static GAME* s_pRowsGame = NULL;
static CREDIT_ROW s_aaRows[SIDES][PLAYERS_PER_TEAM];
static uint32_t s_uGame = 0;  // rows of an earlier opening are not read

// The slots each side last marked on the field in each formation, under one version of the
// league's rosters: the marks stay set until the game ends, so the same slots need no new marks.
static uint8_t s_aaabMarked[SIDES][FORMATION_COUNT][FORMATION_SPOTS];
static uint64_t s_uMarkedRosters = 0;

static int Get_Totals_Category(int nPosition, int nGroup) {
    if (nGroup == GROUP_LINE)
        return CATEGORY_NONE;
    if (nPosition == POS_QB)
        return CATEGORY_PASSER;
    if (nPosition == POS_K || nPosition == POS_P)
        return CATEGORY_KICKERS;
    return nGroup == GROUP_DEFENCE ? CATEGORY_DEFENCE : CATEGORY_OFFENCE;
}

// A position group's credits reach its own players; returns reach the backs, receivers and
// defenders but not a quarterback.
static uint8_t Get_Credited_Group_Bits(int nPosition, int nGroup) {
    unsigned uBits = 0;
    if (nGroup >= GROUP_SKILL && nGroup <= GROUP_KICKERS)
        uBits |= 1u << nGroup;
    if (nPosition != POS_QB && (nGroup == GROUP_SKILL || nGroup == GROUP_DEFENCE))
        uBits |= 1u << RETURN_GROUP;
    return (uint8_t)uBits;
}

void Read_Credit_Row(const GAME* pGame, int bSide, int nTeam, int nSlot, CREDIT_ROW* pRow) {
    memset(pRow, 0, sizeof(*pRow));
    pRow->nIndex = CREDIT_INDEX_UNKNOWN;
    pRow->nCategory = CATEGORY_NONE;
    pRow->bUsed = (uint8_t)Is_Player_Slot_Used(nTeam, nSlot);
    if (pRow->bUsed) {
        pRow->nId = Get_Player_ID(nTeam, nSlot);
        pRow->nPosition = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_POSITION);
        pRow->nGroup = (int8_t)Get_Position_Group(pRow->nPosition);
        pRow->nCategory = (int8_t)Get_Totals_Category(pRow->nPosition, pRow->nGroup);
        pRow->uGroupBits = Get_Credited_Group_Bits(pRow->nPosition, pRow->nGroup);
        pRow->bInjured = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_INJURY_WEEKS) > 0;
    }
    int bOnSide = bSide == VISITOR_SIDE || bSide == HOME_SIDE;
    int nOpponent = bOnSide ? pGame->anTeams[1 - bSide] : NO_TEAM;
    int nCategory = pRow->nCategory;
    int nOpponentCategory = CATEGORY_NONE;
    if (nCategory != CATEGORY_NONE)
        nOpponentCategory = nCategory + OPPONENT_CATEGORY_OFFSET;
    pRow->bCounted = bOnSide && nCategory != CATEGORY_NONE && !pRow->bInjured;
    Find_Game_Credit_Rows(nTeam, nSlot, nCategory, nOpponent, nOpponentCategory, &pRow->rows);
}

int Is_Credited_Row(const CREDIT_ROW* pRow, int nGroup) {
    return (unsigned)nGroup > RETURN_GROUP || ((pRow->uGroupBits >> nGroup) & 1u);
}

// A row read anew for the same player keeps his game roster index: it follows his id.
[[gnu::noinline]] static void Read_Kept_Credit_Row(GAME* pGame, int bSide, int nSlot,
                                                   uint64_t uVersion, CREDIT_ROW* pRow) {
    int nId = pRow->uGame == s_uGame ? pRow->nId : 0;
    int16_t nIndex = pRow->nIndex;
    Read_Credit_Row(pGame, bSide, pGame->anTeams[bSide], nSlot, pRow);
    if (nId > 0 && pRow->nId == nId) {
        pRow->nIndex = nIndex;
        if (pRow->bCounted && nIndex >= 0)
            pRow->anCounters = pGame->aaanPlayerCounters[bSide][nIndex];
    }
    pRow->uVersion = uVersion;
    pRow->uGame = s_uGame;
}

CREDIT_ROW* Find_Credit_Row(GAME* pGame, int bSide, int nSlot) {
    if (pGame == NULL || pGame != s_pRowsGame || !Are_Derived_Caches_On() || nSlot < 0 ||
        nSlot >= PLAYERS_PER_TEAM || (bSide != VISITOR_SIDE && bSide != HOME_SIDE))
        return NULL;
    CREDIT_ROW* pRow = &s_aaRows[bSide][nSlot];
    uint64_t uVersion = Get_Player_Version(pGame->anTeams[bSide], nSlot);
    if (pRow->uGame != s_uGame || pRow->uVersion != uVersion)
        Read_Kept_Credit_Row(pGame, bSide, nSlot, uVersion, pRow);
    return pRow;
}

int Get_Credit_Row_Index(const GAME* pGame, int bSide, int nSlot, CREDIT_ROW* pRow) {
    if (pRow->nIndex != CREDIT_INDEX_UNKNOWN)
        return pRow->nIndex;
    pRow->nIndex = -1;
    int nId = Get_Player_ID(pGame->anTeams[bSide], nSlot);
    for (int i = 0; i < GAME_ROSTER_SLOTS && nId > 0; i++) {
        if (pGame->aanRosterIds[bSide][i] == nId) {
            pRow->nIndex = (int16_t)i;
            break;
        }
    }
    return pRow->nIndex;
}

// ---- the on-field marks ------------------------------------------------------------------------

static void Forget_Marked_Slots(void) {
    memset(s_aaabMarked, NO_SLOT_BYTE, sizeof(s_aaabMarked));
    s_uMarkedRosters = Get_League_Roster_Version();
}

// A lineup's slots as three overlapping words: bytes 0-3, 3-6 and 7-10. The slots just filled were
// copied as eight bytes and then the last four; each word lies within one of those two stores and
// is read straight from it, where one wide read across both would stall until they are written.
static_assert(FORMATION_SPOTS == 11, "the slot words cover eleven spots");
static const int SLOT_WORD_OFFSETS[3] = {0, 3, 7};

// Held in a general register, so that the compiler neither merges the words into one wide read
// nor gathers them through memory into a vector.
static uint32_t Read_Slot_Word(const uint8_t* anSlots, int nWord) {
    uint32_t uWord;
    memcpy(&uWord, anSlots + SLOT_WORD_OFFSETS[nWord], sizeof uWord);
    asm("" : "+r"(uWord));
    return uWord;
}

void Mark_Game_Players_On_Field(GAME* pGame, int bSide, const uint8_t* anSlots) {
    int nTeam = pGame->anTeams[bSide];
    int nFormation = pGame->anFormations[bSide];
    if (pGame != s_pRowsGame || !Are_Derived_Caches_On() || nFormation < 0 ||
        nFormation >= FORMATION_COUNT) {
        Mark_Players_On_Field(nTeam, anSlots, FORMATION_SPOTS);
        return;
    }
    if (Get_League_Roster_Version() != s_uMarkedRosters)
        Forget_Marked_Slots();
    uint8_t* abMarked = s_aaabMarked[bSide][nFormation];
    uint32_t auWords[3];
    uint32_t uDiffers = 0;
    for (int n = 0; n < 3; n++) {
        auWords[n] = Read_Slot_Word(anSlots, n);
        uDiffers |= auWords[n] ^ Read_Slot_Word(abMarked, n);
    }
    if (uDiffers == 0)
        return;
    for (int n = 0; n < 3; n++)
        memcpy(abMarked + SLOT_WORD_OFFSETS[n], &auWords[n], sizeof auWords[n]);
    Mark_Players_On_Field(nTeam, anSlots, FORMATION_SPOTS);
}

// ---- opening and closing ------------------------------------------------------------------------

void Open_Game_Credit_Rows(GAME* pGame) {
    s_pRowsGame = pGame;
    s_uGame++;
    Forget_Marked_Slots();
}

void Close_Game_Credit_Rows(void) {
    s_pRowsGame = NULL;
}
