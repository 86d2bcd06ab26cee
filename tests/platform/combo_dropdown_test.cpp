// Dropping a combo box's list and choosing from it: the notifications and their order when a
// row is clicked, when the list is dismissed, and with the keys; the selection while the list
// is closed; and what the field shows.
#include "list_control_fixture.h"

namespace combo_dropdown_test {

// Each test starts from a drop-down-list combo with five strings and row 1 ("Running back")
// selected. The notification codes from setup are already drained, so a test sees only the codes
// its own steps cause.
class ComboDropDownTest : public ListControlTest {
protected:
    HWND hCombo = nullptr;

    void SetUp() override {
        ListControlTest::SetUp();
        // CBS_DROPDOWNLIST gives the combo a field that cannot be typed in, so a click on the
        // field drops the list instead of placing a caret.
        hCombo = Create("COMBOBOX", CBS_DROPDOWNLIST, 140, 150);
        Add_Strings(hCombo, CB_ADDSTRING,
                    {"Quarterback", "Running back", "Wide receiver", "Tight end", "Center"});
        // Starting on row 1 lets the tests tell rows apart. Choosing a different row must send
        // CBN_SELCHANGE, choosing row 1 again must not, and the key steps count from 1.
        SendMessageA(hCombo, CB_SETCURSEL, 1, 0);
        // The codes caused by creation and CB_SETCURSEL are discarded here, so a test's first
        // Take_Codes returns only the codes its own steps caused.
        Take_Codes();
    }
    bool Dropped() {
        return SendMessageA(hCombo, CB_GETDROPPEDSTATE, 0, 0) != 0;
    }
    // CB_GETCURSEL answers -1 (CB_ERR) when nothing is selected.
    int Selection() {
        return static_cast<int>(SendMessageA(hCombo, CB_GETCURSEL, 0, 0));
    }

    // The middle of a row of the dropped list, in the combo box's client coordinates.
    POINT Row_Point(int nIndex) {
        // The dropped list is taken to start one pixel below the combo's window. Row n's middle is
        // bottom + 1 + n * height + height / 2. For example, with 16-pixel rows, row 3 lies 1 + 48
        // + 8 = 57 pixels below the bottom. The result lies below the combo's client area.
        RECT rcCombo = {0, 0, 0, 0};
        GetWindowRect(hCombo, &rcCombo);
        const int nRow = static_cast<int>(SendMessageA(hCombo, CB_GETITEMHEIGHT, 0, 0));
        POINT pt = {rcCombo.left + 30, rcCombo.bottom + 1 + nIndex * nRow + nRow / 2};
        ScreenToClient(hCombo, &pt);
        return pt;
    }
    void Click_Combo() {
        // The point (20, 5) is on the text part of the field, well left of the drop button at the
        // right edge.
        Click(hCombo, 20, 5);
    }
};

}  // namespace combo_dropdown_test

using combo_dropdown_test::ComboDropDownTest;

TEST_F(ComboDropDownTest, ClickingARowChoosesItAndCloses) {
    Click_Combo();
    EXPECT_TRUE(Dropped());
    EXPECT_EQ(GetFocus(), hCombo);
    // Focus comes before the drop: CBN_SETFOCUS, then CBN_DROPDOWN.
    EXPECT_EQ(Take_Codes(), (std::vector<int>{CBN_SETFOCUS, CBN_DROPDOWN}));
    POINT pt = Row_Point(3);
    // Moving over row 3 first tracks the row as a real pointer would before the click lands on it.
    Test_Send_Mouse(hCombo, WM_MOUSEMOVE, pt.x, pt.y, 0);
    Click(hCombo, pt.x, pt.y);
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(Selection(), 3);
    // Choosing sends CBN_SELENDOK, then CBN_SELCHANGE, then CBN_CLOSEUP, and the mouse capture
    // taken while dropped must be released.
    EXPECT_EQ(Take_Codes(), (std::vector<int>{CBN_SELENDOK, CBN_SELCHANGE, CBN_CLOSEUP}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ComboDropDownTest, ChoosingTheSameRowSendsNoSelectionChange) {
    Click_Combo();
    Take_Codes();
    POINT pt = Row_Point(1);
    Click(hCombo, pt.x, pt.y);
    // Row 1 is already selected, so choosing it still confirms and closes but sends no
    // CBN_SELCHANGE.
    EXPECT_EQ(Take_Codes(), (std::vector<int>{CBN_SELENDOK, CBN_CLOSEUP}));
}

TEST_F(ComboDropDownTest, ClickingOutsideCancelsWhateverWasPointedAt) {
    Click_Combo();
    Take_Codes();
    POINT pt = Row_Point(4);
    Test_Send_Mouse(hCombo, WM_MOUSEMOVE, pt.x, pt.y, 0);
    // The point (300, -5) lies above the combo's client area and away from the list. The row 4
    // just hovered is dropped: the selection stays 1 and the end is CBN_SELENDCANCEL.
    Test_Send_Mouse(hCombo, WM_LBUTTONDOWN, 300, -5, MK_LBUTTON);
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(Selection(), 1);
    EXPECT_EQ(Take_Codes(), (std::vector<int>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboDropDownTest, KeysOpenMoveAndClose) {
    SetFocus(hCombo);
    Take_Codes();
    struct STEP {
        UINT uKey;
        bool bAlt;
        bool bDroppedAfter;
        int nSelectionAfter;
        std::vector<int> aCodes;
    };
    // While the list is closed, arrows and Home move the selection at once with CBN_SELCHANGE, and
    // Up on row 0 does nothing at all. F4 or Alt+Down drops the list. While dropped, the arrows
    // and End move without notifying. Return commits with the full three-code sequence. Escape
    // returns to row 2, the row held when the list dropped, not row 4.
    const STEP aSteps[] = {
        {VK_DOWN, false, false, 2, {CBN_SELCHANGE}},
        {VK_UP, false, false, 1, {CBN_SELCHANGE}},
        {VK_HOME, false, false, 0, {CBN_SELCHANGE}},
        {VK_UP, false, false, 0, {}},
        {VK_F4, false, true, 0, {CBN_DROPDOWN}},
        {VK_DOWN, false, true, 1, {}},
        {VK_DOWN, false, true, 2, {}},
        {VK_RETURN, false, false, 2, {CBN_SELENDOK, CBN_SELCHANGE, CBN_CLOSEUP}},
        {VK_DOWN, true, true, 2, {CBN_DROPDOWN}},
        {VK_END, false, true, 4, {}},
        {VK_ESCAPE, false, false, 2, {CBN_SELENDCANCEL, CBN_CLOSEUP}},
    };
    // The step number is printed with each failure to show which key went wrong.
    int nStep = 0;
    for (const STEP& s : aSteps) {
        Test_Send_Key(hCombo, s.uKey, s.bAlt);
        EXPECT_EQ(Dropped(), s.bDroppedAfter) << "step " << nStep;
        EXPECT_EQ(Selection(), s.nSelectionAfter) << "step " << nStep;
        EXPECT_EQ(Take_Codes(), s.aCodes) << "step " << nStep;
        nStep++;
    }
}

TEST_F(ComboDropDownTest, LosingTheFocusClosesTheList) {
    SetFocus(hCombo);
    // CB_SHOWDROPDOWN opens the list without a click.
    SendMessageA(hCombo, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_TRUE(Dropped());
    SetFocus(hParent);
    EXPECT_FALSE(Dropped());
    std::vector<int> aCodes = Take_Codes();
    EXPECT_EQ(aCodes.back(), CBN_KILLFOCUS);
    // Only the last code and the presence of CBN_CLOSEUP are checked; the order of the other codes
    // is left open.
    EXPECT_NE(std::find(aCodes.begin(), aCodes.end(), CBN_CLOSEUP), aCodes.end());
}

TEST_F(ComboDropDownTest, FieldShowsTheSelectionAndTheDropButton) {
    const uint32_t nWindow = Rgb_Of(GetSysColor(COLOR_WINDOW));
    const uint32_t nHighlight = Rgb_Of(GetSysColor(COLOR_HIGHLIGHT));
    RECT rc = {0, 0, 0, 0};
    GetClientRect(hCombo, &rc);
    // This is the middle column of the drop button, which is SM_CXVSCROLL wide at the right. For
    // example, a 140-pixel client with a 17-pixel metric gives 140 - 8 = 132.
    const int nButtonX = rc.right - GetSystemMetrics(SM_CXVSCROLL) / 2;
    PICTURE p = Snapshot(hCombo);
    // The column 30 pixels in from the right, at mid height, is field background past the text, so
    // it shows the fill colour only.
    EXPECT_EQ(p.At(rc.right - 30, rc.bottom / 2), nWindow);
    EXPECT_EQ(p.At(nButtonX, 4), Rgb_Of(GetSysColor(COLOR_BTNFACE)));
    // The arrow: button text pixels inside the button.
    bool bArrow = false;
    // A 9-column band around the button's middle is scanned over the full height for any pixel in
    // the button-text colour.
    for (int x = nButtonX - 4; x <= nButtonX + 4; x++)
        for (int y = 0; y < rc.bottom; y++)
            bArrow |= p.At(x, y) == Rgb_Of(GetSysColor(COLOR_BTNTEXT));
    EXPECT_TRUE(bArrow);
    // The selected text is drawn; with the focus the field is highlighted.
    bool bText = false;
    // Any non-window pixel in columns 4 to 39, inside a 3-pixel margin from top and bottom, counts
    // as drawn text.
    for (int x = 4; x < 40; x++)
        for (int y = 3; y < rc.bottom - 3; y++)
            bText |= p.At(x, y) != nWindow;
    EXPECT_TRUE(bText);
    SetFocus(hCombo);
    p = Snapshot(hCombo);
    EXPECT_EQ(p.At(rc.right - 30, rc.bottom / 2), nHighlight);
    // Selection -1 with no focus must leave the field blank: neither text nor highlight.
    SendMessageA(hCombo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SetFocus(hParent);
    p = Snapshot(hCombo);
    bText = false;
    for (int x = 4; x < 40; x++)
        for (int y = 3; y < rc.bottom - 3; y++)
            bText |= p.At(x, y) != nWindow;
    EXPECT_FALSE(bText);
}

// The field shows the selected text as the dropped list's row shows it: as far in from the field's
// row (a pixel inside the sunken edge, room for the focus rectangle) as from the list row's left.
TEST_F(ComboDropDownTest, TheFieldPlacesItsTextAsTheListRowDoes) {
    const uint32_t nWindow = Rgb_Of(GetSysColor(COLOR_WINDOW));
    // The columns from x0 to the first that is not the window colour, in rows y0 to y1.
    auto Margin = [nWindow](const PICTURE& p, int x0, int y0, int y1) {
        for (int x = x0; x < p.nWidth; x++)
            for (int y = y0; y < y1; y++)
                if (p.At(x, y) != nWindow)
                    return x - x0;
        return -1;
    };
    const int kEdge = 2;
    SendMessageA(hCombo, CB_SETCURSEL, 2, 0);
    RECT rc = {0, 0, 0, 0};
    GetClientRect(hCombo, &rc);
    // The rows are kept inside the 2-pixel edge so the border itself is not counted as ink.
    const int nField = Margin(Snapshot(hCombo), kEdge + 1, kEdge, rc.bottom - kEdge);
    // Going back to row 1 before dropping leaves row 2 unhighlighted in the list, so its text is
    // measured on the window colour like the field's.
    SendMessageA(hCombo, CB_SETCURSEL, 1, 0);
    Click_Combo();
    RECT rcCombo = {0, 0, 0, 0};
    GetWindowRect(hCombo, &rcCombo);
    // Five pixels below the combo lies the dropped list, which is a window of its own.
    HWND hList = WindowFromPoint({rcCombo.left + 30, rcCombo.bottom + 5});
    ASSERT_NE(hList, hCombo);
    const int nRow = static_cast<int>(SendMessageA(hCombo, CB_GETITEMHEIGHT, 0, 0));
    // Rows 2 * nRow to 3 * nRow cover list row 2.
    const int nListRow = Margin(Snapshot(hList), 0, 2 * nRow, 3 * nRow);  // "Wide receiver"
    EXPECT_GT(nField, 0);
    EXPECT_EQ(nField, nListRow);
}

TEST_F(ComboDropDownTest, DroppedListShowsTheRowsBelowTheField) {
    Click_Combo();
    RECT rcCombo = {0, 0, 0, 0};
    GetWindowRect(hCombo, &rcCombo);
    EXPECT_EQ(SendMessageA(hCombo, CB_GETCURSEL, 0, 0), 1);
    HWND hList = WindowFromPoint({rcCombo.left + 30, rcCombo.bottom + 5});
    ASSERT_NE(hList, nullptr);
    ASSERT_NE(hList, hCombo);
    EXPECT_TRUE(IsWindowVisible(hList));
    PICTURE p = Snapshot(hList);
    const int nRow = static_cast<int>(SendMessageA(hCombo, CB_GETITEMHEIGHT, 0, 0));
    // The selected row highlighted, the others on the window colour.
    EXPECT_EQ(p.At(p.nWidth - 25, nRow + nRow / 2), Rgb_Of(GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_EQ(p.At(p.nWidth - 25, nRow / 2), Rgb_Of(GetSysColor(COLOR_WINDOW)));
}

TEST_F(ComboDropDownTest, TheWheelScrollsTheDroppedListOnly) {
    // Thirty extra strings make the list longer than its dropped height, so it has room to scroll.
    for (int n = 0; n < 30; n++)
        Add_Strings(hCombo, CB_ADDSTRING, {"Reserve " + std::to_string(n)});
    const POINT ptField = {20, 5};
    Test_Send_Wheel(hCombo, ptField.x, ptField.y, -WHEEL_DELTA);  // closed: nothing moves
    EXPECT_EQ(Selection(), 1);
    Click_Combo();
    ASSERT_TRUE(Dropped());
    const int nTop = static_cast<int>(SendMessageA(hCombo, CB_GETTOPINDEX, 0, 0));
    const POINT ptRow = Row_Point(2);
    Test_Send_Wheel(hCombo, ptRow.x, ptRow.y, -WHEEL_DELTA);
    // One notch down scrolls the list by three rows without changing the selection or closing the
    // list.
    EXPECT_EQ(SendMessageA(hCombo, CB_GETTOPINDEX, 0, 0), nTop + 3);
    EXPECT_TRUE(Dropped());
    EXPECT_EQ(Selection(), 1);
}

TEST_F(ComboDropDownTest, DroppedListTakesItsColoursFromTheComboBoxsParent) {
    // The brush is set before the drop, so it is in place when the list first paints. Row 0's
    // background must then be exactly this colour.
    Answers().hListBrush = CreateSolidBrush(RGB(90, 0, 0));
    Click_Combo();
    RECT rcCombo = {0, 0, 0, 0};
    GetWindowRect(hCombo, &rcCombo);
    HWND hList = WindowFromPoint({rcCombo.left + 30, rcCombo.bottom + 5});
    ASSERT_NE(hList, hCombo);
    PICTURE p = Snapshot(hList);
    const int nRow = static_cast<int>(SendMessageA(hCombo, CB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(p.At(p.nWidth - 25, nRow / 2), Rgb_Of(RGB(90, 0, 0)));
}
