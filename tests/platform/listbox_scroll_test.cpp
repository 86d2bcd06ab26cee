// List box scrolling: the top index (clamped so the last page stays full), keys that keep the
// selection in view, the scroll bar that shows only when the rows overflow and scrolls by line
// and page when clicked, the mouse wheel, whole-row heights, and hit-testing rows.
#include "list_control_fixture.h"

namespace listbox_scroll_test {

// Make builds the list box that each test starts with. It sets nRow to the row height that the
// list reports and nPage to the number of whole rows that fit in kHeight. The tests use these two
// values to work out the expected top indexes.
class ListBoxScrollTest : public ListControlTest {
protected:
    static constexpr int kRows = 20;
    static constexpr int kHeight = 100;  // client height of the list boxes
    HWND hList = nullptr;
    int nRow = 0;
    // Whole rows that fit the client height, rounded down. For example, with 16-pixel rows, 100 /
    // 16 gives 6.
    int nPage = 0;

    void Make(DWORD dwStyle, int nRows) {
        // LBS_NOINTEGRALHEIGHT is always added so the client stays exactly kHeight high. Without
        // it the box shrinks to whole rows (see HeightShrinksToWholeRowsUnlessAskedNotTo), and the
        // page arithmetic would no longer use kHeight.
        hList = Create("LISTBOX", dwStyle | LBS_NOINTEGRALHEIGHT, 150, kHeight);
        for (int i = 0; i < nRows; i++) {
            char sz[16];
            // The 16-byte buffer holds the longest text here, "row 19", with room to spare.
            snprintf(sz, sizeof(sz), "row %d", i);
            SendMessageA(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sz));
        }
        nRow = static_cast<int>(SendMessageA(hList, LB_GETITEMHEIGHT, 0, 0));
        // Integer division drops a partly shown last row, so nPage counts only rows that are fully
        // visible.
        nPage = kHeight / nRow;
    }
    int Top() {
        return static_cast<int>(SendMessageA(hList, LB_GETTOPINDEX, 0, 0));
    }
    // Returns the row's rectangle, measured from the current top row. When LB_GETITEMRECT fails,
    // the EXPECT records the failure and the all-zero rectangle is still returned.
    RECT Item_Rect(int nIndex) {
        RECT rc = {0, 0, 0, 0};
        EXPECT_NE(SendMessageA(hList, LB_GETITEMRECT, static_cast<WPARAM>(nIndex),
                               reinterpret_cast<LPARAM>(&rc)),
                  LB_ERR);
        return rc;
    }
};

}  // namespace listbox_scroll_test

using listbox_scroll_test::ListBoxScrollTest;

// For the last row, the top is clamped so the last page stays full. With 20 rows and nPage 6, the
// top becomes 14, not 19. An index past the end is refused with LB_ERR.
TEST_F(ListBoxScrollTest, TopIndexIsClampedToTheLastFullPage) {
    Make(WS_VSCROLL, kRows);
    ASSERT_GT(nRow, 0);
    SendMessageA(hList, LB_SETTOPINDEX, 5, 0);
    EXPECT_EQ(Top(), 5);
    // Item rectangles are relative to the top index, so row 5 starts at y 0 and row 6 starts one
    // row height below it.
    EXPECT_EQ(Item_Rect(5).top, 0);
    EXPECT_EQ(Item_Rect(6).top, nRow);
    SendMessageA(hList, LB_SETTOPINDEX, kRows - 1, 0);
    EXPECT_EQ(Top(), kRows - nPage);
    EXPECT_EQ(SendMessageA(hList, LB_SETTOPINDEX, kRows + 3, 0), LB_ERR);
}

// Selecting a row below the page scrolls only far enough to make it the last fully visible row.
// With nPage 6, row 15 gives a top of 15 - 6 + 1 = 10.
TEST_F(ListBoxScrollTest, SelectionIsScrolledIntoView) {
    Make(WS_VSCROLL, kRows);
    SendMessageA(hList, LB_SETCURSEL, 15, 0);
    EXPECT_EQ(Top(), 15 - nPage + 1);
    SetFocus(hList);
    Test_Send_Key(hList, VK_HOME);
    EXPECT_EQ(Top(), 0);
    // Starting from row 0, nPage presses of Down reach row nPage. That is one past the visible
    // rows 0..nPage-1, so the top moves by exactly one.
    for (int i = 0; i < nPage; i++)
        Test_Send_Key(hList, VK_DOWN);
    EXPECT_EQ(SendMessageA(hList, LB_GETCURSEL, 0, 0), nPage);
    EXPECT_EQ(Top(), 1);
}

TEST_F(ListBoxScrollTest, ScrollBarShowsOnlyWhenRowsOverflow) {
    const int nBar = GetSystemMetrics(SM_CXVSCROLL);
    RECT rcClient = {0, 0, 0, 0};
    Make(WS_VSCROLL, 2);
    GetClientRect(hList, &rcClient);
    // With 2 rows nothing overflows, so no bar is shown and row 0 spans the whole client width.
    EXPECT_EQ(Item_Rect(0).right, rcClient.right);
    for (int i = 2; i < kRows; i++)
        SendMessageA(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("more"));
    // rcClient was measured before the bar appeared. Once rows overflow, the bar takes nBar pixels
    // off the width, and the rows end that much earlier.
    EXPECT_EQ(Item_Rect(0).right, rcClient.right - nBar);
}

TEST_F(ListBoxScrollTest, ScrollBarClicksScrollByLineAndPage) {
    Make(WS_VSCROLL, kRows);
    RECT rc = {0, 0, 0, 0};
    GetClientRect(hList, &rc);
    // x is half a scroll-bar width in from the right edge of the client rectangle, and every case
    // clicks in that column.
    const int x = rc.right - GetSystemMetrics(SM_CXVSCROLL) / 2;
    struct CASE {
        int nTopBefore;
        int y;
        int nTopAfter;
    };
    // y 3 hits the up arrow and bottom - 3 hits the down arrow. A point 20 pixels from the bottom
    // lies in the track below a thumb that sits at the top, so it pages down. A point 20 pixels
    // from the top, clicked on the last page, pages up. With nPage 6, that moves the top from 14
    // to 8.
    const CASE aCases[] = {
        {0, rc.bottom - 3, 1},                   // down arrow
        {4, 3, 3},                               // up arrow
        {0, 3, 0},                               // up arrow at the top
        {0, rc.bottom - 20, nPage},              // track below the thumb
        {kRows - nPage, 20, kRows - 2 * nPage},  // track above the thumb
    };
    for (const CASE& c : aCases) {
        // Each case sets its own starting top, so the cases do not depend on one another.
        SendMessageA(hList, LB_SETTOPINDEX, static_cast<WPARAM>(c.nTopBefore), 0);
        Click(hList, x, c.y);
        EXPECT_EQ(Top(), c.nTopAfter) << "from " << c.nTopBefore << " at y " << c.y;
    }
    // Make selects no row, and none of the clicks above chose one, so the selection is still
    // LB_ERR.
    EXPECT_EQ(SendMessageA(hList, LB_GETCURSEL, 0, 0), LB_ERR);  // scrolling selects nothing
}

// Pressing on the thumb captures the mouse. While the button is held, the top follows the pointer
// in proportion to its place on the track, and past the end it clamps to the last full page.
// Releasing the button ends the capture, and a later move no longer scrolls.
TEST_F(ListBoxScrollTest, DraggingTheThumbScrollsInProportion) {
    Make(WS_VSCROLL, kRows);
    RECT rc = {0, 0, 0, 0};
    GetClientRect(hList, &rc);
    const int nBar = GetSystemMetrics(SM_CXVSCROLL);
    const int x = rc.right - nBar / 2;
    // This assumes each arrow is nBar pixels tall, so a point 3 pixels below the up arrow lies on
    // the thumb while the top is 0.
    const int yThumb = nBar + 3;  // just below the up arrow: the thumb at the top
    Test_Send_Mouse(hList, WM_LBUTTONDOWN, x, yThumb, MK_LBUTTON);
    EXPECT_EQ(GetCapture(), hList);
    Test_Send_Mouse(hList, WM_MOUSEMOVE, x, rc.bottom + 40, MK_LBUTTON);  // past the end
    EXPECT_EQ(Top(), kRows - nPage);
    Test_Send_Mouse(hList, WM_MOUSEMOVE, x, yThumb, MK_LBUTTON);
    EXPECT_EQ(Top(), 0);
    // The track is the client height minus both arrows, and this moves a quarter of it. For
    // example, (100 - 2*17) / 4 is 16 pixels. Only bounds are checked, because the exact row
    // depends on the thumb's size.
    Test_Send_Mouse(hList, WM_MOUSEMOVE, x, yThumb + (rc.bottom - 2 * nBar) / 4, MK_LBUTTON);
    EXPECT_GT(Top(), 0);
    EXPECT_LT(Top(), kRows - nPage);
    Test_Send_Mouse(hList, WM_LBUTTONUP, x, yThumb, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    const int nTop = Top();
    // The button is no longer held (flags 0), so this move must leave the top where the drag left
    // it.
    Test_Send_Mouse(hList, WM_MOUSEMOVE, x, rc.bottom - 1, 0);
    EXPECT_EQ(Top(), nTop);
}

TEST_F(ListBoxScrollTest, MouseWheelScrollsThreeRowsANotch) {
    Make(WS_VSCROLL, kRows);
    // A negative delta of one notch scrolls toward the end by three rows, and a positive notch
    // brings the top back to 0.
    Test_Send_Wheel(hList, 10, 10, -WHEEL_DELTA);
    EXPECT_EQ(Top(), 3);
    Test_Send_Wheel(hList, 10, 10, WHEEL_DELTA);
    EXPECT_EQ(Top(), 0);
}

TEST_F(ListBoxScrollTest, HeightShrinksToWholeRowsUnlessAskedNotTo) {
    HWND hWhole = Create("LISTBOX", 0, 100, 100);
    HWND hFree = Create("LISTBOX", LBS_NOINTEGRALHEIGHT, 100, 100);
    const int nItem = static_cast<int>(SendMessageA(hWhole, LB_GETITEMHEIGHT, 0, 0));
    RECT rcWhole = {0, 0, 0, 0}, rcFree = {0, 0, 0, 0};
    GetClientRect(hWhole, &rcWhole);
    GetClientRect(hFree, &rcFree);
    // Without the style, the 100-pixel height is cut to whole rows. For example, 16-pixel rows
    // give 100 / 16 * 16 = 96.
    EXPECT_EQ(rcWhole.bottom, 100 / nItem * nItem);
    EXPECT_EQ(rcFree.bottom, 100);
}

// Shorter rows: more fit on the last full page, so it starts earlier; the list is drawn again.
TEST_F(ListBoxScrollTest, NewItemHeightKeepsTheTopInRangeAndRepaints) {
    Make(WS_VSCROLL, kRows);
    SendMessageA(hList, LB_SETTOPINDEX, kRows - 1, 0);
    // UpdateWindow empties the update region, so the region checked after LB_SETITEMHEIGHT can
    // only come from that change.
    UpdateWindow(hList);
    RECT rcUpdate;
    ASSERT_FALSE(GetUpdateRect(hList, &rcUpdate, FALSE));
    const int nShort = nRow / 2;
    EXPECT_EQ(SendMessageA(hList, LB_SETITEMHEIGHT, 0, nShort), LB_OKAY);
    // Halving the row height doubles the rows per page, and the top is clamped again. For example,
    // 8-pixel rows give 100 / 8 = 12 rows per page, so the top becomes 20 - 12 = 8.
    EXPECT_EQ(Top(), kRows - kHeight / nShort);
    EXPECT_TRUE(GetUpdateRect(hList, &rcUpdate, FALSE));
}

TEST_F(ListBoxScrollTest, ItemFromPointTellsRowsAndOutside) {
    // Style 0 with 3 rows leaves no scroll bar, and at top 0 each row starts at its index times
    // nRow.
    Make(0, 3);
    SendMessageA(hList, LB_SETTOPINDEX, 0, 0);
    struct CASE {
        int y;
        int nIndex;
        bool bOutside;
    };
    const CASE aCases[] = {
        {1, 0, false},
        {nRow + 1, 1, false},
        {3 * nRow - 1, 2, false},
        {3 * nRow + 2, 2, true},
    };
    for (const CASE& c : aCases) {
        LRESULT n = SendMessageA(hList, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, c.y));
        // LB_ITEMFROMPOINT returns the row index in the low word and a nonzero high word when the
        // point lies outside every row.
        EXPECT_EQ(LOWORD(n), c.nIndex) << c.y;
        EXPECT_EQ(HIWORD(n) != 0, c.bOutside) << c.y;
    }
}
