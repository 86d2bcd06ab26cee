// How far the offence's kicker reaches, and from where the offence tries a field goal.
#include <stdint.h>

#include "database/games.h"
#include "database/players.h"
#include "engine/engine_internal.h"
#include "personnel/personnel.h"

#define MIN_KICKER_RANGE 20
#define MAX_KICKER_RANGE 65
#define KICKER_RANGE_BASE 25
#define RANGE_BLEND 52
#define TRAILING_MARGIN 4
#define TRAILING_PENALTY 3
#define SHORT_RANGE_LIMIT 47
#define SHORT_RANGE 30
#define GOAL_TO_SPOT 17
#define NO_MEMO_TEAM (-1)

int Get_Kicker_Range(int nTeam, int nSlot) {
    if (!Is_Valid_Player_Index(nTeam, nSlot))
        return MIN_KICKER_RANGE;
    int nDistance = (int)Get_Player_Rating(nTeam, nSlot, RATING_FG_DISTANCE);
    int nAccuracy = (int)Get_Player_Rating(nTeam, nSlot, RATING_FG_ACCURACY);
    return Min_Int((nDistance * 3 + nAccuracy) / 10 + KICKER_RANGE_BASE, MAX_KICKER_RANGE);
}

// The first uninjured kicker; NO_SLOT_BYTE when the team has none even after filling its minimums.
static uint8_t Find_Uninjured_Kicker(int nTeam) {
    if (Count_Team_Uninjured_Position_Players(nTeam, POS_K) == 0) {
        Fill_Team_Position_Minimums(nTeam);
        if (Count_Team_Uninjured_Position_Players(nTeam, POS_K) == 0)
            return NO_SLOT_BYTE;
    }
    return Get_Team_Uninjured_Position_Player(nTeam, POS_K, 0);
}

// The range of each side's kicker, kept through a game no person watches against the version of
// the team's players: an injury, a rating or a change of slots notes a new one. A team that had
// to fill its kickers is worked out anew every time.
typedef struct KICKER_RANGE_MEMO {
    int nTeam;  // NO_MEMO_TEAM while nothing is kept
    int nRange;
    uint64_t uVersion;
} KICKER_RANGE_MEMO;

static const GAME* s_pRangeGame = NULL;
static KICKER_RANGE_MEMO s_aRangeMemo[2];

void Open_Kicker_Range_Memo(const GAME* pGame) {
    s_pRangeGame = pGame;
    for (KICKER_RANGE_MEMO& memo : s_aRangeMemo)
        memo = {NO_MEMO_TEAM, 0, 0};
}

void Close_Kicker_Range_Memo(void) {
    Open_Kicker_Range_Memo(NULL);
}

static int Work_Out_Kicker_Range(int nTeam) {
    return Get_Kicker_Range(nTeam, Find_Uninjured_Kicker(nTeam));
}

static int Get_Offence_Kicker_Range(GAME* pGame, int nTeam, int bSide) {
    if (pGame != s_pRangeGame || !Are_Derived_Caches_On() || Is_Game_Watched(pGame))
        return Work_Out_Kicker_Range(nTeam);
    KICKER_RANGE_MEMO* pMemo = &s_aRangeMemo[bSide];
    uint64_t uVersion = Get_Team_Players_Version(nTeam);
    if (pMemo->nTeam == nTeam && pMemo->uVersion == uVersion && uVersion != 0)
        return pMemo->nRange;
    if (Count_Team_Uninjured_Position_Players(nTeam, POS_K) == 0)
        return Work_Out_Kicker_Range(nTeam);
    int nRange = Work_Out_Kicker_Range(nTeam);
    *pMemo = {nTeam, nRange, uVersion};
    return nRange;
}

// The farthest yard line from which the offence kicks: a short range for a weak kicker, and a
// step closer when it trails by 4 or more in the second half.
int Get_Field_Goal_Range(GAME* pGame) {
    if (pGame == NULL)
        return SHORT_RANGE;
    int nTeam = Get_Offensive_Team(pGame);
    int nSide = Get_Offensive_Side(pGame);
    int nBlend = (Get_Offence_Kicker_Range(pGame, nTeam, nSide) + RANGE_BLEND) / 2;
    if (pGame->nClock >= 2 * QUARTER_SECONDS &&
        pGame->anScores[1 - nSide] - pGame->anScores[nSide] >= TRAILING_MARGIN)
        nBlend -= TRAILING_PENALTY;
    return nBlend < SHORT_RANGE_LIMIT ? SHORT_RANGE : nBlend - GOAL_TO_SPOT;
}
