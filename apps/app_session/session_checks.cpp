// The session's checks of what the main window shows (its size, its menu bar, its bars) and the
// answers every driver gives alike.
#include "app_session.h"

#include "pages/pages.h"
#include "resources/resource.h"
#include "shell/drawing.h"
#include "shell/shell.h"

#include <SDL.h>
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <iterator>

namespace {

// Captions by menu-bar position, with their & marks as GetMenuString returns them; each is
// compared exactly.
const char* const kSessionMenuCaptions[SESSION_MENU_COUNT] = {
    "&Game", "&Team",    "&Players", "&Budget", "&News",
    "Pla&y", "&History", "&League",  "&Tools",  "&Help"};

// A bar's rectangle in the main window's client coordinates.
RECT Session_Bar_Rect(HWND hBar) {
    RECT rc;
    // The bar's screen rectangle is converted corner by corner into the main window's client
    // coordinates.
    GetWindowRect(hBar, &rc);
    POINT ptTopLeft = {rc.left, rc.top};
    POINT ptBottomRight = {rc.right, rc.bottom};
    ScreenToClient(gMainWindow, &ptTopLeft);
    ScreenToClient(gMainWindow, &ptBottomRight);
    return {ptTopLeft.x, ptTopLeft.y, ptBottomRight.x, ptBottomRight.y};
}

// A bar's top must be nHeight above nBottom, and the bar must reach nBottom across the client
// width (a status bar may run on below the client area, where nothing shows).
bool Session_Check_Bar(const char* szName, HWND hBar, int nBottom, int nHeight, int nWidth,
                       std::string* pWhy) {
    if (!hBar || !IsWindowVisible(hBar)) {
        *pWhy = std::string("the ") + szName + " is missing or hidden";
        return false;
    }
    RECT rc = Session_Bar_Rect(hBar);
    // The top must match exactly but the bottom may run lower; with a client bottom of 700 and a
    // bar 30 high, the bar must start at 700 - 30 = 670 and end at 700 or below.
    if (rc.top != nBottom - nHeight || rc.bottom < nBottom || rc.left != 0 || rc.right != nWidth) {
        char szWhy[256];
        snprintf(szWhy, sizeof szWhy,
                 "the %s is at (%ld,%ld)-(%ld,%ld); expected (0,%d)-(%d,%d), %d high in the "
                 "client area",
                 szName, (long)rc.left, (long)rc.top, (long)rc.right, (long)rc.bottom,
                 nBottom - nHeight, nWidth, nBottom, nHeight);
        *pWhy = szWhy;
        return false;
    }
    return true;
}

// The real window of the main window (the one a person types into), found by its title; 0 when
// there is none.
Uint32 Session_Main_Window_Id(void) {
    char szTitle[256] = "";
    GetWindowTextA(gMainWindow, szTitle, sizeof szTitle);
    // Window ids 1 to 63 are tried in order; the first whose title equals the main window's title
    // is taken.
    for (Uint32 nId = 1; nId < 64; nId++) {
        SDL_Window* pWindow = SDL_GetWindowFromID(nId);
        if (pWindow && strcmp(SDL_GetWindowTitle(pWindow), szTitle) == 0)
            return nId;
    }
    return 0;
}

}  // namespace

const char* Session_Menu_Caption(int nIndex) {
    // An index outside 0 to 9 gives an empty caption.
    return nIndex >= 0 && nIndex < SESSION_MENU_COUNT ? kSessionMenuCaptions[nIndex] : "";
}

bool Session_Check_Client_Size(std::string* pWhy) {
    RECT rc;
    if (!GetClientRect(gMainWindow, &rc)) {
        *pWhy = "the main window is missing";
        return false;
    }
    if (rc.right - rc.left >= 1024 && rc.bottom - rc.top >= 676)
        return true;
    char szWhy[128];
    snprintf(szWhy, sizeof szWhy, "the client area is %ld x %ld, below 1024 x 676",
             (long)(rc.right - rc.left), (long)(rc.bottom - rc.top));
    *pWhy = szWhy;
    return false;
}

bool Session_Check_Menu_Bar(std::string* pWhy) {
    HMENU hMenu = GetMenu(gMainWindow);
    int nCount = GetMenuItemCount(hMenu);
    // GetMenuItemCount gives -1 when there is no menu, and the message then reads -1 menus.
    if (nCount != SESSION_MENU_COUNT) {
        *pWhy = "the menu bar holds " + std::to_string(nCount) + " menus, not 10";
        return false;
    }
    for (int i = 0; i < SESSION_MENU_COUNT; i++) {
        char szText[64] = "";
        GetMenuStringA(hMenu, (UINT)i, szText, sizeof szText, MF_BYPOSITION);
        if (strcmp(szText, kSessionMenuCaptions[i]) != 0) {
            *pWhy = "menu " + std::to_string(i) + " reads \"" + szText + "\", not \"" +
                    kSessionMenuCaptions[i] + "\"";
            return false;
        }
    }
    return true;
}

bool Session_Check_Bars(std::string* pWhy) {
    if (!Is_News_Page_Shown()) {
        *pWhy = "no news page is shown";
        return false;
    }
    RECT rcClient;
    GetClientRect(gMainWindow, &rcClient);
    int nWidth = rcClient.right;
    // The news bar is optional; when present it takes the bottom, and the button bar must end just
    // above it. With a client bottom of 700 and a news bar 20 high, the button bar must end at
    // 680.
    int nNewsHeight = gNewsBar ? NEWS_BAR_HEIGHT : 0;
    if (gNewsBar &&
        !Session_Check_Bar("news bar", gNewsBar, rcClient.bottom, NEWS_BAR_HEIGHT, nWidth, pWhy))
        return false;
    return Session_Check_Bar("button bar", gButtonBar, rcClient.bottom - nNewsHeight,
                             BUTTON_BAR_HEIGHT, nWidth, pWhy);
}

bool Session_Files_Differ(const std::string& stA, const std::string& stB) {
    std::ifstream a(stA, std::ios::binary), b(stB, std::ios::binary);
    // A file that cannot be opened reads as empty, so two missing files, or a missing and an empty
    // one, do not differ.
    std::string stDataA((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
    std::string stDataB((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
    return stDataA != stDataB;
}

HWND Session_Dialog_Up(void) {
    HWND hActive = GetActiveWindow();
    // The main window and the progress window are never answered, so callers see null while either
    // is active.
    if (!hActive || hActive == gMainWindow || Session_Is_Progress_Window(hActive))
        return nullptr;
    return IsWindow(hActive) && IsWindowVisible(hActive) ? hActive : nullptr;
}

void Session_Close_Box(HWND hBox) {
    char szCaption[128] = "";
    GetWindowTextA(hBox, szCaption, sizeof szCaption);
    printf("app_session: \"%s\" is closed with its close box\n", szCaption);
    PostMessageA(hBox, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// The matchup dialog's buttons (its template's ids): the person plays the game, or lets the
// computer simulate it.
#define MATCHUP_PLAY_BUTTON 1391
#define MATCHUP_SIMULATE_BUTTON 1393

bool Session_Is_Game_Matchup(HWND hDlg) {
    char szText[64] = "";
    // A matchup is recognized only by the text on its Simulate button, so a dialog that reuses the
    // id with other text does not count.
    HWND hSimulate = hDlg ? GetDlgItem(hDlg, MATCHUP_SIMULATE_BUTTON) : nullptr;
    if (hSimulate)
        GetWindowTextA(hSimulate, szText, sizeof szText);
    return strcmp(szText, "Simulate This Game") == 0;
}

void Session_Choose_Matchup(HWND hDlg, bool bPlay) {
    const int nButton = bPlay ? MATCHUP_PLAY_BUTTON : MATCHUP_SIMULATE_BUTTON;
    printf("app_session: the game matchup gets \"%s\"\n",
           bPlay ? "Play This Game" : "Simulate This Game");
    // Posted, so the dialog takes the choice in its own loop after the caller returns.
    PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, nButton));
}

bool Session_Is_Progress_Window(HWND hDlg) {
    // A window counts as the progress window when it holds the progress text control.
    return hDlg && GetDlgItem(hDlg, IDC_PROGRESS_TEXT) != nullptr;
}

void Session_Press_Key(int nKey, bool bAlt) {
    // The events go into SDL's queue, so the game reads them in its own loop; windowID sends them
    // to the main window's real window. With bAlt the order is Alt down, key down, key up, Alt up.
    SDL_Event e = {};
    e.key.windowID = Session_Main_Window_Id();
    e.key.state = SDL_PRESSED;
    e.key.type = SDL_KEYDOWN;
    if (bAlt) {
        e.key.keysym.sym = SDLK_LALT;
        SDL_PushEvent(&e);
    }
    e.key.keysym.sym = nKey;
    SDL_PushEvent(&e);
    // The same event is reused, so the key-up carries the same window and key as the key-down.
    e.key.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    if (bAlt) {
        e.key.keysym.sym = SDLK_LALT;
        SDL_PushEvent(&e);
    }
}
