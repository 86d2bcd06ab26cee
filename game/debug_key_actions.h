// The developer's debug keys on the live game (Ctrl+F1..Ctrl+F12).
#pragma once

#include "game/league_actions.h"

// The key's step applied to the live game's scores, ball, clock, yards to go or down, and the
// computer's pending calls made again: 1, or 0 with no live game or for another command.
int Apply_Debug_Key(int idCommand);
