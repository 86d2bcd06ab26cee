// The database's public headers together.
#pragma once

#include "database/league_block.h"
#include "database/league.h"
#include "database/teams.h"
#include "database/players.h"
#include "database/player_stats.h"
#include "database/finances.h"
#include "database/games.h"
#include "database/saved_games.h"
