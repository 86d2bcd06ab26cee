// Each team's formation lineups: the player id that fills each of the 11 spots of each of the 48
// formations, built from the spot table and the depth chart before plays are run.
#include <limits.h>
#include <string.h>

#include "database/teams.h"
#include "database/teams_writes.h"
#include "engine/engine_internal.h"
#include "personnel/personnel.h"

// A set of spots, a bit each, visited lowest first.
static int Take_Lowest_Spot(unsigned* puSpots) {
    int nSpot = std::countr_zero(*puSpots);
    *puSpots &= *puSpots - 1;
    return nSpot;
}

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

// A set of questions, a bit each.
#define KEY_WORDS (SPOT_KEYS / 64)
static_assert(SPOT_KEYS % 64 == 0, "a set of questions is whole 64-bit words");

typedef struct KEY_SET {
    uint64_t auWords[KEY_WORDS];
} KEY_SET;

static int Has_Key(const KEY_SET* pSet, int nKey) {
    return (pSet->auWords[nKey / 64] >> (nKey % 64)) & 1u;
}

static void Add_Key(KEY_SET* pSet, int nKey) {
    pSet->auWords[nKey / 64] |= (uint64_t)1 << (nKey % 64);
}

static int Do_Key_Sets_Meet(const KEY_SET* pA, const KEY_SET* pB) {
    uint64_t uMeet = 0;
    for (int n = 0; n < KEY_WORDS; n++)
        uMeet |= pA->auWords[n] & pB->auWords[n];
    return uMeet != 0;
}

// Each formation's spot questions in either mode, worked out once from the spot table, also as a
// set; the formations with a spot of a position the numbering leaves out, which asks the depth
// chart itself; those whose questions are the same in both modes; and the earlier formation that
// asks the same questions spot by spot, if any (its twin: the two fill alike).
#define NO_TWIN 0xFF
static uint8_t s_aaanSpotKeys[2][FORMATION_COUNT][FORMATION_SPOTS];
static KEY_SET s_aaFormationKeys[2][FORMATION_COUNT];
static uint8_t s_aabUnkeyed[2][FORMATION_COUNT];
static uint8_t s_abModeless[FORMATION_COUNT];
static uint8_t s_aanTwins[2][FORMATION_COUNT];
static int8_t s_aanSpotPositions[FORMATION_COUNT][FORMATION_SPOTS];  // the spot table's, dense
static int s_bSpotKeysListed;

static uint8_t Find_Twin(int bRest, int nFormation) {
    if (s_aabUnkeyed[bRest][nFormation])
        return NO_TWIN;
    for (int nEarlier = 0; nEarlier < nFormation; nEarlier++) {
        if (!s_aabUnkeyed[bRest][nEarlier] &&
            memcmp(s_aaanSpotKeys[bRest][nEarlier], s_aaanSpotKeys[bRest][nFormation],
                   FORMATION_SPOTS) == 0)
            return (uint8_t)nEarlier;
    }
    return NO_TWIN;
}

static void List_Spot_Keys(void) {
    for (int bRest = 0; bRest <= 1; bRest++) {
        for (int nFormation = 0; nFormation < FORMATION_COUNT; nFormation++) {
            for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
                const FORMATION_SPOT* pSpot = &FORMATION_SPOT_TABLE[nFormation][nSpot];
                s_aanSpotPositions[nFormation][nSpot] = (int8_t)pSpot->nPosition;
                int nDepth = pSpot->nDepth - 1;
                if (bRest && pSpot->nPosition == POS_QB && nFormation < FIRST_SPECIAL_FORMATION)
                    nDepth++;
                int bKeyed = pSpot->nPosition >= 0 && pSpot->nPosition < SPOT_POSITIONS &&
                             nDepth >= 0 && nDepth < SPOT_DEPTHS;
                int nKey = pSpot->nPosition * SPOT_DEPTHS + nDepth;
                s_aaanSpotKeys[bRest][nFormation][nSpot] = bKeyed ? (uint8_t)nKey : UNKEYED_SPOT;
                if (bKeyed)
                    Add_Key(&s_aaFormationKeys[bRest][nFormation], nKey);
                else if (pSpot->nPosition >= 0)
                    s_aabUnkeyed[bRest][nFormation] = 1;
            }
        }
    }
    for (int nFormation = 0; nFormation < FORMATION_COUNT; nFormation++) {
        s_abModeless[nFormation] = memcmp(s_aaanSpotKeys[0][nFormation],
                                          s_aaanSpotKeys[1][nFormation], FORMATION_SPOTS) == 0;
        for (int bRest = 0; bRest <= 1; bRest++)
            s_aanTwins[bRest][nFormation] = Find_Twin(bRest, nFormation);
    }
    s_bSpotKeysListed = 1;
}

// The depth chart's answers: each question's slot (NO_SLOT_BYTE for none) and id.
typedef struct SPOT_ANSWERS {
    KEY_SET known;  // the questions answered
    uint8_t anSlots[SPOT_KEYS];
    int32_t anIds[SPOT_KEYS];
} SPOT_ANSWERS;

// The answers a fill asks into, and what it learns asking: the questions whose answer is not the
// one known before. Filling a missing position empties the lookups' cache: the answers asked
// before are then forgotten, and the fill is unsettled.
typedef struct ASKING {
    int nTeam;
    SPOT_ANSWERS* pAnswers;
    uint64_t uGeneration;
    KEY_SET before;  // the questions whose answer was known as the fill began
    KEY_SET changed;
    int bUnsettled;
} ASKING;

static void Start_Asking(ASKING* pAsking, int nTeam, SPOT_ANSWERS* pAnswers) {
    pAsking->nTeam = nTeam;
    pAsking->pAnswers = pAnswers;
    pAsking->uGeneration = Get_Position_Player_Cache_Generation();
    pAsking->before = pAnswers->known;
    pAsking->changed = {};
    pAsking->bUnsettled = 0;
}

static void Ask_Spot_Question(ASKING* pAsking, int nKey) {
    int nTeam = pAsking->nTeam;
    SPOT_ANSWERS* pAnswers = pAsking->pAnswers;
    uint8_t nSlot = Get_Available_Position_Player(nTeam, nKey / SPOT_DEPTHS, nKey % SPOT_DEPTHS);
    uint64_t uGeneration = Get_Position_Player_Cache_Generation();
    if (uGeneration != pAsking->uGeneration) {
        pAsking->uGeneration = uGeneration;
        pAnswers->known = {};
        pAsking->bUnsettled = 1;
    }
    if (nSlot >= GAME_ROSTER_SLOTS)
        nSlot = NO_SLOT_BYTE;
    if (!Has_Key(&pAsking->before, nKey) || pAnswers->anSlots[nKey] != nSlot)
        Add_Key(&pAsking->changed, nKey);
    Add_Key(&pAnswers->known, nKey);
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

// Each team's players as last looked up by id, kept while no roster of the league changed, in a
// small table by the id's low bits (uRosterVersion holds the league's roster version + 1, so
// never 0).
typedef struct KEPT_LINEUP_PLAYER {
    uint64_t uRosterVersion;  // 0: nothing kept
    int nId;
    PLAYER_REF nRef;
} KEPT_LINEUP_PLAYER;

#define KEPT_IDS 128
static KEPT_LINEUP_PLAYER s_aaKeptIds[TOTAL_NUMBER_OF_TEAMS][KEPT_IDS];

// A lineup entry's player as (team, slot), looked up.
static PLAYER_REF Look_Up_Lineup_Player(int nTeam, int nId) {
    PLAYER_REF nRef = NO_PLAYER_REF;
    if (!Find_Player_ID(&nRef, nId) || (nRef & 0xFF) != (nTeam & 0xFF))
        nRef = (PLAYER_REF)((nTeam & 0xFF) | (NO_SLOT_BYTE << 8));
    return nRef;
}

// The player of an entry holding nId, kept under uVersion (the league's roster version + 1) while
// the caches are on; an empty entry or a player who left the team gives slot 255. The team is
// valid.
static PLAYER_REF Get_Lineup_Player(int nTeam, int nId, uint64_t uVersion) {
    if (nId <= 0)
        return (PLAYER_REF)((nTeam & 0xFF) | (NO_SLOT_BYTE << 8));
    if (!Are_Derived_Caches_On())
        return Look_Up_Lineup_Player(nTeam, nId);
    KEPT_LINEUP_PLAYER* pKept = &s_aaKeptIds[nTeam][nId % KEPT_IDS];
    if (pKept->uRosterVersion != uVersion || pKept->nId != nId)
        *pKept = {uVersion, nId, Look_Up_Lineup_Player(nTeam, nId)};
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
                             Get_League_Roster_Version() + 1);
}

// A formation's lineup as last read, as slots that can take the field, with the ids they were
// read from: kept while the league's rosters are as they were then. An entry whose id is the one
// read before keeps its slot.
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

// The kept slots renewed where the lineup's ids differ from those read before, at every spot when
// they were read under other rosters.
[[gnu::noinline]] static void Renew_Lineup_Slots(KEPT_LINEUP_SLOTS* pWhole, int nTeam,
                                                 const int32_t* pLineup, uint64_t uVersion) {
    int bKnown = pWhole->uRosterVersion == uVersion;
    unsigned uStale = 0;
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++)
        uStale |= (unsigned)(!bKnown | (pWhole->anIds[nSpot] != pLineup[nSpot])) << nSpot;
    while (uStale != 0) {
        int nSpot = Take_Lowest_Spot(&uStale);
        int nId = pLineup[nSpot];
        pWhole->anIds[nSpot] = nId;
        pWhole->anSlots[nSpot] = Get_On_Field_Slot(Get_Lineup_Player(nTeam, nId, uVersion));
    }
    pWhole->uRosterVersion = uVersion;
}

[[gnu::noinline]] static void Read_Lineup_Slots(int nTeam, const int32_t* pLineup,
                                                uint64_t uVersion,
                                                uint8_t anSlots[FORMATION_SPOTS]) {
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++)
        anSlots[nSpot] = Get_On_Field_Slot(Get_Lineup_Player(nTeam, pLineup[nSpot], uVersion));
}

void Get_Formation_On_Field_Slots(int nFormation, int nTeam, uint8_t anSlots[FORMATION_SPOTS]) {
    if (!Is_Lineup_Index(nFormation, 0) || !Is_Lineup_Team(nTeam)) {
        memset(anSlots, NO_SLOT_BYTE, FORMATION_SPOTS);
        return;
    }
    const int32_t* pLineup = Get_Lineup(nTeam, nFormation);
    uint64_t uVersion = Get_League_Roster_Version() + 1;  // never 0
    if (!Are_Derived_Caches_On()) {
        Read_Lineup_Slots(nTeam, pLineup, uVersion, anSlots);
        return;
    }
    KEPT_LINEUP_SLOTS* pWhole = &s_aaKeptLineupSlots[nTeam][nFormation];
    if (pWhole->uRosterVersion != uVersion ||
        memcmp(pWhole->anIds, pLineup, sizeof pWhole->anIds) != 0)
        Renew_Lineup_Slots(pWhole, nTeam, pLineup, uVersion);
    memcpy(anSlots, pWhole->anSlots, sizeof pWhole->anSlots);
}

// Whether a kept player is the one a lookup finds now, or kept under another version.
static int Is_Kept_Player_Current(int nTeam, const KEPT_LINEUP_PLAYER* pKept, uint64_t uVersion) {
    return pKept->uRosterVersion != uVersion || pKept->nId <= 0 ||
           Look_Up_Lineup_Player(nTeam, pKept->nId) == pKept->nRef;
}

// The kept players of the ids and the kept whole lineups; the kept fills follow from the
// depth-chart scores checked apart.
int Are_Kept_Lineup_Players_Current(void) {
    uint64_t uVersion = Get_League_Roster_Version() + 1;
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        for (const KEPT_LINEUP_PLAYER& kept : s_aaKeptIds[nTeam]) {
            if (!Is_Kept_Player_Current(nTeam, &kept, uVersion))
                return 0;
        }
        for (const KEPT_LINEUP_SLOTS& whole : s_aaKeptLineupSlots[nTeam]) {
            if (whole.uRosterVersion != uVersion)
                continue;
            for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
                int nId = whole.anIds[nSpot];
                uint8_t nSlot =
                    nId > 0 ? Get_On_Field_Slot(Look_Up_Lineup_Player(nTeam, nId)) : NO_SLOT_BYTE;
                if (nSlot != whole.anSlots[nSpot])
                    return 0;
            }
        }
    }
    return 1;
}

// The 11 ids as three overlapping runs of four, compared at once: no branch on where the id sits.
typedef int32_t ID_RUN __attribute__((vector_size(4 * sizeof(int32_t))));
static_assert(FORMATION_SPOTS == 11, "a lineup is the runs from spots 0, 4 and 7");

static int Is_Id_In_Lineup(const int32_t* pLineup, int nId) {
    ID_RUN aRuns[3];
    memcpy(&aRuns[0], pLineup, sizeof aRuns[0]);
    memcpy(&aRuns[1], pLineup + 4, sizeof aRuns[1]);
    memcpy(&aRuns[2], pLineup + 7, sizeof aRuns[2]);
    ID_RUN id = {nId, nId, nId, nId};
    ID_RUN hits = (aRuns[0] == id) | (aRuns[1] == id) | (aRuns[2] == id);
    uint64_t auHalves[2];
    memcpy(auHalves, &hits, sizeof auHalves);
    return (auHalves[0] | auHalves[1]) != 0;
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
static uint8_t Find_Best_Spare_Player(int nTeam, const int32_t* pLineup, int nPosition) {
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
// quarterback at scrimmage) into anSlots, and his id into anIds (LINEUP_EMPTY when none). Returns
// the spots left without one, a bit each.
static unsigned Find_Spot_Players(int nFormation, int nMode, ASKING* pAsking,
                                  uint8_t anSlots[FORMATION_SPOTS],
                                  int32_t anIds[FORMATION_SPOTS]) {
    int bRest = nMode == LINEUP_MODE_REST_QB;
    int nTeam = pAsking->nTeam;
    const SPOT_ANSWERS* pAnswers = pAsking->pAnswers;
    const uint8_t* pKeys = s_aaanSpotKeys[bRest][nFormation];
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        int nKey = pKeys[nSpot];
        if (nKey == UNKEYED_SPOT) {
            uint8_t nSlot = Find_Spot_Player(nFormation, nTeam, nSpot, bRest);
            anSlots[nSpot] = nSlot;
            anIds[nSpot] = nSlot != NO_SLOT_BYTE ? Get_Player_ID(nTeam, nSlot) : LINEUP_EMPTY;
            continue;
        }
        if (!Has_Key(&pAnswers->known, nKey))
            Ask_Spot_Question(pAsking, nKey);
        anSlots[nSpot] = pAnswers->anSlots[nKey];
        anIds[nSpot] = pAnswers->anIds[nKey];
    }
    unsigned uEmpty = 0;
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++)
        uEmpty |= (unsigned)(anSlots[nSpot] == NO_SLOT_BYTE) << nSpot;
    return uEmpty;
}

// The lineup takes the spot players; a spot left empty (a bit of uEmpty) takes the best spare
// player, whose slot goes into anSpares (NO_SLOT_BYTE elsewhere). 0 when a spot stays empty. The
// formation's lineup is written only when it changes.
static int Fill_From_Spot_Players(int nFormation, int nTeam, const int32_t anIds[FORMATION_SPOTS],
                                  unsigned uEmpty, uint8_t anSpares[FORMATION_SPOTS]) {
    int32_t anLineup[FORMATION_SPOTS];
    memcpy(anLineup, anIds, sizeof anLineup);
    memset(anSpares, NO_SLOT_BYTE, FORMATION_SPOTS);
    int bFilled = 1;
    while (uEmpty != 0 && bFilled) {
        int nSpot = Take_Lowest_Spot(&uEmpty);
        int nPosition = s_aanSpotPositions[nFormation][nSpot];
        uint8_t nSlot = Find_Best_Spare_Player(nTeam, anLineup, nPosition);
        bFilled = nSlot != NO_SLOT_BYTE;
        if (bFilled) {
            anSpares[nSpot] = nSlot;
            anLineup[nSpot] = Get_Player_ID(nTeam, nSlot);
        }
    }
    if (memcmp(Get_Lineup(nTeam, nFormation), anLineup, sizeof anLineup) != 0)
        memcpy(Edit_Team_Formation_Lineup(nTeam, nFormation), anLineup, sizeof anLineup);
    return bFilled;
}

// Each spot takes the depth-chart player of its position and depth (in LINEUP_MODE_REST_QB the
// next quarterback at scrimmage); a spot left empty takes the best spare player. 0 when a spot
// stays empty.
int Fill_Formation_Lineup(int nFormation, int nTeam, int nMode) {
    if (!Is_Valid_Team(nTeam) || !Is_Lineup_Index(nFormation, 0))
        return 0;
    if (!s_bSpotKeysListed)
        List_Spot_Keys();
    uint8_t anSlots[FORMATION_SPOTS];
    int32_t anIds[FORMATION_SPOTS];
    SPOT_ANSWERS answers;
    answers.known = {};
    ASKING asking;
    Start_Asking(&asking, nTeam, &answers);
    unsigned uEmpty = Find_Spot_Players(nFormation, nMode, &asking, anSlots, anIds);
    uint8_t anSpares[FORMATION_SPOTS];
    return Fill_From_Spot_Players(nFormation, nTeam, anIds, uEmpty, anSpares);
}

// What a team's last fill saw and gave, so that a refill redoes only the formations whose lineup
// can change. A formation is kept when the depth chart answers its spots' questions as the last
// fill did (its lineup holds those answers, as every fill asks every question) and, where it took
// spares, nobody it could now take in their stead changed: a score the search would work out anew
// (which may draw) sends the formation through the whole fill. Only the answers of a position
// with a player written since the last fill can move (Find_Moved_Questions); the others are
// taken as they were.
typedef struct KEPT_FILL {
    int bKept;
    uint64_t uRosterVersion;  // the league's, when the fill began
    uint64_t uPlayersVersion;  // the league's players', when the fill began
    uint64_t uImagesVersion;   // the team's images', when the fill ended
    int nYear;
    int nHorizon;
    SPOT_ANSWERS answers;
    uint8_t abFilled[FORMATION_COUNT];
    uint8_t anModes[FORMATION_COUNT];        // the mode each formation was filled in
    uint16_t anSpareSpots[FORMATION_COUNT];  // a bit for each spot a spare player took
    uint8_t aanSpares[FORMATION_COUNT][FORMATION_SPOTS];
    int32_t aanLineups[FORMATION_COUNT][FORMATION_SPOTS];
} KEPT_FILL;

static KEPT_FILL s_aKeptFills[TOTAL_NUMBER_OF_TEAMS];

// Versions come from one rising count: a record written since the version was taken is above it.
static int Has_Player_Changed(int nTeam, int nSlot, uint64_t uSince) {
    return Get_Player_Version(nTeam, nSlot) > uSince;
}

// A refill may keep formations when nothing but some players' records changed since the last
// fill.
static int Can_Keep_Formations(const KEPT_FILL* pKept) {
    return Are_Derived_Caches_On() && pKept->bKept &&
           pKept->uRosterVersion == Get_League_Roster_Version() &&
           pKept->nYear == Get_Season_Year() &&
           pKept->nHorizon == Get_Unavailable_Weeks_Threshold();
}

// The healthy players written since the last fill, who may score anew for a spare's spot; past
// CHANGED_PLAYERS of them no spare is kept.
#define CHANGED_PLAYERS 8

typedef struct CHANGED_PLAYERS_LIST {
    int nCount;  // above CHANGED_PLAYERS: too many to list
    int32_t anIds[CHANGED_PLAYERS];
} CHANGED_PLAYERS_LIST;

static void Add_Changed_Player(CHANGED_PLAYERS_LIST* pList, int nId) {
    if (pList->nCount < CHANGED_PLAYERS)
        pList->anIds[pList->nCount] = nId;
    if (pList->nCount <= CHANGED_PLAYERS)
        pList->nCount++;
}

// Every depth of a position.
static void Add_Position_Keys(KEY_SET* pSet, int nPosition) {
    pSet->auWords[nPosition * SPOT_DEPTHS / 64] |= (uint64_t)0xFF << (nPosition * SPOT_DEPTHS % 64);
}

static_assert(SPOT_DEPTHS == 8 && 64 % SPOT_DEPTHS == 0, "a position's keys are a byte of a word");

// The questions whose answers may have moved since the last fill (the league's players' version
// then is uSince): those of each written player's position, and the returners' after a returner
// or a wide receiver was written; and the written players who are healthy now. Every question
// moves when a written player holds no position.
static void Find_Moved_Questions(int nTeam, uint64_t uSince, KEY_SET* pMoved,
                                 CHANGED_PLAYERS_LIST* pHealthy) {
    *pMoved = {};
    pHealthy->nCount = 0;
    if (Get_Team_Players_Version(nTeam) <= uSince)
        return;
    int nKickReturner = Get_Stored_Team_Returner(nTeam, KICK_RETURNER);
    int nPuntReturner = Get_Stored_Team_Returner(nTeam, PUNT_RETURNER);
    uint64_t auWritten[PLAYER_SLOT_WORDS];
    Find_Team_Players_Written_Since(nTeam, uSince, auWritten);
    for (int nSlot = Next_Slot_Of(auWritten, 0); nSlot < PLAYERS_PER_TEAM;
         nSlot = Next_Slot_Of(auWritten, nSlot + 1)) {
        int nPosition = Get_Roster_Position(nTeam, nSlot);
        if (nPosition < 0 || nPosition >= POSITION_COUNT) {
            for (uint64_t& uWord : pMoved->auWords)
                uWord = ~(uint64_t)0;
            pHealthy->nCount = CHANGED_PLAYERS + 1;
            return;
        }
        Add_Position_Keys(pMoved, nPosition);
        if (nPosition == POS_WR || nSlot == nKickReturner || nSlot == nPuntReturner)
            Add_Position_Keys(pMoved, FORMATION_RETURNER);
        if (Is_Healthy_Dressed_Player(nTeam, nSlot))
            Add_Changed_Player(pHealthy, Get_Player_ID(nTeam, nSlot));
    }
}

// The kept spares are those the fill would take: none of them changed, no changed healthy player
// is outside the lineup, and each search finds no score to work out among the players outside the
// lineup as it stands at that spot.
static int Are_Kept_Spares_Current(int nTeam, int nFormation, const KEPT_FILL* pKept,
                                   uint64_t uSince, const CHANGED_PLAYERS_LIST* pChanged) {
    const int32_t* pKeptLineup = pKept->aanLineups[nFormation];
    if (pChanged->nCount > CHANGED_PLAYERS)
        return 0;
    for (int n = 0; n < pChanged->nCount; n++) {
        if (!Is_Id_In_Lineup(pKeptLineup, pChanged->anIds[n]))
            return 0;
    }
    unsigned uSpares = pKept->anSpareSpots[nFormation];
    int32_t anLineup[FORMATION_SPOTS];
    static_assert(LINEUP_EMPTY == -1, "an emptied entry is all bits set");
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++)
        anLineup[nSpot] = pKeptLineup[nSpot] | -(int32_t)((uSpares >> nSpot) & 1);
    while (uSpares != 0) {
        int nSpot = Take_Lowest_Spot(&uSpares);
        if (Has_Player_Changed(nTeam, pKept->aanSpares[nFormation][nSpot], uSince))
            return 0;
        const HEALTHY_ROSTER* pUnscored =
            Get_Unscored_Players(nTeam, s_aanSpotPositions[nFormation][nSpot]);
        if (pUnscored == NULL)
            return 0;
        for (int n = 0; n < pUnscored->nCount; n++) {
            if (!Is_Id_In_Lineup(anLineup, pUnscored->anIds[n]))
                return 0;
        }
        anLineup[nSpot] = pKeptLineup[nSpot];
    }
    return 1;
}

// The keyed spots from nFrom on whose question is not answered yet.
static unsigned Find_Open_Spots(const uint8_t* pKeys, const KEY_SET* pKnown, int nFrom) {
    unsigned uOpen = 0;
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        int nKey = pKeys[nSpot];
        int bKeyed = nKey != UNKEYED_SPOT;
        uOpen |= (unsigned)(bKeyed & !Has_Key(pKnown, bKeyed ? nKey : 0)) << nSpot;
    }
    return uOpen & (~0u << nFrom);
}

// The formation's questions not answered yet, asked in spot order (a question two spots ask is
// asked once); when asking forgets the answers, every later spot asks again.
static void Ask_Formation_Questions(int nFormation, int bRest, ASKING* pAsking) {
    const uint8_t* pKeys = s_aaanSpotKeys[bRest][nFormation];
    const KEY_SET* pKnown = &pAsking->pAnswers->known;
    unsigned uOpen = Find_Open_Spots(pKeys, pKnown, 0);
    while (uOpen != 0) {
        int nSpot = Take_Lowest_Spot(&uOpen);
        int nKey = pKeys[nSpot];
        if (Has_Key(pKnown, nKey))
            continue;
        uint64_t uGeneration = pAsking->uGeneration;
        Ask_Spot_Question(pAsking, nKey);
        if (pAsking->uGeneration != uGeneration)
            uOpen = Find_Open_Spots(pKeys, pKnown, nSpot + 1);
    }
}

static int Are_Keys_Within(const KEY_SET* pKeys, const KEY_SET* pWithin) {
    uint64_t uOutside = 0;
    for (int n = 0; n < KEY_WORDS; n++)
        uOutside |= pKeys->auWords[n] & ~pWithin->auWords[n];
    return uOutside == 0;
}

// What a refill reads to tell whether a formation filled before is what filling it now would
// give.
typedef struct REFILL {
    int nMode;
    uint64_t uSince;     // the league's players' version when the last fill began
    int bLineupsAsKept;  // nothing opened the team's lineups since the last fill
    CHANGED_PLAYERS_LIST changed;
} REFILL;

// Whether the formation's lineup, filled before, is what filling it now would give; its
// questions are answered.
static int Is_Kept_Lineup_Current(int nFormation, const KEPT_FILL* pKept, const REFILL* pRefill,
                                  const ASKING* pAsking) {
    int bRest = pRefill->nMode == LINEUP_MODE_REST_QB;
    int nTeam = pAsking->nTeam;
    if (!pKept->abFilled[nFormation] || s_aabUnkeyed[bRest][nFormation] || pAsking->bUnsettled ||
        Get_League_Roster_Version() != pKept->uRosterVersion ||
        (pKept->anModes[nFormation] != pRefill->nMode && !s_abModeless[nFormation]) ||
        Do_Key_Sets_Meet(&s_aaFormationKeys[bRest][nFormation], &pAsking->changed))
        return 0;
    if (!pRefill->bLineupsAsKept &&
        memcmp(Get_Lineup(nTeam, nFormation), pKept->aanLineups[nFormation],
               sizeof pKept->aanLineups[nFormation]) != 0)
        return 0;
    return pKept->anSpareSpots[nFormation] == 0 ||
           Are_Kept_Spares_Current(nTeam, nFormation, pKept, pRefill->uSince, &pRefill->changed);
}

// The spots a spare player took are those the depth chart left empty (uSpares).
static void Keep_Formation_Fill(int nTeam, int nFormation, int nMode, KEPT_FILL* pKept,
                                int bFilled, unsigned uSpares,
                                const uint8_t anSpares[FORMATION_SPOTS]) {
    pKept->abFilled[nFormation] = (uint8_t)bFilled;
    pKept->anModes[nFormation] = (uint8_t)nMode;
    pKept->anSpareSpots[nFormation] = (uint16_t)uSpares;
    memcpy(pKept->aanSpares[nFormation], anSpares, FORMATION_SPOTS);
    memcpy(pKept->aanLineups[nFormation], Get_Lineup(nTeam, nFormation),
           sizeof pKept->aanLineups[nFormation]);
}

// A formation takes its twin's lineup as this fill left it: filled alike, its searches for spares
// would find the same players and work out no score the twin's did not. Nothing of it is kept of
// its own, as a settled fill always fills it so.
static int Fill_As_Twin(int nTeam, int nFormation, int nTwin, const KEPT_FILL* pKept) {
    const int32_t* pTwinLineup = Get_Lineup(nTeam, nTwin);
    if (memcmp(Get_Lineup(nTeam, nFormation), pTwinLineup, sizeof pKept->aanLineups[nTwin]) != 0)
        memcpy(Edit_Team_Formation_Lineup(nTeam, nFormation), pTwinLineup,
               sizeof pKept->aanLineups[nTwin]);
    return pKept->abFilled[nTwin];
}

// Every formation is rebuilt even after one fails, so no lineup keeps players of an older fill;
// after a fill, a formation whose lineup cannot change is kept as it is.
int Fill_Team_Formation_Lineups(int nTeam, int nMode) {
    if (!Is_Valid_Team(nTeam) || nTeam >= TOTAL_NUMBER_OF_TEAMS)
        return 0;
    if (!s_bSpotKeysListed)
        List_Spot_Keys();
    KEPT_FILL* pKept = &s_aKeptFills[nTeam];
    Open_Position_Player_Cache(nTeam);
    int bKeep = Can_Keep_Formations(pKept);
    REFILL refill = {nMode, pKept->uPlayersVersion,
                     bKeep && Get_Team_Images_Version(nTeam) == pKept->uImagesVersion, {}};
    KEY_SET moved = {};
    if (bKeep)
        Find_Moved_Questions(nTeam, refill.uSince, &moved, &refill.changed);
    ASKING asking;
    Start_Asking(&asking, nTeam, &pKept->answers);
    for (int n = 0; n < KEY_WORDS; n++) {
        asking.before.auWords[n] = bKeep ? pKept->answers.known.auWords[n] : 0;
        pKept->answers.known.auWords[n] = asking.before.auWords[n] & ~moved.auWords[n];
    }
    pKept->bKept = 0;
    pKept->uRosterVersion = Get_League_Roster_Version();
    pKept->uPlayersVersion = Get_League_Players_Version();
    pKept->nYear = Get_Season_Year();
    pKept->nHorizon = Get_Unavailable_Weeks_Threshold();
    int bRest = nMode == LINEUP_MODE_REST_QB;
    int bAllFilled = 1;
    for (int nFormation = 0; nFormation < FORMATION_COUNT; nFormation++) {
        int nTwin = s_aanTwins[bRest][nFormation];
        if (nTwin != NO_TWIN && !asking.bUnsettled && Are_Derived_Caches_On()) {
            bAllFilled &= Fill_As_Twin(nTeam, nFormation, nTwin, pKept);
            continue;
        }
        if (!Are_Keys_Within(&s_aaFormationKeys[bRest][nFormation], &pKept->answers.known))
            Ask_Formation_Questions(nFormation, bRest, &asking);
        if (bKeep && Is_Kept_Lineup_Current(nFormation, pKept, &refill, &asking))
            continue;
        uint8_t anSlots[FORMATION_SPOTS];
        int32_t anIds[FORMATION_SPOTS];
        unsigned uEmpty = Find_Spot_Players(nFormation, nMode, &asking, anSlots, anIds);
        uint8_t anSpares[FORMATION_SPOTS];
        int bFilled = Fill_From_Spot_Players(nFormation, nTeam, anIds, uEmpty, anSpares);
        Keep_Formation_Fill(nTeam, nFormation, nMode, pKept, bFilled, uEmpty, anSpares);
        bAllFilled &= bFilled;
    }
    Close_Position_Player_Cache();
    pKept->uImagesVersion = Get_Team_Images_Version(nTeam);
    pKept->bKept = Are_Derived_Caches_On() && !asking.bUnsettled &&
                   Get_League_Roster_Version() == pKept->uRosterVersion;
    return bAllFilled;
}
