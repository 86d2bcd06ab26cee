// Depth-chart lookups of the engine: the available player at a depth.
#include <limits.h>
#include <string.h>

#include <algorithm>

#include "engine/engine_internal.h"
#include "personnel/personnel.h"

#define WIDE_RECEIVER_RETURNER_DEPTH 2  // the third available wide receiver

// Returner n (0 kicks, 1 punts); the other returner stands in for an injured one, and the third
// wide receiver when both are out or the other one plays on the kicking unit.
static uint8_t Get_Available_Returner(int nTeam, int n) {
    if (n != KICK_RETURNER && n != PUNT_RETURNER)
        return Get_Available_Position_Player(nTeam, POS_WR, WIDE_RECEIVER_RETURNER_DEPTH);
    uint8_t nSlot = Get_Team_Returner(nTeam, n);
    if (nSlot < PLAYERS_PER_TEAM && !Is_Player_Injured(nTeam, nSlot))
        return nSlot;
    nSlot = Get_Team_Returner(nTeam, 1 - n);
    if (nSlot < PLAYERS_PER_TEAM && !Is_Player_Injured(nTeam, nSlot) &&
        Get_Player_Side(nTeam, nSlot) != SIDE_KICKING)
        return nSlot;
    return Get_Available_Position_Player(nTeam, POS_WR, WIDE_RECEIVER_RETURNER_DEPTH);
}

// Answers kept while one team's formations are filled: the roster stays as it is meanwhile,
// unless a missing position is filled, which empties the cache.
#define CACHED_POSITIONS 32
#define CACHED_DEPTHS 16
#define NOT_CACHED 0xFFFF

#define SCORE_NOT_CACHED INT_MIN

#define NOT_COUNTED (-1)

// One team's answers, and what they were worked out from: the next fill of the team takes them
// over as long as only some of its players' records changed since (Carry_Team_Answers).
typedef struct TEAM_ANSWERS {
    int nTeam = NO_TEAM;      // nothing kept
    uint64_t uSince;          // the league's players version when the last fill began
    uint64_t uRosterVersion;  // the league's roster version then
    int nYear;
    int nHorizon;
    int bScoresKept;      // every score these answers read was kept (working it out drew nothing)
    int bMinimumsFilled;  // a depth was answered after the position minimums were filled
    uint16_t aanPlayers[CACHED_POSITIONS][CACHED_DEPTHS];
    int anCounts[POSITION_COUNT];  // available players by position
    int anUninjuredCounts[POSITION_COUNT];
    uint8_t aanUninjured[POSITION_COUNT][CACHED_DEPTHS];  // their slots, the first ones
    int bRosterListed;
    HEALTHY_ROSTER healthyRoster;
    int abSpareOrdered[CACHED_POSITIONS];
    int abScoresAdded[CACHED_POSITIONS];  // the order stands but for scores of its unscored players
    SPARE_ORDER aSpareOrders[CACHED_POSITIONS];
    int abUnscoredListed[CACHED_POSITIONS];
    HEALTHY_ROSTER aUnscored[CACHED_POSITIONS];
} TEAM_ANSWERS;

// The two teams of a game take turns in the fills after injuries.
#define KEPT_TEAM_ANSWERS 2
static TEAM_ANSWERS s_aTeamAnswers[KEPT_TEAM_ANSWERS];
static TEAM_ANSWERS* s_pAnswers = &s_aTeamAnswers[0];  // the open team's

static int s_nCacheTeam = NO_TEAM;
static uint64_t s_uScoresEmptied = 1;

// Scores kept from earlier fills: a player's row holds while his record is unchanged (his
// version) and the season and the injury horizon the scores read are the same. A score is kept
// only when working it out drew nothing and wrote nothing.
typedef struct KEPT_SCORES {
    uint64_t uVersion;  // 0: nothing kept
    int anScores[CACHED_POSITIONS];
} KEPT_SCORES;

static KEPT_SCORES s_aaKeptScores[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM];

// The rows of scores of a team's answers (through Get_Score_Row), each taken from the player's kept
// scores on its first use since the rows were renewed.
typedef struct SCORE_ROWS {
    uint64_t uRenewedAt;  // the count of emptyings then, never 0
    int bKept;            // renewed with the caches on
    uint64_t auFilledAt[PLAYERS_PER_TEAM];
    int aanScores[PLAYERS_PER_TEAM][CACHED_POSITIONS];
} SCORE_ROWS;

static SCORE_ROWS s_aScoreRows[KEPT_TEAM_ANSWERS];
static SCORE_ROWS* s_pRows = &s_aScoreRows[0];  // the open team's
static int s_nKeptYear = 0;
static int s_nKeptHorizon = 0;

static void Check_Kept_Score_Inputs(void) {
    int nYear = Get_Season_Year();
    int nHorizon = Get_Unavailable_Weeks_Threshold();
    if (nYear == s_nKeptYear && nHorizon == s_nKeptHorizon)
        return;
    memset(s_aaKeptScores, 0, sizeof s_aaKeptScores);
    s_nKeptYear = nYear;
    s_nKeptHorizon = nHorizon;
}

// The player's kept scores, or none.
static const KEPT_SCORES* Find_Kept_Scores(int nTeam, int nSlot) {
    if (!Are_Derived_Caches_On() || nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS)
        return NULL;
    const KEPT_SCORES* pKept = &s_aaKeptScores[nTeam][nSlot];
    return pKept->uVersion != 0 && pKept->uVersion == Get_Player_Version(nTeam, nSlot) ? pKept
                                                                                       : NULL;
}

int Are_Kept_Depth_Chart_Scores_Current(void) {
    if (s_nKeptYear != Get_Season_Year() || s_nKeptHorizon != Get_Unavailable_Weeks_Threshold())
        return 1;  // every row goes before its next use
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            const KEPT_SCORES* pKept = &s_aaKeptScores[nTeam][nSlot];
            if (pKept->uVersion == 0 || pKept->uVersion != Get_Player_Version(nTeam, nSlot))
                continue;
            for (int nPosition = 0; nPosition < CACHED_POSITIONS; nPosition++) {
                int nKept = pKept->anScores[nPosition];
                if (nKept != SCORE_NOT_CACHED &&
                    Get_Player_Depth_Chart_Score(nTeam, nSlot, nPosition, 0) != nKept)
                    return 0;
            }
        }
    }
    return 1;
}

static void Keep_Score(int nTeam, int nSlot, int nPosition, int nScore, uint64_t uVersion) {
    KEPT_SCORES* pKept = &s_aaKeptScores[nTeam][nSlot];
    if (pKept->uVersion != uVersion) {
        pKept->uVersion = uVersion;
        for (int& nKept : pKept->anScores)
            nKept = SCORE_NOT_CACHED;
    }
    pKept->anScores[nPosition] = nScore;
}

// The score rows are taken anew from the kept scores, so a score worked out with a draw is
// worked out again as it would be without the answers kept.
static void Renew_Score_Rows(void) {
    s_pRows->uRenewedAt = ++s_uScoresEmptied;
    s_pRows->bKept = Are_Derived_Caches_On();
}

static void Forget_Position_Answers(TEAM_ANSWERS* pAnswers, int nPosition) {
    if (nPosition < POSITION_COUNT) {
        pAnswers->anCounts[nPosition] = NOT_COUNTED;
        pAnswers->anUninjuredCounts[nPosition] = NOT_COUNTED;
    }
    for (int n = 0; n < CACHED_DEPTHS; n++)
        pAnswers->aanPlayers[nPosition][n] = NOT_CACHED;
}

static void Forget_Spare_Orders(TEAM_ANSWERS* pAnswers) {
    memset(pAnswers->abSpareOrdered, 0, sizeof pAnswers->abSpareOrdered);
    memset(pAnswers->abScoresAdded, 0, sizeof pAnswers->abScoresAdded);
    memset(pAnswers->abUnscoredListed, 0, sizeof pAnswers->abUnscoredListed);
}

static void Empty_Position_Player_Cache(void) {
    s_pAnswers->bRosterListed = 0;
    s_pAnswers->bScoresKept = 1;
    s_pAnswers->bMinimumsFilled = 0;
    Forget_Spare_Orders(s_pAnswers);
    for (int nPosition = 0; nPosition < CACHED_POSITIONS; nPosition++)
        Forget_Position_Answers(s_pAnswers, nPosition);
    Renew_Score_Rows();
}

// A player's row taken anew from his kept scores on its next use.
static void Renew_Score_Row(int nSlot) {
    s_pRows->auFilledAt[nSlot] = 0;
}

// The last slots found written since a version, and the league's players version then: opening
// the cache and the fill that opens it ask the same.
typedef struct WRITTEN_SLOTS {
    int nTeam = NO_TEAM;
    uint64_t uSince;
    uint64_t uFoundAt;
    uint64_t auSlots[PLAYER_SLOT_WORDS];
} WRITTEN_SLOTS;

static WRITTEN_SLOTS s_written;

void Find_Team_Players_Written_Since(int nTeam, uint64_t uSince,
                                     uint64_t auSlots[PLAYER_SLOT_WORDS]) {
    uint64_t uNow = Get_League_Players_Version();
    if (!Are_Derived_Caches_On()) {
        Find_Players_Written_Since(nTeam, uSince, auSlots);
        return;
    }
    if (s_written.nTeam != nTeam || s_written.uSince != uSince || s_written.uFoundAt != uNow) {
        Find_Players_Written_Since(nTeam, uSince, s_written.auSlots);
        s_written.nTeam = nTeam;
        s_written.uSince = uSince;
        s_written.uFoundAt = uNow;
    }
    memcpy(auSlots, s_written.auSlots, sizeof s_written.auSlots);
}

// The slots whose records changed since the answers were worked out.
typedef struct CHANGED_SLOTS {
    int nCount;
    uint8_t anSlots[PLAYERS_PER_TEAM];
} CHANGED_SLOTS;

// A player's place in a list of players; -1 when it does not hold him.
static int Find_Roster_Place(const HEALTHY_ROSTER* pRoster, int nSlot) {
    for (int n = 0; n < pRoster->nCount; n++) {
        if (pRoster->anSlots[n] == nSlot)
            return n;
    }
    return -1;
}

static void Drop_Roster_Entry(HEALTHY_ROSTER* pRoster, int n) {
    size_t nAfter = (size_t)(pRoster->nCount - n - 1);  // the players listed after him
    memmove(&pRoster->anSlots[n], &pRoster->anSlots[n + 1], nAfter);
    memmove(&pRoster->anIds[n], &pRoster->anIds[n + 1], nAfter * sizeof(int32_t));
    pRoster->nCount--;
}

// A player not in a list kept in slot order joins it in his place.
static void Insert_In_Slot_Order(HEALTHY_ROSTER* pRoster, int nSlot, int32_t nId) {
    int n = 0;
    while (n < pRoster->nCount && pRoster->anSlots[n] < nSlot)
        n++;
    size_t nAfter = (size_t)(pRoster->nCount - n);
    memmove(&pRoster->anSlots[n + 1], &pRoster->anSlots[n], nAfter);
    memmove(&pRoster->anIds[n + 1], &pRoster->anIds[n], nAfter * sizeof(int32_t));
    pRoster->anSlots[n] = (uint8_t)nSlot;
    pRoster->anIds[n] = nId;
    pRoster->nCount++;
}

// A player's place in the healthy players, in slot order, renewed after his record changed.
static void Relist_Healthy_Player(HEALTHY_ROSTER* pRoster, int nTeam, int nSlot) {
    int n = Find_Roster_Place(pRoster, nSlot);
    if (n >= 0)
        Drop_Roster_Entry(pRoster, n);
    if (Is_Healthy_Dressed_Player(nTeam, nSlot))
        Insert_In_Slot_Order(pRoster, nSlot,
                             Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_PLAYER_ID));
}

// A spare order after a player's record changed: he leaves it and, when healthy now, joins its
// unscored players, his scores being worked out anew; the order then stands but for scores of
// its unscored players. An order whose best ones held him is worked out again, as the one after
// them is not kept. nId is his id when he is healthy.
static void Carry_Spare_Order(TEAM_ANSWERS* pAnswers, int nOrder, int nSlot, int bHealthy,
                              int32_t nId) {
    if (!pAnswers->abSpareOrdered[nOrder] && !pAnswers->abScoresAdded[nOrder])
        return;
    SPARE_ORDER* pOrder = &pAnswers->aSpareOrders[nOrder];
    if (Find_Roster_Place(&pOrder->best, nSlot) >= 0) {
        pAnswers->abSpareOrdered[nOrder] = 0;
        pAnswers->abScoresAdded[nOrder] = 0;
        return;
    }
    int nUnscored = Find_Roster_Place(&pOrder->unscored, nSlot);
    if (nUnscored >= 0)
        Drop_Roster_Entry(&pOrder->unscored, nUnscored);
    if (!bHealthy)
        return;
    Insert_In_Slot_Order(&pOrder->unscored, nSlot, nId);
    pAnswers->abScoresAdded[nOrder] = 1;
    pAnswers->abSpareOrdered[nOrder] = 0;
}

// The answers of the team's last fill that still stand, when only some of its players' records
// changed since: a changed player's position is asked again, and the spare orders are carried
// past him (Carry_Spare_Order); a list of unscored players that holds him, or any when he is
// healthy now, is listed again. The returners are
// always asked again: their answers read who plays on the kicking unit. Nothing stands after the
// position minimums were filled for an answer: a fill worked out anew fills them again when it
// asks, and finds missing what is missing by then. The healthy players, when listed, are renewed
// for the changed players. 0 when nothing stands; the changed players' slots go into *pChanged.
static int Carry_Team_Answers(TEAM_ANSWERS* pAnswers, int nTeam, CHANGED_SLOTS* pChanged) {
    pChanged->nCount = 0;
    if (!Are_Derived_Caches_On() || pAnswers->nTeam != nTeam || !pAnswers->bScoresKept ||
        pAnswers->bMinimumsFilled || pAnswers->uRosterVersion != Get_League_Roster_Version() ||
        pAnswers->nYear != Get_Season_Year() ||
        pAnswers->nHorizon != Get_Unavailable_Weeks_Threshold())
        return 0;
    uint64_t auWritten[PLAYER_SLOT_WORDS];
    Find_Team_Players_Written_Since(nTeam, pAnswers->uSince, auWritten);
    for (int nSlot = Next_Slot_Of(auWritten, 0); nSlot < PLAYERS_PER_TEAM;
         nSlot = Next_Slot_Of(auWritten, nSlot + 1)) {
        int nPosition = Get_Roster_Position(nTeam, nSlot);
        if (nPosition < 0 || nPosition >= POSITION_COUNT)
            return 0;
        pChanged->anSlots[pChanged->nCount++] = (uint8_t)nSlot;
        Forget_Position_Answers(pAnswers, nPosition);
        int bHealthy = Is_Healthy_Dressed_Player(nTeam, nSlot);
        int32_t nId = bHealthy ? Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_PLAYER_ID) : 0;
        for (int nOrder = 0; nOrder < CACHED_POSITIONS; nOrder++) {
            Carry_Spare_Order(pAnswers, nOrder, nSlot, bHealthy, nId);
            if (pAnswers->abUnscoredListed[nOrder] &&
                (bHealthy || Find_Roster_Place(&pAnswers->aUnscored[nOrder], nSlot) >= 0))
                pAnswers->abUnscoredListed[nOrder] = 0;
        }
    }
    for (int nPosition = POSITION_COUNT; nPosition < CACHED_POSITIONS; nPosition++)
        Forget_Position_Answers(pAnswers, nPosition);
    if (pAnswers->bRosterListed) {
        for (int n = 0; n < pChanged->nCount; n++)
            Relist_Healthy_Player(&pAnswers->healthyRoster, nTeam, pChanged->anSlots[n]);
    }
    return 1;
}

// The team's kept answers, else the older of the two.
static TEAM_ANSWERS* Find_Team_Answers(int nTeam) {
    for (TEAM_ANSWERS& answers : s_aTeamAnswers) {
        if (answers.nTeam == nTeam)
            return &answers;
    }
    return s_pAnswers == &s_aTeamAnswers[0] ? &s_aTeamAnswers[1] : &s_aTeamAnswers[0];
}

// The player's row of scores in this cache: on its first use since the cache was emptied, the
// scores kept for him (his are kept only after his row is used, and a write to him since the
// rows were renewed renews his row).
static void Fill_Score_Row(int nSlot) {
    int* pRow = s_pRows->aanScores[nSlot];
    const KEPT_SCORES* pKept = Find_Kept_Scores(s_nCacheTeam, nSlot);
    if (pKept != NULL)
        memcpy(pRow, pKept->anScores, sizeof pKept->anScores);
    else
        std::fill(pRow, pRow + CACHED_POSITIONS, SCORE_NOT_CACHED);
    s_pRows->auFilledAt[nSlot] = s_pRows->uRenewedAt;
}

static inline int* Get_Score_Row(int nSlot) {
    if (s_pRows->auFilledAt[nSlot] != s_pRows->uRenewedAt)
        Fill_Score_Row(nSlot);
    return s_pRows->aanScores[nSlot];
}

// The score rows of carried answers hold when they were renewed with the caches on: every score
// they hold is then kept, so only the changed players' rows are taken anew.
void Open_Position_Player_Cache(int nTeam) {
    s_nCacheTeam = nTeam;
    Check_Kept_Score_Inputs();
    s_pAnswers = Find_Team_Answers(nTeam);
    s_pRows = &s_aScoreRows[s_pAnswers - s_aTeamAnswers];
    static CHANGED_SLOTS s_changed;
    if (!Carry_Team_Answers(s_pAnswers, nTeam, &s_changed)) {
        Empty_Position_Player_Cache();
    } else if (s_pRows->bKept) {
        for (int n = 0; n < s_changed.nCount; n++)
            Renew_Score_Row(s_changed.anSlots[n]);
    } else {
        Forget_Spare_Orders(s_pAnswers);  // ordered from rows that are now taken anew
        Renew_Score_Rows();
    }
    s_pAnswers->nTeam = nTeam;
    s_pAnswers->uSince = Get_League_Players_Version();
    s_pAnswers->uRosterVersion = Get_League_Roster_Version();
    s_pAnswers->nYear = Get_Season_Year();
    s_pAnswers->nHorizon = Get_Unavailable_Weeks_Threshold();
}

uint64_t Get_Position_Player_Cache_Generation(void) {
    return s_uScoresEmptied;
}

void Close_Position_Player_Cache(void) {
    s_nCacheTeam = NO_TEAM;
}

static int Count_Available_Position_Players(int nTeam, int nPosition) {
    if (nTeam != s_nCacheTeam || nTeam == NO_TEAM || nPosition < 0)
        return Count_Team_Available_Position_Players(nTeam, nPosition);
    int* pCount = &s_pAnswers->anCounts[nPosition];
    if (*pCount == NOT_COUNTED)
        *pCount = Count_Team_Available_Position_Players(nTeam, nPosition);
    return *pCount;
}

// The n-th uninjured player of the position; past the listed ones the roster query answers
// (and warns).
static uint8_t Get_Uninjured_Position_Player(int nTeam, int nPosition, int n) {
    if (nTeam != s_nCacheTeam || nTeam == NO_TEAM || nPosition < 0 || n >= CACHED_DEPTHS)
        return Get_Team_Uninjured_Position_Player(nTeam, nPosition, n);
    int* pCount = &s_pAnswers->anUninjuredCounts[nPosition];
    if (*pCount == NOT_COUNTED)
        *pCount = List_Team_Uninjured_Position_Players(
            nTeam, nPosition, s_pAnswers->aanUninjured[nPosition], CACHED_DEPTHS);
    if (n < *pCount)
        return s_pAnswers->aanUninjured[nPosition][n];
    return Get_Team_Uninjured_Position_Player(nTeam, nPosition, n);
}

static uint8_t Find_Available_Position_Player(int nTeam, int nPosition, int n) {
    if (nPosition >= POSITION_COUNT)
        return Get_Available_Returner(nTeam, n);
    if (n < 0 || n >= Count_Available_Position_Players(nTeam, nPosition))
        return NO_SLOT_BYTE;
    uint8_t nSlot = Get_Uninjured_Position_Player(nTeam, nPosition, n);
    if (nSlot == NO_SLOT_BYTE) {
        Fill_Team_Position_Minimums(nTeam);
        Empty_Position_Player_Cache();
        s_pAnswers->bMinimumsFilled = 1;
        nSlot = Get_Uninjured_Position_Player(nTeam, nPosition, n);
    }
    return nSlot;
}

static int Is_Score_Cached(int nTeam, int nSlot, int nPosition) {
    return nTeam == s_nCacheTeam && nTeam != NO_TEAM && nPosition >= 0 &&
           nPosition < CACHED_POSITIONS && nSlot >= 0 && nSlot < PLAYERS_PER_TEAM;
}

// The kept score, or SCORE_NOT_CACHED (INT_MIN): reading it has no side effects.
int Peek_Depth_Chart_Score(int nTeam, int nSlot, int nPosition) {
    return Is_Score_Cached(nTeam, nSlot, nPosition) ? Get_Score_Row(nSlot)[nPosition]
                                                    : SCORE_NOT_CACHED;
}

// The depth-chart score of a player (injured players scaled down), kept like the answers above.
int Get_Cached_Depth_Chart_Score(int nTeam, int nSlot, int nPosition) {
    int bCached = Is_Score_Cached(nTeam, nSlot, nPosition);
    if (bCached && Get_Score_Row(nSlot)[nPosition] != SCORE_NOT_CACHED)
        return Get_Score_Row(nSlot)[nPosition];
    uint64_t uDraws = Count_Random_Draws();
    uint64_t uVersion = Get_Player_Version(nTeam, nSlot);
    int nScore = Get_Player_Depth_Chart_Score(nTeam, nSlot, nPosition, 0);
    if (!bCached)
        return nScore;
    Get_Score_Row(nSlot)[nPosition] = nScore;
    s_pAnswers->abScoresAdded[nPosition] |= s_pAnswers->abSpareOrdered[nPosition];
    s_pAnswers->abSpareOrdered[nPosition] = 0;
    s_pAnswers->abUnscoredListed[nPosition] = 0;
    if (Are_Derived_Caches_On() && uVersion != 0 && Count_Random_Draws() == uDraws &&
        Get_Player_Version(nTeam, nSlot) == uVersion)
        Keep_Score(nTeam, nSlot, nPosition, nScore, uVersion);
    else
        s_pAnswers->bScoresKept = 0;
    return nScore;
}

// Only the slots the game record lists can play: a roster beyond them dresses its first ones.
int Is_Healthy_Dressed_Player(int nTeam, int nSlot) {
    return nSlot < GAME_ROSTER_SLOTS &&
           Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_PLAYER_ID) != 0 &&
           Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_INJURY_WEEKS) < 1;
}

static void List_Healthy_Players(int nTeam, HEALTHY_ROSTER* pOut) {
    pOut->nCount = 0;
    for (int nSlot = 0; nSlot < GAME_ROSTER_SLOTS; nSlot++) {
        if (!Is_Healthy_Dressed_Player(nTeam, nSlot))
            continue;
        pOut->anSlots[pOut->nCount] = (uint8_t)nSlot;
        pOut->anIds[pOut->nCount] = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_PLAYER_ID);
        pOut->nCount++;
    }
}

// The team's healthy players: the cached list while its formations are filled, else listed into
// *pScratch.
const HEALTHY_ROSTER* Get_Healthy_Roster(int nTeam, HEALTHY_ROSTER* pScratch) {
    if (nTeam != s_nCacheTeam || nTeam == NO_TEAM) {
        List_Healthy_Players(nTeam, pScratch);
        return pScratch;
    }
    if (!s_pAnswers->bRosterListed) {
        List_Healthy_Players(nTeam, &s_pAnswers->healthyRoster);
        s_pAnswers->bRosterListed = 1;
    }
    return &s_pAnswers->healthyRoster;
}

// The spare order of the roster's players by their scores for the position (SCORE_NOT_CACHED
// for one not worked out): best first by a key of the score over the roster order reversed, so
// of equal scores the earlier slot comes first. The keys differ, and only the greatest are kept.
template <typename SCORE_OF>
static void Order_Spares(const HEALTHY_ROSTER* pRoster, SCORE_OF scoreOf, SPARE_ORDER* pOrder) {
    int64_t anKeys[SPARE_ORDER_LENGTH];
    int nKept = 0;
    pOrder->unscored.nCount = 0;
    for (int n = 0; n < pRoster->nCount; n++) {
        int nScore = scoreOf(pRoster->anSlots[n]);
        if (nScore == SCORE_NOT_CACHED) {
            int i = pOrder->unscored.nCount++;
            pOrder->unscored.anSlots[i] = pRoster->anSlots[n];
            pOrder->unscored.anIds[i] = pRoster->anIds[n];
        } else if (nScore > 0) {
            int64_t nKey = (int64_t)nScore * PLAYERS_PER_TEAM + (PLAYERS_PER_TEAM - 1 - n);
            if (nKept == SPARE_ORDER_LENGTH && nKey < anKeys[SPARE_ORDER_LENGTH - 1])
                continue;
            int i = nKept < SPARE_ORDER_LENGTH ? nKept++ : SPARE_ORDER_LENGTH - 1;
            for (; i > 0 && anKeys[i - 1] < nKey; i--)
                anKeys[i] = anKeys[i - 1];
            anKeys[i] = nKey;
        }
    }
    HEALTHY_ROSTER* pBest = &pOrder->best;
    pBest->nCount = nKept;
    for (int i = 0; i < nKept; i++) {
        int n = PLAYERS_PER_TEAM - 1 - (int)(anKeys[i] % PLAYERS_PER_TEAM);
        pBest->anSlots[i] = pRoster->anSlots[n];
        pBest->anIds[i] = pRoster->anIds[n];
    }
}

// Whether a player scoring nScore comes before the one in slot nOtherSlot in a spare order: the
// better score, and of equal scores the lower slot (the roster lists slots in order).
template <typename SCORE_OF>
static int Comes_Before(int nScore, int nSlot, int nOtherSlot, SCORE_OF scoreOf) {
    int nOtherScore = scoreOf(nOtherSlot);
    return nScore > nOtherScore || (nScore == nOtherScore && nSlot < nOtherSlot);
}

// A newly scored player into the best ones, as far as the order reaches.
template <typename SCORE_OF>
static void Insert_Spare(HEALTHY_ROSTER* pBest, uint8_t nSlot, int32_t nId, int nScore,
                         SCORE_OF scoreOf) {
    if (pBest->nCount == SPARE_ORDER_LENGTH &&
        !Comes_Before(nScore, nSlot, pBest->anSlots[SPARE_ORDER_LENGTH - 1], scoreOf))
        return;
    int i = pBest->nCount < SPARE_ORDER_LENGTH ? pBest->nCount++ : SPARE_ORDER_LENGTH - 1;
    for (; i > 0 && Comes_Before(nScore, nSlot, pBest->anSlots[i - 1], scoreOf); i--) {
        pBest->anSlots[i] = pBest->anSlots[i - 1];
        pBest->anIds[i] = pBest->anIds[i - 1];
    }
    pBest->anSlots[i] = nSlot;
    pBest->anIds[i] = nId;
}

// The order as Order_Spares would give it once scores of some of its unscored players were worked
// out (nothing else moved meanwhile): those above 0 join the best ones, the rest stay unscored.
template <typename SCORE_OF>
static void Add_Scored_Spares(SPARE_ORDER* pOrder, SCORE_OF scoreOf) {
    HEALTHY_ROSTER* pUnscored = &pOrder->unscored;
    int nLeft = 0;
    for (int n = 0; n < pUnscored->nCount; n++) {
        uint8_t nSlot = pUnscored->anSlots[n];
        int32_t nId = pUnscored->anIds[n];
        int nScore = scoreOf(nSlot);
        if (nScore == SCORE_NOT_CACHED) {
            pUnscored->anSlots[nLeft] = nSlot;
            pUnscored->anIds[nLeft] = nId;
            nLeft++;
        } else if (nScore > 0) {
            Insert_Spare(&pOrder->best, nSlot, nId, nScore, scoreOf);
        }
    }
    pUnscored->nCount = nLeft;
}

// The position's spare order worked out for the open team, from the order before and the scores
// added since when it stands but for them, else from the healthy players. Kept out of line: the
// lookups mostly find the order standing.
[[gnu::noinline]] static const SPARE_ORDER* Order_Position_Spares(int nTeam, int nPosition) {
    SPARE_ORDER* pOrder = &s_pAnswers->aSpareOrders[nPosition];
    auto scoreOf = [nPosition](int nSlot) { return Get_Score_Row(nSlot)[nPosition]; };
    if (s_pAnswers->abScoresAdded[nPosition]) {
        Add_Scored_Spares(pOrder, scoreOf);
    } else {
        HEALTHY_ROSTER scratch;
        Order_Spares(Get_Healthy_Roster(nTeam, &scratch), scoreOf, pOrder);
    }
    s_pAnswers->abSpareOrdered[nPosition] = 1;
    s_pAnswers->abScoresAdded[nPosition] = 0;
    return pOrder;
}

// The healthy players whose kept score for the position is above 0, best first and of equal
// scores the lower slot first, as far as a lineup's spare can reach: the order its spare players
// are taken in; and, in slot order, those whose score is not worked out yet. NULL while the
// caches are off.
const SPARE_ORDER* Get_Spare_Order(int nTeam, int nPosition) {
    if (!Are_Derived_Caches_On() || nTeam != s_nCacheTeam || nTeam == NO_TEAM || nPosition < 0 ||
        nPosition >= CACHED_POSITIONS)
        return NULL;
    if (s_pAnswers->abSpareOrdered[nPosition])
        return &s_pAnswers->aSpareOrders[nPosition];
    return Order_Position_Spares(nTeam, nPosition);
}

// The open team's healthy players whose score for the position is not worked out yet, listed.
[[gnu::noinline]] static const HEALTHY_ROSTER* List_Unscored_Players(int nTeam, int nPosition) {
    HEALTHY_ROSTER* pUnscored = &s_pAnswers->aUnscored[nPosition];
    HEALTHY_ROSTER scratch;
    const HEALTHY_ROSTER* pRoster = Get_Healthy_Roster(nTeam, &scratch);
    pUnscored->nCount = 0;
    for (int n = 0; n < pRoster->nCount; n++) {
        if (Get_Score_Row(pRoster->anSlots[n])[nPosition] != SCORE_NOT_CACHED)
            continue;
        pUnscored->anSlots[pUnscored->nCount] = pRoster->anSlots[n];
        pUnscored->anIds[pUnscored->nCount] = pRoster->anIds[n];
        pUnscored->nCount++;
    }
    s_pAnswers->abUnscoredListed[nPosition] = 1;
    return pUnscored;
}

// The spare order's unscored players alone, without ordering the scored ones; NULL while the
// caches are off.
const HEALTHY_ROSTER* Get_Unscored_Players(int nTeam, int nPosition) {
    if (!Are_Derived_Caches_On() || nTeam != s_nCacheTeam || nTeam == NO_TEAM || nPosition < 0 ||
        nPosition >= CACHED_POSITIONS)
        return NULL;
    if (s_pAnswers->abSpareOrdered[nPosition])
        return &s_pAnswers->aSpareOrders[nPosition].unscored;
    if (s_pAnswers->abUnscoredListed[nPosition])
        return &s_pAnswers->aUnscored[nPosition];
    return List_Unscored_Players(nTeam, nPosition);
}

static int Are_Rosters_Equal(const HEALTHY_ROSTER* pA, const HEALTHY_ROSTER* pB) {
    return pA->nCount == pB->nCount &&
           memcmp(pA->anSlots, pB->anSlots, (size_t)pA->nCount * sizeof *pA->anSlots) == 0 &&
           memcmp(pA->anIds, pB->anIds, (size_t)pA->nCount * sizeof *pA->anIds) == 0;
}

// A position's kept answers against the roster queries: its counts, its first uninjured players
// and the player at each depth (none past the available ones; a depth the uninjured ones do not
// reach is answered only after the position's minimum is filled, which renews the roster).
static int Are_Position_Answers_Current(const TEAM_ANSWERS* pAnswers, int nPosition) {
    int nTeam = pAnswers->nTeam;
    int nAvailable = Count_Team_Available_Position_Players(nTeam, nPosition);
    uint8_t anSlots[PLAYERS_PER_TEAM];
    int nUninjured =
        List_Team_Uninjured_Position_Players(nTeam, nPosition, anSlots, PLAYERS_PER_TEAM);
    int nKeptCount = pAnswers->anCounts[nPosition];
    int nKeptUninjured = pAnswers->anUninjuredCounts[nPosition];
    if ((nKeptCount != NOT_COUNTED && nKeptCount != nAvailable) ||
        (nKeptUninjured != NOT_COUNTED &&
         (nKeptUninjured != nUninjured ||
          memcmp(pAnswers->aanUninjured[nPosition], anSlots,
                 (size_t)Min_Int(Min_Int(nUninjured, CACHED_DEPTHS), PLAYERS_PER_TEAM)) != 0)))
        return 0;
    for (int n = 0; n < CACHED_DEPTHS; n++) {
        uint16_t nKept = pAnswers->aanPlayers[nPosition][n];
        if (nKept == NOT_CACHED)
            continue;
        uint16_t nFresh = n >= nAvailable ? NO_SLOT_BYTE : n < nUninjured ? anSlots[n] : NOT_CACHED;
        if (nKept != nFresh)
            return 0;
    }
    return 1;
}

// What a team's next fill would take over (Carry_Team_Answers on a copy), worked out anew: each
// position's answers from the roster queries, and each spare order and list of unscored players
// from the healthy players and the kept scores the fill would read.
static int Are_Team_Answers_Current(const TEAM_ANSWERS* pKept) {
    static TEAM_ANSWERS s_carried;
    s_carried = *pKept;
    int nTeam = pKept->nTeam;
    static CHANGED_SLOTS s_changed;
    if (nTeam == NO_TEAM || !Carry_Team_Answers(&s_carried, nTeam, &s_changed))
        return 1;  // nothing of it would be answered
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        if (!Are_Position_Answers_Current(&s_carried, nPosition))
            return 0;
    }
    HEALTHY_ROSTER roster;
    List_Healthy_Players(nTeam, &roster);
    if (s_carried.bRosterListed && !Are_Rosters_Equal(&s_carried.healthyRoster, &roster))
        return 0;
    for (int nPosition = 0; nPosition < CACHED_POSITIONS; nPosition++) {
        auto keptScoreOf = [nTeam, nPosition](int nSlot) {
            const KEPT_SCORES* pRow = Find_Kept_Scores(nTeam, nSlot);
            return pRow != NULL ? pRow->anScores[nPosition] : SCORE_NOT_CACHED;
        };
        SPARE_ORDER fresh;
        Order_Spares(&roster, keptScoreOf, &fresh);
        SPARE_ORDER* pOrder = &s_carried.aSpareOrders[nPosition];
        if (s_carried.abScoresAdded[nPosition]) {  // as the fill would take it up
            Add_Scored_Spares(pOrder, keptScoreOf);
            s_carried.abSpareOrdered[nPosition] = 1;
        }
        if (s_carried.abSpareOrdered[nPosition] &&
            (!Are_Rosters_Equal(&pOrder->best, &fresh.best) ||
             !Are_Rosters_Equal(&pOrder->unscored, &fresh.unscored)))
            return 0;
        if (s_carried.abUnscoredListed[nPosition] &&
            !Are_Rosters_Equal(&s_carried.aUnscored[nPosition], &fresh.unscored))
            return 0;
    }
    return 1;
}

int Are_Kept_Position_Answers_Current(void) {
    for (const TEAM_ANSWERS& answers : s_aTeamAnswers) {
        if (!Are_Team_Answers_Current(&answers))
            return 0;
    }
    return 1;
}

// The n-th (from 0) available player of a position; positions above 14 are returner n.
uint8_t Get_Available_Position_Player(int nTeam, int nPosition, int n) {
    int bCached = nTeam == s_nCacheTeam && nTeam != NO_TEAM && nPosition >= 0 &&
                  nPosition < CACHED_POSITIONS && n >= 0 && n < CACHED_DEPTHS;
    if (bCached && s_pAnswers->aanPlayers[nPosition][n] != NOT_CACHED)
        return (uint8_t)s_pAnswers->aanPlayers[nPosition][n];
    uint8_t nSlot = Find_Available_Position_Player(nTeam, nPosition, n);
    if (bCached)
        s_pAnswers->aanPlayers[nPosition][n] = nSlot;
    return nSlot;
}

uint8_t Get_Team_Position_Player_Checked(int nTeam, int nPosition, int n) {
    if (n < 0 || n >= Count_Team_Position_Players(nTeam, nPosition))
        return NO_SLOT_BYTE;
    return Get_Team_Position_Player(nTeam, nPosition, n);
}
