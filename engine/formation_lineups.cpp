// Each team's formation lineups: the player id that fills each of the 11 spots of each of the 48
// formations, built from the spot table and the depth chart before plays are run.
#include <limits.h>
#include <string.h>

#include "database/teams.h"
#include "database/teams_writes.h"
#include "engine/engine_internal.h"
#include "personnel/personnel.h"

static int Is_Lineup_Index(int nFormation, int nSpot) {
    return nFormation >= 0 && nFormation < FORMATION_COUNT && nSpot >= 0 && nSpot < FORMATION_SPOTS;
}

// Callers check the team and the formation first.
static const int32_t* Get_Lineup(int nTeam, int nFormation) {
    return Get_Team_Formation_Lineup(nTeam, nFormation);
}

// The available player for a spot of a valid formation; with bBackup the next quarterback takes a
// scrimmage spot. A player beyond the game record's roster slots is not dressed: the spot is left
// to a spare.
static uint8_t Find_Spot_Player(int nFormation, int nTeam, int nSpot, int bBackup) {
    const FORMATION_SPOT* pSpot = &FORMATION_SPOT_TABLE[nFormation][nSpot];
    int nPosition = pSpot->nPosition;
    if (nPosition < 0)
        return NO_SLOT_BYTE;
    int nDepth = pSpot->nDepth - 1;
    if (bBackup && nPosition == POS_QB && nFormation < FIRST_SPECIAL_FORMATION)
        nDepth++;
    uint8_t nSlot = Get_Available_Position_Player(nTeam, nPosition, nDepth);
    return nSlot < GAME_ROSTER_SLOTS ? nSlot : NO_SLOT_BYTE;
}

uint8_t Get_Formation_Spot_Player(int nFormation, int nTeam, int nSpot, int bBackup) {
    if (!Is_Lineup_Index(nFormation, nSpot))
        return NO_SLOT_BYTE;
    return Find_Spot_Player(nFormation, nTeam, nSpot, bBackup);
}

// A spot's question to the depth chart as one number: position * SPOT_DEPTHS + depth from 0.
#define SPOT_POSITIONS (FORMATION_RETURNER + 1)
#define SPOT_DEPTHS 8  // the table's depths 1..6, and one more for a resting quarterback
#define SPOT_KEYS (SPOT_POSITIONS * SPOT_DEPTHS)
#define UNKEYED_SPOT 0xFF  // a spot outside the numbering asks the depth chart itself
#define NOT_ASKED (-1)

// Each formation's spot questions in either mode, worked out once from the spot table; and as
// sets of formations (a bit each): those asking a position at a depth or deeper, and those with a
// spot of a position the numbering leaves out, which asks the depth chart itself.
static uint8_t s_aaanSpotKeys[2][FORMATION_COUNT][FORMATION_SPOTS];
static uint64_t s_aaauAskingFrom[2][SPOT_POSITIONS][SPOT_DEPTHS];
static uint64_t s_auAskingUnkeyed[2];
static int s_bSpotKeysListed;

static_assert(FORMATION_COUNT <= 64, "a set of formations is one 64-bit word");

static void List_Spot_Keys(void) {
    for (int bRest = 0; bRest <= 1; bRest++) {
        for (int nFormation = 0; nFormation < FORMATION_COUNT; nFormation++) {
            uint64_t uFormation = (uint64_t)1 << nFormation;
            for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
                const FORMATION_SPOT* pSpot = &FORMATION_SPOT_TABLE[nFormation][nSpot];
                int nDepth = pSpot->nDepth - 1;
                if (bRest && pSpot->nPosition == POS_QB && nFormation < FIRST_SPECIAL_FORMATION)
                    nDepth++;
                int bKeyed = pSpot->nPosition >= 0 && pSpot->nPosition < SPOT_POSITIONS &&
                             nDepth >= 0 && nDepth < SPOT_DEPTHS;
                s_aaanSpotKeys[bRest][nFormation][nSpot] =
                    bKeyed ? (uint8_t)(pSpot->nPosition * SPOT_DEPTHS + nDepth) : UNKEYED_SPOT;
                if (bKeyed) {
                    for (int nFrom = 0; nFrom <= nDepth; nFrom++)
                        s_aaauAskingFrom[bRest][pSpot->nPosition][nFrom] |= uFormation;
                } else if (pSpot->nPosition >= 0) {
                    s_auAskingUnkeyed[bRest] |= uFormation;
                }
            }
        }
    }
    s_bSpotKeysListed = 1;
}

// The depth chart's answers in one fill: each question's slot (NO_SLOT_BYTE for none) and id,
// kept while the lookups' cache keeps its answers (filling a missing position empties it).
typedef struct SPOT_ANSWERS {
    uint64_t uGeneration;
    int16_t anSlots[SPOT_KEYS];  // NOT_ASKED until asked
    int32_t anIds[SPOT_KEYS];
} SPOT_ANSWERS;

static void Check_Spot_Answers(SPOT_ANSWERS* pAnswers) {
    uint64_t uGeneration = Get_Position_Player_Cache_Generation();
    if (pAnswers->uGeneration == uGeneration)
        return;
    pAnswers->uGeneration = uGeneration;
    for (int16_t& nSlot : pAnswers->anSlots)
        nSlot = NOT_ASKED;
}

static void Start_Spot_Answers(SPOT_ANSWERS* pAnswers) {
    pAnswers->uGeneration = 0;  // never a generation
    Check_Spot_Answers(pAnswers);
}

static void Ask_Spot_Question(SPOT_ANSWERS* pAnswers, int nTeam, int nKey) {
    uint8_t nSlot = Get_Available_Position_Player(nTeam, nKey / SPOT_DEPTHS, nKey % SPOT_DEPTHS);
    Check_Spot_Answers(pAnswers);
    if (nSlot >= GAME_ROSTER_SLOTS)
        nSlot = NO_SLOT_BYTE;
    pAnswers->anSlots[nKey] = nSlot;
    pAnswers->anIds[nKey] = nSlot != NO_SLOT_BYTE ? Get_Player_ID(nTeam, nSlot) : LINEUP_EMPTY;
}

int Get_Formation_Lineup_Entry(int nFormation, int nTeam, int nSpot) {
    if (!Is_Lineup_Index(nFormation, nSpot) || nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS)
        return 0;
    return Get_Lineup(nTeam, nFormation)[nSpot] > 0;
}

void Set_Formation_Lineup_Entry(int nFormation, int nTeam, int nSpot, int nId) {
    if (!Is_Lineup_Index(nFormation, nSpot) || nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS)
        return;
    Edit_Team_Formation_Lineup(nTeam, nFormation)[nSpot] = nId;
}

// An entry's player as last looked up, kept while no roster of the league changed (uRosterVersion
// holds the league's roster version + 1, so never 0).
typedef struct KEPT_LINEUP_PLAYER {
    uint64_t uRosterVersion;  // 0: nothing kept
    int nId;
    PLAYER_REF nRef;
} KEPT_LINEUP_PLAYER;

static KEPT_LINEUP_PLAYER s_aaaKeptPlayers[TOTAL_NUMBER_OF_TEAMS][FORMATION_COUNT][FORMATION_SPOTS];

// Each team's players as last looked up by id, kept in the same way in a small table by the id's
// low bits: the entries of other formations that name the same player find him there.
#define KEPT_IDS 128
static KEPT_LINEUP_PLAYER s_aaKeptIds[TOTAL_NUMBER_OF_TEAMS][KEPT_IDS];

// A lineup entry's player as (team, slot), looked up.
static PLAYER_REF Look_Up_Lineup_Player(int nTeam, int nId) {
    PLAYER_REF nRef = NO_PLAYER_REF;
    if (!Find_Player_ID(&nRef, nId) || (nRef & 0xFF) != (nTeam & 0xFF))
        nRef = (PLAYER_REF)((nTeam & 0xFF) | (NO_SLOT_BYTE << 8));
    return nRef;
}

// The player of an entry holding nId, kept in *pKept under uVersion (the league's roster version
// + 1); an empty entry or a player who left the team gives slot 255. The team is valid.
static PLAYER_REF Get_Lineup_Player(int nTeam, int nId, KEPT_LINEUP_PLAYER* pKept,
                                    uint64_t uVersion, int bCachesOn) {
    if (nId <= 0)
        return (PLAYER_REF)((nTeam & 0xFF) | (NO_SLOT_BYTE << 8));
    if (bCachesOn && pKept->uRosterVersion == uVersion && pKept->nId == nId)
        return pKept->nRef;
    KEPT_LINEUP_PLAYER* pById = &s_aaKeptIds[nTeam][nId % KEPT_IDS];
    if (!bCachesOn || pById->uRosterVersion != uVersion || pById->nId != nId)
        *pById = {uVersion, nId, Look_Up_Lineup_Player(nTeam, nId)};
    *pKept = *pById;
    return pKept->nRef;
}

static int Is_Lineup_Team(int nTeam) {
    return nTeam >= 0 && nTeam < TOTAL_NUMBER_OF_TEAMS;
}

// The entry's player as (team, slot); an empty entry or a player who left the team gives slot 255.
PLAYER_REF Get_Formation_Lineup_Player(int nFormation, int nTeam, int nSpot) {
    if (!Is_Lineup_Index(nFormation, nSpot) || !Is_Lineup_Team(nTeam))
        return (PLAYER_REF)((nTeam & 0xFF) | (NO_SLOT_BYTE << 8));
    return Get_Lineup_Player(nTeam, Get_Lineup(nTeam, nFormation)[nSpot],
                             &s_aaaKeptPlayers[nTeam][nFormation][nSpot],
                             Get_League_Roster_Version() + 1, Are_Derived_Caches_On());
}

// A formation's whole lineup as last read through its entries, as slots that can take the
// field: kept while its ids and the league's rosters are as they were then, when each entry's
// kept player still holds too.
typedef struct KEPT_LINEUP_SLOTS {
    uint64_t uRosterVersion;  // as for KEPT_LINEUP_PLAYER
    int32_t anIds[FORMATION_SPOTS];
    uint8_t anSlots[FORMATION_SPOTS];
} KEPT_LINEUP_SLOTS;

static KEPT_LINEUP_SLOTS s_aaKeptLineupSlots[TOTAL_NUMBER_OF_TEAMS][FORMATION_COUNT];

// A lineup player's slot on the field: none for one beyond the slots the game record lists.
static uint8_t Get_On_Field_Slot(PLAYER_REF nRef) {
    uint8_t nSlot = (uint8_t)(nRef >> 8);
    return nSlot < GAME_ROSTER_SLOTS ? nSlot : NO_SLOT_BYTE;
}

void Get_Formation_On_Field_Slots(int nFormation, int nTeam, uint8_t anSlots[FORMATION_SPOTS]) {
    if (!Is_Lineup_Index(nFormation, 0) || !Is_Lineup_Team(nTeam)) {
        memset(anSlots, NO_SLOT_BYTE, FORMATION_SPOTS);
        return;
    }
    const int32_t* pLineup = Get_Lineup(nTeam, nFormation);
    KEPT_LINEUP_SLOTS* pWhole = &s_aaKeptLineupSlots[nTeam][nFormation];
    uint64_t uVersion = Get_League_Roster_Version() + 1;  // never 0
    int bCachesOn = Are_Derived_Caches_On();
    if (bCachesOn && pWhole->uRosterVersion == uVersion &&
        memcmp(pWhole->anIds, pLineup, sizeof pWhole->anIds) == 0) {
        memcpy(anSlots, pWhole->anSlots, sizeof pWhole->anSlots);
        return;
    }
    KEPT_LINEUP_PLAYER* aKept = s_aaaKeptPlayers[nTeam][nFormation];
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        anSlots[nSpot] = Get_On_Field_Slot(
            Get_Lineup_Player(nTeam, pLineup[nSpot], &aKept[nSpot], uVersion, bCachesOn));
    }
    if (!bCachesOn)
        return;
    pWhole->uRosterVersion = uVersion;
    memcpy(pWhole->anIds, pLineup, sizeof pWhole->anIds);
    memcpy(pWhole->anSlots, anSlots, sizeof pWhole->anSlots);
}

// Whether a kept player is the one a lookup finds now, or kept under another version.
static int Is_Kept_Player_Current(int nTeam, const KEPT_LINEUP_PLAYER* pKept, uint64_t uVersion) {
    return pKept->uRosterVersion != uVersion || pKept->nId <= 0 ||
           Look_Up_Lineup_Player(nTeam, pKept->nId) == pKept->nRef;
}

// The kept players of the entries and of the ids and the kept whole lineups; the kept fills
// follow from the depth-chart scores checked apart.
int Are_Kept_Lineup_Players_Current(void) {
    uint64_t uVersion = Get_League_Roster_Version() + 1;
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        for (const KEPT_LINEUP_PLAYER& kept : s_aaKeptIds[nTeam]) {
            if (!Is_Kept_Player_Current(nTeam, &kept, uVersion))
                return 0;
        }
        for (int nFormation = 0; nFormation < FORMATION_COUNT; nFormation++) {
            for (const KEPT_LINEUP_PLAYER& kept : s_aaaKeptPlayers[nTeam][nFormation]) {
                if (!Is_Kept_Player_Current(nTeam, &kept, uVersion))
                    return 0;
            }
            const KEPT_LINEUP_SLOTS* pWhole = &s_aaKeptLineupSlots[nTeam][nFormation];
            if (pWhole->uRosterVersion != uVersion)
                continue;
            for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
                int nId = pWhole->anIds[nSpot];
                uint8_t nSlot =
                    nId > 0 ? Get_On_Field_Slot(Look_Up_Lineup_Player(nTeam, nId)) : NO_SLOT_BYTE;
                if (nSlot != pWhole->anSlots[nSpot])
                    return 0;
            }
        }
    }
    return 1;
}

static int Is_Id_In_Lineup(const int32_t* pLineup, int nId) {
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        if (pLineup[nSpot] == nId)
            return 1;
    }
    return 0;
}

int Is_In_Formation_Lineup(int nTeam, int nFormation, int nSlot) {
    if (!Is_Lineup_Index(nFormation, 0) || !Is_Player_Slot_Used(nTeam, nSlot))
        return 0;
    return Is_Id_In_Lineup(Get_Lineup(nTeam, nFormation), Get_Player_ID(nTeam, nSlot));
}

// As the search below: the unscored players outside the lineup are scored in slot order, then
// the best one outside it is the first of the order.
static uint8_t Take_Spare_In_Order(int nTeam, const int32_t* pLineup, int nPosition,
                                   const SPARE_ORDER* pOrder) {
    int bScored = 0;
    for (int n = 0; n < pOrder->unscored.nCount; n++) {
        if (!Is_Id_In_Lineup(pLineup, pOrder->unscored.anIds[n])) {
            Get_Cached_Depth_Chart_Score(nTeam, pOrder->unscored.anSlots[n], nPosition);
            bScored = 1;
        }
    }
    if (bScored)
        pOrder = Get_Spare_Order(nTeam, nPosition);
    for (int n = 0; n < pOrder->best.nCount; n++) {
        if (!Is_Id_In_Lineup(pLineup, pOrder->best.anIds[n]))
            return pOrder->best.anSlots[n];
    }
    return NO_SLOT_BYTE;
}

// The healthy player not yet in the formation who scores best for the position; ties keep the
// lower slot, and a score must be above 0. NO_SLOT_BYTE when nobody qualifies. The team is valid.
static uint8_t Find_Best_Spare_Player(int nTeam, int nFormation, int nPosition) {
    const int32_t* pLineup = Get_Lineup(nTeam, nFormation);
    const SPARE_ORDER* pOrder = Get_Spare_Order(nTeam, nPosition);
    if (pOrder != NULL)
        return Take_Spare_In_Order(nTeam, pLineup, nPosition, pOrder);
    HEALTHY_ROSTER scratch;
    const HEALTHY_ROSTER* pRoster = Get_Healthy_Roster(nTeam, &scratch);
    uint8_t nBest = NO_SLOT_BYTE;
    int nBestScore = 0;
    for (int n = 0; n < pRoster->nCount; n++) {
        int nSlot = pRoster->anSlots[n];
        // A kept score that cannot win skips the lineup check; a score not yet kept is worked
        // out only for a player outside the lineup, as its working out may repair his record.
        int nKept = Peek_Depth_Chart_Score(nTeam, nSlot, nPosition);
        if ((nKept != INT_MIN && nKept <= nBestScore) ||
            Is_Id_In_Lineup(pLineup, pRoster->anIds[n]))
            continue;
        int nScore =
            nKept != INT_MIN ? nKept : Get_Cached_Depth_Chart_Score(nTeam, nSlot, nPosition);
        if (nScore > nBestScore) {
            nBest = (uint8_t)nSlot;
            nBestScore = nScore;
        }
    }
    return nBest;
}

// Each spot's depth-chart player of its position and depth (in LINEUP_MODE_REST_QB the next
// quarterback at scrimmage) into anSlots, and his id into anIds (LINEUP_EMPTY when none).
static void Find_Spot_Players(int nFormation, int nTeam, int nMode, SPOT_ANSWERS* pAnswers,
                              uint8_t anSlots[FORMATION_SPOTS], int32_t anIds[FORMATION_SPOTS]) {
    if (!s_bSpotKeysListed)
        List_Spot_Keys();
    int bRest = nMode == LINEUP_MODE_REST_QB;
    const uint8_t* pKeys = s_aaanSpotKeys[bRest][nFormation];
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        int nKey = pKeys[nSpot];
        if (nKey == UNKEYED_SPOT) {
            uint8_t nSlot = Find_Spot_Player(nFormation, nTeam, nSpot, bRest);
            anSlots[nSpot] = nSlot;
            anIds[nSpot] = nSlot != NO_SLOT_BYTE ? Get_Player_ID(nTeam, nSlot) : LINEUP_EMPTY;
            continue;
        }
        if (pAnswers->anSlots[nKey] == NOT_ASKED)
            Ask_Spot_Question(pAnswers, nTeam, nKey);
        anSlots[nSpot] = (uint8_t)pAnswers->anSlots[nKey];
        anIds[nSpot] = pAnswers->anIds[nKey];
    }
}

// The lineup takes the spot players; a spot left empty takes the best spare player, whose slot
// goes into anSpares (NO_SLOT_BYTE elsewhere). 0 when a spot stays empty.
static int Fill_From_Spot_Players(int nFormation, int nTeam, const int32_t anIds[FORMATION_SPOTS],
                                  uint8_t anSpares[FORMATION_SPOTS]) {
    int32_t* pLineup = Edit_Team_Formation_Lineup(nTeam, nFormation);
    memcpy(pLineup, anIds, FORMATION_SPOTS * sizeof *anIds);
    memset(anSpares, NO_SLOT_BYTE, FORMATION_SPOTS);
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        if (pLineup[nSpot] != LINEUP_EMPTY)
            continue;
        int nPosition = FORMATION_SPOT_TABLE[nFormation][nSpot].nPosition;
        uint8_t nSlot = Find_Best_Spare_Player(nTeam, nFormation, nPosition);
        if (nSlot == NO_SLOT_BYTE)
            return 0;
        anSpares[nSpot] = nSlot;
        pLineup[nSpot] = Get_Player_ID(nTeam, nSlot);
    }
    return 1;
}

// Each spot takes the depth-chart player of its position and depth (in LINEUP_MODE_REST_QB the
// next quarterback at scrimmage); a spot left empty takes the best spare player. 0 when a spot
// stays empty.
int Fill_Formation_Lineup(int nFormation, int nTeam, int nMode) {
    if (!Is_Valid_Team(nTeam) || !Is_Lineup_Index(nFormation, 0))
        return 0;
    uint8_t anSlots[FORMATION_SPOTS];
    int32_t anIds[FORMATION_SPOTS];
    SPOT_ANSWERS answers;
    Start_Spot_Answers(&answers);
    Find_Spot_Players(nFormation, nTeam, nMode, &answers, anSlots, anIds);
    uint8_t anSpares[FORMATION_SPOTS];
    return Fill_From_Spot_Players(nFormation, nTeam, anIds, anSpares);
}

// What a team's last fill saw and gave, so that a refill in the same mode redoes only the
// formations whose lineup can change. A formation is kept when its spot players are the same as
// then and, where it took spares, neither they nor anybody it could now take in their stead
// changed: the refill allows no changed player among the healthy ones, so a changed player can
// only drop out of the spare orders, and a score the search would work out anew (which may draw)
// sends the formation through the whole fill.
typedef struct KEPT_FILL {
    int bKept;
    int nMode;
    uint64_t uRosterVersion;   // the league's, when the fill began
    uint64_t uPlayersVersion;  // the team's players', when the fill began
    int nYear;
    int nHorizon;
    uint8_t abFilled[FORMATION_COUNT];
    uint16_t anSpareSpots[FORMATION_COUNT];  // a bit for each spot a spare player took
    uint8_t aanSpotSlots[FORMATION_COUNT][FORMATION_SPOTS];  // the depth chart's answers
    uint8_t aanSpares[FORMATION_COUNT][FORMATION_SPOTS];
    int32_t aanLineups[FORMATION_COUNT][FORMATION_SPOTS];
} KEPT_FILL;

static KEPT_FILL s_aKeptFills[TOTAL_NUMBER_OF_TEAMS];

// Versions come from one rising count: a record written since the version was taken is above it.
static int Has_Player_Changed(int nTeam, int nSlot, uint64_t uSince) {
    return Get_Player_Version(nTeam, nSlot) > uSince;
}

// A refill may keep formations when nothing but some players' records changed since the last
// fill in this mode, and none of those players can be a spare now.
static int Can_Keep_Formations(int nTeam, int nMode, const KEPT_FILL* pKept) {
    if (!Are_Derived_Caches_On() || !pKept->bKept || pKept->nMode != nMode ||
        pKept->uRosterVersion != Get_League_Roster_Version() || pKept->nYear != Get_Season_Year() ||
        pKept->nHorizon != Get_Unavailable_Weeks_Threshold())
        return 0;
    if (Get_Team_Players_Version(nTeam) == pKept->uPlayersVersion)
        return 1;
    for (int nSlot = 0; nSlot < GAME_ROSTER_SLOTS; nSlot++) {  // only these can be spares
        if (Has_Player_Changed(nTeam, nSlot, pKept->uPlayersVersion) &&
            Is_Healthy_Dressed_Player(nTeam, nSlot))
            return 0;
    }
    return 1;
}

// The kept spares are those the fill would take: none of them changed, and each search finds no
// score to work out among the players outside the lineup as it stands at that spot.
static int Are_Kept_Spares_Current(int nTeam, int nFormation, const KEPT_FILL* pKept,
                                   uint64_t uSince) {
    unsigned uSpares = pKept->anSpareSpots[nFormation];
    int32_t anLineup[FORMATION_SPOTS];
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++)
        anLineup[nSpot] =
            (uSpares >> nSpot) & 1 ? LINEUP_EMPTY : pKept->aanLineups[nFormation][nSpot];
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        if (!((uSpares >> nSpot) & 1))
            continue;
        if (Has_Player_Changed(nTeam, pKept->aanSpares[nFormation][nSpot], uSince))
            return 0;
        const HEALTHY_ROSTER* pUnscored =
            Get_Unscored_Players(nTeam, FORMATION_SPOT_TABLE[nFormation][nSpot].nPosition);
        if (pUnscored == NULL)
            return 0;
        for (int n = 0; n < pUnscored->nCount; n++) {
            if (!Is_Id_In_Lineup(anLineup, pUnscored->anIds[n]))
                return 0;
        }
        anLineup[nSpot] = pKept->aanLineups[nFormation][nSpot];
    }
    return 1;
}

// From which depth on the depth chart's answers of each position (and of the returner spots) may
// differ from those of the team's last fill: only players written since can move them, and those
// are all hurt (Can_Keep_Formations), so a position's answers before the first of them among its
// healthy players stand. A returner's answers follow the returners and the third wide receiver.
typedef struct CHANGED_DEPTHS {
    int anFrom[SPOT_POSITIONS];  // SPOT_DEPTHS: no answer of the position changed
} CHANGED_DEPTHS;

#define RETURNER_WIDE_RECEIVER_DEPTH 2  // the third wide receiver stands in for the returners

// 0 when a written player holds no position: then nothing is known to stand.
static int Find_Changed_Depths(int nTeam, uint64_t uSince, CHANGED_DEPTHS* pOut) {
    for (int& nFrom : pOut->anFrom)
        nFrom = SPOT_DEPTHS;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        if (!Has_Player_Changed(nTeam, nSlot, uSince))
            continue;
        int nPosition = Get_Roster_Position(nTeam, nSlot);
        if (nPosition < 0 || nPosition >= POSITION_COUNT)
            return 0;
        uint8_t anHealthy[PLAYERS_PER_TEAM];
        int nCount = Min_Int(
            List_Team_Uninjured_Position_Players(nTeam, nPosition, anHealthy, PLAYERS_PER_TEAM),
            PLAYERS_PER_TEAM);
        int nDepth = 0;
        while (nDepth < nCount && anHealthy[nDepth] < nSlot)
            nDepth++;
        pOut->anFrom[nPosition] = Min_Int(pOut->anFrom[nPosition], nDepth);
        if (nSlot == Get_Stored_Team_Returner(nTeam, KICK_RETURNER) ||
            nSlot == Get_Stored_Team_Returner(nTeam, PUNT_RETURNER))
            pOut->anFrom[FORMATION_RETURNER] = 0;
    }
    if (pOut->anFrom[POS_WR] <= RETURNER_WIDE_RECEIVER_DEPTH)
        pOut->anFrom[FORMATION_RETURNER] = 0;
    return 1;
}

// The formations (a bit each) whose every spot asks the depth chart a question whose answer
// stands.
static uint64_t Find_Standing_Formations(int nMode, const CHANGED_DEPTHS* pChanged) {
    if (!s_bSpotKeysListed)
        List_Spot_Keys();
    int bRest = nMode == LINEUP_MODE_REST_QB;
    uint64_t uMoved = s_auAskingUnkeyed[bRest];
    for (int nPosition = 0; nPosition < SPOT_POSITIONS; nPosition++) {
        int nFrom = pChanged->anFrom[nPosition];
        if (nFrom < SPOT_DEPTHS)
            uMoved |= s_aaauAskingFrom[bRest][nPosition][nFrom];
    }
    return ~uMoved;
}

// Whether the formation's lineup, filled before, is what filling it now would give; uSince is
// the team's players' version when that fill began.
static int Is_Kept_Lineup_Current(int nTeam, int nFormation, const KEPT_FILL* pKept,
                                  const uint8_t anSlots[FORMATION_SPOTS], uint64_t uSince) {
    if (!pKept->abFilled[nFormation] || Get_League_Roster_Version() != pKept->uRosterVersion)
        return 0;
    if (memcmp(anSlots, pKept->aanSpotSlots[nFormation], FORMATION_SPOTS) != 0 ||
        memcmp(Get_Lineup(nTeam, nFormation), pKept->aanLineups[nFormation],
               sizeof pKept->aanLineups[nFormation]) != 0)
        return 0;
    return pKept->anSpareSpots[nFormation] == 0 ||
           Are_Kept_Spares_Current(nTeam, nFormation, pKept, uSince);
}

static void Keep_Formation_Fill(int nTeam, int nFormation, KEPT_FILL* pKept, int bFilled,
                                const uint8_t anSlots[FORMATION_SPOTS],
                                const uint8_t anSpares[FORMATION_SPOTS]) {
    unsigned uSpares = 0;
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        if (anSlots[nSpot] == NO_SLOT_BYTE)
            uSpares |= 1u << nSpot;
    }
    pKept->abFilled[nFormation] = (uint8_t)bFilled;
    pKept->anSpareSpots[nFormation] = (uint16_t)uSpares;
    memcpy(pKept->aanSpotSlots[nFormation], anSlots, FORMATION_SPOTS);
    memcpy(pKept->aanSpares[nFormation], anSpares, FORMATION_SPOTS);
    memcpy(pKept->aanLineups[nFormation], Get_Lineup(nTeam, nFormation),
           sizeof pKept->aanLineups[nFormation]);
}

// Every formation is rebuilt even after one fails, so no lineup keeps players of an older fill;
// after a fill in the same mode, a formation whose lineup cannot change is kept as it is.
int Fill_Team_Formation_Lineups(int nTeam, int nMode) {
    if (!Is_Valid_Team(nTeam) || nTeam >= TOTAL_NUMBER_OF_TEAMS)
        return 0;
    KEPT_FILL* pKept = &s_aKeptFills[nTeam];
    Open_Position_Player_Cache(nTeam);
    int bKeep = Can_Keep_Formations(nTeam, nMode, pKept);
    uint64_t uSince = pKept->uPlayersVersion;
    pKept->bKept = 0;
    pKept->nMode = nMode;
    pKept->uRosterVersion = Get_League_Roster_Version();
    pKept->uPlayersVersion = Get_Team_Players_Version(nTeam);
    pKept->nYear = Get_Season_Year();
    pKept->nHorizon = Get_Unavailable_Weeks_Threshold();
    CHANGED_DEPTHS changed;
    uint64_t uStanding = bKeep && Find_Changed_Depths(nTeam, uSince, &changed)
                             ? Find_Standing_Formations(nMode, &changed)
                             : 0;
    SPOT_ANSWERS answers;
    Start_Spot_Answers(&answers);
    int bAllFilled = 1;
    for (int nFormation = 0; nFormation < FORMATION_COUNT; nFormation++) {
        // A formation whose answers stand is kept without asking them again.
        if (((uStanding >> nFormation) & 1) &&
            Is_Kept_Lineup_Current(nTeam, nFormation, pKept, pKept->aanSpotSlots[nFormation],
                                   uSince))
            continue;
        uint8_t anSlots[FORMATION_SPOTS];
        int32_t anIds[FORMATION_SPOTS];
        Check_Spot_Answers(&answers);
        Find_Spot_Players(nFormation, nTeam, nMode, &answers, anSlots, anIds);
        if (bKeep && Is_Kept_Lineup_Current(nTeam, nFormation, pKept, anSlots, uSince))
            continue;
        uint8_t anSpares[FORMATION_SPOTS];
        int bFilled = Fill_From_Spot_Players(nFormation, nTeam, anIds, anSpares);
        Keep_Formation_Fill(nTeam, nFormation, pKept, bFilled, anSlots, anSpares);
        bAllFilled &= bFilled;
    }
    Close_Position_Player_Cache();
    pKept->bKept = Are_Derived_Caches_On() && Get_League_Roster_Version() == pKept->uRosterVersion;
    return bAllFilled;
}
