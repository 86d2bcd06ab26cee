// Saving the league under a name the person gives.
#pragma once

#include "game/league_actions.h"

// The save name brought up to the league's season, while it is still the name the game gave.
ACTION_RESULT Refresh_Default_Save_Name(void);
// The league saved as szName to szPath: SAVE_OK or the failure (database/saved_games.h). A watched
// game saved in the middle of its week resumes there when the file is opened.
int Save_Game(const char* szName, const char* szPath);
