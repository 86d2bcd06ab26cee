// The message box the layer draws on a display: where its icon, text and buttons lie, and what
// its keys, clicks and close button end it with.
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    HWND hOwner = nullptr;

    void SetUp() override {
        Test_Reset_Platform();
        hOwner = CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                 nullptr, nullptr, nullptr);
        ASSERT_NE(hOwner, nullptr);
    }
    void TearDown() override {
        Test_Reset_Platform();
    }

    static bool Inside(const RECT& rcInner, const RECT& rcOuter) {
        return rcInner.left >= rcOuter.left && rcInner.top >= rcOuter.top &&
               rcInner.right <= rcOuter.right && rcInner.bottom <= rcOuter.bottom;
    }
};

// Checks the three style families in one loop: one, two and three buttons, with an icon only in
// the last two.
TEST_F(MessageBoxTest, ButtonsSitInACentredRowBelowTheTextAndIcon) {
    // Pairs a style with the number of buttons its box should show.
    struct CASE {
        UINT uType;
        size_t nButtons;
    };
    const CASE kCases[] = {
        {MB_OK, 1}, {MB_YESNO | MB_ICONQUESTION, 2}, {MB_ABORTRETRYIGNORE | MB_ICONHAND, 3}};
    for (const CASE& c : kCases) {
        UINT uType = c.uType;
        // Tags any failure inside the loop with the style being checked.
        SCOPED_TRACE(uType);
        TEST_MESSAGE_BOX_LAYOUT layout = Test_Message_Box_Layout("Release the player?", uType);
        ASSERT_EQ(layout.aButtons.size(), c.nButtons);
        // The layout's rectangles are checked against a client area placed at the origin, so they
        // are taken as client coordinates.
        RECT rcClient = {0, 0, layout.sizeClient.cx, layout.sizeClient.cy};
        const RECT& rcFirst = layout.aButtons.front();
        const RECT& rcLast = layout.aButtons.back();
        // Centring: the gap left of the first button equals the gap right of the last within one
        // pixel, so an odd leftover pixel may fall on either side.
        EXPECT_NEAR(rcFirst.left - rcClient.left, rcClient.right - rcLast.right, 1);
        for (size_t i = 0; i < layout.aButtons.size(); i++) {
            const RECT& rc = layout.aButtons[i];
            EXPECT_TRUE(Inside(rc, rcClient));
            // No button starts above whichever of the text and the icon reaches further down.
            EXPECT_GE(rc.top, std::max(layout.rcText.bottom, layout.rcIcon.bottom));
            EXPECT_EQ(rc.top, rcFirst.top);
            EXPECT_EQ(rc.right - rc.left, rcFirst.right - rcFirst.left);
            if (i > 0) {
                // Strictly greater, so neighbouring buttons never touch.
                EXPECT_GT(rc.left, layout.aButtons[i - 1].right);
            }
        }
        // The classic measures: 75 x 23 buttons 6 apart, 16 below the text and icon, 12 above
        // the bottom.
        EXPECT_EQ(rcFirst.right - rcFirst.left, 75);
        EXPECT_EQ(rcFirst.bottom - rcFirst.top, 23);
        if (layout.aButtons.size() > 1) {
            EXPECT_EQ(layout.aButtons[1].left - rcFirst.right, 6);
        }
        // For the icon case the 16-pixel gap is measured from the icon's bottom if it is lower
        // than the text's.
        EXPECT_EQ(rcFirst.top, std::max(layout.rcText.bottom, layout.rcIcon.bottom) + 16);
        EXPECT_EQ(rcClient.bottom, rcFirst.bottom + 12);
        EXPECT_TRUE(Inside(layout.rcText, rcClient));
        // The icon styles occupy the 0xF0 bits, so MB_OK has no icon and must get an empty icon
        // rectangle.
        bool bIcon = (uType & 0xF0) != 0;
        EXPECT_EQ(layout.rcIcon.right > layout.rcIcon.left, bIcon);
        if (bIcon) {
            // With an icon the text starts at or right of it, never over it.
            EXPECT_GE(layout.rcText.left, layout.rcIcon.right);
        }
    }
}

TEST_F(MessageBoxTest, LongTextWrapsToMoreLinesWithinABoundedWidth) {
    // A one-word message gives the height of a single text line to compare with.
    TEST_MESSAGE_BOX_LAYOUT shortBox = Test_Message_Box_Layout("Saved.", MB_OK);
    std::string stLong;
    // Forty copies of a 38-character sentence give 1520 characters, far more than one line holds.
    for (int i = 0; i < 40; i++)
        stLong += "The season file could not be written. ";
    TEST_MESSAGE_BOX_LAYOUT longBox = Test_Message_Box_Layout(stLong.c_str(), MB_OK);
    LONG nLine = shortBox.rcText.bottom - shortBox.rcText.top;
    ASSERT_GT(nLine, 0);
    // More than ten single-line heights tall, so the text has wrapped.
    EXPECT_GT(longBox.rcText.bottom - longBox.rcText.top, 10 * nLine);
    // The box is capped at 420 pixels wide, so long text grows downward rather than sideways.
    EXPECT_LE(longBox.sizeClient.cx, 420);
    // The cap still leaves the text a usable width of over 200 pixels.
    EXPECT_GT(longBox.rcText.right - longBox.rcText.left, 200);
    // Top greater than bottom minus one means the buttons start at or below the text's last line.
    EXPECT_GT(longBox.aButtons[0].top, longBox.rcText.bottom - 1);
}

TEST_F(MessageBoxTest, KeysEndTheBoxAsTheyDoOnWindows) {
    struct CASE {
        UINT uType;
        std::vector<UINT> aKeys;  // with VK_SHIFT standing for Shift+Tab
        int nResult;              // 0: the box stays open
    };
    // 'N', 'I' and 'C' test mnemonics, VK_RIGHT moves focus from Abort to Retry, and three Tabs
    // from Yes come back to Yes; Shift+Tab from Yes goes back to Cancel.
    const CASE kCases[] = {
        {MB_OK, {VK_RETURN}, IDOK},
        {MB_OK, {VK_ESCAPE}, IDOK},
        {MB_OKCANCEL, {VK_ESCAPE}, IDCANCEL},
        {MB_OKCANCEL | MB_DEFBUTTON2, {VK_RETURN}, IDCANCEL},
        {MB_YESNO, {VK_ESCAPE}, 0},  // no Cancel: Escape is ignored
        {MB_YESNO | MB_DEFBUTTON2, {VK_RETURN}, IDNO},
        {MB_YESNO, {'N'}, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {VK_ESCAPE}, IDCANCEL},
        {MB_YESNOCANCEL, {VK_TAB, VK_TAB, VK_TAB, VK_RETURN}, IDYES},  // focus wraps
        {MB_YESNOCANCEL, {VK_SHIFT, VK_SPACE}, IDCANCEL},
        {MB_ABORTRETRYIGNORE, {VK_ESCAPE}, 0},
        {MB_ABORTRETRYIGNORE, {VK_RIGHT, VK_RETURN}, IDRETRY},
        {MB_ABORTRETRYIGNORE, {'I'}, IDIGNORE},
        {MB_RETRYCANCEL, {'C'}, 0},  // Cancel has no mnemonic
        {MB_RETRYCANCEL, {VK_ESCAPE}, IDCANCEL},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(testing::Message() << "type " << c.uType << ", first key " << c.aKeys[0]);
        HWND hBox = Test_Open_Message_Box_Window(hOwner, "Text", c.uType);
        ASSERT_NE(hBox, nullptr);
        for (UINT uKey : c.aKeys) {
            // VK_SHIFT in a case's keys is a marker: Shift is held while Tab is sent, then
            // released.
            bool bShiftTab = uKey == VK_SHIFT;
            if (bShiftTab)
                Test_Hold_Key(VK_SHIFT, true);
            // Keys go straight to the box's procedure as WM_KEYDOWN with an lParam of 0.
            SendMessageA(hBox, WM_KEYDOWN, bShiftTab ? VK_TAB : uKey, 0);
            if (bShiftTab)
                Test_Hold_Key(VK_SHIFT, false);
        }
        // A result of 0 means the box is still open; destroying it afterwards lets the next case
        // start on a fresh box.
        EXPECT_EQ(Test_Message_Box_Window_Result(hBox), c.nResult);
        DestroyWindow(hBox);
    }
}

// The icon's sign is white on the blue and red circles, black on the yellow triangle.
TEST_F(MessageBoxTest, TheIconsSignStandsOutInWhiteOrBlack) {
    // Pairs an icon style with the 0xRRGGBB colour its sign is expected in.
    struct CASE {
        UINT uType;
        uint32_t nSign;
    };
    const CASE kCases[] = {
        {MB_ICONINFORMATION, 0xFFFFFF}, {MB_ICONHAND, 0xFFFFFF}, {MB_ICONEXCLAMATION, 0x000000}};
    for (const CASE& c : kCases) {
        HWND hBox = Test_Open_Message_Box_Window(hOwner, "Text", c.uType);
        ASSERT_NE(hBox, nullptr);
        ASSERT_TRUE(Test_Snapshot_Window(hBox, false, "box.png"));
        int nWidth = 0, nHeight = 0;
        std::vector<uint32_t> aPixels;
        // Pixels are compared in their low 24 bits as 0xRRGGBB, ignoring the top byte.
        ASSERT_TRUE(Test_Read_Png("box.png", &nWidth, &nHeight, &aPixels));
        // The icon rectangle comes from the layout for the same text and style, so it is assumed
        // to match the window's snapshot coordinates.
        const RECT rcIcon = Test_Message_Box_Layout("Text", c.uType).rcIcon;
        int nSign = 0;
        // Counts the icon pixels that exactly equal the sign's colour; more than ten shows the
        // sign is there.
        for (int y = rcIcon.top; y < rcIcon.bottom; y++)
            for (int x = rcIcon.left; x < rcIcon.right; x++)
                nSign += (aPixels[static_cast<size_t>(y) * nWidth + x] & 0xFFFFFF) == c.nSign;
        EXPECT_GT(nSign, 10) << c.uType;
        // The box's face fills the client area up to its corners.
        const COLORREF crFace = GetSysColor(COLOR_BTNFACE);
        // A COLORREF holds red in its low byte, so the channels are repacked into the snapshot's
        // 0xRRGGBB order.
        const uint32_t kFace = (static_cast<uint32_t>(GetRValue(crFace)) << 16) |
                               (static_cast<uint32_t>(GetGValue(crFace)) << 8) | GetBValue(crFace);
        // The first and last pixels are the top-left and bottom-right corners.
        EXPECT_EQ(aPixels.front() & 0xFFFFFF, kFace) << c.uType;
        EXPECT_EQ(aPixels.back() & 0xFFFFFF, kFace) << c.uType;
        DestroyWindow(hBox);
    }
}

// The text is drawn in its rectangle; a pressed button's label moves a pixel down and right.
TEST_F(MessageBoxTest, TheTextAndAPressedButtonsLabelAreDrawn) {
    HWND hBox = Test_Open_Message_Box_Window(hOwner, "Trade him?", MB_YESNO);
    ASSERT_NE(hBox, nullptr);
    TEST_MESSAGE_BOX_LAYOUT layout = Test_Message_Box_Layout("Trade him?", MB_YESNO);
    const COLORREF crFace = GetSysColor(COLOR_BTNFACE);
    const uint32_t kFace = (static_cast<uint32_t>(GetRValue(crFace)) << 16) |
                           (static_cast<uint32_t>(GetGValue(crFace)) << 8) | GetBValue(crFace);
    // The box around the pixels inside rc that are not the face.
    auto Ink = [&](const RECT& rc) {
        // Each call takes a fresh snapshot, so a call made after the button press sees the pressed
        // drawing.
        EXPECT_TRUE(Test_Snapshot_Window(hBox, false, "box.png"));
        int nWidth = 0, nHeight = 0;
        std::vector<uint32_t> aPixels;
        EXPECT_TRUE(Test_Read_Png("box.png", &nWidth, &nHeight, &aPixels));
        // Starts inverted, with right below left, so the first ink pixel sets every edge; a
        // rectangle with no ink comes back empty.
        RECT rcInk = {rc.right, rc.bottom, rc.left, rc.top};
        for (int y = rc.top; y < rc.bottom; y++)
            for (int x = rc.left; x < rc.right; x++)
                if ((aPixels[static_cast<size_t>(y) * nWidth + x] & 0xFFFFFF) != kFace)
                    rcInk = {std::min<LONG>(rcInk.left, x), std::min<LONG>(rcInk.top, y),
                             std::max<LONG>(rcInk.right, x + 1),
                             std::max<LONG>(rcInk.bottom, y + 1)};
        return rcInk;
    };
    const RECT rcText = Ink(layout.rcText);
    EXPECT_GT(rcText.right - rcText.left, 20);
    EXPECT_GT(rcText.bottom - rcText.top, 5);

    const RECT& rcNo = layout.aButtons[1];
    // Inset 5 pixels from each edge so the button's frame is left out and only the label's ink is
    // measured.
    const RECT rcLabel = {rcNo.left + 5, rcNo.top + 5, rcNo.right - 5, rcNo.bottom - 5};
    const RECT rcUp = Ink(rcLabel);
    // A press with no release, so the No button is drawn pressed while the snapshot is taken.
    SendMessageA(hBox, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM((rcNo.left + rcNo.right) / 2, (rcNo.top + rcNo.bottom) / 2));
    const RECT rcDown = Ink(rcLabel);
    // The unpressed label must have ink, or the shift checks below would compare empty boxes.
    EXPECT_GT(rcUp.right, rcUp.left);
    EXPECT_EQ(rcDown.left, rcUp.left + 1);
    EXPECT_EQ(rcDown.top, rcUp.top + 1);
    EXPECT_EQ(rcDown.right, rcUp.right + 1);
}

TEST_F(MessageBoxTest, AClickEndsTheBoxOnlyWhenReleasedOverThePressedButton) {
    HWND hBox = Test_Open_Message_Box_Window(hOwner, "Trade him?", MB_YESNO);
    ASSERT_NE(hBox, nullptr);
    TEST_MESSAGE_BOX_LAYOUT layout = Test_Message_Box_Layout("Trade him?", MB_YESNO);
    auto At = [](const RECT& rc) {
        return MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    };
    // Presses Yes, then the release lands over No.
    SendMessageA(hBox, WM_LBUTTONDOWN, MK_LBUTTON, At(layout.aButtons[0]));
    SendMessageA(hBox, WM_LBUTTONUP, 0, At(layout.aButtons[1]));  // slid off onto No
    EXPECT_EQ(Test_Message_Box_Window_Result(hBox), 0);
    SendMessageA(hBox, WM_CLOSE, 0, 0);  // no Cancel: closing is refused as Escape is
    EXPECT_EQ(Test_Message_Box_Window_Result(hBox), 0);
    SendMessageA(hBox, WM_LBUTTONDOWN, MK_LBUTTON, At(layout.aButtons[1]));
    // Pressed and released over the same button, so the box ends with that button's result.
    SendMessageA(hBox, WM_LBUTTONUP, 0, At(layout.aButtons[1]));
    EXPECT_EQ(Test_Message_Box_Window_Result(hBox), IDNO);
    // The box keeps the window it was opened for as its owner.
    EXPECT_EQ(GetWindow(hBox, GW_OWNER), hOwner);
}

}  // namespace
