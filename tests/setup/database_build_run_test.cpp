// The season database builds of Advanced Tools over the fixture league: the open game offered for
// saving first, a build that makes no league puts the game back, a built season starts as a game.
#include <gtest/gtest.h>
#include <math.h>

#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "common/text_files.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_build_inputs.h"
#include "fixtures/fixture_league.h"
#include "game/game.h"
#include "pages/pages.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "season/season.h"
#include "setup/setup.h"
#include "shell/shell.h"
#include "tools/tools.h"

namespace {

#define AT_MODERN_DATABASE 12
#define BUILT_YEAR 2021
#define BUILT_FILE "databases/universe-2021.dat"

class DatabaseBuildRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gDatabaseLoaded = 1;
    }

    void TearDown() override {
        gDatabaseLoaded = 0;
    }

    // The base universe (the fixture itself), the league file and the fixture's teams; with
    // bPlayers also the import set written from the fixture's players.
    static void Write_Build_Inputs(bool bTeams, bool bPlayers, int nYear = BUILT_YEAR) {
        Write_Build_Inputs_Of(bTeams ? Fixture_Team_Numbers() : std::vector<int>(), bPlayers,
                              nYear);
    }

    static void Write_Build_Inputs_Of(const std::vector<int>& anTeams, bool bPlayers,
                                      int nYear = BUILT_YEAR) {
        Platform_Make_Directory("Databases");
        ASSERT_EQ(Save_Game_File(DEFAULT_UNIVERSE_FILE_NAME), SAVE_OK);
        ASSERT_TRUE(Write_Fixture_Build_Inputs(nYear, anTeams, bPlayers));
    }

    // The build is let replace the open game.
    static void Press_Create_Modern_Database() {
        Test_Answer_Message_Box_With_Caption("Create Database", IDYES);
        Test_Script_Dialog(IDD_ADVANCED_TOOLS,
                           [](HWND hDlg) { Test_Click_Control(hDlg, AT_MODERN_DATABASE); });
        Do_Dialog(NULL, IDD_ADVANCED_TOOLS, 0);
    }

    static std::string Nickname(int nTeam) {
        char szName[TEAM_STRING_SIZE];
        Get_Team_String(szName, (int)sizeof szName, nTeam, TEAM_NICKNAME);
        return szName;
    }

    static bool Built_File_Exists() {
        return File_Exists(BUILT_FILE) != 0;
    }
};

// Cancel on the question whether to save the changed game: nothing is built or replaced.
TEST_F(DatabaseBuildRunTest, CancellingTheSaveQuestionBuildsNothing) {
    Write_Build_Inputs(true, true);
    Set_Team_String(3, TEAM_NICKNAME, "Edited");
    Forget_League_Mark();
    Test_Answer_Message_Box_With_Caption("Game Not Saved", IDCANCEL);
    Press_Create_Modern_Database();
    EXPECT_EQ(Count_Shown_With_Caption("Game Not Saved"), 1);
    EXPECT_FALSE(Built_File_Exists());
    EXPECT_EQ(Nickname(3), "Edited");
}

// The teams file makes no team: the build cleared the league, and the open game comes back.
TEST_F(DatabaseBuildRunTest, ABuildThatMakesNoLeaguePutsTheGameBack) {
    Write_Build_Inputs(false, false);
    Set_Team_String(3, TEAM_NICKNAME, "Kept");
    int nPlayerId = Get_Player_ID(5, 10);
    Test_Answer_Message_Box_With_Caption("Game Not Saved", IDNO);
    Press_Create_Modern_Database();
    EXPECT_EQ(Count_Shown_With_Caption("Database Not Built"), 1);
    EXPECT_EQ(Count_Shown_With_Caption("Create Modern Database"), 0);
    EXPECT_EQ(Count_Active_Teams(), FIXTURE_TEAM_COUNT);
    EXPECT_EQ(Nickname(3), "Kept");
    EXPECT_EQ(Get_Player_ID(5, 10), nPlayerId);
}

// A season of one team is built and saved, but it is no league to play: the open game comes back.
TEST_F(DatabaseBuildRunTest, ABuiltLeagueOfOneTeamPutsTheGameBack) {
    Write_Build_Inputs_Of({0}, true);
    Set_Team_String(3, TEAM_NICKNAME, "Kept");
    Test_Answer_Message_Box_With_Caption("Game Not Saved", IDNO);
    Press_Create_Modern_Database();
    EXPECT_TRUE(Built_File_Exists());
    EXPECT_EQ(Count_Active_Teams(), FIXTURE_TEAM_COUNT);
    EXPECT_EQ(Nickname(3), "Kept");
    EXPECT_EQ(gDatabaseLoaded, 1);
}

// A season built from the fixture's import set is saved and runs as a new game at its kickoff,
// its teams re-sorted, with a new game's draft pool and skin; the reminder follows.
TEST_F(DatabaseBuildRunTest, ABuiltSeasonStartsAsANewGame) {
    Write_Build_Inputs(true, true);
    gUserTeam = 3;  // the game before ran another team
    Set_Skin_Name("ice");
    Test_Answer_Message_Box_With_Caption("Game Not Saved", IDNO);
    Press_Create_Modern_Database();
    EXPECT_TRUE(Built_File_Exists());
    EXPECT_EQ(Count_Shown_With_Text("Reminder: You must start a New Game to load the new "
                                    "database."),
              1);
    char szStadium[TEAM_STRING_SIZE];
    Get_Team_String(szStadium, (int)sizeof szStadium, 0, TEAM_HOME_LOCATION);
    EXPECT_NE(std::string(szStadium).find(" Field"), std::string::npos);  // the teams file's
    EXPECT_EQ(Get_Season_Year(), BUILT_YEAR);
    EXPECT_EQ(gCurrentWeek, 0);
    EXPECT_EQ(Count_Active_Teams(), FIXTURE_TEAM_COUNT);
    EXPECT_GE(Count_Players(0, ALL_ROSTERS), 45);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CONTROL), CONTROL_HUMAN);
    EXPECT_EQ(gDatabaseLoaded, 1);
    EXPECT_GT(Count_Draft_Pool_Players(), 0);
    char szSkin[64];
    Get_Skin_Name(szSkin, sizeof szSkin);
    EXPECT_STREQ(szSkin, "earth");
    // The person runs the first team, the others the computer; the standings show.
    EXPECT_EQ(gUserTeam, 0);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_CONTROL), CONTROL_COMPUTER);
    EXPECT_EQ(gCurrentPage, STANDINGS_PAGE);
}

// A built season opens again as it was written: nothing of it is mended and no box is shown. A
// player no team drafted is built as one never drafted.
TEST_F(DatabaseBuildRunTest, ABuiltSeasonLoadsWithNoRepairAndNoBox) {
    const int nTeam = 2, nSlot = 5;
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_RECORD, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_PICK, -1);
    const int nPlayerId = Get_Player_ID(nTeam, nSlot);
    Write_Build_Inputs(true, true);
    ASSERT_EQ(Create_Universe_For_Year(BUILT_YEAR), BUILD_OK);
    Test_Clear_Transcript();
    ASSERT_EQ(Load_Universe(BUILT_FILE), 1);
    for (const TEST_SHOWN& shown : Test_Get_Transcript()) {  // the draft's inputs are not here
        EXPECT_NE(shown.stCaption, "Load Game Warning") << shown.stText;
        EXPECT_NE(shown.stCaption, "Read Error") << shown.stText;
    }
    int nFoundTeam = NO_TEAM, nFoundSlot = NO_PLAYER;
    ASSERT_TRUE(Get_Player_By_ID(&nFoundTeam, &nFoundSlot, nPlayerId));
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nFoundTeam, nFoundSlot, VITAL_DRAFT_RECORD), 0);
}

// Two teams with players are the least league that plays: it starts as the new game, its bars
// and its season in the main window.
TEST_F(DatabaseBuildRunTest, ABuiltLeagueOfTwoTeamsStartsAsANewGame) {
    Write_Build_Inputs_Of({0, 1}, true);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "BuildRunMainWindow";
    RegisterClassA(&wc);
    gMainWindow = CreateWindowExA(0, wc.lpszClassName, "Before", WS_POPUP | WS_VISIBLE, 0, 0, 1024,
                                  700, NULL, NULL, NULL, NULL);
    Test_Answer_Message_Box_With_Caption("Game Not Saved", IDNO);
    Press_Create_Modern_Database();
    char szTitle[256] = "";
    GetWindowTextA(gMainWindow, szTitle, (int)sizeof szTitle);
    const bool bBars = gButtonBar != NULL;
    Destroy_Button_Bar();
    DestroyWindow(gMainWindow);
    gMainWindow = NULL;
    EXPECT_EQ(Count_Active_Teams(), 2);
    EXPECT_GE(Count_Players(0, ALL_ROSTERS), 45);
    EXPECT_EQ(Get_Season_Year(), BUILT_YEAR);
    EXPECT_EQ(gCurrentPage, STANDINGS_PAGE);
    EXPECT_TRUE(bBars);
    EXPECT_NE(std::string(szTitle).find(std::to_string(BUILT_YEAR)), std::string::npos) << szTitle;
}

// Before 2015 every built payroll is scaled to 95 % of the year's cap; from 2015 the payrolls are
// left as the players' contracts make them.
TEST_F(DatabaseBuildRunTest, PayrollsBuiltBefore2015AreScaledToTheCap) {
    for (int nYear : {2014, 2015}) {
        SCOPED_TRACE(nYear);
        Build_Fixture_League();
        Write_Build_Inputs(true, true, nYear);
        ASSERT_EQ(Create_Universe_For_Year(nYear), BUILD_OK);
        const double fTarget = Get_Season_Salary_Cap(nYear) * 0.95;
        int nNear = 0;
        for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++)
            nNear += fabs(Get_Team_Financial_Stat(nTeam, FIN_PAYROLL) * 1000.0 - fTarget) <
                     fTarget * 0.005;
        EXPECT_EQ(nNear, nYear < 2015 ? Count_Active_Teams() : 0);
    }
}

}  // namespace
