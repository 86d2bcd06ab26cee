// The New Game dialog: the difficulty levels offered, the easiest chosen, and the manager's name
// from the fame file; the option boxes that exclude each other; a season chosen after another over
// two small installed seasons; Replay Mode in the last historical season; the league work behind
// it: a team's notable players, the options applied and the game started.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "core/host_services.h"
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "game/game.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "shell/shell.h"

namespace {

TEST(NewGameDialogTest, OffersTheFourDifficultiesAndTheKnownName) {
    Test_Reset_Platform();
    static FAME_RECORD record;
    ASSERT_EQ(Ensure_Fame_File(), 1);
    ASSERT_EQ(Read_Checked_Fame_File(&record), FAME_READ_OK);
    safe_strncpy(record.szUserName, "Pat Doe", sizeof record.szUserName);
    ASSERT_TRUE(Write_Fame_File(&record));
    HWND hOwner = CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW, 40, 30, 900, 700,
                                  nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hOwner, nullptr);
    std::vector<std::string> aLevels;
    std::string stName;
    int nChosen = -1;
    LONG nWeight = 0;
    RECT rcDialog = {}, rcOwner = {};
    Test_Script_Dialog(IDD_NEW_GAME, [&](HWND hDlg) {
        aLevels = Combo_Items(hDlg, IDC_NEW_GAME_DIFFICULTY);
        nChosen = Test_Control_Selection(hDlg, IDC_NEW_GAME_DIFFICULTY);
        stName = Test_Control_Text(hDlg, IDC_NEW_GAME_NAME);
        nWeight = Control_Font_Weight(hDlg, IDCANCEL);
        GetWindowRect(hDlg, &rcDialog);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Open_Dialog(hOwner, IDD_NEW_GAME);
    EXPECT_EQ(aLevels, (std::vector<std::string>{"Fan", "Coach", "Head Coach", "Vanto"}));
    EXPECT_EQ(nChosen, 0);
    EXPECT_EQ(stName, "Pat Doe");
    // It sits centred on its owner, in the bold dialog font.
    ASSERT_TRUE(GetWindowRect(hOwner, &rcOwner));
    EXPECT_LE(abs((rcDialog.left + rcDialog.right) - (rcOwner.left + rcOwner.right)), 1);
    EXPECT_LE(abs((rcDialog.top + rcDialog.bottom) - (rcOwner.top + rcOwner.bottom)), 1);
    EXPECT_EQ(nWeight, FW_BOLD);
}

// A team's notable players score their potential and overall together at 110 or more: past his
// prime a receiver's potential is his overall. Two receivers are left on the team, one above the
// line and one just below it, and a passer whose career completions, a fiftieth of a point each,
// just make up what he lacks.
TEST(NewGameDialogTest, NotablePlayersScoreAtLeast110) {
    Test_Reset_Platform();
    Build_Fixture_League();
    const int nTeam = 5;
    std::vector<int> anReceivers;
    int nPasser = -1;
    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++) {
        if (Fixture_Slot_Position(nSlot) == POS_WR && anReceivers.size() < 2)
            anReceivers.push_back(nSlot);
        else if (Fixture_Slot_Position(nSlot) == POS_QB && nPasser < 0)
            nPasser = nSlot;
        else
            Clear_Player(nTeam, nSlot);
    }
    ASSERT_GE(nPasser, 0);
    auto Score = [&](int nSlot, int nPosition, float fRating) {
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_PRIME_START, 20);
        for (int nRating = 0; nRating < RATING_COUNT; nRating++)
            Set_Player_Rating(nTeam, nSlot, fRating, nRating);
        return (int)Get_Player_Potential(nTeam, nSlot) +
               (int)Compute_Position_Rating(nTeam, nSlot, nPosition);
    };
    ASSERT_GE(Score(anReceivers[0], POS_WR, 90), 110);
    float fRating = 30;
    while (Score(anReceivers[1], POS_WR, fRating) < 100)
        fRating += 0.5f;
    ASSERT_LT(Score(anReceivers[1], POS_WR, fRating), 110);
    int nPasserShort = 110 - Score(nPasser, POS_QB, 45);
    ASSERT_GT(nPasserShort, 0);
    Set_Player_Stat(nTeam, nPasser, SEASON_CAREER, OFF_COMPLETIONS, nPasserShort * 50);
    int anSlots[NOTABLE_PLAYER_LINES];
    ASSERT_EQ(Find_Notable_Players(nTeam, anSlots), 2);
    EXPECT_EQ(anSlots[0], anReceivers[0]);
    EXPECT_EQ(anSlots[1], nPasser);
}

// Equal markets give every city and then every team the same footing.
TEST(NewGameDialogTest, EqualMarketsOptionEqualizesTheFinancesToo) {
    Test_Reset_Platform();
    Build_Fixture_League();
    const int kEqualized[] = {FIN_CASH, 62};
    for (int nStat : kEqualized)
        Set_Team_Financial_Stat(6, nStat, Get_Team_Financial_Stat(7, nStat) / 2 + 1);
    const NEW_GAME_OPTIONS options = {0, 0, 1};
    Apply_New_Game_Options(&options);
    for (int nStat : kEqualized)
        EXPECT_EQ(Get_Team_Financial_Stat(6, nStat), Get_Team_Financial_Stat(7, nStat)) << nStat;
}

// Fictional players are made up: a player keeps his id under a new name, and the season is held
// to 17 games.
TEST(NewGameDialogTest, FictionalPlayersOptionRenamesThePlayers) {
    Test_Reset_Platform();
    Build_Fixture_League();
    Set_Universe_Stat(UNIVERSE_SEASON_GAMES, 18);
    char szBefore[TEXT_BUFFER_SIZE], szAfter[TEXT_BUFFER_SIZE];
    Get_Player_Full_Name(3, 0, szBefore, sizeof szBefore);
    int nId = Get_Player_ID(3, 0);
    const NEW_GAME_OPTIONS options = {1, 0, 0};
    Apply_New_Game_Options(&options);
    int nTeam, nSlot;
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId));
    Get_Player_Full_Name(nTeam, nSlot, szAfter, sizeof szAfter);
    EXPECT_STRNE(szBefore, szAfter);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_SEASON_GAMES), 17);
}

// After the shuffle the computer's teams take the defensive scheme their new rosters suit: from
// the 4-3 all round, some go over to the 3-4.
TEST(NewGameDialogTest, ShuffledComputerTeamsTakeTheSchemeOfTheirRosters) {
    Test_Reset_Platform();
    Build_Fixture_League();
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        Set_Team_Stat(nTeam, TEAM_DEFENSIVE_SCHEME, 0);
    const NEW_GAME_OPTIONS options = {0, 1, 0};
    Apply_New_Game_Options(&options);
    int nThreeFour = 0;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        nThreeFour += Get_Team_Stat(nTeam, TEAM_DEFENSIVE_SCHEME) == 1;
    EXPECT_GT(nThreeFour, 0);
    EXPECT_LT(nThreeFour, FIXTURE_TEAM_COUNT);
}

// Starting a game steps the "Setting Up Database" bar 30 times its unit, with the contracts made
// anew (up to 2014) or not: 25 of its own, of which the contracts' ten, and the depth charts' five.
// With the download shown the bar is the photos' and logos' one of 100, the photos' 70 steps
// besides the 30. The salary cap is that of the season's year, the universe's last home games are
// cleared and the skin is the earth one.
const char* gszCountedBar;
int gnSetupRange, gnSetupStepped, gbSetupShown;

TEST(NewGameDialogTest, AStartedGameStepsItsProgressAndClearsTheLastHomeGames) {
    HOST_SERVICES counting = *Host();
    counting.pOpenProgress = [](const char* szCaption, int nSteps) {
        gbSetupShown = strcmp(szCaption, gszCountedBar) == 0;
        if (gbSetupShown)
            gnSetupRange = nSteps;
        return 1;
    };
    counting.pStepProgress = [](int nSteps) { gnSetupStepped += gbSetupShown ? nSteps : 0; };
    counting.pCloseProgress = [] { gbSetupShown = 0; };
    const struct {
        int nFirstYear, bShowDownload;
        const char* szBar;
        int nRange, nCap;
    } kCases[] = {
        {FIXTURE_FIRST_YEAR, 0, "Setting Up Database", 25, 182500000},
        {2010, 0, "Setting Up Database", 25, 128000000},
        {FIXTURE_FIRST_YEAR, 1, "Downloading Player Photos and Team Logos", 100, 182500000},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nFirstYear << " " << c.szBar);
        Test_Reset_Platform();
        Build_Fixture_League();
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, c.nFirstYear);
        Set_Team_Financial_Stat(3, FIN_LAST_GATE, 5000);
        Set_Team_Financial_Stat(3, FIN_LAST_ATTENDANCE, 60000);
        Set_Universe_Stat(UNIVERSE_SALARY_CAP, 1000000);
        Set_Skin_Name("ice");
        const HOST_SERVICES kept = *Host();
        gszCountedBar = c.szBar;
        gnSetupRange = 0;
        gnSetupStepped = 0;
        Set_Host_Services(&counting);
        Start_Game(c.bShowDownload);
        Set_Host_Services(&kept);
        EXPECT_EQ(gnSetupRange, c.nRange);
        EXPECT_EQ(gnSetupStepped, c.bShowDownload ? 100 : 30);
        EXPECT_EQ(Get_Team_Financial_Stat(3, FIN_LAST_GATE), 0);
        EXPECT_EQ(Get_Team_Financial_Stat(3, FIN_LAST_ATTENDANCE), 0);
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_SALARY_CAP), c.nCap);
        char szSkin[64];
        Get_Skin_Name(szSkin, sizeof szSkin);
        EXPECT_STREQ(szSkin, "earth");
    }
}

// A league the database builder made starts with its players' careers kept as built: the setting
// is on through every step of the start, and afterwards back as the league had it.
TEST(NewGameDialogTest, ABuiltGameStartsKeepingItsRatingsAndLeavesTheSettingAsItWas) {
    static int nStepsKept, nStepsNotKept;
    HOST_SERVICES watching = *Host();
    watching.pStepProgress = [](int) {
        (Get_Universe_Stat(UNIVERSE_KEEP_RATINGS) ? nStepsKept : nStepsNotKept)++;
    };
    for (int nSetting : {0, 1}) {
        SCOPED_TRACE(nSetting);
        Test_Reset_Platform();
        Build_Fixture_League();
        Set_Universe_Stat(UNIVERSE_KEEP_RATINGS, nSetting);
        nStepsKept = nStepsNotKept = 0;
        const HOST_SERVICES kept = *Host();
        Set_Host_Services(&watching);
        Start_Built_Game();
        Set_Host_Services(&kept);
        EXPECT_GT(nStepsKept, 0);
        EXPECT_EQ(nStepsNotKept, 0);
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_KEEP_RATINGS), nSetting);
    }
}

// Shuffled players exclude the fantasy draft and the fictional players; the box checked last wins.
TEST(NewGameDialogTest, ShuffleExcludesTheDraftAndTheFictionalPlayers) {
    struct CASE {
        int idFirst, idSecond;
    } const aCases[] = {{IDC_SHUFFLE_PLAYERS, IDC_FANTASY_DRAFT},
                        {IDC_SHUFFLE_PLAYERS, IDC_FICTIONAL_PLAYERS},
                        {IDC_FANTASY_DRAFT, IDC_SHUFFLE_PLAYERS},
                        {IDC_FICTIONAL_PLAYERS, IDC_SHUFFLE_PLAYERS}};
    for (const CASE& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.idFirst << " then " << c.idSecond);
        Test_Reset_Platform();
        UINT uFirst = BST_CHECKED, uSecond = BST_UNCHECKED;
        Test_Script_Dialog(IDD_NEW_GAME, [&](HWND hDlg) {
            Test_Click_Control(hDlg, c.idFirst);
            Test_Click_Control(hDlg, c.idSecond);
            uFirst = IsDlgButtonChecked(hDlg, c.idFirst);
            uSecond = IsDlgButtonChecked(hDlg, c.idSecond);
            Test_Click_Control(hDlg, IDCANCEL);
        });
        Open_Dialog(NULL, IDD_NEW_GAME);
        EXPECT_EQ(uFirst, (UINT)BST_UNCHECKED);
        EXPECT_EQ(uSecond, (UINT)BST_CHECKED);
    }
}

// Another season keeps the team chosen, found by its nickname, and shows that season's figures of
// it, its fan base with commas. Replay Mode follows the season: checked on coming from the modern
// season to the last historical one, unchecked on the modern one.
TEST(NewGameDialogTest, AnotherSeasonKeepsTheChosenTeam) {
    const int nTeam = 4;
    Test_Reset_Platform();
    Build_Fixture_League();
    Set_City_Stat(Get_Team_Stat(nTeam, TEAM_CITY_INDEX), 1, 2345678);
    ASSERT_TRUE(Platform_Make_Directory("databases"));
    Set_Team_Stadium_Stat(nTeam, 0, 65432);  // in the season the dialog opens on
    // The first two teams' nicknames trade places between the seasons.
    char aszNicknames[2][TEAM_STRING_SIZE];
    for (int n = 0; n < 2; n++)
        Get_Team_String(aszNicknames[n], sizeof aszNicknames[n], n, TEAM_NICKNAME);
    Set_Team_String(0, TEAM_NICKNAME, aszNicknames[1]);
    Set_Team_String(1, TEAM_NICKNAME, aszNicknames[0]);
    ASSERT_EQ(Save_Game_File("databases/universe-2021.dat"), SAVE_OK);
    for (int n = 0; n < 2; n++)
        Set_Team_String(n, TEAM_NICKNAME, aszNicknames[n]);
    Set_Team_Stadium_Stat(nTeam, 0, 71234);
    ASSERT_EQ(Save_Game_File("databases/universe-2020.dat"), SAVE_OK);
    gDatabaseLoaded = 0;
    std::string stFirst, stAfter, stFans;
    std::vector<std::string> aSeasons;
    int nKept = -1, nFirstKept = -1;
    std::vector<UINT> auReplay;
    Test_Script_Dialog(IDD_NEW_GAME, [&](HWND hDlg) {
        aSeasons = Combo_Items(hDlg, IDC_NEW_GAME_SEASON);
        Test_Choose_Row(hDlg, IDC_NEW_GAME_SEASON, 0);  // 2020
        auReplay.push_back(IsDlgButtonChecked(hDlg, IDC_REPLAY_MODE));
        Test_Choose_Row(hDlg, IDC_NEW_GAME_TEAM, nTeam);
        stFirst = Test_Control_Text(hDlg, IDC_NEW_GAME_CAPACITY);
        Test_Choose_Row(hDlg, IDC_NEW_GAME_SEASON, 1);
        auReplay.push_back(IsDlgButtonChecked(hDlg, IDC_REPLAY_MODE));
        nKept = Test_Control_Selection(hDlg, IDC_NEW_GAME_TEAM);
        stAfter = Test_Control_Text(hDlg, IDC_NEW_GAME_CAPACITY);
        stFans = Test_Control_Text(hDlg, IDC_NEW_GAME_FAN_BASE);
        Test_Choose_Row(hDlg, IDC_NEW_GAME_TEAM, 0);
        Test_Choose_Row(hDlg, IDC_NEW_GAME_SEASON, 0);
        nFirstKept = Test_Control_Selection(hDlg, IDC_NEW_GAME_TEAM);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Open_Dialog(NULL, IDD_NEW_GAME);
    EXPECT_EQ(aSeasons, (std::vector<std::string>{"2020", "2021"}));
    EXPECT_EQ(stFirst, "Stadium Capacity: 71,234");
    EXPECT_EQ(nKept, nTeam);
    EXPECT_EQ(stAfter, "Stadium Capacity: 65,432");
    EXPECT_EQ(stFans, "Fan Base: 2,345,678");
    EXPECT_EQ(nFirstKept, 1);  // the first team there is the second here
    EXPECT_EQ(auReplay, (std::vector<UINT>{BST_CHECKED, BST_UNCHECKED}));
}

// Replay Mode may be checked for the last historical season without a word, and Play starts the
// game in it with the choices made: the team chosen is the user's under the name typed, the other
// team marked is human too, and the difficulty is kept for the Hall of Fame's table.
TEST(NewGameDialogTest, TheLastHistoricalSeasonStartsInReplayMode) {
    Test_Reset_Platform();
    Build_Fixture_League();
    ASSERT_TRUE(Platform_Make_Directory("databases"));
    ASSERT_EQ(Save_Game_File("databases/universe-2020.dat"), SAVE_OK);
    gDatabaseLoaded = 0;
    gReplayMode = 0;
    const int nChosen = 6, nOtherHuman = 2;
    UINT uReplay = BST_UNCHECKED;
    Test_Script_Dialog(IDD_NEW_GAME, [&](HWND hDlg) {
        Test_Click_Control(hDlg, IDC_REPLAY_MODE);
        uReplay = IsDlgButtonChecked(hDlg, IDC_REPLAY_MODE);
        Test_Choose_Row(hDlg, IDC_NEW_GAME_TEAM, nChosen);
        SendDlgItemMessageA(hDlg, IDC_NEW_GAME_HUMANS, LB_SETSEL, TRUE, nOtherHuman);
        Test_Choose_Row(hDlg, IDC_NEW_GAME_DIFFICULTY, 2);
        Replace_Box_Text(hDlg, IDC_NEW_GAME_NAME, "Lee Park");
        Test_Click_Control(hDlg, IDC_PLAY);
    });
    EXPECT_EQ(Open_Dialog(NULL, IDD_NEW_GAME), 1);
    EXPECT_EQ(uReplay, (UINT)BST_CHECKED);
    EXPECT_EQ(Count_Shown_With_Caption("Replay Mode"), 0);
    EXPECT_EQ(gReplayMode, 1);
    EXPECT_EQ(gUserTeam, nChosen);
    std::vector<int> anHumans;
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++)
        if (Get_Team_Stat(nTeam, TEAM_CONTROL) == CONTROL_HUMAN)
            anHumans.push_back(nTeam);
    EXPECT_EQ(anHumans, (std::vector<int>{nOtherHuman, nChosen}));
    char szManager[TEAM_STRING_SIZE];
    Get_Team_String(szManager, sizeof szManager, nChosen, TEAM_MANAGER_NAME);
    EXPECT_STREQ(szManager, "Lee Park");
    EXPECT_EQ(gDifficulty, 2);
    EXPECT_EQ(Get_User_Preference(PREF_FAME_TABLE), 2);
    int nFantasyDrafts = 0;  // its box was left unchecked
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        nFantasyDrafts +=
            shown.nKind == TEST_SHOWN_DIALOG && shown.nTemplateId == IDD_START_FANTASY_DRAFT;
    EXPECT_EQ(nFantasyDrafts, 0);
}

}  // namespace
