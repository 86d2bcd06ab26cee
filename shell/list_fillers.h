// The list and combo box fillers the dialogs share.
#pragma once

#include "core/core.h"
#include "platform/windows.h"

// ---- list and combo boxes (list_fillers.cpp) ----------------------------------------------------
#define GRADE_NAME_COUNT 14
extern const char* const GRADE_NAMES[GRADE_NAME_COUNT];
extern int gDialogWidthFactor;

void Reset_List_Box(HWND hList);
void Reset_Combo_Box(HWND hCombo);
void Fill_Team_List(HWND hDlg);
void Fill_Percent_Combo(HWND hCombo);
// The grade names from the first grade to the last, both included.
void Fill_Grade_Combo(HWND hCombo, int nFirstGrade, int nLastGrade);
void Fill_Stat_Period_Combo(HWND hDlg);
void Check_Stat_Period_Button(HWND hDlg);
void Cut_At_Char(char* szText, char ch);
void Strip_Extension(char* szText);
void Strip_List_Box_Extensions(HWND hList);
void Strip_Combo_Box_Extensions(HWND hCombo);
int Measure_Dialog_Width_Factor(HWND hDlg);
int Scale_Tab_Stops(int* pTabs, int nCount);
