// The Scouting Report: the modal player card (dialog 127), its buttons, its steps through the
// list that opened it, its actions on the player and its hot spots. The painting is in
// scouting_report_paint.cpp.
#include <ctype.h>

#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/teams.h"
#include "game/draft_actions.h"
#include "game/player_move_actions.h"
#include "pages/pages.h"
#include "personnel/personnel.h"
#include "resources/resource.h"
#include "shell/shell.h"

// Runs the modal scouting-report card. Opening it stores the player in gScoutTeam and gScoutSlot,
// which every handler and the painter read, and the optional list arrives as the dialog's init
// parameter and is kept in gScoutList. The button states are worked out again from those globals
// after each step or action. The buttons sit in fixed thousandths of the client width along its
// bottom 24th. Actions that lead to another dialog close the card and set sFollowUpDialog, so
// Open_Scouting_Report opens that dialog only after the card has gone and the parent is enabled
// again.
#define REPORT_BUTTON_FONT 2
#define REPORT_BUTTON_COUNT 6
#define TRADING_DEADLINE_WEEK 12
#define LIST_NOT_SELECTED (-1)
#define PLAYER_PAGE_ADDRESS_SIZE 256
#define PLAYER_PAGE_HOST "https://stats.football-vanto.example"

// The hot spots of the card, stored in user preference 95 while hovered.
enum REPORT_HOT_SPOT { REPORT_HOT_NONE = 0, REPORT_HOT_ROLE, REPORT_HOT_NAME, REPORT_HOT_STATS };

// The list that opened the card, or NULL. While it is set, stepping walks the list's rows instead
// of a roster. It is cleared when the card closes and when a signed free agent leaves the place
// the list shows.
SORTABLE_LISTVIEW* gScoutList = NULL;

// Taken once in Init_Scouting_Report, shared by all six buttons and released on WM_DESTROY, so it
// outlives the buttons that use it.
static HFONT sButtonFont = NULL;
// A dialog to open once the card has closed (the Trades or the free agents), 0 for none.
static int sFollowUpDialog = 0;

// Both the button states and Do_Player_Action test this, which keeps the caption and the action
// taken in step.
static int Is_Fantasy_Draft_Running(void) {
    return Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT) >= FANTASY_DRAFT_UNDER_WAY;
}

// ---- the buttons --------------------------------------------------------------------------------

static void Layout_Scouting_Report_Buttons(HWND hDlg) {
    // The same order, left to right, as the slots bounded by kEdges.
    static const int kButtons[REPORT_BUTTON_COUNT] = {IDC_PREVIOUS_PLAYER, IDC_NEXT_PLAYER,
                                                      IDC_RELEASE_PLAYER,  IDC_PLAYER_ACTION,
                                                      IDC_DIALOG_HELP,     IDOK};
    // Seven edges in thousandths of the client width bound the six buttons. For example, on a
    // 1000-pixel client the Release button spans 400 to 575.
    static const int kEdges[REPORT_BUTTON_COUNT + 1] = {0, 200, 400, 575, 750, 875, 1000};
    RECT client;
    GetClientRect(hDlg, &client);
    // The buttons fill the bottom 24th of the client. For example, a 480-high client gives a top
    // of Mul_Div(480,23,24)=460 and 20-pixel-high buttons.
    int nTop = Mul_Div(client.bottom, 23, 24);
    for (int n = 0; n < REPORT_BUTTON_COUNT; n++) {
        int nLeft = Mul_Div(client.right, kEdges[n], 1000);
        int nRight = Mul_Div(client.right, kEdges[n + 1], 1000);
        HWND hButton = GetDlgItem(hDlg, kButtons[n]);
        // A control the dialog lacks is skipped rather than moved.
        if (hButton)
            MoveWindow(hButton, nLeft, nTop, nRight - nLeft, client.bottom - nTop, TRUE);
    }
}

// Sets the caption and both enabled flags, testing the cases in this order. Commissioner mode
// edits. A running fantasy draft drafts, enabled only for an undrafted player. Another team's
// player gets Go Get and returns early with Release off. An own player or free agent gets
// Negotiate. Release stays off during a fantasy draft and otherwise also needs
// Is_Above_Roster_Floor.
void Get_Scouting_Report_Button_States(int nTeam, int nSlot, REPORT_BUTTON_STATES* pStates) {
    int nUserTeam = Get_Report_User_Team();
    int bOwnOrFreeAgent = nTeam == nUserTeam || nTeam == FREE_AGENT_TEAM;
    pStates->szAction = "&Go Get";
    pStates->bActionEnabled = 0;
    pStates->bReleaseEnabled = 0;
    if (gCommissionerMode) {
        pStates->szAction = "&Edit Player";
        pStates->bActionEnabled = 1;
    } else if (Is_Fantasy_Draft_Running()) {
        pStates->szAction = "&Draft Player";
        pStates->bActionEnabled = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFTED_TO) == NO_TEAM;
    } else if (!bOwnOrFreeAgent) {
        // Go Get is enabled only for a team index from 0 up to FREE_AGENT_TEAM. Any other index
        // leaves it disabled.
        pStates->bActionEnabled = nTeam >= 0 && nTeam <= FREE_AGENT_TEAM;
        return;
    } else {
        pStates->szAction = "&Negotiate";
        pStates->bActionEnabled = nTeam == FREE_AGENT_TEAM || Is_Contract_Negotiable(nTeam, nSlot);
    }
    if (Is_Fantasy_Draft_Running())
        return;
    // The user may release only from his own team. A commissioner may release from any team index
    // below LEAGUE_TEAM_COUNT.
    pStates->bReleaseEnabled =
        (nTeam == nUserTeam || (gCommissionerMode && nTeam >= 0 && nTeam < LEAGUE_TEAM_COUNT)) &&
        Is_Above_Roster_Floor(nTeam);
}

// Reads gScoutTeam and gScoutSlot, so it must run after they change.
static void Update_Scouting_Report_Buttons(HWND hDlg) {
    REPORT_BUTTON_STATES states;
    Get_Scouting_Report_Button_States(gScoutTeam, gScoutSlot, &states);
    SetDlgItemTextA(hDlg, IDC_PLAYER_ACTION, states.szAction);
    EnableWindow(GetDlgItem(hDlg, IDC_PLAYER_ACTION), states.bActionEnabled);
    EnableWindow(GetDlgItem(hDlg, IDC_RELEASE_PLAYER), states.bReleaseEnabled);
}

// The window's client is the card's design area scaled as the pages are; its place stays.
static void Size_Scouting_Report_Window(HWND hDlg) {
    // The design area is scaled to pixels, and the frame size (window minus client) is added, so
    // the client comes out at exactly the scaled size.
    RECT design = {0, 0, REPORT_DESIGN_WIDTH, REPORT_DESIGN_HEIGHT};
    Scale_Design_Rect(&design);
    RECT window;
    RECT client;
    GetWindowRect(hDlg, &window);
    GetClientRect(hDlg, &client);
    int nFrameWidth = (window.right - window.left) - client.right;
    int nFrameHeight = (window.bottom - window.top) - client.bottom;
    SetWindowPos(hDlg, NULL, 0, 0, design.right + nFrameWidth, design.bottom + nFrameHeight,
                 SWP_NOMOVE | SWP_NOZORDER);
}

// ---- stepping through the players ---------------------------------------------------------------

// The draft pool's next (or previous) roster that holds players; the same team when none does.
static int Step_Draft_Pool_Team(int nTeam, int nStep) {
    // Tries each other pool team once in the direction of nStep and the start team last. Adding
    // twice the pool size keeps the modulo argument non-negative for a step of -1. Example with 4
    // pool teams, starting at the first: step -1 tries offsets 3, 2, 1 and then 0. A nonzero first
    // free slot means the roster holds players.
    int nPoolTeams = LAST_DRAFT_POOL_TEAM - FIRST_DRAFT_POOL_TEAM + 1;
    for (int n = 1; n <= nPoolTeams; n++) {
        int nNext = FIRST_DRAFT_POOL_TEAM +
                    (nTeam - FIRST_DRAFT_POOL_TEAM + n * nStep + nPoolTeams * 2) % nPoolTeams;
        if (Find_Free_Player_Slot(nNext) != 0)
            return nNext;
    }
    return nTeam;
}

// Without a list this steps by slot, with Find_Free_Player_Slot giving the count of filled slots.
// Going past the end wraps to slot 0, and a draft pool team moves on to the next pool team that
// has players. Going below 0 wraps to the last filled slot of the previous pool team. A regular
// team wraps within its own roster.
void Step_Scouting_Report_Player(int nStep, int* pTeam, int* pSlot) {
    if (gScoutList) {
        Step_Scouting_List_Player(gScoutList, nStep, pTeam, pSlot);
        return;
    }
    int nTeam = *pTeam;
    int nSlot = *pSlot + nStep;
    if (nStep > 0 && nSlot >= Find_Free_Player_Slot(nTeam)) {
        nSlot = 0;
        if (Is_Draft_Pool_Team(nTeam))
            nTeam = Step_Draft_Pool_Team(nTeam, 1);
    } else if (nStep < 0 && nSlot < 0) {
        if (Is_Draft_Pool_Team(nTeam))
            nTeam = Step_Draft_Pool_Team(nTeam, -1);
        // Max_Int keeps slot 0 rather than -1 when the roster is empty.
        nSlot = Max_Int(0, Find_Free_Player_Slot(nTeam) - 1);
    }
    *pTeam = nTeam;
    *pSlot = nSlot;
}

// The stat panel goes back to its first page. The new player is stored in the globals before
// Open_Player_Card and the button update read them.
static void Show_Scouting_Report_Step(HWND hDlg, int nStep) {
    gStatPanelPage = 0;
    int nTeam = gScoutTeam;
    int nSlot = gScoutSlot;
    Step_Scouting_Report_Player(nStep, &nTeam, &nSlot);
    gScoutTeam = nTeam;
    gScoutSlot = nSlot;
    Open_Player_Card(nTeam, nSlot);
    Update_Scouting_Report_Buttons(hDlg);
    InvalidateRect(hDlg, NULL, FALSE);
}

// ---- the action button --------------------------------------------------------------------------

static int Refuse_After_Deadline(const char* szFormat) {
    // On 1 the user has already been told, with TRADING_DEADLINE_WEEK filling the %d of szFormat,
    // and the caller stops.
    if (Are_Trades_Allowed())
        return 0;
    Show_Message_Box("Trading Deadline", szFormat, TRADING_DEADLINE_WEEK);
    return 1;
}

void Show_Roster_Full_Message(int nTeam, int nSlot) {
    char szName[PLAYER_NAME_TEXT_SIZE];
    Get_Player_Full_Name(nTeam, nSlot, szName, sizeof szName);
    Show_Message_Box("Too Many Players",
                     "Your team is currently full. You must release a player before you add %s.",
                     szName);
}

// The contract offer to the user's own player or a free agent; a signed free agent joins the
// user's team.
static void Negotiate_With_Player(HWND hDlg, int nTeam, int nSlot) {
    if (nTeam == FREE_AGENT_TEAM &&
        Refuse_After_Deadline("Free agent signings are not allowed after week %d of the season."))
        return;
    // The contract is saved before the demand is asked, so a declined offer or a failed signing
    // can put it back.
    PLAYER_CONTRACT kept = Get_Player_Contract(nTeam, nSlot);
    Ask_Contract_Demand(nTeam, nSlot);
    // The offer dialog runs through the interface table and returns nonzero when the player
    // signed.
    int bSigned = Get_Interface_Table()->pOpenContractOffer(hDlg, nTeam, nSlot);
    gScoutTeam = nTeam;  // the offer dialog shows its player through the same preferences
    gScoutSlot = nSlot;
    int bRestore = !bSigned;
    // A holdout ends only on a signed offer.
    if (bSigned && Is_Player_Holding_Out(nTeam, nSlot))
        End_Player_Holdout(nTeam, nSlot);
    if (bSigned && nTeam == FREE_AGENT_TEAM) {
        int nUserTeam = Get_Report_User_Team();
        int nNewSlot = NO_PLAYER;
        // On success the new slot on the user's roster comes back in nNewSlot. On failure the
        // reason is shown and the old contract is restored.
        ACTION_RESULT signing = Sign_Free_Agent(nUserTeam, nSlot, &nNewSlot);
        if (!signing.bDone) {
            Show_Message_Box("Too Many Players", "%s", signing.szReason);
            bRestore = 1;
        } else {
            gScoutTeam = nUserTeam;
            gScoutSlot = nNewSlot;
            gScoutList = NULL;  // he is no longer where the list has him
        }
    }
    if (bRestore)
        Restore_Player_Contract(nTeam, nSlot, &kept);
    // Repairs whichever player the globals now name: the new signing on the user's team, or the
    // same player.
    Repair_Player_Card(gScoutTeam, gScoutSlot);
    Update_Scouting_Report_Buttons(hDlg);
    InvalidateRect(hDlg, NULL, FALSE);
}

// Another team's player: a trade for him, or the free agents' list for a player outside the
// league; the card closes first.
static void Go_Get_Player(HWND hDlg, int nTeam, int nSlot) {
    // Both routes, trade and free agents, pass the deadline check first.
    if (Refuse_After_Deadline("No trades are allowed after week %d of the season."))
        return;
    // Team indexes at or above FREE_AGENT_TEAM lead to the free agents' dialog instead of a trade
    // offer.
    if (nTeam >= FREE_AGENT_TEAM) {
        sFollowUpDialog = IDD_FREE_AGENTS;
    } else {
        Get_Interface_Table()->pStartTradeOfferForPlayer(nTeam, nSlot);
        // When the card came from the Trades dialog's other-team list, no Trades follow-up is
        // queued. The trade offer is still started.
        if (!gScoutList || !Is_Trade_Other_List(gScoutList))
            sFollowUpDialog = IDD_TRADES;
    }
    // Closing here lets Open_Scouting_Report open sFollowUpDialog once the card has gone.
    EndDialog(hDlg, 1);
}

// Branches in the same order as Get_Scouting_Report_Button_States, so the action matches the
// caption the button shows.
static void Do_Player_Action(HWND hDlg) {
    int nTeam = gScoutTeam;
    int nSlot = gScoutSlot;
    if (gCommissionerMode) {
        // A nonzero result from the edit dialog keeps the card open and repaints it with repaired
        // values. Zero closes the card.
        if (Do_Dialog(hDlg, IDD_EDIT_PLAYER, 0)) {
            Repair_Player_Card(gScoutTeam, gScoutSlot);
            InvalidateRect(hDlg, NULL, FALSE);
        } else {
            EndDialog(hDlg, 1);
        }
    } else if (Is_Fantasy_Draft_Running()) {
        Make_Fantasy_Draft_Pick(nTeam, nSlot);
        EndDialog(hDlg, 1);
    } else if (nTeam == Get_Report_User_Team() || nTeam == FREE_AGENT_TEAM) {
        Negotiate_With_Player(hDlg, nTeam, nSlot);
    } else {
        Go_Get_Player(hDlg, nTeam, nSlot);
    }
}

static void On_Scouting_Report_Command(HWND hDlg, int nId) {
    switch (nId) {
    case IDC_DIALOG_HELP: Show_Help_Topic(IDD_SCOUTING_REPORT); return;
    case IDC_RELEASE_PLAYER:
        if (Confirm_Release_Player(gScoutTeam, gScoutSlot))
            EndDialog(hDlg, 1);
        return;
    case IDC_NEXT_PLAYER: Show_Scouting_Report_Step(hDlg, 1); return;
    case IDC_PREVIOUS_PLAYER: Show_Scouting_Report_Step(hDlg, -1); return;
    case IDC_PLAYER_ACTION: Do_Player_Action(hDlg); return;
    case IDOK:
    // Both close the card with result 1, the same value the action paths use.
    case IDCANCEL: EndDialog(hDlg, 1); return;
    default: return;
    }
}

// ---- the mouse ----------------------------------------------------------------------------------

// The hot spot under a point of the card's design area.
int Get_Scouting_Report_Hot_Spot(int x, int y) {
    // Coordinates are in design units. The role band at the top right is live only for a human
    // team or in commissioner mode. The name band at the top left is always live. The area from y
    // 197 down is live only when the player has more stat views than one panel page shows.
    int nTeam = gScoutTeam;
    if (x >= 393 && x < 559 && y >= 0 && y < 26 && (Is_Human_Team(nTeam) || gCommissionerMode))
        return REPORT_HOT_ROLE;
    if (x >= 0 && x < 200 && y >= 0 && y < 26)
        return REPORT_HOT_NAME;
    if (x >= 0 && x < REPORT_DESIGN_WIDTH && y >= 197 && y < REPORT_DESIGN_HEIGHT &&
        Count_Player_Stat_Views(nTeam, gScoutSlot) > STAT_PANEL_PAGE_ROWS)
        return REPORT_HOT_STATS;
    return REPORT_HOT_NONE;
}

static void Open_Player_Web_Page(HWND hDlg, int nTeam, int nSlot) {
    // A player with an empty id has no page. The address puts the id's first letter, upper-cased,
    // as a folder before the id.
    const char* szId = Get_Player_Ostrel_ID(nTeam, nSlot);
    if (!szId[0])
        return;
    char szAddress[PLAYER_PAGE_ADDRESS_SIZE];
    Format_String(szAddress, sizeof szAddress, "%s/players/%c/%s.htm", PLAYER_PAGE_HOST,
                  (char)toupper((unsigned char)szId[0]), szId);
    Open_Web_Page(hDlg, szAddress);
}

static void Scouting_Report_Mouse(HWND hDlg, UINT uMsg, int x, int y) {
    // A zero-size rectangle lets the design scaling convert a single client point.
    RECT point = {x, y, x, y};
    Scale_Client_Rect_To_Design(&point);
    int nSpot = Get_Scouting_Report_Hot_Spot(point.left, point.top);
    // The hovered spot is stored on every move and click, and the cursor changes over any live
    // spot.
    Set_View_Preference(PREF_HOVERED_BAR_BUTTON, nSpot);
    Set_App_Cursor(nSpot == REPORT_HOT_NONE ? 0 : 1);
    if (uMsg != WM_LBUTTONDOWN)
        return;
    switch (nSpot) {
    case REPORT_HOT_ROLE:
        Do_Dialog(hDlg, IDD_CHANGE_POSITION, 0);
        Repair_Player_Card(gScoutTeam, gScoutSlot);
        InvalidateRect(hDlg, NULL, FALSE);
        return;
    case REPORT_HOT_NAME: Open_Player_Web_Page(hDlg, gScoutTeam, gScoutSlot); return;
    case REPORT_HOT_STATS:
        // Toggles between the first page and the one starting STAT_PANEL_PAGE_ROWS rows in. No
        // further page is reached from here.
        gStatPanelPage = gStatPanelPage == 0 ? STAT_PANEL_PAGE_ROWS : 0;
        InvalidateRect(hDlg, NULL, FALSE);
        return;
    default: return;
    }
}

// ---- the window procedure -----------------------------------------------------------------------

static void Init_Scouting_Report(HWND hDlg, LPARAM lParam) {
    // The list comes in as the init parameter, so gScoutList is set before anything can step.
    gScoutList = (SORTABLE_LISTVIEW*)lParam;
    Open_Player_Card(gScoutTeam, gScoutSlot);
    sButtonFont = Take_App_Font(REPORT_BUTTON_FONT);
    static const int kButtons[REPORT_BUTTON_COUNT] = {IDC_PREVIOUS_PLAYER, IDC_NEXT_PLAYER,
                                                      IDC_RELEASE_PLAYER,  IDC_PLAYER_ACTION,
                                                      IDC_DIALOG_HELP,     IDOK};
    for (int nId : kButtons)
        SendDlgItemMessageA(hDlg, nId, WM_SETFONT, (WPARAM)sButtonFont, TRUE);
    gStatPanelPage = 0;
    // The window is sized before the buttons are laid out, because the layout reads the resulting
    // client rectangle.
    Size_Scouting_Report_Window(hDlg);
    Layout_Scouting_Report_Buttons(hDlg);
    InvalidateRect(hDlg, NULL, FALSE);
    // Centring comes after the resize, so it uses the final size.
    Center_Window(hDlg, GetParent(hDlg));
    Update_Scouting_Report_Buttons(hDlg);
}

INT_PTR Scouting_Report_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_INITDIALOG: Init_Scouting_Report(hDlg, lParam); return TRUE;
    case WM_SIZE: Layout_Scouting_Report_Buttons(hDlg); return TRUE;
    // Erasing is skipped; the background is drawn by Paint_Scouting_Report during WM_PAINT
    // instead.
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hDlg, &ps);
        Paint_Scouting_Report(hDlg, hdc);
        EndPaint(hDlg, &ps);
        return TRUE;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
        // The casts through short keep positions left of or above the client negative.
        Scouting_Report_Mouse(hDlg, uMsg, (short)LOWORD(lParam), (short)HIWORD(lParam));
        return TRUE;
    case WM_COMMAND: On_Scouting_Report_Command(hDlg, LOWORD(wParam)); return TRUE;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORDLG: return (INT_PTR)On_Dialog_Ctl_Color(uMsg, hDlg, (HWND)lParam, (HDC)wParam);
    case WM_DESTROY:
        // Released once and set to NULL, so a second WM_DESTROY releases nothing.
        if (sButtonFont)
            Release_App_Font(sButtonFont);
        sButtonFont = NULL;
        return FALSE;
    default: return FALSE;
    }
}

// ---- opening the card ---------------------------------------------------------------------------

int Open_Scouting_Report(int nTeam, int nSlot, HWND hParent, SORTABLE_LISTVIEW* pList) {
    // With a list, the team and slot come from its selected row. No selection returns
    // LIST_NOT_SELECTED without opening the card.
    if (pList && Get_Scouting_List_Player(pList, &nTeam, &nSlot) < 0)
        return LIST_NOT_SELECTED;
    // A missing player is only reported; the card still opens, and the painter then draws just the
    // background.
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        Show_Message_Box("Scouting Error", "Couldn't find: TEAM:%d  PLAYER:%d", nTeam, nSlot);
    gScoutTeam = nTeam;
    gScoutSlot = nSlot;
    sFollowUpDialog = 0;
    // The parent stays disabled while the card is open and is enabled again before any follow-up
    // dialog opens.
    if (hParent)
        EnableWindow(hParent, FALSE);
    // Only the list path passes the list as the init parameter.
    INT_PTR nResult = pList ? Do_Dialog(hParent, IDD_SCOUTING_REPORT, (LPARAM)pList)
                            : Open_Dialog(hParent, IDD_SCOUTING_REPORT);
    if (hParent)
        EnableWindow(hParent, TRUE);
    Empty_Window_Background_Slot();
    gScoutList = NULL;
    if (sFollowUpDialog) {
        int idDialog = sFollowUpDialog;
        // Cleared before the follow-up opens, so a card opened from inside that dialog starts with
        // none queued.
        sFollowUpDialog = 0;
        Open_Dialog(hParent, idDialog);
    }
    return (int)nResult;
}

int Open_Scouting_Report_At(int nTeam, int nSlot, HWND hParent) {
    return Open_Scouting_Report(nTeam, nSlot, hParent, NULL);
}

int Open_Scouting_Report_For_List(SORTABLE_LISTVIEW* pList, HWND hParent) {
    return Open_Scouting_Report(NO_TEAM, NO_PLAYER, hParent, pList);
}
