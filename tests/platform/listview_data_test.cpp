// The list view's data: columns inserted, deleted and sized; items and subitems with their
// lParams; selection and focus with LVN_ITEMCHANGED; sorting with a callback; finding items; the
// string width; a subclassed window procedure.
#include "listview_fixture.h"

#include <cstring>

namespace {

std::string Column_Text(HWND hList, int nColumn, int* pnSubItem, int* pnFormat) {
    char szText[32] = "";
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_SUBITEM | LVCF_FMT;
    column.pszText = szText;
    column.cchTextMax = sizeof(szText);
    if (!SendMessageA(hList, LVM_GETCOLUMNA, nColumn, reinterpret_cast<LPARAM>(&column)))
        return "<none>";
    *pnSubItem = column.iSubItem;
    *pnFormat = column.fmt;
    return szText;
}

TEST_F(ListViewTest, ColumnsInsertDeleteAndKeepTheirCellsAligned) {
    // Inserting a column at 1 gives every row an empty cell there, and the old subitem 1, "QB", is
    // read at 2. Inserting at 0 forces left alignment, even when LVCFMT_RIGHT is asked for. Once
    // that column is deleted, the cells read as before, and "Team" keeps subitem 1 and centring.
    Add_Row({"Smith", "QB", "27"}, 1);
    // A column inserted in the middle shifts the texts to its right; the first column is always
    // left-aligned, so the game inserts a dummy first column and deletes it.
    EXPECT_EQ(Insert_Column(hList, 1, "Team", 50, LVCFMT_CENTER), 1);
    EXPECT_EQ(Text(0, 1), "");
    EXPECT_EQ(Text(0, 2), "QB");
    EXPECT_EQ(Insert_Column(hList, 0, "Dummy", 30, LVCFMT_RIGHT), 0);
    int nSubItem = 0, nFormat = -1;
    EXPECT_EQ(Column_Text(hList, 0, &nSubItem, &nFormat), "Dummy");
    EXPECT_EQ(nFormat, LVCFMT_LEFT);
    EXPECT_TRUE(SendMessageA(hList, LVM_DELETECOLUMN, 0, 0));
    EXPECT_EQ(Text(0, 0), "Smith");
    EXPECT_EQ(Text(0, 3), "27");
    EXPECT_EQ(Column_Text(hList, 1, &nSubItem, &nFormat), "Team");
    EXPECT_EQ(nSubItem, 1);
    EXPECT_EQ(nFormat, LVCFMT_CENTER);
    EXPECT_EQ(SendMessageA(Header(), HDM_GETITEMCOUNT, 0, 0), 4);
    // Index 9 does not exist, so deleting it fails and reading it fails as well.
    EXPECT_FALSE(SendMessageA(hList, LVM_DELETECOLUMN, 9, 0));
    EXPECT_EQ(Column_Text(hList, 9, &nSubItem, &nFormat), "<none>");
    EXPECT_EQ(Insert_Column(hList, -1, "Before", 30, LVCFMT_LEFT),
              -1);  // no place before the first
    // The refused insert leaves the header with the same 4 columns.
    EXPECT_EQ(SendMessageA(Header(), HDM_GETITEMCOUNT, 0, 0), 4);
}

TEST_F(ListViewTest, ColumnInsertedAtAnOrderShowsThere) {
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_ORDER;
    column.pszText = const_cast<char*>("Team");
    column.cx = 40;
    column.iOrder = 0;
    // LVCF_ORDER makes column 1 show first, while its index stays 1.
    ASSERT_EQ(SendMessageA(hList, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&column)), 1);
    std::vector<int> aOrder(4, -1);
    SendMessageA(hList, LVM_GETCOLUMNORDERARRAY, 4, reinterpret_cast<LPARAM>(aOrder.data()));
    // The order array lists column indexes from left to right.
    EXPECT_EQ(aOrder, std::vector<int>({1, 0, 2, 3}));
    EXPECT_EQ(Header_Rect(1).left, 0);
    // Column 1 is shown first, so it starts at 0, and column 0 follows after its width of 40.
    EXPECT_EQ(Header_Rect(0).left, 40);
    LVCOLUMNA get = {};
    get.mask = LVCF_ORDER;
    SendMessageA(hList, LVM_GETCOLUMNA, 3, reinterpret_cast<LPARAM>(&get));
    EXPECT_EQ(get.iOrder, 3);
    // Deleting a column closes the order up.
    SendMessageA(hList, LVM_DELETECOLUMN, 0, 0);
    // After the delete, the remaining orders are renumbered without a gap.
    EXPECT_EQ(Order(), std::vector<int>({0, 1, 2}));
    EXPECT_FALSE(
        SendMessageA(hList, LVM_GETCOLUMNORDERARRAY, 2, reinterpret_cast<LPARAM>(aOrder.data())));
}

TEST_F(ListViewTest, ColumnWidthsSetAndAutosized) {
    Add_Row({"A much longer player name", "QB", "27"}, 1);
    EXPECT_TRUE(SendMessageA(hList, LVM_SETCOLUMNWIDTH, 1, MAKELPARAM(33, 0)));
    EXPECT_EQ(Column_Width(1), 33);
    RECT rc1 = Header_Rect(1), rc2 = Header_Rect(2);
    EXPECT_EQ(rc1.right - rc1.left, 33);
    // The next header item starts exactly where the resized one ends.
    EXPECT_EQ(rc2.left, rc1.right);

    int nName = static_cast<int>(SendMessageA(
        hList, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>("A much longer player name")));
    SendMessageA(hList, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(LVSCW_AUTOSIZE, 0));
    // An autosized column is wider than its longest text, by less than 20 pixels of padding.
    EXPECT_GT(Column_Width(0), nName);
    EXPECT_LT(Column_Width(0), nName + 20);
    // With the header: the header text counts; the last column takes the rest of the width.
    SendMessageA(hList, LVM_SETCOLUMNWIDTH, 1, MAKELPARAM(LVSCW_AUTOSIZE, 0));
    int nCells = Column_Width(1);
    SendMessageA(hList, LVM_SETCOLUMNWIDTH, 1, MAKELPARAM(LVSCW_AUTOSIZE_USEHEADER, 0));
    // LVSCW_AUTOSIZE_USEHEADER also counts the header text, so the width can only grow.
    EXPECT_GE(Column_Width(1), nCells);
    SendMessageA(hList, LVM_SETCOLUMNWIDTH, 2, MAKELPARAM(LVSCW_AUTOSIZE_USEHEADER, 0));
    RECT rcClient;
    GetClientRect(hList, &rcClient);
    // For the last column, LVSCW_AUTOSIZE_USEHEADER stretches it to the client's right edge.
    EXPECT_EQ(Header_Rect(2).right, rcClient.right);
}

TEST_F(ListViewTest, StringWidthMatchesTheTextExtentInTheListFont) {
    HFONT hFont = CreateFontA(-15, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    SendMessageA(hList, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), TRUE);
    HDC hdc = GetDC(hList);
    HGDIOBJ hOld = SelectObject(hdc, hFont);
    for (const char* szText : {"Overall", "W", "Cap Impact 123"}) {
        SIZE size = {};
        GetTextExtentPoint32A(hdc, szText, static_cast<int>(strlen(szText)), &size);
        // The width is measured with the same font selected into the DC, so the two must match
        // exactly.
        EXPECT_EQ(SendMessageA(hList, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(szText)),
                  size.cx)
            << szText;
    }
    SelectObject(hdc, hOld);
    ReleaseDC(hList, hdc);
    DeleteObject(hFont);
}

TEST_F(ListViewTest, ItemsKeepTextsParamsAndDeleteInPlace) {
    Add_Rows(4);
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = 1;
    item.pszText = const_cast<char*>("Inserted");
    item.lParam = 77;
    // The insert returns the new index, and the rows at 1 and after move down one.
    EXPECT_EQ(SendMessageA(hList, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)), 1);
    EXPECT_EQ(Item_Count(), 5);
    EXPECT_EQ(Text(1, 0), "Inserted");
    // The new item was given only its first text, so its subitems are empty.
    EXPECT_EQ(Text(1, 2), "");
    EXPECT_EQ(Text(2, 2), "21");
    EXPECT_EQ(Param(1), 77);

    // LVM_SETITEMA changes a subitem's text without touching the item's lParam.
    LVITEMA sub = {};
    sub.mask = LVIF_TEXT | LVIF_PARAM;
    sub.iItem = 3;
    sub.iSubItem = 2;
    sub.pszText = const_cast<char*>("99");
    sub.lParam = 5000;
    // The update region is emptied first, so a region found after LVM_SETITEMA must come from that
    // change.
    UpdateWindow(hList);
    ASSERT_FALSE(GetUpdateRect(hList, nullptr, FALSE));
    EXPECT_TRUE(SendMessageA(hList, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&sub)));
    EXPECT_TRUE(GetUpdateRect(hList, nullptr, FALSE));  // shown again
    EXPECT_EQ(Text(3, 2), "99");
    // LVIF_PARAM is ignored for a subitem (iSubItem 2), so row 3 keeps its earlier lParam, 2.
    EXPECT_EQ(Param(3), 2);
    // LVM_GETITEMA gives the subitem's text with the item's lParam.
    char szGot[8] = "";
    LVITEMA got = {};
    got.mask = LVIF_TEXT | LVIF_PARAM;
    got.iItem = 3;
    got.iSubItem = 2;
    got.pszText = szGot;
    got.cchTextMax = sizeof(szGot);
    EXPECT_TRUE(SendMessageA(hList, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&got)));
    EXPECT_STREQ(szGot, "99");
    EXPECT_EQ(got.lParam, 2);

    // A short buffer gets the text cut and zero-ended.
    char szShort[4] = "xyz";
    LVITEMA get = {};
    get.pszText = szShort;
    get.cchTextMax = sizeof(szShort);
    // The 4-byte buffer takes 3 characters plus the zero, and the return value counts the
    // characters copied.
    EXPECT_EQ(SendMessageA(hList, LVM_GETITEMTEXTA, 1, reinterpret_cast<LPARAM>(&get)), 3);
    EXPECT_STREQ(szShort, "Ins");
    // One exactly as long as the text leaves room for all but its last character and the zero.
    char szExact[9] = "--------";
    get.pszText = szExact;
    get.cchTextMax = 8;
    // "Inserted" has 8 characters, and a limit of 8 leaves room for 7 plus the zero.
    EXPECT_EQ(SendMessageA(hList, LVM_GETITEMTEXTA, 1, reinterpret_cast<LPARAM>(&get)), 7);
    EXPECT_STREQ(szExact, "Inserte");

    EXPECT_TRUE(SendMessageA(hList, LVM_DELETEITEM, 1, 0));
    // Deleting item 1 moves the later items up.
    EXPECT_EQ(Text(1, 0), "Row 1");
    // Each deleted item sends one LVN_DELETEITEM, but LVM_DELETEALLITEMS sends a single
    // LVN_DELETEALLITEMS.
    EXPECT_EQ(Of_Code(LVN_DELETEITEM).size(), 1u);
    EXPECT_FALSE(SendMessageA(hList, LVM_DELETEITEM, 10, 0));
    EXPECT_TRUE(SendMessageA(hList, LVM_DELETEALLITEMS, 0, 0));
    EXPECT_EQ(Item_Count(), 0);
    EXPECT_EQ(Of_Code(LVN_DELETEALLITEMS).size(), 1u);
}

TEST_F(ListViewTest, SelectionAndFocusStatesNotifyEachChange) {
    Add_Rows(4);
    Seen().clear();
    // Set_State takes the new state and then the mask of the bits to change. Changed_Items lists
    // the items in the order their LVN_ITEMCHANGED notifications arrived.
    EXPECT_TRUE(Set_State(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(State(1), static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED));
    ASSERT_EQ(Changed_Items(), std::vector<int>({1}));
    EXPECT_EQ(Of_Code(LVN_ITEMCHANGED)[0].uNewState,
              static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(Of_Code(LVN_ITEMCHANGED)[0].uOldState, 0u);

    // Single selection: selecting item 3 takes selection and focus from item 1.
    Seen().clear();
    Set_State(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(State(1), 0u);
    EXPECT_EQ(State(3), static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(Changed_Items(), std::vector<int>({1, 3}));
    EXPECT_EQ(SendMessageA(hList, LVM_GETSELECTEDCOUNT, 0, 0), 1);
    // LVM_GETNEXTITEM searches after the given index, with -1 meaning from the start. From 3
    // nothing selected follows, and LVNI_ALL from 1 gives the next item, 2.
    EXPECT_EQ(SendMessageA(hList, LVM_GETNEXTITEM, -1, LVNI_SELECTED), 3);
    EXPECT_EQ(SendMessageA(hList, LVM_GETNEXTITEM, -1, LVNI_FOCUSED), 3);
    EXPECT_EQ(SendMessageA(hList, LVM_GETNEXTITEM, 3, LVNI_SELECTED), -1);
    EXPECT_EQ(SendMessageA(hList, LVM_GETNEXTITEM, 1, LVNI_ALL), 2);

    // Setting a state an item already has notifies nothing; item -1 clears every item.
    Seen().clear();
    Set_State(3, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_TRUE(Changed_Items().empty());
    Set_State(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    // Only item 3 had either state, so clearing every item notifies for item 3 alone.
    EXPECT_EQ(Changed_Items(), std::vector<int>({3}));
    EXPECT_EQ(SendMessageA(hList, LVM_GETSELECTEDCOUNT, 0, 0), 0);
}

TEST_F(ListViewTest, MultipleSelectionSelectsEveryItemWithMinusOne) {
    DestroyWindow(hList);
    // The list is remade with LVS_REPORT as its only style, so it allows many selected items.
    hList = Create_List(LVS_REPORT);
    Add_Rows(3);
    Set_State(-1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(SendMessageA(hList, LVM_GETSELECTEDCOUNT, 0, 0), 3);
    // The search starts after item 0, so the first selected item it finds is 1.
    EXPECT_EQ(SendMessageA(hList, LVM_GETNEXTITEM, 0, LVNI_SELECTED), 1);
}

// This value is returned for LVN_ITEMCHANGING, and a nonzero value refuses the change. Every other
// message goes to the fixture's parent procedure.
LRESULT gRefuse = 0;
LRESULT Refusing_Parent_Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_ITEMCHANGING)
        return gRefuse;
    return listview_fixture::Parent_Proc(hWnd, uMsg, wParam, lParam);
}

TEST_F(ListViewTest, ItemChangingCanRefuseTheChange) {
    Add_Rows(2);
    SetWindowLongPtrA(hParent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Refusing_Parent_Proc));
    gRefuse = TRUE;
    EXPECT_FALSE(Set_State(0, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(State(0), 0u);
    gRefuse = FALSE;
    EXPECT_TRUE(Set_State(0, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(State(0), static_cast<UINT>(LVIS_SELECTED));
}

int Compare_Descending(LPARAM a, LPARAM b, LPARAM lParamSort) {
    EXPECT_EQ(lParamSort, 1234);
    // Returns a positive value when a is smaller, so larger lParams sort first. The check proves
    // that LVM_SORTITEMS passes its wParam through as lParamSort.
    return a < b ? 1 : a > b ? -1 : 0;
}

// Orders by lParam / 10 only, so equal keys show whether the sort keeps their order.
int Compare_By_Tens(LPARAM a, LPARAM b, LPARAM) {
    // For example, 21 and 20 both reduce to 2 and compare equal, as do 7 and 5 at 0.
    return static_cast<int>(a / 10 - b / 10);
}

TEST_F(ListViewTest, SortItemsOrdersByTheCallbackAndKeepsTiesInOrder) {
    for (LPARAM n : {21, 5, 33, 20, 7})
        Add_Row({"P" + std::to_string(n), std::to_string(n)}, n);
    Set_State(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_TRUE(
        SendMessageA(hList, LVM_SORTITEMS, 1234, reinterpret_cast<LPARAM>(Compare_Descending)));
    std::vector<LPARAM> aParams;
    for (int i = 0; i < Item_Count(); i++)
        aParams.push_back(Param(i));
    EXPECT_EQ(aParams, std::vector<LPARAM>({33, 21, 20, 7, 5}));
    EXPECT_EQ(Text(0, 1), "33");
    // Item 33 was added third and selected. After sorting it sits at 0 and is still selected.
    EXPECT_EQ(State(0), static_cast<UINT>(LVIS_SELECTED));  // the state moves with its item

    EXPECT_TRUE(SendMessageA(hList, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(Compare_By_Tens)));
    aParams.clear();
    for (int i = 0; i < Item_Count(); i++)
        aParams.push_back(Param(i));
    // The equal keys stay in the order the descending sort left them: 7 before 5, and 21 before
    // 20.
    EXPECT_EQ(aParams, std::vector<LPARAM>({7, 5, 21, 20, 33}));
}

TEST_F(ListViewTest, FindItemByParamAndString) {
    Add_Row({"Smith, John"}, 1205);
    Add_Row({"smithers, Al"}, 310);
    Add_Row({"Jones, Bo"}, 1207);
    struct CASE {
        UINT uFlags;
        const char* szText;
        LPARAM lParam;
        int nStart;
        // nStart 0 skips item 0 unless LVFI_WRAP is set. A partial "smith" searched from 0 finds
        // "smithers, Al" at 1. "Jonesy" is longer than "Jones, Bo", so it is no prefix of it.
        int nExpected;
    } aCases[] = {
        {LVFI_PARAM, nullptr, 1207, -1, 2},
        {LVFI_PARAM, nullptr, 999, -1, -1},
        {LVFI_PARAM, nullptr, 1205, 0, -1},               // the search starts after nStart
        {LVFI_PARAM | LVFI_WRAP, nullptr, 1205, 0, 0},    // ... and wraps round on request
        {LVFI_STRING, "SMITH, JOHN", 0, -1, 0},           // case does not matter
        {LVFI_STRING, "Smith", 0, -1, -1},                // the whole text must match
        {LVFI_STRING | LVFI_PARTIAL, "smith", 0, -1, 0},  // a prefix
        {LVFI_STRING | LVFI_PARTIAL, "smith", 0, 0, 1},
        {LVFI_STRING | LVFI_PARTIAL, "Jonesy", 0, -1, -1},
    };
    for (const CASE& c : aCases) {
        LVFINDINFOA find = {};
        find.flags = c.uFlags;
        find.psz = c.szText;
        find.lParam = c.lParam;
        EXPECT_EQ(SendMessageA(hList, LVM_FINDITEMA, c.nStart, reinterpret_cast<LPARAM>(&find)),
                  c.nExpected)
            << c.uFlags << " " << (c.szText ? c.szText : "") << " " << c.lParam;
    }
}

// The subclass forwards every message except WM_KILLFOCUS to the control's own procedure, saved
// here. gKillFocusSeen counts the WM_KILLFOCUS messages it handles itself.
WNDPROC gOldProc = nullptr;
int gKillFocusSeen = 0;

// As the game's subclass does: on WM_KILLFOCUS it takes the focus state from every item.
LRESULT Subclass_Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_KILLFOCUS) {
        gKillFocusSeen++;
        // With state 0 and only LVIS_FOCUSED in the mask, item -1 clears the focus state on every
        // item.
        LVITEMA item = {};
        item.stateMask = LVIS_FOCUSED;
        SendMessageA(hWnd, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(&item));
        // The message is not forwarded, so the control never runs its own WM_KILLFOCUS handling.
        return 0;
    }
    return CallWindowProcA(gOldProc, hWnd, uMsg, wParam, lParam);
}

TEST_F(ListViewTest, SubclassedProcedureStillRunsTheControl) {
    Add_Rows(3);
    gOldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass_Proc)));
    ASSERT_NE(gOldProc, nullptr);
    gKillFocusSeen = 0;
    SetFocus(hList);
    RECT rc = Item_Rect(1);
    // The click is a few pixels inside item 1 and reaches the control through the subclass, which
    // forwards it.
    Test_Send_Mouse(hList, WM_LBUTTONDOWN, rc.left + 5, rc.top + 2, MK_LBUTTON);
    Test_Send_Mouse(hList, WM_LBUTTONUP, rc.left + 5, rc.top + 2, 0);
    EXPECT_EQ(State(1), static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(Item_Count(), 3);
    SetFocus(hParent);
    EXPECT_EQ(gKillFocusSeen, 1);
    // Moving the focus away ran the subclass once. That removed item 1's focus state and left its
    // selection.
    EXPECT_EQ(State(1), static_cast<UINT>(LVIS_SELECTED));
}

}  // namespace
