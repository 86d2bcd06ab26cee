// The shell's table of the host services: the progress window, the message pump, the skinned
// message boxes, the repaints, title, menus and bars, the pages and the live-score box, the
// dialogs the league's code opens and the game-day screen's turns. Installed at start-up.
#include "personnel/personnel.h"
#include "resources/resource.h"
#include "shell/shell.h"

static void Repaint_Window(HWND hWnd) {
    if (hWnd != NULL)
        InvalidateRect(hWnd, NULL, FALSE);
}

// The bars went or came back: the whole client is erased and painted again, so no picture of a
// bar or of a page drawn over their place stays behind, and the team logo above them follows.
static void Repaint_Around_Bars(void) {
    gLastPaintedPage = -1;
    if (gMainWindow != NULL)
        InvalidateRect(gMainWindow, NULL, TRUE);
}

// The changes in a fixed order: what is rebuilt first, then what is painted.
static void Follow_League_Change(unsigned uWhat) {
    if (uWhat & HOST_REDRAW_PAGE) {
        Get_Interface_Table()->pPrepareShownPageFigures();
        gLastPaintedPage = -1;
    }
    if (uWhat & HOST_PLAY_MENU)
        Set_Game_Menu(NULL);
    if (uWhat & HOST_DRAFT_MENU_ON)
        Set_Draft_Menu_Items(1);
    if (uWhat & HOST_DRAFT_MENU_OFF)
        Set_Draft_Menu_Items(0);
    if (uWhat & HOST_BARS_DOWN)
        Take_Down_Bars_For_Draft();
    if (uWhat & HOST_BARS_UP)
        Create_Button_Bar();
    if (uWhat & (HOST_BARS_DOWN | HOST_BARS_UP))
        Repaint_Around_Bars();
    if (uWhat & HOST_TICKER_SCORES)
        Refresh_News_Ticker(0);
    if (uWhat & HOST_TICKER_LINES)
        Refresh_News_Ticker(1);
    if (uWhat & HOST_TITLE)
        Update_Main_Window_Title();
    if (uWhat & HOST_REPAINT)
        Repaint_Window(gMainWindow);
    if (uWhat & HOST_REPAINT_BARS) {
        Repaint_Window(gButtonBar);
        Repaint_Window(gNewsBar);
    }
    if ((uWhat & HOST_REPAINT_NOW) && gMainWindow != NULL)
        UpdateWindow(gMainWindow);
    if ((uWhat & HOST_PLAYER_LIST) && Get_Interface_Table()->pRefreshPlayerList)
        Get_Interface_Table()->pRefreshPlayerList();
    if (uWhat & HOST_NEXT_FANTASY_PICK) {
        // The main window takes the next turn once the dialog that made the pick has returned.
        if (gMainWindow == NULL || !PostMessageA(gMainWindow, WM_NEXT_FANTASY_PICK, 0, 0))
            Next_Fantasy_Draft_Pick();
    }
}

// The dialogs the league's code opens: a human team's Contract Offer (team, slot; IDOK when the
// player signed, else IDCANCEL), the game
// matchup before a person's game (home, visitor); any other template opens with no values (the
// offence depth chart of the dialog team).
static int Open_League_Dialog(int idDialog, int nFirst, int nSecond) {
    switch (idDialog) {
    case IDD_CONTRACT_OFFER:
        return Get_Interface_Table()->pOpenContractOffer(NULL, nFirst, nSecond) ? IDOK : IDCANCEL;
    case IDD_GAME_MATCHUP: Get_Interface_Table()->pRunGameMatchup(nFirst, nSecond); return IDOK;
    default: return (int)Do_Dialog(NULL, idDialog, 0);
    }
}

static int Ask_System_Box(const char* szText, const char* szCaption, unsigned uType) {
    return MessageBoxA(NULL, szText, szCaption, uType);
}

// The pages' answers, looked up in the interface table.
static void Show_Page(int nPage) {
    Get_Interface_Table()->pShowPageOnScreen(nPage);
}

static void Show_Live_Score(GAME* pGame) {
    Get_Interface_Table()->pDrawLiveScore(pGame);
}

static void Watch_Game_Step(int nStep, GAME* pGame) {
    Get_Interface_Table()->pRunWatchedGameStep(nStep, pGame);
}

static const HOST_SERVICES kShellHost = {
    .pOpenProgress = Open_Shell_Progress_Window,
    .pStepProgress = Step_Shell_Progress_Window,
    .pStepProgressText = Step_Shell_Progress_Window_Text,
    .pCloseProgress = Close_Shell_Progress_Window,
    .pPump = Pump_Shell_Messages,
    .pAsk = Ask_Shell_Message_Box,
    .pAskSystem = Ask_System_Box,
    .pUserMessage = Run_User_Message_Dialog,
    .pLeagueChanged = Follow_League_Change,
    .pShowPage = Show_Page,
    .pShowScore = Show_Live_Score,
    .pOpenDialog = Open_League_Dialog,
    .pWatchGame = Watch_Game_Step,
};

const HOST_SERVICES* Get_Shell_Host_Services(void) {
    return &kShellHost;
}

void Install_Shell_Host_Services(void) {
    Set_Host_Services(&kShellHost);
}
