// A league put back in memory without a file read: the tables a load builds, built again.
#include "database/games.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "game/game.h"
#include "game/game_internal.h"
#include "season/season.h"

void Show_Draft_Menu_Kind(void) {
    Host_League_Changed(Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT) >= 1 ? HOST_DRAFT_MENU_ON
                                                                       : HOST_DRAFT_MENU_OFF);
}

void Rebuild_Tables_After_League_Change(void) {
    gLiveGame = NULL;
    gActiveTeamCount = Count_Active_Teams();
    Rebuild_Player_Name_Hash();
    Rebuild_Ostrel_ID_Hash();
    Rebuild_Player_ID_Hash();
    Show_Draft_Menu_Kind();
}
