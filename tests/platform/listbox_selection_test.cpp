// List box selection by the user: clicks, double clicks and keys with LBN_SELCHANGE and
// LBN_DBLCLK, no notification for changes the program makes, toggling rows in multiple
// selection, ranges in extended selection, and the focus notifications.
#include "list_control_fixture.h"

namespace listbox_selection_test {

// The fixture builds a LBS_NOINTEGRALHEIGHT list of kRows rows 100 pixels high. Click_Row clicks a
// row by its index, and Selected reads the selection of a multiple- or extended-selection list.
class ListBoxSelectionTest : public ListControlTest {
protected:
    static constexpr int kRows = 12;
    HWND hList = nullptr;
    int nRow = 0;

    void Make(DWORD dwStyle) {
        hList = Create("LISTBOX", dwStyle | LBS_NOINTEGRALHEIGHT, 150, 100);
        for (int i = 0; i < kRows; i++) {
            char sz[16];
            // The first letters run a to f twice, so rows i and i + 6 share a letter, as the
            // letter-typing test needs.
            snprintf(sz, sizeof(sz), "%c row", 'a' + i % 6);
            SendMessageA(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sz));
        }
        nRow = static_cast<int>(SendMessageA(hList, LB_GETITEMHEIGHT, 0, 0));
        // Codes produced while the list was built are taken here, so each test sees only the codes
        // its own actions cause.
        Take_Codes();
    }
    void Click_Row(int nIndex, bool bDouble = false) {
        // The click lands mid-row, relative to the top index. For row 3 at top 0 with 16-pixel
        // rows, y is 3*16 + 8 = 56. This only hits rows that are currently shown.
        const int y =
            (nIndex - static_cast<int>(SendMessageA(hList, LB_GETTOPINDEX, 0, 0))) * nRow +
            nRow / 2;
        // A double click sends WM_LBUTTONDBLCLK in place of the button-down, then the same
        // button-up.
        Test_Send_Mouse(hList, bDouble ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, 20, y, MK_LBUTTON);
        Test_Send_Mouse(hList, WM_LBUTTONUP, 20, y, 0);
    }
    std::vector<int> Selected() {
        INT a[kRows] = {};
        // The list fills at most kRows indexes. The count is checked against LB_GETSELCOUNT.
        LRESULT n = SendMessageA(hList, LB_GETSELITEMS, kRows, reinterpret_cast<LPARAM>(a));
        EXPECT_EQ(n, SendMessageA(hList, LB_GETSELCOUNT, 0, 0));
        // Both messages answer LB_ERR (-1) on a single-selection list, and max clamps that to an
        // empty vector.
        return std::vector<int>(a, a + std::max<LRESULT>(n, 0));
    }
};

}  // namespace listbox_selection_test

using listbox_selection_test::ListBoxSelectionTest;

TEST_F(ListBoxSelectionTest, ClicksSelectAndNotifyOnlyOnChange) {
    Make(LBS_NOTIFY);
    Click_Row(2);
    EXPECT_EQ(SendMessageA(hList, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(GetFocus(), hList);
    // The first click also focuses the list, so LBN_SETFOCUS comes before LBN_SELCHANGE.
    EXPECT_EQ(Take_Codes(), (std::vector<int>{LBN_SETFOCUS, LBN_SELCHANGE}));
    // Take_Codes left the note log empty as well, so codes and notes are read from the same
    // record.
    EXPECT_EQ(Log().aNotes.size(), 0u);
    Click_Row(2);
    // Clicking the row that is already selected changes nothing, so nothing is sent.
    EXPECT_TRUE(Take_Codes().empty());
    Click_Row(3, true);
    // A double click on a new row reports the change first and then the double click.
    EXPECT_EQ(Take_Codes(), (std::vector<int>{LBN_SELCHANGE, LBN_DBLCLK}));
    SendMessageA(hList, LB_SETCURSEL, 5, 0);
    // A selection made by the program sends no LBN_SELCHANGE.
    EXPECT_TRUE(Take_Codes().empty());
}

TEST_F(ListBoxSelectionTest, NotificationsCarryTheIdAndHandle) {
    Make(LBS_NOTIFY);
    Click_Row(1);
    ASSERT_FALSE(Log().aNotes.empty());
    // The parent sees the control's id, 100, and its window handle in each notification.
    EXPECT_EQ(Log().aNotes.back().nId, 100);
    EXPECT_EQ(Log().aNotes.back().hControl, hList);
}

TEST_F(ListBoxSelectionTest, WithoutNotifyStyleNothingIsSent) {
    Make(0);
    // Without LBS_NOTIFY a double click still selects the row but sends nothing.
    Click_Row(1, true);
    EXPECT_EQ(SendMessageA(hList, LB_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(Take_Codes().empty());
}

TEST_F(ListBoxSelectionTest, KeysMoveTheSelection) {
    Make(LBS_NOTIFY);
    SetFocus(hList);
    // Rows that fit the 100-pixel height, rounded down.
    const int nPage = 100 / nRow;
    struct CASE {
        int nFrom;
        UINT uKey;
        int nTo;
    };
    // Up at row 0 and Down at the last row stay put. Page Down lands on the last row of the page
    // starting at the selection: with nPage 6, row 1 gives row 6. Page Up mirrors this. With no
    // selection (-1), Down selects row 0.
    const CASE aCases[] = {
        {4, VK_DOWN, 5},
        {4, VK_UP, 3},
        {0, VK_UP, 0},
        {kRows - 1, VK_DOWN, kRows - 1},
        {6, VK_HOME, 0},
        {2, VK_END, kRows - 1},
        {1, VK_NEXT, 1 + nPage - 1},
        {9, VK_PRIOR, 9 - (nPage - 1)},
        {-1, VK_DOWN, 0},
    };
    for (const CASE& c : aCases) {
        // LB_SETCURSEL with -1 clears the selection, which the last case needs.
        SendMessageA(hList, LB_SETCURSEL, static_cast<WPARAM>(c.nFrom), 0);
        Take_Codes();
        Test_Send_Key(hList, c.uKey);
        EXPECT_EQ(SendMessageA(hList, LB_GETCURSEL, 0, 0), c.nTo) << c.uKey << " from " << c.nFrom;
        // LBN_SELCHANGE is expected only when the key actually moved the selection.
        EXPECT_EQ(Take_Codes(),
                  c.nTo == c.nFrom ? std::vector<int>{} : std::vector<int>{LBN_SELCHANGE});
    }
}

TEST_F(ListBoxSelectionTest, TypingALetterJumpsToTheNextRowStartingWithIt) {
    Make(LBS_NOTIFY);  // rows start a b c d e f a b c d e f
    SetFocus(hList);
    SendMessageA(hList, LB_SETCURSEL, 0, 0);
    Test_Send_Key(hList, 'C');
    EXPECT_EQ(SendMessageA(hList, LB_GETCURSEL, 0, 0), 2);
    Test_Send_Key(hList, 'C');
    // The search starts after the current row, so the second C finds the c at row 8. The third
    // wraps around to row 2.
    EXPECT_EQ(SendMessageA(hList, LB_GETCURSEL, 0, 0), 8);
    Test_Send_Key(hList, 'C');
    EXPECT_EQ(SendMessageA(hList, LB_GETCURSEL, 0, 0), 2);
    Test_Send_Key(hList, 'Z');
    // No row starts with z, so the selection stays.
    EXPECT_EQ(SendMessageA(hList, LB_GETCURSEL, 0, 0), 2);
}

TEST_F(ListBoxSelectionTest, MultipleSelectionTogglesRows) {
    Make(LBS_NOTIFY | LBS_MULTIPLESEL);
    // In multiple selection each click toggles its row and sends its own LBN_SELCHANGE, even when
    // it deselects.
    Click_Row(1);
    Click_Row(4);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 4}));
    Click_Row(1);
    EXPECT_EQ(Selected(), (std::vector<int>{4}));
    EXPECT_EQ(Take_Codes(),
              (std::vector<int>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE}));
    // Arrows move the caret only; Space toggles the caret's row.
    Test_Send_Key(hList, VK_DOWN);
    EXPECT_EQ(Selected(), (std::vector<int>{4}));
    EXPECT_EQ(SendMessageA(hList, LB_GETCARETINDEX, 0, 0), 2);
    Test_Send_Key(hList, VK_SPACE);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 4}));

    // LB_SETCURSEL is refused in multiple selection. LB_SETSEL with index -1 applies to every row.
    EXPECT_EQ(SendMessageA(hList, LB_SETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessageA(hList, LB_SETSEL, TRUE, -1), LB_OKAY);
    EXPECT_EQ(static_cast<int>(Selected().size()), kRows);
    SendMessageA(hList, LB_SETSEL, FALSE, 3);
    EXPECT_EQ(SendMessageA(hList, LB_GETSEL, 3, 0), 0);
    EXPECT_GT(SendMessageA(hList, LB_GETSEL, 2, 0), 0);
}

TEST_F(ListBoxSelectionTest, SingleSelectionRefusesMultipleSelectionMessages) {
    Make(0);
    // Single-selection lists refuse LB_SETSEL and LB_GETSELCOUNT. LB_GETSEL still answers, nonzero
    // only for the selected row.
    EXPECT_EQ(SendMessageA(hList, LB_SETSEL, TRUE, 1), LB_ERR);
    EXPECT_EQ(SendMessageA(hList, LB_GETSELCOUNT, 0, 0), LB_ERR);
    SendMessageA(hList, LB_SETCURSEL, 1, 0);
    EXPECT_GT(SendMessageA(hList, LB_GETSEL, 1, 0), 0);
    EXPECT_EQ(SendMessageA(hList, LB_GETSEL, 0, 0), 0);
}

TEST_F(ListBoxSelectionTest, ExtendedSelectionTakesRangesAndToggles) {
    Make(LBS_EXTENDEDSEL);
    Click_Row(2);
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
    Test_Hold_Key(VK_SHIFT, true);
    // Shift+click selects from the anchor at row 2 to row 5, inclusive.
    Click_Row(5);
    Test_Hold_Key(VK_SHIFT, false);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 4, 5}));
    Test_Hold_Key(VK_CONTROL, true);
    // Ctrl+click toggles one row without touching the others: row 3 goes off and row 0 comes on.
    Click_Row(3);
    Click_Row(0);
    Test_Hold_Key(VK_CONTROL, false);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 2, 4, 5}));
    // A plain click replaces the whole selection with one row.
    Click_Row(1);
    EXPECT_EQ(Selected(), (std::vector<int>{1}));
}

// The focus gives a list without a caret one on its first row; a caret the program placed stays
// where it is, the first row too.
TEST_F(ListBoxSelectionTest, TheFocusKeepsAPlacedCaret) {
    Make(0);
    SetFocus(hList);
    EXPECT_EQ(SendMessageA(hList, LB_GETCARETINDEX, 0, 0), 0);
    SetFocus(hParent);
    // The selection goes to row 3 while the caret is placed on row 1. The focus must keep the
    // caret, not move it to the selection.
    SendMessageA(hList, LB_SETCURSEL, 3, 0);
    SendMessageA(hList, LB_SETCARETINDEX, 1, 0);
    SetFocus(hList);
    EXPECT_EQ(SendMessageA(hList, LB_GETCARETINDEX, 0, 0), 1);
    SetFocus(hParent);
    // Placing the caret on row 0 must count as placed, not as having no caret.
    SendMessageA(hList, LB_SETCARETINDEX, 0, 0);
    SetFocus(hList);
    EXPECT_EQ(SendMessageA(hList, LB_GETCARETINDEX, 0, 0), 0);
}

TEST_F(ListBoxSelectionTest, FocusNotifications) {
    Make(LBS_NOTIFY);
    SetFocus(hList);
    SetFocus(hParent);
    // Gaining and losing the focus each send one code, in that order.
    EXPECT_EQ(Take_Codes(), (std::vector<int>{LBN_SETFOCUS, LBN_KILLFOCUS}));
}
