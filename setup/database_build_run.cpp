// A season database build started from Advanced Tools: it replaces the league in memory, so it
// goes on only when the user agrees, with the open game offered for saving first and kept aside; a
// build that leaves no playable league puts it back, and a built league starts as a new game.
#include "database/league.h"
#include "database/players.h"
#include "database/saved_games.h"
#include "game/game.h"
#include "pages/pages.h"
#include "setup/setup.h"
#include "shell/shell.h"

#define BUILD_CAPTION "Create Database"

// 1 when no game is open, or the user lets the build replace it (its changes saved if he wants).
static int Agree_To_Replace_Game(void) {
    if (!gDatabaseLoaded)
        return 1;
    if (Do_Message_Box("Building a database replaces the game in progress.\n\nContinue?",
                       BUILD_CAPTION, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return 0;
    return Confirm_Save_Changes(Get_Main_Window());
}

// The started game on the screen: the bars, the Standings page and the title.
static void Show_Built_Game(void) {
    if (gButtonBar)
        Repaint_Bars();
    else
        Create_Button_Bar();
    Show_News_Page(STANDINGS_PAGE);
    Update_Main_Window_Title();
}

int Run_Database_Build(int nKind, int nYear) {
    if (!Agree_To_Replace_Game())
        return 0;
    int nBuilt = Build_League_As_New_Game(nKind, nYear);
    if (nBuilt > 0)
        Show_Built_Game();
    return nBuilt;
}
