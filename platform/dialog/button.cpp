// The "BUTTON" window class: push buttons, check boxes, radio buttons, group boxes and
// owner-drawn buttons.
#include "../platform_internal.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

struct BUTTON_STATE {
    UINT uCheck = BST_UNCHECKED;  // BST_CHECKED or BST_INDETERMINATE
    // Only set while the window is enabled, by a left press, a Space press or BM_SETSTATE.
    // Set_Pushed is the only place that changes it, and it repaints the button.
    bool bPushed = false;         // drawn pressed: held by the mouse or Space, or BM_SETSTATE
    // Set by WM_SETFOCUS and cleared by WM_KILLFOCUS. The painters use it for the focus rectangle
    // and BM_GETSTATE reports it as BST_FOCUS.
    bool bFocus = false;
    bool bMouseDown = false;  // the left button went down on it and the mouse is captured
    // Set by a Space key-down while the window is enabled. The key-up clicks only if this is still
    // set, so losing focus in between clears it and the click never happens.
    bool bSpaceDown = false;
};

// Button state per window handle. Each entry is reset on WM_CREATE and erased on WM_NCDESTROY.
std::map<HWND, BUTTON_STATE> gButtons;

// The side of a check box's square and a radio button's circle.
const int kMarkSize = 13;
// The gap between the mark and its label.
const int kMarkGap = 4;

// Uses operator[], so asking for a handle with no entry inserts a default BUTTON_STATE rather than
// failing.
BUTTON_STATE& Button_State(HWND hWnd) { return gButtons[hWnd]; }

DWORD Button_Style(HWND hWnd) { return static_cast<DWORD>(GetWindowLongPtrA(hWnd, GWL_STYLE)); }
// The BS_TYPEMASK bits of the style pick the kind of button; every other style bit is ignored
// here.
DWORD Button_Type(HWND hWnd) { return Button_Style(hWnd) & BS_TYPEMASK; }

// BS_USERBUTTON is drawn and handled as a push button. BS_OWNERDRAW is not in this set, so the
// painter and the dialog code test for it on their own.
bool Is_Push_Type(DWORD dwType) {
    return dwType == BS_PUSHBUTTON || dwType == BS_DEFPUSHBUTTON || dwType == BS_USERBUTTON;
}
bool Is_Radio_Type(DWORD dwType) {
    return dwType == BS_RADIOBUTTON || dwType == BS_AUTORADIOBUTTON;
}
bool Is_Check_Type(DWORD dwType) {
    return dwType == BS_CHECKBOX || dwType == BS_AUTOCHECKBOX || dwType == BS_3STATE ||
           dwType == BS_AUTO3STATE;
}

// ---- radio groups ------------------------------------------------------------------------------

// The window's siblings in the order they were created (the dialog template's order), whatever
// their stacking: handles are handed out in creation order and never reused.
std::vector<HWND> Siblings_In_Creation_Order(HWND hWnd) {
    std::vector<HWND> aSiblings;
    // GW_HWNDFIRST and GW_HWNDNEXT walk the siblings in stacking order, which is why the list is
    // sorted afterwards.
    for (HWND h = GetWindow(hWnd, GW_HWNDFIRST); h; h = GetWindow(h, GW_HWNDNEXT))
        aSiblings.push_back(h);
    // Handles are compared as unsigned integers, so a smaller handle value comes first.
    std::sort(aSiblings.begin(), aSiblings.end(), [](HWND a, HWND b) {
        return reinterpret_cast<uintptr_t>(a) < reinterpret_cast<uintptr_t>(b);
    });
    return aSiblings;
}

// Reads the style directly rather than through Button_Style, because the sibling may be any kind
// of control.
bool Starts_Group(HWND hWnd) { return (GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_GROUP) != 0; }

// Checks the radio button and unchecks the other radio buttons of its group: from the nearest
// WS_GROUP sibling at or before it up to the next one.
void Check_In_Group(HWND hWnd) {
    std::vector<HWND> aSiblings = Siblings_In_Creation_Order(hWnd);
    size_t nSelf = 0;
    while (nSelf < aSiblings.size() && aSiblings[nSelf] != hWnd) nSelf++;
    // If the window is not found among its own siblings, nothing changes, not even its own check.
    if (nSelf == aSiblings.size()) return;
    size_t nFirst = nSelf;
    while (nFirst > 0 && !Starts_Group(aSiblings[nFirst])) nFirst--;
    // The scan starts one past the button itself, so a WS_GROUP on the button marks where its
    // group starts, not where it ends.
    size_t nEnd = nSelf + 1;
    while (nEnd < aSiblings.size() && !Starts_Group(aSiblings[nEnd])) nEnd++;
    for (size_t i = nFirst; i < nEnd; i++) {
        HWND h = aSiblings[i];
        // Each sibling is asked through WM_GETDLGCODE instead of having its class tested. Any
        // control that answers DLGC_RADIOBUTTON takes part, and Button_Dialog_Code gives that
        // answer for both radio types.
        bool bRadio = SendMessageA(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON;
        if (h != hWnd && bRadio) SendMessageA(h, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    // The button is checked last, through BM_SETCHECK, which repaints only the buttons whose check
    // actually changes.
    SendMessageA(hWnd, BM_SETCHECK, BST_CHECKED, 0);
}

// ---- clicks ------------------------------------------------------------------------------------

// What a click does: an automatic button changes its check, then the parent hears BN_CLICKED.
void Button_Click(HWND hWnd) {
    BUTTON_STATE& s = Button_State(hWnd);
    switch (Button_Type(hWnd)) {
    case BS_AUTOCHECKBOX:
        // An indeterminate value would also go to checked. BM_SETCHECK turns indeterminate into
        // checked for two-state types, so in practice an automatic check box only alternates.
        SendMessageA(hWnd, BM_SETCHECK, s.uCheck == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
        break;
    // Cycles unchecked (0), checked (1), indeterminate (2), then back to 0.
    case BS_AUTO3STATE: SendMessageA(hWnd, BM_SETCHECK, (s.uCheck + 1) % 3, 0); break;
    case BS_AUTORADIOBUTTON: Check_In_Group(hWnd); break;
    default: break;
    }
    // Sent after the check has changed, so a parent that reads BM_GETCHECK in its BN_CLICKED
    // handler sees the new value. Non-automatic types only notify.
    Control_Notify(hWnd, BN_CLICKED);
}

void Set_Pushed(HWND hWnd, bool bPushed) {
    BUTTON_STATE& s = Button_State(hWnd);
    // A repaint happens only when the pushed look changes, so mouse moves inside a held button
    // cost nothing.
    if (s.bPushed == bPushed) return;
    s.bPushed = bPushed;
    InvalidateRect(hWnd, nullptr, TRUE);
}

bool Point_Inside(HWND hWnd, LPARAM lParam) {
    RECT rc;
    GetClientRect(hWnd, &rc);
    // Control_Mouse_Point turns the lParam of the mouse message into a client point, tested
    // against the client rectangle.
    return Rect_Contains(rc, Control_Mouse_Point(lParam));
}

// ---- drawing -----------------------------------------------------------------------------------

UINT Label_Format(DWORD dwStyle, UINT uDefaultAlign) {
    // DT_WORDBREAK and DT_SINGLELINE exclude each other, so BS_MULTILINE chooses exactly one.
    UINT uFormat = (dwStyle & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    // BS_CENTER is BS_LEFT and BS_RIGHT together, so this mask gives the horizontal bits. With
    // neither bit set, the caller's default applies: centred for push buttons, left for check
    // boxes and radio buttons.
    switch (dwStyle & BS_CENTER) {
    case BS_LEFT: uFormat |= DT_LEFT; break;
    case BS_RIGHT: uFormat |= DT_RIGHT; break;
    case BS_CENTER: uFormat |= DT_CENTER; break;
    default: uFormat |= uDefaultAlign; break;
    }
    // DrawText honours DT_VCENTER and DT_BOTTOM only with DT_SINGLELINE, so vertical alignment is
    // skipped for multi-line labels.
    if (!(dwStyle & BS_MULTILINE)) {
        // BS_VCENTER is BS_TOP and BS_BOTTOM together. BS_TOP adds nothing because DT_TOP is zero,
        // and having neither bit set centres the label.
        switch (dwStyle & BS_VCENTER) {
        case BS_TOP: break;
        case BS_BOTTOM: uFormat |= DT_BOTTOM; break;
        default: uFormat |= DT_VCENTER; break;
        }
    }
    return uFormat;
}

// Draws the label in rcText; the focus rectangle goes around it when bFocusAround is set.
void Draw_Label(HWND hWnd, HDC hdc, RECT rcText, UINT uFormat, bool bFocusAround) {
    std::string stText = Control_Text(hWnd);
    // When disabled, this grey replaces whatever text colour the caller chose just before.
    if (!IsWindowEnabled(hWnd)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    // Transparent, so the background the caller already painted shows behind the letters.
    SetBkMode(hdc, TRANSPARENT);
    DrawTextA(hdc, stText.c_str(), -1, &rcText, uFormat);
    // There is no focus rectangle for an empty label. Otherwise it surrounds the measured text,
    // one pixel larger on every side.
    if (bFocusAround && Button_State(hWnd).bFocus && !stText.empty()) {
        RECT rcFocus =
            Rect_Inflated(Control_Text_Bounds(hdc, stText.c_str(), rcText, uFormat), 1, 1);
        DrawFocusRect(hdc, &rcFocus);
    }
}

void Draw_Push_Button(HWND hWnd, HDC hdc, RECT rc) {
    const BUTTON_STATE& s = Button_State(hWnd);
    // The parent can choose colours through WM_CTLCOLORBTN. The brush it returns is not used here,
    // because DrawFrameControl paints the face itself.
    Control_Colors(hWnd, hdc, WM_CTLCOLORBTN, COLOR_BTNFACE);
    // A default push button gets a one-pixel outer frame, and everything after this is drawn one
    // pixel further in.
    if (Button_Type(hWnd) == BS_DEFPUSHBUTTON) {
        FrameRect(hdc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME));
        rc = Rect_Inflated(rc, -1, -1);
    }
    RECT rcFace = rc;
    UINT uState = DFCS_BUTTONPUSH | (s.bPushed ? DFCS_PUSHED : 0);
    DrawFrameControl(hdc, &rcFace, DFC_BUTTON, uState);
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    RECT rcText = Rect_Inflated(rc, -3, -3);
    // A pressed label moves one pixel right and down, so it looks sunk with the face.
    if (s.bPushed) rcText = Rect_Moved(rcText, 1, 1);
    Draw_Label(hWnd, hdc, rcText, Label_Format(Button_Style(hWnd), DT_CENTER), false);
    if (s.bFocus) {
        // Inset three pixels from the face and drawn whatever the label, unlike the check box's
        // focus rectangle, which hugs the text.
        RECT rcFocus = Rect_Inflated(rc, -3, -3);
        DrawFocusRect(hdc, &rcFocus);
    }
}

void Draw_Check_Mark(HDC hdc, const RECT& rcBox, COLORREF cr) {
    // A new pen is created for each call; it is deselected before it is deleted.
    HPEN hPen = CreatePen(PS_SOLID, 1, cr);
    HGDIOBJ hOld = SelectObject(hdc, hPen);
    // A tick three pixels thick: down to the bottom point, then up to the right.
    for (int d = 0; d < 3; d++) {
        // The points are relative to the 13-pixel box: from (3,5) down to (5,7), then up to
        // (10,2). Each of the three passes is shifted down by d.
        MoveToEx(hdc, rcBox.left + 3, rcBox.top + 5 + d, nullptr);
        LineTo(hdc, rcBox.left + 5, rcBox.top + 7 + d);
        LineTo(hdc, rcBox.left + 10, rcBox.top + 2 + d);
    }
    SelectObject(hdc, hOld);
    DeleteObject(hPen);
}

void Draw_Radio_Mark(HDC hdc, const RECT& rcBox, bool bChecked, bool bEnabled) {
    // The face is the window colour when enabled and the button face colour when disabled; the rim
    // always uses the shadow colour.
    HBRUSH hFace = GetSysColorBrush(bEnabled ? COLOR_WINDOW : COLOR_BTNFACE);
    HPEN hRim = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ hOldPen = SelectObject(hdc, hRim);
    HGDIOBJ hOldBrush = SelectObject(hdc, hFace);
    Ellipse(hdc, rcBox.left, rcBox.top, rcBox.right, rcBox.bottom);
    if (bChecked) {
        HBRUSH hDot = GetSysColorBrush(bEnabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
        // NULL_PEN draws the dot with no outline.
        SelectObject(hdc, GetStockObject(NULL_PEN));
        SelectObject(hdc, hDot);
        // For the 13-pixel box, the dot's bounds run from 4 to 10 on both axes.
        Ellipse(hdc, rcBox.left + 4, rcBox.top + 4, rcBox.right - 3, rcBox.bottom - 3);
    }
    // The old objects are put back before the rim pen is deleted. Brushes from GetSysColorBrush
    // are never deleted.
    SelectObject(hdc, hOldBrush);
    SelectObject(hdc, hOldPen);
    DeleteObject(hRim);
}

// Check boxes and radio buttons: the mark on the left (on the right with BS_LEFTTEXT), the label
// beside it.
void Draw_Check_Button(HWND hWnd, HDC hdc, RECT rc) {
    const BUTTON_STATE& s = Button_State(hWnd);
    DWORD dwStyle = Button_Style(hWnd);
    bool bEnabled = IsWindowEnabled(hWnd);
    // Check boxes and radio buttons ask the parent as a static control would, and fill the whole
    // client with the brush it returns.
    HBRUSH hBack = Control_Colors(hWnd, hdc, WM_CTLCOLORSTATIC, COLOR_BTNFACE);
    FillRect(hdc, &rc, hBack);

    bool bMarkRight = (dwStyle & BS_LEFTTEXT) != 0;
    // Centred vertically. For a client from 0 to 23, nTop is (0+23-13)/2 = 5, so the box runs from
    // 5 to 18.
    int nTop = (rc.top + rc.bottom - kMarkSize) / 2;
    int nLeft = bMarkRight ? rc.right - kMarkSize : rc.left;
    RECT rcBox = {nLeft, nTop, nLeft + kMarkSize, nTop + kMarkSize};
    if (Is_Radio_Type(Button_Type(hWnd))) {
        Draw_Radio_Mark(hdc, rcBox, s.uCheck == BST_CHECKED, bEnabled);
    } else {
        // The face is greyed when disabled, while held down, or when indeterminate.
        bool bGreyed = !bEnabled || s.bPushed || s.uCheck == BST_INDETERMINATE;
        // DrawEdge moves the rectangle it is given inward, so it gets a copy and the tick still
        // uses the full rcBox.
        RECT rcFace = rcBox;
        FillRect(hdc, &rcFace, GetSysColorBrush(bGreyed ? COLOR_BTNFACE : COLOR_WINDOW));
        DrawEdge(hdc, &rcFace, EDGE_SUNKEN, BF_RECT);
        // Checked and indeterminate both show the tick; indeterminate draws it in grey.
        if (s.uCheck != BST_UNCHECKED) {
            bool bGreyMark = !bEnabled || s.uCheck == BST_INDETERMINATE;
            Draw_Check_Mark(hdc, rcBox, GetSysColor(bGreyMark ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
        }
    }
    RECT rcText = rc;
    // The label keeps clear of the mark plus the gap: 13 + 4 = 17 pixels from that side.
    if (bMarkRight)
        rcText.right -= kMarkSize + kMarkGap;
    else
        rcText.left += kMarkSize + kMarkGap;
    Draw_Label(hWnd, hdc, rcText, Label_Format(dwStyle, DT_LEFT), true);
}

void Draw_Group_Box(HWND hWnd, HDC hdc, RECT rc) {
    HBRUSH hBack = Control_Colors(hWnd, hdc, WM_CTLCOLORSTATIC, COLOR_BTNFACE);
    // The control's font is selected again, so the text metrics below match the font the label is
    // drawn in.
    HGDIOBJ hOldFont = SelectObject(hdc, Control_Font(hWnd));
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    RECT rcFrame = rc;
    // The frame starts half a text line down, so its top edge runs through the middle of the
    // label.
    rcFrame.top += tm.tmHeight / 2;
    DrawEdge(hdc, &rcFrame, EDGE_ETCHED, BF_RECT);
    std::string stText = Control_Text(hWnd);
    if (!stText.empty()) {
        SIZE size;
        GetTextExtentPoint32A(hdc, stText.c_str(), static_cast<int>(stText.size()), &size);
        // The label strip starts 8 pixels in and is 4 pixels wider than the text. Filling it with
        // the background hides the frame line behind the label, and the text is then drawn 2
        // pixels in.
        RECT rcLabel = {rc.left + 8, rc.top, rc.left + 8 + size.cx + 4, rc.top + tm.tmHeight};
        FillRect(hdc, &rcLabel, hBack);
        rcLabel.left += 2;
        Draw_Label(hWnd, hdc, rcLabel, DT_LEFT | DT_SINGLELINE, false);
    }
    SelectObject(hdc, hOldFont);
}

void Draw_Owner_Button(HWND hWnd, HDC hdc, RECT rc) {
    const BUTTON_STATE& s = Button_State(hWnd);
    // Zeroed, so itemID and itemData stay 0.
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hWnd));
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = (s.bPushed ? ODS_SELECTED : 0) | (s.bFocus ? ODS_FOCUS : 0) |
                    (IsWindowEnabled(hWnd) ? 0 : ODS_DISABLED);
    dis.hwndItem = hWnd;
    dis.hDC = hdc;
    dis.rcItem = rc;
    HWND hParent = GetParent(hWnd);
    // Without a parent, nothing is drawn at all; the button paints no background of its own for
    // this type.
    if (hParent)
        SendMessageA(hParent, WM_DRAWITEM, static_cast<WPARAM>(dis.CtlID),
                     reinterpret_cast<LPARAM>(&dis));
}

void Button_Paint(HWND hWnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hWnd, &ps);
    // If BeginPaint gives no DC, there is no painting and no EndPaint.
    if (!hdc) return;
    RECT rc;
    GetClientRect(hWnd, &rc);
    HGDIOBJ hOldFont = SelectObject(hdc, Control_Font(hWnd));
    DWORD dwType = Button_Type(hWnd);
    // Any type not matched first is drawn as a check button. This covers both radio types, all
    // four check box types and any unlisted type value.
    if (dwType == BS_OWNERDRAW)
        Draw_Owner_Button(hWnd, hdc, rc);
    else if (dwType == BS_GROUPBOX)
        Draw_Group_Box(hWnd, hdc, rc);
    else if (Is_Push_Type(dwType))
        Draw_Push_Button(hWnd, hdc, rc);
    else
        Draw_Check_Button(hWnd, hdc, rc);
    SelectObject(hdc, hOldFont);
    EndPaint(hWnd, &ps);
}

LRESULT Button_Dialog_Code(HWND hWnd) {
    DWORD dwType = Button_Type(hWnd);
    if (dwType == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    // Owner-drawn buttons act as ordinary, non-default push buttons in a dialog.
    if (Is_Push_Type(dwType) || dwType == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (Is_Radio_Type(dwType)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (dwType == BS_GROUPBOX) return DLGC_STATIC;
    // Check boxes, and any other type, are buttons without the push or radio flags.
    return DLGC_BUTTON;
}

LRESULT Button_Mouse(HWND hWnd, UINT uMsg, LPARAM lParam) {
    BUTTON_STATE& s = Button_State(hWnd);
    switch (uMsg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A disabled button takes no press, so no capture and no pushed look.
        if (!IsWindowEnabled(hWnd)) return 0;
        // A double-click counts as a second press, so a quick second click still clicks.
        s.bMouseDown = true;
        // Capture keeps the button-up coming here even when the mouse is released outside the
        // button.
        SetCapture(hWnd);
        SetFocus(hWnd);
        Set_Pushed(hWnd, true);
        return 0;
    case WM_MOUSEMOVE:
        // While held, the pushed look follows the pointer, drawn pressed only when it is over the
        // button.
        if (s.bMouseDown) Set_Pushed(hWnd, Point_Inside(hWnd, lParam));
        return 0;
    case WM_LBUTTONUP: {
        // A button-up with no press of its own is ignored, for example after WM_CAPTURECHANGED
        // ended the press.
        if (!s.bMouseDown) return 0;
        s.bMouseDown = false;
        // The point is tested before capture is released, and the click depends on it: releasing
        // outside cancels.
        bool bInside = Point_Inside(hWnd, lParam);
        Set_Pushed(hWnd, false);
        if (GetCapture() == hWnd) ReleaseCapture();
        if (bInside) Button_Click(hWnd);
        return 0;
    }
    default: return 0;
    }
}

}  // namespace

LRESULT Button_Window_Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    LRESULT nResult = 0;
    // Font messages are handled by the shared control code before anything else.
    if (Control_Handle_Font(hWnd, uMsg, wParam, lParam, &nResult)) return nResult;
    switch (uMsg) {
    // Any state left over under a reused map key is replaced with defaults.
    case WM_CREATE: gButtons[hWnd] = BUTTON_STATE(); return 0;
    // WM_NCDESTROY is the window's last message, so the state entry and the shared control data go
    // here.
    case WM_NCDESTROY:
        gButtons.erase(hWnd);
        Control_Forget(hWnd);
        return 0;
    case WM_PAINT: Button_Paint(hWnd); return 0;
    // Returns 1 without erasing. Each painter fills its own background, except owner-drawn
    // buttons, which leave it to the parent.
    case WM_ERASEBKGND: return 1;
    case WM_SETTEXT:
    // Default handling stores the text or enabled state, then a repaint shows the new label or
    // greying.
    case WM_ENABLE: return Control_Default_And_Repaint(hWnd, uMsg, wParam, lParam);
    case WM_GETDLGCODE: return Button_Dialog_Code(hWnd);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Button_State(hWnd).bFocus = uMsg == WM_SETFOCUS;
        // Losing focus while Space is held cancels the press without a click.
        if (uMsg == WM_KILLFOCUS && Button_State(hWnd).bSpaceDown) {
            Button_State(hWnd).bSpaceDown = false;
            Set_Pushed(hWnd, false);
        }
        InvalidateRect(hWnd, nullptr, TRUE);
        // Focus notifications go to the parent only with BS_NOTIFY.
        if (Button_Style(hWnd) & BS_NOTIFY)
            Control_Notify(hWnd, uMsg == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: return Button_Mouse(hWnd, uMsg, lParam);
    case WM_CAPTURECHANGED:
        // If another window takes the capture, the press ends without a click. Because bMouseDown
        // is cleared, the later button-up is ignored.
        if (Button_State(hWnd).bMouseDown && reinterpret_cast<HWND>(lParam) != hWnd) {
            Button_State(hWnd).bMouseDown = false;
            Set_Pushed(hWnd, false);
        }
        return 0;
    case WM_KEYDOWN:
        // Auto-repeated key-downs only set the same flags again.
        if (wParam == VK_SPACE && IsWindowEnabled(hWnd)) {
            Button_State(hWnd).bSpaceDown = true;
            Set_Pushed(hWnd, true);
        }
        return 0;
    case WM_KEYUP:
        // Only a Space press this button saw can click, so a key-up after focus arrives mid-press
        // does nothing.
        if (wParam == VK_SPACE && Button_State(hWnd).bSpaceDown) {
            Button_State(hWnd).bSpaceDown = false;
            Set_Pushed(hWnd, false);
            Button_Click(hWnd);
        }
        return 0;
    case BM_CLICK:
        // Clicks without ever showing the button pressed.
        if (IsWindowEnabled(hWnd)) Button_Click(hWnd);
        return 0;
    case BM_GETCHECK: return Button_State(hWnd).uCheck;
    case BM_SETCHECK: {
        DWORD dwType = Button_Type(hWnd);
        UINT uCheck = static_cast<UINT>(wParam);
        bool b3State = dwType == BS_3STATE || dwType == BS_AUTO3STATE;
        // Indeterminate becomes checked for two-state types.
        if (uCheck == BST_INDETERMINATE && !b3State) uCheck = BST_CHECKED;
        // Values above BST_INDETERMINATE are ignored. Push, owner-draw and group box buttons keep
        // their check at unchecked, so BM_GETCHECK returns 0 for them.
        if (uCheck > BST_INDETERMINATE || !(Is_Check_Type(dwType) || Is_Radio_Type(dwType)))
            return 0;
        // A repaint happens only when the value really changes.
        if (Button_State(hWnd).uCheck != uCheck) {
            Button_State(hWnd).uCheck = uCheck;
            InvalidateRect(hWnd, nullptr, TRUE);
        }
        return 0;
    }
    case BM_GETSTATE: {
        const BUTTON_STATE& s = Button_State(hWnd);
        // The check value fills the low bits, and the pushed and focus states are added as
        // BST_PUSHED and BST_FOCUS.
        return s.uCheck | (s.bPushed ? BST_PUSHED : 0) | (s.bFocus ? BST_FOCUS : 0);
    }
    // Changes only the look; no click or notification follows.
    case BM_SETSTATE: Set_Pushed(hWnd, wParam != 0); return 0;
    case BM_SETSTYLE: {
        // Replaces the low 16 bits, the button style bits, while keeping the window style bits
        // above them. The check state is kept even if the new type has no check. A nonzero
        // LOWORD(lParam) asks for a redraw.
        DWORD dwStyle = (Button_Style(hWnd) & ~0xFFFFu) | LOWORD(wParam);
        SetWindowLongPtrA(hWnd, GWL_STYLE, static_cast<LONG_PTR>(dwStyle));
        if (LOWORD(lParam)) InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    }
    default: return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    }
}

BOOL CheckDlgButton(HWND hDlg, int nId, UINT uCheck) {
    HWND hButton = GetDlgItem(hDlg, nId);
    // Returns FALSE only when the dialog has no control with this ID; otherwise TRUE, whatever the
    // button did with the value.
    if (!hButton) return FALSE;
    SendMessageA(hButton, BM_SETCHECK, uCheck, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND hDlg, int nId) {
    HWND hButton = GetDlgItem(hDlg, nId);
    // A missing control reads as 0, the same as unchecked.
    return hButton ? static_cast<UINT>(SendMessageA(hButton, BM_GETCHECK, 0, 0)) : 0;
}

// Works purely by ID over the inclusive range, ignoring WS_GROUP. IDs with no control are skipped,
// and an nCheckId outside the range leaves every button unchecked. A reversed range returns FALSE
// and changes nothing.
BOOL CheckRadioButton(HWND hDlg, int nFirstId, int nLastId, int nCheckId) {
    if (nFirstId > nLastId) return FALSE;
    for (int nId = nFirstId; nId <= nLastId; nId++) {
        HWND hButton = GetDlgItem(hDlg, nId);
        if (hButton)
            SendMessageA(hButton, BM_SETCHECK, nId == nCheckId ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}
