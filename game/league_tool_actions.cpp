// The Advanced Tools that change the league, through the database's doors.
#include "game/league_tool_actions.h"

#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "database/saved_games_writes.h"
#include "personnel/personnel.h"

ACTION_RESULT Clear_All_Time_Leaders(void) {
    Clear_Record_Book();
    return Action_Done(0);
}

ACTION_RESULT Load_Player_Ratings_File(void) {
    Load_Season_Player_Ratings(1);
    Repair_Missing_Ratings();
    return Action_Done(0);
}
