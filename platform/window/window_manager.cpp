// Window classes, windows and their data, window text, visibility, the paint flag, child ids and
// the keyboard focus. A window handle is a number that is never reused, so a stale handle is
// simply not a window any more.
#include "window_data.h"

#include <string.h>
#include <strings.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// A registered class. Create_Window copies its procedure, extra-byte count, style, cursor and
// brush into each new window, so re-registering a class later changes no window that already
// exists.
struct WINDOW_CLASS {
    std::string stName;
    WNDPROC pProc;
    int nExtraBytes;
    UINT_PTR uAtom;
    UINT uStyle;
    HCURSOR hCursor;
    HBRUSH hBackground;
};

// Class names compare without regard to case, as they do on the real system.
struct NO_CASE_LESS {
    // Ordering with strcasecmp makes "Button" and "BUTTON" the same key, so find, count and erase
    // on gClasses all ignore case.
    bool operator()(const std::string& a, const std::string& b) const {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    }
};

std::map<std::string, WINDOW_CLASS, NO_CASE_LESS> gClasses;
// Owns every window record, keyed by the handle's numeric value. Erasing an entry frees the
// record, so any WINDOW_DATA pointer to it dangles afterwards.
std::unordered_map<uintptr_t, std::unique_ptr<WINDOW_DATA>> gWindows;
// Counts up for the life of the process. Window_Reset does not rewind it, so handles from before a
// reset stay invalid.
uintptr_t gNextHandle = 1;
// Each registration takes the next atom, including each re-registration of the built-in classes
// after a reset.
UINT_PTR gNextAtom = 0xC000;
std::vector<HWND> gZOrder;  // top-level windows, back to front
HWND gFocus = nullptr;
HWND gDesktop = nullptr;
bool gBuiltInsRegistered = false;

// Overwrites any entry whose name matches without regard to case. RegisterClassA refuses
// duplicates before calling this; the built-in registrations do not check.
void Register_Class(const char* szName, WNDPROC pProc, int nExtraBytes, UINT uStyle,
                    HCURSOR hCursor, HBRUSH hBackground = nullptr) {
    WINDOW_CLASS cls = {szName, pProc, nExtraBytes, gNextAtom++, uStyle, hCursor, hBackground};
    gClasses[szName] = cls;
}

// Called lazily from Create_Window and RegisterClassA. The flag is set first, and the built-ins
// get the arrow cursor and no background brush; only the controls get CS_DBLCLKS.
void Ensure_Built_In_Classes() {
    if (gBuiltInsRegistered) return;
    gBuiltInsRegistered = true;
    HCURSOR hArrow = LoadCursorA(nullptr, IDC_ARROW);
    Register_Class(DIALOG_CLASS_NAME, Dialog_Window_Proc, DIALOG_EXTRA_BYTES, 0, hArrow);
    int nControls = 0;
    const CONTROL_CLASS* pControls = Get_Control_Classes(&nControls);
    for (int i = 0; i < nControls; i++)
        Register_Class(pControls[i].szName, pControls[i].pProc, 0, CS_DBLCLKS, hArrow);
}

WINDOW_DATA* Find(HWND hWnd) { return Window_Find(hWnd); }

// The counter is shifted left by four, so the first handles are 16, 32, 48 and so on.
HWND Next_Handle() {
    // Multiples of 16 keep handles looking like aligned pointers; 0 is never a handle.
    return reinterpret_cast<HWND>((gNextHandle++) << 4);
}

// The record must be in gWindows before WM_CREATE is sent, because SendMessageA finds the
// procedure through it. A WM_CREATE result of -1 destroys the window again, and the final IsWindow
// covers a handler that destroyed the window itself.
HWND Create_Window(DWORD dwExStyle, LPCSTR szClass, LPCSTR szTitle, DWORD dwStyle, int x, int y,
                   int nWidth, int nHeight, HWND hParent, int nId, HINSTANCE hInstance,
                   LPVOID pParam, bool bAllowUnregistered) {
    Ensure_Built_In_Classes();
    // A named parent must already exist, and a WS_CHILD window must have one.
    if (!szClass || (hParent && !Find(hParent))) return nullptr;
    if ((dwStyle & WS_CHILD) && !hParent) return nullptr;
    auto itClass = gClasses.find(szClass);
    // With bAllowUnregistered, an unknown class gets DefWindowProcA, no extra bytes, no cursor and
    // no brush.
    if (itClass == gClasses.end() && !bAllowUnregistered) return nullptr;

    auto pWnd = std::make_unique<WINDOW_DATA>();
    WINDOW_DATA* w = pWnd.get();
    w->hWnd = Next_Handle();
    w->stClass = szClass;
    w->pProc = itClass != gClasses.end() ? itClass->second.pProc : DefWindowProcA;
    w->hParent = hParent;
    w->stText = szTitle ? szTitle : "";
    w->dwStyle = dwStyle;
    w->dwExStyle = dwExStyle;
    // CW_USEDEFAULT in x zeroes both x and y; in nWidth it zeroes both width and height.
    if (x == CW_USEDEFAULT) x = y = 0;
    if (nWidth == CW_USEDEFAULT) nWidth = nHeight = 0;
    // For example, x=10, y=20, width 100 and height 50 give {10, 20, 110, 70}.
    w->rcWindow = {x, y, x + nWidth, y + nHeight};
    w->rcNormal = w->rcWindow;
    w->bRestoreMaximized = false;
    w->nId = nId;
    w->nUserData = 0;
    w->aExtra.assign(itClass != gClasses.end() ? itClass->second.nExtraBytes : 0, 0);
    w->uClassStyle = itClass != gClasses.end() ? itClass->second.uStyle : 0;
    w->hClassCursor = itClass != gClasses.end() ? itClass->second.hCursor : nullptr;
    w->hClassBackground = itClass != gClasses.end() ? itClass->second.hBackground : nullptr;
    // Only a window created visible starts with a pending paint and erase. Its update rectangle
    // becomes the whole client area once the record is registered.
    w->bInvalid = (dwStyle & WS_VISIBLE) != 0;
    w->bHasUpdate = w->bInvalid;
    w->rcUpdate = {0, 0, 0, 0};
    w->bErase = w->bInvalid;
    w->bFrameInvalid = true;
    w->bDestroying = false;

    HWND hWnd = w->hWnd;
    gWindows[reinterpret_cast<uintptr_t>(hWnd)] = std::move(pWnd);
    // An owned top-level window also joins its owner's aChildren, since hParent holds the owner,
    // and it still enters the top-level order.
    if (WINDOW_DATA* pParent = Find(hParent)) pParent->aChildren.push_back(hWnd);
    if (!(dwStyle & WS_CHILD)) gZOrder.push_back(hWnd);
    if (w->bInvalid) {
        SIZE size = Window_Client_Size(w);
        w->rcUpdate = {0, 0, size.cx, size.cy};
    }
    if (Window_Is_Host(hWnd)) Backend()->Window_Created(hWnd);

    // The fields follow CREATESTRUCTA's order: cy comes before cx, and y before x. Position and
    // size carry the values already adjusted for CW_USEDEFAULT, and hMenu carries the control id.
    CREATESTRUCTA cs = {pParam,  hInstance, reinterpret_cast<HMENU>(static_cast<intptr_t>(nId)),
                        hParent, nHeight,   nWidth,
                        y,       x,         static_cast<LONG>(dwStyle),
                        szTitle, szClass,   dwExStyle};
    if (SendMessageA(hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hWnd);
        return nullptr;
    }
    return IsWindow(hWnd) ? hWnd : nullptr;
}

// Reads or writes a LONG_PTR in the window's extra bytes; false when it does not fit.
bool Access_Extra(WINDOW_DATA* w, int nIndex, LONG_PTR* pValue, bool bWrite) {
    // The whole LONG_PTR must fit. With 30 extra bytes and an 8-byte LONG_PTR, index 22 fits
    // (22+8=30) but 23 does not.
    if (nIndex < 0 || static_cast<size_t>(nIndex) + sizeof(LONG_PTR) > w->aExtra.size())
        return false;
    if (bWrite)
        memcpy(&w->aExtra[nIndex], pValue, sizeof(LONG_PTR));
    else
        memcpy(pValue, &w->aExtra[nIndex], sizeof(LONG_PTR));
    return true;
}

}  // namespace

// ---- classes ----------------------------------------------------------------------------------

UINT_PTR RegisterClassA(const WNDCLASSA* pClass) {
    // Returns 0 for a null class, name or procedure, for a negative extra-byte count, or for a
    // name already taken, built-ins included. On success it returns the new atom.
    Ensure_Built_In_Classes();
    if (!pClass || !pClass->lpszClassName || !pClass->lpfnWndProc || pClass->cbWndExtra < 0)
        return 0;
    if (gClasses.count(pClass->lpszClassName)) return 0;
    Register_Class(pClass->lpszClassName, pClass->lpfnWndProc, pClass->cbWndExtra, pClass->style,
                   pClass->hCursor, pClass->hbrBackground);
    return gClasses[pClass->lpszClassName].uAtom;
}

// Refuses while any window of the class exists, compared without case. The hInstance argument is
// ignored.
BOOL UnregisterClassA(LPCSTR szClass, HINSTANCE /*hInstance*/) {
    if (!szClass) return FALSE;
    for (const auto& entry : gWindows)
        if (strcasecmp(entry.second->stClass.c_str(), szClass) == 0) return FALSE;  // in use
    return gClasses.erase(szClass) ? TRUE : FALSE;
}

// ---- creating and destroying ------------------------------------------------------------------

HWND CreateWindowExA(DWORD dwExStyle, LPCSTR szClass, LPCSTR szTitle, DWORD dwStyle, int x, int y,
                     int nWidth, int nHeight, HWND hParent, HMENU hMenu, HINSTANCE hInstance,
                     LPVOID pParam) {
    // A child window's "menu" is its control id.
    bool bChild = (dwStyle & WS_CHILD) != 0;
    // A top-level window gets id 0, and its menu is attached only after creation succeeds.
    int nId = bChild ? static_cast<int>(reinterpret_cast<intptr_t>(hMenu)) : 0;
    HWND hWnd = Create_Window(dwExStyle, szClass, szTitle, dwStyle, x, y, nWidth, nHeight, hParent,
                              nId, hInstance, pParam, false);
    if (hWnd && !bChild && hMenu) SetMenu(hWnd, hMenu);
    return hWnd;
}

HWND Window_Create_Any_Class(DWORD dwExStyle, LPCSTR szClass, LPCSTR szTitle, DWORD dwStyle, int x,
                             int y, int nWidth, int nHeight, HWND hParent, int nId, LPVOID pParam) {
    return Create_Window(dwExStyle, szClass, szTitle, dwStyle, x, y, nWidth, nHeight, hParent, nId,
                         GetModuleHandleA(nullptr), pParam, true);
}

// bDestroying stops re-entry, for instance from a WM_DESTROY handler that destroys the same window
// again. The desktop is refused. The record is looked up again after each send rather than
// trusting w across the handler.
BOOL DestroyWindow(HWND hWnd) {
    WINDOW_DATA* w = Find(hWnd);
    if (!w || w->bDestroying || hWnd == gDesktop) return FALSE;
    w->bDestroying = true;
    SendMessageA(hWnd, WM_DESTROY, 0, 0);
    // Children (and owned windows) go after their parent has seen WM_DESTROY.
    if ((w = Find(hWnd))) {
        // This works on a copy because each child's own DestroyWindow removes it from this vector.
        std::vector<HWND> aChildren = w->aChildren;
        for (HWND hChild : aChildren) DestroyWindow(hChild);
    }
    SendMessageA(hWnd, WM_NCDESTROY, 0, 0);
    if (!(w = Find(hWnd))) return TRUE;
    if (WINDOW_DATA* pParent = Find(w->hParent)) {
        auto& v = pParent->aChildren;
        v.erase(std::remove(v.begin(), v.end(), hWnd), v.end());
    }
    if (gFocus == hWnd) gFocus = nullptr;
    if (GetCapture() == hWnd) ReleaseCapture();
    // Whether the window was active, and its owner, are read before Window_Forget_Activation
    // clears that state. The successor is chosen only after the record is erased, so the dying
    // window cannot be picked.
    const bool bWasActive = GetActiveWindow() == hWnd;
    const HWND hOwner = Window_Is_Child(w) ? nullptr : w->hParent;
    Window_Forget_Activation(hWnd);
    gZOrder.erase(std::remove(gZOrder.begin(), gZOrder.end(), hWnd), gZOrder.end());
    if (Window_Is_Host(hWnd)) Backend()->Window_Destroyed(hWnd);
    // Posted messages, timers, menu state and scroll state for the handle are dropped, so nothing
    // is later delivered to a number that is no longer a window.
    Queue_Forget_Window(hWnd);
    Menu_Forget_Window(hWnd);
    Scroll_Forget_Window(hWnd);
    gWindows.erase(reinterpret_cast<uintptr_t>(hWnd));
    if (bWasActive) Window_Activate_Successor(hOwner);
    return TRUE;
}

BOOL IsWindow(HWND hWnd) { return Find(hWnd) ? TRUE : FALSE; }

HWND GetParent(HWND hWnd) {
    WINDOW_DATA* w = Find(hWnd);
    return w ? w->hParent : nullptr;
}

// Drops every record without sending any message, then registers the built-in classes again with
// new atoms.
void Window_Reset(void) {
    gWindows.clear();
    gClasses.clear();
    gZOrder.clear();
    gFocus = nullptr;
    gDesktop = nullptr;
    Window_Forget_Activation(nullptr);
    gBuiltInsRegistered = false;
    Ensure_Built_In_Classes();
}

// ---- window procedures ----------------------------------------------------------------------

LRESULT SendMessageA(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // A direct, synchronous call into the window's procedure. It returns 0 for a handle that is
    // not a window.
    WINDOW_DATA* w = Find(hWnd);
    if (!w) return 0;
    return w->pProc(hWnd, uMsg, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC pProc, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return pProc ? pProc(hWnd, uMsg, wParam, lParam) : 0;
}

LRESULT DefWindowProcA(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    WINDOW_DATA* w = Find(hWnd);
    if (!w) return 0;
    switch (uMsg) {
    case WM_SETTEXT:
        // A null lParam sets empty text. For top-level windows only, the frame and paint flags are
        // set so that the caption redraws.
        w->stText = lParam ? reinterpret_cast<const char*>(lParam) : "";
        if (!Window_Is_Child(w)) {
            // The caption shows the title.
            w->bFrameInvalid = true;
            w->bInvalid = true;
            Backend()->Window_Changed(hWnd);
        }
        return TRUE;
    case WM_GETTEXT: {
        char* szOut = reinterpret_cast<char*>(lParam);
        if (!szOut || wParam == 0) return 0;
        // At most wParam-1 characters plus a terminator are copied. For example, text "Hello" with
        // wParam 4 gives "Hel" and returns 3.
        size_t n = std::min(w->stText.size(), static_cast<size_t>(wParam) - 1);
        memcpy(szOut, w->stText.data(), n);
        szOut[n] = 0;
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->stText.size());
    case WM_CLOSE: DestroyWindow(hWnd); return 0;
    case WM_NCHITTEST:
        // Each coordinate is read as a signed short, so positions left of or above the screen
        // origin stay negative.
        return Window_Hit_Test(hWnd, {static_cast<short>(LOWORD(lParam)),
                                      static_cast<short>(HIWORD(lParam))});
    case WM_SYSCOMMAND:
        // The low four bits of the command are masked off before comparing with SC_CLOSE.
        if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_MOUSEWHEEL:
        // A window that does not scroll hands the wheel on to its parent.
        return Window_Is_Child(w) ? SendMessageA(w->hParent, uMsg, wParam, lParam) : 0;
    case WM_PAINT:
        // The frame is drawn before the client paint.
        Window_Paint_Frame_If_Needed(hWnd);
        return Gdi_Default_Paint(hWnd, uMsg, wParam, lParam);
    case WM_NCPAINT: Window_Draw_Nonclient(hWnd); return 0;
    case WM_ERASEBKGND: return Gdi_Default_Paint(hWnd, uMsg, wParam, lParam);
    case WM_SETCURSOR: return Window_Default_Set_Cursor(hWnd, wParam, lParam) ? TRUE : FALSE;
    case WM_ACTIVATE:
        // An activated window takes the focus unless something inside it has it.
        if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(hWnd) &&
            Window_Get_Top_Level(gFocus) != hWnd)
            SetFocus(hWnd);
        return 0;
    default: return 0;
    }
}

// ---- window data ------------------------------------------------------------------------------

LONG_PTR GetWindowLongPtrA(HWND hWnd, int nIndex) {
    WINDOW_DATA* w = Find(hWnd);
    if (!w) return 0;
    switch (nIndex) {
    // Other indices read the extra bytes. An index that does not fit returns 0, the same as a
    // stored 0.
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->pProc);
    case GWLP_USERDATA: return w->nUserData;
    case GWL_STYLE: return static_cast<LONG_PTR>(w->dwStyle);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->dwExStyle);
    case GWLP_ID: return w->nId;
    }
    LONG_PTR nValue = 0;
    Access_Extra(w, nIndex, &nValue, false);
    return nValue;
}

LONG_PTR SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR nValue) {
    WINDOW_DATA* w = Find(hWnd);
    if (!w) return 0;
    // The old value is read before any write so it can be returned.
    LONG_PTR nOld = GetWindowLongPtrA(hWnd, nIndex);
    switch (nIndex) {
    case GWLP_WNDPROC:
        // A null procedure is ignored and 0 is returned.
        if (nValue) w->pProc = reinterpret_cast<WNDPROC>(nValue);
        return nValue ? nOld : 0;
    case GWLP_USERDATA: w->nUserData = nValue; return nOld;
    // Only the stored value changes. Nothing is repainted and no message is sent.
    case GWL_STYLE: w->dwStyle = static_cast<DWORD>(nValue); return nOld;
    case GWL_EXSTYLE: w->dwExStyle = static_cast<DWORD>(nValue); return nOld;
    case GWLP_ID: w->nId = static_cast<int>(nValue); return nOld;
    }
    return Access_Extra(w, nIndex, &nValue, true) ? nOld : 0;
}

BOOL SetWindowTextA(HWND hWnd, LPCSTR szText) {
    if (!Find(hWnd)) return FALSE;
    // Going through WM_SETTEXT lets a replaced procedure see the change.
    return SendMessageA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(szText ? szText : ""))
               ? TRUE
               : FALSE;
}

int GetWindowTextA(HWND hWnd, LPSTR szText, int nMax) {
    if (!szText || nMax <= 0) return 0;
    // The buffer is cleared first, so a stale handle leaves an empty string.
    szText[0] = 0;
    if (!Find(hWnd)) return 0;
    return static_cast<int>(SendMessageA(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMax),
                                         reinterpret_cast<LPARAM>(szText)));
}

// ---- child ids ---------------------------------------------------------------------------------

int GetDlgCtrlID(HWND hWnd) {
    WINDOW_DATA* w = Find(hWnd);
    // Returns 0 for a window without WS_CHILD, whatever its stored id.
    return w && (w->dwStyle & WS_CHILD) ? w->nId : 0;
}

HWND GetDlgItem(HWND hDlg, int nId) {
    WINDOW_DATA* w = Find(hDlg);
    if (!w) return nullptr;
    // Searches direct children only, back to front, and returns the first match. Owned windows are
    // skipped because they lack WS_CHILD.
    for (HWND hChild : w->aChildren) {
        WINDOW_DATA* c = Find(hChild);
        if (c && (c->dwStyle & WS_CHILD) && c->nId == nId) return hChild;
    }
    return nullptr;
}

// ---- focus ---------------------------------------------------------------------------------------

HWND SetFocus(HWND hWnd) {
    if (hWnd && !Find(hWnd)) return nullptr;
    HWND hOld = gFocus;
    if (hOld == hWnd) return hOld;
    // gFocus changes before any message is sent. If a WM_KILLFOCUS handler moves the focus
    // elsewhere, WM_SETFOCUS is skipped. A null hWnd clears the focus.
    gFocus = hWnd;
    if (hOld) SendMessageA(hOld, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
    if (hWnd && gFocus == hWnd) SendMessageA(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(hOld), 0);
    return hOld;
}

HWND GetFocus(void) { return gFocus; }

// ---- records shared with the other window modules --------------------------------------------

WINDOW_DATA* Window_Find(HWND hWnd) {
    auto it = gWindows.find(reinterpret_cast<uintptr_t>(hWnd));
    return it == gWindows.end() ? nullptr : it->second.get();
}

std::vector<HWND>& Window_Z_Order() { return gZOrder; }

// Returns a copy, so callers can walk it while windows are created or destroyed without the vector
// changing under them.
std::vector<HWND> Window_Top_Levels(void) { return gZOrder; }

HWND Window_Find_Oldest_Invalid(void) {
    // The oldest window first, so repaints come in creation order.
    HWND hBest = nullptr;
    // The map's order is arbitrary, so every record is scanned. Handles only increase, so the
    // smallest invalid visible handle is the oldest window.
    for (const auto& entry : gWindows) {
        const WINDOW_DATA* w = entry.second.get();
        if (w->bInvalid && (!hBest || entry.first < reinterpret_cast<uintptr_t>(hBest)) &&
            IsWindowVisible(w->hWnd))
            hBest = w->hWnd;
    }
    return hBest;
}

// The desktop is a window of its own that covers the screen; it is made when first asked for and
// is never shown, painted or destroyed.
HWND GetDesktopWindow(void) {
    // The screen size is read only on first creation. The desktop stays out of gZOrder, has no
    // parent, and its bInvalid stays false, so it is never painted. Its class name is not
    // registered.
    if (Find(gDesktop)) return gDesktop;
    SIZE screen = Backend()->Screen_Size();
    auto pWnd = std::make_unique<WINDOW_DATA>();
    WINDOW_DATA* w = pWnd.get();
    *w = WINDOW_DATA{};
    w->hWnd = Next_Handle();
    w->stClass = "#32769";
    w->pProc = DefWindowProcA;
    w->dwStyle = WS_POPUP;
    w->rcWindow = {0, 0, screen.cx, screen.cy};
    w->rcNormal = w->rcWindow;
    gDesktop = w->hWnd;
    gWindows[reinterpret_cast<uintptr_t>(gDesktop)] = std::move(pWnd);
    return gDesktop;
}

// The brush was copied from the class when the window was created.
HBRUSH Window_Class_Background(HWND hWnd) {
    WINDOW_DATA* w = Find(hWnd);
    return w ? w->hClassBackground : nullptr;
}
