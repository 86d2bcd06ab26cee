// Saving the league: its save name, then the file.
#include "game/saved_game_actions.h"

#include "database/league.h"
#include "database/saved_games.h"
#include "season/season.h"

ACTION_RESULT Refresh_Default_Save_Name(void) {
    Update_Default_Save_Name();
    return Action_Done(0);
}

int Save_Game(const char* szName, const char* szPath) {
    Set_Saved_Game_Name(szName);
    int nResult = Save_Game_Keeping_Week(szPath);
    Action_Done(0);
    return nResult;
}
