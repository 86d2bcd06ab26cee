// Small steps the dialog tests share.
#include "common/dialog_steps.h"

#include <gtest/gtest.h>

#include "platform/test_api.h"

// The old text is removed with SetDlgItemTextA, not with keystrokes, so only the new text goes
// through typing.
void Replace_Box_Text(HWND hDlg, int nId, const std::string& stText) {
    SetDlgItemTextA(hDlg, nId, "");
    Test_Type_Into(hDlg, nId, stText);
}

void Press_Spin_Arrow(HWND hDlg, int nId, bool bUp) {
    HWND hSpin = GetDlgItem(hDlg, nId);
    RECT rc;
    GetClientRect(hSpin, &rc);
    // The press lands at mid-width, one pixel below the top for up or two above the bottom for
    // down; a 16x22 client area gives (8,1) or (8,20).
    const LPARAM at = MAKELPARAM(rc.right / 2, bUp ? 1 : rc.bottom - 2);
    SendMessageA(hSpin, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(hSpin, WM_LBUTTONUP, 0, at);
}

LONG Control_Font_Weight(HWND hDlg, int nId) {
    HFONT hFont = (HFONT)SendDlgItemMessageA(hDlg, nId, WM_GETFONT, 0, 0);
    LOGFONTA font = {};
    // Gives 0 when the control has no font or GetObjectA fills fewer bytes than a LOGFONTA.
    return hFont && GetObjectA(hFont, sizeof font, &font) == (int)sizeof font ? font.lfWeight : 0;
}

int Count_Shown_With_Caption(const std::string& stCaption) {
    int n = 0;
    // Each match adds 1 through the bool's conversion to int.
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        n += shown.stCaption == stCaption;
    return n;
}

int Count_Shown_With_Text(const std::string& stText) {
    int n = 0;
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        n += shown.stText == stText;
    return n;
}

bool Double_Click_Listview_Item(HWND hDlg, int nId, int nValue) {
    HWND hList = GetDlgItem(hDlg, nId);
    LVFINDINFOA find = {};
    find.flags = LVFI_PARAM;
    find.lParam = nValue;
    // LVFI_PARAM with a start of -1 searches from the first row for the item whose lParam equals
    // nValue.
    int nRow = hList ? (int)SendMessageA(hList, LVM_FINDITEMA, (WPARAM)-1, (LPARAM)&find) : -1;
    // The row is chosen through Test_Choose_Row first, so the dialog's handler finds it selected
    // when the notification arrives.
    if (nRow < 0 || !Test_Choose_Row(hDlg, nId, nRow))
        return false;
    NMITEMACTIVATE activate = {};
    activate.hdr.hwndFrom = hList;
    activate.hdr.idFrom = (UINT_PTR)nId;
    activate.hdr.code = NM_DBLCLK;
    activate.iItem = nRow;
    // The dialog gets NM_DBLCLK as a WM_NOTIFY directly; the list view itself receives no click.
    SendMessageA(hDlg, WM_NOTIFY, (WPARAM)nId, (LPARAM)&activate);
    return true;
}

std::vector<int> Listview_Item_Values(HWND hDlg, int nId) {
    std::vector<int> anValues;
    HWND hList = GetDlgItem(hDlg, nId);
    for (int nRow = 0; hList && nRow < ListView_GetItemCount(hList); nRow++) {
        LVITEMA item = {};
        item.mask = LVIF_PARAM;
        item.iItem = nRow;
        SendMessageA(hList, LVM_GETITEMA, 0, (LPARAM)&item);
        anValues.push_back((int)item.lParam);
    }
    return anValues;
}

std::vector<std::string> Combo_Items(HWND hDlg, int nId) {
    std::vector<std::string> astItems;
    int nCount = (int)SendDlgItemMessageA(hDlg, nId, CB_GETCOUNT, 0, 0);
    for (int nItem = 0; nItem < nCount; nItem++) {
        char szItem[256] = "";
        SendDlgItemMessageA(hDlg, nId, CB_GETLBTEXT, nItem, (LPARAM)szItem);
        astItems.push_back(szItem);
    }
    return astItems;
}

POINT Control_Screen_Middle(HWND hDlg, int nId) {
    RECT rc = {};
    GetWindowRect(GetDlgItem(hDlg, nId), &rc);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

std::vector<uint32_t> Dialog_Colours_At(HWND hDlg, const std::vector<POINT>& aPoints,
                                        const std::string& stPngPath) {
    RECT rcDialog;
    GetWindowRect(hDlg, &rcDialog);
    int nWidth = 0, nHeight = 0;
    std::vector<uint32_t> aPixels;
    EXPECT_TRUE(Test_Snapshot_Dialog(hDlg, stPngPath));
    EXPECT_TRUE(Test_Read_Png(stPngPath, &nWidth, &nHeight, &aPixels));
    std::vector<uint32_t> aColours;
    for (POINT pt : aPoints) {
        // Screen points are made relative to the window rectangle, since the snapshot includes
        // frame and caption; (310,220) on a dialog at (300,200) reads pixel (10,20).
        int x = pt.x - rcDialog.left, y = pt.y - rcDialog.top;
        bool bInside = x >= 0 && y >= 0 && x < nWidth && y < nHeight;
        EXPECT_TRUE(bInside) << x << "," << y;
        // Pixels are row-major, so (x,y) sits at y*nWidth+x; an outside point yields 0 after its
        // failed expectation.
        aColours.push_back(bInside ? aPixels[(size_t)y * nWidth + x] : 0);
    }
    return aColours;
}
