// The window manager and the message queue: creation and destruction messages, window data,
// posting and reading order, filters, WM_QUIT, paint requests, timers and key translation.
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One call recorded by Recording_Proc: the window, the message and its wParam, with lParam not
// kept.
struct SEEN {
    HWND hWnd;
    UINT uMsg;
    WPARAM wParam;
};

// Every message any TestWindow receives, in order; SetUp clears it, and tests clear it again
// before the part they check.
std::vector<SEEN> gSeen;

// Records each message first, so even a refused creation leaves its messages in gSeen.
LRESULT Recording_Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    gSeen.push_back({hWnd, uMsg, wParam});
    if (uMsg == WM_CREATE) {
        const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        if (cs->lpCreateParams)
            SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
        return cs->style & 1 ? -1 : 0;  // style bit 0 asks the procedure to refuse creation
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// The messages one window received, in the order they came.
std::vector<UINT> Seen_Messages(HWND hWnd) {
    std::vector<UINT> a;
    for (const SEEN& s : gSeen)
        if (s.hWnd == hWnd)
            a.push_back(s.uMsg);
    return a;
}

// Each test gets a reset platform with the recording class registered; the reset runs again
// afterwards.
class MessageQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        gSeen.clear();
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Recording_Proc;
        // Sixteen extra bytes per window: WindowDataAndText expects offset 8 to fit and offset 9
        // to fall outside them.
        wc.cbWndExtra = 16;
        wc.lpszClassName = "TestWindow";
        ASSERT_NE(RegisterClassA(&wc), 0u);
    }
    void TearDown() override {
        Test_Reset_Platform();
    }

    // Asks for the class in lower case, so every use also checks case-blind lookup; a parent adds
    // WS_CHILD, nId goes in the menu slot as the child's id, and pParam arrives as lpCreateParams.
    HWND Create(HWND hParent = nullptr, int nId = 0, DWORD dwStyle = 0, void* pParam = nullptr) {
        if (hParent)
            dwStyle |= WS_CHILD;
        return CreateWindowExA(0, "testwindow", "title", dwStyle, 0, 0, 100, 50, hParent,
                               reinterpret_cast<HMENU>(static_cast<intptr_t>(nId)), nullptr,
                               pParam);
    }
};

TEST_F(MessageQueueTest, ClassesAreUniqueAndCaseBlind) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Recording_Proc;
    wc.lpszClassName = "TESTWINDOW";
    // A second class differing only in case is refused as a duplicate.
    EXPECT_EQ(RegisterClassA(&wc), 0u);
    EXPECT_EQ(
        CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
        nullptr);
}

TEST_F(MessageQueueTest, CreateAndDestroySendTheirMessagesInOrder) {
    int nParam = 0;
    // The address of nParam travels through WM_CREATE into GWLP_USERDATA.
    HWND hParent = Create(nullptr, 0, 0, &nParam);
    ASSERT_NE(hParent, nullptr);
    EXPECT_EQ(GetWindowLongPtrA(hParent, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&nParam));
    HWND hChild = Create(hParent, 42);
    ASSERT_NE(hChild, nullptr);
    EXPECT_EQ(GetDlgItem(hParent, 42), hChild);
    EXPECT_EQ(GetDlgCtrlID(hChild), 42);
    EXPECT_EQ(GetParent(hChild), hParent);
    // The child holds the focus, so its destruction also sends WM_KILLFOCUS, which the order check
    // below leaves out.
    SetFocus(hChild);

    gSeen.clear();
    EXPECT_TRUE(DestroyWindow(hParent));
    // Parent's WM_DESTROY first, then the child's whole destruction, the parent's WM_NCDESTROY last.
    std::vector<UINT> aOrder;
    for (const SEEN& s : gSeen)
        if (s.uMsg != WM_KILLFOCUS)
            aOrder.push_back(s.uMsg);
    EXPECT_EQ(aOrder, (std::vector<UINT>{WM_DESTROY, WM_DESTROY, WM_NCDESTROY, WM_NCDESTROY}));
    EXPECT_EQ(gSeen[1].hWnd, hChild);
    EXPECT_FALSE(IsWindow(hParent));
    EXPECT_FALSE(IsWindow(hChild));
    EXPECT_EQ(GetFocus(), nullptr);
    // A second destroy fails, and sending to the dead child returns 0.
    EXPECT_FALSE(DestroyWindow(hParent));
    EXPECT_EQ(SendMessageA(hChild, WM_USER, 0, 0), 0);

    // A handle is never reused, so a stale one stays dead after new windows appear.
    HWND hNew = Create();
    EXPECT_NE(hNew, hParent);
    EXPECT_FALSE(IsWindow(hParent));
}

TEST_F(MessageQueueTest, CreationRefusedByTheProcedureGivesNoWindow) {
    // Style bit 0 makes the procedure refuse WM_CREATE, so no handle comes back.
    EXPECT_EQ(Create(nullptr, 0, 1), nullptr);
    // The refused window's handle is recovered from the first recorded message, since
    // CreateWindowExA returned null.
    EXPECT_EQ(Seen_Messages(gSeen.at(0).hWnd),
              (std::vector<UINT>{WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(MessageQueueTest, WindowDataAndText) {
    HWND hWnd = Create();
    // SetWindowLongPtrA returns the previous value, 0 for fresh extra bytes.
    EXPECT_EQ(SetWindowLongPtrA(hWnd, 8, 1234), 0);
    EXPECT_EQ(GetWindowLongPtrA(hWnd, 8), 1234);
    // Out of range: the set returns 0 and the get reads 0.
    EXPECT_EQ(SetWindowLongPtrA(hWnd, 9, 1), 0);  // past the 16 extra bytes
    EXPECT_EQ(GetWindowLongPtrA(hWnd, 9), 0);

    char szText[8];
    // The count excludes the terminator: "title" is 5.
    EXPECT_EQ(GetWindowTextA(hWnd, szText, sizeof(szText)), 5);
    EXPECT_STREQ(szText, "title");
    EXPECT_TRUE(SetWindowTextA(hWnd, "a longer caption"));
    EXPECT_EQ(GetWindowTextA(hWnd, szText, sizeof(szText)), 7);  // cut to fit, terminated
    EXPECT_STREQ(szText, "a longe");
    // WM_GETTEXTLENGTH reports the whole text, 16 characters, whatever buffer was used before.
    EXPECT_EQ(SendMessageA(hWnd, WM_GETTEXTLENGTH, 0, 0), 16);
}

TEST_F(MessageQueueTest, PostedMessagesComeInOrderThroughFilters) {
    HWND a = Create();
    HWND b = Create();
    // Queue order: a's 1, b's 2, the windowless 3, a's 4.
    PostMessageA(a, WM_USER + 1, 1, 0);
    PostMessageA(b, WM_USER + 2, 2, 0);
    PostMessageA(nullptr, WM_USER + 3, 3, 0);
    PostMessageA(a, WM_USER + 4, 4, 0);
    // A handle that is no window makes the post fail and adds nothing.
    EXPECT_FALSE(PostMessageA(reinterpret_cast<HWND>(0x7777770), WM_USER, 0, 0));

    MSG msg;
    // Filtered by b, the look skips a's message and leaves b's queued.
    ASSERT_TRUE(PeekMessageA(&msg, b, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2u);
    ASSERT_TRUE(PeekMessageA(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));  // no-window only
    EXPECT_EQ(msg.message, WM_USER + 3u);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER + 4, WM_USER + 4, PM_REMOVE));  // by range
    EXPECT_EQ(msg.wParam, 4u);
    // Nothing lies in that range, so the look fails and removes nothing.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER + 5, WM_USER + 9, PM_REMOVE));

    std::vector<WPARAM> aRest;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        aRest.push_back(msg.wParam);
    // What remains comes out in posting order: a's 1, then b's 2.
    EXPECT_EQ(aRest, (std::vector<WPARAM>{1, 2}));
}

TEST_F(MessageQueueTest, QuitComesAfterPostedMessagesAndEndsGetMessage) {
    HWND hWnd = Create();
    // The quit is posted first but comes out only after the posted WM_USER.
    PostQuitMessage(5);
    PostMessageA(hWnd, WM_USER, 0, 0);
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    // WM_QUIT passes any filter.
    EXPECT_TRUE(PeekMessageA(&msg, hWnd, WM_USER, WM_USER, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    // GetMessageA returns false for WM_QUIT, with the exit code in wParam.
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 5u);
    // Nothing left and nothing that could come: the loop ends rather than hang.
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
}

// The display's nested loop (of modal windows and popups) handles the queue until its end comes,
// and stops at a WM_QUIT, which stays queued for the outer loop.
TEST_F(MessageQueueTest, TheDisplaysNestedLoopRunsTheQueueUntilItsEnd) {
    HWND hWnd = Create();
    PostMessageA(hWnd, WM_USER, 0, 0);
    // True once the last message hWnd received is WM_USER; WM_CREATE keeps the list from being
    // empty.
    auto Handled = [hWnd] { return Seen_Messages(hWnd).back() == WM_USER; };
    EXPECT_TRUE(Sdl_Run_Until(Handled));
    EXPECT_TRUE(Handled());
    PostQuitMessage(2);
    // With a predicate that never holds, the loop returns false at the WM_QUIT.
    EXPECT_FALSE(Sdl_Run_Until([] { return false; }));
    MSG msg;
    // The WM_QUIT is still in the queue for an outer loop.
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

// A modal window's loop keeps its owner disabled while it runs, then enables and activates it.
TEST_F(MessageQueueTest, TheDisplaysModalLoopHoldsTheOwnerUntilItEnds) {
    HWND hOwner = Create(nullptr, 0, WS_VISIBLE);
    // WS_POPUP with hOwner in the parent slot makes hOwner the owner, not the parent.
    HWND hBox = CreateWindowExA(0, "testwindow", "box", WS_POPUP | WS_VISIBLE, 0, 0, 50, 30, hOwner,
                                nullptr, nullptr, nullptr);
    ASSERT_EQ(GetWindow(hBox, GW_OWNER), hOwner);
    PostMessageA(hBox, WM_USER, 0, 0);
    // Starts true so the check below also fails if the predicate never runs.
    bool bOwnerEnabledMeanwhile = true;
    EXPECT_TRUE(Sdl_Run_Modal(hBox, [&] {
        bOwnerEnabledMeanwhile = IsWindowEnabled(hOwner);
        return Seen_Messages(hBox).back() == WM_USER;
    }));
    EXPECT_FALSE(bOwnerEnabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(hOwner));
    EXPECT_EQ(GetActiveWindow(), hOwner);
}

TEST_F(MessageQueueTest, DispatchCallsTheProcedureAndDestroyDropsPending) {
    HWND a = Create();
    HWND b = Create();
    PostMessageA(a, WM_USER + 7, 70, 0);
    PostMessageA(b, WM_USER + 8, 80, 0);
    DestroyWindow(b);
    // Cleared after the destroy so b's destruction messages are not counted.
    gSeen.clear();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    // b's pending message went with it, so only a's is dispatched.
    ASSERT_EQ(gSeen.size(), 1u);
    EXPECT_EQ(gSeen[0].uMsg, WM_USER + 7u);
    EXPECT_EQ(gSeen[0].wParam, 70u);
}

TEST_F(MessageQueueTest, PaintRequestsReachVisibleWindowsOnce) {
    HWND hWnd = Create();
    InvalidateRect(hWnd, nullptr, TRUE);
    UpdateWindow(hWnd);  // hidden: nothing to paint
    EXPECT_TRUE(Seen_Messages(hWnd) == (std::vector<UINT>{WM_CREATE}));

    ShowWindow(hWnd, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(hWnd));
    gSeen.clear();
    // The second UpdateWindow sends nothing, as the first left the window validated.
    UpdateWindow(hWnd);
    UpdateWindow(hWnd);
    // DefWindowProcA's BeginPaint erases the area the invalidation asked to erase.
    EXPECT_EQ(Seen_Messages(hWnd), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));

    // Invalidating without erasing gives one WM_PAINT to a look at the queue, and no second one
    // after it is taken.
    InvalidateRect(hWnd, nullptr, FALSE);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
    EXPECT_EQ(msg.hwnd, hWnd);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, TimersFireFromTheClockWhenTheQueueIsRead) {
    // The virtual clock moves only by Test_Advance_Clock or by a waiting GetMessageA, so timings
    // are exact.
    Test_Use_Virtual_Clock(1000000, 5000);
    HWND hWnd = Create();
    EXPECT_EQ(SetTimer(hWnd, 9, 100, nullptr), 9u);
    MSG msg;
    // Before 100 milliseconds pass no timer message comes.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    Test_Advance_Clock(100);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.wParam, 9u);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));  // rescheduled, not repeated

    // GetMessageA waits for the next timer: the virtual clock moves instead of the test sleeping.
    DWORD nBefore = GetTickCount();
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    // The wait moved the clock by exactly one period.
    EXPECT_EQ(GetTickCount() - nBefore, 100u);

    EXPECT_TRUE(KillTimer(hWnd, 9));
    // A timer already killed cannot be killed again.
    EXPECT_FALSE(KillTimer(hWnd, 9));
    Test_Advance_Clock(1000);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

// Counts the calls to Count_Timer.
int gTimerCalls = 0;
void Count_Timer(HWND, UINT, UINT_PTR, DWORD) {
    gTimerCalls++;
}

TEST_F(MessageQueueTest, TimerProcedureAndDestroyedOwner) {
    Test_Use_Virtual_Clock(0, 0);
    gTimerCalls = 0;
    // A windowless timer asked for with id 0 gets a nonzero id, and its procedure runs when its
    // WM_TIMER is dispatched.
    UINT_PTR nId = SetTimer(nullptr, 0, 10, reinterpret_cast<void*>(Count_Timer));
    EXPECT_NE(nId, 0u);
    HWND hWnd = Create();
    SetTimer(hWnd, 1, 10, nullptr);
    DestroyWindow(hWnd);  // its timer goes with it
    Test_Advance_Clock(10);
    MSG msg;
    int nMessages = 0;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
        nMessages++;
    }
    // Only the windowless timer's message comes, and dispatching it calls Count_Timer once.
    EXPECT_EQ(nMessages, 1);
    EXPECT_EQ(gTimerCalls, 1);
}

TEST_F(MessageQueueTest, TranslateMessageTurnsKeysIntoCharacters) {
    HWND hWnd = Create();
    struct KEY_CASE {
        WPARAM nKey;
        bool bShift;
        WPARAM nChar;  // 0: no character
    };
    // Shift digits give their symbols, 0xBD gives '-', 0x61 gives '1'; Shift and F1 give no
    // character.
    const KEY_CASE kCases[] = {
        {'A', false, 'a'},      {'A', true, 'A'},          {'7', false, '7'},  {'1', true, '!'},
        {VK_SPACE, false, ' '}, {VK_RETURN, false, '\r'},  {0xBD, false, '-'}, {0x61, false, '1'},
        {VK_SHIFT, false, 0},   {0x70 /* F1 */, false, 0},
    };
    for (const KEY_CASE& k : kCases) {
        // Shift is held by passing its own WM_KEYDOWN through TranslateMessage, and later released
        // with a WM_KEYUP; neither yields a character.
        MSG msg = {hWnd, WM_KEYDOWN, VK_SHIFT, 0, 0, {0, 0}};
        if (k.bShift)
            TranslateMessage(&msg);
        msg.wParam = k.nKey;
        TranslateMessage(&msg);
        if (k.bShift) {
            MSG up = {hWnd, WM_KEYUP, VK_SHIFT, 0, 0, {0, 0}};
            TranslateMessage(&up);
        }
        MSG out;
        // Each key posts at most one WM_CHAR, read here before the next case.
        bool bGot = PeekMessageA(&out, nullptr, 0, 0, PM_REMOVE);
        if (k.nChar == 0) {
            EXPECT_FALSE(bGot) << "key " << k.nKey;
            continue;
        }
        ASSERT_TRUE(bGot) << "key " << k.nKey;
        EXPECT_EQ(out.message, static_cast<UINT>(WM_CHAR));
        EXPECT_EQ(out.wParam, k.nChar) << "key " << k.nKey;
    }
    MSG other = {hWnd, WM_USER, 'A', 0, 0, {0, 0}};
    // A message that is no key message is not translated.
    EXPECT_FALSE(TranslateMessage(&other));
}

// A queued key (its window and the key's state) is settled only by a look at every message; a
// look filtered by window passes over it.
TEST_F(MessageQueueTest, OnlyAnUnfilteredLookTakesQueuedInput) {
    HWND hWnd = Create();
    // The focus decides which window a queued key goes to.
    SetFocus(hWnd);
    Test_Queue_Key('K', true);
    MSG msg;
    // A look filtered by window leaves the key in the queue, and its state is unchanged.
    EXPECT_FALSE(PeekMessageA(&msg, hWnd, 0, 0, PM_REMOVE));
    EXPECT_GE(GetKeyState('K'), 0) << "not taken yet";
    // The unfiltered look takes the key, gives it to the focus window and sets its state, making
    // GetKeyState negative.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(msg.hwnd, hWnd);
    EXPECT_LT(GetKeyState('K'), 0);
}

TEST_F(MessageQueueTest, AcceleratorsTakeNothingWithoutATable) {
    MSG msg = {nullptr, WM_KEYDOWN, 'O', 0, 0, {0, 0}};
    // With no table nothing is translated, and no accelerator resource loads.
    EXPECT_EQ(TranslateAcceleratorA(nullptr, nullptr, &msg), 0);
    EXPECT_EQ(LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1)), nullptr);
}

TEST_F(MessageQueueTest, FocusMovesWithMessages) {
    HWND hParent = Create();
    HWND a = Create(hParent, 1);
    HWND b = Create(hParent, 2);
    // The first focus change returns null, as nothing had the focus before.
    EXPECT_EQ(SetFocus(a), nullptr);
    gSeen.clear();
    EXPECT_EQ(SetFocus(b), a);
    // Exactly two messages: the old window's WM_KILLFOCUS, then the new one's WM_SETFOCUS.
    ASSERT_EQ(gSeen.size(), 2u);
    EXPECT_EQ(gSeen[0].hWnd, a);
    EXPECT_EQ(gSeen[0].uMsg, static_cast<UINT>(WM_KILLFOCUS));
    EXPECT_EQ(gSeen[1].hWnd, b);
    EXPECT_EQ(gSeen[1].uMsg, static_cast<UINT>(WM_SETFOCUS));
    EXPECT_EQ(GetFocus(), b);
}

}  // namespace
