// The interface table: what the pages, the dialogs and the setup give the shell, which includes
// none of them. The shell sits under them and only looks their procedures up: the dialogs by
// template id, the main window's pages by page id, and the rest by entry. The program's start
// fills the table (Install_Interface_Entries in setup) before the shell runs.
#pragma once

#include "platform/windows.h"

struct GAME;

// ---- the main window's pages ---------------------------------------------------------------------
#define STANDINGS_PAGE 40030
#define LEADERS_PAGE 40032
#define FINANCES_PAGE 40034
#define CALENDAR_PAGE 40036
#define HALL_OF_FAME_PAGE 40037
#define PLAYOFFS_PAGE 40069
#define DRAFT_PAGE 40070
#define CHAMPIONS_PAGE 40074
#define GAMES_PAGE 40086
#define STARTUP_PAGE 0
#define PAGE_AREA_BARS_HEIGHT 36       // the button bar
#define PAGE_AREA_BARS_HEIGHT_NEWS 60  // the button bar and the news bar

// A page of the main window: its id (the menu command that opens it), its painter, and its hover
// test (0 or a cursor code) and click, which get the point in the 768 x 507 design space.
typedef struct MAIN_PAGE {
    int nId;
    void (*pPaint)(HDC hdc);
    int (*pHover)(int x, int y);
    void (*pClick)(int x, int y);
} MAIN_PAGE;

extern int gLastPaintedPage;  // -1 paints the shown page anew

// ---- the table -----------------------------------------------------------------------------------
typedef struct DIALOG_ENTRY {
    int idDialog;
    DLGPROC pProc;
} DIALOG_ENTRY;

typedef struct INTERFACE_TABLE {
    const DIALOG_ENTRY* pDialogs;  // every dialog the launcher opens, by template id
    int nDialogs;

    // the pages
    const MAIN_PAGE* (*pFindMainPage)(int nPage);  // null for an id outside the page table
    void (*pShowNewsPage)(int nPage);              // the page kept in the league, then shown
    void (*pShowPageOnScreen)(int nPage);          // the screen's part alone
    void (*pPaintNewsPage)(HDC hdc, const PAINTSTRUCT* pPaint);
    void (*pRecordNewsPageArea)(void);
    void (*pPrepareShownPageFigures)(void);
    void (*pClearFieldPlayerTables)(void);
    int (*pHandleGameScreenCommand)(int idCommand);  // 1 when the game screen took the command
    void (*pDrawLiveScore)(struct GAME* pGame);
    void (*pRunWatchedGameStep)(int nStep, struct GAME* pGame);

    // the dialogs
    int (*pOpenContractOffer)(HWND hWnd, int nTeam, int nSlot);  // 1 signed, 0 declined
    void (*pStartTradeOfferForPlayer)(int nTeam, int nSlot);
    void (*pRefreshPlayerList)(void);  // the open Sortable Stats list, when one is open

    // the setup
    void (*pRunGameMatchup)(int nHome, int nVisitor);
    int (*pConfirmRetirement)(void);           // 1 when the user retires
    int (*pConfirmSaveChanges)(HWND hParent);  // 1 when the caller may go on
    int (*pOpenSaveGameDialog)(HWND hParent);  // 1 when the league was saved
    void (*pStopPlayWithMessage)(const char* szCaption, const char* szText);
    void (*pShowBuildDate)(HWND hDlg);
    int (*pImportOldSavedGames)(void);
    int (*pEnsureFameFile)(void);
    void (*pSetFameFileValue)(int nIndex, int nValue);
    void (*pShowUpdateReminder)(void);
} INTERFACE_TABLE;

void Install_Interface_Table(const INTERFACE_TABLE* pTable);
// The installed table; before Install_Interface_Table, one that has no entry at all.
const INTERFACE_TABLE* Get_Interface_Table(void);
int Is_Interface_Table_Installed(void);
DLGPROC Find_Dialog_Proc(int idDialog);  // null for an id no folder gave
int Is_News_Page_Shown(void);
