// BUTTON controls: clicks and their notifications, check states, radio groups, default frames,
// owner drawing and what they tell the dialog manager.
#include "platform/control_fixture.h"

namespace {

using namespace control_fixture;

// Adds nothing to ControlTest; it exists only to group these tests.
class ControlButtonTest : public ControlTest {};

TEST_F(ControlButtonTest, ClickedIsSentOnceByMouseSpaceAndBmClick) {
    enum HOW { MOUSE, SPACE, BM };
    // Each pass clears the parent's record and creates a fresh button with ID 7, so exactly one
    // WM_COMMAND must come from that pass's action.
    for (HOW how : {MOUSE, SPACE, BM}) {
        SCOPED_TRACE(how);
        Parent().aReceived.clear();
        HWND h = Create("BUTTON", "OK", BS_PUSHBUTTON, 10, 10, 80, 24, 7);
        if (how == MOUSE)
            Click(h, 40, 12);
        if (how == SPACE) {
            SetFocus(h);
            Test_Send_Key(h, VK_SPACE);
        }
        if (how == BM)
            SendMessageA(h, BM_CLICK, 0, 0);
        EXPECT_FALSE(SendMessageA(h, BM_GETSTATE, 0, 0) & BST_PUSHED);  // released again
        std::vector<PARENT_MESSAGE> a = Received(WM_COMMAND);
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0].wParam, MAKEWPARAM(7, BN_CLICKED));
        EXPECT_EQ(a[0].lParam, reinterpret_cast<LPARAM>(h));
        EXPECT_EQ(GetCapture(), nullptr);
        // Destroying the button keeps the next pass's new button from sharing ID 7 with a live
        // one.
        DestroyWindow(h);
    }
}

TEST_F(ControlButtonTest, NoClickWhenReleasedOutsideOrDisabled) {
    HWND h = Create("BUTTON", "OK", BS_PUSHBUTTON, 10, 10, 80, 24, 7);
    Test_Send_Mouse(h, WM_LBUTTONDOWN, 40, 12, MK_LBUTTON);
    EXPECT_EQ(GetCapture(), h);
    EXPECT_TRUE(SendMessageA(h, BM_GETSTATE, 0, 0) & BST_PUSHED);
    // The point (200, 100) lies outside the 80x24 button. The button still holds the capture, but
    // it drops its pushed look there, and the release outside sends no click.
    Test_Send_Mouse(h, WM_MOUSEMOVE, 200, 100, MK_LBUTTON);
    EXPECT_FALSE(SendMessageA(h, BM_GETSTATE, 0, 0) & BST_PUSHED);
    Test_Send_Mouse(h, WM_LBUTTONUP, 200, 100, 0);
    EXPECT_EQ(Commands(7, BN_CLICKED), 0);

    EnableWindow(h, FALSE);
    SendMessageA(h, BM_CLICK, 0, 0);
    // These messages go straight to the window procedure, yet a disabled button must still ignore
    // them.
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 12));
    SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(40, 12));
    EXPECT_EQ(Commands(7, BN_CLICKED), 0);
}

TEST_F(ControlButtonTest, ClicksChangeTheCheckOfAutomaticButtonsOnly) {
    struct CASE {
        DWORD dwStyle;
        std::vector<LRESULT> aAfterEachClick;
    };
    // Each list holds the check after each click. Auto check boxes toggle, auto 3-state boxes
    // cycle checked, indeterminate, unchecked, and an auto radio stays checked on a second click.
    // Plain check boxes and radios never change on their own.
    const CASE kCases[] = {
        {BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED, BST_CHECKED}},
        {BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
        {BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED}},
        {BS_AUTORADIOBUTTON, {BST_CHECKED, BST_CHECKED}},
        {BS_RADIOBUTTON, {BST_UNCHECKED}},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.dwStyle);
        Parent().aReceived.clear();
        HWND h = Create("BUTTON", "Box", c.dwStyle | WS_GROUP, 10, 10, 100, 20, 8);
        for (LRESULT nExpected : c.aAfterEachClick) {
            Click(h, 5, 10);
            EXPECT_EQ(SendMessageA(h, BM_GETCHECK, 0, 0), nExpected);
        }
        // Every click sends BN_CLICKED, even one that leaves the check as it was.
        EXPECT_EQ(Commands(8, BN_CLICKED), static_cast<int>(c.aAfterEachClick.size()));
        DestroyWindow(h);
    }
}

TEST_F(ControlButtonTest, AutoRadioUnchecksOnlyTheOthersOfItsGroup) {
    // Group one: 1, 2, 3; group two starts with 4.
    HWND a[5];
    for (int i = 0; i < 5; i++) {
        // WS_GROUP on IDs 1 and 4 splits the buttons into groups {1, 2, 3} and {4, 5}.
        DWORD dwGroup = (i == 0 || i == 3) ? WS_GROUP : 0;
        a[i] = Create("BUTTON", "r", BS_AUTORADIOBUTTON | dwGroup, 10, 10 + 22 * i, 100, 20, i + 1);
    }
    // CheckDlgButton sets one check without touching the others, so each group starts with one box
    // checked.
    CheckDlgButton(hParent, 1, BST_CHECKED);
    CheckDlgButton(hParent, 4, BST_CHECKED);
    // a[2] is ID 3, so clicking it clears ID 1 in its own group but not ID 4.
    Click(a[2], 5, 10);
    EXPECT_EQ(IsDlgButtonChecked(hParent, 1), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(hParent, 3), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(hParent, 4), BST_CHECKED);
    Click(a[4], 5, 10);
    EXPECT_EQ(IsDlgButtonChecked(hParent, 3), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(hParent, 4), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(hParent, 5), BST_CHECKED);

    // Only IDs 1 to 3 are cleared apart from ID 2, so ID 5 keeps its check.
    CheckRadioButton(hParent, 1, 3, 2);
    EXPECT_EQ(IsDlgButtonChecked(hParent, 2), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(hParent, 3), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(hParent, 5), BST_CHECKED);
    // Only the checked one has the dark dot in its circle (13 pixels, at the left, centred).
    const RECT kCircle = {0, 3, 13, 16};
    EXPECT_LT(Snapshot(a[1]).Darkest(kCircle), 100);
    // a[2] (ID 3) was unchecked by CheckRadioButton, so its circle holds no dark dot.
    EXPECT_GE(Snapshot(a[2]).Darkest(kCircle), 3 * 0x80);
}

TEST_F(ControlButtonTest, DialogCodesTellTheKindOfButton) {
    struct CASE {
        DWORD dwStyle;
        LRESULT nCode;
    };
    // Push buttons report whether they are the default. Both radio styles carry DLGC_RADIOBUTTON.
    // A group box reports DLGC_STATIC rather than DLGC_BUTTON.
    const CASE kCases[] = {
        {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_AUTOCHECKBOX, DLGC_BUTTON},
        {BS_GROUPBOX, DLGC_STATIC},
    };
    for (const CASE& c : kCases) {
        HWND h = Create("BUTTON", "x", c.dwStyle, 0, 0, 50, 20);
        EXPECT_EQ(SendMessageA(h, WM_GETDLGCODE, 0, 0), c.nCode) << c.dwStyle;
        DestroyWindow(h);
    }
}

TEST_F(ControlButtonTest, DefaultFrameFollowsBmSetStyle) {
    HWND h = Create("BUTTON", "OK", BS_DEFPUSHBUTTON, 10, 10, 80, 24);
    const uint32_t kFrame = Pixel_Of(GetSysColor(COLOR_WINDOWFRAME));
    // Column 0 at mid height is on the outer frame that only a default button draws.
    EXPECT_EQ(Snapshot(h).At(0, 12), kFrame);
    // BM_SETSTYLE with TRUE repaints, so the frame and the dialog code follow the new style right
    // away.
    SendMessageA(h, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    EXPECT_NE(Snapshot(h).At(0, 12), kFrame);
    EXPECT_EQ(SendMessageA(h, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    SendMessageA(h, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(Snapshot(h).At(0, 12), kFrame);
}

// The label's ink inside the push button's face.
const RECT kLabelArea = {4, 4, 76, 20};

TEST_F(ControlButtonTest, LabelIsRedrawnGreyWhenDisabledAndAfterSetText) {
    HWND h = Create("BUTTON", "Go", BS_PUSHBUTTON, 10, 10, 80, 24);
    const uint32_t kFace = Pixel_Of(GetSysColor(COLOR_BTNFACE));
    const uint32_t kGrey = Pixel_Of(GetSysColor(COLOR_GRAYTEXT));
    // Ink gives the first and last columns (true) or rows (false) that differ from the face colour
    // in the area, with -1 first when there are none.
    std::pair<int, int> spanBefore = Snapshot(h).Ink(kFace, kLabelArea, true);
    ASSERT_GE(spanBefore.first, 0);
    SetWindowTextA(h, "A longer label");
    PIXELS after = Snapshot(h);
    std::pair<int, int> spanAfter = after.Ink(kFace, kLabelArea, true);
    // The longer label must widen the ink by more than 20 pixels.
    EXPECT_GT(spanAfter.second - spanAfter.first, spanBefore.second - spanBefore.first + 20);
    // Disabled, the darkest ink is the grey text colour.
    EXPECT_LT(after.Darkest(kLabelArea), 3 * 0x40);
    EnableWindow(h, FALSE);
    PIXELS disabled = Snapshot(h);
    EXPECT_TRUE(disabled.Has(kGrey));
    // Disabled, the label uses the grey text colour and has no darker pixel.
    EXPECT_GE(disabled.Darkest(kLabelArea), 3 * 0x80);
}

TEST_F(ControlButtonTest, APushedLabelMovesOnePixelRightAndDown) {
    HWND h = Create("BUTTON", "Go", BS_PUSHBUTTON, 10, 10, 80, 24);
    const uint32_t kFace = Pixel_Of(GetSysColor(COLOR_BTNFACE));
    PIXELS up = Snapshot(h);
    // BM_SETSTATE TRUE draws the button pushed without any click.
    SendMessageA(h, BM_SETSTATE, TRUE, 0);
    PIXELS down = Snapshot(h);
    for (bool bColumns : {true, false}) {
        std::pair<int, int> spanUp = up.Ink(kFace, kLabelArea, bColumns);
        ASSERT_GE(spanUp.first, 0);
        EXPECT_EQ(down.Ink(kFace, kLabelArea, bColumns),
                  std::make_pair(spanUp.first + 1, spanUp.second + 1))
            << (bColumns ? "columns" : "rows");
    }
}

TEST_F(ControlButtonTest, MnemonicIsUnderlinedNotShown) {
    HWND hPlain = Create("BUTTON", "Hi", BS_PUSHBUTTON, 10, 10, 80, 24);
    HWND hMnemonic = Create("BUTTON", "&Hi", BS_PUSHBUTTON, 10, 40, 80, 24);
    const uint32_t kFace = Pixel_Of(GetSysColor(COLOR_BTNFACE));
    PIXELS plain = Snapshot(hPlain);
    PIXELS mnemonic = Snapshot(hMnemonic);
    // The '&' takes no room; the underline lies below the text.
    EXPECT_EQ(mnemonic.Ink(kFace, kLabelArea, true), plain.Ink(kFace, kLabelArea, true));
    EXPECT_GT(mnemonic.Ink(kFace, kLabelArea, false).second,
              plain.Ink(kFace, kLabelArea, false).second);
}

TEST_F(ControlButtonTest, FocusRectangleShowsOnlyWithFocus) {
    HWND h = Create("BUTTON", "OK", BS_PUSHBUTTON, 10, 10, 80, 24);
    const uint32_t kFace = Pixel_Of(GetSysColor(COLOR_BTNFACE));
    // A single column at x = 3 over the label's height, where only the focus rectangle's side
    // falls.
    const RECT kFocusColumn = {3, 4, 4, 20};
    EXPECT_EQ(Snapshot(h).Ink(kFace, kFocusColumn, false).first, -1);
    SetFocus(h);
    EXPECT_GE(Snapshot(h).Ink(kFace, kFocusColumn, false).first, 0);
    EXPECT_TRUE(SendMessageA(h, BM_GETSTATE, 0, 0) & BST_FOCUS);
}

// A checked box with its label at the right: the focus rectangle goes round the label inside the
// button, and painting the tick leaves no pen behind.
TEST_F(ControlButtonTest, RightAlignedCheckBoxShowsItsFocusAndTick) {
    // BS_RIGHT puts the label at the right of the 100-pixel button, away from the box at the left.
    HWND h = Create("BUTTON", "Box", BS_AUTOCHECKBOX | BS_RIGHT, 10, 10, 100, 20);
    SendMessageA(h, BM_SETCHECK, BST_CHECKED, 0);
    PIXELS unfocused = Snapshot(h);
    // The object count is taken after a first paint, so the focused paint and tick drawing must
    // leave no extra objects behind.
    int nObjects = Test_Count_Drawing_Objects();
    SetFocus(h);
    PIXELS focused = Snapshot(h);
    EXPECT_EQ(Test_Count_Drawing_Objects(), nObjects);
    int nChanged = 0;
    // Only columns from 50 rightwards are compared, on the label side. More than 10 changed pixels
    // there show the focus rectangle went round the label.
    for (int y = 0; y < focused.nHeight; y++)
        for (int x = 50; x < focused.nWidth; x++)
            nChanged += focused.At(x, y) != unfocused.At(x, y);
    EXPECT_GT(nChanged, 10);
}

// A check box's label keeps a gap from the 13-pixel box, on whichever side the box is; with
// BS_RIGHT the label runs up to that gap.
TEST_F(ControlButtonTest, ALabelKeepsItsGapFromTheBox) {
    const uint32_t kFace = Pixel_Of(GetSysColor(COLOR_BTNFACE));
    // The box is 13 pixels wide and the gap is 4, so 17 pixels. The label may start up to 2 pixels
    // later.
    const int kBoxAndGap = 13 + 4;
    HWND hBoxLeft = Create("BUTTON", "Box", BS_AUTOCHECKBOX, 10, 10, 100, 20);
    // The scan starts at column 13 so the box itself is not counted as label ink.
    std::pair<int, int> label = Snapshot(hBoxLeft).Ink(kFace, {13, 0, 100, 20}, true);
    EXPECT_GE(label.first, kBoxAndGap);
    EXPECT_LE(label.first, kBoxAndGap + 2);
    HWND hBoxRight =
        Create("BUTTON", "Box", BS_AUTOCHECKBOX | BS_LEFTTEXT | BS_RIGHT, 10, 40, 100, 20);
    // With the box at the right, its 13 columns are left out. The label's last column must fall
    // between 80 and 82, that is 100 - 17 - 3 and 100 - 17 - 1.
    label = Snapshot(hBoxRight).Ink(kFace, {0, 0, 100 - 13, 20}, true);
    EXPECT_LE(label.second, 100 - kBoxAndGap - 1);
    EXPECT_GE(label.second, 100 - kBoxAndGap - 3);
}

TEST_F(ControlButtonTest, OwnerDrawnButtonAsksTheParentToDraw) {
    HWND h = Create("BUTTON", "", BS_OWNERDRAW, 10, 10, 60, 20, 9);
    PIXELS px = Snapshot(h);
    // The pixel at the middle of the 60x20 button is checked. The WM_DRAWITEM read just after it
    // comes from this Snapshot's paint.
    EXPECT_EQ(px.At(30, 10), 0x00FF00u);
    std::vector<PARENT_MESSAGE> a = Received(WM_DRAWITEM);
    ASSERT_FALSE(a.empty());
    const DRAWITEMSTRUCT& d = a.back().drawItem;
    // The message's wParam and CtlID both carry ID 9, and rcItem covers the whole 60x20 client
    // area.
    EXPECT_EQ(a.back().wParam, 9u);
    EXPECT_EQ(d.CtlType, static_cast<UINT>(ODT_BUTTON));
    EXPECT_EQ(d.CtlID, 9u);
    EXPECT_EQ(d.hwndItem, h);
    EXPECT_EQ(d.rcItem.right, 60);
    EXPECT_EQ(d.rcItem.bottom, 20);
    EXPECT_FALSE(d.itemState & ODS_SELECTED);
    Parent().aReceived.clear();
    Test_Send_Mouse(h, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    // Snapshot forces the repaint whose WM_DRAWITEM must now show ODS_SELECTED for the pressed
    // button.
    Snapshot(h);
    a = Received(WM_DRAWITEM);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a.back().drawItem.itemState & ODS_SELECTED);
    Test_Send_Mouse(h, WM_LBUTTONUP, 5, 5, 0);
    EXPECT_EQ(Commands(9, BN_CLICKED), 1);
}

TEST_F(ControlButtonTest, CheckBoxesAskForStaticColours) {
    // The brush is set before creation, so the first paint's WM_CTLCOLORSTATIC can return it.
    Parent().hColorBrush = CreateSolidBrush(RGB(255, 0, 0));
    HWND h = Create("BUTTON", "Box", BS_AUTOCHECKBOX, 10, 10, 100, 20);
    PIXELS px = Snapshot(h);
    // The top-right corner is away from the box and the label, so it shows only the returned
    // brush. The snapshot holds red in the high byte, so RGB(255, 0, 0) reads as 0xFF0000.
    EXPECT_EQ(px.At(99, 0), 0xFF0000u);
    std::vector<PARENT_MESSAGE> a = Received(WM_CTLCOLORSTATIC);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.back().lParam, reinterpret_cast<LPARAM>(h));
}

}  // namespace
