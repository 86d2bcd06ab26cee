// The interface table the shell looks its higher folders up in: every dialog procedure by
// template id, the main window's pages and the commands and services of the pages, the dialogs
// and the setup. The program's start installs it before the shell runs.
#include "dialogs/dialogs.h"
#include "game/game.h"
#include "pages/pages.h"
#include "resources/resource.h"
#include "setup/setup.h"
#include "shell/shell.h"

// Each row maps a dialog template id to its procedure. Several templates share one procedure:
// sortable stats, free agents and the college draft use the same one, and four stat-choice
// templates share Choose_Stat_Dialog_Proc.
static const DIALOG_ENTRY kDialogTable[] = {
    {IDD_ABOUT, About_Dialog_Proc},
    {IDD_SIMULATION_TOOL, Season_Simulator_Dialog_Proc},
    {IDD_NEW_GAME, New_Game_Dialog_Proc},
    {IDD_WELCOME, Welcome_Dialog_Proc},
    {IDD_TRADES, Trades_Dialog_Proc},
    {IDD_SORTABLE_STATS, Sortable_Stats_Dialog_Proc},
    {IDD_EXPENSES, Expenses_Dialog_Proc},
    {IDD_RESUME_GAME, Resume_Game_Dialog_Proc},
    {IDD_OFFENSE, Offense_Depth_Chart_Dialog_Proc},
    {IDD_SAVE_GAME, Save_Game_Dialog_Proc},
    {IDD_SCOUTING_REPORT, Scouting_Report_Dialog_Proc},
    {IDD_DEFENSE, Defense_Depth_Chart_Dialog_Proc},
    {IDD_FREE_AGENTS, Sortable_Stats_Dialog_Proc},
    {IDD_OTHER_TEAM, Other_Team_Dialog_Proc},
    {IDD_CONTRACT_OFFER, Contract_Offer_Dialog_Proc},
    {IDD_CONCESSIONS, Concessions_Dialog_Proc},
    {IDD_TICKETS, Tickets_Dialog_Proc},
    {IDD_CHANGE_POSITION, Change_Position_Dialog_Proc},
    {IDD_TRADE_OFFER_RESPONSE, Trade_Offer_Response_Dialog_Proc},
    {IDD_HALL_OF_FAME, Hall_Of_Fame_Dialog_Proc},
    {IDD_FIND_PLAYERS, Find_Players_Dialog_Proc},
    {IDD_CHOOSE_STAT, Choose_Stat_Dialog_Proc},
    {IDD_LEADER_HEADING, Choose_Stat_Dialog_Proc},
    {IDD_CHOOSE_STAT_B, Choose_Stat_Dialog_Proc},
    {IDD_STADIUM_EDITOR, Stadium_Editor_Dialog_Proc},
    {IDD_OPTIONS, Options_Dialog_Proc},
    {IDD_TRADE_HINT, Trade_Hint_Dialog_Proc},
    {IDD_EDIT_PLAYER, Edit_Player_Dialog_Proc},
    {IDD_TRADE_OFFER, Trade_Offer_Dialog_Proc},
    {IDD_PRINT, Print_Dialog_Proc},
    {IDD_DID_YOU_KNOW, Did_You_Know_Dialog_Proc},
    {IDD_INJURY_CONTINGENCY, Injury_Contingency_Dialog_Proc},
    {IDD_LEAGUE_EDITOR, League_Editor_Dialog_Proc},
    {IDD_CITY_EDITOR, City_Editor_Dialog_Proc},
    {IDD_RENAME_CITY, Rename_City_Dialog_Proc},
    {IDD_SPECIAL_TEAMS, Special_Teams_Dialog_Proc},
    {IDD_CHOOSE_STAT_C, Choose_Stat_Dialog_Proc},
    {IDD_DATABASE_NOTES, Database_Notes_Dialog_Proc},
    {IDD_START_FANTASY_DRAFT, Start_Fantasy_Draft_Dialog_Proc},
    {IDD_FANTASY_DRAFT_ORDER, Fantasy_Draft_Order_Dialog_Proc},
    {IDD_COLLEGE_DRAFT, Sortable_Stats_Dialog_Proc},
    {IDD_STAT_COLUMN_CHOOSER, Stat_Column_Chooser_Dialog_Proc},
    {IDD_TRADING_BLOCK, Trading_Block_Dialog_Proc},
    {IDD_HISTORY, History_Dialog_Proc},
    {IDD_ADVANCED_TOOLS, Advanced_Tools_Dialog_Proc},
    {IDD_PLAY_MULTIPLE_SEASONS, Play_Multiple_Seasons_Dialog_Proc},
    {IDD_GAME_MATCHUP, Game_Matchup_Dialog_Proc},
    {IDD_VIEW_ENCYCLOPEDIA, View_Encyclopedia_Dialog_Proc},
    {IDD_CHOOSE_EXPORT_FOLDER, Choose_Export_Folder_Dialog_Proc},
    {IDD_PLAYBOOK_EDITOR, Playbook_Editor_Dialog_Proc},
    {IDD_SAVE_PLAYBOOK, Save_Playbook_Dialog_Proc},
    {IDD_LOAD_PLAYBOOK, Load_Playbook_Dialog_Proc},
    {IDD_NEW_VERSION, New_Version_Dialog_Proc},
    {IDD_EDIT_RATINGS, Edit_Ratings_Dialog_Proc},
    {IDD_USER_MESSAGE, User_Message_Dialog_Proc},
};

// nDialogs is computed from the table's size, so adding a row needs no other change. Designated
// initializers must follow the struct's member order, and any member not named is
// zero-initialized.
static const INTERFACE_TABLE kInterfaceEntries = {
    .pDialogs = kDialogTable,
    .nDialogs = (int)(sizeof kDialogTable / sizeof kDialogTable[0]),
    .pFindMainPage = Find_Main_Page,
    .pShowNewsPage = Show_News_Page,
    .pShowPageOnScreen = Show_Page_On_Screen,
    .pPaintNewsPage = Paint_News_Page,
    .pRecordNewsPageArea = Record_News_Page_Area,
    .pPrepareShownPageFigures = Prepare_Shown_Page_Figures,
    .pClearFieldPlayerTables = Clear_Field_Player_Tables,
    .pHandleGameScreenCommand = Handle_Game_Screen_Command,
    .pDrawLiveScore = Draw_Live_Score_Lines,
    .pRunWatchedGameStep = Run_Watched_Game_Step,
    .pOpenContractOffer = Open_Contract_Offer_Dialog,
    .pStartTradeOfferForPlayer = Start_Trade_Offer_For_Player,
    .pRefreshPlayerList = Refresh_Sortable_Stats_List,
    .pRunGameMatchup = Run_Game_Matchup_Dialog,
    .pConfirmRetirement = Confirm_Retirement,
    .pConfirmSaveChanges = Confirm_Save_Changes,
    .pOpenSaveGameDialog = Open_Save_Game_Dialog,
    .pStopPlayWithMessage = Stop_Play_With_Message,
    .pShowBuildDate = Show_Build_Date,
    .pImportOldSavedGames = Import_Old_Saved_Games,
    .pEnsureFameFile = Ensure_Fame_File,
    .pSetFameFileValue = Set_Fame_File_Value,
    .pShowUpdateReminder = Show_Update_Reminder,
};

// The table is static and const, so the address handed over stays valid for the whole run.
void Install_Interface_Entries(void) {
    Install_Interface_Table(&kInterfaceEntries);
}
