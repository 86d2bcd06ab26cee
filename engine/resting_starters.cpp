// When a fourth-quarter margin lets the starters rest.
#include <stdlib.h>

#include "database/games.h"
#include "database/teams.h"
#include "engine/engine_internal.h"

#define SAFE_MARGIN 16
#define MEANINGLESS_MARGIN 9
#define BLOWOUT_EXTRA 7
#define LATE_SECONDS 360
#define LATE_SEASON_GAMES 4
#define LOSING_RECORD 500

// The standings a team's contention reads do not change while a game is played (it counts once
// it is over), so the answers for the game's two teams are kept from its start to its end.
static const GAME* s_pContentionGame = NULL;
static int s_abContentionKept[2];
static int s_abInContention[2];

void Open_Contention_Memo(const GAME* pGame) {
    s_pContentionGame = pGame;
    s_abContentionKept[VISITOR_SIDE] = s_abContentionKept[HOME_SIDE] = 0;
}

void Close_Contention_Memo(void) {
    Open_Contention_Memo(NULL);
}

static int Is_Game_Team_In_Contention(GAME* pGame, int nTeam) {
    if (pGame != s_pContentionGame || !Are_Derived_Caches_On())
        return Is_Team_In_Contention(nTeam);
    for (int nSide = VISITOR_SIDE; nSide <= HOME_SIDE; nSide++) {
        if (pGame->anTeams[nSide] != nTeam)
            continue;
        if (!s_abContentionKept[nSide]) {
            s_abInContention[nSide] = Is_Team_In_Contention(nTeam);
            s_abContentionKept[nSide] = 1;
        }
        return s_abInContention[nSide];
    }
    return Is_Team_In_Contention(nTeam);
}

// A game between two teams out of contention late in the season means little.
static int Is_Meaningless_Game(GAME* pGame) {
    int nWinner = Get_Game_Winner(pGame);
    int nLoser = Get_Game_Loser(pGame);
    if (nWinner == NO_TEAM || nLoser == NO_TEAM)
        return 0;
    int nSeasonGames = Min_Int(Get_Universe_Stat(UNIVERSE_SEASON_GAMES), MAX_SEASON_GAMES);
    return Get_Team_Games_Played(nWinner) >= nSeasonGames - LATE_SEASON_GAMES &&
           Get_Team_Winning_Percentage(nWinner) <= LOSING_RECORD &&
           Get_Team_Winning_Percentage(nLoser) <= LOSING_RECORD &&
           !Is_Game_Team_In_Contention(pGame, nWinner) &&
           !Is_Game_Team_In_Contention(pGame, nLoser);
}

int Should_Rest_Starters(GAME* pGame) {
    if (pGame == NULL || Get_Game_Quarter(pGame) != 4)
        return 0;
    int nMargin = abs(pGame->anScores[HOME_SIDE] - pGame->anScores[VISITOR_SIDE]);
    int nSafe = Is_Meaningless_Game(pGame) ? MEANINGLESS_MARGIN : SAFE_MARGIN;
    return nMargin >= nSafe + BLOWOUT_EXTRA ||
           (Get_Game_Seconds_Left(pGame) < LATE_SECONDS && nMargin >= nSafe);
}
