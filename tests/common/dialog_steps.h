// Small steps the dialog tests share.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "platform/windows.h"

// Empties an edit box, then types the text into it as a user would.
void Replace_Box_Text(HWND hDlg, int nId, const std::string& stText);
// Presses a spin's up or down arrow with the mouse and lets it go, as a user would.
void Press_Spin_Arrow(HWND hDlg, int nId, bool bUp);
// How many message boxes and dialogs of the transcript carry the caption, or the text.
int Count_Shown_With_Caption(const std::string& stCaption);
int Count_Shown_With_Text(const std::string& stText);
// Clicks the row of the list view holding the item value, then tells the dialog of a double
// click on it as the list view does; false when no row holds the value.
bool Double_Click_Listview_Item(HWND hDlg, int nId, int nValue);
// The item values of a list view's rows, in their order.
std::vector<int> Listview_Item_Values(HWND hDlg, int nId);
// The texts of a combo box's items, in their order.
std::vector<std::string> Combo_Items(HWND hDlg, int nId);
// The weight of the font a control shows (FW_BOLD for the dialogs' own); 0 without one.
LONG Control_Font_Weight(HWND hDlg, int nId);
// The middle of a control, in screen coordinates.
POINT Control_Screen_Middle(HWND hDlg, int nId);
// The colours (0x00RRGGBB) the open dialog shows at the points given in screen coordinates, read
// from its picture (frame and caption included), which is kept as stPngPath; a point outside the
// picture fails the test.
std::vector<uint32_t> Dialog_Colours_At(HWND hDlg, const std::vector<POINT>& aPoints,
                                        const std::string& stPngPath);
