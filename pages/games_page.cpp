// The Games page's own controls: the week tabs and the other games of the week as tiles, the Box
// Score and Play-By-Play buttons that open the reports with the system's browser, the team names
// and the players of the side panels, and the click handler of the whole game-day screen.
#include <string.h>
#include <vector>

#include "database/games.h"
#include "database/players.h"
#include "database/teams.h"
#include "game/game_day_actions.h"
#include "pages/game_screen_internal.h"

#define TAB_FONT 2
#define TILE_FONT 5
#define TILE_COLUMNS 5
#define TILE_WIDTH 150
#define TILE_HEIGHT 56
// TAB_LEFT, TAB_STEP, TAB_TOP and TAB_BOTTOM give the hit-test geometry of the week tabs in design
// units.
#define TAB_LEFT 154
#define TAB_STEP 99
#define TAB_TOP 266
#define TAB_BOTTOM 284
// A tab index taken from a click is capped at WEEK_TABS - 1.
#define WEEK_TABS 6
// Bounds the record-by-record walk in Step_Selected_Game_To_Week.
#define STEP_LIMIT 1000
// Teams with an index above this limit get an empty name on a tile.
#define TEAM_NICKNAME_LIMIT 37
#define OFFENSE_DEPTH_DIALOG 119
// Player rows are numbered as side * PANEL_ROWS + the row within that side's panel.
#define PANEL_ROWS 17
#define REPORT_PATH_SIZE 4096
#define STORED_ROWS 18
// A stored game lists at most STORED_ROWS players per panel, or STORED_ROWS_DARK with the ice or
// fire skin.
#define STORED_ROWS_DARK 15
// The entry of gPostseasonWeeks at this index is the first week that gets no tab and cannot be
// stepped to.
#define FINAL_WEEK_ENTRY 4

// Design coordinates. As Is_In tests them, right and bottom are exclusive.
static const RECT kBoxScoreButton = {346, 105, 422, 120};
static const RECT kRecapButton = {346, 121, 422, 136};

static int Is_In(const RECT* pRect, int x, int y) {
    return x >= pRect->left && x < pRect->right && y >= pRect->top && y < pRect->bottom;
}

int Is_Point_In_File_Button(int x, int y) {
    return Is_In(&kBoxScoreButton, x, y) || Is_In(&kRecapButton, x, y);
}

static int Get_Game_Week(GAME* pGame) {
    return Get_Game_Info(pGame, GAME_INFO_WEEK);
}

// gSelectedGame is an index into the stored game records, and a negative value means that no game
// is selected.
static GAME* Get_Selected_Stored_Game(void) {
    return gSelectedGame < 0 ? NULL : Get_Game_Record(gSelectedGame);
}

// ---- the strip of tabs ---------------------------------------------------------------------------

// The tab picture under a caption whose box starts at nTop: the strip's tabs, or with bLabel the
// plate of the label left of them. Only a tab that is written is drawn.
void Draw_Game_Screen_Tab(HDC hdc, int nLeft, int nTop, int nRight, int bLabel) {
    char szPicture[PAGE_BACKGROUND_NAME_SIZE];
    Copy_Skin_File_Name(szPicture, sizeof(szPicture),
                        bLabel ? "news\\GameTabLabel.png" : "news\\GameTab.png");
    // The label plate is 2 units wider on each side. Both pictures start 2 units above nTop and
    // are 22 units high, and the rect is scaled from design units before drawing.
    RECT rect = {nLeft - (bLabel ? 2 : 0), nTop - 2, nRight + (bLabel ? 2 : 0), nTop + 20};
    Scale_Design_Rect(&rect);
    Draw_Named_Image(hdc, szPicture, rect.left, rect.top, rect.right - rect.left,
                     rect.bottom - rect.top);
}

// ---- week tabs ----------------------------------------------------------------------------------

static int Get_First_Tab_Week(int nWeek) {
    // The first tab shows three weeks before the given one, but never a week before week 0.
    return Max_Int(nWeek - 3, 0);
}

// The tabs cover three weeks before the shown one and two after; returns the shown week's tab.
static int Draw_Score_Week_Tabs(HDC hdc) {
    GAME* pGame = Get_Selected_Stored_Game();
    if (pGame == NULL)
        return 0;
    const int w = Get_Game_Week(pGame);
    const int nFirst = Get_First_Tab_Week(w);
    // Near the start of the season, tabs missing before the shown week are added after it. A shown
    // week of 1 gives weeks 0 to 5, and a shown week of 10 gives weeks 7 to 12. Tabs never reach
    // the current week.
    int nLast = Min_Int(w + 2 + Max_Int(3 - w, 0), gCurrentWeek - 1);
    // With a null hdc nothing is drawn. Click_Score_Week_Tab uses this mode to learn the shown
    // week's tab position.
    if (hdc == NULL)
        return w - nFirst;
    // The tabs sit 4 units lower except with the ice or fire skin.
    const int nDrop = Is_Skin_Ice_Or_Fire() ? 0 : 4;
    Draw_Game_Screen_Tab(hdc, 25, 266 + nDrop, 85, 1);
    Draw_Page_Text_In_Font(hdc, TILE_FONT, "Scores", RGB(0, 0, 0), RECT{25, 266 + nDrop, 85, 285},
                           DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    for (int nWeek = nFirst; nWeek <= nLast; nWeek++) {
        // Weeks from the final entry of gPostseasonWeeks on are not drawn, but they keep their
        // place in the strip.
        if (nWeek >= gPostseasonWeeks[FINAL_WEEK_ENTRY])
            continue;
        int k = nWeek - nFirst;
        char szName[WEEK_NAME_SIZE];
        Get_Week_Short_Name(nWeek, szName, sizeof(szName));
        COLORREF colour;
        if (nWeek == w)
            colour = gDarkText && !Is_Skin_Ice_Or_Fire() ? RGB(0, 0, 0) : RGB(255, 255, 255);
        else
            colour = Is_Skin_Ice_Or_Fire() ? RGB(170, 170, 170) : RGB(113, 113, 113);
        Draw_Game_Screen_Tab(hdc, 159 + 99 * k, 266 + nDrop, 248 + 99 * k, 0);
        Draw_Page_Text_In_Font(hdc, TAB_FONT, szName, colour,
                               RECT{159 + 99 * k, 266 + nDrop, 248 + 99 * k, 285},
                               DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    }
    return w - nFirst;
}

// Moves gSelectedGame one stored record at a time toward the target week, after capping the target
// below the final entry's week. It stops at the first record of that week, at either end of the
// store, or after STEP_LIMIT steps.
void Step_Selected_Game_To_Week(int nWeek) {
    nWeek = Min_Int(nWeek, gPostseasonWeeks[FINAL_WEEK_ENTRY] - 1);
    const int nStored = Count_Stored_Games();
    if (nStored <= 0 || gSelectedGame < 0)
        return;
    for (int nStep = 0; nStep < STEP_LIMIT; nStep++) {
        int nShown = Get_Game_Week(Get_Game_Record(gSelectedGame));
        if (nShown == nWeek)
            return;
        int nNext = gSelectedGame + (nWeek < nShown ? -1 : 1);
        if (nNext < 0 || nNext >= nStored)
            return;
        gSelectedGame = nNext;
    }
}

int Click_Score_Week_Tab(int x, int y) {
    if (y < TAB_TOP || y > TAB_BOTTOM || x < TAB_LEFT || gSelectedGame < 0)
        return 0;
    // The tab index follows from the click's x position: x = 360 gives (360 - 154) / 99 = 2.
    const int k = (x - TAB_LEFT) / TAB_STEP;
    if (k >= gCurrentWeek)
        return 0;
    const int w = Get_Game_Week(Get_Selected_Stored_Game());
    // Subtracting the shown week's tab position from w gives the first tab's week, so the target
    // is that week plus k. With week 10 shown, tab 2 is week 9.
    Step_Selected_Game_To_Week(w + Min_Int(k, WEEK_TABS - 1) - Draw_Score_Week_Tabs(NULL));
    Force_Page_Repaint();
    return 1;
}

// ---- tiles --------------------------------------------------------------------------------------

// The week's other games as tiles: the stored index of each, in home-team order (each team's
// first home game of the shown game's week, the shown one left out).
static std::vector<int> List_Tile_Games(void) {
    std::vector<int> games;
    GAME* pShown = Get_Selected_Stored_Game();
    if (pShown == NULL)
        return games;
    const int nWeek = Get_Game_Week(pShown);
    const int nStored = Count_Stored_Games();
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++)
        for (int n = 0; n < nStored; n++) {
            GAME* pGame = Get_Game_Record(n);
            if (Get_Game_Week(pGame) != nWeek || pGame->anTeams[HOME_SIDE] != nTeam)
                continue;
            // The shown game still ends the search for its home team, so that team gets no tile.
            if (n != gSelectedGame)
                games.push_back(n);
            break;
        }
    return games;
}

// The tile under a point among the week's other games: its number, and the game's index in
// *pGameIndex; -1 for none.
static int Find_Tile_At(int x, int y, int* pGameIndex) {
    const std::vector<int> games = List_Tile_Games();
    for (int nTile = 0; nTile < (int)games.size(); nTile++) {
        const int c = nTile % TILE_COLUMNS, r = nTile / TILE_COLUMNS;
        // Tiles are 150 units apart across, 56 units apart down, and five per row. Each hit box is
        // 126 by 46 units, so tile 7 (column 2, row 1) is {321, 351, 447, 397}.
        RECT hit = {21 + 150 * c, 295 + 56 * r, 147 + 150 * c, 341 + 56 * r};
        if (Is_In(&hit, x, y)) {
            *pGameIndex = games[nTile];
            return nTile;
        }
    }
    return -1;
}

static void Get_Tile_Team_Name(int nTeam, char* szOut, int nSize) {
    szOut[0] = 0;
    if (nTeam > TEAM_NICKNAME_LIMIT)
        return;
    Get_Team_Nickname(nTeam, szOut, nSize);
    // The nickname "Football Team" is replaced by the team's city.
    if (strcmp(szOut, "Football Team") == 0)
        Get_Team_City(nTeam, szOut, nSize);
}

static void Draw_Game_Tile(HDC hdc, GAME* pGame, int nTile) {
    const int x = TILE_WIDTH * (nTile % TILE_COLUMNS), y = TILE_HEIGHT * (nTile / TILE_COLUMNS);
    // A tied score counts the visitor as the winner. The player-of-the-game side below follows the
    // same rule.
    const int nWinner =
        pGame->anScores[HOME_SIDE] > pGame->anScores[VISITOR_SIDE] ? HOME_SIDE : VISITOR_SIDE;
    for (int l = 0; l < 2; l++) {
        COLORREF colour;
        if (l == nWinner)
            colour = Is_Skin_Ice_Or_Fire() || gDarkText ? RGB(0, 0, 0) : RGB(255, 255, 255);
        else
            colour = Is_Skin_Ice_Or_Fire() ? RGB(52, 52, 52)
                     : gDarkText           ? RGB(130, 30, 30)
                                           : RGB(255, 249, 69);
        char szName[TEAM_LABEL_SIZE], szScore[16];
        Get_Tile_Team_Name(pGame->anTeams[l], szName, sizeof(szName));
        Format_String(szScore, sizeof(szScore), "%d", pGame->anScores[l]);
        // Both team lines share one bottom edge, and the second line starts 15 units lower. The
        // name is drawn on the left and the score on the right of the same box.
        RECT box = {x + 31, y + 297 + 15 * l, x + 137, y + 346};
        Draw_Page_Text_In_Font(hdc, TILE_FONT, szName, colour, box, DT_LEFT | DT_SINGLELINE);
        Draw_Page_Text_In_Font(hdc, TILE_FONT, szScore, colour, box, DT_RIGHT | DT_SINGLELINE);
    }
    char szStar[128];
    int nSide = pGame->anScores[VISITOR_SIDE] < pGame->anScores[HOME_SIDE] ? HOME_SIDE
                                                                            : VISITOR_SIDE;
    // The player of the game comes from the winning side and is shown by last name.
    Format_Player_Of_The_Game(pGame, nSide, szStar, sizeof(szStar), 1);
    Draw_Page_Text_In_Font(hdc, 2, szStar, gDarkText ? RGB(30, 30, 130) : RGB(255, 215, 215),
                           RECT{x + 6, y + 327, x + 162, y + 385}, DT_CENTER | DT_WORDBREAK);
}

void Draw_Game_Tiles(HDC hdc) {
    // The list is rebuilt on every call, in the same order as in Find_Tile_At, so that tile
    // numbers match between drawing and clicking.
    const std::vector<int> games = List_Tile_Games();
    for (int nTile = 0; nTile < (int)games.size(); nTile++)
        Draw_Game_Tile(hdc, Get_Game_Record(games[nTile]), nTile);
}

// With bSelect at 0 this only tests whether a tile is under the point. Otherwise it also selects
// that tile's game and repaints the page.
int Click_Game_Tile(int bSelect, int x, int y) {
    int nGame = -1;
    if (Find_Tile_At(x, y, &nGame) < 0)
        return 0;
    if (bSelect) {
        gSelectedGame = nGame;
        Force_Page_Repaint();
    }
    return 1;
}

// ---- buttons, names and rows --------------------------------------------------------------------

static void Draw_File_Button(HDC hdc, const RECT* pRect, const char* szCaption) {
    Draw_Design_Frame_Control(pRect, hdc, DFC_BUTTON, DFCS_BUTTONPUSH);
    Draw_Page_Text_In_Font(hdc, 2, szCaption, gDarkText ? RGB(0, 0, 0) : RGB(255, 255, 255),
                           *pRect, DT_CENTER | DT_WORDBREAK);
}

// A game played unwatched while the page shows a stored one leaves the stored game's controls.
void Draw_Game_Screen_Tabs(HDC hdc) {
    // A watched game shows the playbook page tabs in place of the report buttons and week tabs.
    if (Is_Watched_Game_Shown()) {
        Draw_Playbook_Page_Tabs(hdc);
        return;
    }
    Draw_File_Button(hdc, &kBoxScoreButton, "Box Score");
    Draw_File_Button(hdc, &kRecapButton, "Play-By-Play");
    Draw_Score_Week_Tabs(hdc);
}

// Each side has a name box and a record box. With bClick at 0 a hit only returns 1. A click sets
// gDialogTeam, and it moves gUserTeam only to a human team within the league while not every team
// is computer-run.
int Click_Team_Name(int bClick, int x, int y) {
    const RECT boxes[2] = {{19, 7, 160, 21}, {609, 7, 750, 21}};
    const RECT records[2] = {{190, 7, 228, 21}, {540, 7, 578, 21}};
    GAME* pGame = Get_Displayed_Game();
    if (pGame == NULL)
        return 0;
    for (int nSide = 0; nSide < 2; nSide++) {
        if (!Is_In(&boxes[nSide], x, y) && !Is_In(&records[nSide], x, y))
            continue;
        if (!bClick)
            return 1;
        const int nTeam = pGame->anTeams[nSide];
        gDialogTeam = nTeam;
        if (nTeam >= 0 && nTeam < LEAGUE_TEAM_COUNT && Is_Human_Team(nTeam) && !gAllTeamsComputer)
            gUserTeam = nTeam;
        // During a watched game a click opens the offense depth dialog; otherwise it shows the
        // calendar page.
        if (Is_Watched_Game_Shown())
            Open_Dialog(gMainWindow, OFFENSE_DEPTH_DIALOG);
        else
            Show_News_Page(CALENDAR_PAGE);
        return 1;
    }
    return 0;
}

// The row as its panel draws it.
int Is_Point_In_Player_Row(int nRow, int x, int y) {
    POINT at;
    // Row 20 is side 1, row 3. Its hit box is 253 by 12 units from the row's origin.
    Get_Player_Row_Origin(nRow / PANEL_ROWS, nRow % PANEL_ROWS, &at);
    RECT rect = {at.x, at.y, at.x + 253, at.y + 12};
    return Is_In(&rect, x, y);
}

void Open_Game_Player_Report(int nRow) {
    GAME* pGame = Get_Displayed_Game();
    if (pGame == NULL || nRow < 0 || nRow >= FIELD_PLAYER_ROWS)
        return;
    const int nSide = nRow / PANEL_ROWS, k = nRow % PANEL_ROWS;
    int nTeam, nSlot;
    // A watched game finds the player through the id shown in that field row. A stored game lists
    // its players again with the same row cap its panel uses, and k must be below the count
    // returned.
    if (Is_Watched_Game_Shown()) {
        if (gFieldPlayerIds[nRow] == 0 ||
            !Find_Player_ID_Split(&nTeam, &nSlot, gFieldPlayerIds[nRow]))
            return;
    } else {
        int anIndexes[STORED_ROWS];
        int nMax = Is_Skin_Ice_Or_Fire() ? STORED_ROWS_DARK : STORED_ROWS;
        if (k >= List_Stored_Game_Players(pGame, nSide, anIndexes, nMax) ||
            !Get_Game_Player_Ref(pGame, nSide, anIndexes[k], &nTeam, &nSlot))
            return;
    }
    Open_Scouting_Report(nTeam, nSlot, gMainWindow, NULL);
}

// The box score or the recap: a watched game's file is written first.
static void Open_Game_Report(int bWatched, int bRecap) {
    char szFile[REPORT_FILE_NAME_SIZE];
    if (bWatched && bRecap) {
        Write_Recap_File(0);
        Get_Current_Game_Recap_File_Name(szFile, sizeof(szFile));
    } else if (bWatched) {
        Write_Box_Score_File(0);
        Get_Current_Game_Box_File_Name(szFile, sizeof(szFile));
    } else if (bRecap) {
        Get_Selected_Game_Recap_File_Name(szFile, sizeof(szFile));
    } else {
        Get_Selected_Game_Box_File_Name(szFile, sizeof(szFile));
    }
    // A file that is there and could not be opened the shell tells, with the reason and where.
    if (Shell_Open_In_Working_Folder(gMainWindow, szFile) != SE_ERR_FNF)
        return;
    char szPath[REPORT_PATH_SIZE];
    // The full path is shown so that the user can see where the file was expected.
    Get_Working_Folder_Path(szFile, szPath, sizeof(szPath));
    Show_Message_Box("Error",
                     "Can't find %s file. Please make sure there is a directory labeled "
                     "'Output' in your Football Vanto directory before simulating any more "
                     "games.\n\nIt was looked for at:\n%s",
                     bRecap ? "Game Recap" : "Box Score", szPath);
}

// A click anywhere while "Click to continue..." shows only ends that wait. 1 when the click acted.
int Click_Game_Screen(int x, int y) {
    GAME* pGame = Get_Displayed_Game();
    if (pGame == NULL)
        return 0;
    // The continue check comes first, so a click that ends the wait does nothing else.
    if (Continue_Watched_Game().bDone)
        return 1;
    const int bWatched = Is_Watched_Game_Shown();
    // While a side is picking a play in a watched game, the report buttons are ignored and the
    // click passes on to the later handlers.
    const int bCalling = bWatched && Get_Picker_Side() != PICKER_NONE;
    if (!bCalling && (Is_In(&kBoxScoreButton, x, y) || Is_In(&kRecapButton, x, y))) {
        Open_Game_Report(bWatched, Is_In(&kRecapButton, x, y));
        return 1;
    }
    // Tiles and week tabs exist only for stored games. Tiles are tested before the tab strip.
    if (!bWatched && (Click_Game_Tile(1, x, y) || Click_Score_Week_Tab(x, y)))
        return 1;
    if (Click_Team_Name(1, x, y))
        return 1;
    for (int nRow = 0; nRow < FIELD_PLAYER_ROWS; nRow++)
        if (Is_Point_In_Player_Row(nRow, x, y)) {
            Open_Game_Player_Report(nRow);
            return 1;
        }
    // Any click not taken by the handlers above goes to the play-calling area, whose result is
    // returned.
    return Click_Play_Calling_Area(pGame, x, y);
}
