// The play picker of a human coach on the game-day screen: ten diagrams of one playbook page, the
// page tabs with their key badges, the preview under the mouse and the call by click or key. The
// calls go into the live game's current play, where the engine's wait loop finds them. Hover and
// click read the same design point, so what lights up is what a click calls.
#include "database/games.h"
#include "engine/playbooks.h"
#include "game/game_day_actions.h"
#include "pages/game_screen_internal.h"

// Runs the calling half of the game-day screen, painting the centre by call stage: the calling
// side's grid of PICKER_CELLS diagrams with page tabs and a preview strip, both called diagrams
// once calls are made, or the game tiles otherwise. Mouse moves go through Click_Play_Selector,
// which records the point, marks every play to be skipped except the old and new previews, stores
// the hovered play as the side's preview and repaints only those cells. Clicks and command keys
// reach Call_Picker_Play or Show_Picker_Page. The hover point, the per-play marks, the picked
// plays and the selector pages are shared by painting and input.
#define NO_PREVIEW (-1)
// Ten play command ids map to cells 0 to 9 by subtracting PLAY_KEY_FIRST, so 40118 calls cell 2.
// The six page ids map to pages 0 to 5 the same way.
#define PLAY_KEY_FIRST 40116
#define PLAY_KEY_LAST 40125
#define PAGE_KEY_FIRST 40126
#define PAGE_KEY_LAST 40131
// A click in the tab band becomes a page by (x - 154) / 99, so x = 300 picks page 1 and x = 160
// picks page 0.
#define PAGE_TAB_LEFT 154
#define PAGE_TAB_STEP 99
#define PLAYBOOK_BUTTON_LEFT 25
#define PLAYBOOK_BUTTON_RIGHT 84
#define STRIP_TOP 487
#define STRIP_BOTTOM 500
#define PICKER_FONT 5
// Per-play paint marks: MARK_DRAW paints the cell, MARK_SKIP leaves it alone, and MARK_INVALIDATE
// paints it and also invalidates its window rectangle.
#define MARK_DRAW 0
#define MARK_SKIP 1
#define MARK_INVALIDATE 2
#define CALLED_FONT 2
#define LONG_DESCRIPTION 76

// Indexed by play number, not by cell. Each mouse event sets every entry to skip before marking
// the changed previews, while Clear_Play_Picker_Marks sets all to draw so a full paint draws every
// cell.
static int anPickerMarks[PICKER_PLAY_MARKS];
int gAutoPlayNoticeShown = 0;  // the Playbook button's notice, once a run (not saved)
// The last point passed to Click_Play_Selector, in design units. A negative x means none has been
// seen yet, and Hover_Picker_Again then does nothing.
static POINT ptPickerHover = {-1, -1};

// ---- what the screen calls ----------------------------------------------------------------------

int Get_Picker_Side(void) {
    // Only the three calling stages yield a side; every other stage, calls made included, gives
    // PICKER_NONE.
    switch (Get_Play_Call_Stage()) {
    case STAGE_OFFENCE_CALLS: return PICKER_OFFENCE;
    case STAGE_DEFENCE_CALLS: return PICKER_DEFENCE;
    case STAGE_KICKOFF_CALL: return PICKER_KICKING;
    default: return PICKER_NONE;
    }
}

int Get_Picker_Team(int nSide) {
    if (gLiveGame == NULL)
        return DEFAULT_PLAYBOOK;
    // Offence, kicking and PICKER_NONE all read the offensive team; only the defence reads the
    // defensive one.
    return nSide == PICKER_DEFENCE ? Get_Defensive_Team(gLiveGame) : Get_Offensive_Team(gLiveGame);
}

int Get_Picker_Page_Count(int nSide) {
    if (nSide == PICKER_OFFENCE)
        return OFFENSIVE_CATEGORY_COUNT;
    return nSide == PICKER_DEFENCE ? DEFENSIVE_CATEGORY_COUNT : 1;
}

int Get_Picker_Page(int nSide) {
    if (nSide == PICKER_KICKING || nSide == PICKER_NONE)
        return 0;
    int nPage = nSide == PICKER_OFFENCE ? gOffensiveSelectorPage : gDefensiveSelectorPage;
    // A stored page past the count reads as the last page and a negative one as page 0, so the
    // cell-to-play mapping stays within the playbook.
    return Clamp(nPage, 0, Get_Picker_Page_Count(nSide) - 1);
}

static int Get_Picker_Play(int nSide, int nCell) {
    // Kickoffs have one page, so the cell is the play. Otherwise page 2, cell 3 gives 2 *
    // PICKER_CELLS + 3, which is 23 for ten cells.
    return nSide == PICKER_KICKING ? nCell : Get_Picker_Page(nSide) * PICKER_CELLS + nCell;
}

// During the calling stages this returns the hover preview, and a kickoff uses the offensive
// preview. Once both calls are made it returns the real calls from the current play. Any other
// stage gives NO_PREVIEW.
int Get_Shown_Play_Call(int bDefence) {
    switch (Get_Play_Call_Stage()) {
    case STAGE_OFFENCE_CALLS:
    case STAGE_KICKOFF_CALL: return gPickedOffensivePlay;
    case STAGE_DEFENCE_CALLS: return gPickedDefensivePlay;
    case STAGE_CALLS_MADE:
        return bDefence ? gLiveGame->currentPlay.nDefensiveCall
                        : gLiveGame->currentPlay.nOffensiveCall;
    default: return NO_PREVIEW;
    }
}

// The panels light each side by its own playbook: the side that calls shows its preview; the
// other side's call stays hidden until both are made.
int Get_Side_Shown_Call(int bDefence) {
    switch (Get_Play_Call_Stage()) {
    case STAGE_OFFENCE_CALLS:
    case STAGE_KICKOFF_CALL: return bDefence ? NO_PREVIEW : gPickedOffensivePlay;
    case STAGE_DEFENCE_CALLS: return bDefence ? gPickedDefensivePlay : NO_PREVIEW;
    default: return Get_Shown_Play_Call(bDefence);
    }
}

int Is_Play_Call_Shown(int nPlay) {
    // Compares play numbers only, so a number lit for either side counts. A negative play is never
    // shown.
    return nPlay >= 0 && (nPlay == Get_Shown_Play_Call(0) || nPlay == Get_Shown_Play_Call(1));
}

void Clear_Play_Picker_Marks(void) {
    for (int& nMark : anPickerMarks)
        nMark = MARK_DRAW;
}

// ---- geometry -----------------------------------------------------------------------------------

void Get_Play_Picker_Cell_Rect(int nColumn, int nRow, RECT* pRect) {
    pRect->left = PICKER_LEFT + PICKER_CELL_WIDTH * nColumn;
    pRect->top = PICKER_TOP + PICKER_CELL_HEIGHT * nRow;
    pRect->right = pRect->left + PICKER_CELL_WIDTH;
    pRect->bottom = pRect->top + PICKER_CELL_HEIGHT;
}

// Cells are tested in row-major order with right and bottom edges exclusive, so the index is row *
// PICKER_COLUMNS + column. A point outside every cell gives -1.
int Get_Picker_Cell_At(int x, int y) {
    for (int nCell = 0; nCell < PICKER_CELLS; nCell++) {
        RECT rect;
        Get_Play_Picker_Cell_Rect(nCell % PICKER_COLUMNS, nCell / PICKER_COLUMNS, &rect);
        if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom)
            return nCell;
    }
    return -1;
}

static void Get_Diagram_Cell(int nCell, RECT* pRect) {
    // The diagram is drawn 4 units short of the hit rectangle on the right and bottom, leaving a
    // gap. Hover and invalidation still use the full rectangle, so the gap belongs to its cell.
    Get_Play_Picker_Cell_Rect(nCell % PICKER_COLUMNS, nCell / PICKER_COLUMNS, pRect);
    pRect->right -= 4;
    pRect->bottom -= 4;
}

// ---- painting -----------------------------------------------------------------------------------

static COLORREF Get_Note_Colour(void) {
    return gDarkText ? RGB(30, 30, 130) : RGB(255, 215, 215);
}

static void Restore_Design_Area(HDC hdc, RECT rect) {
    // The rectangle is taken by value, so scaling it to window units leaves the caller's design
    // rectangle untouched.
    Scale_Design_Rect(&rect);
    Restore_Page_Background(hdc, &rect);
}

static void Draw_Defensive_Grades_Strip(HDC hdc, int nTeam, int nPlay) {
    char szGrade[64];
    // This first call is made only for its return, which picks the long or short layout; its text
    // is overwritten in the loop.
    int bLong = Get_Defensive_Play_Grade_Text(szGrade, sizeof(szGrade), 0, nTeam, nPlay, 1, 1);
    static const int anKinds[4] = {0, 1, 3, 5};
    static const int anLong[4] = {16, 136, 513, 633};
    static const int anShort[4] = {16, 76, 633, 693};
    for (int k = 0; k < 4; k++) {
        Get_Defensive_Play_Grade_Text(szGrade, sizeof(szGrade), anKinds[k], nTeam, nPlay, 1, 1);
        // Each of the four grades takes its left edge from the long or short table with a width of
        // 120 or 60. The first two are left aligned and the last two right aligned.
        int nLeft = bLong ? anLong[k] : anShort[k];
        RECT rect = {nLeft, STRIP_TOP, nLeft + (bLong ? 120 : 60), STRIP_BOTTOM};
        UINT uAlign = k < 2 ? DT_LEFT : DT_RIGHT;
        Draw_Page_Text_In_Font(hdc, 2, szGrade, Get_Note_Colour(), rect, uAlign | DT_SINGLELINE);
    }
}

static void Draw_Preview_Strip(HDC hdc, int nSide, int nTeam, int nPlay, int bRestore) {
    RECT strip = {PICKER_LEFT, STRIP_TOP, 758, STRIP_BOTTOM};
    // With bRestore the strip's background is put back first, so the previous play's text does not
    // stay under the new one.
    if (bRestore)
        Restore_Design_Area(hdc, strip);
    char szText[PLAY_DESCRIPTION_SIZE];
    Get_Play_Description_By_Side(nTeam, nSide, nPlay, szText, sizeof(szText));
    Draw_Page_Text_In_Font(hdc, 2, szText, gDarkText ? RGB(130, 30, 30) : RGB(255, 249, 69), strip,
                           DT_CENTER | DT_SINGLELINE);
    // The offence adds the primary player at the left and the route text from 611. The defence
    // adds its grades, and kickoffs show only the description.
    if (nSide == PICKER_OFFENCE) {
        char szNote[128];
        Format_Primary_Player_Text(szNote, sizeof(szNote), nTeam, nPlay);
        int nLeft = PICKER_LEFT + (Is_Skin_Ice_Or_Fire() ? 3 : 0);
        Draw_Page_Text_In_Font(hdc, 2, szNote, Get_Note_Colour(),
                               RECT{nLeft, STRIP_TOP, 161, STRIP_BOTTOM}, DT_LEFT | DT_SINGLELINE);
        Get_Primary_Route_Text(szNote, sizeof(szNote), nTeam, nPlay, 0);
        Draw_Page_Text_In_Font(hdc, 2, szNote, Get_Note_Colour(),
                               RECT{611, STRIP_TOP, 758, STRIP_BOTTOM}, DT_LEFT | DT_SINGLELINE);
    } else if (nSide == PICKER_DEFENCE) {
        Draw_Defensive_Grades_Strip(hdc, nTeam, nPlay);
    }
}

static int Is_Hover_In(const RECT* pRect) {
    return ptPickerHover.x >= pRect->left && ptPickerHover.x < pRect->right &&
           ptPickerHover.y >= pRect->top && ptPickerHover.y < pRect->bottom;
}

// When the cell marked for invalidation is painted, its rectangle is invalidated. The strip shows
// the last lit play in cell order that is defined for the team, so when the shown call and the
// hovered cell differ, the later cell wins.
static void Draw_Play_Picker(HDC hdc, int nSide, int bRestore) {
    const int nTeam = Get_Picker_Team(nSide);
    int nShownPlay = NO_PREVIEW;
    for (int nCell = 0; nCell < PICKER_CELLS; nCell++) {
        const int nPlay = Get_Picker_Play(nSide, nCell);
        if (anPickerMarks[nPlay] == MARK_SKIP)
            continue;
        RECT cell, hover;
        Get_Diagram_Cell(nCell, &cell);
        Get_Play_Picker_Cell_Rect(nCell % PICKER_COLUMNS, nCell / PICKER_COLUMNS, &hover);
        const int bShown = Is_Play_Call_Shown(nPlay);
        const int bHover = Is_Hover_In(&hover);
        Print_Debug_Message(DTXT_PBPDIAGRAM | DTXT_PBPSELECTOR, "Hilite %d || %d", bShown, bHover);
        Draw_Play_Diagram(&cell, hdc, nTeam, nPlay, PICKER_FONT, nSide, bShown || bHover, 1);
        if (anPickerMarks[nPlay] == MARK_INVALIDATE && gMainWindow)
            Invalidate_Design_Rect(gMainWindow, &hover);
        if ((bShown || bHover) && Is_Play_Defined_By_Kind(nTeam, nSide, nPlay))
            nShownPlay = nPlay;
    }
    if (nShownPlay != NO_PREVIEW)
        Draw_Preview_Strip(hdc, nSide, nTeam, nShownPlay, bRestore);
}

static void Get_Page_Tab_Name(int nSide, int nTeam, int nPage, char* szOut, int nSize) {
    // Kickoffs have one fixed name. Other names are copied from the team's playbook category,
    // capped at PLAYBOOK_CATEGORY_SIZE, and stay empty when the team has no playbook.
    szOut[0] = 0;
    if (nSide == PICKER_KICKING) {
        safe_strncpy(szOut, "Kickoffs", nSize);
    } else if (nSide == PICKER_OFFENCE) {
        const OFFENSIVE_PLAYBOOK* pBook = Get_Team_Offensive_Playbook(nTeam);
        if (pBook)
            safe_strncpy(szOut, pBook->aszCategories[nPage], Min_Int(nSize, PLAYBOOK_CATEGORY_SIZE));
    } else {
        const DEFENSIVE_PLAYBOOK* pBook = Get_Team_Defensive_Playbook(nTeam);
        if (pBook)
            safe_strncpy(szOut, pBook->aszCategories[nPage], Min_Int(nSize, PLAYBOOK_CATEGORY_SIZE));
    }
}

// Draws the Playbook button tab, then one tab per page 99 units apart from x = 159. The current
// page gets the bright colour, and for key-badge teams each tab gets a letter badge at its lower
// right, A for page 0, B for page 1.
void Draw_Playbook_Page_Tabs(HDC hdc) {
    const int nSide = Get_Picker_Side();
    if (nSide == PICKER_NONE)
        return;
    const int nTeam = Get_Picker_Team(nSide);
    Draw_Game_Screen_Tab(hdc, 25, 266, 85, 1);
    Draw_Page_Text_In_Font(hdc, PICKER_FONT, "Playbook", RGB(0, 0, 0), RECT{25, 266, 85, 283},
                           DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    const int nCurrent = Get_Picker_Page(nSide);
    for (int nPage = 0; nPage < Get_Picker_Page_Count(nSide); nPage++) {
        RECT tab = {159 + 99 * nPage, 266, 248 + 99 * nPage, 283};
        char szName[PLAYBOOK_CATEGORY_SIZE + 1];
        Get_Page_Tab_Name(nSide, nTeam, nPage, szName, sizeof(szName));
        Draw_Game_Screen_Tab(hdc, tab.left, tab.top, tab.right, 0);
        COLORREF colour;
        if (nPage == nCurrent)
            colour = gDarkText && !Is_Skin_Ice_Or_Fire() ? RGB(0, 0, 0) : RGB(255, 255, 255);
        else
            colour = Is_Skin_Ice_Or_Fire() ? RGB(170, 170, 170) : RGB(113, 113, 113);
        Draw_Page_Text_In_Font(hdc, 2, szName, colour, tab, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
        if (Is_Key_Badge_Team(nTeam)) {
            char szKey[2] = {(char)('A' + nPage), 0};
            RECT badge = {tab.right - 4, tab.bottom - 8, tab.right + 3, tab.bottom};
            Draw_Key_Badge(&badge, hdc, szKey);
        }
    }
}

static void Draw_Called_Grades(HDC hdc, const RECT* pBox, int nTeam, int nPlay) {
    static const int anKinds[4] = {0, 1, 3, 5};
    // The box is split into four equal columns under its bottom edge. For a box from 11 to 283,
    // the quarter is 68, so grade k starts at 13 + 68k.
    const int nQuarter = (pBox->right - pBox->left) / 4;
    for (int k = 0; k < 4; k++) {
        char szGrade[64];
        Get_Defensive_Play_Grade_Text(szGrade, sizeof(szGrade), anKinds[k], nTeam, nPlay, 1, 0);
        int nLeft = pBox->left + 2 + k * nQuarter;
        Draw_Page_Text_In_Font(hdc, CALLED_FONT, szGrade, Get_Note_Colour(),
                               RECT{nLeft, pBox->bottom + 2, nLeft + nQuarter, pBox->bottom + 13},
                               DT_LEFT | DT_SINGLELINE);
    }
}

// Once a play has run, its result word keeps the down and the side with the ball at its snap:
// while the play is narrated the game already stands at the next down, perhaps with the other
// side's ball. Every play carries its own, skipped ones included.
static int Is_Play_Run(GAME* pGame) {
    return Get_Play_Result(&pGame->currentPlay) != RESULT_NONE;
}

int Get_Shown_Down(GAME* pGame) {
    // After the snap, the down comes from the play's result word rather than from the game flags,
    // which may already stand at the next down.
    if (Is_Play_Run(pGame))
        return pGame->currentPlay.nResult & GAME_FLAG_DOWN_MASK;
    return pGame->nFlags & GAME_FLAG_DOWN_MASK;
}

int Get_Shown_Offence_Side(GAME* pGame) {
    if (Is_Play_Run(pGame))
        return (pGame->currentPlay.nResult & PLAY_WORD_HOME_BALL) ? HOME_SIDE : VISITOR_SIDE;
    return Get_Offensive_Side(pGame);
}

// Both calls side by side: the offence's play in the box of the team with the ball.
static void Draw_Called_Play_Diagrams(HDC hdc) {
    GAME* pGame = gLiveGame;
    if (pGame == NULL)
        return;
    const RECT boxes[2] = {{11, 290, 283, 464}, {481, 290, 753, 464}};
    const int nDown = Get_Shown_Down(pGame);
    const int nOffenceSide = Get_Shown_Offence_Side(pGame);
    const RECT* pOffence = &boxes[nOffenceSide];
    const RECT* pDefence = &boxes[1 - nOffenceSide];
    const int nOffence = pGame->anTeams[nOffenceSide];
    const int nDefence = pGame->anTeams[1 - nOffenceSide];
    const int nOffensiveCall = pGame->currentPlay.nOffensiveCall;
    // On a scrimmage down or conversion the offence diagram gets its route line. The defence
    // diagram and grades follow unless the offence called a punt or field goal. Any other down
    // value draws the offence's call as a kicking diagram alone.
    if (nDown <= FOURTH_DOWN || nDown == CONVERSION_ATTEMPT) {
        Draw_Play_Diagram(pOffence, hdc, nOffence, nOffensiveCall, PICKER_FONT, DIAGRAM_OFFENCE, 0,
                          1);
        char szRoute[64];
        Get_Primary_Route_Text(szRoute, sizeof(szRoute), nOffence, nOffensiveCall, 0);
        Draw_Page_Text_In_Font(hdc, CALLED_FONT, szRoute, Get_Note_Colour(),
                               RECT{pOffence->left + 2, pOffence->bottom + 2, pOffence->right,
                                    pOffence->bottom + 13},
                               DT_LEFT | DT_SINGLELINE);
        int nType = Get_Offensive_Play_Type(nOffence, nOffensiveCall);
        if (nType != PLAY_PUNT && nType != PLAY_FIELD_GOAL) {
            int nDefensiveCall = pGame->currentPlay.nDefensiveCall;
            Draw_Play_Diagram(pDefence, hdc, nDefence, nDefensiveCall, PICKER_FONT,
                              DIAGRAM_DEFENCE, 0, 1);
            Draw_Called_Grades(hdc, pDefence, nDefence, nDefensiveCall);
        }
    } else {
        Draw_Play_Diagram(pOffence, hdc, nOffence, nOffensiveCall, PICKER_FONT, DIAGRAM_KICKING, 0,
                          1);
    }
}

// A stored game shown while another is played unwatched keeps its tiles.
void Draw_Game_Screen_Centre(HDC hdc, int bRestore) {
    if (!Is_Watched_Game_Shown()) {
        Draw_Game_Tiles(hdc);
        return;
    }
    switch (Get_Play_Call_Stage()) {
    case STAGE_OFFENCE_CALLS: Draw_Play_Picker(hdc, PICKER_OFFENCE, bRestore); break;
    case STAGE_DEFENCE_CALLS: Draw_Play_Picker(hdc, PICKER_DEFENCE, bRestore); break;
    case STAGE_KICKOFF_CALL: Draw_Play_Picker(hdc, PICKER_KICKING, bRestore); break;
    case STAGE_CALLS_MADE: Draw_Called_Play_Diagrams(hdc); break;
    default: Draw_Game_Tiles(hdc); break;
    }
}

// The two side panels and the centre painted again over their own background after a preview
// changed; only the cells marked for it are drawn anew.
void Redraw_Game_Side_Panels(void) {
    // Without a back buffer or a window DC nothing is painted.
    if (!Has_Back_Buffer())
        return;
    HDC hdc = Get_Main_Window_DC();
    if (!hdc)
        return;
    SetBkMode(hdc, TRANSPARENT);
    // Each side panel's background is restored from its first player row down to the origin of the
    // middle row, 253 units wide.
    for (int nSide = 0; nSide < 2; nSide++) {
        POINT top, bottom;
        Get_Player_Row_Origin(nSide, 0, &top);
        Get_Player_Row_Origin(nSide, FIELD_PLAYER_ROWS / 2, &bottom);
        Restore_Design_Area(hdc, RECT{top.x, top.y, top.x + 253, bottom.y});
    }
    // The centre is drawn with bRestore set, so the preview strip is wiped before its new text.
    Draw_Game_Screen_Centre(hdc, 1);
    Draw_Game_Side_Panels(hdc);
    Release_Main_Window_DC(hdc);
    // The whole window is invalidated without erasing and updated at once, so the panels drawn
    // into the DC reach the screen.
    if (gMainWindow) {
        InvalidateRect(gMainWindow, NULL, FALSE);
        UpdateWindow(gMainWindow);
    }
}

// ---- calls --------------------------------------------------------------------------------------

// The cell n of the page the picker shows, called for the side now calling.
int Call_Picker_Play(int n) {
    // Returns 1 and forces a repaint only when the watched game took the call. A cell out of
    // range, no calling side or a refused call gives 0.
    const int nSide = Get_Picker_Side();
    if (nSide == PICKER_NONE || n < 0 || n >= PICKER_CELLS ||
        !Call_Watched_Play(Get_Picker_Play(nSide, n)).bDone)
        return 0;
    Force_Page_Repaint();
    return 1;
}

int Show_Picker_Page(int n) {
    // A negative page is treated as page 0. A page is accepted only while the offence or defence
    // calls and only below that side's category count; kickoffs have no pages and return 0.
    if (n < 0)
        n = 0;
    int nStage = Get_Play_Call_Stage();
    if (nStage == STAGE_OFFENCE_CALLS && n < OFFENSIVE_CATEGORY_COUNT)
        gOffensiveSelectorPage = n;
    else if (nStage == STAGE_DEFENCE_CALLS && n < DEFENSIVE_CATEGORY_COUNT)
        gDefensiveSelectorPage = n;
    else
        return 0;
    // The previewed play left the cells with its page: the panels light none until the mouse
    // finds one of the new page's.
    if (nStage == STAGE_OFFENCE_CALLS)
        gPickedOffensivePlay = NO_PREVIEW;
    else
        gPickedDefensivePlay = NO_PREVIEW;
    // Running the hover again at the stored point lets a mouse still over a cell preview the new
    // page's play at once.
    Hover_Picker_Again();
    Force_Page_Repaint();
    return 1;
}

int Handle_Game_Screen_Command(int idCommand) {
    if (idCommand >= PLAY_KEY_FIRST && idCommand <= PLAY_KEY_LAST)
        return Call_Picker_Play(idCommand - PLAY_KEY_FIRST);
    if (idCommand >= PAGE_KEY_FIRST && idCommand <= PAGE_KEY_LAST)
        return Show_Picker_Page(idCommand - PAGE_KEY_FIRST);
    // Any other command continues the watched game and returns whether that step was done.
    return Continue_Watched_Game().bDone;
}

// The Playbook button lets the computer call; the first use in a run explains it.
static void Click_Playbook_Button(void) {
    if (!gAutoPlayNoticeShown) {
        // The flag is set before the box opens, so even a cancelled notice is not shown again, and
        // a later click calls without asking.
        gAutoPlayNoticeShown = 1;
        int nAnswer = Do_Message_Box(
            "Clicking the 'Playbook' button will let the computer choose your play.",
            "Automatic Play Selection", MB_OKCANCEL);
        if (nAnswer != IDOK)
            return;
    }
    Let_Computer_Call_Play();
    Force_Page_Repaint();
}

int Click_Play_Calling_Area(GAME* pGame, int x, int y) {
    // Clicks above the tab band or with no game are not handled here.
    if (y < PICKER_TAB_TOP || pGame == NULL)
        return 0;
    const int bPending = Get_Picker_Side() != PICKER_NONE;
    if (y <= PICKER_TAB_BOTTOM) {
        if (bPending && x >= PLAYBOOK_BUTTON_LEFT && x <= PLAYBOOK_BUTTON_RIGHT) {
            Click_Playbook_Button();
            return 1;
        }
        // Show_Picker_Page rejects pages past the side's count, so clicks past the last tab return
        // 0.
        if (x >= PAGE_TAB_LEFT)
            return Show_Picker_Page((x - PAGE_TAB_LEFT) / PAGE_TAB_STEP);
        return 0;
    }
    int nCell = Get_Picker_Cell_At(x, y);
    return nCell < 0 ? 0 : Call_Picker_Play(nCell);
}

// ---- the mouse over the screen ------------------------------------------------------------------

static int* Get_Preview_Preference(int nSide) {
    // The kickoff shares the offensive preview. PICKER_NONE has no preview and gets NULL.
    if (nSide == PICKER_OFFENCE || nSide == PICKER_KICKING)
        return &gPickedOffensivePlay;
    return nSide == PICKER_DEFENCE ? &gPickedDefensivePlay : NULL;
}

static int Is_Picker_Team_Valid(int nTeam) {
    return Is_Valid_Team(nTeam);
}

// The cell under the point with a pending call: 1 and the preview stored when it moved to a play.
static int Hover_Picker_Cells(int nSide, int x, int y, int* pbStored) {
    // Returns 0 off the cells, 2 when the cell already holds the preview, and 1 otherwise. The
    // stored flag is set only when a new preview was recorded.
    int nCell = Get_Picker_Cell_At(x, y);
    if (nCell < 0)
        return 0;
    const int nTeam = Get_Picker_Team(nSide);
    const int nPlay = Get_Picker_Play(nSide, nCell);
    const int nLimit = nSide == PICKER_OFFENCE ? OFFENSIVE_PLAY_COUNT
                       : nSide == PICKER_DEFENCE ? DEFENSIVE_PLAY_COUNT
                                                 : KICKING_PLAY_COUNT;
    // A play number past the side's count or an invalid team still counts as over a cell, but it
    // leaves the preview unchanged.
    if (!Is_Picker_Team_Valid(nTeam) || nPlay >= nLimit)
        return 1;
    if (!Is_Play_Defined_By_Kind(nTeam, nSide, nPlay))
        return 1;
    int* pPreview = Get_Preview_Preference(nSide);
    if (*pPreview == nPlay)
        return 2;
    Print_Debug_Message(DTXT_PBPDIAGRAM | DTXT_PBPSELECTOR,
                        nSide == PICKER_DEFENCE ? "Changing PBP_DEFENSIVE_PLAY from %d to %d"
                                                : "Changing PBP_OFFENSIVE_PLAY from %d to %d",
                        *pPreview, nPlay);
    *pPreview = nPlay;
    // Only the new preview's cell is marked here; the caller has already marked the old one.
    anPickerMarks[nPlay] = MARK_INVALIDATE;
    *pbStored = 1;
    return 1;
}

void Hover_Picker_Again(void) {
    // Does nothing until a point has been recorded or while no side is calling.
    if (ptPickerHover.x >= 0 && Get_Picker_Side() != PICKER_NONE)
        Click_Play_Selector(ptPickerHover.x, ptPickerHover.y);
}

int Click_Play_Selector(int x, int y) {
    ptPickerHover.x = x;
    ptPickerHover.y = y;
    const int nSide = Get_Picker_Side();
    int* pPreview = Get_Preview_Preference(nSide);
    const int nBefore = pPreview ? *pPreview : NO_PREVIEW;
    // Marking everything to skip and then the old preview to invalidate means the repaint redraws
    // only the previews that changed.
    for (int& nMark : anPickerMarks)
        nMark = MARK_SKIP;
    if (nBefore >= 0 && nBefore < PICKER_PLAY_MARKS)
        anPickerMarks[nBefore] = MARK_INVALIDATE;
    if (Click_Team_Name(0, x, y))
        return 1;
    if (y < PICKER_TAB_TOP) {
        for (int nRow = 0; nRow < FIELD_PLAYER_ROWS; nRow++)
            if (Is_Point_In_Player_Row(nRow, x, y))
                return 1;
        // The Box Score and Play-By-Play buttons sit above the tabs; they act while no call waits.
        return nSide == PICKER_NONE && Is_Point_In_File_Button(x, y);
    }
    if (y <= PICKER_TAB_BOTTOM) {
        // With a call pending, the Playbook button and anything right of x = 153 count.
        if (nSide != PICKER_NONE)
            return x >= PLAYBOOK_BUTTON_LEFT && x <= PLAYBOOK_BUTTON_RIGHT ? 1 : x > 153;
        if (x > 153)
            return Is_Watched_Game_Shown() ? 1 : x <= PAGE_TAB_LEFT + PAGE_TAB_STEP * gCurrentWeek;
        return 0;
    }
    if (nSide == PICKER_NONE)
        return Click_Game_Tile(0, x, y);
    int bStored = 0;
    int nResult = Hover_Picker_Cells(nSide, x, y, &bStored);
    if (nResult == 2)
        return 1;
    // Leaving the cells, or hovering a play that cannot be previewed, drops the old preview and
    // wipes its strip; the repaint then draws the old cell unlit.
    if (!bStored && nBefore != NO_PREVIEW) {
        if (Has_Back_Buffer()) {
            HDC hdc = Get_Main_Window_DC();
            if (hdc) {
                Restore_Design_Area(hdc, RECT{PICKER_LEFT, STRIP_TOP, 758, STRIP_BOTTOM});
                Release_Main_Window_DC(hdc);
            }
        }
        *pPreview = NO_PREVIEW;
    }
    // A repaint is needed only when a preview existed before or a new one was stored.
    if (nBefore != NO_PREVIEW || bStored)
        Redraw_Game_Side_Panels();
    return nResult;
}
