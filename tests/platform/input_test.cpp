// Input as the backend delivers it: the mouse to the child window under the pointer or to the
// capture window, presses on the frame and the caption's close box, the wheel, WM_SETCURSOR with
// the class cursor, double clicks, keys with the characters
// TranslateMessage gives and the keys' state; the SDL key and text tables; the backend that
// tests run on.
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <utility>
#include <vector>

namespace input_test {

struct INPUT_SEEN {
    HWND hWnd;
    UINT uMsg;
    WPARAM wParam;
    int x;
    int y;
    bool bShiftHeld;
};

std::vector<INPUT_SEEN> gInput;

bool Is_Input(UINT uMsg) {
    return (uMsg >= WM_KEYDOWN && uMsg <= WM_SYSCHAR) ||
           (uMsg >= WM_MOUSEMOVE && uMsg <= WM_RBUTTONDBLCLK) || uMsg == WM_SETCURSOR ||
           uMsg == WM_CAPTURECHANGED || (uMsg >= WM_NCMOUSEMOVE && uMsg <= WM_NCLBUTTONDBLCLK) ||
           uMsg == WM_MOUSEWHEEL || uMsg == WM_CLOSE;
}

bool Is_Client_Mouse(UINT uMsg) {
    return uMsg >= WM_MOUSEMOVE && uMsg <= WM_RBUTTONDBLCLK;
}

LRESULT Input_Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (Is_Input(uMsg))
        gInput.push_back({hWnd, uMsg, wParam, static_cast<short>(LOWORD(lParam)),
                          static_cast<short>(HIWORD(lParam)), GetKeyState(VK_SHIFT) < 0});
    if (uMsg == WM_CLOSE)
        return 0;  // kept open: the tests only see that it was asked
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        gInput.clear();
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Input_Proc;
        wc.hCursor = LoadCursorA(nullptr, IDC_HAND);
        wc.lpszClassName = "InputWindow";
        ASSERT_NE(RegisterClassA(&wc), 0u);
        wc.style = CS_DBLCLKS;
        wc.lpszClassName = "DoubleClickWindow";
        ASSERT_NE(RegisterClassA(&wc), 0u);
        // A framed top-level window with two children side by side and one inside the first.
        hTop = CreateWindowExA(0, "InputWindow", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400,
                               300, nullptr, nullptr, nullptr, nullptr);
        hLeft = Child(hTop, 10, 10, 100, 100, "InputWindow");
        hRight = Child(hTop, 200, 10, 100, 100, "DoubleClickWindow");
        hInner = Child(hLeft, 20, 20, 30, 30, "InputWindow");
    }
    void TearDown() override {
        Test_Reset_Platform();
    }

    HWND Child(HWND hParent, int x, int y, int cx, int cy, const char* szClass) {
        return CreateWindowExA(0, szClass, "", WS_CHILD | WS_VISIBLE, x, y, cx, cy, hParent,
                               nullptr, nullptr, nullptr);
    }

    // The input messages seen, without WM_SETCURSOR.
    std::vector<INPUT_SEEN> Input_Only() {
        std::vector<INPUT_SEEN> a;
        for (const INPUT_SEEN& s : gInput)
            if (s.uMsg != WM_SETCURSOR)
                a.push_back(s);
        return a;
    }

    // A point on the screen in hTop's client coordinates, and back.
    POINT Screen_Point(int x, int y) {
        POINT pt = {x, y};
        ClientToScreen(hTop, &pt);
        return pt;
    }
    void Mouse_At(POINT ptScreen, UINT uMsg) {
        ScreenToClient(hTop, &ptScreen);
        Test_Send_Mouse(hTop, uMsg, ptScreen.x, ptScreen.y, 0);
    }
    // The hit-test codes of n screen points from ptFrom in steps of (dx, dy), as runs of
    // (code, length).
    std::vector<std::pair<LRESULT, int>> Hit_Runs(POINT ptFrom, int dx, int dy, int n) {
        std::vector<std::pair<LRESULT, int>> aRuns;
        for (int i = 0; i < n; i++) {
            LRESULT nHit = SendMessageA(hTop, WM_NCHITTEST, 0,
                                        MAKELPARAM(ptFrom.x + i * dx, ptFrom.y + i * dy));
            if (aRuns.empty() || aRuns.back().first != nHit)
                aRuns.push_back({nHit, 0});
            aRuns.back().second++;
        }
        return aRuns;
    }
    // The caption's middle row on the screen: its close box's centre as the classic caption lays
    // it out (16 x 14, 2 pixels in from the caption's right end) or its middle.
    POINT Caption_Point(bool bCloseBox) {
        RECT rc;
        GetWindowRect(hTop, &rc);
        POINT ptClient = Screen_Point(0, 0);
        int nFrame = ptClient.x - rc.left;
        int y = rc.top + nFrame + (ptClient.y - rc.top - nFrame) / 2;
        return {bCloseBox ? rc.right - nFrame - 2 - 8 : (rc.left + rc.right) / 2, y};
    }

    HWND hTop = nullptr, hLeft = nullptr, hRight = nullptr, hInner = nullptr;
};

TEST_F(InputTest, MouseGoesToTheDeepestVisibleEnabledChild) {
    struct MOUSE_CASE {
        int x, y;  // in the top-level window's client area
        HWND* phExpected;
        int xExpected, yExpected;
    };
    const MOUSE_CASE kCases[] = {
        {35, 35, &hInner, 5, 5},      // inside the inner child
        {15, 15, &hLeft, 5, 5},       // the left child around it
        {250, 50, &hRight, 50, 40},   // the right child
        {150, 200, &hTop, 150, 200},  // no child there
    };
    for (const MOUSE_CASE& c : kCases) {
        gInput.clear();
        Test_Send_Mouse(hTop, WM_LBUTTONDOWN, c.x, c.y, MK_LBUTTON);
        ASSERT_EQ(Input_Only().size(), 1u) << c.x << "," << c.y;
        const INPUT_SEEN s = Input_Only()[0];
        EXPECT_EQ(s.hWnd, *c.phExpected) << c.x << "," << c.y;
        EXPECT_EQ(s.uMsg, static_cast<UINT>(WM_LBUTTONDOWN));
        EXPECT_EQ(s.wParam, static_cast<WPARAM>(MK_LBUTTON));
        EXPECT_EQ(s.x, c.xExpected);
        EXPECT_EQ(s.y, c.yExpected);
        Test_Send_Mouse(hTop, WM_LBUTTONUP, c.x, c.y, 0);
    }
    EXPECT_EQ(GetActiveWindow(), hTop);  // a click activates

    // A hidden or disabled child lets the click through to its parent; a disabled top-level
    // window takes nothing.
    ShowWindow(hInner, SW_HIDE);
    EnableWindow(hRight, FALSE);
    const std::pair<int, HWND*> kThrough[] = {{35, &hLeft}, {250, &hTop}};
    for (const auto& t : kThrough) {
        gInput.clear();
        Test_Send_Mouse(hTop, WM_LBUTTONDOWN, t.first, 35, 0);
        ASSERT_EQ(Input_Only().size(), 1u);
        EXPECT_EQ(Input_Only()[0].hWnd, *t.second);
    }
    EnableWindow(hTop, FALSE);
    gInput.clear();
    Test_Send_Mouse(hTop, WM_LBUTTONDOWN, 150, 200, 0);
    EXPECT_TRUE(Input_Only().empty());
}

// A sizing frame's edges and corners size the window; a thin border does not.
TEST_F(InputTest, FramePointsAreHitTested) {
    RECT rc;
    GetWindowRect(hTop, &rc);
    int yMiddle = (rc.top + rc.bottom) / 2;
    const std::pair<POINT, LRESULT> kHits[] = {
        {Screen_Point(150, 200), HTCLIENT},
        {Caption_Point(true), HTCLOSE},
        {Caption_Point(false), HTCAPTION},
        {{rc.left + 1, yMiddle}, HTLEFT},
        {{rc.right - 2, yMiddle}, HTRIGHT},
        {{rc.left + 100, rc.bottom - 1}, HTBOTTOM},
        {{rc.right - 2, rc.bottom - 10}, HTBOTTOMRIGHT},
        {{rc.right - 10, rc.bottom - 2}, HTBOTTOMRIGHT},
        {{rc.left + 1, rc.top + 1}, HTTOPLEFT},
        {{rc.right, rc.bottom}, HTNOWHERE},
    };
    for (const auto& h : kHits)
        EXPECT_EQ(SendMessageA(hTop, WM_NCHITTEST, 0, MAKELPARAM(h.first.x, h.first.y)), h.second)
            << h.first.x << "," << h.first.y;
    // Across the middle row, along the bottom row and down the right column: each edge is the
    // frame's width deep, and a corner's stretch runs 16 pixels along its edges.
    const int nFrame = Screen_Point(0, 0).x - rc.left;
    const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    using RUNS = std::vector<std::pair<LRESULT, int>>;
    EXPECT_EQ(Hit_Runs({rc.left, yMiddle}, 1, 0, nWidth),
              (RUNS{{HTLEFT, nFrame}, {HTCLIENT, nWidth - 2 * nFrame}, {HTRIGHT, nFrame}}));
    EXPECT_EQ(Hit_Runs({rc.left, rc.bottom - 1}, 1, 0, nWidth),
              (RUNS{{HTBOTTOMLEFT, 16}, {HTBOTTOM, nWidth - 32}, {HTBOTTOMRIGHT, 16}}));
    EXPECT_EQ(Hit_Runs({rc.right - nFrame, rc.top}, 0, 1, nHeight),
              (RUNS{{HTTOPRIGHT, 16}, {HTRIGHT, nHeight - 32}, {HTBOTTOMRIGHT, 16}}));
    HWND hThin = CreateWindowExA(0, "InputWindow", "", WS_POPUP | WS_BORDER | WS_VISIBLE, 10, 10,
                                 50, 50, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(SendMessageA(hThin, WM_NCHITTEST, 0, MAKELPARAM(10, 30)), HTBORDER);
    // Below a captionless sizing frame, the client edge's top row sizes nothing.
    HWND hEdged =
        CreateWindowExA(WS_EX_CLIENTEDGE, "InputWindow", "", WS_POPUP | WS_THICKFRAME | WS_VISIBLE,
                        100, 100, 80, 60, nullptr, nullptr, nullptr, nullptr);
    POINT ptClient = {0, 0};
    ClientToScreen(hEdged, &ptClient);
    const int yEdgeTop = ptClient.y - 2;  // the sunken edge is two pixels wide
    EXPECT_EQ(SendMessageA(hEdged, WM_NCHITTEST, 0, MAKELPARAM(140, yEdgeTop - 1)), HTTOP);
    EXPECT_EQ(SendMessageA(hEdged, WM_NCHITTEST, 0, MAKELPARAM(140, yEdgeTop)), HTBORDER);
}

// A press on a sizing edge or corner drags it: the window follows the pointer until the release,
// and an edge moves only its own side however the pointer goes.
TEST_F(InputTest, DraggingASizingEdgeResizesTheWindow) {
    struct DRAG_CASE {
        const char* szName;
        LRESULT nHit;  // HTBOTTOMRIGHT, HTRIGHT or HTLEFT
        int dx, dy;
        int nLeft, nRight, nBottom;  // how far each side moves
    } const kCases[] = {
        {"bottom-right corner", HTBOTTOMRIGHT, 60, 30, 0, 60, 30},
        {"right edge", HTRIGHT, 40, 25, 0, 40, 0},
        {"left edge", HTLEFT, -30, 20, -30, 0, 0},
    };
    for (const DRAG_CASE& c : kCases) {
        RECT rcBefore;
        GetWindowRect(hTop, &rcBefore);
        POINT ptEdge = {
            c.nHit == HTLEFT ? rcBefore.left + 1 : rcBefore.right - 2,
            c.nHit == HTBOTTOMRIGHT ? rcBefore.bottom - 2 : (rcBefore.top + rcBefore.bottom) / 2};
        Mouse_At(ptEdge, WM_LBUTTONDOWN);
        Mouse_At({ptEdge.x + c.dx, ptEdge.y + c.dy}, WM_MOUSEMOVE);
        RECT rcMoved;  // the window follows the move itself, before the release
        GetWindowRect(hTop, &rcMoved);
        EXPECT_EQ(rcMoved.right - rcBefore.right, c.nRight) << c.szName;
        Mouse_At({ptEdge.x + c.dx, ptEdge.y + c.dy}, WM_LBUTTONUP);
        Mouse_At({ptEdge.x + 90, ptEdge.y + 90}, WM_MOUSEMOVE);  // released: nothing follows
        RECT rcAfter;
        GetWindowRect(hTop, &rcAfter);
        EXPECT_EQ(rcAfter.left - rcBefore.left, c.nLeft) << c.szName;
        EXPECT_EQ(rcAfter.top, rcBefore.top) << c.szName;
        EXPECT_EQ(rcAfter.right - rcBefore.right, c.nRight) << c.szName;
        EXPECT_EQ(rcAfter.bottom - rcBefore.bottom, c.nBottom) << c.szName;
    }
}

// A dialog drawn inside its host follows a press on its caption until the release, and stays
// whole inside the host however far the pointer goes.
TEST_F(InputTest, DraggingAnOwnedWindowsCaptionMovesItInsideItsHost) {
    POINT ptAt = Screen_Point(40, 40);
    HWND hDialog = CreateWindowExA(0, "InputWindow", "", WS_POPUP | WS_CAPTION | WS_VISIBLE, ptAt.x,
                                   ptAt.y, 120, 80, hTop, nullptr, nullptr, nullptr);
    ASSERT_NE(hDialog, nullptr);
    RECT rcStart;
    GetWindowRect(hDialog, &rcStart);
    POINT ptCaption = {rcStart.left + 60, rcStart.top + 8};
    ASSERT_EQ(SendMessageA(hDialog, WM_NCHITTEST, 0, MAKELPARAM(ptCaption.x, ptCaption.y)),
              HTCAPTION);
    RECT rcClient;
    GetClientRect(hTop, &rcClient);
    const POINT ptClientRight = Screen_Point(rcClient.right, rcClient.bottom);
    struct MOVE_CASE {
        int dx, dy;
        LONG nLeft, nTop;  // where the window stands after the move
    } const kMoves[] = {
        {30, 50, rcStart.left + 30, rcStart.top + 50},
        {-500, 20, Screen_Point(0, 0).x, rcStart.top + 20},
        {1000, 1000, ptClientRight.x - 120, ptClientRight.y - 80},
    };
    Mouse_At(ptCaption, WM_LBUTTONDOWN);
    for (const MOVE_CASE& m : kMoves) {
        Mouse_At({ptCaption.x + m.dx, ptCaption.y + m.dy}, WM_MOUSEMOVE);
        RECT rc;
        GetWindowRect(hDialog, &rc);
        EXPECT_EQ(rc.left, m.nLeft) << m.dx << "," << m.dy;
        EXPECT_EQ(rc.top, m.nTop) << m.dx << "," << m.dy;
        EXPECT_EQ(rc.right - rc.left, 120);
    }
    Mouse_At({ptCaption.x + 10, ptCaption.y + 10}, WM_LBUTTONUP);
    RECT rcReleased;
    GetWindowRect(hDialog, &rcReleased);
    Mouse_At({ptCaption.x + 90, ptCaption.y + 5}, WM_MOUSEMOVE);  // released: nothing follows
    RECT rcAfter;
    GetWindowRect(hDialog, &rcAfter);
    EXPECT_EQ(rcAfter.left, rcReleased.left);
    EXPECT_EQ(rcAfter.top, rcReleased.top);
    // The host's own caption is the desktop's: a drag of it moves nothing here.
    RECT rcHost;
    GetWindowRect(hTop, &rcHost);
    const POINT ptHostCaption = Caption_Point(false);
    Mouse_At(ptHostCaption, WM_LBUTTONDOWN);
    Mouse_At({ptHostCaption.x + 40, ptHostCaption.y + 40}, WM_MOUSEMOVE);
    Mouse_At({ptHostCaption.x + 40, ptHostCaption.y + 40}, WM_LBUTTONUP);
    RECT rcHostAfter;
    GetWindowRect(hTop, &rcHostAfter);
    EXPECT_EQ(rcHostAfter.left, rcHost.left);
    EXPECT_EQ(rcHostAfter.top, rcHost.top);
}

// Only a press and a release both on the close box close the window; the frame keeps the mouse
// from its press to its release, so no client window sees any of it.
TEST_F(InputTest, TheCloseBoxClosesWhenPressedAndReleasedOnIt) {
    struct FRAME_CASE {
        const char* szName;
        POINT ptDown, ptUp;
        LRESULT nDownHit;
        bool bCloses;
    };
    const POINT ptClose = Caption_Point(true), ptCaption = Caption_Point(false);
    const FRAME_CASE kCases[] = {
        {"on the close box", ptClose, ptClose, HTCLOSE, true},
        {"released on the caption", ptClose, ptCaption, HTCLOSE, false},
        {"pressed on the caption", ptCaption, ptClose, HTCAPTION, false},
        {"released over a child", ptClose, Screen_Point(35, 35), HTCLOSE, false},
    };
    for (const FRAME_CASE& c : kCases) {
        gInput.clear();
        Mouse_At(c.ptDown, WM_LBUTTONDOWN);
        Mouse_At(c.ptUp, WM_LBUTTONUP);
        ASSERT_FALSE(gInput.empty()) << c.szName;
        EXPECT_EQ(gInput[0].uMsg, static_cast<UINT>(WM_NCLBUTTONDOWN)) << c.szName;
        EXPECT_EQ(gInput[0].wParam, static_cast<WPARAM>(c.nDownHit)) << c.szName;
        int nCloses = 0;
        for (const INPUT_SEEN& seen : gInput) {
            nCloses += seen.uMsg == WM_CLOSE && seen.hWnd == hTop;
            EXPECT_FALSE(Is_Client_Mouse(seen.uMsg)) << c.szName;
        }
        EXPECT_EQ(nCloses, c.bCloses ? 1 : 0) << c.szName;
    }
    // After the release the client area takes clicks again.
    gInput.clear();
    Test_Send_Mouse(hTop, WM_LBUTTONDOWN, 150, 200, 0);
    ASSERT_EQ(Input_Only().size(), 1u);
    EXPECT_EQ(Input_Only()[0].uMsg, static_cast<UINT>(WM_LBUTTONDOWN));
}

TEST_F(InputTest, TheWheelGoesToTheWindowUnderThePointerThenUpItsParents) {
    auto Wheeled = []() {
        std::vector<INPUT_SEEN> a;
        for (const INPUT_SEEN& s : gInput)
            if (s.uMsg == WM_MOUSEWHEEL)
                a.push_back(s);
        return a;
    };
    gInput.clear();
    Test_Send_Wheel(hTop, 35, 35, -WHEEL_DELTA);
    std::vector<INPUT_SEEN> aSeen = Wheeled();
    ASSERT_EQ(aSeen.size(), 3u);  // none of them scrolls: each hands it on
    const HWND aChain[] = {hInner, hLeft, hTop};
    const POINT ptScreen = Screen_Point(35, 35);
    for (size_t n = 0; n < aSeen.size(); n++) {
        EXPECT_EQ(aSeen[n].hWnd, aChain[n]);
        EXPECT_EQ(static_cast<short>(HIWORD(aSeen[n].wParam)), -WHEEL_DELTA);
        EXPECT_EQ(aSeen[n].x, ptScreen.x);  // screen coordinates
        EXPECT_EQ(aSeen[n].y, ptScreen.y);
    }
    // The capture window takes it wherever the pointer is; a disabled window takes nothing.
    SetCapture(hRight);
    gInput.clear();
    Test_Send_Wheel(hTop, 35, 35, WHEEL_DELTA);
    ASSERT_FALSE(Wheeled().empty());
    EXPECT_EQ(Wheeled()[0].hWnd, hRight);
    ReleaseCapture();
    EnableWindow(hTop, FALSE);
    gInput.clear();
    Test_Send_Wheel(hTop, 35, 35, WHEEL_DELTA);
    EXPECT_TRUE(Wheeled().empty());
}

TEST_F(InputTest, OwnedPopupsTakeTheClicksOverThem) {
    // A popup owned by the window is drawn inside it and lies over its left child.
    POINT pt = {0, 0};
    ClientToScreen(hTop, &pt);
    HWND hPopup = CreateWindowExA(0, "InputWindow", "", WS_POPUP | WS_CAPTION | WS_VISIBLE, pt.x,
                                  pt.y, 100, 80, hTop, nullptr, nullptr, nullptr);
    gInput.clear();
    Test_Send_Mouse(hTop, WM_LBUTTONDOWN, 15, 30, 0);
    ASSERT_EQ(Input_Only().size(), 1u);
    EXPECT_EQ(Input_Only()[0].hWnd, hPopup);
    EXPECT_EQ(Input_Only()[0].x, 15 - 3);
    EXPECT_EQ(Input_Only()[0].y, 30 - 26);
    EXPECT_EQ(GetActiveWindow(), hPopup);  // the click activated it
    gInput.clear();
    Test_Send_Mouse(hTop, WM_LBUTTONDOWN, 250, 50, 0);  // beside it: the window's own child
    EXPECT_EQ(Input_Only()[0].hWnd, hRight);
    ShowWindow(hPopup, SW_HIDE);
    gInput.clear();
    Test_Send_Mouse(hTop, WM_LBUTTONDOWN, 15, 30, 0);
    EXPECT_EQ(Input_Only()[0].hWnd, hLeft);
}

TEST_F(InputTest, ActivationMovesTheFocusIntoTheActiveWindow) {
    HWND hOther = CreateWindowExA(0, "InputWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                                  nullptr, nullptr, nullptr, nullptr);
    SetActiveWindow(hTop);
    SetFocus(hInner);
    SetActiveWindow(hOther);
    EXPECT_EQ(GetFocus(), hOther);  // the newly active window takes the focus
    SetActiveWindow(hTop);
    EXPECT_EQ(GetFocus(), hTop);
    SetFocus(hInner);
    SetActiveWindow(hTop);  // already active: the focus stays inside
    EXPECT_EQ(GetFocus(), hInner);
    // Keys with no focus go to the active window.
    SetFocus(nullptr);
    gInput.clear();
    Test_Send_Key(nullptr, 'B');
    ASSERT_FALSE(gInput.empty());
    EXPECT_EQ(gInput[0].hWnd, hTop);
}

// When the active window goes (a progress window, a box), its owner is activated, else the
// topmost window that can be: keys go on reaching a window without a click.
TEST_F(InputTest, DestroyingTheActiveWindowActivatesItsOwnerOrTheTopmost) {
    HWND hOther = CreateWindowExA(0, "InputWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                                  nullptr, nullptr, nullptr, nullptr);
    SetActiveWindow(hOther);
    auto Owned_Active_Then_Destroyed = [this]() {
        HWND hOwned = CreateWindowExA(0, "InputWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                                      hTop, nullptr, nullptr, nullptr);
        SetActiveWindow(hOwned);
        SetFocus(hOwned);
        DestroyWindow(hOwned);
    };
    Owned_Active_Then_Destroyed();
    EXPECT_EQ(GetActiveWindow(), hTop);  // the owner, though another window stands above it
    gInput.clear();
    Test_Send_Key(nullptr, 'B');
    ASSERT_FALSE(gInput.empty());
    EXPECT_EQ(gInput[0].hWnd, hTop);

    EnableWindow(hTop, FALSE);  // an owner that cannot take it: the topmost window that can
    Owned_Active_Then_Destroyed();
    EXPECT_EQ(GetActiveWindow(), hOther);
    EnableWindow(hTop, TRUE);
    DestroyWindow(hOther);
    EXPECT_EQ(GetActiveWindow(), hTop);
}

TEST_F(InputTest, MovesSetTheClassCursorAndDoubleClicksNeedTheClassStyle) {
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    gInput.clear();
    Test_Send_Mouse(hTop, WM_MOUSEMOVE, 35, 35, 0);
    // WM_SETCURSOR goes to the window under the pointer, whose DefWindowProc asks each parent
    // before it sets the class cursor; then the move itself.
    ASSERT_EQ(gInput.size(), 4u);
    const HWND aAsked[] = {hInner, hLeft, hTop};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(gInput[i].uMsg, static_cast<UINT>(WM_SETCURSOR));
        EXPECT_EQ(gInput[i].hWnd, aAsked[i]);
        EXPECT_EQ(gInput[i].wParam, reinterpret_cast<WPARAM>(hInner));
        EXPECT_EQ(gInput[i].x, HTCLIENT);
        EXPECT_EQ(gInput[i].y, WM_MOUSEMOVE);
    }
    EXPECT_EQ(gInput[3].uMsg, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_HAND));
    POINT pt;
    GetCursorPos(&pt);
    EXPECT_EQ(pt.x, 50 + 4 + 35);

    gInput.clear();
    Test_Send_Mouse(hTop, WM_LBUTTONDBLCLK, 250, 50, 0);
    Test_Send_Mouse(hTop, WM_LBUTTONDBLCLK, 15, 15, 0);
    ASSERT_EQ(Input_Only().size(), 2u);
    EXPECT_EQ(Input_Only()[0].uMsg, static_cast<UINT>(WM_LBUTTONDBLCLK));
    EXPECT_EQ(Input_Only()[1].uMsg, static_cast<UINT>(WM_LBUTTONDOWN));  // no CS_DBLCLKS
}

TEST_F(InputTest, CaptureTakesTheMouseAnywhere) {
    EXPECT_EQ(SetCapture(hRight), nullptr);
    EXPECT_EQ(GetCapture(), hRight);
    gInput.clear();
    Test_Send_Mouse(hTop, WM_MOUSEMOVE, 15, 15, MK_LBUTTON);  // over the left child
    ASSERT_EQ(gInput.size(), 1u);                             // no WM_SETCURSOR while captured
    EXPECT_EQ(gInput[0].hWnd, hRight);
    EXPECT_EQ(gInput[0].x, 15 - 200);
    EXPECT_EQ(gInput[0].y, 5);

    gInput.clear();
    SetCapture(hLeft);
    ASSERT_EQ(gInput.size(), 1u);
    EXPECT_EQ(gInput[0].uMsg, static_cast<UINT>(WM_CAPTURECHANGED));
    EXPECT_EQ(gInput[0].hWnd, hRight);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    gInput.clear();
    Test_Send_Mouse(hTop, WM_LBUTTONUP, 250, 50, 0);
    EXPECT_EQ(Input_Only()[0].hWnd, hRight);
    // A destroyed capture window lets go.
    SetCapture(hInner);
    DestroyWindow(hInner);
    EXPECT_EQ(GetCapture(), nullptr);
}

struct KEY_CASE {
    UINT uKey;
    bool bAlt, bCtrl, bShift;
    std::vector<std::pair<UINT, WPARAM>> aExpected;
};

TEST_F(InputTest, KeysGiveDownCharacterAndUp) {
    const KEY_CASE kCases[] = {
        {'A', false, false, false, {{WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}, {WM_KEYUP, 'A'}}},
        {'A', false, false, true, {{WM_KEYDOWN, 'A'}, {WM_CHAR, 'A'}, {WM_KEYUP, 'A'}}},
        {VK_OEM_2,
         false,
         false,
         false,
         {{WM_KEYDOWN, VK_OEM_2}, {WM_CHAR, '/'}, {WM_KEYUP, VK_OEM_2}}},
        {VK_OEM_2,
         false,
         false,
         true,
         {{WM_KEYDOWN, VK_OEM_2}, {WM_CHAR, '?'}, {WM_KEYUP, VK_OEM_2}}},
        {'C', false, true, false, {{WM_KEYDOWN, 'C'}, {WM_CHAR, 3}, {WM_KEYUP, 'C'}}},
        {'F', true, false, false, {{WM_SYSKEYDOWN, 'F'}, {WM_SYSCHAR, 'f'}, {WM_SYSKEYUP, 'F'}}},
        {VK_RETURN,
         false,
         false,
         false,
         {{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, '\r'}, {WM_KEYUP, VK_RETURN}}},
        {VK_F1, false, false, false, {{WM_KEYDOWN, VK_F1}, {WM_KEYUP, VK_F1}}},
        {VK_F10, false, false, false, {{WM_SYSKEYDOWN, VK_F10}, {WM_SYSKEYUP, VK_F10}}},
    };
    SetFocus(hInner);
    for (const KEY_CASE& c : kCases) {
        gInput.clear();
        Test_Send_Key(nullptr, c.uKey, c.bAlt, c.bCtrl, c.bShift);
        std::vector<std::pair<UINT, WPARAM>> aSeen;
        for (const INPUT_SEEN& s : gInput) {
            EXPECT_EQ(s.hWnd, hInner);
            EXPECT_EQ(s.bShiftHeld, c.bShift);
            aSeen.push_back({s.uMsg, s.wParam});
        }
        EXPECT_EQ(aSeen, c.aExpected) << "key " << c.uKey;
    }
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);  // the modifiers are up again

    // A named target takes the key instead of the focus.
    gInput.clear();
    Test_Send_Key(hRight, VK_ESCAPE);
    ASSERT_FALSE(gInput.empty());
    EXPECT_EQ(gInput[0].hWnd, hRight);
}

TEST_F(InputTest, SdlKeysAndTextMapToTheLayersCodes) {
    const std::pair<SDL_Keycode, UINT> kKeys[] = {
        {SDLK_a, 'A'},
        {SDLK_z, 'Z'},
        {SDLK_0, '0'},
        {SDLK_9, '9'},
        {SDLK_F1, VK_F1},
        {SDLK_F12, VK_F12},
        {SDLK_LEFT, VK_LEFT},
        {SDLK_PAGEDOWN, VK_NEXT},
        {SDLK_SLASH, VK_OEM_2},
        {SDLK_RSHIFT, VK_SHIFT},
        {SDLK_KP_0, VK_NUMPAD0},
        {SDLK_KP_ENTER, VK_RETURN},
        {SDLK_BACKSPACE, VK_BACK},
        {SDLK_DELETE, VK_DELETE},
        {SDLK_APPLICATION, 0},
    };
    for (const auto& k : kKeys)
        EXPECT_EQ(Sdl_Key_To_Virtual_Key(k.first), k.second) << k.first;

    EXPECT_EQ(Sdl_Utf8_To_1252("ab"), "ab");
    EXPECT_EQ(Sdl_Utf8_To_1252("\xC3\xA9"), "\xE9");      // e acute
    EXPECT_EQ(Sdl_Utf8_To_1252("\xE2\x82\xAC"), "\x80");  // the euro sign
    EXPECT_EQ(Sdl_Utf8_To_1252("\xE2\x80\x93"), "\x96");  // the en dash
    EXPECT_EQ(Sdl_Utf8_To_1252("\xE4\xB8\xAD"), "?");     // no such byte
    EXPECT_EQ(Sdl_Utf8_To_1252("\xC3"), "?");             // cut short
}

TEST_F(InputTest, TestsRunHeadless) {
    EXPECT_STREQ(Platform_Backend_Name(), "headless");
    // With no display the real windows cannot open, and the layer stays headless.
    const char* szDisplay = getenv("DISPLAY");
    const char* szWayland = getenv("WAYLAND_DISPLAY");
    std::string stDisplay = szDisplay ? szDisplay : "", stWayland = szWayland ? szWayland : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_FALSE(Platform_Select_Backend("sdl"));
    EXPECT_FALSE(Platform_Select_Backend("no such backend"));
    EXPECT_STREQ(Platform_Backend_Name(), "headless");
    if (szDisplay)
        setenv("DISPLAY", stDisplay.c_str(), 1);
    if (szWayland)
        setenv("WAYLAND_DISPLAY", stWayland.c_str(), 1);
}

}  // namespace input_test

// A key held on one side counts as the plain modifier until both sides are up; a queued key is
// down for GetAsyncKeyState at once and for GetKeyState once it is taken; a reset lets both go.
TEST(KeyState, SidesCountAsTheModifierAndQueuedKeysSettleWhenTaken) {
    Test_Reset_Platform();
    const struct {
        UINT uLeft, uRight, uBoth;
    } kSides[] = {{VK_LSHIFT, VK_RSHIFT, VK_SHIFT},
                  {VK_LCONTROL, VK_RCONTROL, VK_CONTROL},
                  {VK_LMENU, VK_RMENU, VK_MENU}};
    for (const auto& s : kSides) {
        SCOPED_TRACE(s.uBoth);
        Test_Hold_Key(s.uLeft, true);
        EXPECT_LT(GetKeyState(static_cast<int>(s.uBoth)), 0);
        Test_Hold_Key(s.uRight, true);
        Test_Hold_Key(s.uLeft, false);
        EXPECT_LT(GetKeyState(static_cast<int>(s.uBoth)), 0);  // the right one still holds it
        Test_Hold_Key(s.uRight, false);
        EXPECT_GE(GetKeyState(static_cast<int>(s.uBoth)), 0);
    }

    Test_Queue_Key(VK_SHIFT, true);
    EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    Test_Pump_Messages();
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    Test_Queue_Key(VK_SHIFT, true);
    Test_Reset_Platform();
    EXPECT_GE(GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}
