// The sortable player list: its players, its columns as the preferences keep them, filling,
// sorting by a primary and a secondary column, and the selection.
#include <string.h>
#include <strings.h>

#include "database/players.h"
#include "shell/shell.h"

// The stat column id given to the spacer column that Rebuild_Listview_Columns puts first and then
// removes.
#define SPACER_COLUMN_ID 0
#define INITIAL_COLUMN_WIDTH 60
// The bar's range while filling, and about how many times the bar is moved in one fill.
#define PROGRESS_RANGE 4100
#define PROGRESS_STEPS 20
// Rows whose top edge is this many pixels or fewer down the client area are passed over when the
// top row is sought.
#define TOP_ITEM_MARGIN 10
// A row's height in dialog units, turned into pixels through the dialog's base units.
#define ROW_DIALOG_UNITS 8
// With more rows than this, the wait cursor is shown while cells are refreshed.
#define BUSY_CURSOR_ITEMS 100
// The slot reported when no player is selected.
#define NO_SELECTION_SLOT 255

static LRESULT CALLBACK Listview_Window_Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Init_Listview stores the list here before it swaps in this procedure.
    SORTABLE_LISTVIEW* pList = (SORTABLE_LISTVIEW*)GetWindowLongPtrA(hWnd, GWLP_USERDATA);
    // Until the previous procedure is known, messages get default handling.
    if (!pList || !pList->pPreviousProc)
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_KILLFOCUS) {
        // The rows lose their focus state with the list, so no dotted row stays behind.
        LVITEMA item = {};
        item.stateMask = LVIS_FOCUSED;
        // Row index -1 applies the state to every row; state 0 under the focused mask clears focus
        // and leaves the selection. WM_KILLFOCUS itself is not passed on to the list view's own
        // procedure.
        CallWindowProcA(pList->pPreviousProc, hWnd, LVM_SETITEMSTATE, (WPARAM)-1, (LPARAM)&item);
        return 0;
    }
    return CallWindowProcA(pList->pPreviousProc, hWnd, uMsg, wParam, lParam);
}

void Init_Listview(SORTABLE_LISTVIEW* pList, HWND hDialog, HWND hListView) {
    pList->nSort = -1;
    pList->nPreviousSort = -1;
    pList->bBusy = 0;
    pList->nColumnCount = 0;
    // Each list starts with its own copy of the stat column table.
    memcpy(pList->aColumns, gStatColumns, sizeof(pList->aColumns));
    memset(pList->aszCaptions, 0, sizeof(pList->aszCaptions));
    memset(pList->anChosen, 0, sizeof(pList->anChosen));
    pList->hDialog = hDialog;
    pList->hList = hListView;
    pList->hHeader = hListView ? ListView_GetHeader(hListView) : nullptr;
    pList->pPreviousProc = nullptr;
    if (hListView) {
        // The list is stored before the procedure swap so that Listview_Window_Proc finds it from
        // the first message it gets.
        SetWindowLongPtrA(hListView, GWLP_USERDATA, (LONG_PTR)pList);
        pList->pPreviousProc =
            (WNDPROC)SetWindowLongPtrA(hListView, GWLP_WNDPROC, (LONG_PTR)Listview_Window_Proc);
        ListView_SetExtendedListViewStyle(hListView,
                                          LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    }
    Clear_Listview_Players(pList);
}

void Clear_Listview_Players(SORTABLE_LISTVIEW* pList) {
    for (int n = 0; n < LISTVIEW_PLAYER_CAPACITY; n++) {
        // -1 marks a free entry. Entries are filled from the front, so the first -1 ends every
        // loop that counts or scans players.
        pList->anPlayers[n] = -1;
        pList->anSortKeys[n] = 0;
        pList->anPreviousKeys[n] = 0;
    }
}

// Stores the player as team × PLAYERS_PER_TEAM + slot in the first free entry. Returns 0 when the
// index is invalid or the list is full. A player already listed is not looked for, so it can be
// added twice.
int Add_Listview_Player(SORTABLE_LISTVIEW* pList, int nTeam, int nSlot) {
    if (!Is_Valid_Player_Index(nTeam, nSlot))
        return 0;
    for (int n = 0; n < LISTVIEW_PLAYER_CAPACITY; n++) {
        if (pList->anPlayers[n] < 0) {
            pList->anPlayers[n] = (int16_t)(nTeam * PLAYERS_PER_TEAM + nSlot);
            return 1;
        }
    }
    return 0;
}

int Is_Player_In_Listview(const SORTABLE_LISTVIEW* pList, int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return 0;
    int nValue = nTeam * PLAYERS_PER_TEAM + nSlot;
    // The scan ends at the first free entry.
    for (int n = 0; n < LISTVIEW_PLAYER_CAPACITY && pList->anPlayers[n] >= 0; n++) {
        if (pList->anPlayers[n] == nValue)
            return 1;
    }
    return 0;
}

// ---- columns ----------------------------------------------------------------------------------

void Load_Listview_Columns(SORTABLE_LISTVIEW* pList) {
    // The preferences are validated before any of them is read.
    Validate_Listview_Column_Preferences();
    pList->nSort = Get_Listview_Sort_Preference();
    pList->nColumnCount = Get_Listview_Column_Count_Preference();
    for (int n = 0; n < LISTVIEW_MAX_COLUMNS; n++) {
        int nId = Get_Listview_Column_Preference(n);
        // A negative id is kept as 0, the spacer's id.
        pList->anChosen[n] = nId < 0 ? 0 : nId;
    }
}

// Returns the column's iSubItem, the stat column id that Insert_Listview_Column stored, or -1 when
// the column cannot be read.
int Get_Listview_Column_Id(HWND hListView, int nColumn) {
    LVCOLUMNA column = {};
    column.mask = LVCF_SUBITEM;
    if (!SendMessageA(hListView, LVM_GETCOLUMNA, (WPARAM)nColumn, (LPARAM)&column))
        return -1;
    return column.iSubItem;
}

static int Count_Listview_Columns(SORTABLE_LISTVIEW* pList) {
    if (!pList->hHeader)
        return 0;
    // The header's item count stands for the column count; with no header it is 0.
    return (int)SendMessageA(pList->hHeader, HDM_GETITEMCOUNT, 0, 0);
}

// The shown columns' indexes in display order (after the user dragged headers about).
static int Get_Display_Order(SORTABLE_LISTVIEW* pList, int* anOrder, int nMax) {
    int nCount = Min_Int(Count_Listview_Columns(pList), nMax);
    // With no columns, or when the order cannot be read, the order is taken as 0, 1, 2 and so on.
    if (nCount <= 0 ||
        !SendMessageA(pList->hList, LVM_GETCOLUMNORDERARRAY, (WPARAM)nCount, (LPARAM)anOrder)) {
        for (int n = 0; n < nCount; n++)
            anOrder[n] = n;
    }
    return nCount;
}

void Save_Listview_Columns(SORTABLE_LISTVIEW* pList) {
    int anOrder[LISTVIEW_MAX_COLUMNS];
    int anIds[LISTVIEW_MAX_COLUMNS];
    // Ids are saved in display order, so headers the user dragged keep their new places.
    int nCount = Get_Display_Order(pList, anOrder, LISTVIEW_MAX_COLUMNS);
    for (int n = 0; n < nCount; n++)
        anIds[n] = Get_Listview_Column_Id(pList->hList, anOrder[n]);
    Set_Listview_Column_Preferences(nCount, pList->nSort, anIds);
}

int Insert_Listview_Column(SORTABLE_LISTVIEW* pList, int nPosition, int nId) {
    const STAT_COLUMN* pColumn = Get_Stat_Column(nId);
    if (!pColumn)
        return -1;
    char szCaption[STAT_COLUMN_CAPTION_SIZE];
    // A caption set in aszCaptions for this id is used in place of the column's own header.
    safe_strncpy(szCaption, pList->aszCaptions[nId][0] ? pList->aszCaptions[nId] : pColumn->szHeader,
                 sizeof(szCaption));
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = pColumn->nAlign;
    column.cx = INITIAL_COLUMN_WIDTH;
    column.pszText = szCaption;
    // Storing the stat id as iSubItem is what lets Get_Listview_Column_Id map a shown column back
    // to its stat.
    column.iSubItem = nId;
    // Returns the new column's index, or -1.
    return (int)SendMessageA(pList->hList, LVM_INSERTCOLUMNA, (WPARAM)nPosition, (LPARAM)&column);
}

// A spacer column goes first and is taken out at the end, so that the first real column keeps its
// own alignment (a list view's first column is always left-aligned).
void Rebuild_Listview_Columns(SORTABLE_LISTVIEW* pList) {
    char szName[LISTVIEW_CELL_TEXT_SIZE] = "";
    if (pList->hDialog)
        GetWindowTextA(pList->hDialog, szName, sizeof(szName));
    Log_Debug_Line("Rebuild_Listview_Columns(%s)", szName);
    ListView_DeleteAllItems(pList->hList);
    // Column 0 is deleted again and again until no columns are left.
    while (Count_Listview_Columns(pList) > 0)
        SendMessageA(pList->hList, LVM_DELETECOLUMN, 0, 0);
    Insert_Listview_Column(pList, 0, SPACER_COLUMN_ID);
    int nPosition = 1;
    // A column that fails to insert takes no position, so the next one fills it.
    for (int n = 0; n < pList->nColumnCount && n < LISTVIEW_MAX_COLUMNS; n++) {
        if (Insert_Listview_Column(pList, nPosition, pList->anChosen[n]) >= 0)
            nPosition++;
    }
    // Removing column 0 takes out the spacer, and each chosen column moves down one place.
    SendMessageA(pList->hList, LVM_DELETECOLUMN, 0, 0);
    Autosize_Listview_Columns(pList->hList);
}

// ---- filling ----------------------------------------------------------------------------------

static int Count_Listed_Players(const SORTABLE_LISTVIEW* pList) {
    int nCount = 0;
    while (nCount < LISTVIEW_PLAYER_CAPACITY && pList->anPlayers[nCount] >= 0)
        nCount++;
    return nCount;
}

// Sub-item nColumn is the list view column at that index, whose stat id is anIds[nColumn]. With
// bRefreshOnly, only columns marked bRefresh are rewritten, and an unknown id is skipped as well.
static void Set_Row_Texts(SORTABLE_LISTVIEW* pList, int nRow, int nValue, int nColumns,
                          const int* anIds, int bRefreshOnly) {
    char szText[LISTVIEW_CELL_TEXT_SIZE];
    int nTeam = nValue / PLAYERS_PER_TEAM, nSlot = nValue % PLAYERS_PER_TEAM;
    for (int nColumn = 0; nColumn < nColumns; nColumn++) {
        const STAT_COLUMN* pColumn = Get_Stat_Column(anIds[nColumn]);
        if (bRefreshOnly && (!pColumn || !pColumn->bRefresh))
            continue;
        Get_Listview_Cell_Text(szText, sizeof(szText), anIds[nColumn], nTeam, nSlot);
        LVITEMA item = {};
        item.iSubItem = nColumn;
        item.pszText = szText;
        SendMessageA(pList->hList, LVM_SETITEMTEXTA, (WPARAM)nRow, (LPARAM)&item);
    }
}

static int Get_Column_Ids(SORTABLE_LISTVIEW* pList, int* anIds) {
    // Capped at STAT_COLUMN_COUNT, the size of the callers' id arrays.
    int nColumns = Min_Int(Count_Listview_Columns(pList), STAT_COLUMN_COUNT);
    for (int n = 0; n < nColumns; n++)
        anIds[n] = Get_Listview_Column_Id(pList->hList, n);
    return nColumns;
}

static int Get_Selected_Item_Value(SORTABLE_LISTVIEW* pList) {
    // The first selected row's lParam is its player value. The result is -1 when no row is
    // selected or the row cannot be read.
    int nRow = ListView_GetNextItem(pList->hList, -1, LVNI_SELECTED);
    if (nRow < 0)
        return -1;
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nRow;
    if (!SendMessageA(pList->hList, LVM_GETITEMA, 0, (LPARAM)&item))
        return -1;
    return (int)item.lParam;
}

static void Insert_Player_Row(SORTABLE_LISTVIEW* pList, int nRow, int nValue, int bSelected) {
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    item.iItem = nRow;
    // The row starts with empty text, and Set_Row_Texts fills its cells. lParam carries the player
    // value that sorting and searching use.
    item.pszText = (LPSTR) "";
    item.lParam = nValue;
    item.state = bSelected ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(pList->hList, LVM_INSERTITEMA, 0, (LPARAM)&item);
}

void Fill_Listview(SORTABLE_LISTVIEW* pList, HWND hProgress) {
    int nPlayers = Count_Listed_Players(pList);
    if (hProgress) {
        SendMessageA(hProgress, PBM_SETRANGE32, 0, PROGRESS_RANGE);
        SendMessageA(hProgress, PBM_SETPOS, 0, 0);
        ShowWindow(hProgress, SW_SHOW);
    }
    // The sort keys are computed before any row is inserted.
    Compute_Listview_Sort_Keys(pList);
    // The selected player is read before the rows are deleted, so the same player is selected
    // again after the refill.
    int nSelected = Get_Selected_Item_Value(pList);
    // bBusy is set and redrawing is off while rows are inserted; both are undone before the
    // columns are sized.
    pList->bBusy = 1;
    SendMessageA(pList->hList, WM_SETREDRAW, FALSE, 0);
    ListView_DeleteAllItems(pList->hList);
    int anIds[STAT_COLUMN_COUNT];
    int nColumns = Get_Column_Ids(pList, anIds);
    // With 450 players the step is 22, so the bar moves at rows 22, 44 and so on, about 20 times.
    // Below 20 players it moves at every row.
    int nStep = Max_Int(1, nPlayers / PROGRESS_STEPS);
    int nSelectedRow = -1;
    for (int nRow = 0; nRow < nPlayers; nRow++) {
        int nValue = pList->anPlayers[nRow];
        if (nValue == nSelected)
            nSelectedRow = nRow;
        Insert_Player_Row(pList, nRow, nValue, nValue == nSelected);
        Set_Row_Texts(pList, nRow, nValue, nColumns, anIds, 0);
        if (hProgress && (nRow + 1) % nStep == 0)
            SendMessageA(hProgress, PBM_SETPOS, (WPARAM)Mul_Div(PROGRESS_RANGE, nRow + 1, nPlayers),
                         0);
    }
    if (nSelectedRow >= 0)
        ListView_EnsureVisible(pList->hList, nSelectedRow, FALSE);
    // nPlayers < nStep holds only with no players (a step of 1, no rows); otherwise the bar is
    // left shown.
    if (hProgress && nPlayers < nStep)
        ShowWindow(hProgress, SW_HIDE);
    SendMessageA(pList->hList, WM_SETREDRAW, TRUE, 0);
    pList->bBusy = 0;
    Autosize_Listview_Columns(pList->hList);
}

static int Get_Row_Item_Value(SORTABLE_LISTVIEW* pList, int nRow) {
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nRow;
    // Returns the row's player value, or -1.
    return SendMessageA(pList->hList, LVM_GETITEMA, 0, (LPARAM)&item) ? (int)item.lParam : -1;
}

static int Is_Refreshed_Column(int nSort) {
    // nSort holds the stat id plus one, and its sign gives the direction: both -4 and 4 name id 3.
    const STAT_COLUMN* pColumn = Get_Stat_Column((nSort < 0 ? -nSort : nSort) - 1);
    return pColumn && pColumn->bRefresh;
}

void Refresh_Listview_Cells(SORTABLE_LISTVIEW* pList) {
    int nRows = ListView_GetItemCount(pList->hList);
    if (nRows > BUSY_CURSOR_ITEMS)
        Set_App_Cursor(LISTVIEW_CURSOR_WAIT);
    int anIds[STAT_COLUMN_COUNT];
    int nColumns = Get_Column_Ids(pList, anIds);
    for (int nRow = 0; nRow < nRows; nRow++) {
        int nValue = Get_Row_Item_Value(pList, nRow);
        if (nValue >= 0)
            Set_Row_Texts(pList, nRow, nValue, nColumns, anIds, 1);
    }
    // The order can change only when the sort column's own cells were rewritten, so only then are
    // the keys recomputed and the rows sorted.
    if (Is_Refreshed_Column(pList->nSort)) {
        Compute_Listview_Sort_Keys(pList);
        Sort_Listview(pList);
    }
    if (nRows > BUSY_CURSOR_ITEMS)
        Set_App_Cursor(LISTVIEW_CURSOR_ARROW);
}

// ---- sorting ----------------------------------------------------------------------------------

void Set_Listview_Sort_Column(SORTABLE_LISTVIEW* pList, int nSort) {
    // Choosing the sort column again flips the sign, and so the direction, and leaves both key
    // sets as they are.
    if (nSort == pList->nSort || nSort == -pList->nSort) {
        pList->nSort = -pList->nSort;
        return;
    }
    // Otherwise the current column and its keys become the previous ones, the tie-breakers in
    // Compare_By_Listview_Key, before the new keys are computed.
    pList->nPreviousSort = pList->nSort;
    memcpy(pList->anPreviousKeys, pList->anSortKeys, sizeof(pList->anPreviousKeys));
    pList->nSort = nSort;
    Compute_Listview_Sort_Keys(pList);
}

void Compute_Listview_Sort_Keys(SORTABLE_LISTVIEW* pList) {
    int nId = (pList->nSort < 0 ? -pList->nSort : pList->nSort) - 1;
    for (int n = 0; n < LISTVIEW_PLAYER_CAPACITY && pList->anPlayers[n] >= 0; n++) {
        int nValue = pList->anPlayers[n];
        // Keys are indexed by player value, not by list position. The return value of
        // Get_Listview_Cell_Text, asked with no buffer, is used as the key. An id of 0 or below
        // gets key 0, because the name column (nSort ±1) is compared by name.
        pList->anSortKeys[nValue] =
            nId <= 0 ? 0
                     : Get_Listview_Cell_Text(nullptr, 0, nId, nValue / PLAYERS_PER_TEAM,
                                              nValue % PLAYERS_PER_TEAM);
    }
}

// The columns that list smallest first on their first click: Name, Team, Pos and Peak.
static int Get_First_Direction(int nColumn) {
    // nColumn is the stat id plus one, so this picks ids 0, 1, 2 and 4. 1 means smallest first, -1
    // largest first.
    return nColumn == 1 || nColumn == 2 || nColumn == 3 || nColumn == 5 ? 1 : -1;
}

static int Compare_Names(int nValueA, int nValueB) {
    int nTeamA = nValueA / PLAYERS_PER_TEAM, nSlotA = nValueA % PLAYERS_PER_TEAM;
    int nTeamB = nValueB / PLAYERS_PER_TEAM, nSlotB = nValueB % PLAYERS_PER_TEAM;
    const char* szLastA = Get_Player_Last_Name_Ptr(nTeamA, nSlotA);
    const char* szLastB = Get_Player_Last_Name_Ptr(nTeamB, nSlotB);
    const char* szFirstA = Get_Player_First_Name_Ptr(nTeamA, nSlotA);
    const char* szFirstB = Get_Player_First_Name_Ptr(nTeamB, nSlotB);
    // Names are compared without regard to case, by last name or, when that is empty, by first
    // name. Equal results fall back to the first names.
    int nResult = strcasecmp(szLastA[0] ? szLastA : szFirstA, szLastB[0] ? szLastB : szFirstB);
    return nResult != 0 ? nResult : strcasecmp(szFirstA, szFirstB);
}

static int Sign(int n) {
    // Gives -1, 0 or 1, so the name comparison can be multiplied by the direction.
    return (n > 0) - (n < 0);
}

// Key set 1 is the sort column's, 2 the previous sort column's; item values break the ties of
// the second, so that the order is always the same.
static int Compare_By_Listview_Key(SORTABLE_LISTVIEW* pList, int nValueA, int nValueB, int bSecond) {
    int nSort = bSecond ? pList->nPreviousSort : pList->nSort;
    const int* anKeys = bSecond ? pList->anPreviousKeys : pList->anSortKeys;
    int nColumn = nSort < 0 ? -nSort : nSort;
    // r is the column's first direction, reversed when nSort is negative.
    int r = nSort < 0 ? -Get_First_Direction(nColumn) : Get_First_Direction(nColumn);
    if (nColumn == 1)
        return Sign(Compare_Names(nValueA, nValueB)) * r;
    if (anKeys[nValueA] != anKeys[nValueB])
        return anKeys[nValueA] < anKeys[nValueB] ? -r : r;
    // In the primary pass a tie returns 0, so the previous column is consulted. The second pass
    // breaks its own ties by player value.
    if (!bSecond || nValueA == nValueB)
        return 0;
    return nValueA < nValueB ? r : -r;
}

// Without a sort column the rows keep the order they were filled in (a team's slots, the free
// agents' pool order): the set-up's previous column (-1) stands for none chosen yet, not for
// names from Z to A.
int Compare_Listview_Items(LPARAM a, LPARAM b, LPARAM lParamList) {
    SORTABLE_LISTVIEW* pList = (SORTABLE_LISTVIEW*)lParamList;
    int nValueA = (int)a, nValueB = (int)b;
    // A sort column of 0, or a value outside the key arrays, leaves the pair unordered.
    if (pList->nSort == 0 || nValueA < 0 || nValueA >= LISTVIEW_PLAYER_CAPACITY || nValueB < 0 ||
        nValueB >= LISTVIEW_PLAYER_CAPACITY)
        return 0;
    int nResult = Compare_By_Listview_Key(pList, nValueA, nValueB, 0);
    return nResult != 0 ? nResult : Compare_By_Listview_Key(pList, nValueA, nValueB, 1);
}

// The header marks the column the rows are sorted by and which way: up for smallest first.
static void Mark_Listview_Sort_Column(SORTABLE_LISTVIEW* pList) {
    if (!pList->hHeader)
        return;
    int nColumn = pList->nSort < 0 ? -pList->nSort : pList->nSort;
    // The arrow points up when the effective direction is smallest first: nSort 2 gives up, and -2
    // gives down.
    int bUp = (pList->nSort < 0 ? -Get_First_Direction(nColumn) : Get_First_Direction(nColumn)) > 0;
    int nColumns = Count_Listview_Columns(pList);
    for (int n = 0; n < nColumns; n++) {
        HDITEMA item = {};
        item.mask = HDI_FORMAT;
        if (!SendMessageA(pList->hHeader, HDM_GETITEMA, (WPARAM)n, (LPARAM)&item))
            continue;
        // Every column loses its arrow first; only the one whose stat id is nColumn - 1 gets it
        // back, and none does when nColumn is 0.
        int nFormat = item.fmt & ~(HDF_SORTUP | HDF_SORTDOWN);
        if (nColumn != 0 && Get_Listview_Column_Id(pList->hList, n) == nColumn - 1)
            nFormat |= bUp ? HDF_SORTUP : HDF_SORTDOWN;
        // Headers whose format did not change are not sent again.
        if (nFormat == item.fmt)
            continue;
        item.fmt = nFormat;
        SendMessageA(pList->hHeader, HDM_SETITEMA, (WPARAM)n, (LPARAM)&item);
    }
}

void Sort_Listview(SORTABLE_LISTVIEW* pList) {
    // The list view passes each pair of rows' lParam values, the player values, to the comparator,
    // together with pList from wParam.
    SendMessageA(pList->hList, LVM_SORTITEMS, (WPARAM)pList, (LPARAM)Compare_Listview_Items);
    Mark_Listview_Sort_Column(pList);
}

// ---- selection ----------------------------------------------------------------------------------

static int Find_Row_Of_Value(SORTABLE_LISTVIEW* pList, int nValue) {
    LVFINDINFOA find = {};
    find.flags = LVFI_PARAM;
    find.lParam = nValue;
    // Searches from the start (-1) for the row whose lParam equals the value. Returns -1 when
    // there is none.
    return (int)SendMessageA(pList->hList, LVM_FINDITEMA, (WPARAM)-1, (LPARAM)&find);
}

static void Set_Row_State(SORTABLE_LISTVIEW* pList, int nRow, UINT uState) {
    LVITEMA item = {};
    item.state = uState;
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // The mask limits the change to selection and focus; row -1 means every row.
    SendMessageA(pList->hList, LVM_SETITEMSTATE, (WPARAM)nRow, (LPARAM)&item);
}

void Select_Listview_Player(SORTABLE_LISTVIEW* pList, int nTeam, int nSlot) {
    int nRow = Find_Row_Of_Value(pList, nTeam * PLAYERS_PER_TEAM + nSlot);
    if (nRow < 0)
        return;
    // All rows are cleared first so that only the found row is selected and focused. For a player
    // who is not listed, nothing changes.
    Set_Row_State(pList, -1, 0);
    Set_Row_State(pList, nRow, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(pList->hList, nRow, FALSE);
}

int Get_Listview_Selected_Player(SORTABLE_LISTVIEW* pList, int* pTeam, int* pSlot) {
    // A null list counts as no selection: team -1 and slot NO_SELECTION_SLOT.
    int nValue = pList ? Get_Selected_Item_Value(pList) : -1;
    if (pTeam)
        *pTeam = nValue < 0 ? -1 : nValue / PLAYERS_PER_TEAM;
    if (pSlot)
        *pSlot = nValue < 0 ? NO_SELECTION_SLOT : nValue % PLAYERS_PER_TEAM;
    return nValue;
}

void Clear_Listview_Selection(SORTABLE_LISTVIEW* pList) {
    Set_Row_State(pList, -1, 0);
}

int Get_Listview_Top_Item(SORTABLE_LISTVIEW* pList) {
    int nRows = ListView_GetItemCount(pList->hList);
    for (int nRow = 0; nRow < nRows; nRow++) {
        RECT rc = {};
        // LVM_GETITEMRECT reads which part of the row to measure from left; here it is the whole
        // row.
        rc.left = LVIR_BOUNDS;
        // Rows scrolled above the view have small or negative tops. The first row lying further
        // down than the margin is the top row, and 0 is returned when no row does.
        if (SendMessageA(pList->hList, LVM_GETITEMRECT, (WPARAM)nRow, (LPARAM)&rc) &&
            rc.top > TOP_ITEM_MARGIN)
            return nRow;
    }
    return 0;
}

int Count_Listview_Visible_Rows(SORTABLE_LISTVIEW* pList) {
    RECT rcClient = {};
    GetClientRect(pList->hList, &rcClient);
    RECT rcRow = {0, 0, 0, ROW_DIALOG_UNITS};
    if (pList->hDialog)
        MapDialogRect(pList->hDialog, &rcRow);
    // With a dialog, the 8 units become pixels, so a 160-pixel client with 16-pixel rows gives 10
    // rows. Without a dialog, the 8 is taken as pixels.
    return rcRow.bottom > 0 ? (rcClient.bottom - rcClient.top) / rcRow.bottom : 0;
}
