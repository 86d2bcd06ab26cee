// Find Players' search: which rosters it looks through, and whether a player is within the limits
// of a position, age, salary, ratings and a part of the name.
#include <ctype.h>
#include <string.h>

#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "personnel/personnel.h"

#define FANTASY_MODE_OFF 0

// Works in place, so callers pass copies; the cast to unsigned char keeps toupper defined for
// bytes above 127.
static void Upper_Case(char* szText) {
    for (char* p = szText; *p; p++)
        *p = (char)toupper((unsigned char)*p);
}

// The hall of fame is never searched, draft-pool rosters only while gDraftRound < DRAFT_ROUNDS,
// and otherwise active teams and the free agents.
int Is_Searched_Roster(int nTeam) {
    if (nTeam == HALL_OF_FAME_TEAM)
        return 0;
    if (Is_Draft_Pool_Team(nTeam))
        return gDraftRound < DRAFT_ROUNDS;
    return Is_Team_Active(nTeam) || nTeam == FREE_AGENT_TEAM;
}

// Fails at the first key rating below its limit; a negative index skips that slot. Ratings are
// truncated first, so 59.9 against a limit of 60 fails.
static int Has_Key_Ratings(int nTeam, int nSlot, const FIND_PLAYERS_LIMITS* pLimits) {
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    for (int i = 0; i < FIND_PLAYERS_RATINGS; i++) {
        int nRating = Get_Position_Rating_Index(nPosition, i);
        if (nRating >= 0 && (int)Get_Player_Rating(nTeam, nSlot, nRating) < pLimits->anRatings[i])
            return 0;
    }
    return 1;
}

// A position outside 0..POSITION_COUNT-1 means any position, and then the key-rating limits are
// not checked either.
int Is_Found_Player(int nTeam, int nSlot, const FIND_PLAYERS_LIMITS* pLimits) {
    int bAnyPosition = pLimits->nPosition < 0 || pLimits->nPosition >= POSITION_COUNT;
    if (!bAnyPosition && Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) != pLimits->nPosition)
        return 0;
    // An age equal to nMaxAge is already rejected.
    if (Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY) > pLimits->nMaxSalary ||
        Get_Player_Exact_Age(nTeam, nSlot) >= pLimits->nMaxAge ||
        Get_Player_Stat(nTeam, nSlot, SEASON_PREDICTED, PEAK_GRADE) < pLimits->nMinPeak ||
        Get_Player_Stat(nTeam, nSlot, SEASON_PREDICTED, OVERALL_GRADE) < pLimits->nMinOverall)
        return 0;
    // The name is a case-blind substring match; it is copied because Upper_Case writes in place
    // and the limits are const.
    if (pLimits->szName[0]) {
        char szFull[PLAYER_NAME_TEXT_SIZE];
        char szWanted[FIND_PLAYERS_NAME_SIZE];
        Get_Player_Full_Name(nTeam, nSlot, szFull, sizeof szFull);
        safe_strncpy(szWanted, pLimits->szName, sizeof szWanted);
        Upper_Case(szFull);
        Upper_Case(szWanted);
        if (!strstr(szFull, szWanted))
            return 0;
    }
    // In a fantasy draft, players already drafted elsewhere are left out.
    if (Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT) != FANTASY_MODE_OFF &&
        Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFTED_TO) != NO_TEAM)
        return 0;
    return bAnyPosition || Has_Key_Ratings(nTeam, nSlot, pLimits);
}
