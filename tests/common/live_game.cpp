/*
 * Makes the given game the live game after clearing it, with both sides set, the home side holding
 * the ball, 10 yards to go and no calls made (-1).
 */
#include "common/live_game.h"

#include "database/games_writes.h"
#include "engine/engine.h"

void Start_Test_Live_Game(GAME* pGame, int nVisitor, int nHome, int nDown) {
    gLiveGame = pGame;
    Clear_Game(pGame);
    pGame->anTeams[VISITOR_SIDE] = nVisitor;
    pGame->anTeams[HOME_SIDE] = nHome;
    pGame->nPossession = nHome;
    pGame->nFlags = nDown;
    pGame->nYardLine = 65;
    pGame->nYardsToGo = 10;
    pGame->currentPlay.nOffensiveCall = -1;
    pGame->currentPlay.nDefensiveCall = -1;
}
