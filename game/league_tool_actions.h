// The commissioner's league tools that change the league itself (Advanced Tools).
#pragma once

#include "game/league_actions.h"

// Every all-time leader list erased.
ACTION_RESULT Clear_All_Time_Leaders(void);
// The season's ratings file read over the players (its report shown), and a rating it left
// missing filled in.
ACTION_RESULT Load_Player_Ratings_File(void);
