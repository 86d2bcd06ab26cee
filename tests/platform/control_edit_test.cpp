// EDIT controls: typing, caret keys and selection, the text limit, notifications, the
// clipboard, read-only and number-only boxes, multi-line text and the mouse.
#include "platform/control_fixture.h"

#include <string.h>

namespace {

using namespace control_fixture;

const int kId = 30;

class ControlEditTest : public ControlTest {
protected:
    HWND Edit(DWORD dwStyle = ES_AUTOHSCROLL, const char* szText = "", int nHeight = 22) {
        HWND h = Create("EDIT", szText, dwStyle, 10, 10, 150, nHeight, kId);
        SetFocus(h);
        Parent().aReceived.clear();
        return h;
    }
    static void Type(const char* sz) {
        for (; *sz; sz++) {
            char c = *sz;
            bool bShift = c >= 'A' && c <= 'Z';
            UINT uKey =
                (c >= 'a' && c <= 'z') ? static_cast<UINT>(c - 'a' + 'A') : static_cast<UINT>(c);
            Test_Send_Key(nullptr, uKey, false, false, bShift);
        }
    }
    static std::pair<DWORD, DWORD> Selection(HWND h) {
        DWORD nFrom = 0, nTo = 0;
        SendMessageA(h, EM_GETSEL, reinterpret_cast<WPARAM>(&nFrom),
                     reinterpret_cast<LPARAM>(&nTo));
        return {nFrom, nTo};
    }
};

TEST_F(ControlEditTest, TypingEditingKeysAndChangeNotifications) {
    HWND h = Edit();
    Type("abc");
    EXPECT_EQ(Text_Of(h), "abc");
    EXPECT_EQ(Commands(kId, EN_CHANGE), 3);
    Test_Send_Key(nullptr, VK_BACK);
    Test_Send_Key(nullptr, VK_HOME);
    Test_Send_Key(nullptr, VK_DELETE);
    Type("X");
    Test_Send_Key(nullptr, VK_END);
    Type("Z");
    EXPECT_EQ(Text_Of(h), "XbZ");
    EXPECT_EQ(Commands(kId, EN_CHANGE), 7);
    EXPECT_TRUE(SendMessageA(h, EM_GETMODIFY, 0, 0));

    // Keys that change nothing send nothing.
    Test_Send_Key(nullptr, VK_DELETE);
    EXPECT_EQ(Commands(kId, EN_CHANGE), 7);

    SetWindowTextA(h, "fresh");
    EXPECT_EQ(Commands(kId, EN_CHANGE), 8);
    EXPECT_FALSE(SendMessageA(h, EM_GETMODIFY, 0, 0));
    EXPECT_EQ(SendMessageA(h, WM_GETTEXTLENGTH, 0, 0), 5);
}

TEST_F(ControlEditTest, ShiftArrowsSelectAndTypingReplacesTheSelection) {
    HWND h = Edit(ES_AUTOHSCROLL, "hello");
    SendMessageA(h, EM_SETSEL, 5, 5);
    Test_Send_Key(nullptr, VK_LEFT, false, false, true);
    Test_Send_Key(nullptr, VK_LEFT, false, false, true);
    EXPECT_EQ(Selection(h), std::make_pair(DWORD(3), DWORD(5)));
    Type("p");
    EXPECT_EQ(Text_Of(h), "help");
    Test_Send_Key(nullptr, VK_HOME, false, false, true);
    EXPECT_EQ(Selection(h), std::make_pair(DWORD(0), DWORD(4)));
    // An arrow without Shift drops the selection at its end.
    Test_Send_Key(nullptr, VK_RIGHT);
    EXPECT_EQ(Selection(h), std::make_pair(DWORD(4), DWORD(4)));
    Test_Send_Key(nullptr, 'A', false, true);
    EXPECT_EQ(Selection(h), std::make_pair(DWORD(0), DWORD(4)));
}

TEST_F(ControlEditTest, SetSelClampsAndSelectsAll) {
    struct CASE {
        int nFrom, nTo;
        DWORD nExpectedFrom, nExpectedTo;
    };
    const CASE kCases[] = {
        {0, -1, 0, 6}, {2, 4, 2, 4}, {4, 2, 2, 4}, {3, 99, 3, 6}, {1, 1, 1, 1},
    };
    HWND h = Edit(ES_AUTOHSCROLL, "abcdef");
    for (const CASE& c : kCases) {
        SendMessageA(h, EM_SETSEL, static_cast<WPARAM>(c.nFrom), c.nTo);
        EXPECT_EQ(Selection(h), std::make_pair(c.nExpectedFrom, c.nExpectedTo))
            << c.nFrom << ", " << c.nTo;
    }
    EXPECT_EQ(SendMessageA(h, EM_GETSEL, 0, 0), MAKELONG(1, 1));
    // A start of -1 drops the selection.
    SendMessageA(h, EM_SETSEL, 0, -1);
    SendMessageA(h, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    std::pair<DWORD, DWORD> sel = Selection(h);
    EXPECT_EQ(sel.first, sel.second);
}

TEST_F(ControlEditTest, LimitCutsTypingAndPastingAndSendsMaxText) {
    HWND h = Edit();
    EXPECT_EQ(SendMessageA(h, EM_GETLIMITTEXT, 0, 0), 30000);
    SendMessageA(h, EM_LIMITTEXT, 3, 0);
    Type("abcde");
    EXPECT_EQ(Text_Of(h), "abc");
    EXPECT_EQ(Commands(kId, EN_CHANGE), 3);
    EXPECT_EQ(Commands(kId, EN_MAXTEXT), 2);
    SendMessageA(h, EM_SETSEL, 1, 2);
    SendMessageA(h, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("XYZ"));
    EXPECT_EQ(Text_Of(h), "aXc");
    // A paste in place of one character takes one.
    SendMessageA(h, EM_SETSEL, 0, -1);
    SendMessageA(h, WM_COPY, 0, 0);
    SendMessageA(h, EM_SETSEL, 1, 2);
    SendMessageA(h, WM_PASTE, 0, 0);
    EXPECT_EQ(Text_Of(h), "aac");
    // WM_SETTEXT is not held to the limit.
    SetWindowTextA(h, "longer text");
    EXPECT_EQ(Text_Of(h), "longer text");

    // Without ES_AUTOHSCROLL a single line takes only what its box shows.
    HWND hNarrow = Create("EDIT", "", 0, 10, 40, 40, 22, kId + 1);
    SetFocus(hNarrow);
    Type("wwwwwwwwwwwwwwwwwwww");
    size_t nShown = Text_Of(hNarrow).size();
    EXPECT_GT(nShown, 0u);
    EXPECT_LT(nShown, 10u);
    EXPECT_GT(Commands(kId + 1, EN_MAXTEXT), 0);
}

TEST_F(ControlEditTest, ClipboardRoundTripThroughKeys) {
    HWND hFrom = Edit(ES_AUTOHSCROLL, "copy me");
    HWND hTo = Create("EDIT", "", ES_AUTOHSCROLL, 10, 40, 150, 22, kId + 1);
    Test_Send_Key(hFrom, 'A', false, true);
    Test_Send_Key(hFrom, 'C', false, true);
    ASSERT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE hMem = GetClipboardData(CF_TEXT);
    ASSERT_NE(hMem, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(hMem)), "copy me");
    GlobalUnlock(hMem);
    CloseClipboard();

    SetFocus(hTo);
    Test_Send_Key(nullptr, 'V', false, true);
    Test_Send_Key(nullptr, VK_INSERT, false, false, true);
    EXPECT_EQ(Text_Of(hTo), "copy mecopy me");
    EXPECT_EQ(Commands(kId + 1, EN_CHANGE), 2);

    SetFocus(hFrom);
    SendMessageA(hFrom, EM_SETSEL, 0, 5);
    Test_Send_Key(nullptr, 'X', false, true);
    EXPECT_EQ(Text_Of(hFrom), "me");
    SetWindowTextA(hTo, "");
    SendMessageA(hTo, WM_PASTE, 0, 0);
    EXPECT_EQ(Text_Of(hTo), "copy ");
}

TEST_F(ControlEditTest, ClipboardTakesOverItsBlocksAndWantsToBeOpen) {
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, 4);
    EXPECT_EQ(SetClipboardData(CF_TEXT, hMem), nullptr);  // not open
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_TEXT, hMem), hMem);
    HGLOBAL hOther = GlobalAlloc(GMEM_MOVEABLE, 4);
    EXPECT_EQ(SetClipboardData(CF_TEXT, hOther), hOther);
    EXPECT_EQ(GlobalSize(hMem), 0u);  // the replaced block was freed
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);  // closed
    // Emptied, it holds nothing until the next block is set.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(GetClipboardData(CF_TEXT), hOther);
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_EQ(GlobalSize(hOther), 0u);
    EXPECT_TRUE(CloseClipboard());
}

TEST_F(ControlEditTest, ReadOnlyRefusesChangesAndAsksForStaticColours) {
    HWND h = Edit(ES_AUTOHSCROLL | ES_READONLY, "fixed");
    Test_Send_Key(nullptr, 'A', false, true);
    Type("x");
    Test_Send_Key(nullptr, VK_BACK);
    Test_Send_Key(nullptr, 'X', false, true);
    EXPECT_EQ(Text_Of(h), "fixed");
    EXPECT_EQ(Commands(kId, EN_CHANGE), 0);
    Snapshot(h);
    EXPECT_FALSE(Received(WM_CTLCOLORSTATIC).empty());
    EXPECT_TRUE(Received(WM_CTLCOLOREDIT).empty());

    SendMessageA(h, EM_SETREADONLY, FALSE, 0);
    Parent().aReceived.clear();
    Type("x");
    EXPECT_EQ(Text_Of(h), "x");
    Snapshot(h);
    EXPECT_FALSE(Received(WM_CTLCOLOREDIT).empty());
}

TEST_F(ControlEditTest, NumberAndPasswordStyles) {
    HWND hNumber = Edit(ES_AUTOHSCROLL | ES_NUMBER);
    Type("1a2-3");
    EXPECT_EQ(Text_Of(hNumber), "123");

    HWND hPassword = Create("EDIT", "", ES_AUTOHSCROLL | ES_PASSWORD, 10, 40, 150, 22, kId + 1);
    SetFocus(hPassword);
    Type("secret");
    EXPECT_EQ(Text_Of(hPassword), "secret");
    Test_Send_Key(nullptr, 'A', false, true);
    Test_Send_Key(nullptr, 'C', false, true);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));

    // EM_SETPASSWORDCHAR changes the mark shown; 0 shows the text itself.
    HWND hPlain = Create("EDIT", "secret", ES_AUTOHSCROLL, 10, 70, 150, 22, kId + 2);
    SetFocus(nullptr);
    const std::vector<uint32_t> aStars = Snapshot(hPassword).a;
    SendMessageA(hPassword, EM_SETPASSWORDCHAR, '#', 0);
    EXPECT_NE(Snapshot(hPassword).a, aStars);
    SendMessageA(hPassword, EM_SETPASSWORDCHAR, 0, 0);
    EXPECT_EQ(Snapshot(hPassword).a, Snapshot(hPlain).a);
}

TEST_F(ControlEditTest, FocusNotificationsAndDialogCodes) {
    HWND h = Edit();
    HWND hOther = Create("EDIT", "", ES_MULTILINE | ES_WANTRETURN, 10, 40, 150, 40, kId + 1);
    SetFocus(hOther);
    SetFocus(h);
    EXPECT_EQ(Commands(kId, EN_KILLFOCUS), 1);
    EXPECT_EQ(Commands(kId + 1, EN_SETFOCUS), 1);
    EXPECT_EQ(Commands(kId + 1, EN_KILLFOCUS), 1);
    EXPECT_EQ(Commands(kId, EN_SETFOCUS), 1);
    LRESULT nSingle = SendMessageA(h, WM_GETDLGCODE, 0, 0);
    LRESULT nMulti = SendMessageA(hOther, WM_GETDLGCODE, 0, 0);
    EXPECT_EQ(nSingle & (DLGC_WANTCHARS | DLGC_HASSETSEL), DLGC_WANTCHARS | DLGC_HASSETSEL);
    EXPECT_FALSE(nSingle & DLGC_WANTALLKEYS);
    EXPECT_TRUE(nMulti & DLGC_WANTALLKEYS);
}

TEST_F(ControlEditTest, MultiLineLinesEnterWrappingAndScrolling) {
    HWND h = Edit(ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL, "a\r\nb\r\nc", 40);
    EXPECT_EQ(SendMessageA(h, EM_GETLINECOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageA(h, EM_LINEINDEX, 2, 0), 6);
    SendMessageA(h, EM_SETSEL, 1, 1);
    Test_Send_Key(nullptr, VK_RETURN);
    EXPECT_EQ(Text_Of(h), "a\r\n\r\nb\r\nc");
    EXPECT_EQ(SendMessageA(h, EM_GETLINECOUNT, 0, 0), 4);
    // Backspace takes the whole line break.
    Test_Send_Key(nullptr, VK_BACK);
    EXPECT_EQ(Text_Of(h), "a\r\nb\r\nc");

    // Down keeps to the lines and to the column, up to the last line; End goes to the line's end.
    SendMessageA(h, EM_SETSEL, 0, 0);
    Test_Send_Key(nullptr, VK_DOWN);
    EXPECT_EQ(Selection(h), std::make_pair(DWORD(3), DWORD(3)));
    Test_Send_Key(nullptr, VK_DOWN);
    EXPECT_EQ(Selection(h), std::make_pair(DWORD(6), DWORD(6)));
    Test_Send_Key(nullptr, VK_UP);
    Test_Send_Key(nullptr, VK_END);
    EXPECT_EQ(Selection(h), std::make_pair(DWORD(4), DWORD(4)));
    // EM_GETLINE copies a line without its break, and nothing past the last line.
    char szLine[8] = {};
    WORD nSize = sizeof(szLine);
    memcpy(szLine, &nSize, sizeof(nSize));
    EXPECT_EQ(SendMessageA(h, EM_GETLINE, 1, reinterpret_cast<LPARAM>(szLine)), 1);
    EXPECT_EQ(szLine[0], 'b');
    memcpy(szLine, &nSize, sizeof(nSize));
    EXPECT_EQ(SendMessageA(h, EM_GETLINE, 3, reinterpret_cast<LPARAM>(szLine)), 0);

    SetWindowTextA(h, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8");
    EXPECT_TRUE(SendMessageA(h, EM_LINESCROLL, 0, 2));
    EXPECT_EQ(SendMessageA(h, EM_GETFIRSTVISIBLELINE, 0, 0), 2);
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 2);
    SendMessageA(h, EM_LINESCROLL, 0, -5);
    EXPECT_EQ(SendMessageA(h, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    // The caret moved to the last line brings it into view.
    Test_Send_Key(nullptr, VK_END, false, true);
    EXPECT_GT(SendMessageA(h, EM_GETFIRSTVISIBLELINE, 0, 0), 4);

    SetWindowTextA(h, "many words that will not fit on a single line of this narrow box");
    EXPECT_GT(SendMessageA(h, EM_GETLINECOUNT, 0, 0), 2);
    HWND hSingle = Create("EDIT", "a\r\nb", ES_AUTOHSCROLL, 10, 60, 150, 22, kId + 1);
    EXPECT_EQ(SendMessageA(hSingle, EM_GETLINECOUNT, 0, 0), 1);
}

// The caret moving down a line at a time scrolls the box a line at a time, once it passes the
// last whole line shown; EM_SCROLL answers how many lines it moved.
TEST_F(ControlEditTest, TheCaretScrollsABoxALineAtATime) {
    HWND h = Edit(ES_MULTILINE | WS_VSCROLL, "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9", 40);
    SendMessageA(h, EM_SETSEL, 0, 0);
    int nFirst = 0;
    for (int nLine = 1; nLine < 10; nLine++) {
        Test_Send_Key(nullptr, VK_DOWN);
        int nNow = static_cast<int>(SendMessageA(h, EM_GETFIRSTVISIBLELINE, 0, 0));
        EXPECT_GE(nNow - nFirst, 0) << nLine;
        EXPECT_LE(nNow - nFirst, 1) << nLine;
        nFirst = nNow;
    }
    EXPECT_GT(nFirst, 0);
    EXPECT_EQ(SendMessageA(h, EM_SCROLL, SB_LINEUP, 0), MAKELONG(static_cast<WORD>(-1), TRUE));
    EXPECT_EQ(SendMessageA(h, EM_GETFIRSTVISIBLELINE, 0, 0), nFirst - 1);
}

TEST_F(ControlEditTest, TheWheelScrollsAMultiLineBoxThreeLinesANotch) {
    HWND h = Edit(ES_MULTILINE | WS_VSCROLL, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10", 40);
    Test_Send_Wheel(h, 20, 10, -WHEEL_DELTA);
    EXPECT_EQ(SendMessageA(h, EM_GETFIRSTVISIBLELINE, 0, 0), 3);
    Test_Send_Wheel(h, 20, 10, -2 * WHEEL_DELTA);
    EXPECT_EQ(SendMessageA(h, EM_GETFIRSTVISIBLELINE, 0, 0), 7);  // the tenth line at the bottom
    Test_Send_Wheel(h, 20, 10, 5 * WHEEL_DELTA);
    EXPECT_EQ(SendMessageA(h, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

// A box with WS_VSCROLL draws its bar down its right side, and painting it again leaves no
// drawing object behind.
TEST_F(ControlEditTest, AScrollingBoxDrawsItsBarAndLeavesNoObjectBehind) {
    HWND h = Edit(ES_MULTILINE | WS_VSCROLL, "1\r\n2\r\n3\r\n4\r\n5", 40);
    Snapshot(h);
    const int nObjects = Test_Count_Drawing_Objects();
    InvalidateRect(h, nullptr, TRUE);
    PIXELS px = Snapshot(h);
    EXPECT_EQ(Test_Count_Drawing_Objects(), nObjects);
    const RECT rcBar = {px.nWidth - GetSystemMetrics(SM_CXVSCROLL), 0, px.nWidth, px.nHeight};
    const std::pair<int, int> rows = px.Ink(Pixel_Of(GetSysColor(COLOR_WINDOW)), rcBar, false);
    EXPECT_EQ(rows, std::make_pair(0, px.nHeight - 1)) << "the bar runs the box's height";
}

TEST_F(ControlEditTest, MousePlacesTheCaretAndDragSelects) {
    HWND h = Edit(ES_AUTOHSCROLL, "abcdef");
    SetFocus(nullptr);
    Click(h, 140, 10);
    EXPECT_EQ(GetFocus(), h);
    EXPECT_EQ(Selection(h), std::make_pair(DWORD(6), DWORD(6)));
    Click(h, 0, 10);
    EXPECT_EQ(Selection(h), std::make_pair(DWORD(0), DWORD(0)));
    Test_Send_Mouse(h, WM_LBUTTONDOWN, 0, 10, MK_LBUTTON);
    Test_Send_Mouse(h, WM_MOUSEMOVE, 145, 10, MK_LBUTTON);
    Test_Send_Mouse(h, WM_LBUTTONUP, 145, 10, 0);
    EXPECT_EQ(Selection(h), std::make_pair(DWORD(0), DWORD(6)));
    EXPECT_EQ(GetCapture(), nullptr);
    // The drag goes on past the box's edge: the box holds the mouse until the release.
    Test_Send_Mouse(h, WM_LBUTTONDOWN, 0, 10, MK_LBUTTON);
    EXPECT_EQ(GetCapture(), h);
    Test_Send_Mouse(h, WM_MOUSEMOVE, 200, 10, MK_LBUTTON);
    Test_Send_Mouse(h, WM_LBUTTONUP, 200, 10, 0);
    EXPECT_EQ(Selection(h), std::make_pair(DWORD(0), DWORD(6)));
    EXPECT_EQ(GetCapture(), nullptr);
    // A double click selects the word under the pointer, up to the space before it.
    SetWindowTextA(h, "abc def");
    Test_Send_Mouse(h, WM_LBUTTONDBLCLK, 140, 10, MK_LBUTTON);
    Test_Send_Mouse(h, WM_LBUTTONUP, 140, 10, 0);
    EXPECT_EQ(Selection(h), std::make_pair(DWORD(4), DWORD(7)));
}

// A click on a character's left half puts the caret before it, on its right half after it.
TEST_F(ControlEditTest, AClickGoesToTheNearerSideOfTheCharacter) {
    HWND h = Edit(ES_AUTOHSCROLL, "WWW");
    RECT rcText = {};
    SendMessageA(h, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rcText));
    HDC hdc = GetDC(h);
    SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE one = {};
    GetTextExtentPoint32A(hdc, "W", 1, &one);
    ASSERT_GE(one.cx, 4);
    for (int k = 0; k < 3; k++) {
        int x = rcText.left + k * one.cx;
        Click(h, x + one.cx / 4, 10);
        EXPECT_EQ(Selection(h).first, DWORD(k)) << "left half of " << k;
        Click(h, x + one.cx * 3 / 4, 10);
        EXPECT_EQ(Selection(h).first, DWORD(k + 1)) << "right half of " << k;
    }
    // The pixels on either side of the middle, whether it falls on a pixel's edge or inside one.
    const char* szText = "Wide fill";
    SetWindowTextA(h, szText);
    int nEdgeMiddles = 0;
    for (int k = 0; k < static_cast<int>(strlen(szText)); k++) {
        SIZE left = {}, right = {};
        GetTextExtentPoint32A(hdc, szText, k, &left);
        GetTextExtentPoint32A(hdc, szText, k + 1, &right);
        const int nTwiceMiddle = left.cx + right.cx;
        nEdgeMiddles += nTwiceMiddle % 2 == 0;
        Click(h, rcText.left + nTwiceMiddle / 2 - 1, 10);
        EXPECT_EQ(Selection(h).first, DWORD(k)) << "before the middle of " << k;
        Click(h, rcText.left + (nTwiceMiddle + 1) / 2, 10);
        EXPECT_EQ(Selection(h).first, DWORD(k + 1)) << "past the middle of " << k;
    }
    EXPECT_GT(nEdgeMiddles, 0);
    ReleaseDC(h, hdc);
}

// A drag from the first line up past the text's top keeps to the first line.
TEST_F(ControlEditTest, ADragAboveTheTextStaysOnTheFirstLine) {
    HWND h = Edit(ES_MULTILINE, "abc\r\ndef", 40);
    RECT rcText = {};
    SendMessageA(h, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rcText));
    Test_Send_Mouse(h, WM_LBUTTONDOWN, rcText.left + 1, rcText.top + 2, MK_LBUTTON);
    Test_Send_Mouse(h, WM_MOUSEMOVE, rcText.right - 1, rcText.top - 1, MK_LBUTTON);
    Test_Send_Mouse(h, WM_LBUTTONUP, rcText.right - 1, rcText.top - 1, 0);
    EXPECT_EQ(Selection(h), std::make_pair(DWORD(0), DWORD(3)));
}

// Centred and right-aligned text take half or all of the room the text leaves; a text wider than
// the box starts at the left as in a left-aligned box.
TEST_F(ControlEditTest, AlignmentSharesOutTheRoomTheTextLeaves) {
    const uint32_t kWindow = Pixel_Of(GetSysColor(COLOR_WINDOW));
    auto Ink = [&](DWORD dwAlign, const char* szText) {
        HWND h = Create("EDIT", szText, dwAlign, 10, 10, 150, 22, kId);
        std::pair<int, int> ink = Snapshot(h).Ink(kWindow, {0, 0, 150, 22}, true);
        DestroyWindow(h);
        return ink;
    };
    const std::pair<int, int> left = Ink(ES_LEFT, "abc");
    const int nRoom = Ink(ES_RIGHT, "abc").first - left.first;
    EXPECT_GT(nRoom, 50);
    EXPECT_EQ(Ink(ES_CENTER, "abc").first - left.first, nRoom / 2);
    const std::string stLong(40, 'W');
    const std::pair<int, int> leftLong = Ink(ES_LEFT, stLong.c_str());
    EXPECT_EQ(Ink(ES_CENTER, stLong.c_str()), leftLong);
    EXPECT_EQ(Ink(ES_RIGHT, stLong.c_str()), leftLong);
}

TEST_F(ControlEditTest, CaretAndSelectionAreDrawn) {
    HWND h = Edit(ES_AUTOHSCROLL, "abc");
    const uint32_t kHighlight = Pixel_Of(GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_FALSE(Snapshot(h).Has(kHighlight));
    SendMessageA(h, EM_SETSEL, 0, -1);
    EXPECT_TRUE(Snapshot(h).Has(kHighlight));
    // The caret: a line of text colour after the text once the selection is gone.
    SendMessageA(h, EM_SETSEL, 3, 3);
    PIXELS px = Snapshot(h);
    const uint32_t kWindow = Pixel_Of(GetSysColor(COLOR_WINDOW));
    std::pair<int, int> ink = px.Ink(kWindow, {0, 0, 150, 22}, true);
    SetFocus(nullptr);
    std::pair<int, int> inkUnfocused = Snapshot(h).Ink(kWindow, {0, 0, 150, 22}, true);
    EXPECT_GT(ink.second, inkUnfocused.second);
    // A box that never had the focus shows no selection.
    HWND hOther = Create("EDIT", "abc", ES_AUTOHSCROLL, 10, 40, 150, 22, kId + 1);
    SendMessageA(hOther, EM_SETSEL, 0, -1);
    EXPECT_FALSE(Snapshot(hOther).Has(kHighlight));
}

}  // namespace
