// A game under way for the game-day tests: the live game at a down, the home side with the ball,
// no play called yet.
#pragma once

#include "database/games.h"

void Start_Test_Live_Game(GAME* pGame, int nVisitor, int nHome, int nDown);
