// The list view's pictures: the header's buttons, rows in the window colour, the selected row in
// the highlight colours (the button face once the list loses the focus), grid lines, texts cut
// with an ellipsis, and WM_SETREDRAW holding the picture back.
#include "listview_fixture.h"

#include <algorithm>

namespace {

uint32_t Rgb_Of(COLORREF cr) {
    return (static_cast<uint32_t>(GetRValue(cr)) << 16) |
           (static_cast<uint32_t>(GetGValue(cr)) << 8) | GetBValue(cr);
}

class ListViewPaintTest : public ListViewTest {
protected:
    int nWidth = 0;
    std::vector<uint32_t> aPixels;

    void SetUp() override {
        ListViewTest::SetUp();
        ListView_SetExtendedListViewStyle(hList, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        Add_Row({"Smith", "QB", "27"}, 1);
        Add_Row({"Jones", "RB", "24"}, 2);
        Add_Row({"Brown", "WR", "31"}, 3);
    }

    void Snapshot() {
        ASSERT_TRUE(Test_Snapshot_Window(hParent, false, "listview.png"));
        int nHeight = 0;
        ASSERT_TRUE(Test_Read_Png("listview.png", &nWidth, &nHeight, &aPixels));
    }
    // A pixel at (x, y) in the list view's client coordinates.
    uint32_t At(int x, int y) const {
        POINT pt = {x, y};
        MapWindowPoints(hList, hParent, &pt, 1);
        return aPixels[static_cast<size_t>(pt.y) * nWidth + pt.x];
    }
    // A point of the row that no text covers: the left end of the right-aligned second column.
    POINT Blank_Of_Row(int nItem) const {
        RECT rc = Item_Rect(nItem);
        return POINT{Header_Rect(1).left + 3, (rc.top + rc.bottom) / 2};
    }
    // The pixels along the top edge of an item's second column that are not uBack: the dots of a
    // focus rectangle round the row.
    int Dots_On_Top_Edge(int nItem, uint32_t uBack) const {
        const RECT rcColumn = Header_Rect(1);
        int nDots = 0;
        for (int x = rcColumn.left + 2; x < rcColumn.right - 2; x++)
            nDots += At(x, Item_Rect(nItem).top) != uBack;
        return nDots;
    }
    bool Row_Has_Text(int nItem, int nColumn) const {
        RECT rcRow = Item_Rect(nItem), rcColumn = Header_Rect(nColumn);
        uint32_t uBack = At(Blank_Of_Row(nItem).x, Blank_Of_Row(nItem).y);
        for (int y = rcRow.top + 1; y < rcRow.bottom - 1; y++)
            for (int x = rcColumn.left + 2; x < rcColumn.right - 2; x++)
                if (At(x, y) != uBack)
                    return true;
        return false;
    }
};

TEST_F(ListViewPaintTest, HeaderRowsSelectionAndGridLines) {
    SetFocus(hList);
    Set_State(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Snapshot();
    RECT rcHeader = Header_Rect(0);
    EXPECT_EQ(At(rcHeader.right - 4, rcHeader.bottom / 2), Rgb_Of(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(At(rcHeader.left + 1, rcHeader.top + 1), Rgb_Of(GetSysColor(COLOR_BTNHIGHLIGHT)));
    EXPECT_EQ(At(rcHeader.right - 1, rcHeader.bottom - 1), Rgb_Of(GetSysColor(COLOR_3DDKSHADOW)));

    POINT ptPlain = Blank_Of_Row(0), ptSelected = Blank_Of_Row(1);
    EXPECT_EQ(At(ptPlain.x, ptPlain.y), Rgb_Of(GetSysColor(COLOR_WINDOW)));
    EXPECT_EQ(At(ptSelected.x, ptSelected.y), Rgb_Of(GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_EQ(At(ptPlain.x, Item_Rect(0).bottom - 1), Rgb_Of(GetSysColor(COLOR_BTNFACE)));
    for (int nColumn = 0; nColumn < 3; nColumn++)
        EXPECT_TRUE(Row_Has_Text(2, nColumn)) << nColumn;
    EXPECT_GT(Dots_On_Top_Edge(1, Rgb_Of(GetSysColor(COLOR_HIGHLIGHT))), 10) << "the focus row";

    // Without the focus, LVS_SHOWSELALWAYS keeps the selection in the button face, and the focus
    // rectangle goes.
    SetFocus(hParent);
    Snapshot();
    EXPECT_EQ(At(ptSelected.x, ptSelected.y), Rgb_Of(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(Dots_On_Top_Edge(1, Rgb_Of(GetSysColor(COLOR_BTNFACE))), 0);
}

// While the mouse holds a header button down, that button alone is drawn pushed in.
TEST_F(ListViewPaintTest, APressedHeaderButtonAloneIsDrawnPushed) {
    const uint32_t kRaisedEdge = Rgb_Of(GetSysColor(COLOR_BTNHIGHLIGHT));
    RECT rcPressed = Header_Rect(1);
    Test_Send_Mouse(Header(), WM_LBUTTONDOWN, (rcPressed.left + rcPressed.right) / 2,
                    rcPressed.bottom / 2, MK_LBUTTON);
    Snapshot();
    for (int nColumn = 0; nColumn < 3; nColumn++) {
        RECT rc = Header_Rect(nColumn);
        EXPECT_EQ(At(rc.left + 1, rc.top + 1) == kRaisedEdge, nColumn != 1) << nColumn;
    }
    Test_Send_Mouse(Header(), WM_LBUTTONUP, (rcPressed.left + rcPressed.right) / 2,
                    rcPressed.bottom / 2, 0);
    Snapshot();
    EXPECT_EQ(At(rcPressed.left + 1, rcPressed.top + 1), kRaisedEdge);
}

// A header button with HDF_SORTDOWN or HDF_SORTUP shows a small triangle at its right end,
// pointing down or up, and its right-aligned text moves left of the mark.
TEST_F(ListViewPaintTest, ASortMarkStandsAtTheRightEndOfItsHeaderButton) {
    const uint32_t kText = Rgb_Of(GetSysColor(COLOR_BTNTEXT));
    struct BOX {  // the text colour's pixels of a stretch of a header button
        int nLeft = 10000, nTop = 10000, nRight = -1, nBottom = -1;
        bool operator==(const BOX& o) const {
            return nLeft == o.nLeft && nTop == o.nTop && nRight == o.nRight && nBottom == o.nBottom;
        }
    };
    auto Find = [&](int nColumn, int x0, int x1) {
        BOX box;
        RECT rc = Header_Rect(nColumn);
        for (int y = rc.top + 2; y < rc.bottom - 2; y++)
            for (int x = x0; x < x1; x++)
                if (At(x, y) == kText) {
                    box.nLeft = std::min(box.nLeft, x), box.nRight = std::max(box.nRight, x);
                    box.nTop = std::min(box.nTop, y), box.nBottom = std::max(box.nBottom, y);
                }
        return box;
    };
    auto Row_Width = [&](int y, const BOX& box) {
        int n = 0;
        for (int x = box.nLeft; x <= box.nRight; x++)
            n += At(x, y) == kText;
        return n;
    };
    // The rightmost column left of x1 where the button's text leaves a dark pixel.
    auto Text_End = [&](int nColumn, int x1) {
        RECT rc = Header_Rect(nColumn);
        for (int x = x1 - 1; x > rc.left + 2; x--)
            for (int y = rc.top + 2; y < rc.bottom - 2; y++)
                if (((At(x, y) >> 16) & 0xFF) + ((At(x, y) >> 8) & 0xFF) + (At(x, y) & 0xFF) < 300)
                    return x;
        return -1;
    };
    auto Set_Format = [&](int nColumn, int nFormat) {
        HDITEMA item = {};
        item.mask = HDI_FORMAT;
        item.fmt = HDF_RIGHT | HDF_STRING | nFormat;
        SendMessageA(Header(), HDM_SETITEMA, nColumn, reinterpret_cast<LPARAM>(&item));
    };
    const RECT rcPos = Header_Rect(1), rcAge = Header_Rect(2);
    const int yMiddle = (rcPos.top + rcPos.bottom) / 2;
    Set_Format(1, 0);
    Snapshot();
    const int xTextEnd = Text_End(1, rcPos.right - 2);
    Set_Format(1, HDF_SORTDOWN);
    Set_Format(2, HDF_SORTUP);
    Snapshot();
    // The mark: 7 pixels wide, its right end 8 in from the button's, 2 above the middle to 1 below.
    const BOX down = Find(1, rcPos.right - 16, rcPos.right - 2);
    const BOX up = Find(2, rcAge.right - 16, rcAge.right - 2);
    const BOX expected = {rcPos.right - 14, yMiddle - 2, rcPos.right - 8, yMiddle + 1};
    EXPECT_TRUE(down == expected);
    EXPECT_EQ(Row_Width(down.nTop, down), 7);  // down: wide at the top, a point at the bottom
    EXPECT_EQ(Row_Width(down.nBottom, down), 1);
    EXPECT_EQ(up.nLeft - rcAge.right, down.nLeft - rcPos.right);
    EXPECT_EQ(Row_Width(up.nTop, up), 1);
    EXPECT_EQ(Row_Width(up.nBottom, up), 7);
    // The text ends the mark's width and a gap (8 + 4) further left.
    EXPECT_EQ(Text_End(1, rcPos.right - 16), xTextEnd - 12);
}

WNDPROC gListProc = nullptr;

// The game's subclass answers WM_KILLFOCUS itself, so the control never sees it.
LRESULT Swallow_Kill_Focus(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return uMsg == WM_KILLFOCUS ? 0 : CallWindowProcA(gListProc, hWnd, uMsg, wParam, lParam);
}

TEST_F(ListViewPaintTest, SelectionFollowsTheFocusEvenWhenKillFocusIsSwallowed) {
    gListProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Swallow_Kill_Focus)));
    SetFocus(hList);
    Set_State(0, LVIS_SELECTED, LVIS_SELECTED);
    POINT pt = Blank_Of_Row(0);
    Snapshot();
    EXPECT_EQ(At(pt.x, pt.y), Rgb_Of(GetSysColor(COLOR_HIGHLIGHT)));
    SetFocus(hParent);
    InvalidateRect(hList, nullptr, TRUE);
    Snapshot();
    EXPECT_EQ(At(pt.x, pt.y), Rgb_Of(GetSysColor(COLOR_BTNFACE)));
}

TEST_F(ListViewPaintTest, RedrawOffHoldsThePictureUntilTurnedOn) {
    SetFocus(hList);
    Snapshot();
    POINT pt = Blank_Of_Row(2);
    ASSERT_EQ(At(pt.x, pt.y), Rgb_Of(GetSysColor(COLOR_WINDOW)));
    SendMessageA(hList, WM_SETREDRAW, FALSE, 0);
    Set_State(2, LVIS_SELECTED, LVIS_SELECTED);
    Snapshot();
    EXPECT_EQ(At(pt.x, pt.y), Rgb_Of(GetSysColor(COLOR_WINDOW)));
    SendMessageA(hList, WM_SETREDRAW, TRUE, 0);
    Snapshot();
    EXPECT_EQ(At(pt.x, pt.y), Rgb_Of(GetSysColor(COLOR_HIGHLIGHT)));
}

// A new column order shows at once in the header, told to the header itself.
TEST_F(ListViewPaintTest, TheHeaderRedrawsInItsNewOrder) {
    const RECT rcFirst = Header_Rect(0);
    auto First_Button = [&] {
        std::vector<uint32_t> a;
        for (int y = rcFirst.top; y < rcFirst.bottom; y++)
            for (int x = rcFirst.left; x < rcFirst.right; x++)
                a.push_back(At(x, y));
        return a;
    };
    Snapshot();
    const std::vector<uint32_t> aName = First_Button();
    const int aOrder[3] = {2, 1, 0};
    ASSERT_TRUE(SendMessageA(Header(), HDM_SETORDERARRAY, 3, reinterpret_cast<LPARAM>(aOrder)));
    Snapshot();
    EXPECT_NE(First_Button(), aName) << "Age comes first";
}

TEST_F(ListViewPaintTest, ADeletedColumnsTextsGoFromThePicture) {
    const RECT rcAge = Header_Rect(2), rcRow = Item_Rect(0);
    Snapshot();
    ASSERT_TRUE(Row_Has_Text(0, 2));
    ASSERT_TRUE(SendMessageA(hList, LVM_DELETECOLUMN, 2, 0));
    Snapshot();
    for (int y = rcRow.top + 1; y < rcRow.bottom - 1; y++)
        for (int x = rcAge.left + 2; x < rcAge.right - 2; x++)
            ASSERT_EQ(At(x, y), Rgb_Of(GetSysColor(COLOR_WINDOW))) << x << "," << y;
}

TEST_F(ListViewPaintTest, NarrowColumnsCutTheirText) {
    SendMessageA(hList, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(30, 0));
    Add_Row({"Abcdefghijklmnopqrstuvwxyz"}, 4);
    Snapshot();
    // The text stops inside its column: the next column's left part stays blank.
    RECT rcRow = Item_Rect(3);
    RECT rc1 = Header_Rect(1);
    for (int y = rcRow.top + 1; y < rcRow.bottom - 1; y++)
        for (int x = rc1.left; x < rc1.left + 20; x++)
            ASSERT_EQ(At(x, y), Rgb_Of(GetSysColor(COLOR_WINDOW))) << x << "," << y;
    EXPECT_TRUE(Row_Has_Text(3, 0));
}

}  // namespace
