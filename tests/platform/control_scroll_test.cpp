// Scroll bars (controls and windows' own bars), size grips and up-down arrows: the scroll state
// and its clamping, and the scroll messages clicks and drags send.
#include "platform/control_fixture.h"

namespace {

using namespace control_fixture;

// Adds two helpers to ControlTest: one reads a bar's whole scroll state, the other turns the
// parent's recorded scroll messages into (code, position) pairs.
class ControlScrollTest : public ControlTest {
protected:
    // Asks for every field with SIF_ALL; a failed GetScrollInfo fails the test without stopping
    // it, and the zeroed struct is returned.
    static SCROLLINFO Info(HWND h, int nBar) {
        SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
        EXPECT_TRUE(GetScrollInfo(h, nBar, &info));
        return info;
    }
    // The scroll codes (and positions) the parent got, in order.
    static std::vector<std::pair<int, int>> Scrolls(UINT uMsg, HWND hFrom) {
        std::vector<std::pair<int, int>> a;
        for (const PARENT_MESSAGE& m : Received(uMsg)) {
            // Each recorded message must name the sending control in lParam, so messages left over
            // from another control fail here.
            EXPECT_EQ(m.lParam, reinterpret_cast<LPARAM>(hFrom));
            // The high word is read as a signed 16-bit value, so a position of 0xFFFF would come
            // back as -1.
            a.push_back({LOWORD(m.wParam), static_cast<short>(HIWORD(m.wParam))});
        }
        return a;
    }
};

TEST_F(ControlScrollTest, ScrollInfoIsClampedToRangeAndPage) {
    struct CASE {
        UINT fMask;
        int nMin, nMax;
        UINT nPage;
        int nPos;
        int nExpectedPos;
        UINT nExpectedPage;
    };
    // Traced: range 0..100 with page 10 allows at most 100 - 10 + 1 = 91; with page 0 the maximum
    // itself, 100, is reachable; on range 0..9 a page of 50 shrinks to the 10 positions, leaving 9
    // - 10 + 1 = 0 as the only position.
    const CASE kCases[] = {
        {SIF_ALL, 0, 100, 10, 50, 50, 10},
        {SIF_ALL, 0, 100, 10, 200, 91, 10},  // the last page ends at the maximum
        {SIF_ALL, 0, 100, 0, 200, 100, 0},
        {SIF_ALL, 10, 20, 0, -5, 10, 0},
        {SIF_ALL, 0, 9, 50, 3, 0, 10},   // the page is at most the range
        {SIF_POS, 0, 0, 0, 95, 91, 10},  // the range and page kept from before
    };
    HWND h = Create("SCROLLBAR", "", SBS_VERT, 10, 10, 17, 120);
    for (const CASE& c : kCases) {
        SCROLLINFO in = {sizeof(SCROLLINFO), c.fMask, c.nMin, c.nMax, c.nPage, c.nPos, 0};
        // The previous case left range 0..9, so a SIF_POS-only call first needs range 0..100 and
        // page 10 restored for 95 to clamp to 91.
        if (c.fMask == SIF_POS) {
            SCROLLINFO setup = {sizeof(SCROLLINFO), SIF_ALL, 0, 100, 10, 0, 0};
            SetScrollInfo(h, SB_CTL, &setup, TRUE);
        }
        // SetScrollInfo returns the clamped position, not the one asked for; the requested nPos
        // labels any failure.
        EXPECT_EQ(SetScrollInfo(h, SB_CTL, &in, TRUE), c.nExpectedPos) << c.nPos;
        SCROLLINFO out = Info(h, SB_CTL);
        EXPECT_EQ(out.nPos, c.nExpectedPos);
        EXPECT_EQ(out.nPage, c.nExpectedPage);
    }
}

TEST_F(ControlScrollTest, WindowBarsAndControlKeepTheirOwnState) {
    HWND h = Create("SCROLLBAR", "", SBS_HORZ, 10, 10, 100, 17);
    int nMin = -1, nMax = -1;
    GetScrollRange(h, SB_CTL, &nMin, &nMax);
    // The control's range starts at 0..0, while the parent window's own vertical bar starts at
    // 0..100.
    EXPECT_EQ(nMax, 0);  // a control starts empty
    GetScrollRange(hParent, SB_VERT, &nMin, &nMax);
    EXPECT_EQ(nMax, 100);  // a window's bar starts at 0..100
    SetScrollRange(hParent, SB_VERT, 0, 50, FALSE);
    // SetScrollPos returns the previous position: 0 here, then 30, while 80 is clamped to the new
    // maximum 50.
    EXPECT_EQ(SetScrollPos(hParent, SB_VERT, 30, FALSE), 0);
    EXPECT_EQ(SetScrollPos(hParent, SB_VERT, 80, FALSE), 30);
    EXPECT_EQ(GetScrollPos(hParent, SB_VERT), 50);
    // Changing the vertical bar leaves the parent's horizontal bar at 0.
    EXPECT_EQ(GetScrollPos(hParent, SB_HORZ), 0);
    EXPECT_EQ(SendMessageA(h, SBM_GETPOS, 0, 0), 0);
    // The SBM_ messages and GetScrollPos share one state: the range becomes 0..10, so 7 is kept as
    // given.
    SendMessageA(h, SBM_SETRANGE, 0, 10);
    SendMessageA(h, SBM_SETPOS, 7, TRUE);
    EXPECT_EQ(GetScrollPos(h, SB_CTL), 7);

    // Showing or hiding a window's bar flips its WS_VSCROLL/WS_HSCROLL style bit; SB_BOTH sets
    // both.
    ShowScrollBar(hParent, SB_VERT, FALSE);
    EXPECT_FALSE(GetWindowLongPtrA(hParent, GWL_STYLE) & WS_VSCROLL);
    ShowScrollBar(hParent, SB_BOTH, TRUE);
    EXPECT_TRUE(GetWindowLongPtrA(hParent, GWL_STYLE) & WS_VSCROLL);
    EXPECT_TRUE(GetWindowLongPtrA(hParent, GWL_STYLE) & WS_HSCROLL);
}

// In a 120-pixel bar, 3 and 116 fall on the two arrows and 90 on the track past the thumb; the
// horizontal cases mirror this along x.
TEST_F(ControlScrollTest, ArrowAndPageClicksSendScrollCodes) {
    struct CASE {
        DWORD dwStyle;
        int nWidth, nHeight;
        int x, y;
        UINT uMsg;
        int nCode;
    };
    // Range 0..100, page 20, position 0: the thumb sits at the top (left) of the track.
    const CASE kCases[] = {
        {SBS_VERT, 17, 120, 8, 3, WM_VSCROLL, SB_LINEUP},
        {SBS_VERT, 17, 120, 8, 116, WM_VSCROLL, SB_LINEDOWN},
        {SBS_VERT, 17, 120, 8, 90, WM_VSCROLL, SB_PAGEDOWN},
        {SBS_HORZ, 120, 17, 3, 8, WM_HSCROLL, SB_LINELEFT},
        {SBS_HORZ, 120, 17, 90, 8, WM_HSCROLL, SB_PAGERIGHT},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.nCode);
        // Clearing the parent's log keeps messages from earlier, already destroyed bars out of
        // Scrolls, whose lParam check would otherwise fail.
        Parent().aReceived.clear();
        HWND h = Create("SCROLLBAR", "", c.dwStyle, 10, 10, c.nWidth, c.nHeight);
        SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL, 0, 100, 20, 0, 0};
        SetScrollInfo(h, SB_CTL, &info, TRUE);
        Click(h, c.x, c.y);
        std::vector<std::pair<int, int>> a = Scrolls(c.uMsg, h);
        // A click yields exactly two messages: the action's code, then SB_ENDSCROLL.
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[0].first, c.nCode);
        EXPECT_EQ(a[1].first, SB_ENDSCROLL);
        DestroyWindow(h);
    }
    // The page above the thumb once it has moved down.
    Parent().aReceived.clear();
    HWND h = Create("SCROLLBAR", "", SBS_VERT, 10, 10, 17, 120);
    // Position 81 is the highest allowed (100 - 20 + 1), so the thumb sits at the bottom and y =
    // 25 lies above it.
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL, 0, 100, 20, 81, 0};
    SetScrollInfo(h, SB_CTL, &info, TRUE);
    Click(h, 8, 25);
    // Guards the index on the next line; Scrolls is read twice from the same log.
    ASSERT_FALSE(Scrolls(WM_VSCROLL, h).empty());
    EXPECT_EQ(Scrolls(WM_VSCROLL, h)[0].first, SB_PAGEUP);
}

TEST_F(ControlScrollTest, DisabledBarIgnoresClicks) {
    HWND h = Create("SCROLLBAR", "", SBS_VERT, 10, 10, 17, 120);
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL, 0, 100, 20, 0, 0};
    SetScrollInfo(h, SB_CTL, &info, TRUE);
    // With both arrows disabled, a click on the top arrow sends nothing.
    EXPECT_TRUE(EnableScrollBar(h, SB_CTL, ESB_DISABLE_BOTH));
    Click(h, 8, 3);
    EXPECT_TRUE(Received(WM_VSCROLL).empty());
    EnableScrollBar(h, SB_CTL, ESB_ENABLE_BOTH);
    // Re-enabling the arrows is not enough while the window itself is disabled.
    EnableWindow(h, FALSE);
    Click(h, 8, 3);
    EXPECT_TRUE(Received(WM_VSCROLL).empty());
    EnableWindow(h, TRUE);
    Click(h, 8, 3);
    // The log is never cleared, so exactly two messages prove that neither earlier click sent any.
    EXPECT_EQ(Received(WM_VSCROLL).size(), 2u);
}

TEST_F(ControlScrollTest, ThumbDragTracksThenSetsThePosition) {
    // 134 pixels tall with a 100-pixel track leaves 17 pixels for each arrow; y = 20 lands inside
    // the thumb at the top of the track.
    HWND h = Create("SCROLLBAR", "", SBS_VERT, 10, 10, 17, 134);
    // Track 100 pixels, thumb 20, positions 0..80: a pixel of travel is one position.
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL, 0, 99, 20, 0, 0};
    SetScrollInfo(h, SB_CTL, &info, TRUE);
    Test_Send_Mouse(h, WM_LBUTTONDOWN, 8, 20, MK_LBUTTON);
    // 40 pixels down is 40 positions; y = 500 is clamped to the last position, 80.
    Test_Send_Mouse(h, WM_MOUSEMOVE, 8, 60, MK_LBUTTON);
    Test_Send_Mouse(h, WM_MOUSEMOVE, 8, 500, MK_LBUTTON);
    // Release reports the last tracked position as SB_THUMBPOSITION, then SB_ENDSCROLL.
    Test_Send_Mouse(h, WM_LBUTTONUP, 8, 500, 0);
    std::vector<std::pair<int, int>> a = Scrolls(WM_VSCROLL, h);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0], std::make_pair(SB_THUMBTRACK, 40));
    EXPECT_EQ(a[1], std::make_pair(SB_THUMBTRACK, 80));
    EXPECT_EQ(a[2], std::make_pair(SB_THUMBPOSITION, 80));
    EXPECT_EQ(a[3].first, SB_ENDSCROLL);
    // nTrackPos still holds the final drag position after release, and mouse capture has been
    // released.
    EXPECT_EQ(Info(h, SB_CTL).nTrackPos, 80);
    EXPECT_EQ(GetCapture(), nullptr);
}

// Positions 0..100 over 80 pixels of travel: a drag lands on the position nearest the pointer.
TEST_F(ControlScrollTest, ThumbDragRoundsToTheNearestPosition) {
    HWND h = Create("SCROLLBAR", "", SBS_VERT, 10, 10, 17, 134);
    // Range 0..124 with page 25 gives positions 0..100 (124 - 25 + 1) and a 20-pixel thumb, so
    // each pixel is 100 / 80 = 1.25 positions.
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL, 0, 124, 25, 0, 0};
    SetScrollInfo(h, SB_CTL, &info, TRUE);
    Test_Send_Mouse(h, WM_LBUTTONDOWN, 8, 20, MK_LBUTTON);
    std::vector<int> aTracked;
    for (int nMoved = 1; nMoved <= 4; nMoved++) {
        Test_Send_Mouse(h, WM_MOUSEMOVE, 8, 20 + nMoved, MK_LBUTTON);
        // Reads the tracking position after each one-pixel move instead of the notifications.
        aTracked.push_back(Info(h, SB_CTL).nTrackPos);
    }
    Test_Send_Mouse(h, WM_LBUTTONUP, 8, 24, 0);
    // 2.5 becomes 3, so a halfway value rounds up.
    EXPECT_EQ(aTracked, (std::vector<int>{1, 3, 4, 5}));  // 1.25, 2.5, 3.75 and 5 positions
}

// A size grip control, and the grip at a status bar's right end: each answers as the bottom-right
// corner and dragging it resizes the top-level window.
TEST_F(ControlScrollTest, SizeGripsHitTestAsCornerAndResizeTheirWindow) {
    HWND hScrollGrip = Create("SCROLLBAR", "", SBS_SIZEGRIP, 10, 10, 17, 17);
    HWND hStatusBar = Create("msctls_statusbar32", "", SBARS_SIZEGRIP, 0, 0, 0, 0, 101);
    for (HWND hGrip : {hScrollGrip, hStatusBar}) {
        SCOPED_TRACE(hGrip == hStatusBar ? "status bar" : "size grip");
        RECT rcGrip;
        GetClientRect(hGrip, &rcGrip);
        // A point 8 pixels in from the grip's bottom-right corner, in client coordinates.
        POINT pt = {rcGrip.right - 8, rcGrip.bottom - 8};
        POINT ptScreen = pt;
        // WM_NCHITTEST takes screen coordinates, while the mouse messages below take client ones.
        ClientToScreen(hGrip, &ptScreen);
        EXPECT_EQ(SendMessageA(hGrip, WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x, ptScreen.y)),
                  HTBOTTOMRIGHT);
        RECT rcBefore;
        GetWindowRect(hParent, &rcBefore);
        Test_Send_Mouse(hGrip, WM_LBUTTONDOWN, pt.x, pt.y, MK_LBUTTON);
        // A drag 20 right and 10 down must grow the parent by exactly that much, with capture
        // released at the end.
        Test_Send_Mouse(hGrip, WM_MOUSEMOVE, pt.x + 20, pt.y + 10, MK_LBUTTON);
        Test_Send_Mouse(hGrip, WM_LBUTTONUP, pt.x + 20, pt.y + 10, 0);
        RECT rcAfter;
        GetWindowRect(hParent, &rcAfter);
        EXPECT_EQ(rcAfter.right - rcAfter.left, rcBefore.right - rcBefore.left + 20);
        EXPECT_EQ(rcAfter.bottom - rcAfter.top, rcBefore.bottom - rcBefore.top + 10);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(ControlScrollTest, UpDownClicksReportTheClampedPosition) {
    // Up always gives 1, down always 0; the halves meet in the middle, at 12: up is the top half
    // of a vertical control and the right half of a horizontal one.
    const struct {
        bool bUp;
        int nAlong;
    } kClicks[] = {{true, 3}, {true, 11}, {false, 12}, {false, 20}, {true, 11}, {false, 12}};
    for (bool bHorizontal : {false, true}) {
        SCOPED_TRACE(bHorizontal ? "horizontal" : "vertical");
        HWND h = bHorizontal ? Create("msctls_updown32", "", UDS_HORZ, 10, 10, 24, 16)
                             : Create("msctls_updown32", "", 0, 10, 10, 16, 24);
        // UDM_SETRANGE packs the upper limit in the low word, so the range is 0..1 and every click
        // is clamped into it.
        SendMessageA(h, UDM_SETRANGE, 0, MAKELPARAM(1, 0));
        EXPECT_EQ(SendMessageA(h, UDM_GETRANGE, 0, 0), MAKELONG(1, 0));
        for (const auto& click : kClicks) {
            // The horizontal control is 24 wide, so x = 23 - nAlong: 3 maps to x = 20 (the up
            // half), 12 to x = 11.
            if (bHorizontal)
                Click(h, 23 - click.nAlong, 8);
            else
                Click(h, 8, click.nAlong);
        }
        std::vector<std::pair<int, int>> a = Scrolls(bHorizontal ? WM_HSCROLL : WM_VSCROLL, h);
        // Each click notifies once, even the second up, which leaves the position at 1.
        ASSERT_EQ(a.size(), 6u);
        for (size_t i = 0; i < a.size(); i++) {
            EXPECT_EQ(a[i].first, SB_THUMBPOSITION);
            EXPECT_EQ(a[i].second, kClicks[i].bUp ? 1 : 0) << i;
        }
        // The last click was down, so the position ends at 0.
        EXPECT_EQ(SendMessageA(h, UDM_GETPOS32, 0, 0), 0);
        DestroyWindow(h);
    }
    HWND h = Create("msctls_updown32", "", 0, 10, 10, 16, 24);

    // UDM_SETRANGE32 takes the low limit in wParam and the high limit in lParam, unlike the packed
    // 16-bit form.
    SendMessageA(h, UDM_SETRANGE32, 5, 10);
    int nLow = 0, nHigh = 0;
    SendMessageA(h, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLow),
                 reinterpret_cast<LPARAM>(&nHigh));
    EXPECT_EQ(nLow, 5);
    EXPECT_EQ(nHigh, 10);
    // 99 is clamped to the high limit 10, and the 16-bit UDM_GETPOS reads the same value.
    SendMessageA(h, UDM_SETPOS32, 0, 99);
    EXPECT_EQ(SendMessageA(h, UDM_GETPOS, 0, 0), 10);
}

}  // namespace
