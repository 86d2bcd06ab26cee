// Game setup, editors and tools dialogs: new, saved and resumed games, options, cities,
// playbooks and the other tools. What other subsystems may call.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "core/core.h"
#include "platform/windows.h"

// ---- the interface table (interface_entries.cpp) ------------------------------------------------
// Gives the shell every dialog procedure, page procedure and command of the pages, the dialogs
// and the setup (shell/interface_table.h); the program's start calls it before the shell runs.
void Install_Interface_Entries(void);

// ---- dialog procedures --------------------------------------------------------------------------
INT_PTR New_Game_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Resume_Game_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Save_Game_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Other_Team_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Hall_Of_Fame_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Choose_Stat_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Options_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Print_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Did_You_Know_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Injury_Contingency_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR City_Editor_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Rename_City_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Database_Notes_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR History_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Advanced_Tools_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Play_Multiple_Seasons_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Game_Matchup_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR View_Encyclopedia_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Choose_Export_Folder_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Playbook_Editor_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Save_Playbook_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Load_Playbook_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR New_Version_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Season_Simulator_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);

// ---- the city editor (city_editor_dialog.cpp) ----------------------------------------------------
void Format_City_Degrees(int nThousandths, char* szOut, int nSize);  // -74006: "-74.006"
int Parse_City_Degrees(const char* szText, int* pThousandths);       // 0 when not a number

// ---- the export folder (export_folder_dialog.cpp) -----------------------------------------------
#define EXPORT_FOLDER_SIZE 2048
extern char gEncyclopediaFolder[EXPORT_FOLDER_SIZE];  // where the encyclopedia is exported
extern char gBrowseFolder[EXPORT_FOLDER_SIZE];        // the folder Choose Export Folder shows
void Build_Folder_Path(const char* szEntry, char* szOut, int nSize);

// ---- Advanced Tools (advanced_tools_dialog.cpp) --------------------------------------------------
void Do_Clear_Injuries(void);   // and tells how many
int Clear_Output_Folder(void);  // the files removed from "Output"

// ---- a season database build run from Advanced Tools (database_build_run.cpp) -----------------
// Asks before it replaces an open game and offers it for saving (0 when the user declines or
// cancels), then Build_League_As_New_Game of the kind (DATABASE_BUILD_*, game/game.h) and the
// started game on the screen. The databases built.
int Run_Database_Build(int nKind, int nYear);

// ---- playbook files (playbook_load_dialog.cpp, playbook_save_dialog.cpp, playbook_plays_csv.cpp)
// The dialogs work on the dialog team's playbook of side gPlaybookSide.
void Fill_Playbook_File_List(HWND hDlg);
int Load_Selected_Playbook(HWND hDlg, int nTeam);  // the reader's result; 0 when none is selected
void Show_Playbook_Analysis(HWND hDlg);
void Clear_Playbook_Analyzer(HWND hDlg);
void Set_Playbook_Name(const char* szName);     // at most 37 characters kept
int Is_Bare_Playbook_Name(const char* szName);  // a file name with no folder part and no ".."
// Closes hDlg (when given) with 1 unless the file could not be made; PLAYBOOK_WRITE_RESULT.
int Write_Playbook_File(const char* szPath, HWND hDlg);
int Export_Playbook_Plays_CSV(const char* szFile);  // 1 when written
void Export_And_Open_Playbook_Plays(HWND hWnd);

// ---- the Options dialog (options_dialog.cpp) ----------------------------------------------------
void Load_Options_Controls(HWND hDlg);
void Store_Options_Controls(HWND hDlg);
void Show_Options_Texts(HWND hDlg);
void Fill_Skin_List(HWND hCombo);  // "Skin: <folder>" per folder under "Skins"
void Apply_Skin_Choice(HWND hDlg);
void Fill_Difficulty_List(HWND hDlg);      // combo 1008, the stored level selected
void Fill_Reversion_List(HWND hDlg);       // combo 1011
void Show_Special_Tool_Button(HWND hDlg);  // button 10 only in builds tagged for the tools

// ---- leaving an unsaved league (save_prompt.cpp) ------------------------------------------------
int Open_Save_Game_Dialog(HWND hParent);
int Confirm_Save_Changes(HWND hParent);  // 1 when the caller may go on

// ---- the game matchup dialog (game_matchup.cpp) ------------------------------------------------
#define MATCHUP_UNITS 5  // Running, Passing, Run Defense, Pass Defense, Special Teams

// ---- the game matchup dialog --------------------------------------------------------------------
void Run_Game_Matchup_Dialog(int nHome, int nVisitor);
int Get_Unit_Stars(int nBetterTeams, int nTeams);  // 5 for the best unit .. 1 for the worst
void Compute_Unit_Stars(uint8_t* pStars, int nTeam);
// "... favored by ..." or "Vegas Line: Pick 'em" of a spread in tenths (positive: the visitor).
void Format_Point_Spread(int nVisitor, int nHome, int nSpread, char* szOut, int nSize);

// ---- needed by app-startup (startup_services.cpp) ------------------------------------------------
int Import_Old_Saved_Games(void);  // non-zero when saved games of earlier editions were found
void Show_Update_Reminder(void);   // the start-up reminder to look for a newer version
void Show_Build_Date(HWND hDlg);   // the program file's date in the About box
// ---- needed by the main window
// Shows the text with "Please try again once this day is completed." and stops the running
// advance after the current day.
void Stop_Play_With_Message(const char* szCaption, const char* szText);

// ---- the league's history and the encyclopedia (history_dialog.cpp, view_encyclopedia_dialog.cpp)
// "5th (division)" ... "Super Bowl Champion" for a season's finish code; "" for another code.
void Format_Finish_Text(int nTeam, int nCode, char* szOut, int nSize);
void Read_Encyclopedia_Settings(char* szFolder, int nFolderSize, char* szDesign, int nDesignSize);
int Save_Encyclopedia_Settings(const char* szFolder, const char* szDesign);
int Export_HTML_Encyclopedia(HWND hDlg);
