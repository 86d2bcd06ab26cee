// The watched game's calls a person makes on the game-day screen: the play called for the side
// now calling (or left to the computer), a timeout, the game played on without watching to the
// next quarter or to its end, and the click that starts the next play. Which playbook page the
// picker shows, the play it previews and the game the Games page shows are view settings the
// screen keeps itself.
#pragma once

#include "database/games.h"
#include "game/league_actions.h"

// The person's call nPlay for the live game's open call: a kicking play at a kickoff (0..9), else
// a play of the calling side's playbook. Refused with no open call or a play not in the playbook.
ACTION_RESULT Call_Watched_Play(int nPlay);
// The computer calls the open call for the person (the Playbook button).
ACTION_RESULT Let_Computer_Call_Play(void);
// Whether the clock of pGame stands already: a timeout would not stop it.
int Is_Game_Clock_Stopped(const GAME* pGame);
// A timeout called for the side nSide (VISITOR_SIDE, HOME_SIDE) of pGame: the clock stops and the
// side has one timeout fewer. Refused while the clock stands and with no timeout left in the half.
ACTION_RESULT Call_Timeout(GAME* pGame, int nSide);
// pGame played on unwatched to the start of its next quarter, or to its end.
ACTION_RESULT Finish_Watched_Quarter(GAME* pGame);
ACTION_RESULT Finish_Watched_Game(GAME* pGame);
// The click that starts the next play ends the wait for it. Refused when nothing waits.
ACTION_RESULT Continue_Watched_Game(void);
