// A season database build that replaces the league in memory: the open league is kept aside, a
// built league that can be played starts as a new game, and otherwise the kept league comes back.
#include "database/league.h"
#include "database/players.h"
#include "database/saved_games.h"
#include "database/saved_games_writes.h"
#include "game/game.h"
#include "tools/tools.h"

// A league the builder left whole enough to play: teams with players.
static int Is_Built_League_Playable(void) {
    return Count_Active_Teams() >= 2 && Count_Players(ALL_ROSTERS, ALL_ROSTERS) > 0;
}

// How many databases the kind of build made.
static int Build_Databases(int nKind, int nYear) {
    switch (nKind) {
    case DATABASE_BUILD_MODERN: return Create_Universe_For_Year(nYear) == BUILD_OK;
    case DATABASE_BUILD_HISTORICAL: return Create_Historical_Universes(nYear, nYear);
    default: return Create_All_Historical_Universes();
    }
}

int Build_League_As_New_Game(int nKind, int nYear) {
    int bKept = gDatabaseLoaded && Keep_League_Copy();
    int nBuilt = Build_Databases(nKind, nYear);
    if (nBuilt > 0 && Is_Built_League_Playable()) {
        if (bKept)
            Drop_League_Copy();
        Start_Built_Game();
        return nBuilt;
    }
    if (bKept && Put_Back_League_Copy())
        Rebuild_Tables_After_League_Change();
    return 0;
}
