// Mouse and keyboard input as a backend (or a test) delivers it: the menus see it first, then the
// mouse goes to the frame of the window under the pointer, to the capture window or to the window
// under the pointer, the wheel to the window under the pointer, and keys go to the focus. The
// messages are posted, as real input is. Also the mouse capture and the keys' state.
#include "window_data.h"

#include <string.h>

namespace {

HWND gCapture = nullptr;
// Bit 0x80: down; bit 0x01: toggled by each press. GetKeyState reads the keys as the last key
// message taken from the queue left them, GetAsyncKeyState as they are now.
BYTE gKeyState[256];
BYTE gAsyncKeyState[256];
POINT gCursorPos = {0, 0};

// A left press on a window's frame or caption, which keeps the mouse until the button goes up;
// on a sizing edge or corner (or what the window answers as one, such as its own size grip) the
// moves drag that edge from where the window stood.
struct NONCLIENT_PRESS {
    HWND hWnd;
    LRESULT nHit;
    POINT ptStart;
    RECT rcStart;
};
const NONCLIENT_PRESS kNoPress = {nullptr, HTNOWHERE, {0, 0}, {0, 0, 0, 0}};
NONCLIENT_PRESS gNonclientPress = kNoPress;

bool Key_Down(const BYTE* aState, int nVirtualKey) { return (aState[nVirtualKey & 0xFF] & 0x80) != 0; }
bool Key_Down(int nVirtualKey) { return Key_Down(gKeyState, nVirtualKey); }

void Set_Key_State(BYTE* aState, UINT uVirtualKey, bool bDown) {
    BYTE& b = aState[uVirtualKey & 0xFF];
    if (bDown && !(b & 0x80)) b ^= 0x01;
    b = static_cast<BYTE>(bDown ? (b | 0x80) : (b & ~0x80));
    // The left and right keys count as the plain modifier too.
    struct SIDES {
        UINT uLeft, uRight, uBoth;
    };
    static const SIDES kSides[] = {{VK_LSHIFT, VK_RSHIFT, VK_SHIFT},
                                   {VK_LCONTROL, VK_RCONTROL, VK_CONTROL},
                                   {VK_LMENU, VK_RMENU, VK_MENU}};
    for (const SIDES& s : kSides)
        if (uVirtualKey == s.uLeft || uVirtualKey == s.uRight)
            Set_Key_State(aState, s.uBoth,
                          Key_Down(aState, static_cast<int>(s.uLeft)) ||
                              Key_Down(aState, static_cast<int>(s.uRight)));
}

// The window a key or character goes to when it is taken: the one named, else the focus, else
// the active window.
HWND Input_Target(HWND hTarget) {
    if (hTarget) return hTarget;
    return GetFocus() ? GetFocus() : GetActiveWindow();
}

// The topmost visible window among the host and the windows it owns (drawn inside it) that
// contains the point; the host when none does.
HWND Top_Level_At(HWND hHost, POINT pt) {
    std::vector<HWND> aOrder = Window_Top_Levels();
    for (auto it = aOrder.rbegin(); it != aOrder.rend(); ++it) {
        RECT rc;
        if (Window_Get_Host(*it) != hHost || !IsWindowVisible(*it) || !GetWindowRect(*it, &rc))
            continue;
        if (pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom) return *it;
    }
    return hHost;
}

// A window disabled itself or inside a disabled top-level window takes no input.
bool Takes_Input(HWND hWnd) {
    return IsWindowEnabled(hWnd) && IsWindowEnabled(Window_Get_Top_Level(hWnd));
}

void Post_At(HWND hWnd, UINT uMsg, WPARAM wParam, POINT ptScreen) {
    POINT pt = ptScreen;
    ScreenToClient(hWnd, &pt);
    PostMessageA(hWnd, uMsg, wParam, MAKELPARAM(pt.x, pt.y));
}

// A double click counts only for a window whose class asks for them.
UINT Click_Message(HWND hWnd, UINT uMsg) {
    WINDOW_DATA* w = Window_Find(hWnd);
    bool bDouble = uMsg == WM_LBUTTONDBLCLK || uMsg == WM_RBUTTONDBLCLK;
    if (!bDouble || (w && (w->uClassStyle & CS_DBLCLKS))) return uMsg;
    return uMsg == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
}

LPARAM Screen_Param(POINT pt) { return MAKELPARAM(pt.x, pt.y); }

// What a point hits on a top-level window: HTCLIENT inside its client area, else its answer to
// WM_NCHITTEST.
// What a point hits on a top-level window: its answer to WM_NCHITTEST, asked for every point as
// the window may call part of its client area a frame (a dialog's size grip).
LRESULT Hit_Test(HWND hTop, POINT ptScreen) {
    return SendMessageA(hTop, WM_NCHITTEST, 0, Screen_Param(ptScreen));
}

bool Is_Sizing_Hit(LRESULT nHit) { return nHit >= HTLEFT && nHit <= HTBOTTOMRIGHT; }

// A window drawn inside its host, its caption dragged by (dx, dy): it follows the pointer, kept
// whole inside what the host shows (its menu bar and client area), where it can be taken again.
void Drag_Owned_Caption(HWND hWnd, const RECT& rcStart, int dx, int dy) {
    HWND hHost = Window_Get_Host(hWnd);
    if (!hHost || hHost == hWnd) return;  // a host's caption is the desktop's to drag
    RECT rcShown;
    GetClientRect(hHost, &rcShown);
    MapWindowPoints(hHost, nullptr, reinterpret_cast<POINT*>(&rcShown), 2);
    rcShown.top -= Menu_Bar_Height(hHost);
    const LONG nWidth = rcStart.right - rcStart.left, nHeight = rcStart.bottom - rcStart.top;
    const LONG x = std::max(rcShown.left, std::min(rcStart.left + dx, rcShown.right - nWidth));
    const LONG y = std::max(rcShown.top, std::min(rcStart.top + dy, rcShown.bottom - nHeight));
    Window_User_Move(hWnd, static_cast<int>(x), static_cast<int>(y));
}

// The pressed edge or corner follows the pointer (WM_SIZING with its WMSZ_ edge, then the move);
// so does a pressed caption, with its whole window.
void Drag_Pressed_Frame(POINT ptScreen) {
    const NONCLIENT_PRESS& press = gNonclientPress;
    if (!IsWindow(press.hWnd)) return;
    int dx = ptScreen.x - press.ptStart.x, dy = ptScreen.y - press.ptStart.y;
    if (press.nHit == HTCAPTION) {
        Drag_Owned_Caption(press.hWnd, press.rcStart, dx, dy);
        return;
    }
    if (!Is_Sizing_Hit(press.nHit)) return;
    RECT rc = press.rcStart;
    LRESULT nHit = press.nHit;
    if (nHit == HTLEFT || nHit == HTTOPLEFT || nHit == HTBOTTOMLEFT) rc.left += dx;
    if (nHit == HTRIGHT || nHit == HTTOPRIGHT || nHit == HTBOTTOMRIGHT) rc.right += dx;
    if (nHit == HTTOP || nHit == HTTOPLEFT || nHit == HTTOPRIGHT) rc.top += dy;
    if (nHit == HTBOTTOM || nHit == HTBOTTOMLEFT || nHit == HTBOTTOMRIGHT) rc.bottom += dy;
    Window_User_Resize(press.hWnd, static_cast<int>(nHit - HTLEFT + WMSZ_LEFT), rc);
}

// The left button going up after a press on a frame: WM_NCLBUTTONUP, and when both the press and
// the release were on the close box, WM_SYSCOMMAND SC_CLOSE.
void Release_Nonclient_Press(POINT ptScreen) {
    NONCLIENT_PRESS press = gNonclientPress;
    gNonclientPress = kNoPress;
    if (!IsWindow(press.hWnd)) return;
    LRESULT nHit = SendMessageA(press.hWnd, WM_NCHITTEST, 0, Screen_Param(ptScreen));
    PostMessageA(press.hWnd, WM_NCLBUTTONUP, static_cast<WPARAM>(nHit), Screen_Param(ptScreen));
    if (press.nHit == HTCLOSE && nHit == HTCLOSE)
        PostMessageA(press.hWnd, WM_SYSCOMMAND, SC_CLOSE, Screen_Param(ptScreen));
}

// Mouse input on a top-level window's frame, caption or menu bar (outside the menus' own items),
// and everything from a left press there up to its release; true when the frame took it.
bool Nonclient_Mouse(HWND hTop, UINT uMsg, POINT ptScreen) {
    if (gNonclientPress.hWnd) {
        if (uMsg == WM_MOUSEMOVE) Drag_Pressed_Frame(ptScreen);
        if (uMsg == WM_LBUTTONUP) Release_Nonclient_Press(ptScreen);
        return true;
    }
    if (GetCapture()) return false;
    LRESULT nHit = Hit_Test(hTop, ptScreen);
    if (nHit == HTCLIENT) return false;
    if (!Takes_Input(hTop)) return true;
    switch (uMsg) {
    case WM_MOUSEMOVE:
        SendMessageA(hTop, WM_SETCURSOR, reinterpret_cast<WPARAM>(hTop),
                     MAKELPARAM(static_cast<WORD>(nHit), uMsg));
        PostMessageA(hTop, WM_NCMOUSEMOVE, static_cast<WPARAM>(nHit), Screen_Param(ptScreen));
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (GetActiveWindow() != hTop) SetActiveWindow(hTop);
        gNonclientPress = {hTop, nHit, ptScreen, {0, 0, 0, 0}};
        GetWindowRect(hTop, &gNonclientPress.rcStart);
        PostMessageA(hTop, WM_NCLBUTTONDOWN, static_cast<WPARAM>(nHit), Screen_Param(ptScreen));
        break;
    default: break;  // the right button does nothing on a frame
    }
    return true;
}

}  // namespace

// ---- capture ----------------------------------------------------------------------------------

HWND SetCapture(HWND hWnd) {
    HWND hOld = gCapture;
    if (hWnd && !IsWindow(hWnd)) return hOld;
    gCapture = hWnd;
    if (hOld && hOld != hWnd)
        SendMessageA(hOld, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    return hOld;
}

BOOL ReleaseCapture(void) {
    SetCapture(nullptr);
    return TRUE;
}

HWND GetCapture(void) { return IsWindow(gCapture) ? gCapture : nullptr; }

// ---- key state ----------------------------------------------------------------------------------

short GetKeyState(int nVirtualKey) {
    BYTE b = gKeyState[nVirtualKey & 0xFF];
    return static_cast<short>(((b & 0x80) ? 0x8000 : 0) | (b & 0x01));
}

short GetAsyncKeyState(int nVirtualKey) {
    return static_cast<short>(Key_Down(gAsyncKeyState, nVirtualKey) ? 0x8000 : 0);
}

void Input_Set_Key_State(UINT uVirtualKey, bool bDown) {
    Set_Key_State(gKeyState, uVirtualKey, bDown);
    Set_Key_State(gAsyncKeyState, uVirtualKey, bDown);
}

WPARAM Input_Modifier_Flags(void) {
    WPARAM w = 0;
    if (Key_Down(gAsyncKeyState, VK_LBUTTON)) w |= MK_LBUTTON;
    if (Key_Down(gAsyncKeyState, VK_RBUTTON)) w |= MK_RBUTTON;
    if (Key_Down(gAsyncKeyState, VK_SHIFT)) w |= MK_SHIFT;
    if (Key_Down(gAsyncKeyState, VK_CONTROL)) w |= MK_CONTROL;
    return w;
}

POINT Input_Cursor_Pos(void) { return gCursorPos; }

BOOL GetCursorPos(POINT* pPoint) {
    if (!pPoint) return FALSE;
    *pPoint = gCursorPos;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    gCursorPos = {x, y};
    Backend()->Set_Cursor_Pos(gCursorPos);
    return TRUE;
}

void Input_Reset(void) {
    gCapture = nullptr;
    memset(gKeyState, 0, sizeof(gKeyState));
    memset(gAsyncKeyState, 0, sizeof(gAsyncKeyState));
    gCursorPos = {0, 0};
    gNonclientPress = kNoPress;
}

// ---- delivery -------------------------------------------------------------------------------------

void Input_Mouse(HWND hHost, UINT uMsg, POINT ptScreen, WPARAM wKeys) {
    gCursorPos = ptScreen;
    HWND hTop = Top_Level_At(hHost, ptScreen);
    if (!IsWindow(hTop)) return;
    RECT rcTop;
    GetWindowRect(hTop, &rcTop);
    if (Menu_Handle_Mouse(hTop, uMsg, ptScreen.x - rcTop.left, ptScreen.y - rcTop.top)) return;
    if (Nonclient_Mouse(hTop, uMsg, ptScreen)) return;

    HWND hTarget = GetCapture();
    if (!hTarget) {
        hTarget = Window_Child_At(hTop, ptScreen);
        if (!Takes_Input(hTarget)) return;
        if (uMsg == WM_MOUSEMOVE)
            SendMessageA(hTarget, WM_SETCURSOR, reinterpret_cast<WPARAM>(hTarget),
                         MAKELPARAM(HTCLIENT, uMsg));
    }
    bool bPress = uMsg == WM_LBUTTONDOWN || uMsg == WM_RBUTTONDOWN || uMsg == WM_LBUTTONDBLCLK ||
                  uMsg == WM_RBUTTONDBLCLK;
    if (bPress && GetActiveWindow() != Window_Get_Top_Level(hTarget)) SetActiveWindow(hTarget);
    if (IsWindow(hTarget)) Post_At(hTarget, Click_Message(hTarget, uMsg), wKeys, ptScreen);
}

void Input_Wheel(HWND hHost, POINT ptScreen, int nDelta) {
    gCursorPos = ptScreen;
    HWND hTarget = GetCapture();
    if (!hTarget) {
        HWND hTop = Top_Level_At(hHost, ptScreen);
        if (!IsWindow(hTop)) return;
        hTarget = Window_Child_At(hTop, ptScreen);
    }
    if (!IsWindow(hTarget) || !Takes_Input(hTarget)) return;
    WPARAM wParam = MAKEWPARAM(static_cast<WORD>(Input_Modifier_Flags()), static_cast<WORD>(nDelta));
    PostMessageA(hTarget, WM_MOUSEWHEEL, wParam, Screen_Param(ptScreen));
}

// Keys and characters wait in the queue as they came; the window they go to, the menus' look at
// them and the keys' state are settled when they are taken (Input_Take), so a key pressed while
// a dialog was closing goes to the window that has the focus once it is gone.
void Input_Key(HWND hTarget, UINT uVirtualKey, bool bDown) {
    Set_Key_State(gAsyncKeyState, uVirtualKey, bDown);
    Queue_Post_Input(hTarget, INPUT_KEY, uVirtualKey, bDown);
}

void Input_Char(HWND hTarget, BYTE chTyped) { Queue_Post_Input(hTarget, INPUT_CHAR, chTyped, 0); }

bool Input_Take(MSG* pMsg) {
    if (pMsg->message == INPUT_CHAR) {
        pMsg->hwnd = Input_Target(pMsg->hwnd);
        pMsg->message = WM_CHAR;
        pMsg->lParam = 1;
        return pMsg->hwnd != nullptr;
    }
    UINT uVirtualKey = static_cast<UINT>(pMsg->wParam);
    bool bDown = pMsg->lParam != 0;
    Set_Key_State(gKeyState, uVirtualKey, bDown);
    // Alt held (or Alt itself, or F10) makes it a system key, which the menus use.
    bool bSystem = Key_Down(VK_MENU) || uVirtualKey == VK_F10 || (uVirtualKey == VK_MENU && !bDown);
    UINT uMsg = bSystem ? (bDown ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (bDown ? WM_KEYDOWN : WM_KEYUP);
    // Bit 29 says Alt is down; bits 30 and 31 that the key was down and is going up.
    LPARAM lParam = 1 | (Key_Down(VK_MENU) ? (1L << 29) : 0) | (bDown ? 0 : (3L << 30));
    HWND hTo = Input_Target(pMsg->hwnd);
    // The menus of the window the key is in: a dialog up over a window keeps its menus still.
    HWND hTop = Window_Get_Top_Level(hTo);
    if (hTop && Menu_Handle_Key(hTop, uMsg, uVirtualKey, lParam)) return false;
    pMsg->hwnd = hTo;
    pMsg->message = uMsg;
    pMsg->lParam = lParam;
    return hTo != nullptr;
}
